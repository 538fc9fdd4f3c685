// Proof table: reading the proof back from the page, kinds and parts of formulas, display
// form, contradictories, numbering and starring, plus the formula helpers the rules share.
// GCC 12 reports false -Wrestrict overlaps in inlined std::string concatenation.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
#include "tutor/proof/proof.h"

#include <algorithm>

#include "tutor/engine/alphabet.h"
#include "tutor/engine/checker.h"
#include "tutor/engine/page.h"
#include "tutor/engine/script.h"
#include "tutor/proof/proof_internal.h"

namespace qb {

using namespace proofdetail;

ProofState Proof;

std::string RemoveEmphasis(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != EMPH) out += c;
  return out;
}

std::string NotIdenticalAsNegation(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i + 2 < text.size() && text[i + 1] == '\xE0' && IsSmall(text[i]) &&
        IsSmall(text[i + 2])) {
      out += NOT;
      out += text[i];
      out += '=';
      out += text[i + 2];
      i += 2;
      continue;
    }
    out += text[i];
  }
  return out;
}

std::string CompactText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != GRID) out += c;
  return out;
}

std::string Contradictory(const std::string& formula) {
  if (!formula.empty() && formula[0] == NOT) return formula.substr(1);
  return std::string(1, NOT) + formula;
}

int ProofNumber(int pageLine) {
  if (Proof.ConclusionLine > 0 && pageLine > Proof.ConclusionLine) return pageLine - 1;
  return pageLine;
}

int WorldPrefixLength(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (c == 'W' || c == 'D') {
      ++i;
      continue;
    }
    if (IsSmall(c)) {
      char next = i + 1 < s.size() ? s[i + 1] : '\0';
      if (next == ':' || next == '_' || next == '=') break;
      ++i;
      continue;
    }
    break;
  }
  return static_cast<int>(i);
}

void UnemphasizeLine(int pageLine) {
  if (pageLine < 1 || pageLine > kPageLines) return;
  const std::string& line = Page.ScreenLines[pageLine];
  if (line.find(EMPH) == std::string::npos) return;
  std::string plain = RemoveEmphasis(line);
  // The line loses bytes; pad with blanks so that nothing old shows through past the text.
  plain.resize(line.size(), ' ');
  Page.ScreenLines[pageLine] = plain;
  PutText(1, pageLine, plain);
}

void UnemphasizeLine() {
  for (int t = 1; t <= kPageLines; ++t) UnemphasizeLine(t);
}

std::string DisplayForm(const std::string& text) {
  std::string s = text;
  size_t a = s.find("asm:");
  if (a != std::string::npos) {
    if (a + 4 >= s.size() || s[a + 4] != ' ') s.insert(a + 4, " ");
    s.replace(a, 4, "ASM:");
  }
  int p = WorldPrefixLength(s);
  if (p > 0) s.insert(static_cast<size_t>(p), " ");
  std::string out;
  out.reserve(s.size() + 16);
  for (char c : s) {
    if (IsBinary(c)) {
      out += ' ';
      out += c;
      out += ' ';
    } else {
      out += c;
    }
  }
  size_t b = out.find("ASM:");
  if (b != std::string::npos) out.replace(b, 4, "asm:");
  return out;
}

// Position (0-based) of the bracket that closes the one opening at index i, or npos.
static size_t MatchingBracket(const std::string& s, size_t i) {
  int depth = 0;
  for (size_t k = i; k < s.size(); ++k) {
    if (s[k] == '(') ++depth;
    else if (s[k] == ')' && --depth == 0) return k;
  }
  return std::string::npos;
}

