// Window procedure of the tutor's main window: messages, commands, placement, menu status
// texts and help balloons.
#include "tutor/mainwindow.h"

#include <commctrl.h>
#include <shellapi.h>

#include <string>

#include "resources/tutor/resource.h"
#include "tutor/qbini.h"
#include "tutor/wintext.h"

namespace qb {

// WasMaximised carries the maximised state across placements. PortraitWorkArea is the orientation
// the window was last placed for.
bool WasMaximised = false, PortraitWorkArea = false;
bool AppInactive = false;
// Tick count of the last activation change, set together with AppInactive on WM_ACTIVATEAPP.
DWORD ActivatedAt = 0;
bool BalloonsOn = true;  // OnscreenKeyboardOn and CapsOn live with the keyboard model (titleline.cpp)
HWND ShowingDialog = nullptr, NewsWindow = nullptr, LastEditBox = nullptr;

namespace {

// Caption shown before a menu was opened; restored when the menu closes.
std::string CaptionBeforeMenu;
// True from the first WM_MENUSELECT of a menu loop until WM_EXITMENULOOP, so the caption is saved
// only once per loop.
bool InMenu = false;

RECT WorkArea() {
  // Starting rectangle, overwritten by the work area that SPI_GETWORKAREA reports.
  RECT area = {0, 0, 800, 600};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

void OnPaint(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  // Background of the page; the screen painter draws the text over it.
  HBRUSH brush = CreateSolidBrush(RGB(255, 255, 255));
  // Only the invalid rectangle is filled. WM_ERASEBKGND returns 1, so this is the one place the
  // background is painted.
  FillRect(dc, &ps.rcPaint, brush);
  DeleteObject(brush);
  EndPaint(window, &ps);
}

void OnMenuSelect(HWND window, UINT item, UINT flags, HMENU menu) {
  if (flags == 0xFFFF && menu == nullptr) return;  // the menu closed
  // The caption is saved as the window shows it, leading blank included, and OnExitMenuLoop puts
  // it back unchanged.
  if (!InMenu) {
    CaptionBeforeMenu = WindowTextBytes(window);
    InMenu = true;
  }
  std::string text;
  if (flags & MF_SYSMENU) {
    text = "System menu";
  } else if (flags & MF_SEPARATOR) {
    // A separator shows the saved caption without its first character, because the blank is added
    // again below.
    text = CaptionBeforeMenu.empty() ? std::string() : CaptionBeforeMenu.substr(1);
  } else if (flags & MF_POPUP) {
    // A top-level popup reports its position; a submenu of a popup has none of its own text.
    text = StatusText(static_cast<int>(item));
  } else {
    // Both branches use the same table: a popup's item is its bar position, 0..3, and a command's
    // item is its id.
    text = StatusText(static_cast<int>(item));
  }
  // Every status text gets a leading blank, matching the caption's form.
  SetWindowTextBytes(window, " " + text);
}

void OnExitMenuLoop(HWND window) {
  // Restores only if a selection saved a caption during this loop.
  if (InMenu) SetWindowTextBytes(window, CaptionBeforeMenu);
  InMenu = false;
}

void OnSize(HWND window, WPARAM kind, LPARAM lParam, LRESULT& result, bool& handled) {
  handled = false;
  // Minimising leaves the layout alone and lets DefWindowProc run.
  if (kind == SIZE_MINIMIZED) return;
  // Leaving the maximised state re-places the window at its normal 5/6 size and swallows the
  // message.
  if (WasMaximised && kind != SIZE_MAXIMIZED) {
    WasMaximised = false;
    PlaceMainWindow();
    handled = true;
    result = 0;
    return;
  }
  if (kind == SIZE_MAXIMIZED) WasMaximised = true;
  RECT area = WorkArea();
  bool portrait = (area.right - area.left) < (area.bottom - area.top);
  // Same orientation: only the balloons are rebuilt, and DefWindowProc still runs. A flip between
  // portrait and landscape re-places the window instead.
  if (portrait == PortraitWorkArea) {
    // Layout of text and onscreen keyboard and the screen fonts follow the painter's sizes.
    RebuildBalloons();
    return;
  }
  PortraitWorkArea = portrait;
  PlaceMainWindow();
  handled = true;
  result = 0;
}

void OnCommand(HWND window, WPARAM wParam, LPARAM lParam, LRESULT& result, bool& handled) {
  handled = false;
  int code = HIWORD(wParam);
  int command = LOWORD(wParam);
  if (lParam != 0 && code != 0 && code != 1) return;  // control notifications come later
  switch (command) {
    case CMD_EXIT:
      DestroyWindow(window);
      handled = true;
      result = 0;
      return;
    // These two commands are not marked handled, so DefWindowProc also sees them, as it sees every
    // other command.
    case CMD_BALLOONREBUILD:
      RebuildBalloons();
      return;
    case CMD_REPLACE:
      PlaceMainWindow();
      InvalidateRect(window, nullptr, TRUE);
      return;
    default:
      return;
  }
}

}  // namespace

// Lookup order: popup positions 0..3 and command ids, then the 401..499 range, then the title
// item. Any other number comes back as its decimal digits.
std::string StatusText(int number) {
  switch (number) {
    case 0: return "File menu: change exercise, print or capture screen, quit program";
    case 1: return "Options menu: change name, place, scoring, colors, font, sounds";
    case 2: return "Tools menu: view or e-mail or copy scores, update program";
    case 3: return "Help menu: help info, supplements, news, about-box (with Web links)";
    case 101: return "Go to another exercise set (from set A to set R)";
    case 103: return "View what exercises you finished (or send scores by e-mail)";
    case 107: return "Print the current problem (so you can ask your teacher about it)";
    case 108: return "Capture the current screen (so you can put it into an e-mail)";
    case 109: return "Quit Quibbet program";
    case 111: return "No exercise settings available right now";
    case 212: return "Copy to a flash drive your scores (or the Quibbet program)";
    case 213: return "Process Quibbet scores from students";
    case 214: return "Run Windows programs through Mac Quibbet";
    case 301: return "Change your first or last name";
    case 303: return "Change where you live";
    case 304: return "Change your scoring level";
    case 305: return "Turn sound effects on or off";
    case 310: return "Change screen font";
    case 311: return "Change screen colors";
    case 312: return "Turn off fancy quotes if having it on messes up the font";
    case 313: return "Turns on or off the help balloons";
    case 314: return "Turns on or off the syncing of scores and other data between computers";
    case 315: return "Turns on or off the onscreen keyboard (for touchscreens)";
    case 701: return "View help file about logic and Quibbet";
    case 702: return "Info about running Quibbet on a Macintosh";
    case 703: return "Class slides, teacher manual (with answers to book problems), and so on";
    case 704: return "Get the latest news about Quibbet or the book";
    case 705: return "Make sure that you have the latest version of Quibbet";
    case 706: return "Get the second edition of Deduxa, the textbook that goes with Quibbet";
    case 707: return "Get Quibbet's younger sister, Virtubet, for learning about ethics";
    case 708: return "Get the new edition of Kindrule, the book on ethics";
    case 711: return "Quibbet version, description, folders, and Web sites";
    case 713: return "View Web-version of Quibbet's help file";
    case 901: return "GETANS: Have Quibbet give you the next answer (Alt+G)";
    case 902: return "DOPROB: Have Quibbet do every step in the problem (Alt+D)";
    case 903: return "REPEAT: Repeat the previous problem with scoring disabled (Alt+R)";
    case 904: return "INFO: Display information (logic rules) about these problems (Alt+I)";
    default: break;
  }
  if (number >= 401 && number <= 499) {
    // Exercise-setting items: the texts depend on the catalogue's scoring-relevant settings.
    return "Click on the type of problem that you want";
  }
  if (number == CMD_TITLEITEM)
    return CaptionBeforeMenu.empty() ? std::string() : CaptionBeforeMenu.substr(1);
  return std::to_string(number);
}

void PlaceMainWindow() {
  // Nothing is placed while the main window is missing or is the desktop window.
  if (!MainWindow || MainWindow == GetDesktopWindow()) return;
  RECT area = WorkArea();
  int w = area.right - area.left, h = area.bottom - area.top;
  if (WasMaximised) {
    ShowWindow(MainWindow, SW_MAXIMIZE);
  } else {
    // Normal placement keeps a 1/12 margin on each side. A 1200x900 work area gives a 1000x750
    // window at 100, 75 from the area's corner.
    MoveWindow(MainWindow, area.left + w / 12, area.top + h / 12, w - w / 6, h - h / 6, TRUE);
  }
  // Text/keyboard layout and the screen fonts follow once the painter and keyboard exist.
  RebuildBalloons();
  // An open dialog is re-centred over the new window rectangle without being resized.
  if (ShowingDialog) {
    RECT main, dlg;
    GetWindowRect(MainWindow, &main);
    GetWindowRect(ShowingDialog, &dlg);
    int dw = dlg.right - dlg.left, dh = dlg.bottom - dlg.top;
    SetWindowPos(ShowingDialog, nullptr, main.left + ((main.right - main.left) - dw) / 2,
                 main.top + ((main.bottom - main.top) - dh) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The news window gets WM_COMMAND with id 9 after every placement.
  if (NewsWindow) SendMessageW(NewsWindow, WM_COMMAND, 9, 0);
}

void RebuildBalloons() {
  if (!BalloonWindow || !MainWindow) return;
  // 1. Forget every tool.
  TTTOOLINFOW info = {};
  info.cbSize = sizeof(info);
  // TTM_ENUMTOOLSW with index 0 returns the current first tool, so deleting it each time empties
  // the control. info is cleared before each next call.
  while (SendMessageW(BalloonWindow, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&info))) {
    SendMessageW(BalloonWindow, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    info = {};
    info.cbSize = sizeof(info);
  }
  // With balloons off, the control is left with no tools at all.
  if (!BalloonsOn) return;
  HMENU bar = GetMenu(MainWindow);
  if (!bar) return;
  int count = GetMenuItemCount(bar);
  int tool = 0;
  // Texts are kept per tool id in a static array that each rebuild overwrites, and at most 64
  // tools are added.
  static std::wstring texts[64];
  for (int pos = 0; pos < count && tool < 64; ++pos) {
    MENUITEMINFOW mi = {};
    mi.cbSize = sizeof(mi);
    mi.fMask = MIIM_ID | MIIM_SUBMENU;
    if (!GetMenuItemInfoW(bar, pos, TRUE, &mi)) continue;
    // Popups are numbered by bar position so that StatusText gives the menu description. Plain bar
    // items use their command id, e.g. 901 gives the GETANS text. Numbers from 2000 up get no
    // balloon.
    int number = mi.hSubMenu ? pos : static_cast<int>(mi.wID);
    if (number >= 2000) continue;
    RECT r;
    if (!GetMenuItemRect(MainWindow, bar, pos, &r)) continue;
    POINT a = {r.left, r.top}, b = {r.right, r.bottom};
    ScreenToClient(MainWindow, &a);
    ScreenToClient(MainWindow, &b);
    if (!RealWindows) {
      // Under a Wine layer the menu bar reports client-relative heights differently.
      int caption = GetSystemMetrics(SM_CYCAPTION), bar_h = GetSystemMetrics(SM_CYMENU);
      a.y -= caption + bar_h;
      b.y -= caption;
    }
    texts[tool] = Wide(StatusText(number));
    TTTOOLINFOW ti = {};
    ti.cbSize = sizeof(ti);
    ti.uFlags = TTF_SUBCLASS | TTF_TRANSPARENT;
    ti.hwnd = MainWindow;
    // Tool ids are the running count, so they match the indexes of texts.
    ti.uId = static_cast<UINT_PTR>(tool);
    ti.rect = {a.x, a.y, b.x, b.y};
    ti.lpszText = texts[tool].data();
    SendMessageW(BalloonWindow, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    ++tool;
  }
  // The control is made topmost. A 250-pixel maximum width makes long texts wrap, and the first
  // balloon appears after 200 ms.
  SetWindowPos(BalloonWindow, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SendMessageW(BalloonWindow, TTM_SETMAXTIPWIDTH, 0, 250);
  SendMessageW(BalloonWindow, TTM_SETDELAYTIME, TTDT_INITIAL, 200);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The second test stops an unregistered message id of 0 from matching WM_NULL. Returning 1 to
  // QueryCancelAutoPlay cancels AutoPlay while this window is in front.
  if (message == QueryCancelAutoPlayMessage && QueryCancelAutoPlayMessage != 0) return 1;
  LRESULT result = 0;
  bool handled = false;
  switch (message) {
    case WM_CREATE: {
      HINSTANCE inst = reinterpret_cast<LPCREATESTRUCTW>(lParam)->hInstance;
      SendMessageW(window, WM_SETICON, ICON_BIG,
                   reinterpret_cast<LPARAM>(LoadIconW(inst, L"MAINICON")));
      SendMessageW(window, WM_SETICON, ICON_SMALL,
                   reinterpret_cast<LPARAM>(LoadImageW(inst, L"MAINICON", IMAGE_ICON, 16, 16, 0)));
      break;
    }
    case WM_DESTROY:
      ValidateRect(window, nullptr);
      // Finishing an unfinished problem, saving the exercise state and cloud sync follow
      // once the engine and the services exist.
      PostQuitMessage(0);
      break;
    case WM_SIZE:
      OnSize(window, wParam, lParam, result, handled);
      if (handled) return result;
      break;
    case WM_SETFOCUS:
      // Focus given to the main window is passed on to the answer box whenever that box is
      // visible.
      if (AnswerBox && IsWindowVisible(AnswerBox)) SetFocus(AnswerBox);
      return 0;
    case WM_KILLFOCUS:
      return 0;
    case WM_PAINT:
      OnPaint(window);
      return 0;
    case WM_ERASEBKGND:
      // The background is filled in OnPaint instead, so it is not painted twice.
      return 1;
    case WM_CLOSE:
      ValidateRect(window, nullptr);
      // Falls through to DefWindowProc, which destroys the window, and the WM_DESTROY handling
      // follows.
      break;
    case WM_ACTIVATEAPP:
      // wParam is nonzero when the application becomes active, so AppInactive is its negation.
      AppInactive = !wParam;
      ActivatedAt = GetTickCount();
      break;
    case WM_COMMAND:
      OnCommand(window, wParam, lParam, result, handled);
      if (handled) return result;
      break;
    case WM_MENUSELECT:
      OnMenuSelect(window, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HMENU>(lParam));
      break;
    case WM_EXITMENULOOP:
      OnExitMenuLoop(window);
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace qb
