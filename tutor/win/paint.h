// Screen painting: the 23 page lines drawn from ScreenLines with the screen fonts, the layout and
// style bytes, the red span, the inverse band, star marks, the screen caret, the circle diagrams
// of set B, and the same picture on a printer page.
#pragma once
#include <windows.h>

namespace qb {

// Paint the whole screen text into a device context.
void PaintScreen(HDC dc);
// The main window's paint message: fill the update area with the screen brush, then paint
// (in print mode the area is only validated).
void PaintMainWindow(HWND window);
// Paint the page into a printer page of the given width (the caller has started the document
// and the page); the screen fonts are rebuilt afterwards.
void PrintScreenPage(HDC printer, int pageWidth);
// Command 107: print dialog, then the screen text on one page of the document "Quibbet Screen".
void PrintScreenCommand();
// The window regained the focus: show the screen caret again where the page asked for it.
void RecreateScreenCaret();
// Regions of the big circle diagram, 1..7 (null when not shown); the mouse code hit-tests them.
extern HRGN VennRegions[8];

}  // namespace qb
