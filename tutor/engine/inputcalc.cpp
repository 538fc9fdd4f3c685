// Listed-answer geometry, pointer choices and the scratch-box filters.
#include "tutor/engine/inputcalc.h"
#include "shared/core/text.h"

#include <algorithm>

#include "tutor/engine/alphabet.h"
#include "tutor/engine/script.h"

namespace qb {

namespace {

// Entry k = row line, entries k+1.. = start columns (layout 11).
struct Row { int K; int Line; int Columns[9]; int Count; };
// Rows are found by K, the option row the caller passes as optionRow. Only the first Count columns
// of a row are set, so row 30 has answers starting at columns 27 and 46, and asking for its third
// gives 0.
const Row kRows[] = {
    {20, 11, {3, 12, 20, 28, 35, 42, 49, 57, 66}, 9},
    {30, 5, {27, 46}, 2},
    {33, 7, {27, 42}, 2},
    {36, 9, {27, 46}, 2},
    {39, 11, {27, 42}, 2},
    {42, 14, {2, 17}, 2},
};

// A linear scan of the table; a miss returns nullptr, which RowTableLine and RowTableColumn turn
// into 0.
const Row* FindRow(int k) {
  for (const Row& r : kRows)
    if (r.K == k) return &r;
  return nullptr;
}

// FallacyCode maps choice i to entry i - 1, so choice 1 gives "aa" and choice 18 gives "sm".
const char* const kFallacyCodes[18] = {"aa", "ac", "ae", "af", "ah", "ai", "am", "bp", "bw",
                                       "ci", "cq", "fs", "ge", "op", "pc", "ph", "pw", "sm"};

// Counts only '\n', so a "\r\n" pair counts as one break.
int CountBreaks(const std::string& text) {
  int n = 0;
  for (char c : text)
    if (c == '\n') ++n;
  return n;
}

// Character map shared by sets D and E (set E adds ":" and the backslash rules).
char TruthTableChar(char c, bool setE) {
  // Several keys map to one symbol: '&', '*', '7' and '8' all become '&'.
  switch (c) {
    case 'v': case 'V': return '|';
    case '.': case '>': return '>';
    case '&': case '*': case '8': case '7': return '&';
    case '3': case '#': return '#';
    case '_': case '-': case '~': case '`': return '~';
    default: break;
  }
  // '/' differs by set: set E turns it into a backslash, set D into '?'. Any other character is
  // upper-cased.
  if (setE) {
    if (c == ':') return ';';
    if (c == '/' || c == '\\') return '\\';
    if (c == '4') return '1';
    if (c == '5') return '0';
  } else if (c == '/') {
    return '?';
  }
  return UpperAscii(c);
}

}  // namespace

int RowTableLine(int k) {
  const Row* r = FindRow(k);
  return r ? r->Line : 0;
}

int RowTableColumn(int k, int i) {
  const Row* r = FindRow(k);
  if (!r || i < 1 || i > r->Count) return 0;
  return r->Columns[i - 1];
}

bool ChoiceCellsOf(int layout, int optionRow, int index, ChoiceCells& cells) {
  if (index < 1) return false;
  switch (layout) {
    case 9: cells = {optionRow + index - 1, 58, 6}; return true;
    case 10: cells = {optionRow + index - 1, 3, 6}; return true;
    case 11: {
      int line = RowTableLine(optionRow), column = RowTableColumn(optionRow, index);
      if (!line || !column) return false;
      cells = {line, column, 5};
      return true;
    }
    case 13:
      if (index > 18) return false;
      cells = {16 + (index - 1) % 6, 29 * ((index - 1) / 6) - (index > 12 ? 3 : 0), 4};
      return true;
    default: return false;
  }
}

PointerCell PointerCellOf(int x, int y, int leftOffset, int topOffset, int lineHeight) {
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  PointerCell p;
  int yPrime = y - topOffset + 1;
  p.XPrime = x - leftOffset;
  p.YPrime = yPrime;
  p.Q = lineHeight > 0 ? (yPrime >= 0 ? yPrime / lineHeight : -((-yPrime + lineHeight - 1) / lineHeight)) : 0;
  return p;
}

int ChoiceUnderPointer(int layout, int optionRow, int choices, const PointerCell& p, int x,
                       int diagramEdge, int columnWidth, int lineHeight, const int* starMarks) {
  switch (layout) {
    case 9: case 10: {
      if (x >= diagramEdge) return 0;
      // The first answer sits on line optionRow - 1. With optionRow 5, Q 4 gives choice 1 and Q 3
      // gives 0, which means none.
      int c = p.Q - optionRow + 2;
      return (c < 0 || c > choices) ? 0 : c;
    }
    case 11: {
      int line = RowTableLine(optionRow);
      int l1 = p.Q + 1;
      // l1 is the 1-based line. The pointer counts only within two lines of the row's line.
      if (!line || l1 < line - 2 || l1 > line + 2) return -1;
      if (choices == 2) {
        int second = RowTableColumn(optionRow, 2);
        // Answer 2 is chosen once XPrime > (second - 2) * columnWidth - 4. For row 30 with
        // columnWidth 8, that is XPrime > 348.
        return p.XPrime + 2 * columnWidth > second * columnWidth - 4 ? 2 : 1;
      }
      int c = 1;
      for (int g = 2; g <= choices; ++g) {
        int a = RowTableColumn(optionRow, g - 1), b = RowTableColumn(optionRow, g);
        if (!a || !b) break;
        int mid = (a + b) * columnWidth / 2;
        // The answer is the last one whose midpoint with the one before lies left of the pointer,
        // with the pointer shifted left by lineHeight.
        if (p.XPrime - lineHeight > mid) c = g;
      }
      return c;
    }
    case 12: {
      if (!starMarks) return 0;
      // Encodes the pointer as (Q + 2) * 100000 + XPrime. A span accepts two units of slack at
      // each end, and when pairs overlap the later matching pair wins.
      long pos = static_cast<long>(p.XPrime) + static_cast<long>(p.Q) * 100000L + 200000L;
      int c = 0;
      for (int i = 1; i <= 4; ++i) {
        long a = starMarks[2 * i - 2], b = starMarks[2 * i - 1];
        if (a - 2 < pos && pos < b + 2) c = i;
      }
      return c;
    }
    default: return 0;
  }
}

int FallacyChoiceUnderPointer(const PointerCell& p, int columnWidth) {
  if (p.Q < 15 || p.Q > 20 || columnWidth <= 0) return 0;
  int col = p.XPrime / columnWidth;
  int block = col < 28 ? 0 : col <= 54 ? 1 : 2;
  // Example: Q 17 at text column 30 lies in block 1, giving 6 * 1 + 17 - 14 = 9.
  return 6 * block + p.Q - 14;
}

std::string FallacyCode(int i) { return (i >= 1 && i <= 18) ? kFallacyCodes[i - 1] : ""; }

int DerivationLineUnderPointer(const PointerCell& p, int lineHeight) {
  if (lineHeight <= 0) return 0;
  int v = p.YPrime + 2 * lineHeight;
  // Example: YPrime 40 with lineHeight 16 gives 72 / 16 = 4.
  return v >= 0 ? v / lineHeight : -((-v) / lineHeight);
}

int StarredLineAnswer(int n, int lastPremise, int lines) {
  if (n == lastPremise + 2 || n == lines + 2) return 0;
  return lastPremise < n - 1 ? n - 2 : n - 1;
}

std::string FilterWorkText(char set, const std::string& text, bool enter, int& caret) {
  std::string in = text;
  int c = caret;
  if (set == 'E') {
    // The first "4" and the first "5" get a "=" before them (they become "=1" and "=0").
    for (char digit : {'4', '5'}) {
      // The search for '5' runs on the text after the '=' for '4' is in. The caret moves only when
      // the digit lay before it.
      size_t at = in.find(digit);
      if (at != std::string::npos) {
        in.insert(at, 1, '=');
        if (static_cast<int>(at) < c) ++c;
      }
    }
  }
  std::string out;
  out.reserve(in.size());
  for (char ch : in) {
    if (set == 'B') {
      if (ch >= '0' && ch <= '9') ch = '*';
      else if (ch == ':') ch = ';';
    } else if (set == 'D' || set == 'E') {
      // Line breaks are left alone, so the Enter rules can still count them.
      if (ch != '\r' && ch != '\n') ch = TruthTableChar(ch, set == 'E');
    }
    out += ch;
  }
  if (enter) {
    int breaks = CountBreaks(out);
    if (set == 'B' || set == 'E') {
      int limit = set == 'B' ? 3 : 6;
      // Set B allows 3 breaks and set E allows 6; at the limit Enter adds nothing. Caret 0 or an
      // empty text puts the break first, and the caret lands just after the break.
      if (breaks < limit) {
        int at = (out.empty() || c <= 0) ? 0 : std::min<int>(c, static_cast<int>(out.size()));
        out.insert(static_cast<size_t>(at), "\r\n");
        c = at + 2;
      }
    } else if (set == 'D') {
      if (breaks < 6) {
        size_t nl = out.rfind('\n');
        // Set D copies the last line below itself. "p>q" with caret 3 becomes "p>q\r\np>q" with
        // caret 8.
        std::string last = nl == std::string::npos ? out : out.substr(nl + 1);
        out += "\r\n" + last;
        c += static_cast<int>(last.size()) + 2;
      }
    }
  }
  caret = std::max(0, std::min<int>(c, static_cast<int>(out.size())));
  return out;
}

std::string FilterCalculatorText(const std::string& text, int& caret) {
  static const std::string kKeep = "1234567890 ()+-*/";
  std::string out;
  int c = caret;
  for (size_t i = 0; i < text.size(); ++i) {
    if (kKeep.find(text[i]) != std::string::npos) {
      out += text[i];
    } else if (static_cast<int>(i) < caret) {
      --c;
    }
  }
  caret = std::max(0, c);
  return out;
}

std::string CalculatorLine(const std::string& text, bool& valid, std::string& value) {
  std::string bare = StripSpaces(text);
  const char grid = static_cast<char>(kGrid);
  // An empty text counts as an error without being evaluated. An invalid line shows only the grid
  // character, padded like a valid one to 26 characters.
  int32_t v = bare.empty() ? kExprError : EvalExpression(bare);
  valid = v != kExprError;
  value = valid ? IntToText(v) : std::string();
  std::string line = valid ? std::string(1, grid) + " = " + grid + value : std::string(1, grid);
  while (line.size() <= 25) line += ' ';
  return line;
}

}  // namespace qb
