// Screen painting. The layout of each line comes from the portable LayoutScreenLine; this file
// measures with GDI, draws, and handles what only a device context can do.
#include "tutor/win/paint.h"

#include <commdlg.h>

#include <string>
#include <vector>

#include "tutor/win/colors.h"
#include "tutor/engine/alphabet.h"
#include "tutor/engine/checker.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/page.h"
#include "tutor/engine/paintcalc.h"
#include "tutor/engine/script.h"
#include "tutor/win/fonts.h"
#include "tutor/win/logo.h"
#include "tutor/win/appstate.h"
#include "shared/win/wintext.h"

namespace qb {

// Regions 1..7 of the big diagram; DrawVenn builds them with RegionOf and DeleteCircleRegions
// frees them and sets them back to null. Slot 0 is never filled.
HRGN VennRegions[8] = {};

namespace {

// Whether a caret currently exists for MainWindow. PlaceCaret creates the caret only the first
// time and afterwards just moves it.
bool CaretExists = false;
bool CaretWanted = false;  // a caret marker was painted; RecreateScreenCaret brings it back
// Last position given to PlaceCaret, so RecreateScreenCaret can put the caret back in the same
// spot.
POINT CaretPlace = {0, 0};
HRGN CircleRegions[6] = {};  // big top, left, right; small top, left, right
HRGN SmallRegions[8] = {};   // regions 1..7 of the small diagram (the big one's are VennRegions)
// What the regions were made for (text-area width, height, label height): a repaint of the same
// diagram in the same window reuses them, since region arithmetic on large circles is slow.
int RegionsMadeFor[3] = {-1, -1, -1};

// Draws with whatever font, colour and alignment the DC already has. PaintScreen sets TA_LEFT |
// TA_TOP, so x and y are the text's top-left corner.
void DrawBytes(HDC dc, int x, int y, const std::string& bytes) {
  std::wstring text = Wide(bytes);
  TextOutW(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

// Returns {0, 0} if the measurement call fails, because size starts zeroed.
SIZE Extent(HDC dc, const std::string& bytes) {
  SIZE size = {0, 0};
  std::wstring text = Wide(bytes);
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

// A printer DC has no caret, so print mode skips this. The caret is ColumnWidth wide and
// ColumnWidth / 5 + 2 high (a width of 10 gives a 10x4 caret). An existing caret is hidden before
// it moves and shown after, so its hide count stays balanced. A new caret starts hidden, and the
// one ShowCaret makes it visible.
void PlaceCaret(int x, int y) {
  if (Paint.PrintMode) return;
  if (!CaretExists) {
    CreateCaret(MainWindow, nullptr, Paint.ColumnWidth, Paint.ColumnWidth / 5 + 2);
    CaretExists = true;
  } else {
    HideCaret(MainWindow);
  }
  SetCaretPos(x, y);
  ShowCaret(MainWindow);
  CaretPlace = {x, y};
  CaretWanted = true;
}

// Clearing CaretWanted stops RecreateScreenCaret from bringing back a caret the page no longer
// asks for.
void DestroyScreenCaret() {
  if (CaretExists) DestroyCaret();
  CaretExists = false;
  CaretWanted = false;
}

// ---- circle diagrams (set B, exercise kind 4)

void DeleteCircleRegions() {
  // Frees every region of both diagrams. Setting RegionsMadeFor[0] to -1 makes the next DrawVenn
  // rebuild them all.
  for (HRGN& r : CircleRegions) {
    if (r) DeleteObject(r);
    r = nullptr;
  }
  for (HRGN& r : VennRegions) {
    if (r) DeleteObject(r);
    r = nullptr;
  }
  for (HRGN& r : SmallRegions) {
    if (r) DeleteObject(r);
    r = nullptr;
  }
  RegionsMadeFor[0] = -1;
}

// Region r (1..7) of three circles: inside the circles it names, outside the others.
HRGN RegionOf(int r, HRGN top, HRGN left, HRGN right) {
  // Row r says whether region r is inside the top, left and right circle, in that order. For
  // example, row 3 is inside all three and row 4 is inside top and right only. Row 0 is not used
  // by any caller.
  static const bool kInside[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1},
                                     {1, 0, 1}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}};
  HRGN circles[3] = {top, left, right};
  // Starts as an empty region, which then receives the result.
  HRGN result = CreateRectRgn(0, 0, 0, 0);
  bool first = true;
  for (int k = 0; k < 3; ++k) {
    if (!kInside[r][k]) continue;
    // The first circle that contains the region is copied (RGN_COPY ignores the second source),
    // and each later one is intersected with it.
    CombineRgn(result, first ? circles[k] : result, circles[k], first ? RGN_COPY : RGN_AND);
    first = false;
  }
  // Then every circle that must not contain the region is subtracted. For region 4, that is the
  // top and right circles' intersection minus the left circle.
  for (int k = 0; k < 3; ++k)
    if (!kInside[r][k]) CombineRgn(result, result, circles[k], RGN_DIFF);
  return result;
}

// Centres the label in the region's bounding box and then moves it for some regions. Regions 2 and
// 4 move up by a sixth of the text height, region 7 moves right by half the text width and region
// 5 moves left by half. A label 18 high moves up 3 pixels in region 2.
void LabelRegion(HDC dc, HRGN region, int r, const std::string& label) {
  RECT box;
  GetRgnBox(region, &box);
  SIZE size = Extent(dc, label);
  int x = (box.left + box.right - size.cx) / 2;
  int y = (box.top + box.bottom - size.cy) / 2;
  if (r == 2 || r == 4) y -= size.cy / 6;
  if (r == 7) x += size.cx / 2;
  if (r == 5) x -= size.cx / 2;
  DrawBytes(dc, x, y, label);
}

// Draws one diagram from its seven regions (regions[1..7]) and its three circles.
void DrawDiagram(HDC dc, HRGN top, HRGN left, HRGN right, HRGN* regions, const std::string& state,
                 bool legend) {
  // In legend mode each region shows its own number. Otherwise character r-1 of state decides: '1'
  // fills the region dark grey, '0' leaves it empty and any other character is drawn as a label.
  // Regions past the end of state stay empty.
  for (int r = 1; r <= 7; ++r) {
    HRGN region = regions[r];
    if (legend) {
      LabelRegion(dc, region, r, std::string(1, static_cast<char>('0' + r)));
    } else if (r <= static_cast<int>(state.size())) {
      char c = state[r - 1];
      if (c == '1') FillRgn(dc, region, static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH)));
      else if (c != '0') LabelRegion(dc, region, r, std::string(1, c));
    }
  }
  // The circles are framed after the fills, so the outlines lie on top of the dark regions.
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  for (HRGN circle : {top, left, right}) FrameRgn(dc, circle, black, 2, 2);
}

// Each of the three labels is the first character of a string variable. An empty label is measured
// as "X" so the layout still gets a height, and VennLayout gets twice that height as room for the
// labels.
void DrawVenn(HDC dc, const RECT& area) {
  int width = area.right - area.left, height = area.bottom - area.top;
  SelectObject(dc, ScreenFonts[kFontNormal]);
  SetTextColor(dc, RGB(0, 0, 0));
  std::string a = Script.StrVar['a'].substr(0, 1), b = Script.StrVar['b'].substr(0, 1), c = Script.StrVar['c'].substr(0, 1);
  SIZE sa = Extent(dc, a.empty() ? "X" : a);
  VennGeometry g = VennLayout(width, height, 2 * sa.cy);
  DrawBytes(dc, 19 * g.L - sa.cx / 2, sa.cy / 2, a);
  // The cached regions are reused unless the width, height or label height has changed, or the
  // regions were freed.
  if (RegionsMadeFor[0] != width || RegionsMadeFor[1] != height || RegionsMadeFor[2] != sa.cy ||
      !CircleRegions[0]) {
    DeleteCircleRegions();
    for (int k = 0; k < 3; ++k) {
      const Box& big = g.Big[k];
      const Box& small = g.Small[k];
      CircleRegions[k] = CreateEllipticRgn(big.Left, big.Top, big.Right, big.Bottom);
      CircleRegions[3 + k] = CreateEllipticRgn(small.Left, small.Top, small.Right, small.Bottom);
    }
    for (int r = 1; r <= 7; ++r) {
      VennRegions[r] = RegionOf(r, CircleRegions[0], CircleRegions[1], CircleRegions[2]);
      SmallRegions[r] = RegionOf(r, CircleRegions[3], CircleRegions[4], CircleRegions[5]);
    }
    RegionsMadeFor[0] = width;
    RegionsMadeFor[1] = height;
    RegionsMadeFor[2] = sa.cy;
  }
  // Labels b and c share a baseline at the bottom of the big left circle. Label c is right-aligned
  // at 27 * g.L by subtracting its width.
  int labelY = g.Big[1].Bottom - Extent(dc, b.empty() ? "X" : b).cy;
  DrawBytes(dc, 11 * g.L, labelY, b);
  DrawBytes(dc, 27 * g.L - Extent(dc, c).cx, labelY, c);
  DrawDiagram(dc, CircleRegions[0], CircleRegions[1], CircleRegions[2], VennRegions, Checker.VennState[0], false);
  // Empty VennState[1] draws the small diagram as a numbered legend. A second state that differs
  // from the first is drawn in full, and an equal one gives bare outlines.
  HRGN* small = SmallRegions;
  if (Checker.VennState[1].empty())
    DrawDiagram(dc, CircleRegions[3], CircleRegions[4], CircleRegions[5], small, "", true);
  else if (Checker.VennState[1] != Checker.VennState[0])
    DrawDiagram(dc, CircleRegions[3], CircleRegions[4], CircleRegions[5], small, Checker.VennState[1], false);
  else
    DrawDiagram(dc, CircleRegions[3], CircleRegions[4], CircleRegions[5], small, "", false);
  // When no diagram is drawn, PaintScreen stores the full area width here instead.
  Paint.VennEdge = 11 * g.L;
}

// Star marks come in pairs (start and end of a clickable span); the span of the chosen answer
// is shown inverted.
void DrawStarMarks(HDC dc) {
  int i = Cycle.ChoiceIndex;
  if (i < 1 || i > kStarSlots / 2) return;
  int start = Paint.StarMarks[2 * i - 2], end = Paint.StarMarks[2 * i - 1];
  if (start <= 0 || end <= 0 || start / 100000 != end / 100000) return;
  int line = start / 100000 - 1;
  RECT r = {Paint.LeftOffset + start % 100000, Paint.LineHeight * (line - 1) + Paint.TopOffset + 1,
            Paint.LeftOffset + end % 100000, Paint.LineHeight * line + Paint.TopOffset + 1};
  InvertRect(dc, &r);
}

}  // namespace

