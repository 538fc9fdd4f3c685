// Set loading: unscrambling and verification, the corrupted-set screen, the label table, the
// title screen and the start of the script.
#include "tests/unit/engine_fixture.h"

#include "tutor/engine/catalogue.h"
#include "tutor/engine/setcode.h"

namespace {

using qbtest::EngineTest;
using qbtest::Line;
using qbtest::MakeSet;

class SetsTest : public EngineTest {};

const std::string kScript =
    "c::Demo Set\r\n"
    "C:a7\r\n"
    "q:\r\n"
    "*P D:\r\n"
    "t:problem\r\n"
    "q:\r\n"
    "j:P\r\n";

std::string Title() {
  return std::string("\r\n\r\n") + "\xB5" "Demo Set\r\n";
}

std::string CrLf(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) out += '\r';
    out += s[i];
  }
  return out;
}

void PutSet(char letter, const std::string& plain, bool withCheck = true, int checkDelta = 0) {
  qb::HeadlessPutSetResource(letter, qb::ScrambleSetText(plain), withCheck,
                             qb::SetCheckValue(plain) + checkDelta);
}

TEST_F(SetsTest, LoadsVerifiedSetShowsTitleAndRunsToFirstWait) {
  std::string plain = CrLf(MakeSet(kScript, Title()));
  PutSet('C', plain);
  qb::LoadSet('C');
  EXPECT_TRUE(qb::Script.SetLoaded);
  EXPECT_EQ(qb::Script.CurrentSet, 'C');
  EXPECT_EQ(qb::Script.StrVar[':'], "Demo Set");
  EXPECT_EQ(qb::Script.IntVar['a'], 7);
  EXPECT_EQ(qb::Script.IntVar['w'], 99);
  EXPECT_EQ(qb::Cycle.WaitingState, qb::kWaitNoProblem);
  // The title screen stays, padded to full width.
  EXPECT_EQ(Line(3), "\xB5" "Demo Set");
  EXPECT_EQ(qb::Page.ScreenLines[3].size(), 120u);
  EXPECT_EQ(qb::Script.ScriptText.size(), plain.size() + 3000);
  EXPECT_EQ(qb::Script.ScriptText[plain.size() - 1], ' ');  // the last data byte became a blank
  EXPECT_EQ(qb::Script.SetTextEnd, static_cast<int>(plain.size()) + 1);
  EXPECT_EQ(qb::Script.SetLabelCount, 1);
  EXPECT_TRUE(qb::Headless.Messages.empty());
  // The next problem clears the page.
  qb::NextProblem();
  EXPECT_EQ(Line(1), "problem");
  EXPECT_EQ(Line(3), "");
}

TEST_F(SetsTest, CorruptedOrMissingSetIsRefused) {
  struct Case { const char* what; bool put; bool withCheck; int delta; } cases[] = {
      {"altered", true, true, 1}, {"no check value", true, false, 0}, {"missing", false, true, 0}};
  for (const auto& c : cases) {
    qbtest::ResetEngine();
    if (c.put) PutSet('D', CrLf(MakeSet(kScript)), c.withCheck, c.delta);
    qb::LoadSet('D');
    EXPECT_FALSE(qb::Script.SetLoaded) << c.what;
    EXPECT_EQ(qb::Script.CurrentSet, 'D');
    EXPECT_TRUE(qb::Script.ScriptText.empty());
    ASSERT_EQ(qb::Headless.Messages.size(), 1u);
    EXPECT_EQ(qb::Headless.Messages[0], "Exercise code is corrupted, you'll have to reinstall the program.");
    EXPECT_EQ(Line(8), "\xB5" "Exercise code is corrupted,");
    EXPECT_EQ(Line(10), "\xB5you\x92ll have to reinstall the program.");
    EXPECT_EQ(Line(12), "\xB5Set D");
    // Nothing runs without a verified set.
    qb::RunScript();
    EXPECT_EQ(qb::Cycle.WaitingState, qb::kWaitNoProblem);
  }
}

TEST_F(SetsTest, BlankLetterDoesNothing) {
  qb::LoadSet(' ');
  EXPECT_EQ(qb::Script.CurrentSet, ' ');
  EXPECT_TRUE(qb::Headless.Messages.empty());
}

