// Screen text page: the 23 lines of 72 display columns the painter draws, the output cursor,
// the red span, message templates and the write operations every writer goes through.
#pragma once
#include <string>

namespace qb {

constexpr int kPageLines = 23;     // lines 1..23; 22 = exercise heading, 23 = prompt line
constexpr int kPageColumns = 72;   // display columns
constexpr int kLineBytes = 120;    // bytes per line after ClearScreen (marks take bytes, not columns)

// Cursor, base and layout positions taken from script values are kept within this bound: far
// off the page (so nothing is written there), yet no later step can overflow an int.
constexpr int kPositionBound = 100000;
int ClampPosition(long long value);

// Red span: line 99 means none. Columns are 1-based; End is exclusive-ish as recorded by ShowFeedback.
struct RedSpan { int Line = 99; int First = 0; int End = 0; };

// The page's state; ResetPage puts a fresh one in place and blanks the lines.
struct PageState {
  // 1-based: ScreenLines[1]..ScreenLines[23]; index 0 unused.
  std::string ScreenLines[kPageLines + 1];
  std::string SavedLines[kPageLines + 1];
  int CursorColumn = 1, CursorLine = 1;  // output cursor, 1-based
  int BaseColumn = 1, BaseLine = 1;      // base position of the line-wise write commands
  RedSpan Highlight;
  // Writes that lost text other than blanks at the end of a line (counted for the set tests).
  long PageTextCut = 0;
};
extern PageState Page;

void PutText(int column, int line, const std::string& text);
void PutAtCursor(const std::string& text);
void PutLineAtCursor(const std::string& text);
std::string RepeatChar(unsigned char ch, int count);
void FillChars(int column, int line, int count, unsigned char ch);
void ClearLines(int first, int last);
void ClearScreen();
void RepaintScreen();
void PromptNextProblem();
// "#c" -> IntVar, "$c" -> StrVar, "~" -> blank, 0x9C -> next byte literal; result cut at 1000 bytes.
std::string ExpandTemplate(const std::string& text);
// Red letter-by-letter feedback message at the cursor (script command "g").
void ShowFeedback(const std::string& text);
// Reset the page to its start state (tests).
void ResetPage();

}  // namespace qb
