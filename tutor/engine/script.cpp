// Exercise script interpreter: reading and splitting lines, expressions, variables, labels,
// jumps and calls, and every command with the "k" sub-command dispatcher.
#include "tutor/engine/script.h"
#include "shared/core/text.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "tutor/engine/alphabet.h"
#include "tutor/engine/checker.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/demo.h"
#include "tutor/engine/page.h"
#include "tutor/engine/points.h"
#include "tutor/engine/shell.h"
#include "tutor/engine/titleline.h"
#include "tutor/engine/words.h"
#include "tutor/proof/proof.h"

namespace qb {

// All interpreter state: variables, script text and position, labels, return stack and the split
// parts of the current line.
ScriptState Script;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Optional "-" followed by digits only.
bool IsWholeNumber(const std::string& s) {
  // A lone "-" and the empty string are not numbers; "-12" is.
  size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
  if (i >= s.size()) return false;
  for (; i < s.size(); ++i)
    if (!IsDigit(s[i])) return false;
  return true;
}

// Parse a digit run (at most 10 digits); false when it is not a number.
bool ParseOperand(const std::string& digits, long long& value) {
  // At most 10 digits, so the value is at most 9999999999 and fits a long long.
  if (digits.empty() || digits.size() > 10) return false;
  value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return true;
}

// Bytes 'W' through '}' other than the backslash name integer variables and are replaced by their
// values. The backslash is kept for the prefix operator.
bool IsExprVar(unsigned char c) { return c >= 'W' && c <= '}' && c != '\\'; }

// One reduction pass; returns 0 when nothing applied, 1 when reduced, -1 on error.
int ReduceOnce(std::string& w) {
  size_t p = w.find("+-");
  if (p != std::string::npos) {
    w.erase(p, 1);
    return 1;
  }
  p = w.find("--");
  if (p != std::string::npos) {
    w.erase(p, 1);
    w[p] = '+';
    return 1;
  }
  std::string shape = w;
  for (char& c : shape)
    if (IsDigit(c)) c = '1';
  static const char* kShapes[] = {"1*1", "1/1", "1%1",  "1=1", "1>1", "1<1", "1<>1",
                                  "1<=1", "1>=1", "\\1", "1&1", "1!1", "1-1", "1+1"};
  for (const char* sh : kShapes) {
    std::string shs = sh;
    size_t at = shape.find(shs);
    if (at == std::string::npos) continue;
    bool prefix = shs[0] == '\\';
    size_t opStart = prefix ? at : at + 1;
    size_t opLen = prefix ? 1 : shs.size() - 2;
    std::string op = w.substr(opStart, opLen);
    // Left operand: the digits directly before the operator.
    size_t leftStart = opStart;
    if (!prefix)
      while (leftStart > 0 && IsDigit(w[leftStart - 1])) --leftStart;
    size_t rightEnd = opStart + opLen;
    while (rightEnd < w.size() && IsDigit(w[rightEnd])) ++rightEnd;
    std::string left = prefix ? std::string() : w.substr(leftStart, opStart - leftStart);
    std::string right = w.substr(opStart + opLen, rightEnd - opStart - opLen);
    long long a = 0, b = 0;
    if ((!prefix && !ParseOperand(left, a)) || !ParseOperand(right, b)) return -1;
    long long r = 0;
    if (op == "*") {
      // The product is refused when the two operands together have 10 or more digits, so it stays
      // well inside a long long before the range check.
      if (left.size() + right.size() >= 10) return -1;
      r = a * b;
    } else if (op == "/") {
      if (b == 0) return -1;
      r = a / b;
    } else if (op == "%") {
      if (b == 0) return -1;
      r = a % b;
    } else if (op == "=") {
      r = a == b;
    } else if (op == ">") {
      r = a > b;
    } else if (op == "<") {
      r = a < b;
    } else if (op == "<>") {
      r = a != b;
    } else if (op == "<=") {
      r = a <= b;
    } else if (op == ">=") {
      r = a >= b;
    } else if (op == "\\") {
      // The prefix operator gives 1 when its operand is 0 and 0 otherwise. The operand is a bare
      // digit run, so it is never negative.
      r = b <= 0;
    } else if (op == "&") {
      // "&" gives 1 when both operands are positive, and "!" gives 1 when either is.
      r = a > 0 && b > 0;
    } else if (op == "!") {
      r = a > 0 || b > 0;
    } else if (op == "-") {
      r = a - b;
    } else {
      r = a + b;
    }
    // Results beyond plus or minus 1,000,000,000 make the whole expression an error.
    if (r > 1000000000LL || r < -1000000000LL) return -1;
    size_t from = leftStart, to = rightEnd;
    // A result exactly enclosed in parentheses loses them. Example: "(2+3)*4" becomes "5*4", then
    // "20".
    if (from > 0 && w[from - 1] == '(' && to < w.size() && w[to] == ')') {
      --from;
      ++to;
    }
    w.replace(from, to - from, std::to_string(r));
    return 1;
  }
  return 0;
}

// Strips trailing blanks, CR and LF, so a label read up to a line end still matches.
std::string TrimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\n')) s.pop_back();
  return s;
}

