// Flash drives and AutoPlay: refusing AutoPlay, closing its windows, drive arrival and removal
// with labels, and the tutor's "COPY" dialog (scores merged and/or program copied to drives).
#include "resources/shared/services.h"
#include "shared/core/text.h"
#include "shared/win/services.h"

#include <dbt.h>
#include <shlobj.h>

namespace qb {

namespace {

// Each hint starts with a blank, and entries beginning with a blank are treated as hints. They are
// removed when a drive or folder is added.
const char* const kDriveHints[4] = {"  Please insert a flash drive!", "    (If you already have one",
                                    "    inserted, remove it and", "    then insert it again.)"};

// Returns "" for an empty entry and for a bad index, where LB_GETTEXTLEN gives a negative value.
std::wstring ListText(HWND list, int i) {
  int n = static_cast<int>(SendMessageW(list, LB_GETTEXTLEN, i, 0));
  if (n <= 0) return L"";
  std::wstring s(static_cast<size_t>(n) + 1, L'\0');
  SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(s.data()));
  s.resize(static_cast<size_t>(n));
  return s;
}

bool IsDriveEntry(const std::wstring& e, wchar_t letter) {
  // Matches "e:" as well as "E:", comparing only the first two characters.
  return e.size() >= 2 && e[1] == L':' && towupper(e[0]) == towupper(letter);
}

// The copy target of a list entry: "X:\" for a drive, the path for a folder; "" otherwise.
std::wstring TargetOf(const std::wstring& e) {
  // "E: - STICK" gives "E:\", "- C:\Work\" gives "C:\Work\", and a hint starting with blanks gives
  // "".
  if (e.size() >= 2 && e[1] == L':' && e[0] != L' ') return std::wstring(1, e[0]) + L":\\";
  if (e.size() > 2 && e.compare(0, 2, L"- ") == 0) return e.substr(2);
  return L"";
}

struct CopyState {
  std::wstring Caption;
};
CopyState Copy;

int CALLBACK BrowseCallback(HWND window, UINT msg, LPARAM, LPARAM) {
  if (msg == BFFM_INITIALIZED) {
    SetWindowTextW(window, L"Pick where to copy scores or program");
    // The browser opens with drive C: preselected.
    SendMessageW(window, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(L"C:\\"));
  }
  return 0;
}

void Browse(HWND dialog) {
  wchar_t display[MAX_PATH] = L"";
  BROWSEINFOW bi{};
  bi.hwndOwner = dialog;
  bi.pszDisplayName = display;
  bi.lpszTitle = L"Pick drive or folder";
  bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NONEWFOLDERBUTTON;
  bi.lpfn = BrowseCallback;
  PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&bi);
  if (!item) return;
  wchar_t path[MAX_PATH] = L"";
  bool ok = SHGetPathFromIDListW(item, path);
  CoTaskMemFree(item);
  if (!ok || !path[0]) return;
  std::wstring p = path;
  // A trailing backslash is ensured so that the target can be joined with "Quibbet.exe" or "QB".
  if (p.back() != L'\\') p += L'\\';
  HWND list = GetDlgItem(dialog, IDC_COPY_LIST);
  for (int i = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)) - 1; i >= 0; --i) {
    std::wstring e = ListText(list, i);
    // Hints and any folder picked earlier are removed, so the list holds at most one folder entry,
    // written as "- path".
    if (e.empty() || e[0] == L' ' || e.compare(0, 2, L"- ") == 0) SendMessageW(list, LB_DELETESTRING, i, 0);
  }
  int at = static_cast<int>(SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>((L"- " + p).c_str())));
  SendMessageW(list, LB_SETCURSEL, at, 0);
}

