// Program entry of the tutor: opened-file check, single instance, the main window, its answer
// box and balloon window, the start-up sequence and the message loop.
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>
#include <shellapi.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "shared/core/version.h"
#include "resources/tutor/resource.h"
#include "shared/core/text.h"
#include "shared/core/files.h"
#include "tutor/win/colors.h"
#include "tutor/engine/alphabet.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/page.h"
#include "tutor/engine/paintcalc.h"
#include "tutor/engine/script.h"
#include "tutor/engine/sets.h"
#include "tutor/engine/titleline.h"
#include "tutor/win/firstrun.h"
#include "tutor/win/fonts.h"
#include "tutor/win/logo.h"
#include "tutor/engine/shell.h"
#include "tutor/win/mainwindow.h"
#include "tutor/win/services_tutor.h"
#include "tutor/win/qbini.h"
#include "tutor/win/starttrace.h"
#include "shared/win/places.h"
#include "shared/win/wintext.h"

namespace qb {

namespace {

void ReadCommandLine() {
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (argv) {
    for (int i = 1; i < count; ++i) Arguments.push_back(Narrow(argv[i]));
    LocalFree(argv);
  }
  wchar_t path[MAX_PATH * 2] = {0};
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH * 2);
  ProgramPath = Narrow(std::wstring(path, n));
}

std::string JoinedArguments() {
  std::string joined;
  for (size_t i = 0; i < Arguments.size(); ++i) {
    if (i) joined += ' ';
    joined += Arguments[i];
  }
  return joined;
}

HMENU ToolsMenu() { return GetSubMenu(GetMenu(MainWindow), 2); }

// Where the program runs from and how it was started.
DataFolderFacts WorkOutPlace() {
  DataFolderFacts facts = GatherDataFolderFacts(ProgramPath, RealWindows);
  InInternetCache = facts.InInternetCache;
  OnWindowsDrive = facts.OnWindowsDrive;
  OnRemovableDrive = false;
  if (ProgramPath.size() >= 3 && ProgramPath[1] == ':') {
    std::string root = ProgramPath.substr(0, 3);
    OnRemovableDrive = GetDriveTypeW(Wide(root).c_str()) == DRIVE_REMOVABLE;
  }
  StartedByUpdater = !Arguments.empty() && Arguments[0] == "start";
  StartLetter = ' ';
  if (StartedByUpdater && Arguments.size() >= 2 && Arguments[1].size() == 1)
    StartLetter = Arguments[1][0];
  LogoReserve = 0;
  return facts;
}

// The keys every start writes (still pending until the first paint).
bool StartKeysPending = false;
bool FirstPainted = false;

void WriteStartKeys() {
  if (!StartKeysPending) return;
  StartKeysPending = false;
  WriteSettings({{"Version", kVersionStamp},
                 {"Program", ProgramPath},
                 {"DataPath", DataFolder},
                 {"Parms", JoinedArguments()}});
  StartStamp("start keys written");
}

// The balloon window of the menu-bar help. The common controls are loaded only for it, so it is
// made once the start dialog is over (balloons do not show while a dialog is up); until then
// rebuilding the balloons finds no window and does nothing.
void CreateBalloonWindow() {
  if (BalloonWindow) return;
  INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  BalloonWindow = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr,
                                  WS_POPUP | TTS_BALLOON | TTS_NOPREFIX | TTS_NOFADE, 0, 0, 0, 0,
                                  MainWindow, nullptr, Instance, nullptr);
  StartStamp("balloon window");
}

// Loads the common controls library in the background while the student reads the first screen,
// so that the balloon window is quick to make later.
DWORD WINAPI PreloadCommonControls(LPVOID) {
  LoadLibraryW(L"comctl32.dll");
  return 0;
}

void DeleteSupplementCopies() {
  RemoveFile(DataFolder + "docs\\Manual.pdf");
  for (int n = 1; n <= 15; ++n) RemoveFile(DataFolder + "docs\\" + std::to_string(n) + ".pdf");
}