// The i-th comma-separated item (0-based), or empty.
std::vector<std::string> SplitOn(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t p = s.find(sep, start);
    if (p == std::string::npos) {
      out.push_back(s.substr(start));
      break;
    }
    out.push_back(s.substr(start, p - start));
    start = p + 1;
  }
  return out;
}

void Jump(const std::string& label) {
  // An unknown label gives position 0, so the jump is skipped and the script goes on with the next
  // line.
  int pos = FindLabel(TrimRight(label));
  if (pos > 0) Script.ScriptPos = pos;
}

unsigned char At(const std::string& s, size_t i) {
  return i < s.size() ? static_cast<unsigned char>(s[i]) : 0;
}

// The eight connective forms in typed notation, for and, or and if-then.
const char* const kAndForms[8] = {"~($1>$4)", "~($3>$2)", "($1&$3)", "($3&$1)",
                                  "~($2|$4)", "~($4|$2)", "($1&$3)", "($3&$1)"};
const char* const kOrForms[8] = {"($2>$3)", "($4>$1)", "~($2&$4)", "~($4&$2)",
                                 "($1|$3)", "($3|$1)", "($1|$3)", "($3|$1)"};
const char* const kIfForms[8] = {"($1>$3)", "($4>$2)", "~($1&$4)", "~($4&$1)",
                                 "($2|$3)", "($3|$2)", "($1#$3)", "~($3#$2)"};

// Swaps the case of ASCII letters only; every other byte stays as it is.
char SwapCase(char c) {
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  return c;
}

// "cv.<conn>PR[tail]" becomes "cv." and the eight forms of the connective, dot-separated.
std::string ExpandConnectiveForms(const std::string& arg) {
  // Needs at least six bytes with '.' at index 2; otherwise the argument is used unchanged. Byte 3
  // picks the connective table, and bytes 4 and 5 must name string variables.
  if (arg.size() < 6 || arg[2] != '.') return arg;
  unsigned char conn = At(arg, 3);
  const char* const* forms = conn == kAnd ? kAndForms : conn == kOr ? kOrForms : conn == kIf ? kIfForms : nullptr;
  if (!forms || !IsStrVarName(At(arg, 4)) || !IsStrVarName(At(arg, 5))) return arg;
  char p = arg[4], r = arg[5];
  std::string tail = arg.substr(6);
  std::string out = arg.substr(0, 3);
  for (int i = 0; i < 8; ++i) {
    std::string form;
    for (const char* f = forms[i]; *f; ++f) {
      if (*f == '$' && f[1] >= '1' && f[1] <= '4') {
        char d = f[1];
        // $1 is p, $3 is r, and $2 and $4 are p and r with their case swapped; each is followed by
        // the tail. With p = 'a', r = 'b' and no tail, "($1&$3)" becomes "($a&$b)".
        char v = d == '1' ? p : d == '3' ? r : d == '2' ? SwapCase(p) : SwapCase(r);
        form += '$';
        form += v;
        form += tail;
        ++f;
      } else {
        form += *f;
      }
    }
    out += TypedToSymbols(form);
    out += '.';
  }
  return out;
}

