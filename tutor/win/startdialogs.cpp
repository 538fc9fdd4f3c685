// Start dialog, name, place and scoring dialogs of the tutor.
#include "tutor/win/startdialogs.h"

#include <cstdlib>
#include <string>

#include "resources/tutor/resource.h"
#include "resources/tutor/startdialogs_ids.h"
#include "tutor/win/colors.h"
#include "tutor/win/dialogframe.h"
#include "tutor/engine/config.h"
#include "tutor/engine/script.h"
#include "tutor/engine/sound.h"
#include "tutor/engine/titleline.h"
#include "tutor/win/firstrun.h"
#include "tutor/win/logo.h"
#include "tutor/win/appstate.h"
#include "tutor/win/qbini.h"
#include "tutor/win/starttrace.h"
#include "shared/win/wintext.h"

namespace qb {

namespace {

// FieldProc takes this ID as the focus request only with a null control handle, which tells it
// apart from notifications of a control with the same ID.
constexpr int kFocusCommand = 5;  // posted: give the last name field the focus back
// The start dialog uses this ID for its 50 ms animation, the field dialogs for their one-second
// focus watch; timers are kept per window, so the two never meet.
constexpr UINT_PTR kTimerId = 1;

// Flashes only the caption, twice, 500 ms apart, to draw the eye to a caption that has just
// changed.
void FlashTwice(HWND dialog) {
  FLASHWINFO f = {};
  f.cbSize = sizeof(f);
  f.hwnd = dialog;
  f.dwFlags = FLASHW_CAPTION;
  f.uCount = 2;
  f.dwTimeout = 500;
  FlashWindowEx(&f);
}

// Dialogs of this file are shown one at a time; each keeps its state here.
// ---------------------------------------------------------------- start dialog
struct StartData {
  // X and Y are the picture's top left in the main window's client area; X starts at -100 so the
  // picture walks in from beyond the left edge.
  bool Known = false;
  int X = -100, Y = 0;
  HBITMAP Pictures[2] = {nullptr, nullptr};
  int Shown = 0;  // index of the picture on screen
  bool Music = false;
  HWND Dialog = nullptr;
};
// ShowStartDialog assigns a fresh StartData before each showing.
StartData Start;

// Paints the current 64 by 64 frame onto the main window, not the dialog; SRCINVERT means a second
// paint at the same spot restores the pixels underneath.
void DrawPicture(HWND dialog) {
  (void)dialog;
  HBITMAP picture = Start.Pictures[Start.Shown];
  if (!picture || !MainWindow) return;
  HDC dc = GetDC(MainWindow);
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(mem, picture);
  BitBlt(dc, Start.X, Start.Y, 64, 64, mem, 0, 0, SRCINVERT);
  SelectObject(mem, old);
  DeleteDC(mem);
  ReleaseDC(MainWindow, dc);
}

// Called on a button and again on WM_DESTROY; clearing Music and nulling the bitmaps makes the
// second call do nothing harmful.
void EndStartDialog(HWND dialog) {
  KillTimer(dialog, kTimerId);
  if (Start.Music) StopMusic();
  Start.Music = false;
  for (HBITMAP& p : Start.Pictures) {
    if (p) DeleteObject(p);
    p = nullptr;
  }
}

INT_PTR CALLBACK StartProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR colour = 0;
  // TutorDialogColor answers colour messages before any other handling; its result is returned as
  // is.
  if (TutorDialogColor(message, wParam, lParam, colour)) return colour;
  switch (message) {
    case WM_INITDIALOG: {
      StartStamp("start dialog created");
      Start.Dialog = dialog;
      // The brushes must exist before ScreenBrush blanks the main window behind the logo and
      // animation.
      EnsureColorBrushes();
      RECT client;
      GetClientRect(MainWindow, &client);
      {
        HDC dc = GetDC(MainWindow);
        FillRect(dc, &client, ScreenBrush);
        ReleaseDC(MainWindow, dc);
      }
      // Alt+Backspace, Alt+- and Alt+= and Ctrl + wheel go on to the main window.
      BeginTutorDialog(dialog, true);
      // A known student is asked by name, from the first and last names in StrVar 'n' and 'l'.
      SetDlgItemTextW(dialog, IDC_START_TEXT,
                      Wide(Start.Known ? StartQuestion(Script.StrVar['n'], Script.StrVar['l'])
                                       : std::string("Do you want to continue with Quibbet?"))
                          .c_str());
      Start.Music = Config.Music2;
      // The timer calls RestartMusicIfStopped, so music keeps playing for as long as the dialog is
      // open.
      if (Start.Music) PlayRandomMusic();
      ShowWindow(dialog, SW_SHOW);
      UpdateWindow(dialog);
      RECT own;
      GetClientRect(dialog, &own);
      LogoReserve = own.bottom;
      // Pen width comes out between 2 and 13; each colour component between 0 and 221.
      LogoPenWidth = 2 + std::rand() % 12;
      LogoColor = RGB(std::rand() % 222, std::rand() % 222, std::rand() % 222);
      {
        HDC dc = GetDC(MainWindow);
        DrawLogo(dc, 2 + std::rand() % 4);
        ReleaseDC(MainWindow, dc);
      }
      // The little animation above the dialog.
      Start.Pictures[0] = static_cast<HBITMAP>(LoadImageW(Instance, L"A", IMAGE_BITMAP, 0, 0, 0));
      Start.Pictures[1] = static_cast<HBITMAP>(LoadImageW(Instance, L"B", IMAGE_BITMAP, 0, 0, 0));
      RECT box;
      GetWindowRect(dialog, &box);
      Start.X = -100;
      // The picture's bottom edge, Y + 64, sits the dialog's height above the main window's
      // bottom: with a client bottom of 600 and a 200-pixel dialog, Y is 336 and the picture spans
      // 336 to 400.
      Start.Y = client.bottom - (box.bottom - box.top) - 64;
      Start.Shown = 0;
      DrawPicture(dialog);
      // At 3 pixels per 50 ms tick the picture moves 60 pixels a second.
      SetTimer(dialog, kTimerId, 50, nullptr);
      SetFocus(GetDlgItem(dialog, IDC_START_YES));
      StartStamp("start dialog shown, logo drawn");
      // FALSE keeps the dialog manager from moving the focus away from the Yes button set above.
      return FALSE;
    }
    case WM_TIMER: {
      if (wParam != kTimerId) break;
      // The frame is erased before the move, so the repaint below runs while no inverted picture
      // is on screen.
      DrawPicture(dialog);  // exclusive-or: drawing again erases
      Start.X += 3;
      Start.Shown = 1 - Start.Shown;
      RECT client;
      GetClientRect(MainWindow, &client);
      // With a client width of 800 the picture wraps once X passes 900; from -100 that takes 334
      // ticks, about 17 seconds. Each wrap shifts Y by -5 to +5.
      if (Start.X > client.right + 100) {
        Start.X = -100;
        InvalidateRect(MainWindow, nullptr, TRUE);
        UpdateWindow(MainWindow);
        Start.Y += std::rand() % 11 - 5;
      }
      DrawPicture(dialog);
      if (Start.Music) RestartMusicIfStopped();
      return TRUE;
    }
    case WM_COMMAND: {
      int id = LOWORD(wParam);
      // Only the three buttons end the dialog (Escape does not).
      if (id != IDC_START_YES && id != IDC_START_NO && id != IDC_START_QUIT) return TRUE;
      // Timer and music stop before EndDialog returns control to ShowStartDialog.
      EndStartDialog(dialog);
      EndDialog(dialog, id);
      if (id == IDC_START_QUIT) {
        // -1 marks the quit, and WM_CLOSE goes to the main window; ShowStartDialog then sees the
        // window gone.
        LogoReserve = -1;
        SendMessageW(MainWindow, WM_CLOSE, 0, 0);
      }
      return TRUE;
    }
    case WM_DESTROY:
      EndStartDialog(dialog);
      Start.Dialog = nullptr;
      EndTutorDialog(dialog);
      return FALSE;
    default:
      break;
  }
  return FALSE;
}

// ---------------------------------------------------------------- name and place dialogs
struct FieldData {
  // Place picks the place dialog over the name dialog; LastField is the field last focused;
  // FocusCounter counts timer ticks with the focus outside the fields.
  bool Place = false;
  HWND LastField = nullptr;
  int FocusCounter = 10;
};
FieldData Field;

// Null is never a field; the last-name field counts only in the name dialog.
bool IsField(HWND dialog, HWND control) {
  if (!control) return false;
  if (control == GetDlgItem(dialog, IDC_FIELD_FIRST)) return true;
  return !Field.Place && control == GetDlgItem(dialog, IDC_FIELD_LAST);
}

bool IsKeyButton(int id) {
  // Every ID from the 'a' button through IDC_KEY_RIGHT counts as a key; cap and space are tested
  // on their own.
  return (id >= IDC_KEY_BASE + 'a' && id <= IDC_KEY_RIGHT) || id == IDC_KEY_CAP ||
         id == IDC_KEY_SPACE;
}

void LabelLetters(HWND dialog) {
  for (int c = 'a'; c <= 'z'; ++c) {
    // In ASCII, subtracting 32 turns 'a' to 'z' into 'A' to 'Z': 'q' (113) becomes 'Q' (81).
    // Missing buttons are skipped.
    wchar_t caption[2] = {static_cast<wchar_t>(TitleLine.CapsOn ? c - 32 : c), 0};
    if (HWND key = GetDlgItem(dialog, IDC_KEY_BASE + c)) SetWindowTextW(key, caption);
  }
}

// Sends a key-down and a matching key-up; with unicode the character travels as the scan code,
// otherwise code is a virtual key.
void InjectInput(bool unicode, WORD code) {
  INPUT in[2] = {};
  in[0].type = INPUT_KEYBOARD;
  if (unicode) {
    in[0].ki.wScan = code;
    in[0].ki.dwFlags = KEYEVENTF_UNICODE;
  } else {
    in[0].ki.wVk = code;
  }
  in[1] = in[0];
  in[1].ki.dwFlags |= KEYEVENTF_KEYUP;
  SendInput(2, in, sizeof(INPUT));
}

// Clicking a button takes the focus, so it returns to the field before the keystroke is injected;
// the posted focus command restores it again once the click has been handled.
void OnKeyButton(HWND dialog, int id) {
  if (id == IDC_KEY_CAP) {
    TitleLine.CapsOn = !TitleLine.CapsOn;
    LabelLetters(dialog);
  } else {
    // The keystroke goes to the name field through the input queue.
    if (Field.LastField) SetFocus(Field.LastField);
    if (id == IDC_KEY_DEL) InjectInput(false, VK_BACK);
    else if (id == IDC_KEY_LEFT) InjectInput(false, VK_LEFT);
    else if (id == IDC_KEY_RIGHT) InjectInput(false, VK_RIGHT);
    else if (id == IDC_KEY_SPACE) InjectInput(true, L' ');
    else {
      int c = id - IDC_KEY_BASE;
      // The ID's offset is the character: IDC_KEY_BASE + 'm' types 'm', or 'M' with caps on.
      InjectInput(true, static_cast<WORD>(TitleLine.CapsOn ? c - 32 : c));
    }
  }
  PostMessageW(dialog, WM_COMMAND, kFocusCommand, 0);
}

void RunFieldCheck(HWND dialog, HWND field) {
  // When CheckField alters the text, the caption shows its message, the field gets the corrected
  // text with the caret at its end, and the dialog flashes.
  FieldCheckResult r = CheckField(WindowTextBytes(field), Field.Place);
  if (!r.Changed) return;
  SetWindowTextBytes(dialog, r.Caption);
  SetWindowTextBytes(field, r.Text);
  int end = static_cast<int>(r.Text.size());
  SendMessageW(field, EM_SETSEL, end, end);
  FlashTwice(dialog);
}

std::string FieldText(HWND dialog, int id) { return WindowTextBytes(GetDlgItem(dialog, id)); }

// OK of the name dialog; false keeps the dialog open.
bool AcceptNames(HWND dialog) {
  // Both names are normalised first; when either is empty a message asks for both and the focus
  // goes to the first empty field, first name before last.
  std::string first = NormaliseName(FieldText(dialog, IDC_FIELD_FIRST));
  std::string last = NormaliseName(FieldText(dialog, IDC_FIELD_LAST));
  if (first.empty() || last.empty()) {
    MessageBoxW(dialog, L"Please type your first and last names.", L"Quibbet", MB_OK);
    Field.LastField = GetDlgItem(dialog, first.empty() ? IDC_FIELD_FIRST : IDC_FIELD_LAST);
    SetFocus(Field.LastField);
    return false;
  }
  // Unchanged names end the dialog without touching the score or the settings.
  if (first == Script.StrVar['n'] && last == Script.StrVar['l']) return true;
  // Points earned under another name do not carry over.
  if (Script.IntVar['s'] > 0) Script.IntVar['s'] = 0;
  Script.StrVar['n'] = first;
  Script.StrVar['l'] = last;
  UpdateTitleLine();
  SetMainMenuText(CMD_NAME, NameMenuText(first, last));
  WriteSetting("First", first);
  WriteSetting("Last", last);
  return true;
}

bool AcceptPlace(HWND dialog) {
  // Unlike the names, a place is stored and written even when unchanged.
  std::string place = NormalisePlace(FieldText(dialog, IDC_FIELD_PLACE));
  if (place.empty()) {
    MessageBoxW(dialog, L"Please type where you live.", L"Quibbet", MB_OK);
    Field.LastField = GetDlgItem(dialog, IDC_FIELD_PLACE);
    SetFocus(Field.LastField);
    return false;
  }
  Script.StrVar['p'] = place;
  SetMainMenuText(CMD_PLACE, PlaceMenuText(place));
  WriteSetting("Place", place);
  return true;
}

// Every keyboard button flat, notifying, and out of the tab order.
void PrepareKeyButtons(HWND dialog) {
  // Without WS_TABSTOP, Tab moves between fields only; BS_NOTIFY makes the buttons send
  // BN_SETFOCUS and BN_KILLFOCUS, which reset the focus counter.
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    if (!IsKeyButton(GetDlgCtrlID(c))) continue;
    LONG_PTR style = GetWindowLongPtrW(c, GWL_STYLE);
    style = (style | BS_FLAT | BS_NOTIFY) & ~static_cast<LONG_PTR>(WS_TABSTOP);
    SetWindowLongPtrW(c, GWL_STYLE, style);
  }
}

