// Self-checks of the proof engine (test support, not part of the engine): random arguments,
// their verdict by truth tables or small models, and the refutation box read back from the page.
// GCC 12 reports false -Wrestrict overlaps in inlined std::string concatenation.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
#include <random>

#include "tests/support/proof_oracle.h"

#include "tutor/engine/page.h"
#include "tutor/proof/proof.h"
#include "tutor/proof/proof_internal.h"

namespace qb {

using namespace proofdetail;

namespace {

// Proves the argument with the driver as set `set` and compares the verdict with the model
// check's `valid`. True when that settles v; false when the proof refuted an invalid argument
// and its refutation remains to be checked.
bool ProveAndCompare(const std::string& problem, char set, const std::string& driverText, bool valid,
                     OracleVerdict& v) {
  // ProveArgument runs the engine with the given driver set ('G', 'I' or 'K' in the callers
  // below). The Result string and step count are copied into v before any branch, so every outcome
  // carries them.
  ProofRun run = ProveArgument(problem, set, driverText);
  v.Result = run.Result;
  v.Steps = run.Steps;
  // STUCK is reported as Limit whatever the model check found, so the argument's validity plays no
  // part in that case.
  if (run.Result == "STUCK") {
    v.Outcome = OracleVerdict::Limit;
    return true;
  }
  // A VALID verdict agrees only when the model check also found no countermodel.
  if (run.Result == "VALID") {
    v.Outcome = valid ? OracleVerdict::Agree : OracleVerdict::Disagree;
    if (!valid) v.Note = "proved an invalid argument";
    return true;
  }
  // Any other Result counts as a refutation. Against a valid argument that settles v as Disagree;
  // against an invalid one the caller still has to read back the refutation box.
  if (valid) {
    v.Outcome = OracleVerdict::Disagree;
    v.Note = "refuted a valid argument";
    return true;
  }
  return false;
}

// The formulas of a problem text: the parts between the points, empty parts dropped.
std::vector<std::string> ProblemFormulas(const std::string& problem) {
  // Splits on every '.', so "P.Q." and "P..Q" both give two formulas. Text after the last point
  // still counts as a formula.
  std::vector<std::string> formulas;
  std::string f;
  for (char c : problem) {
    if (c == '.') {
      if (!f.empty()) formulas.push_back(f);
      f.clear();
    } else {
      f += c;
    }
  }
  if (!f.empty()) formulas.push_back(f);
  return formulas;
}

// A binary compound "(a op b)" at pos, its parts read by part; ok turns false when malformed.
template <class Part>
bool Binary(const std::string& f, size_t& pos, bool& ok, Part part) {
  // Reads a left part, one operator character and a right part, then the closing bracket. Bounds
  // are checked after each part, so a truncated compound clears ok instead of indexing past the
  // end.
  if (f[pos] != '(') {
    ok = false;
    return false;
  }
  ++pos;
  bool a = part(pos);
  if (pos >= f.size()) {
    ok = false;
    return false;
  }
  // The operator is taken unchecked here and only judged by the switch below, after the right part
  // has been parsed.
  char op = f[pos++];
  bool b = part(pos);
  if (pos >= f.size() || f[pos] != ')') {
    ok = false;
    return false;
  }
  ++pos;
  // An unknown operator clears ok. IF is material: it is false only for a true left part and a
  // false right part.
  switch (op) {
    case AND: return a && b;
    case OR: return a || b;
    case IF: return !a || b;
    case IFF: return a == b;
    default: ok = false; return false;
  }
}

// Recursive descent over one formula; pos advances. ok turns false on anything malformed.
bool Eval(const std::string& f, size_t& pos, const bool values[26], bool& ok, int depth) {
  // The depth cap of 200 ends recursion on very deep nesting or long negation chains. Going past
  // it counts as malformed.
  if (pos >= f.size() || depth > 200) {
    ok = false;
    return false;
  }
  char c = f[pos];
  if (c == NOT) {
    ++pos;
    return !Eval(f, pos, values, ok, depth + 1);
  }
  // A capital reads values at its offset from 'A', so values must cover all 26 capitals even
  // though the truth table sets only A, B, C and E.
  if (IsCapital(c)) {
    ++pos;
    return values[c - 'A'];
  }
  // Anything else must be a bracketed compound. The lambda shares ok and values and passes depth+1
  // to each part.
  return Binary(f, pos, ok, [&](size_t& p) { return Eval(f, p, values, ok, depth + 1); });
}

// Builds a random formula: at each level 25% an atom (negated 30% of the time), 10% a negation,
// otherwise a compound with one of four connectives. At depth 0 it is always an atom. Example:
// with depth 2 and r = 30 the result is a negation of a depth-1 formula.
std::string Formula(std::mt19937& rng, int depth, const std::string& letters) {
  std::uniform_int_distribution<int> pick(0, 99);
  std::uniform_int_distribution<size_t> letter(0, letters.size() - 1);
  int r = pick(rng);
  if (depth <= 0 || r < 25) {
    std::string atom(1, letters[letter(rng)]);
    return pick(rng) < 30 ? std::string(1, NOT) + atom : atom;
  }
  if (r < 35) return std::string(1, NOT) + Formula(rng, depth - 1, letters);
  static const char ops[] = {AND, OR, IF, IFF};
  char op = ops[pick(rng) % 4];
  return "(" + Formula(rng, depth - 1, letters) + op + Formula(rng, depth - 1, letters) + ")";
}

}  // namespace

// ok is reset, then leftover characters after one complete formula mark it malformed. For example
// "AB" parses A and stops with pos 1 of 2.
bool EvaluateFormula(const std::string& f, const bool values[26], bool& ok) {
  size_t pos = 0;
  ok = true;
  bool v = Eval(f, pos, values, ok, 0);
  if (pos != f.size()) ok = false;
  return v;
}

// letterCount is clamped to 1..4, so letters is a prefix of "ABCE". The loop runs premises+1 times
// because the last formula is the conclusion. Example: letterCount 2 and maxPremises 3 give
// letters "AB" and 2 to 4 formulas, each ending in '.'.
std::string RandomArgument(std::mt19937& rng, int letterCount, int maxPremises, int nesting) {
  static const std::string kLetters = "ABCE";  // D and W name worlds, so they are not used
  const std::string letters = kLetters.substr(0, static_cast<size_t>(std::max(1, std::min(4, letterCount))));
  std::uniform_int_distribution<int> count(1, std::max(1, maxPremises));
  int premises = count(rng);
  std::string text;
  for (int k = 0; k <= premises; ++k) text += Formula(rng, nesting, letters) + ".";
  return text;
}

// Finds the box as the first proof line with byte 0xD7 at column 48. It then reads the lines below
// until one is too short or has 0xDA at column 48.
std::vector<std::string> RefutationListing() {
  std::vector<std::string> items;
  int top = 0;
  for (int line = 1; line <= kProofLines && !top; ++line)
    if (Page.ScreenLines[line].size() > 48 && static_cast<unsigned char>(Page.ScreenLines[line][48]) == 0xD7) top = line;
  if (!top) return items;
  for (int line = top + 1; line <= kPageLines; ++line) {
    const std::string& s = Page.ScreenLines[line];
    if (s.size() <= 48 || static_cast<unsigned char>(s[48]) == 0xDA) break;
    // Each row's text is columns 49 to 70, at most 22 characters. Items are split on ", " and
    // trimmed of spaces, so padding adds no empty items.
    std::string row = s.substr(49, std::min<size_t>(22, s.size() - 49));
    size_t from = 0;
    while (from < row.size()) {
      size_t comma = row.find(", ", from);
      std::string item = row.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
      while (!item.empty() && item.back() == ' ') item.pop_back();
      while (!item.empty() && item.front() == ' ') item.erase(0, 1);
      if (!item.empty()) items.push_back(item);
      if (comma == std::string::npos) break;
      from = comma + 2;
    }
  }
  return items;
}

OracleVerdict CheckAgainstTruthTable(const std::string& problem, const std::string& driverText) {
  OracleVerdict v;
  std::vector<std::string> formulas = ProblemFormulas(problem);
  // With fewer than two formulas there is no premise-and-conclusion pair, so the prover is not
  // run.
  if (formulas.size() < 2) {
    v.Outcome = OracleVerdict::Disagree;
    v.Note = "not an argument";
    return v;
  }
  // Truth table: valid when no row makes every premise true and the conclusion false.
  bool valid = true;
  // The 16 rows give A, B, C and E as bits 0 to 3; every other letter stays false. Row 5, for
  // example, makes A and C true. The loop stops at the first counterexample row.
  for (int row = 0; row < 16 && valid; ++row) {
    bool values[26] = {};
    values['A' - 'A'] = row & 1;
    values['B' - 'A'] = row & 2;
    values['C' - 'A'] = row & 4;
    values['E' - 'A'] = row & 8;
    bool counter = true, ok = true;
    for (size_t k = 0; k < formulas.size(); ++k) {
      bool t = EvaluateFormula(formulas[k], values, ok);
      // A row is a counterexample only when every formula but the last is true and the last is
      // false. ok builds up over all formulas of the row.
      if (k + 1 < formulas.size() ? !t : t) counter = false;
    }
    // Every row evaluates every formula, so a malformed one is caught on row 0, before any verdict
    // is trusted.
    if (!ok) {
      v.Outcome = OracleVerdict::Disagree;
      v.Note = "malformed formula";
      return v;
    }
    if (counter) valid = false;
  }
  // The refutation check below is reached only when the prover refuted an argument that the table
  // also found invalid.
  if (ProveAndCompare(problem, 'G', driverText, valid, v)) return v;
  // The listed simple formulas must make every premise true and the conclusion false, whatever
  // the letters they leave open.
  std::vector<std::string> listed = RefutationListing();
  // Per letter: -1 means open, 0 means listed negated, 1 means listed plain.
  int fixedValue[26];
  for (int& x : fixedValue) x = -1;
  for (const std::string& item : listed) {
    // Simple means one letter, or NOT followed by one letter. A compound such as "(A&B)" is
    // rejected.
    bool negated = item.size() == 2 && item[0] == NOT;
    char letter = negated ? item[1] : item[0];
    if (!(item.size() == 1 || negated) || !IsCapital(letter)) {
      v.Outcome = OracleVerdict::Disagree;
      v.Note = "refutation lists a formula that is not simple: " + item;
      return v;
    }
    int want = negated ? 0 : 1;
    // Listing a letter together with its negation fixes it both ways, so no assignment could
    // satisfy the box.
    if (fixedValue[letter - 'A'] != -1 && fixedValue[letter - 'A'] != want) {
      v.Outcome = OracleVerdict::Disagree;
      v.Note = "refutation lists a letter both ways";
      return v;
    }
    fixedValue[letter - 'A'] = want;
  }
  // Every assignment of the open letters must be a counterexample. Row bit k feeds open[k], and
  // fixed letters ignore their bit, so rows may repeat assignments without harm. Example: if only
  // "A" is listed, the 8 assignments of B, C and E are each checked twice.
  for (int row = 0; row < 16; ++row) {
    bool values[26] = {};
    const char open[4] = {'A', 'B', 'C', 'E'};
    for (int k = 0; k < 4; ++k) {
      int fixed = fixedValue[open[k] - 'A'];
      values[open[k] - 'A'] = fixed >= 0 ? fixed == 1 : ((row >> k) & 1) != 0;
    }
    bool ok = true;
    for (size_t k = 0; k < formulas.size(); ++k) {
      bool t = EvaluateFormula(formulas[k], values, ok);
      if (k + 1 < formulas.size() ? !t : t) {
        v.Outcome = OracleVerdict::Disagree;
        v.Note = "refutation does not make premises true and conclusion false";
        return v;
      }
    }
  }
  // Agree means the prover refuted, the table found the argument invalid, and the listing forces a
  // counterexample.
  v.Outcome = OracleVerdict::Agree;
  return v;
}

}  // namespace qb

