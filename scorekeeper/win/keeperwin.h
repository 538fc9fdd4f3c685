// Tallybet's Win32 shell: state and procedures shared by its source files.
#pragma once
#include <windows.h>

#include <string>

#include "shared/win/wintext.h"

namespace qb {

extern HINSTANCE KeeperInstance;
extern HWND MainWindow;
extern HBRUSH MainBrush, DialogBrush;
extern std::string ProgramFolder;


// Message box captioned with the program title, owned by the main window.
int KeeperMessage(const std::string& text, UINT flags = MB_OK);
// Settings file Tallybet.ini, section "Tallybet".
std::string GetSetting(const std::string& key, const std::string& fallback);
void SetSetting(const std::string& key, const std::string& value);

// Dialogs (dialogs.cpp).
void RunLevelDialog(HWND owner);
void RunReportDialog(HWND owner);
// Folder picker for the student-file box; empty when cancelled.
std::string BrowseForScoreFolder(HWND owner);
// Open-file dialog for a collection; empty when cancelled.
std::string PickCollectionFile(HWND owner, const std::string& startFolder);
// Save dialog and CSV export of the listed students and exercises.
void ExportCsv(HWND owner);
// Pink dialog colours with navy text; returns the brush for WM_CTLCOLOR*.
INT_PTR ColourDialogControl(HDC dc);
void CentreWindow(HWND window);
// Wait cursor and "Processing score information ..." caption, or back at rest.
void BusyDisplaySet(bool processing);

}  // namespace qb
