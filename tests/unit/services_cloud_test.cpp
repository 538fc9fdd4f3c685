// Cloud synchronisation: the score-file merge, newest-wins, Tallybet's copy decisions and the
// descriptions in its replace question.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "shared/core/cloud.h"

namespace qb {
namespace {

// Each test gets its own temporary root with a random suffix. Other's Dropbox folder is not
// created here, so the merge has to create it.
class ServicesCloudFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    Root = fs::temp_directory_path() / ("qb_cloud_" + std::to_string(rd()));
    fs::create_directories(Root / "pc");
    Local = Root / "pc" / "Score.qb";
    Other = Root / "Dropbox" / "QB" / "Score.qb";
  }
  void TearDown() override {
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    std::error_code ec;
    fs::remove_all(Root, ec);
  }
  // Parent folders are created first, and binary mode keeps CR LF and NUL bytes exactly as given.
  static void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  static std::string Read(const fs::path& p) {
    std::string s;
    // A failed read marks the test failed but still returns whatever the string holds.
    EXPECT_TRUE(ReadFileBytes(p, s)) << p;
    return s;
  }
  fs::path Root, Local, Other;
};

// Four valid score lines, each ending in CR LF: two for GREEN ANNA and two for BLUE TOM.
const std::string kA1 = "ABCDE GREEN ANNA AEM5\r\n", kA2 = "FGHIJ GREEN ANNA BF9\r\n";
const std::string kB1 = "KLMNO BLUE TOM AEM9\r\n", kB2 = "PQRST BLUE TOM GHC3\r\n";

TEST_F(ServicesCloudFiles, MissingAndEqualFiles) {
  // With neither file present the result is Nothing, yet Other's folder now exists and no Local
  // file is made.
  EXPECT_EQ(MergeScoreFiles(Local, Other), MergeResult::Nothing);
  EXPECT_TRUE(fs::is_directory(Other.parent_path()));  // the folder is created first
  EXPECT_FALSE(fs::exists(Local));

  Write(Local, kA1 + kA2);
  EXPECT_EQ(MergeScoreFiles(Local, Other), MergeResult::CopiedToOther);
  EXPECT_EQ(Read(Other), kA1 + kA2);
  EXPECT_EQ(MergeScoreFiles(Local, Other), MergeResult::Nothing);

  fs::remove(Local);
  EXPECT_EQ(MergeScoreFiles(Local, Other), MergeResult::CopiedToLocal);
  EXPECT_EQ(Read(Local), kA1 + kA2);
  // When Local is missing, Other is copied back and no ".new" file is left beside Local.
  EXPECT_FALSE(fs::exists(Local.string() + ".new"));
}

TEST_F(ServicesCloudFiles, BothPresentGiveTheUnionLocalFirst) {
  Write(Local, kA1 + kB1);
  // kB1 appears in both files but comes out once. The too-short line and the line without a blank
  // after its first five characters are not carried into the union.
  Write(Other, kB1 + kB2 + "short\r\n" + "NOBLANKHERE AT SIX\r\n" + kA2);
  EXPECT_EQ(MergeScoreFiles(Local, Other), MergeResult::Merged);
  const std::string merged = kA1 + kB1 + kB2 + kA2;
  EXPECT_EQ(Read(Local), merged);
  EXPECT_EQ(Read(Other), merged);
  EXPECT_EQ(MergeScoreFiles(Local, Other), MergeResult::Nothing);
}