// Commands "Q" and "R" with a selector.
void ChooseAlternative(char command, const std::string& argIn) {
  std::string arg = ExpandConnectiveForms(argIn);
  unsigned char c = At(arg, 0), v = At(arg, 1);
  // The index comes from the integer variable named by byte 1, or is 0 when that byte names none.
  int32_t index = IsIntVarName(v) ? Script.IntVar[v] : 0;
  if (At(arg, 2) == '.') {
    std::vector<std::string> items = SplitOn(arg.substr(3), '.');
    std::string chosen;
    // An index outside the list gives an empty choice; "Q" then writes nothing visible, and "R"
    // empties the variable.
    if (index >= 0 && static_cast<size_t>(index) < items.size()) chosen = ExpandTemplate(items[index]);
    if (command == 'Q') {
      PutAtCursor(chosen);
    } else if (IsStrVarName(c)) {
      Script.StrVar[c] = chosen;
    }
  } else {
    // Without a dot, one byte of the rest is chosen. For example, "R:pkXYZ" with IntVar['k'] = 1
    // stores "Y" in StrVar['p'].
    std::string list = arg.size() > 2 ? arg.substr(2) : std::string();
    if (!IsStrVarName(c)) return;
    Script.StrVar[c] = (index >= 0 && static_cast<size_t>(index) < list.size())
                    ? std::string(1, list[index]) : std::string();
  }
}

// "d" and "f": cursor and base position.
void SetCursorCommand(const std::string& arg, bool markGrid) {
  size_t comma = arg.find(',');
  // With no comma, only the line is set and the column goes to 1; the base position is left as it
  // is.
  if (comma == std::string::npos) {
    Page.CursorColumn = 1;
    Page.CursorLine = ClampPosition(EvalExpression(arg));
    return;
  }
  // A failed expression (the error value) lands far off the page, never near the int limit.
  int line = ClampPosition(EvalExpression(arg.substr(0, comma)));
  int column = ClampPosition(EvalExpression(arg.substr(comma + 1)));
  Page.CursorColumn = Page.BaseColumn = column;
  Page.CursorLine = Page.BaseLine = line;
  // The grid mark goes one column left of the new position, so column 1 gets none.
  if (markGrid && column >= 2) PutText(column - 1, line, std::string(1, static_cast<char>(kGrid)));
}

bool IsPageMark(unsigned char c) { return c == '_' || c == 0xBC || c == 0xBD || c == 0xBE; }

// "I" and "i": write at the cursor past the marks before it, with a grid mark on its left.
void WriteInline(const std::string& text) {
  // Marks take bytes but not columns, so the cursor column is shifted by the marks found in the
  // bytes before it. Then a blank just left of the cursor becomes a grid mark.
  if (Page.CursorLine >= 1 && Page.CursorLine <= kPageLines) {
    const std::string& row = Page.ScreenLines[Page.CursorLine];
    int marks = 0;
    for (int i = 0; i < Page.CursorColumn - 1 && i < static_cast<int>(row.size()); ++i)
      if (IsPageMark(static_cast<unsigned char>(row[i]))) ++marks;
    Page.CursorColumn += marks;
    if (Page.CursorColumn >= 2 && Page.CursorColumn - 2 < static_cast<int>(row.size()) &&
        row[Page.CursorColumn - 2] == ' ')
      Page.ScreenLines[Page.CursorLine][Page.CursorColumn - 2] = static_cast<char>(kGrid);
  }
  PutAtCursor(text);
}

void BlankCommand(const std::string& arg) {
  // With no argument, the cursor line is blanked from the cursor on; the row keeps its length. A
  // red span starting at or after the cursor is dropped, and the cleared cells are repainted.
  if (arg.empty()) {
    if (Page.CursorLine < 1 || Page.CursorLine > kPageLines || Page.CursorColumn < 1) return;
    std::string& row = Page.ScreenLines[Page.CursorLine];
    for (size_t i = Page.CursorColumn - 1; i < row.size(); ++i) row[i] = ' ';
    if (Page.Highlight.Line == Page.CursorLine && Page.Highlight.First >= Page.CursorColumn) Page.Highlight = RedSpan{};
    ShellInvalidateCells(Page.CursorColumn, Page.CursorLine, kPageColumns, Page.CursorLine);
    return;
  }
  size_t comma = arg.find(',');
  if (comma != std::string::npos) {
    int first = EvalExpression(arg.substr(0, comma));
    // The last line is capped at 23; the first is passed to ClearLines as evaluated. An argument
    // without a comma clears from the cursor line down to 23.
    int last = std::min<int32_t>(EvalExpression(arg.substr(comma + 1)), kPageLines);
    ClearLines(first, last);
  } else {
    ClearLines(Page.CursorLine, kPageLines);
  }
}

