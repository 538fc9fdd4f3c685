// File types: ".qb" (tutor) and ".qbo" (Tallybet) registered for the current user, below
// HKEY_CURRENT_USER\Software\Classes, so that no administrator rights are needed.
#include "shared/core/filetypes.h"
#include "shared/win/services.h"

namespace qb {

void RegisterFileType() {
  const std::wstring root = L"Software\\Classes\\";
  bool changed = false;
  for (const ClassEntry& e : FileTypeEntries(Services.Keeper, Services.ProgramPath)) {
    HKEY key = nullptr;
    // A key that cannot be opened or created is skipped, and the remaining entries are still
    // processed.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, (root + e.Key).c_str(), 0, nullptr, 0, KEY_SET_VALUE | KEY_QUERY_VALUE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
      continue;
    wchar_t old[1024] = L"";
    // One character is held back from the zeroed buffer, so a stored value that fills it still
    // ends in a null.
    DWORD size = sizeof old - sizeof(wchar_t), type = 0;
    bool same = RegQueryValueExW(key, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(old), &size) == ERROR_SUCCESS &&
                type == REG_SZ && e.Value == old;
    // Only a default value that differs is written, so a repeat run with unchanged entries changes
    // nothing.
    if (!same) {
      RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(e.Value.c_str()),
                     static_cast<DWORD>((e.Value.size() + 1) * sizeof(wchar_t)));
      changed = true;
    }
    RegCloseKey(key);
  }
  // After any change the shell is told that file associations changed; SHChangeNotify is looked up
  // only if shell32 is already loaded.
  if (changed) {
    typedef void(WINAPI * NotifyFn)(LONG, UINT, LPCVOID, LPCVOID);
    if (HMODULE shell = GetModuleHandleW(L"shell32.dll")) {
      auto notify = reinterpret_cast<NotifyFn>(reinterpret_cast<void*>(GetProcAddress(shell, "SHChangeNotify")));
      if (notify) notify(0x08000000 /* SHCNE_ASSOCCHANGED */, 0, nullptr, nullptr);
    }
  }
}

}  // namespace qb
