// The tutor's main window: placement, help balloons, menu status texts and the window
// procedure. The process-wide handles and state are in appstate.h.
#pragma once
#include <windows.h>

#include <string>

#include "tutor/win/appstate.h"

namespace qb {

// Placement rule: maximised when the user last maximised, else the work area less a twelfth
// at each side; then layout, fonts, balloons and open dialogs follow.
void PlaceMainWindow();
// The window rectangle of the placement rule when not maximised: the work area less a twelfth
// at each side.
RECT StandardPlace();
// Help balloons of the menu bar (also command 998).
void RebuildBalloons();
// Status text of a menu item or command number (caption while browsing menus, balloons).
std::string StatusText(int number);
LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Posted by the main window's first paint: start-up work that the first screen does not need
// runs then (AfterFirstPaint, with the start-up; it does nothing when called again).
constexpr UINT kAfterFirstPaintMessage = WM_APP + 1;
void AfterFirstPaint();
// Loads the font resources "QB0000", "QB9999", "Vera", "Vera2" privately into the process.
void LoadEmbeddedFonts();

}  // namespace qb