// Leading integer of a text (an optional sign and digits); 0 when there is none.
int32_t TextValue(const std::string& s) {
  // Examples: "-0042x" gives -42, "+7" gives 7, and "abc" gives 0. At most 10 digits are read, and
  // the value is capped at 999999999.
  size_t i = 0;
  bool neg = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
  long long v = 0;
  int digits = 0;
  while (i < s.size() && IsDigit(s[i]) && digits < 10) {
    v = v * 10 + (s[i++] - '0');
    ++digits;
  }
  if (v > 999999999) v = 999999999;
  return static_cast<int32_t>(neg ? -v : v);
}

void RandomOptionOrder() {
  // t lies in 0..23 and a = t / 6 + 1 in 1..4; d is chosen so the four always sum to 10. For
  // example, t = 0 gives 1, 2, 4, 3 and t = 7 gives 2, 4, 1, 3.
  int t = DrawRandom() % 24;
  int a = t / 6 + 1;
  int b = ((t % 3) + a) % 4 + 1;
  int c = ((a + 2 - (t % 6) / 2) % 4) + 1;
  int d = 10 - a - b - c;
  Script.IntVar['a'] = a;
  Script.IntVar['b'] = b;
  Script.IntVar['c'] = c;
  Script.IntVar['d'] = d;
}

void PopStack() {
  // Drops the top entry (index 0), shifts the rest up and zeroes the last slot.
  for (int i = 0; i + 1 < kStackSize; ++i) Script.ReturnStack[i] = Script.ReturnStack[i + 1];
  Script.ReturnStack[kStackSize - 1] = 0;
}

