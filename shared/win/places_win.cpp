/*
 * Wraps Win32 shell and system calls for three jobs: locating special folders, spotting Wine by
 * probing ntdll's exports, and filling a DataFolderFacts from the running program's path.
 * GatherDataFolderFacts calls SpecialFolder twice. It compares folder prefixes and drive letters
 * without regard to ASCII case.
 */
#include "shared/win/places.h"

#include <windows.h>
#include <shlobj.h>

#include "shared/core/text.h"
#include "shared/win/wintext.h"

namespace qb {

namespace {

// An empty prefix never matches, so a missing internet-cache folder ("" from SpecialFolder) cannot
// make every program folder count as cached.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return !prefix.empty() && text.size() >= prefix.size() &&
         UpperAscii(text.substr(0, prefix.size())) == UpperAscii(prefix);
}

}  // namespace

std::string SpecialFolder(int csidl) {
  wchar_t path[MAX_PATH] = {0};
  if (SHGetFolderPathW(nullptr, csidl, nullptr, 0, path) != S_OK) return std::string();
  std::string folder = Narrow(path);
  while (!folder.empty() && folder.back() == '\\') folder.pop_back();
  return folder;
}

bool WineDetected() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  if (!ntdll) return false;
  return GetProcAddress(ntdll, "wine_get_version") != nullptr ||
         GetProcAddress(ntdll, "wine_nt_to_unix_file_name") != nullptr;
}

DataFolderFacts GatherDataFolderFacts(const std::string& programPath, bool realWindows) {
  DataFolderFacts f;
  f.ProgramPath = programPath;
  size_t slash = programPath.rfind('\\');
  // Keeps the trailing backslash, so "C:\Apps\q.exe" gives "C:\Apps\"; a path with no backslash
  // gives "".
  f.ProgramFolder = slash == std::string::npos ? std::string() : programPath.substr(0, slash + 1);
  f.AllUsersAppData = SpecialFolder(CSIDL_COMMON_APPDATA);
  f.InInternetCache = StartsWithNoCase(f.ProgramFolder, SpecialFolder(CSIDL_INTERNET_CACHE));
  wchar_t buffer[MAX_PATH] = {0};
  UINT n = GetWindowsDirectoryW(buffer, MAX_PATH);
  std::string windows = Narrow(std::wstring(buffer, n));
  // Only the first characters are compared, so "c:\Windows" and "C:\Apps\q.exe" count as the same
  // drive.
  f.OnWindowsDrive = !windows.empty() && !programPath.empty() && UpperAscii(windows[0]) == UpperAscii(programPath[0]);
  f.RealWindows = realWindows;
  return f;
}

}  // namespace qb
