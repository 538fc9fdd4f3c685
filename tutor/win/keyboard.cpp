// Onscreen keyboard: buttons, their places in both layouts, filtering and key injection.
#include "tutor/win/keyboard.h"

#include <algorithm>
#include <string>

#include "tutor/engine/shell.h"
#include "tutor/engine/titleline.h"
#include "tutor/win/appstate.h"
#include "tutor/win/input.h"
#include "shared/win/wintext.h"

namespace qb {

namespace {

HWND KeyWindows[kKeyCount] = {};
// Key fonts by kind of caption: 0 the symbol keys, 1 one character, 2 a word ("<del",
// "enter", ...). Each is fitted on its own, so a long word never shrinks the letters.
HFONT KeyFonts[3] = {nullptr, nullptr, nullptr};
int KeyFontHeights[3] = {0, 0, 0};
std::string ShownMask;  // last mask from RefreshKeyboard ("" = not told yet)

bool HaveWindow() { return MainWindow && MainWindow != GetDesktopWindow() && IsWindow(MainWindow); }

bool IsLetterKey(int code) { return code >= 'a' && code <= 'z'; }

int FontKind(const KeyDef& k) {
  if (k.Symbol) return 0;
  return k.Caption[0] != 0 && k.Caption[1] != 0 ? 2 : 1;
}

HFONT MakeFont(int kind, int height) {
  if (KeyFonts[kind] && KeyFontHeights[kind] == height) return KeyFonts[kind];
  if (KeyFonts[kind]) DeleteObject(KeyFonts[kind]);
  KeyFonts[kind] =
      kind == 0 ? CreateFontW(-height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                              DEFAULT_PITCH, L"QB9999")
                : CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                              DEFAULT_PITCH | FF_SWISS, L"Bitstream Vera Sans");
  KeyFontHeights[kind] = height;
  return KeyFonts[kind];
}

// The fonts: three fifths of the key height for the symbols (four fifths of that for text),
// made smaller where a caption would not fit its key's width. A wide window has narrow, tall
// keys, where "<del" and "cap" must still show whole.
void FitFonts(const Rect keys[kKeyCount]) {
  const int symbolHeight = std::max(keys[0].Height() * 3 / 5, 6);
  const int start[3] = {symbolHeight, std::max(symbolHeight * 4 / 5, 6),
                        std::max(symbolHeight * 4 / 5, 6)};
  HDC dc = GetDC(MainWindow);
  for (int kind = 0; kind < 3; ++kind) {
    HFONT font = MakeFont(kind, start[kind]);
    long long worst = 1000;  // the smallest room/needed width, in thousandths
    for (int i = 0; dc && i < kKeyCount; ++i) {
      if (FontKind(Keys[i]) != kind) continue;
      // Letters are measured as capitals, the wider form.
      std::string caption = IsLetterKey(Keys[i].Code)
                                ? std::string(1, static_cast<char>(Keys[i].Code - 32))
                                : std::string(Keys[i].Caption);
      std::wstring text = Wide(caption);
      HGDIOBJ old = SelectObject(dc, font);
      SIZE size = {0, 0};
      GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
      SelectObject(dc, old);
      const int room = keys[i].Width() - 8;  // the button's edges and a little air
      if (size.cx > 0) worst = std::min(worst, std::max(room, 1) * 1000LL / size.cx);
    }
    if (worst < 1000) MakeFont(kind, std::max(static_cast<int>(start[kind] * worst / 1000), 6));
  }
  if (dc) ReleaseDC(MainWindow, dc);
}

std::string KeyCaption(const KeyDef& k) {
  if (IsLetterKey(k.Code)) return std::string(1, static_cast<char>(TitleLine.CapsOn ? k.Code - 32 : k.Code));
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

// Where a key press goes: the side box while the student works in it, the answer box while it
// is open, and otherwise the page (one-key answers, the next problem). An edit box that is
// hidden never gets it: typing would vanish there and the focus would stay out of reach of
// the physical keyboard too.
HWND KeyTarget() {
  if (TitleLine.FocusInWorkBox && LastEditBox == WorkBox && WorkBox && IsWindowVisible(WorkBox))
    return WorkBox;
  if (AnswerBoxShown && AnswerBox && IsWindowVisible(AnswerBox)) return AnswerBox;
  return MainWindow;
}

}  // namespace

void PlaceKeyboard() {
  if (!TitleLine.OnscreenKeyboardOn || !HaveWindow() || !KeyWindows[0]) return;
  RECT client;
  GetClientRect(MainWindow, &client);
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
  FitFonts(keys);
  HDWP batch = BeginDeferWindowPos(kKeyCount);
  for (int i = 0; i < kKeyCount; ++i) {
    SendMessageW(KeyWindows[i], WM_SETFONT,
                 reinterpret_cast<WPARAM>(KeyFonts[FontKind(Keys[i])]), FALSE);
    if (batch)
      batch = DeferWindowPos(batch, KeyWindows[i], nullptr, keys[i].Left, keys[i].Top,
                             keys[i].Width(), keys[i].Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (batch) EndDeferWindowPos(batch);
  for (HWND key : KeyWindows) InvalidateRect(key, nullptr, TRUE);
}

void ShowOnscreenKeyboard(bool on) {
  TitleLine.OnscreenKeyboardOn = on;
  if (!HaveWindow()) return;
  if (!on) {
    for (HWND& key : KeyWindows) {
      if (key) DestroyWindow(key);
      key = nullptr;
    }
    ShownMask.clear();
    return;
  }
  if (!KeyWindows[0]) {
    for (int i = 0; i < kKeyCount; ++i) {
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

void ShellShowKeys(const std::string& mask, bool caps) {
  bool relabel = caps != TitleLine.CapsOn;
  TitleLine.CapsOn = caps;
  ShownMask = mask;
  if (!KeyWindows[0]) return;
  Relabel();
  (void)relabel;
  ApplyMask();
}

bool IsKeyboardKey(HWND window) {
  if (!window) return false;
  for (HWND key : KeyWindows)
    if (key == window) return true;
  return false;
}

bool OnKeyboardCommand(int command) {
  if (command < kKeyIdBase || command > 3000) return false;
  const int code = command - kKeyIdBase;
  SetFocus(KeyTarget());
  if (code == 10) {
    TitleLine.CapsOn = !TitleLine.CapsOn;
    Relabel();
    return true;
  }
  static const WORD kVirtual[6] = {VK_BACK, VK_RETURN, VK_LEFT, VK_UP, VK_DOWN, VK_RIGHT};
  static const char kSymbolKeys[9] = {0, '-', '&', 'v', '>', '3', '1', '<', '['};
  if (code >= 11 && code <= 16) {
    Inject(kVirtual[code - 11], 0);
  } else if (code >= 1 && code <= 8) {
    Inject(0, static_cast<wchar_t>(kSymbolKeys[code]));
  } else if (IsLetterKey(code)) {
    Inject(0, static_cast<wchar_t>(TitleLine.CapsOn ? code - 32 : code));
  } else {
    Inject(0, static_cast<wchar_t>(code));
  }
  return true;
}

}  // namespace qb
