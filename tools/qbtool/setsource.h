// Set sources for the qbtool commands: the set text built from a source file exactly as pack
// builds it (includes from the file's folder, the same character mapping), and one headless
// start of the engine on a set text.
#pragma once
#include <string>
#include <vector>

#include "tutor/engine/setcode.h"

namespace qbtool {

struct SetSource {
  char Letter = 0;                       // from a file named "X.qbs", else 0
  std::string Text;                      // the set text, CR LF line ends
  std::vector<qb::SourcePlace> Places;   // source file and line of every text line
};

// The source of set `letter` in `folder`: "folder/X.qbs".
std::string SetSourcePath(const std::string& folder, char letter);
// Builds the set text of the source at `path`. False with a one-line message.
bool ReadSetSource(const std::string& path, SetSource& source, std::string& error);
// "FILE:LINE" of line `line` (from 1) of the set text; "FILE:0" for the text as a whole.
std::string PlaceOf(const SetSource& source, const std::string& path, int line);

// Puts the engine and the headless outside world back to their start, with the student's
// names and the scoring level set, then loads the text as set `letter` and runs it to its
// first wait, as the tutor does after loading a set. The random numbers start from `seed`.
void StartSetHeadless(char letter, const std::string& text, char level = '9', unsigned seed = 1);

// Chooses exercise `code` of the loaded set through the exercise menu, as the student clicks it,
// and with `option` 0 or more also that choice of the third settings row (the options row). An
// empty string on success, else the message (escaped).
std::string ChooseExercise(const std::string& code, int option = -1);

}  // namespace qbtool
