// Exercise script language: variables, the set text and its reader, expressions, labels,
// jumps and calls, and the interpreter of one script line.
#pragma once
#include <cstdint>
#include <string>

namespace qb {

constexpr int32_t kExprError = 2147483647;
inline bool IsIntVarName(unsigned char c) { return c >= 87 && c <= 126; }
inline bool IsStrVarName(unsigned char c) { return c >= 56 && c <= 122; }

constexpr int kMaxLabels = 100;
struct ScriptLabel { char Name[3] = {0, 0, 0}; int Pos = 0; };
constexpr int kStackSize = 10;

// The interpreter's state, at its start values; ResetScript puts a fresh one in place.
struct ScriptState {
  // Integer variables "W".."~" (codes 87..126) and string variables "8".."z" (codes 56..122),
  // indexed directly by the variable's character code; other slots are unused.
  int32_t IntVar[128] = {};
  std::string StrVar[128];

  // The loaded set's text (unscrambled, then 3000 padding blanks). Positions are 1-based:
  // the byte at position p is ScriptText[p - 1].
  std::string ScriptText;
  int ScriptPos = 1;        // read position, 1-based
  int SetTextSize = 0;      // resource size of the set text
  int SetTextEnd = 1;       // first position after the set's own text (proof fragments go here)
  char CurrentSet = ' ';    // set letter, blank when none
  bool SetLoaded = false;   // a verified set is in memory

  // Label table: the set's labels first (SetLabelCount of them), then the proof engine's.
  ScriptLabel Labels[kMaxLabels];
  int LabelCount = 0, SetLabelCount = 0;

  // Return stack of 10 text positions (0 = empty slot).
  int ReturnStack[kStackSize] = {};

  std::string ScriptLine;        // the line last read
  char CurrentCommand = 0;       // command character of the current line
  std::string CurrentArgument;   // its argument
  bool RunFlag = false;          // whether the current command runs
  char AnswerFlag = 'n';         // 'y' or 'n': outcome of the last match
  bool ScoringGateOpen = true;   // sub-commands "W" close, "X" open
  bool ScriptEnded = false;      // the reader ran past the last line of the text

  // The interpreter's own bookkeeping (script.cpp).
  std::string NotedCondition;         // condition noted for the next line
  bool ConditionNoted = false;
  int ExecuteDepth = 0;               // nesting of ExecuteScriptText
  bool SideBoxSavedWithPage = false;  // k:F hid a shown side box; k:F1 shows it again
};
extern ScriptState Script;

int32_t EvalExpression(const std::string& text);
int32_t DrawRandom();
// Seed the random generator (tests and reproducible runs).
void SeedRandom(unsigned seed);
// Position of a label (first match), 0 when unknown.
int FindLabel(const std::string& name);

// ---------------------------------------------------------------- the script-line syntax
// The one reading of a script line, used by the interpreter and by qbtool lint.
// A line "*N body" or "*NN body" carries a label: one or two bytes after the "*", up to the
// first blank; the body follows that blank (a label line without a blank has an empty body).
// Name of the label of a raw line ("" when none) and its body.
std::string ScriptLineLabel(const std::string& line);
std::string ScriptLineBody(const std::string& line);
// A body "XFC:argument": command letter X, an optional answer flag F ("y" or "n": the line runs
// only when the last match gave that outcome), an optional condition C (an expression; the line
// runs only when it is at least 1), then the argument after the first ":". The shorthands "Y",
// "N", "y", "n" stand for "Ty", "Tn", "ty", "tn". A body without ":" is all argument; one that
// starts with ":" is a continuation line, its argument after that ":".
struct ScriptCommand {
  bool HasCommand = false;  // a ":" after the first byte
  char Letter = 0;          // the command as written (before the shorthands are expanded)
  char Command = 0;         // the command run ("T" or "t" for the shorthands)
  char Flag = 0;            // 'y', 'n' or 0
  std::string Condition;    // "" when none
  std::string Argument;
};
ScriptCommand ParseScriptCommand(const std::string& body);
void NextScriptLine();
void SplitScriptLine();
void RunScriptLine();
// Split and run a line of text as if read from the set (command "x", proof fragments).
void ExecuteScriptText(const std::string& line);
// Reset every piece of interpreter state (tests).
void ResetScript();

}  // namespace qb
