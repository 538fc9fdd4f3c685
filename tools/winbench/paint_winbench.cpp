// qbpaintbench (benchmark support, run under Wine by `make bench`): the tutor's own painter
// (PaintScreen, linked from the tutor's objects) draws a full page into a memory bitmap, and the
// time per paint is printed for text areas of 800x600 and 1600x1000, together with the time the
// font fitting takes. The page has centred large-bold and bold headings, underlined and italic
// words, logic symbols and their bold forms, a boxed truth table, grid columns, a red span, the
// circle diagram of set B with shaded and labelled regions, the exercise heading, the prompt
// line and the inverse band under it.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tutor/engine/checker.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/page.h"
#include "tutor/engine/paintcalc.h"
#include "tutor/engine/script.h"
#include "tutor/engine/titleline.h"
#include "tutor/win/appstate.h"
#include "tutor/win/colors.h"
#include "tutor/win/fonts.h"
#include "tutor/win/mainwindow.h"
#include "tutor/win/paint.h"

namespace {

using namespace qb;

std::string Styled(const std::string& word, char mark) {
  std::string out;
  for (char c : word) {
    out += c;
    out += mark;
  }
  return out;
}

void SetLine(int line, const std::string& text) {
  std::string padded = text;
  padded.resize(kLineBytes, ' ');
  Page.ScreenLines[line] = padded;
}

void FillPage() {
  const std::string centre = "\xB5", grid = "\xAA", bar = "\xD3", rule = "\xDD";
  const std::string notS = "\xC0", andS = "\xC1", orS = "\xC2", ifS = "\xC3", iffS = "\xC4";
  SetLine(1, centre + Styled("Truth Tables and Diagrams", '\xBC'));
  SetLine(2, centre + "Work out each " + Styled("row", '\xBE') + " of the table; _t_h_e_n check the " +
                 Styled("diagram", '\xBD') + ".");
  SetLine(3, "   (P " + ifS + " Q) " + andS + " " + notS + "Q  " + "\xC3\xBE" + "  " + notS + "P     " + "Bold " +
                 Styled("FORM", '\xBE') + " and " + iffS + "\xBE" + orS + "\xBE");
  SetLine(5, "      " + bar + " P " + bar + " Q " + bar + " (P " + ifS + " Q) " + andS + " " + notS + "Q " + bar + " " +
                 notS + "P " + bar);
  SetLine(6, "      " + bar + rule + rule + rule + bar + rule + rule + rule + bar + rule + rule + rule + rule + rule +
                 rule + rule + rule + rule + rule + rule + rule + rule + rule + bar + rule + rule + rule + rule + bar);
  const char* rows[4][4] = {{"T", "T", "F", "F"}, {"T", "F", "F", "F"}, {"F", "T", "F", "T"}, {"F", "F", "T", "T"}};
  for (int r = 0; r < 4; ++r)
    SetLine(7 + r, "      " + bar + " " + rows[r][0] + " " + bar + " " + rows[r][1] + " " + bar + "       " +
                       rows[r][2] + "         " + bar + "  " + rows[r][3] + " " + bar);
  SetLine(12, "          " + grid + "Premise 1:  all " + Styled("S", '\xBE') + " is M" + grid + "   " + iffS +
                  "  valid");
  SetLine(13, "          " + grid + "Premise 2:  no M is P" + grid + "   " + orS + "  invalid");
  SetLine(14, "          " + grid + "Conclusion: no S is P" + grid + "   " + notS + notS + "  (double negation)");
  SetLine(16, "  " + Styled("Feedback", '\xBE') + ": the antecedent is true and the consequent false in row 2, so the");
  SetLine(17, "  conditional is false there. Shade the regions that must be empty.");
  SetLine(19, centre + "\x93" + "Every row where the premises are true makes the conclusion true." + "\x94");
  SetLine(22, centre + "Set B " + "\x96" + " Exercise BEM: syllogism diagrams and truth tables");
  SetLine(23, centre + " Press the SPACE BAR or click NEXT for the next problem");
  Page.Highlight.Line = 17;
  Page.Highlight.First = 3;
  Page.Highlight.End = 14;
  Script.CurrentSet = 'B';
  Script.IntVar['m'] = 4;
  Script.IntVar['t'] = 0;
  Script.StrVar['a'] = "S";
  Script.StrVar['b'] = "M";
  Script.StrVar['c'] = "P";
  Checker.VennState[0] = "1010x01";
  Checker.VennState[1] = "1100000";
  Cycle.WaitingState = 0;  // no problem in progress: the prompt lines are shown inverted
}

LARGE_INTEGER Frequency;
double Now() {
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return t.QuadPart * 1000.0 / Frequency.QuadPart;
}

// Processor time of this thread (user and kernel), which the machine's load does not inflate.
double CpuMs() {
  FILETIME created, exited, kernel, user;
  GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
  auto ms = [](const FILETIME& t) { return ((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e4; };
  return ms(kernel) + ms(user);
}

LRESULT CALLBACK HostProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_GETMINMAXINFO) {
    MINMAXINFO* info = reinterpret_cast<MINMAXINFO*>(lp);
    info->ptMaxTrackSize = {4000, 4000};
    info->ptMaxSize = {4000, 4000};
    return 0;
  }
  return DefWindowProcW(w, m, wp, lp);
}

void Measure(int width, int height, int paints, bool diagram) {
  FillPage();
  if (!diagram) Checker.VennState[0].clear();
  // A hidden host window gives the text area its size (the painter reads the main window's
  // client rectangle).
  RECT frame = {0, 0, width, height};
  AdjustWindowRect(&frame, WS_POPUP, FALSE);
  HWND host = CreateWindowExW(0, L"QbPaintBenchHost", L"", WS_POPUP, 0, 0, frame.right - frame.left,
                              frame.bottom - frame.top, nullptr, nullptr, Instance, nullptr);
  MainWindow = host;
  RECT client;
  GetClientRect(host, &client);
  HDC screen = GetDC(host);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(dc, bitmap);

  double t0 = Now();
  Paint.MainFontHeight = 0;
  BuildScreenFonts();
  double fit = Now() - t0;

  RECT all = {0, 0, width, height};
  std::vector<double> times, fills;
  double cpu0 = CpuMs();
  for (int i = 0; i < paints; ++i) {
    double s = Now();
    FillRect(dc, &all, ScreenBrush);
    GdiFlush();
    double f = Now();
    PaintScreen(dc);
    GdiFlush();
    double e = Now();
    times.push_back(e - s);
    fills.push_back(f - s);
  }
  double cpu = (CpuMs() - cpu0) / paints;
  std::sort(times.begin(), times.end());
  std::sort(fills.begin(), fills.end());
  double sum = 0;
  for (double t : times) sum += t;
  std::printf("paint page=%s size=%dx%d client=%ldx%ld paints=%d median_ms=%.3f mean_ms=%.3f min_ms=%.3f max_ms=%.3f "
              "cpu_ms_per_paint=%.3f of_which_background_fill_median_ms=%.3f font_fit_ms=%.1f symbol_font=%d main_font=%d\n",
              diagram ? "full" : "no_diagram", width, height, client.right, client.bottom, paints, times[times.size() / 2], sum / paints, times[0],
              times.back(), cpu, fills[fills.size() / 2], fit, Paint.SymbolFontHeight, Paint.MainFontHeight);
  const char* out = std::getenv("QB_PAINTBENCH_BMP");
  if (out && diagram) {
    // The painted page as a bitmap file, for a person to look at.
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    int stride = (width * 3 + 3) & ~3;
    std::vector<char> pixels(static_cast<size_t>(stride) * height);
    SelectObject(dc, old);
    GetDIBits(dc, bitmap, 0, height, pixels.data(), &bi, DIB_RGB_COLORS);
    std::string path = std::string(out) + "_" + std::to_string(width) + "x" + std::to_string(height) + ".bmp";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
      BITMAPFILEHEADER fh = {};
      fh.bfType = 0x4D42;
      fh.bfOffBits = sizeof fh + sizeof bi.bmiHeader;
      fh.bfSize = fh.bfOffBits + static_cast<DWORD>(pixels.size());
      std::fwrite(&fh, sizeof fh, 1, f);
      std::fwrite(&bi.bmiHeader, sizeof bi.bmiHeader, 1, f);
      std::fwrite(pixels.data(), 1, pixels.size(), f);
      std::fclose(f);
    }
    old = SelectObject(dc, bitmap);
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(host, screen);
  DeleteScreenFonts();
  DestroyWindow(host);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  int paints = argc > 1 ? _wtoi(argv[1]) : 200;
  if (paints < 1) paints = 1;
  QueryPerformanceFrequency(&Frequency);
  Instance = GetModuleHandleW(nullptr);
  WNDCLASSW wc = {};
  wc.lpfnWndProc = HostProc;
  wc.hInstance = Instance;
  wc.lpszClassName = L"QbPaintBenchHost";
  RegisterClassW(&wc);
  LoadEmbeddedFonts();
  Paint.MainFace = "Bitstream Vera Serif";  // the face the tutor uses under Wine
  StartupMode.clear();
  EnsureColorBrushes();
  ClearScreen();
  // The full page, then the same page without its circle diagram (to show what the diagram costs).
  for (bool diagram : {true, false}) {
    Measure(800, 600, paints, diagram);
    Measure(1600, 1000, paints, diagram);
  }
  return 0;
}
