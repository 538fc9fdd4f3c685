// File types both programs register for the current user: ".qb" (student score file, tutor) and
// ".qbo" (score collection, Tallybet). Each entry is a key below the user's classes
// ("Software\Classes" of the current user) and its default text value.
#pragma once
#include <string>
#include <vector>

namespace qb {

struct ClassEntry {
  std::wstring Key;
  std::wstring Value;
};

// The five entries in the order they are written. programPath: the running program's full
// path, unquoted (the open command quotes it, so that a path with blanks cannot start a
// different program).
std::vector<ClassEntry> FileTypeEntries(bool scoreKeeper, const std::wstring& programPath);

}  // namespace qb