// ---------------------------------------------------------------- monadic quantificational
namespace qb {

namespace {

// A model: domain 0..size-1, predicate letters F and G as bit sets over the domain, constants
// a and b as elements.
struct Model {
  // Bit e of Pred[p] makes predicate p true of element e. Const holds element indices, and Size
  // stays at most 6 in this file.
  int Size = 1;
  unsigned Pred[2] = {0, 0};
  int Const[2] = {0, 0};
};

// Returns -1 for any letter other than F or G, which the callers treat as malformed.
int PredIndex(char p) { return p == 'F' ? 0 : p == 'G' ? 1 : -1; }

// xValue is the element bound to x by the innermost quantifier. At top level it is -1, so a free x
// clears ok.
bool QEval(const std::string& f, size_t& pos, const Model& m, int xValue, bool& ok, int depth) {
  if (pos >= f.size() || depth > 200) {
    ok = false;
    return false;
  }
  char c = f[pos];
  if (c == NOT) {
    ++pos;
    return !QEval(f, pos, m, xValue, ok, depth + 1);
  }
  if (IsCapital(c)) {
    int p = PredIndex(c);
    if (p < 0 || pos + 1 >= f.size()) {
      ok = false;
      return false;
    }
    char t = f[pos + 1];
    pos += 2;
    // Only 'x', 'a' and 'b' are terms. An unbound x (xValue -1) or any other character gives e <
    // 0.
    int e = t == 'x' ? xValue : t == 'a' ? m.Const[0] : t == 'b' ? m.Const[1] : -1;
    if (e < 0) {
      ok = false;
      return false;
    }
    return (m.Pred[p] >> e) & 1u;
  }
  // For a universal "(x)", the body is parsed once per element from the same start. pos ends after
  // the body because every pass reads the same characters.
  if (c == '(' && pos + 2 < f.size() && f[pos + 1] == 'x' && f[pos + 2] == ')') {
    pos += 3;
    size_t start = pos;
    bool all = true;
    // The loop does not stop at the first false body, so pos is always moved past the body and ok
    // sees every element.
    for (int e = 0; e < m.Size; ++e) {
      size_t p = start;
      if (!QEval(f, p, m, e, ok, depth + 1)) all = false;
      pos = p;
    }
    return all;
  }
  if (c == '(' && pos + 3 < f.size() && f[pos + 1] == SOME && f[pos + 2] == 'x' && f[pos + 3] == ')') {
    pos += 4;
    size_t start = pos;
    bool any = false;
    for (int e = 0; e < m.Size; ++e) {
      size_t p = start;
      if (QEval(f, p, m, e, ok, depth + 1)) any = true;
      pos = p;
    }
    return any;
  }
  // The lambda keeps the current xValue, so compounds inside a quantifier still see the bound x.
  return Binary(f, pos, ok, [&](size_t& p) { return QEval(f, p, m, xValue, ok, depth + 1); });
}

// ok is not reset here, so a failure stays set across calls. The model loops rely on this to
// report a malformed formula once, after all models.
bool QTrue(const std::string& f, const Model& m, bool& ok) {
  size_t pos = 0;
  bool v = QEval(f, pos, m, -1, ok, 0);
  if (pos != f.size()) ok = false;
  return v;
}

// Atoms are F or G applied to x (75% of the time) or else to a or b. Compounds use AND, OR and IF,
// never IFF. Each level is an atom 35% of the time.
std::string OpenFormula(std::mt19937& rng, int depth) {
  std::uniform_int_distribution<int> pick(0, 99);
  int r = pick(rng);
  if (depth <= 0 || r < 35) {
    std::string atom = std::string(1, pick(rng) < 50 ? 'F' : 'G') + (pick(rng) < 75 ? "x" : pick(rng) < 50 ? "a" : "b");
    return pick(rng) < 30 ? std::string(1, NOT) + atom : atom;
  }
  static const char ops[] = {AND, OR, IF};
  return "(" + OpenFormula(rng, depth - 1) + ops[pick(rng) % 3] + OpenFormula(rng, depth - 1) + ")";
}

// 15% an atom on a constant, 45% a quantified depth-1 open body, else a compound. A body without x
// becomes "Fx", so the quantifier always binds something. Example: the body "Ga" is replaced,
// giving "(x)Fx".
std::string Sentence(std::mt19937& rng, int depth) {
  std::uniform_int_distribution<int> pick(0, 99);
  int r = pick(rng);
  if (depth <= 0 || r < 15) {
    std::string atom = std::string(1, pick(rng) < 50 ? 'F' : 'G') + (pick(rng) < 50 ? "a" : "b");
    return pick(rng) < 30 ? std::string(1, NOT) + atom : atom;
  }
  if (r < 60) {
    std::string q = pick(rng) < 50 ? "(x)" : std::string("(") + SOME + "x)";
    std::string body = OpenFormula(rng, 1);
    if (body.find('x') == std::string::npos) body = "Fx";
    std::string f = q + body;
    return pick(rng) < 25 ? std::string(1, NOT) + f : f;
  }
  static const char ops[] = {AND, OR, IF};
  return "(" + Sentence(rng, depth - 1) + ops[pick(rng) % 3] + Sentence(rng, depth - 1) + ")";
}

}  // namespace

// Makes 2 or 3 depth-1 sentences; the last is the conclusion.
std::string RandomQuantifiedArgument(std::mt19937& rng) {
  std::uniform_int_distribution<int> count(1, 2);
  int premises = count(rng);
  std::string text;
  for (int k = 0; k <= premises; ++k) text += Sentence(rng, 1) + ".";
  return text;
}

OracleVerdict CheckQuantified(const std::string& problem, const std::string& driverText) {
  OracleVerdict v;
  std::vector<std::string> formulas = ProblemFormulas(problem);
  // Outcome keeps its default of Disagree on every early return in this function.
  if (formulas.size() < 2) {
    v.Note = "not an argument";
    return v;
  }
  // Two monadic predicates: a countermodel, if any, has at most 4 + 2 elements; 4 suffice
  // with the constants among them. Every model up to that size is tried.
  bool valid = true, ok = true;
  // Tries domain sizes 1 to 4, every extension of F and G, and every placement of a and b. Size 4
  // alone is 16·16·4·4 = 4096 models. The search stops at the first countermodel.
  for (int size = 1; size <= 4 && valid; ++size) {
    for (unsigned pf = 0; pf < (1u << size) && valid; ++pf)
      for (unsigned pg = 0; pg < (1u << size) && valid; ++pg)
        for (int ca = 0; ca < size && valid; ++ca)
          for (int cb = 0; cb < size && valid; ++cb) {
            Model m;
            m.Size = size;
            m.Pred[0] = pf;
            m.Pred[1] = pg;
            m.Const[0] = ca;
            m.Const[1] = cb;
            bool counter = true;
            for (size_t k = 0; k < formulas.size(); ++k) {
              bool t = QTrue(formulas[k], m, ok);
              if (k + 1 < formulas.size() ? !t : t) counter = false;
            }
            if (counter) valid = false;
          }
  }
  if (!ok) {
    v.Note = "malformed formula";
    return v;
  }
  if (ProveAndCompare(problem, 'I', driverText, valid, v)) return v;
  // The refutation's little world: one individual per live constant, the listed simple
  // formulas fixed, every other atomic formula free. Each choice must make the premises true
  // and the conclusion false.
  std::string letters = Proof.LiveLetters;
  // A proof that used no constants still gets one individual, so the model below has Size 1.
  if (letters.empty()) letters = "a";
  // At most six letters, each from a to u. Six elements still fit in the Pred bits and give 64·64
  // models below.
  if (letters.size() > 6 || letters.find_first_not_of("abcdefghijklmnopqrstu") != std::string::npos) {
    v.Note = "refutation uses more than six constants: " + letters;
    return v;
  }
  std::vector<std::string> listed = RefutationListing();
  // fixed[p][e] is -1 when open, else 0 or 1, where e is the letter's position in letters.
  int fixed[2][6];
  for (auto& row : fixed)
    for (int& x : row) x = -1;
  for (const std::string& item : listed) {
    bool neg = !item.empty() && item[0] == NOT;
    std::string atom = neg ? item.substr(1) : item;
    // Simple means F or G followed by a live letter, optionally negated. For example "Fx" is
    // rejected, since x is never among the live letters.
    int p = atom.size() == 2 ? PredIndex(atom[0]) : -1;
    size_t e = atom.size() == 2 ? letters.find(atom[1]) : std::string::npos;
    if (p < 0 || e == std::string::npos) {
      v.Note = "refutation lists a formula that is not simple: " + item;
      return v;
    }
    int want = neg ? 0 : 1;
    if (fixed[p][e] != -1 && fixed[p][e] != want) {
      v.Note = "refutation lists a formula both ways";
      return v;
    }
    fixed[p][e] = want;
  }
  const int n = static_cast<int>(letters.size());
  // Every extension that matches the fixed entries must be a countermodel; the others are skipped.
  // Example: letters "ab" and listed "Fa" require bit 0 of pf, so pf is 1 or 3 and pg takes 4
  // values, giving 8 models.
  for (unsigned pf = 0; pf < (1u << n); ++pf)
    for (unsigned pg = 0; pg < (1u << n); ++pg) {
      Model m;
      m.Size = n;
      m.Pred[0] = pf;
      m.Pred[1] = pg;
      bool consistent = true;
      for (int e = 0; e < n; ++e)
        for (int p = 0; p < 2; ++p)
          if (fixed[p][e] != -1 && static_cast<int>((m.Pred[p] >> e) & 1u) != fixed[p][e]) consistent = false;
      if (!consistent) continue;
      size_t ia = letters.find('a'), ib = letters.find('b');
      // A constant of the argument that the proof never used names some individual; any will do.
      m.Const[0] = ia == std::string::npos ? 0 : static_cast<int>(ia);
      m.Const[1] = ib == std::string::npos ? 0 : static_cast<int>(ib);
      for (size_t k = 0; k < formulas.size(); ++k) {
        bool t = QTrue(formulas[k], m, ok);
        if (k + 1 < formulas.size() ? !t : t) {
          v.Note = "refutation does not make premises true and conclusion false";
          return v;
        }
      }
    }
  v.Outcome = OracleVerdict::Agree;
  return v;
}

}  // namespace qb

