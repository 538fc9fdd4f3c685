// Harmless stand-in for the setup program in the update test: records its command line in
// "setup-ran.txt" beside itself and ends.
#include <windows.h>

#include <cstdio>
#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring out = path;
  out = out.substr(0, out.rfind(L'\\') + 1) + L"setup-ran.txt";
  if (FILE* f = _wfopen(out.c_str(), L"w")) {
    fputws(GetCommandLineW(), f);
    fclose(f);
  }
  return 0;
}
