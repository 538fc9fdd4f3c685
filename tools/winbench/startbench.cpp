// qbstartbench (benchmark support, run under Wine by `make bench`): start-up time and working
// set of programs side by side, measured from outside.
//
//   qbstartbench start RUNS CASE...      each run starts every case once, in turn, so that the
//                                        cases share the machine's load; prints every start and
//                                        the medians, each case's median against the first case's,
//                                        and the median of each run's own ratio to the first case
//   qbstartbench memory SECONDS CASE...  working set after start-up and after SECONDS of use
//
// A CASE is one argument "name;prep;class;folder;command line[;use]":
//   prep   none | student (QB\QB.ini of a returning student) | fresh (no QB\QB.ini: first run),
//          either followed by ",copy=PATH": the file PATH is copied over the program file first
//   class  window class of the program's main window
//   use    idle | demo (tutor: demo mode, fastest, all exercises of all sets) |
//          tallybet=FOLDER (record FOLDER's Score.qb and view the collection every 2 seconds)
// Start-up time runs from just before CreateProcess to the end of the main window's first
// WM_PAINT (seen through qbpaintmark.dll); "dialog" is the end of the first dialog's first paint.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/winbench/paintmark.h"

namespace {

struct Case {
  std::string Name, Prep, Use;
  std::wstring Class, Folder, CommandLine;
};

std::wstring Wide(const std::string& s) {
  int n = MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, nullptr, 0);
  std::wstring w(n > 0 ? n - 1 : 0, L'\0');
  if (n > 1) MultiByteToWideChar(CP_UTF8, 0, s.c_str(), -1, &w[0], n);
  return w;
}

std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(sep, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

bool ParseCase(const std::string& arg, Case& c) {
  std::vector<std::string> p = Split(arg, ';');
  if (p.size() < 5) return false;
  c.Name = p[0];
  c.Prep = p[1];
  c.Class = Wide(p[2]);
  c.Folder = Wide(p[3]);
  c.CommandLine = Wide(p[4]);
  c.Use = p.size() > 5 ? p[5] : "idle";
  return true;
}

void WriteText(const std::wstring& path, const std::string& text) {
  HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(f);
}

void Prepare(const Case& c) {
  std::wstring data = c.Folder + L"\\QB";
  std::string prep = c.Prep;
  size_t copy = prep.find(",copy=");
  if (copy != std::string::npos) {
    // Another build of the program into the same folder (a before-and-after comparison runs both
    // from one place, so that neither looks like a moved program).
    std::wstring from = Wide(prep.substr(copy + 6));
    std::wstring program = c.CommandLine.substr(0, c.CommandLine.find(L' '));
    std::wstring to = c.Folder + program.substr(program.find_last_of(L"\\/"));
    CopyFileW(from.c_str(), to.c_str(), FALSE);
    prep.resize(copy);
  }
  if (prep == "student") {
    CreateDirectoryW(data.c_str(), nullptr);
    WriteText(data + L"\\QB.ini",
              "[Quibbet]\r\nFirst=Test\r\nLast=Student\r\nPlace=Testville\r\nLevel=9\r\nTouch=0\r\nMaxTouches=0\r\n");
  } else if (prep == "fresh") {
    DeleteFileW((data + L"\\QB.ini").c_str());
  }
}

PaintMarkBlock* Block = nullptr;
HANDLE MarkEvent = nullptr;
LARGE_INTEGER Frequency;

double Ms(LONGLONG from, LONGLONG to) { return (to - from) * 1000.0 / Frequency.QuadPart; }

struct Running {
  PROCESS_INFORMATION Info = {};
  LONGLONG Started = 0;
  bool Ok = false;
};

Running Launch(const Case& c) {
  Running r;
  ResetEvent(MarkEvent);
  Block->Process = 0;
  Block->PagePainted = 0;
  Block->DialogPainted = 0;
  lstrcpynW(Block->PageClass, c.Class.c_str(), 64);
  std::wstring command = c.CommandLine;
  STARTUPINFOW si = {};
  si.cb = sizeof si;
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  r.Started = now.QuadPart;
  // Suspended until the block names it, so that the hook knows which process to watch. Wine now
  // and then refuses a start right after the last process ended (internal error): tried again.
  for (int attempt = 1;; ++attempt) {
    if (CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                       c.Folder.c_str(), &si, &r.Info))
      break;
    std::fprintf(stderr, "cannot start %s (error %lu, try %d)\n", c.Name.c_str(), GetLastError(), attempt);
    if (attempt == 3) return r;
    Sleep(500);
    QueryPerformanceCounter(&now);
    r.Started = now.QuadPart;
  }
  Block->Process = r.Info.dwProcessId;
  ResumeThread(r.Info.hThread);
  r.Ok = true;
  return r;
}

