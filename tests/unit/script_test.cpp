// Script language: expressions, line splitting and conditions, continuation lines, labels,
// jumps, calls and returns, and the commands and "k" sub-commands of the interpreter.
#include "tests/unit/engine_fixture.h"

namespace {

using qbtest::EngineTest;
using qbtest::Line;
using qbtest::Load;

class ScriptTest : public EngineTest {};

constexpr int32_t kErr = qb::kExprError;

TEST_F(ScriptTest, Expressions) {
  qb::Script.IntVar['a'] = 5;
  struct Case { std::string expr; int32_t value; } cases[] = {
      {"2+3*4", 14}, {"(2+3)*4", 20}, {"7/2", 3}, {"-7/2", -3}, {"7%0", kErr}, {"7/0", kErr},
      {"7%3", 1}, {"\\0", 1}, {"\\3", 0}, {"3>2&2>3", 0}, {"3>2!2>3", 1}, {"a*2", 10},
      {"2-5-1", -2},          // the left operand loses the sign of a negative intermediate
      {"2*-3", kErr},         // a signed right operand does not reduce
      {"10-2+3", 11}, {"2+3-1", 4},  // subtraction before addition
      {"5=5", 1}, {"5<>5", 0}, {"4<=5", 1}, {"6>=5", 1}, {"6<5", 0},
      {"999999999", 999999999}, {"1000000000", kErr}, {"-999999999", -999999999},
      {"99999*99999", kErr},  // ten digits of operands
      {"9999*9999", 99980001},
      {"999999999+999999999", kErr},  // result beyond a thousand million
      {"", kErr}, {"x+", kErr}, {"(5)", kErr}, {"3--2", 5}, {"3+-2", 1},
      {"((2+3))", kErr}, {"((2+3)*2)", 10},
  };
  for (const auto& c : cases) EXPECT_EQ(qb::EvalExpression(c.expr), c.value) << c.expr;
}

TEST_F(ScriptTest, ExpressionVariables) {
  qb::Script.IntVar['a'] = 1;
  qb::Script.IntVar['b'] = 2;
  qb::Script.IntVar['c'] = 3;
  EXPECT_EQ(qb::EvalExpression("abc"), 123);
  qb::Script.IntVar['}'] = 4;
  qb::Script.IntVar['W'] = -3;
  EXPECT_EQ(qb::EvalExpression("}*2"), 8);
  EXPECT_EQ(qb::EvalExpression("W"), -3);
  // "$" expands string variables first; "#" needs the template for integer text.
  qb::Script.StrVar['s'] = "3";
  EXPECT_EQ(qb::EvalExpression("2*$s"), 6);
  // The backslash is the "not" operator, never a variable.
  qb::Script.IntVar['\\'] = 9;
  EXPECT_EQ(qb::EvalExpression("\\0"), 1);
}

TEST_F(ScriptTest, DrawRandomRange) {
  for (int i = 0; i < 2000; ++i) {
    int32_t r = qb::DrawRandom();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 293772);
  }
}

// Run single lines through the splitter and the interpreter.
void Exec(const std::string& line) { qb::ExecuteScriptText(line); }

TEST_F(ScriptTest, SplittingShorthandsAndConditions) {
  struct Case { char flag; std::string line; bool runs; } cases[] = {
      {'y', "ty:x", true},   {'n', "ty:x", false}, {'n', "tn:x", true},  {'y', "y:x", true},
      {'n', "y:x", false},   {'n', "n:x", true},   {'y', "Y:x", true},   {'n', "N:x", true},
      {'y', "t:x", true},    {'n', "t:x", true},
      {'y', "t(a>3):x", false}, {'y', "tya=2:x", true}, {'y', "tna=2:x", false},
      {'y', "ta=3:x", false}, {'y', "t$q:x", true},  // an error value counts as true
  };
  for (const auto& c : cases) {
    qbtest::ResetEngine();
    qb::Script.IntVar['a'] = 2;
    qb::Script.AnswerFlag = c.flag;
    Exec(c.line);
    EXPECT_EQ(Line(1) == "x", c.runs) << c.flag << " " << c.line;
  }
  // "Y" and "N" are the at-cursor forms.
  qbtest::ResetEngine();
  qb::Script.AnswerFlag = 'y';
  qb::Page.CursorColumn = 3;
  Exec("Y:ab");
  EXPECT_EQ(qb::Page.CursorLine, 1);
  EXPECT_EQ(qb::Page.CursorColumn, 5);
}

