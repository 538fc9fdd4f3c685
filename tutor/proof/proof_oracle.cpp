// Self-check of the proof engine against truth tables: random propositional arguments, their
// truth-table verdict, and the refutation box read back from the page.
// GCC 12 reports false -Wrestrict overlaps in inlined std::string concatenation.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
#include <random>

#include "tutor/engine/page.h"
#include "tutor/proof/proof.h"
#include "tutor/proof/proof_internal.h"

namespace qb {

using namespace proofdetail;

namespace {

// Recursive descent over one formula; pos advances. ok turns false on anything malformed.
bool Eval(const std::string& f, size_t& pos, const bool values[26], bool& ok, int depth) {
  // Running out of text or nesting deeper than 200 counts as malformed.
  if (pos >= f.size() || depth > 200) {
    ok = false;
    return false;
  }
  char c = f[pos];
  if (c == NOT) {
    ++pos;
    return !Eval(f, pos, values, ok, depth + 1);
  }
  // Capitals index values from 'A' = 0.
  if (IsCapital(c)) {
    ++pos;
    return values[c - 'A'];
  }
  // Anything else must open a parenthesised binary formula.
  if (c != '(') {
    ok = false;
    return false;
  }
  ++pos;
  bool a = Eval(f, pos, values, ok, depth + 1);
  if (pos >= f.size()) {
    ok = false;
    return false;
  }
  // The operator is taken unchecked here; the switch below rejects anything that is not binary.
  char op = f[pos++];
  bool b = Eval(f, pos, values, ok, depth + 1);
  if (pos >= f.size() || f[pos] != ')') {
    ok = false;
    return false;
  }
  ++pos;
  switch (op) {
    case AND: return a && b;
    case OR: return a || b;
    case IF: return !a || b;
    case IFF: return a == b;
    default: ok = false; return false;
  }
}

// One draw in four, and every draw at depth 0, gives a letter, negated three times in ten. Draws
// 25 to 34 give a negation, and the rest give a binary formula with one of the four operators.
// letters must not be empty.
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

// The whole string must be consumed; for example, "AB" reads A and then sets ok to false.
bool EvaluateFormula(const std::string& f, const bool values[26], bool& ok) {
  size_t pos = 0;
  ok = true;
  bool v = Eval(f, pos, values, ok, 0);
  if (pos != f.size()) ok = false;
  return v;
}

// letterCount is clamped to 1..4, so 2 uses "AB". The loop writes premises + 1 formulas, the last
// being the conclusion, each ended by '.'.
std::string RandomArgument(std::mt19937& rng, int letterCount, int maxPremises, int nesting) {
  static const std::string kLetters = "ABCE";  // D and W name worlds, so they are not used
  const std::string letters = kLetters.substr(0, static_cast<size_t>(std::max(1, std::min(4, letterCount))));
  std::uniform_int_distribution<int> count(1, std::max(1, maxPremises));
  int premises = count(rng);
  std::string text;
  for (int k = 0; k <= premises; ++k) text += Formula(rng, nesting, letters) + ".";
  return text;
}

// Finds the first proof line whose byte at index 48 (column 49) is the top-border byte that the
// refutation box writes there. Rows below it are read until one is too short or shows the
// bottom-border byte in that column.
std::vector<std::string> RefutationListing() {
  std::vector<std::string> items;
  int top = 0;
  for (int line = 1; line <= kProofLines && !top; ++line)
    if (ScreenLines[line].size() > 48 && static_cast<unsigned char>(ScreenLines[line][48]) == 0xD7) top = line;
  if (!top) return items;
  for (int line = top + 1; line <= kPageLines; ++line) {
    const std::string& s = ScreenLines[line];
    if (s.size() <= 48 || static_cast<unsigned char>(s[48]) == 0xDA) break;
    // Takes the 22 columns inside the border, split at ", " and trimmed of blanks.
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

// The problem splits at '.' with empty pieces skipped, and the last piece is the conclusion; fewer
// than two pieces is no argument.
OracleVerdict CheckAgainstTruthTable(const std::string& problem, const std::string& driverText) {
  OracleVerdict v;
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
  if (formulas.size() < 2) {
    v.Outcome = OracleVerdict::Disagree;
    v.Note = "not an argument";
    return v;
  }
  // Truth table: valid when no row makes every premise true and the conclusion false.
  bool valid = true;
  // Bits 0 to 3 of row give A, B, C and E; for example, row 5 makes A and C true. The loop stops
  // at the first counterexample row.
  for (int row = 0; row < 16 && valid; ++row) {
    bool values[26] = {};
    values['A' - 'A'] = row & 1;
    values['B' - 'A'] = row & 2;
    values['C' - 'A'] = row & 4;
    values['E' - 'A'] = row & 8;
    bool counter = true, ok = true;
    for (size_t k = 0; k < formulas.size(); ++k) {
      bool t = EvaluateFormula(formulas[k], values, ok);
      // A row is a counterexample only when every premise is true and the conclusion is false.
      if (k + 1 < formulas.size() ? !t : t) counter = false;
    }
    if (!ok) {
      v.Outcome = OracleVerdict::Disagree;
      v.Note = "malformed formula";
      return v;
    }
    if (counter) valid = false;
  }
  // A STUCK run gives Limit and is not judged against the table.
  ProofRun run = ProveArgument(problem, 'G', driverText);
  v.Result = run.Result;
  v.Steps = run.Steps;
  if (run.Result == "STUCK") {
    v.Outcome = OracleVerdict::Limit;
    return v;
  }
  if (run.Result == "VALID") {
    v.Outcome = valid ? OracleVerdict::Agree : OracleVerdict::Disagree;
    if (!valid) v.Note = "proved an invalid argument";
    return v;
  }
  // A run that neither proved the argument nor got stuck is treated as a refutation.
  if (valid) {
    v.Outcome = OracleVerdict::Disagree;
    v.Note = "refuted a valid argument";
    return v;
  }
  // The listed simple formulas must make every premise true and the conclusion false, whatever
  // the letters they leave open.
  std::vector<std::string> listed = RefutationListing();
  // -1 leaves a letter open; 0 and 1 fix it false or true.
  int fixedValue[26];
  for (int& x : fixedValue) x = -1;
  for (const std::string& item : listed) {
    // Only a capital or NOT followed by a capital counts as simple.
    bool negated = item.size() == 2 && item[0] == NOT;
    char letter = negated ? item[1] : item[0];
    if (!(item.size() == 1 || negated) || !IsCapital(letter)) {
      v.Outcome = OracleVerdict::Disagree;
      v.Note = "refutation lists a formula that is not simple: " + item;
      return v;
    }
    int want = negated ? 0 : 1;
    if (fixedValue[letter - 'A'] != -1 && fixedValue[letter - 'A'] != want) {
      v.Outcome = OracleVerdict::Disagree;
      v.Note = "refutation lists a letter both ways";
      return v;
    }
    fixedValue[letter - 'A'] = want;
  }
  // Every assignment of the open letters must make a counterexample. For example, listing only "A"
  // keeps A true, while rows 0 to 15 still run through B, C and E.
  for (int row = 0; row < 16; ++row) {
    bool values[26] = {};
    const char open[4] = {'A', 'B', 'C', 'E'};
    for (int k = 0; k < 4; ++k) {
      int fixed = fixedValue[open[k] - 'A'];
      values[open[k] - 'A'] = fixed >= 0 ? fixed == 1 : ((row >> k) & 1) != 0;
    }
    bool ok = true;
    // ok is not checked here, since every formula already parsed in the first table.
    for (size_t k = 0; k < formulas.size(); ++k) {
      bool t = EvaluateFormula(formulas[k], values, ok);
      if (k + 1 < formulas.size() ? !t : t) {
        v.Outcome = OracleVerdict::Disagree;
        v.Note = "refutation does not make premises true and conclusion false";
        return v;
      }
    }
  }
  v.Outcome = OracleVerdict::Agree;
  return v;
}

}  // namespace qb
