// Demo mode: prepared answers, the answer choice, pauses and key checks; sound choices.
#include <gtest/gtest.h>

#include <vector>

#include "tools/headless/headless.h"
#include "tools/headless/points_headless.h"
#include "tutor/engine/config.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/demo.h"
#include "tutor/engine/page.h"
#include "tutor/engine/script.h"
#include "tutor/engine/sets.h"
#include "tutor/engine/sound.h"
#include "tutor/engine/titleline.h"

using namespace qb;

namespace {

std::vector<int32_t> Draws;
size_t DrawIndex = 0;
int32_t Scripted() { return DrawIndex < Draws.size() ? Draws[DrawIndex++] : 0; }
void Feed(std::vector<int32_t> v) {
  Draws = std::move(v);
  DrawIndex = 0;
}

// A problem of two typed questions ("p" on line 3, then "q" on line 5).
bool LoadTwoTypedQuestions() {
  Script.SetLoaded = false;
  LoadPlainSet('A', std::string(23, '\n') +
                        "q:\n*P D:\nd:3\nT:First:~\nk:Zp\na:9\nd:5\nT:Second:~\nk:Zq\na:8\n"
                        "ty:Done\nq:\nj:P\n");
  return Script.SetLoaded;
}

class DemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetScript();
    ResetCycle();
    ResetTitleLine();
    ResetDemo();
    ResetSound();
    HeadlessReset();
    HeadlessPointsReset();
    Config = Settings{};
    Demo.DemoRandom = Scripted;
    Script.SetLoaded = true;
    Script.CurrentSet = 'C';
  }
  void TearDown() override { Demo.DemoRandom = DrawRandom; }
};

}  // namespace

TEST_F(DemoTest, WrongAnswerTwoTimesInFiveThenRight) {
  // r mod 5 of 0 or 1 picks the wrong answer; the next attempt is right.
  for (int32_t r : {0, 1, 5, 6, 11}) {
    SetDemoRightAnswer("P\xC2Q");
    SetDemoWrongAnswer("P\xC3Q");
    Feed({r});
    EXPECT_EQ(ChooseDemoAnswer(), "P\xC3Q") << r;
    EXPECT_EQ(ChooseDemoAnswer(), "P\xC2Q") << r;
    EXPECT_EQ(ChooseDemoAnswer(), "") << r;  // used up: an empty answer, as with GETANS
  }
  for (int32_t r : {2, 3, 4, 7, 293772}) {
    SetDemoRightAnswer("P\xC2Q");
    SetDemoWrongAnswer("P\xC3Q");
    Feed({r});
    EXPECT_EQ(ChooseDemoAnswer(), "P\xC2Q") << r;
  }
}

TEST_F(DemoTest, WrongListsEqualsAndSpeedNine) {
  // A "." list: the character at r mod the list length.
  SetDemoRightAnswer("2");
  SetDemoWrongAnswer(".134");
  Feed({5});  // 5 % 5 = 0 -> wrong; 5 % 3 = 2 -> "4"
  EXPECT_EQ(ChooseDemoAnswer(), "4");
  // A wrong answer equal to the right one is not used.
  SetDemoRightAnswer("x");
  SetDemoWrongAnswer("x");
  Feed({0});
  EXPECT_EQ(ChooseDemoAnswer(), "x");
  // Speed 9 drops the right answer: always empty, no random draw.
  Demo.DemoSpeed = 9;
  SetDemoRightAnswer("x");
  SetDemoWrongAnswer("y");
  Feed({});
  EXPECT_EQ(ChooseDemoAnswer(), "");
}