// Each call rebuilds the star marks and the caret from the page lines. The Venn diagram comes
// first, then the text, then the inverse band, then the marks, so each later step is drawn over
// the earlier ones.
void PaintScreen(HDC dc) {
  if (StartupMode == "@" && !LogoHeldBack && !Paint.PrintMode) DrawLogo(dc, 0);
  // Fonts are built lazily. PrintScreenPage sets MainFontHeight back to 0 after printing.
  if (Paint.MainFontHeight == 0) BuildScreenFonts();
  // The print area is PrintWidth wide and 80% of that high; a width of 4800 gives a height of
  // 3840.
  RECT area = Paint.PrintMode ? RECT{0, 0, Paint.PrintWidth, Paint.PrintWidth * 80 / 100} : TextAreaRect();
  bool starCollection = (Script.CurrentSet == 'E' && Script.IntVar['m'] == 2) || (Script.CurrentSet == 'B' && Script.IntVar['m'] == 5);
  // Cleared on every paint so spans from an earlier page are never inverted.
  for (int& mark : Paint.StarMarks) mark = 0;
  HGDIOBJ oldFont = SelectObject(dc, ScreenFonts[kFontNormal]);
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  SetBkMode(dc, TRANSPARENT);
  SetBkColor(dc, ScreenColor);
  RECT band = {0, InverseBandTop(), area.right, area.bottom};

  // Drawn only for set B with m == 4 and t == 0 and a non-empty state. Otherwise the state is
  // cleared, so a later paint does not bring an old diagram back.
  if (!Checker.VennState[0].empty() && Script.CurrentSet == 'B' && Script.IntVar['m'] == 4 && Script.IntVar['t'] == 0) {
    DrawVenn(dc, area);
  } else {
    Paint.VennEdge = area.right - area.left;
    Checker.VennState[0].clear();
  }

  bool caretPainted = false;
  std::vector<int> stars;
  // LayoutScreenLine measures through the DC being painted, so the screen and the printer each get
  // their own widths.
  MeasureFn measure = [dc](int kind, const std::string& bytes) { return MeasureBytes(dc, kind, bytes); };
  int currentKind = kFontNormal;
  // CLR_INVALID never equals a real colour, so the first op always sets the text colour.
  COLORREF currentColour = CLR_INVALID;
  for (int j = 1; j <= kPageLines; ++j) {
    std::string text = StraightenQuotes(Page.ScreenLines[j]);
    // A line of only spaces is skipped, and trailing spaces are trimmed before layout.
    size_t end = text.find_last_not_of(' ');
    if (end == std::string::npos) continue;
    text.resize(end + 1);
    LineParams params;
    params.Line = j;
    params.SymbolsInMainFont = Paint.MainFace == "QB9999";
    params.ShiftDown = j == 22 && Cycle.WaitingState == kWaitNoProblem && TitleLine.OnscreenKeyboardOn && !Paint.PrintMode;
    params.StarCollection = starCollection;
    params.RedLine = Page.Highlight.Line;
    params.RedFirst = Page.Highlight.First;
    params.RedEnd = Page.Highlight.End;
    std::vector<PaintOp> ops = LayoutScreenLine(text, params, measure, stars);
    for (const PaintOp& op : ops) {
      // A caret op draws nothing; it only moves the screen caret.
      if (op.Type == PaintOp::kCaret) {
        PlaceCaret(op.X, op.Y);
        caretPainted = true;
        continue;
      }
      // If the op's font was never built, the current font stays selected.
      if (op.Kind != currentKind && ScreenFonts[op.Kind]) {
        SelectObject(dc, ScreenFonts[op.Kind]);
        currentKind = op.Kind;
      }
      COLORREF colour = op.Red ? RGB(238, 0, 0) : RGB(0, 0, 0);
      if (colour != currentColour) {
        SetTextColor(dc, colour);
        currentColour = colour;
      }
      // Clipped text is limited to the op's vertical band and to a box from one column left to
      // three columns right of X.
      if (op.ClipBottom > op.ClipTop) {
        std::wstring text = Wide(op.Bytes);
        RECT clip = {op.X - Paint.ColumnWidth, op.ClipTop, op.X + 3 * Paint.ColumnWidth, op.ClipBottom};
        ExtTextOutW(dc, op.X, op.Y, ETO_CLIPPED, &clip, text.c_str(), static_cast<UINT>(text.size()), nullptr);
      } else {
        DrawBytes(dc, op.X, op.Y, op.Bytes);
      }
    }
  }
  // At most kStarSlots marks are kept; any extra ones from the layout are dropped.
  for (size_t k = 0; k < stars.size() && k < static_cast<size_t>(kStarSlots); ++k)
    Paint.StarMarks[k] = stars[k];
  // The caret is removed if no line asked for one this time.
  if (!caretPainted && !Paint.PrintMode) DestroyScreenCaret();
  // The band is inverted after the text, so the text inside it is inverted as well.
  if (Cycle.WaitingState == kWaitNoProblem && !Paint.PrintMode) InvertRect(dc, &band);
  if (Paint.StarMarks[0] != 0) DrawStarMarks(dc);
  // Puts back the DC's previous font, or the stock GUI font if the first selection returned
  // nothing.
  SelectObject(dc, oldFont ? oldFont : GetStockObject(DEFAULT_GUI_FONT));
}

