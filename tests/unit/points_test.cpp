// Points rules, completion and the student score file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "shared/core/scorerecord.h"
#include "tools/headless/headless.h"
#include "tools/headless/points_headless.h"
#include "tutor/engine/config.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/page.h"
#include "tutor/engine/points.h"
#include "tutor/engine/script.h"
#include "tutor/engine/sound.h"
#include "tutor/engine/titleline.h"

namespace fs = std::filesystem;
using namespace qb;

namespace {

// Reads in binary so each \r\n stays two bytes; a file that cannot be opened gives an empty
// string.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Drops trailing blanks only, so page lines compare with the visible text: "ab  " becomes "ab" and
// an all-blank line becomes empty.
std::string Trimmed(const std::string& s) {
  size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? "" : s.substr(0, end + 1);
}

// Binary mode writes the bytes as given, so a test controls exactly which line breaks the file
// holds.
void WriteAll(const fs::path& p, const std::string& s) {
  std::ofstream out(p, std::ios::binary);
  out << s;
}

// Each test starts from reset engine state with set A loaded, level "5", the student Anna Green,
// the scoring gate open, normal run mode and a typed-answer wait, plus an empty folder of its own
// for score files.
class PointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetScript();
    ResetCycle();
    ResetPage();
    ResetTitleLine();
    ResetSound();
    HeadlessReset();
    HeadlessPointsReset();
    Config = Settings{};
    Script.SetLoaded = true;
    Script.CurrentSet = 'A';
    // The first byte names the integer variable whose value picks one of the next two letters:
    // with 'a' and 'b' both 0 the record gets "EM", and 'b' set to 1 gives "ET".
    Script.StrVar[';'] = "aEH.Easier.Harder";
    Script.StrVar['<'] = "bMT.Multiple choice.Type the answer";
    Script.StrVar['s'] = "5";
    Script.StrVar['n'] = "Anna";
    Script.StrVar['l'] = "Green";
    Script.ScoringGateOpen = true;
    Cycle.RunMode = 0;
    Cycle.WaitingState = kWaitTyped;
    // The random seed and test name keep each test's folder apart, and removing it first clears
    // what an earlier run left.
    dir = fs::temp_directory_path() / ("qb_points_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    folder = dir.string() + "/";
    HeadlessPoints.DataFolder = folder;
  }
  void TearDown() override {
    std::error_code ec;
    // Owner rights come back first because one test makes Score.qb read-only; the error_code
    // overloads keep a failed cleanup from throwing.
    fs::permissions(dir / "Score.qb", fs::perms::owner_all, ec);
    fs::remove_all(dir, ec);
  }
  fs::path dir;
  std::string folder;
};

}  // namespace

TEST_F(PointsTest, AwardsFollowLevelGateDemoAndSkipFlag) {
  // Level "0" and a closed gate stop awards and deductions alike; the skip flag in '|' swallows
  // one award and is cleared, while a deduction applies and leaves it set (10 - 7 = 3); in demo
  // mode an award sets -99; ClearPoints zeroes the total even with the gate closed or at level 0;
  // 10 + 2147483646 stops at the int32 maximum; kExprError changes nothing.
  struct Case {
    const char* name;
    const char* level;
    bool gate;
    int runMode;
    int32_t skip;
    int32_t start;
    char op;  // '+', '-', '0' (bare "-")
    int32_t amount;
    int32_t points;
    int32_t skipAfter;
  } cases[] = {
      {"plain award", "5", true, 0, 0, 10, '+', 7, 17, 0},
      {"plain deduction", "5", true, 0, 0, 10, '-', 25, -15, 0},
      {"level 0 award", "0", true, 0, 0, 10, '+', 7, 10, 0},
      {"level 0 deduction", "0", true, 0, 0, 10, '-', 7, 10, 0},
      {"gate closed award", "9", false, 0, 0, 10, '+', 7, 10, 0},
      {"gate closed deduction", "9", false, 0, 0, 10, '-', 7, 10, 0},
      {"skip flag eats the award", "9", true, 0, 1, 10, '+', 7, 10, 0},
      {"skip flag leaves deductions", "9", true, 0, 1, 10, '-', 7, 3, 1},
      {"demo award", "9", true, 1, 0, 10, '+', 7, -99, 0},
      {"demo deduction", "9", true, 1, 0, 10, '-', 7, 10, 0},
      {"bare minus, gate closed", "9", false, 0, 0, 40, '0', 0, 0, 0},
      {"bare minus at level 0", "0", true, 0, 0, 40, '0', 0, 0, 0},
      {"huge amount saturates", "9", true, 0, 0, 10, '+', 2147483646, 2147483647, 0},
      {"failed expression adds nothing", "9", true, 0, 0, 10, '+', kExprError, 10, 0},
      {"failed expression subtracts nothing", "9", true, 0, 0, 10, '-', kExprError, 10, 0},
  };
  // Cases share the fixture, so each case sets every variable it depends on before the call.
  for (const Case& c : cases) {
    Script.StrVar['s'] = c.level;
    Script.ScoringGateOpen = c.gate;
    Cycle.RunMode = c.runMode;
    Script.IntVar['|'] = c.skip;
    Script.IntVar['s'] = c.start;
    if (c.op == '+') AddPoints(c.amount);
    else if (c.op == '-') SubtractPoints(c.amount);
    else ClearPoints();
    EXPECT_EQ(Script.IntVar['s'], c.points) << c.name;
    EXPECT_EQ(Script.IntVar['|'], c.skipAfter) << c.name;
  }
}