TEST_F(SetsTest, ReloadingResetsVariablesAndTitle) {
  std::string plain = CrLf(MakeSet(kScript, Title()));
  PutSet('C', plain);
  qb::LoadSet('C');
  qb::NextProblem();
  qb::Script.IntVar['s'] = 40;
  qb::Script.StrVar['?'] = "x";
  qb::LoadSet('C');
  EXPECT_EQ(qb::Script.IntVar['s'], 0);
  EXPECT_EQ(qb::Script.StrVar['?'], "");
  EXPECT_EQ(Line(3), "\xB5" "Demo Set");
  EXPECT_EQ(Line(1), "");
}

TEST_F(SetsTest, SettingsRowsOfThePreviousSetAreDropped) {
  // A set with two settings rows, then one with a single row: the second set's exercise code
  // has one letter after its set letter.
  qb::LoadPlainSet('A', MakeSet("c:;eEH.Easier.Harder\nc:<fMT.Multiple choice.Type the answer\nq:\n"));
  EXPECT_EQ(qb::CurrentExerciseCode(), "AEM");
  qb::LoadPlainSet('B', MakeSet("c:;eCS.Circles.Symbolic\nq:\n"));
  EXPECT_EQ(qb::Script.StrVar['<'], "");
  EXPECT_EQ(qb::CurrentExerciseCode(), "BC");
  qb::LoadPlainSet('Q', MakeSet("q:\n"));
  EXPECT_EQ(qb::CurrentExerciseCode(), "Q");
}

// A set with one settings row, loaded after a set with two (and an options row), has the
// one-letter exercise codes of its own row only.
TEST_F(SetsTest, SettingsRowsOfTheSetBeforeAreGone) {
  PutSet('C', CrLf(MakeSet("c::Two Rows\nc:;eEH.Easier.Harder\nc:<fMT.Multiple choice.Type the answer\n"
                           "c:=gpy.Quiz{ on}.No quiz\nq:\n*P q:\nj:P\n", Title())));
  PutSet('E', CrLf(MakeSet("c::One Row\nc:;eEFIS.English.Find conclusion.Idiomatic.Symbolic\nq:\n*P q:\nj:P\n",
                           Title())));
  qb::LoadSet('C');
  EXPECT_EQ(qb::CurrentExerciseCode(), "CEM");
  qb::LoadSet('E');
  EXPECT_EQ(qb::CurrentExerciseCode(), "EE");
  EXPECT_EQ(qb::Script.StrVar['<'], "");
  EXPECT_EQ(qb::Script.StrVar['='], "");
}

TEST_F(SetsTest, LabelTable) {
  qb::LoadPlainSet('A', MakeSet("q:\n*A t:a\n*BC t:bc\n*D\n*A t:again\n"));
  ASSERT_EQ(qb::Script.LabelCount, 4);
  EXPECT_STREQ(qb::Script.Labels[0].Name, "A");
  EXPECT_STREQ(qb::Script.Labels[1].Name, "BC");
  EXPECT_STREQ(qb::Script.Labels[2].Name, "D");  // "*D" then CR: a one-letter label
  EXPECT_STREQ(qb::Script.Labels[3].Name, "A");
  EXPECT_EQ(qb::FindLabel("A"), qb::Script.Labels[0].Pos);
  // A label's position is right after the CR that ends the previous line.
  EXPECT_EQ(qb::Script.ScriptText[qb::Script.Labels[0].Pos - 1], '\n');
  EXPECT_EQ(qb::Script.ScriptText[qb::Script.Labels[0].Pos], '*');
}

TEST_F(SetsTest, PlainTextWithoutFinalNewlineKeepsItsLastLine) {
  qb::LoadPlainSet('A', MakeSet("t:last\nq:"));
  EXPECT_EQ(Line(1), "last");
  EXPECT_FALSE(qb::Cycle.ScriptStalled);
}

TEST_F(SetsTest, ScriptRunningOffItsEndStopsInsteadOfLooping) {
  qb::LoadPlainSet('A', MakeSet("t:no wait here\n"));
  EXPECT_EQ(qb::Cycle.WaitingState, qb::kWaitNoProblem);
  EXPECT_TRUE(qb::Cycle.ScriptStalled);
}

TEST_F(SetsTest, EndlessLoopIsCut) {
  long saved = qb::Cycle.ScriptStepLimit;
  qb::Cycle.ScriptStepLimit = 10000;
  qb::LoadPlainSet('A', MakeSet("*L j:L\n"));
  EXPECT_TRUE(qb::Cycle.ScriptStalled);
  EXPECT_EQ(qb::Cycle.WaitingState, qb::kWaitNoProblem);
  qb::Cycle.ScriptStepLimit = saved;
}

}  // namespace
