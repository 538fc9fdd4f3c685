// Problem cycle: waits and answers, tool buttons, finishing a problem, INFO, the choice of
// problems without repetition, word lists, the answer-box filter and taking derivation lines.
#include "tests/unit/engine_fixture.h"

#include <set>

namespace {

using qbtest::EngineTest;
using qbtest::Line;
using qbtest::Load;

class CycleTest : public EngineTest {};

// A small exercise: one typed question, one one-key question, an information section.
const std::string kExercise =
    "c:@pq&\xC0\n"
    "k:oIRGD\n"
    "q:\n"
    "*P D:\n"
    "C:^8\n"
    "T:Type p and q: \n"
    "a:x\n"
    "m:p\xC2q\n"
    "t:\n"
    "ty:Right!\n"
    "tn:Wrong!\n"
    "tn:The answer is p & q\n"
    "t:Pick 1 or 2\n"
    "c:`12\n"
    "c:^12\n"
    "A:k\n"
    "t:key $k\n"
    "q:\n"
    "j:P\n"
    "*H t:INFO LINE\n"
    "C:w5\n"
    "q:\n";

TEST_F(CycleTest, TypedAndOneKeyAnswers) {
  Load(kExercise);
  EXPECT_EQ(qb::Cycle.WaitingState, qb::kWaitNoProblem);
  qb::NextProblem();
  EXPECT_EQ(qb::Cycle.WaitingState, qb::kWaitTyped);
  EXPECT_TRUE(qb::Headless.AnswerBoxShown);
  EXPECT_EQ(qb::Cycle.AnswerColumn, 15);
  EXPECT_EQ(qb::Cycle.AnswerMaxLen, 8);
  EXPECT_EQ(qb::Cycle.AnswerToMap, "pq&~");
  EXPECT_EQ(qb::Page.ScreenLines[1][13], '\xAA');  // the blank left of the field
  EXPECT_FALSE(qb::SubmitAnswer("   "));     // empty: ignored
  EXPECT_EQ(qb::Cycle.WaitingState, qb::kWaitTyped);
  EXPECT_TRUE(qb::SubmitAnswer(" p & q "));
  EXPECT_EQ(qb::Script.StrVar['x'], "p \xC2 q");
  EXPECT_EQ(qb::Cycle.AnswerText, "p \xC2 q");
  EXPECT_EQ(Line(1), "Type p and q:\xAAp \xC2 q");
  EXPECT_EQ(Line(2), "Right!");
  EXPECT_EQ(qb::Cycle.WaitingState, qb::kWaitOneKey);
  EXPECT_EQ(qb::Cycle.InputMode, 10);
  EXPECT_FALSE(qb::Headless.AnswerBoxShown);
  EXPECT_FALSE(qb::OneKeyAnswer('7'));  // not among the accepted keys
  EXPECT_FALSE(qb::OneKeyAnswer(' '));  // moves the highlight
  EXPECT_EQ(qb::Cycle.ChoiceIndex, 1);
  EXPECT_FALSE(qb::OneKeyAnswer(' '));
  EXPECT_FALSE(qb::OneKeyAnswer(' '));  // past the last option: none
  EXPECT_EQ(qb::Cycle.ChoiceIndex, 0);
  EXPECT_FALSE(qb::OneKeyAnswer('\r'));  // nothing highlighted
  qb::OneKeyAnswer(' ');
  qb::OneKeyAnswer(' ');
  EXPECT_TRUE(qb::OneKeyAnswer('\r'));
  EXPECT_EQ(qb::Script.StrVar['k'], "2");
  EXPECT_EQ(Line(3), "Pick 1 or 2");
  // The answer went one column back from the cursor (column 1 there, so nothing shows) and
  // the next line starts after it.
  EXPECT_EQ(Line(4), " key 2");
  EXPECT_EQ(qb::Cycle.WaitingState, qb::kWaitNoProblem);
  // Next problem: a miss, then GETANS shows the answer.
  qb::NextProblem();
  qb::SubmitAnswer("q");
  EXPECT_EQ(Line(1), "Type p and q:\xAAq");
  EXPECT_EQ(Line(2), "Wrong!");
  EXPECT_EQ(Line(3), "The answer is p & q");
}

// An answer read back from a variable ("a:.x") is the text as typed: a "$" in it is the
// student's, not a slot of the script's.
TEST_F(CycleTest, AnswerReadBackIsNotExpandedAgain) {
  Load("k:oIRGD\nq:\n*P D:\nC:^12\nc:8eight\nC:w5\nT:Price: \na:x\nc:y($x)\na:.y\nt:[$y]\nq:\nj:P\n");
  qb::NextProblem();
  EXPECT_TRUE(qb::SubmitAnswer("$8.50"));
  EXPECT_EQ(qb::Cycle.AnswerText, "($8.50)");
  EXPECT_EQ(Line(1), "Price:\xAA$8.50[($8.50)]");
}

// A script may ask for any answer width; the field's blanks stop at the line's end (the widest
// width once overflowed the count of blanks).
TEST_F(CycleTest, AnswerWidthBeyondThePageStopsAtTheLineEnd) {
  for (const char* width : {"2147483647", "500"}) {
    Load(std::string("q:\n*P D:\nC:^") + width + "\nT:Type: \na:x\nq:\n");
    qb::NextProblem();
    EXPECT_EQ(qb::Cycle.WaitingState, qb::kWaitTyped) << width;
    EXPECT_EQ(qb::Page.ScreenLines[1].size(), static_cast<size_t>(qb::kLineBytes)) << width;
    EXPECT_EQ(Line(1), "Type:\xAA") << width;  // the mark left of the field, then blanks
  }
}

TEST_F(CycleTest, OneKeyMapAndStyles) {
  Load("q:\n*P c:?ab\nc:@12\nc:^\nc:`12\nC:`1\nA:k\nt:got $k\nq:\nj:P\n");
  qb::NextProblem();
  EXPECT_EQ(qb::Cycle.InputMode, 9);
  EXPECT_TRUE(qb::OneKeyAnswer('b'));  // mapped to "2"; an empty "^" takes any key
  EXPECT_EQ(qb::Script.StrVar['k'], "2");
  qbtest::ResetEngine();
  Load("q:\n*P C:`25\nc:^x\nA:\nq:\n");
  qb::NextProblem();
  EXPECT_EQ(qb::Cycle.InputMode, 12);
  qbtest::ResetEngine();
  Load("q:\n*P C:`25\nA:\nq:\n");
  qb::NextProblem();
  EXPECT_EQ(qb::Cycle.InputMode, 11);
}

TEST_F(CycleTest, GetAnsRepeatAndDoProb) {
  Load(kExercise);
  qb::RepeatProblem();  // no problem number yet: nothing
  EXPECT_EQ(qb::Cycle.WaitingState, qb::kWaitNoProblem);
  EXPECT_EQ(Line(1), "");
  qb::NextProblem();
  qb::Script.IntVar['w'] = 3;
  qb::RepeatProblem();  // a problem is under way: nothing
  EXPECT_EQ(qb::Cycle.WaitingState, qb::kWaitTyped);
  qb::GetAnswer();
  EXPECT_EQ(qb::Cycle.AnswerText, "");
  EXPECT_EQ(Line(3), "The answer is p & q");
  EXPECT_EQ(qb::Cycle.WaitingState, qb::kWaitOneKey);
  // DOPROB runs with empty answers until the problem ends.
  qb::DoProblem();
  EXPECT_EQ(qb::Cycle.WaitingState, qb::kWaitNoProblem);
  EXPECT_EQ(qb::Cycle.RunMode, 0);
  // The caption said " Quibbet is finishing up the problem" meanwhile; the title is back now.
  EXPECT_EQ(qb::Headless.Caption.rfind(" Quibbet Set A", 0), 0u) << qb::Headless.Caption;
  // REPEAT in state 0 with a problem number: the answer is 0xFE.
  qb::RepeatProblem();
  EXPECT_EQ(qb::Cycle.AnswerText, "\xFE");
  EXPECT_EQ(qb::Cycle.WaitingState, qb::kWaitTyped);
}

TEST_F(CycleTest, FinishingAScriptThatNeverEndsStops) {
  long saved = qb::Cycle.ScriptStepLimit;
  qb::Cycle.ScriptStepLimit = 1000;
  Load("k:oD\nq:\n*P a:\nj:P\n");
  qb::NextProblem();
  qb::DoProblem();  // the script asks again and again: bounded
  EXPECT_EQ(qb::Cycle.RunMode, 0);
  qb::Cycle.ScriptStepLimit = saved;
}

TEST_F(CycleTest, NoSecondRunInsideARunningScript) {
  Load(kExercise);
  qb::NextProblem();
  int pos = qb::Script.ScriptPos;
  qb::Cycle.WaitingState = qb::kWaitRunning;  // as while a long step pumps messages
  qb::GetAnswer();
  qb::DoProblem();
  qb::RunInfo();
  qb::RunScript();
  EXPECT_EQ(qb::Script.ScriptPos, pos);
  EXPECT_EQ(qb::Cycle.RunMode, 0);
  EXPECT_EQ(qb::Cycle.WaitingState, qb::kWaitRunning);
}

TEST_F(CycleTest, InfoRestoresTheWaitingLine) {
  Load(kExercise);
  qb::NextProblem();
  int column = qb::Page.CursorColumn, line = qb::Page.CursorLine, pos = qb::Script.ScriptPos;
  qb::RunInfo();
  EXPECT_EQ(qb::Page.ScreenLines[1].substr(14, 9), "INFO LINE");
  EXPECT_EQ(qb::Script.IntVar['w'], 5);
  EXPECT_EQ(qb::Cycle.WaitingState, qb::kWaitTyped);
  EXPECT_EQ(qb::Page.CursorColumn, column);
  EXPECT_EQ(qb::Page.CursorLine, line);
  EXPECT_EQ(qb::Script.ScriptPos, pos);
  EXPECT_EQ(qb::Script.CurrentArgument, "x");
  EXPECT_TRUE(qb::SubmitAnswer("p&q"));
  EXPECT_EQ(qb::Script.StrVar['x'], "p\xC2q");
}

// INFO hides the answer box and a shown side box with the page and gives both back; a side
// box that was not shown stays away.
TEST_F(CycleTest, InfoGivesTheBoxesBack) {
  Load("k:oI\nq:\n*P C:^8\na:x\nq:\n*H k:F\nD:\nt:RULES\nk:F1\nq:\n");
  qb::NextProblem();
  ASSERT_TRUE(qb::Headless.AnswerBoxShown);
  for (bool sideBox : {true, false}) {
    qb::Headless.WorkBoxShown = sideBox;
    qb::RunInfo();
    EXPECT_EQ(qb::Cycle.WaitingState, qb::kWaitTyped);
    EXPECT_TRUE(qb::Headless.AnswerBoxShown);
    EXPECT_EQ(qb::Headless.WorkBoxShown, sideBox);
  }
}

TEST_F(CycleTest, ProblemChoiceWithoutRepetition) {
  qb::FillRecentProblems();
  qb::Script.IntVar['x'] = 10;
  qb::Script.IntVar['y'] = 1;
  for (int trial = 0; trial < 30; ++trial) {
    qb::FillRecentProblems();
    std::vector<int> seq;
    qb::Script.IntVar['w'] = 1;
    for (int i = 0; i < 40; ++i) {
      qb::ChooseProblem();
      seq.push_back(qb::Script.IntVar['w']);
      ASSERT_GE(qb::Script.IntVar['w'], 1);
      ASSERT_LE(qb::Script.IntVar['w'], 10);
    }
    // Six problems are excluded after each choice: no repeat within seven consecutive picks.
    for (size_t i = 0; i < seq.size(); ++i)
      for (size_t j = i + 1; j < seq.size() && j <= i + 6; ++j) ASSERT_NE(seq[i], seq[j]);
  }
  // One problem only: always the same.
  qb::FillRecentProblems();
  qb::Script.IntVar['x'] = 1;
  qb::Script.IntVar['y'] = 7;
  qb::Script.IntVar['w'] = 7;
  for (int i = 0; i < 5; ++i) {
    qb::ChooseProblem();
    EXPECT_EQ(qb::Script.IntVar['w'], 7);
  }
  // A number the script set itself stays when it is not recent.
  qb::FillRecentProblems();
  qb::Script.IntVar['x'] = 10;
  qb::Script.IntVar['y'] = 1;
  qb::Script.IntVar['w'] = 4;
  qb::ChooseProblem();
  EXPECT_EQ(qb::Script.IntVar['w'], 4);
  EXPECT_EQ(qb::Cycle.RecentProblems[0], 4);
  qb::Script.IntVar['x'] = 0;  // no problems: nothing, and no division by zero
  qb::ChooseProblem();
}

TEST_F(CycleTest, ForcedProblemChoiceTakesEachNumberOnce) {
  // A tool playing every problem forces the index; recent numbers do not block it, the force is
  // used once, and the count and first number of the choice are noted.
  qb::FillRecentProblems();
  qb::Script.IntVar['x'] = 5;
  qb::Script.IntVar['y'] = 40;
  long before = qb::Cycle.ProblemChoice.Choices;
  for (int i = 0; i < 7; ++i) {
    qb::Cycle.ProblemChoice.ForcedIndex = i;
    qb::Script.IntVar['w'] = 40;  // the script's own random draw, recent after the first pass
    qb::ChooseProblem();
    EXPECT_EQ(qb::Script.IntVar['w'], 40 + i % 5) << i;
    EXPECT_EQ(qb::Cycle.ProblemChoice.ForcedIndex, -1);
  }
  EXPECT_EQ(qb::Cycle.ProblemChoice.Choices, before + 7);
  EXPECT_EQ(qb::Cycle.ProblemChoice.Count, 5);
  EXPECT_EQ(qb::Cycle.ProblemChoice.First, 40);
  qb::Script.IntVar['w'] = 41;  // not forced: a recent number (the last one) is drawn again
  qb::ChooseProblem();
  EXPECT_NE(qb::Script.IntVar['w'], 41);
}

TEST_F(CycleTest, RecallRecentProblem) {
  qb::FillRecentProblems();
  qb::Script.IntVar['x'] = 10;
  qb::Script.IntVar['y'] = 1;
  qb::Script.IntVar['w'] = 3;
  qb::ChooseProblem();
  qb::Script.IntVar['w'] = 8;
  qb::ChooseProblem();
  qb::RecallProblem(2);
  EXPECT_EQ(qb::Script.IntVar['w'], 3);
  EXPECT_EQ(qb::Cycle.RecentProblems[0], 3);
  qb::Script.IntVar['w'] = 1;
  qb::RecallProblem(30);  // empty slot: ignored
  EXPECT_EQ(qb::Script.IntVar['w'], 1);
}

TEST_F(CycleTest, WordListsUseEachInitialOnce) {
  EXPECT_EQ(qb::WordListSize('1'), 54);
  EXPECT_EQ(qb::WordListSize('3'), 69);
  EXPECT_EQ(qb::WordListSize('8'), 26);
  EXPECT_EQ(qb::WordListSize('<'), 0);
  EXPECT_EQ(qb::PickWord('<'), "");
  qb::Script.StrVar['n'] = "Anna";
  qb::Script.StrVar['l'] = "Green";
  qb::ResetUsedInitials("SP");
  EXPECT_EQ(qb::WordListEntry('4', 0), "Anna");
  std::set<char> initials;
  for (int i = 0; i < 8; ++i) {
    std::string w = qb::PickWord('1');
    char ini = static_cast<char>(toupper(w[0]));
    EXPECT_NE(ini, 'S');
    EXPECT_NE(ini, 'P');
    EXPECT_TRUE(initials.insert(ini).second) << w;
  }
  // When every initial of a list is used, the pick still ends.
  qb::ResetUsedInitials("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_FALSE(qb::PickWord('2').empty());
  std::string praise = qb::PickWord('6');
  EXPECT_EQ(praise.back(), '!');
}

TEST_F(CycleTest, WordCommandInScript) {
  qb::ExecuteScriptText("v:0$a");
  qb::Script.StrVar['a'] = "dc";
  qb::ExecuteScriptText("v:0$a");
  EXPECT_EQ(qb::Words.UsedInitials, "DC");
  qb::ExecuteScriptText("v:8c");
  EXPECT_EQ(qb::Script.StrVar['c'].size(), 1u);
  EXPECT_NE(qb::Script.StrVar['c'], "D");
  EXPECT_NE(qb::Script.StrVar['c'], "C");
}

TEST_F(CycleTest, AnswerBoxFilter) {
  struct Case { std::string previous, text; int caret; std::string out; int outCaret; } cases[] = {
      {"", "p>", 2, "p > ", 4},
      {"p > ", "p > q", 5, "p > q", 5},
      {"p > q", "p > ", 4, "p > ", 4},    // a deletion is never reformatted
      {"p > q", "p  q", 2, "p  q", 2},
      {"", "pxq", 3, "pq", 2},            // not in the to-list: dropped
      {"", "pvq", 3, "p | q", 5},         // mapped through the from/to lists
      {"", "", 0, "", 0},
  };
  for (const auto& c : cases) {
    int caret = c.caret;
    EXPECT_EQ(qb::FilterAnswerText(c.previous, c.text, "v", "|pq>", caret), c.out) << c.text;
    EXPECT_EQ(caret, c.outCaret) << c.text;
  }
}

// A key map that sends the blank to a spaced connective must not feed the filter its own
// spacing again: filtering the output once more changes nothing, and the text stays bounded.
TEST_F(CycleTest, AnswerBoxFilterReachesFixedPoint) {
  struct Map { std::string from, to; } maps[] = {
      {" ", "&"}, {" v", "&|"}, {" ", "#"}, {" &", "|>"}, {"v", "|"}, {"", ""},
  };
  const std::string alphabet = "pq &|>#v()~ x";
  unsigned seed = 7;
  for (const auto& m : maps) {
    std::string to = m.to.empty() ? std::string() : m.to + "pq()~ ";
    for (int n = 0; n < 300; ++n) {
      std::string text;
      int len = 1 + n % 9;
      for (int i = 0; i < len; ++i) {
        seed = seed * 1103515245u + 12345u;
        text += alphabet[(seed >> 16) % alphabet.size()];
      }
      int caret = len;
      std::string once = qb::FilterAnswerText("", text, m.from, to, caret);
      int caret2 = caret;
      std::string twice = qb::FilterAnswerText(once, once, m.from, to, caret2);
      EXPECT_EQ(twice, once) << "map '" << m.from << "' text '" << text << "'";
    }
  }
  // Typing one key at a time, with each result fed back as the box's text, as the box does.
  std::string box;
  for (int key = 0; key < 40; ++key) {
    std::string next = box + (key % 2 ? " " : "p");
    int caret = static_cast<int>(next.size());
    for (int round = 0; round < 3; ++round) box = qb::FilterAnswerText(box, next, " ", "&pq", caret), next = box;
  }
  EXPECT_LE(box.size(), 200u);
  int caret = 0;
  EXPECT_LE(qb::FilterAnswerText("", std::string(100000, 'p'), "", "", caret).size(), qb::kAnswerTextLimit);
}

TEST_F(CycleTest, TakeDerivationLineIntoAnswer) {
  qb::Script.IntVar['i'] = 3;
  qb::Page.CursorLine = 12;
  qb::PutText(1, 3, "  2       (A \xC4 B)       {from 1}");
  qb::PutText(1, 5, "* 4       asm: \xC0" "B");
  qb::PutText(1, 4, "          \xC1 B");
  EXPECT_EQ(qb::TakeLineIntoAnswer(4, ""), "(A > B)");
  EXPECT_EQ(qb::Page.ScreenLines[12].substr(67, 3), "\xAA" "03");
  EXPECT_EQ(qb::TakeLineIntoAnswer(6, "asm:"), "asm:~B");
  EXPECT_EQ(qb::Page.ScreenLines[12].substr(67, 3), "\xAA" "04");
  EXPECT_EQ(qb::TakeLineIntoAnswer(5, "xyz"), "B");  // the conclusion: i + 2
  EXPECT_EQ(qb::Page.ScreenLines[12].substr(67, 3), "\xAA" "CN");
}

}  // namespace