INT_PTR CALLBACK FieldProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR colour = 0;
  if (TutorDialogColor(message, wParam, lParam, colour)) return colour;
  switch (message) {
    case WM_INITDIALOG: {
      BeginTutorDialog(dialog);
      SetTimer(dialog, kTimerId, 1000, nullptr);
      if (Field.Place) {
        SetDlgItemTextW(dialog, IDC_FIELD_PLACE, Wide(Script.StrVar['p']).c_str());
      } else {
        SetDlgItemTextW(dialog, IDC_FIELD_FIRST, Wide(Script.StrVar['n']).c_str());
        SetDlgItemTextW(dialog, IDC_FIELD_LAST, Wide(Script.StrVar['l']).c_str());
        // kNameLimit caps each field; reaching it sends EN_MAXTEXT, which puts a warning in the
        // caption.
        SendDlgItemMessageW(dialog, IDC_FIELD_LAST, EM_LIMITTEXT, kNameLimit, 0);
      }
      SendDlgItemMessageW(dialog, IDC_FIELD_FIRST, EM_LIMITTEXT, kNameLimit, 0);
      // Letters start as capitals in every showing.
      TitleLine.CapsOn = true;
      LabelLetters(dialog);
      PrepareKeyButtons(dialog);
      Field.LastField = GetDlgItem(dialog, IDC_FIELD_FIRST);
      Field.FocusCounter = 10;
      // Posted, so the focus moves after the dialog is set up; returning FALSE stops the dialog
      // manager from choosing a focus itself.
      PostMessageW(dialog, WM_COMMAND, kFocusCommand, 0);
      return FALSE;
    }
    case WM_TIMER:
      if (wParam != kTimerId) break;
      // FocusCounter starts at 10, so the first tick with the focus outside a field refocuses at
      // once; later, a field regains the focus after five ticks, about five seconds, outside.
      if (IsField(dialog, GetFocus())) {
        Field.FocusCounter = 0;
      } else if (++Field.FocusCounter > 4) {
        Field.FocusCounter = 0;
        PostMessageW(dialog, WM_COMMAND, kFocusCommand, 0);
      }
      return TRUE;
    case WM_COMMAND: {
      int id = LOWORD(wParam), code = HIWORD(wParam);
      HWND control = reinterpret_cast<HWND>(lParam);
      if (id == kFocusCommand && !control) {
        HWND f = Field.LastField ? Field.LastField : GetDlgItem(dialog, IDC_FIELD_FIRST);
        // The place dialog always focuses its place field, whatever LastField holds.
        if (Field.Place) f = GetDlgItem(dialog, IDC_FIELD_PLACE);
        SetFocus(f);
        return TRUE;
      }
      if (IsField(dialog, control)) {
        if (code == EN_SETFOCUS) {
          Field.LastField = control;
          Field.FocusCounter = 0;
        } else if (code == EN_CHANGE) {
          RunFieldCheck(dialog, control);
        } else if (code == EN_MAXTEXT) {
          SetWindowTextW(dialog, L"Please keep to 10 characters!");
          FlashTwice(dialog);
        }
        return TRUE;
      }
      if (IsKeyButton(id)) {
        if (code == BN_CLICKED) OnKeyButton(dialog, id);
        else if (code == BN_SETFOCUS || code == BN_KILLFOCUS) Field.FocusCounter = 0;
        return TRUE;
      }
      if (id == IDOK) {
        // The dialog closes only when the entry is accepted; otherwise it stays open with the
        // focus on the field to correct.
        if (Field.Place ? AcceptPlace(dialog) : AcceptNames(dialog)) EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (id == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      break;
    }
    case WM_DESTROY:
      KillTimer(dialog, kTimerId);
      EndTutorDialog(dialog);
      return FALSE;
    default:
      break;
  }
  return FALSE;
}

// ---------------------------------------------------------------- scoring dialog
const char* const kScoringText =
    "How does scoring work?\r\n\r\n"
    "Quibbet records scores for an exercise only when you reach 100 points. You begin with 0 "
    "points. If you have scoring set to a level between 9 and 1, you gain points for right "
    "answers and lose points for wrong answers. When you reach 100 points, you complete the "
    "exercise and your success records to the disk. The scoring level doesn't influence how hard "
    "the problems are, but only how many points you lose for wrong answers; it's harder to "
    "complete an exercise at higher levels. If you do an exercise more than once, you get credit "
    "for the highest level at which you complete it.";

INT_PTR CALLBACK ScoringProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR colour = 0;
  if (TutorDialogColor(message, wParam, lParam, colour)) return colour;
  switch (message) {
    case WM_INITDIALOG: {
      BeginTutorDialog(dialog);
      SetDlgItemTextW(dialog, IDC_SCORING_TEXT, Wide(kScoringText).c_str());
      // The first character of the stored level, taken as a digit, picks one of ten radio buttons,
      // IDC_LEVEL_BASE to IDC_LEVEL_BASE + 9.
      int level = LevelOrNine(Script.StrVar['s'])[0] - '0';
      CheckRadioButton(dialog, IDC_LEVEL_BASE, IDC_LEVEL_BASE + 9, IDC_LEVEL_BASE + level);
      SetFocus(GetDlgItem(dialog, IDC_LEVEL_BASE + level));
      return FALSE;
    }
    case WM_COMMAND: {
      int id = LOWORD(wParam);
      if (id == IDOK) {
        std::string old = LevelOrNine(Script.StrVar['s']);
        std::string chosen = old;
        // The highest checked button wins; with none checked the old level stays.
        for (int level = 0; level <= 9; ++level)
          if (IsDlgButtonChecked(dialog, IDC_LEVEL_BASE + level) == BST_CHECKED)
            chosen = std::string(1, static_cast<char>('0' + level));
        // A higher level makes the points earned so far worth less than they show.
        if (LevelRaiseResetsPoints(old, chosen) && Script.IntVar['s'] > 0) Script.IntVar['s'] = 0;
        Script.StrVar['s'] = chosen;
        SetMainMenuText(CMD_SCORING, LevelMenuText(chosen));
        WriteSetting("Level", chosen);
        // EndDialog only marks the dialog to end, so the title line is still updated before
        // DialogBoxParamW returns.
        EndDialog(dialog, IDOK);
        UpdateTitleLine();
        return TRUE;
      }
      if (id == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      break;
    }
    case WM_DESTROY:
      EndTutorDialog(dialog);
      return FALSE;
    default:
      break;
  }
  return FALSE;
}

// Null when the main window is gone, so a dialog never gets a destroyed owner.
HWND Owner() { return MainWindowAlive() ? MainWindow : nullptr; }

}  // namespace

