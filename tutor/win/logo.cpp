// Start-up logo, banner and celebration.
#include "tutor/win/logo.h"

#include <algorithm>

#include "tutor/win/colors.h"
#include "tutor/engine/config.h"
#include "tutor/engine/shell.h"
#include "tutor/win/appstate.h"
#include "shared/win/wintext.h"

namespace qb {

// Draws the start-up logo, a short banner and a celebration straight onto the main window's client
// area. DrawLogo picks by the parity of LogoStyle: odd gives the word "Quibbet" fitted to the
// width, even gives a polyline decoded from kDrawing and scaled into the area above LogoReserve.
// ShowBanner paints a text and sets a half-second deadline, which a later call with empty text
// waits out. ShellCelebrate either inverts a smiley or advances LogoStyle and redraws the logo. It
// also parks StartupMode at "@" until ShellEndCelebration puts back the mode saved on the first
// call.
COLORREF LogoColor = RGB(40, 90, 200);
// Used both as the pen width and as the margin kept on each side of the drawing; DrawLogo raises
// it to at least 1.
int LogoPenWidth = 12;

namespace {

// A light bulb with its screw base and filament, one polyline: the first two bytes are the
// start point, then each pair is a move (dx + 100, dy + 100).
const unsigned char kDrawing[] =
    "\x63\x8B\x5D\x5B\x5E\x5B\x60\x59\x61\x59\x63\x59\x65\x59\x67\x59"
    "\x68\x59\x6A\x5B\x6B\x5B\x6D\x5D\x6D\x5E\x6F\x60\x6F\x61\x6F\x63"
    "\x6F\x65\x6F\x67\x6F\x68\x6D\x6A\x6D\x6B\x6B\x6D\x6A\x6D\x68\x6F"
    "\x67\x6F\x65\x6F\x63\x6F\x61\x6F\x60\x6F\x5E\x6D\x5D\x6D\x53\x86"
    "\x64\x73\x20\x6A\xA8\x6A\x20\x68\xA8\x6A\x20\x68\xA8\x6A\x50\x6E"
    "\x48\x64\x50\x5E\x64\x40\x64\x55\x7A\x5F\x64\x28\x58\x55\x70\x55"
    "\x6A\x73\x6A\x55\x6A\x73\x6A\x55\x6A\x73\x6A\x55\x6A\x73\x5E\x64"
    "\x58\x73\x64\xA0\x7A\x69";

bool Minimised() { return MainWindow && IsIconic(MainWindow); }

// Stays all zero when there is no main window or it is the desktop, so callers then work with an
// empty area.
RECT ClientRect() {
  RECT r = {0, 0, 0, 0};
  if (MainWindow && MainWindow != GetDesktopWindow()) GetClientRect(MainWindow, &r);
  return r;
}

void FillBackground(HDC dc, const RECT& r) {
  HBRUSH brush = CreateSolidBrush(ScreenColor);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

// Text sized to fill `share` twentieths of the width (two steps: a trial font, then scaled by
// its measured width), centred in the rectangle.
void DrawFittedText(HDC dc, const RECT& area, const std::wstring& face, const std::wstring& text,
                    COLORREF colour, int share) {
  const int width = area.right - area.left;
  if (width <= 0 || text.empty()) return;
  // The trial height is twice the width per character, e.g. 800 pixels and 7 characters give 228.
  int trial = std::max(2 * width / static_cast<int>(text.size()), 4);
  HFONT font = CreateFontW(-trial, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                           DEFAULT_PITCH, face.c_str());
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size = {0, 0};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  DeleteObject(font);
  // The trial measure scales the height so the text spans share/20 of the width. E.g. trial 228
  // measuring 1000 pixels in an 800-wide area with share 19 gives 228*800*19/20000 = 173, about
  // 760 pixels wide.
  int height = size.cx > 0 ? static_cast<int>(static_cast<long long>(trial) * width * share /
                                               (static_cast<long long>(size.cx) * 20))
                           : trial;
  font = CreateFontW(-std::max(height, 4), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                     DEFAULT_PITCH, face.c_str());
  old = SelectObject(dc, font);
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour);
  TextOutW(dc, area.left + (width - size.cx) / 2,
           area.top + (area.bottom - area.top - size.cy) / 2, text.c_str(),
           static_cast<int>(text.size()));
  SelectObject(dc, old);
  DeleteObject(font);
}

// Tick count until which the banner must stay up; it is compared by signed difference, so tick
// wrap-around does not end the wait early.
DWORD BannerUntil = 0;
bool BannerShown = false;

}  // namespace

void DrawLogo(HDC dc, int delay) {
  RECT client = ClientRect();
  const int reserve = std::max(LogoReserve, 0);
  RECT area = {client.left, client.top, client.right, std::max(client.bottom - reserve, client.top)};
  // Odd styles draw the text logo, which fills the whole client first; even styles leave the
  // background to the caller.
  if (LogoStyle % 2 != 0) {
    if (Minimised()) return;
    FillBackground(dc, client);
    DrawFittedText(dc, area, L"QB0000", L"Quibbet", LogoColor, 19);
    return;
  }
  // Points of the drawing, then their bounds, mapped onto the area less one pen width a side.
  const int count = (static_cast<int>(sizeof(kDrawing)) - 1) / 2;
  POINT pts[sizeof(kDrawing) / 2];
  int x = kDrawing[0], y = kDrawing[1];
  pts[0] = {x, y};
  for (int i = 1; i < count; ++i) {
    x += kDrawing[2 * i] - 100;
    y += kDrawing[2 * i + 1] - 100;
    pts[i] = {x, y};
  }
  int minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
  for (int i = 1; i < count; ++i) {
    minX = std::min<int>(minX, pts[i].x);
    maxX = std::max<int>(maxX, pts[i].x);
    minY = std::min<int>(minY, pts[i].y);
    maxY = std::max<int>(maxY, pts[i].y);
  }
  const int pen = std::max(LogoPenWidth, 1);
  const int left = area.left + pen, top = area.top + pen;
  const int w = std::max<int>(area.right - area.left - 2 * pen, 1);
  const int h = std::max<int>(area.bottom - area.top - 2 * pen, 1);
  auto map = [&](int px, int py) {
    // Maps the drawing's bounding box onto the inner area; the max with 1 keeps a flat or
    // one-point drawing from dividing by zero.
    return POINT{left + (px - minX) * w / std::max(maxX - minX, 1),
                 top + (py - minY) * h / std::max(maxY - minY, 1)};
  };
  HPEN hpen = CreatePen(PS_SOLID, pen, LogoColor);
  HGDIOBJ old = SelectObject(dc, hpen);
  POINT p = map(pts[0].x, pts[0].y);
  MoveToEx(dc, p.x, p.y, nullptr);
  for (int i = 1; i < count; ++i) {
    p = map(pts[i].x, pts[i].y);
    LineTo(dc, p.x, p.y);
    // With a delay, every second segment is flushed and followed by a sleep, so the drawing
    // appears stroke by stroke; a longer pause of 50 delays follows the last one.
    if (delay > 0 && i % 2 == 0) {
      GdiFlush();
      ShellSleep(delay);
    }
  }
  if (delay > 0) ShellSleep(50 * delay);
  // A separate final stroke between two fixed drawing coordinates, mapped with the same scaling as
  // the polyline.
  p = map(215, 80);
  MoveToEx(dc, p.x, p.y, nullptr);
  p = map(210, 90);
  LineTo(dc, p.x, p.y);
  SelectObject(dc, old);
  DeleteObject(hpen);
}

void ShowBanner(const std::string& text) {
  if (Minimised()) return;
  if (text.empty()) {
    if (!BannerShown) return;
    while (static_cast<int>(BannerUntil - GetTickCount()) > 0) ShellSleep(20);
    BannerShown = false;
    return;
  }
  if (!MainWindow || MainWindow == GetDesktopWindow()) return;
  HDC dc = GetDC(MainWindow);
  RECT client = ClientRect();
  FillBackground(dc, client);
  DrawFittedText(dc, client, Wide(Config.MainFont), Wide(text), RGB(0, 0, 102), 18);
  ReleaseDC(MainWindow, dc);
  BannerUntil = GetTickCount() + 500;
  BannerShown = true;
}

void DrawSmiley(HDC dc) {
  RECT r = ClientRect();
  const int size = std::min(r.right, r.bottom) * 9 / 10;
  const int cx = r.right / 2, cy = r.bottom / 2, rad = size / 2;
  HPEN pen = CreatePen(PS_SOLID, std::max(size / 40, 3), RGB(0, 0, 0));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  // R2_NOT inverts the pixels under the pen and brush, so drawing the same smiley a second time
  // restores the screen.
  int oldRop = SetROP2(dc, R2_NOT);
  Ellipse(dc, cx - rad, cy - rad, cx + rad, cy + rad);
  // The smile: the lower part of a circle two thirds as wide.
  const int s = rad * 2 / 3;
  // Arcs run counterclockwise by default, so going from the left point to the right point at a
  // third of the radius below centre traces the lower, smiling part.
  Arc(dc, cx - s, cy - s, cx + s, cy + s, cx - s, cy + s / 3, cx + s, cy + s / 3);
  const int eye = std::max(rad / 10, 3);
  SelectObject(dc, GetStockObject(BLACK_BRUSH));
  Ellipse(dc, cx - rad / 3 - eye, cy - rad / 3 - eye, cx - rad / 3 + eye, cy - rad / 3 + eye);
  Ellipse(dc, cx + rad / 3 - eye, cy - rad / 3 - eye, cx + rad / 3 + eye, cy - rad / 3 + eye);
  SetROP2(dc, oldRop);
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
}

namespace {
std::string ModeBeforeCelebration;
bool Celebrating = false;
}  // namespace

void ShellCelebrate(bool smiley, unsigned colour, int penWidth) {
  if (!MainWindow || MainWindow == GetDesktopWindow() || IsIconic(MainWindow)) return;
  HDC dc = GetDC(MainWindow);
  if (smiley) {
    DrawSmiley(dc);
  } else {
    // Each celebration flips the parity of LogoStyle, so celebrations alternate between the text
    // logo and the drawing.
    LogoStyle += 1;
    LogoColor = static_cast<COLORREF>(colour);
    LogoPenWidth = penWidth;
    LogoReserve = 0;
    // Saved only when no celebration is running, so a repeated call never stores "@" as the mode
    // to return to.
    if (!Celebrating) ModeBeforeCelebration = StartupMode;
    Celebrating = true;
    StartupMode = "@";  // the painter keeps showing the logo until the celebration ends
    // Only the drawing needs the clear here, since the text branch of DrawLogo fills the
    // background itself.
    if (LogoStyle % 2 == 0) {
      RECT client = ClientRect();
      FillBackground(dc, client);
    }
    DrawLogo(dc, 0);
  }
  ReleaseDC(MainWindow, dc);
}

void ShellEndCelebration() {
  if (Celebrating) StartupMode = ModeBeforeCelebration;
  Celebrating = false;
}

}  // namespace qb
