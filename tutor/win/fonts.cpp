// Screen fonts: fitting, creation, measuring.
#include "tutor/win/fonts.h"

#include <cstring>
#include <unordered_map>

#include "tutor/engine/paintcalc.h"
#include "tutor/win/appstate.h"
#include "shared/win/wintext.h"

namespace qb {

// Fonts by kind, filled by BuildScreenFonts; MeasureBytes accepts only kinds 1 to 7, so slot 0 is
// never measured.
HFONT ScreenFonts[8] = {};
HDC PrintDC = nullptr;

namespace {

// Posted to the main window when FitScreenFonts reports TooSmall; what follows is up to that
// window's command handler.
constexpr int kCommandReplace = 999;

// Cached widths of single bytes per font kind (-1 = not measured yet), and of the longer runs
// the painter measured, per font kind; both cleared with the fonts. A page is painted again and
// again with the same runs, so repaints measure nothing.
int ByteWidths[8][256];
std::unordered_map<std::string, int> RunWidths[8];
// False marks both width caches as stale; MeasureBytes empties them lazily on its next call
// instead of at font deletion.
bool WidthsValid = false;

// A positive height asks GDI for that cell height, and width 0 lets GDI pick the matching width.
HFONT MakeFont(const std::string& face, int height, int weight, bool italic, bool underline) {
  return CreateFontW(height, 0, 0, 0, weight, italic, underline, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                     Wide(face).c_str());
}

// The previous object is selected back, so the device context is left as the caller had it; the
// width is that of the widened text.
SIZE Measure(HDC dc, HFONT font, const std::string& bytes) {
  SIZE size = {0, 0};
  HGDIOBJ old = SelectObject(dc, font);
  std::wstring text = Wide(bytes);
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  return size;
}

// Measures a text in a trial font of the given face and height.
Extent MeasureAt(HDC dc, const std::string& face, int height, const std::string& bytes) {
  // A throw-away font per call, because the fitting callbacks try many heights.
  HFONT font = MakeFont(face, height, FW_NORMAL, false, false);
  SIZE size = Measure(dc, font, bytes);
  DeleteObject(font);
  return Extent{size.cx, size.cy};
}

int Ascent(HDC dc, HFONT font) {
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW tm = {};
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, old);
  return tm.tmAscent;
}

}  // namespace

// Example: a 1000×600 client area with the keyboard on gives right = 600; a 600×1000 one gives
// bottom = 500. With no live main window the rectangle stays all zero.
RECT TextAreaRect() {
  RECT area = {0, 0, 0, 0};
  if (MainWindow && IsWindow(MainWindow)) GetClientRect(MainWindow, &area);
  if (TitleLine.OnscreenKeyboardOn) {
    if (area.right - area.left > area.bottom - area.top) area.right = area.left + (area.right - area.left) * 6 / 10;
    else area.bottom = area.top + (area.bottom - area.top) / 2;
  }
  return area;
}

void DeleteScreenFonts() {
  for (HFONT& font : ScreenFonts) {
    if (font) DeleteObject(font);
    font = nullptr;
  }
  WidthsValid = false;
  Paint.MainFontHeight = 0;
}

