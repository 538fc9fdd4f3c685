// Exercise sets: loading a set resource (unscramble, verify), preparing it (label table,
// title screen, initial state) and starting its script.
#pragma once
#include <string>

namespace qb {

constexpr int kSetPadding = 3000;  // blanks after the set text; proof fragments go there

// Load the set named by the letter from the program's resources. A blank or 0 does nothing.
// A missing or altered set shows the corrupted-set message and leaves no set loaded.
void LoadSet(char letter);
// Load a plain (unscrambled) set text as set `letter`, without a check value: for qbtool and
// tests. LF or CR LF line ends.
void LoadPlainSet(char letter, const std::string& text);
// Prepare a verified set: variables, label table, title screen, then StartSet.
void InitSet();
// Clear the screen and copy text lines 1 to 23 into ScreenLines.
void ShowTitleScreen();
// Start the script from position 1 and run it until it waits.
void StartSet();
// Build the label table from the set text (part of InitSet; exposed for tests).
void BuildLabelTable();

}  // namespace qb
