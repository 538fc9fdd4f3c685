// Answering a wait of the engine as a student does (see answering.h).
#include "tools/qbtool/answering.h"

#include <algorithm>

#include "tutor/engine/alphabet.h"
#include "tutor/engine/checker.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/inputcalc.h"
#include "tutor/engine/page.h"
#include "tutor/engine/script.h"
#include "tutor/engine/shell.h"

namespace qbtool {

namespace {

// Type a text key by key at the end of what the answer box holds, through its filter.
std::string TypeIntoBox(std::string box, const std::string& typed) {
  for (char ch : typed) {
    std::string next = box + ch;
    int caret = static_cast<int>(next.size());
    box = qb::FilterAnswerText(box, next, qb::Cycle.AnswerFromMap, qb::Cycle.AnswerToMap, caret);
  }
  return box;
}

std::string WithoutBlanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

char NextRegionState(char c) { return c == '0' ? '1' : c == '1' ? 'X' : '0'; }

// The clickable spans of the star tests stand on lines 4 to 7 between pairs of 0xA6 marks.
int StarSpansOnPage() {
  int marks = 0;
  for (int line = 4; line <= 7; ++line)
    for (char c : qb::Page.ScreenLines[line])
      if (static_cast<unsigned char>(c) == qb::kItemSep) ++marks;
  return marks / 2;
}

// Click listed answer `index` (from 1) of the one-key wait, as the window's click does.
void ClickChoice(int index) {
  const std::string& options = qb::Script.StrVar['`'];
  qb::Cycle.ChoiceIndex = index;
  qb::ShellShowAnswerBox(false);
  qb::SubmitKeyAnswer(std::string(1, options[static_cast<size_t>(index - 1)]));
}

// A page line as it is shown: the layout marks take no column.
std::string ShownColumns(const std::string& line) {
  std::string out;
  for (char ch : line) {
    switch (static_cast<unsigned char>(ch)) {
      case qb::kCentre: case qb::kGrid: case qb::kGridFromStart: case qb::kItemSep:
      case qb::kSpread: case qb::kCaret: case qb::kLarge: case qb::kItalic: case qb::kEmph:
      case qb::kLiteral: case qb::kUnderline:
        break;
      default:
        out += ch;
    }
  }
  return out;
}

// True when a click finds listed answer `index` of the current layout on text of the page:
// the cells that the window highlights and hit-tests for it are on the page and not blank.
bool ChoiceOnPage(int layout, int index) {
  if (layout == 12) return index <= StarSpansOnPage();
  qb::ChoiceCells cells;
  if (!qb::ChoiceCellsOf(layout, qb::Script.IntVar['`'], index, cells)) return false;
  if (cells.Line < 1 || cells.Line > qb::kPageLines) return false;
  std::string shown = ShownColumns(qb::Page.ScreenLines[cells.Line]);
  for (int c = std::max(cells.Column, 0); c < cells.Column + cells.Width && c < static_cast<int>(shown.size()); ++c)
    if (shown[static_cast<size_t>(c)] != ' ') return true;
  return false;
}

void AnswerEmpty() {
  // Nothing typed: the script shows the answer, as with GETANS.
  qb::Cycle.AnswerText.clear();
  char c = qb::AnswerTarget();
  if (c) qb::Script.StrVar[static_cast<unsigned char>(c)].clear();
  qb::RunScript();
}

}  // namespace

bool DiagramWaits() { return qb::Checker.VennState[0].size() == 7 && qb::Checker.VennState[1].empty(); }

std::string DiagramTarget(int wrongRegion) {
  std::string target = qb::Script.StrVar['m'].substr(0, 7);
  target.resize(7, '0');
  if (wrongRegion >= 0 && wrongRegion < 7)
    target[static_cast<size_t>(wrongRegion)] = NextRegionState(target[static_cast<size_t>(wrongRegion)]);
  return target;
}

AnswerOutcome GiveAnswer(const std::string& answer, bool clearBox, const std::string& diagram) {
  AnswerOutcome out;
  if (!diagram.empty() && DiagramWaits()) {
    // Each region is clicked until it shows what the diagram asks (at most two clicks).
    for (int r = 1; r <= 7; ++r)
      for (int k = 0; k < 2 && qb::Checker.VennState[0][static_cast<size_t>(r - 1)] != diagram[static_cast<size_t>(r - 1)]; ++k)
        qb::ToggleVennRegion(r);
    out.Clicked = true;
  }
  if (qb::Cycle.WaitingState == qb::kWaitTyped) {
    if (qb::Cycle.InputMode == 13 && !answer.empty()) {
      // The fallacy grid: a click puts the choice's code into the box; Enter confirms it.
      int index = 0;
      for (int i = 1; i <= 18 && !index; ++i)
        if (qb::FallacyCode(i) == answer) index = i;
      if (index) {
        if (!ChoiceOnPage(13, index)) out.Unclickable = true;
        qb::ShellSetAnswerBoxText(answer);
        out.Clicked = true;
        if (!qb::SubmitAnswer(answer)) AnswerEmpty();
        return out;
      }
    }
    std::string typed = qb::SymbolsToTyped(answer);
    std::string box = TypeIntoBox(clearBox ? std::string() : qb::ShellGetAnswerBoxText(), typed);
    if (WithoutBlanks(box) != WithoutBlanks(typed)) out.Untypable = true;
    qb::ShellSetAnswerBoxText(box);
    if (!qb::SubmitAnswer(box)) AnswerEmpty();
  } else if (qb::Cycle.WaitingState == qb::kWaitOneKey) {
    int layout = qb::Cycle.InputMode;
    size_t index = answer.size() == 1 ? qb::Script.StrVar['`'].find(answer[0]) : std::string::npos;
    if (layout >= 9 && layout <= 13 && index != std::string::npos) {
      // A listed answer: clicked where it stands.
      if (!ChoiceOnPage(layout, static_cast<int>(index) + 1)) out.Unclickable = true;
      ClickChoice(static_cast<int>(index) + 1);
      out.Clicked = true;
      return out;
    }
    bool taken = false;
    for (char ch : answer)
      if ((taken = qb::OneKeyAnswer(static_cast<unsigned char>(ch)))) break;
    // An option that no key names (clickable spans take only the spacebar and Enter): move the
    // highlight to it with the spacebar and take it with Enter, as a student can.
    if (!taken && index != std::string::npos) {
      qb::Cycle.ChoiceIndex = 0;
      for (size_t i = 0; i <= index; ++i) qb::OneKeyAnswer(' ');
      taken = qb::OneKeyAnswer('\r');
    }
    if (!taken) {
      out.Untypable = true;
      qb::Cycle.AnswerText.clear();
      qb::RunScript();
    }
  }
  return out;
}

}  // namespace qbtool