void Stop(Running& r) {
  if (!r.Ok) return;
  TerminateProcess(r.Info.hProcess, 0);
  WaitForSingleObject(r.Info.hProcess, 10000);
  CloseHandle(r.Info.hThread);
  CloseHandle(r.Info.hProcess);
  r.Ok = false;
}

// Waits until the main window has painted (and, for up to `dialogMs` more, its first dialog).
bool WaitPainted(const Running& r, double& pageMs, double& dialogMs, DWORD dialogWait) {
  DWORD limit = GetTickCount() + 60000;
  while (Block->PagePainted == 0) {
    if (static_cast<LONG>(limit - GetTickCount()) <= 0) return false;
    if (WaitForSingleObject(r.Info.hProcess, 0) == WAIT_OBJECT_0) return false;
    WaitForSingleObject(MarkEvent, 100);
  }
  pageMs = Ms(r.Started, Block->PagePainted);
  DWORD dialogLimit = GetTickCount() + dialogWait;
  while (Block->DialogPainted == 0 && static_cast<LONG>(dialogLimit - GetTickCount()) > 0)
    WaitForSingleObject(MarkEvent, 50);
  dialogMs = Block->DialogPainted ? Ms(r.Started, Block->DialogPainted) : -1;
  return true;
}

double WorkingSetMb(HANDLE process, double* peak = nullptr) {
  PROCESS_MEMORY_COUNTERS pmc = {};
  pmc.cb = sizeof pmc;
  if (!GetProcessMemoryInfo(process, &pmc, sizeof pmc)) return -1;
  if (peak) *peak = pmc.PeakWorkingSetSize / 1048576.0;
  return pmc.WorkingSetSize / 1048576.0;
}

double Median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct FindData {
  DWORD Process;
  const wchar_t* Class;
  HWND Found;
};

BOOL CALLBACK FindProc(HWND w, LPARAM lp) {
  FindData* d = reinterpret_cast<FindData*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  wchar_t name[128] = {0};
  GetClassNameW(w, name, 127);
  if (pid == d->Process && lstrcmpW(name, d->Class) == 0 && IsWindowVisible(w)) {
    d->Found = w;
    return FALSE;
  }
  return TRUE;
}

HWND FindWindowOf(DWORD process, const wchar_t* cls, DWORD waitMs) {
  DWORD limit = GetTickCount() + waitMs;
  for (;;) {
    FindData d = {process, cls, nullptr};
    EnumWindows(FindProc, reinterpret_cast<LPARAM>(&d));
    if (d.Found || static_cast<LONG>(limit - GetTickCount()) <= 0) return d.Found;
    Sleep(50);
  }
}

int StartCommand(int runs, const std::vector<Case>& cases) {
  std::vector<std::vector<double>> page(cases.size()), dialog(cases.size()), ws(cases.size()), paired(cases.size());
  for (int run = 1; run <= runs; ++run) {
    double floorThisRun = -1;
    for (size_t k = 0; k < cases.size(); ++k) {
      const Case& c = cases[k];
      Prepare(c);
      Running r = Launch(c);
      double p = -1, d = -1;
      bool ok = r.Ok && WaitPainted(r, p, d, c.Prep.rfind("none", 0) == 0 ? 0 : 5000);
      double w = -1;
      if (ok) {
        Sleep(500);
        w = WorkingSetMb(r.Info.hProcess);
        page[k].push_back(p);
        if (k == 0) floorThisRun = p;
        if (floorThisRun > 0) paired[k].push_back(p / floorThisRun);
        if (d >= 0) dialog[k].push_back(d);
        ws[k].push_back(w);
      }
      std::printf("start run=%d case=%s page_ms=%.1f dialog_ms=%.1f ws_mb=%.1f%s\n", run, c.Name.c_str(), p, d, w,
                  ok ? "" : " FAILED");
      std::fflush(stdout);
      Stop(r);
      Sleep(300);
    }
  }
  double floor = Median(page[0]);
  for (size_t k = 0; k < cases.size(); ++k) {
    double m = Median(page[k]);
    // The ratio of the medians, and the median of each run's ratio to the first case's start
    // just before it (steadier while the machine's load drifts).
    std::printf("start_median case=%s runs=%zu page_ms=%.1f dialog_ms=%.1f ws_mb=%.1f ratio_to_%s=%.2f "
                "paired_ratio=%.2f\n",
                cases[k].Name.c_str(), page[k].size(), m, Median(dialog[k]), Median(ws[k]),
                cases[0].Name.c_str(), floor > 0 ? m / floor : -1.0, Median(paired[k]));
  }
  return 0;
}

