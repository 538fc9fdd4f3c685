// Screen page: PutText and its mark rules, cursor operations, ClearLines and the red span,
// templates and the feedback message.
#include "tests/unit/engine_fixture.h"

namespace {

using qbtest::EngineTest;
using qbtest::Line;

// Adds nothing to EngineTest; tests that need a blank page call qb::ResetPage themselves, and
// Line(n) is compared without trailing blanks, so an expected "" means the line stayed blank.
class PageTest : public EngineTest {};

TEST_F(PageTest, PutTextBounds) {
  struct Case { int column, line; std::string text; int checkLine; std::string expect; } cases[] = {
      {70, 5, "ABCDEFGHIJ", 5, std::string(69, ' ') + "ABC"},   // cut at column 72
      {1, 24, "X", 23, ""},                                      // below the page: nothing
      {0, 3, "X", 3, ""},                                        // column 0: nothing
      {5, 0, "X", 1, ""},                                        // line 0: nothing
      {3, 2, "", 2, ""},                                         // empty text: nothing
      {3, 2, "ab", 2, "  ab"},
  };
  for (const auto& c : cases) {
    qb::ResetPage();
    qb::PutText(c.column, c.line, c.text);
    EXPECT_EQ(Line(c.checkLine), c.expect) << c.column << "," << c.line;
    // Whatever the case, a page line keeps its 120 bytes.
    EXPECT_EQ(qb::Page.ScreenLines[c.checkLine].size(), 120u);
  }
}

TEST_F(PageTest, MarksDoNotUseColumns) {
  // Two emphasis marks let the text run two bytes past column 72.
  std::string text = "A\xBE" "B\xBE" "CDEFGH";
  // Column 68 normally leaves five columns (68 to 72); the two marks take none, so seven bytes
  // land at indexes 67 to 73 and index 74 stays blank.
  qb::PutText(68, 1, text);
  EXPECT_EQ(qb::Page.ScreenLines[1].substr(67, 7), "A\xBE" "B\xBE" "CDE");
  EXPECT_EQ(qb::Page.ScreenLines[1][74], ' ');
  // Marks already in the line before the column also widen the cap.
  qb::ResetPage();
  // One mark at the line's start lets column 70 hold four letters instead of three.
  qb::Page.ScreenLines[2][0] = '_';
  qb::PutText(70, 2, "WXYZ");
  EXPECT_EQ(qb::Page.ScreenLines[2].substr(69, 4), "WXYZ");
}

TEST_F(PageTest, MarkAfterBlankTurnsBlankIntoGrid) {
  // Each mark byte turns a blank just before it into 0xAA; a letter before the mark, or a plain
  // letter after the blank, leaves both as written.
  struct Case { std::string text; std::string expect; } cases[] = {
      {" _", "\xAA_"}, {" \xBD", "\xAA\xBD"}, {" \xBE", "\xAA\xBE"}, {" \xBC", "\xAA\xBC"},
      {"a_", "a_"}, {" x", " x"},
  };
  for (const auto& c : cases) {
    qb::ResetPage();
    qb::PutText(10, 4, c.text);
    EXPECT_EQ(qb::Page.ScreenLines[4].substr(9, 2), c.expect);
  }
  // The blank before the write position counts too.
  qb::ResetPage();
  qb::PutText(10, 4, "_");
  EXPECT_EQ(qb::Page.ScreenLines[4].substr(8, 2), "\xAA_");
}

TEST_F(PageTest, WritingNeverLengthensAShortLine) {
  // The line is only five bytes, so from column 4 just "LO" fits over "rt" and the length stays
  // five.
  qb::Page.ScreenLines[3] = "short";
  qb::PutText(4, 3, "LONGER TEXT");
  EXPECT_EQ(qb::Page.ScreenLines[3], "shoLO");
}

TEST_F(PageTest, CursorOperations) {
  qb::Page.CursorColumn = 5;
  qb::Page.CursorLine = 2;
  // Cursor column 5 plus three bytes leaves it at 8; column 5 is index 4, hence the four blanks.
  qb::PutAtCursor("abc");
  EXPECT_EQ(qb::Page.CursorColumn, 8);
  EXPECT_EQ(Line(2), "    abc");
  qb::Page.CursorLine = 23;
  qb::Page.CursorColumn = 1;
  qb::PutLineAtCursor("first");
  EXPECT_EQ(qb::Page.CursorLine, 24);
  EXPECT_EQ(qb::Page.CursorColumn, 1);
  qb::PutLineAtCursor("again");
  EXPECT_EQ(Line(23), "again");
  EXPECT_EQ(qb::Page.CursorLine, 24);
  qb::FillChars(2, 6, 3, '*');
  EXPECT_EQ(Line(6), " ***");
  EXPECT_EQ(qb::RepeatChar('x', 0), "");
}

TEST_F(PageTest, ClearLinesDropsRedSpanOnItsLine) {
  for (int i = 1; i <= 23; ++i) qb::PutText(1, i, "text");
  qb::Page.ScreenLines[7] = "short";
  qb::Page.Highlight = qb::RedSpan{8, 3, 9};
  qb::ClearLines(9, 8);  // last < first: nothing
  EXPECT_EQ(Line(8), "text");
  EXPECT_EQ(qb::Page.Highlight.Line, 8);
  qb::ClearLines(9, 30);
  EXPECT_EQ(qb::Page.Highlight.Line, 8);
  EXPECT_EQ(Line(23), "");
  qb::ClearLines(7, 8);
  EXPECT_EQ(qb::Page.Highlight.Line, 99);
  EXPECT_EQ(qb::Page.ScreenLines[7], "     ");  // short line blanked, not lengthened
  EXPECT_EQ(Line(6), "text");
}

TEST_F(PageTest, ClearScreenResetsLinesAndCursor) {
  qb::Page.ScreenLines[1] = "x";
  qb::Page.CursorColumn = 9;
  qb::Page.CursorLine = 9;
  // Unlike ClearLines, this restores even the one-byte line to 120 blanks.
  qb::ClearScreen();
  for (int i = 1; i <= 23; ++i) EXPECT_EQ(qb::Page.ScreenLines[i], std::string(120, ' '));
  EXPECT_EQ(qb::Page.CursorColumn, 1);
  EXPECT_EQ(qb::Page.CursorLine, 1);
}

TEST_F(PageTest, ExpandTemplate) {
  // A # reads an integer variable, $ a string one, ~ gives a blank and 0x9C copies the next byte
  // literally; a # with nothing usable after it is copied as it stands.
  qb::Script.IntVar['s'] = 35;
  qb::Script.IntVar['a'] = -7;
  qb::Script.StrVar['s'] = "5";
  qb::Script.StrVar['n'] = "Anna";
  struct Case { std::string in, out; } cases[] = {
      {"#s points", "35 points"},
      {"level $s", "level 5"},
      {"#a", "-7"},
      {"~~", "  "},
      {"Hi~$n!", "Hi Anna!"},
      {"\x9C#s \x9C$n \x9C~ \x9C\x9C", "#s $n ~ \x9C"},
      {"", ""},
      {"end#", "end#"},
      {"#\x01", "#\x01"},  // not a variable: copied
  };
  for (const auto& c : cases) EXPECT_EQ(qb::ExpandTemplate(c.in), c.out) << c.in;
  // Two 800-byte expansions are cut to 1000 bytes.
  qb::Script.StrVar['x'] = std::string(800, 'x');
  EXPECT_EQ(qb::ExpandTemplate("$x$x").size(), 1000u);
}

TEST_F(PageTest, FeedbackMessage) {
  qb::PutText(1, 5, "Answer:");
  qb::Page.CursorColumn = 9;
  qb::Page.CursorLine = 5;
  // The message goes at the cursor and the blank before it becomes 0xAA; the span covers columns 9
  // to 14 with End one past, where the cursor is left.
  qb::ShowFeedback("Right!");
  EXPECT_EQ(Line(5), "Answer:\xAARight!");
  EXPECT_EQ(qb::Page.Highlight.Line, 5);
  EXPECT_EQ(qb::Page.Highlight.First, 9);
  EXPECT_EQ(qb::Page.Highlight.End, 15);
  EXPECT_EQ(qb::Page.CursorColumn, 15);
  // Too long for the rest of the line: "Wrong!" instead.
  qb::Page.CursorColumn = 60;
  qb::Page.CursorLine = 6;
  qb::ShowFeedback("This message is much too long");
  EXPECT_EQ(qb::Page.ScreenLines[6].substr(59, 6), "Wrong!");
}

}  // namespace