void CopyNow(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_COPY_LIST);
  int selected = static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
  // A hint, or no selection at all, cannot be a target.
  if (selected < 0 || TargetOf(ListText(list, selected)).empty()) {
    MessageBoxW(dialog, L"Please insert or highlight a flash drive to copy to.", L"Quibbet", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // Mode 1 merges scores only, 2 copies the program only, and 3 does both.
  int mode = IsDlgButtonChecked(dialog, IDC_COPY_PROGRAM) == BST_CHECKED ? 2
             : IsDlgButtonChecked(dialog, IDC_COPY_BOTH) == BST_CHECKED  ? 3
                                                                          : 1;
  std::vector<std::wstring> targets;
  // With "all" ticked, every drive and folder entry in the list becomes a target, not just the
  // selected one.
  if (IsDlgButtonChecked(dialog, IDC_COPY_ALL) == BST_CHECKED) {
    for (int i = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)) - 1; i >= 0; --i) {
      std::wstring t = TargetOf(ListText(list, i));
      if (!t.empty()) targets.push_back(t);
    }
  } else {
    targets.push_back(TargetOf(ListText(list, selected)));
  }
  HCURSOR old = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  for (const std::wstring& t : targets) {
    SetWindowTextW(dialog, (L"Copying to " + t + L" ...").c_str());
    PumpPending();
    // The final FALSE lets an existing Quibbet.exe be overwritten.
    if (mode >= 2) CopyFileW(Services.ProgramPath.c_str(), (t + L"Quibbet.exe").c_str(), FALSE);
    // Scores are merged with the QB folder on the target, as in "E:\QB\Score.qb".
    if (mode != 2) MergeScoreFileWith(t + L"QB");
  }
  SetCursor(old);
  MessageBoxW(dialog, L"All copied!", L"Quibbet", MB_OK | MB_ICONINFORMATION);
  SetWindowTextW(dialog, Copy.Caption.c_str());
}

// Posted from WM_INITDIALOG, so the note is handled by the dialog's message loop after
// initialisation rather than during it.
const UINT kShowFlashNote = WM_APP + 77;

INT_PTR CALLBACK CopyProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  // While this dialog runs, AutoPlay's query is answered TRUE, which cancels AutoPlay. The msg !=
  // 0 test excludes a failed registration, which yields 0.
  if (msg == AutoPlayQueryMessage() && msg != 0) {
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
    return TRUE;
  }
  switch (msg) {
    case WM_INITDIALOG: {
      CenterDialog(dialog);
      wchar_t caption[256];
      GetWindowTextW(dialog, caption, 256);
      Copy.Caption = caption;
      CheckRadioButton(dialog, IDC_COPY_SCORES, IDC_COPY_BOTH, IDC_COPY_SCORES);
      AddDriveHints(GetDlgItem(dialog, IDC_COPY_LIST));
      if (Services.DataOnFlashDrive) PostMessageW(dialog, kShowFlashNote, 0, 0);
      return TRUE;
    }
    case kShowFlashNote:
      MessageBoxW(dialog,
                  L"Your scores are already on a flash drive (which you can take to\nyour teacher to confirm that you "
                  L"did the homework). So you don't\nneed to use this option to copy your scores to a flash drive "
                  L"unless\nyou want to copy your scores to ANOTHER flash drive.",
                  L"Quibbet", MB_OK | MB_ICONINFORMATION);
      return TRUE;
    case WM_ACTIVATE:
    case WM_SETFOCUS:
      // Whenever the dialog is activated or focused, any AutoPlay windows found by caption are
      // asked to close.
      CloseAutoPlayWindows();
      break;
    case WM_DEVICECHANGE: {
      char letter = 0;
      bool arrival = false;
      if (VolumeChange(wParam, lParam, &letter, &arrival)) {
        HWND list = GetDlgItem(dialog, IDC_COPY_LIST);
        if (arrival) DriveArrived(list, letter, false, true);
        else DriveRemoved(list, letter, true);
      }
      // TRUE is the result for every device message, whether it concerns a volume or not.
      SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_COPY_ALL:
          SetDlgItemTextW(dialog, IDC_SVC_TEXT,
                          IsDlgButtonChecked(dialog, IDC_COPY_ALL) == BST_CHECKED ? L"To these removable drives"
                                                                                  : L"To this removable drive");
          return TRUE;
        case IDC_COPY_BROWSE:
          Browse(dialog);
          return TRUE;
        case IDC_SVC_CHECKNOW:
          CopyNow(dialog);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

UINT AutoPlayQueryMessage() {
  // Registered on the first call only; the id is reused afterwards.
  static UINT id = RegisterWindowMessageW(L"QueryCancelAutoPlay");
  return id;
}

void CloseAutoPlayWindows() {
  for (const wchar_t* caption : {L"Microsoft Windows", L"AutoPlay", L"Windows Media"})
    if (HWND w = FindWindowW(nullptr, caption)) PostMessageW(w, WM_CLOSE, 0, 0);
  // This window gets a "No" command in addition to the close request.
  if (HWND w = FindWindowW(nullptr, L"System Settings Change")) {
    PostMessageW(w, WM_CLOSE, 0, 0);
    PostMessageW(w, WM_COMMAND, IDNO, 0);
  }
}

bool VolumeChange(WPARAM wParam, LPARAM lParam, char* letter, bool* arrival) {
  if (wParam != DBT_DEVICEARRIVAL && wParam != DBT_DEVICEREMOVEPENDING && wParam != DBT_DEVICEREMOVECOMPLETE)
    return false;
  auto header = reinterpret_cast<const DEV_BROADCAST_HDR*>(lParam);
  if (!header || header->dbch_devicetype != DBT_DEVTYP_VOLUME) return false;
  // The mask is cut to the 26 drive letters. When several bits are set the highest wins: 0x30 (E:
  // and F:) gives 'F'.
  DWORD mask = reinterpret_cast<const DEV_BROADCAST_VOLUME*>(lParam)->dbcv_unitmask & 0x3FFFFFF;
  if (!mask) return false;
  int bit = 25;
  while (!(mask & (1u << bit))) --bit;
  *letter = static_cast<char>('A' + bit);
  *arrival = wParam == DBT_DEVICEARRIVAL;
  return true;
}

std::string DriveLabel(char letter, bool upper) {
  wchar_t root[4] = {static_cast<wchar_t>(letter), L':', L'\\', 0};
  wchar_t label[MAX_PATH + 1] = L"";
  if (!GetVolumeInformationW(root, label, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0)) label[0] = 0;
  std::string text = Narrow(label), squeezed;
  for (char c : text)
    if (c != ' ') squeezed += c;
  const std::string up = UpperAscii(squeezed);
  // Blanks are squeezed out for the test, so "NO NAME", "No Name" and "NONAME" all become
  // "Removable Drive", as does an empty or unreadable label.
  if (squeezed.empty() || up.find("NONAME") != std::string::npos || text.find("NO NAME") != std::string::npos)
    text = "Removable Drive";
  if (upper) text = UpperAscii(text);
  return text;
}

void AddDriveHints(HWND list) {
  for (const char* hint : kDriveHints) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(hint).c_str()));
}

