// Collection files: packed digits, the INI rules, recording levels, reading score files,
// lists, selection, erasing, and crash safety of the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include "scorekeeper/core/codes.h"
#include "shared/core/profile.h"
#include "scorekeeper/core/keeper.h"
#include "shared/core/files.h"
#include "shared/core/scorerecord.h"

namespace fs = std::filesystem;

namespace {

// The status from ReadFileStatus is dropped, because the tests compare only the bytes that were
// read.
std::string Slurp(const std::string& path) {
  std::string s;
  qb::ReadFileStatus(path, s);
  return s;
}

class KeeperFiles : public ::testing::Test {
 protected:
  // Each test gets its own directory, named from the process id and the test name, so no test sees
  // another's files. KeeperReset clears the keeper's globals first. Setting DataFolder, with its
  // trailing slash, and the name "Data" makes CollectionPath resolve to Data.qbo inside that
  // directory.
  void SetUp() override {
    qb::KeeperReset();
    dir_ = fs::temp_directory_path() / ("keeper_test_" + std::to_string(getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    qb::DataFolder = dir_.string() + "/";
    qb::CollectionName = "Data";
  }
  void TearDown() override {
    // The simulated crash is reset to -1 so that an assertion failure inside the crash loop cannot
    // leave later tests writing truncated files.
    qb::SimulatedCrashAfterBytes = -1;
    fs::remove_all(dir_);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // Every line, including the last, ends in CRLF, because score files are written that way here.
  std::string WriteScores(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    EXPECT_TRUE(qb::WriteFileBytes(Path(name), text));
    return Path(name);
  }
  // The salt is 5 unless a test passes another value.
  static std::string Rec(const char* last, const char* first, const char* code, char level, int salt = 5) {
    return qb::MakeScoreRecord(last, first, code, level, salt);
  }
  fs::path dir_;
};

TEST(KeeperPacked, RoundTrips) {
  // Digits are packed two per byte, so "7005" becomes two bytes. An odd count such as "12345"
  // comes back with a trailing 0 added.
  EXPECT_EQ(qb::PackDigits("7005"), std::string("7b"));
  EXPECT_EQ(qb::UnpackDigits("7b"), "7005");
  EXPECT_EQ(qb::UnpackDigits(qb::PackDigits("12345")), "123450");
  EXPECT_EQ(qb::PackDigits(""), "");
  std::string all;
  for (int i = 0; i < 250; ++i) all += static_cast<char>('0' + (i * 7) % 10);
  EXPECT_EQ(qb::UnpackDigits(qb::PackDigits(all)), all);
  // A 109-character digit string is treated as the older unpacked form and returned as it is.
  // Changing its first byte to 'x' makes it packed data, which unpacks to 2 * 109 = 218 digits.
  std::string old109(109, '0');
  old109[4] = '9';
  EXPECT_EQ(qb::UnpackDigits(old109), old109);  // the older unpacked form is read as it is
  std::string notOld = old109;
  notOld[0] = 'x';
  EXPECT_EQ(qb::UnpackDigits(notOld).size(), 218u);
  // Bytes that no packing produces read as zeros instead of non-digits.
  EXPECT_EQ(qb::UnpackDigits(std::string("\x01\xFF", 2)), "0000");
}

TEST_F(KeeperFiles, IniRules) {
  qb::IniFile f;
  // Loading a missing file leaves no sections, and Get returns the supplied default.
  f.Load(Path("absent.ini"));
  EXPECT_TRUE(f.Sections.empty());
  EXPECT_EQ(f.Get("Misc", "Version", "?"), "?");
  // Section and key lookups ignore case. "Version = 1.0 " is trimmed, and because "version=2"
  // comes later, the first key wins.
  f.Parse("; comment\r\n[Misc]\r\nVersion = 1.0 \r\njunk line\r\nversion=2\r\n[names]\r\nGreen Anna=5\r\n");
  EXPECT_EQ(f.Get("MISC", "VERSION"), "1.0");  // first of two equal keys wins, trimmed
  EXPECT_EQ(f.Get("Names", "GREEN ANNA"), "5");
  // Set with a different case updates the existing key and keeps the spelling it already had.
  f.Set("NAMES", "green anna", "7");
  EXPECT_EQ(f.Keys("Names"), std::vector<std::string>{"Green Anna"});
  // Values are cut to 259 characters, both when set and after a save and reload.
  f.Set("Misc", "Long", std::string(300, 'x'));
  EXPECT_EQ(f.Get("Misc", "Long").size(), 259u);
  // Deleting "Version" removes only the first of the two equal keys, so the second one ("2")
  // becomes visible.
  f.Delete("misc", "VERSION");
  EXPECT_EQ(f.Get("Misc", "Version"), "2");
  ASSERT_TRUE(f.Save(Path("x.ini")));
  qb::IniFile g;
  g.Load(Path("x.ini"));
  EXPECT_EQ(g.Get("Names", "Green Anna"), "7");
  // A line that is not parsed, such as "junk line", survives the save.
  EXPECT_NE(Slurp(Path("x.ini")).find("junk line\r\n"), std::string::npos);
  EXPECT_EQ(g.Get("Misc", "Long").size(), 259u);
}

TEST_F(KeeperFiles, RecordLevelGrowsColumnsAndKeepsHighest) {
  qb::IniFile f;
  qb::RecordRun run;
  qb::BeginRecordRun(f, run);
  // The first code recorded in an empty file creates the [Misc] counters. It takes column 1 in
  // [Sets], and "T" gets one byte per column holding the code number plus 33 (110 + 33 for BC).
  qb::RecordLevel(f, run, "Green Anna", "BC", qb::CodeNumber("BC"), '7');
  EXPECT_EQ(f.Get("Misc", "Number of sets"), "1");
  EXPECT_EQ(f.Get("Misc", "Version"), "1.0");
  EXPECT_EQ(f.Get("Sets", "BC"), "1");
  EXPECT_EQ(f.Get("Misc", "T"), std::string(1, static_cast<char>(110 + 33)));
  qb::RecordLevel(f, run, "Green Anna", "AEM", 1, '5');
  EXPECT_EQ(f.Get("Sets", "AEM"), "2");
  // A student's value packs one level digit per column: BC is 7 and AEM is 5.
  EXPECT_EQ(qb::UnpackDigits(f.Get("Names", "Green Anna")), "75");
  // A lower level leaves the file unchanged.
  f.Dirty = false;
  // Level 3 is below the stored 7, so nothing is written and Dirty stays false.
  qb::RecordLevel(f, run, "Green Anna", "BC", 110, '3');
  EXPECT_FALSE(f.Dirty);
  // "T" is padded with blanks up to a new column beyond its length.
  f.Set("Misc", "T", "");
  // R (number 212) takes column 3, so the empty "T" gets two blanks before 212 + 33. Lee Al's
  // digits read "0090": columns 1 and 2 are 0, column 3 is 9, and the trailing 0 comes from
  // packing an odd count.
  qb::RecordLevel(f, run, "Lee Al", "R", 212, '9');
  EXPECT_EQ(f.Get("Misc", "T"), std::string("  ") + static_cast<char>(212 + 33));
  EXPECT_EQ(qb::UnpackDigits(f.Get("Names", "Lee Al")), "0090");
  // An invalid [Sets] value counts as column 1.
  f.Set("Sets", "C", "zz");
  qb::RecordLevel(f, run, "Lee Al", "C", 11, '8');
  EXPECT_EQ(qb::UnpackDigits(f.Get("Names", "Lee Al")).substr(0, 1), "8");
}

// An "Exercises" value of 109 packed digits marks an older file. BeginRecordRun then reserves 109
// columns, records X at column 109 and fills "T" with 109 bytes; the first byte is 34, which is
// code 1 plus 33.
TEST_F(KeeperFiles, OlderFileGetsInitialSetsAndExercises) {
  qb::IniFile f;
  std::string ex(109, '0');
  f.Set("Misc", "Exercises", qb::PackDigits(ex));
  qb::RecordRun run;
  qb::BeginRecordRun(f, run);
  EXPECT_EQ(run.Columns, 109);
  EXPECT_EQ(f.Get("Sets", "X"), "109");
  EXPECT_EQ(f.Get("Misc", "T").size(), 109u);
  EXPECT_EQ(f.Get("Misc", "T")[0], static_cast<char>(34));
  // Marking exercise 5 sets the fifth digit of "Exercises", and the sixth character read back is
  // the padding 0.
  qb::MarkExerciseRecorded(f, run, 5);
  EXPECT_EQ(qb::UnpackDigits(f.Get("Misc", "Exercises")).substr(0, 6), "000010");
  // The first newly seen code, BC, takes column 110, after the 109 reserved columns.
  qb::RecordLevel(f, run, "Lee Al", "BC", 110, '4');
  EXPECT_EQ(f.Get("Sets", "BC"), "110");
}

// Name case differs between the lines but merges into one proper-cased student. The lower AEM
// level 5 keeps the stored 7. The tampered line appears twice, yet it is listed once and produces
// one message. Short lines, long lines, the unknown code ZZZ and the empty line add nothing.
// ScoreLinesRead is 9 for the ten lines written. Anna's "79" is AEM in column 1 and BC in column
// 2.
TEST_F(KeeperFiles, RecordingTwoStudentsAndFakes) {
  std::string tampered = Rec("Green", "Anna", "AET", '6');
  tampered[tampered.size() - 1] = '9';
  std::string file = WriteScores("Score.qb", {
      Rec("GREEN", "ANNA", "AEM", '7'), Rec("mcdonald", "ron", "AEM", '4'),
      Rec("Green", "Anna", "AEM", '5'),   // back to Anna: lower level, stored 7 stays
      tampered, "0123456789", std::string(41, 'A'), Rec("Green", "Anna", "ZZZ", '9'),
      Rec("Green", "Anna", "BC", '9'), "", tampered});
  ASSERT_TRUE(qb::RecordScoreFile(file));
  EXPECT_EQ(qb::FakedLines, std::vector<std::string>{tampered});
  ASSERT_EQ(qb::KeeperMessages.size(), 1u);
  EXPECT_EQ(qb::KeeperMessages[0], "These scores are faked (or perhaps\nmiswritten to the disk):\n\n" + tampered + "\n");
  EXPECT_EQ(qb::ScoreLinesRead, 9);
  qb::IniFile f;
  f.Load(qb::CollectionPath());
  EXPECT_EQ(qb::CollectionPath(), Path("Data.qbo"));
  EXPECT_EQ(qb::UnpackDigits(f.Get("Names", "Green Anna")), "79");
  EXPECT_EQ(qb::UnpackDigits(f.Get("Names", "McDonald Ron")), "40");
  EXPECT_EQ(qb::StudentList, (std::vector<std::string>{"Green Anna", "McDonald Ron"}));
  EXPECT_EQ(qb::ExerciseList, (std::vector<std::string>{"AEM", "BC"}));
  // Recording the same file again changes nothing.
  std::string before = Slurp(qb::CollectionPath());
  qb::RecordScoreFile(file);
  EXPECT_EQ(Slurp(qb::CollectionPath()), before);
}

TEST_F(KeeperFiles, ListsOneStudentSelectionAndErase) {
  std::string file = WriteScores("Score.qb", {Rec("Green", "Anna", "AEM", '7'), Rec("Green", "Anna", "AET", '8'),
                                              Rec("Lee", "Al", "AEM", '9'), Rec("Lee", "Al", "BC", '3')});
  qb::RecordScoreFile(file);
  qb::ViewMode = false;
  qb::LoadLists();
  EXPECT_EQ(qb::StudentList, (std::vector<std::string>{"Green Anna", "Lee Al"}));
  EXPECT_EQ(qb::ExerciseList, (std::vector<std::string>{"AEM", "AET", "BC"}));
  // ShowOneStudent replaces the exercise list with "code = level" entries. The bonus is the
  // truncated average minus the expected level: 7.50 gives 7 - 7 = +0.
  qb::ShowOneStudent("Green Anna");
  EXPECT_EQ(qb::ExerciseList, (std::vector<std::string>{"AEM = 7", "AET = 8"}));
  EXPECT_EQ(qb::InfoLine, "Green Anna  -  2 exercises done at 7.50 average:  +0");
  // ExplainCode accepts a "code = level" entry and shows the title for its code.
  qb::ExplainCode("AET = 8");
  EXPECT_EQ(qb::InfoLine, "Syllogistic Translations (Easier, Type the answer)");

  // Select AEM and BC: stored in "S", restored when nothing is highlighted.
  ASSERT_TRUE(qb::SelectExercises({"AEM", "BC"}));
  EXPECT_EQ(qb::SelectedCount, 2);
  qb::IniFile f;
  f.Load(qb::CollectionPath());
  std::string s = f.Get("Misc", "S");
  ASSERT_EQ(s.size(), 250u);
  EXPECT_EQ(s.substr(0, 4), "1010");
  qb::LoadLists();
  EXPECT_EQ(qb::ExerciseList, (std::vector<std::string>{"AEM", "BC"}));
  qb::ShowOneStudent("Green Anna");
  EXPECT_EQ(qb::ExerciseList, (std::vector<std::string>{"AEM = 7", "BC = 0"}));
  // BC has no level for Anna, so it shows 0. The average is (7 + 0) / 2 = 3.50, and the bonus is 3
  // - 7 = -4.
  EXPECT_EQ(qb::InfoLine, "Green Anna  -  1 of 2 selected exercises done at 3.50 average:  -4");
  qb::ShowAllExercises();
  qb::LoadLists();
  EXPECT_EQ(qb::ExerciseList.size(), 3u);
  // With SelectedCount nonzero and an empty highlight, SelectExercises restores the saved flags,
  // and the count becomes 2 again.
  qb::SelectedCount = 1;  // a selection active, nothing highlighted: the saved one comes back
  ASSERT_TRUE(qb::SelectExercises({}));
  EXPECT_EQ(qb::SelectedCount, 2);

  // The name is matched regardless of case.
  qb::EraseStudent("LEE AL");
  qb::LoadLists();
  EXPECT_EQ(qb::StudentList, std::vector<std::string>{"Green Anna"});

  // Nothing highlighted and no saved selection: the explanation.
  qb::KeeperMessages.clear();
  // With every in-memory column flag cleared, an empty highlight has nothing to restore.
  // SelectExercises returns false and adds one explanatory message, even though "S" is still on
  // disk.
  std::fill(std::begin(qb::SelectedColumns), std::end(qb::SelectedColumns), false);
  EXPECT_FALSE(qb::SelectExercises({}));
  ASSERT_EQ(qb::KeeperMessages.size(), 1u);
  EXPECT_EQ(qb::KeeperMessages[0].substr(0, 40), "To select just some exercises (for examp");
}

TEST_F(KeeperFiles, StudentFileViewAndReportModes) {
  fs::create_directories(dir_ / "stick");
  // In view mode the score file in StudentSource is read directly. For each code only the highest
  // level is kept (AEM 9 over 7), and no collection file is created.
  WriteScores("stick/Score.qb", {Rec("Green", "Anna", "AEM", '7'), Rec("Green", "Anna", "AEM", '9'),
                                 Rec("Lee", "Al", "BC", '3')});
  qb::StudentSource = Path("stick");
  qb::ViewMode = true;
  qb::LoadLists();
  EXPECT_EQ(qb::StudentList, (std::vector<std::string>{"Green Anna", "Lee Al"}));
  EXPECT_EQ(qb::ExerciseList, (std::vector<std::string>{"AEM", "BC"}));
  EXPECT_EQ(qb::InfoLine, "2 exercises");
  qb::ShowOneStudent("Green Anna");
  EXPECT_EQ(qb::ExerciseList, std::vector<std::string>{"AEM = 9"});
  // The summary in view mode has single spaces around the dash, where collection mode has two.
  EXPECT_EQ(qb::InfoLine, "Green Anna - 1 exercise done at 9.00 average:  +2");
  EXPECT_FALSE(fs::exists(qb::CollectionPath()));  // viewing writes nothing
  // A folder with no score file gives "No SCORE file" and an empty student list.
  qb::StudentSource = Path("nothing-here");
  qb::LoadLists();
  EXPECT_EQ(qb::InfoLine, "No SCORE file");
  EXPECT_TRUE(qb::StudentList.empty());
}

TEST_F(KeeperFiles, CollectionPathAndCloudNames) {
  qb::DataFolder = "C:\\QB\\";
  qb::CloudFolder = "C:\\Users\\t\\Desktop\\Dropbox\\QB\\";
  // ".qbo" is appended unless the name already ends with it in any case. A name that is already a
  // full path keeps its own folder. Only the end of the name is checked, so "x.qbo.bak" gets a
  // second ".qbo".
  struct Case { const char* name; const char* path; } cases[] = {
      {"Data", "C:\\QB\\Data.qbo"}, {"class.QBO", "C:\\QB\\class.QBO"}, {"a", "C:\\QB\\a.qbo"},
      {"D:\\x\\y", "D:\\x\\y.qbo"}, {"x.qbo.bak", "C:\\QB\\x.qbo.bak.qbo"},
  };
  for (const auto& c : cases) {
    qb::CollectionName = c.name;
    EXPECT_EQ(qb::CollectionPath(), c.path) << c.name;
  }
  // "[cloud] " expands to CloudFolder. CloudForm reverses this by matching the folder regardless
  // of case, and leaves any other path unchanged.
  EXPECT_EQ(qb::ExpandCloud("[cloud] Data.qbo"), "C:\\Users\\t\\Desktop\\Dropbox\\QB\\Data.qbo");
  EXPECT_EQ(qb::CloudForm("c:\\users\\t\\desktop\\dropbox\\qb\\Data.qbo"), "[cloud] Data.qbo");
  EXPECT_EQ(qb::CloudForm("C:\\QB\\Data.qbo"), "C:\\QB\\Data.qbo");
  // Validation trims both fields, drops the trailing backslash of the student source and expands
  // the cloud prefix. A name that is blank after trimming fails and adds a message.
  qb::StudentSource = "  E:\\QB\\  ";
  qb::CollectionName = "  [cloud] x ";
  EXPECT_TRUE(qb::ValidateCollectionName());
  EXPECT_EQ(qb::StudentSource, "E:\\QB");
  EXPECT_EQ(qb::CollectionName, "C:\\Users\\t\\Desktop\\Dropbox\\QB\\x");
  qb::CollectionName = "   ";
  EXPECT_FALSE(qb::ValidateCollectionName());
  EXPECT_EQ(qb::KeeperMessages.back(), "Type a filename ending in \".qbo\" in the SCORE COLLECTION box!");
}

// Interrupt the write of a recording run after every possible number of bytes: the collection
// must always read back as its complete state from before the run.
TEST_F(KeeperFiles, InterruptedRecordingNeverTearsTheFile) {
  // The first recording sets up the baseline state that every interrupted run must leave intact.
  std::string first = WriteScores("one.qb", {Rec("Green", "Anna", "AEM", '7'), Rec("Lee", "Al", "BC", '3')});
  ASSERT_TRUE(qb::RecordScoreFile(first));
  const std::string before = Slurp(qb::CollectionPath());
  std::string second = WriteScores("two.qb", {Rec("Green", "Anna", "AET", '8'), Rec("Lee", "Al", "BC", '9'),
                                              Rec("Moss", "Kim", "R", '6')});
  // The full new content, to know how long the write is.
  qb::IniFile probe;
  probe.Parse(before);
  size_t full = 0;
  {
    // One full run measures the length of the new content. The baseline is then written back, so
    // every cut starts from the same file.
    qb::SimulatedCrashAfterBytes = -1;
    ASSERT_TRUE(qb::RecordScoreFile(second));
    full = Slurp(qb::CollectionPath()).size();
    ASSERT_TRUE(qb::WriteFileBytes(qb::CollectionPath(), before));
  }
  // The complete result is captured the same way and then undone, to compare against after the
  // crash loop.
  const std::string after = [&] {
    qb::RecordScoreFile(second);
    std::string s = Slurp(qb::CollectionPath());
    qb::WriteFileBytes(qb::CollectionPath(), before);
    return s;
  }();
  // Every cut from 0 to full - 1 bytes must set CollectionWriteFailed and leave the collection
  // byte for byte equal to the baseline.
  for (size_t cut = 0; cut < full; ++cut) {
    qb::CollectionWriteFailed = false;
    qb::SimulatedCrashAfterBytes = static_cast<long long>(cut);
    qb::RecordScoreFile(second);
    qb::SimulatedCrashAfterBytes = -1;
    ASSERT_TRUE(qb::CollectionWriteFailed) << cut;
    ASSERT_EQ(Slurp(qb::CollectionPath()), before) << "torn after " << cut << " bytes";
  }
  // The next undisturbed run replaces the leftover temporary file and completes.
  qb::CollectionWriteFailed = false;
  qb::RecordScoreFile(second);
  EXPECT_FALSE(qb::CollectionWriteFailed);
  EXPECT_EQ(Slurp(qb::CollectionPath()), after);
  qb::IniFile f;
  f.Load(qb::CollectionPath());
  // Lee Al's BC level 9 from the second file replaces 3 in column 2, while column 1 (AEM) stays 0.
  EXPECT_EQ(qb::UnpackDigits(f.Get("Names", "Lee Al")).substr(0, 2), "09");
}

// Kill a real recording process at many moments: the file is always one of the two whole states.
TEST_F(KeeperFiles, KilledRecordingLeavesAWholeFile) {
  // 60 students times 40 known codes gives 2400 records, with levels cycling through 1 to 9. This
  // makes the write long enough for a kill to land in the middle of it.
  std::vector<std::string> lines;
  for (int s = 0; s < 60; ++s)
    for (int e = 1; e <= 40; ++e)
      lines.push_back(Rec(("S" + std::to_string(s)).c_str(), "P", qb::KnownCodes[e], static_cast<char>('1' + (s + e) % 9)));
  std::string bigFile = WriteScores("big.qb", lines);
  std::string small = WriteScores("small.qb", {Rec("Green", "Anna", "AEM", '7')});
  ASSERT_TRUE(qb::RecordScoreFile(small));
  const std::string before = Slurp(qb::CollectionPath());
  ASSERT_TRUE(qb::RecordScoreFile(bigFile));
  const std::string after = Slurp(qb::CollectionPath());
  // Each attempt restores the baseline, forks a child that records the big file, and kills it
  // after attempt * 900 microseconds (0 to 21600). The file must then equal either the baseline or
  // the full result.
  for (int attempt = 0; attempt < 25; ++attempt) {
    ASSERT_TRUE(qb::WriteFileBytes(qb::CollectionPath(), before));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      qb::RecordScoreFile(bigFile);
      _exit(0);
    }
    usleep(static_cast<useconds_t>(attempt * 900));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    std::string now = Slurp(qb::CollectionPath());
    ASSERT_TRUE(now == before || now == after) << "attempt " << attempt << ": " << now.size() << " bytes";
  }
}

}  // namespace
