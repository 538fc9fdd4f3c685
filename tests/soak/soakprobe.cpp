// soakprobe CLASS: prints the resource counters of the program whose top-level window has
// this class, measured inside that program by qbsoakhook.dll (beside this file). Exit 1 when
// the window is missing or did not answer within 10 seconds (a hung program).
#include <windows.h>

#include <cstdio>
#include <string>

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  HWND w = FindWindowW(argv[1], nullptr);
  if (!w) return std::puts("no window"), 1;
  wchar_t self[MAX_PATH] = {0};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring library(self);
  library = library.substr(0, library.find_last_of(L"\\/") + 1) + L"qbsoakhook.dll";
  HMODULE dll = LoadLibraryW(library.c_str());
  auto proc = dll ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(dll, "QbSoakCountersHook"))) : nullptr;
  if (!proc) return std::puts("no hook library"), 1;
  wchar_t temp[MAX_PATH + 32] = {0};
  GetTempPathW(MAX_PATH, temp);
  std::wstring answer = std::wstring(temp) + L"qbsoakcounters.txt";
  DeleteFileW(answer.c_str());
  HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, proc, dll, GetWindowThreadProcessId(w, nullptr));
  if (!hook) return std::puts("hook refused"), 1;
  PostMessageW(w, WM_NULL, 0x50A4C0, 0);
  std::string got;
  for (int i = 0; i < 200 && got.empty(); ++i) {
    Sleep(50);
    FILE* f = _wfopen(answer.c_str(), L"r");
    if (!f) continue;
    char buffer[1024];
    size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
    std::fclose(f);
    got.assign(buffer, n);
  }
  UnhookWindowsHookEx(hook);
  if (got.empty()) return std::puts("no answer"), 1;
  std::fputs(got.c_str(), stdout);
  return 0;
}
