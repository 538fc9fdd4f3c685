// The inference and world rules of a step request: each looks at one line (or a pair) of the
// proof and offers the steps, traps and hints that line allows.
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

// ------------------------------------------------------------ rules of inference
// RAA: the first contradictory pair of live lines in one world. Returns true when offered.
bool RuleRAA() {
  for (int i = 1; i <= Proof.LastLine; ++i) {
    if (!Proof.Live[i]) continue;
    for (int j = i + 1; j <= Proof.LastLine; ++j) {
      if (!Proof.Live[j] || Proof.WorldPrefix[j] != Proof.WorldPrefix[i]) continue;
      if (Contradictory(Proof.Wff[i]) != Proof.Wff[j] && Contradictory(Proof.Wff[j]) != Proof.Wff[i]) continue;
      if (Proof.AssumptionDepth < 1) return false;
      int a = Proof.LiveAssumptions[Proof.AssumptionDepth];
      SetHint("Do you see a contradiction (check lines " + N(i) + " and " + N(j) + ")?", i, j);
      std::string result = Contradictory(Proof.Wff[a]);
      Request.RaaOffered = Request.Accepted.empty();
      Step(Proof.WorldPrefix[a] + result, ProofNumber(a), 0);
      Line("k:j");
      if (Proof.AssumptionDepth == 1) {
        Line("f:l+1,6-l>9");
        Line("T:#l \xAA");
        Line("f:l+1,9");
      } else {
        Line("f:l+1,7");
        for (int k = 0; k < Proof.AssumptionDepth; ++k) Line("T: \xAA");
      }
      Line("T:" + PrefixText(a) + "\xC1" + (Proof.WorldPrefix[a].empty() ? "\xAA" : " ") +
           DisplayForm(result) + "   {from " + N(a));
      Line("t:; " + N(i) + " contradicts " + N(j) + "}");
      if (Proof.AssumptionDepth == 1) {
        Line("s:");
        Line("j:r");
      } else {
        Line("C:r" + IntToText(a));
        Line("k:L" + std::string(static_cast<size_t>(Proof.AssumptionDepth), 'L'));
        Line("j:!!");
      }
      return true;
    }
  }
  return false;
}

void RuleNegatedSelfIdentity(int t) {
  std::string a = LeftPart(t), b = RightPart(t);
  if (a.size() != 1 || a != b) return;
  std::string f = a + "=" + a;
  if (HaveLine(f, t)) return;
  SetHint("Can you add a self-identity to contradict " + N(t) + "?", t, -1);
  Step(Proof.WorldPrefix[t] + f, ProofNumber(t), 0);
  Line("t:" + Indent() + PrefixText(t) + "\xC1 " + f + "   {to contradict " + N(t) + "}");
  Line("j:!!");
}

void RuleSimplify(int t) {
  std::string L = LeftPart(t), R = RightPart(t), p1, p2, hint;
  const std::string n = N(t);
  switch (Proof.Kind[t]) {
    case 'k': p1 = L; p2 = R; hint = n + " is an AND; can you simplify it?"; break;
    case 'A':
      p1 = Contradictory(L); p2 = Contradictory(R);
      hint = n + " is a NOT-EITHER; can you simplify it?";
      break;
    case 'C': p1 = L; p2 = Contradictory(R); hint = n + " is a FALSE IF-THEN; can you simplify it?"; break;
    case 'q':
      p1 = "(" + L + IF + R + ")"; p2 = "(" + R + IF + L + ")";
      hint = "Can you simplify the IF-AND-ONLY-IF in " + n + "?";
      break;
    case 'Q':
      p1 = "(" + L + OR + R + ")"; p2 = Contradictory("(" + L + AND + R + ")");
      hint = "Can you simplify the FALSE IF-AND-ONLY-IF in " + n + "?";
      break;
    default: return;
  }
  bool have1 = HaveLine(p1, t), have2 = HaveLine(p2, t);
  if (have1 && have2) return;
  SetHint(hint, t, 0);
  if (!have1) StepFrom(t, p1, have2);
  if (!have2) StepFrom(t, p2, have1);
}

// A double negation ~~P gives P. Lines of this form come only from the problem's own
// formulas; without the rule they would stay unanalysed and a refutation could list them.
void RuleDoubleNegation(int t) {
  const std::string& w = Proof.Wff[t];
  if (w.size() < 3 || w[0] != NOT || w[1] != NOT) return;
  std::string p = w.substr(2);
  if (HaveLine(p, t)) return;
  SetHint("Can you simplify the double negation in " + N(t) + "?", t, -1);
  StepFrom(t, p, true);
}

void RuleReverseSquiggle(int t) {
  std::string x = LeftPart(t), nb = Contradictory(RightPart(t)), f;
  switch (Proof.Kind[t]) {
    case 'U': f = std::string("(") + SOME + x + ")" + nb; break;
    case 'E': f = "(" + x + ")" + nb; break;
    case 'N': f = DIA + nb; break;
    case 'P': f = BOX + nb; break;
    case 'O': f = "R" + nb; break;
    case 'R': f = "O" + nb; break;
    default: return;
  }
  if (HaveLine(f, t)) return;
  SetHint("Can you reverse the squiggle in " + N(t) + "?", t, -1);
  StepFrom(t, f, true);
}

