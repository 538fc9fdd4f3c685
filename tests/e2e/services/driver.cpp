// e2e driver: finds windows by caption, reads and sets controls, clicks buttons and sends the
// device-change message of an inserted drive. One action per run; prints what it reads.
//   qbsvcdriver wait CAPTION [SECONDS]        wait until a top-level window with this caption exists
//   qbsvcdriver waitprefix PREFIX [SECONDS]   the same for a caption beginning with PREFIX
//   qbsvcdriver gone CAPTION [SECONDS]        wait until it has gone
//   qbsvcdriver caption CLASS                 print the caption of the top-level window of a class
//   qbsvcdriver text CAPTION ID               print the text of a control (list boxes: every entry)
//   qbsvcdriver click CAPTION ID              click a button (posted BM_CLICK)
//   qbsvcdriver check CAPTION ID              tick a check box and tell the dialog
//   qbsvcdriver select CAPTION ID INDEX       select a list entry and notify the dialog
//   qbsvcdriver selecttext CAPTION ID START END   select characters of an edit box
//   qbsvcdriver post CAPTION ID MSG           post a message to a control
//   qbsvcdriver focus CAPTION ID              give a control the focus (through the dialog)
//   qbsvcdriver mouse CAPTION ID              a mouse movement over a control
//   qbsvcdriver drive CAPTION LETTER [remove] the device-change message of a volume
//   qbsvcdriver msgbox CAPTION [SECONDS]      wait for a message box: print its text
//   qbsvcdriver answer CAPTION BUTTONID       answer the message box with that button
//   qbsvcdriver clipboard                     print the clipboard text
//   qbsvcdriver classinfo CLASS              count of windows of a class and "iconic"/"normal"
//   qbsvcdriver command CLASS ID              post a menu command to the window of a class
//   qbsvcdriver dialogs                       list visible top-level windows
#include <windows.h>
#include <dbt.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Print(const std::wstring& s) {
  std::string out;
  for (wchar_t w : s) {
    if (w == L'\r') continue;
    if (w < 128) out += static_cast<char>(w);
    else {
      char buf[16];
      snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(w));
      out += buf;
    }
  }
  printf("%s\n", out.c_str());
  fflush(stdout);
}

struct Finder {
  std::wstring Caption;
  bool Prefix = false;
  bool MessageBoxOnly = false;
  HWND Found = nullptr;
};

BOOL CALLBACK EnumTop(HWND w, LPARAM lp) {
  Finder* f = reinterpret_cast<Finder*>(lp);
  if (!IsWindowVisible(w)) return TRUE;
  wchar_t text[512] = L"", cls[64] = L"";
  GetWindowTextW(w, text, 512);
  GetClassNameW(w, cls, 64);
  if (f->MessageBoxOnly && (wcscmp(cls, L"#32770") != 0 || !GetDlgItem(w, 0xFFFF))) return TRUE;
  std::wstring t = text;
  bool match = f->Prefix ? t.compare(0, f->Caption.size(), f->Caption) == 0 : t == f->Caption;
  if (match) {
    f->Found = w;
    return FALSE;
  }
  return TRUE;
}

HWND Find(const std::wstring& caption, bool prefix = false, bool box = false) {
  Finder f;
  f.Caption = caption;
  f.Prefix = prefix;
  f.MessageBoxOnly = box;
  EnumWindows(EnumTop, reinterpret_cast<LPARAM>(&f));
  return f.Found;
}

HWND WaitFor(const std::wstring& caption, double seconds, bool prefix = false, bool box = false) {
  DWORD start = GetTickCount();
  for (;;) {
    if (HWND w = Find(caption, prefix, box)) return w;
    if (GetTickCount() - start > seconds * 1000) return nullptr;
    Sleep(100);
  }
}

std::wstring WindowText(HWND w) {
  wchar_t cls[64] = L"";
  GetClassNameW(w, cls, 64);
  if (_wcsicmp(cls, L"ListBox") == 0) {
    std::wstring all;
    int n = static_cast<int>(SendMessageW(w, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      wchar_t item[512] = L"";
      SendMessageW(w, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item));
      all += item;
      all += L"\n";
    }
    int sel = static_cast<int>(SendMessageW(w, LB_GETCURSEL, 0, 0));
    all += L"(selected " + std::to_wstring(sel) + L")";
    return all;
  }
  int n = static_cast<int>(SendMessageW(w, WM_GETTEXTLENGTH, 0, 0));
  std::wstring s(static_cast<size_t>(n) + 1, L'\0');
  SendMessageW(w, WM_GETTEXT, n + 1, reinterpret_cast<LPARAM>(s.data()));
  s.resize(static_cast<size_t>(n));
  return s;
}

BOOL CALLBACK EnumList(HWND w, LPARAM) {
  if (!IsWindowVisible(w)) return TRUE;
  wchar_t text[256] = L"", cls[64] = L"";
  GetWindowTextW(w, text, 256);
  GetClassNameW(w, cls, 64);
  Print(std::wstring(cls) + L" | " + text);
  return TRUE;
}