void ClassifyFormula(const std::string& s, char& kind, int& opPos) {
  // Positions below are 1-based as in the kind table; at(k) is the k-th character.
  const int len = static_cast<int>(s.size());
  auto at = [&](int k) -> char { return k >= 1 && k <= len ? s[k - 1] : '\0'; };
  const int g = at(1) == NOT ? 1 : 0;
  kind = 's';
  opPos = 0;
  // "O" and "R" are the deontic operators; a single letter after them is enough ("OA").
  if (len > g + 1 && at(g + 1) == 'O') kind = 'o', opPos = g + 1;
  if (len > g + 1 && at(g + 1) == 'R') kind = 'r', opPos = g + 1;
  if (len > g + 2) {
    if (at(g + 3) == ':' && at(g + 2) == '_') kind = 'b', opPos = g + 3;
    else if (at(g + 2) == ':') kind = 'd';
  }
  if (len > g + 2 && at(g + 2) == '=') kind = 'i', opPos = g + 2;
  if (len > g + 3 && at(g + 1) == '(' && at(g + 3) == ')') kind = 'u', opPos = g + 3;
  if (len > g + 4 && at(g + 1) == '(' && at(g + 2) == SOME) kind = 'e', opPos = g + 4;
  if (kind == 's') {
    if (at(g + 1) == BOX) kind = 'n', opPos = g + 1;
    else if (at(g + 1) == DIA) kind = 'p', opPos = g + 1;
    // A two-place connective is the main one only when the brackets around it span the
    // whole formula: a double negation such as ~~(A & B) stays a simple line.
    else if (at(g + 1) == '(' && MatchingBracket(s, static_cast<size_t>(g)) ==
                                     static_cast<size_t>(len - 1)) {
      int depth = 0;
      for (int k = 1; k <= len; ++k) {
        char c = at(k);
        if (c == '(') ++depth;
        else if (c == ')') --depth;
        else if (depth == 1 && IsBinary(c)) {
          kind = c == IF ? 'c' : c == OR ? 'a' : c == AND ? 'k' : 'q';
          opPos = k;
          break;
        }
      }
    }
  }
  if (g == 1) kind = static_cast<char>(kind - 'a' + 'A');
}

std::string LeftPart(int t) {
  const std::string& w = Proof.Wff[t];
  const int op = Proof.OpPos[t];
  auto ch = [&](int k) { return k >= 1 && k <= static_cast<int>(w.size()) ? w.substr(k - 1, 1) : ""; };
  switch (Proof.Kind[t]) {
    case 'a': case 'c': case 'k': case 'q':
      return op > 2 ? w.substr(1, op - 2) : "";
    case 'A': case 'C': case 'K': case 'Q':
      return op > 3 ? w.substr(2, op - 3) : "";
    case 'B': case 'D': case 'I': case 'u':
      return ch(2);
    case 'E':
      return ch(4);
    case 'U': case 'e':
      return ch(3);
    case 'b': case 'd': case 'i':
      return ch(1);
    default:
      return "";
  }
}

std::string RightPart(int t) {
  const std::string& w = Proof.Wff[t];
  const int op = Proof.OpPos[t];
  switch (Proof.Kind[t]) {
    case 'a': case 'c': case 'k': case 'q':
    case 'A': case 'C': case 'K': case 'Q':
      if (op < 1 || static_cast<int>(w.size()) < op + 1) return "";
      return w.substr(op, w.size() - op - 1);
    default:
      if (op >= static_cast<int>(w.size())) return "";
      return w.substr(op);
  }
}

bool HaveLine(const std::string& formula, int t) {
  const std::string& world = Proof.WorldPrefix[t];
  for (int j = 1; j <= Proof.LastLine; ++j)
    if (Proof.Live[j] && Proof.Wff[j] == formula && Proof.WorldPrefix[j] == world) return true;
  return false;
}

static void AddLetter(std::string& set, char c) {
  if (set.find(c) == std::string::npos) {
    set += c;
    std::sort(set.begin(), set.end());
  }
}

// Move-assigning the fresh table keeps the strings' room (short strings are copied in).
void proofdetail::ResetProofTable() { Proof = ProofState{}; }