// Condition formulas a and b of an I-rule (having a gives ~b, having b gives ~a).
namespace {
struct Pair { std::string A, B; };
}  // namespace
static std::vector<Pair> IRulePairs(int t) {
  std::string L = LeftPart(t), R = RightPart(t);
  switch (Proof.Kind[t]) {
    case 'c': return {{L, Contradictory(R)}};
    case 'K': return {{L, R}};
    case 'a': return {{Contradictory(L), Contradictory(R)}};
    case 'q': return {{L, Contradictory(R)}, {R, Contradictory(L)}};
    case 'Q': return {{L, R}, {Contradictory(L), Contradictory(R)}};
    default: return {};
  }
}

static bool IsSelfIdentity(const std::string& f) { return f.size() == 3 && f[1] == '=' && f[0] == f[2] && IsSmall(f[0]); }

void RuleIRule(int t) {
  std::vector<Pair> pairs = IRulePairs(t);
  if (pairs.empty()) return;
  const char kind = Proof.Kind[t];
  const bool withTraps = kind == 'c' || kind == 'K' || kind == 'a';
  for (const Pair& pr : pairs) {
    for (const std::string* cond : {&pr.A, &pr.B}) {
      if (!IsSelfIdentity(*cond) || HaveLine(*cond, t)) continue;
      SetHint("Can you add a self-identity to use with " + N(t) + "?", t, -1);
      Step(Proof.WorldPrefix[t] + *cond, ProofNumber(t), 0);
      Line("t:" + Indent() + PrefixText(t) + "\xC1 " + *cond + "   {self-identity for " + N(t) + "}");
      Line("j:!!");
    }
  }
  std::string explain;
  if (kind == 'c') explain = "T:To infer with an IF-THEN, you need first part true or second part false.";
  if (kind == 'K') explain = "T:To infer with a NOT-BOTH, you need one part true.";
  if (kind == 'a') explain = "T:To infer with an OR, you need one part false.";
  int partner = 0;
  for (const Pair& pr : pairs) {
    const std::string notA = Contradictory(pr.A), notB = Contradictory(pr.B);
    for (int j = 1; j <= Proof.LastLine; ++j) {
      if (j == t || !Proof.Live[j] || Proof.WorldPrefix[j] != Proof.WorldPrefix[t]) continue;
      if (Proof.Wff[j] == pr.A && !HaveLine(notB, t)) {
        StepFromTwo(t, j, notB);
        if (!partner) partner = j;
      }
      if (Proof.Wff[j] == pr.B && !HaveLine(notA, t)) {
        StepFromTwo(t, j, notA);
        if (!partner) partner = j;
      }
      if (!withTraps) continue;
      for (int side = 0; side < 2; ++side) {
        const std::string& have = side == 0 ? notA : notB;
        const std::string& wrong = side == 0 ? pr.B : pr.A;
        if (Proof.Wff[j] != have || HaveLine(wrong, t)) continue;
        int lo = std::min(ProofNumber(t), ProofNumber(j)), hi = std::max(ProofNumber(t), ProofNumber(j));
        TrapBegin(Proof.WorldPrefix[t] + wrong);
        Line("g:Sorry, I don" + AP + "t like your answer (from " + IntToText(lo) + " & " +
             IntToText(hi) + "):  " + LQ + "$\\" + RQ);
        Line("b:");
        Line("t:");
        Line("k:-2*$s*q");
        Line("C:q");
        Line(explain);
        TrapEnd();
      }
    }
  }
  if (partner && withTraps) {
    const std::string n = N(t);
    if (kind == 'c') SetHint(n + " is an IF-THEN; do you have first part true or second part false?", t, partner);
    if (kind == 'K') SetHint(n + " is a NOT-BOTH; do you have one part true?", t, partner);
    if (kind == 'a') SetHint(n + " is an OR; do you have one part false?", t, partner);
  }
}

// Sides of a complex line for the assumption rule; empty when the kind has none.
static bool AssumeSides(int t, std::string& a, std::string& b) {
  std::string L = LeftPart(t), R = RightPart(t);
  switch (Proof.Kind[t]) {
    case 'c': a = Contradictory(L); b = R; return true;
    case 'K': a = Contradictory(L); b = Contradictory(R); return true;
    case 'a': a = L; b = R; return true;
    default: return false;
  }
}

bool IsBroken(int t) {
  std::string a, b;
  if (!AssumeSides(t, a, b)) return true;
  return HaveLine(a, t) || HaveLine(b, t);
}

// Traps for an assumption on a line that is already broken.
void AssumeTraps(int t) {
  std::string a, b;
  if (!AssumeSides(t, a, b) || !IsBroken(t)) return;
  for (const std::string& side : {a, b}) {
    TrapBegin(Proof.WorldPrefix[t] + "asm:" + side);
    Line("t:Your step isn" + AP + "t needed:  " + LQ + "$\\" + RQ);
    if (HaveLine(a, t)) Line("t:You already have " + LQ + DisplayForm(a) + "." + RQ);
    else if (HaveLine(b, t)) Line("t:You already have " + LQ + DisplayForm(b) + "." + RQ);
    else Line("t:Don" + AP + "t make an assumption if you have either part or its negation.");
    TrapEnd();
  }
}

