// qbmenuhook.dll: lets qbdriver read a menu item of another program's window. Menus belong to
// the process that made them, so the driver hooks the window's thread with this library; the
// hook answers a marked WM_NULL by writing the item's text and state to a file in the temporary
// folder ("+" text, a line break, "checked"/"unchecked"; "-" when the item does not exist).
#include <windows.h>

#include <cwchar>

extern "C" __declspec(dllexport) LRESULT CALLBACK QbMenuTextHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && wParam == PM_REMOVE && lParam) {
    MSG* m = reinterpret_cast<MSG*>(lParam);
    if (m->message == WM_NULL && m->wParam == 0x51B4E7 && m->hwnd) {
      HMENU menu = GetMenu(m->hwnd);
      UINT id = static_cast<UINT>(m->lParam);
      wchar_t text[512] = {0};
      int n = menu ? GetMenuStringW(menu, id, text, 511, MF_BYCOMMAND) : 0;
      UINT state = menu ? GetMenuState(menu, id, MF_BYCOMMAND) : static_cast<UINT>(-1);
      wchar_t out[600] = {0};
      if (state == static_cast<UINT>(-1))
        wcscpy(out, L"-");
      else
        swprintf(out, 600, L"+%ls\n%ls", n > 0 ? text : L"", (state & MF_CHECKED) ? L"checked" : L"unchecked");
      wchar_t path[MAX_PATH + 32] = {0};
      GetTempPathW(MAX_PATH, path);
      wcscat(path, L"qbmenutext.txt");
      HANDLE f = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
      if (f != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(f, out, static_cast<DWORD>(wcslen(out) * sizeof(wchar_t)), &written, nullptr);
        CloseHandle(f);
      }
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
