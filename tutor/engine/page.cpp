// Screen text page and its write operations.
#include "tutor/engine/page.h"

#include <algorithm>

#include "tutor/engine/alphabet.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/demo.h"
#include "tutor/engine/script.h"
#include "tutor/engine/shell.h"
#include "tutor/engine/sound.h"
#include "tutor/engine/titleline.h"

namespace qb {

// Keeps the screen text in one global PageState: rows of bytes indexed from 1, a cursor, a red
// highlight span and a count of cut writes. Every write passes through PutText, which clips it to
// the row's current length and to a column limit widened by mark bytes, then tells the shell which
// cells to redraw. Cursor, clearing, feedback and prompt routines are built on PutText. Rows must
// first be blanked by ResetPage or ClearScreen, because PutText never lengthens a row and writes
// nothing into an empty one.
PageState Page;

namespace {
bool IsMark(unsigned char c) { return c == '_' || c == 0xBC || c == 0xBD || c == 0xBE; }

int CountMarks(const std::string& s, size_t limit) {
  int n = 0;
  for (size_t i = 0; i < s.size() && i < limit; ++i)
    if (IsMark(static_cast<unsigned char>(s[i]))) ++n;
  return n;
}
}  // namespace

void PutText(int column, int line, const std::string& text) {
  if (text.empty() || line > kPageLines) return;
  if (column < 1 || line < 1) return;
  std::string& row = Page.ScreenLines[line];
  int last = column + static_cast<int>(text.size()) - 1;
  // Each mark raises the column limit by one, counting marks in the text and marks in the row
  // before COLUMN; e.g. two in the text and one before the column give kPageColumns + 3.
  int cap = kPageColumns + CountMarks(text, text.size()) + CountMarks(row, column);
  last = std::min(last, cap);
  // Writing never lengthens a line.
  last = std::min(last, static_cast<int>(row.size()));
  // A cut is counted only when a non-blank byte falls past LAST, and at most once per call;
  // dropped trailing blanks are not counted.
  for (size_t i = static_cast<size_t>(std::max(last - column + 1, 0)); i < text.size(); ++i)
    if (text[i] != ' ') {
      ++Page.PageTextCut;
      break;
    }
  for (int col = column; col <= last; ++col) {
    unsigned char b = static_cast<unsigned char>(text[col - column]);
    row[col - 1] = static_cast<char>(b);
    // Writing a mark right after a blank turns that blank into byte 0xAA.
    if (IsMark(b) && col >= 2 && row[col - 2] == ' ') row[col - 2] = static_cast<char>(0xAA);
  }
  if (last >= column) ShellInvalidateCells(column, line, last, line);
}

int ClampPosition(long long value) {
  // Cursor arithmetic goes through this clamp, so a long text cannot push a position outside
  // ±kPositionBound.
  return static_cast<int>(std::clamp<long long>(value, -kPositionBound, kPositionBound));
}

void PutAtCursor(const std::string& text) {
  PutText(Page.CursorColumn, Page.CursorLine, text);
  Page.CursorColumn = ClampPosition(static_cast<long long>(Page.CursorColumn) + static_cast<long long>(text.size()));
}

void PutLineAtCursor(const std::string& text) {
  if (Page.CursorLine > kPageLines) Page.CursorLine = kPageLines;
  PutText(Page.CursorColumn, Page.CursorLine, text);
  Page.CursorColumn = 1;
  Page.CursorLine = ClampPosition(static_cast<long long>(Page.CursorLine) + 1);
}

std::string RepeatChar(unsigned char ch, int count) {
  return count > 0 ? std::string(static_cast<size_t>(count), static_cast<char>(ch)) : std::string();
}

void FillChars(int column, int line, int count, unsigned char ch) {
  PutText(column, line, RepeatChar(ch, count));
}

void ClearLines(int first, int last) {
  if (last < first) return;
  first = std::max(first, 1);
  last = std::min(last, kPageLines);
  for (int line = first; line <= last; ++line) {
    // PutText blanks and redraws only up to the page width, while the fill also blanks any bytes
    // past it up to the row's full length.
    PutText(1, line, RepeatChar(' ', kPageColumns));
    std::fill(Page.ScreenLines[line].begin(), Page.ScreenLines[line].end(), ' ');
    if (Page.Highlight.Line == line) Page.Highlight = RedSpan{};
  }
}

void ClearScreen() {
  // Assigning, rather than filling, restores every row to kLineBytes, which PutText needs in order
  // to write at all.
  for (int line = 1; line <= kPageLines; ++line) Page.ScreenLines[line].assign(kLineBytes, ' ');
  ShellInvalidateAll(true);
  Page.CursorColumn = 1;
  Page.CursorLine = 1;
}

void RepaintScreen() { ShellInvalidateAll(false); }

void PromptNextProblem() {
  if (Cycle.WaitingState != kWaitNoProblem || !Script.SetLoaded) return;
  Cycle.PromptUp = true;
  ClearLines(kPageLines, kPageLines);
  if (Cycle.RunMode != 1) ShowActionButton("Click button or hit spacebar for next problem");
}

std::string ExpandTemplate(const std::string& text) {
  constexpr size_t kMax = 1000;
  std::string out;
  // The size check runs before each append, so one string variable can overshoot kMax, and the
  // resize below trims it.
  for (size_t i = 0; i < text.size() && out.size() < kMax; ++i) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b == '#' && i + 1 < text.size() && IsIntVarName(static_cast<unsigned char>(text[i + 1]))) {
      out += IntToText(Script.IntVar[static_cast<unsigned char>(text[++i])]);
    } else if (b == '$' && i + 1 < text.size() &&
               IsStrVarName(static_cast<unsigned char>(text[i + 1]))) {
      out += Script.StrVar[static_cast<unsigned char>(text[++i])];
    } else if (b == '~') {
      out += ' ';
    } else if (b == 0x9C) {
      if (i + 1 < text.size()) out += text[++i];
    } else {
      out += static_cast<char>(b);
    }
  }
  if (out.size() > kMax) out.resize(kMax);
  return out;
}

