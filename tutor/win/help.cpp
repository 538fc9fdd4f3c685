// Help, news and supplements of the tutor: the help document written out and opened, the news
// window with clickable web addresses, the supplementary materials by edition, and the Help
// menu's web links.
#include "tutor/win/help.h"

#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "resources/help/helpids.h"
#include "resources/tutor/resource.h"
#include "shared/core/files.h"
#include "shared/core/docs.h"
#include "shared/core/weblinks.h"
#include "shared/win/services.h"
#include "tutor/win/colors.h"
#include "tutor/win/fonts.h"
#include "tutor/win/mainwindow.h"
#include "shared/win/wintext.h"

namespace qb {

// Base of the edition shown in the Supplements dialog; WM_INITDIALOG replaces it with the first
// existing edition when its table entry is missing.
int SupplementEdition = 100;
// Address found on the news line under the mouse; empty means no link there.
std::string NewsLink;

namespace {

// String-table ids whose entries name an edition; that edition's items sit at ids base + 1 to base
// + 99.
constexpr int kEditionBases[] = {100, 200, 300, 400};

// The maker's web site, or its replacement for tests.
std::string MakerSite() {
  wchar_t value[2048] = {0};
  DWORD n = GetEnvironmentVariableW(Wide(kMakerSiteOverrideVariable).c_str(), value, 2048);
  // GetEnvironmentVariableW returns 0 when the variable is unset and the needed size when the
  // buffer is too small, so only 0 < n < 2048 is a complete value.
  if (n > 0 && n < 2048) {
    std::string site = Narrow(value);
    while (!site.empty() && site.back() == '/') site.pop_back();
    if (!site.empty()) return site;
  }
  return kMakerSite;
}

std::string DocsFolder() { return DataFolder + "Docs\\"; }


// Bytes of a resource of the program file; false when it is missing.
bool ResourceBytes(const wchar_t* name, const wchar_t* type, const char** data, DWORD* size) {
  // Locked resource data belongs to the loaded module and is not freed.
  HRSRC res = FindResourceW(Instance, name, type);
  if (!res) return false;
  HGLOBAL loaded = LoadResource(Instance, res);
  if (!loaded) return false;
  *data = static_cast<const char*>(LockResource(loaded));
  *size = SizeofResource(Instance, res);
  return *data != nullptr;
}

bool WriteResourceFile(const wchar_t* name, const wchar_t* type, const std::string& path) {
  const char* data = nullptr;
  DWORD size = 0;
  // False when the resource is missing or the file could not be written.
  return ResourceBytes(name, type, &data, &size) && WriteFileBytes(path, std::string(data, size));
}

// Last-write time of a file; false when it cannot be read.
bool WriteTime(const std::string& path, FILETIME& time) {
  WIN32_FILE_ATTRIBUTE_DATA info;
  if (!GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &info)) return false;
  time = info.ftLastWriteTime;
  return true;
}

bool NotFound(HINSTANCE result) {
  INT_PTR r = reinterpret_cast<INT_PTR>(result);
  // Only file-not-found and path-not-found count as missing, which sends the callers to the web
  // copy; any other failure does not.
  return r == SE_ERR_FNF || r == SE_ERR_PNF;
}

// ShellExecuteW reports success with a value greater than 32.
bool Opened(HINSTANCE result) { return reinterpret_cast<INT_PTR>(result) > 32; }

// Opens a file of a folder with its default handler, the folder being the current one; the
// handler is given the full path.
HINSTANCE OpenIn(const std::string& file, const std::string& folder) {
  return ShellExecuteW(MainWindow, L"open", Wide(folder + file).c_str(), nullptr, Wide(folder).c_str(), SW_SHOWNORMAL);
}

HINSTANCE OpenWeb(const std::string& address) {
  return ShellExecuteW(MainWindow, L"open", Wide(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void WaitPointer() { SetCursor(LoadCursorW(nullptr, IDC_WAIT)); }
void ArrowPointer() { SetCursor(LoadCursorW(nullptr, IDC_ARROW)); }

// Dialog placement of the tutor: centred on the main window, held inside the screen.
void PlaceOnMainWindow(HWND dialog) {
  RECT main, dlg;
  // Without a main window, or when its rectangle cannot be read, the dialog is centred on the work
  // area.
  if (!MainWindow || !GetWindowRect(MainWindow, &main)) SystemParametersInfoW(SPI_GETWORKAREA, 0, &main, 0);
  GetWindowRect(dialog, &dlg);
  int w = dlg.right - dlg.left, h = dlg.bottom - dlg.top;
  // Example: a main window 0..800 wide and a 400-wide dialog give x = 200.
  int x = main.left + ((main.right - main.left) - w) / 2;
  int y = main.top + ((main.bottom - main.top) - h) / 2;
  int screen = GetSystemMetrics(SM_CXSCREEN);
  // Only the right edge is held against the screen width; left and top are held at 0.
  if (x + w > screen) x = screen - w;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Dialog colours with the given text colour for static texts, list boxes and read-only edits.
INT_PTR DialogColours(WPARAM dc, COLORREF text) {
  // The brushes must exist before DialogBrush is returned; WM_CTLCOLOR handlers return a brush to
  // paint the background.
  EnsureColorBrushes();
  HDC h = reinterpret_cast<HDC>(dc);
  SetTextColor(h, text);
  SetBkColor(h, DialogColor);
  return reinterpret_cast<INT_PTR>(DialogBrush);
}

RECT WorkArea() {
  // 800×600 stays if the work area cannot be read.
  RECT area = {0, 0, 800, 600};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

// ---------------------------------------------------------------- news window

WNDPROC NewsEditProc = nullptr;

// Height of "aa" in the edit control's font: one text line of the news.
int NewsLineHeight(HWND edit) {
  HDC dc = GetDC(edit);
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0));
  HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
  SIZE size = {0, 0};
  GetTextExtentPoint32W(dc, L"aa", 2, &size);
  if (old) SelectObject(dc, old);
  ReleaseDC(edit, dc);
  // 16 pixels when the measurement yields nothing.
  return size.cy > 0 ? size.cy : 16;
}

std::string NewsLineText(HWND edit, int line) {
  // Returns "" for a line outside the text or an empty line.
  int count = static_cast<int>(SendMessageW(edit, EM_GETLINECOUNT, 0, 0));
  if (line < 0 || line >= count) return "";
  int start = static_cast<int>(SendMessageW(edit, EM_LINEINDEX, line, 0));
  int length = static_cast<int>(SendMessageW(edit, EM_LINELENGTH, start, 0));
  if (length <= 0) return "";
  std::wstring buffer(static_cast<size_t>(length) + 2, L'\0');
  *reinterpret_cast<WORD*>(buffer.data()) = static_cast<WORD>(length + 1);
  int got = static_cast<int>(SendMessageW(edit, EM_GETLINE, line, reinterpret_cast<LPARAM>(buffer.data())));
  buffer.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return Narrow(buffer);
}

LRESULT CALLBACK NewsEditSubclass(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE: {
      RECT format = {0, 0, 0, 0};
      SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
      int y = static_cast<short>(HIWORD(lParam));
      int line = (y - format.top) / NewsLineHeight(edit) +
                 static_cast<int>(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0));
      // Above the formatting rectangle there is no link.
      NewsLink = y < format.top ? std::string() : NewsLinkInLine(NewsLineText(edit, line));
      break;
    }
    case WM_SETCURSOR:
      // The hand appears only over a link while the edit holds the focus; TRUE stops the default
      // cursor.
      SetCursor(LoadCursorW(nullptr, !NewsLink.empty() && GetFocus() == edit ? IDC_HAND : IDC_ARROW));
      return TRUE;
    case WM_SETFOCUS: {
      // Default focus handling runs first, then the caret it shows is hidden again and any link is
      // forgotten.
      LRESULT r = CallWindowProcW(NewsEditProc, edit, message, wParam, lParam);
      HideCaret(edit);
      NewsLink.clear();
      ArrowPointer();
      return r;
    }
    case WM_LBUTTONDOWN:
      if (!NewsLink.empty()) {
        // The link is copied and cleared before opening, and the click is swallowed so the edit
        // does not act on it.
        std::string link = NewsLink;
        NewsLink.clear();
        WaitPointer();
        OpenAddress(Wide(link));
        return 0;
      }
      break;
    default:
      break;
  }
  return CallWindowProcW(NewsEditProc, edit, message, wParam, lParam);
}

// 70 % of the work area, centred on the main window; the edit control fills the dialog.
void SizeNews(HWND dialog) {
  RECT area = WorkArea();
  // Example: a 1920×1040 work area gives a 1344×728 dialog.
  int w = (area.right - area.left) * 7 / 10, h = (area.bottom - area.top) * 7 / 10;
  SetWindowPos(dialog, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  PlaceOnMainWindow(dialog);
  HWND edit = GetDlgItem(dialog, IDC_NEWS_TEXT);
  if (ScreenFonts[1]) SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(ScreenFonts[1]), TRUE);
  RECT client;
  GetClientRect(dialog, &client);
  // The edit starts 4 pixels in and reaches 4 pixels below the client area.
  MoveWindow(edit, 4, 0, client.right - 4, client.bottom + 4, TRUE);
}

// The news text with CR LF line ends (the edit control shows nothing else as a line break).
std::wstring NewsText() {
  const char* data = nullptr;
  DWORD size = 0;
  if (!ResourceBytes(L"NEWS", L"TEXT", &data, &size)) return L"";
  std::string text;
  for (DWORD i = 0; i < size; ++i) {
    char c = data[i];
    // Reading stops at the first NUL byte or at the resource end.
    if (c == '\0') break;
    // A lone LF gets a CR before it; an LF already after a CR is left alone, so CR LF is never
    // doubled.
    if (c == '\n' && (text.empty() || text.back() != '\r')) text += '\r';
    text += c;
  }
  return Wide(text);
}

INT_PTR CALLBACK NewsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      HWND edit = GetDlgItem(dialog, IDC_NEWS_TEXT);
      NewsEditProc = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NewsEditSubclass)));
      SetWindowTextW(edit, NewsText().c_str());
      NewsWindow = dialog;
      NewsLink.clear();
      SizeNews(dialog);
      SetFocus(edit);
      SendMessageW(edit, EM_SETSEL, 0, 0);
      HideCaret(edit);
      // FALSE keeps the focus given to the edit above.
      return FALSE;  // the focus is set
    }
    case WM_SIZE: {
      static bool placing = false;
      // PlaceMainWindow can resize this dialog again; the static flag ignores those nested WM_SIZE
      // calls.
      if (placing) return FALSE;
      RECT area = WorkArea();
      bool portrait = (area.right - area.left) < (area.bottom - area.top);
      // Only a change between portrait and landscape work area re-places the main window; any
      // other resize just refits the edit.
      if (portrait != PortraitWorkArea) {
        placing = true;
        PortraitWorkArea = portrait;
        PlaceMainWindow();  // sends command 9 back
        placing = false;
      } else if (HWND edit = GetDlgItem(dialog, IDC_NEWS_TEXT)) {
        MoveWindow(edit, 4, 0, LOWORD(lParam) - 4, HIWORD(lParam) + 4, TRUE);
      }
      return FALSE;
    }
    case WM_COMMAND:
      // Command 9 is handled by sizing the news again for the new work area.
      if (LOWORD(wParam) == 9) {
        SizeNews(dialog);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      // Black text on the dialog colour.
      return DialogColours(wParam, RGB(0, 0, 0));
    case WM_DESTROY:
      // Cleared so nothing refers to the closed window.
      NewsWindow = nullptr;
      NewsLink.clear();
      return FALSE;
    default:
      return FALSE;
  }
}

