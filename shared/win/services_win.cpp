// Shared services: the host description, text conversion and small helpers.
#include "shared/win/services.h"

#include "shared/core/charset.h"

#include <shellapi.h>
#include <shlobj.h>

namespace qb {

ServicesHost Services;

void ServicesInit(const ServicesHost& host) { Services = host; }

const wchar_t* ProgramName() { return Services.Keeper ? L"Tallybet" : L"Quibbet"; }

const wchar_t* MessageCaption() {
  return Services.Keeper ? L" Tallybet (Quibbet's Score Processor)" : L"Quibbet";
}

// The owner falls back first to the active window and then to the main window, so a message given
// no owner still gets one whenever a window exists.
int ServiceMessage(const std::string& text, UINT flags, HWND owner) {
  if (!owner) owner = GetActiveWindow();
  if (!owner) owner = Services.Main;
  return MessageBoxW(owner, Wide(text).c_str(), MessageCaption(), flags);
}

void CenterDialog(HWND dialog) {
  RECT r, work;
  GetWindowRect(dialog, &r);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  RECT area = work;
  HWND parent = GetWindow(dialog, GW_OWNER);
  // The owner is used only when it is visible and not minimised; otherwise the dialog centres on
  // the work area. For example, a 400-wide dialog over an owner spanning x=100..900 gets x = 100 +
  // (800 - 400) / 2 = 300.
  if (parent && IsWindowVisible(parent) && !IsIconic(parent)) GetWindowRect(parent, &area);
  int w = r.right - r.left, h = r.bottom - r.top;
  int x = area.left + (area.right - area.left - w) / 2, y = area.top + (area.bottom - area.top - h) / 2;
  // Kept on the screen's work area even when the owner stands near an edge.
  if (x + w > work.right) x = work.right - w;
  if (y + h > work.bottom) y = work.bottom - h;
  if (x < work.left) x = work.left;
  if (y < work.top) y = work.top;
  SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::wstring DesktopFolder() {
  wchar_t path[MAX_PATH] = L"";
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, path))) return L"";
  std::wstring p = path;
  while (!p.empty() && p.back() == L'\\') p.pop_back();
  return p;
}

// Dispatches every queued message of this thread without waiting. A WM_QUIT taken off the queue is
// posted again, so the program's main loop still sees it and ends.
void PumpPending() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void OpenAddress(const std::wstring& address) {
  ShellExecuteW(Services.Main, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void OpenFolder(const std::wstring& folder) {
  ShellExecuteW(Services.Main, L"explore", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace qb
