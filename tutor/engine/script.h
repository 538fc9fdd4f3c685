// Exercise script language: variables, the set text and its reader, expressions, labels,
// jumps and calls, and the interpreter of one script line.
#pragma once
#include <cstdint>
#include <string>

namespace qb {

// Integer variables "W".."~" (codes 87..126) and string variables "8".."z" (codes 56..122),
// indexed directly by the variable's character code; other slots are unused.
extern int32_t IntVar[128];
extern std::string StrVar[128];
inline bool IsIntVarName(unsigned char c) { return c >= 87 && c <= 126; }
inline bool IsStrVarName(unsigned char c) { return c >= 56 && c <= 122; }

constexpr int32_t kExprError = 2147483647;

// The loaded set's text (unscrambled, then 3000 padding blanks). Positions are 1-based:
// the byte at position p is ScriptText[p - 1].
extern std::string ScriptText;
extern int ScriptPos;        // read position, 1-based
extern int SetTextSize;      // resource size of the set text
extern int SetTextEnd;       // first position after the set's own text (proof fragments go here)
extern char CurrentSet;      // set letter, blank when none
extern bool SetLoaded;       // a verified set is in memory

// Label table: the set's labels first (SetLabelCount of them), then the proof engine's.
constexpr int kMaxLabels = 100;
struct ScriptLabel { char Name[3] = {0, 0, 0}; int Pos = 0; };
extern ScriptLabel Labels[kMaxLabels];
extern int LabelCount, SetLabelCount;

// Return stack of 10 text positions (0 = empty slot).
constexpr int kStackSize = 10;
extern int ReturnStack[kStackSize];

extern std::string ScriptLine;      // the line last read
extern char CurrentCommand;         // command character of the current line
extern std::string CurrentArgument; // its argument
extern bool RunFlag;                // whether the current command runs
extern char AnswerFlag;             // 'y' or 'n': outcome of the last match
extern bool ScoringGateOpen;        // sub-commands "W" close, "X" open
extern bool ScriptEnded;            // the reader ran past the last line of the text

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