TEST_F(ScriptTest, ContinuationLines) {
  qb::Script.AnswerFlag = 'y';
  Exec("t:one");
  Exec(":two");       // continuation: same command
  Exec("three");      // no colon at all: also a continuation
  EXPECT_EQ(Line(1), "one");
  EXPECT_EQ(Line(2), "two");
  EXPECT_EQ(Line(3), "three");
  Exec("tn:four");    // skipped
  Exec(":five");      // skipped with it
  Exec("six");
  EXPECT_EQ(Line(4), "");
  qb::Script.AnswerFlag = 'n';
  Exec("tn:x");
  EXPECT_EQ(Line(4), "x");
  // Before any command, a line without ":" (a title line) does nothing.
  qbtest::ResetEngine();
  Exec("Just a title");
  EXPECT_EQ(Line(1), "");
}

TEST_F(ScriptTest, VariablesAndTextCommands) {
  qb::Script.StrVar['n'] = "Anna";
  Exec("C:a7");
  Exec("C:b2*a+1");
  Exec("C:c");
  Exec("c:gHello $n");
  Exec("c:h");
  EXPECT_EQ(qb::Script.IntVar['a'], 7);
  EXPECT_EQ(qb::Script.IntVar['b'], 15);
  EXPECT_EQ(qb::Script.IntVar['c'], 0);
  EXPECT_EQ(qb::Script.StrVar['g'], "Hello Anna");
  EXPECT_EQ(qb::Script.StrVar['h'], "");
  qb::Script.ScoringGateOpen = false;
  Exec("B:d5");
  EXPECT_EQ(qb::Script.IntVar['d'], 0);
  Exec("k:X");
  Exec("B:d5");
  EXPECT_EQ(qb::Script.IntVar['d'], 5);
  Exec("C:e(");  // not a number: the error value is stored unchanged
  EXPECT_EQ(qb::Script.IntVar['e'], kErr);
}

TEST_F(ScriptTest, CursorCommandsAndBlanking) {
  Exec("d:4,10");
  EXPECT_EQ(qb::Page.CursorLine, 4);
  EXPECT_EQ(qb::Page.CursorColumn, 10);
  EXPECT_EQ(qb::Page.BaseLine, 4);
  Exec("T:abc");
  EXPECT_EQ(Line(4), std::string(9, ' ') + "abc");
  Exec("f:6,3");
  EXPECT_EQ(qb::Page.ScreenLines[6][1], '\xAA');
  Exec("d:9");
  EXPECT_EQ(qb::Page.CursorLine, 9);
  EXPECT_EQ(qb::Page.CursorColumn, 1);
  EXPECT_EQ(qb::Page.BaseLine, 6);
  // "b" empty: rest of the cursor line; a red span from there on is dropped.
  qb::PutText(1, 9, "keep|drop");
  qb::Page.Highlight = qb::RedSpan{9, 6, 10};
  qb::Page.CursorColumn = 5;
  Exec("b:");
  EXPECT_EQ(Line(9), "keep");
  EXPECT_EQ(qb::Page.Highlight.Line, 99);
  // "b" with two expressions clears those lines, capped at 23; other text clears to the end.
  qb::ClearScreen();
  for (int i = 1; i <= 23; ++i) qb::PutText(1, i, "x");
  Exec("b:2,1+2");
  EXPECT_EQ(Line(1), "x");
  EXPECT_EQ(Line(2), "");
  EXPECT_EQ(Line(3), "");
  EXPECT_EQ(Line(4), "x");
  Exec("b:20,99");
  EXPECT_EQ(Line(23), "");
  qb::Page.CursorLine = 10;
  Exec("b:all");
  EXPECT_EQ(Line(9), "x");
  EXPECT_EQ(Line(10), "");
}

