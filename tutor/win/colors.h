// Screen and dialog colours of the tutor and their brushes.
#pragma once
#include <windows.h>

namespace qb {

extern COLORREF ScreenColor, DialogColor;  // text area and edit boxes; dialogs
extern HBRUSH ScreenBrush, DialogBrush;    // null until first created

// Delete the old brushes, compute the colours of ColorScheme/Saturation (new random ones for
// the Random scheme), create both brushes and repaint.
void ApplyColorScheme();
// Create the brushes when they are missing (the paint handler runs before any scheme is set).
void EnsureColorBrushes();
// Delete both brushes (window destroyed).
void DeleteColorBrushes();

}  // namespace qb
