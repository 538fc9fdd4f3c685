// The tutor's settings at run time: start-up reading of QB.ini, the first run, the touch check,
// the Options menu texts and pictures, and the exercise state kept across runs.
#include "tutor/win/firstrun.h"

#include <windows.h>

#include <cstdlib>
#include <string>

#include "resources/tutor/resource.h"
#include "shared/core/files.h"
#include "shared/core/cloud.h"
#include "shared/core/profile.h"
#include "shared/win/services.h"
#include "tutor/win/colors.h"
#include "tutor/engine/alphabet.h"
#include "tutor/engine/config.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/page.h"
#include "tutor/engine/paintcalc.h"
#include "tutor/engine/script.h"
#include "tutor/engine/titleline.h"
#include "tutor/win/keyboard.h"
#include "tutor/win/mainwindow.h"
#include "tutor/win/qbini.h"
#include "tutor/win/settingsdialogs.h"
#include "tutor/win/startdialogs.h"
#include "shared/win/wintext.h"

namespace qb {

namespace {

#ifndef SM_MAXIMUMTOUCHES
// Defined only when the Windows headers in use lack this system-metric index.
#define SM_MAXIMUMTOUCHES 95
#endif

// The page: every line blank and 120 bytes long.
void BlankPage() {
  for (int line = 1; line <= kPageLines; ++line) Page.ScreenLines[line].assign(kLineBytes, ' ');
  Page.CursorColumn = 1;
  Page.CursorLine = 1;
}

// Lines written straight onto a blank page, then repainted.
void ShowScreen(const ScreenText& screen) {
  BlankPage();
  // Entries for a line outside 1..kPageLines are skipped. Text shorter than kLineBytes is padded
  // with spaces; longer text is stored whole.
  for (const auto& [line, text] : screen) {
    if (line < 1 || line > kPageLines) continue;
    std::string padded = text;
    if (padded.size() < static_cast<size_t>(kLineBytes)) padded.resize(kLineBytes, ' ');
    Page.ScreenLines[line] = padded;
  }
  // UpdateWindow paints at once, so the screen is visible before the dialog that usually follows
  // takes over.
  if (MainWindowAlive()) {
    InvalidateRect(MainWindow, nullptr, TRUE);
    UpdateWindow(MainWindow);
  }
}

// The settings of the program state from Config (colours, face, quotes, balloons).
void ApplyConfig() {
  Paint.ColorScheme = Config.Color;
  Paint.Saturation = Config.Saturation;
  Paint.MainFace = Config.MainFont.empty() ? std::string(kDefaultFace) : Config.MainFont;
  // Curly quotes do not show on double-byte systems.
  if (GetSystemMetrics(SM_DBCSENABLED)) Config.Quotes = false;
  PlainQuotes = !Config.Quotes;
  BalloonsOn = Config.Balloons;
}

// announce is true only when the student answered yes to the touch question. Balloons are then
// turned off and saved, and a resize is posted.
void KeyboardOn(bool announce) {
  if (announce && BalloonsOn) {
    // The keys would sit under the balloons.
    BalloonsOn = false;
    Config.Balloons = false;
    SetMainMenuText(CMD_BALLOONS, BalloonsMenuText(false), false);
    WriteSetting("Balloons", "0");
  }
  ShowOnscreenKeyboard(true);
  // The font height is cleared so that it is worked out again for the layout with the keyboard.
  Paint.MainFontHeight = 0;
  RebuildBalloons();
  SetMainMenuText(CMD_KEYBOARD, KeyboardMenuText(true), true);
  RefreshKeyboard(true);
  if (MainWindowAlive()) {
    if (announce) {
      RECT r;
      GetClientRect(MainWindow, &r);
      // A posted WM_SIZE with the current client size makes the main window lay out its parts
      // again for the keyboard.
      PostMessageW(MainWindow, WM_SIZE, SIZE_RESTORED, MAKELPARAM(r.right, r.bottom));
    }
    InvalidateRect(MainWindow, nullptr, TRUE);
  }
}

void KeyboardOff() {
  // The keyboard is hidden and the page repainted only when it was shown; the menu text is reset
  // either way.
  if (TitleLine.OnscreenKeyboardOn) {
    ShowOnscreenKeyboard(false);
    Paint.MainFontHeight = 0;
    if (MainWindowAlive()) InvalidateRect(MainWindow, nullptr, TRUE);
  }
  SetMainMenuText(CMD_KEYBOARD, KeyboardMenuText(false), false);
}

}  // namespace

// True only for an existing main window, not null and not the desktop window that MainWindow holds
// before creation.
bool MainWindowAlive() { return MainWindow && MainWindow != GetDesktopWindow() && IsWindow(MainWindow); }

void SetMainMenuText(int command, const std::string& text, bool checked) {
  if (!MainWindowAlive()) return;
  HMENU bar = GetMenu(MainWindow);
  if (!bar) return;
  std::wstring w = Wide(text);
  MENUITEMINFOW mi = {};
  mi.cbSize = sizeof(mi);
  mi.fMask = MIIM_STRING;
  mi.dwTypeData = w.data();
  // FALSE means command is a command identifier, not a position, so the item is found in any
  // submenu of the bar.
  SetMenuItemInfoW(bar, static_cast<UINT>(command), FALSE, &mi);
  CheckMenuItem(bar, static_cast<UINT>(command), MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void PullSettingsOnFirstStart() {
  // A cloud copy is looked for only when the settings file counts as a first run and a Dropbox
  // folder exists on the desktop.
  if (!IsFirstRunFile(SettingsReader())) return;
  std::wstring desktop = DesktopFolder();
  if (desktop.empty() || !DesktopDropboxExists()) return;
  std::string cloud = Narrow(desktop) + "\\Dropbox\\QB\\" + kIniFileName;
  // Only a copy that a tutor with cloud sync on left there is taken.
  if (!IsFile(cloud) || IniRead(cloud, kIniSection, "Syncing", "0") != "1") return;
  CopyFileSafely(NativePath(cloud), NativePath(SettingsFile()));
}

void ReadStudent() {
  Identity who = ReadIdentity(SettingsReader());
  Script.StrVar['n'] = who.First;
  Script.StrVar['l'] = who.Last;
  Script.StrVar['p'] = who.Place;
  Config.Music2 = ReadFlag(SettingsReader(), "Music2", false);
}

void RestoreSavedState() {
  // Integer variables 'W' through '~' are zeroed before the saved exercise state is restored.
  for (int c = 'W'; c <= '~'; ++c) Script.IntVar[c] = 0;
  RestoreExerciseState(ReadSetting("Exercise", ""));
}

void CompleteStudentOrClear() {
  Identity who{Script.StrVar['n'], Script.StrVar['l'], Script.StrVar['p']};
  // CompleteOrClear works on the Identity copy; the result is written back into string variables
  // n, l and p.
  CompleteOrClear(who);
  Script.StrVar['n'] = who.First;
  Script.StrVar['l'] = who.Last;
  Script.StrVar['p'] = who.Place;
}

void AskStartQuestion() {
  // The start dialog is told whether a first name is already known; a No answer clears all three
  // identity strings.
  int answer = ShowStartDialog(!Script.StrVar['n'].empty());
  if (answer == kStartNo) {
    Script.StrVar['n'].clear();
    Script.StrVar['l'].clear();
    Script.StrVar['p'].clear();
  }
}

void ReadAndApplySettings() {
  ProfileRead read = SettingsReader();
  // Config is replaced as a whole; ReadSettings is told whether a desktop Dropbox folder exists.
  Config = ReadSettings(read, DesktopDropboxExists());
  Script.StrVar['s'] = ReadLevel(read);
  // ApplyConfig must come before ApplyColorScheme, which reads the Paint.ColorScheme and
  // Paint.Saturation set here.
  ApplyConfig();
  UpdateCloudMenu();
  ApplyColorScheme();
  Paint.MainFontHeight = 0;
  RebuildBalloons();
  if (MainWindowAlive()) InvalidateRect(MainWindow, nullptr, TRUE);
  // forced is false, so whether the touch question is asked is left to DecideTouch and the stored
  // settings.
  TouchCheck(false);
}

void RunFirstRun() {
  // "!" also makes PlaceTutorDialog put each dialog's bottom on the main window's bottom.
  StartupMode = "!";
  Script.CurrentSet = ' ';
  // FirstRunSettings is told whether neither RealWindows nor MacBundle is set.
  Config = FirstRunSettings(!RealWindows && !MacBundle);
  Config.Music2 = false;
  Script.StrVar['s'] = "9";
  ApplyConfig();
  ApplyColorScheme();
  Paint.MainFontHeight = 0;
  RebuildBalloons();

  ShowScreen(WelcomeScreen());
  // Asked until both names are given (Cancel asks again); a dialog that cannot show ends it.
  while (MainWindowAlive() && (Script.StrVar['n'].empty() || Script.StrVar['l'].empty()))
    if (ShowNameDialog() == -1) break;

  if (!MainWindowAlive()) return;
  ShowScreen(HelloScreen(Script.StrVar['n'], Script.StrVar['l']));
  // Asked again until a place is given; a dialog returning -1 ends the loop.
  while (MainWindowAlive() && Script.StrVar['p'].empty())
    if (ShowPlaceDialog() == -1) break;

  if (!MainWindowAlive()) return;
  ShowScreen(SoundScreen());
  // The sound and scoring dialogs are shown once each, and their results are not checked here.
  ShowSoundDialog();

  if (!MainWindowAlive()) return;
  ShowScreen(ScoringScreen());
  ShowScoringDialog();

  if (!MainWindowAlive()) return;
  // forced is true here, passed on to DecideTouch at the end of the first run.
  TouchCheck(true);
}

void TouchCheck(bool forced) {
  long long old = -1;
  // A stored MaxTouches that does not parse counts as -1, the same as having no setting.
  if (!ParseInt(ReadSetting("MaxTouches", "-1"), old)) old = -1;
  int now = GetSystemMetrics(SM_MAXIMUMTOUCHES);
  std::string touch = ReadSetting("Touch", "");
  TouchDecision d = DecideTouch(forced, static_cast<int>(old), now, touch);
  // The new count is written only when DecideTouch asks for it, so the next start compares against
  // it.
  if (d.WriteMaxTouches) WriteSetting("MaxTouches", std::to_string(now));
  if (d.Action == TouchAction::KeyboardOff) {
    KeyboardOff();
    return;
  }
  if (d.Action == TouchAction::KeyboardOn) {
    KeyboardOn(false);
    return;
  }
  // Any other action means the question is asked, which needs a live main window.
  if (!MainWindowAlive()) return;
  // The page is blanked and painted first, so the question box stands over an empty page.
  BlankPage();
  InvalidateRect(MainWindow, nullptr, TRUE);
  UpdateWindow(MainWindow);
  int answer = MessageBoxW(MainWindow, Wide(kTouchQuestion).c_str(), L"Quibbet", MB_YESNO);
  bool on = answer == IDYES;
  if (on) KeyboardOn(true);
  else KeyboardOff();
  // The answer is saved as "1" or "0" in both Config and the Touch setting.
  Config.Touch = on ? "1" : "0";
  WriteSetting("Touch", Config.Touch);
}

void SetOptionsMenuTexts() {
  SetMainMenuText(CMD_FONT, FontMenuText(Paint.MainFace));
  SetMainMenuText(CMD_NAME, NameMenuText(Script.StrVar['n'], Script.StrVar['l']));
  SetMainMenuText(CMD_PLACE, PlaceMenuText(Script.StrVar['p']));
  SetMainMenuText(CMD_SCORING, LevelMenuText(LevelOrNine(Script.StrVar['s'])));
  SetMainMenuText(CMD_SOUNDS, SoundMenuText(Config.Noisy, Config.Music1, Config.Music2));
  SetMainMenuText(CMD_COLORS, ColorMenuText(Paint.ColorScheme, Paint.Saturation));
  SetMainMenuText(CMD_QUOTES, QuotesMenuText(!PlainQuotes));
  SetMainMenuText(CMD_BALLOONS, BalloonsMenuText(BalloonsOn), BalloonsOn);
  SetMainMenuText(CMD_KEYBOARD, KeyboardMenuText(TitleLine.OnscreenKeyboardOn), TitleLine.OnscreenKeyboardOn);
  UpdateCloudMenu();
  if (MainWindowAlive()) {
    // When running from the internet cache, Update is grayed each time the texts are set.
    if (InInternetCache) EnableMenuItem(GetMenu(MainWindow), CMD_UPDATE, MF_BYCOMMAND | MF_GRAYED);
    DrawMenuBar(MainWindow);
  }
}

void GiveMenuPictures() {
  if (!MainWindowAlive()) return;
  static const struct { int Command; const wchar_t* Picture; } kPictures[] = {
      {CMD_LOADSET, L"EXERCISE"}, {CMD_PRINT, L"PRINT"},     {CMD_CAPTURE, L"CAPTURE"},
      {CMD_EXIT, L"EXIT"},        {CMD_NAME, L"MAN"},        {CMD_PLACE, L"HOME"},
      {CMD_SCORING, L"LEVEL"},    {CMD_COLORS, L"COLOR"},    {CMD_FONT, L"FONT"},
      {CMD_QUOTES, L"QUOTES"},    {CMD_SOUNDS, L"SOUND"},    {CMD_VIEWSCORES, L"SCORES"},
      {CMD_COPY, L"COPY"},        {CMD_UPDATE, L"UPDATE"},   {CMD_DEMO, L"DEMO"},
      {CMD_RUNTALLYBET, L"TALLYBET"}, {CMD_HELP, L"HELP"},  {CMD_SUPPLEMENTS, L"SUP"},
      {CMD_NEWS, L"NEWS"},        {CMD_BOOK, L"BOOK"},       {CMD_BOOK2, L"BOOK"},
      {CMD_VIRTUBET, L"VB"},      {CMD_ABOUT, L"ABOUT"},
  };
  // A check mark taller than 15 pixels selects the "16" variant of each bitmap.
  const bool tall = GetSystemMetrics(SM_CYMENUCHECK) > 15;
  HMENU bar = GetMenu(MainWindow);
  for (const auto& p : kPictures) {
    std::wstring name = p.Picture;
    if (tall) name += L"16";
    HBITMAP picture = static_cast<HBITMAP>(LoadImageW(Instance, name.c_str(), IMAGE_BITMAP, 0, 0, 0));
    // When a bitmap cannot be loaded, that item is left without a picture.
    if (!picture) continue;
    // The pictures live as long as the menu (the program).
    SetMenuItemBitmaps(bar, static_cast<UINT>(p.Command), MF_BYCOMMAND, picture, picture);
  }
}

void ShowMenuBarGuide() {
  ShowScreen(MenuBarGuide());
  // The guide is only shown; the cycle is set to wait with no problem open.
  Cycle.WaitingState = kWaitNoProblem;
}

// Writes the "Exercise" setting, which RestoreSavedState reads back on the next start.
void SaveStateOnExit() { WriteSetting("Exercise", SaveExerciseState()); }

}  // namespace qb