int Fail(const char* what) {
  fprintf(stderr, "qbsvcdriver: %s\n", what);
  return 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return Fail("usage");
  std::wstring cmd = argv[1];
  auto arg = [&](int i) { return i < argc ? std::wstring(argv[i]) : std::wstring(); };
  double secs = 10;
  if (cmd == L"wait" || cmd == L"waitprefix" || cmd == L"msgbox") {
    if (argc > 3) secs = _wtof(argv[3]);
    HWND w = WaitFor(arg(2), secs, cmd == L"waitprefix", cmd == L"msgbox");
    if (!w) return Fail("window not found");
    if (cmd == L"msgbox") {
      Sleep(200);
      Print(WindowText(GetDlgItem(w, 0xFFFF)));
    } else {
      Print(WindowText(w));
    }
    return 0;
  }
  if (cmd == L"gone") {
    if (argc > 3) secs = _wtof(argv[3]);
    DWORD start = GetTickCount();
    while (Find(arg(2))) {
      if (GetTickCount() - start > secs * 1000) return Fail("window still there");
      Sleep(100);
    }
    return 0;
  }
  if (cmd == L"dialogs") {
    EnumWindows(EnumList, 0);
    return 0;
  }
  if (cmd == L"clipboard") {
    for (int i = 0; i < 20 && !OpenClipboard(nullptr); ++i) Sleep(100);
    HANDLE h = GetClipboardData(CF_UNICODETEXT);
    if (h) {
      const wchar_t* p = static_cast<const wchar_t*>(GlobalLock(h));
      if (p) Print(p);
      GlobalUnlock(h);
    }
    CloseClipboard();
    return h ? 0 : Fail("no text on the clipboard");
  }
  if (cmd == L"classinfo") {
    // Number of top-level windows of the class, and the state of the first.
    int count = 0;
    HWND first = nullptr;
    for (HWND w = FindWindowW(arg(2).c_str(), nullptr); w; w = FindWindowExW(nullptr, w, arg(2).c_str(), nullptr)) {
      if (!first) first = w;
      ++count;
    }
    Print(std::to_wstring(count) + (first ? (IsIconic(first) ? L" iconic" : L" normal") : L""));
    return 0;
  }
  if (cmd == L"command") {
    // Post a menu command to the top-level window of a class.
    HWND w = FindWindowW(arg(2).c_str(), nullptr);
    if (!w) return Fail("window not found");
    PostMessageW(w, WM_COMMAND, _wtoi(arg(3).c_str()), 0);
    return 0;
  }
  if (cmd == L"caption") {
    HWND w = FindWindowW(arg(2).c_str(), nullptr);
    if (!w) return Fail("window not found");
    Print(WindowText(w));
    return 0;
  }
  HWND dialog = WaitFor(arg(2), 10, false, cmd == L"answer");
  if (!dialog) return Fail("dialog not found");
  int id = _wtoi(arg(3).c_str());
  HWND control = GetDlgItem(dialog, id);
  if (cmd == L"answer") {
    Sleep(200);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
    return 0;
  }
  if (cmd == L"drive") {
    DEV_BROADCAST_VOLUME v{};
    v.dbcv_size = sizeof v;
    v.dbcv_devicetype = DBT_DEVTYP_VOLUME;
    v.dbcv_unitmask = 1u << (towupper(arg(3)[0]) - L'A');
    WPARAM event = arg(4) == L"remove" ? DBT_DEVICEREMOVECOMPLETE : DBT_DEVICEARRIVAL;
    DWORD_PTR result = 0;
    SendMessageTimeoutW(dialog, WM_DEVICECHANGE, event, reinterpret_cast<LPARAM>(&v), SMTO_ABORTIFHUNG, 5000, &result);
    return 0;
  }
  if (!control) return Fail("control not found");
  if (cmd == L"text") {
    Print(WindowText(control));
    return 0;
  }
  if (cmd == L"click") {
    // As a mouse click: radio buttons and check boxes change state, then the dialog hears it.
    PostMessageW(control, BM_CLICK, 0, 0);
    return 0;
  }
  if (cmd == L"check") {
    SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
    return 0;
  }
  if (cmd == L"select") {
    SendMessageW(control, LB_SETCURSEL, _wtoi(arg(4).c_str()), 0);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(control));
    return 0;
  }
  if (cmd == L"selecttext") {
    SendMessageW(control, EM_SETSEL, _wtoi(arg(4).c_str()), _wtoi(arg(5).c_str()));
    return 0;
  }
  if (cmd == L"post") {
    PostMessageW(control, static_cast<UINT>(_wtoi(arg(4).c_str())), 0, 0);
    return 0;
  }
  if (cmd == L"focus") {
    PostMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    return 0;
  }
  if (cmd == L"mouse") {
    PostMessageW(control, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    return 0;
  }
  return Fail("unknown command");
}
