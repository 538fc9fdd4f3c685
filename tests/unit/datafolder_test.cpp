// The data-folder rule both programs use.
#include <gtest/gtest.h>

#include "shared/core/datafolder.h"

using namespace qb;

TEST(DataFolder, Rule) {
  // Each case gives the program's path, three facts about where it runs, and the folder
  // ChooseDataFolder must return; every expected folder ends in a backslash.
  struct Case { const char* path; bool cache, windowsDrive, real; const char* expected; };
  const Case cases[] = {
      {"C:\\Program Files\\QB\\Quibbet.exe", false, true, true, "C:\\ProgramData\\QB\\"},
      {"C:\\Program Files\\QB\\Quibbet.exe", false, true, false, "C:\\Program Files\\QB\\QB\\"},
      {"E:\\QB\\Quibbet.exe", false, false, true, "E:\\QB\\QB\\"},
      {"E:\\QB\\Quibbet.exe", true, false, true, "C:\\ProgramData\\QB\\"},
      {"C:\\Users\\a\\Desktop\\Dropbox\\QB\\Quibbet.exe", false, true, true, "C:\\Users\\a\\Desktop\\Dropbox\\QB\\QB\\"},
      {"C:\\Q.app\\drive_c\\Program Files\\QB\\Quibbet.exe", false, true, true, "C:\\Q.app\\drive_c\\Program Files\\QB\\QB\\"},
      {"C:\\Program Files\\QB\\Tallybet.exe", false, true, true, "C:\\ProgramData\\QB\\"},
      {"D:\\Teacher\\Tallybet.exe", false, false, true, "D:\\Teacher\\QB\\"},
      {"C:\\X\\Contents\\Resources\\drive_c\\Program Files\\Quibbet.exe", false, true, true,
       "C:\\X\\Contents\\Resources\\drive_c\\Program Files\\QB\\"},
  };
  for (const Case& c : cases) {
    DataFolderFacts f;
    f.ProgramPath = c.path;
    // ProgramFolder keeps the path up to and including its last backslash, so "E:\QB\Quibbet.exe"
    // gives "E:\QB\".
    f.ProgramFolder = std::string(c.path).substr(0, std::string(c.path).rfind('\\') + 1);
    // The cases expect this folder plus "\QB\" in some cases and the program folder plus "QB\" in
    // the others.
    f.AllUsersAppData = "C:\\ProgramData";
    f.InInternetCache = c.cache;
    f.OnWindowsDrive = c.windowsDrive;
    f.RealWindows = c.real;
    // Streaming the path names the failing case in the report.
    EXPECT_EQ(ChooseDataFolder(f), c.expected) << c.path;
  }
}
