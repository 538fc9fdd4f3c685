// Painting arithmetic: colour schemes, font fitting, line layout, text width, circle geometry.
#include <gtest/gtest.h>

#include <deque>

#include "tutor/engine/paintcalc.h"

namespace qb {
namespace {

TEST(ColorSchemes, FixedSchemesAtEachSaturation) {
  RandomFn none = [](int) { return 0; };
  struct Case { int scheme, sat; Rgb screen, dialog; };
  const Case cases[] = {
      {1, 1, {205, 255, 255}, {255, 205, 205}}, {2, 2, {255, 185, 185}, {185, 255, 255}},
      {3, 3, {145, 145, 255}, {255, 255, 145}}, {4, 1, {255, 255, 205}, {205, 205, 255}},
      {5, 2, {185, 255, 185}, {255, 185, 255}}, {6, 3, {255, 145, 255}, {145, 255, 145}},
      {7, 1, {205, 205, 205}, {255, 255, 255}}, {8, 3, {255, 255, 255}, {145, 145, 145}},
      {9, 2, {255, 255, 255}, {255, 255, 255}}, {1, 7, {64, 255, 255}, {255, 64, 64}},
  };
  for (const Case& c : cases) {
    Rgb s, d;
    SchemeColors(c.scheme, c.sat, none, s, d);
    EXPECT_EQ(s, c.screen) << c.scheme << "/" << c.sat;
    EXPECT_EQ(d, c.dialog) << c.scheme << "/" << c.sat;
  }
}

// Feeds the Random scheme a fixed sequence of draws: a, b, which gets m/2, k.
RandomFn Sequence(std::deque<int> values) {
  auto q = std::make_shared<std::deque<int>>(std::move(values));
  return [q](int n) {
    int v = q->front();
    q->pop_front();
    EXPECT_LT(v, n);
    return v;
  };
}

TEST(ColorSchemes, RandomSchemeAndItsWrapAround) {
  Rgb s, d;
  // Pastel: m = 45; a = 10 + 22, b = 5.
  SchemeColors(10, 1, Sequence({10, 5, 0, 0}), s, d);
  EXPECT_EQ(s, (Rgb{223, 250, 255}));
  EXPECT_EQ(d, (Rgb{255, 250, 223}));  // b < a
  // b gets m/2 and b >= a: the other dialog colour.
  SchemeColors(10, 2, Sequence({3, 60, 1, 1}), s, d);
  EXPECT_EQ(s, (Rgb{252, 255, 150}));
  EXPECT_EQ(d, (Rgb{252, 150, 255}));
  // Deep: m = 180; a = 179 + 90 = 269, so 255 - 269 wraps to 242 (a light component).
  SchemeColors(10, 3, Sequence({179, 0, 0, 2}), s, d);
  EXPECT_EQ(s, (Rgb{255, 242, 255}));
  EXPECT_EQ(d, (Rgb{242, 255, 255}));
}

TEST(FontFitting, FitsTheGridAndStopsWhenNothingFits) {
  // A cell is 0.6 h wide and 1.2 h high; the main sample 0.5 h per byte and h high.
  MeasureAtFn cells = [](int h) { return Extent{72 * h * 6 / 10, h * 12 / 10}; };
  MeasureAtFn sample = [](int h) { return Extent{72 * h / 2, h}; };
  FontFit fit = FitScreenFonts(800, 600, false, cells, sample);
  EXPECT_FALSE(fit.TooSmall);
  EXPECT_EQ(fit.Margin, 10);
  EXPECT_EQ(fit.LineHeight, (600 - 10) / 23);
  // Accepted: the largest height whose 72 cells fit the width and 23 lines the height.
  int h = fit.SymbolHeight;
  EXPECT_LT(10 + fit.Cells.Width, 800);
  EXPECT_LT(23 * fit.Cells.Height + 10, 600);
  Extent bigger = cells(h + 1);
  EXPECT_FALSE(10 + bigger.Width < 800 && 23 * bigger.Height + 10 < 600);
  EXPECT_EQ(fit.ColumnWidth, fit.Cells.Width / 72);
  EXPECT_EQ(fit.LeftOffset, (800 - fit.Cells.Width) / 2);
  EXPECT_EQ(fit.TopOffset, (600 - 23 * fit.LineHeight) / 2);
  EXPECT_GT(fit.MainHeight, 1);
  EXPECT_LT(sample(fit.MainHeight).Width, fit.Cells.Width + 6);

  FontFit tiny = FitScreenFonts(30, 20, false, cells, sample);
  EXPECT_TRUE(tiny.TooSmall);
  // A text area of nothing (minimised window) never divides by zero or loops.
  MeasureAtFn zero = [](int) { return Extent{0, 0}; };
  FontFit empty = FitScreenFonts(0, 0, false, zero, zero);
  EXPECT_TRUE(empty.TooSmall);
}

// Fixed widths: normal 10, symbol 12, underline 10, italic 9, bold 11, large bold 20, bold underlined 11.
int Width(int kind, const std::string& bytes) {
  static const int w[8] = {0, 10, 12, 10, 9, 11, 20, 11};
  return w[kind] * static_cast<int>(bytes.size());
}

class LineLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    Paint.ColumnWidth = 12;
    Paint.LineHeight = 24;
    Paint.LeftOffset = 100;
    Paint.TopOffset = 7;
    Paint.BaselineShift = 3;
    Paint.SymbolCharHeight = 20;
  }
  std::vector<PaintOp> Lay(const std::string& text, int line = 1) {
    LineParams params;
    params.Line = line;
    params.RedLine = redLine;
    params.RedFirst = redFirst;
    params.RedEnd = redEnd;
    params.StarCollection = starCollection;
    stars.clear();
    return LayoutScreenLine(text, params, Width, stars);
  }
  std::vector<int> stars;
  int redLine = 99, redFirst = 0, redEnd = 0;
  bool starCollection = false;
};