// ---------------------------------------------------------------- supplements

// String-table entry, "" when it does not exist.
std::string TableEntry(int id) {
  const wchar_t* text = nullptr;
  // With buffer length 0, LoadStringW returns a read-only pointer into the resource and the
  // string's length; that text is not NUL-terminated, so the length bounds the copy.
  int n = LoadStringW(Instance, static_cast<UINT>(id), reinterpret_cast<LPWSTR>(&text), 0);
  if (n <= 0 || !text) return "";
  return Narrow(std::wstring(text, static_cast<size_t>(n)));
}

std::vector<int> Editions() {
  std::vector<int> bases;
  for (int b : kEditionBases)
    if (!TableEntry(b).empty()) bases.push_back(b);
  return bases;
}

// The existing entries b + 1 .. b + 99 of an edition, in number order.
std::vector<std::string> EditionEntries(int base) {
  std::vector<std::string> entries;
  // Gaps in the numbering are skipped, so items keep number order without needing consecutive ids.
  for (int n = base + 1; n <= base + 99; ++n) {
    std::string e = TableEntry(n);
    if (!e.empty()) entries.push_back(e);
  }
  return entries;
}

std::string ListText(HWND list, int index) {
  int n = static_cast<int>(SendMessageW(list, LB_GETTEXTLEN, index, 0));
  if (n <= 0) return "";
  // One extra character leaves room for the terminator LB_GETTEXT writes.
  std::wstring buffer(static_cast<size_t>(n) + 1, L'\0');
  SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(buffer.data()));
  buffer.resize(static_cast<size_t>(n));
  return Narrow(buffer);
}

