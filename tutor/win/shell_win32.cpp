// The engine's outside world for the real window (see tutor/engine/shell.h).
#include "tutor/engine/shell.h"

#include <windows.h>

#include "tutor/engine/cycle.h"
#include "tutor/engine/script.h"
#include "tutor/engine/page.h"
#include "tutor/engine/paintcalc.h"
#include "tutor/engine/titleline.h"
#include "tutor/win/input.h"
#include "tutor/win/appstate.h"
#include "shared/win/wintext.h"

namespace qb {

namespace {
bool HaveWindow() { return MainWindow && MainWindow != GetDesktopWindow() && IsWindow(MainWindow); }
const DWORD kStartTick = GetTickCount();
}  // namespace

void ShellInvalidateCells(int firstColumn, int firstLine, int lastColumn, int lastLine) {
  if (!HaveWindow()) return;
  if (Paint.LineHeight <= 0 || Paint.MainFontHeight == 0) {
    InvalidateRect(MainWindow, nullptr, FALSE);  // fonts not fitted yet: the next paint fits them
    return;
  }
  // Whole line bands: marks and the proportional main font keep columns from mapping exactly
  // to pixels, so the band runs across the client area, with half a line of slack.
  (void)firstColumn;
  (void)lastColumn;
  RECT client;
  GetClientRect(MainWindow, &client);
  RECT r = client;
  r.top = Paint.TopOffset + (firstLine - 1) * Paint.LineHeight - Paint.LineHeight / 2;
  r.bottom = Paint.TopOffset + lastLine * Paint.LineHeight + Paint.LineHeight / 2;
  if (r.top < 0) r.top = 0;
  InvalidateRect(MainWindow, &r, FALSE);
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

void ShellWaitPointer(bool on) {
  WaitPointerOn = on;
  if (HaveWindow()) ApplyPointer();
}

void ShellShowAnswerBox(bool show) {
  if (!HaveWindow() || !AnswerBox) return;
  if (!show) {
    HideAnswerBox();
    return;
  }
  PlaceAnswerBox();
  if (!AnswerBoxShown) {
    AnswerBoxShown = true;
    PreviousAnswerBoxText.clear();
    // Derivation lines can be taken into the box while a proof step is typed.
    TakenLine = Script.IntVar['l'] >= 1 ? Script.IntVar['l'] + 2 : 0;
  }
  ShowWindow(AnswerBox, SW_SHOW);
  if (Cycle.RunMode != 1) SetFocus(AnswerBox);
  SendMessageW(AnswerBox, EM_SETSEL, 0x7FFF, 0x7FFF);
}

std::string ShellGetAnswerBoxText() { return AnswerBox ? WindowTextBytes(AnswerBox) : std::string(); }

void ShellSetAnswerBoxText(const std::string& typedText) {
  if (!AnswerBox) return;
  SetWindowTextBytes(AnswerBox, typedText);
  PreviousAnswerBoxText = typedText;
  SendMessageW(AnswerBox, EM_SETSEL, 0x7FFF, 0x7FFF);
}

void ShellShowWorkBox(bool show) {
  if (HaveWindow()) ShowWorkBox(show);
}

void ShellDiscardInput() {
  // A filtered PeekMessage still hands out WM_QUIT: it is put back for the main loop.
  MSG msg;
  while (PeekMessageW(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    if (msg.message == WM_QUIT) return PostQuitMessage(static_cast<int>(msg.wParam));
  }
  while (PeekMessageW(&msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {
    if (msg.message == WM_QUIT) return PostQuitMessage(static_cast<int>(msg.wParam));
  }
}

void ShellHighlightUnderPointer() {
  if (!HaveWindow()) return;
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(MainWindow, &p);
  RECT client;
  GetClientRect(MainWindow, &client);
  if (PtInRect(&client, p)) OnMouseMove(p.x, p.y);
}

void ShellCaptureMouse(bool capture) {
  if (!HaveWindow()) return;
  if (capture) SetCapture(MainWindow);
  else ReleaseCapture();
}

void ShellPostCommand(int command) {
  if (HaveWindow()) PostMessageW(MainWindow, WM_COMMAND, static_cast<WPARAM>(command), 0);
}

}  // namespace qb