TEST_F(DemoTest, PreparedAnswersOfMultipleChoiceAndTypedQuestions) {
  Script.IntVar['a'] = 3;
  Script.IntVar['b'] = 1;
  Script.IntVar['c'] = 4;
  Script.IntVar['d'] = 2;
  PrepareDemoChoice();
  EXPECT_EQ(Demo.DemoRightAnswer, "3");
  EXPECT_EQ(Demo.DemoWrongAnswer, ".142");

  Script.StrVar['a'] = "(P\xC2Q)";
  Script.StrVar['b'] = "wrong b";
  Script.StrVar['c'] = "wrong c";
  Script.StrVar['d'] = "THIS IS AMBIGUOUS, REALLY";
  struct Case {
    char set;
    std::vector<int32_t> draws;
    const char* wrong;
  } cases[] = {
      {'C', {0}, "(P\xC2Q"},                 // 1 in 6: the final ")" dropped
      {'C', {1, 0, 1}, "wrong c"},           // 6 in 7: one of b, c, d
      {'C', {1, 5, 0}, "wrong b"},
      {'C', {1, 0, 2}, ""},                  // long and AMBIGUOUS: cleared
      {'C', {1, 6}, "(P\xC2Q))"},            // otherwise ")" appended
      {'A', {1, 0}, "wrong b"},              // set A: always b, c or d (no 1-in-7 draw)
  };
  for (const Case& c : cases) {
    Script.CurrentSet = c.set;
    Feed(c.draws);
    PrepareDemoTyped();
    EXPECT_EQ(Demo.DemoRightAnswer, "(P\xC2Q)");
    EXPECT_EQ(Demo.DemoWrongAnswer, c.wrong) << c.set << " " << c.draws.size();
  }
}

TEST_F(DemoTest, TypedAnswerStandsInTheAnswerFieldLikeAStudents) {
  Script.SetLoaded = false;
  LoadPlainSet('A', std::string(23, '\n') +
                        "q:\n*P D:\nd:3\nT:Type p:~\nk:Zp\na:9\nm:p\nty:Right!\nq:\nj:P\n");
  ASSERT_TRUE(Script.SetLoaded);
  Demo.DemoSpeed = 8;
  HeadlessPoints.DemoInput = {2};  // any key at the first pause ends the demo
  RunDemo(1);
  EXPECT_EQ(Cycle.RunMode, 0);
  EXPECT_EQ(Page.ScreenLines[3].substr(0, 9), "Type p:\xAAp");
  EXPECT_EQ(Script.AnswerFlag, 'y');  // and the script judged it as it would a student's
}

// Stopped while its answer waits to be taken, the demo leaves the question as it was: the
// answer comes off the page and the answer box is back for the student.
TEST_F(DemoTest, StoppedBeforeItsAnswerIsTakenLeavesTheQuestionToTheStudent) {
  ASSERT_TRUE(LoadTwoTypedQuestions());
  Demo.DemoSpeed = 8;
  // Two key checks in the pause after the first answer; the key comes in the pause after the
  // second answer is written.
  HeadlessPoints.DemoInput = {0, 0, 2};
  RunDemo(1);
  EXPECT_EQ(Cycle.RunMode, 0);
  EXPECT_EQ(Page.ScreenLines[3].substr(0, 8), "First:\xAAp");
  EXPECT_EQ(Page.ScreenLines[5].find('q'), std::string::npos) << Page.ScreenLines[5];
  EXPECT_EQ(Cycle.WaitingState, kWaitTyped);
  EXPECT_TRUE(Headless.AnswerBoxShown);
  EXPECT_TRUE(Headless.AnswerBoxFocused);
  EXPECT_TRUE(SubmitAnswer("q"));
  EXPECT_EQ(Page.ScreenLines[5].substr(0, 9), "Second:\xAAq");
}

// Stopped in the pause after the script posed a typed question, the demo hands the answer box
// (shown while the demo ran, without the focus) to the student with the focus.
TEST_F(DemoTest, StoppedAtATypedQuestionGivesTheBoxTheFocus) {
  ASSERT_TRUE(LoadTwoTypedQuestions());
  Demo.DemoSpeed = 8;
  HeadlessPoints.DemoInput = {0, 2};  // the key comes in the pause after the first answer
  RunDemo(1);
  EXPECT_EQ(Cycle.RunMode, 0);
  EXPECT_EQ(Page.ScreenLines[3].substr(0, 8), "First:\xAAp");
  EXPECT_EQ(Cycle.WaitingState, kWaitTyped);
  EXPECT_TRUE(Headless.AnswerBoxShown);
  EXPECT_TRUE(Headless.AnswerBoxFocused);
}