void FillItems(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_SUP_ITEMS);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  // The item whose title equals the dialog's caption is the one selected.
  std::string current = WindowTextBytes(dialog);
  for (const std::string& entry : EditionEntries(SupplementEdition)) {
    SupplementItem item;
    // Entries that ParseSupplementItem rejects are left out of the list.
    if (!ParseSupplementItem(entry, item)) continue;
    LRESULT at = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item.Title).c_str()));
    if (item.Title == current && at >= 0) SendMessageW(list, LB_SETCURSEL, at, 0);
  }
}

void OpenSupplement(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_SUP_ITEMS);
  int sel = static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
  if (sel == LB_ERR) {
    ServiceMessage("Highlight the exercise set you want to do.", MB_OK, dialog);
    return;
  }
  SupplementItem item;
  // The selected title is looked up again among the edition's entries to get its file.
  if (!FindSupplementByTitle(EditionEntries(SupplementEdition), ListText(list, sel), item)) return;
  const std::string file = SupplementFileName(item.File);
  const std::string web = MakerSite() + kDocsPath + file;
  const std::string docs = DocsFolder();
  WaitPointer();
  if (RealWindows) {
    // On Windows the local copy is opened; only a missing file or path falls back to the web copy.
    if (NotFound(OpenIn(file, docs))) OpenWeb(web);
  } else if (IsFile(docs + file)) {
    // Under a Wine layer the browser is reached through a page that sends it to the local file.
    std::string page = RedirectPage(file);
    // If the redirect page cannot be written, the web copy is opened instead.
    if (WriteFileBytes(docs + "Temp.htm", page)) OpenIn("Temp.htm", docs);
    else OpenWeb(web);
  } else {
    OpenWeb(web);
  }
  ArrowPointer();
}

