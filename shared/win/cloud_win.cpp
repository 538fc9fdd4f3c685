// Cloud sync: the programs keep their files in step with the desktop folder "Dropbox\QB",
// which the file-sharing service mirrors between computers.
#include "resources/shared/services.h"
#include "shared/core/cloud.h"
#include "shared/core/weblinks.h"
#include "shared/win/services.h"

namespace qb {

// Stays true until Tallybet's first full synchronisation finishes. It is handed to
// DecideFolderCopy and is set again when syncing is switched on in the dialog.
bool CloudFirstSync = true;

namespace {

// With no switch supplied the answer is off, and SetSwitch then does nothing.
bool SwitchOn() { return Services.Syncing && *Services.Syncing; }
void SetSwitch(bool on) {
  if (Services.Syncing) *Services.Syncing = on;
}
void WriteSwitch() {
  if (Services.WriteSetting) Services.WriteSetting("Syncing", SwitchOn() ? "1" : "0");
}

// Only the switch in memory and the menu change; nothing is written to the settings here.
void TurnOffForMissingDropbox() {
  ServiceMessage(kCloudMissingText, MB_OK | MB_ICONINFORMATION);
  SetSwitch(false);
  UpdateCloudMenu();
}

std::wstring FileDateTime(const FILETIME& written) {
  FILETIME local;
  SYSTEMTIME st;
  FileTimeToLocalFileTime(&written, &local);
  FileTimeToSystemTime(&local, &st);
  wchar_t date[80] = L"", time[80] = L"";
  GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, date, 80);
  GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &st, nullptr, time, 80);
  return std::wstring(date) + L" " + time;
}

// Joins the two 32-bit halves into one 100-nanosecond count, so write times compare as plain
// integers.
int64_t Ticks(const FILETIME& t) { return (static_cast<int64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime; }

std::string Describe(const std::wstring& path, const WIN32_FIND_DATAW& data) {
  uint64_t size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  return FileDescription(Narrow(path), size, Narrow(FileDateTime(data.ftLastWriteTime)));
}

// The copy gets the source's exact last-write time (the portable copy may keep it only to the
// second here), so that the next synchronisation finds both files equally old.
void KeepWriteTime(const std::wstring& path, const FILETIME& written) {
  HANDLE h = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  SetFileTime(h, nullptr, nullptr, &written);
  CloseHandle(h);
}

// Tallybet: copy its settings and collection files from folder `from` into folder `to` (both
// ending in a backslash) where they are newer or missing there.
void CopyFolderToFolder(const std::wstring& from, const std::wstring& to) {
  WIN32_FIND_DATAW found;
  HANDLE find = FindFirstFileW((from + L"*.*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    // Checked on each file because a "No" to the replace question below turns the switch off,
    // which ends this loop and skips the return copy in CloudSynchronise.
    if (!SwitchOn()) break;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
    // Only files with the archive attribute are considered, and only names that IsKeeperCloudFile
    // accepts.
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_ARCHIVE)) continue;
    const std::string name = Narrow(found.cFileName);
    if (!IsKeeperCloudFile(name)) continue;
    const std::wstring source = from + found.cFileName, dest = to + found.cFileName;
    WIN32_FIND_DATAW there;
    HANDLE h = FindFirstFileW(dest.c_str(), &there);
    bool exists = h != INVALID_HANDLE_VALUE;
    if (exists) FindClose(h);
    // A missing destination is passed as time 0.
    FolderCopyAction action = DecideFolderCopy(exists, exists ? Ticks(there.ftLastWriteTime) : 0,
                                               Ticks(found.ftLastWriteTime), IsCollectionFile(name), CloudFirstSync);
    if (action == FolderCopyAction::Skip) continue;
    if (action == FolderCopyAction::AskFirst) {
      std::string question = ReplaceQuestion(name, Describe(source, found), Describe(dest, there));
      // Refusing one replacement stops syncing altogether, saves the switch as off and clears the
      // menu check.
      if (ServiceMessage(question, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        SetSwitch(false);
        WriteSwitch();
        UpdateCloudMenu();
        break;
      }
    }
    // The write time is carried over only when the copy succeeded.
    if (CopyFileSafely(fs::path(source), fs::path(dest))) KeepWriteTime(dest, found.ftLastWriteTime);
  } while (FindNextFileW(find, &found));
  FindClose(find);
}

std::string LoadTextResource(const wchar_t* name) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC res = FindResourceW(module, name, L"TEXT");
  if (!res) return "";
  HGLOBAL data = LoadResource(module, res);
  const char* bytes = data ? static_cast<const char*>(LockResource(data)) : nullptr;
  // The bytes are taken by the resource's size, so the text need not end in a null; a missing
  // resource gives "".
  return bytes ? std::string(bytes, SizeofResource(module, res)) : std::string();
}

