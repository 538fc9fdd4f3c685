// Drives a running Tallybet from outside, the way a user would, for the e2e tests:
//   tallybet_driver wait                      wait (10 s) for the main window
//   tallybet_driver post ID | send ID         WM_COMMAND ID (posted / sent)
//   tallybet_driver notify ID CODE            WM_COMMAND from control ID with a notification code
//   tallybet_driver text ID                   print a control's text (0 = the window caption)
//   tallybet_driver settext ID TEXT           set a control's text
//   tallybet_driver list ID                   print the items of a list box, one a line
//   tallybet_driver select ID INDEX           select a list item and notify the window
//   tallybet_driver highlight ID I...         highlight items of a multiple-selection list
//   tallybet_driver checked ID                print 1 when a button is checked, else 0
//   tallybet_driver clip FILE                 put the text of FILE (UTF-8) on the clipboard
//   tallybet_driver clipas CLASS FILE SECS    put FILE on the clipboard from a window of class CLASS
//                                             and keep that window for SECS seconds
//   tallybet_driver getclip                   print the clipboard text
//   tallybet_driver arrive L | remove L       a volume L: arrives / is removed
//   tallybet_driver box [TIMEOUT]             wait for a message box; print its text
//   tallybet_driver answer ID                 press button ID (1 OK, 6 Yes, 7 No) of the message box
//   tallybet_driver dialog TITLE [TIMEOUT]    wait for a window with this title; print its edit text
//   tallybet_driver closedialog TITLE         close that window (IDCANCEL)
//   tallybet_driver focus ID                  give a control the keyboard focus
//   tallybet_driver dlgclick TITLE ID         click button ID of the window TITLE
//   tallybet_driver savefile TITLE PATH       type PATH into the file dialog TITLE and press Save
//   tallybet_driver menubar                   print the menu bar: id, kind and text of each item
//   tallybet_driver dlgitem TITLE ID          print the text of control ID of the window TITLE
//   tallybet_driver dlgchecked TITLE ID       print 1 when button ID of the window TITLE is checked, else 0
//   tallybet_driver startbox TIMEOUT ID       before the main window exists: wait for Tallybet's message
//                                             box, print its text and press button ID
#include <windows.h>
#include <dbt.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

HWND Main() { return FindWindowW(L"Quibbet32score", nullptr); }

void Print(const std::wstring& text) {
  int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &out[0], n, nullptr, nullptr);
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fputc('\n', stdout);
}

std::wstring Text(HWND w) {
  DWORD_PTR length = 0;
  SendMessageTimeoutW(w, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length);
  std::wstring s(length + 1, L'\0');
  DWORD_PTR got = 0;
  SendMessageTimeoutW(w, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(&s[0]), SMTO_ABORTIFHUNG, 5000, &got);
  s.resize(got);
  return s;
}

std::wstring Wide(const char* s) {
  int n = MultiByteToWideChar(CP_UTF8, 0, s, -1, nullptr, 0);
  std::wstring w(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s, -1, &w[0], n);
  w.resize(n > 0 ? n - 1 : 0);
  return w;
}

struct Found { DWORD Pid; const wchar_t* Title; HWND Window; };

BOOL CALLBACK FindBox(HWND w, LPARAM p) {
  auto* f = reinterpret_cast<Found*>(p);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if ((f->Pid && pid != f->Pid) || !IsWindowVisible(w)) return TRUE;
  wchar_t cls[64] = L"";
  GetClassNameW(w, cls, 64);
  std::wstring title = Text(w);
  if (f->Title ? title == f->Title : (lstrcmpW(cls, L"#32770") == 0 && title == L" Tallybet (Quibbet's Score Processor)")) {
    f->Window = w;
    return FALSE;
  }
  return TRUE;
}

// A window of the running Tallybet (of any process when anyProcess, for the time before its
// main window exists).
HWND WaitWindow(const wchar_t* title, int seconds, bool anyProcess = false) {
  HWND main = Main();
  if (!main && !anyProcess) return nullptr;
  Found f{0, title, nullptr};
  if (main) GetWindowThreadProcessId(main, &f.Pid);
  for (int i = 0; i < seconds * 10; ++i) {
    EnumWindows(FindBox, reinterpret_cast<LPARAM>(&f));
    if (f.Window) return f.Window;
    Sleep(100);
  }
  return nullptr;
}

BOOL CALLBACK PrintStatics(HWND w, LPARAM) {
  wchar_t cls[64] = L"";
  GetClassNameW(w, cls, 64);
  if (lstrcmpiW(cls, L"Static") == 0 || lstrcmpiW(cls, L"Edit") == 0) {
    std::wstring t = Text(w);
    if (!t.empty()) Print(t);
  }
  return TRUE;
}