// Downloads every item of the chosen edition into the Docs folder. A download replaces a copy
// already there only when it is whole (DownloadFile), so a failed one never spoils it.
void CopyAllSupplements(HWND dialog) {
  const std::string docs = DocsFolder();
  // The result is ignored; an existing folder is fine.
  CreateDirectoryW(Wide(docs).c_str(), nullptr);
  bool allCopied = true;
  WaitPointer();
  for (const std::string& entry : EditionEntries(SupplementEdition)) {
    SupplementItem item;
    if (!ParseSupplementItem(entry, item)) continue;
    const std::string file = SupplementFileName(item.File);
    SetWindowTextBytes(dialog, "Copying supplement " + file + " ...");
    // Pending messages are handled so the caption update shows between downloads.
    PumpPending();
    const std::string target = docs + file;
    // A failed download, or a file missing after it, marks the whole run as incomplete, but the
    // remaining items are still tried.
    if (!DownloadFile(MakerSite() + kDocsPath + file, Wide(target)) || !IsFile(target)) allCopied = false;
  }
  ArrowPointer();
  SetWindowTextBytes(dialog, allCopied ? "All files copied successfully!" : "Some files did not copy.");
}

INT_PTR CALLBACK SupplementsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      // Recorded while open and cleared on destroy only if it still names this dialog.
      ShowingDialog = dialog;
      PlaceOnMainWindow(dialog);
      HWND editions = GetDlgItem(dialog, IDC_SUP_EDITIONS);
      std::vector<int> bases = Editions();
      int selected = -1;
      for (size_t i = 0; i < bases.size(); ++i) {
        SendMessageW(editions, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(TableEntry(bases[i])).c_str()));
        // The selected row is the edition's position among the editions that exist.
        if (bases[i] == SupplementEdition) selected = static_cast<int>(i);
      }
      if (selected < 0 && !bases.empty()) {
        selected = 0;
        SupplementEdition = bases[0];
      }
      if (selected >= 0) SendMessageW(editions, LB_SETCURSEL, selected, 0);
      FillItems(dialog);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_SUP_EDITIONS:
          if (HIWORD(wParam) == LBN_SELCHANGE) {
            int pos = static_cast<int>(SendMessageW(GetDlgItem(dialog, IDC_SUP_EDITIONS), LB_GETCURSEL, 0, 0));
            if (pos != LB_ERR) {
              // Position to base: position 2 gives 300.
              SupplementEdition = 100 * (pos + 1);
              FillItems(dialog);
            }
          }
          return TRUE;
        case IDC_SUP_ITEMS:
          // A double click opens the item, like OK.
          if (HIWORD(wParam) == LBN_DBLCLK) OpenSupplement(dialog);
          return TRUE;
        case IDOK:
          OpenSupplement(dialog);
          return TRUE;
        case IDC_SUP_COPYALL:
          CopyAllSupplements(dialog);
          return TRUE;
        case IDC_SUP_WEB:
          OpenAddress(Wide(MakerSite() + kSupplementsPagePath));
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        default:
          return FALSE;
      }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
      // Navy text on the dialog colour.
      return DialogColours(wParam, RGB(0, 0, 128));
    case WM_DESTROY:
      if (ShowingDialog == dialog) ShowingDialog = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

