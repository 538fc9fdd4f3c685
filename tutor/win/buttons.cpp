// Picture buttons (INFO, REPEAT, GETANS, DOPROB) on the menu bar, the action button, and the
// small outside-world services of points and demo mode.
#include "tutor/win/buttons.h"

#include <string>

#include "resources/tutor/resource.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/paintcalc.h"
#include "tutor/engine/shell.h"
#include "tutor/engine/titleline.h"
#include "tutor/win/keyboard.h"
#include "tutor/win/appstate.h"
#include "shared/win/wintext.h"

namespace qb {

HWND ActionButton = nullptr;

namespace {

// Places of the Tools and Help menus on the menu bar (File, Options, Tools, Help).
constexpr int kToolsMenuPosition = 2;
constexpr int kHelpMenuPosition = 3;

bool HaveWindow() { return MainWindow && MainWindow != GetDesktopWindow() && IsWindow(MainWindow); }

HFONT ButtonFont = nullptr;
int ButtonFontHeight = 0;

HFONT FontForHeight(int height) {
  height = height < 8 ? 8 : height;
  if (ButtonFont && ButtonFontHeight == height) return ButtonFont;
  if (ButtonFont) DeleteObject(ButtonFont);
  ButtonFont = CreateFontW(-height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, L"Bitstream Vera Sans");
  ButtonFontHeight = height;
  return ButtonFont;
}

// Tool-button bitmaps, loaded once per size.
HBITMAP ToolBitmaps[4] = {nullptr, nullptr, nullptr, nullptr};
std::string ToolBitmapNames[4];

}  // namespace

// ------------------------------------------------------------------ tool buttons

void ShellSetToolButtons(const std::string& letters) {
  if (!HaveWindow()) return;
  HMENU bar = GetMenu(MainWindow);
  if (!bar) return;
  for (int id = 901; id <= 904; ++id) RemoveMenu(bar, id, MF_BYCOMMAND);
  const int menuHeight = GetSystemMetrics(SM_CYMENU);
  static const char* const kNames[4] = {"INFO", "REPEAT", "GETANS", "DOPROB"};
  static const char kLetters[4] = {'I', 'R', 'G', 'D'};
  bool first = true;
  for (char letter : letters) {
    int k = 0;
    while (k < 4 && kLetters[k] != letter) ++k;
    if (k == 4) continue;
    std::string name = ToolBitmapName(kNames[k], menuHeight);
    if (!ToolBitmaps[k] || ToolBitmapNames[k] != name) {
      if (ToolBitmaps[k]) DeleteObject(ToolBitmaps[k]);
      ToolBitmaps[k] = static_cast<HBITMAP>(
          LoadImageW(Instance, Wide(name).c_str(), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
      ToolBitmapNames[k] = name;
    }
    MENUITEMINFOW item = {};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_ID | MIIM_BITMAP | MIIM_FTYPE;
    item.fType = first ? MFT_RIGHTJUSTIFY : 0;
    item.wID = static_cast<UINT>(ToolCommand(letter));
    item.hbmpItem = ToolBitmaps[k];
    InsertMenuItemW(bar, GetMenuItemCount(bar), TRUE, &item);
    first = false;
  }
  DrawMenuBar(MainWindow);
  SendMessageW(MainWindow, WM_COMMAND, 998, 0);
}

// ------------------------------------------------------------------ action button

void PlaceActionButton() {
  if (!ActionButton || !HaveWindow()) return;
  RECT client;
  GetClientRect(MainWindow, &client);
  const int width = client.right, height = client.bottom;
  const bool waiting = Cycle.WaitingState == kWaitOneKey || Cycle.WaitingState == kWaitTyped;
  int x, y, w, h;
  if (TitleLine.OnscreenKeyboardOn) {
    Rect text, kb;
    SplitClientArea(width, height, text, kb);
    int div = waiting ? 3 : 2;
    w = kb.Width() / div;
    h = kb.Height() / div;
    x = kb.Left + (kb.Width() - w) / 2;
    y = kb.Top + (kb.Height() - h) / 2;
  } else {
    const int line = Paint.LineHeight > 0 ? Paint.LineHeight : height / 23;
    x = width * (waiting ? 3 : 2) / 12;
    w = width * (waiting ? 6 : 8) / 12;
    y = (Paint.LineHeight > 0 ? Paint.TopOffset : 0) + line * 22;
    h = line;
  }
  const int lineHeight = Paint.LineHeight > 0 ? Paint.LineHeight : height / 23;
  SendMessageW(ActionButton, WM_SETFONT,
               reinterpret_cast<WPARAM>(FontForHeight(std::min(h, lineHeight) * 3 / 5)), TRUE);
  MoveWindow(ActionButton, x, y, w, h, TRUE);
}

void ShellShowActionButton(const std::string& caption) {
  if (!HaveWindow()) return;
  if (caption == "0") {
    if (ActionButton) DestroyWindow(ActionButton);
    ActionButton = nullptr;
    return;
  }
  if (caption.size() > 1) {
    if (ActionButton) DestroyWindow(ActionButton);
    ActionButton = CreateWindowExW(0, L"BUTTON", Wide(caption).c_str(),
                                   WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON | BS_MULTILINE, 0, 0,
                                   10, 10, MainWindow,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(kActionButtonId)),
                                   Instance, nullptr);
  }
  if (ActionButton) {
    PlaceActionButton();
    SetFocus(ActionButton);
  }
}

void ShellWaitForContinue() {
  ShowActionButton(kContinueCaption);
  if (!HaveWindow()) {
    ShowActionButton("0");
    return;
  }
  // While the engine waits here, whatever would change the exercise or run the engine is
  // grayed: the File and Options menus, the picture buttons, and in the Tools menu the update
  // and the demo. Viewing, e-mailing and copying scores stay open (the completion page sends
  // the student to them), and so does the Help menu.
  HMENU bar = GetMenu(MainWindow);
  const int items = bar ? GetMenuItemCount(bar) : 0;
  for (int i = 0; i < items; ++i)
    if (i != kToolsMenuPosition && i != kHelpMenuPosition) EnableMenuItem(bar, i, MF_BYPOSITION | MF_GRAYED);
  HMENU tools = bar ? GetSubMenu(bar, kToolsMenuPosition) : nullptr;
  UINT engineItems[2] = {CMD_UPDATE, CMD_DEMO};
  UINT wasGrayed[2] = {0, 0};
  for (int k = 0; tools && k < 2; ++k) {
    wasGrayed[k] = GetMenuState(tools, engineItems[k], MF_BYCOMMAND) & MF_GRAYED;
    EnableMenuItem(tools, engineItems[k], MF_BYCOMMAND | MF_GRAYED);
  }
  DrawMenuBar(MainWindow);
  // The button's click (command 1) or the space bar removes it.
  MSG msg;
  while (TitleLine.ActionButtonShown && HaveWindow()) {
    if (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) break;
    ShellSleep(20);
  }
  if (HaveWindow()) {
    bar = GetMenu(MainWindow);
    for (int i = 0; bar && i < GetMenuItemCount(bar); ++i)
      EnableMenuItem(bar, i, MF_BYPOSITION | MF_ENABLED);
    tools = bar ? GetSubMenu(bar, kToolsMenuPosition) : nullptr;
    for (int k = 0; tools && k < 2; ++k)
      if (!wasGrayed[k]) EnableMenuItem(tools, engineItems[k], MF_BYCOMMAND | MF_ENABLED);
    DrawMenuBar(MainWindow);
  }
  if (TitleLine.ActionButtonShown) ShowActionButton("0");
}

// ------------------------------------------------------------------ small services

std::string ShellDataFolder() { return DataFolder; }
bool ShellDataOnFlashDrive() { return OnRemovableDrive; }

int ShellProbeCreate(const std::string& path) {
  // No "insert a disk" system box: a missing or protected medium is reported to the student.
  UINT old = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD error = file == INVALID_HANDLE_VALUE ? GetLastError() : 0;
  SetErrorMode(old);
  if (file != INVALID_HANDLE_VALUE) {
    CloseHandle(file);
    DeleteFileW(Wide(path).c_str());  // only a probe: the data folder keeps no empty file
    return 0;
  }
  switch (error) {
    case ERROR_WRITE_PROTECT: return 150;
    case ERROR_NOT_READY:
    case ERROR_INVALID_DRIVE:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DEV_NOT_EXIST: return 152;
    default: return error ? static_cast<int>(error) : -1;
  }
}

void ShellBeep() { MessageBeep(MB_ICONEXCLAMATION); }

bool ShellWorkBoxShown() { return WorkBox && IsWindowVisible(WorkBox); }

void ShellFocusMainWindow() {
  if (HaveWindow()) SetFocus(MainWindow);
}

void ShellFillWorkBox(const std::string& text) {
  if (WorkBox) SetWindowTextBytes(WorkBox, text);
}

// ------------------------------------------------------------------ demo key check

int ShellDemoTakeInput() {
  MSG msg;
  // The window closed (or the program is quitting) while the demo ran: the demo ends, as on a
  // key, instead of playing on with nobody to stop it.
  if (!HaveWindow() || PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) return 2;
  if (GetFocus() != MainWindow) SetFocus(MainWindow);
  if (PeekMessageW(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE) ||
      PeekMessageW(&msg, nullptr, WM_SYSKEYDOWN, WM_SYSKEYDOWN, PM_REMOVE)) {
    // A filtered PeekMessage still hands out WM_QUIT: put it back for the main loop.
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return 2;
    }
    if (msg.wParam == VK_SHIFT) return 1;
    if (msg.wParam >= '1' && msg.wParam <= '9') return static_cast<int>(msg.wParam);
    if (msg.wParam >= VK_NUMPAD1 && msg.wParam <= VK_NUMPAD9)
      return static_cast<int>('1' + msg.wParam - VK_NUMPAD1);
    return 2;
  }
  if (PeekMessageW(&msg, nullptr, WM_LBUTTONDOWN, WM_MBUTTONDBLCLK, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return 2;
    }
    if (msg.message == WM_LBUTTONDOWN || msg.message == WM_RBUTTONDOWN ||
        msg.message == WM_MBUTTONDOWN || msg.message == WM_LBUTTONDBLCLK ||
        msg.message == WM_RBUTTONDBLCLK || msg.message == WM_MBUTTONDBLCLK)
      return 2;
  }
  return 0;
}

void ShellDemoWaitKeyUp() {
  MSG msg;
  for (;;) {
    if (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) return;
    if (PeekMessageW(&msg, nullptr, WM_KEYUP, WM_KEYUP, PM_REMOVE)) return;
    if (!HaveWindow()) return;
    // Keep painting while frozen; key-downs of the held SHIFT repeat and are dropped. (A
    // filtered PeekMessage still hands out WM_QUIT: it is put back for the main loop.)
    while (PeekMessageW(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return PostQuitMessage(static_cast<int>(msg.wParam));
    }
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT | PM_QS_SENDMESSAGE)) {
      if (msg.message == WM_QUIT) return PostQuitMessage(static_cast<int>(msg.wParam));
      DispatchMessageW(&msg);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
}

void ShellDemoSleep(int milliseconds) {
  DWORD start = GetTickCount();
  MSG msg;
  for (;;) {
    while (PeekMessageW(&msg, nullptr, 0, 0,
                        PM_REMOVE | PM_QS_PAINT | PM_QS_SENDMESSAGE | PM_QS_POSTMESSAGE)) {
      if (msg.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(msg.wParam));
        return;
      }
      DispatchMessageW(&msg);
    }
    DWORD elapsed = GetTickCount() - start;
    if (milliseconds <= 0 || elapsed >= static_cast<DWORD>(milliseconds)) return;
    DWORD left = static_cast<DWORD>(milliseconds) - elapsed;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, left, QS_PAINT | QS_SENDMESSAGE | QS_POSTMESSAGE);
  }
}

}  // namespace qb
