// Answer checking: matching modes, judges, multiple choice, truth values, derivation starring,
// circle diagrams.
#include "tests/unit/engine_fixture.h"

#include <algorithm>

#include "tools/headless/points_headless.h"
#include "tutor/engine/alphabet.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/demo.h"
#include "tutor/engine/shell.h"
#include "tutor/proof/proof.h"

namespace {

using qbtest::EngineTest;
using qbtest::Line;

class CheckerTest : public EngineTest {
 protected:
  void TearDown() override {
    qb::ProofResult.AcceptedList.clear();
    qb::ProofResult.TrapList.clear();
    qb::ProofResult.LoopWatch = 0;
  }
  // Match `answer` against `alternatives` in `mode`; returns the alternative number.
  int Match(int mode, const std::string& alternatives, const std::string& answer, int caseMode = 0) {
    qb::Script.IntVar['\\'] = mode;
    qb::Script.IntVar['['] = caseMode;
    qb::Cycle.AnswerText = answer;
    qb::MatchAnswer(alternatives);
    EXPECT_EQ(qb::Script.AnswerFlag, qb::Script.IntVar['}'] ? 'y' : 'n');
    return qb::Script.IntVar['}'];
  }
};

TEST_F(CheckerTest, ContainsMode) {
  EXPECT_EQ(Match(0, "dog,cat", "hotdogs"), 1);
  EXPECT_EQ(qb::Script.StrVar['\\'], "dog");
  EXPECT_EQ(qb::Script.StrVar['['], "hot");
  EXPECT_EQ(qb::Script.StrVar[']'], "s");
  EXPECT_EQ(Match(0, "dog,cat", "a cat"), 2);
  EXPECT_EQ(qb::Script.StrVar['['], "a");  // blanks are gone before matching
  EXPECT_EQ(Match(0, "dog,cat", "bird"), 0);
  EXPECT_EQ(qb::Script.StrVar['\\'], "");
  EXPECT_EQ(qb::Script.StrVar['['], "");
  // An empty alternative only equals an empty answer; a leading comma means just that one.
  EXPECT_EQ(Match(0, ",dog", ""), 1);
  EXPECT_EQ(Match(0, ",dog", "dog"), 0);
  qb::Script.StrVar['a'] = "p\xC4q";
  EXPECT_EQ(Match(0, "x,$a", "(p \xC4 q)"), 2);
}

TEST_F(CheckerTest, EqualsModeAndCaseHandling) {
  struct Case { std::string alts, answer; int caseMode, expect; } cases[] = {
      {"Pq", "Pq", 0, 1},   {"Pq", "pq", 0, 0},  {"Pq", "pQ", 1, 1},   {"Pq", "P q", 0, 1},
      {"P q", "Pq", 0, 1},  {"Pq", "P q", 2, 0}, {"P q", "P q", 2, 1}, {"a,b,Pq", "Pq", 0, 3},
      {"ab", "abc", 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Match(1, c.alts, c.answer, c.caseMode), c.expect) << c.alts << " / " << c.answer;
}

// Mode 3 takes the two sides of the dot, wedge and triple bar in either order, at every level,
// but never those of the horseshoe; what is not a formula must be equal as it stands.
TEST_F(CheckerTest, OperandOrderMode) {
  const std::string notK = "\xC0K", dot = "\xC2", wedge = "\xC3", hook = "\xC4", bar = "\xC5";
  struct Case { std::string alts, answer; int expect; } cases[] = {
      {"(K" + dot + "L)", "(L " + dot + " K)", 1},
      {"x,\xC0(K" + dot + "L)", "\xC0(L" + dot + "K)", 2},
      {"(" + notK + dot + "\xC0L)", "(\xC0L" + dot + notK + ")", 1},
      {"((K" + wedge + "L)" + dot + "\xC0(K" + dot + "L))", "(\xC0(L" + dot + "K)" + dot + "(L" + wedge + "K))", 1},
      {"(K" + bar + "(L" + dot + "M))", "((M" + dot + "L)" + bar + "K)", 1},
      {"(K" + hook + "L)", "(L" + hook + "K)", 0},
      {"(K" + hook + "(L" + wedge + "M))", "(K" + hook + "(M" + wedge + "L))", 1},
      {"(K" + dot + "L)", "(K" + dot + "L", 0},
      {"(K" + dot + "L)", "K" + dot + "L", 0},
      {"(K" + dot + "L)", "(K" + dot + "L))", 0},
      {"(K" + dot + "(L" + dot + "M))", "((K" + dot + "L)" + dot + "M)", 0},
      {"abc", "abc", 1},
      {",x", "", 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Match(3, c.alts, c.answer), c.expect) << c.alts << " / " << c.answer;
}

// Mode 4, quantificational translations: bound-variable letters, operand order and the order
// of identity terms do not matter; scope, quantifier kind and order, and free letters do.
TEST_F(CheckerTest, QuantifiedMode) {
  auto T = [](const char* typed) { return qb::TypedToSymbols(typed); };
  struct Case { const char* alt; const char* answer; int expect; } cases[] = {
      {"(x)(Fx>Gx)", "(y)(Fy>Gy)", 1},
      {"(!x)(Fx&Gx)", "(!z)(Gz&Fz)", 1},
      {"(x)(Fx>(!y)(Gy&Lxy))", "(y)(Fy>(!x)(Lyx&Gx))", 1},
      {"(!x)(!y)((Fx&Fy)&~x=y)", "(!y)(!x)(~y=x&(Fy&Fx))", 1},
      {"((x)Fx&(y)Gy)", "((x)Gx&(x)Fx)", 1},
      {"(x)(Fx>Gx)", "(x)(Gx>Fx)", 0},
      {"(x)(y)Lxy", "(x)(y)Lyx", 0},
      {"(x)(!y)Lxy", "(!y)(x)Lxy", 0},
      {"(x)(Fx>Gx)", "(!x)(Fx>Gx)", 0},
      {"(x)Fx", "(x)Fa", 0},
      {"(x)(Fx>Gx)", "(x)(Fx>Gx", 0},
      {"(x)(Fx>Gx)", "(x)Fx>Gx", 0},
      {"(Fa&Gb)", "(Gb&Fa)", 1},
  };
  for (const Case& c : cases) {
    std::string alt = T(c.alt), answer = T(c.answer);
    EXPECT_EQ(Match(4, "q," + alt, answer), c.expect ? 2 : 0) << c.alt << " / " << c.answer;
  }
}

// Meaning modes: a listed form matches as written (outer parentheses optional), an equivalent
// answer matches the key (alternative 1) and brings it back to show, and a wrong formula leaves
// one sentence with a case, in the letter key's words, that "k:!" writes wrapped at the cursor.
TEST_F(CheckerTest, MeaningModeAcceptsEquivalentsAndExplainsTheRest) {
  auto T = [](const char* typed) { return qb::TypedToSymbols(typed); };
  qb::RunCheckerSubCommand("=E=Eve reads/Eve doesn\x92t read;L=Leo reads/Leo doesn\x92t read");
  struct Case { int mode; const char* alts; const char* answer; int expect; const char* caseText; } cases[] = {
      {8, "~(E#L),(E#~L)", "(E#~L)", 2, ""},
      {8, "~(E#L),(E#~L)", "~L#E", 2, ""},                   // outer parentheses left off
      {8, "~(E#L)", "(~E#L)", 1, ""},
      {8, "~(E#L)", "((E&~L)|(~E&L))", 1, ""},
      {8, "~(E#L)", "(E|L)", 0, "Suppose Eve reads and Leo reads: your answer is true, but the sentence is false."},
      {8, "~(E#L)", "(E&", 0, ""},                           // not a formula: no case
      {9, "(x)(Wx>Mx)", "(x)(~Mx>~Wx)", 1, ""},
      {9, "(x)(Sx>~Fx)", "(x)~(Sx&Fx)", 1, ""},
      {9, "(x)(Sx>~Fx)", "~(!x)(Sx&Fx)", 1, ""},
      {10, "~<(F|M)", "(~<F&~<M)", 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Match(c.mode, T(c.alts), T(c.answer)), c.expect) << c.alts << " / " << c.answer;
    if (c.expect == 1) EXPECT_EQ(qb::Script.StrVar['\\'], T(c.alts).substr(0, T(c.alts).find(',')));
    if (c.expect == 0 && *c.caseText) EXPECT_EQ(qb::Checker.DifferingCase, c.caseText) << c.answer;
    if (c.expect == 0 && !*c.caseText) EXPECT_EQ(qb::Checker.DifferingCase, "") << c.answer;
  }
  // The case is written from the cursor, broken at a blank before the page's edge.
  Match(8, T("~(E#L)"), T("(E|L)"));
  qb::Page.CursorColumn = 1;
  qb::Page.CursorLine = 15;
  qb::RunCheckerSubCommand("!");
  EXPECT_EQ(qb::Script.AnswerFlag, 'y');
  EXPECT_EQ(Line(15), "Suppose Eve reads and Leo reads: your answer is true, but the sentence");
  EXPECT_EQ(Line(16), "is false.");
  // Where the case would run into the heading it is not written at all.
  qb::Page.CursorColumn = 1;
  qb::Page.CursorLine = 21;
  qb::RunCheckerSubCommand("!");
  EXPECT_EQ(qb::Script.AnswerFlag, 'n');
  EXPECT_EQ(Line(21), "");
  Match(8, T("~(E#L)"), T("(E&"));
  qb::Page.CursorLine = 15;
  qb::RunCheckerSubCommand("!");
  EXPECT_EQ(qb::Script.AnswerFlag, 'n');
}

TEST_F(CheckerTest, PatternMode) {
  std::string capSkipX = "\xE1\xE3x\xE3";
  EXPECT_EQ(Match(2, capSkipX, "Abcxyz"), 1);
  EXPECT_EQ(qb::Script.StrVar['\\'], "A");
  EXPECT_EQ(Match(2, capSkipX, "abcx"), 0);
  EXPECT_EQ(Match(2, capSkipX, "Abc"), 0);
  EXPECT_EQ(Match(2, "\xE0\xE2\xE1\xE0", "aBCd"), 1);
  EXPECT_EQ(qb::Script.StrVar['\\'], "aBC");  // only the first three wildcards
  EXPECT_EQ(Match(2, "\xE0\xC4\xE0", "p\xC4q"), 1);
  EXPECT_EQ(Match(2, "\xE0\xC4\xE0", "p\xC4qr"), 0);  // answer not used up
  EXPECT_EQ(Match(2, "\xE1" "a\xE3", "Ba"), 1);       // a final skip accepts nothing too
  EXPECT_EQ(Match(2, "x,\xE3" "and\xE1", "cats and Dogs"), 0);
  EXPECT_EQ(Match(2, "x,\xE3" "and\xE1", "catsandD"), 2);
}

TEST_F(CheckerTest, ProofModes) {
  qb::ProofResult.AcceptedList = "asm:\xC0p,q,REFUTE";
  qb::ProofResult.TrapList = "p,\xC0q";
  EXPECT_EQ(Match(5, "ignored", "Q"), 2);
  EXPECT_EQ(qb::Script.StrVar['o'], "!B");
  EXPECT_EQ(Match(5, "", ""), 1);  // an empty answer takes the first offer
  EXPECT_EQ(qb::Script.StrVar['o'], "!A");
  EXPECT_EQ(Match(6, "", ""), 0);
  EXPECT_EQ(qb::Script.StrVar['o'], "");
  EXPECT_EQ(Match(6, "", "\xC0 q"), 2);
  EXPECT_EQ(qb::Script.StrVar['o'], ":B");
  qb::ProofResult.AcceptedList = "A_,B_";
  EXPECT_EQ(Match(7, "", "b"), 2);
  EXPECT_EQ(Match(5, "", "b"), 0);
  // Mode 7 matches without underscores but keeps the prepared line, underscores and all:
  // the imperative B_ typed as B_ or as B is written as B_, never as the fact B.
  qb::ProofResult.AcceptedList = "asm:\xC0" "B_,(A_\xC2" "C)";
  for (const char* typed : {"asm: \xC0" "B_", "asm:\xC0" "B"}) {
    EXPECT_EQ(Match(7, "", typed), 1) << typed;
    EXPECT_EQ(qb::Script.StrVar['\\'], qb::DisplayForm("asm:\xC0" "B_")) << typed;
  }
  EXPECT_EQ(Match(7, "", "(A\xC2" "C)"), 2);
  EXPECT_EQ(qb::Script.StrVar['\\'], qb::DisplayForm("(A_\xC2" "C)"));
  qb::ProofResult.AcceptedList = "x,REFUTE";
  qb::ProofResult.LoopWatch = 3;
  EXPECT_EQ(Match(5, "", "anything"), 2);
}

TEST_F(CheckerTest, SideBoxSubCommandsFillAndRemoveIt) {
  qb::ShellShowWorkBox(true);
  qb::Script.StrVar['z'] = "P\r\nQ";
  qb::RunCheckerSubCommand("tz");
  EXPECT_EQ(qb::HeadlessPoints.WorkBoxText, "P\r\nQ");
  EXPECT_TRUE(qb::Headless.WorkBoxShown);
  qb::RunCheckerSubCommand("q");
  EXPECT_FALSE(qb::Headless.WorkBoxShown);
}

TEST_F(CheckerTest, Judges) {
  qb::Cycle.AnswerText = "((p)";
  qb::RunCheckerSubCommand("M");
  EXPECT_EQ(qb::Script.IntVar['}'], 1);
  EXPECT_EQ(qb::Script.AnswerFlag, 'y');
  qb::Cycle.AnswerText = "(p)";
  qb::RunCheckerSubCommand("M");
  EXPECT_EQ(qb::Script.IntVar['}'], 0);
  EXPECT_EQ(qb::Script.AnswerFlag, 'n');
  qb::Cycle.AnswerText = "(x)(Fx\xC4Gax)Vv";
  qb::RunCheckerSubCommand("AG");
  EXPECT_EQ(qb::Cycle.AnswerText, "(x)(Ax\xC4Gax)Vv");  // "V" and "v" are no formula letters
  qb::Cycle.AnswerText = "ALL dogs ARE cats";
  qb::RunCheckerSubCommand("u");
  EXPECT_EQ(qb::Cycle.AnswerText, "alldogsarecats");
  EXPECT_EQ(qb::Script.StrVar['g'], "alldogsarecats");
  qb::Cycle.AnswerText = "Some Dogs AREN\x92T Cats";
  qb::RunCheckerSubCommand("u");
  EXPECT_EQ(qb::Cycle.AnswerText, "someDogsaren\x92tCats");
  qb::Cycle.AnswerText = "NO X IS Y";
  qb::RunCheckerSubCommand("u");
  EXPECT_EQ(qb::Cycle.AnswerText, "noXisY");
  qb::Cycle.AnswerText = "a,b,,c";
  qb::RunCheckerSubCommand("r");
  EXPECT_EQ(qb::Cycle.AnswerText, "abc");
  qb::Script.IntVar['k'] = 1;
  qb::RunCheckerSubCommand("zk");
  EXPECT_TRUE(qb::Catalogue.RowOptionFlag);
  EXPECT_EQ(qb::Checker.StarLine, 90);
  qb::Script.IntVar['k'] = 2;
  qb::RunCheckerSubCommand("zk");
  EXPECT_FALSE(qb::Catalogue.RowOptionFlag);
}

TEST_F(CheckerTest, MultipleChoiceDisplay) {
  qb::Script.StrVar['a'] = "right one";
  qb::Script.StrVar['b'] = "b";
  qb::Script.StrVar['c'] = "a longer option";
  qb::Script.StrVar['d'] = "d";
  qb::Script.IntVar['a'] = 3;
  qb::Script.IntVar['b'] = 1;
  qb::Script.IntVar['c'] = 4;
  qb::Script.IntVar['d'] = 2;
  qb::Page.CursorLine = 5;
  qb::RunCheckerSubCommand("T");
  EXPECT_EQ(Line(5), "    \xAA{1} \xAA" "b");
  EXPECT_EQ(Line(6), "    \xAA{2} \xAA" "d");
  EXPECT_EQ(Line(7), "    \xAA{3} \xAAright one");
  EXPECT_EQ(Line(8), "    \xAA{4} \xAA" "a longer option");
  EXPECT_EQ(qb::Checker.ChoiceAnswerColumn, 15 + 18);
  // "Q" pads the answer line (y + 3 outside sets L and N) and puts the cursor at the column.
  qb::Script.IntVar['y'] = 7;
  qb::PutText(1, 10, "Answer:");
  qb::RunCheckerSubCommand("Q");
  EXPECT_EQ(qb::Page.CursorLine, 10);
  EXPECT_EQ(qb::Page.CursorColumn, 33);
}

TEST_F(CheckerTest, TruthValueReduction) {
  struct Case { std::string formula; int a, b, c; std::string result; } cases[] = {
      {"~(A&B)", 1, 0, 0, "1"},
      {"((A>B)#~C)", 1, 1, 1, "0"},
      {"(A|B)", 0, 0, 0, "0"},
      {"(A>B)", 2, 1, 0, "(?\xC4" "1)"},  // "?" never reduces
      {"~~A", 1, 0, 0, "1"},
  };
  for (const auto& c : cases) {
    qb::Script.StrVar['f'] = qb::TypedToSymbols(c.formula);
    qb::Script.IntVar['a'] = c.a;
    qb::Script.IntVar['b'] = c.b;
    qb::Script.IntVar['c'] = c.c;
    qb::RunCheckerSubCommand("e");
    EXPECT_EQ(qb::Script.StrVar['h'], c.result) << c.formula;
  }
  // Two characters: substitute only.
  qb::Script.StrVar['h'] = qb::TypedToSymbols("~A");
  qb::Script.IntVar['a'] = 0;
  qb::RunCheckerSubCommand("ex");
  EXPECT_EQ(qb::Script.StrVar['h'], "\xC0" "0");
}

TEST_F(CheckerTest, InvalidRowMarks) {
  // A true result on a row that is not the last: mark K + 1 becomes "V".
  qb::Script.StrVar['f'] = "A";
  qb::Script.IntVar['a'] = 1;
  qb::Script.IntVar['l'] = 1;
  qb::Script.IntVar['n'] = 2;
  qb::Script.IntVar['q'] = 0;
  qb::Script.IntVar['d'] = 5;
  qb::Script.StrVar['I'] = "IIII";
  qb::RunCheckerSubCommand("e");
  EXPECT_EQ(qb::Script.StrVar['I'], "IIII");  // exactly one test holds
  qb::Script.IntVar['q'] = 4;                  // last row and true: both hold
  qb::RunCheckerSubCommand("e");
  EXPECT_EQ(qb::Script.StrVar['I'], "IIVI");
  qb::Script.IntVar['n'] = 9;
  qb::Script.IntVar['l'] = 2;  // K = 9 / 2 = 4; lengthened
  qb::RunCheckerSubCommand("e");
  EXPECT_EQ(qb::Script.StrVar['I'], "IIVIV");
  qb::Script.IntVar['i'] = 10;
  qb::Script.StrVar['I'] = "I V  I";
  qb::RunCheckerSubCommand("i");
  EXPECT_EQ(qb::Page.ScreenLines[3].substr(15, 5), "\xE3\xE1\xE1  ");
  EXPECT_EQ(qb::Page.ScreenLines[3].substr(20, 4), "I\xBEn\xBE");
  EXPECT_EQ(Line(4), "");
  EXPECT_EQ(qb::Page.ScreenLines[9].substr(15, 3), "\xE3\xE1\xE1");  // position 6: line 6 + 3
}

TEST_F(CheckerTest, TableColumnAndBracket) {
  qb::Script.IntVar['l'] = 2;
  qb::Script.StrVar['f'] = "12345";
  qb::RunCheckerSubCommand("f");
  EXPECT_EQ(qb::Script.IntVar['i'], 11 + 2);
  qb::Script.IntVar['m'] = 3;
  qb::Script.IntVar['q'] = 2;
  qb::Script.IntVar['d'] = 3;
  qb::Script.StrVar['d'] = "ab";
  qb::Script.StrVar['D'] = "abc";
  qb::RunCheckerSubCommand("f");
  EXPECT_EQ(qb::Script.IntVar['i'], 11 + 6 + 7 + 3 + 2);
  qb::Script.IntVar['i'] = 2;
  qb::Script.IntVar['l'] = 7;
  qb::RunCheckerSubCommand("L");
  EXPECT_EQ(qb::Page.ScreenLines[4].substr(7, 2), "\xD7\xAA");
  EXPECT_EQ(qb::Page.ScreenLines[5].substr(7, 2), "\xD3\xAA");
  EXPECT_EQ(qb::Page.ScreenLines[7].substr(7, 2), "\xDA\xAA");
  qb::Script.IntVar['r'] = 10;
  qb::Script.IntVar['l'] = 11;
  qb::RunCheckerSubCommand("Lxyz");
  EXPECT_EQ(qb::Page.ScreenLines[10].substr(9, 2), "\xD7\xAA");
  EXPECT_EQ(qb::Page.ScreenLines[11].substr(9, 2), "\xDA\xAA");
}

TEST_F(CheckerTest, DerivationNumbering) {
  qbtest::Load("q:\n");
  qb::Script.IntVar['l'] = 5;
  qb::PutText(1, 10, "old");
  qb::NumberDerivationLine("");
  EXPECT_EQ(qb::Page.ScreenLines[6].substr(3, 2), "\xAA\xAA");
  EXPECT_EQ(qb::Page.ScreenLines[6][5], '5');
  EXPECT_EQ(qb::Script.IntVar['l'], 6);
  EXPECT_EQ(Line(11), "");
  EXPECT_EQ(Line(10), "old");
  qb::Script.IntVar['l'] = 12;
  qb::NumberDerivationLine("");
  EXPECT_EQ(qb::Page.ScreenLines[13].substr(3, 3), "\xAA" "12");
  // Reaching 17 finishes the problem with 20 points while the gate is open.
  qb::Script.IntVar['l'] = 16;
  qb::Script.IntVar['s'] = 30;
  qb::NumberDerivationLine("");
  EXPECT_EQ(qb::Script.IntVar['s'], 50);
  ASSERT_EQ(qb::Headless.PostedCommands.size(), 1u);
  EXPECT_EQ(qb::Headless.PostedCommands[0], 906);
}

TEST_F(CheckerTest, StarringFeedbackTexts) {
  qb::Script.StrVar['n'] = "Ann";
  qb::Script.IntVar['l'] = 8;
  qb::Script.IntVar['i'] = 3;
  qb::RunCheckerSubCommand("**6");
  EXPECT_EQ(qb::Checker.StarCount, 2);
  EXPECT_EQ(qb::Checker.StarLine, 6);
  qb::NumberDerivationLine("x");
  EXPECT_EQ(Line(9), "I used \x93**,\x94 since there are 2 live assumptions.");
  EXPECT_EQ(Line(10), "What\x92s next, Ann?");
  EXPECT_EQ(qb::Page.ScreenLines[7].substr(0, 2), "**");  // i < 6: one line further down
  EXPECT_EQ(qb::Checker.StarLine, 90);
  qb::ResetPage();
  qb::RunCheckerSubCommand("****3");
  EXPECT_EQ(qb::Checker.StarLine, 99);
  qb::NumberDerivationLine("x");
  EXPECT_EQ(Line(9), "I erased \x93**,\x94 since now there\x92s only 1 live assumption.");
}

TEST_F(CheckerTest, StarredLineQuestion) {
  qbtest::Load("q:\n");
  qb::Script.StrVar['n'] = "Ann";
  qb::Script.IntVar['l'] = 8;
  qb::Script.IntVar['i'] = 3;
  qb::Catalogue.RowOptionFlag = true;
  struct Case { std::string stars, answer, feedback; } cases[] = {
      {"***5", "5", "\xAA" "Correct! Line 5 gets starred.  (3 stars for 3 assumptions.) "},
      {"*5", "4", "\xAA" "No, not 4. Line 5 gets starred. "},
      {"*75", "0", "\xAA" "Correct! No line gets starred. "},
      {"*75", "3", "\xAA" "No, not 3. No line gets starred. "},
  };
  for (const auto& c : cases) {
    qb::ResetPage();
    qb::Cycle.WaitingState = qb::kWaitRunning;
    qb::RunCheckerSubCommand(c.stars);
    qb::NumberDerivationLine("x");
    EXPECT_EQ(Line(9), "Click the starred line (or type its number, \x93" "0\x94 = none)?\xAA");
    EXPECT_EQ(qb::Cycle.WaitingState, qb::kWaitTyped);
    EXPECT_EQ(qb::Cycle.InputMode, 30);
    EXPECT_EQ(qb::Cycle.AnswerToMap, "0123456789");
    qb::Cycle.AnswerText = c.answer;
    qb::Page.CursorColumn = 1;
    qb::Page.CursorLine = 10;
    qb::StarredLineFeedback();
    std::string line10 = qb::Page.ScreenLines[10].substr(0, c.feedback.size());
    EXPECT_EQ(line10, c.feedback) << c.stars << " " << c.answer;
    EXPECT_EQ(qb::Cycle.InputMode, 0);
    EXPECT_EQ(qb::Checker.StarLine, 90);
  }
}

// The question line is nearly full: a judgement that does not fit after the answer replaces
// it; an empty answer (GETANS) just names the line; afterwards the proof step's own demo
// answers are prepared again, and the box is empty for the next line; finishing a problem
// (DOPROB) asks nothing.
TEST_F(CheckerTest, StarredLineAnswerOnTheQuestionLine) {
  qbtest::Load("q:\n");
  qb::Script.StrVar['n'] = "Ann";
  qb::Script.IntVar['i'] = 3;
  qb::Catalogue.RowOptionFlag = true;
  qb::ProofResult.AcceptedList = "B";
  qb::ProofResult.PreparedRightAnswer = "B";
  qb::ProofResult.PreparedWrongAnswer = "\xC0" "B";
  struct Case { std::string answer, line9; } cases[] = {
      {"4", "No, not 4. Line 5 gets starred."},
      {"5", "Correct! Line 5 gets starred."},
      {"", "Line 5 gets starred."},
  };
  for (const auto& c : cases) {
    qb::ResetPage();
    qb::Script.IntVar['l'] = 8;
    qb::Cycle.WaitingState = qb::kWaitRunning;
    qb::RunCheckerSubCommand("*5");
    qb::NumberDerivationLine("x");
    EXPECT_EQ(qb::Demo.DemoRightAnswer, "5");
    qb::Cycle.AnswerText = c.answer;
    qb::PutAtCursor(c.answer);
    qb::Headless.AnswerBoxText = c.answer;  // as typed into the box
    qb::StarredLineFeedback();
    EXPECT_EQ(Line(9), c.line9) << c.answer;
    EXPECT_EQ(qb::Headless.AnswerBoxText, "") << "the box starts empty for the next line";
    EXPECT_EQ(Line(10), "What\x92s next, Ann?");
    EXPECT_EQ(qb::Demo.DemoRightAnswer, "B");
    EXPECT_EQ(qb::Demo.DemoWrongAnswer, "\xC0" "B");
  }
  qb::ResetPage();
  qb::Cycle.RunMode = 2;
  qb::RunCheckerSubCommand("*5");
  qb::NumberDerivationLine("x");
  qb::Cycle.RunMode = 0;
  EXPECT_NE(qb::Cycle.InputMode, 30);
  EXPECT_EQ(Line(9), "What\x92s next, Ann?");
  qb::ProofResult.PreparedRightAnswer.clear();
  qb::ProofResult.PreparedWrongAnswer.clear();
}

TEST_F(CheckerTest, CircleDiagrams) {
  qb::RunCheckerSubCommand("v");
  EXPECT_EQ(qb::Checker.VennState[0], "0000000");
  qb::ToggleVennRegion(3);
  EXPECT_EQ(qb::Checker.VennState[0], "0010000");
  qb::ToggleVennRegion(3);
  EXPECT_EQ(qb::Checker.VennState[0], "00X0000");
  qb::ToggleVennRegion(3);
  EXPECT_EQ(qb::Checker.VennState[0], "0000000");
  qb::ToggleVennRegion(8);  // no such region
  qb::ToggleVennRegion(1);
  qb::Script.StrVar['t'] = "1X00001";
  qb::RunCheckerSubCommand("vst");
  EXPECT_EQ(qb::Script.StrVar['s'], "1000000");
  EXPECT_EQ(qb::Checker.VennState[1], "1X00001");
  qb::Script.StrVar['u'] = "01000000000011";
  qb::RunCheckerSubCommand("vu");
  EXPECT_EQ(qb::Checker.VennState[0], "0100000");
  EXPECT_EQ(qb::Checker.VennState[1], "0000011");
  // Rotation: swapping circles 1 and 2 moves region 1 (only circle 1) to region 5 (only 2)
  // and swaps the labels "a" and "b".
  qb::Script.StrVar['m'] = "1000000";
  qb::Script.StrVar['a'] = "S";
  qb::Script.StrVar['b'] = "M";
  qb::Script.StrVar['c'] = "P";
  qb::Script.IntVar['o'] = 1;
  qb::RunCheckerSubCommand("vopq");
  EXPECT_EQ(qb::Script.StrVar['m'], "0000100");
  EXPECT_EQ(qb::Script.StrVar['a'], "M");
  EXPECT_EQ(qb::Script.StrVar['b'], "S");
  qb::Script.StrVar['m'] = "1234567";
  qb::Script.IntVar['o'] = 4;  // a rotation keeps region 3 (all circles) in place
  qb::RunCheckerSubCommand("vopq");
  EXPECT_EQ(qb::Script.StrVar['m'][2], '3');
  std::string sorted = qb::Script.StrVar['m'];
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, "1234567");
}

}  // namespace
