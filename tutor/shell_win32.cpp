// The engine's outside world for the real window (see tutor/engine/shell.h).
#include "tutor/engine/shell.h"

#include <windows.h>

#include "tutor/mainwindow.h"
#include "tutor/wintext.h"

namespace qb {

namespace {
bool HaveWindow() { return MainWindow && MainWindow != GetDesktopWindow() && IsWindow(MainWindow); }
const DWORD kStartTick = GetTickCount();
}  // namespace

void ShellInvalidateCells(int, int, int, int) {
  // Cells become pixels through the painter's geometry; until it exists the whole page is
  // repainted, which is correct, only slower.
  if (HaveWindow()) InvalidateRect(MainWindow, nullptr, FALSE);
}

void ShellInvalidateAll(bool erase) {
  if (HaveWindow()) InvalidateRect(MainWindow, nullptr, erase ? TRUE : FALSE);
}

void ShellSetCaption(const std::string& text) {
  if (HaveWindow()) SetWindowTextBytes(MainWindow, text);
}

int ShellMessageBox(const std::string& text, unsigned flags) {
  HWND owner = HaveWindow() ? MainWindow : nullptr;
  return MessageBoxW(owner, Wide(text).c_str(), L"Quibbet", flags);
}

void ShellPumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Leave the quit for the main loop.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void ShellSleep(int milliseconds) {
  DWORD start = GetTickCount();
  for (;;) {
    ShellPumpMessages();
    DWORD elapsed = GetTickCount() - start;
    if (milliseconds <= 0 || elapsed >= static_cast<DWORD>(milliseconds)) break;
    DWORD left = static_cast<DWORD>(milliseconds) - elapsed;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, left < 10 ? left : 10, QS_ALLINPUT);
  }
}

unsigned ShellTickCount() { return static_cast<unsigned>(GetTickCount() - kStartTick); }

void ShellDrawFeedbackChar(int column, int line, unsigned char) {
  // The character is already on the page; paint its cell now so the message appears letter
  // by letter.
  ShellInvalidateCells(column, line, column, line);
  if (HaveWindow()) UpdateWindow(MainWindow);
}

}  // namespace qb
