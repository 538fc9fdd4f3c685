// Portable arithmetic of the tutor's keyboard and mouse input: where listed answers lie,
// which one the pointer is over, and the text filters of the side scratch box. The Win32
// input code (tutor/input.cpp) measures and draws; these decide.
#pragma once
#include <string>

namespace qb {

// Screen cells of listed answer `index` (1-based) in a layout (9, 10, 11, 13): line, first
// column and width in columns. False for index 0, layout 12 or a row-table miss.
struct ChoiceCells { int Line = 0, Column = 0, Width = 0; };
bool ChoiceCellsOf(int layout, int optionRow, int index, ChoiceCells& cells);

// Horizontal answer rows (layout 11): the line of row k and the start column of answer i.
// 0 when k is not a row of the table or i is beyond it.
int RowTableLine(int k);
int RowTableColumn(int k, int i);

// Pointer geometry in the text area: q is the 0-based line, xPrime the x inside the text area.
struct PointerCell { int Q = 0, XPrime = 0, YPrime = 0; };
PointerCell PointerCellOf(int x, int y, int leftOffset, int topOffset, int lineHeight);

// The listed answer under the pointer, 0 for none. Layouts 9 and 10 (left of `diagramEdge`
// only), 11 (the answers of a row), 12 (star-mark spans; starMarks holds 8 slots, pairs of
// start and end encoded as (line + 1) * 100000 + x). Returns -1 when the pointer does not
// count at all (layout 11 off its lines), so the caller keeps the old choice.
int ChoiceUnderPointer(int layout, int optionRow, int choices, const PointerCell& p, int x,
                       int diagramEdge, int columnWidth, int lineHeight, const int* starMarks);
// Fallacy grid (layout 13): choice 1..18 for lines q 15..20, else 0.
int FallacyChoiceUnderPointer(const PointerCell& p, int columnWidth);
// The two-letter code of fallacy choice i (1..18), empty outside.
std::string FallacyCode(int i);

// Derivation line n under the pointer while lines can be taken.
int DerivationLineUnderPointer(const PointerCell& p, int lineHeight);
// Number answering the starred-line question for a click on line n (lastPremise = IntVar "i",
// lines = IntVar "l"): 0 for the conclusion line or the line after the last one, else the
// derivation number.
int StarredLineAnswer(int n, int lastPremise, int lines);

// Side scratch box filter of sets B, D and E. `caret` (0-based) moves with the text; with
// `enter` the set's Enter rule runs too. Other sets: the text is returned unchanged.
std::string FilterWorkText(char set, const std::string& text, bool enter, int& caret);
// Set P calculator: keeps only digits, blanks, parentheses and + - * /.
std::string FilterCalculatorText(const std::string& text, int& caret);
// The calculator's result line for a filtered text (written at column 45 of line 19);
// `valid` tells whether the expression had a value, `value` its decimal text.
std::string CalculatorLine(const std::string& text, bool& valid, std::string& value);

}  // namespace qb