void ShowFeedback(const std::string& message) {
  std::string text = message;
  // A message that would run past the page width from the cursor is replaced by "Wrong!".
  if (static_cast<int>(text.size()) + Page.CursorColumn > kPageColumns) text = "Wrong!";
  ShellWaitPointer(true);
  if (Page.CursorLine >= 1 && Page.CursorLine <= kPageLines) {
    Page.Highlight = RedSpan{Page.CursorLine, Page.CursorColumn, Page.CursorColumn + static_cast<int>(text.size())};
    if (Page.CursorColumn >= 2 && Page.ScreenLines[Page.CursorLine].size() >= static_cast<size_t>(Page.CursorColumn - 1) &&
        Page.ScreenLines[Page.CursorLine][Page.CursorColumn - 2] == ' ')
      Page.ScreenLines[Page.CursorLine][Page.CursorColumn - 2] = static_cast<char>(0xAA);
  }
  PlayRandomEffect();
  // The 700 is split across the characters, so 7 characters wait 100 each; demo speeds 6, 7 and 8
  // cut that to 80, 60 and 20.
  int wait = text.empty() ? 0 : 700 / static_cast<int>(text.size());
  if (Cycle.RunMode == 1) {
    if (Demo.DemoSpeed == 6) wait = wait * 4 / 5;
    else if (Demo.DemoSpeed == 7) wait = wait * 3 / 5;
    else if (Demo.DemoSpeed == 8) wait = wait / 5;
  }
  for (char ch : text) {
    ShellDrawFeedbackChar(Page.CursorColumn, Page.CursorLine, static_cast<unsigned char>(ch));
    // PutAtCursor stores each drawn byte and moves the cursor one column on.
    PutAtCursor(std::string(1, ch));
    ShellSleep(wait);
  }
  ShellInvalidateAll(false);
  ShellWaitPointer(false);
}

void ResetPage() {
  // Index 0 of each line array is left empty, since rows are numbered from 1.
  Page = PageState{};
  // The lines start as kLineBytes blanks, as ClearScreen leaves them (index 0 stays empty).
  for (int line = 1; line <= kPageLines; ++line) {
    Page.ScreenLines[line].assign(kLineBytes, ' ');
    Page.SavedLines[line].assign(kLineBytes, ' ');
  }
}

}  // namespace qb