// In print mode the update area is only validated, which ends the pending paint message without
// drawing.
void PaintMainWindow(HWND window) {
  if (Paint.PrintMode) {
    ValidateRect(window, nullptr);
    return;
  }
  // With no problem under way the inverse band spans the window, so all of it is redrawn.
  if (Cycle.WaitingState == kWaitNoProblem) InvalidateRect(window, nullptr, FALSE);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  EnsureColorBrushes();
  // EnsureColorBrushes runs first so ScreenBrush exists before the update area is filled.
  FillRect(dc, &ps.rcPaint, ScreenBrush);
  PaintScreen(dc);
  EndPaint(window, &ps);
}

// Print state is set before the fonts are rebuilt and before painting. Afterwards it is cleared,
// MainFontHeight is set to 0 and the fonts are rebuilt for the window, which is then fully
// invalidated.
void PrintScreenPage(HDC printer, int pageWidth) {
  Paint.PrintMode = true;
  Paint.PrintWidth = pageWidth;
  PrintDC = printer;
  BuildScreenFonts();
  StartPage(printer);
  PaintScreen(printer);
  EndPage(printer);
  Paint.PrintMode = false;
  PrintDC = nullptr;
  Paint.MainFontHeight = 0;
  BuildScreenFonts();
  if (MainWindow) InvalidateRect(MainWindow, nullptr, TRUE);
}

