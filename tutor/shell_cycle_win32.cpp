// Win32 side of the problem-cycle functions of tutor/engine/shell.h (answer box, pointer,
// input discarding, posted commands). Kept apart from shell_win32.cpp until the window layer
// takes them over; ShellShowWorkBox is minimal (not built yet); ShellWaitForContinue is in tutor/buttons.cpp.
#include <windows.h>

#include "tutor/engine/cycle.h"
#include "tutor/engine/paintcalc.h"
#include "tutor/engine/shell.h"
#include "tutor/mainwindow.h"
#include "tutor/wintext.h"

namespace qb {

void ShellWaitPointer(bool on) { SetCursor(LoadCursorW(nullptr, on ? IDC_WAIT : IDC_ARROW)); }

void ShellShowAnswerBox(bool show) {
  if (!AnswerBox) return;
  if (show) {
    int x = LeftOffset + (AnswerColumn > 0 ? AnswerColumn - 1 : 0) * ColumnWidth;
    int y = TopOffset + (AnswerLine > 0 ? AnswerLine - 1 : 0) * LineHeight;
    int w = (AnswerMaxLen > 0 ? AnswerMaxLen + 1 : 40) * ColumnWidth;
    SetWindowPos(AnswerBox, HWND_TOP, x, y, w, LineHeight + 4, SWP_SHOWWINDOW);
    SetFocus(AnswerBox);
  } else {
    ShowWindow(AnswerBox, SW_HIDE);
    if (MainWindow) SetFocus(MainWindow);
  }
}

std::string ShellGetAnswerBoxText() { return AnswerBox ? WindowTextBytes(AnswerBox) : std::string(); }

void ShellSetAnswerBoxText(const std::string& typedText) {
  if (AnswerBox) SetWindowTextBytes(AnswerBox, typedText);
}

// Not built yet: the side scratch box (sets B, D, E, P) does not exist.
void ShellShowWorkBox(bool) {}

void ShellDiscardInput() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {}
  while (PeekMessageW(&msg, nullptr, WM_MOUSEFIRST, WM_MOUSELAST, PM_REMOVE)) {}
}

void ShellHighlightUnderPointer() {
  if (!MainWindow) return;
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(MainWindow, &p);
  SendMessageW(MainWindow, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
}

void ShellCaptureMouse(bool capture) {
  if (capture && MainWindow) SetCapture(MainWindow);
  else ReleaseCapture();
}

void ShellPostCommand(int command) {
  if (MainWindow) PostMessageW(MainWindow, WM_COMMAND, static_cast<WPARAM>(command), 0);
}

}  // namespace qb
