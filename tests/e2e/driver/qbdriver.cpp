// qbdriver: drives the programs under test from inside the same Wine prefix, the way another
// Windows program would (FindWindow, SendMessage, PostMessage, window texts).
//   qbdriver COMMAND CLASS [ARGS...]; CLASS names a top-level window class, or CLASS@TEXT the
//   visible one of that class whose caption begins with TEXT (dialogs: "#32770@Color").
// Output is UTF-8, one fact per line. Exit 0 on success, 1 when the window or the condition
// was not found (or a wait timed out), 2 on bad usage.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "shared/core/charset.h"

namespace {

void Out(const std::string& utf8) {
  std::string line = utf8 + "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()),
            &written, nullptr);
}

std::string Utf8(const std::wstring& w) {
  return qb::BytesToUtf8(qb::Utf16ToBytes(std::u16string(w.begin(), w.end())));
}

std::wstring FromUtf8(const std::string& s) {
  std::u16string u = qb::BytesToUtf16(qb::Utf8ToBytes(s));
  return std::wstring(u.begin(), u.end());
}

std::string TextOf(HWND w) {
  wchar_t buffer[4096] = {0};
  // WM_GETTEXT works across processes for edit controls too.
  LRESULT n = SendMessageTimeoutW(w, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buffer),
                                  SMTO_ABORTIFHUNG, 5000, nullptr);
  (void)n;
  return Utf8(buffer);
}

struct FindData {
  std::wstring cls;
  std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND w, LPARAM p) {
  auto* d = reinterpret_cast<FindData*>(p);
  wchar_t name[256] = {0};
  GetClassNameW(w, name, 256);
  if (d->cls == name) d->found.push_back(w);
  return TRUE;
}

std::vector<HWND> TopWindows(const std::wstring& cls) {
  FindData d{cls, {}};
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&d));
  return d.found;
}

// The window a CLASS argument names (see the header); null when there is none.
HWND FindNamed(const std::wstring& spec) {
  size_t at = spec.find(L'@');
  if (at == std::wstring::npos) {
    // The first visible window of the class (a dialog that is closing may linger hidden on top).
    for (HWND w : TopWindows(spec))
      if (IsWindowVisible(w)) return w;
    return FindWindowW(spec.c_str(), nullptr);
  }
  std::wstring prefix = spec.substr(at + 1);
  for (HWND w : TopWindows(spec.substr(0, at))) {
    if (!IsWindowVisible(w)) continue;
    wchar_t text[512] = {0};
    GetWindowTextW(w, text, 512);
    if (std::wstring(text).compare(0, prefix.size(), prefix) == 0) return w;
  }
  return nullptr;
}

long long Number(const std::string& s) { return std::strtoll(s.c_str(), nullptr, 0); }

void DumpMenu(HMENU menu, const std::string& prefix) {
  int n = GetMenuItemCount(menu);
  for (int i = 0; i < n; ++i) {
    wchar_t text[512] = {0};
    MENUITEMINFOW mi = {};
    mi.cbSize = sizeof(mi);
    mi.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE | MIIM_STATE | MIIM_STRING;
    mi.dwTypeData = text;
    mi.cch = 511;
    if (!GetMenuItemInfoW(menu, i, TRUE, &mi)) continue;
    std::string kind = (mi.fType & MFT_SEPARATOR)   ? "separator"
                       : (mi.fType & MFT_OWNERDRAW) ? "ownerdraw"
                       : mi.hSubMenu                ? "popup"
                                                    : "item";
    std::string state;
    if (mi.fState & MFS_GRAYED) state += " grayed";
    if (mi.fState & MFS_CHECKED) state += " checked";
    Out(prefix + std::to_string(i) + "|" + kind + "|" + std::to_string(mi.hSubMenu ? 0 : mi.wID) +
        "|" + Utf8(text) + "|" + state);
    if (mi.hSubMenu) DumpMenu(mi.hSubMenu, prefix + std::to_string(i) + ".");
  }
}