void RunSubCommand(const std::string& arg) {
  if (arg.empty()) return;
  unsigned char sub = At(arg, 0);
  // c and d are the second and third bytes, usually variable names; past the end they read 0,
  // which names no variable.
  unsigned char c = At(arg, 1), d = At(arg, 2);
  switch (sub) {
    case '+':
      AddPoints(EvalExpression(arg.substr(1)));
      break;
    case '-':
      // "k:-" alone clears the points; "k:-E" subtracts the evaluated amount.
      if (arg.size() == 1) ClearPoints();
      else SubtractPoints(EvalExpression(arg.substr(1)));
      break;
    case 'l': LimitPoints(); break;
    case 'W': Script.ScoringGateOpen = false; break;
    case 'X': Script.ScoringGateOpen = true; break;
    case 'w': ChooseProblem(); break;
    case 'x': RecallProblem(IsDigit(static_cast<char>(c)) ? c - '0' : 0); break;
    case 'I':
      // The error value stays the error value; nothing else comes near the limit.
      if (IsIntVarName(c) && Script.IntVar[c] < kExprError) Script.IntVar[c] += 1;
      break;
    case 'k':
      // Reads the leading number of a string variable, after StripSpaces, into an integer
      // variable.
      if (IsIntVarName(c) && IsStrVarName(d)) Script.IntVar[c] = TextValue(StripSpaces(Script.StrVar[d]));
      break;
    case 'C':
      if (!IsStrVarName(c)) break;
      if (IsStrVarName(d)) Script.StrVar[c] = Script.StrVar[d];
      // Copies StrVar[d] into c first when d names a variable, then uppercases the first byte of
      // c.
      if (!Script.StrVar[c].empty()) Script.StrVar[c][0] = UpperAscii(Script.StrVar[c].substr(0, 1))[0];
      break;
    case 'd':
      if (!IsStrVarName(c) || !IsStrVarName(d)) break;
      // Takes the first byte of StrVar[d]. A 4-byte or longer argument uppercases it; otherwise
      // ASCII capitals are lowered. An empty source empties c.
      if (Script.StrVar[d].empty()) {
        Script.StrVar[c].clear();
      } else {
        char ch = Script.StrVar[d][0];
        if (arg.size() >= 4) {
          ch = UpperAscii(ch);
        } else if (ch >= 'A' && ch <= 'Z') {
          ch = static_cast<char>(ch - 'A' + 'a');
        }
        Script.StrVar[c] = std::string(1, ch);
      }
      break;
    case 'O':
      if (!IsStrVarName(c) || !IsStrVarName(d)) break;
      Script.StrVar[c] = Script.StrVar[d];
      // Toggles a leading kNot: it is removed if present, otherwise added.
      if (!Script.StrVar[c].empty() && static_cast<unsigned char>(Script.StrVar[c][0]) == kNot) Script.StrVar[c].erase(0, 1);
      else Script.StrVar[c].insert(Script.StrVar[c].begin(), static_cast<char>(kNot));
      break;
    case 'p':
      if (!IsStrVarName(c) || !IsStrVarName(d)) break;
      {
        // kEmph follows every byte, so "ab" becomes "a", kEmph, "b", kEmph.
        std::string src = Script.StrVar[d], out;
        for (char ch : src) {
          out += ch;
          out += static_cast<char>(kEmph);
        }
        Script.StrVar[c] = out;
      }
      break;
    case 'y':
      if (!IsStrVarName(c)) break;
      // Swaps X with Y and x with y in place; other bytes are untouched.
      for (char& ch : Script.StrVar[c]) {
        if (ch == 'X') ch = 'Y';
        else if (ch == 'Y') ch = 'X';
        else if (ch == 'x') ch = 'y';
        else if (ch == 'y') ch = 'x';
      }
      break;
    case 'D': {
      // Appends to StrVar['_'] without clearing it: first the lowercase letters found, then the
      // uppercase ones, each in alphabetical order.
      std::string text = ExpandTemplate(arg.substr(1));
      for (char ch = 'a'; ch <= 'z'; ++ch)
        if (text.find(ch) != std::string::npos) Script.StrVar['_'] += ch;
      for (char ch = 'A'; ch <= 'Z'; ++ch)
        if (text.find(ch) != std::string::npos) Script.StrVar['_'] += ch;
      break;
    }
    case 'E': {
      // Keeps each letter once, in first-seen order after uppercasing, as an upper-lower pair, so
      // "bAb!" becomes "BbAa".
      std::string up = UpperAscii(Script.StrVar['_']), out;
      std::string seen;
      for (char ch : up) {
        if (ch < 'A' || ch > 'Z' || seen.find(ch) != std::string::npos) continue;
        seen += ch;
        out += ch;
        out += static_cast<char>(ch - 'A' + 'a');
      }
      Script.StrVar['_'] = out;
      break;
    }
    case 'U': RandomOptionOrder(); break;
    case 'Y': SetDemoWrongAnswer(ExpandTemplate(arg.substr(1))); break;
    case 'Z': SetDemoRightAnswer(ExpandTemplate(arg.substr(1))); break;
    case 'm':
      // x becomes 2 when d equals c, 1 when d is below c, and 0 otherwise.
      Script.IntVar['x'] = Script.IntVar['d'] == Script.IntVar['c'] ? 2 : Script.IntVar['d'] < Script.IntVar['c'] ? 1 : 0;
      break;
    case 'F':
      // "k:F" alone saves the page and hides the answer box; any longer argument restores the
      // saved page and repaints it.
      if (arg.size() == 1) {
        for (int i = 1; i <= kPageLines; ++i) Page.SavedLines[i] = Page.ScreenLines[i];
        ShellShowAnswerBox(false);
        // The side box goes with the page and comes back with it (INFO in the middle of a
        // problem must not take the student's scratch box away).
        Script.SideBoxSavedWithPage = ShellWorkBoxShown();
        ShellShowWorkBox(false);
      } else {
        for (int i = 1; i <= kPageLines; ++i) Page.ScreenLines[i] = Page.SavedLines[i];
        if (Script.SideBoxSavedWithPage) ShellShowWorkBox(true);
        Script.SideBoxSavedWithPage = false;
        RepaintScreen();
      }
      break;
    case 'R': PauseScript(); break;
    case 's': RefreshToolButtons(); break;
    case 'o':
      Cycle.ToolLetters = arg.substr(1);
      SetOfferedTools(Cycle.ToolLetters);
      break;
    case 'J':
    {
      // Inserts one blank at the front of the answer box text.
      std::string box = ShellGetAnswerBoxText();
      box.insert(box.begin(), ' ');
      ShellSetAnswerBoxText(box);
    }
      break;
    case 'j': PopStack(); break;
    default:
      // Checker sub-commands: "M", "A", "u", "r", "e", "i", "*", "z", "T", "L", "f", "Q", "v", "=", "!",
      // and the side-box sub-commands "t" (fill) and "q" (remove).
      RunCheckerSubCommand(arg);
      break;
  }
}

}  // namespace