TEST_F(LineLayout, EmptyLineAndPlainRun) {
  EXPECT_TRUE(Lay("").empty());
  auto ops = Lay("Hello world", 3);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].Bytes, "Hello world");
  EXPECT_EQ(ops[0].X, 101);
  EXPECT_EQ(ops[0].Y, 24 * 2 + 7);
  EXPECT_EQ(ops[0].Kind, kFontNormal);
}

TEST_F(LineLayout, CentringAtTheStartAndInTheMiddle) {
  auto ops = Lay("\xB5" "Centred");  // 7 bytes of 10 = 70
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].X, 100 + (12 * 72 - 70) / 2);
  ops = Lay("ab\xB5" "xy");  // centred in the columns after position 3
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[1].X, 100 + ((72 - 3) * 12 - 20) / 2 + 3 * 12);
}

TEST_F(LineLayout, StyleBytesChooseFonts) {
  auto ops = Lay("W\xBC" "e\xBC" "l\xBC");
  ASSERT_EQ(ops.size(), 3u);
  for (auto& op : ops) EXPECT_EQ(op.Kind, kFontLargeBold);
  EXPECT_EQ(ops[1].X, 101 + 20);
  EXPECT_EQ(Lay("F\xBE")[0].Kind, kFontBold);
  EXPECT_EQ(Lay("i\xBD")[0].Kind, kFontItalic);
  EXPECT_EQ(Lay("A_")[0].Kind, kFontUnderline);
  ops = Lay("A\xBE_\xBEz");
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].Kind, kFontBoldUnderline);
  EXPECT_EQ(ops[1].Bytes, "z");  // the three style bytes are not drawn
  // A symbol with the emphasis mark becomes its bold form, drawn in the symbol font.
  ops = Lay("p\xC2\xBEq");
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[1].Kind, kFontSymbol);
  EXPECT_EQ(static_cast<unsigned char>(ops[1].Bytes[0]), 0xF2);
  EXPECT_EQ(ops[1].Y, 7 - 3);  // symbols are raised by the baseline shift
  EXPECT_EQ(ops[2].X, 101 + 10 + 12);
}

TEST_F(LineLayout, ATwoWordHeadingInLargeLettersReadsInOrder) {
  // The completion heading: each character marked large, the blank too, centred.
  std::string heading = "\xB5";
  for (char c : std::string("What talent!")) heading += std::string(1, c) + "\xBC";
  auto ops = Lay(heading);
  std::string read;
  for (size_t i = 0; i < ops.size(); ++i) {
    read += ops[i].Bytes;
    if (i > 0) EXPECT_GT(ops[i].X, ops[i - 1].X) << "op " << i << " [" << ops[i].Bytes << "]";
  }
  EXPECT_EQ(read, "What talent!");
  EXPECT_EQ(ops[0].X, 100 + (12 * 72 - 12 * 20) / 2);
}

TEST_F(LineLayout, GridMarksSnapToColumns) {
  // 0xAA snaps to the grid column of its cell: cells 1-3 are blanks, the mark is cell 4.
  auto ops = Lay("Wide text\xAA" "p");
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[1].X, 100 + 12 * 9);
  // Style bytes take no cell: the mark after "A_" is still cell 2.
  ops = Lay("A_\xAA" "q");
  EXPECT_EQ(ops[1].X, 100 + 12 * 1);
  // 0xAE counts byte positions instead.
  ops = Lay("A_\xAE" "q");
  EXPECT_EQ(ops[1].X, 100 + 12 * 2);
}