// ---------------------------------------------------------------- modal (S5), letters A and B
namespace qb {

namespace {

// In S5 a formula's truth at a world depends only on that world's valuation and the set of
// valuations: a model is a set of valuations (bit 0 = A, bit 1 = B) and the actual one.
bool MEval(const std::string& f, size_t& pos, const std::vector<int>& worlds, int here, bool& ok, int depth) {
  if (pos >= f.size() || depth > 200) {
    ok = false;
    return false;
  }
  char c = f[pos];
  if (c == NOT) {
    ++pos;
    return !MEval(f, pos, worlds, here, ok, depth + 1);
  }
  // BOX and DIA evaluate the operand at every world from the same start. The result is all for BOX
  // and any for DIA, with no accessibility relation involved.
  if (c == BOX || c == DIA) {
    ++pos;
    size_t start = pos;
    bool all = true, any = false;
    for (int w : worlds) {
      size_t p = start;
      bool t = MEval(f, p, worlds, w, ok, depth + 1);
      all = all && t;
      any = any || t;
      pos = p;
    }
    return c == BOX ? all : any;
  }
  // A reads bit 0 of here and B reads bit 1.
  if (c == 'A' || c == 'B') {
    ++pos;
    return (here >> (c - 'A')) & 1;
  }
  return Binary(f, pos, ok, [&](size_t& p) { return MEval(f, p, worlds, here, ok, depth + 1); });
}

bool MTrue(const std::string& f, const std::vector<int>& worlds, int here, bool& ok) {
  size_t pos = 0;
  bool v = MEval(f, pos, worlds, here, ok, 0);
  if (pos != f.size()) ok = false;
  return v;
}

// At each level: 25% an atom, 30% BOX or DIA, 7% a negation, otherwise a compound with AND, OR or
// IF.
std::string ModalFormula(std::mt19937& rng, int depth) {
  std::uniform_int_distribution<int> pick(0, 99);
  int r = pick(rng);
  if (depth <= 0 || r < 25) {
    std::string atom(1, pick(rng) < 50 ? 'A' : 'B');
    return pick(rng) < 30 ? std::string(1, NOT) + atom : atom;
  }
  if (r < 55) return std::string(1, pick(rng) < 50 ? BOX : DIA) + ModalFormula(rng, depth - 1);
  if (r < 62) return std::string(1, NOT) + ModalFormula(rng, depth - 1);
  static const char ops[] = {AND, OR, IF};
  return "(" + ModalFormula(rng, depth - 1) + ops[pick(rng) % 3] + ModalFormula(rng, depth - 1) + ")";
}

// Returns false at the first premise that is false or at a true conclusion; true means the actual
// world makes every premise true and the conclusion false.
bool CounterModel(const std::vector<std::string>& formulas, const std::vector<int>& worlds, int actual, bool& ok) {
  for (size_t k = 0; k < formulas.size(); ++k) {
    bool t = MTrue(formulas[k], worlds, actual, ok);
    if (k + 1 < formulas.size() ? !t : t) return false;
  }
  return true;
}

}  // namespace

// Makes 2 or 3 modal formulas of depth 2; the last is the conclusion.
std::string RandomModalArgument(std::mt19937& rng) {
  std::uniform_int_distribution<int> count(1, 2);
  int premises = count(rng);
  std::string text;
  for (int k = 0; k <= premises; ++k) text += ModalFormula(rng, 2) + ".";
  return text;
}

OracleVerdict CheckModal(const std::string& problem, const std::string& driverText) {
  OracleVerdict v;
  std::vector<std::string> formulas = ProblemFormulas(problem);
  if (formulas.size() < 2) {
    v.Note = "not an argument";
    return v;
  }
  bool valid = true, ok = true;
  // Each set from 1 to 15 picks a non-empty subset of the four valuations, and each member is
  // tried as the actual world. Example: set 5 is the worlds {0, 2}, that is "neither letter" and
  // "B only".
  for (int set = 1; set < 16 && valid; ++set) {
    std::vector<int> worlds;
    for (int w = 0; w < 4; ++w)
      if (set & (1 << w)) worlds.push_back(w);
    for (int actual : worlds)
      if (CounterModel(formulas, worlds, actual, ok)) valid = false;
  }
  if (!ok) {
    v.Note = "malformed formula";
    return v;
  }
  if (ProveAndCompare(problem, 'K', driverText, valid, v)) return v;
  // The world box: per world its listed simple formulas. Some choice of the letters they leave
  // open (and of the actual world, when it is not shown: a copy of any world will do) must be
  // a countermodel.
  std::vector<std::string> names;
  std::vector<int> fixedMask, fixedValue;
  // World rows sit on even lines from 4. A row needs at least 72 characters, with 0xAE at column
  // 47 and 0xD3 at column 53; the first line that fails either test ends the box. Names come from
  // columns 48 to 53 and formulas from columns 54 to 70.
  for (int line = 4; line <= kProofLines; line += 2) {
    const std::string& s = Page.ScreenLines[line];
    if (s.size() < 72 || static_cast<unsigned char>(s[53]) != 0xD3) break;
    if (static_cast<unsigned char>(s[47]) != 0xAE) break;
    std::string name = s.substr(48, 6);
    name.erase(name.find_last_not_of(' ') + 1);
    std::string row = s.substr(54, 17);
    int mask = 0, value = 0;
    size_t from = 0;
    while (from < row.size()) {
      size_t comma = row.find(", ", from);
      std::string item = row.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
      // Trims trailing spaces; an all-space item becomes empty and is skipped.
      item.erase(item.find_last_not_of(' ') == std::string::npos ? 0 : item.find_last_not_of(' ') + 1);
      if (!item.empty()) {
        bool neg = item[0] == NOT;
        std::string atom = neg ? item.substr(1) : item;
        if (atom != "A" && atom != "B") {
          v.Note = "world box lists a formula that is not simple: " + item;
          return v;
        }
        int bit = 1 << (atom[0] - 'A');
        // The letter is already fixed with the opposite sign, so the world contradicts itself.
        if ((mask & bit) && ((value & bit) != 0) == neg) {
          v.Note = "world box lists a letter both ways";
          return v;
        }
        mask |= bit;
        if (!neg) value |= bit;
      }
      if (comma == std::string::npos) break;
      from = comma + 2;
    }
    names.push_back(name);
    fixedMask.push_back(mask);
    fixedValue.push_back(value);
  }
  if (names.empty()) {
    // No world on the page: the plain box describes the actual world alone.
    int mask = 0, value = 0;
    for (const std::string& item : RefutationListing()) {
      bool neg = !item.empty() && item[0] == NOT;
      std::string atom = neg ? item.substr(1) : item;
      if (atom != "A" && atom != "B") {
        v.Note = "refutation lists a formula that is not simple: " + item;
        return v;
      }
      int bit = 1 << (atom[0] - 'A');
      mask |= bit;
      if (!neg) value |= bit;
    }
    // An empty name marks this entry as the actual world.
    names.push_back("");
    fixedMask.push_back(mask);
    fixedValue.push_back(value);
  }
  const int n = static_cast<int>(names.size());
  // Six worlds already mean 4^6 = 4096 choices below.
  if (n > 6) {
    v.Note = "no world box to check";
    return v;
  }
  // The world with an empty name is the actual one. When there is none, every listed world is
  // tried in turn as the actual world.
  int actualIndex = -1;
  for (int k = 0; k < n; ++k)
    if (names[k].empty()) actualIndex = k;
  // choice holds two bits per world for its valuation, and each must match that world's fixed
  // letters. Example: a world listing "A" has mask 1 and value 1, so its val is 1 or 3.
  for (long choice = 0; choice < (1L << (2 * n)); ++choice) {
    std::vector<int> worlds;
    bool consistent = true;
    for (int k = 0; k < n; ++k) {
      int val = static_cast<int>((choice >> (2 * k)) & 3);
      if ((val & fixedMask[k]) != fixedValue[k]) consistent = false;
      worlds.push_back(val);
    }
    if (!consistent) continue;
    // One matching choice is enough here, unlike the quantified check, which requires every choice
    // to work.
    if (actualIndex >= 0) {
      if (CounterModel(formulas, worlds, worlds[static_cast<size_t>(actualIndex)], ok)) {
        v.Outcome = OracleVerdict::Agree;
        return v;
      }
    } else {
      for (int k = 0; k < n; ++k)
        if (CounterModel(formulas, worlds, worlds[static_cast<size_t>(k)], ok)) {
          v.Outcome = OracleVerdict::Agree;
          return v;
        }
    }
  }
  v.Note = "no choice of the open letters makes the world box a countermodel";
  return v;
}

}  // namespace qb
