// About boxes "ABOUT" (Tallybet) and "ABOUT2" (tutor): owner-drawn link lines whose hints show
// in the caption while they have the focus; a click opens the link and closes the box.
#include "resources/shared/services.h"
#include "shared/core/update.h"
#include "shared/core/weblinks.h"
#include "shared/win/services.h"

#include <shellapi.h>

namespace qb {

namespace {

// State of the About box, held in one global: the caption restored when a hint goes, the procedure
// every link forwards to, and the last mouse position seen by the dialog.
struct AboutData {
  std::wstring Caption;
  WNDPROC OldButtonProc = nullptr;
  POINT LastMouse{-1, -1};
};
AboutData About;

// In WM_INITDIALOG each of these controls gets its link text and LinkProc; ids absent from the
// template are skipped there.
const int kLinks[] = {IDC_ABOUT_HOME, IDC_ABOUT_SITE1, IDC_ABOUT_PROGRAM, IDC_ABOUT_DATA,
                      IDC_ABOUT_SITE2, IDC_ABOUT_SITE3, IDC_ABOUT_PUBLISHER};

// Drops one trailing backslash, so the folder is shown and opened as "C:\Data" rather than
// "C:\Data\".
std::wstring DataFolderText() {
  std::wstring d = Services.DataFolder;
  if (!d.empty() && d.back() == L'\\') d.pop_back();
  return d;
}

std::wstring LinkText(int id) {
  switch (id) {
    case IDC_ABOUT_HOME: return Wide(kMakerHomePage);
    case IDC_ABOUT_SITE1: return Wide(UpdateSite(0));
    case IDC_ABOUT_PROGRAM: return Services.ProgramPath;
    case IDC_ABOUT_DATA: return DataFolderText();
    case IDC_ABOUT_SITE2: return Wide(UpdateSite(1));
    // Only the third site gets "/index.htm" appended; an unknown id yields an empty text.
    case IDC_ABOUT_SITE3: return Wide(UpdateSite(2) + "/index.htm");
    case IDC_ABOUT_PUBLISHER: return Wide(kPublisherPage);
  }
  return L"";
}

const wchar_t* LinkHint(int id) {
  switch (id) {
    case IDC_ABOUT_HOME: return L"Go to the home page of Quibbet's author";
    case IDC_ABOUT_SITE1: return L"Go to Quibbet download page";
    case IDC_ABOUT_PROGRAM: return L"Open folder with the program";
    case IDC_ABOUT_DATA: return L"Open folder with supporting files";
    case IDC_ABOUT_SITE2:
    case IDC_ABOUT_SITE3: return L"Go to alternative Quibbet download page";
    case IDC_ABOUT_PUBLISHER: return L"Go to the publisher's Deduxa download page";
  }
  return L"";
}

void OpenLink(int id) {
  // The program link shows the program's full path but opens its folder.
  if (id == IDC_ABOUT_PROGRAM) OpenFolder(Services.ProgramFolder);
  else if (id == IDC_ABOUT_DATA) OpenFolder(DataFolderText());
  else OpenAddress(LinkText(id));
}

LRESULT CALLBACK LinkProc(HWND button, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND dialog = GetParent(button);
  switch (msg) {
    case WM_SETFOCUS:
      SetWindowTextW(dialog, LinkHint(GetDlgCtrlID(button)));
      break;
    case WM_KILLFOCUS:
      // The caption text returns whenever "OK" takes the focus.
      if (reinterpret_cast<HWND>(wParam) == GetDlgItem(dialog, IDOK)) SetWindowTextW(dialog, About.Caption.c_str());
      break;
    // Hovering over a link gives it the focus, which through WM_SETFOCUS puts its hint in the
    // caption; the old procedure never sees this message.
    case WM_MOUSEMOVE:
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      if (GetFocus() != button) SetFocus(button);
      return 0;
    case WM_SETCURSOR:
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
  }
  // Other messages, clicks included, go to the procedure saved when the last link was subclassed.
  return CallWindowProcW(About.OldButtonProc, button, msg, wParam, lParam);
}

void DrawLink(const DRAWITEMSTRUCT* di) {
  HWND dialog = GetParent(di->hwndItem);
  FillRect(di->hDC, &di->rcItem, GetSysColorBrush(COLOR_BTNFACE));
  LOGFONTW lf{};
  HFONT face = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
  GetObjectW(face ? face : GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  bool focused = (di->itemState & ODS_FOCUS) != 0;
  // The focused link is drawn bold and underlined; the font is created and deleted on each paint.
  lf.lfWeight = focused ? FW_BOLD : FW_NORMAL;
  lf.lfUnderline = focused ? TRUE : FALSE;
  HFONT font = CreateFontIndirectW(&lf);
  HGDIOBJ old = SelectObject(di->hDC, font);
  SetBkMode(di->hDC, TRANSPARENT);
  SetTextColor(di->hDC, RGB(0, 0, 128));
  wchar_t text[1024];
  GetWindowTextW(di->hwndItem, text, 1024);
  RECT r = di->rcItem;
  // DT_PATH_ELLIPSIS shortens a long path in its middle so the line fits; text beyond 1023
  // characters is cut when read.
  DrawTextW(di->hDC, text, -1, &r, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_PATH_ELLIPSIS);
  SelectObject(di->hDC, old);
  DeleteObject(font);
}

INT_PTR CALLBACK AboutProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_INITDIALOG: {
      for (int id : kLinks) {
        HWND b = GetDlgItem(dialog, id);
        if (!b) continue;
        SetWindowTextW(b, LinkText(id).c_str());
        About.OldButtonProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(b, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(LinkProc)));
      }
      HICON icon = ExtractIconW(GetModuleHandleW(nullptr), Services.ProgramPath.c_str(), 0);
      // ExtractIconW returns 1 when the file holds no icons, so that value is skipped just like a
      // null one.
      if (icon && icon != reinterpret_cast<HICON>(1))
        SendDlgItemMessageW(dialog, IDC_ABOUT_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
      CenterDialog(dialog);
      About.Caption = std::wstring(Services.Keeper ? L"Quibbet Score Processor" : L"Quibbet") + L" - " +
                      Wide(kReleaseText) + L" version";
      if (!Services.MacVersion.empty()) About.Caption += L" (Mac Wineskin " + Services.MacVersion + L")";
      SetWindowTextW(dialog, About.Caption.c_str());
      // Reset so that the first mouse move over the dialog counts as a change.
      About.LastMouse = POINT{-1, -1};
      SetFocus(GetDlgItem(dialog, IDOK));
      // FALSE because the focus was already set to OK by hand.
      return FALSE;
    }
    case WM_DRAWITEM:
      DrawLink(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_MOUSEMOVE: {
      POINT p{LOWORD(lParam), HIWORD(lParam)};
      // Only a real move restores the caption and hands the focus back to OK, so the hint goes
      // once the pointer leaves a link for the dialog's own surface.
      if (p.x != About.LastMouse.x || p.y != About.LastMouse.y) {
        About.LastMouse = p;
        SetWindowTextW(dialog, About.Caption.c_str());
        if (GetFocus() != GetDlgItem(dialog, IDOK)) SetFocus(GetDlgItem(dialog, IDOK));
      }
      return TRUE;
    }
    case WM_COMMAND: {
      int id = LOWORD(wParam);
      if (id == IDOK || id == IDCANCEL) {
        EndDialog(dialog, id);
        return TRUE;
      }
      // Any id numerically between the first and last link counts as a link click, and the box
      // then closes as if OK were pressed.
      if (id >= IDC_ABOUT_HOME && id <= IDC_ABOUT_PUBLISHER && HIWORD(wParam) == BN_CLICKED) {
        OpenLink(id);
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      break;
    }
  }
  return FALSE;
}

}  // namespace

void ShowAboutBox(HWND owner) {
  // Tallybet uses the "ABOUT" template and the tutor uses "ABOUT2".
  DialogBoxParamW(GetModuleHandleW(nullptr), Services.Keeper ? L"ABOUT" : L"ABOUT2", owner, AboutProc, 0);
}

}  // namespace qb