// Trace: A's sync gives Other kA1. B's sync gives pcB kB1+kA1 and Other kA1+kB1. A then adds kA2
// and merges to kA1+kA2+kB1. Finally B merges to kB1+kA1+kA2, keeping its own lines first.
TEST_F(ServicesCloudFiles, TwoComputersEndWithBothStudentsLines) {
  fs::path pcB = Root / "pcB" / "Score.qb";
  Write(Local, kA1);
  Write(pcB, kB1);
  MergeScoreFiles(Local, Other);  // computer A syncs: cloud gets A's lines
  MergeScoreFiles(pcB, Other);    // computer B syncs: B and cloud get both
  Write(Local, Read(Local) + kA2);  // A completes another exercise meanwhile
  MergeScoreFiles(Local, Other);
  MergeScoreFiles(pcB, Other);
  for (const fs::path& p : {Local, pcB, Other}) {
    std::string text = Read(p);
    for (const std::string& line : {kA1, kA2, kB1})
      EXPECT_NE(text.find(line), std::string::npos) << p << " lacks " << line;
  }
  EXPECT_EQ(Read(Local), kA1 + kA2 + kB1);
  EXPECT_EQ(Read(pcB), kB1 + kA1 + kA2);
}

TEST_F(ServicesCloudFiles, DamagedCopiesLoseNothing) {
  // Local without a final line end and with binary junk: its bytes are kept, nothing glued on.
  const std::string junk = std::string("\x00\xFF\x01junk", 7) + "\r\n" + "ZZZZZ LAST LINE NO END AEM1";
  Write(Local, junk);
  Write(Other, kB1);
  // Local's junk, NULs included, is kept byte for byte. A CR LF is added after its unfinished last
  // line before kB1 is appended.
  EXPECT_EQ(MergeScoreFiles(Local, Other), MergeResult::Merged);
  EXPECT_EQ(Read(Local), junk + "\r\n" + kB1);
  EXPECT_EQ(Read(Other), junk + "\r\n" + kB1);

  // An unreadable local file: nothing is touched.
  fs::remove(Local);
  // A folder standing at Local's path gives LocalUnreadable, and Other keeps its text.
  fs::create_directories(Local);  // a folder where the file should be cannot be read
  Write(Other, kB2);
  EXPECT_EQ(MergeScoreFiles(Local, Other), MergeResult::LocalUnreadable);
  EXPECT_EQ(Read(Other), kB2);
}

TEST_F(ServicesCloudFiles, FailedWriteLeavesFilesAsTheyWere) {
  // The temporary file cannot be created (as on a full disk): both files keep their text.
  Write(Local, kA1);
  Write(Other, kB1);
  // A folder named Local plus ".new~" blocks the temporary file. The merge reports WriteFailed and
  // neither file changes, and WriteFileReplacing on its own also fails.
  fs::create_directories(Local.string() + ".new~");
  EXPECT_EQ(MergeScoreFiles(Local, Other), MergeResult::WriteFailed);
  EXPECT_EQ(Read(Local), kA1);
  EXPECT_EQ(Read(Other), kB1);
  EXPECT_FALSE(WriteFileReplacing(Local, "x"));
  EXPECT_EQ(Read(Local), kA1);
}

// Settings go by modification time. A missing file counts as oldest, and equal times copy nothing.
TEST_F(ServicesCloudFiles, SettingsNewestWins) {
  fs::path cloud = Root / "Dropbox" / "QB" / "QB.ini";
  fs::path local = Root / "pc" / "QB.ini";
  EXPECT_EQ(SyncNewestWins(local, cloud), NewestWins::Nothing);
  Write(local, "[Quibbet]\r\nName=A\r\n");
  EXPECT_EQ(SyncNewestWins(local, cloud), NewestWins::LocalToCloud);  // missing counts as oldest
  EXPECT_EQ(Read(cloud), "[Quibbet]\r\nName=A\r\n");
  // Nothing on the second call shows the copy kept the source's modification time.
  EXPECT_EQ(SyncNewestWins(local, cloud), NewestWins::Nothing);  // the copy kept the file's age
  Write(cloud, "[Quibbet]\r\nName=B\r\n");
  // Making cloud one hour newer turns the direction round.
  fs::last_write_time(cloud, fs::last_write_time(local) + std::chrono::hours(1));
  EXPECT_EQ(SyncNewestWins(local, cloud), NewestWins::CloudToLocal);
  EXPECT_EQ(Read(local), "[Quibbet]\r\nName=B\r\n");
  fs::last_write_time(local, fs::last_write_time(cloud));
  EXPECT_EQ(SyncNewestWins(local, cloud), NewestWins::Nothing);
}