void RuleAssume(int t, bool& hinted) {
  std::string a, b;
  if (!AssumeSides(t, a, b) || IsBroken(t)) return;
  if (!hinted) {
    SetHint("Since you" + AP + "re stuck, make another assumption; focus on " + N(t) + ".", t, 0);
    hinted = true;
  }
  Assumption(t, a);
  Assumption(t, Contradictory(a));
  Assumption(t, b);
  Assumption(t, Contradictory(b));
}

// ------------------------------------------------------------ quantifier rules
void RuleDropExistential(int t) {
  const std::string x = LeftPart(t), B = RightPart(t);
  if (x.size() != 1) return;
  const char xv = x[0];
  char c = 0, c2 = 0;
  for (char l = 'a'; l <= 'u'; ++l)
    if (!c && Proof.LiveLetters.find(l) == std::string::npos) c = l;
  for (char l = 'a'; l <= 'u'; ++l)
    if (!c2 && Proof.OldLetters.find(l) == std::string::npos) c2 = l;
  // An existing instance: a live line of the same world that is B with one constant put for
  // x. A line that only renames the bound variable (or holds another variable there) is no
  // instance: taking it for one would leave the existential undropped and refute wrongly.
  int instance = 0;
  for (int j = 1; j <= Proof.LastLine; ++j) {
    if (!Proof.Live[j] || Proof.WorldPrefix[j] != Proof.WorldPrefix[t] || Proof.Wff[j].size() != B.size()) continue;
    for (char l = 'a'; l <= 'u'; ++l)
      if (Proof.Wff[j] == Instantiate(B, xv, l) && Proof.Wff[j] != B) {
        instance = j;
        break;
      }
  }
  for (char l : Proof.LiveLetters) {
    TrapBegin(Proof.WorldPrefix[t] + Instantiate(B, xv, l));
    Complaint();
    Line("t:Letter " + LQ + std::string(1, l) + RQ + " is old; drop " + LQ + "(" + SOME + "x)" + RQ +
         " in step " + N(t) + " using a NEW letter.");
    TrapEnd();
  }
  if (!c) return;  // every constant is in use: nothing new to offer
  if (instance) {
    TrapBegin(Proof.WorldPrefix[t] + Instantiate(B, xv, c));
    Line("t:We can ignore step " + N(t) + ", since it already has an instance in " + N(instance) + ".");
    TrapEnd();
    return;
  }
  SetHint("Can you drop the " + LQ + "(" + SOME + x + ")" + RQ + " in " + N(t) + " using the next new letter?", t, -1);
  StepFrom(t, Instantiate(B, xv, c), true);
  if (c == 'c' && ProofResult.LoopWatch == 1) ProofResult.LoopWatch = 2;
  if (c2 && c2 != c) StepFrom(t, Instantiate(B, xv, c2), true);
}

void RuleDropUniversalOld(int t) {
  const std::string x = LeftPart(t), B = RightPart(t);
  if (x.size() != 1) return;
  if (Proof.LiveLetters.empty()) {
    TrapBegin(Proof.WorldPrefix[t] + Instantiate(B, x[0], 'a'));
    Line("g:Bad strategy with " + N(t) + ":  " + LQ + "$\\" + RQ);
    Line("b:");
    Line("t:");
    Line("t:First drop " + LQ + "(" + SOME + "x)" + RQ + " using NEW letters, then drop " + LQ + "(x)" +
         RQ + " using OLD letters.");
    Line("k:-2*$s*q");
    Line("C:q");
    TrapEnd();
    return;
  }
  for (char c : Proof.LiveLetters) {
    std::string inst = Instantiate(B, x[0], c);
    if (HaveLine(inst, t) || Offered(Proof.WorldPrefix[t] + inst)) continue;
    SetHint("Can you drop the " + LQ + "(" + x + ")" + RQ + " in " + N(t) + " using an old letter?", t, -1);
    StepFrom(t, inst, false);
  }
}

