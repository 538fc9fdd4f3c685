// The start-up logo (the product name in the logo font, or a line drawing), the big one-line
// banner, and the completion celebration drawn straight onto the main window.
#pragma once
#include <windows.h>

#include <string>

namespace qb {

// Logo colour and pen width (LogoStyle and LogoReserve are the start-up's, tutor/mainwindow.h).
extern COLORREF LogoColor;
extern int LogoPenWidth;
// Draw the logo in its current style: odd = the name "Quibbet", even = the line drawing,
// pausing `delay` milliseconds after every second point of the drawing.
void DrawLogo(HDC dc, int delay);
// A text fills the window (9/10 of its width) in the screen font face; an empty text waits
// until the last banner has stood half a second.
void ShowBanner(const std::string& text);
// The celebration's smiley: circle, smiling arc and two eyes in an inverting pen.
void DrawSmiley(HDC dc);

}  // namespace qb
