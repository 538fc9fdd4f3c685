// Title line (window caption), tool buttons, action button and the onscreen keyboard model.
// The Win32 side (tutor/buttons.cpp, tutor/keyboard.cpp) draws what is computed here.
#pragma once
#include <bitset>
#include <string>

namespace qb {

// ---- title line ----
// Caption text without its leading blank, e.g. "Quibbet Set A (EM) - Score (level 5) = 40".
// Empty when no set is loaded. Pure apart from reading the engine's variables.
std::string ComposeTitleText();
// Recompose the caption (nothing in run mode 2 or with no set loaded). In demo mode the points
// are set to -99.
void UpdateTitleLine();

// ---- tool buttons ----
// Script sub-command "k:oLETTERS": the tool buttons offered ("I", "R", "G", "D").
void SetOfferedTools(const std::string& letters);
// Letters of the picture buttons to put on the menu bar, in menu order (INFO, REPEAT, GETANS,
// DOPROB = "IRGD"), for the offered letters and the problem number (99 = none yet: no buttons).
std::string ToolButtonsShown(const std::string& offered, int problemNumber);
// Bitmap resource of a tool button for the system's menu height: NAME25 above 23 pixels,
// NAME20 above 19, else NAME.
std::string ToolBitmapName(const std::string& name, int menuHeight);
// Menu command of a tool-button letter (I 904, R 903, G 901, D 902), 0 for others.
int ToolCommand(char letter);
// Put the offered picture buttons on the menu bar (ShellSetToolButtons).
void RefreshToolButtons();

// ---- action button ----
extern const char* const kNextProblemCaption;  // "Click button or hit spacebar for next problem"
extern const char* const kContinueCaption;     // "Click or spacebar to continue"
// A caption longer than one character replaces the button; "0" removes it; anything else just
// re-places an existing button.
void ShowActionButton(const std::string& caption);

// ---- onscreen keyboard ----
constexpr int kKeyCount = 63;
constexpr int kKeyIdBase = 2000;  // control id = 2000 + key code
struct KeyDef {
  int Code;             // code sent (control id - 2000)
  const char* Caption;  // caption bytes (symbol keys: the bold symbol byte)
  int Row;              // 1..7
  int HalfWidths;       // width in half keys (2 = one key)
  bool Symbol;          // drawn with the symbol font
};
extern const KeyDef Keys[kKeyCount];
// Symbol byte that shows symbol key 1..8 (0xC0, 0xC2, 0xC3, 0xC4, 0xC5, 0xC8, 0xC7, 0xC6).
unsigned char SymbolOfKey(int code);

struct Rect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};
// Split of the client area with the keyboard on: wider than tall puts the text in the left 6/10
// and the keyboard in the right 4/10, otherwise the text on top and the keyboard below.
void SplitClientArea(int clientWidth, int clientHeight, Rect& textArea, Rect& keyboardArea);
// Rectangles of the 63 keys in a keyboard area (wide = the window is wider than tall).
void KeyRectangles(const Rect& area, bool wide, Rect out[kKeyCount]);

// What the filter looks at; RefreshKeyboard fills it from the engine's state.
struct KeyboardState {
  bool FocusInWorkBox = false;
  int WaitingState = 0;
  bool ActionButton = false;
  int InputMode = 0;
  char Set = ' ';
  int K = 0;                 // IntVar "k"
  std::string Question;      // StrVar "?"
  std::string At;            // StrVar "@"
  std::string Caret;         // StrVar "^"
  std::string Backquote;     // StrVar "`"
  std::string FromMap, ToMap;  // answer-box key maps (typed form)
};
// Keys to show; forcedCaps becomes 1 (capitals), 0 (small letters) or -1 (unchanged).
std::bitset<kKeyCount> FilterKeys(const KeyboardState& state, int& forcedCaps);

// Title line, action button and keyboard state; ResetTitleLine puts a fresh one in place.
struct TitleLineState {
  // The text last composed by UpdateTitleLine (the shell shows it again after menu browsing).
  std::string TitleText;
  bool ActionButtonShown = false;
  std::string ActionButtonCaption;
  bool OnscreenKeyboardOn = false;  // setting "Touch"
  bool CapsOn = false;              // letter keys show capitals
  bool FocusInWorkBox = false;      // the side scratch box has the focus (set by the shell)
  // What RefreshKeyboard last told the shell (titleline.cpp).
  std::bitset<kKeyCount> LastShownKeys;
  bool KeysApplied = false;
  int LastForcedCaps = -1;
};
extern TitleLineState TitleLine;

// Show only the keys the current answer can use (after every script run and set load).
// Does nothing with the keyboard off; the shell is only told when the shown keys change.
// force=true tells the shell again even when nothing changed (keyboard just created).
void RefreshKeyboard(bool force = false);

// ---- side scratch box ----
// Text for sub-command "k:t": the derivation lines on the screen (0xAA and 0xCE as blanks,
// trimmed, ";" marking the current line; set E padded to 9 lines), or with a variable
// character argument that string variable.
std::string WorkBoxText(const std::string& argument);

// Reset title, button and keyboard state (tests).
void ResetTitleLine();

}  // namespace qb