// ---- ranking the instances of universals
// A three-valued reading of a formula's truth-functional skeleton against the live lines of a
// world: a part that is not built with the squiggle and the two-place connectives is true when
// it is a live line, false when its contradictory is, else unknown.
namespace {
enum Truth { kFalse = 0, kTrue = 1, kUnknown = 2 };

// `fixed` (when not empty) is a part taken to have the value `fixedValue`.
struct Reading {
  const std::string& World;
  std::vector<std::string> Unknown;
  std::string Fixed;
  Truth FixedValue = kUnknown;
};

Truth ReadPart(const std::string& s, size_t& i, Reading& r) {
  if (i >= s.size()) return kUnknown;
  if (s[i] == NOT) {
    const size_t from = i;
    Truth v = ReadPart(s, ++i, r);
    // A negated part may stand on the page as it is (a negated quantifier, say).
    if (v == kUnknown) {
      const std::string part = s.substr(from, i - from);
      if (HaveIn(part, r.World)) return kTrue;
      if (HaveIn(Contradictory(part), r.World)) return kFalse;
    }
    return v == kUnknown ? kUnknown : (v == kTrue ? kFalse : kTrue);
  }
  const char c1 = i + 1 < s.size() ? s[i + 1] : '\0';
  if (s[i] == '(' && !IsVariable(c1) && c1 != SOME) {
    ++i;
    Truth a = ReadPart(s, i, r);
    if (i >= s.size()) return kUnknown;
    const char op = s[i++];
    Truth b = ReadPart(s, i, r);
    if (i < s.size() && s[i] == ')') ++i;
    if (op == IF) a = a == kUnknown ? kUnknown : (a == kTrue ? kFalse : kTrue);
    if (op == AND) return a == kFalse || b == kFalse ? kFalse : (a == kTrue && b == kTrue ? kTrue : kUnknown);
    if (op == OR || op == IF) return a == kTrue || b == kTrue ? kTrue : (a == kFalse && b == kFalse ? kFalse : kUnknown);
    if (a == kUnknown || b == kUnknown) return kUnknown;
    return a == b ? kTrue : kFalse;
  }
  const size_t end = std::max(i + 1, static_cast<size_t>(SubformulaEnd(s, static_cast<int>(i))));
  const std::string part = s.substr(i, end - i);
  i = end;
  if (part == r.Fixed) return r.FixedValue;
  if (HaveIn(part, r.World)) return kTrue;
  if (HaveIn(Contradictory(part), r.World)) return kFalse;
  if (std::find(r.Unknown.begin(), r.Unknown.end(), part) == r.Unknown.end()) r.Unknown.push_back(part);
  return kUnknown;
}

// How soon an instance can help, judged by the formulas it leads to once the universals at its
// front are dropped with the live letters: 3 one of them contradicts the lines there, 2 one of
// them, with the lines there, settles a part not yet on the page, 1 none is true already, 0 all are.
int InstanceRank(const std::string& inst, const std::string& world) {
  std::string matrix = inst;
  std::string vars;
  while (matrix.size() > 3 && matrix[0] == '(' && IsVariable(matrix[1]) && matrix[2] == ')') {
    vars += matrix[1];
    matrix = matrix.substr(3);
  }
  const std::string& letters = Proof.LiveLetters;
  if (letters.empty()) return 1;
  long combos = 1;
  for (size_t k = 0; k < vars.size(); ++k) combos *= static_cast<long>(letters.size());
  if (combos > 256) return 1;
  int best = 0;
  for (long n = 0; n < combos && best < 3; ++n) {
    std::string m = matrix;
    long rest = n;
    for (char v : vars) {
      m = Instantiate(m, v, letters[static_cast<size_t>(rest % static_cast<long>(letters.size()))]);
      rest /= static_cast<long>(letters.size());
    }
    Reading r{world, {}, "", kUnknown};
    size_t i = 0;
    const Truth v = ReadPart(m, i, r);
    int rank = v == kFalse ? 3 : v == kTrue ? 0 : 1;
    if (v == kUnknown && r.Unknown.size() == 1) {
      // One open part: the formula settles it when one of its values would make it false.
      Truth with[2];
      for (int k = 0; k < 2; ++k) {
        Reading f{world, {}, r.Unknown[0], k ? kTrue : kFalse};
        size_t j = 0;
        with[k] = ReadPart(m, j, f);
      }
      rank = with[0] == kTrue && with[1] == kTrue ? 0 : 2;
    }
    best = std::max(best, rank);
  }
  return best;
}
}  // namespace

// Every usable universal with every old letter, the instances that can help soonest first (a
// stable order otherwise): a relation with several universals has many instances, and taking
// them in page order runs a short proof off the page.
void RuleDropUniversalsRanked() {
  struct Candidate { int Line; std::string Instance; int Rank; };
  std::vector<Candidate> list;
  for (int t = 1; t <= Proof.LastLine; ++t) {
    if (!Proof.Usable[t] || Proof.Kind[t] != 'u') continue;
    const std::string x = LeftPart(t), B = RightPart(t);
    if (x.size() != 1) continue;
    if (Proof.LiveLetters.empty()) {
      RuleDropUniversalOld(t);  // the trap for a universal dropped before any existential
      continue;
    }
    for (char c : Proof.LiveLetters) {
      std::string inst = Instantiate(B, x[0], c);
      if (HaveLine(inst, t) || Offered(Proof.WorldPrefix[t] + inst)) continue;
      list.push_back({t, inst, InstanceRank(inst, Proof.WorldPrefix[t])});
    }
  }
  std::stable_sort(list.begin(), list.end(), [](const Candidate& a, const Candidate& b) { return a.Rank > b.Rank; });
  for (const Candidate& c : list) {
    if (Offered(Proof.WorldPrefix[c.Line] + c.Instance)) continue;
    SetHint("Can you drop the " + LQ + "(" + LeftPart(c.Line) + ")" + RQ + " in " + N(c.Line) + " using an old letter?", c.Line, -1);
    StepFrom(c.Line, c.Instance, false);
  }
}