TEST_F(ScriptTest, CentredAndInlineWrites) {
  qb::Page.CursorLine = 3;
  Exec("E:Title");  // column (74 - 5) / 2 - 1 = 33
  EXPECT_EQ(Line(3), std::string(32, ' ') + "\xAATitle");
  EXPECT_EQ(qb::Page.CursorLine, 4);
  qb::Script.StrVar[':'] = "AB";
  Exec("E:$:");
  EXPECT_EQ(Line(4), "\xB5" "A\xBC" "B\xBC");
  EXPECT_EQ(qb::Page.CursorLine, 4);
  // "I": skips the marks before the cursor, puts a grid mark left of it, back to the base line.
  qbtest::ResetEngine();
  Exec("d:2,1");
  qb::PutText(1, 5, "A\xBE" "B");
  qb::Page.CursorLine = 5;
  qb::Page.CursorColumn = 4;
  Exec("I:x");
  EXPECT_EQ(qb::Page.ScreenLines[5].substr(0, 6), "A\xBE" "B\xAAx ");
  EXPECT_EQ(qb::Page.CursorLine, 2);
  // "i": next base line, cursor column kept.
  qb::Page.CursorColumn = 10;
  Exec("i:y");
  EXPECT_EQ(qb::Page.BaseLine, 3);
  EXPECT_EQ(qb::Page.CursorLine, 3);
  EXPECT_EQ(qb::Page.CursorColumn, 10);
  EXPECT_EQ(qb::Page.ScreenLines[2].substr(8, 2), "\xAAy");
}

TEST_F(ScriptTest, ChoosingAlternatives) {
  qb::Script.IntVar['b'] = 2;
  Exec("Q:ab.x.y.z");
  EXPECT_EQ(Line(1), "z");
  Exec("R:cb.one.two.$n");
  qb::Script.StrVar['n'] = "N";
  Exec("R:cb.one.two.$n");
  EXPECT_EQ(qb::Script.StrVar['c'], "N");
  Exec("R:db.one.");  // beyond the list: empty
  EXPECT_EQ(qb::Script.StrVar['d'], "");
  Exec("R:ebXYZ");
  EXPECT_EQ(qb::Script.StrVar['e'], "Z");
  Exec("Q:fbPQ");
  EXPECT_EQ(qb::Script.StrVar['f'], "");
  Exec("R:h");
  EXPECT_GE(qb::Script.IntVar['h'], 0);
}

TEST_F(ScriptTest, ConnectiveForms) {
  qb::Script.StrVar['p'] = "A";
  qb::Script.StrVar['P'] = "~A";
  qb::Script.StrVar['q'] = "B";
  qb::Script.StrVar['Q'] = "~B";
  struct Case { unsigned char conn; int index; std::string expect; } cases[] = {
      {0xC4, 0, "(A\xC4" "B)"},          // ($1>$3)
      {0xC4, 1, "(~B\xC4~A)"},           // ($4>$2)
      {0xC4, 7, "\xC0(B\xC5~A)"},        // ~($3#$2)
      {0xC2, 0, "\xC0(A\xC4~B)"},        // ~($1>$4)
      {0xC3, 4, "(A\xC3" "B)"},          // ($1|$3)
  };
  for (const auto& c : cases) {
    qb::Script.IntVar['v'] = c.index;
    Exec(std::string("R:rv.") + static_cast<char>(c.conn) + "pq");
    EXPECT_EQ(qb::Script.StrVar['r'], c.expect) << int(c.conn) << " " << c.index;
  }
  // A tail text follows each variable reference.
  qb::Script.StrVar['p'] = "p";
  qb::Script.StrVar['q'] = "q";
  qb::Script.IntVar['v'] = 0;
  Exec(std::string("R:rv.\xC4pq'"));
  EXPECT_EQ(qb::Script.StrVar['r'], "(p'\xC4q')");
}

