// Test-only addition to the tutor (linked into the QuibbetPeek variant, never into Quibbet.exe):
// the Wine tests ask it what the script has prepared as the right answer, so that they can play
// a whole exercise with the real sets by typing as a student would.
//
// The tests post kPeekMessage (wParam kPeekMagic) to the main window. A thread message hook,
// installed before WinMain runs, sees it and writes Peek.txt into the data folder:
//   line 1: the waiting state (0 next problem, 1 one-key answer, 10 typed answer, ...)
//   line 2: the prepared right answer as a student types it (empty when none is prepared)
//   line 3: a hash of the page, by which a test tells whether its last answer was taken
//   line 4: the text in the answer box
//   line 5: the prepared wrong answer, as typed (a list of keys starts with ".")
// and PeekMarks.txt, where the painter put things a test clicks: one line
//   ColumnWidth LineHeight LeftOffset TopOffset, then the eight star marks ((line + 1) * 100000 + x)
#include <windows.h>

#include <string>

#include "shared/win/wintext.h"
#include "tutor/engine/alphabet.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/demo.h"
#include "tutor/engine/page.h"
#include "tutor/engine/paintcalc.h"
#include "tutor/engine/shell.h"

namespace {

constexpr UINT kPeekMessage = WM_APP + 0x3F51;
constexpr WPARAM kPeekMagic = 0x5142;

void WriteFileText(const std::string& path, const std::string& text) {
  HANDLE file = CreateFileW(qb::Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

void WriteMarks() {
  std::string text = std::to_string(qb::Paint.ColumnWidth) + " " + std::to_string(qb::Paint.LineHeight) + " " +
                     std::to_string(qb::Paint.LeftOffset) + " " + std::to_string(qb::Paint.TopOffset);
  for (int mark : qb::Paint.StarMarks) text += " " + std::to_string(mark);
  WriteFileText(qb::ShellDataFolder() + "PeekMarks.txt", text + "\r\n");
}

void WritePeek() {
  WriteMarks();
  unsigned long long hash = 1469598103934665603ull;
  for (int line = 1; line <= qb::kPageLines; ++line)
    for (unsigned char c : qb::Page.ScreenLines[line] + "\n") hash = (hash ^ c) * 1099511628211ull;
  std::string text = std::to_string(qb::Cycle.WaitingState) + "\r\n" +
                     qb::SymbolsToTyped(qb::Demo.DemoRightAnswer) + "\r\n" + std::to_string(hash) + "\r\n" +
                     qb::ShellGetAnswerBoxText() + "\r\n" +
                     qb::SymbolsToTyped(qb::Demo.DemoWrongAnswer) + "\r\n";
  std::string path = qb::ShellDataFolder() + "Peek.txt";
  HANDLE file = CreateFileW(qb::Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
}

LRESULT CALLBACK PeekHook(int code, WPARAM wParam, LPARAM lParam) {
  MSG* msg = reinterpret_cast<MSG*>(lParam);
  if (code == HC_ACTION && wParam == PM_REMOVE && msg->message == kPeekMessage &&
      msg->wParam == kPeekMagic) {
    WritePeek();
    msg->message = WM_NULL;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

struct PeekInstaller {
  PeekInstaller() { SetWindowsHookExW(WH_GETMESSAGE, PeekHook, nullptr, GetCurrentThreadId()); }
} installer;

}  // namespace
