// Shared services of both programs (Win32): cloud sync, update check, flash drives and AutoPlay,
// score view and e-mail block, screen capture, file types, about box and links.
//
// Each program describes itself once in `Services` (ServicesInit) before it uses any of these;
// the procedures take everything else as arguments, so that the same code serves the tutor and
// Tallybet. Texts crossing into Win32 are converted with our own Windows-1252 table.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "shared/win/wintext.h"

namespace qb {

struct ServicesHost {
  bool Keeper = false;          // true in Tallybet, false in the tutor
  HWND Main = nullptr;          // the main window (owner of dialogs and messages)
  std::wstring DataFolder;      // ends in a backslash
  std::wstring ProgramPath;     // full path of the running program file
  std::wstring ProgramFolder;   // ends in a backslash
  bool* Syncing = nullptr;      // the cloud switch of the program ("Syncing")
  // Settings of the program (QB.ini / Tallybet.ini): read with a default, write a value.
  std::function<std::string(const std::string&, const std::string&)> ReadSetting;
  std::function<void(const std::string&, const std::string&)> WriteSetting;
  // Tutor: show a banner text across the page ("" removes it) and restore the caption.
  std::function<void(const std::string&)> ShowBanner;
  std::function<void()> RestoreCaption;
  HBRUSH Background = nullptr;    // Tallybet: the main window's brush behind large texts
  bool DataOnFlashDrive = false;  // tutor: its data folder lies on a removable drive
  std::wstring MacVersion;        // Mac bundle version for the about caption ("" when none)
};
extern ServicesHost Services;
void ServicesInit(const ServicesHost& host);

// ---------------------------------------------------------------- text and small helpers
const wchar_t* ProgramName();                   // L"Quibbet" or L"Tallybet"
const wchar_t* MessageCaption();                // the caption of the program's message boxes
int ServiceMessage(const std::string& text, UINT flags, HWND owner = nullptr);
void CenterDialog(HWND dialog);                 // on its visible owner, else on the work area
std::wstring DesktopFolder();                   // without a final backslash
void PumpPending();
// Open a web address or file with its default handler / a folder in the file manager.
void OpenAddress(const std::wstring& address);
void OpenFolder(const std::wstring& folder);

// ---------------------------------------------------------------- cloud sync
bool DesktopDropboxExists();
std::wstring CloudSyncFolder();                 // desktop + "\Dropbox\QB", no final backslash
// Synchronise once (nothing when the switch is off).
void CloudSynchronise();
// Tutor, first start: only the settings file, before the settings are read.
void CloudSyncSettingsOnly();
// Merge the tutor's Score.qb with folder + "\Score.qb" (the folder is created first).
void MergeScoreFileWith(const std::wstring& folder);
// Tallybet: the first-sync flag (true at start).
extern bool CloudFirstSync;
// The "CLOUD" dialog (menu command 314).
void ShowCloudDialog();
// Set the check mark of menu item 314 from the switch.
void UpdateCloudMenu();

// ---------------------------------------------------------------- update check
// The update site base addresses of this program (three entries), after the test override.
std::string UpdateSite(int index);
// GET an address into memory, reading at most `limit` bytes; false on failure.
bool HttpGet(const std::string& address, std::string& body, size_t limit);
// Download an address to a file (chunks of 100 KB) through the safe write: the file is replaced
// only when the whole body arrived (as long as the server announced, when it did), a chunk
// longer than 100 bytes came and (tutor) the content test passed; otherwise it is as it was.
bool DownloadFile(const std::string& address, const std::wstring& localPath);
// The update dialog ("UPDATE" in Tallybet, "UPDATE2" in the tutor).
void ShowUpdateDialog();
// Check for a newer release; automatic checks (tutor at start) are quiet on failures.
void CheckForUpdate(bool manual);
// Tutor at start: count starts and run the automatic check when due.
void AutomaticUpdateCheck();
// At start: delete the setup program left by an update when "DelSetup" is on.
void DeleteOldSetup();

// ---------------------------------------------------------------- flash drives and AutoPlay
// The registered message "QueryCancelAutoPlay": answer it with TRUE.
UINT AutoPlayQueryMessage();
void CloseAutoPlayWindows();
// From WM_DEVICECHANGE: true for a volume arrival/removal; letter 'A'..'Z'.
bool VolumeChange(WPARAM wParam, LPARAM lParam, char* letter, bool* arrival);
// Volume label of "X:\", or "Removable Drive" (upper-cased when upper).
std::string DriveLabel(char letter, bool upper);
// List box helpers shared by the copy dialog and Tallybet's drive list. Entries of a letter
// match in either case (Tallybet writes recorded drives in lower case).
void AddDriveHints(HWND list);
// Remove the hint lines and the letter's entries, add letter + ": - " + label (selected when
// select); true when an entry of that letter was replaced.
bool DriveArrived(HWND list, char letter, bool upper, bool select);
// Remove the letter's entries (then select the only one left when selectOnlyOne); true when
// any was removed.
bool DriveRemoved(HWND list, char letter, bool selectOnlyOne);
// The tutor's "COPY" dialog (command 212).
void ShowCopyDialog(HWND owner);

// ---------------------------------------------------------------- score view and capture
struct StudentInfo {
  std::string First, Last;                  // the student's names as the tutor keeps them
  std::vector<std::string> Codes, Titles;   // the exercise catalogue
};
// "VIEW" (command 103) or, viewerOnly, "VIEW2" (the tutor started with a score file).
// Returns the command the dialog asks the main window to run afterwards (212) or 0.
int ShowScoreView(HWND owner, const StudentInfo& student, bool viewerOnly);
// The "SCREEN" dialog (command 108): caption and the page lines 1..23.
void ShowCaptureDialog(HWND owner, const std::string& caption, const std::string* lines, int count);

// ---------------------------------------------------------------- file types and about box
void RegisterFileType();
void ShowAboutBox(HWND owner);

}  // namespace qb