bool DriveArrived(HWND list, char letter, bool upper, bool select) {
  bool replaced = false;
  for (int i = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)) - 1; i >= 0; --i) {
    std::wstring e = ListText(list, i);
    bool drive = IsDriveEntry(e, static_cast<wchar_t>(letter));
    // Hints and any older entry for the same letter are removed before the new entry is added, so
    // each drive appears once.
    if ((!e.empty() && e[0] == L' ') || drive) SendMessageW(list, LB_DELETESTRING, i, 0);
    replaced = replaced || drive;
  }
  // Drive E labelled "STICK" is listed as "E: - STICK".
  std::string entry = std::string(1, letter) + ": - " + DriveLabel(letter, upper);
  int at = static_cast<int>(SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(entry).c_str())));
  if (select && at >= 0) SendMessageW(list, LB_SETCURSEL, at, 0);
  // True when an entry for this letter was already present.
  return replaced;
}

bool DriveRemoved(HWND list, char letter, bool selectOnlyOne) {
  bool removed = false;
  for (int i = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)) - 1; i >= 0; --i)
    if (IsDriveEntry(ListText(list, i), static_cast<wchar_t>(letter))) {
      SendMessageW(list, LB_DELETESTRING, i, 0);
      removed = true;
    }
  // When exactly one entry is left it is selected, so CopyNow has a target without a click.
  if (selectOnlyOne && SendMessageW(list, LB_GETCOUNT, 0, 0) == 1) SendMessageW(list, LB_SETCURSEL, 0, 0);
  return removed;
}

void ShowCopyDialog(HWND owner) {
  // A null owner falls back to the main window.
  DialogBoxParamW(GetModuleHandleW(nullptr), L"COPY", owner ? owner : Services.Main, CopyProc, 0);
}

}  // namespace qb
