// Settings dialogs of the Options, File and Tools menus.
#include "tutor/win/settingsdialogs.h"

#include <commdlg.h>
#include <dlgs.h>

#include <string>

#include "resources/tutor/resource.h"
#include "tutor/win/colors.h"
#include "tutor/win/dialogframe.h"
#include "tutor/engine/alphabet.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/config.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/demo.h"
#include "tutor/engine/paintcalc.h"
#include "tutor/engine/script.h"
#include "tutor/engine/sets.h"
#include "tutor/engine/settingsmodel.h"
#include "tutor/engine/shell.h"
#include "tutor/engine/sound.h"
#include "tutor/engine/titleline.h"
#include "tutor/win/fonts.h"
#include "tutor/win/input.h"
#include "tutor/win/appstate.h"
#include "tutor/win/qbini.h"
#include "shared/win/wintext.h"

namespace qb {

namespace {

// Private message that FontHook posts to itself. Because it is posted, the preview runs after the
// font dialog has handled the face change.
constexpr UINT kFontPreview = WM_APP + 1;

// The menu item is found by command id (FALSE), and only its text is changed. Without a main
// window or menu bar nothing happens.
void SetItemText(int command, const std::string& text) {
  HMENU bar = MainWindow ? GetMenu(MainWindow) : nullptr;
  if (!bar) return;
  std::wstring w = Wide(text);
  MENUITEMINFOW mi = {};
  mi.cbSize = sizeof(mi);
  mi.fMask = MIIM_STRING;
  mi.dwTypeData = w.data();
  SetMenuItemInfoW(bar, static_cast<UINT>(command), FALSE, &mi);
}

bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

void RepaintMain() {
  if (MainWindow && IsWindow(MainWindow)) InvalidateRect(MainWindow, nullptr, TRUE);
}

// Common messages: colours. True when handled.
bool CommonMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  return TutorDialogColor(message, wParam, lParam, result);
}

// ---------------------------------------------------------------- sound effects

INT_PTR CALLBACK SoundProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Ticking a box only plays a preview. Config and the settings file change only on OK.
  INT_PTR result = 0;
  if (CommonMessage(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      BeginTutorDialog(dialog, true);
      // The volume-control button is hidden when MacBundle is set.
      if (MacBundle) ShowWindow(GetDlgItem(dialog, IDC_SND_VOLCONTROL), SW_HIDE);
      CheckDlgButton(dialog, IDC_SND_ERRORS, Config.Noisy ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(dialog, IDC_SND_FINISH, Config.Music1 ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(dialog, IDC_SND_START, Config.Music2 ? BST_CHECKED : BST_UNCHECKED);
      // The dialog is registered as VolumeCaptionWindow while it is open, and WM_DESTROY clears
      // it.
      VolumeCaptionWindow = dialog;
      return TRUE;
    case WM_COMMAND:
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      switch (LOWORD(wParam)) {
        case IDC_SND_ERRORS:
          // The sample plays only when errors are switched on, not off.
          if (Checked(dialog, IDC_SND_ERRORS)) {
            StopMusic();
            PlayEffectSample();
          }
          return TRUE;
        case IDC_SND_FINISH:
        case IDC_SND_START:
          // Any music stops first, and a random piece plays only if the clicked box is now ticked.
          StopMusic();
          if (Checked(dialog, LOWORD(wParam))) PlayRandomMusic();
          return TRUE;
        case IDC_SND_VOLUP:
          ChangeVolume(true);
          return TRUE;
        case IDC_SND_VOLDOWN:
          ChangeVolume(false);
          return TRUE;
        case IDC_SND_VOLCONTROL:
          OpenVolumeControl();
          return TRUE;
        // Saves the three flags, ends the dialog and then updates the Sounds menu text to match.
        case IDOK:
          Config.Noisy = Checked(dialog, IDC_SND_ERRORS);
          Config.Music1 = Checked(dialog, IDC_SND_FINISH);
          Config.Music2 = Checked(dialog, IDC_SND_START);
          WriteSetting("Noisy", FlagText(Config.Noisy));
          WriteSetting("Music1", FlagText(Config.Music1));
          WriteSetting("Music2", FlagText(Config.Music2));
          EndDialog(dialog, IDOK);
          SetItemText(CMD_SOUNDS, SoundMenuText(Config.Noisy, Config.Music1, Config.Music2));
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_DESTROY:
      // Stops any preview music so it does not keep playing after the dialog closes.
      StopMusic();
      VolumeCaptionWindow = nullptr;
      EndTutorDialog(dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

// ---------------------------------------------------------------- colours

struct ColorChoice { int Scheme = 1, Saturation = 1; };
// Scheme and saturation as they were when the colour dialog opened, so Cancel can put them back.
ColorChoice ColorsBefore;

// Applies the colours at once. The dialog is redrawn because TutorDialogColor paints it in the
// current colours.
void ApplyColorsLive(HWND dialog) {
  ApplyColorScheme();  // new brushes; the main window repaints
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

INT_PTR CALLBACK ColorsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR result = 0;
  if (CommonMessage(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_INITDIALOG: {
      BeginTutorDialog(dialog);
      ColorsBefore = {Paint.ColorScheme, Paint.Saturation};
      SetWindowTextBytes(dialog, ColorDialogCaption(Paint.ColorScheme));
      // Values out of range are shown as scheme 10 or saturation 1. For example, a stored scheme
      // of 0 selects the tenth button.
      int scheme = Paint.ColorScheme >= 1 && Paint.ColorScheme <= 10 ? Paint.ColorScheme : 10;
      int saturation = Paint.Saturation >= 1 && Paint.Saturation <= 3 ? Paint.Saturation : 1;
      CheckRadioButton(dialog, IDC_COLOR_FIRST, IDC_COLOR_FIRST + 9, IDC_COLOR_FIRST + scheme - 1);
      CheckRadioButton(dialog, IDC_SATURATION_FIRST, IDC_SATURATION_FIRST + 2,
                       IDC_SATURATION_FIRST + saturation - 1);
      return TRUE;
    }
    case WM_COMMAND: {
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      int id = LOWORD(wParam);
      // SchemeOfButton and SaturationOfButton return 0 for other ids, so only their own buttons
      // enter these branches.
      if (int scheme = SchemeOfButton(id)) {
        Paint.ColorScheme = scheme;
        ApplyColorsLive(dialog);
        return TRUE;
      }
      if (int saturation = SaturationOfButton(id)) {
        Paint.Saturation = saturation;
        ApplyColorsLive(dialog);
        return TRUE;
      }
      if (id == IDOK) {
        // The file is written only when a value changed, but Config and the menu text are updated
        // on every OK.
        if (Paint.ColorScheme != ColorsBefore.Scheme || Paint.Saturation != ColorsBefore.Saturation) {
          WriteSetting("Color", std::to_string(Paint.ColorScheme));
          WriteSetting("Saturation", std::to_string(Paint.Saturation));
        }
        Config.Color = Paint.ColorScheme;
        Config.Saturation = Paint.Saturation;
        SetItemText(CMD_COLORS, ColorMenuText(Paint.ColorScheme, Paint.Saturation));
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (id == IDCANCEL) {
        // Cancel restores and reapplies the old colours only if the student changed them while the
        // dialog was open.
        if (Paint.ColorScheme != ColorsBefore.Scheme || Paint.Saturation != ColorsBefore.Saturation) {
          Paint.ColorScheme = ColorsBefore.Scheme;
          Paint.Saturation = ColorsBefore.Saturation;
          ApplyColorScheme();
        }
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    }
    case WM_DESTROY:
      EndTutorDialog(dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

// ---------------------------------------------------------------- quotes

bool FancyBefore = true;

INT_PTR CALLBACK QuotesProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR result = 0;
  if (CommonMessage(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      BeginTutorDialog(dialog);
      // FancyBefore is the inverse of PlainQuotes when the dialog opens. For example, fancy quotes
      // on gives FancyBefore true and PlainQuotes false.
      FancyBefore = !PlainQuotes;
      CheckRadioButton(dialog, IDC_QUOTES_PLAIN, IDC_QUOTES_FANCY,
                       FancyBefore ? IDC_QUOTES_FANCY : IDC_QUOTES_PLAIN);
      return TRUE;
    case WM_COMMAND:
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      switch (LOWORD(wParam)) {
        case IDC_QUOTES_FANCY:
        case IDC_QUOTES_PLAIN:
          // Takes effect on screen at once; only OK saves it.
          PlainQuotes = LOWORD(wParam) == IDC_QUOTES_PLAIN;
          RepaintMain();
          return TRUE;
        case IDOK:
          // Continuing that example, picking plain sets PlainQuotes to true, which now equals
          // FancyBefore.
          if (PlainQuotes == FancyBefore) {  // the choice changed
            Config.Quotes = !PlainQuotes;
            WriteSetting("Quotes", FlagText(Config.Quotes));
            SetItemText(CMD_QUOTES, QuotesMenuText(Config.Quotes));
          }
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          // Cancel undoes a changed choice and repaints the screen with the old quotes.
          if (PlainQuotes == FancyBefore) {
            PlainQuotes = !FancyBefore;
            RepaintMain();
          }
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_DESTROY:
      EndTutorDialog(dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

// ---------------------------------------------------------------- exercise sets

INT_PTR CALLBACK SetsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR result = 0;
  if (CommonMessage(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      BeginTutorDialog(dialog);
      return TRUE;
    case WM_COMMAND: {
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      int id = LOWORD(wParam);
      // SetOfButton returns 0 for buttons that are not set buttons.
      if (char letter = SetOfButton(id)) {
        bool found = false;
        // The resource is loaded only to learn whether it exists, and its bytes are thrown away.
        // The set must also have an expected check value.
        ShellLoadSetResource(letter, found);
        uint32_t check = 0;
        if (!found || !ShellExpectedSetCheck(letter, check)) {
          // A set this copy does not carry: say so and let the student pick another.
          MessageBoxW(dialog, Wide(SetMissingMessage(letter)).c_str(), L"Quibbet", MB_OK | MB_ICONINFORMATION);
          return TRUE;
        }
        // The dialog result is the set letter; Cancel returns 0, which OnSettingsCommand ignores.
        EndDialog(dialog, letter);
        return TRUE;
      }
      if (id == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      return FALSE;
    }
    case WM_DESTROY:
      EndTutorDialog(dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

// The engine is inside a step (a command arrived while it pumps messages): no new set now.
bool EngineBusy() { return Cycle.WaitingState >= kWaitRunning || Cycle.RunMode != 0; }

// Ignored while the engine is busy. Otherwise it hides the answer box, loads the set, refreshes
// the heading, title line and menu checks and invalidates the whole screen.
void LoadChosenSet(char letter) {
  if (EngineBusy()) return;
  if (AnswerBoxShown) HideAnswerBox();
  ShowActionButton("0");
  LoadSet(letter);
  Script.IntVar['w'] = 99;
  ShowExerciseHeading();
  UpdateTitleLine();
  UpdateExerciseMenuChecks();
  ShellInvalidateAll(true);
}

// ---------------------------------------------------------------- demo

INT_PTR CALLBACK DemoProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR result = 0;
  if (CommonMessage(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      BeginTutorDialog(dialog);
      // The stored speed and scope are mapped to button positions 1..9 and 1..3.
      CheckRadioButton(dialog, IDC_DEMO_SPEED_FIRST, IDC_DEMO_SPEED_FIRST + 8,
                       IDC_DEMO_SPEED_FIRST + DemoSpeedShown(Demo.DemoSpeed) - 1);
      CheckRadioButton(dialog, IDC_DEMO_SCOPE_FIRST, IDC_DEMO_SCOPE_FIRST + 2,
                       IDC_DEMO_SCOPE_FIRST + DemoScopeShown(Demo.DemoScope) - 1);
      return TRUE;
    case WM_COMMAND:
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      if (LOWORD(wParam) == IDOK) {
        // When several buttons are checked, the last one wins. With no scope button checked, the
        // scope falls back to 1.
        for (int s = 1; s <= 9; ++s)
          if (Checked(dialog, IDC_DEMO_SPEED_FIRST + s - 1)) Demo.DemoSpeed = s;
        Demo.DemoScope = 1;
        for (int s = 1; s <= 3; ++s)
          if (Checked(dialog, IDC_DEMO_SCOPE_FIRST + s - 1)) Demo.DemoScope = s;
        UpdateTitleLine();
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        // DemoCommand treats a scope of 0 as "run no demo".
        Demo.DemoScope = 0;  // no demo runs
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      EndTutorDialog(dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

// Requires a loaded set and an idle engine. DemoCounter is reset even when the dialog was
// cancelled.
void DemoCommand() {
  if (!Script.SetLoaded || EngineBusy()) return;
  DialogBoxParamW(Instance, L"DEMO", MainWindow, DemoProc, 0);
  Demo.DemoCounter = 0;
  if (Demo.DemoScope == 0) return;
  if (AnswerBoxShown) HideAnswerBox();
  RunDemo(Demo.DemoScope);
  // After the demo, the answer box is hidden again if no problem is waiting.
  if (Cycle.WaitingState == kWaitNoProblem && AnswerBoxShown) HideAnswerBox();
  ShellInvalidateAll(true);
}

// ---------------------------------------------------------------- font chooser

std::string FaceBefore;

// cmb1 is the face list of the common font dialog.
HWND FaceList(HWND dialog) { return GetDlgItem(dialog, cmb1); }

// Asks for the item's length, reads it into a buffer one character longer and cuts at the first
// null. Returns empty on an error or an empty item.
std::string ComboText(HWND combo, int index) {
  LRESULT n = SendMessageW(combo, CB_GETLBTEXTLEN, index, 0);
  if (n == CB_ERR || n <= 0) return std::string();
  std::wstring text(static_cast<size_t>(n) + 1, L'\0');
  SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(wcslen(text.c_str()));
  return Narrow(text);
}

// Searches the whole list for an exact match and returns -1 when there is none.
int FindFace(HWND dialog, const std::string& face) {
  LRESULT i = SendMessageW(FaceList(dialog), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>(Wide(face).c_str()));
  return i == CB_ERR ? -1 : static_cast<int>(i);
}

// Sending CB_SETCURSEL alone gives no change notification, so the selection change is sent by
// hand. FontHook then posts the preview message.
void PickFace(HWND dialog, int index) {
  HWND list = FaceList(dialog);
  SendMessageW(list, CB_SETCURSEL, index, 0);
  // As if the student had picked it: the dialog fills the style and size lists.
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// After the dialog took a new face: style Regular, and the screen shows the face at once.
void PreviewFace(HWND dialog) {
  // Selects "Regular" in the style list (cmb2) if it has that entry. It then rebuilds the screen
  // fonts only when the face really changed.
  HWND list = FaceList(dialog);
  LRESULT index = SendMessageW(list, CB_GETCURSEL, 0, 0);
  if (index == CB_ERR) return;
  std::string face = ComboText(list, static_cast<int>(index));
  if (face.empty()) return;
  HWND styles = GetDlgItem(dialog, cmb2);
  if (styles && SendMessageW(styles, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                             reinterpret_cast<LPARAM>(L"Regular")) != CB_ERR)
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(cmb2, CBN_SELCHANGE), reinterpret_cast<LPARAM>(styles));
  if (face == Paint.MainFace) return;
  Paint.MainFace = face;
  BuildScreenFonts();
  RepaintMain();
}

UINT_PTR CALLBACK FontHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR result = 0;
  if (CommonMessage(message, wParam, lParam, result)) return static_cast<UINT_PTR>(result);
  switch (message) {
    case WM_INITDIALOG: {
      BeginTutorDialog(dialog);
      SetWindowTextBytes(dialog, FontDialogCaption(Paint.MainFace));
      if (MacBundle) SetDlgItemTextW(dialog, IDC_FONT_SEGOE, L"Tahoma");
      HWND list = FaceList(dialog);
      // The program's own symbol and logo fonts are no screen faces.
      for (const char* own : {"QB0000", "QB9999"}) {
        int i = FindFace(dialog, own);
        if (i >= 0) SendMessageW(list, CB_DELETESTRING, i, 0);
      }
      // The default face is added if the dialog left it out, with item data saying it is TrueType.
      // It is preselected only when it is the current main face.
      int vera = FindFace(dialog, kDefaultFace);
      if (vera < 0) {
        LRESULT added = SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(kDefaultFace).c_str()));
        if (added != CB_ERR && added != CB_ERRSPACE) {
          SendMessageW(list, CB_SETITEMDATA, added, MAKELONG(TRUETYPE_FONTTYPE, 0));
          vera = static_cast<int>(added);
        }
      }
      if (vera >= 0 && Paint.MainFace == kDefaultFace) SendMessageW(list, CB_SETCURSEL, vera, 0);
      return TRUE;
    }
    case WM_COMMAND: {
      int id = LOWORD(wParam);
      if (id == cmb1 && HIWORD(wParam) == CBN_SELCHANGE) {
        PostMessageW(dialog, kFontPreview, 0, 0);
        return FALSE;  // the dialog updates its lists first
      }
      // FontButtonFace returns a non-empty face only for the template's face buttons; other
      // commands go to the dialog.
      std::string face = FontButtonFace(id, MacBundle);
      if (!face.empty() && HIWORD(wParam) == BN_CLICKED) {
        int index = FindFace(dialog, face);
        if (index < 0) MessageBoxW(dialog, Wide(FontMissingMessage(face)).c_str(), L"Quibbet", MB_OK);
        else PickFace(dialog, index);
        return TRUE;
      }
      return FALSE;
    }
    case kFontPreview:
      PreviewFace(dialog);
      return TRUE;
    case WM_DESTROY:
      EndTutorDialog(dialog);
      return FALSE;
    default:
      return FALSE;
  }
}

// FaceBefore keeps the face in use before the dialog, since previews change Paint.MainFace while
// it is open. The height falls back to 20 when none is known.
void FontCommand() {
  FaceBefore = Paint.MainFace;
  LOGFONTW font = {};
  std::wstring face = Wide(Paint.MainFace);
  wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  font.lfHeight = Paint.MainFontHeight > 0 ? Paint.MainFontHeight : 20;
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = ANSI_CHARSET;
  CHOOSEFONTW choose = {};
  choose.lStructSize = sizeof(choose);
  choose.hwndOwner = MainWindow;
  choose.lpLogFont = &font;
  choose.Flags = CF_SCREENFONTS | CF_TTONLY | CF_SCALABLEONLY | CF_NOVERTFONTS | CF_ANSIONLY |
                 CF_ENABLETEMPLATE | CF_ENABLEHOOK | CF_INITTOLOGFONTSTRUCT;
  choose.hInstance = Instance;
  choose.lpTemplateName = L"FONTS";
  choose.lpfnHook = FontHook;
  // On OK the chosen name goes through ChosenMainFace and is then stored, shown in the menu and
  // saved. On Cancel any previewed face is undone.
  if (ChooseFontW(&choose)) {
    std::string chosen = ChosenMainFace(Narrow(font.lfFaceName));
    Paint.MainFace = chosen;
    Config.MainFont = chosen;
    SetItemText(CMD_FONT, FontMenuText(chosen));
    WriteSetting("MainFont", chosen);
    BuildScreenFonts();
    RepaintMain();
  } else if (Paint.MainFace != FaceBefore) {
    Paint.MainFace = FaceBefore;
    BuildScreenFonts();
    RepaintMain();
  }
}

}  // namespace

void ShowSoundDialog() {
  // RealWindows decides which dialog template is used.
  DialogBoxParamW(Instance, RealWindows ? L"SOUNDS" : L"SOUNDS2", MainWindow, SoundProc, 0);
}

// Returns true for every command it owns, even one that does nothing because the engine is busy.
bool OnSettingsCommand(int command) {
  switch (command) {
    case CMD_LOADSET: {
      if (EngineBusy()) return true;
      INT_PTR letter = DialogBoxParamW(Instance, L"SETS", MainWindow, SetsProc, 0);
      // Only letters A..R load a set; a cancelled dialog (0) is ignored.
      if (letter >= 'A' && letter <= 'R') LoadChosenSet(static_cast<char>(letter));
      return true;
    }
    case CMD_DEMO:
      DemoCommand();
      return true;
    case CMD_SOUNDS:
      ShowSoundDialog();
      return true;
    case CMD_FONT:
      FontCommand();
      return true;
    case CMD_COLORS:
      DialogBoxParamW(Instance, L"COLORS", MainWindow, ColorsProc, 0);
      return true;
    case CMD_QUOTES:
      DialogBoxParamW(Instance, L"QUOTES", MainWindow, QuotesProc, 0);
      return true;
    case CMD_VOLUMECONTROL:
      OpenVolumeControl();
      return true;
    case CMD_VOLUMEDOWN:
    case CMD_VOLUMEUP:
      ChangeVolume(command == CMD_VOLUMEUP);
      return true;
    default:
      return false;
  }
}

}  // namespace qb
