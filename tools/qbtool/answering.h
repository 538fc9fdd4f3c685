// Answering a wait of the engine as a student does, for qbtool play and run: typing into the
// answer box through its key map, pressing a key, or clicking where the wait expects a click
// (listed answers of layouts 9 to 13, the spans of the star tests, the fallacy grid, the regions
// of a circle diagram).
#pragma once
#include <string>

namespace qbtool {

struct AnswerOutcome {
  bool Untypable = false;    // the answer box or the keys would not let the answer through
  bool Unclickable = false;  // the answer's choice is not on the page where a click would find it
  bool Clicked = false;      // answered by a click
};

// True when a circle diagram waits for the student's clicks (the big diagram set, no answer
// diagram shown).
bool DiagramWaits();
// The diagram the script expects (its answer string "m", 7 regions), with region `wrongRegion`
// (0 to 6) stepped one click further when that is 0 or more: a wrong diagram.
std::string DiagramTarget(int wrongRegion = -1);

// Answers the current wait with `answer` (internal form). A typed answer is typed into the box
// key by key after what the box holds, or into an empty box with `clearBox`; an empty answer
// asks for the worked answer, as GETANS does. When a circle diagram waits, its regions are first
// clicked from what they show to `diagram`. A listed answer (layouts 9 to 13) is clicked.
AnswerOutcome GiveAnswer(const std::string& answer, bool clearBox, const std::string& diagram = "");

}  // namespace qbtool
