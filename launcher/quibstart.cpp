// Quibstart: the launcher of the Mac package. Started with the bundle's root as its working
// directory, it brings a running tutor to the front or starts the tutor from the bundle's
// program folder. No window, no settings, no messages.
#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  HWND tutor = FindWindowW(L"Quibbet32rmx", nullptr);
  if (!SetCurrentDirectoryW(L"Contents\\Resources\\drive_c\\Program Files\\Quibbet")) return 0;
  if (tutor) {
    // Minimising and then showing it normally brings it to the front.
    ShowWindow(tutor, SW_MINIMIZE);
    ShowWindow(tutor, SW_SHOWNORMAL);
    SetForegroundWindow(tutor);
    return 0;
  }
  // Start the tutor by its full path in the new current folder (never through the search path).
  wchar_t folder[MAX_PATH];
  DWORD n = GetCurrentDirectoryW(MAX_PATH, folder);
  if (n == 0 || n >= MAX_PATH) return 0;
  std::wstring path = std::wstring(folder) + L"\\Quibbet.exe";
  std::wstring command = L"\"" + path + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION pi{};
  if (CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder, &si, &pi)) {
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
  return 0;
}
