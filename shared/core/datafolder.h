// Where a program keeps its data (settings, score files, documents): beside the program in a
// "QB" folder, or in the all-users application-data folder when it is installed on a real
// Windows. The tutor and Tallybet use the same rule; the facts come from the Win32 side.
#pragma once
#include <string>

namespace qb {

struct DataFolderFacts {
  std::string ProgramFolder;    // ends in a backslash
  std::string ProgramPath;      // full path of the program file
  std::string AllUsersAppData;  // the all-users application-data folder (no trailing backslash)
  bool InInternetCache = false; // the program lies inside the internet-cache folder
  bool OnWindowsDrive = false;  // the program lies on the drive of the Windows folder
  bool RealWindows = true;      // not under Wine
};
// The data folder, ending in a backslash: the all-users folder + "\QB\" for an installed
// program on a real Windows (unless it runs from a Dropbox folder or a Mac bundle), else the
// program folder + "QB\".
std::string ChooseDataFolder(const DataFolderFacts& facts);

}  // namespace qb