void RunStartupSequence() {
  // Environment.
  RealWindows = !WineDetected();
  StartStamp("sequence: Wine test");
  if (!Arguments.empty() && Arguments[0] == "macwineskin") {
    MacBundle = true;
    RealWindows = false;
  } else {
    DeleteMenu(GetMenu(MainWindow), CMD_MACHELP, MF_BYCOMMAND);
  }
  ClearScreen();
  // Program folder.
  size_t slash = ProgramPath.rfind('\\');
  ProgramFolder = slash == std::string::npos ? std::string() : ProgramPath.substr(0, slash + 1);
  // Tools items that depend on the surroundings.
  if (IsFile(ProgramFolder + "Tallybet.exe")) {
    AppendMenuW(ToolsMenu(), MF_SEPARATOR, 0, nullptr);
    AppendMenuW(ToolsMenu(), MF_STRING, CMD_RUNTALLYBET, L"&Run Tallybet");
  }
  if (MacBundle) {
    AppendMenuW(ToolsMenu(), MF_SEPARATOR, 0, nullptr);
    AppendMenuW(ToolsMenu(), MF_STRING, CMD_RUNWINPROGRAM, L"Run &Windows programs");
  }
  // Owner-drawn title item; only its status text matters.
  AppendMenuW(GetMenu(MainWindow), MF_OWNERDRAW, CMD_TITLEITEM, nullptr);
  DrawMenuBar(MainWindow);
  StartStamp("sequence: menus");
  // Embedded fonts.
  LoadEmbeddedFonts();
  StartStamp("sequence: fonts");
  // The page painted now (it needs only the fonts and the menu bar), before the data folder is
  // looked at and the start dialog is made, so that the window shows its page at once instead
  // of an empty frame; the logo comes with the dialog, as before.
  LogoHeldBack = true;
  UpdateWindow(MainWindow);
  LogoHeldBack = false;
  StartStamp("sequence: page painted");
  // Where we are; the data folder.
  DataFolder = ChooseDataFolder(WorkOutPlace());
  CreateFolder(DataFolder);  // failure ignored: reads then give their defaults
  StartStamp("sequence: data folder");
  // No "First" yet: the settings file may come from the cloud folder.
  PullSettingsOnFirstStart();
  StartStamp("sequence: settings pulled");
  // Just updated ("start 0"): the product-name logo, then the update banner.
  if (StartLetter == '0') {
    LogoPenWidth = 2 + std::rand() % 12;
    if (LogoStyle % 2 == 0) ++LogoStyle;
    HDC dc = GetDC(MainWindow);
    DrawLogo(dc, 0);
    ReleaseDC(MainWindow, dc);
    ShellSleep(2000);
    ShowBanner("You now have the " QB_RELEASE_TEXT " Quibbet!");
    ShellSleep(2000);
  }
  if (StartLetter < 'A' || StartLetter > 'R') StartLetter = ' ';
  // The shared services learn where the tutor lives; the score-file association.
  StartTutorServices();
  StartStamp("sequence: services (file type)");
  // The student; the saved exercise state.
  ReadStudent();
  RestoreSavedState();
  StartStamp("sequence: student read");
  // Keys written at every start, in one rewrite of the file: once the first page is painted.
  StartKeysPending = true;
  if (FirstPainted) WriteStartKeys();
  // The page blank again (not repainted); reseed; a fresh logo style.
  for (int line = 1; line <= kPageLines; ++line) Page.ScreenLines[line].assign(kLineBytes, ' ');
  std::srand(static_cast<unsigned>(std::time(nullptr)) ^ GetTickCount());
  LogoStyle = std::rand() % 10;
  // A student known only in part is forgotten; the start dialog; the first run for a
  // new student, else the remaining settings (ending with the touch check).
  CompleteStudentOrClear();
  StartStamp("sequence: student completed");
  if (!StartedByUpdater) AskStartQuestion();
  StartStamp("sequence: start dialog ended");
  WriteStartKeys();  // still pending when nothing has painted yet (no start dialog)
  CreateBalloonWindow();
  if (LogoReserve == -1 || !MainWindowAlive()) return;
  if (Script.StrVar['n'].empty()) RunFirstRun();
  else ReadAndApplySettings();
  StartStamp("sequence: first run or settings");
  if (!MainWindowAlive()) return;
  DeleteSupplementCopies();
  // Screen font: a plain Wine layer always uses the embedded serif face; then the face is
  // confirmed; the Options texts; the menu pictures.
  if (!RealWindows && !MacBundle) Paint.MainFace = "Bitstream Vera Serif";
  ConfirmFace(Paint.MainFace);
  SetOptionsMenuTexts();
  GiveMenuPictures();
  StartStamp("sequence: face, menu texts, pictures");
  // Demo mode is reached only through its command arriving as a message.
  DeleteMenu(GetMenu(MainWindow), CMD_DEMO, MF_BYCOMMAND);
  DrawMenuBar(MainWindow);
  StartupMode.clear();
  // The menu-bar guide when no set is wanted; else the set asked for on the command line
  // ("start X") or the last set used, with its saved points (loading resets them).
  if (Script.CurrentSet == ' ' && StartLetter == ' ') {
    ShowMenuBarGuide();
  } else {
    bool restore = StartLetter == ' ';
    if (!restore) Script.CurrentSet = StartLetter;
    LoadSet(Script.CurrentSet);
    if (restore) RestoreExerciseState(ReadSetting("Exercise", ""));
    Script.IntVar['w'] = 99;
    ShowExerciseHeading();
    UpdateTitleLine();
    UpdateExerciseMenuChecks();
  }
  // Cloud sync and, when due, the automatic update check.
  TutorServicesStarted();
  StartStamp("sequence: services started");
  StartTraceWrite();
}

}  // namespace

