// qbpaintmark.dll (benchmark support, never shipped): lets qbstartbench see, from outside, when
// a program under test has finished painting its first page. qbstartbench installs the hook for
// every thread of the desktop before it starts the program; the system loads this library into
// each process whose thread creates a window. When a top-level window of the watched class is
// created, the hook subclasses it; after its first WM_PAINT has been handled (sent by
// UpdateWindow or dispatched by a message loop) the time is stored in the shared block and the
// event "QbPaintMarkEvent" is set. The first dialog of the same process is marked the same way.
#include <windows.h>

#include <cwchar>

#include "tools/winbench/paintmark.h"

namespace {

PaintMarkBlock* Block() {
  static PaintMarkBlock* block = nullptr;
  if (!block) {
    HANDLE map = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, kPaintMarkMapping);
    if (!map) return nullptr;
    block = static_cast<PaintMarkBlock*>(MapViewOfFile(map, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(PaintMarkBlock)));
  }
  return block;
}

WNDPROC OriginalPage = nullptr;
WNDPROC OriginalDialog = nullptr;

void Mark(LONGLONG PaintMarkBlock::*slot) {
  PaintMarkBlock* block = Block();
  if (!block || block->*slot != 0) return;
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  block->*slot = now.QuadPart;
  if (HANDLE event = OpenEventW(EVENT_MODIFY_STATE, FALSE, kPaintMarkEvent)) {
    SetEvent(event);
    CloseHandle(event);
  }
}

LRESULT CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT r = CallWindowProcW(OriginalPage, window, message, wParam, lParam);
  if (message == WM_PAINT) Mark(&PaintMarkBlock::PagePainted);
  return r;
}

LRESULT CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT r = CallWindowProcW(OriginalDialog, window, message, wParam, lParam);
  if (message == WM_PAINT) Mark(&PaintMarkBlock::DialogPainted);
  return r;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK QbPaintMarkHook(int code, WPARAM wParam, LPARAM lParam) {
  const CWPSTRUCT* m = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && m && m->message == WM_CREATE) {
    PaintMarkBlock* block = Block();
    LONG_PTR style = GetWindowLongPtrW(m->hwnd, GWL_STYLE);
    if (block && !(style & WS_CHILD) && block->Process == GetCurrentProcessId()) {
      wchar_t name[128] = {0};
      GetClassNameW(m->hwnd, name, 127);
      if (!OriginalPage && std::wcscmp(name, block->PageClass) == 0) {
        OriginalPage = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(m->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PageProc)));
      } else if (!OriginalDialog && std::wcscmp(name, L"#32770") == 0) {
        OriginalDialog = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(m->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DialogProc)));
      }
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
