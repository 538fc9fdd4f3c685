// Portable side of screen painting: screen geometry, colour schemes, font fitting arithmetic,
// and the layout of one screen line into drawing operations. The Win32 painter (tutor/paint.cpp)
// measures with GDI and draws what these compute; the unit tests measure with fixed widths.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qb {

// ---- settings and geometry shared by the painter, the input code and the engine
constexpr int kStarSlots = 8;
// The painter's settings and metrics. The engine's reset leaves them alone: they belong to the
// window and its fonts, not to the exercise.
struct PaintState {
  int ColorScheme = 1;       // 1..10 (10 = Random)
  int Saturation = 1;        // 1 Pastel, 2 Moderate, 3 Deep
  std::string MainFace = "Bitstream Vera Serif";  // main font face
  int MainFontHeight = 0;    // 0 = fonts stale (rebuilt at the next paint)
  int SymbolFontHeight = 0;
  int ColumnWidth = 8, LineHeight = 16, LeftOffset = 0, TopOffset = 0, SymbolCharHeight = 16,
      BaselineShift = 0;
  bool PrintMode = false;
  int PrintWidth = 0;
  int StarMarks[kStarSlots] = {};  // (line + 1) * 100000 + x, 0 = empty
  // VennState (the circle diagram states) is the checker's: tutor/engine/checker.h.
  int VennEdge = 0;  // left boundary of the big diagram (mouse), text-area width otherwise
};
extern PaintState Paint;

// ---- colours
struct Rgb {
  int R = 0, G = 0, B = 0;
  bool operator==(const Rgb& o) const { return R == o.R && G == o.G && B == o.B; }
};
// Random numbers 0..n-1 (the Random scheme); tests pass their own.
using RandomFn = std::function<int(int n)>;
// Colours of a scheme 1..10 at a saturation 1..3.
void SchemeColors(int scheme, int saturation, const RandomFn& random, Rgb& screen, Rgb& dialog);

// ---- font fitting
struct Extent { int Width = 0, Height = 0; };
// Measures 72 cells (symbol font) or the 72-byte sample (main font) at a font height.
using MeasureAtFn = std::function<Extent(int height)>;
struct FontFit {
  int Margin = 0;
  int LineHeight = 0;
  int SymbolHeight = 0;      // symbol font height accepted (or of the last pass)
  Extent Cells;              // 72 symbol cells at that height
  int LeftOffset = 0, TopOffset = 0, ColumnWidth = 0;
  int MainHeight = 0;
  bool TooSmall = false;     // no size fitted: command 999 is to be posted
};
FontFit FitScreenFonts(int width, int height, bool printMode, const MeasureAtFn& symbolCells,
                       const MeasureAtFn& mainSample);
// The main-font sample string (72 bytes).
extern const char kMainFontSample[];

// ---- line layout
enum FontKind { kFontNormal = 1, kFontSymbol = 2, kFontUnderline = 3, kFontItalic = 4, kFontBold = 5,
                kFontLargeBold = 6, kFontBoldUnderline = 7 };
// Width in pixels of bytes drawn in a font kind.
using MeasureFn = std::function<int(int kind, const std::string& bytes)>;

// How the byte at 0-based index i of text is drawn: its font kind, the byte drawn and how
// many style bytes after it belong to it.
struct ByteStyle { int Kind = kFontNormal; unsigned char Drawn = 0; int StyleBytes = 0; };
ByteStyle StyleOf(const std::string& text, size_t i, bool symbolsInMainFont);
// Width of a text as painted (style bytes and layout marks not counted).
int TextWidthOf(const std::string& text, bool symbolsInMainFont, const MeasureFn& measure);

struct PaintOp {
  enum Type { kText, kCaret, kStar } Type = kText;
  int Kind = kFontNormal;
  int X = 0, Y = 0;          // window coordinates (LeftOffset already added)
  std::string Bytes;         // kText: the bytes to draw
  bool Red = false;
  int ClipTop = 0, ClipBottom = 0;  // when ClipBottom > ClipTop, only these rows are drawn
};
struct LineParams {
  int Line = 1;                 // 1..23
  bool SymbolsInMainFont = false;
  bool ShiftDown = false;       // line 22 moved down half a line (keyboard shown, no problem)
  bool StarCollection = false;
  int RedLine = 99, RedFirst = 0, RedEnd = 0;  // red span (byte positions, 1-based)
};
// Lays out one screen line (trailing blanks already removed). Star positions are appended to
// stars; a caret op marks the screen caret.
std::vector<PaintOp> LayoutScreenLine(const std::string& text, const LineParams& params,
                                      const MeasureFn& measure, std::vector<int>& stars);
// Top of the inverse band of the bottom lines.
int InverseBandTop();

// ---- circle diagrams
struct Box { int Left = 0, Top = 0, Right = 0, Bottom = 0; };
struct VennGeometry {
  int L = 0, M = 0;
  Box Big[3];     // top, left, right circle
  Box Small[3];
};
// Circle boxes for a text area (the big circles start at y1 below the title letter).
VennGeometry VennLayout(int width, int height, int y1);
// Region number 1..7 for membership in the top, left and right circles (0 = outside).
int VennRegion(bool top, bool left, bool right);

}  // namespace qb