// All 24 built-in connective forms: the text each one expands to, and its truth function read
// by the engine's own truth-value reduction. "$2" and "$4" hold the denials of "$1" and "$3", so
// every form of AND says (A . B), every form of OR says (A v B), and the first six forms of
// IF-THEN say (A > B) while the last two are triple bars (A = B), which also let one infer B from
// A. Forms 7 and 8 of AND repeat forms 3 and 4, and forms 7 and 8 of OR repeat forms 5 and 6.
TEST_F(ScriptTest, AllConnectiveForms) {
  qb::Script.StrVar['p'] = "A";
  qb::Script.StrVar['P'] = "\xC0" "A";
  qb::Script.StrVar['q'] = "B";
  qb::Script.StrVar['Q'] = "\xC0" "B";
  const std::string N = "\xC0", K = "\xC2", V = "\xC3", I = "\xC4", E = "\xC5";
  struct Form { unsigned char conn; const char* name; std::string text[8]; } forms[] = {
      {0xC2, "and", {N + "(A" + I + N + "B)", N + "(B" + I + N + "A)", "(A" + K + "B)", "(B" + K + "A)",
                     N + "(" + N + "A" + V + N + "B)", N + "(" + N + "B" + V + N + "A)", "(A" + K + "B)",
                     "(B" + K + "A)"}},
      {0xC3, "or", {"(" + N + "A" + I + "B)", "(" + N + "B" + I + "A)", N + "(" + N + "A" + K + N + "B)",
                    N + "(" + N + "B" + K + N + "A)", "(A" + V + "B)", "(B" + V + "A)", "(A" + V + "B)",
                    "(B" + V + "A)"}},
      {0xC4, "if-then", {"(A" + I + "B)", "(" + N + "B" + I + N + "A)", N + "(A" + K + N + "B)",
                         N + "(" + N + "B" + K + "A)", "(" + N + "A" + V + "B)", "(B" + V + N + "A)",
                         "(A" + E + "B)", N + "(B" + E + N + "A)"}},
  };
  for (const auto& f : forms) {
    for (int index = 0; index < 8; ++index) {
      qb::Script.IntVar['v'] = index;
      Exec(std::string("R:rv.") + static_cast<char>(f.conn) + "pq");
      const std::string text = qb::Script.StrVar['r'];
      EXPECT_EQ(text, f.text[index]) << f.name << " form " << index + 1;
      for (int a = 0; a <= 1; ++a) {
        for (int b = 0; b <= 1; ++b) {
          qb::Script.IntVar['a'] = a;
          qb::Script.IntVar['b'] = b;
          qb::Script.IntVar['c'] = 0;
          qb::Script.StrVar['f'] = text;
          Exec("k:e");
          bool want = f.conn == 0xC2 ? (a && b) : f.conn == 0xC3 ? (a || b) : index < 6 ? (!a || b) : a == b;
          EXPECT_EQ(qb::Script.StrVar['h'], want ? "1" : "0") << f.name << " form " << index + 1 << " A=" << a << " B=" << b;
        }
      }
    }
    // Which forms coincide: exactly the repeats named above.
    for (int i = 0; i < 8; ++i)
      for (int j = i + 1; j < 8; ++j) {
        bool repeat = f.conn == 0xC2 ? (i == 2 && j == 6) || (i == 3 && j == 7)
                      : f.conn == 0xC3 ? (i == 4 && j == 6) || (i == 5 && j == 7) : false;
        EXPECT_EQ(f.text[i] == f.text[j], repeat) << f.name << " forms " << i + 1 << " and " << j + 1;
      }
  }
}

