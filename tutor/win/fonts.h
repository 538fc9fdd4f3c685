// Screen fonts: fitting the symbol font and the six main fonts to the text area (or a printer
// page), measuring text as the painter draws it, and confirming the main face.
#pragma once
#include <windows.h>

#include <string>

namespace qb {

// Fonts by kind (tutor/engine/paintcalc.h FontKind): [2] symbol font "QB9999", [1] normal,
// [3] underlined, [4] italic, [5] bold, [6] large bold, [7] bold underlined. Null until built.
extern HFONT ScreenFonts[8];
inline HFONT& SymbolFont = ScreenFonts[2];

// Text area of the main window: the client area, or its left 6/10 (wide window) or top half
// (tall window) while the onscreen keyboard is shown.
RECT TextAreaRect();
// Fit and create the seven fonts for the text area (PrintMode: for the printer page measured on
// PrintDC); sets the geometry of tutor/engine/paintcalc.h and gives the edit boxes the symbol
// font. Posts command 999 when no size fits.
void BuildScreenFonts();
// Delete the seven fonts; MainFontHeight becomes 0 (rebuilt at the next paint).
void DeleteScreenFonts();
// Width in pixels of bytes drawn in one font kind (single bytes are cached per font set).
int MeasureBytes(HDC dc, int kind, const std::string& bytes);
// Width in pixels of a text as it would be painted into the device context.
int TextWidth(const std::string& text, HDC dc);
// Replace the face name by the one the system really uses for it (when it differs).
void ConfirmFace(std::string& face);
// Device context of the printer page while PrintMode is on.
extern HDC PrintDC;

}  // namespace qb