void SendVolume(HWND main, char letter, WPARAM event) {
  DEV_BROADCAST_VOLUME v{};
  v.dbcv_size = sizeof v;
  v.dbcv_devicetype = DBT_DEVTYP_VOLUME;
  v.dbcv_unitmask = 1u << (letter - 'A');
  DWORD_PTR result = 0;
  SendMessageTimeoutW(main, WM_DEVICECHANGE, event, reinterpret_cast<LPARAM>(&v), SMTO_ABORTIFHUNG, 10000, &result);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  std::wstring cmd = argv[1];
  auto arg = [&](int i) { return i < argc ? std::wstring(argv[i]) : std::wstring(); };
  auto num = [&](int i) { return i < argc ? _wtoi(argv[i]) : 0; };
  if (cmd == L"wait") {
    for (int i = 0; i < 100; ++i) {
      if (HWND w = Main(); w && IsWindowVisible(w)) return 0;
      Sleep(100);
    }
    return 1;
  }
  if (cmd == L"startbox") {
    HWND box = WaitWindow(nullptr, num(2), true);
    if (!box) {
      std::fprintf(stderr, "no message box\n");
      return 1;
    }
    EnumChildWindows(box, PrintStatics, 0);
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(num(3), BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, num(3))));
    return 0;
  }
  HWND main = Main();
  if (!main) {
    std::fprintf(stderr, "no Tallybet window\n");
    return 1;
  }
  DWORD_PTR result = 0;
  if (cmd == L"post") return PostMessageW(main, WM_COMMAND, num(2), 0) ? 0 : 1;
  if (cmd == L"send") return SendMessageTimeoutW(main, WM_COMMAND, num(2), 0, SMTO_ABORTIFHUNG, 30000, &result) ? 0 : 1;
  if (cmd == L"notify")
    return PostMessageW(main, WM_COMMAND, MAKEWPARAM(num(2), num(3)), reinterpret_cast<LPARAM>(GetDlgItem(main, num(2)))) ? 0 : 1;
  if (cmd == L"text") {
    Print(Text(num(2) ? GetDlgItem(main, num(2)) : main));
    return 0;
  }
  if (cmd == L"settext") {
    std::wstring t = arg(3);
    SendMessageTimeoutW(GetDlgItem(main, num(2)), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t.c_str()), SMTO_ABORTIFHUNG, 5000, &result);
    return 0;
  }
  if (cmd == L"list") {
    HWND list = GetDlgItem(main, num(2));
    int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      int length = static_cast<int>(SendMessageW(list, LB_GETTEXTLEN, i, 0));
      std::wstring s(static_cast<size_t>(length) + 1, L'\0');
      SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&s[0]));
      s.resize(static_cast<size_t>(length));
      Print(s);
    }
    return 0;
  }
  if (cmd == L"select") {
    HWND list = GetDlgItem(main, num(2));
    SendMessageW(list, LB_SETCURSEL, num(3), 0);
    SendMessageTimeoutW(main, WM_COMMAND, MAKEWPARAM(num(2), LBN_SELCHANGE), reinterpret_cast<LPARAM>(list), SMTO_ABORTIFHUNG, 30000, &result);
    return 0;
  }
  if (cmd == L"highlight") {
    HWND list = GetDlgItem(main, num(2));
    SendMessageW(list, LB_SETSEL, FALSE, -1);
    for (int i = 3; i < argc; ++i) SendMessageW(list, LB_SETSEL, TRUE, num(i));
    return 0;
  }
  if (cmd == L"checked") {
    std::printf("%d\n", SendMessageW(GetDlgItem(main, num(2)), BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0);
    return 0;
  }
  if (cmd == L"menubar") {
    HMENU menu = GetMenu(main);
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
      wchar_t text[128] = L"";
      MENUITEMINFOW mi{};
      mi.cbSize = sizeof mi;
      mi.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | MIIM_BITMAP | MIIM_SUBMENU;
      mi.dwTypeData = text;
      mi.cch = 127;
      GetMenuItemInfoW(menu, i, TRUE, &mi);
      std::wstring kind = mi.hSubMenu ? L"popup" : (mi.fType & MFT_OWNERDRAW) ? L"ownerdraw"
                          : (mi.fType & MFT_BITMAP) || mi.hbmpItem ? L"bitmap" : L"item";
      Print(std::to_wstring(mi.hSubMenu ? 0 : mi.wID) + L"|" + kind + L"|" + text);
    }
    return 0;
  }
  if (cmd == L"focus") {
    DWORD thread = GetWindowThreadProcessId(main, nullptr);
    AttachThreadInput(GetCurrentThreadId(), thread, TRUE);
    SetFocus(GetDlgItem(main, num(2)));
    AttachThreadInput(GetCurrentThreadId(), thread, FALSE);
    return 0;
  }
  if (cmd == L"clip") {
    FILE* f = _wfopen(argv[2], L"rb");
    if (!f) return 1;
    std::string bytes;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    std::fclose(f);
    std::wstring w = Wide(bytes.c_str());
    for (int i = 0; i < 50 && !OpenClipboard(nullptr); ++i) Sleep(100);
    EmptyClipboard();
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, (w.size() + 1) * sizeof(wchar_t));
    memcpy(GlobalLock(mem), w.c_str(), (w.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(mem);
    SetClipboardData(CF_UNICODETEXT, mem);
    CloseClipboard();
    return 0;
  }
  if (cmd == L"clipas") {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = argv[2];
    RegisterClassW(&wc);
    HWND owner = CreateWindowW(argv[2], L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, wc.hInstance, nullptr);
    FILE* f = _wfopen(argv[3], L"rb");
    if (!owner || !f) return 1;
    std::string bytes;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    std::fclose(f);
    std::wstring w = Wide(bytes.c_str());
    for (int i = 0; i < 50 && !OpenClipboard(owner); ++i) Sleep(100);
    EmptyClipboard();
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, (w.size() + 1) * sizeof(wchar_t));
    memcpy(GlobalLock(mem), w.c_str(), (w.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(mem);
    SetClipboardData(CF_UNICODETEXT, mem);
    CloseClipboard();
    DWORD end = GetTickCount() + num(4) * 1000;
    while (GetTickCount() < end) {
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
      Sleep(50);
    }
    return 0;
  }
  if (cmd == L"getclip") {
    for (int i = 0; i < 50 && !OpenClipboard(nullptr); ++i) Sleep(100);
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      Print(static_cast<const wchar_t*>(GlobalLock(data)));
      GlobalUnlock(data);
    }
    CloseClipboard();
    return 0;
  }
  if (cmd == L"arrive" || cmd == L"remove") {
    SendVolume(main, static_cast<char>(towupper(argv[2][0])), cmd == L"arrive" ? DBT_DEVICEARRIVAL : DBT_DEVICEREMOVECOMPLETE);
    return 0;
  }
  if (cmd == L"box") {
    HWND box = WaitWindow(nullptr, argc > 2 ? num(2) : 10);
    if (!box) {
      std::fprintf(stderr, "no message box\n");
      return 1;
    }
    EnumChildWindows(box, PrintStatics, 0);
    return 0;
  }
  if (cmd == L"answer") {
    HWND box = WaitWindow(nullptr, 5);
    if (!box) return 1;
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(num(2), BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, num(2))));
    return 0;
  }
  if (cmd == L"dialog") {
    HWND dialog = WaitWindow(argv[2], argc > 3 ? num(3) : 10);
    if (!dialog) {
      std::fprintf(stderr, "no dialog\n");
      return 1;
    }
    EnumChildWindows(dialog, PrintStatics, 0);
    return 0;
  }
  if (cmd == L"dlgclick") {
    HWND dialog = WaitWindow(argv[2], 10);
    if (!dialog) return 1;
    HWND button = GetDlgItem(dialog, num(3));
    SendMessageTimeoutW(button, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 5000, &result);
    return 0;
  }
  if (cmd == L"savefile") {
    HWND dialog = WaitWindow(argv[2], 15);
    if (!dialog) {
      std::fprintf(stderr, "no file dialog\n");
      return 1;
    }
    std::wstring path = arg(3);
    HWND name = GetDlgItem(dialog, 1148);  // the file-name box of the common dialog
    if (!name) name = GetDlgItem(dialog, 1152);
    if (!name) return 1;
    SendMessageTimeoutW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()), SMTO_ABORTIFHUNG, 5000, &result);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    return 0;
  }
  if (cmd == L"dlgitem" || cmd == L"dlgchecked") {
    HWND dialog = WaitWindow(argv[2], 10);
    if (!dialog) return 1;
    HWND item = GetDlgItem(dialog, num(3));
    if (!item) return 1;
    if (cmd == L"dlgitem") Print(Text(item));
    else std::printf("%d\n", SendMessageW(item, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0);
    return 0;
  }
  if (cmd == L"closedialog") {
    HWND dialog = WaitWindow(argv[2], 5);
    if (!dialog) return 1;
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    return 0;
  }
  return 2;
}