// Reads a menu item of a window of any process (see tests/e2e/menuhook). False when the item
// does not exist or the window did not answer within 5 seconds.
bool ReadMenuItem(HWND w, UINT id, std::string& text, std::string& state) {
  HMENU own = GetMenu(w);
  wchar_t buffer[512] = {0};
  if (own && GetMenuStringW(own, id, buffer, 511, MF_BYCOMMAND) > 0) {
    text = Utf8(buffer);
    state = (GetMenuState(own, id, MF_BYCOMMAND) & MF_CHECKED) ? "checked" : "unchecked";
    return true;
  }
  wchar_t folder[MAX_PATH] = {0};
  GetModuleFileNameW(nullptr, folder, MAX_PATH);
  std::wstring library(folder);
  library = library.substr(0, library.find_last_of(L"\\/") + 1) + L"qbmenuhook.dll";
  HMODULE dll = LoadLibraryW(library.c_str());
  auto proc = dll ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(GetProcAddress(dll, "QbMenuTextHook"))) : nullptr;
  if (!proc) return false;
  wchar_t temp[MAX_PATH + 32] = {0};
  GetTempPathW(MAX_PATH, temp);
  std::wstring answer = std::wstring(temp) + L"qbmenutext.txt";
  DeleteFileW(answer.c_str());
  HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, proc, dll, GetWindowThreadProcessId(w, nullptr));
  if (!hook) return false;
  PostMessageW(w, WM_NULL, 0x51B4E7, static_cast<LPARAM>(id));
  std::wstring got;
  for (int i = 0; i < 100 && got.empty(); ++i) {
    Sleep(50);
    HANDLE f = CreateFileW(answer.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) continue;
    wchar_t data[700] = {0};
    DWORD n = 0;
    ReadFile(f, data, sizeof(data) - sizeof(wchar_t), &n, nullptr);
    CloseHandle(f);
    got.assign(data, n / sizeof(wchar_t));
  }
  UnhookWindowsHookEx(hook);
  if (got.empty() || got[0] != L'+') return false;
  size_t cut = got.find(L'\n');
  text = Utf8(got.substr(1, cut == std::wstring::npos ? std::wstring::npos : cut - 1));
  state = cut == std::wstring::npos ? std::string() : Utf8(got.substr(cut + 1));
  return true;
}