void PrintScreenCommand() {
  PRINTDLGW pd = {};
  pd.lStructSize = sizeof pd;
  pd.hwndOwner = MainWindow;
  // PD_RETURNDC makes the dialog return a printer DC. Selection and page-number options are turned
  // off.
  pd.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS;
  if (PrintDlgW(&pd) && pd.hDC) {
    DOCINFOW doc = {};
    doc.cbSize = sizeof doc;
    doc.lpszDocName = L"Quibbet Screen";
    // Only a positive StartDocW result counts as a started document; otherwise nothing is printed
    // but the DC is still deleted.
    if (StartDocW(pd.hDC, &doc) > 0) {
      // The page width passed on is the printer's horizontal resolution in pixels.
      PrintScreenPage(pd.hDC, GetDeviceCaps(pd.hDC, HORZRES));
      EndDoc(pd.hDC);
    }
    DeleteDC(pd.hDC);
  }
  // The dialog's device mode and names memory is freed whether or not anything was printed.
  if (pd.hDevMode) GlobalFree(pd.hDevMode);
  if (pd.hDevNames) GlobalFree(pd.hDevNames);
  // Whatever happened, the screen fonts fit the window again.
  Paint.PrintMode = false;
  PrintDC = nullptr;
  BuildScreenFonts();
  if (MainWindow) InvalidateRect(MainWindow, nullptr, TRUE);
}

// Creates the caret again unconditionally, at the last position PlaceCaret used, but only if the
// page had asked for a caret and the program is not printing.
void RecreateScreenCaret() {
  if (!CaretWanted || Paint.PrintMode) return;
  CreateCaret(MainWindow, nullptr, Paint.ColumnWidth, Paint.ColumnWidth / 5 + 2);
  CaretExists = true;
  SetCaretPos(CaretPlace.x, CaretPlace.y);
  ShowCaret(MainWindow);
}

}  // namespace qb
