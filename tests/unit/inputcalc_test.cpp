// Listed-answer geometry, pointer choices and the scratch-box filters.
#include "tutor/engine/inputcalc.h"

#include <gtest/gtest.h>

#include "tutor/engine/script.h"

namespace {

using namespace qb;

TEST(InputCalc, ChoiceCellsOfEachLayout) {
  struct Case { int layout, row, index; bool ok; ChoiceCells want; } cases[] = {
      {9, 5, 1, true, {5, 58, 6}},   {9, 5, 3, true, {7, 58, 6}},   {10, 12, 2, true, {13, 3, 6}},
      {11, 20, 1, true, {11, 3, 5}}, {11, 20, 9, true, {11, 66, 5}}, {11, 42, 2, true, {14, 17, 5}},
      {11, 42, 3, false, {}},        {11, 21, 1, false, {}},        {13, 1, 1, true, {16, 0, 4}},
      {13, 1, 7, true, {16, 29, 4}}, {13, 1, 12, true, {21, 29, 4}}, {13, 1, 13, true, {16, 55, 4}},
      {13, 1, 18, true, {21, 55, 4}}, {13, 1, 19, false, {}},       {9, 5, 0, false, {}},
      {12, 5, 1, false, {}},
  };
  // got is compared only when the call reports success, because its contents after a failed call
  // are not part of the contract tested here.
  for (const Case& c : cases) {
    ChoiceCells got;
    // ASSERT ends the test at the first wrong success flag, so no later case is compared against a
    // half-filled got.
    ASSERT_EQ(ChoiceCellsOf(c.layout, c.row, c.index, got), c.ok) << c.layout << "/" << c.index;
    if (c.ok) {
      EXPECT_EQ(got.Line, c.want.Line) << c.layout << "/" << c.index;
      EXPECT_EQ(got.Column, c.want.Column) << c.layout << "/" << c.index;
      EXPECT_EQ(got.Width, c.want.Width) << c.layout << "/" << c.index;
    }
  }
}

// Pointer positions are built on a grid with a character width of 10, a line height of 20 and the
// text origin at (5, 30). The lambda turns pixel coordinates into the cell value that
// PointerCellOf produces.
TEST(InputCalc, ChoiceUnderPointer) {
  const int cw = 10, lh = 20, left = 5, top = 30;
  auto at = [&](int x, int y) { return PointerCellOf(x, y, left, top, lh); };
  // Vertical list from line 5: q = line - 1, choice = q - row + 2.
  EXPECT_EQ(ChoiceUnderPointer(9, 5, 4, at(100, top + 4 * lh), 100, 600, cw, lh, nullptr), 1);
  // With q = 7 the formula gives 7 - 5 + 2 = 4, which is the last of four choices. With q = 8 it
  // gives 5, which is past the count, so the next call expects 0.
  EXPECT_EQ(ChoiceUnderPointer(9, 5, 4, at(100, top + 7 * lh), 100, 600, cw, lh, nullptr), 4);
  EXPECT_EQ(ChoiceUnderPointer(9, 5, 4, at(100, top + 8 * lh), 100, 600, cw, lh, nullptr), 0);
  // The same line under layout 10, with x and the fifth argument at 700 against 600, yields no
  // choice.
  EXPECT_EQ(ChoiceUnderPointer(10, 5, 4, at(700, top + 4 * lh), 700, 600, cw, lh, nullptr), 0);
  // Two answers side by side on line 5 (row 30: columns 27 and 46).
  EXPECT_EQ(ChoiceUnderPointer(11, 30, 2, at(left + 200, top + 4 * lh), 0, 0, cw, lh, nullptr), 1);
  // A pointer on a line other than the answers' line gives -1, not 0.
  EXPECT_EQ(ChoiceUnderPointer(11, 30, 2, at(left + 440, top + 4 * lh), 0, 0, cw, lh, nullptr), 2);
  EXPECT_EQ(ChoiceUnderPointer(11, 30, 2, at(left + 440, top + 12 * lh), 0, 0, cw, lh, nullptr), -1);
  // Nine answers of row 20: the last g whose midpoint lies left of x' - LineHeight.
  EXPECT_EQ(ChoiceUnderPointer(11, 20, 9, at(left + 30, top + 10 * lh), 0, 0, cw, lh, nullptr), 1);
  // x' = 200 lands on choice 3. x' = 700, beyond the ninth answer's column 66, still gives 9.
  EXPECT_EQ(ChoiceUnderPointer(11, 20, 9, at(left + 200, top + 10 * lh), 0, 0, cw, lh, nullptr), 3);
  EXPECT_EQ(ChoiceUnderPointer(11, 20, 9, at(left + 700, top + 10 * lh), 0, 0, cw, lh, nullptr), 9);
  // Star spans: pairs (start, end) at line 4, x 100..200 and 300..400.
  int stars[8] = {500100, 500200, 500300, 500400, 0, 0, 0, 0};
  EXPECT_EQ(ChoiceUnderPointer(12, 0, 2, at(left + 150, top + 3 * lh), 0, 0, cw, lh, stars), 1);
  EXPECT_EQ(ChoiceUnderPointer(12, 0, 2, at(left + 350, top + 3 * lh), 0, 0, cw, lh, stars), 2);
  // x' = 250 falls in the gap between the two spans, and the next call moves the pointer one line
  // below them, so both calls find no choice.
  EXPECT_EQ(ChoiceUnderPointer(12, 0, 2, at(left + 250, top + 3 * lh), 0, 0, cw, lh, stars), 0);
  EXPECT_EQ(ChoiceUnderPointer(12, 0, 2, at(left + 150, top + 4 * lh), 0, 0, cw, lh, stars), 0);
}

// The pointer's line q is given directly, because y = q * lh with a zero origin.
TEST(InputCalc, FallacyGridAndLines) {
  const int cw = 10, lh = 20;
  auto at = [&](int x, int q) { return PointerCellOf(x, q * lh, 0, 0, lh); };
  // The expected values fit a grid of six lines starting at q = 15, numbered down each column. q =
  // 20 in the second column gives 6 + 6 = 12, q = 17 in the third column gives 12 + 3 = 15, and q
  // = 14 is above the grid, so it gives 0.
  EXPECT_EQ(FallacyChoiceUnderPointer(at(50, 15), cw), 1);
  EXPECT_EQ(FallacyChoiceUnderPointer(at(300, 20), cw), 12);
  EXPECT_EQ(FallacyChoiceUnderPointer(at(600, 17), cw), 15);
  EXPECT_EQ(FallacyChoiceUnderPointer(at(600, 14), cw), 0);
  // FallacyCode maps choices 1 to 18 onto two-letter codes. Choice 19 is outside that range and
  // gives an empty string.
  EXPECT_EQ(FallacyCode(1), "aa");
  EXPECT_EQ(FallacyCode(18), "sm");
  EXPECT_EQ(FallacyCode(19), "");
  EXPECT_EQ(DerivationLineUnderPointer(PointerCellOf(0, 3 * lh + 5, 0, 0, lh), lh), 5);
  // Premises 1..2 (i = 2), lines l = 5: line 4 is the conclusion, line 7 one past the end.
  struct Case { int n, want; } cases[] = {{2, 1}, {3, 2}, {4, 0}, {5, 3}, {6, 4}, {7, 0}};
  for (const Case& c : cases) EXPECT_EQ(StarredLineAnswer(c.n, 2, 5), c.want) << c.n;
}

// Each case names a character set, the text, the caret, whether Enter was pressed, and the
// expected text and caret. Set B maps '1' to '*' and ':' to ';'. Set D upper-cases letters and
// maps v, '.', '7' and '/' to logic signs. Set E expands '4' to "=1" and '5' to "=0", so both the
// text and the caret grow by one per digit. An Enter inserts CRLF at the caret and moves the caret
// past it, so "ab" with the caret at 1 becomes "a\r\nb" with the caret at 3. In set D, pressing
// Enter at the end repeats the line ("TF"). Set A changes nothing.
TEST(InputCalc, WorkBoxFilters) {
  struct Case { char set; const char* in; int caret; bool enter; const char* want; int wantCaret; } cases[] = {
      {'B', "a1:b", 4, false, "a*;b", 4},
      {'B', "", 0, true, "\r\n", 2},
      {'B', "ab", 1, true, "a\r\nb", 3},
      {'B', "a\r\nb\r\nc\r\nd", 3, true, "a\r\nb\r\nc\r\nd", 3},  // three breaks: no more
      {'D', "pvq.r7", 6, false, "P|Q>R&", 6},
      {'D', "p/", 2, false, "P?", 2},
      {'D', "TF", 2, true, "TF\r\nTF", 6},
      {'E', "P4", 2, false, "P=1", 3},
      {'E', "p5q4", 4, false, "P=0Q=1", 6},
      {'E', "a:b/", 4, false, "A;B\\", 4},
      {'A', "xyz", 1, true, "xyz", 1},
  };
  for (const Case& c : cases) {
    int caret = c.caret;
    EXPECT_EQ(FilterWorkText(c.set, c.in, c.enter, caret), c.want) << c.set << " " << c.in;
    EXPECT_EQ(caret, c.wantCaret) << c.set << " " << c.in;
  }
  // Eight Enters on set D leave six line breaks, so set D stops adding breaks at six, while set B
  // stops at three.
  std::string d = "A";
  for (int i = 0; i < 8; ++i) {
    // The caret is kept at the end of the text so that each Enter acts like the "TF" case.
    int caret = static_cast<int>(d.size());
    d = FilterWorkText('D', d, true, caret);
  }
  int breaks = 0;
  for (char ch : d) breaks += ch == '\n';
  EXPECT_EQ(breaks, 6);
}

TEST(InputCalc, Calculator) {
  ResetScript();
  int caret = 4;
  // Dropping 'a' removes one character before the caret, so the caret moves from 4 to 3.
  EXPECT_EQ(FilterCalculatorText("7a/2", caret), "7/2");
  EXPECT_EQ(caret, 3);
  bool valid = false;
  std::string value;
  // "7 / 2" gives "3", so division truncates. The line is padded to a fixed width of 26 bytes.
  std::string line = CalculatorLine("7 / 2", valid, value);
  EXPECT_TRUE(valid);
  EXPECT_EQ(value, "3");
  EXPECT_EQ(line.substr(0, 6), "\xAA = \xAA" "3");
  EXPECT_EQ(line.size(), 26u);
  // Empty input is invalid, but the line keeps the same 26-byte width: the leading byte followed
  // by 25 blanks.
  line = CalculatorLine("", valid, value);
  EXPECT_FALSE(valid);
  EXPECT_EQ(line, "\xAA" + std::string(25, ' '));
}

}  // namespace
