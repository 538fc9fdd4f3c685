// Tallybet's entry: single instance, where the program and its data live, the settings of
// Tallybet.ini, the main window (a dialog of class "Quibbet32score") and the message loop.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <string>
#include <vector>

#include "resources/tallybet/resource.h"
#include "scorekeeper/core/keeper.h"
#include "scorekeeper/win/keeperwin.h"
#include "shared/core/files.h"
#include "shared/core/text.h"
#include "shared/core/version.h"
#include "shared/win/places.h"
#include "shared/win/services.h"

namespace qb {

namespace {

const wchar_t kClassName[] = L"Quibbet32score";

void ReadCommandLine() {
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  for (int i = 1; i < argc; ++i) {
    Arguments.push_back(argv[i]);
    if (i > 1) Parameters += " ";
    Parameters += Narrow(argv[i]);
  }
  LocalFree(argv);
  wchar_t path[MAX_PATH] = L"";
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  ProgramPath = Narrow(path);
  ProgramFolder = ProgramPath.substr(0, ProgramPath.rfind('\\') + 1);
}

// Under Wine, or in the Mac bundle (first parameter "macwineskin"), the program is not on a
// real Windows.
void DetectWine() {
  if (WineDetected()) RunningOnWindows = false;
  if (!Arguments.empty() && Arguments[0] == L"macwineskin") {
    MacBundle = true;
    RunningOnWindows = false;
  }
}

// Where the program and its data live, one cloud synchronisation, and the settings of
// Tallybet.ini.
void ReadLocationAndSettings() {
  DetectWine();
  CloudFolder = Narrow(CloudSyncFolder()) + "\\";
  DataFolder = ChooseDataFolder(GatherDataFolderFacts(ProgramPath, RunningOnWindows));
  CreateDirectoryW(Wide(DataFolder).c_str(), nullptr);
  StartKeeperServices();
  CloudSync = GetSetting("Syncing", "0") == "1";
  // A first start takes the settings and collections a Tallybet elsewhere left in the cloud,
  // when there is a cloud folder to take them from; without one the teacher, who never asked
  // for cloud sync, hears nothing about it.
  if (GetSetting("Version", "?") == "?") CloudSync = DesktopDropboxExists();
  KeeperCloudSync();
  SetSetting("Version", QB_RELEASE_STAMP);
  SetSetting("Program", ProgramPath);
  SetSetting("DataPath", DataFolder);
  SetSetting("Parms", Parameters);
  StudentSource = GetSetting("Student disk", "E:\\QB");
  DeleteOldSetup();
  CollectionName = ExpandCloud(GetSetting("QB Data file", "Data.qbo"));
  Balloons = GetSetting("Balloons", "1") == "1";
  CloudSync = GetSetting("Syncing", "0") == "1" && DesktopDropboxExists();
  BigWindow = GetSetting("Bigsize", "0") == "1";
  std::string expected = GetSetting("Expected", "7");
  ExpectedLevel = !expected.empty() && expected[0] >= '0' && expected[0] <= '9' ? expected[0] - '0' : 7;
  Datapath1 = GetSetting("Datapath1", "");
  Datapath2 = GetSetting("Datapath2", "");
  std::fill(std::begin(SelectedColumns), std::end(SelectedColumns), false);
}

// A collection named on the command line, then the window's boxes, lists and menu.
void ApplyArgumentsAndFillWindow() {
  SelectedCount = 0;
  CheckRadio(CMD_ALLEX, true);
  if (!Arguments.empty() && Arguments[0].size() > 3) {
    std::string arg = Narrow(Arguments[0]);
    std::string up = UpperAscii(arg);
    if (up.size() >= 4 && up.compare(up.size() - 4, 4, ".QBO") == 0) {
      CollectionName = arg;
      size_t at = up.find(UpperAscii(DataFolder));
      if (at != std::string::npos && !DataFolder.empty()) {
        std::string rest = arg.substr(at + DataFolder.size());
        if (rest.find('\\') == std::string::npos) CollectionName = rest;
      } else {
        std::string folder = arg.substr(0, arg.rfind('\\') + 1);
        std::string uf = UpperAscii(folder);
        if (uf != UpperAscii(DataFolder) && uf != UpperAscii(Datapath1) && uf != UpperAscii(Datapath2)) {
          Datapath1 = folder;
          SetSetting("Datapath1", folder);
        }
      }
    }
  }
  SetItemText(IDC_SOURCE, StudentSource);
  FillCollectionBox();
  ViewMode = true;
  UpdateViewRadios(true);
  ViewMode = false;
  UpdateViewRadios(false);
  SetInfo("If you are new to Tallybet, click F1 to read the help file");
  if (Validate()) {
    std::string info = InfoLine;
    LoadLists();
    ShowAll();
    SetInfo(info);
  }
  if (GetSetting("All", "1") == "0") PostMessageW(MainWindow, WM_COMMAND, CMD_SELEX, 0);
  SetUpMenu();
  AddDriveListHints();
}

void LoadFonts() {
  for (const wchar_t* name : {L"VERA", L"VERA2"}) {
    HRSRC res = FindResourceW(KeeperInstance, name, L"TTF");
    if (!res) continue;
    DWORD count = 0;
    AddFontMemResourceEx(LockResource(LoadResource(KeeperInstance, res)), SizeofResource(KeeperInstance, res), nullptr, &count);
  }
}

bool RegisterMainClass(HINSTANCE instance) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = MainProc;
  wc.cbWndExtra = DLGWINDOWEXTRA;
  wc.hInstance = instance;
  wc.hIcon = LoadIconW(instance, L"MAINICON");
  wc.hIconSm = LoadIconW(instance, L"MAINICON");
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = kClassName;
  return RegisterClassExW(&wc) != 0;
}

}  // namespace

}  // namespace qb

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  using namespace qb;
  KeeperInstance = instance;
  ReadCommandLine();

  // One Tallybet per desktop: a second start brings the first to the front.
  if (HWND other = FindWindowW(kClassName, nullptr)) {
    ShowWindow(other, SW_MINIMIZE);
    ShowWindow(other, SW_SHOWNORMAL);
    CenterDialog(other);
    return 0;
  }
  Hooks.Message = CoreMessage;
  Hooks.Pump = Pump;
  Hooks.FoundScoreFolder = FoundScoreFolder;
  MainWindow = nullptr;
  ScanClipboard();  // a stale block from before the start is dropped, not recorded

  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&icc);
  if (!RegisterMainClass(instance)) return 0;
  MainBrush = CreateSolidBrush(RGB(170, 255, 170));
  DialogBrush = CreateSolidBrush(RGB(255, 204, 255));
  LoadFonts();
  ReadLocationAndSettings();

  HWND window = CreateDialogParamW(instance, BigWindow ? L"MAIN2" : L"MAIN", nullptr, nullptr, 0);
  if (!window) return 0;
  MainWindow = window;
  SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(LoadIconW(instance, L"MAINICON")));
  SetTimer(window, 1, 500, nullptr);
  CenterDialog(window);
  AutoPlayQueryMessage();  // registers "QueryCancelAutoPlay"
  KeeperServicesWindowReady();
  ApplyArgumentsAndFillWindow();
  Tooltip = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_BALLOON | TTS_NOFADE | TTS_NOPREFIX,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr, instance, nullptr);
  ShowWindow(window, SW_SHOWNORMAL);
  BringWindowToTop(window);
  SetForegroundWindow(window);
  Accelerators = LoadAcceleratorsW(instance, L"MACC");
  BuildBalloons();
  SetCaption(kKeeperTitle);

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (!MainWindow || !IsWindow(MainWindow) || !TranslateAcceleratorW(MainWindow, Accelerators, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  return 0;
}
