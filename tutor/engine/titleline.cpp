// Title line, tool buttons, action button and the onscreen keyboard model.
#include "tutor/engine/titleline.h"
#include "shared/core/text.h"

#include <algorithm>

#include "tutor/engine/alphabet.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/demo.h"
#include "tutor/engine/page.h"
#include "tutor/engine/points.h"
#include "tutor/engine/script.h"
#include "tutor/engine/shell.h"

namespace qb {

// The one shared title-line, action-button and onscreen-keyboard state; ResetTitleLine sets it
// back to its defaults.
TitleLineState TitleLine;

const char* const kNextProblemCaption = "Click button or hit spacebar for next problem";
const char* const kContinueCaption = "Click or spacebar to continue";

namespace {

// Reads the string variable whose name is kRowVars[r]; ComposeTitleText passes rows 0..2 to
// ComposeExerciseCode.
std::string Rows(int r) { return Script.StrVar[static_cast<unsigned char>(kRowVars[r])]; }
}  // namespace

// ------------------------------------------------------------------ title line

std::string ComposeTitleText() {
  // With no set loaded, or a blank or zero letter, the caption text is empty.
  if (!Script.SetLoaded || Script.CurrentSet == ' ' || Script.CurrentSet == 0) return "";
  const bool demo = Cycle.RunMode == 1;
  std::string text = demo ? "DEMO MODE: Set " : "Quibbet Set ";
  text += Script.CurrentSet;
  const std::string rows[3] = {Rows(0), Rows(1), Rows(2)};
  // The exercise code appears only when the first row variable holds text, and without the first
  // character of the composed code.
  if (!rows[0].empty()) {
    text += " (" + ComposeExerciseCode(Script.CurrentSet, rows, Script.IntVar).substr(1) + ")";
  }
  if (demo) {
    text += "  Keys: shift pauses & 1-9 control speed: ";
    // The clamp keeps the speed one digit, so a stored speed of 12 shows as 9.
    text += static_cast<char>('0' + std::clamp(Demo.DemoSpeed, 1, 9));
  } else if (Script.StrVar['s'] != "0") {
    // Points below 0 during a problem become 0 when it ends ("k:l"), and the student is told
    // that an exercise begins at 0: the caption never shows less, so a wrong try does not
    // show as a debt that a right try then seems to repay.
    int32_t points = std::max<int32_t>(Script.IntVar['s'], 0);
    std::string shown = std::to_string(points);
    // Only the first three characters show, so 1234 points appear as 123.
    if (shown.size() > 3) shown = shown.substr(0, 3);
    // A score level of "0" in string variable s selects the "Scoring is OFF" text instead.
    text += " - Score (level " + Script.StrVar['s'] + ") = " + shown;
  } else {
    text += " - Scoring is OFF";
  }
  return text;
}

void UpdateTitleLine() {
  // Run mode 2 and a missing set leave the caption unchanged.
  if (Cycle.RunMode == 2) return;
  if (!Script.SetLoaded) return;
  // In demo mode the script's integer variable s is set to -99 each time the caption is rebuilt.
  if (Cycle.RunMode == 1) Script.IntVar['s'] = -99;
  TitleLine.TitleText = ComposeTitleText();
  // The caption now shows the current points, so the changed-points mark is cleared.
  Points.PointsChanged = false;
  ShellSetCaption(" " + TitleLine.TitleText);
}

// ------------------------------------------------------------------ tool buttons

void SetOfferedTools(const std::string& letters) { Cycle.ToolLetters = letters; }

// Problem number 99, which StartSet stores in integer variable w before the first problem, shows
// no buttons. Otherwise the order is always I, R, G, D, so offered "GI" shows "IG".
std::string ToolButtonsShown(const std::string& offered, int problemNumber) {
  std::string shown;
  if (problemNumber == 99) return shown;
  for (char c : std::string("IRGD"))
    if (offered.find(c) != std::string::npos) shown += c;
  return shown;
}

std::string ToolBitmapName(const std::string& name, int menuHeight) {
  // A menu height of 24 or more picks the "25" bitmap, 20..23 the "20" one, 19 or less the plain
  // name.
  if (menuHeight > 23) return name + "25";
  if (menuHeight > 19) return name + "20";
  return name;
}

int ToolCommand(char letter) {
  // The command posted for each picture button; any other letter gives 0.
  switch (letter) {
    case 'I': return 904;
    case 'R': return 903;
    case 'G': return 901;
    case 'D': return 902;
    default: return 0;
  }
}

void RefreshToolButtons() { ShellSetToolButtons(ToolButtonsShown(Cycle.ToolLetters, Script.IntVar['w'])); }

// ------------------------------------------------------------------ action button

void ShowActionButton(const std::string& caption) {
  // The button stands over the onscreen keyboard: its keys hide while it shows and come back
  // when it goes.
  if (caption == "0") {
    // The shell and the keyboard are touched only when a button was showing. The flag is cleared
    // before RefreshKeyboard, so the filter no longer sees the button and the keys come back.
    const bool was = TitleLine.ActionButtonShown;
    if (was) ShellShowActionButton("0");
    TitleLine.ActionButtonShown = false;
    TitleLine.ActionButtonCaption.clear();
    if (was) RefreshKeyboard();
    return;
  }
  if (caption.size() > 1) {
    // The flag is set and the keyboard refreshed before the shell shows the button, so the keys
    // are hidden first.
    TitleLine.ActionButtonShown = true;
    TitleLine.ActionButtonCaption = caption;
    RefreshKeyboard();
    ShellShowActionButton(caption);
    return;
  }
  // A one-character or empty caption only re-places an existing button; with none showing it does
  // nothing.
  if (TitleLine.ActionButtonShown) ShellShowActionButton("");
}

// ------------------------------------------------------------------ onscreen keyboard

// Row 1: the eight symbol keys (bold forms) and "="; rows 2-7 as on the key table.
const KeyDef Keys[kKeyCount] = {
    {1, "\xF0", 1, 2, true},  {2, "\xF2", 1, 2, true},  {3, "\xF3", 1, 2, true},
    {4, "\xF4", 1, 2, true},  {5, "\xF5", 1, 2, true},  {8, "\xF8", 1, 2, true},
    {7, "\xF7", 1, 2, true},  {6, "\xF6", 1, 2, true},  {'=', "=", 1, 2, false},
    {'(', "(", 2, 2, false},  {')', ")", 2, 2, false},  {':', ":", 2, 2, false},
    {'_', "_", 2, 2, false},  {'?', "?", 2, 2, false},  {'\'', "'", 2, 2, false},
    {'+', "+", 2, 2, false},  {'-', "-", 2, 2, false},  {'*', "*", 2, 2, false},
    {'/', "/", 2, 2, false},  {'1', "1", 3, 2, false},  {'2', "2", 3, 2, false},
    {'3', "3", 3, 2, false},  {'4', "4", 3, 2, false},  {'5', "5", 3, 2, false},
    {'6', "6", 3, 2, false},  {'7', "7", 3, 2, false},  {'8', "8", 3, 2, false},
    {'9', "9", 3, 2, false},  {'0', "0", 3, 2, false},  {'q', "Q", 4, 2, false},
    {'w', "W", 4, 2, false},  {'e', "E", 4, 2, false},  {'r', "R", 4, 2, false},
    {'t', "T", 4, 2, false},  {'y', "Y", 4, 2, false},  {'u', "U", 4, 2, false},
    {'i', "I", 4, 2, false},  {'o', "O", 4, 2, false},  {'p', "P", 4, 2, false},
    {'a', "A", 5, 2, false},  {'s', "S", 5, 2, false},  {'d', "D", 5, 2, false},
    {'f', "F", 5, 2, false},  {'g', "G", 5, 2, false},  {'h', "H", 5, 2, false},
    {'j', "J", 5, 2, false},  {'k', "K", 5, 2, false},  {'l', "L", 5, 2, false},
    {11, "<del", 5, 2, false}, {10, "cap", 6, 2, false}, {'z', "Z", 6, 2, false},
    {'x', "X", 6, 2, false},  {'c', "C", 6, 2, false},  {'v', "V", 6, 2, false},
    {'b', "B", 6, 2, false},  {'n', "N", 6, 2, false},  {'m', "M", 6, 2, false},
    {12, "enter", 6, 5, false}, {32, "space", 7, 13, false}, {13, "<-", 7, 2, false},
    {14, "up", 7, 2, false},  {15, "dn", 7, 2, false},  {16, "->", 7, 2, false},
};

// Key codes 1..8 of the symbol keys index the table; any other code gives 0.
unsigned char SymbolOfKey(int code) {
  static const unsigned char symbols[9] = {0, 0xC0, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8};
  return code >= 1 && code <= 8 ? symbols[code] : 0;
}

void SplitClientArea(int clientWidth, int clientHeight, Rect& textArea, Rect& keyboardArea) {
  // Landscape gives the text 60%: a 1000x600 client splits at x 600. Portrait halves the height:
  // 600x800 splits at y 400.
  if (clientWidth > clientHeight) {
    int split = clientWidth * 6 / 10;
    textArea = {0, 0, split, clientHeight};
    keyboardArea = {split, 0, clientWidth, clientHeight};
  } else {
    int split = clientHeight / 2;
    textArea = {0, 0, clientWidth, split};
    keyboardArea = {0, split, clientWidth, clientHeight};
  }
}

void KeyRectangles(const Rect& area, bool wide, Rect out[kKeyCount]) {
  // A key is 2/21 of the area wide; rows of ten keys leave half a key at each side, the two
  // bottom rows (10.5 keys) fill the width. Rows sit between 20-pixel margins, centred in the
  // 9 (wide) or 8 (tall) key heights the area allows.
  const int width = std::max(area.Width(), 0);
  // For a 400-pixel-high area, wide gives (400 - 40) / 9 = 40 per row and a top 20 + (360 - 280) /
  // 2 = 60 below the area's top; tall gives 45 and 20 + (360 - 315) / 2 = 42.
  const int keyHeight = std::max((area.Height() - 40) / (wide ? 9 : 8), 1);
  const int rowsTop = area.Top + 20 + (keyHeight * (wide ? 9 : 8) - keyHeight * 7) / 2;
  // Positions in quarter keys (width / 42): a row of H half keys starts 21 - H quarters in.
  auto quarterToX = [&](int quarters) { return area.Left + quarters * width / 42; };
  // Rows are numbered 1..7, so index 0 stays unused. Row 1 has 18 halves, rows 2..5 have 20 and
  // rows 6 and 7 have 21.
  int rowHalves[8] = {0};
  for (const KeyDef& k : Keys) rowHalves[k.Row] += k.HalfWidths;
  int used[8] = {0};
  for (int i = 0; i < kKeyCount; ++i) {
    const KeyDef& k = Keys[i];
    // Centring: a row of H halves spans 2H quarters of 42, so it starts at 21 - H. With width 420
    // each quarter is 10 pixels and row 1 starts 30 pixels in; the zero floor keeps any wider row
    // from starting left of the area.
    int start = std::max(21 - rowHalves[k.Row], 0);
    int left = quarterToX(start + 2 * used[k.Row]);
    used[k.Row] += k.HalfWidths;
    int right = quarterToX(start + 2 * used[k.Row]);
    int top = rowsTop + (k.Row - 1) * keyHeight;
    // One pixel is left on every side, so neighbouring keys show a gap.
    out[i] = {left + 1, top + 1, right - 1, top + keyHeight - 1};
  }
}

namespace {

bool Has(const std::string& s, unsigned char c) {
  return s.find(static_cast<char>(c)) != std::string::npos;
}

// True for captions of two or more characters: del, cap, enter, space and the four arrows.
bool IsMultiChar(const KeyDef& k) { return k.Caption[0] != 0 && k.Caption[1] != 0; }

}  // namespace

// forcedCaps is -1 when the caps state is left alone, 1 to force capitals and 0 to force small
// letters.
std::bitset<kKeyCount> FilterKeys(const KeyboardState& st, int& forcedCaps) {
  std::bitset<kKeyCount> shown;
  forcedCaps = -1;
  // While the focus is in the side scratch box, every key shows.
  if (st.FocusInWorkBox) {
    shown.set();
    return shown;
  }
  const bool oneKey = st.WaitingState == 1;
  const bool typed = st.WaitingState == 10;
  // Only waiting state 1 (one key) and 10 (typed answer) show keys, and none show while the action
  // button stands over the keyboard.
  if ((!oneKey && !typed) || st.ActionButton) return shown;

  if (oneKey) {
    // Input mode 30 shows the digit keys and every multi-character key except cap.
    if (st.InputMode == 30) {
      for (int i = 0; i < kKeyCount; ++i) {
        const KeyDef& k = Keys[i];
        bool digit = !IsMultiChar(k) && k.Caption[0] >= '0' && k.Caption[0] <= '9';
        shown[i] = digit || (IsMultiChar(k) && k.Code != 10);
      }
      return shown;
    }
    // The letters a one-key answer may use come from string variables ?, ^ and `, passed through
    // UpperAscii; the checks below test them against the key captions.
    std::string allowed = UpperAscii(st.Question + st.Caret + st.Backquote);
    std::string hidden;
    if (st.Set == 'B' && st.K == 4) allowed += "1234567";
    if ((st.Set == 'B' && st.K == 5) || (st.Set == 'E' && st.K == 2)) hidden += "123456VI";
    if (st.Set == 'D') {
      hidden += "/";
      if (st.K == 0) hidden += "uU";
    }
    for (int i = 0; i < kKeyCount; ++i) {
      const KeyDef& k = Keys[i];
      if (IsMultiChar(k)) {
        // Cap and del are hidden for one-key answers; the other multi-character keys stay.
        shown[i] = k.Code != 10 && k.Code != 11;
      } else if (k.Symbol) {
        // A symbol key shows when the allowed text holds either its symbol byte or its own caption
        // byte.
        shown[i] = Has(allowed, SymbolOfKey(k.Code)) || Has(allowed, k.Caption[0]);
      } else {
        unsigned char c = static_cast<unsigned char>(k.Caption[0]);
        shown[i] = Has(allowed, c) && !Has(hidden, c);
      }
    }
    return shown;
  }

  // Typed answer.
  std::string allowed = UpperAscii(st.At + st.Question + st.FromMap + st.ToMap);
  std::string hidden;
  // Sets L..O hide - 3 7 8 9 0 +, set P hides only _, every other set both lists.
  if (st.Set >= 'L' && st.Set <= 'O') hidden = "-37890+";
  else if (st.Set == 'P') hidden = "_";
  else hidden = "-_37890+";
  if (Has(allowed, 0xC2)) hidden += "*8&7";
  if (Has(allowed, 0xC3)) hidden += "V";
  if (Has(allowed, 0xC6)) hidden += "1";
  for (int i = 0; i < kKeyCount; ++i) {
    const KeyDef& k = Keys[i];
    if (k.Symbol) {
      shown[i] = Has(allowed, SymbolOfKey(k.Code));
    } else if (k.Code == '=') {
      // The = key shows just when = is allowed; the hidden lists never apply to it.
      shown[i] = Has(allowed, '=');
    } else if (!IsMultiChar(k)) {
      unsigned char c = static_cast<unsigned char>(k.Caption[0]);
      shown[i] = Has(allowed, c) && !Has(hidden, c);
    } else {
      bool show = true;
      // Cap hides in sets C and P; set R also hides space, up and dn.
      if ((st.Set == 'C' || st.Set == 'P') && k.Code == 10) show = false;
      if (st.Set == 'R' && (k.Code == 10 || k.Code == 32 || k.Code == 14 || k.Code == 15))
        show = false;
      shown[i] = show;
    }
  }
  // Set C forces capitals; sets P and R force small letters.
  if (st.Set == 'C') forcedCaps = 1;
  if (st.Set == 'P' || st.Set == 'R') forcedCaps = 0;
  return shown;
}

void RefreshKeyboard(bool force) {
  // With the onscreen keyboard off, neither the cached state nor CapsOn changes.
  if (!TitleLine.OnscreenKeyboardOn) return;
  KeyboardState st;
  st.FocusInWorkBox = TitleLine.FocusInWorkBox;
  st.WaitingState = Cycle.WaitingState;
  st.ActionButton = TitleLine.ActionButtonShown;
  st.InputMode = Cycle.InputMode;
  st.Set = Script.CurrentSet;
  st.K = Script.IntVar['k'];
  st.Question = Script.StrVar['?'];
  st.At = Script.StrVar['@'];
  st.Caret = Script.StrVar['^'];
  st.Backquote = Script.StrVar['`'];
  st.FromMap = Cycle.AnswerFromMap;
  st.ToMap = Cycle.AnswerToMap;
  int forcedCaps = -1;
  std::bitset<kKeyCount> shown = FilterKeys(st, forcedCaps);
  // A forced caps state reaches CapsOn even when the shell call below is skipped.
  if (forcedCaps >= 0) TitleLine.CapsOn = forcedCaps == 1;
  // KeysApplied makes the first call always reach the shell; later calls skip it unless forced or
  // the keys or the forced caps changed.
  if (!force && TitleLine.KeysApplied && shown == TitleLine.LastShownKeys && forcedCaps == TitleLine.LastForcedCaps) return;
  TitleLine.LastShownKeys = shown;
  TitleLine.LastForcedCaps = forcedCaps;
  TitleLine.KeysApplied = true;
  // std::bitset::to_string writes key 0 last, the order ShellShowKeys expects.
  ShellShowKeys(shown.to_string(), TitleLine.CapsOn);
}

// ------------------------------------------------------------------ side scratch box

std::string WorkBoxText(const std::string& argument) {
  // An argument whose second character names a string variable shows that variable's text instead
  // of the derivation.
  if (argument.size() >= 2 && IsStrVarName(static_cast<unsigned char>(argument[1])))
    return Script.StrVar[static_cast<unsigned char>(argument[1])];
  // The derivation occupies screen lines 2 .. IntVar "l" (line n + 1 holds derivation line n);
  // the last of them is the line being worked on.
  int last = std::clamp<int>(Script.IntVar['l'], 1, kPageLines - 2);
  std::string text;
  int lines = 0;
  for (int line = 2; line <= last; ++line) {
    std::string s = Page.ScreenLines[line];
    for (char& c : s)
      if (static_cast<unsigned char>(c) == 0xAA || static_cast<unsigned char>(c) == 0xCE) c = ' ';
    size_t a = s.find_first_not_of(' ');
    size_t b = s.find_last_not_of(' ');
    s = a == std::string::npos ? "" : s.substr(a, b - a + 1);
    // The ";" marks the line being worked on; lines are joined with CR LF as ShellFillWorkBox
    // takes them.
    if (line == last) s += ";";
    if (!text.empty()) text += "\r\n";
    text += s;
    ++lines;
  }
  // Set E pads with empty lines in front up to nine lines: three derivation lines get six CR LF
  // pairs ahead of them.
  if (Script.CurrentSet == 'E') {
    std::string pad;
    for (; lines < 9; ++lines) pad += "\r\n";
    text = pad + text;
  }
  return text;
}

void ResetTitleLine() { TitleLine = TitleLineState{}; }

}  // namespace qb