INT_PTR CALLBACK CloudProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG:
      CenterDialog(dialog);
      CheckDlgButton(dialog, IDC_CLOUD_USE, SwitchOn() ? BST_CHECKED : BST_UNCHECKED);
      SetDlgItemTextW(dialog, IDC_SVC_TEXT, Wide(LoadTextResource(L"CLOUD")).c_str());
      SetFocus(GetDlgItem(dialog, IDOK));
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_CLOUD_USE:
          // Ticking the box without a desktop Dropbox folder is refused at once and the box is
          // unticked again.
          if (IsDlgButtonChecked(dialog, IDC_CLOUD_USE) == BST_CHECKED && !DesktopDropboxExists()) {
            ServiceMessage(kCloudMissingText, MB_OK | MB_ICONINFORMATION, dialog);
            CheckDlgButton(dialog, IDC_CLOUD_USE, BST_UNCHECKED);
          }
          return TRUE;
        case IDC_CLOUD_SIGNUP:
          OpenAddress(Wide(kCloudSignUpPage));
          return TRUE;
        case IDOK: {
          bool on = IsDlgButtonChecked(dialog, IDC_CLOUD_USE) == BST_CHECKED;
          SetSwitch(on);
          UpdateCloudMenu();
          // Tallybet closes the dialog before synchronising and then asks its main window to
          // reload the view, because the copy may have replaced its local files. The tutor
          // synchronises first and closes afterwards.
          if (Services.Keeper) {
            EndDialog(dialog, IDOK);
            if (on) {
              WriteSwitch();
              // Set so that switching on again is treated as a first synchronisation.
              CloudFirstSync = true;
              CloudSynchronise();
              if (Services.Main) SendMessageW(Services.Main, WM_COMMAND, IDM_SVC_RELOAD_VIEW, 0);
            }
          } else {
            if (on) {
              WriteSwitch();
              CloudSynchronise();
            }
            EndDialog(dialog, IDOK);
          }
          return TRUE;
        }
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

bool DesktopDropboxExists() {
  std::wstring desktop = DesktopFolder();
  if (desktop.empty()) return false;
  DWORD attr = GetFileAttributesW((desktop + L"\\Dropbox").c_str());
  // True only for a directory; a file named Dropbox does not count.
  return attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY);
}

// The folder is neither checked nor created here; CloudSynchronise creates it for Tallybet.
std::wstring CloudSyncFolder() { return DesktopFolder() + L"\\Dropbox\\QB"; }

void UpdateCloudMenu() {
  if (!Services.Main) return;
  if (HMENU menu = GetMenu(Services.Main)) {
    CheckMenuItem(menu, IDM_SVC_CLOUD, MF_BYCOMMAND | (SwitchOn() ? MF_CHECKED : MF_UNCHECKED));
    DrawMenuBar(Services.Main);
  }
}

void MergeScoreFileWith(const std::wstring& folder) {
  std::wstring f = folder;
  while (!f.empty() && f.back() == L'\\') f.pop_back();
  MergeResult r = MergeScoreFiles(fs::path(Services.DataFolder + L"Score.qb"), fs::path(f + L"\\Score.qb"));
  // An unreadable local score file turns syncing off, without writing the setting.
  if (r == MergeResult::LocalUnreadable && SwitchOn()) {
    SetSwitch(false);
    UpdateCloudMenu();
  }
}

void CloudSyncSettingsOnly() {
  if (!SwitchOn()) return;
  if (!DesktopDropboxExists()) return TurnOffForMissingDropbox();
  SyncNewestWins(fs::path(Services.DataFolder + L"QB.ini"), fs::path(CloudSyncFolder() + L"\\QB.ini"));
}

void CloudSynchronise() {
  if (!SwitchOn()) return;
  if (!DesktopDropboxExists()) return TurnOffForMissingDropbox();
  const std::wstring cloud = CloudSyncFolder();
  if (Services.Keeper) {
    std::error_code ec;
    fs::create_directories(fs::path(cloud), ec);
    CopyFolderToFolder(cloud + L"\\", Services.DataFolder);
    // The return copy runs only if no refusal switched syncing off during the first pass.
    if (SwitchOn()) CopyFolderToFolder(Services.DataFolder, cloud + L"\\");
    CloudFirstSync = false;
    return;
  }
  // The tutor keeps QB.ini by newest-wins and merges the score files instead of copying them.
  SyncNewestWins(fs::path(Services.DataFolder + L"QB.ini"), fs::path(cloud + L"\\QB.ini"));
  MergeScoreFileWith(cloud);
}

void ShowCloudDialog() {
  DialogBoxParamW(GetModuleHandleW(nullptr), L"CLOUD", Services.Main, CloudProc, 0);
  // However the dialog was closed, the setting follows the switch.
  WriteSwitch();
}

}  // namespace qb
