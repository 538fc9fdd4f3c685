// Text at the Win32 boundary: byte strings <-> UTF-16 through the fixed table (charset.h), the
// one conversion every program uses for the W calls.
#pragma once
#include <windows.h>

#include <string>

#include "shared/core/charset.h"

namespace qb {

inline std::wstring Wide(const std::string& bytes) {
  std::u16string u = BytesToUtf16(bytes);
  return std::wstring(u.begin(), u.end());
}

inline std::string Narrow(const std::wstring& text) {
  return Utf16ToBytes(std::u16string(text.begin(), text.end()));
}

// Text of a window or control as bytes.
inline std::string WindowTextBytes(HWND window) {
  int n = GetWindowTextLengthW(window);
  if (n <= 0) return std::string();
  std::wstring buffer(static_cast<size_t>(n) + 1, L'\0');
  n = GetWindowTextW(window, buffer.data(), n + 1);
  buffer.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return Narrow(buffer);
}

inline void SetWindowTextBytes(HWND window, const std::string& text) {
  SetWindowTextW(window, Wide(text).c_str());
}

}  // namespace qb