void RuleDropUniversalClosing(int t) {
  const std::string x = LeftPart(t), B = RightPart(t);
  if (x.size() != 1) return;
  for (char c : Proof.LiveLetters) {
    std::string inst = Instantiate(B, x[0], c);
    if (HaveLine(inst, t) || !HaveLine(Contradictory(inst), t) || Offered(Proof.WorldPrefix[t] + inst)) continue;
    SetHint("Can you drop the " + LQ + "(" + x + ")" + RQ + " in " + N(t) + " using an old letter?", t, -1);
    StepFrom(t, inst, false);
  }
}

void RuleDropUniversalNew(int t) {
  const std::string x = LeftPart(t), B = RightPart(t);
  if (x.size() != 1) return;
  std::string inst = Instantiate(B, x[0], 'a');
  if (HaveLine(inst, t)) return;
  SetHint("Can you drop the " + LQ + "(" + x + ")" + RQ + " in " + N(t) + " using the NEW letter " +
          LQ + "a" + RQ + "?", t, -1);
  StepFrom(t, inst, false);
}

// ------------------------------------------------------------ worlds
// Name of the next new world for letter w, starting from s.
static std::string NewWorldName(char w, const std::string& start) {
  std::string s = start;
  for (int j = 1; j <= Proof.LastLine; ++j) {
    const std::string& p = Proof.WorldPrefix[j];
    if (p.size() <= s.size()) continue;
    for (size_t k = s.size(); k < p.size() && p[k] == w; ++k) s += w;
  }
  return s + w;
}

// Second candidate: the longest live world of the same family (start followed only by w's)
// followed by w. Names outside that family would be worlds of another world.
static std::string SecondWorldName(char w, const std::string& start) {
  std::string best = start;
  for (int j = 1; j <= Proof.LastLine; ++j) {
    if (!Proof.Live[j]) continue;
    const std::string& p = Proof.WorldPrefix[j];
    if (p.size() <= best.size() || p.compare(0, start.size(), start) != 0) continue;
    if (p.find_first_not_of(w, start.size()) != std::string::npos) continue;
    best = p;
  }
  return best + w;
}

static std::string CutTrailing(const std::string& s, char c) {
  size_t e = s.size();
  while (e > 0 && s[e - 1] == c) --e;
  return s.substr(0, e);
}

// Drop diamond (kind p), drop R (r), B- (B) and B+ into a new belief world (b, fallback).
void RuleDropWeak(int t) {
  char kind = Proof.Kind[t], w;
  std::string start, B = RightPart(t), hint;
  const std::string n = N(t);
  bool star = true;
  switch (kind) {
    case 'p': w = 'W'; hint = "Can you drop the wff in " + n + " into the next new world?"; break;
    case 'r':
      w = 'D'; start = Proof.WorldPrefix[t];
      hint = "Can you drop the wff in " + n + " into the next new deontic world?";
      break;
    case 'B': case 'b': {
      std::string person = LeftPart(t);
      if (person.size() != 1) return;
      w = person[0]; start = Proof.WorldPrefix[t];
      if (kind == 'B') B = Contradictory(B);
      else star = false;
      hint = "Can you drop the wff in " + n + " into " + person + AP + "s next new belief world?";
      break;
    }
    default: return;
  }
  // An instance already there makes the drop needless. For a belief operator it must stand in
  // a belief world of the same person seen from the same world: the actual world, or another
  // person's world, says nothing about what the person believes.
  int j = 0;
  for (int k = 1; k <= Proof.LastLine; ++k) {
    if (!Proof.Live[k] || Proof.Wff[k] != B) continue;
    if ((kind == 'B' || kind == 'b') &&
        (Proof.WorldPrefix[k].empty() || Proof.WorldPrefix[k].back() != w ||
         CutTrailing(Proof.WorldPrefix[k], w) != CutTrailing(start, w)))
      continue;
    j = k;
  }
  const std::string first = NewWorldName(w, start);
  if (kind == 'p' && !j && Proof.WorldPrefix[t].empty()) {
    bool oldW = false;
    for (int k = 1; k <= Proof.LastLine; ++k)
      if (Proof.WorldPrefix[k] == "W") oldW = true;
    if (oldW) {
      TrapBegin("W" + B);
      Complaint();
      Line("t:World " + LQ + "W" + RQ + " is old; drop " + LQ + DIA + RQ + " in step " + n + " into a NEW world.");
      TrapEnd();
    }
  }
  if (j) {
    TrapBegin(first + B);
    Line("t:We can ignore step " + n + ", since it" + AP + "s already in a world in " + N(j) + ".");
    TrapEnd();
    return;
  }
  SetHint(hint, t, -1);
  std::string second = SecondWorldName(w, start);
  for (int round = 0; round < 2; ++round) {
    const std::string& name = round == 0 ? first : second;
    if (round == 1 && second == first) break;
    Step(name + B, ProofNumber(t), 0);
    Line("t:" + Indent() + name + (round == 0 ? " \xC1 " : " \xC1\xAA") + DisplayForm(B) + "   {from " + n + "}");
    if (star) Line("k:" + Stars() + n);
    if (kind == 'p' && SV('k').size() < 40) {
      Line("c:k$k" + IntToText(Proof.LastLine + 1) + "]" +
           (Proof.WorldPrefix[t].empty() ? std::string("actual world") : "world " + Proof.WorldPrefix[t]) +
           "  \xE1\xE1\xE2  world " + name + "[");
    }
    Line("j:!!");
  }
}