void SetCheck(HWND dialog, int id, bool on) {
  SendDlgItemMessageW(dialog, id, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Starts demo mode through its command: fastest speed, all exercises of all sets.
bool StartDemo(const Running& r, HWND main) {
  PostMessageW(main, WM_COMMAND, 209, 0);
  HWND dialog = FindWindowOf(r.Info.dwProcessId, L"#32770", 15000);
  if (!dialog) return false;
  for (int id = 101; id <= 109; ++id) SetCheck(dialog, id, id == 109);
  for (int id = 201; id <= 203; ++id) SetCheck(dialog, id, id == 203);
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  return true;
}

// One round of a teacher's work in Tallybet: record a class folder, view the collection.
void TallybetRound(HWND main, const std::wstring& folder) {
  HWND source = GetDlgItem(main, 202);
  if (source) SendMessageW(source, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(folder.c_str()));
  SendMessageTimeoutW(main, WM_COMMAND, 305, 0, SMTO_ABORTIFHUNG, 20000, nullptr);
  SendMessageTimeoutW(main, WM_COMMAND, 402, 0, SMTO_ABORTIFHUNG, 20000, nullptr);
  SendMessageTimeoutW(main, WM_COMMAND, 405, 0, SMTO_ABORTIFHUNG, 20000, nullptr);
}

int MemoryCommand(int seconds, const std::vector<Case>& cases) {
  double floorStart = -1, floorUse = -1;
  for (size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    Prepare(c);
    Running r = Launch(c);
    double p = -1, d = -1;
    if (!r.Ok || !WaitPainted(r, p, d, 0)) {
      std::printf("memory case=%s FAILED (no window)\n", c.Name.c_str());
      Stop(r);
      continue;
    }
    HWND main = FindWindowOf(r.Info.dwProcessId, c.Class.c_str(), 10000);
    Sleep(3000);
    double start = WorkingSetMb(r.Info.hProcess);
    bool used = true;
    if (c.Use == "demo") used = main && StartDemo(r, main);
    DWORD end = GetTickCount() + static_cast<DWORD>(seconds) * 1000;
    std::wstring folder;
    if (c.Use.rfind("tallybet=", 0) == 0) folder = Wide(c.Use.substr(9));
    while (static_cast<LONG>(end - GetTickCount()) > 0) {
      if (WaitForSingleObject(r.Info.hProcess, 0) == WAIT_OBJECT_0) {
        used = false;
        break;
      }
      if (!folder.empty() && main) TallybetRound(main, folder);
      Sleep(2000);
    }
    double peak = -1;
    double after = WorkingSetMb(r.Info.hProcess, &peak);
    if (k == 0) {
      floorStart = start;
      floorUse = after;
    }
    std::printf("memory case=%s use=%s seconds=%d start_ws_mb=%.1f use_ws_mb=%.1f peak_ws_mb=%.1f "
                "start_over_%s_mb=%.1f use_over_%s_mb=%.1f%s\n",
                c.Name.c_str(), c.Use.c_str(), seconds, start, after, peak, cases[0].Name.c_str(),
                start - floorStart, cases[0].Name.c_str(), after - floorUse, used ? "" : " (use FAILED)");
    std::fflush(stdout);
    Stop(r);
    Sleep(300);
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: qbstartbench start RUNS CASE... | memory SECONDS CASE...\n");
    return 2;
  }
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    int n = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
    std::string s(n > 0 ? n - 1 : 0, '\0');
    if (n > 1) WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, &s[0], n, nullptr, nullptr);
    args.push_back(s);
  }
  std::vector<Case> cases;
  for (size_t i = 2; i < args.size(); ++i) {
    Case c;
    if (!ParseCase(args[i], c)) {
      std::fprintf(stderr, "bad case: %s\n", args[i].c_str());
      return 2;
    }
    cases.push_back(c);
  }
  QueryPerformanceFrequency(&Frequency);
  HANDLE map = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(PaintMarkBlock),
                                  kPaintMarkMapping);
  Block = map ? static_cast<PaintMarkBlock*>(MapViewOfFile(map, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(PaintMarkBlock)))
              : nullptr;
  MarkEvent = CreateEventW(nullptr, TRUE, FALSE, kPaintMarkEvent);
  if (!Block || !MarkEvent) {
    std::fprintf(stderr, "cannot create the shared block\n");
    return 2;
  }
  wchar_t self[MAX_PATH] = {0};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring library(self);
  library = library.substr(0, library.find_last_of(L"\\/") + 1) + L"qbpaintmark.dll";
  HMODULE dll = LoadLibraryW(library.c_str());
  auto proc = dll ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(dll, "QbPaintMarkHook")))
                  : nullptr;
  HHOOK hook = proc ? SetWindowsHookExW(WH_CALLWNDPROC, proc, dll, 0) : nullptr;
  if (!hook) {
    std::fprintf(stderr, "cannot install the paint-mark hook\n");
    return 2;
  }
  int status = args[0] == "start"    ? StartCommand(std::atoi(args[1].c_str()), cases)
               : args[0] == "memory" ? MemoryCommand(std::atoi(args[1].c_str()), cases)
                                     : 2;
  UnhookWindowsHookEx(hook);
  return status;
}