int32_t EvalExpression(const std::string& text) {
  // "$" templates are expanded before the variables are substituted, so a template can place
  // variable letters into the expression.
  std::string src = text;
  if (src.find('$') != std::string::npos) src = ExpandTemplate(src);
  std::string w;
  for (char ch : src) {
    unsigned char u = static_cast<unsigned char>(ch);
    // Integer variables become their decimal values. For example, with IntVar['a'] = 3, "a*2+1"
    // becomes "3*2+1", then "6+1", then 7.
    if (IsExprVar(u)) w += std::to_string(Script.IntVar[u]);
    else w += ch;
    // Building stops once the text reaches 100 bytes; a final substitution that runs past that is
    // cut back to 100.
    if (w.size() >= 100) break;
  }
  if (w.size() > 100) w.resize(100);
  if (IsWholeNumber(w)) {
    std::string digits = w[0] == '-' ? w.substr(1) : w;
    // A plain number of 10 or more digits is an error, so results stay within plus or minus
    // 999,999,999.
    if (digits.size() > 9) return kExprError;
    return static_cast<int32_t>(std::strtol(w.c_str(), nullptr, 10));
  }
  // At most 200 reduction steps. Text that is still not a whole number after them, including an
  // empty expression, is an error.
  for (int pass = 0; pass < 200; ++pass) {
    int r = ReduceOnce(w);
    if (r < 0) return kExprError;
    if (r == 0) break;
  }
  if (!IsWholeNumber(w)) return kExprError;
  std::string digits = w[0] == '-' ? w.substr(1) : w;
  if (digits.size() > 9) return kExprError;
  return static_cast<int32_t>(std::strtol(w.c_str(), nullptr, 10));
}

namespace {
std::mt19937& Generator() {
  // Seeded once, on first use, from std::random_device mixed with the tick count; SeedRandom
  // reseeds the same generator.
  static std::mt19937 gen(static_cast<unsigned>(
      std::random_device{}() ^ static_cast<unsigned>(ShellTickCount())));
  return gen;
}
}  // namespace

void SeedRandom(unsigned seed) { Generator().seed(seed); }

int32_t DrawRandom() {
  // Results lie in 0..293772. The tick count term is added after the draw, so even after
  // SeedRandom the results depend on timing.
  int32_t r = static_cast<int32_t>(Generator()() % 5679577u);
  return static_cast<int32_t>((r + ShellTickCount() % 17) % 293773);
}

int FindLabel(const std::string& name) {
  // Label names are one or two bytes. The first match wins, and 0 means not found; callers treat
  // any position up to 0 as missing.
  if (name.empty() || name.size() > 2) return 0;
  for (int i = 0; i < Script.LabelCount; ++i) {
    if (name == Script.Labels[i].Name) return Script.Labels[i].Pos;
  }
  return 0;
}

void NextScriptLine() {
  int size = static_cast<int>(Script.ScriptText.size());
  int p = Script.ScriptPos;
  // ScriptPos is a 1-based byte position. An LF left there from a CR LF pair is skipped.
  if (p >= 1 && p <= size && Script.ScriptText[p - 1] == '\n') ++p;
  if (p < 1 || p > size) {
    Script.ScriptLine.clear();
    Script.ScriptEnded = true;
    Script.ScriptPos = size + 1;
    return;
  }
  size_t cr = Script.ScriptText.find('\r', p - 1);
  if (cr == std::string::npos) {
    // Ran into the padding: there is no further line.
    Script.ScriptLine.clear();
    Script.ScriptEnded = true;
    Script.ScriptPos = size + 1;
    return;
  }
  // The line runs to the next CR, and its label is stripped. Example: with "*a T:hi\r\nx\r\n" at
  // position 1, the line becomes "T:hi" and ScriptPos becomes 10, the 'x'.
  Script.ScriptLine = ScriptLineBody(Script.ScriptText.substr(p - 1, cr - (p - 1)));
  size_t next = cr + 1;
  if (next < Script.ScriptText.size() && Script.ScriptText[next] == '\n') ++next;
  Script.ScriptPos = static_cast<int>(next) + 1;
}

std::string ScriptLineLabel(const std::string& line) {
  // A label is the one or two bytes after '*': "*a T:x" gives "a" and "*ab T:x" gives "ab".
  if (line.empty() || line[0] != '*') return std::string();
  std::string name;
  if (line.size() > 1) name += line[1];
  if (line.size() > 2 && line[2] != ' ' && line[2] != '\r') name += line[2];
  return name;
}