void ReadProof() {
  proofdetail::ResetProofTable();

  for (int t = 1; t <= kProofLines; ++t) {
    // The previous hint's emphasis goes as the reading passes the line.
    UnemphasizeLine(t);
    std::string s = RemoveEmphasis(Page.ScreenLines[t]);
    s = s.size() > 6 ? s.substr(6) : std::string();
    s = CompactText(s);
    size_t brace = s.find('{');
    if (brace != std::string::npos) s.erase(brace);
    bool blocked = false;
    for (char c : s) {
      unsigned char u = static_cast<unsigned char>(c);
      if (u >= 0xD3 && u <= 0xDE) blocked = true;
    }
    while (s.find_first_of("\xD3\xD7\xDA") != std::string::npos) s.erase(0, 1);
    size_t a = s.find("asm:");
    if (a != std::string::npos) s.replace(a, 4, "ASM:");
    int p = WorldPrefixLength(s);
    Proof.WorldPrefix[t] = s.substr(0, static_cast<size_t>(p));
    s.erase(0, static_cast<size_t>(p));
    Proof.Live[t] = Proof.Usable[t] = !blocked;
    if (s.find("\xD0\xC1") != std::string::npos) {
      Proof.ConclusionLine = t;
      Proof.Live[t] = Proof.Usable[t] = false;
      s.erase(0, 2);
    }
    if (s.find("ASM:") != std::string::npos) {
      s.erase(0, 4);
      if (Proof.Live[t]) {
        if (Proof.AssumptionDepth < kMaxAssumptions) {
          ++Proof.AssumptionDepth;
          Proof.LiveAssumptions[Proof.AssumptionDepth] = t;
        } else {
          Proof.AssumptionOverflow = true;
        }
      }
    }
    if (s.find(THEREFORE) != std::string::npos) s.erase(0, 1);
    Proof.Wff[t] = s;
    if (s.empty()) {
      Proof.Live[t] = Proof.Usable[t] = false;
      break;
    }
    ClassifyFormula(s, Proof.Kind[t], Proof.OpPos[t]);
    Proof.LastLine = t;
  }

  std::string& used = Script.StrVar[static_cast<unsigned char>('_')];
  for (int t = 1; t <= Proof.LastLine; ++t) {
    for (char c : Proof.Wff[t]) {
      if (!IsConstant(c)) continue;
      AddLetter(Proof.OldLetters, c);
      if (Proof.Live[t]) AddLetter(Proof.LiveLetters, c);
      if (used.find(c) == std::string::npos) used += c;
    }
  }
  for (int t = 1; t <= Proof.LastLine; ++t) Proof.FirstOfWorld[t] = Proof.Live[t];
  for (int t = 1; t <= Proof.LastLine; ++t) {
    if (!Proof.FirstOfWorld[t]) continue;
    for (int j = t + 1; j <= Proof.LastLine; ++j)
      if (Proof.WorldPrefix[j] == Proof.WorldPrefix[t]) Proof.FirstOfWorld[j] = false;
  }

  // Starring: the line the starring step is about to star, then the stars on the page.
  if (Checker.StarLine >= 1 && Checker.StarLine < kProofLines) {
    int page = Checker.StarLine + (Proof.ConclusionLine > 0 && Checker.StarLine >= Proof.ConclusionLine ? 1 : 0);
    if (page >= 1 && page <= kProofLines) Proof.Usable[page] = false;
  }
  for (int t = 1; t <= Proof.LastLine; ++t) {
    const std::string& line = Page.ScreenLines[t];
    if (line.size() > 5 && line[static_cast<size_t>(Proof.AssumptionDepth)] == '*') {
      // More stars than live assumptions: the star was earned inside a closed block. Blank the
      // whole star string (up to the number's grid mark in column 4).
      FillChars(1, t, 3, ' ');
      if (Page.ScreenLines[t].size() > 3 && Page.ScreenLines[t][3] == '*') FillChars(4, t, 1, GRID);
    } else if (!line.empty() && line[0] == '*') {
      Proof.Usable[t] = false;
    }
  }
}

// ---------------------------------------------------------------- formula helpers

