// Uprint's arithmetic.
#include "shared/core/uprintcalc.h"

namespace qb {

int UprintFontHeight(int dpiY, int printableWidth, int widestAt12, int largestPoints) {
  if (dpiY <= 0) dpiY = 72;
  const long long h12 = -12LL * dpiY / 72;
  const long long target = printableWidth * 8LL / 10;
  if (widestAt12 < 1) widestAt12 = 1;
  // At 600 dpi h12 is -100. A 4800-unit width gives a target of 3840, and a widest line of 4800
  // gives -80, about 9 points, which is kept unless largestPoints is smaller.
  long long height = h12 * target / widestAt12;
  long long points = (height < 0 ? -height : height) * 72 / dpiY;
  if (points > largestPoints || height == 0) height = -static_cast<long long>(largestPoints) * dpiY / 72;
  return static_cast<int>(height);
}

UprintMetrics ComputeUprintMetrics(int fontHeight, int printableWidth, int printableHeight, int physicalOffsetX) {
  UprintMetrics m;
  m.LineHeight = fontHeight < 0 ? -fontHeight : fontHeight;
  if (m.LineHeight == 0) m.LineHeight = 10;
  // With 4800 units of width and an offset of 100, the margin is 624 - 100 = 524.
  m.LeftMargin = printableWidth * 13 / 100 - physicalOffsetX;
  if (m.LeftMargin < 0) m.LeftMargin = 0;
  m.LinesPerPage = printableHeight / m.LineHeight;
  if (m.LinesPerPage < 7) m.LinesPerPage = 7;
  return m;
}

}  // namespace qb