// Some live line of this world holds an imperative outside every modal and deontic operator.
static bool HasOutsideScopeInWorld(const std::string& world) {
  for (int k = 1; k <= Proof.LastLine; ++k)
    if (Proof.Live[k] && Proof.WorldPrefix[k] == world && HasOutsideScope(Proof.Wff[k], true, true)) return true;
  return false;
}

// Targets of a strong drop: first lines of worlds from page line `from` on.
static int FirstTargetLine() { return Proof.ConclusionLine == 1 ? 2 : 1; }

// In belief logic a box goes first into the belief and plain worlds; the drops into the actual
// world and into deontic worlds come after them (late), but they are there: a refutation must
// make every boxed line true in every world it shows.
void RuleDropBox(int t, bool late) {
  const std::string B = RightPart(t), n = N(t);
  bool modalized = true;  // no live actual-world line has an unmodalized letter
  for (int k = 1; k <= Proof.LastLine; ++k)
    if (Proof.Live[k] && Proof.WorldPrefix[k].empty() && HasOutsideScope(Proof.Wff[k], false, false)) modalized = false;
  bool tried = false;
  for (int j = FirstTargetLine(); j <= Proof.LastLine; ++j) {
    if (!Proof.FirstOfWorld[j]) continue;
    const std::string& target = Proof.WorldPrefix[j];
    const bool lateTarget = Script.CurrentSet == 'O' && (target.empty() || target.back() == 'D');
    if (lateTarget != late) {
      tried = true;
      continue;
    }
    if (target.empty() && modalized) {
      if (!HaveIn(B, "")) {
        TrapBegin(B);
        Line("g:Bad strategy to drop box in " + n + " into actual world:  " + LQ + "$\\" + RQ);
        Line("b:");
        Line("t:");
        Line("k:-$s/2");
        Line("t:Do this only if the premises or conclusion have an unmodalized letter.");
        TrapEnd();
      }
      continue;
    }
    tried = true;
    if (HaveIn(B, target)) continue;
    bool poor = target.find('D') != std::string::npos &&
                (B.find('R') != std::string::npos || B.find('O') != std::string::npos);
    if (poor) {
      TrapBegin(target + B);
      Line("t:Dropping " + LQ + BOX + RQ + " from " + n + " here won" + AP + "t help:  " + LQ + "$\\" + RQ);
      TrapEnd();
      continue;
    }
    SetHint("Can you drop the wff in " + n + " into an old world?", t, -1);
    StepToWorld(t, target, B, "from " + n);
    if (HaveIn(Contradictory(B), target)) {
      Line("c:K" + (Proof.WorldPrefix[t].empty() ? std::string("To go from the actual world")
                                           : "To go from world " + Proof.WorldPrefix[t]) +
           " (" + n + ") to " + (target.empty() ? std::string("the actual world") : "world " + target));
      Line("C:k" + IntToText(Proof.LastLine));
    }
    Line("j:!!");
  }
  if (!tried && !late) {
    TrapBegin("W" + B);
    Line("g:Bad strategy with " + n + ":  " + LQ + "$\\" + RQ);
    Line("t:");
    Line("t:First drop " + LQ + DIA + RQ + " into NEW worlds, then drop " + LQ + BOX + RQ + " into OLD worlds.");
    Line("b:");
    Line("t:");
    Line("k:-2*$s*q");
    Line("C:q");
    TrapEnd();
  }
}

// A live line that has, or may come to have, a deontic world of its own: an R, or an O behind a
// negation (it turns into an R), anywhere in a live line.
static bool DeonticWorldAhead() {
  for (int k = 1; k <= Proof.LastLine; ++k) {
    if (!Proof.Live[k]) continue;
    if (Proof.WorldPrefix[k].find('D') != std::string::npos) return true;
    const std::string& f = Proof.Wff[k];
    for (size_t i = 0; i + 1 < f.size(); ++i) {
      const char c = f[i], c1 = f[i + 1];
      if (!(IsCapital(c1) || c1 == '(' || c1 == NOT || c1 == BOX || c1 == DIA)) continue;
      const bool negated = i > 0 && f[i - 1] == NOT;
      if ((c == 'R' && !negated) || (c == 'O' && negated)) return true;
    }
  }
  return false;
}

// A descriptive letter (a capital with no underscore after its terms) outside every modal and
// deontic operator of f.
static bool HasDescriptiveLetter(const std::string& f) {
  const int n = static_cast<int>(f.size());
  for (int i = 0; i < n;) {
    const char c = f[i], c1 = i + 1 < n ? f[i + 1] : '\0';
    if (c == BOX || c == DIA ||
        ((c == 'O' || c == 'R') && (IsCapital(c1) || c1 == '(' || c1 == NOT || c1 == BOX || c1 == DIA))) {
      i = std::max(i + 1, SubformulaEnd(f, i + 1));
      continue;
    }
    if (IsCapital(c)) {
      int k = i + 1;
      while (k < n && IsSmall(f[k])) ++k;
      if (k >= n || f[k] != '_') return true;
      i = k;
      continue;
    }
    ++i;
  }
  return false;
}

