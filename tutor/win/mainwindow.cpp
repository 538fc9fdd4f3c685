// Window procedure of the tutor's main window: messages, commands, placement, menu status
// texts and help balloons.
#include "shared/core/version.h"
#include "tutor/win/mainwindow.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>

#include <string>

#include "resources/tutor/resource.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/config.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/page.h"
#include "tutor/engine/paintcalc.h"
#include "tutor/engine/script.h"
#include "tutor/engine/shell.h"
#include "tutor/engine/titleline.h"
#include "tutor/win/buttons.h"
#include "tutor/win/colors.h"
#include "tutor/win/firstrun.h"
#include "tutor/win/fonts.h"
#include "tutor/win/help.h"
#include "tutor/win/input.h"
#include "tutor/win/keyboard.h"
#include "tutor/win/paint.h"
#include "tutor/win/services_tutor.h"
#include "tutor/win/settingsdialogs.h"
#include "tutor/win/dialogframe.h"
#include "tutor/win/startdialogs.h"
#include "tutor/win/qbini.h"
#include "tutor/win/starttrace.h"
#include "shared/win/wintext.h"

namespace qb {

namespace {

// Caption shown before a menu was opened; restored when the menu closes.
std::string CaptionBeforeMenu;
// Set on the first menu selection and cleared when the menu loop ends, so the caption is saved
// once per menu session and is not overwritten by the status texts shown while browsing.
bool InMenu = false;

// Work area of the primary display, without the task bar; the rectangle starts as 800 by 600 so a
// value stands if the system call fills nothing in.
RECT WorkArea() {
  RECT area = {0, 0, 800, 600};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

// Paint handler. Placement of the child controls runs before the text is painted, because they
// take their places from the fitted fonts.
void OnPaint(HWND window) {
  // Marks the first WM_PAINT of the process: only that one writes start-up stamps, flushes the
  // start trace and posts the after-first-paint message.
  static bool first = true;
  if (first) StartStamp("first WM_PAINT entered");
  // The action button and the onscreen keyboard follow the window's size (no-ops when unchanged).
  // They are placed by the text lines, so the screen fonts are fitted first when still missing.
  if (Paint.MainFontHeight == 0 && !Paint.PrintMode) BuildScreenFonts();
  if (first) StartStamp("first paint: screen fonts");
  PlaceActionButton();
  PlaceKeyboard();
  if (AnswerBoxShown) PlaceAnswerBox();
  if (WorkBox && IsWindowVisible(WorkBox)) PlaceWorkBox();
  PaintMainWindow(window);
  if (!Paint.PrintMode) {
    // The highlight is put back through a separate device context after the paint has finished; in
    // print mode the main window is not repainted with it.
    HDC dc = GetDC(window);
    ReapplyHighlight(dc);
    ReleaseDC(window, dc);
  }
  if (first) {
    first = false;
    StartStamp("first paint");
    StartTraceWrite();
    // Posted rather than called, so the deferred start-up work runs only after this paint has
    // returned and the first screen is visible.
    PostMessageW(window, kAfterFirstPaintMessage, 0, 0);
  }
}

// Shut-down steps of the shell and the engine, before the window goes.
void OnShutDown(HWND window) {
  // Marks the whole client area valid so no WM_PAINT is raised while the engine and the fonts are
  // being torn down.
  ValidateRect(window, nullptr);
  // An unfinished problem is finished first (unless the engine is inside a step right now).
  bool inProblem = Cycle.ToolLetters.find('D') != std::string::npos || Cycle.ToolLetters.find('G') != std::string::npos;
  // The open problem is finished only when the engine is neither running a step nor in a run mode;
  // the brushes and fonts go after that because finishing may still paint.
  if (inProblem && Cycle.WaitingState < kWaitRunning && Cycle.RunMode == 0) FinishProblem();
  DeleteColorBrushes();
  DeleteScreenFonts();
}

// Keyboard and mouse messages of the main window (handled: result set, true).
bool OnInputMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // Every branch but WM_SETCURSOR over the client area and WM_CTLCOLOREDIT returns false, so the
  // window procedure still passes the message on to DefWindowProcW after it has been handled here.
  switch (message) {
    case WM_KEYDOWN:
      OnKeyDown(static_cast<int>(wParam));
      return false;
    case WM_CHAR: {
      // A UTF-16 unit with no byte in the tutor's character set maps to a negative value and is
      // dropped.
      int b = Utf16ToByte(static_cast<char16_t>(wParam));
      if (b >= 0) OnCharacter(static_cast<unsigned char>(b));
      return false;
    }
    case WM_MOUSEMOVE:
      // The coordinates go through short so that positions left of or above the window, which
      // arrive as large unsigned words, stay negative.
      OnMouseMove(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      return false;
    case WM_LBUTTONUP:
      // While the action button is up, clicks on the page are ignored, so only the button moves
      // the tutor on.
      if (!TitleLine.ActionButtonShown)
        OnLeftButtonUp(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      return false;
    case WM_RBUTTONUP: {
      POINT p = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      ClientToScreen(window, &p);
      ShowPopupMenu(p.x, p.y);
      return false;
    }
    case WM_SETCURSOR:
      if (LOWORD(lParam) == HTCLIENT) {
        // Returning TRUE stops the default handling from resetting the pointer; over the frame,
        // caption or menu the system pointer is kept.
        ApplyPointer();
        result = TRUE;
        return true;
      }
      return false;
    case WM_CTLCOLOREDIT: {
      // Edit boxes get the screen colour as background and a dark blue text; the returned brush
      // paints the rest of the box and must exist before it is handed out.
      EnsureColorBrushes();
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetBkColor(dc, ScreenColor);
      SetTextColor(dc, RGB(0, 0, 102));
      result = reinterpret_cast<LRESULT>(ScreenBrush);
      return true;
    }
    default:
      return false;
  }
}

void OnMenuSelect(HWND window, UINT item, UINT flags, HMENU menu) {
  // Windows reports a closed menu with flags 0xFFFF and no menu handle; the caption is put back by
  // OnExitMenuLoop instead.
  if (flags == 0xFFFF && menu == nullptr) return;  // the menu closed
  if (!InMenu) {
    CaptionBeforeMenu = WindowTextBytes(window);
    InMenu = true;
  }
  std::string text;
  if (flags & MF_SYSMENU) {
    text = "System menu";
  } else if (flags & MF_SEPARATOR) {
    // A separator shows the saved caption without its first character, and an empty caption gives
    // an empty text.
    text = CaptionBeforeMenu.empty() ? std::string() : CaptionBeforeMenu.substr(1);
  } else if (flags & MF_POPUP) {
    // A top-level popup reports its position; a submenu of a popup has none of its own text.
    text = StatusText(static_cast<int>(item));
  } else {
    text = StatusText(static_cast<int>(item));
  }
  // Each status text is shown with one leading space in the caption while the menu is open.
  SetWindowTextBytes(window, " " + text);
}

void OnExitMenuLoop(HWND window) {
  // Only a caption that was saved during this menu session is written back.
  if (InMenu) SetWindowTextBytes(window, CaptionBeforeMenu);
  InMenu = false;
}

// A minimised window keeps its layout. Leaving the maximised state goes back to the standard
// place; a turn of the work area between landscape and portrait places the window again; any other
// size change refits the fonts and the balloons.
void OnSize(HWND window, WPARAM kind, LPARAM lParam, LRESULT& result, bool& handled) {
  handled = false;
  if (kind == SIZE_MINIMIZED) return;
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
  if (portrait == PortraitWorkArea) {
    // Fonts are refitted only for a client area wider than 250 pixels and only when they were
    // built before; otherwise the next paint builds them.
    if (LOWORD(lParam) > 250 && Paint.MainFontHeight != 0) BuildScreenFonts();
    RebuildBalloons();
    return;
  }
  PortraitWorkArea = portrait;
  PlaceMainWindow();
  handled = true;
  result = 0;
}

// True when the engine offers the tool of this letter for the current step, for example 'G' for
// the next answer or 'R' for repeat.
bool Offered(char letter) { return Cycle.ToolLetters.find(letter) != std::string::npos; }

bool FocusInBoxes() {
  HWND f = GetFocus();
  return f && (f == AnswerBox || f == WorkBox);
}

// Page Up / Page Down: the previous or next derivation line into the answer box.
void TakeNextLine(bool up) {
  // TakenLine below 1 means no line has been taken into the answer box yet, so the keys do
  // nothing.
  if (TakenLine < 1) return;
  int l = Script.IntVar['l'];
  // Lines cycle over 2 to l+1 with wrap-around. With l = 5, Page Down from 6 gives 2 and Page Up
  // from 2 gives 6; from 4 they give 5 and 3.
  if (up) TakenLine = TakenLine <= 2 ? l + 1 : TakenLine - 1;
  else TakenLine = TakenLine > l ? 2 : TakenLine + 1;
  std::string box = WindowTextBytes(AnswerBox);
  SetWindowTextBytes(AnswerBox, TakeLineIntoAnswer(TakenLine, box));
  // A start and end of 0x7FFF lie past any text in the box, so the caret goes to the end without a
  // selection.
  SendMessageW(AnswerBox, EM_SETSEL, 0x7FFF, 0x7FFF);
  // Only the cursor's line of the page is repainted.
  ShellInvalidateCells(1, Page.CursorLine, kPageColumns, Page.CursorLine);
}

void ReportVersion() {
  // The version is told only to a running window of this class; with none found nothing is posted.
  HWND other = FindWindowW(L"Quibbet32kvo", nullptr);
  if (!other) return;
  // Each of the three strings goes as a global atom in lParam, and the command numbers 1200, 1201
  // and 1202 tell the receiver which string it gets.
  PostMessageW(other, WM_COMMAND, 1200, GlobalAddAtomW(L"" QB_RELEASE_STAMP));
  PostMessageW(other, WM_COMMAND, 1201, GlobalAddAtomW(L"" QB_RELEASE_TEXT));
  PostMessageW(other, WM_COMMAND, 1202, GlobalAddAtomW(Wide(ProgramPath).c_str()));
}

void RunWindowsProgram() {
  wchar_t file[MAX_PATH * 2] = {0};
  OPENFILENAMEW ofn = {};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = MainWindow;
  // Filter pairs of name and pattern, each ended by a zero, with the list ended by a second zero.
  ofn.lpstrFilter = L"Programs\0*.exe\0All files\0*.*\0";
  ofn.lpstrFile = file;
  ofn.nMaxFile = MAX_PATH * 2;
  ofn.lpstrInitialDir = L"C:\\Program Files\\";
  ofn.lpstrTitle = L"Pick Windows program to run";
  ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
  // The program is opened only when the user confirmed a file in the dialog; a cancel leaves
  // nothing to do.
  if (GetOpenFileNameW(&ofn)) ShellExecuteW(MainWindow, L"open", file, nullptr, nullptr, SW_SHOWNORMAL);
}

// Sets both the text and the check mark of a menu-bar item, looked up by its command number (FALSE
// means by command, not by position).
void SetMenuItemText(int command, const std::string& text, bool checked) {
  HMENU bar = GetMenu(MainWindow);
  std::wstring w = Wide(text);
  MENUITEMINFOW mi = {};
  mi.cbSize = sizeof(mi);
  mi.fMask = MIIM_STRING | MIIM_STATE;
  // The wide string must live until SetMenuItemInfoW returns, so it is held in a local for the
  // whole call.
  mi.dwTypeData = w.data();
  mi.fState = checked ? MFS_CHECKED : MFS_UNCHECKED;
  SetMenuItemInfoW(bar, static_cast<UINT>(command), FALSE, &mi);
}

void OnActionButton() {
  HWND button = GetDlgItem(MainWindow, IDC_ACTIONBUTTON);
  std::string caption = button ? WindowTextBytes(button) : std::string();
  // Between problems, a button showing the continue caption resumes the script, and afterwards the
  // button offers the next problem.
  if (Cycle.WaitingState == kWaitNoProblem && caption == kContinueCaption) {
    ShowActionButton("0");
    RunScript();
    ShowActionButton(kNextProblemCaption);
    return;
  }
  ShowActionButton("0");
  // In every other case the button is dismissed, and a new problem starts only when none is open.
  if (Cycle.WaitingState != kWaitNoProblem) return;
  if (WorkBox) SetWindowTextW(WorkBox, L"");
  // Colour scheme 10 takes new random colours for every new problem.
  if (Paint.ColorScheme == 10) ShellNewRandomColors();
  NotePointerStill();  // the button goes and the new page lies under the pointer
  NextProblem();
  UpdateTitleLine();
}

void OnTab() {
  HWND f = GetFocus();
  HWND button = GetDlgItem(MainWindow, IDC_ACTIONBUTTON);
  // Between problems in set 'P', Tab moves the focus from the action button to the side box and
  // from anywhere else to the button.
  if (Cycle.WaitingState == kWaitNoProblem && Script.CurrentSet == 'P') {
    if (f == button && WorkBox) SetFocus(WorkBox);
    else if (button) SetFocus(button);
    return;
  }
  if (!WorkBox) return;
  // During a problem Tab leaves the side box for the page, and from the page or the answer box it
  // shows the side box without activating it and gives it the focus.
  if (f == WorkBox) SetFocus(MainWindow);
  else if (f == MainWindow || f == AnswerBox) {
    ShowWindow(WorkBox, SW_SHOWNA);
    SetFocus(WorkBox);
  }
}

// Edit-box notifications.
void OnEditNotification(HWND control, int code) {
  // Text changes are filtered as they happen; Enter in the side box runs the same filter with true
  // through CMD_ENTER.
  if (code == EN_UPDATE) {
    if (control == WorkBox && WorkBox) FilterWorkBox(false);
    else if (control == AnswerBox) FilterAnswerBox();
    return;
  }
  // The onscreen keyboard shows every key while the side box has the focus; a click on one of
  // its keys passes the focus through the key and back, so that does not count as leaving.
  if (code == EN_KILLFOCUS && control == WorkBox && WorkBox) {
    if (!IsKeyboardKey(GetFocus())) {
      TitleLine.FocusInWorkBox = false;
      RefreshKeyboard();
    }
    return;
  }
  if (code != EN_SETFOCUS) return;
  // Focus gains of any control other than the two edit boxes are ignored.
  if (control != AnswerBox && (control != WorkBox || !WorkBox)) return;
  HWND button = GetDlgItem(MainWindow, IDC_ACTIONBUTTON);
  // With no problem open, or the action button up, the edit boxes may not keep the focus, which
  // goes to the button when it is visible.
  if (Cycle.WaitingState == kWaitNoProblem || TitleLine.ActionButtonShown) {
    TitleLine.FocusInWorkBox = false;
    if (button && IsWindowVisible(button)) SetFocus(button);
    return;
  }
  TitleLine.FocusInWorkBox = control == WorkBox;
  if (control == AnswerBox) {
    LastEditBox = AnswerBox;
    // Focus in the answer box brings back the bottom lines that the side box's help may have
    // replaced.
    if (WorkBox) RestoreBottomLines();
  } else {
    LastEditBox = WorkBox;
    ShowWorkBoxHelp();
  }
  RefreshKeyboard();
}

// While the engine finishes a problem the answer box is left alone; once the problem is done
// it must not stay on screen.
void AfterFinishing() {
  // Called after commands that can end a problem, so the answer box disappears once the engine has
  // left the problem.
  if (Cycle.WaitingState == kWaitNoProblem && AnswerBoxShown) HideAnswerBox();
}

// The engine's and the shell's own commands; false when another handler takes the command.
bool OnShellCommand(HWND window, int command, LRESULT& result) {
  if (command >= CMD_SETTINGFIRST && command <= CMD_SETTINGLAST) {
    // Only the last two decimal digits of the command go on as the item number, so two setting
    // commands 100 apart select the same item.
    SelectExerciseItem(command % 100);
    return true;
  }
  // A key command that the onscreen keyboard does not take falls through to the switch below.
  if (command >= CMD_KEYFIRST && command < CMD_KEYLAST && OnKeyboardCommand(command)) return true;
  switch (command) {
    case IDC_ACTIONBUTTON:
      OnActionButton();
      result = 0;
      return true;
    case CMD_RUNTALLYBET: {
      std::string parms;
      // The program's own start arguments are handed on, joined by single spaces, and the program
      // starts in the program folder.
      for (size_t i = 0; i < Arguments.size(); ++i) parms += (i ? " " : "") + Arguments[i];
      ShellExecuteW(window, L"open", Wide(ProgramFolder + "Tallybet.exe").c_str(),
                    Wide(parms).c_str(), Wide(ProgramFolder).c_str(), SW_SHOWNORMAL);
      return true;
    }
    case CMD_RUNWINPROGRAM:
      RunWindowsProgram();
      return true;
    case CMD_BALLOONS:
      BalloonsOn = !BalloonsOn;
      RebuildBalloons();
      SetMenuItemText(CMD_BALLOONS, BalloonsMenuText(BalloonsOn), BalloonsOn);
      // The choice is stored in the settings, so it holds at the next start.
      WriteSetting("Balloons", BalloonsOn ? "1" : "0");
      return true;
    case CMD_KEYBOARD: {
      bool on = !TitleLine.OnscreenKeyboardOn;
      // Turning the keyboard on turns the balloons off and stores that, while turning it off
      // leaves the balloons off.
      if (on && BalloonsOn) {
        // The keyboard's keys would sit under the balloons.
        BalloonsOn = false;
        SetMenuItemText(CMD_BALLOONS, BalloonsMenuText(false), false);
        WriteSetting("Balloons", "0");
      }
      ShowOnscreenKeyboard(on);  // sets OnscreenKeyboardOn, creates or removes the keys
      Paint.MainFontHeight = 0;        // the text area changed: fonts are fitted again at the next paint
      RebuildBalloons();
      RefreshKeyboard(true);
      InvalidateRect(window, nullptr, TRUE);
      WriteSetting("Touch", TitleLine.OnscreenKeyboardOn ? "1" : "0");
      SetMenuItemText(CMD_KEYBOARD, KeyboardMenuText(TitleLine.OnscreenKeyboardOn), TitleLine.OnscreenKeyboardOn);
      return true;
    }
    case CMD_TRAININGWHEELS:
    case CMD_NOTRAININGWHEELS:
      // The two commands act as a pair of radio items: exactly one of them is checked.
      TrainingWheels = command == CMD_TRAININGWHEELS;
      CheckMenuItem(GetMenu(window), CMD_TRAININGWHEELS, TrainingWheels ? MF_CHECKED : MF_UNCHECKED);
      CheckMenuItem(GetMenu(window), CMD_NOTRAININGWHEELS, TrainingWheels ? MF_UNCHECKED : MF_CHECKED);
      return true;
    case CMD_DEVTOOL:
      // The developer's self-test runs only from the developer's build folder; shipped and
      // test builds have none, so F2 does nothing.
      return true;
    case CMD_GETANS:
      // When the engine offers the next answer, an open answer box is hidden before the answer is
      // given.
      if (Offered('G') && AnswerBoxShown) HideAnswerBox();
      GetAnswer();
      UpdateTitleLine();
      return true;
    case CMD_DOPROB:
      DoProblem();
      AfterFinishing();
      UpdateTitleLine();
      return true;
    case CMD_REPEAT:
      // A repeat runs only when the tool is offered, no problem is open and the script variable
      // 'w' is not 99.
      if (Offered('R') && Script.IntVar['w'] != 99 && Cycle.WaitingState == kWaitNoProblem) {
        ShowActionButton("0");
        RepeatProblem();
        UpdateTitleLine();
      }
      return true;
    case CMD_INFO:
      RunInfo();
      return true;
    case CMD_FINISH:
      FinishProblem();
      AfterFinishing();
      return true;
    case CMD_ENTER: {
      HWND f = GetFocus();
      // Enter goes to whichever edit box has the focus, and otherwise to the page as a carriage
      // return.
      if (f == AnswerBox && AnswerBox) SubmitAnswerBox();
      else if (f == WorkBox && WorkBox) FilterWorkBox(true);
      else OnCharacter('\r');
      return true;
    }
    case CMD_TAB:
      OnTab();
      return true;
    case CMD_PAGEUP:
    case CMD_PAGEDOWN:
      TakeNextLine(command == CMD_PAGEUP);
      return true;
    case CMD_VERSIONREQUEST:
      ReportVersion();
      return true;
    case CMD_UNDO:
    case CMD_CUT:
    case CMD_COPYTEXT:
    case CMD_PASTE:
      if (FocusInBoxes()) {
        static const UINT kMessages[] = {WM_UNDO, WM_CUT, WM_COPY, WM_PASTE};
        // The table index relies on CMD_UNDO, CMD_CUT, CMD_COPYTEXT and CMD_PASTE being
        // consecutive numbers in that order; these commands act only in the two edit boxes.
        SendMessageW(GetFocus(), kMessages[command - CMD_UNDO], 0, 0);
      }
      return true;
    default:
      return false;
  }
}

void OnCommand(HWND window, WPARAM wParam, LPARAM lParam, LRESULT& result, bool& handled) {
  handled = false;
  int code = HIWORD(wParam);
  int command = LOWORD(wParam);
  // Notification codes other than 0 (menu or button click) and 1 (accelerator) come from the edit
  // boxes.
  if (lParam != 0 && code != 0 && code != 1) {
    OnEditNotification(reinterpret_cast<HWND>(lParam), code);
    return;
  }
  if (OnShellCommand(window, command, result)) {
    // Among the shell's commands only the action button is reported handled; the rest return here
    // with handled false and go on to DefWindowProcW.
    handled = command == IDC_ACTIONBUTTON;
    return;
  }
  switch (command) {
    case CMD_PRINT:
      PrintScreenCommand();
      handled = true;
      result = 0;
      return;
    case CMD_EXIT:
      // The window is destroyed straight away, so the WM_DESTROY path finishes the problem and
      // saves the state.
      DestroyWindow(window);
      handled = true;
      result = 0;
      return;
    case CMD_BALLOONREBUILD:
      RebuildBalloons();
      return;
    case CMD_REPLACE:
      PlaceMainWindow();
      InvalidateRect(window, nullptr, TRUE);
      return;
    default:
      // The remaining handlers are asked in this order and the first to take the command ends the
      // search.
      if (OnStudentCommand(command) || OnSettingsCommand(command) || OnServiceCommand(command) ||
          OnHelpCommand(command)) {
        handled = true;
        result = 0;
      }
      return;
  }
}

}  // namespace

std::string StatusText(int number) {
  // Numbers 0 to 3 are the positions of the top-level menus, which RebuildBalloons passes for
  // items that have a submenu.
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
  // A number with no text gives its own digits, for example "250" for 250.
  return std::to_string(number);
}

RECT StandardPlace() {
  RECT area = WorkArea();
  int w = area.right - area.left, h = area.bottom - area.top;
  // With a work area of 1200 by 900 at the origin this gives left 100, top 75, right 1100 and
  // bottom 825: a twelfth off each side.
  return RECT{area.left + w / 12, area.top + h / 12, area.left + w / 12 + w - w / 6, area.top + h / 12 + h - h / 6};
}

void PlaceMainWindow() {
  // Nothing is placed before the main window exists, or when the handle is the desktop's.
  if (!MainWindow || MainWindow == GetDesktopWindow()) return;
  if (WasMaximised) {
    ShowWindow(MainWindow, SW_MAXIMIZE);
  } else {
    RECT place = StandardPlace();
    MoveWindow(MainWindow, place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
  }
  // The text area follows the new size: the screen fonts are fitted again.
  {
    RECT client;
    GetClientRect(MainWindow, &client);
    if (client.right > 250 && Paint.MainFontHeight != 0) BuildScreenFonts();
  }
  RebuildBalloons();
  if (ShowingDialog) PlaceTutorDialog(ShowingDialog);  // the dialogs' common placement rule
  // The open news window is told with command 9 to follow the new placement.
  if (NewsWindow) SendMessageW(NewsWindow, WM_COMMAND, 9, 0);
}

void RebuildBalloons() {
  if (!BalloonWindow || !MainWindow) return;
  // Forget every tool.
  TTTOOLINFOW info = {};
  info.cbSize = sizeof(info);
  // Each enumeration asks for index 0 and the tool found there is deleted, so the loop ends once
  // the list is empty.
  while (SendMessageW(BalloonWindow, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&info))) {
    SendMessageW(BalloonWindow, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    info = {};
    info.cbSize = sizeof(info);
  }
  if (!BalloonsOn) return;
  HMENU bar = GetMenu(MainWindow);
  if (!bar) return;
  int count = GetMenuItemCount(bar);
  int tool = 0;
  // Static so that each text stays alive after this function returns; at most 64 tools are made.
  static std::wstring texts[64];
  for (int pos = 0; pos < count && tool < 64; ++pos) {
    MENUITEMINFOW mi = {};
    mi.cbSize = sizeof(mi);
    mi.fMask = MIIM_ID | MIIM_SUBMENU;
    if (!GetMenuItemInfoW(bar, pos, TRUE, &mi)) continue;
    // An item with a submenu is known by its position (0 to 3) and any other by its command
    // number; numbers from 2000 up get no balloon.
    int number = mi.hSubMenu ? pos : static_cast<int>(mi.wID);
    if (number >= 2000) continue;
    RECT r;
    if (!GetMenuItemRect(MainWindow, bar, pos, &r)) continue;
    POINT a = {r.left, r.top}, b = {r.right, r.bottom};
    ScreenToClient(MainWindow, &a);
    ScreenToClient(MainWindow, &b);
    // Without real Windows the top edge moves up by caption and menu height and the bottom edge by
    // caption height only.
    if (!RealWindows) {
      // Under a Wine layer the menu bar reports client-relative heights differently.
      int caption = GetSystemMetrics(SM_CYCAPTION), bar_h = GetSystemMetrics(SM_CYMENU);
      a.y -= caption + bar_h;
      b.y -= caption;
    }
    texts[tool] = Wide(StatusText(number));
    TTTOOLINFOW ti = {};
    ti.cbSize = sizeof(ti);
    // TTF_SUBCLASS lets the balloon control watch the main window's mouse messages itself, so no
    // relaying of mouse messages is needed here.
    ti.uFlags = TTF_SUBCLASS | TTF_TRANSPARENT;
    ti.hwnd = MainWindow;
    // The tool's id is its running index, unique among the tools added in this pass.
    ti.uId = static_cast<UINT_PTR>(tool);
    ti.rect = {a.x, a.y, b.x, b.y};
    ti.lpszText = texts[tool].data();
    SendMessageW(BalloonWindow, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    ++tool;
  }
  SetWindowPos(BalloonWindow, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // Balloons wrap at 250 pixels and appear 200 milliseconds after the pointer stops.
  SendMessageW(BalloonWindow, TTM_SETMAXTIPWIDTH, 0, 250);
  SendMessageW(BalloonWindow, TTM_SETDELAYTIME, TTDT_INITIAL, 200);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Returning 1 to the registered AutoPlay query cancels AutoPlay while this window is in front;
  // the check for a zero value keeps an unregistered message number from matching.
  if (message == QueryCancelAutoPlayMessage && QueryCancelAutoPlayMessage != 0) return 1;
  // On WM_DESTROY the shutdown steps run before any input handling and before the save in the
  // switch below.
  if (message == WM_DESTROY) OnShutDown(window);
  // Input messages that OnInputMessage reports handled return its result without reaching
  // DefWindowProcW.
  if (LRESULT r; OnInputMessage(window, message, wParam, lParam, r)) return r;
  LRESULT result = 0;
  bool handled = false;
  switch (message) {
    case WM_CREATE: {
      HINSTANCE inst = reinterpret_cast<LPCREATESTRUCTW>(lParam)->hInstance;
      // The large icon and a 16 by 16 small icon are both loaded from the same icon resource.
      SendMessageW(window, WM_SETICON, ICON_BIG,
                   reinterpret_cast<LPARAM>(LoadIconW(inst, L"MAINICON")));
      SendMessageW(window, WM_SETICON, ICON_SMALL,
                   reinterpret_cast<LPARAM>(LoadImageW(inst, L"MAINICON", IMAGE_ICON, 16, 16, 0)));
      break;
    }
    case WM_DESTROY:
      ValidateRect(window, nullptr);
      // The problem was finished by OnShutDown; the exercise state is kept for the next start,
      // then the cloud folder is brought up to date.
      SaveStateOnExit();
      TutorServicesAtExit();
      PostQuitMessage(0);
      break;
    case WM_SIZE:
      OnSize(window, wParam, lParam, result, handled);
      if (handled) return result;
      break;
    case WM_SETFOCUS:
      if (AnswerBoxShown && AnswerBox) SetFocus(AnswerBox);
      else RecreateScreenCaret();
      return 0;
    case WM_KILLFOCUS:
      HideCaret(window);
      return 0;
    case kAfterFirstPaintMessage:
      AfterFirstPaint();
      return 0;
    case WM_PAINT:
      OnPaint(window);
      return 0;
    case WM_ERASEBKGND:
      // Nonzero tells the system the background is done, so nothing is erased before WM_PAINT
      // paints the page.
      return 1;
    case WM_CLOSE:
      ValidateRect(window, nullptr);
      break;
    case WM_ACTIVATEAPP:
      // wParam is zero when another application is being activated; the time of each change is
      // recorded.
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
    case WM_MOUSEWHEEL:
      // Ctrl + wheel: away from the user louder, towards the user softer.
      if (GET_KEYSTATE_WPARAM(wParam) & MK_CONTROL) ChangeVolume(GET_WHEEL_DELTA_WPARAM(wParam) > 0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace qb