TEST_F(ScriptTest, StringSubCommands) {
  qb::Script.StrVar['a'] = "hello";
  Exec("k:Cba");
  EXPECT_EQ(qb::Script.StrVar['b'], "Hello");
  Exec("k:dca");
  EXPECT_EQ(qb::Script.StrVar['c'], "h");
  Exec("k:dcbu");
  EXPECT_EQ(qb::Script.StrVar['c'], "H");
  qb::Script.StrVar['f'] = "\xC0p";
  Exec("k:Ogf");
  EXPECT_EQ(qb::Script.StrVar['g'], "p");
  Exec("k:Ogg");
  EXPECT_EQ(qb::Script.StrVar['g'], "\xC0p");
  Exec("k:pha");
  EXPECT_EQ(qb::Script.StrVar['h'], "h\xBE" "e\xBE" "l\xBE" "l\xBE" "o\xBE");
  qb::Script.StrVar['x'] = "(Xx>Yy)";
  Exec("k:yx");
  EXPECT_EQ(qb::Script.StrVar['x'], "(Yy>Xx)");
  qb::Script.StrVar['k'] = " 4 2";
  Exec("k:kak");
  EXPECT_EQ(qb::Script.IntVar['a'], 42);
  Exec("k:Ia");
  EXPECT_EQ(qb::Script.IntVar['a'], 43);
  qb::Script.StrVar['_'] = "";
  Exec("k:DpQ>q");
  EXPECT_EQ(qb::Script.StrVar['_'], "pqQ");
  Exec("k:E");
  EXPECT_EQ(qb::Script.StrVar['_'], "PpQq");
  qb::Script.IntVar['c'] = 3;
  qb::Script.IntVar['d'] = 3;
  Exec("k:m");
  EXPECT_EQ(qb::Script.IntVar['x'], 2);
  qb::Script.IntVar['d'] = 1;
  Exec("k:m");
  EXPECT_EQ(qb::Script.IntVar['x'], 1);
  qb::Script.IntVar['d'] = 5;
  Exec("k:m");
  EXPECT_EQ(qb::Script.IntVar['x'], 0);
}

TEST_F(ScriptTest, RandomOptionOrderIsAPermutation) {
  for (int i = 0; i < 200; ++i) {
    Exec("k:U");
    int seen = 0;
    for (char c : std::string("abcd")) {
      ASSERT_GE(qb::Script.IntVar[c], 1);
      ASSERT_LE(qb::Script.IntVar[c], 4);
      seen |= 1 << qb::Script.IntVar[c];
    }
    ASSERT_EQ(seen, 0x1E);
  }
}

TEST_F(ScriptTest, SaveAndRestorePage) {
  qb::PutText(1, 1, "page");
  Exec("k:F");
  qb::ClearScreen();
  Exec("k:F1");
  EXPECT_EQ(Line(1), "page");
}

// Labels, jumps, calls and returns run inside a loaded set.
TEST_F(ScriptTest, LabelsAndJumps) {
  Load("j:B\r\n"
       "*A t:wrong A\r\n"
       "*B t:first B\r\n"
       "j:C\r\n"
       "*B t:second B\r\n"
       "*C t:at C\r\n"
       "j:NO\r\n"
       "t:fell through\r\n"
       "q:\r\n");
  EXPECT_EQ(Line(1), "first B");
  EXPECT_EQ(Line(2), "at C");
  EXPECT_EQ(Line(3), "fell through");
  EXPECT_EQ(qb::Cycle.WaitingState, qb::kWaitNoProblem);
  EXPECT_EQ(qb::FindLabel("B"), qb::Script.Labels[1].Pos);  // the first of two wins
  EXPECT_STREQ(qb::Script.Labels[0].Name, "A");
}

TEST_F(ScriptTest, TwoLetterLabelsAndSelector) {
  Load("C:}2\r\n"
       "J:X1,X2,X3\r\n"
       "*X1 t:one\r\n"
       "q:\r\n"
       "*X2 t:two\r\n"
       "C:}0\r\n"
       "J:X1\r\n"
       "C:}9\r\n"
       "J:X1\r\n"
       "q:\r\n");
  EXPECT_EQ(Line(1), "two");
  EXPECT_EQ(Line(2), "");
}