// Dropping the ought of line t into the actual world, which holds no imperatives, can lead to a
// contradiction only through a descriptive part of its content or by meeting another ought's.
static bool OughtIntoActualHelps(int t) {
  if (HasDescriptiveLetter(RightPart(t))) return true;
  for (int k = 1; k <= Proof.LastLine; ++k)
    if (k != t && Proof.Usable[k] && Proof.Kind[k] == 'o' && Proof.WorldPrefix[k] == Proof.WorldPrefix[t]) return true;
  return false;
}

bool OughtIntoActualFallback(int t) {
  if (HasOutsideScopeInWorld(Proof.WorldPrefix[t])) return true;
  return OughtIntoActualHelps(t);
}

void RuleDropOught(int t) {
  const std::string B = RightPart(t), n = N(t), own = Proof.WorldPrefix[t];
  const bool imperatives = HasOutsideScopeInWorld(own);
  // With no deontic world now or to come, the strategy itself drops an actual-world ought into
  // the actual world when that can help (a fallback); typed earlier, that step is accepted.
  const bool intoActual = !imperatives && own.empty() && OughtIntoActualHelps(t) && !DeonticWorldAhead();
  if (!intoActual && !imperatives && !HaveIn(B, own)) {
    TrapBegin(own + B);
    Line("g:Bad strategy with " + n + ":  " + LQ + "$\\" + RQ);
    Line("b:");
    Line("t:");
    Line("k:-$s/2");
    Line("t:Drop into the current world only if it contains imperatives.");
    TrapEnd();
  }
  for (int j = FirstTargetLine(); j <= Proof.LastLine; ++j) {
    if (!Proof.FirstOfWorld[j]) continue;
    const std::string& target = Proof.WorldPrefix[j];
    if (!imperatives && target == own) continue;
    if (CutTrailing(target, 'D') != CutTrailing(own, 'D') || HaveIn(B, target)) continue;
    SetHint("Can you drop the wff in " + n + " into an old deontic world?", t, -1);
    StepToWorld(t, target, B, "from " + n);
    Line("j:!!");
  }
  RuleKant(t, true);
  // After Kant's law, so that a contradiction it brings comes first.
  if (intoActual) DropIntoActual(t, B);
}

// Kant's law: ought implies can. In the main order only when something contradicts the
// possibility; as a fallback whenever it is missing, because a refutation must show every
// ought as possible or it could refute a valid argument (O(A & B) with ~<B, say).
void RuleKant(int t, bool needConflict) {
  const std::string B = RightPart(t), n = N(t), own = Proof.WorldPrefix[t];
  std::string plain = RemoveUnderscores(B);
  bool cannot = false, already = HaveIn(DIA + plain, own);
  for (int k = 1; k <= Proof.LastLine; ++k) {
    if (!Proof.Live[k] || Proof.WorldPrefix[k] != own) continue;
    if (Proof.Kind[k] == 'n' && RightPart(k) == Contradictory(plain)) cannot = true;
    if (Proof.Kind[k] == 'P' && RightPart(k) == plain) cannot = true;
    if (Proof.Kind[k] == 'p' && RightPart(k) == plain) already = true;
  }
  if (already || (needConflict && !cannot)) return;
  SetHint("Can you use Kant" + AP + "s law on " + n + "?", t, -1);
  Step(own + DIA + plain, ProofNumber(t), 0);
  Line("t:" + Indent() + PrefixText(t) + "\xC1 " + DisplayForm(DIA + plain) + "   {from " + n +
       " by Kant" + AP + "s law}");
  Line("j:!!");
}

void RuleBeliefPlus(int t) {
  const std::string person = LeftPart(t), B = RightPart(t), n = N(t), own = Proof.WorldPrefix[t];
  if (person.size() != 1) return;
  const char u = person[0];
  for (int j = Proof.ConclusionLine == 1 ? 3 : 2; j <= Proof.LastLine; ++j) {
    if (!Proof.FirstOfWorld[j]) continue;
    const std::string& target = Proof.WorldPrefix[j];
    if (target.empty() || target.back() != u) continue;
    if (CutTrailing(target, u) != CutTrailing(own, u) || HaveIn(B, target)) continue;
    SetHint("Can you drop the wff in " + n + " into an old belief world of " + person + "?", t, -1);
    StepToWorld(t, target, B, "from " + n);
    Line("j:!!");
  }
}