TEST_F(PointsTest, LimitMakesNegativeZeroAndCompletesAtHundred) {
  // A negative total becomes 0 and 99 is left as it is; neither writes a record.
  Script.IntVar['s'] = -30;
  LimitPoints();
  EXPECT_EQ(Script.IntVar['s'], 0);
  EXPECT_FALSE(fs::exists(dir / "Score.qb"));

  Script.IntVar['s'] = 99;
  LimitPoints();
  EXPECT_EQ(Script.IntVar['s'], 99);
  EXPECT_FALSE(fs::exists(dir / "Score.qb"));

  Script.IntVar['s'] = 95;
  // 95 + 10 = 105 reaches 100, so LimitPoints writes the record and starts the total again at 0.
  AddPoints(10);
  LimitPoints();
  EXPECT_EQ(Script.IntVar['s'], 0);
  std::string file = ReadAll(dir / "Score.qb");
  ASSERT_GE(file.size(), 2u);
  EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
  std::string line = file.substr(0, file.size() - 2);
  EXPECT_TRUE(ScoreRecordPasses(line)) << line;
  // After the five-byte code (index 4 is its last byte) come the surname and first name in
  // capitals, then the set letter, the two settings letters and the level.
  EXPECT_EQ(line.substr(4), line.substr(4, 1) + " GREEN ANNA AEM5");
  EXPECT_EQ(HeadlessPoints.Celebrations, 1);
  EXPECT_EQ(Headless.ContinueWaits, 1);         // the completion screen waited for the student
  EXPECT_EQ(Cycle.WaitingState, kWaitTyped);          // and the state it found is back
  EXPECT_TRUE(Headless.Messages.empty());
}

// The side box goes away during the celebration and comes back only where it was on screen.
TEST_F(PointsTest, CompletionBringsBackOnlyASideBoxThatWasShown) {
  // The box state is checked after a completion from 120 points, once hidden and once shown.
  for (bool shown : {false, true}) {
    // These resets clear what the fixture set, so level, set, gate and folder are given again.
    ResetScript();
    HeadlessReset();
    HeadlessPointsReset();
    HeadlessPoints.DataFolder = folder;
    Script.SetLoaded = true;
    Script.CurrentSet = 'A';
    Script.StrVar['s'] = "5";
    Script.ScoringGateOpen = true;
    Headless.WorkBoxShown = shown;
    Script.IntVar['s'] = 120;
    LimitPoints();
    EXPECT_EQ(Script.IntVar['s'], 0);
    EXPECT_EQ(Headless.WorkBoxShown, shown) << "shown before: " << shown;
  }
}

TEST_F(PointsTest, DemoNeverCompletes) {
  Cycle.RunMode = 1;
  Script.IntVar['s'] = 95;
  AddPoints(10);
  // In demo mode an award sets -99 instead of adding, so 95 never reaches 100.
  EXPECT_EQ(Script.IntVar['s'], -99);
  LimitPoints();
  EXPECT_EQ(Script.IntVar['s'], 0);
  // Neither 100 points nor a derivation award completes anything while the demo runs.
  Script.IntVar['s'] = 100;
  LimitPoints();
  AwardDerivationLimit();
  EXPECT_FALSE(fs::exists(dir / "Score.qb"));
}