int ShowStartDialog(bool known) {
  Start = StartData{};
  Start.Known = known;
  INT_PTR r = DialogBoxParamW(Instance, known ? L"YNQ" : L"YQ", Owner(), StartProc, 0);
  if (!MainWindowAlive()) {
    LogoReserve = -1;
    return kStartQuit;
  }
  // Any other result, such as -1 when the dialog cannot be created, counts as Yes.
  if (r != kStartYes && r != kStartNo && r != kStartQuit) return kStartYes;
  return static_cast<int>(r);
}

int ShowNameDialog() {
  Field = FieldData{};
  Field.Place = false;
  INT_PTR r = DialogBoxParamW(Instance, L"NAMET", Owner(), FieldProc, 0);
  // -1 when the dialog could not be created; every other result but IDOK becomes IDCANCEL.
  if (r == -1) return -1;
  return r == IDOK ? IDOK : IDCANCEL;
}

int ShowPlaceDialog() {
  Field = FieldData{};
  Field.Place = true;
  INT_PTR r = DialogBoxParamW(Instance, L"PLACET", Owner(), FieldProc, 0);
  if (r == -1) return -1;
  return r == IDOK ? IDOK : IDCANCEL;
}

int ShowScoringDialog() {
  INT_PTR r = DialogBoxParamW(Instance, L"SCORING", Owner(), ScoringProc, 0);
  // A failure to show the dialog reads as IDCANCEL here.
  return r == IDOK ? IDOK : IDCANCEL;
}

// The dialogs' results are ignored; only whether the command was handled is reported.
bool OnStudentCommand(int command) {
  switch (command) {
    case CMD_NAME: ShowNameDialog(); return true;
    case CMD_PLACE: ShowPlaceDialog(); return true;
    case CMD_SCORING: ShowScoringDialog(); return true;
    default: return false;
  }
}

}  // namespace qb