int Usage() {
  Out("usage: qbdriver wait|gone|count|caption|waitcaption|text|visible|command|post|send|close|"
      "menuselect|rect|move|state|show|focus|settext|children|childrect|childrects|click|checked|"
      "combo|comboselect|comboitems|menutext|menustate|childcenter|list|pid|editstyle CLASS [ARGS]");
  Out("       qbdriver resmenu PROGRAM.EXE [MENU]   (default menu QB)");
  Out("       qbdriver resaccel PROGRAM.EXE");
  Out("       qbdriver resdialog PROGRAM.EXE NAME [MS]");
  Out("       qbdriver record FILE [ARGS...]   (append ARGS as one line to FILE: a stand-in handler)");
  Out("       qbdriver charpos CLASS ID TEXT   (screen point of TEXT's first character in edit ID)");
  Out("       qbdriver childpost CLASS ID MSG [WPARAM [LPARAM]]   (post a message to a child control)");
  return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> a;
  for (int i = 1; i < argc; ++i) a.push_back(Utf8(argv[i]));
  if (a.size() < 2) return Usage();
  const std::string& cmd = a[0];
  if (cmd == "record") {
    // Registered as the shell's handler in tests: notes what the program asked to open.
    std::string line;
    for (size_t i = 2; i < a.size(); ++i) line += (i > 2 ? " " : "") + a[i];
    line += "\r\n";
    HANDLE f = CreateFileW(argv[2], FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    WriteFile(f, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    CloseHandle(f);
    return 0;
  }
  std::wstring cls = FromUtf8(a[1]);
  auto arg = [&](size_t i, const char* def) { return i < a.size() ? a[i] : std::string(def); };

  if (cmd == "wait" || cmd == "gone") {
    DWORD timeout = static_cast<DWORD>(Number(arg(2, "20000")));
    DWORD start = GetTickCount();
    for (;;) {
      HWND w = FindNamed(cls);
      bool there = w && IsWindowVisible(w);
      if (cmd == "wait" ? there : !w) return 0;
      if (GetTickCount() - start > timeout) {
        Out("timeout");
        return 1;
      }
      Sleep(100);
    }
  }
  if (cmd == "resmenu" || cmd == "resaccel") {
    // Reads the menu (named by the third argument, default "QB") or the accelerator table "QB"
    // straight from a program file's resources.
    HMODULE m = LoadLibraryExW(cls.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!m) return Out("cannot load"), 1;
    if (cmd == "resmenu") {
      HMENU menu = LoadMenuW(m, FromUtf8(arg(2, "QB")).c_str());
      if (!menu) return Out("no menu"), 1;
      DumpMenu(menu, "");
    } else {
      HACCEL table = LoadAcceleratorsW(m, L"QB");
      if (!table) return Out("no accelerators"), 1;
      ACCEL entries[64];
      int n = CopyAcceleratorTableW(table, entries, 64);
      for (int i = 0; i < n; ++i) {
        std::string flags;
        if (entries[i].fVirt & FVIRTKEY) flags += "V";
        if (entries[i].fVirt & FALT) flags += "A";
        if (entries[i].fVirt & FCONTROL) flags += "C";
        if (entries[i].fVirt & FSHIFT) flags += "S";
        Out(std::to_string(entries[i].key) + "|" + flags + "|" + std::to_string(entries[i].cmd));
      }
    }
    return 0;
  }
  if (cmd == "resdialog") {
    // Shows a dialog template of a program file for a while (to photograph a dialog that the
    // program itself shows only on another system): resdialog PROGRAM.EXE NAME [MS].
    HMODULE m = LoadLibraryExW(cls.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!m) return Out("cannot load"), 1;
    struct Proc { static INT_PTR CALLBACK Dialog(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; } };
    HWND d = CreateDialogParamW(m, FromUtf8(arg(2, "")).c_str(), nullptr, Proc::Dialog, 0);
    if (!d) return Out("no dialog"), 1;
    SetWindowPos(d, HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    DWORD until = GetTickCount() + static_cast<DWORD>(Number(arg(3, "3000")));
    while (GetTickCount() < until) {
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
      Sleep(20);
    }
    DestroyWindow(d);
    return 0;
  }
  if (cmd == "list") {
    // Every top-level window of the class, top first: visible|caption.
    for (HWND t : TopWindows(cls)) Out(std::string(IsWindowVisible(t) ? "1" : "0") + "|" + TextOf(t));
    return 0;
  }
  if (cmd == "count") {
    Out(std::to_string(TopWindows(cls).size()));
    return 0;
  }
  HWND w = FindNamed(cls);
  if (!w) {
    Out("no window");
    return 1;
  }
  auto child = [&](size_t i) { return GetDlgItem(w, static_cast<int>(Number(arg(i, "0")))); };

  if (cmd == "caption") {
    Out(TextOf(w));
  } else if (cmd == "waitcaption") {
    std::string want = arg(2, "");
    DWORD timeout = static_cast<DWORD>(Number(arg(3, "20000")));
    DWORD start = GetTickCount();
    while (TextOf(w) != want) {
      if (GetTickCount() - start > timeout) {
        Out(TextOf(w));
        return 1;
      }
      Sleep(100);
    }
  } else if (cmd == "text") {
    HWND c = child(2);
    if (!c) return Out("no control"), 1;
    Out(TextOf(c));
  } else if (cmd == "settext") {
    HWND c = child(2);
    if (!c) return Out("no control"), 1;
    std::wstring t = FromUtf8(arg(3, ""));
    SendMessageW(c, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t.c_str()));
  } else if (cmd == "editstyle") {
    // How an edit control takes text: "multiline=0|1 limit=N" (N = its text limit).
    HWND c = child(2);
    if (!c) return Out("no control"), 1;
    bool multi = (GetWindowLongW(c, GWL_STYLE) & ES_MULTILINE) != 0;
    LRESULT limit = SendMessageW(c, EM_GETLIMITTEXT, 0, 0);
    Out(std::string("multiline=") + (multi ? "1" : "0") + " limit=" + std::to_string(static_cast<long long>(limit)));
  } else if (cmd == "visible") {
    HWND c = child(2);
    if (!c) return Out("no control"), 1;
    Out(IsWindowVisible(c) ? "1" : "0");
  } else if (cmd == "command") {
    WPARAM wp = MAKEWPARAM(static_cast<WORD>(Number(arg(2, "0"))), static_cast<WORD>(Number(arg(3, "0"))));
    PostMessageW(w, WM_COMMAND, wp, 0);
  } else if (cmd == "post" || cmd == "send") {
    UINT msg = static_cast<UINT>(Number(arg(2, "0")));
    WPARAM wp = static_cast<WPARAM>(Number(arg(3, "0")));
    LPARAM lp = static_cast<LPARAM>(Number(arg(4, "0")));
    if (cmd == "post") {
      PostMessageW(w, msg, wp, lp);
    } else {
      DWORD_PTR r = 0;
      SendMessageTimeoutW(w, msg, wp, lp, SMTO_ABORTIFHUNG, 10000, &r);
      Out(std::to_string(static_cast<long long>(r)));
    }
  } else if (cmd == "close") {
    PostMessageW(w, WM_CLOSE, 0, 0);
  } else if (cmd == "menuselect") {
    // Simulates browsing a menu item: WM_MENUSELECT for a command (or a top-level popup with
    // "popup N"), then prints the caption.
    HMENU m = GetMenu(w);
    UINT item, flags = 0;
    HMENU from = m;
    if (arg(2, "") == "popup") {
      item = static_cast<UINT>(Number(arg(3, "0")));
      flags = MF_POPUP;
    } else {
      item = static_cast<UINT>(Number(arg(2, "0")));
      if (item < 1000) from = GetSubMenu(m, 0);
    }
    SendMessageW(w, WM_MENUSELECT, MAKEWPARAM(item, flags), reinterpret_cast<LPARAM>(from));
    Out(TextOf(w));
  } else if (cmd == "rect") {
    RECT r, c;
    GetWindowRect(w, &r);
    GetClientRect(w, &c);
    Out("window " + std::to_string(r.left) + " " + std::to_string(r.top) + " " +
        std::to_string(r.right) + " " + std::to_string(r.bottom));
    Out("client " + std::to_string(c.right) + " " + std::to_string(c.bottom));
    POINT origin = {0, 0};
    ClientToScreen(w, &origin);
    Out("clientorigin " + std::to_string(origin.x) + " " + std::to_string(origin.y));
    RECT area;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    Out("workarea " + std::to_string(area.left) + " " + std::to_string(area.top) + " " +
        std::to_string(area.right) + " " + std::to_string(area.bottom));
  } else if (cmd == "move") {
    MoveWindow(w, static_cast<int>(Number(arg(2, "0"))), static_cast<int>(Number(arg(3, "0"))),
               static_cast<int>(Number(arg(4, "800"))), static_cast<int>(Number(arg(5, "600"))), TRUE);
  } else if (cmd == "state") {
    Out(IsIconic(w) ? "minimized" : IsZoomed(w) ? "maximized" : IsWindowVisible(w) ? "normal" : "hidden");
  } else if (cmd == "show") {
    ShowWindow(w, static_cast<int>(Number(arg(2, "1"))));
  } else if (cmd == "focus") {
    GUITHREADINFO gi = {};
    gi.cbSize = sizeof(gi);
    DWORD thread = GetWindowThreadProcessId(w, nullptr);
    if (!GetGUIThreadInfo(thread, &gi) || !gi.hwndFocus) return Out("none"), 1;
    Out(gi.hwndFocus == w ? "main" : std::to_string(GetDlgCtrlID(gi.hwndFocus)));
  } else if (cmd == "childrect") {
    // Rectangle of a child control in the parent's client coordinates, and whether it shows.
    HWND c = child(2);
    if (!c) return Out("no control"), 1;
    RECT r;
    GetWindowRect(c, &r);
    MapWindowPoints(nullptr, w, reinterpret_cast<POINT*>(&r), 2);
    Out(std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
        std::to_string(r.bottom) + " " + (IsWindowVisible(c) ? "1" : "0"));
  } else if (cmd == "children") {
    // Every child window: class|id|visible|text (dialogs, message boxes).
    struct Ctx { static BOOL CALLBACK Each(HWND c, LPARAM) {
      wchar_t name[128] = {0};
      GetClassNameW(c, name, 128);
      Out(Utf8(name) + "|" + std::to_string(GetDlgCtrlID(c)) + "|" + (IsWindowVisible(c) ? "1" : "0") +
          "|" + TextOf(c));
      return TRUE;
    } };
    EnumChildWindows(w, Ctx::Each, 0);
  } else if (cmd == "click") {
    // As a mouse click on a button: radio buttons and check boxes change, the dialog hears it.
    HWND c = child(2);
    if (!c) return Out("no control"), 1;
    PostMessageW(c, BM_CLICK, 0, 0);
  } else if (cmd == "childcenter") {
    // Screen position of the centre of a child control (for clicks with xdotool).
    HWND c = child(2);
    if (!c) return Out("no control"), 1;
    RECT r;
    GetWindowRect(c, &r);
    Out(std::to_string((r.left + r.right) / 2) + " " + std::to_string((r.top + r.bottom) / 2));
  } else if (cmd == "checked") {
    HWND c = child(2);
    if (!c) return Out("no control"), 1;
    Out(SendMessageW(c, BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0");
  } else if (cmd == "combo") {
    // Selected item of a combo box and the number of items: "N|text".
    HWND c = child(2);
    if (!c) return Out("no control"), 1;
    LRESULT sel = SendMessageW(c, CB_GETCURSEL, 0, 0);
    LRESULT count = SendMessageW(c, CB_GETCOUNT, 0, 0);
    wchar_t text[512] = {0};
    if (sel != CB_ERR && SendMessageW(c, CB_GETLBTEXTLEN, sel, 0) < 511)
      SendMessageW(c, CB_GETLBTEXT, sel, reinterpret_cast<LPARAM>(text));
    Out(std::to_string(static_cast<long long>(count)) + "|" + Utf8(text));
  } else if (cmd == "comboselect") {
    // Select the item with exactly this text, then tell the dialog as a pick would.
    HWND c = child(2);
    if (!c) return Out("no control"), 1;
    std::wstring t = FromUtf8(arg(3, ""));
    LRESULT i = SendMessageW(c, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(t.c_str()));
    if (i == CB_ERR) return Out("no item"), 1;
    SendMessageW(c, CB_SETCURSEL, i, 0);
    PostMessageW(w, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(c), CBN_SELCHANGE), reinterpret_cast<LPARAM>(c));
  } else if (cmd == "comboitems") {
    HWND c = child(2);
    if (!c) return Out("no control"), 1;
    LRESULT count = SendMessageW(c, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      wchar_t text[512] = {0};
      if (SendMessageW(c, CB_GETLBTEXTLEN, i, 0) < 511) SendMessageW(c, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
      Out(Utf8(text));
    }
  } else if (cmd == "menutext" || cmd == "menustate") {
    // Text (or "checked"/"unchecked") of a menu item of the window's menu bar, by command. A
    // menu of another process is read from inside it through qbmenuhook.dll.
    UINT id = static_cast<UINT>(Number(arg(2, "0")));
    std::string text, state;
    if (!ReadMenuItem(w, id, text, state)) return Out("no item"), 1;
    Out(cmd == "menutext" ? text : state);
  } else if (cmd == "charpos") {
    // Where the first occurrence of a text stands on the screen inside an edit control.
    HWND c = child(2);
    if (!c) return Out("no control"), 1;
    std::wstring text(65536, L'\0');
    SendMessageTimeoutW(c, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 5000,
                        nullptr);
    text.resize(wcslen(text.c_str()));
    size_t at = text.find(FromUtf8(arg(3, "")));
    if (at == std::wstring::npos) return Out("not found"), 1;
    // Scrolls the text so that the line holding it is the first visible one.
    LRESULT line = SendMessageW(c, EM_LINEFROMCHAR, at, 0);
    LRESULT first = SendMessageW(c, EM_GETFIRSTVISIBLELINE, 0, 0);
    if (line != first) SendMessageW(c, EM_LINESCROLL, 0, line - first);
    LRESULT pos = SendMessageW(c, EM_POSFROMCHAR, at, 0);
    if (pos == -1) return Out("not visible"), 1;
    POINT p = {static_cast<short>(LOWORD(pos)), static_cast<short>(HIWORD(pos))};
    ClientToScreen(c, &p);
    Out(std::to_string(p.x) + " " + std::to_string(p.y));
  } else if (cmd == "childpost") {
    HWND c = child(2);
    if (!c) return Out("no control"), 1;
    PostMessageW(c, static_cast<UINT>(Number(arg(3, "0"))), static_cast<WPARAM>(Number(arg(4, "0"))),
                 static_cast<LPARAM>(Number(arg(5, "0"))));
  } else if (cmd == "childrects") {
    // Every direct child: id left top right bottom visible|text, rectangles in client
    // coordinates (the onscreen keyboard's keys, the action button).
    for (HWND c = GetWindow(w, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
      RECT r;
      GetWindowRect(c, &r);
      MapWindowPoints(nullptr, w, reinterpret_cast<POINT*>(&r), 2);
      Out(std::to_string(GetDlgCtrlID(c)) + " " + std::to_string(r.left) + " " +
          std::to_string(r.top) + " " + std::to_string(r.right) + " " + std::to_string(r.bottom) +
          " " + (IsWindowVisible(c) ? "1" : "0") + "|" + TextOf(c));
    }
  } else if (cmd == "pid") {
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    Out(std::to_string(pid));
  } else {
    return Usage();
  }
  return 0;
}
