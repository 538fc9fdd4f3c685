// Portable painting arithmetic: colours, font fitting, line layout, circle diagram geometry.
#include "tutor/engine/paintcalc.h"

#include <cstdlib>

namespace qb {

// Painter settings and metrics shared across the program; LayoutScreenLine and InverseBandTop read
// ColumnWidth, LineHeight, TopOffset, LeftOffset, BaselineShift and SymbolCharHeight from it, so
// FitScreenFonts' results must be copied in before any line is laid out.
PaintState Paint;

const char kMainFontSample[] =
    "abcdefghijklmnopqrstuvwxyz 1234567890 abcdefghijklmnopqrstuvwxyz 1234567";

// ---------------------------------------------------------------- colours

void SchemeColors(int scheme, int saturation, const RandomFn& random, Rgb& screen, Rgb& dialog) {
  // Scheme 10 builds random colours: two offsets a and b are drawn, half of m is added to one of
  // them, and the offsets are subtracted from 255 to give the two non-full channels.
  if (scheme == 10) {
    // The offset range by saturation: 2 gives 90, 3 gives 180, and 1 or any other value gives 45.
    int m = saturation == 2 ? 90 : saturation == 3 ? 180 : 45;
    int a = random(m);
    int b = random(64);
    // For saturation 2, a lies in 0..89 and b in 0..63 before this step; either a or b then gets
    // 45 more, so one of them can reach 134 or 108.
    if (random(2) == 0) a += m / 2; else b += m / 2;
    // 8-bit arithmetic: with the Deep saturation a component can wrap round to a light value.
    int A = (255 - a) & 0xFF;
    // With saturation 3, a can reach 179 + 90 = 269, and 255 - 269 = -14 masked to 8 bits gives
    // 242.
    int B = (255 - b) & 0xFF;
    // A third draw picks which channel is full (255) in the screen colour; the dialog colour's
    // layout then depends on whether b is below a.
    switch (random(3)) {
      case 0:
        screen = {A, B, 255};
        dialog = b < a ? Rgb{255, B, A} : Rgb{A, 255, B};
        break;
      case 1:
        screen = {A, 255, B};
        dialog = b < a ? Rgb{255, A, B} : Rgb{A, B, 255};
        break;
      default:
        screen = {255, A, B};
        dialog = b < a ? Rgb{A, 255, B} : Rgb{B, A, 255};
        break;
    }
    return;
  }
  // Fixed schemes use one level v per saturation (1: 205, 2: 185, 3: 145, other: 64). Where the
  // screen colour has v, the dialog colour has 255, and the other way round. For example, scheme 1
  // at saturation 1 gives screen (205,255,255) and dialog (255,205,205).
  int v = saturation == 1 ? 205 : saturation == 2 ? 185 : saturation == 3 ? 145 : 64;
  switch (scheme) {
    case 1: screen = {v, 255, 255}; dialog = {255, v, v}; break;
    case 2: screen = {255, v, v}; dialog = {v, 255, 255}; break;
    case 3: screen = {v, v, 255}; dialog = {255, 255, v}; break;
    case 4: screen = {255, 255, v}; dialog = {v, v, 255}; break;
    case 5: screen = {v, 255, v}; dialog = {255, v, 255}; break;
    case 6: screen = {255, v, 255}; dialog = {v, 255, v}; break;
    case 7: screen = {v, v, v}; dialog = {255, 255, 255}; break;
    case 8: screen = {255, 255, 255}; dialog = {v, v, v}; break;
    // A scheme outside 1..9 (10 returns earlier) paints both areas white.
    default: screen = {255, 255, 255}; dialog = {255, 255, 255}; break;
  }
}

// ---------------------------------------------------------------- font fitting

FontFit FitScreenFonts(int width, int height, bool printMode, const MeasureAtFn& symbolCells,
                       const MeasureAtFn& mainSample) {
  FontFit fit;
  int W = width, H = height;
  // Margin: 4 px for heights up to 500, else 10. Print mode adds (H - 500) / 5, so H = 1500 gives
  // 10 + 200 = 210.
  int d = H <= 500 ? 4 : 10;
  if (printMode) d += (H - 500) / 5;
  fit.Margin = d;
  // The height left after the margin is split into 23 whole lines, e.g. H = 600, d = 10 gives 590
  // / 23 = 25.
  fit.LineHeight = (H - d) / 23;

  int c100 = symbolCells(100).Width;
  // The start is double the linear estimate of the height at which 72 cells fill W, plus 2,
  // because the loop decrements before each try. For example, W = 720 and a 100-height width of
  // 600 give 240 + 2, so the first height tried is 241. A zero or negative measured width starts
  // at 2, so the first try is 1 and the result is TooSmall.
  int h = (c100 > 0 ? W * 200 / c100 : 0) + 2;
  Extent cells;
  for (;;) {
    --h;
    // The search gives up below height 2. h then stays at 1, and cells keep the last measured
    // extent, or zero if nothing was measured.
    if (std::abs(h) < 2) { fit.TooSmall = true; break; }
    cells = symbolCells(h);
    // A height fits when 72 cells plus the margin are narrower than the window and 22 rows plus
    // the margin, plus one more row on windows taller than 550, are shorter than it.
    int need = 22 * cells.Height + d + (H > 550 ? cells.Height : 0);
    if (d + cells.Width < W && need < H) break;
  }
  fit.SymbolHeight = h;
  fit.Cells = cells;
  // The cell block is centred horizontally and the 23 lines vertically. ColumnWidth is the
  // whole-pixel share of one of the 72 columns, so the remainder of the division is lost.
  fit.LeftOffset = (W - cells.Width) / 2;
  fit.TopOffset = (H - 23 * fit.LineHeight) / 2;
  fit.ColumnWidth = cells.Width / 72;

  // The main font must fit a box 6 px larger than the symbol area: the width of 72 cells, and the
  // height of 23 cell rows.
  int W2 = cells.Width + 6, H2 = 23 * cells.Height + 6;
  int s100 = mainSample(100).Width;
  h = (s100 > 0 ? W2 * 200 / s100 : 0) + 2;
  for (;;) {
    --h;
    if (std::abs(h) < 2) { fit.TooSmall = true; break; }
    Extent sample = mainSample(h);
    // A main-font height fits when the sample is narrower than that box and 20 sample rows plus
    // the margin are shorter than it.
    if (sample.Width < W2 && 20 * sample.Height + d < H2) break;
  }
  // TooSmall may have been set by either search, and it stays set.
  fit.MainHeight = h;
  return fit;
}

// ---------------------------------------------------------------- line layout

namespace {

bool IsMark(unsigned char c) {
  return c == 0xA6 || c == 0xA9 || c == 0xAA || c == 0xAE || c == 0xB5 || c == 0xBF;
}
bool IsStyleByte(unsigned char c) { return c == '_' || c == 0xBC || c == 0xBD || c == 0xBE; }
unsigned char At(const std::string& s, size_t i) {
  return i < s.size() ? static_cast<unsigned char>(s[i]) : 0;
}

}  // namespace

// A byte past the end reads as 0. Bytes from 0xC0 up use the symbol font unless symbolsInMainFont
// is set. Only the single byte after b is examined for a style byte, except in the three-byte
// bold-underline case below.
ByteStyle StyleOf(const std::string& text, size_t i, bool symbolsInMainFont) {
  ByteStyle st;
  unsigned char b = At(text, i);
  st.Drawn = b;
  st.Kind = (b >= 0xC0 && !symbolsInMainFont) ? kFontSymbol : kFontNormal;
  unsigned char next = At(text, i + 1);
  if (!IsStyleByte(next)) return st;
  st.StyleBytes = 1;
  if (st.Kind == kFontSymbol) {
    // The symbol font has one face: only the emphasis mark changes a symbol (to its bold form).
    if (next == 0xBE && b <= 0xCF) st.Drawn = static_cast<unsigned char>(b + 48);
    // Any other style byte after a symbol is consumed (StyleBytes 1) but leaves the symbol as it
    // is. Symbols above 0xCF keep their byte even after the emphasis mark.
    return st;
  }
  switch (next) {
    case '_': st.Kind = kFontUnderline; break;
    case 0xBC: st.Kind = kFontLargeBold; break;
    case 0xBD: st.Kind = kFontItalic; break;
    default:
      // An emphasis mark followed by '_' and another emphasis mark makes bold underline and
      // consumes all three bytes. A lone emphasis mark makes plain bold.
      if (At(text, i + 2) == '_' && At(text, i + 3) == 0xBE) {
        st.Kind = kFontBoldUnderline;
        st.StyleBytes = 3;
      } else {
        st.Kind = kFontBold;
      }
  }
  return st;
}

// Sums the width of each drawn byte, measured one at a time in its own font kind. Stray style
// bytes are skipped, and layout marks add no width, though the style bytes after a mark are still
// consumed with it.
int TextWidthOf(const std::string& text, bool symbolsInMainFont, const MeasureFn& measure) {
  int width = 0;
  for (size_t i = 0; i < text.size();) {
    unsigned char b = At(text, i);
    if (IsStyleByte(b)) { ++i; continue; }
    ByteStyle st = StyleOf(text, i, symbolsInMainFont);
    if (!IsMark(b)) width += measure(st.Kind, std::string(1, static_cast<char>(st.Drawn)));
    i += 1 + st.StyleBytes;
  }
  return width;
}

std::vector<PaintOp> LayoutScreenLine(const std::string& text, const LineParams& params,
                                      const MeasureFn& measure, std::vector<int>& stars) {
  std::vector<PaintOp> ops;
  const int cw = Paint.ColumnWidth;
  // In spread mode each drawn unit takes 1.2 columns, e.g. 12 px when cw is 10.
  const int spreadCell = cw * 12 / 10;
  const int j = params.Line;
  // Top of line j in window rows, without LeftOffset. ShiftDown lowers the whole line by half a
  // line height.
  const int baseY = Paint.LineHeight * (j - 1) + Paint.TopOffset + (params.ShiftDown ? Paint.LineHeight / 2 : 0);
  const bool redLine = j == params.RedLine;
  // p0 is a 0-based byte index; the red span is 1-based, with RedFirst included and RedEnd
  // excluded, and it applies only on RedLine.
  auto isRed = [&](size_t p0) {
    int p = static_cast<int>(p0) + 1;
    return redLine && p >= params.RedFirst && p < params.RedEnd;
  };
  // x is the pen position relative to LeftOffset. n counts the bytes handled so far; a whole
  // gathered run counts by its length.
  int x = 1, n = 0;
  bool spread = false;
  size_t p = 0;
  while (p < text.size()) {
    unsigned char b = At(text, p);
    // A style byte with no glyph before it is dropped. '_' is excluded from this skip, so a
    // leading '_' is laid out as a character of its own.
    if (IsStyleByte(b) && b != '_' ) {  // a stray style mark with nothing before it
      ++p;
      continue;
    }
    ByteStyle st = StyleOf(text, p, params.SymbolsInMainFont);
    ++n;
    // Symbol-font glyphs are raised by BaselineShift so they line up with the main font.
    int y = st.Kind == kFontSymbol ? baseY - Paint.BaselineShift : baseY;
    size_t consumed = 1 + st.StyleBytes;
    switch (b) {
      case 0xA6:
        if (params.StarCollection) stars.push_back((j + 1) * 100000 + x);
        break;
      case 0xA9:
        // Spread mode lasts for the rest of the line: each later glyph gets a cell of spreadCell
        // and is centred in it.
        spread = true;
        break;
      case 0xAA:
        // Outside spread mode this mark moves the pen to the column of the units counted so far (n
        // - 1). The next mark uses the byte index p instead, so style bytes before it count as
        // columns.
        if (spread) x += spreadCell; else x = cw * (n - 1);
        break;
      case 0xAE:
        if (spread) x += spreadCell; else x = cw * static_cast<int>(p);
        break;
      case 0xB5: {
        int w = TextWidthOf(text.substr(p + 1), params.SymbolsInMainFont, measure);
        int p1 = static_cast<int>(p) + 1;
        // Centres the rest of the line: over all 72 columns at the start, or else over the columns
        // after this byte. With cw = 10 and a rest width of 200: p = 0 gives (720 - 200) / 2 =
        // 260, and p = 9 gives (62*10 - 200) / 2 + 100 = 310.
        x = p == 0 ? (cw * 72 - w) / 2 : ((72 - p1) * cw - w) / 2 + p1 * cw;
        break;
      }
      case 0xBF: {
        PaintOp caret;
        caret.Type = PaintOp::kCaret;
        caret.X = Paint.LeftOffset + x;
        // The caret op sits at the pen position, three quarters of a symbol glyph height down.
        caret.Y = y + Paint.SymbolCharHeight * 3 / 4;
        ops.push_back(caret);
        break;
      }
      default: {
        std::string run(1, static_cast<char>(st.Drawn));
        bool red = isRed(p);
        // Plain, unstyled bytes outside spread mode are gathered into one run. The run stops at a
        // layout mark, a byte from 0xBE up, a style byte, a byte that carries a style byte, or a
        // change between red and not red. n grows by the run length so column marks still count
        // bytes.
        if (st.Kind == kFontNormal && !spread && st.StyleBytes == 0) {
          size_t q = p + 1;
          while (q < text.size()) {
            unsigned char c = At(text, q);
            if (IsMark(c) || c >= 0xBE || IsStyleByte(c) || IsStyleByte(At(text, q + 1))) break;
            if (isRed(q) != red) break;  // colour changes start a new run
            run += static_cast<char>(c);
            ++q;
          }
          consumed = q - p;
          n += static_cast<int>(consumed) - 1;
        }
        // Box-drawing bytes snap to the column of their byte index, so frames line up across lines
        // whatever the text before them measures.
        bool box = b >= 0xD3 && b <= 0xDD;
        if (box) x = cw * static_cast<int>(p);
        int w = measure(st.Kind, run);
        // In spread mode the glyph is centred in its 1.2-column cell.
        int drawX = spread ? x + (spreadCell - w) / 2 : x;
        PaintOp op;
        op.Kind = st.Kind;
        op.X = Paint.LeftOffset + drawX;
        op.Y = y;
        op.Bytes = run;
        op.Red = red;
        ops.push_back(op);
        if (b == 0xD3) {  // vertical bar: drawn above and below too, so bars join across lines
          for (int dy : {-Paint.LineHeight / 3, Paint.LineHeight / 3}) {
            PaintOp extra = op;
            extra.Y = y + dy;
            ops.push_back(extra);
          }
        } else if (box && st.Kind == kFontSymbol && b != 0xDD && b != 0xDE) {
          // Corners, tees and crosses get the same reach on their vertical strokes (a bar clipped
          // to the stroke's half of the cell), so they join the bars above and below also when
          // the lines stand further apart than the glyphs are high.
          int mid = y + Paint.SymbolCharHeight / 2;
          // Shapes in the up list get a stroke reaching into the line above, and shapes in the
          // down list a stroke reaching into the line below; a byte may be in both lists.
          bool up = b == 0xD4 || b == 0xD6 || b == 0xD8 || b == 0xDA || b == 0xDB || b == 0xDC;
          bool down = b == 0xD4 || b == 0xD5 || b == 0xD6 || b == 0xD7 || b == 0xD8 || b == 0xD9;
          if (up) {
            PaintOp extra = op;
            extra.Bytes = "\xD3";
            extra.Y = y - Paint.LineHeight / 3;
            extra.ClipTop = y - Paint.LineHeight / 3;
            extra.ClipBottom = mid;
            ops.push_back(extra);
          }
          if (down) {
            PaintOp extra = op;
            extra.Bytes = "\xD3";
            extra.Y = y + Paint.LineHeight / 3;
            extra.ClipTop = mid;
            extra.ClipBottom = y + Paint.SymbolCharHeight + Paint.LineHeight / 3;
            ops.push_back(extra);
          }
        } else if (b == 0xDD) {  // horizontal rule: widened both ways, so rules join
          for (int dx : {-cw / 4, cw / 4}) {
            PaintOp extra = op;
            extra.X = op.X + dx;
            ops.push_back(extra);
          }
        }
        // After a horizontal rule outside spread mode, the pen snaps to the next column. In spread
        // mode it advances one cell; otherwise it advances by the measured width of the run.
        if (b == 0xDD && !spread) x = cw * static_cast<int>(p + 1);
        else if (spread) x += spreadCell;
        else x += w;
        if (b == 0xD3) {
          // Centre the text of the following cell between this bar and the next.
          size_t start = p + consumed;
          // A following cell is centred only when a later bar exists, the cell is not empty and it
          // does not start with a blank or the 0xAA column mark. Example: 6 bytes with cw = 10 and
          // a trimmed width of 40 move x by (60 - 40) / 2 = 10.
          size_t bar = text.find('\xD3', start);
          if (bar != std::string::npos && bar > start && At(text, start) != ' ' &&
              At(text, start) != 0xAA) {
            std::string cell = text.substr(start, bar - start);
            // The byte count is taken before the trailing blanks are trimmed, so the cell's full
            // column span is used and only its text is measured.
            int bytes = static_cast<int>(cell.size());
            while (!cell.empty() && cell.back() == ' ') cell.pop_back();
            int cellWidth = TextWidthOf(cell, params.SymbolsInMainFont, measure);
            x += (bytes * cw - cellWidth) / 2;
          }
        }
        break;
      }
    }
    p += consumed;
  }
  return ops;
}

// Half a line plus 20 lines below TopOffset, raised by BaselineShift. For example, LineHeight 20,
// TopOffset 5 and shift 2 give 10 + 400 + 5 - 2 = 413.
int InverseBandTop() {
  return Paint.LineHeight * 50 / 100 + Paint.LineHeight * 20 + Paint.TopOffset - Paint.BaselineShift;
}

// ---------------------------------------------------------------- circle diagrams

VennGeometry VennLayout(int width, int height, int y1) {
  VennGeometry g;
  // L is one 30th of the width less 4 px and M one ninth of the height. Each big box is 10L wide
  // and 4M high; the left and right boxes sit 2M lower and 3L to either side of the top one, so
  // all three overlap. For width 304, L = 10 and the top box spans x 140..240.
  int L = (width - 4) / 30, M = height / 9;
  g.L = L;
  g.M = M;
  g.Big[0] = {14 * L, y1, 24 * L, y1 + 4 * M};
  g.Big[1] = {11 * L, y1 + 2 * M, 21 * L, y1 + 6 * M};
  g.Big[2] = {17 * L, y1 + 2 * M, 27 * L, y1 + 6 * M};
  // The small set uses 2/5 of L and 4/5 of M, starting at half the height.
  int l = L * 2 / 5, m = M * 4 / 5, c = height / 2;
  g.Small[0] = {9 * l, c, 19 * l, c + 2 * m};
  g.Small[1] = {6 * l, c + m, 16 * l, c + 3 * m};
  g.Small[2] = {12 * l, c + m, 22 * l, c + 3 * m};
  return g;
}

// Each of the seven non-empty membership combinations gets its own number. Membership in none of
// the circles gives 0.
int VennRegion(bool top, bool left, bool right) {
  if (top && !left && !right) return 1;
  if (top && left && !right) return 2;
  if (top && left && right) return 3;
  if (top && !left && right) return 4;
  if (!top && left && !right) return 5;
  if (!top && left && right) return 6;
  if (!top && !left && right) return 7;
  return 0;
}

}  // namespace qb
