// Problem cycle: the run loop that drives the set script between waiting points, the waiting
// states and run modes, answer submission and the tool-button actions. The window layer calls
// the entry points at the bottom; it never runs script lines itself.
#pragma once
#include <cstdint>
#include <string>

namespace qb {

// Waiting states.
constexpr int kWaitNoProblem = 0;   // next-problem prompt shown
constexpr int kWaitOneKey = 1;      // one-key answer (command "A")
constexpr int kWaitTyped = 10;      // typed answer in the answer box (command "a")
constexpr int kWaitDemo = 77;       // demo mode runs
constexpr int kWaitRunning = 101;   // the script runs (101 and above)
constexpr int kWaitCompletion = 113;
constexpr int kWaitInfo = 199;

// Where the side scratch box of a set stands on the page: from column 1 of line Line, Cells
// wide and Lines high.
struct SideBoxArea {
  int Line, Cells, Lines;
};
SideBoxArea SideBoxPlace(char set);
// How the side box of a set takes text: set P's calculator is one line of at most 40
// characters; the other sets' boxes take several lines (Enter adds rows) without a limit.
struct SideBoxStyle {
  bool Multiline;
  int Limit;  // 0 = no limit
  bool operator==(const SideBoxStyle&) const = default;
};
SideBoxStyle SideBoxStyleFor(char set);

// Recent-problem list, most recent first; 222 marks an empty slot.
constexpr int kRecentCount = 40;
void FillRecentProblems();

// The run loop: runs the script until it waits. Does nothing without a verified set.
void RunScript();

// Script commands that wait.
void OpenAnswerField(const std::string& argument);  // command "a"
// Open the answer field of `width` characters at the cursor and wait for a typed answer.
void OpenAnswerBox(int width);
void WaitOneKey();                                  // command "A"
void EndProblem();                                  // command "q"
void PauseScript();                                 // sub-command "k:R"

// Problem choice without repetition ("k:w") and going back to a recent problem ("k:xn").
void ChooseProblem();
void RecallProblem(int n);
// How "k:w" chose, seen and steered from outside: a tool that plays every listed problem of an
// exercise makes the next choice take the ForcedIndex-th number (y + ForcedIndex mod x), once.
struct ProblemChoiceTrace {
  int32_t ForcedIndex = -1;      // -1: choose as usual
  long Choices = 0;              // times "k:w" ran
  int32_t Count = 0, First = 0;  // x and y at the last "k:w"
};

// The problem cycle's state; ResetCycle puts a fresh one in place (keeping ScriptStepLimit).
struct CycleState {
  int WaitingState = kWaitNoProblem;
  int RunMode = 0;                   // 0 student, 1 demo, 2 finishing the problem
  std::string AnswerText;            // last answer, internal form
  int InputMode = 0;                 // 9..13 listed answers, 30 starred-line digits, 0 none
  bool AnswerBoxRequested = false;   // the script opened the answer field during this run
  int AnswerColumn = 1, AnswerLine = 1, AnswerMaxLen = 0;  // answer field noted by command "a"
  std::string AnswerFromMap, AnswerToMap;                  // answer-box key map (typed form)
  int ChoiceIndex = 0, ShownIndex = 0;  // one-key choice highlight (index, the one on screen)
  bool PromptUp = false;             // the next-problem prompt is shown
  bool FirstProblem = false;         // no problem posed yet since the set started
  bool ScriptStalled = false;        // the last run hit the step limit or ran off the text
  long ScriptStepLimit = 5000000;    // lines one RunScript may run before it gives up (0 = no limit)
  int RecentProblems[kRecentCount] = {};  // most recent first; 222 = empty (FillRecentProblems)
  ProblemChoiceTrace ProblemChoice;
  std::string ToolLetters;           // letters of the tool buttons the script offers ("I", "R", "G", "D", "3")
};
extern CycleState Cycle;

// ---- entry points for the window layer ----
// Enter in the answer box: text in typed form. Converted, trimmed; empty is ignored.
// Returns true when the answer was taken.
bool SubmitAnswer(const std::string& typedText);
// A one-key answer: the answer character (after the shell's highlight/Enter handling).
void SubmitKeyAnswer(const std::string& answer);
// Character typed while waiting for a one-key answer. Applies the "?"->"@" map, Enter
// (answers with the highlighted option), blank (moves the highlight), and "^" filter.
// Returns true when an answer was given (the script then ran).
bool OneKeyAnswer(unsigned char key);
// The answer target: string variable named by the waiting line's first argument character,
// 0 when none.
char AnswerTarget();
// Tool buttons and next problem.
void NextProblem();      // space bar or next-problem button in state 0
void GetAnswer();        // GETANS
void RepeatProblem();    // REPEAT
void DoProblem();        // DOPROB button: finish the problem when "D" is offered
void FinishProblem();    // command 906 and DOPROB: run with empty answers until the problem ends
void RunInfo();          // INFO: the section at label "H"
// Clicking derivation line `line` while typing: returns the new answer-box text (typed form)
// given the box's current text.
std::string TakeLineIntoAnswer(int line, const std::string& boxText);
// Answer-box filter run on every change: previous filtered text, new box text, the key map
// (typed form) and the caret (0-based, moved along with dropped and inserted characters).
// Returns the filtered text (at most kAnswerTextLimit bytes); the caller remembers it as the
// next `previous`. Filtering the result again gives the same text.
constexpr size_t kAnswerTextLimit = 1000;
std::string FilterAnswerText(const std::string& previous, const std::string& text,
                             const std::string& fromMap, const std::string& toMap, int& caret);

// Reset all cycle state (tests, set loading); the step limit stays.
void ResetCycle();

}  // namespace qb
