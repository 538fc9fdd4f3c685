// The exercise sets carried in the program file: the scrambled "QB" resources and the table of
// their expected check values, both written by qbtool pack (setchecks.h is the one of this
// program variant: the shipped sets, or the fixture sets of the test variant).
#include <windows.h>

#include <cstdint>
#include <string>

#include "setchecks.h"
#include "tutor/engine/setcode.h"
#include "tutor/engine/shell.h"

namespace qb {

std::string ShellLoadSetResource(char letter, bool& found) {
  found = false;
  if (letter < 'A' || letter > 'Z') return std::string();
  const wchar_t name[2] = {static_cast<wchar_t>(letter), 0};
  HRSRC info = FindResourceW(nullptr, name, L"QB");
  if (!info) return std::string();
  HGLOBAL handle = LoadResource(nullptr, info);
  DWORD size = SizeofResource(nullptr, info);
  const char* data = handle ? static_cast<const char*>(LockResource(handle)) : nullptr;
  if (!data) return std::string();
  found = true;
  std::string bytes(data, size);
  size_t zero = bytes.find('\0');
  if (zero != std::string::npos) bytes.resize(zero);
  return bytes;
}

bool ShellExpectedSetCheck(char letter, uint32_t& value) {
  if (letter < 'A' || letter > 'R') return false;
  value = kExpectedSetChecks[letter - 'A'];
  return value != kNoSetCheck;
}

}  // namespace qb