TEST_F(PointsTest, DerivationLimitAwardsTwentyAndCompletes) {
  Script.IntVar['s'] = 60;
  // Adds 20 under the same gate and level rules as AddPoints, then limits: -50 + 20 = -30 ends as
  // 0.
  AwardDerivationLimit();
  EXPECT_EQ(Script.IntVar['s'], 80);
  Script.ScoringGateOpen = false;
  AwardDerivationLimit();
  EXPECT_EQ(Script.IntVar['s'], 80);
  Script.StrVar['s'] = "0";
  Script.ScoringGateOpen = true;
  AwardDerivationLimit();
  EXPECT_EQ(Script.IntVar['s'], 80);
  Script.StrVar['s'] = "7";
  Script.IntVar['s'] = -50;
  AwardDerivationLimit();
  EXPECT_EQ(Script.IntVar['s'], 0);

  // 85 + 20 = 105 completes; the run mode returns to 0, no problem is left waiting, and the record
  // carries level 7.
  Script.IntVar['s'] = 85;
  Cycle.RunMode = 2;
  AwardDerivationLimit();
  EXPECT_EQ(Script.IntVar['s'], 0);
  EXPECT_EQ(Cycle.RunMode, 0);
  EXPECT_EQ(Cycle.WaitingState, kWaitNoProblem);
  std::string file = ReadAll(dir / "Score.qb");
  EXPECT_NE(file.find(" GREEN ANNA AEM7\r\n"), std::string::npos);
}

TEST_F(PointsTest, CompletionScreenNamesStudentCodeAndPlace) {
  Script.StrVar['s'] = "9";
  // 'b' picks the second letter of "MT", so the exercise reads AET.
  Script.IntVar['b'] = 1;  // Type the answer
  Page.ScreenLines[3].replace(0, 9, "old page!");
  Script.IntVar['s'] = 100;
  HeadlessPoints.OnFlashDrive = true;
  // The completion screen is gone again once the student continues; look at it directly.
  WriteCompletionScreen("Superb", true);
  EXPECT_EQ(Page.ScreenLines[5].substr(0, 15), "\xB5S\xBCu\xBCp\xBC" "e\xBCr\xBC" "b\xBC!\xBC");
  EXPECT_EQ(Trimmed(Page.ScreenLines[7]), "\xB5" "Anna Green, you completed exercise AET at level 9.");
  EXPECT_EQ(Trimmed(Page.ScreenLines[8]), "\xB5Use the TOOLS menu to see what exercises you completed.");
  EXPECT_EQ(Trimmed(Page.ScreenLines[10]), "\xB5Your score was added to file Score.qb on your flash drive.");
  EXPECT_EQ(Trimmed(Page.ScreenLines[18]), "\xB5" "FILE menu to bring up another exercise to do.");
  WriteCompletionScreen("Superb", false);
  EXPECT_EQ(Trimmed(Page.ScreenLines[10]), "\xB5Your score was added to file Score.qb on your computer.");

  ResetPage();
  Page.ScreenLines[3].replace(0, 9, "old page!");
  // A completion draws its own screen and then restores the page that was showing.
  LimitPoints();
  EXPECT_EQ(Page.ScreenLines[3].substr(0, 9), "old page!");  // the page is put back
}

TEST_F(PointsTest, ProbeRetriesShowTheThreeMessagesThenWrite) {
  Config.Noisy = true;
  // Three probes fail, each followed by a message and, with Noisy set, a beep; the fourth succeeds
  // and the record is written.
  HeadlessPoints.ProbeFailures = {150, 152, 5};
  ASSERT_TRUE(WriteScoreRecord(folder, "ABCDE GREEN ANNA AEM5"));
  ASSERT_EQ(Headless.Messages.size(), 3u);
  EXPECT_EQ(Headless.Messages[0], "Remove write-protection from your flash drive.");
  EXPECT_EQ(Headless.Messages[1], "Check that your flash drive is properly inserted.");
  EXPECT_EQ(Headless.Messages[2], "Check to see if your flash drive is all right.");
  EXPECT_EQ(HeadlessPoints.Beeps, 3);
  EXPECT_EQ(ReadAll(dir / "Score.qb"), "ABCDE GREEN ANNA AEM5\r\n");
  EXPECT_FALSE(fs::exists(dir / "Temp.tmp")) << "the write probe was left in the data folder";
}

TEST_F(PointsTest, FourFailedProbesLeaveTheFileAlone) {
  WriteAll(dir / "Score.qb", "OLD LINE\r\n");
  HeadlessPoints.ProbeFailures = {150, 150, 150, 150};
  EXPECT_FALSE(WriteScoreRecord(folder, "ABCDE GREEN ANNA AEM5"));
  EXPECT_EQ(Headless.Messages.size(), 3u);  // no message after the fourth: the caller reports
  EXPECT_EQ(HeadlessPoints.Beeps, 0);       // sound effects are off
  EXPECT_EQ(ReadAll(dir / "Score.qb"), "OLD LINE\r\n");
}

