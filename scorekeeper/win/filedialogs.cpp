// Tallybet's file pickers: the folder of a student score file (command 306) and an existing
// collection file (command 350).
#include <windows.h>
#include <commdlg.h>
#include <shlobj.h>

#include <string>

#include "scorekeeper/win/keeperwin.h"

namespace qb {

namespace {

int CALLBACK BrowseCallback(HWND window, UINT message, LPARAM, LPARAM) {
  if (message == BFFM_INITIALIZED) {
    SetWindowTextW(window, L"Pick location for score files");
    SendMessageW(window, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(L"C:\\"));
  }
  return 0;
}

}  // namespace

std::string BrowseForScoreFolder(HWND owner) {
  // COM is set up on this thread before the shell folder dialog is used.
  CoInitialize(nullptr);
  BROWSEINFOW bi{};
  bi.hwndOwner = owner;
  bi.lpszTitle = L"Normally you just need to pick the flash drive with Quibbet scores. If you need to, you can search "
                 L"for a specific folder with Quibbet scores.";
  // Only file-system folders can be returned. Files are shown as well, and there is no button to
  // make a new folder.
  bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_BROWSEINCLUDEFILES | BIF_NONEWFOLDERBUTTON;
  bi.lpfn = BrowseCallback;
  PIDLIST_ABSOLUTE pidl = SHBrowseForFolderW(&bi);
  std::string result;
  if (pidl) {
    wchar_t path[MAX_PATH] = L"";
    // The picked item becomes a path of at most MAX_PATH characters, and the item list is freed
    // either way. Something with no file-system path gives "".
    if (SHGetPathFromIDListW(pidl, path)) result = Narrow(path);
    CoTaskMemFree(pidl);
  }
  return result;
}

std::string PickCollectionFile(HWND owner, const std::string& startFolder) {
  wchar_t file[MAX_PATH] = L"";
  std::wstring folder = Wide(startFolder);
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  // The filter is a list of name and pattern pairs, each ending in a nul. The literal adds the
  // final nul that closes the list.
  ofn.lpstrFilter = L"QB score collections (*.qbo)\0*.qbo\0All files\0*.*\0";
  ofn.lpstrFile = file;
  ofn.nMaxFile = MAX_PATH;
  ofn.lpstrInitialDir = folder.c_str();
  ofn.lpstrTitle = L"Open existing score collection (to create a new one, type its name in the box)";
  // Only an existing file in an existing folder can be confirmed. Cancelling returns "".
  ofn.Flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
  if (!GetOpenFileNameW(&ofn)) return "";
  return Narrow(file);
}

}  // namespace qb
