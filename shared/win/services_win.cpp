// Shared services: the host description, text conversion and small helpers.
#include "shared/win/services.h"

#include <shellapi.h>
#include <shlobj.h>

namespace qb {

ServicesHost Services;

void ServicesInit(const ServicesHost& host) { Services = host; }

namespace {
// Windows-1252 0x80..0x9F; the other bytes are their Latin-1 code points.
const wchar_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

std::wstring Widen(const std::string& bytes) {
  std::wstring out;
  out.reserve(bytes.size());
  for (unsigned char c : bytes) out += (c >= 0x80 && c < 0xA0) ? kHigh[c - 0x80] : static_cast<wchar_t>(c);
  return out;
}

std::string Narrow(const std::wstring& text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t w : text) {
    if (w < 0x80 || (w >= 0xA0 && w <= 0xFF)) {
      out += static_cast<char>(w);
      continue;
    }
    char c = '?';
    for (int i = 0; i < 32; ++i)
      if (kHigh[i] == w) { c = static_cast<char>(0x80 + i); break; }
    out += c;
  }
  return out;
}

const wchar_t* ProgramName() { return Services.Keeper ? L"Tallybet" : L"Quibbet"; }

const wchar_t* MessageCaption() {
  return Services.Keeper ? L" Tallybet (Quibbet's Score Processor)" : L"Quibbet";
}

int ServiceMessage(const std::string& text, UINT flags, HWND owner) {
  if (!owner) owner = GetActiveWindow();
  if (!owner) owner = Services.Main;
  return MessageBoxW(owner, Widen(text).c_str(), MessageCaption(), flags);
}

void CenterDialog(HWND dialog) {
  RECT r, area;
  GetWindowRect(dialog, &r);
  HWND parent = GetWindow(dialog, GW_OWNER);
  if (parent && IsWindowVisible(parent) && !IsIconic(parent)) GetWindowRect(parent, &area);
  else SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  int w = r.right - r.left, h = r.bottom - r.top;
  int x = area.left + (area.right - area.left - w) / 2, y = area.top + (area.bottom - area.top - h) / 2;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::wstring DesktopFolder() {
  wchar_t path[MAX_PATH] = L"";
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, 0, path))) return L"";
  std::wstring p = path;
  while (!p.empty() && p.back() == L'\\') p.pop_back();
  return p;
}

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