TEST_F(PointsTest, MissingFolderCountsAsDriveNotReady) {
  // A folder that does not exist still goes through the three retries, with the not-inserted
  // message first.
  EXPECT_FALSE(WriteScoreRecord(folder + "gone/", "ABCDE GREEN ANNA AEM5"));
  ASSERT_EQ(Headless.Messages.size(), 3u);
  EXPECT_EQ(Headless.Messages[0], "Check that your flash drive is properly inserted.");
}

TEST_F(PointsTest, ReadOnlyScoreFileIsNeverReplaced) {
  WriteAll(dir / "Score.qb", "OLD LINE\r\n");
  // With the file read-only, the write must fail without replacing Score.qb or leaving the .new~
  // file behind.
  fs::permissions(dir / "Score.qb", fs::perms::owner_read | fs::perms::group_read);
  EXPECT_FALSE(WriteScoreRecord(folder, "ABCDE GREEN ANNA AEM5"));
  EXPECT_EQ(ReadAll(dir / "Score.qb"), "OLD LINE\r\n");
  EXPECT_FALSE(fs::exists(dir / "Score.qb.new~"));

  // The whole completion: failure message, no completion screen, points reset all the same.
  Script.IntVar['s'] = 100;
  Page.ScreenLines[3].replace(0, 9, "old page!");
  // The failed write shows one message and skips the completion screen, so nothing waits for the
  // student, yet the points still go back to 0.
  LimitPoints();
  ASSERT_EQ(Headless.Messages.size(), 1u);
  EXPECT_EQ(Headless.Messages[0], kScoreWriteFailed);
  EXPECT_EQ(Headless.ContinueWaits, 0);
  EXPECT_EQ(Script.IntVar['s'], 0);
  EXPECT_EQ(ReadAll(dir / "Score.qb"), "OLD LINE\r\n");
}

TEST_F(PointsTest, AppendKeepsLinesWhole) {
  const std::string path = folder + "Score.qb";
  // A file without a final line break (cut short by an earlier failure) gets one first.
  WriteAll(dir / "Score.qb", "AAAAB SMITH JO AEM5\r\nTORN");
  // The torn last line gets its \r\n before the new record follows.
  ASSERT_TRUE(AppendLineSafely(path, "ABCDE GREEN ANNA AEM5"));
  EXPECT_EQ(ReadAll(dir / "Score.qb"), "AAAAB SMITH JO AEM5\r\nTORN\r\nABCDE GREEN ANNA AEM5\r\n");
  // A leftover temporary file from a crash is simply replaced.
  WriteAll(dir / "Score.qb.new~", "junk");
  ASSERT_TRUE(AppendLineSafely(path, "FGHIJ GREEN ANNA Q7"));
  EXPECT_EQ(ReadAll(dir / "Score.qb"),
            "AAAAB SMITH JO AEM5\r\nTORN\r\nABCDE GREEN ANNA AEM5\r\nFGHIJ GREEN ANNA Q7\r\n");
  EXPECT_FALSE(fs::exists(dir / "Score.qb.new~"));
  // A line break inside the record, or a folder in the file's place, is refused.
  EXPECT_FALSE(AppendLineSafely(path, "AB\r\nCD"));
  fs::create_directory(dir / "sub");
  EXPECT_FALSE(AppendLineSafely(folder + "sub", "ABCDE GREEN ANNA AEM5"));
}

TEST_F(PointsTest, RecordOfASetWithoutSettingsAndADashedName) {
  // Set Q with empty settings strings gives just "Q7", and the 0xDD byte in the surname is written
  // as a dash.
  Script.CurrentSet = 'Q';
  Script.StrVar[';'].clear();
  Script.StrVar['<'].clear();
  Script.StrVar['s'] = "7";
  Script.StrVar['l'] = "Smith\xDDJones";
  Script.IntVar['s'] = 100;
  LimitPoints();
  std::string file = ReadAll(dir / "Score.qb");
  ASSERT_GE(file.size(), 6u);
  EXPECT_EQ(file.substr(5), " SMITH-JONES ANNA Q7\r\n");
  EXPECT_TRUE(ScoreRecordPasses(file.substr(0, file.size() - 2)));
}
