// The block shared between qbstartbench and qbpaintmark.dll: which process and window class to
// watch, and the performance-counter times at which its first page and first dialog were painted.
#pragma once
#include <windows.h>

constexpr const wchar_t* kPaintMarkMapping = L"QbPaintMarkBlock";
constexpr const wchar_t* kPaintMarkEvent = L"QbPaintMarkEvent";

struct PaintMarkBlock {
  DWORD Process;           // process id of the program under test
  wchar_t PageClass[64];   // class of its main window
  LONGLONG PagePainted;    // counter after the main window's first WM_PAINT, 0 until then
  LONGLONG DialogPainted;  // counter after the first dialog's first WM_PAINT, 0 until then
};
