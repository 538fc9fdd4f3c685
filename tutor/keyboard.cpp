// Onscreen keyboard: buttons, their places in both layouts, filtering and key injection.
#include "tutor/keyboard.h"

#include <string>

#include "tutor/engine/shell.h"
#include "tutor/engine/titleline.h"
#include "tutor/mainwindow.h"
#include "tutor/wintext.h"

namespace qb {

namespace {

// One button per entry of Keys, at the same index. All are null while the keyboard is off.
HWND KeyWindows[kKeyCount] = {};
HFONT SymbolKeyFont = nullptr, TextKeyFont = nullptr;
int KeyFontHeight = 0;
std::string ShownMask;  // last mask from RefreshKeyboard ("" = not told yet)

// MainWindow can be unset, the desktop window or destroyed. Keys are only made or moved while it
// is a live window of its own.
bool HaveWindow() { return MainWindow && MainWindow != GetDesktopWindow() && IsWindow(MainWindow); }

// Fonts are rebuilt only when the height changes or one is missing, and the old fonts are deleted
// first. The text font is 4/5 of the height: 25 gives 25 and 20 pixels.
void MakeFonts(int height) {
  if (height == KeyFontHeight && SymbolKeyFont && TextKeyFont) return;
  if (SymbolKeyFont) DeleteObject(SymbolKeyFont);
  if (TextKeyFont) DeleteObject(TextKeyFont);
  SymbolKeyFont = CreateFontW(-height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                              DEFAULT_PITCH, L"QB9999");
  TextKeyFont = CreateFontW(-height * 4 / 5, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                            DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                            ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Bitstream Vera Sans");
  KeyFontHeight = height;
}

bool IsLetterKey(int code) { return code >= 'a' && code <= 'z'; }

// Letter keys take their caption from the code: 'a' (97) shows 'a', or 'A' (65) with capitals on.
std::string KeyCaption(const KeyDef& k) {
  if (IsLetterKey(k.Code)) return std::string(1, static_cast<char>(CapsOn ? k.Code - 32 : k.Code));
  return k.Caption;
}

void ApplyMask() {
  for (int i = 0; i < kKeyCount; ++i) {
    if (!KeyWindows[i]) continue;
    // std::bitset text: the last character is key 0.
    bool show = ShownMask.size() != kKeyCount || ShownMask[kKeyCount - 1 - i] == '1';
    ShowWindow(KeyWindows[i], show ? SW_SHOWNA : SW_HIDE);
  }
}

void Relabel() {
  for (int i = 0; i < kKeyCount; ++i)
    if (KeyWindows[i] && IsLetterKey(Keys[i].Code))
      SetWindowTextBytes(KeyWindows[i], KeyCaption(Keys[i]));
}

// A non-zero vk sends that virtual key; otherwise ch goes as a Unicode character. The key-up
// reuses the same input with KEYEVENTF_KEYUP added, so a Unicode press is also released as
// Unicode.
void Inject(WORD vk, wchar_t ch) {
  INPUT in = {};
  in.type = INPUT_KEYBOARD;
  if (vk) {
    in.ki.wVk = vk;
  } else {
    in.ki.wScan = ch;
    in.ki.dwFlags = KEYEVENTF_UNICODE;
  }
  SendInput(1, &in, sizeof(INPUT));
  in.ki.dwFlags |= KEYEVENTF_KEYUP;
  SendInput(1, &in, sizeof(INPUT));
}

}  // namespace

void PlaceKeyboard() {
  if (!OnscreenKeyboardOn || !HaveWindow() || !KeyWindows[0]) return;
  RECT client;
  GetClientRect(MainWindow, &client);
  // These statics remember the last placement. placedFirst changes when the buttons are recreated,
  // which forces a new layout even at an unchanged size.
  static LONG placedWidth = -1, placedHeight = -1;
  static HWND placedFirst = nullptr;
  if (client.right == placedWidth && client.bottom == placedHeight && placedFirst == KeyWindows[0])
    return;
  placedWidth = client.right;
  placedHeight = client.bottom;
  placedFirst = KeyWindows[0];
  Rect text, kb;
  SplitClientArea(client.right, client.bottom, text, kb);
  Rect keys[kKeyCount];
  KeyRectangles(kb, client.right > client.bottom, keys);
  // Font height is 3/5 of key 0's height. A 40-pixel key gives a 24-pixel symbol font and a
  // 19-pixel text font.
  MakeFonts(keys[0].Height() * 3 / 5);
  HDWP batch = BeginDeferWindowPos(kKeyCount);
  for (int i = 0; i < kKeyCount; ++i) {
    SendMessageW(KeyWindows[i], WM_SETFONT,
                 reinterpret_cast<WPARAM>(Keys[i].Symbol ? SymbolKeyFont : TextKeyFont), FALSE);
    // Once DeferWindowPos fails, the batch is null and the remaining keys only get their font.
    if (batch)
      batch = DeferWindowPos(batch, KeyWindows[i], nullptr, keys[i].Left, keys[i].Top,
                             keys[i].Width(), keys[i].Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (batch) EndDeferWindowPos(batch);
  for (HWND key : KeyWindows) InvalidateRect(key, nullptr, TRUE);
}

void ShowOnscreenKeyboard(bool on) {
  OnscreenKeyboardOn = on;
  if (!HaveWindow()) return;
  if (!on) {
    for (HWND& key : KeyWindows) {
      if (key) DestroyWindow(key);
      key = nullptr;
    }
    // With the mask forgotten, the next set of buttons shows every key until the shell is told
    // again.
    ShownMask.clear();
    return;
  }
  if (!KeyWindows[0]) {
    for (int i = 0; i < kKeyCount; ++i) {
      // Buttons are made hidden at 10x10, with control id 2000 + code. PlaceKeyboard sizes them,
      // and ApplyMask makes them visible.
      KeyWindows[i] = CreateWindowExW(
          0, L"BUTTON", Wide(KeyCaption(Keys[i])).c_str(),
          WS_CHILD | BS_PUSHBUTTON | BS_NOTIFY, 0, 0, 10, 10, MainWindow,
          reinterpret_cast<HMENU>(static_cast<INT_PTR>(kKeyIdBase + Keys[i].Code)), Instance,
          nullptr);
    }
  }
  PlaceKeyboard();
  RefreshKeyboard(true);
  ApplyMask();
}

// Caps and mask are stored even without buttons, so buttons created later take their captions and
// visibility from them.
void ShellShowKeys(const std::string& mask, bool caps) {
  bool relabel = caps != CapsOn;
  CapsOn = caps;
  ShownMask = mask;
  if (!KeyWindows[0]) return;
  Relabel();
  (void)relabel;
  ApplyMask();
}

bool OnKeyboardCommand(int command) {
  if (command < kKeyIdBase || command > 3000) return false;
  const int code = command - kKeyIdBase;
  // Focus returns to the last edit box (or the main window) before injecting, so SendInput types
  // there rather than into the button.
  HWND target = LastEditBox && IsWindow(LastEditBox) ? LastEditBox : MainWindow;
  SetFocus(target);
  // Code 10 only flips capitals and relabels; it sends no key.
  if (code == 10) {
    CapsOn = !CapsOn;
    Relabel();
    return true;
  }
  static const WORD kVirtual[6] = {VK_BACK, VK_RETURN, VK_LEFT, VK_UP, VK_DOWN, VK_RIGHT};
  static const char kSymbolKeys[9] = {0, '-', '&', 'v', '>', '3', '1', '<', '['};
  // Codes 11..16 press navigation keys, e.g. 13 sends VK_LEFT. Codes 1..8 type the character at
  // that index of kSymbolKeys, e.g. 4 types 'v'.
  if (code >= 11 && code <= 16) {
    Inject(kVirtual[code - 11], 0);
  } else if (code >= 1 && code <= 8) {
    Inject(0, static_cast<wchar_t>(kSymbolKeys[code]));
  } else if (IsLetterKey(code)) {
    // With capitals on, 'q' (113) types 'Q' (81). Any other code is typed as the character of that
    // number.
    Inject(0, static_cast<wchar_t>(CapsOn ? code - 32 : code));
  } else {
    Inject(0, static_cast<wchar_t>(code));
  }
  return true;
}

}  // namespace qb