std::string ScriptLineBody(const std::string& line) {
  // A labelled line is cut after its first blank; a labelled line with no blank has an empty body.
  if (line.empty() || line[0] != '*') return line;
  size_t blank = line.find(' ');
  return blank == std::string::npos ? std::string() : line.substr(blank + 1);
}

ScriptCommand ParseScriptCommand(const std::string& body) {
  ScriptCommand c;
  size_t colon = body.find(':');
  // Without a colon, or with a leading colon, the line is only an argument and runs no command.
  if (colon == std::string::npos) {
    c.Argument = body;
    return c;
  }
  if (colon == 0) {
    c.Argument = body.substr(1);
    return c;
  }
  c.HasCommand = true;
  c.Argument = body.substr(colon + 1);
  std::string prefix = body.substr(0, colon);
  c.Letter = prefix[0];
  // Y, N, y and n are short forms of T and t with a flag. Example: "Yx>2:Good" gives command 'T',
  // flag 'y', condition "x>2" and argument "Good".
  switch (prefix[0]) {
    case 'Y': prefix = "Ty" + prefix.substr(1); break;
    case 'N': prefix = "Tn" + prefix.substr(1); break;
    case 'y': prefix = "ty" + prefix.substr(1); break;
    case 'n': prefix = "tn" + prefix.substr(1); break;
    default: break;
  }
  c.Command = prefix[0];
  size_t condStart = 1;
  // A 'y' or 'n' as second byte is the flag for any command; whatever follows is the condition.
  if (prefix.size() >= 2 && (prefix[1] == 'y' || prefix[1] == 'n')) {
    c.Flag = prefix[1];
    condStart = 2;
  }
  if (condStart < prefix.size()) c.Condition = prefix.substr(condStart);
  return c;
}

void SplitScriptLine() {
  Script.ConditionNoted = false;
  Script.NotedCondition.clear();
  ScriptCommand c = ParseScriptCommand(Script.ScriptLine);
  Script.CurrentArgument = c.Argument;
  if (!c.HasCommand) return;
  Script.CurrentCommand = c.Command;
  // A line without a flag always runs; a flagged line runs only when its flag matches AnswerFlag.
  Script.RunFlag = c.Flag == 0 || c.Flag == Script.AnswerFlag;
  if (Script.RunFlag && !c.Condition.empty()) {
    Script.ConditionNoted = true;
    Script.NotedCondition = c.Condition;
  }
}

