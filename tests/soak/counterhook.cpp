// qbsoakhook.dll: reads a program's own resource counters from inside it for the soak run.
// The probe (soakprobe.cpp) hooks the window's thread with this library and posts a marked
// WM_NULL; the hook answers by writing "name value" lines to qbsoakcounters.txt in the
// temporary folder:
//   workingset, private  bytes (GetProcessMemoryInfo; private is the commit charge, taken
//                        from PagefileUsage where PrivateUsage is 0, as under Wine 8)
//   handles              kernel handles (GetProcessHandleCount; 0 under Wine 8)
//   gdi, user            GetGuiResources (Wine 8 answers 0: not implemented there)
//   gditable             the process's entries in the GDI handle table (PEB), the GDI object
//                        count where GetGuiResources gives none
//   windows              windows of the thread, children included (user objects we can count)
#include <windows.h>
#include <psapi.h>

#include <cstdio>

namespace {

BOOL CALLBACK CountChild(HWND, LPARAM p) {
  ++*reinterpret_cast<long*>(p);
  return TRUE;
}

BOOL CALLBACK CountTop(HWND w, LPARAM p) {
  ++*reinterpret_cast<long*>(p);
  EnumChildWindows(w, CountChild, p);
  return TRUE;
}

// Entries of the GDI handle table owned by this process. The table's entries are 24 bytes:
// object pointer (8), owner process id (2), count (2), unique (2), type (1), flags (1),
// user pointer (8).
long GdiTableCount() {
#ifdef _WIN64
  const unsigned char* peb = reinterpret_cast<const unsigned char*>(__readgsqword(0x60));
  const unsigned char* table = *reinterpret_cast<const unsigned char* const*>(peb + 0xF8);
  if (!table) return -1;
  const unsigned short pid = static_cast<unsigned short>(GetCurrentProcessId());
  long own = 0, any = 0;
  MEMORY_BASIC_INFORMATION mbi;
  if (!VirtualQuery(table, &mbi, sizeof mbi)) return -1;
  const unsigned char* end = static_cast<const unsigned char*>(mbi.BaseAddress) + mbi.RegionSize;
  for (const unsigned char* e = table; e + 24 <= end && e < table + 24 * 65536; e += 24) {
    unsigned char type = e[14];
    if (!type) continue;
    ++any;
    if (*reinterpret_cast<const unsigned short*>(e + 8) == pid) ++own;
  }
  // A table of this process alone (Wine) may not carry our id; then every entry is ours.
  return own ? own : any;
#else
  return -1;
#endif
}

void Report() {
  PROCESS_MEMORY_COUNTERS_EX pm = {};
  pm.cb = sizeof pm;
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&pm), sizeof pm);
  DWORD handles = 0;
  GetProcessHandleCount(GetCurrentProcess(), &handles);
  long windows = 0;
  EnumThreadWindows(GetCurrentThreadId(), CountTop, reinterpret_cast<LPARAM>(&windows));
  char path[MAX_PATH + 32] = {0};
  GetTempPathA(MAX_PATH, path);
  lstrcatA(path, "qbsoakcounters.tmp");
  FILE* f = std::fopen(path, "w");
  if (!f) return;
  std::fprintf(f, "workingset %llu\nprivate %llu\nhandles %lu\ngdi %lu\nuser %lu\ngditable %ld\nwindows %ld\n",
               static_cast<unsigned long long>(pm.WorkingSetSize),
               static_cast<unsigned long long>(pm.PrivateUsage ? pm.PrivateUsage : pm.PagefileUsage),
               handles, GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS),
               GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), GdiTableCount(), windows);
  std::fclose(f);
  // Renamed when whole, so the probe never reads half a report.
  char done[MAX_PATH + 32] = {0};
  GetTempPathA(MAX_PATH, done);
  lstrcatA(done, "qbsoakcounters.txt");
  MoveFileExA(path, done, MOVEFILE_REPLACE_EXISTING);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK QbSoakCountersHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && wParam == PM_REMOVE && lParam) {
    MSG* m = reinterpret_cast<MSG*>(lParam);
    if (m->message == WM_NULL && m->wParam == 0x50A4C0) Report();
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
