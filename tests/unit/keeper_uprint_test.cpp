// Uprint's font fitting and page metrics.
#include <gtest/gtest.h>

#include "shared/core/uprintcalc.h"

namespace {

TEST(KeeperUprint, FontFitsWidestLineButNeverExceedsLargest) {
  // 600 dpi, 4800 dots printable: the target width is 3840.
  // A short widest line would scale past 10 points: capped at 10 points.
  EXPECT_EQ(qb::UprintFontHeight(600, 4800, 1000, 10), -10 * 600 / 72);
  // A very wide line shrinks the font: 12 points * 3840 / 7680 = 6 points.
  EXPECT_EQ(qb::UprintFontHeight(600, 4800, 7680, 10), -100 * 3840 / 7680);
  // Exactly fitting at 12 points with a 16-point limit keeps 12 points.
  EXPECT_EQ(qb::UprintFontHeight(600, 4800, 3840, 16), -100);
  // Degenerate measurements do not divide by zero.
  EXPECT_EQ(qb::UprintFontHeight(600, 4800, 0, 10), -10 * 600 / 72);
  EXPECT_LT(qb::UprintFontHeight(0, 4800, 100, 10), 0);
}

TEST(KeeperUprint, PageMetrics) {
  qb::UprintMetrics m = qb::ComputeUprintMetrics(-83, 4800, 6600, 100);
  EXPECT_EQ(m.LineHeight, 83);
  EXPECT_EQ(m.LeftMargin, 4800 * 13 / 100 - 100);
  EXPECT_EQ(m.LinesPerPage, 6600 / 83);
  m = qb::ComputeUprintMetrics(0, 100, 30, 0);
  EXPECT_EQ(m.LineHeight, 10);
  EXPECT_EQ(m.LinesPerPage, 7);  // at least 7
}

}  // namespace