void ShowHelp() {
  WaitPointer();
  const std::string docs = DocsFolder();
  CreateDirectoryW(Wide(docs).c_str(), nullptr);
  const std::string page = docs + "Help.htm";
  bool write = true;
  FILETIME pageTime, programTime;
  // The page is written again unless it exists and is newer than the program file.
  if (WriteTime(page, pageTime) && WriteTime(ProgramPath, programTime) &&
      CompareFileTime(&programTime, &pageTime) < 0)
    write = false;
  // A picture that went missing is written again with the page.
  for (const char* picture : kHelpPictures)
    if (!IsFile(docs + picture + ".gif")) write = true;
  bool written = true;
  if (write) {
    written = WriteResourceFile(L"HELPHTM", RT_HTML, page);
    for (const char* picture : kHelpPictures)
      written = WriteResourceFile(Wide(picture).c_str(), L"GIF", docs + picture + ".gif") && written;
    Sleep(500);
  }
  const std::string web = MakerSite() + kLocalHelpWebPath;
  HINSTANCE result = OpenIn("Help.htm", docs);
  // Only a missing page sends the student to the web copy.
  if (NotFound(result)) result = OpenWeb(web);
  ArrowPointer();
  if (Opened(result)) return;
  // The message tells a failed write apart from a written page that no handler could open.
  if (!written)
    ServiceMessage("I couldn't write the help file into folder " + docs + " and couldn't open its copy on the Web (" +
                       web + ").",
                   MB_OK | MB_ICONEXCLAMATION);
  else
    ServiceMessage("I couldn't open the help file " + page +
                       ". Your computer may have no Web browser set up to open it; you can open that file in "
                       "any Web browser yourself.",
                   MB_OK | MB_ICONEXCLAMATION);
}

void ShowNews() {
  // Modal; NewsProc registers the dialog as NewsWindow, and it is cleared again here once the
  // dialog returns, before the focus goes back to the main window.
  DialogBoxParamW(Instance, L"NEWS", MainWindow, NewsProc, 0);
  NewsWindow = nullptr;
  if (MainWindow) SetFocus(MainWindow);
}

void ShowSupplements() { DialogBoxParamW(Instance, L"SUP", MainWindow, SupplementsProc, 0); }

// True when the command belongs to the Help menu and was handled; false leaves it to the caller.
bool OnHelpCommand(int command) {
  switch (command) {
    case CMD_HELP:
      ShowHelp();
      return true;
    case CMD_WEBHELP:
      OpenAddress(Wide(MakerSite() + kWebHelpPath));
      return true;
    case CMD_MACHELP:
      OpenAddress(Wide(MakerSite() + kMacHelpPath));
      return true;
    case CMD_SUPPLEMENTS:
      ShowSupplements();
      return true;
    case CMD_NEWS:
      ShowNews();
      return true;
    case CMD_BOOK:
      OpenAddress(Wide(kDeduxaBookPage));
      return true;
    case CMD_BOOK2:
      OpenAddress(Wide(kKindruleBookPage));
      return true;
    case CMD_VIRTUBET:
      OpenAddress(Wide(MakerSite() + kVirtubetPath));
      return true;
    default:
      return false;
  }
}

}  // namespace qb