TEST_F(ScriptTest, CallsAndReturns) {
  Load("u:S\r\n"
       "t:back\r\n"
       "u:NONE\r\n"
       "e:\r\n"  // empty stack: nothing
       "k:j\r\n"
       "t:end\r\n"
       "q:\r\n"
       "*S t:in sub\r\n"
       "e:\r\n");
  EXPECT_EQ(Line(1), "in sub");
  EXPECT_EQ(Line(2), "back");
  EXPECT_EQ(Line(3), "end");
  EXPECT_EQ(qb::Script.ReturnStack[0], 0);
}

TEST_F(ScriptTest, StackLimitWithRealCalls) {
  std::string s = "C:a0\r\nu:R\r\nt:back #a\r\nq:\r\n"
                  "*R k:Ia\r\n"
                  "u(a<12):R\r\n"
                  "t:ret #a\r\n"
                  "e:\r\n";
  Load(s);
  // Twelve calls, but the stack keeps nine return positions (the outer one and eight inside R):
  // "ret" is written by the deepest frame and then once per kept return inside R, and the
  // last return reaches the main line.
  int rets = 0;
  for (int i = 1; i <= 23; ++i) rets += Line(i) == "ret 12";
  EXPECT_EQ(rets, 9);
  EXPECT_EQ(Line(10), "back 12");
  EXPECT_EQ(qb::Script.ReturnStack[0], 0);
}

TEST_F(ScriptTest, ExecuteStringVariableAndRecursionGuard) {
  qb::Script.StrVar['z'] = "t:from z";
  Exec("x:z");
  EXPECT_EQ(Line(1), "from z");
  qb::Script.StrVar['y'] = "x:y";
  Exec("x:y");  // must not recurse without end
  SUCCEED();
}

TEST_F(ScriptTest, BreakpointCaption) {
  Exec("Z:here");
  EXPECT_EQ(qb::Headless.Caption, "Breakpoint:  here");
}

}  // namespace

namespace {

// The error value of a failed expression is stored unchanged; arithmetic the engine does later
// with it (cursor and base moves, derivation numbering, problem choice, increments) must stay
// in range instead of wrapping a signed integer.
TEST_F(ScriptTest, ErrorValueInLaterArithmetic) {
  qb::ClearScreen();
  struct Case { std::vector<std::string> lines; } cases[] = {
      {{"d:3,x+", "T:abc", "T:def"}},  // bad column, then writes at the cursor
      {{"f:3,x+", "T:abc"}},
      {{"d:x+,5", "i:abc", "i:def"}},  // bad base line, then line-wise writes
      {{"d:x+", "t:abc", "t:def"}},    // bad line alone
      {{"C:lx+", "P:", "P:"}},         // derivation numbering from a bad line count
      {{"C:lx+", "P:more"}},
  };
  for (const auto& c : cases) {
    qbtest::ResetEngine();
    qb::ClearScreen();
    for (const auto& l : c.lines) qb::ExecuteScriptText(l);
    std::string joined;
    for (const auto& l : c.lines) joined += l + " ";
    EXPECT_GT(qb::Page.CursorColumn, 0) << joined;
    EXPECT_GT(qb::Page.CursorLine, 0) << joined;
    EXPECT_GT(qb::Page.BaseLine, 0) << joined;
    EXPECT_GE(qb::Script.IntVar['l'], 0) << joined;
  }
  // An increment leaves the error value as it is.
  qbtest::ResetEngine();
  qb::ExecuteScriptText("C:ax+");
  qb::ExecuteScriptText("k:Ia");
  EXPECT_EQ(qb::Script.IntVar['a'], kErr);
  // A bad problem count or first number chooses nothing.
  for (const char* bad : {"C:xx+", "C:yx+"}) {
    qbtest::ResetEngine();
    qb::ExecuteScriptText("C:x5");
    qb::ExecuteScriptText("C:y1");
    qb::ExecuteScriptText(bad);
    qb::ExecuteScriptText("k:w");
    EXPECT_GE(qb::Script.IntVar['w'], 0) << bad;
    EXPECT_LE(qb::Script.IntVar['w'], 5) << bad;
  }
}

}  // namespace
