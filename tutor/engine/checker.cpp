// Answer checking: matching, judges and normalisations, multiple choice, truth-value
// reduction, derivation numbering and starring, circle diagrams.
#include "tutor/engine/checker.h"
#include "shared/core/text.h"

#include <algorithm>
#include <vector>

#include "tutor/engine/alphabet.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/demo.h"
#include "tutor/engine/page.h"
#include "tutor/engine/points.h"
#include "tutor/engine/script.h"
#include "tutor/engine/shell.h"
#include "tutor/engine/titleline.h"
#include "tutor/proof/proof.h"

namespace qb {

CheckerState Checker;

namespace {

std::vector<std::string> Alternatives(const std::string& list) {
  std::vector<std::string> out;
  if (!list.empty() && list[0] == ',') {
    out.push_back(std::string());
    return out;
  }
  size_t start = 0;
  while (true) {
    size_t p = list.find(',', start);
    if (p == std::string::npos) {
      out.push_back(list.substr(start));
      return out;
    }
    out.push_back(list.substr(start, p - start));
    start = p + 1;
  }
}

// Mode 3: a formula written with the dot, wedge and triple bar in any operand order reads as
// one canonical text: the two sides of each of those connectives sorted, at every level.
// Letters and anything else outside "~", "(", ")" and the connectives count as atoms. Returns
// false when the text is not one well-formed formula.
bool CanonicalFormula(const std::string& text, size_t& pos, std::string& out, int depth = 0) {
  if (depth > 200 || pos >= text.size()) return false;
  unsigned char c = static_cast<unsigned char>(text[pos]);
  if (c == 0xC0) {
    ++pos;
    std::string inner;
    if (!CanonicalFormula(text, pos, inner, depth + 1)) return false;
    out = std::string(1, static_cast<char>(0xC0)) + inner;
    return true;
  }
  auto isConnective = [](unsigned char b) { return b >= 0xC2 && b <= 0xC5; };
  if (c == '(') {
    ++pos;
    std::string left, right;
    if (!CanonicalFormula(text, pos, left, depth + 1)) return false;
    if (pos >= text.size() || !isConnective(static_cast<unsigned char>(text[pos]))) return false;
    unsigned char op = static_cast<unsigned char>(text[pos++]);
    if (!CanonicalFormula(text, pos, right, depth + 1)) return false;
    if (pos >= text.size() || text[pos] != ')') return false;
    ++pos;
    if (op != 0xC4 && right < left) std::swap(left, right);
    out = "(" + left + static_cast<char>(op) + right + ")";
    return true;
  }
  size_t start = pos;
  while (pos < text.size()) {
    unsigned char b = static_cast<unsigned char>(text[pos]);
    if (b == '(' || b == ')' || b == 0xC0 || isConnective(b)) break;
    ++pos;
  }
  if (pos == start) return false;
  out = text.substr(start, pos - start);
  return true;
}

// Equal as formulas up to the operand order of the dot, wedge and triple bar; texts that are
// not formulas must be equal as they stand.
bool EqualUpToOrder(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::string ca, cb;
  size_t pa = 0, pb = 0;
  if (!CanonicalFormula(a, pa, ca) || pa != a.size()) return false;
  if (!CanonicalFormula(b, pb, cb) || pb != b.size()) return false;
  return ca == cb;
}

bool IsSmall(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool IsCapital(unsigned char c) { return c >= 'A' && c <= 'Z'; }
bool IsPatternStop(unsigned char c) { return c == 0xE0 || c == 0xE1 || c == 0xE3; }

// Mode 4: a quantificational formula as one canonical text. As in mode 3 the two sides of the
// dot, wedge and triple bar are sorted, and so are the two terms of an identity; besides, each
// quantifier's variable is renamed by how deeply the quantifier is nested ("1" outermost), so
// that the letters a student picks for bound variables do not matter. Two quantifiers of the
// same depth are never in each other's scope, so the renaming captures nothing. Returns false
// when the text is not one well-formed formula.
bool IsVariable(unsigned char c) { return c == 'x' || c == 'y' || c == 'z'; }

bool CanonicalQuantified(const std::string& text, size_t& pos, std::string& out, std::string& bound,
                         int depth = 0) {
  if (depth > 200 || pos >= text.size()) return false;
  auto term = [&](unsigned char t) {
    // The innermost binder of the variable names it; free variables and constants stay.
    size_t at = bound.find_last_of(static_cast<char>(t));
    return at == std::string::npos ? std::string(1, static_cast<char>(t))
                                   : std::string(1, static_cast<char>('1' + at));
  };
  unsigned char c = static_cast<unsigned char>(text[pos]);
  if (c == 0xC0) {
    ++pos;
    std::string inner;
    if (!CanonicalQuantified(text, pos, inner, bound, depth + 1)) return false;
    out = std::string(1, static_cast<char>(0xC0)) + inner;
    return true;
  }
  if (c == '(') {
    // A quantifier "(x)" or "(∃x)" binds its variable over the formula that follows.
    size_t q = pos + 1;
    bool some = q < text.size() && static_cast<unsigned char>(text[q]) == 0xC6;
    if (some) ++q;
    if (q + 1 < text.size() && IsVariable(static_cast<unsigned char>(text[q])) && text[q + 1] == ')') {
      const char v = text[q];
      pos = q + 2;
      bound.push_back(v);
      std::string body;
      bool ok = CanonicalQuantified(text, pos, body, bound, depth + 1);
      bound.pop_back();
      if (!ok) return false;
      out = std::string(some ? "(\xC6" : "(") + static_cast<char>('1' + bound.size()) + ")" + body;
      return true;
    }
    ++pos;
    std::string left, right;
    if (!CanonicalQuantified(text, pos, left, bound, depth + 1)) return false;
    unsigned char op = pos < text.size() ? static_cast<unsigned char>(text[pos]) : 0;
    if (op < 0xC2 || op > 0xC5) return false;
    ++pos;
    if (!CanonicalQuantified(text, pos, right, bound, depth + 1)) return false;
    if (pos >= text.size() || text[pos] != ')') return false;
    ++pos;
    if (op != 0xC4 && right < left) std::swap(left, right);
    out = "(" + left + static_cast<char>(op) + right + ")";
    return true;
  }
  if (IsCapital(c)) {
    // A statement or predicate letter with its terms.
    out = std::string(1, static_cast<char>(c));
    ++pos;
    while (pos < text.size() && IsSmall(static_cast<unsigned char>(text[pos]))) out += term(static_cast<unsigned char>(text[pos++]));
    return true;
  }
  if (IsSmall(c) && pos + 2 < text.size() && text[pos + 1] == '=' && IsSmall(static_cast<unsigned char>(text[pos + 2]))) {
    std::string a = term(c), b = term(static_cast<unsigned char>(text[pos + 2]));
    if (b < a) std::swap(a, b);
    out = a + "=" + b;
    pos += 3;
    return true;
  }
  return false;
}

bool EqualAsQuantified(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::string ca, cb, bound;
  size_t pa = 0, pb = 0;
  if (!CanonicalQuantified(a, pa, ca, bound) || pa != a.size()) return false;
  if (!CanonicalQuantified(b, pb, cb, bound) || pb != b.size()) return false;
  return ca == cb;
}

// Mode 2: read the pattern against the answer from the left.
bool MatchPattern(const std::string& pattern, const std::string& answer, std::string& letters) {
  size_t p = 0, a = 0;
  int wildcards = 0;
  letters.clear();
  while (p < pattern.size()) {
    unsigned char pc = static_cast<unsigned char>(pattern[p]);
    if (pc == 0xE3) {
      if (p + 1 == pattern.size()) return true;  // a final lone skip accepts the rest
      size_t q = p + 1;
      while (q < pattern.size() && !IsPatternStop(static_cast<unsigned char>(pattern[q]))) ++q;
      std::string literal = pattern.substr(p + 1, q - p - 1);
      size_t at = answer.find(literal, a);
      if (at == std::string::npos) return false;
      a = at + literal.size();
      p = q;
      continue;
    }
    if (a >= answer.size()) return false;
    unsigned char ac = static_cast<unsigned char>(answer[a]);
    if (pc == 0xE0 || pc == 0xE1 || pc == 0xE2) {
      bool ok = pc == 0xE0 ? IsSmall(ac) : pc == 0xE1 ? IsCapital(ac) : (IsSmall(ac) || IsCapital(ac));
      if (!ok) return false;
      if (wildcards++ < 3) letters += static_cast<char>(ac);
    } else if (pc != ac) {
      return false;
    }
    ++p;
    ++a;
  }
  return a == answer.size();
}

const std::string kGridMark(1, static_cast<char>(kGrid));

// Shape letter of a formula letter.
char ShapeLetter(char c) {
  if ((c >= 'A' && c <= 'U') || c == 'W') return 'A';
  if ((c >= 'X' && c <= 'Z') || (c >= 'x' && c <= 'z')) return 'x';
  if ((c >= 'a' && c <= 'u') || c == 'w') return 'a';
  return c;
}

// Case-insensitive search of an ASCII word in an already blank-free text.
size_t FindNoCase(const std::string& text, const std::string& word, size_t from) {
  std::string up = UpperAscii(text), w = UpperAscii(word);
  return up.find(w, from);
}

void SyllogisticWording() {
  std::string t = StripSpaces(Cycle.AnswerText);
  static const char* const kStart[] = {"all", "no", "some"};
  for (const char* w : kStart) {
    std::string word = w;
    if (FindNoCase(t, word, 0) == 0) {
      t.replace(0, word.size(), word);
      break;
    }
  }
  static const char* const kAfter[] = {"is", "are", "not", "n\x92t"};
  for (const char* w : kAfter) {
    std::string word = w;
    for (size_t at = FindNoCase(t, word, 1); at != std::string::npos; at = FindNoCase(t, word, at + word.size()))
      t.replace(at, word.size(), word);
  }
  Cycle.AnswerText = t;
  Script.StrVar['g'] = t;
}

// Truth-value reduction list (typed notation, converted to internal bytes on first use).
const std::vector<std::pair<std::string, std::string>>& ReductionList() {
  static std::vector<std::pair<std::string, std::string>> list;
  if (list.empty()) {
    static const char* const kRules[][2] = {
        {"~0", "1"},    {"~1", "0"},    {"(0>0)", "1"}, {"(1>0)", "0"}, {"(0>1)", "1"},
        {"(0&0)", "0"}, {"(1>1)", "1"}, {"(0&1)", "0"}, {"(1|1)", "1"}, {"(1&0)", "0"},
        {"(1|0)", "1"}, {"(0|0)", "0"}, {"(0|1)", "1"}, {"(1#0)", "0"}, {"(1#1)", "1"},
        {"(0#1)", "0"}, {"(0#0)", "1"}, {"~1", "0"},    {"(1&1)", "1"}};
    for (auto& r : kRules) list.emplace_back(TypedToSymbols(r[0]), r[1]);
  }
  return list;
}

void TruthValues(const std::string& arg) {
  if (arg == "e") Script.StrVar['h'] = StripSpaces(Script.StrVar['f']);
  std::string& h = Script.StrVar['h'];
  for (char& ch : h) {
    int idx = ch == 'A' ? 'a' : ch == 'B' ? 'b' : ch == 'C' ? 'c' : 0;
    if (!idx) continue;
    int v = Script.IntVar[idx];
    if (v == 0) ch = '0';
    else if (v == 1) ch = '1';
    else if (v == 2) ch = '?';
  }
  if (arg.size() == 2) return;
  // Each rewrite shortens the text, so this ends; the bound is only a guard.
  for (int pass = 0; pass < 10000; ++pass) {
    bool changed = false;
    for (const auto& r : ReductionList()) {
      size_t at = h.find(r.first);
      if (at == std::string::npos) continue;
      h.replace(at, r.first.size(), r.second);
      changed = true;
      break;
    }
    if (!changed) break;
  }
  int k = Script.IntVar['l'] == 1 ? Script.IntVar['n'] : Script.IntVar['n'] / 2;
  bool isTrue = h == "1";
  bool lastRow = Script.IntVar['q'] + 1LL == Script.IntVar['d'];
  if (isTrue != lastRow && k >= 0 && k < 1000) {
    // exactly one holds: nothing more
  } else if (k >= 0 && k < 1000) {
    std::string& marks = Script.StrVar['I'];
    if (marks.size() < static_cast<size_t>(k + 1)) marks.resize(k + 1, ' ');
    marks[k] = 'V';
  }
}

void WriteInvalidMarks() {
  const std::string& marks = Script.StrVar['I'];
  std::string word;
  for (char ch : std::string("Invalid!")) {
    word += ch;
    word += static_cast<char>(kEmph);
  }
  std::string text = std::string("\xE3\xE1\xE1") + "  " + word;
  for (size_t i = 0; i < marks.size(); ++i) {
    if (marks[i] != 'I') continue;
    int p = static_cast<int>(i) + 1;
    PutText(ClampPosition(Script.IntVar['i'] + 6LL), p > 4 ? p + 3 : p + 2, text);
  }
}

void TableColumn() {
  int l = Script.IntVar['l'];
  int col = l == 1 ? 14 : l == 2 ? 11 : l == 4 ? 8 : 0;
  int d = Script.IntVar['d'], q = Script.IntVar['q'];
  if (Script.IntVar['m'] == 3 && q > 0) {
    col += static_cast<int>(Script.StrVar['d'].size()) + 4;
    if (d > 2 && q > 1) col += static_cast<int>(Script.StrVar['D'].size()) + 4;
    if (d > 3 && q > 2) col += static_cast<int>(Script.StrVar['e'].size()) + 4;
    if (d == q + 1) col += 3;
  }
  col += (static_cast<int>(Script.StrVar['f'].size()) - 1) / 2;
  Script.IntVar['i'] = col;
}

void Bracket(const std::string& arg) {
  int column = 8, first = ClampPosition(Script.IntVar['i'] + 2LL);
  if (arg.size() > 1) {
    column = 2 * static_cast<int>(arg.size() - 1) + 4;
    first = Script.IntVar['r'];
  }
  int last = std::min(Script.IntVar['l'], kPageLines);
  for (int line = std::max(first, 1); line <= last; ++line) {
    unsigned char ch = line == first ? 0xD7 : line == last ? 0xDA : 0xD3;
    PutText(column, line, std::string(1, static_cast<char>(ch)) + kGridMark);
  }
}

void WriteOptions() {
  size_t longest = 0;
  for (int p = 1; p <= 4; ++p) {
    for (char opt = 'a'; opt <= 'd'; ++opt) {
      if (Script.IntVar[static_cast<unsigned char>(opt)] != p) continue;
      const std::string& text = Script.StrVar[static_cast<unsigned char>(opt)];
      longest = std::max(longest, text.size());
      PutLineAtCursor("    " + kGridMark + "{" + std::to_string(p) + "} " + kGridMark + text);
      break;
    }
  }
  Checker.ChoiceAnswerColumn = static_cast<int>(longest) + 18;
  PrepareDemoChoice();
}

void PadAnswerLine() {
  int line = ClampPosition((Script.CurrentSet == 'L' || Script.CurrentSet == 'N') ? static_cast<long long>(Script.IntVar['y']) + Script.IntVar['n']
                                                                   : Script.IntVar['y'] + 3LL);
  if (line < 1 || line > kPageLines || Checker.ChoiceAnswerColumn < 1) return;
  const std::string& row = Page.ScreenLines[line];
  size_t end = row.find_last_not_of(' ');
  int from = end == std::string::npos ? 1 : static_cast<int>(end) + 2;
  if (from < Checker.ChoiceAnswerColumn) FillChars(from, line, Checker.ChoiceAnswerColumn - from, ' ');
  Page.CursorColumn = Checker.ChoiceAnswerColumn;
  Page.CursorLine = line;
}

void DrawStars() {
  if (Checker.StarLine > 79) return;
  int line = Checker.StarLine;
  if (Script.IntVar['i'] < line) line += 1;
  if (Checker.StarCount >= 1 && Checker.StarCount <= 3) PutText(1, line, std::string(static_cast<size_t>(Checker.StarCount), '*'));
}

void StarSubCommand(const std::string& arg) {
  if (arg == "*") {
    DrawStars();
    return;
  }
  // The sub-command's own "*" is the first star: "k:*5" stars line 5 once, "k:**5" twice.
  size_t n = 0;
  while (n < arg.size() && arg[n] == '*') ++n;
  Checker.StarCount = static_cast<int>(n);
  Checker.StarLine = n >= 4 ? 99 : EvalExpression(arg.substr(n));
}

// After the starring feedback: stars, reset, the next prompt and perhaps the hint.
void FinishStarring() {
  DrawStars();
  Checker.StarLine = 90;
  PutAtCursor(ExpandTemplate("What\x92s next, $n?  "));
  if (TrainingWheels && Script.IntVar['s'] < 15 && ProofResult.LoopWatch < 2) PutText(1, Page.CursorLine + 2, Script.StrVar['N']);
}

// Circle diagrams: region of a set of circles (bit 0 = circle 1) and back.
int RegionOf(int circles) {
  static const int kRegion[8] = {0, 1, 5, 2, 7, 4, 6, 3};
  return kRegion[circles & 7];
}
int CirclesOf(int region) {
  static const int kCircles[8] = {0, 1, 3, 7, 5, 2, 6, 4};
  return kCircles[region & 7];
}

char NextVennChar(char c) { return c == '0' ? '1' : c == '1' ? 'X' : '0'; }

void RotateDiagram(int order) {
  // Circle orders 1..5: the five rearrangements of three circles other than the identity.
  static const int kPerm[6][3] = {{0, 1, 2}, {1, 0, 2}, {2, 1, 0}, {0, 2, 1}, {1, 2, 0}, {2, 0, 1}};
  if (order < 1 || order > 5) return;
  const int* perm = kPerm[order];
  std::string m = Script.StrVar['m'];
  if (m.size() < 7) return;
  std::string out = m;
  for (int r = 1; r <= 7; ++r) {
    int circles = CirclesOf(r), moved = 0;
    for (int c = 0; c < 3; ++c)
      if (circles & (1 << c)) moved |= 1 << perm[c];
    out[RegionOf(moved) - 1] = m[r - 1];
  }
  Script.StrVar['m'] = out;
  std::string labels[3] = {Script.StrVar['a'], Script.StrVar['b'], Script.StrVar['c']};
  for (int c = 0; c < 3; ++c) Script.StrVar[static_cast<unsigned char>('a' + perm[c])] = labels[c];
}

void CircleDiagram(const std::string& arg) {
  std::string rest = arg.substr(1);
  if (rest.empty()) {
    Checker.VennState[0] = "0000000";
    ShellInvalidateAll(false);
    if (Cycle.RunMode != 1) return;
    std::string target = Script.StrVar['m'];
    target.resize(7, '0');
    if (Demo.DemoSpeed < 9) {
      for (int p = 0; p < 7; ++p)
        if (Script.IntVar['z'] % (p + 28) == 0) target[p] = NextVennChar(target[p]);
    }
    for (int r = 1; r <= 7; ++r) {
      int clicks = target[r - 1] == '1' ? 1 : target[r - 1] == 'X' ? 2 : 0;
      for (int k = 0; k < clicks; ++k) {
        ToggleVennRegion(r);
        DemoPause(1);
      }
    }
    return;
  }
  unsigned char c = static_cast<unsigned char>(rest[0]);
  if (rest.size() == 1) {
    if (!IsStrVarName(c)) return;
    const std::string& s = Script.StrVar[c];
    Checker.VennState[0] = s.substr(0, std::min<size_t>(7, s.size()));
    Checker.VennState[1] = s.size() > 7 ? s.substr(7, 7) : std::string();
  } else if (rest.size() == 2) {
    unsigned char d = static_cast<unsigned char>(rest[1]);
    if (IsStrVarName(c)) Script.StrVar[c] = Checker.VennState[0];
    if (IsStrVarName(d)) Checker.VennState[1] = Script.StrVar[d];
  } else if (IsIntVarName(c)) {
    RotateDiagram(Script.IntVar[c]);
  }
  ShellInvalidateAll(false);
}

// A text broken at blanks into lines of the page's width.
std::vector<std::string> WrapToPage(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.size();
    if (end - start > static_cast<size_t>(kPageColumns)) {
      end = text.rfind(' ', start + kPageColumns);
      if (end == std::string::npos || end <= start) end = start + kPageColumns;
    }
    lines.push_back(text.substr(start, end - start));
    start = end;
    while (start < text.size() && text[start] == ' ') ++start;
  }
  return lines;
}

// Writes a text from the cursor line, broken at blanks into lines of the page's width.
void PutWrapped(const std::string& text) {
  for (const std::string& line : WrapToPage(text)) {
    Page.CursorColumn = 1;
    PutLineAtCursor(line);
  }
}

// A match in a meaning mode: textual equality up to order and bound letters first (with or
// without the outer parentheses the student may have left off), then equivalence with the key.
int MatchByMeaning(const std::vector<std::string>& alts, const std::string& answer, Logic logic) {
  Checker.DifferingCase.clear();
  const std::string wrapped = "(" + answer + ")";
  for (size_t k = 0; k < alts.size(); ++k) {
    if (EqualAsQuantified(alts[k], answer) || EqualAsQuantified(alts[k], wrapped)) {
      Script.StrVar['\\'] = alts[k];
      return static_cast<int>(k) + 1;
    }
  }
  if (alts.empty() || alts[0].empty() || answer.empty()) return 0;
  MeaningResult r = CompareMeaning(alts[0], answer, logic, Checker.Letters);
  if (r.Verdict == Sameness::Same) {
    Script.StrVar['\\'] = alts[0];
    return 1;
  }
  if (r.Verdict == Sameness::Differs && !r.Case.empty()) {
    Checker.DifferingCase = "Suppose " + r.Case + ": your answer is " + (r.AnswerTrue ? "true" : "false") +
                            ", but the sentence is " + (r.AnswerTrue ? "false" : "true") + ".";
  }
  return 0;
}

}  // namespace

void MatchAnswer(const std::string& argument) {
  Script.IntVar['}'] = 0;
  Script.StrVar['\\'].clear();
  Script.StrVar['['].clear();
  Script.StrVar[']'].clear();
  int mode = Script.IntVar['\\'];
  std::string answer = Cycle.AnswerText, list;
  bool proofMode = mode == 5 || mode == 6 || mode == 7;
  // Under mode 7 an answer matches with or without its underscores, but the line kept is the
  // accepted line as prepared: an imperative A_ and the fact A are different formulas, and
  // writing the stripped one would send the proof on from the wrong line.
  std::vector<std::string> prepared;
  if (proofMode) {
    list = mode == 6 ? ProofResult.TrapList : ProofResult.AcceptedList;
    Script.StrVar['o'].clear();
    if (mode == 7) {
      prepared = Alternatives(list);
      list = RemoveUnderscores(list);
      answer = RemoveUnderscores(answer);
      mode = 5;
    }
    if (mode == 5 && ProofResult.LoopWatch == 3) answer = "REFUTE";
    answer = StripSpaces(answer);
  } else if (Script.IntVar['['] == 2) {
    list = argument;
  } else {
    list = StripSpaces(ExpandTemplate(argument));
    answer = StripSpaces(answer);
    if (Script.IntVar['['] == 1) {
      list = UpperAscii(list);
      answer = UpperAscii(answer);
    }
  }
  std::vector<std::string> alts = Alternatives(list);
  int found = 0;
  if (mode >= 8 && mode <= 12) {
    found = MatchByMeaning(alts, answer, static_cast<Logic>(mode - 8));
    alts.clear();
  }
  for (size_t k = 0; k < alts.size() && !found; ++k) {
    const std::string& alt = alts[k];
    int number = static_cast<int>(k) + 1;
    switch (mode) {
      case 0:
        if (alt == answer) {
          found = number;
          Script.StrVar['\\'] = alt;
        } else if (!alt.empty()) {
          size_t at = answer.find(alt);
          if (at != std::string::npos) {
            found = number;
            Script.StrVar['\\'] = alt;
            Script.StrVar['['] = answer.substr(0, at);
            Script.StrVar[']'] = answer.substr(at + alt.size());
          }
        }
        break;
      case 2: {
        std::string letters;
        if (MatchPattern(alt, answer, letters)) {
          found = number;
          Script.StrVar['\\'] += letters;
        }
        break;
      }
      case 5:
      case 6: {
        bool match = UpperAscii(alt) == UpperAscii(answer) ||
                     (mode == 5 && answer.empty() && k == 0);
        if (match) {
          found = number;
          Script.StrVar['\\'] = DisplayForm(k < prepared.size() ? prepared[k] : alt);
          Script.StrVar['o'] = std::string(1, mode == 5 ? '!' : ':') + static_cast<char>('A' + std::min<size_t>(k, 25));
        }
        break;
      }
      case 3:  // equality up to the operand order of the dot, wedge and triple bar
        if (EqualUpToOrder(alt, answer)) found = number;
        break;
      case 4:  // as 3, and up to the letters of bound variables and the order of identity terms
        if (EqualAsQuantified(alt, answer)) found = number;
        break;
      default:  // 1, and modes without a rule of their own: equality
        if (alt == answer) found = number;
        break;
    }
  }
  Script.IntVar['}'] = found;
  Script.AnswerFlag = found ? 'y' : 'n';
}

void NumberDerivationLine(const std::string& argument) {
  // A bad line count (the error value) numbers off the page instead of overflowing.
  int l = ClampPosition(Script.IntVar['l']);
  if (argument.empty()) {
    std::string num = std::to_string(l);
    if (num.size() < 2) num = kGridMark + num;
    PutText(4, l + 1, kGridMark + num);
    Script.IntVar['l'] = ++l;
    ShellSetAnswerBoxText(std::string());
    ClearLines(l + 5, l + 5);
    if (l == 17 && Cycle.RunMode != 1 && Cycle.RunMode != 2) {
      // 20 points; at 100 the exercise is complete and the problem is dropped (state 0),
      // otherwise the program finishes the problem.
      if (!AwardDerivationLimit()) ShellPostCommand(906);
    }
    return;
  }
  ClearLines(l + 1, l + 3);
  Page.CursorColumn = 1;
  Page.CursorLine = l + 1;
  if (Checker.StarLine == 99) {
    PutLineAtCursor("I erased \x93**,\x94 since now there\x92s only 1 live assumption.");
  } else if (l > Script.IntVar['i'] + 2LL && Catalogue.RowOptionFlag && Cycle.RunMode != 2) {
    // Finishing a problem (DOPROB) asks nothing.
    PutAtCursor("Click the starred line (or type its number, \x93" "0\x94 = none)? ");
    OpenAnswerBox(3);
    Cycle.AnswerFromMap.clear();
    Cycle.AnswerToMap = "0123456789";
    Cycle.InputMode = 30;
    SetDemoRightAnswer(Checker.StarLine >= 70 ? "0" : std::to_string(Checker.StarLine));
    SetDemoWrongAnswer(Checker.StarLine >= 70 ? "1" : "0");
    return;
  } else if ((Checker.StarCount == 2 || Checker.StarCount == 3) && Checker.StarLine < 80) {
    PutLineAtCursor(Checker.StarCount == 2 ? "I used \x93**,\x94 since there are 2 live assumptions."
                                   : "I used \x93***,\x94 since there are 3 live assumptions.");
  }
  FinishStarring();
}

void StarredLineFeedback() {
  Cycle.InputMode = 0;
  // The number typed for the question must not stay in the box for the next line (under a
  // set's key map a "3" would turn into an IF AND ONLY IF there).
  ShellSetAnswerBoxText(std::string());
  int value = 0;
  bool number = !Cycle.AnswerText.empty();
  for (char ch : Cycle.AnswerText) {
    if (ch < '0' || ch > '9') {
      number = false;
      break;
    }
    value = value * 10 + (ch - '0');
    if (value > 1000) break;
  }
  if (!number) value = -1;
  bool right = value == Checker.StarLine || (value == 0 && Checker.StarLine > 70);
  // An empty answer (GETANS, DOPROB) just gets the right one.
  std::string text = Cycle.AnswerText.empty() ? kGridMark
                     : right            ? kGridMark + "Correct! "
                                        : kGridMark + "No, not " + Cycle.AnswerText + ". ";
  if (Checker.StarLine > 70) {
    text += "No line gets starred. ";
  } else {
    text += "Line " + std::to_string(Checker.StarLine) + " gets starred. ";
    if (Checker.StarCount == 2) text += " (2 stars for 2 assumptions.) ";
    if (Checker.StarCount == 3) text += " (3 stars for 3 assumptions.) ";
  }
  // What does not fit after the answer replaces the question line, which it answers.
  if (Page.CursorColumn + static_cast<int>(text.size()) - 1 > kPageColumns) {
    ClearLines(Page.CursorLine, Page.CursorLine);
    Page.CursorColumn = 1;
    text.erase(0, 1);
  }
  PutLineAtCursor(text);
  FinishStarring();
  // The question's demo answers are used up: the proof step's own answers come back.
  if (!ProofResult.AcceptedList.empty()) {
    SetDemoRightAnswer(ProofResult.PreparedRightAnswer);
    SetDemoWrongAnswer(ProofResult.PreparedWrongAnswer);
  }
}

void RunCheckerSubCommand(const std::string& arg) {
  if (arg.empty()) return;
  switch (arg[0]) {
    case 'M': {
      long open = std::count(Cycle.AnswerText.begin(), Cycle.AnswerText.end(), '(');
      long close = std::count(Cycle.AnswerText.begin(), Cycle.AnswerText.end(), ')');
      Script.IntVar['}'] = open == close ? 0 : 1;
      Script.AnswerFlag = open == close ? 'n' : 'y';
      break;
    }
    case 'A': {
      std::string exempt = arg.substr(1);
      for (char& ch : Cycle.AnswerText)
        if (exempt.find(ch) == std::string::npos) ch = ShapeLetter(ch);
      break;
    }
    case 'u': SyllogisticWording(); break;
    case 'r': Cycle.AnswerText.erase(std::remove(Cycle.AnswerText.begin(), Cycle.AnswerText.end(), ','), Cycle.AnswerText.end()); break;
    case 'z':
      if (arg.size() >= 2 && IsIntVarName(static_cast<unsigned char>(arg[1])))
        Catalogue.RowOptionFlag = Script.IntVar[static_cast<unsigned char>(arg[1])] == 1;
      Checker.StarLine = 90;
      break;
    case 'T':
      if (arg.size() == 1) WriteOptions();
      else PrepareDemoTyped();
      break;
    case 'Q': PadAnswerLine(); break;
    case 'e': TruthValues(arg); break;
    case 'i': WriteInvalidMarks(); break;
    case 'f': TableColumn(); break;
    case 'L': Bracket(arg); break;
    case '*': StarSubCommand(arg); break;
    case 'v': CircleDiagram(arg); break;
    case 't': ShellFillWorkBox(WorkBoxText(arg)); break;
    case 'q': ShellShowWorkBox(false); break;
    case '=': Checker.Letters = ParseLetterKey(ExpandTemplate(arg.substr(1))); break;
    case '!': {
      // Written only where it fits whole above the heading (line 21 is the last for feedback);
      // otherwise the script goes on to its other reasons rather than cut the case.
      const size_t lines = WrapToPage(Checker.DifferingCase).size();
      const bool fits = lines > 0 && Page.CursorLine >= 1 && Page.CursorLine + static_cast<long>(lines) - 1 <= kPageLines - 2;
      Script.AnswerFlag = fits ? 'y' : 'n';
      if (fits) PutWrapped(Checker.DifferingCase);
      break;
    }
    default: break;
  }
}

void ToggleVennRegion(int region) {
  if (region < 1 || region > 7) return;
  if (Checker.VennState[0].size() < 7) Checker.VennState[0].resize(7, '0');
  Checker.VennState[0][region - 1] = NextVennChar(Checker.VennState[0][region - 1]);
  ShellInvalidateAll(false);
}

void ResetChecker() {
  Checker = CheckerState{};
  // The starred-line question goes off with the checker (the flag is the catalogue's).
  Catalogue.RowOptionFlag = false;
}

}  // namespace qb