void BuildScreenFonts() {
  HWND focus = GetFocus();
  // The caret is destroyed only on screen and only when the main window holds the focus; nothing
  // here creates it again.
  if (!Paint.PrintMode && focus == MainWindow) DestroyCaret();
  int width, height;
  if (Paint.PrintMode) {
    width = Paint.PrintWidth;
    // The printer page is taken as 80 % as high as wide: PrintWidth 4800 gives height 3840.
    height = width * 80 / 100;
  } else {
    RECT area = TextAreaRect();
    width = area.right - area.left;
    height = area.bottom - area.top;
  }
  // The printer context is used only when one exists; any screen DC taken here is released at the
  // end.
  HDC dc = Paint.PrintMode && PrintDC ? PrintDC : GetDC(MainWindow);
  // A row of 72 identical bytes is the sample FitScreenFonts measures in the symbol font at each
  // trial height.
  const std::string cells(72, '\xDD');
  MeasureAtFn symbolCells = [&](int h) { return MeasureAt(dc, "QB9999", h, cells); };
  MeasureAtFn mainSample = [&](int h) { return MeasureAt(dc, Paint.MainFace, h, kMainFontSample); };
  FontFit fit = FitScreenFonts(width, height, Paint.PrintMode, symbolCells, mainSample);

  // The old fonts go only after fitting, which measures with its own trial fonts.
  for (HFONT& font : ScreenFonts) {
    if (font) DeleteObject(font);
    font = nullptr;
  }
  WidthsValid = false;
  Paint.SymbolFontHeight = fit.SymbolHeight;
  Paint.SymbolCharHeight = fit.Cells.Height;
  Paint.LineHeight = fit.LineHeight;
  Paint.LeftOffset = fit.LeftOffset;
  Paint.TopOffset = fit.TopOffset;
  Paint.ColumnWidth = fit.ColumnWidth;
  int h = fit.MainHeight;
  ScreenFonts[kFontSymbol] = MakeFont("QB9999", Paint.SymbolFontHeight, FW_NORMAL, false, false);
  ScreenFonts[kFontNormal] = MakeFont(Paint.MainFace, h, FW_NORMAL, false, false);
  ScreenFonts[kFontUnderline] = MakeFont(Paint.MainFace, h, FW_NORMAL, false, true);
  ScreenFonts[kFontItalic] = MakeFont(Paint.MainFace, h, FW_NORMAL, true, false);
  ScreenFonts[kFontBold] = MakeFont(Paint.MainFace, h, FW_BOLD, false, false);
  // Large bold is 5/3 of the main height: h = 18 gives 30.
  ScreenFonts[kFontLargeBold] = MakeFont(Paint.MainFace, h * 50 / 30, FW_BOLD, false, false);
  ScreenFonts[kFontBoldUnderline] = MakeFont(Paint.MainFace, h, FW_BOLD, false, true);
  // Difference of the two ascents, used to line up the symbol font's baseline with the main
  // font's.
  Paint.BaselineShift = Ascent(dc, ScreenFonts[kFontSymbol]) - Ascent(dc, ScreenFonts[kFontNormal]);
  // At least 1, so a built font set never shows the 0 that DeleteScreenFonts leaves.
  Paint.MainFontHeight = h > 0 ? h : 1;
  if (dc != PrintDC) ReleaseDC(MainWindow, dc);

  // The fonts are still built when nothing fits; the posted command follows them.
  if (fit.TooSmall && MainWindow) PostMessageW(MainWindow, WM_COMMAND, kCommandReplace, 0);
  if (!Paint.PrintMode) {
    // The edit boxes show the typed form in the symbol font.
    if (AnswerBox) SendMessageW(AnswerBox, WM_SETFONT, reinterpret_cast<WPARAM>(SymbolFont), TRUE);
    if (WorkBox) SendMessageW(WorkBox, WM_SETFONT, reinterpret_cast<WPARAM>(SymbolFont), TRUE);
  }
}

// Returns 0 for a kind outside 1..7, a font not yet built, or empty bytes.
int MeasureBytes(HDC dc, int kind, const std::string& bytes) {
  if (kind < 1 || kind > 7 || !ScreenFonts[kind] || bytes.empty()) return 0;
  if (!WidthsValid) {
    // memset with -1 sets every byte to 0xFF, so every int reads -1, meaning not measured.
    std::memset(ByteWidths, -1, sizeof ByteWidths);
    for (auto& runs : RunWidths) runs.clear();
    WidthsValid = true;
  }
  if (bytes.size() > 1) {
    auto& runs = RunWidths[kind];
    auto found = runs.find(bytes);
    if (found != runs.end()) return found->second;
    int width = static_cast<int>(Measure(dc, ScreenFonts[kind], bytes).cx);
    // A bound on what is kept: pages come and go, their runs need not stay.
    if (runs.size() >= 4096) runs.clear();
    runs.emplace(bytes, width);
    return width;
  }
  // Indexed as unsigned char, so bytes from 0x80 up land in 128..255 and not at a negative index.
  int& cached = ByteWidths[kind][static_cast<unsigned char>(bytes[0])];
  if (cached < 0) cached = Measure(dc, ScreenFonts[kind], bytes).cx;
  return cached;
}

int TextWidth(const std::string& text, HDC dc) {
  MeasureFn measure = [dc](int kind, const std::string& bytes) { return MeasureBytes(dc, kind, bytes); };
  // Tells the width calculation whether the main face is the symbol face itself.
  return TextWidthOf(text, Paint.MainFace == "QB9999", measure);
}

void ConfirmFace(std::string& face) {
  HDC dc = GetDC(MainWindow);
  // Height 100 is only a trial; GetTextFaceW then reports which face GDI actually selected for the
  // requested name.
  HFONT trial = MakeFont(face, 100, FW_NORMAL, false, false);
  HGDIOBJ old = SelectObject(dc, trial);
  wchar_t used[256] = {};
  int n = GetTextFaceW(dc, 255, used);
  SelectObject(dc, old);
  DeleteObject(trial);
  ReleaseDC(MainWindow, dc);
  if (n > 0) {
    std::string real = Narrow(std::wstring(used));
    // An empty or identical reported name leaves the face unchanged.
    if (!real.empty() && real != face) face = real;
  }
}

}  // namespace qb