TEST(ServicesCloud, KeeperCopyDecisions) {
  // The Tallybet.ini match is case-sensitive. The .qbo match ignores case and need not be at the
  // end, as old.QBO.bak shows.
  EXPECT_TRUE(IsKeeperCloudFile("Tallybet.ini"));
  EXPECT_FALSE(IsKeeperCloudFile("tallybet.ini"));
  EXPECT_TRUE(IsKeeperCloudFile("Data.qbo"));
  EXPECT_TRUE(IsKeeperCloudFile("old.QBO.bak"));
  EXPECT_FALSE(IsKeeperCloudFile("Score.qb"));

  using A = FolderCopyAction;
  // A false first flag copies at once. A second value not below the third skips. A lower second
  // value asks only when both later flags are true, otherwise it copies.
  EXPECT_EQ(DecideFolderCopy(false, 0, 5, true, true), A::Copy);
  EXPECT_EQ(DecideFolderCopy(true, 5, 5, true, true), A::Skip);
  EXPECT_EQ(DecideFolderCopy(true, 6, 5, true, true), A::Skip);
  EXPECT_EQ(DecideFolderCopy(true, 4, 5, true, true), A::AskFirst);
  EXPECT_EQ(DecideFolderCopy(true, 4, 5, true, false), A::Copy);   // later syncs: no question
  EXPECT_EQ(DecideFolderCopy(true, 4, 5, false, true), A::Copy);   // Tallybet.ini: no question
}

// Up to 1024 the size is shown in bytes. Above that it is divided by 1024 and rounded to two
// decimals with trailing zeros dropped. For example, 1034/1024 = 1.0098 gives "1.01" and 1025
// gives "1".
TEST(ServicesCloud, SizeTexts) {
  struct Case { uint64_t Size; const char* Text; } cases[] = {
      {0, " bytes"},          {1, "1 bytes"},        {1024, "1024 bytes"},
      {1025, "1 KB"},         {1034, "1.01 KB"},     {1127, "1.1 KB"},
      {1536, "1.5 KB"},       {1048576, "1024 KB"},  {1048577, "1 MB"},
      {3407872, "3.25 MB"},   {1073741824, "1024 MB"}, {1073741825, "1 GB"},
      {2684354560ull, "2.5 GB"},
  };
  for (const Case& c : cases) EXPECT_EQ(SizeText(c.Size), c.Text) << c.Size;
}

TEST(ServicesCloud, DescriptionsAndQuestion) {
  // Only a whole folder named Dropbox in the path marks the cloud copy. A folder merely starting
  // with "dropbox" stays Local.
  EXPECT_EQ(FileDescription("C:\\Users\\t\\Desktop\\Dropbox\\QB\\Data.qbo", 1536, "12/12/2026 9:05:01 PM"),
            "Cloud: 1.5 KB, 12/12/2026 9:05:01 PM");
  EXPECT_EQ(FileDescription("C:\\QB\\Data.qbo", 10, "x"), "Local: 10 bytes, x");
  EXPECT_EQ(FileDescription("C:\\dropboxes\\Data.qbo", 10, "x"), "Local: 10 bytes, x");
  // The line breaks are "\n\r" pairs, in that order, and the test expects them exactly so.
  EXPECT_EQ(ReplaceQuestion("Data.qbo", "Cloud: S", "Local: D"),
            "Replace older version of Data.qbo?\n\r\n\rCloud: S\n\r  >>  will overwrite  >>\n\rLocal: D\n\r\n\r"
            "NO will cancel Cloud Sync (but you can still\n\raccess both files from the score-collection\n\r"
            "drop-down file list).");
}

}  // namespace
}  // namespace qb
