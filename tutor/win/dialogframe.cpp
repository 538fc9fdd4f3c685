// Common frame of the tutor's settings dialogs.
#include "tutor/win/dialogframe.h"

#include <mmsystem.h>
#include <shellapi.h>

#include "resources/tutor/resource.h"
#include "tutor/win/colors.h"
#include "tutor/engine/settingsmodel.h"
#include "tutor/win/appstate.h"
#include "shared/win/wintext.h"

namespace qb {

// Its caption receives the volume read-out; when it is null or no longer a window, ChangeVolume
// writes to the main window instead.
HWND VolumeCaptionWindow = nullptr;

namespace {

// Installed at most once by BeginTutorDialog, and removed only by EndTutorDialog of the dialog
// held in ForwardingDialog.
HHOOK FilterHook = nullptr;
// Only messages whose top-level window is this dialog are filtered; while it is null the hook
// passes everything on.
HWND ForwardingDialog = nullptr;
// Last volume set, for the read-out when the device cannot be read.
int LastVolume = 32768;

// Keys typed in the forwarding dialog's modal loop (any of its controls) reach the main window
// as commands before the dialog manager sees them.
LRESULT CALLBACK DialogKeyFilter(int code, WPARAM wParam, LPARAM lParam) {
  // A negative code must go straight to the next hook. lParam carries the MSG that the modal loop
  // is about to process.
  if (code >= 0 && ForwardingDialog && lParam) {
    MSG* msg = reinterpret_cast<MSG*>(lParam);
    // GA_ROOT maps a message sent to any control back to its dialog, so keys typed in an edit box
    // or on a button are caught too.
    HWND root = msg->hwnd ? GetAncestor(msg->hwnd, GA_ROOT) : nullptr;
    if (root == ForwardingDialog) {
      if (msg->message == WM_SYSKEYDOWN) {
        int command = 0;
        switch (msg->wParam) {
          case VK_BACK: command = CMD_VOLUMECONTROL; break;
          case VK_OEM_MINUS: case VK_SUBTRACT: command = CMD_VOLUMEDOWN; break;
          case VK_OEM_PLUS: case VK_ADD: command = CMD_VOLUMEUP; break;
          default: break;
        }
        if (command) {
          SendMessageW(MainWindow, WM_COMMAND, command, 0);
          // A nonzero return tells the modal loop that the message is handled, so the dialog
          // manager never processes it.
          return 1;
        }
      } else if (msg->message == WM_SYSCHAR &&
                 (msg->wParam == '-' || msg->wParam == '=' || msg->wParam == '+' || msg->wParam == 8)) {
        // An Alt key also produces WM_SYSCHAR; Backspace arrives here as character 8.
        return 1;  // the key-down was forwarded already: no mnemonic search, no beep
      } else if (msg->message == WM_MOUSEWHEEL && (GET_KEYSTATE_WPARAM(msg->wParam) & MK_CONTROL)) {
        // A delta above zero steps up and zero or below steps down: one step per message, whatever
        // the size of the delta.
        ChangeVolume(GET_WHEEL_DELTA_WPARAM(msg->wParam) > 0);
        return 1;
      }
    }
  }
  return CallNextHookEx(FilterHook, code, wParam, lParam);
}

}  // namespace

void PlaceTutorDialog(HWND dialog) {
  // Nothing is moved while MainWindow is still null, the desktop, or destroyed.
  if (!dialog || !MainWindow || !IsWindow(MainWindow) || MainWindow == GetDesktopWindow()) return;
  RECT main, box;
  GetWindowRect(MainWindow, &main);
  GetWindowRect(dialog, &box);
  PlaceRect m{main.left, main.top, main.right, main.bottom};
  int left = 0, top = 0;
  bool startup = StartupMode == "@" || StartupMode == "!";
  // PlaceDialogBox works on plain numbers (main window rectangle, dialog size, full-screen size,
  // caption height) and hands back the left and top corner.
  PlaceDialogBox(m, box.right - box.left, box.bottom - box.top, GetSystemMetrics(SM_CXFULLSCREEN),
                 GetSystemMetrics(SM_CYFULLSCREEN), GetSystemMetrics(SM_CYCAPTION), startup, left, top);
  // The dialog is only moved; its size, z-order and activation stay as they are.
  SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void BeginTutorDialog(HWND dialog, bool forwardVolumeKeys) {
  ShowingDialog = dialog;
  PlaceTutorDialog(dialog);
  if (forwardVolumeKeys) {
    ForwardingDialog = dialog;
    // The hook is per thread. A second forwarding dialog takes over ForwardingDialog but reuses
    // the installed hook.
    if (!FilterHook) FilterHook = SetWindowsHookExW(WH_MSGFILTER, DialogKeyFilter, nullptr, GetCurrentThreadId());
  }
}

void EndTutorDialog(HWND dialog) {
  if (ShowingDialog == dialog) ShowingDialog = nullptr;
  // Only the end of the forwarding dialog itself removes the hook; ending any other dialog leaves
  // forwarding in place.
  if (ForwardingDialog == dialog) {
    ForwardingDialog = nullptr;
    if (FilterHook) UnhookWindowsHookEx(FilterHook);
    FilterHook = nullptr;
  }
}

bool TutorDialogColor(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  switch (message) {
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX: {
      // A dialog may paint before any scheme has created the brushes.
      EnsureColorBrushes();
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, RGB(0, 0, 128));
      SetBkColor(dc, DialogColor);
      // For these messages the returned brush fills the background, so the dialog and its controls
      // show in DialogColor.
      result = reinterpret_cast<INT_PTR>(DialogBrush);
      return true;
    }
    default:
      (void)lParam;
      return false;
  }
}

void ChangeVolume(bool up) {
  DWORD packed = 0;
  // LastVolume is the read-out when the device cannot be read, and it starts at a fixed value
  // until the first change.
  int value = LastVolume;
  if (waveOutGetVolume(reinterpret_cast<HWAVEOUT>(static_cast<UINT_PTR>(0)), &packed) == MMSYSERR_NOERROR)
    value = VolumeAverage(packed);
  value = VolumeStep(value, up);
  LastVolume = value;
  // The same value goes into the low (left) and high (right) word, so both channels end equal.
  DWORD both = static_cast<DWORD>(value) | (static_cast<DWORD>(value) << 16);
  waveOutSetVolume(reinterpret_cast<HWAVEOUT>(static_cast<UINT_PTR>(0)), both);
  midiOutSetVolume(reinterpret_cast<HMIDIOUT>(static_cast<UINT_PTR>(0)), both);
  HWND target = VolumeCaptionWindow && IsWindow(VolumeCaptionWindow) ? VolumeCaptionWindow : MainWindow;
  if (target && target != GetDesktopWindow()) SetWindowTextBytes(target, VolumeCaption(value));
}

namespace {
bool StartQuietly(const wchar_t* program) {
  SHELLEXECUTEINFOW info = {};
  info.cbSize = sizeof(info);
  // SEE_MASK_FLAG_NO_UI keeps the system from showing an error box, so a program that cannot start
  // only yields false.
  info.fMask = SEE_MASK_FLAG_NO_UI;
  info.hwnd = MainWindow;
  info.lpVerb = L"open";
  info.lpFile = program;
  info.nShow = SW_SHOWNORMAL;
  return ShellExecuteExW(&info) != FALSE;
}
}  // namespace

void OpenVolumeControl() {
  // sndvol.exe is tried only when sndvol32.exe fails to start.
  if (!StartQuietly(L"sndvol32.exe")) StartQuietly(L"sndvol.exe");
}

}  // namespace qb
