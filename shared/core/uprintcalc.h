// Uprint's arithmetic, kept portable so it can be tested: the print font size and the page
// metrics of a print job.
#pragma once

namespace qb {

// Height (device units, negative = character height) of the print font: 12 points scaled so
// that the widest line (measured at 12 points) fills 80 % of the printable width, but never
// larger than `largestPoints`.
int UprintFontHeight(int dpiY, int printableWidth, int widestAt12, int largestPoints);

struct UprintMetrics {
  int LineHeight;    // the font's height, 10 when it reports none
  int LeftMargin;    // 13 % of the printable width less the physical left offset
  int LinesPerPage;  // printable height / line height, at least 7
};
UprintMetrics ComputeUprintMetrics(int fontHeight, int printableWidth, int printableHeight, int physicalOffsetX);

}  // namespace qb
