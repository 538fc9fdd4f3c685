/*
 * Picks the data folder from facts gathered on the Win32 side: the program path is upper-cased
 * once and searched for Dropbox or bundle markers, which keep data beside the program.
 */
#include "shared/core/datafolder.h"

#include "shared/core/text.h"

namespace qb {

std::string ChooseDataFolder(const DataFolderFacts& f) {
  std::string path = UpperAscii(f.ProgramPath);
  bool besideProgram = path.find("DROPBOX\\") != std::string::npos ||
                       path.find("CONTENTS\\RESOURCES\\DRIVE_C\\PROGRAM FILES") != std::string::npos ||
                       path.find(".APP\\DRIVE_C\\PROGRAM FILES") != std::string::npos;
  if ((f.InInternetCache || f.OnWindowsDrive) && f.RealWindows && !besideProgram &&
      !f.AllUsersAppData.empty()) {
    std::string base = f.AllUsersAppData;
    // The empty check above makes back() safe here, and one trailing backslash is dropped so the
    // joined path never holds two.
    if (base.back() == '\\') base.pop_back();
    return base + "\\QB\\";
  }
  std::string folder = f.ProgramFolder;
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder + "QB\\";
}

}  // namespace qb