TEST_F(LineLayout, BoxBarsJoinAndCellsAreCentred) {
  // "|ab  |" with 0xD3 bars: the bar is drawn three times, the cell text is centred.
  auto ops = Lay("\xD3" "ab  \xD3");
  ASSERT_EQ(ops.size(), 7u);
  EXPECT_EQ(ops[0].Y, 7 - 3);
  EXPECT_EQ(ops[1].Y, 7 - 3 - 8);
  EXPECT_EQ(ops[2].Y, 7 - 3 + 8);
  EXPECT_EQ(ops[0].X, 100);
  EXPECT_EQ(ops[3].Bytes, "ab  ");
  EXPECT_EQ(ops[3].X, 100 + 12 + (4 * 12 - 20) / 2);
  EXPECT_EQ(ops[4].X, 100 + 12 * 5);  // the next bar snaps to its own column
  // A corner reaches down only, a cross up and down: clipped bars beside the glyph.
  ops = Lay("\xD7");
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[1].Bytes, "\xD3");
  EXPECT_EQ(ops[1].ClipTop, 7 - 3 + 10);
  EXPECT_EQ(ops[1].ClipBottom, 7 - 3 + 20 + 8);
  ops = Lay("\xD8");
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[1].ClipTop, 7 - 3 - 8);
  EXPECT_EQ(ops[1].ClipBottom, 7 - 3 + 10);
  // Horizontal rules are widened left and right; text after one starts in the next cell.
  ops = Lay("\xDD\xDDx");
  ASSERT_EQ(ops.size(), 7u);
  EXPECT_EQ(ops[3].X, 112);
  EXPECT_EQ(ops[4].X, 112 - 3);
  EXPECT_EQ(ops[5].X, 112 + 3);
  EXPECT_EQ(ops[6].X, 124);
}

TEST_F(LineLayout, RedSpanStarsCaretAndSpread) {
  redLine = 2;
  redFirst = 4;
  redEnd = 7;
  auto ops = Lay("No Wrong! ok", 2);
  ASSERT_EQ(ops.size(), 3u);
  EXPECT_EQ(ops[0].Bytes, "No ");
  EXPECT_FALSE(ops[0].Red);
  EXPECT_EQ(ops[1].Bytes, "Wro");
  EXPECT_TRUE(ops[1].Red);
  EXPECT_FALSE(ops[2].Red);
  starCollection = true;
  ops = Lay("\xA6" "ab\xA6" "cd", 5);
  EXPECT_EQ(stars, (std::vector<int>{600001, 600021}));
  ops = Lay("ab\xBF", 1);
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[1].Type, PaintOp::kCaret);
  EXPECT_EQ(ops[1].X, 100 + 21);
  EXPECT_EQ(ops[1].Y, 7 + 15);
  // Spread mode: each character centred in a cell of 12 * 12 / 10 = 14 pixels.
  ops = Lay("\xA9" "ab");
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].X, 101 + 2);
  EXPECT_EQ(ops[1].X, 101 + 14 + 2);
}

TEST(TextWidth, CountsDrawnBytesInTheirFonts) {
  EXPECT_EQ(TextWidthOf("abc", false, Width), 30);
  EXPECT_EQ(TextWidthOf("a\xBC" "b_", false, Width), 30);
  EXPECT_EQ(TextWidthOf("\xC2\xBE" "x", false, Width), 22);
  EXPECT_EQ(TextWidthOf("\xAA" "x\xB5", false, Width), 10);
  EXPECT_EQ(TextWidthOf("\xC4", true, Width), 10);  // symbol face as main face
  EXPECT_EQ(TextWidthOf("", false, Width), 0);
}

TEST(Venn, GeometryAndRegions) {
  VennGeometry g = VennLayout(604, 450, 30);
  EXPECT_EQ(g.L, 20);
  EXPECT_EQ(g.M, 50);
  EXPECT_EQ(g.Big[0].Left, 280);
  EXPECT_EQ(g.Big[2].Bottom, 30 + 300);
  EXPECT_EQ(g.Small[1].Left, 6 * 8);
  EXPECT_EQ(g.Small[0].Top, 225);
  EXPECT_EQ(VennRegion(true, false, false), 1);
  EXPECT_EQ(VennRegion(true, true, true), 3);
  EXPECT_EQ(VennRegion(false, true, true), 6);
  EXPECT_EQ(VennRegion(false, false, true), 7);
  EXPECT_EQ(VennRegion(false, false, false), 0);
}

}  // namespace
}  // namespace qb
