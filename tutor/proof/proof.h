// Proof engine: reads the proof back from the page, works out every acceptable next line and
// the typical wrong ones, and answers the exercise script with labelled script fragments
// written after the set text, a hint, a model answer and the demo answers.
// The page is the proof's only store; nothing but the results below outlives a request.
#pragma once
#include <string>
#include <vector>

namespace qb {

// ---------------------------------------------------------------- proof table (ReadProof)
constexpr int kProofLines = 21;     // page lines a proof may use
constexpr int kMaxAssumptions = 4;  // live assumptions the table (and the star columns) hold

// The proof table, as ReadProof finds it on the page; every reading starts from a fresh one.
struct ProofState {
  // Indexed by page line 1..LastLine (index 0 unused).
  std::string Wff[kProofLines + 2];          // formula, internal form, no blanks or marks
  std::string WorldPrefix[kProofLines + 2];  // "W", "D", belief letters; empty = actual world
  char Kind[kProofLines + 2] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
                                             // kind letter; blank when the line has no formula
  int OpPos[kProofLines + 2] = {};           // 1-based position of the main operator, or 0
  bool Live[kProofLines + 2] = {};           // not blocked off and not the problem's conclusion
  bool Usable[kProofLines + 2] = {};         // live, not starred, not the line being starred
  bool FirstOfWorld[kProofLines + 2] = {};   // live and first live line of its world
  int ConclusionLine = 0, LastLine = 0, AssumptionDepth = 0;
  // Set when the proof has more live assumptions than the table holds.
  bool AssumptionOverflow = false;
  int LiveAssumptions[kMaxAssumptions + 1] = {};  // [1..AssumptionDepth], outermost first
  std::string OldLetters, LiveLetters;  // constants "a".."u" in any / in live lines, sorted
};
static_assert(kProofLines + 2 == 23, "ProofState::Kind starts with one blank per line");
extern ProofState Proof;

// ---------------------------------------------------------------- results of a step request
// Fragment space after the set text that a request may fill (raised from 3000 bytes).
constexpr int kFragmentSpace = 16000;
struct ProofResultState {
  std::string AcceptedList;  // comma-separated accepted answers; k-th belongs to "!"+letter k
  std::string TrapList;      // comma-separated wrong answers; k-th belongs to ":"+letter k
  int ModelSource1 = 0, ModelSource2 = 0;  // proof numbers the model answer came from, 0 = none
  // Endless-loop watch 0..3; in state 3 the checker takes any answer as "REFUTE".
  int LoopWatch = 0;
  // Demo answers prepared by the last request (also handed to the demo module).
  std::string PreparedRightAnswer, PreparedWrongAnswer;
  // Set when the last request had to leave out offers or traps that did not fit.
  bool RequestOverflow = false;
  // Step requests made since the program started (qbtool prove counts steps with it).
  long ProofRequests = 0;
  // Reserved letters table: position k of "DORVW" holds the letter standing for it after
  // renaming a pasted argument (ConvertPastedArgument sets it, CopyProofText reads it).
  std::string ReservedLetters = "DORVW";
};
extern ProofResultState ProofResult;

// The proof table and the results of the last request back to their start values (the
// request counter ProofRequests keeps counting, and the reserved letters of the last pasted
// argument stay).
void ResetProof();

// ---------------------------------------------------------------- entry points
// Lay out a new proof problem on the page ("." separated formulas; a final "." keeps the order)
// and move the script to the label "!".
void SetUpProblem(const std::string& problem);
// Script command "p": one step request (the interpreter runs SetUpProblem first when the
// line has a problem text). Rebuilds the fragments, labels and lists of the previous request.
void ProofStep();
// Why a typed line that the last step request neither accepted nor trapped is refused: one or
// two short lines naming the rule it looks like and what that rule lacks here.
std::vector<std::string> RefusalReasons(const std::string& typed);
// Script command "k:?" + variable: writes the reasons for the line held in that string
// variable at the cursor, as "t:" lines.
void ExplainRefusedLine(char answerVar);
// Script command "s": remove the emphasis marks 0xBE from every screen line.
void UnemphasizeLine();
// Remove 0xBE from one page line and write it back at column 1.
void UnemphasizeLine(int pageLine);

// ---------------------------------------------------------------- helpers of the proof table
void ReadProof();
// Page form of an internal text: blanks around two-place connectives, after "asm:" and the prefix.
std::string DisplayForm(const std::string& text);
// Drop a leading 0xC0, or put one in front.
std::string Contradictory(const std::string& formula);
// Number shown for a page line: page line - 1 below the conclusion, else the page line.
int ProofNumber(int pageLine);
std::string RemoveEmphasis(const std::string& text);
// Remove every blank and every 0xAA.
std::string CompactText(const std::string& text);
// Some live line holds exactly this formula in the world of page line t.
bool HaveLine(const std::string& formula, int t);
// Kind and main-operator position of a formula (classification of ReadProof).
void ClassifyFormula(const std::string& s, char& kind, int& opPos);
std::string LeftPart(int t);
std::string RightPart(int t);
// The formula (internal form, no blanks) follows the notation: connectives, quantifiers,
// modal, deontic and belief operators, identities, letters with their terms.
bool IsWellFormed(const std::string& formula);
// The not-identical sign (0xE0) between two terms written as the proof writes it: "a" 0xE0 "b"
// becomes 0xC0 "a=b".
std::string NotIdenticalAsNegation(const std::string& text);
// Length of the world prefix at the front of a compact line text.
int WorldPrefixLength(const std::string& s);

// ---------------------------------------------------------------- fragment writer
// Append one script line at the write position (after the set text).
void EmitLine(const std::string& text);
// Accepted answer with its label "!"+letter; the fragment lines follow with EmitLine.
void OfferStep(const std::string& answer, int source1, int source2);
// Wrong answer with its label ":"+letter; the fragment lines follow with EmitLine.
void OfferTrap(const std::string& wrongAnswer);

// ---------------------------------------------------------------- argument exchange
// The reserved letters table (ProofResult.ReservedLetters): position k of "DORVW" holds the
// letter standing for it after renaming.
// Turn a pasted argument (any layout, one formula per line) into a problem text ending in ".".
std::string ConvertPastedArgument(const std::string& clipboardText);
// Page lines 1..21 as tab-separated text for a word processor.
std::string CopyProofText();

// ---------------------------------------------------------------- proving headlessly
// Runs PROBLEM (internal form) with the proof driver text as set `set`, finishing it the way
// DOPROB does (every step takes the model answer), as problem number `problemNumber` (IntVar
// "w", which arms the endless-loop watch in some sets). Result "VALID", "INVALID", "LOOP" (the endless-loop watch ended it) or "STUCK".
// The travel data of the run stay in StrVar "k" and "K" and IntVar "k".
struct ProofRun {
  std::string Result;
  int Steps = 0;
};
ProofRun ProveArgument(const std::string& problem, char set, const std::string& driverText,
                       int problemNumber = 0);
// The proof driver (resources/sets/proof-driver.qbs, a set source that proof sets include with
// "@include proof-driver.qbs") as set text; empty when it cannot be read.
std::string ProofDriverText(const std::string& setsFolder);

}  // namespace qb
