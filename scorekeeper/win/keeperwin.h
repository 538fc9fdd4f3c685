// Tallybet's Win32 shell: the state and procedures its source files share.
//   startup.cpp          entry, start-up (places, settings, the window) and the message loop
//   mainwindow.cpp       the window procedure, the lists and boxes, commands, recording
//   menus.cpp            menu texts and pictures, hints and balloons, the help page
//   drives.cpp           the flash-drive list (list 173) and Autorecord's choice of drive
//   clipboard.cpp        score blocks pasted from e-mails
//   services_keeper.cpp  cloud sync, update check, about box, file type (shared/win)
//   reports.cpp          expected level, report preview, CSV export
//   filedialogs.cpp      the folder and collection-file pickers
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "shared/win/wintext.h"

namespace qb {

// ---------------------------------------------------------------- process-wide state
extern HINSTANCE KeeperInstance;
extern HWND MainWindow;             // the main window (a dialog of class "Quibbet32score")
extern HWND Tooltip;                // the balloon window
extern HACCEL Accelerators;         // "MACC"
extern HBRUSH MainBrush, DialogBrush;
extern std::string ProgramFolder;   // ends in "\"
extern std::string ProgramPath;     // full path of the running program file
extern std::string Parameters;      // the command-line parameters joined by single blanks
extern std::vector<std::wstring> Arguments;
extern bool Balloons, BigWindow, Autorecord, CloudSync;
extern bool RunningOnWindows, MacBundle, BusyRecording;
extern std::string Datapath1, Datapath2;  // remembered folders of collection files

// ---------------------------------------------------------------- main window (mainwindow.cpp)
LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
HWND Item(int id);
std::string ItemText(int id);
void SetItemText(int id, const std::string& text);
void SetCaption(const std::string& text);
void CheckRadio(int id, bool on);
bool RadioChecked(int id);
// Dispatch pending messages (through the accelerators, as the message loop does).
void Pump();
// Wait cursor and "Processing score information ..." caption, or back at rest.
void BusyDisplay(bool processing);
// Messages of the core: during a recording the lists are brought up to date first.
void CoreMessage(const std::string& text);
// The drive search found a score folder: box 202 shows it and lists it.
void FoundScoreFolder(const std::string& folder);
// InfoLine and control 190.
void SetInfo(const std::string& text);
// The lists, captions and radio buttons from the core's state.
void ShowAll();
// Check 401 (student file) or 402 (collection), with captions and the info line.
void UpdateViewRadios(bool studentFile);
// The collection box's drop-down list and text from CollectionName (once per name).
void FillCollectionBox();
// Trim and check the box texts; false when no collection is named.
bool Validate();
// Select the first student of list 171 and show that student's scores.
void SelectFirstStudent();
// Empty box 202's drop-down list and reset caption 1202.
void ResetSourceDropDown();
// Hide, show minimised without activating, show normally.
void FlashMainWindow();
// Message box captioned with the program title, owned by the main window.
int KeeperMessage(const std::string& text, UINT flags = MB_OK);
// Settings file Tallybet.ini, section "Tallybet".
std::string SettingsPath();
std::string GetSetting(const std::string& key, const std::string& fallback);
void SetSetting(const std::string& key, const std::string& value);
// Pink dialog colours with navy text; returns the brush for WM_CTLCOLOR*.
INT_PTR ColourDialogControl(HDC dc);

// ---------------------------------------------------------------- menus (menus.cpp)
// The hint of a menu item or control (ids above 1000 are reduced by 1000).
std::string Hint(int id);
// Remove every balloon, then (balloons on) add one per menu-bar item and hinted control.
void BuildBalloons();
// Texts and check marks of 113, 115 and 314; the menu bar is redrawn.
void UpdateMenuTexts();
// Menu pictures, the spacer, the picture buttons and "Run Quibbet"; then the menu texts.
void SetUpMenu();
// Command 104: write the help page into Docs when it is missing or older, and open it.
void ShowHelp();

// ---------------------------------------------------------------- flash drives (drives.cpp)
void AddDriveListHints();
// Removes the "insert a flash drive" hint lines (once scores were recorded from elsewhere).
void DropDriveListHints();
// WM_DEVICECHANGE: a volume arrived or is being removed.
void OnDeviceChange(WPARAM wParam, LPARAM lParam);
// Timer: drop entries whose drive no longer exists.
void DropVanishedDrives();
// The drive's entry turns lower case: recorded.
void MarkDriveRecorded(char letter);
// The selected entry's drive into StudentSource and box 202; false for a hint or nothing.
bool TakeSelectedDrive();
// The letter of the first drive not yet recorded (upper-case entry), 0 when none.
char FirstUnrecordedDrive();

// ---------------------------------------------------------------- clipboard (clipboard.cpp)
// Record a score block pasted on the clipboard; true when one was recorded. Before the main
// window exists a block found is only dropped.
bool ScanClipboard();

// ---------------------------------------------------------------- shared services (services_keeper.cpp)
// Describe Tallybet to the shared services; delete an old setup program; register ".qbo".
void StartKeeperServices();
// The main window exists: the services own it from now on.
void KeeperServicesWindowReady();
// One cloud synchronisation (nothing when cloud sync is off).
void KeeperCloudSync();
// Commands 103 (update), 105 (about), 314 (cloud); false for any other.
bool OnServiceCommand(int command);

// ---------------------------------------------------------------- dialogs (reports.cpp, filedialogs.cpp)
void RunLevelDialog(HWND owner);
void RunReportDialog(HWND owner);
// Save dialog and CSV export of the listed students and exercises.
void ExportCsv(HWND owner);
// Folder picker for the student-file box; empty when cancelled.
std::string BrowseForScoreFolder(HWND owner);
// Open-file dialog for a collection; empty when cancelled.
std::string PickCollectionFile(HWND owner, const std::string& startFolder);

}  // namespace qb
