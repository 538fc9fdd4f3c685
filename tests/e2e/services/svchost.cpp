// Test host of the shared services: a small Win32 program that carries the same service code
// and dialog templates as the tutor and Tallybet, so that the e2e tests can drive each service
// under Wine on its own.
//
//   qbsvchost.exe MODE DATAFOLDER [keeper] [FIRST LAST]
// MODE: sync (one cloud synchronisation), cloud, update (the update dialog), check (manual
// check), autocheck, copy, view, view2, screen, about, register, tutorwindow (a stand-in window
// of the tutor's class for the launcher test).
#include <windows.h>

#include <cstdio>
#include <string>

#include "shared/win/services.h"
#include <shellapi.h>

using namespace qb;

namespace {

bool Syncing = true;
std::wstring IniPath;
const wchar_t* Section = L"Quibbet";

std::string Read(const std::string& key, const std::string& def) {
  wchar_t buf[300];
  GetPrivateProfileStringW(Section, Wide(key).c_str(), Wide(def).c_str(), buf, 300, IniPath.c_str());
  return Narrow(buf);
}
void Write(const std::string& key, const std::string& value) {
  WritePrivateProfileStringW(Section, Wide(key).c_str(), Wide(value).c_str(), IniPath.c_str());
}

LRESULT CALLBACK MainProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == AutoPlayQueryMessage() && msg) return TRUE;
  if (msg == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(w, msg, wp, lp);
}

HWND MakeMain(const wchar_t* cls, const wchar_t* title, bool visible) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = MainProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = cls;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  RegisterClassW(&wc);
  HMENU menu = CreateMenu();
  AppendMenuW(menu, MF_STRING, 314, L"Clou&d sync...");
  HWND w = CreateWindowW(cls, title, WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr, menu, wc.hInstance, nullptr);
  if (visible) ShowWindow(w, SW_SHOWNORMAL);
  return w;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  // Without arguments (as the launcher starts "Quibbet.exe") it stands in for the tutor.
  std::wstring mode = argc > 1 ? argv[1] : L"tutorwindow", data = argc > 2 ? argv[2] : L".";
  if (data.back() != L'\\') data += L'\\';
  bool keeper = argc > 3 && std::wstring(argv[3]) == L"keeper";
  int nameAt = keeper ? 4 : 3;
  std::string first = argc > nameAt ? Narrow(argv[nameAt]) : "Anna";
  std::string last = argc > nameAt + 1 ? Narrow(argv[nameAt + 1]) : "Green";
  Section = keeper ? L"Tallybet" : L"Quibbet";
  IniPath = data + (keeper ? L"Tallybet.ini" : L"QB.ini");

  if (mode == L"tutorwindow") {
    HWND w = MakeMain(L"Quibbet32rmx", L"Quibbet stand-in", true);
    ShowWindow(w, SW_MINIMIZE);
    MSG m;
    while (GetMessageW(&m, nullptr, 0, 0) > 0) {
      TranslateMessage(&m);
      DispatchMessageW(&m);
    }
    return 0;
  }

  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  ServicesHost host;
  host.Keeper = keeper;
  host.Main = MakeMain(L"QuibbetServicesHost", keeper ? L"Tallybet services host" : L"Quibbet services host",
                       mode != L"sync" && mode != L"register");
  host.DataFolder = data;
  host.ProgramPath = path;
  std::wstring folder = path;
  host.ProgramFolder = folder.substr(0, folder.rfind(L'\\') + 1);
  Syncing = Read("Syncing", "1") == "1";
  host.Syncing = &Syncing;
  host.ReadSetting = Read;
  host.WriteSetting = Write;
  host.ShowBanner = [](const std::string& text) {
    SetWindowTextW(Services.Main, Wide(text.empty() ? "Quibbet services host" : "Banner: " + text).c_str());
  };
  host.RestoreCaption = [] { SetWindowTextW(Services.Main, L" Quibbet services host"); };
  host.DataOnFlashDrive = Read("OnFlash", "0") == "1";
  ServicesInit(host);
  UpdateCloudMenu();

  StudentInfo student;
  student.First = first;
  student.Last = last;
  student.Codes = {"AEM", "AEN", "BF", "BFA", "GHC"};
  student.Titles = {"Syllogism translations (easier)", "Syllogism translations (harder)", "Truth tables",
                    "Truth tables (harder)", "Propositional proofs"};

  if (mode == L"sync") CloudSynchronise();
  else if (mode == L"cloud") ShowCloudDialog();
  else if (mode == L"update") ShowUpdateDialog();
  else if (mode == L"check") CheckForUpdate(true);
  else if (mode == L"autocheck") AutomaticUpdateCheck();
  else if (mode == L"copy") ShowCopyDialog(host.Main);
  else if (mode == L"view") ShowScoreView(host.Main, student, false);
  else if (mode == L"view2") ShowScoreView(nullptr, student, true);
  else if (mode == L"about") ShowAboutBox(host.Main);
  else if (mode == L"register") RegisterFileType();
  else if (mode == L"screen") {
    std::string lines[24];
    for (int i = 1; i <= 23; ++i) lines[i] = std::string(120, ' ');
    lines[2] = "\xB5P \xC4 Q, P \xC1 Q          \xC0(A \xC2 B) \xC3 C";
    lines[22] = "Exercise GHC - propositional proofs";
    lines[23] = "Press the space bar for the next problem.";
    ShowCaptureDialog(host.Main, "Quibbet - Set G (GHC)", lines, 23);
  }
  // Keep the clipboard alive for the test to read once the dialog has gone.
  if (mode == L"view" || mode == L"view2") {
    DWORD start = GetTickCount();
    while (GetTickCount() - start < 1500) {
      PumpPending();
      Sleep(50);
    }
  }
  DestroyWindow(host.Main);
  return 0;
}