void RunScriptLine() {
  SplitScriptLine();
  // The condition is evaluated only now, so it sees the variables as they are at run time; any
  // value below 1 skips the line.
  if (Script.ConditionNoted && EvalExpression(Script.NotedCondition) < 1) Script.RunFlag = false;
  if (!Script.RunFlag) return;
  const std::string& arg = Script.CurrentArgument;
  unsigned char a0 = At(arg, 0);
  switch (Script.CurrentCommand) {
    case 'T': PutAtCursor(ExpandTemplate(arg)); break;
    case 't': PutLineAtCursor(ExpandTemplate(arg)); break;
    case 'E':
      // "E:$:" writes StrVar[':'] from column 1 with kCentre first and kLarge after each byte. Any
      // other text is centred at column (74 - length) / 2 - 1, at least 1, after a grid mark: 20
      // bytes start at column 26.
      if (arg == "$:") {
        std::string big(1, static_cast<char>(kCentre));
        for (char ch : Script.StrVar[':']) {
          big += ch;
          big += static_cast<char>(kLarge);
        }
        PutText(1, Page.CursorLine, big);
      } else {
        std::string text = ExpandTemplate(arg);
        Page.CursorColumn = std::max(1, (74 - static_cast<int>(text.size())) / 2 - 1);
        PutAtCursor(std::string(1, static_cast<char>(kGrid)));
        PutLineAtCursor(text);
      }
      break;
    case 'I':
      WriteInline(ExpandTemplate(arg));
      // The cursor goes back to the base line, but only for base lines below 26.
      if (Page.BaseLine < 26) Page.CursorLine = Page.BaseLine;
      break;
    case 'i': {
      int column = Page.CursorColumn;
      // "i" first moves the base down one line, then writes and restores the column, so successive
      // "i" lines stack in one column.
      Page.BaseLine = ClampPosition(static_cast<long long>(Page.BaseLine) + 1);
      WriteInline(ExpandTemplate(arg));
      Page.CursorColumn = column;
      if (Page.BaseLine < 26) Page.CursorLine = Page.BaseLine;
      break;
    }
    case 'd': SetCursorCommand(arg, false); break;
    case 'f': SetCursorCommand(arg, true); break;
    case 'b': BlankCommand(arg); break;
    case 'D':
      ClearScreen();
      RefreshToolButtons();
      Page.CursorColumn = Page.CursorLine = 1;
      break;
    case 'V': RepaintScreen(); break;
    case 'g': ShowFeedback(ExpandTemplate(arg)); break;
    case 'c':
      // A single byte empties the string variable; otherwise the rest is expanded as a template.
      if (IsStrVarName(a0)) Script.StrVar[a0] = arg.size() == 1 ? std::string() : ExpandTemplate(arg.substr(1));
      break;
    case 'C':
      if (IsIntVarName(a0)) Script.IntVar[a0] = arg.size() == 1 ? 0 : EvalExpression(arg.substr(1));
      break;
    case 'B':
      // "B" assigns like "C", but only while the scoring gate is open.
      if (Script.ScoringGateOpen && IsIntVarName(a0)) Script.IntVar[a0] = EvalExpression(arg.substr(1));
      break;
    case 'Q':
    case 'R':
      // A single byte stores a random draw in that integer variable; longer arguments choose an
      // alternative.
      if (arg.size() == 1) {
        if (IsIntVarName(a0)) Script.IntVar[a0] = DrawRandom();
      } else if (arg.size() >= 2) {
        ChooseAlternative(static_cast<char>(Script.CurrentCommand), arg);
      }
      break;
    case 'v':
      if (a0 == '0') {
        ResetUsedInitials(UpperAscii(ExpandTemplate(arg.substr(1))));
      } else if (arg.size() >= 2 && IsStrVarName(At(arg, 1))) {
        Script.StrVar[At(arg, 1)] = PickWord(static_cast<char>(a0));
      }
      break;
    case 'j': Jump(arg); break;
    case 'J': {
      // The 1-based index comes from IntVar['}']. Zero, negative or past the list does nothing,
      // and an unknown label leaves the position unchanged.
      int32_t n = Script.IntVar['}'];
      if (n > 0) {
        std::vector<std::string> labels = SplitOn(arg, ',');
        if (static_cast<size_t>(n) <= labels.size()) Jump(labels[n - 1]);
      }
      break;
    }
    case 'u': {
      int pos = FindLabel(TrimRight(arg));
      if (pos <= 0) break;
      // The return position is pushed only when the second-to-last slot is empty; on a fuller
      // stack nothing is pushed, but the jump still happens.
      if (Script.ReturnStack[kStackSize - 2] == 0) {
        for (int i = kStackSize - 1; i > 0; --i) Script.ReturnStack[i] = Script.ReturnStack[i - 1];
        Script.ReturnStack[0] = Script.ScriptPos;
      }
      Script.ScriptPos = pos;
      break;
    }
    case 'e':
      // A return runs only when the top entry is positive; on an empty stack "e" does nothing.
      if (Script.ReturnStack[0] > 0) {
        Script.ScriptPos = Script.ReturnStack[0];
        PopStack();
      }
      break;
    case 'x':
      // Runs a string variable as one script line, nested at most 16 deep. It replaces ScriptLine,
      // but ScriptPos is untouched.
      if (IsStrVarName(a0) && Script.ExecuteDepth < 16) ExecuteScriptText(Script.StrVar[a0]);
      break;
    case 'a': OpenAnswerField(arg); break;
    case 'A': WaitOneKey(); break;
    case 'm': MatchAnswer(arg); break;
    case 'P': NumberDerivationLine(arg); break;
    case 'k': RunSubCommand(arg); break;
    case 'p':
      if (!arg.empty()) SetUpProblem(arg);
      ProofStep();
      break;
    case 's': UnemphasizeLine(); break;
    case 'q': EndProblem(); break;
    case 'Z': ShellSetCaption("Breakpoint:  " + arg); break;
    default: break;
  }
}

void ExecuteScriptText(const std::string& line) {
  // The depth counter is what bounds the nesting of "x" commands.
  ++Script.ExecuteDepth;
  Script.ScriptLine = line;
  RunScriptLine();
  --Script.ExecuteDepth;
}

void ResetScript() { Script = ScriptState{}; }

}  // namespace qb
