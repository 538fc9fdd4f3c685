// The refutation a step request offers when nothing else can be derived: the box of simple
// formulas (or of worlds) that makes the premises true and the conclusion false.
// GCC 12 reports false -Wrestrict overlaps in inlined std::string concatenation.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
#include <algorithm>
#include <string>
#include <vector>

#include "tutor/engine/alphabet.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/demo.h"
#include "tutor/engine/page.h"
#include "tutor/engine/script.h"
#include "tutor/proof/proof.h"
#include "tutor/proof/proof_internal.h"
#include "tutor/proof/proof_step_internal.h"

namespace qb::proofdetail {

// ------------------------------------------------------------ refutation
static bool IsSimple(int t) {
  if (!Proof.Live[t]) return false;
  const std::string& w = Proof.Wff[t];
  if (w.size() >= 2 && w[0] == NOT && w[1] == NOT) return false;  // its simplification is there
  char k = Proof.Kind[t];
  if (k == 'i') return LeftPart(t) != RightPart(t).substr(0, 1);
  return k == 's' || k == 'S' || k == 'I' || k == 'd' || k == 'D';
}

// ------------------------------------------------------------ the box read as a model
// A box without worlds is a little world: its individuals are the live constants (one stands
// for all when there is none), a listed atomic line is true, every other atomic formula false,
// and a listed identity makes its two names one individual. Before a refutation is shown, the
// premises and the conclusion are evaluated in it.
namespace {
struct BoxModel {
  std::string Domain;     // one representative letter per individual
  char Rep[128] = {};     // representative of each constant
  std::vector<std::string> TrueAtoms;  // listed atomic lines, terms replaced by representatives
  bool Unknown = false;   // met an operator the little world cannot evaluate
};

char RepOf(const BoxModel& m, char c) { return IsConstant(c) && m.Rep[static_cast<unsigned char>(c)] ? m.Rep[static_cast<unsigned char>(c)] : c; }

bool EvalAt(BoxModel& m, const std::string& s, size_t& i, int depth);

bool EvalWhole(BoxModel& m, const std::string& s, int depth) {
  size_t i = 0;
  bool v = EvalAt(m, s, i, depth);
  if (i != s.size()) m.Unknown = true;
  return v;
}

bool EvalAt(BoxModel& m, const std::string& s, size_t& i, int depth) {
  if (i >= s.size() || depth > 60) {
    m.Unknown = true;
    return false;
  }
  const char c = s[i], c1 = i + 1 < s.size() ? s[i + 1] : '\0', c2 = i + 2 < s.size() ? s[i + 2] : '\0';
  const char c3 = i + 3 < s.size() ? s[i + 3] : '\0';
  if (c == NOT) return !EvalAt(m, s, ++i, depth + 1);
  const bool all = c == '(' && IsVariable(c1) && c2 == ')';
  const bool some = c == '(' && c1 == SOME && IsVariable(c2) && c3 == ')';
  if (all || some) {
    const size_t from = i + (all ? 3 : 4);
    const size_t end = static_cast<size_t>(SubformulaEnd(s, static_cast<int>(from)));
    const std::string body = s.substr(from, end - from);
    const char x = all ? c1 : c2;
    i = end;
    for (char d : m.Domain) {
      bool v = EvalWhole(m, Instantiate(body, x, d), depth + 1);
      if (all && !v) return false;
      if (some && v) return true;
    }
    return all;
  }
  if (c == '(') {
    ++i;
    const bool a = EvalAt(m, s, i, depth + 1);
    if (i >= s.size()) { m.Unknown = true; return false; }
    const char op = s[i++];
    const bool b = EvalAt(m, s, i, depth + 1);
    if (i >= s.size() || s[i] != ')') { m.Unknown = true; return false; }
    ++i;
    switch (op) {
      case AND: return a && b;
      case OR: return a || b;
      case IF: return !a || b;
      case IFF: return a == b;
      default: m.Unknown = true; return false;
    }
  }
  if (IsSmall(c) && c1 == '=' && IsSmall(c2)) {
    i += 3;
    return RepOf(m, c) == RepOf(m, c2);
  }
  if (IsCapital(c) && !((c == 'O' || c == 'R') && (IsCapital(c1) || c1 == '(' || c1 == NOT || c1 == BOX || c1 == DIA))) {
    std::string atom(1, c);
    ++i;
    while (i < s.size() && IsSmall(s[i])) atom += RepOf(m, s[i++]);
    if (i < s.size() && s[i] == '_') atom += s[i++];
    return std::find(m.TrueAtoms.begin(), m.TrueAtoms.end(), atom) != m.TrueAtoms.end();
  }
  // Modal, deontic and belief operators have no reading in a world without worlds.
  m.Unknown = true;
  i = s.size();
  return false;
}
}  // namespace

// 1 when the box, read as a little world, makes the premises true and the conclusion false, 0
// when it leaves a premise false or the conclusion true, -1 when the little world cannot tell
// (operators of modal, deontic or belief logic).
static int BoxRefutes(const std::vector<int>& listed) {
  BoxModel m;
  std::string letters = Proof.LiveLetters.empty() ? std::string("a") : Proof.LiveLetters;
  for (char l : letters) m.Rep[static_cast<unsigned char>(l)] = l;
  auto find = [&](char l) {
    while (m.Rep[static_cast<unsigned char>(l)] != l) l = m.Rep[static_cast<unsigned char>(l)];
    return l;
  };
  for (int t : listed) {
    const std::string& w = Proof.Wff[t];
    if (w.size() == 3 && w[1] == '=' && IsConstant(w[0]) && IsConstant(w[2]) && m.Rep[static_cast<unsigned char>(w[0])] &&
        m.Rep[static_cast<unsigned char>(w[2])]) {
      char a = find(w[0]), b = find(w[2]);
      if (a != b) m.Rep[static_cast<unsigned char>(std::max(a, b))] = std::min(a, b);
    }
  }
  for (char l : letters) m.Rep[static_cast<unsigned char>(l)] = find(l);
  for (char l : letters)
    if (m.Rep[static_cast<unsigned char>(l)] == l) m.Domain += l;
  for (int t : listed) {
    const std::string& w = Proof.Wff[t];
    if (w.empty() || w[0] == NOT || !IsCapital(w[0])) continue;
    std::string atom(1, w[0]);
    size_t i = 1;
    while (i < w.size() && IsSmall(w[i])) atom += RepOf(m, w[i++]);
    if (i < w.size() && w[i] == '_') atom += w[i++];
    if (i == w.size()) m.TrueAtoms.push_back(atom);
  }
  for (int j = 1; j <= Proof.ConclusionLine; ++j) {
    if (Proof.Wff[j].empty()) continue;
    const bool v = EvalWhole(m, Proof.Wff[j], 0);
    if (m.Unknown) return -1;
    if (v != (j < Proof.ConclusionLine)) return 0;
  }
  return 1;
}

// The strategy would go on for ever, or the lines it left do not refute the argument: the
// problem ends with what is known, never with a verdict it cannot back.
static void EndWithoutVerdict(bool loop) {
  Line("i:");
  Line("REFUTE");
  Line("b:b");
  Line("k:Ii");
  Line("s:");
  Line("d:1,48");
  if (loop) {
    Line("t:\xB5" "Endless loop");
    const char* text[] = {"The strategy would go on", "for ever, so the tutor", "gives no verdict here.",
                          "Look for a little world", "that makes the premises", "true and the conclusion",
                          "false."};
    int row = 3;
    for (const char* t : text) {
      Line("d:" + IntToText(row++) + ",48");
      Line("t:\xB5" + std::string(t));
    }
    Line("j:lp");
  } else {
    Line("t:\xB5No verdict");
    int row = 3;
    for (const char* t : {"Nothing more follows by", "this strategy, yet the", "lines left do not refute",
                          "the argument."}) {
      Line("d:" + IntToText(row++) + ",48");
      Line("t:\xB5" + std::string(t));
    }
    Line("k:l");
    Line("c:VSTUCK");
    Line("q:");
    Line("j:nx");
  }
}

static void Refutation() {
  bool worlds = false;
  for (int t = 1; t <= Proof.LastLine; ++t)
    if (Proof.Live[t] && !Proof.WorldPrefix[t].empty()) worlds = true;
  std::vector<int> simple;
  for (int t = 1; t <= Proof.LastLine; ++t)
    if (IsSimple(t)) simple.push_back(t);
  if (ProofResult.LoopWatch >= 2) {
    EndWithoutVerdict(true);
    return;
  }
  // A box without worlds must make the premises true and the conclusion false, and a box never
  // stands empty: when only the individuals refute (a lone "a", say), their self-identities
  // are listed; otherwise an empty box shows nothing the student could check.
  const int refutes = worlds ? -1 : BoxRefutes(simple);
  if (refutes == 0 || (simple.empty() && (refutes != 1 || Proof.LiveLetters.empty()))) {
    EndWithoutVerdict(false);
    return;
  }
  Line("i:");
  Line("REFUTE");
  Line("b:b");
  Line("k:Ii");
  // A hint may have emphasised a premise in this request; its marks are bytes on the page and
  // the truth marks below are placed by byte column.
  Line("s:");
  size_t widest = 0;
  for (int j = 1; j <= Proof.ConclusionLine; ++j) widest = std::max(widest, DisplayForm(Proof.Wff[j]).size());
  const std::string w = IntToText(static_cast<long long>(widest) + 13);
  Line("d:i," + w);
  Line("T:\xAE=  0");
  for (int j = 1; j < Proof.ConclusionLine; ++j) {
    Line("d:" + IntToText(j) + "," + w);
    Line("T:\xAE=  1");
  }
  Line("d:1,48");
  Line("t:\xB5I\xBEn\xBEv\xBE" "a\xBEl\xBEi\xBE" "d\xBE");
  // Rows of formulas joined by ", ", each row at most `width` long (a longer formula has a row
  // of its own).
  auto wrap = [](const std::vector<int>& lines, size_t width) {
    std::vector<std::string> rows;
    std::string text;
    for (int t : lines) {
      if (!text.empty() && text.size() + 2 + Proof.Wff[t].size() > width) {
        rows.push_back(text);
        text.clear();
      }
      text += (text.empty() ? "" : ", ") + Proof.Wff[t];
    }
    if (!text.empty()) rows.push_back(text);
    return rows;
  };
  const std::string bars17(17, '\xDD'), blanks17(17, ' ');
  int row = 4, r;
  if (!worlds) {
    Line("d:3,49");
    Line("T:\xD7" + std::string(22, '\xDD') + "\xD9");
    auto writeRow = [&](const std::string& text) {
      Line("d:" + IntToText(row) + ",49");
      Line("T:\xD3" + std::string(22, ' ') + "\xD3");
      Line("d:" + IntToText(row) + ",50");
      Line("T:" + text);
      ++row;
    };
    std::vector<bool> listed(static_cast<size_t>(Proof.LastLine) + 1, false);
    auto collect = [&](char c) {
      std::vector<int> lines;
      for (int t : simple) {
        if (listed[t] || (c && Proof.Wff[t].find(c) == std::string::npos)) continue;
        listed[t] = true;
        lines.push_back(t);
      }
      for (const std::string& text : wrap(lines, 22)) writeRow(text);
    };
    for (char c : Proof.LiveLetters) collect(c);
    collect(0);
    if (simple.empty()) {
      std::string text;
      for (char c : Proof.LiveLetters) text += (text.empty() ? "" : ", ") + std::string(1, c) + "=" + c;
      writeRow(text);
    }
    Line("d:" + IntToText(row) + ",49");
    Line("T:\xDA" + std::string(22, '\xDD') + "\xDC");
    r = row + 1;
  } else {
    // One cell per world that has simple lines, as many rows high as its formulas need.
    std::vector<int> shown;
    std::vector<std::vector<std::string>> cells;
    for (int t = 1; t <= Proof.LastLine; ++t) {
      if (!Proof.FirstOfWorld[t]) continue;
      std::vector<int> lines;
      for (int k : simple)
        if (Proof.WorldPrefix[k] == Proof.WorldPrefix[t]) lines.push_back(k);
      if (lines.empty()) continue;
      shown.push_back(t);
      cells.push_back(wrap(lines, 17));
    }
    Line("d:3,47");
    Line("t:       \xD7" + bars17 + "\xD9");
    for (size_t k = 0; k < cells.size(); ++k) {
      if (k > 0) {
        Line("d:" + IntToText(row++) + ",47");
        Line("t:       \xD4" + bars17 + "\xD6");
      }
      for (size_t n = 0; n < cells[k].size(); ++n) {
        Line("d:" + IntToText(row) + ",47");
        Line("t:       \xD3" + blanks17 + "\xD3");
        if (n == 0) {
          Line("d:" + IntToText(row) + ",48");
          Line("T:\xAE" + Proof.WorldPrefix[shown[k]]);
        }
        Line("d:" + IntToText(row) + ",55");
        Line("t:" + cells[k][n]);
        ++row;
      }
    }
    Line("d:" + IntToText(row) + ",47");
    Line("t:       \xDA" + bars17 + "\xDC");
    r = row + 1;
  }
  Line("d:" + IntToText(r) + ",48");
  Line("b:");
  Line("d:" + IntToText(r + 1) + ",48");
  Line("b:");
  Line("T:\xB5These make premises true");
  Line("d:" + IntToText(r + 2) + ",48");
  Line("b:");
  Line("T:\xB5" "and conclusion false.");
  if (!Proof.LiveLetters.empty()) {
    std::string list;
    for (char c : Proof.LiveLetters) list += (list.empty() ? "" : ", ") + std::string(1, c);
    Line("d:2,48");
    Line("t:\xB5" + list);
  }
  Line("k:+20");
  Line("j:i");
}

void OfferRefute() {
  SetHintPlain("Since you can" + AP + "t derive anything else, it" + AP + "s time to refute.");
  Step("REFUTE", 0, 0);
  Refutation();
}

}  // namespace qb::proofdetail