TEST_F(DemoTest, PauseTableAndKeyChecks) {
  const int expected[10] = {0, 147, 87, 51, 30, 16, 8, 4, 2, 0};
  for (int s = 1; s <= 9; ++s) EXPECT_EQ(DemoPauseSteps(s), expected[s]) << s;

  // Each 10 ms step makes one key check: a key on the fifth check ends the pause there.
  Cycle.RunMode = 1;
  Demo.DemoSpeed = 5;
  HeadlessPoints.DemoInput = {0, 0, 0, 0, 2, 0, 0};
  DemoPause();
  EXPECT_EQ(Cycle.RunMode, 0);
  EXPECT_EQ(HeadlessPoints.DemoInput.size(), 2u);

  // SHIFT freezes until released, then demo mode goes on at the same speed.
  Cycle.RunMode = 1;
  HeadlessPoints.DemoInput = {1};
  DemoKeyCheck();
  EXPECT_EQ(Cycle.RunMode, 1);
  EXPECT_EQ(HeadlessPoints.KeyUpWaits, 1);
  EXPECT_EQ(Demo.DemoSpeed, 5);

  // A digit changes the speed and the caption.
  HeadlessPoints.DemoInput = {'8'};
  DemoKeyCheck();
  EXPECT_EQ(Cycle.RunMode, 1);
  EXPECT_EQ(Demo.DemoSpeed, 8);
  EXPECT_NE(Headless.Caption.find("control speed: 8"), std::string::npos);

  // Speed 9 and outside demo mode: one key check per pause, no waiting.
  Demo.DemoSpeed = 9;
  HeadlessPoints.DemoInput = {0, 0, 0, 2};
  DemoPause(2);
  EXPECT_EQ(HeadlessPoints.DemoInput.size(), 2u);
  EXPECT_EQ(Cycle.RunMode, 1);
}

TEST(SoundTest, NoRepeatsWithinTheHistories) {
  ResetSound();
  Config = Settings{};
  Config.Noisy = true;
  HeadlessPointsReset();
  Demo.DemoRandom = DrawRandom;
  for (int i = 0; i < 200; ++i) PlayRandomEffect();
  const std::vector<char>& w = HeadlessPoints.Waves;
  ASSERT_EQ(w.size(), 200u);
  for (size_t i = 0; i < w.size(); ++i) {
    EXPECT_GE(w[i], 'A');
    EXPECT_LE(w[i], 'R');
    for (size_t j = i + 1; j < w.size() && j < i + 13; ++j) EXPECT_NE(w[i], w[j]) << i << " " << j;
  }
  Config.Noisy = false;
  PlayRandomEffect();
  EXPECT_EQ(HeadlessPoints.Waves.size(), 200u);

  // Tunes: never one of the last ten, and never "z" among the first ten.
  std::string tunes;
  HeadlessPoints.DataFolder = "C:\\QB\\";
  for (int i = 0; i < 60; ++i) {
    PlayRandomMusic();
    tunes += HeadlessPoints.SavedResources.back()[0];
  }
  for (size_t i = 0; i < tunes.size(); ++i)
    for (size_t j = i + 1; j < tunes.size() && j < i + 11; ++j) EXPECT_NE(tunes[i], tunes[j]);
  EXPECT_EQ(tunes.substr(0, 10).find('Z'), std::string::npos);
  EXPECT_EQ(HeadlessPoints.SavedResources[0].substr(1), " MIDI C:\\QB\\Temp.mid");
  std::vector<std::string> first = {HeadlessPoints.MciCommands.begin(), HeadlessPoints.MciCommands.begin() + 3};
  std::vector<std::string> expected = {"close qbsound", "open \"C:\\QB\\Temp.mid\" alias qbsound",
                                       "play qbsound"};
  EXPECT_EQ(first, expected);
  StopMusic();
  EXPECT_EQ(HeadlessPoints.MciCommands.back(), "close qbsound");
}

TEST(SoundTest, ChooseGivesUpOnAFullHistory) {
  std::string history = "abc";
  char pick = ChooseWithoutRepeat(history, 'a', 'c', [] { return int32_t{1}; });
  EXPECT_EQ(pick, 'b');
  EXPECT_EQ(history, "bcb");
}