namespace proofdetail {

int SubformulaEnd(const std::string& s, int i) {
  const int n = static_cast<int>(s.size());
  // Operators in front of a subformula are stepped over in a loop, so nothing recurses deeply
  // except bracketed pairs, whose depth is bounded by the text length.
  while (i < n) {
    char c = s[i];
    char c1 = i + 1 < n ? s[i + 1] : '\0';
    char c2 = i + 2 < n ? s[i + 2] : '\0';
    char c3 = i + 3 < n ? s[i + 3] : '\0';
    if (c == NOT || c == BOX || c == DIA) {
      ++i;
      continue;
    }
    if (c == '(') {
      if (IsVariable(c1) && c2 == ')') { i += 3; continue; }
      if (c1 == SOME && IsVariable(c2) && c3 == ')') { i += 4; continue; }
      size_t close = MatchingBracket(s, static_cast<size_t>(i));
      return close == std::string::npos ? n : static_cast<int>(close) + 1;
    }
    if ((c == 'O' || c == 'R') && (IsCapital(c1) || c1 == '(' || c1 == NOT || c1 == BOX ||
                                   c1 == DIA)) {
      ++i;
      continue;
    }
    if (IsSmall(c) && c1 == ':') { i += 2; continue; }
    if (IsSmall(c) && c1 == '_' && c2 == ':') { i += 3; continue; }
    if (IsSmall(c) && c1 == '=') return std::min(n, i + 3);
    if (IsCapital(c)) {
      ++i;
      while (i < n && (IsSmall(s[i]) || s[i] == '_')) ++i;
      return i;
    }
    return i + 1;
  }
  return n;
}

std::string Instantiate(const std::string& b, char x, char c) {
  std::string out;
  const int n = static_cast<int>(b.size());
  for (int i = 0; i < n;) {
    bool binds = (b[i] == '(' && i + 2 < n && b[i + 1] == x && b[i + 2] == ')') ||
                 (b[i] == '(' && i + 3 < n && b[i + 1] == SOME && b[i + 2] == x && b[i + 3] == ')');
    if (binds) {
      // A quantifier binding the same variable: its scope keeps x.
      int end = SubformulaEnd(b, i);
      out += b.substr(static_cast<size_t>(i), static_cast<size_t>(end - i));
      i = end;
      continue;
    }
    out += b[i] == x ? c : b[i];
    ++i;
  }
  return out;
}

std::string SwitchIdenticals(const std::string& f, char a, char b) {
  std::string out;
  const int n = static_cast<int>(f.size());
  for (int i = 0; i < n;) {
    char c = f[i];
    bool belief = IsSmall(c) && ((i + 1 < n && f[i + 1] == ':') ||
                                 (i + 2 < n && f[i + 1] == '_' && f[i + 2] == ':'));
    if (belief) {
      // The believer may be switched; what is believed is an opaque context and is kept.
      int end = SubformulaEnd(f, i);
      int colon = f[i + 1] == ':' ? i + 1 : i + 2;
      out += c == a ? b : c;
      out += f.substr(static_cast<size_t>(i + 1), static_cast<size_t>(colon - i));
      out += f.substr(static_cast<size_t>(colon + 1), static_cast<size_t>(end - colon - 1));
      i = end;
      continue;
    }
    out += c == a ? b : c;
    ++i;
  }
  return out;
}

bool HasOutsideScope(const std::string& f, bool deontic, bool lookForUnderscore) {
  const int n = static_cast<int>(f.size());
  for (int i = 0; i < n;) {
    char c = f[i];
    char c1 = i + 1 < n ? f[i + 1] : '\0';
    bool opens = c == BOX || c == DIA;
    if (deontic && (c == 'O' || c == 'R') &&
        (IsCapital(c1) || c1 == '(' || c1 == NOT || c1 == BOX || c1 == DIA))
      opens = true;
    if (opens) {
      i = std::max(i + 1, SubformulaEnd(f, i + 1));
      continue;
    }
    if (lookForUnderscore ? c == '_' : (IsCapital(c) || c == '=')) return true;
    ++i;
  }
  return false;
}

}  // namespace proofdetail

namespace {

// Recursive descent over one formula; i advances past it. False on anything malformed.
bool ParseFormula(const std::string& s, size_t& i, int depth) {
  using namespace proofdetail;
  if (i >= s.size() || depth > 100) return false;
  char c = s[i];
  char c1 = i + 1 < s.size() ? s[i + 1] : '\0';
  char c2 = i + 2 < s.size() ? s[i + 2] : '\0';
  char c3 = i + 3 < s.size() ? s[i + 3] : '\0';
  if (c == NOT || c == BOX || c == DIA) return ParseFormula(s, ++i, depth + 1);
  if (c == '(' && IsVariable(c1) && c2 == ')') return ParseFormula(s, i += 3, depth + 1);
  if (c == '(' && c1 == SOME && IsVariable(c2) && c3 == ')') return ParseFormula(s, i += 4, depth + 1);
  if (c == '(') {
    ++i;
    if (!ParseFormula(s, i, depth + 1) || i >= s.size() || !IsBinary(s[i])) return false;
    ++i;
    if (!ParseFormula(s, i, depth + 1) || i >= s.size() || s[i] != ')') return false;
    ++i;
    return true;
  }
  // O and R also govern a belief operator: Ou_:A, "you ought to believe A".
  if ((c == 'O' || c == 'R') && (IsCapital(c1) || c1 == '(' || c1 == NOT || c1 == BOX || c1 == DIA ||
                                 (IsSmall(c1) && (c2 == ':' || (c2 == '_' && c3 == ':')))))
    return ParseFormula(s, ++i, depth + 1);
  if (IsSmall(c) && c1 == ':') return ParseFormula(s, i += 2, depth + 1);
  if (IsSmall(c) && c1 == '_' && c2 == ':') return ParseFormula(s, i += 3, depth + 1);
  if (IsSmall(c) && c1 == '=' && IsSmall(c2)) {
    i += 3;
    return true;
  }
  if (IsCapital(c)) {
    ++i;
    while (i < s.size() && IsSmall(s[i])) ++i;
    if (i < s.size() && s[i] == '_') ++i;
    return true;
  }
  return false;
}

}  // namespace

bool IsWellFormed(const std::string& formula) {
  size_t i = 0;
  return ParseFormula(formula, i, 0) && i == formula.size();
}

}  // namespace qb