void RuleIndicativeTransfer(int t) {
  const std::string& own = Proof.WorldPrefix[t];
  const std::string& f = Proof.Wff[t];
  if (own.empty() || own.back() != 'D' || f.find('_') != std::string::npos) return;
  std::string base = own;
  while (base.find('D') != std::string::npos) base.pop_back();
  if (HaveIn(f, base)) return;
  // A descriptive belief (u:A, no underscore) is a fact about the person like any other, so it
  // moves between a deontic world and its base too; refusing it lost valid arguments such as
  // O~(u:A.~u:B), ~u:B, therefore O~u:A.
  const std::string n = N(t);
  SetHint("Can you use the indicative transfer rule on " + n + "?", t, -1);
  Step(base + f, ProofNumber(t), 0);
  Line("t:" + Indent() + base + (base.empty() ? "" : " ") + "\xC1 " + DisplayForm(f) + "   {from " + n +
       " by indicative transfer rule}");
  Line("j:!!");
  for (int j = 1; j <= Proof.LastLine; ++j) {
    if (!Proof.Live[j] || Proof.WorldPrefix[j] != base || Proof.Wff[j] != Contradictory(f) || HaveIn(Proof.Wff[j], own)) continue;
    Step(own + Proof.Wff[j], ProofNumber(j), 0);
    Line("t:" + Indent() + PrefixText(t) + "\xC1 " + DisplayForm(Proof.Wff[j]) + "   {from " + N(j) +
         " by indicative transfer rule}");
    Line("j:!!");
  }
}

// Switching identicals goes into the lines that stand for a fact: atomic and negated atomic
// lines, identities, and operator lines such as belief or modal ones. Compounds and quantified
// lines are left alone: they break down into facts that are switched in their turn, and
// switching into them (or adding the self-identities of the terms) only floods the page with
// lines that never lead to a contradiction.
static bool SwitchTarget(int j) {
  if (IsSelfIdentity(Proof.Wff[j])) return false;
  return std::string("uUeEkKaAcCqQ").find(Proof.Kind[j]) == std::string::npos;
}

void RuleSwitchIdenticals(int t) {
  std::string L = LeftPart(t), R = RightPart(t);
  if (L.size() != 1 || R.size() != 1 || L == R) return;
  for (int round = 0; round < 2; ++round) {
    char from = round == 0 ? L[0] : R[0], to = round == 0 ? R[0] : L[0];
    for (int j = 1; j <= Proof.LastLine; ++j) {
      if (j == t || !Proof.Live[j] || Proof.WorldPrefix[j] != Proof.WorldPrefix[t] || !SwitchTarget(j)) continue;
      std::string result = SwitchIdenticals(Proof.Wff[j], from, to);
      if (result == Proof.Wff[j] || HaveLine(result, t)) continue;
      int lo = std::min(ProofNumber(t), ProofNumber(j)), hi = std::max(ProofNumber(t), ProofNumber(j));
      SetHint("Can you take step " + N(j) + " and switch identicals (see " + N(t) + ")?", t, j);
      Step(Proof.WorldPrefix[t] + result, ProofNumber(t), ProofNumber(j));
      Line("t:" + Indent() + PrefixText(t) + "\xC1 " + DisplayForm(result) + "   {from " + IntToText(lo) +
           " and " + IntToText(hi) + "}");
      Line("j:!!");
    }
  }
}

void AddCorrectExtras() {
  const size_t from = Request.Accepted.size();
  auto extra = [&](int t, int j, const std::string& result, const std::string& justification) {
    const std::string answer = Proof.WorldPrefix[t] + result;
    if (HaveLine(result, t) || Offered(answer)) return;
    Step(answer, ProofNumber(t), j ? ProofNumber(j) : 0);
    Line("t:" + Indent() + PrefixText(t) + "\xC1 " + DisplayForm(result) + "   {" + justification + "}");
    Line("j:!!");
  };
  for (int t = 1; t <= Proof.LastLine; ++t) {
    if (!Proof.Usable[t]) continue;
    if (Proof.Kind[t] == 'i') {
      const std::string L = LeftPart(t), R = RightPart(t);
      if (L.size() != 1 || R.size() != 1 || L == R) continue;
      for (int round = 0; round < 2; ++round) {
        const char a = round == 0 ? L[0] : R[0], b = round == 0 ? R[0] : L[0];
        for (int j = 1; j <= Proof.LastLine; ++j) {
          if (j == t || !Proof.Live[j] || Proof.WorldPrefix[j] != Proof.WorldPrefix[t] || SwitchTarget(j)) continue;
          const std::string result = SwitchIdenticals(Proof.Wff[j], a, b);
          if (result == Proof.Wff[j]) continue;
          const int lo = std::min(ProofNumber(t), ProofNumber(j)), hi = std::max(ProofNumber(t), ProofNumber(j));
          extra(t, j, result, "from " + IntToText(lo) + " and " + IntToText(hi));
        }
      }
    }
    if (Proof.Kind[t] == 'o') {
      const std::string plain = RemoveUnderscores(RightPart(t));
      extra(t, 0, DIA + plain, "from " + N(t) + " by Kant" + AP + "s law");
    }
  }
  if (Request.Accepted.size() > from) Request.ExtraFrom = from;
}

// Strong drops into the actual world (fallbacks).
void DropIntoActual(int t, const std::string& B) {
  if (HaveIn(B, "")) return;
  SetHint("Can you drop the wff in " + N(t) + " into the actual world?", t, -1);
  StepToWorld(t, "", B, "from " + N(t));
  Line("j:!!");
}

}  // namespace qb::proofdetail