void AfterFirstPaint() {
  if (FirstPainted) return;
  FirstPainted = true;
  WriteStartKeys();
  if (HANDLE thread = CreateThread(nullptr, 0, PreloadCommonControls, nullptr, 0, nullptr))
    CloseHandle(thread);
}

void LoadEmbeddedFonts() {
  static const wchar_t* const kFonts[] = {L"QB0000", L"QB9999", L"Vera", L"Vera2"};
  for (const wchar_t* name : kFonts) {
    HRSRC found = FindResourceW(Instance, name, L"TTF");
    if (!found) continue;
    HGLOBAL loaded = LoadResource(Instance, found);
    void* data = loaded ? LockResource(loaded) : nullptr;
    DWORD size = SizeofResource(Instance, found);
    if (!data || size == 0) continue;
    DWORD installed = 0;
    AddFontMemResourceEx(data, size, nullptr, &installed);
  }
}

}  // namespace qb

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  using namespace qb;
  Instance = instance;
  StartStamp("WinMain entered");
  ReadCommandLine();

  // Opened-file check.
  MainWindow = GetDesktopWindow();
  if (!Arguments.empty()) {
    std::string a = UpperAscii(Arguments[0]);
    if (a.find("NAME.QB") != std::string::npos) return 0;
    if (a.find("\\SCORE.QB") != std::string::npos) {
      DataFolder = a.substr(0, a.size() >= 8 ? a.size() - 8 : 0);
      LoadEmbeddedFonts();
      return RunScoreViewer();
    }
  }

  StartupMode = "@";
  LogoStyle += 1;

  // Single instance: restore the running tutor and end.
  if (HWND other = FindWindowW(kMainClass, nullptr)) {
    MainWindow = other;
    ShowWindow(other, SW_MINIMIZE);
    ShowWindow(other, SW_SHOWNORMAL);
    PlaceMainWindow();
    return 0;
  }

  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = MainWindowProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconW(instance, L"MAINICON");
  wc.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, 16, 16, 0));
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = nullptr;  // the window paints its whole client area
  wc.lpszMenuName = L"QB";
  wc.lpszClassName = kMainClass;
  if (!RegisterClassExW(&wc)) return 0;
  StartStamp("class registered");

  // Created where the placement rule puts it (it is still hidden), so that it is not resized
  // before it is first shown; the placement rule then finds it in place.
  RECT place = StandardPlace();
  MainWindow = CreateWindowExW(0, kMainClass, Wide(kWelcomeCaption).c_str(), WS_OVERLAPPEDWINDOW,
                               place.left, place.top, place.right - place.left,
                               place.bottom - place.top, nullptr, nullptr, instance, nullptr);
  if (!MainWindow) return 0;
  StartStamp("window created");
  PlaceMainWindow();
  ApplyColorScheme();
  QueryCancelAutoPlayMessage = RegisterWindowMessageW(L"QueryCancelAutoPlay");
  StartStamp("placed, colours");

  ShowWindow(MainWindow, SW_SHOWNORMAL);
  BringWindowToTop(MainWindow);
  SetForegroundWindow(MainWindow);
  StartStamp("shown");

  AnswerBox = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | ES_WANTRETURN, 2, 300, 300, 23,
                              MainWindow, reinterpret_cast<HMENU>(IDC_ANSWERBOX), instance,
                              nullptr);
  Accelerators = LoadAcceleratorsW(instance, L"QB");
  std::srand(static_cast<unsigned>(std::time(nullptr)));

  StartStamp("answer box, accelerators");
  RunStartupSequence();

  MSG msg;
  // After an Alt accelerator (Alt+S, Alt+T, ...) the release of Alt must not put the menu bar
  // into keyboard mode, as it would if the window saw a lone Alt press and release.
  bool swallowAltUp = false;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (msg.message == WM_SYSKEYDOWN && msg.wParam == VK_MENU) swallowAltUp = false;
    if (swallowAltUp && (msg.message == WM_SYSKEYUP || msg.message == WM_KEYUP) &&
        msg.wParam == VK_MENU) {
      swallowAltUp = false;
      continue;
    }
    if (Accelerators && TranslateAcceleratorW(MainWindow, Accelerators, &msg)) {
      if (msg.message == WM_SYSKEYDOWN) swallowAltUp = true;
      continue;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}
