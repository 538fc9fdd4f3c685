// Answer checking: matching the answer against alternatives (command "m"), the judges and
// normalisations of the "k" sub-commands, multiple choice, truth-value reduction, derivation
// numbering and starring, and circle diagrams.
#pragma once
#include <string>

#include "tutor/engine/meaning.h"

namespace qb {

// The checker's state; ResetChecker puts a fresh one in place.
struct CheckerState {
  // Starred line of a derivation: 99 none; above 70 no line; above 79 stars not drawn.
  int StarLine = 99;
  int StarCount = 4;  // 1..3, 4 and more = none
  // Circle diagrams: the student's (big) and the answer's (small) state, 7 characters "0"/"1"/"X".
  std::string VennState[2];
  // Column of the answer for multiple choice ("k:T" sets it, "k:Q" pads to it).
  int ChoiceAnswerColumn = 0;
  // What the letters of the current problem mean ("k:=" sets it), for the case in words.
  LetterKey Letters;
  // The case the last match in a meaning mode found where the answer and the key differ, as
  // one sentence ("Suppose ...: your answer is true, but the sentence is false."); empty when
  // the answer was accepted, is not a formula, or no case was found in time.
  std::string DifferingCase;
};
extern CheckerState Checker;
// The "click the starred line" question is enabled while RowOptionFlag (catalogue.h) is set:
// sub-command "z" and the first choice of the third settings row turn it on.

// Command "m": match AnswerText against the comma-separated alternatives. Modes 8 to 12 judge
// a formula by meaning (propositional, quantificational, modal, deontic, belief): an
// alternative equal up to operand order and bound-variable letters matches as in mode 4;
// otherwise an answer equivalent to the first alternative (the key) matches it, with the key in
// StrVar backslash; a non-equivalent answer leaves the case where they differ in
// Checker.DifferingCase.
void MatchAnswer(const std::string& argument);
// Command "P": number the next derivation line (empty argument) or give the starring feedback.
void NumberDerivationLine(const std::string& argument);
// The answer to the starred-line question (input mode 30), judged when the run loop restarts.
void StarredLineFeedback();
// Checker sub-commands of "k": "M", "A", "u", "r", "z", "T", "Q", "e", "i", "f", "L", "*", "v",
// "=" (the letter key of the problem, a template: "E=Eve reads/Eve doesn't read;L=...") and
// "!" (write the differing case of the last meaning match from the cursor, wrapped, when it
// fits whole above line 22; the answer flag says whether it was written).
void RunCheckerSubCommand(const std::string& argument);
// Toggle region r (1..7) of the student's circle diagram: "0" -> "1" -> "X" -> "0".
void ToggleVennRegion(int region);
// Reset the checker state and clear the row-option flag (set loading, tests).
void ResetChecker();

}  // namespace qb
