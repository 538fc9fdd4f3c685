// Where a program runs (Win32): the system's special folders, Wine detection, and the facts the
// data-folder rule (shared/core/datafolder.h) needs.
#pragma once
#include <string>

#include "shared/core/datafolder.h"

namespace qb {

// A shell special folder (CSIDL_...) without a final backslash; "" when the system has none.
std::string SpecialFolder(int csidl);
// True under Wine: ntdll exports one of Wine's own functions.
bool WineDetected();
// The facts about the running program file at programPath (its folder, whether it lies in the
// internet cache or on the Windows drive, the all-users folder); realWindows as detected.
DataFolderFacts GatherDataFolderFacts(const std::string& programPath, bool realWindows);

}  // namespace qb
