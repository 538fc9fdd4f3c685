// Colour schemes: the colours come from the portable table (tutor/engine/paintcalc.h).
#include "tutor/win/colors.h"

#include <chrono>
#include <random>

#include "tutor/engine/paintcalc.h"
#include "tutor/engine/shell.h"
#include "tutor/win/appstate.h"

namespace qb {

// Starting colours until ApplyColorScheme first runs; both brushes stay null until then, which is
// what EnsureColorBrushes checks.
COLORREF ScreenColor = RGB(205, 255, 255), DialogColor = RGB(255, 205, 205);
HBRUSH ScreenBrush = nullptr, DialogBrush = nullptr;

namespace {
COLORREF ToColorRef(const Rgb& c) {
  return RGB(static_cast<BYTE>(c.R), static_cast<BYTE>(c.G), static_cast<BYTE>(c.B));
}
}  // namespace

void DeleteColorBrushes() {
  if (ScreenBrush) DeleteObject(ScreenBrush);
  if (DialogBrush) DeleteObject(DialogBrush);
  ScreenBrush = DialogBrush = nullptr;
}

void ApplyColorScheme() {
  // The old brushes are deleted first, so calling this again does not keep the previous pair
  // alive.
  DeleteColorBrushes();
  // The Random scheme draws from a generator reseeded from the clock each time.
  std::mt19937 generator(static_cast<unsigned>(
      std::chrono::steady_clock::now().time_since_epoch().count()));
  // Returns 0..n-1; for n of 0 or 1 it returns 0 without drawing, which also keeps the modulo off
  // zero. Example: n = 5 gives generator() % 5, a value from 0 to 4.
  RandomFn random = [&generator](int n) {
    return n <= 1 ? 0 : static_cast<int>(generator() % static_cast<unsigned>(n));
  };
  Rgb screen, dialog;
  SchemeColors(Paint.ColorScheme, Paint.Saturation, random, screen, dialog);
  ScreenColor = ToColorRef(screen);
  DialogColor = ToColorRef(dialog);
  ScreenBrush = CreateSolidBrush(ScreenColor);
  DialogBrush = CreateSolidBrush(DialogColor);
  // The background is erased so that the whole window repaints with the new brush.
  if (MainWindow && IsWindow(MainWindow)) InvalidateRect(MainWindow, nullptr, TRUE);
}

void EnsureColorBrushes() {
  if (!ScreenBrush || !DialogBrush) ApplyColorScheme();
}

void ShellNewRandomColors() {
  // Only scheme 10 gets fresh colours here; under any other scheme nothing changes.
  if (Paint.ColorScheme == 10) ApplyColorScheme();
}

}  // namespace qb
