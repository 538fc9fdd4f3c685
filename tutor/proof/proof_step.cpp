// One step request: the fragment writer, the inference and world rules, the strategy with its
// hints and fallbacks, the endless-loop watch, the refutation and the closing.
// GCC 12 reports false -Wrestrict overlaps in inlined std::string concatenation.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
#include <algorithm>
#include <vector>

#include "tutor/engine/alphabet.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/demo.h"
#include "tutor/engine/page.h"
#include "tutor/engine/script.h"
#include "tutor/proof/proof.h"
#include "tutor/proof/proof_internal.h"

namespace qb {

using namespace proofdetail;

// Set while the proof table is read. When it is true, ProofStep gathers no steps and offers only
// END.
extern bool AssumptionOverflow;  // proof_table.cpp

// Comma-separated answers in label order: the n-th entry of AcceptedList belongs to label !A plus
// n, and the n-th entry of TrapList to :A plus n. Closing then adds every live line to TrapList,
// after the traps. TrapList never grows past kTrapListMax characters, commas included.
std::string AcceptedList, TrapList;
// Proof numbers of the lines the model answer comes from. Zero means no source. Closing picks the
// wording of the TYPE THIS text by how many of the two are non-zero.
int ModelSource1 = 0, ModelSource2 = 0;
// Zero means the watch is off, and one means ArmLoopWatch armed it. It becomes two when a, b and c
// are all live letters, or when an existential is dropped into the new letter c. It becomes three
// past fifteen proof lines. From two on, the warning is shown and REFUTE is offered.
int LoopWatch = 0;
// Display forms of one random accepted answer and of a wrong answer derived from one. Both are
// also handed to the demo.
std::string PreparedRightAnswer, PreparedWrongAnswer;
// Set when a step or trap had to be left out for lack of labels, letters, list room or fragment
// space.
bool RequestOverflow = false;
// Counts every call of ProofStep. A caller can take the difference over a run to learn how many
// steps it took.
long ProofRequests = 0;

namespace {

// Limit in characters, commas included, on TrapList. WriteEntries and Closing both check it before
// appending.
constexpr int kTrapListMax = 250;

// Offers and traps are gathered first and written when the request is complete, so that a
// request that would not fit the label table or the fragment space leaves out whole entries
// (traps first) instead of writing half a fragment.
struct Entry {
  // True for an accepted step and false for a trap. WriteEntries writes all steps before any trap.
  bool Step = true;
  // The typed form: world prefix plus formula, an "asm:" answer, or END or REFUTE.
  std::string Answer;
  // Script lines written after the entry's label. EmitLine appends to the entry that was opened
  // last.
  std::vector<std::string> Lines;
};
// Cleared at the start of each request and by OfferEnd, so a request never writes an earlier
// request's entries.
std::vector<Entry> Entries;
int Current = -1;  // index of the entry EmitLine appends to
std::vector<std::string> Accepted;  // answers of the steps, in offer order
// Only the first OfferStep of a request sets the model. Later offers leave it as it is.
bool ModelSet = false;
// The first accepted answer of the request. It becomes the TYPE THIS text in Closing.
std::string ModelAnswer;
// One-based byte position in ScriptText where WriteBytes puts its next byte. ProofStep starts it
// at the set text's end.
int WritePos = 1;
bool RaaOffered = false;  // this request's first offer is the RAA

// ------------------------------------------------------------ small helpers
std::string N(int t) { return IntToText(ProofNumber(t)); }
// Cast to unsigned char, so that a letter above 127 never indexes with a negative value.
std::string& SV(char c) { return StrVar[static_cast<unsigned char>(c)]; }
int32_t& IV(char c) { return IntVar[static_cast<unsigned char>(c)]; }

// Depths 2 to 4 indent with blanks and a column mark. Depth 0 or 1, and any depth above 4, give no
// indent at all.
std::string Indent() {
  switch (AssumptionDepth) {
    case 2: return " \xAA";
    case 3: return "   \xAA";
    case 4: return "     \xAA";
    default: return "";
  }
}
// An actual-world line has an empty prefix and gets nothing. A world such as "W" becomes "W "
// before the formula.
std::string PrefixText(int t) { return WorldPrefix[t].empty() ? "" : WorldPrefix[t] + " "; }
// One star per open assumption. Example: depth 2 gives "**". It is written before a source number
// on "k:" lines.
std::string Stars() { return std::string(static_cast<size_t>(AssumptionDepth), '*'); }
// Wraps a text in the page's own quote characters, LQ and RQ.
std::string Quote(const std::string& s) { return LQ + s + RQ; }

// The world is given explicitly, so a formula can be looked up in a world other than the current
// line's. It must match exactly.
bool HaveIn(const std::string& formula, const std::string& world) {
  for (int j = 1; j <= LastLine; ++j)
    if (Live[j] && Wff[j] == formula && WorldPrefix[j] == world) return true;
  return false;
}

// Traps do not count. A request that only set traps still falls through to the fallbacks.
bool AnyOffer() { return !Accepted.empty(); }

// ------------------------------------------------------------ hints
void Emphasize(int line, const std::string& text) {
  // Out-of-page lines and empty texts are ignored, so a hint on an unshown line is harmless.
  if (line < 1 || line > kPageLines || text.empty()) return;
  // A reference, because the search and the rebuilt line both work on the current page text.
  std::string& page = ScreenLines[line];
  // Only the first occurrence on the line is marked.
  size_t at = page.find(text);
  if (at == std::string::npos) return;
  // Blanks get no mark: a mark after a blank would turn the blank into a grid mark for good.
  std::string bold;
  // Example: "P & Q" becomes P, EMPH, blank, &, EMPH, blank, Q, EMPH. Blanks stay unmarked.
  for (char c : text) {
    bold += c;
    if (c != ' ') bold += EMPH;
  }
  // The marked text replaces the plain text in place. The rest of the line is kept.
  std::string changed = page.substr(0, at) + bold + page.substr(at + text.size());
  // Keep the line's length: the marks take bytes, not columns; trailing blanks make room.
  while (changed.size() > page.size() && !changed.empty() && changed.back() == ' ') changed.pop_back();
  // Written back through PutText rather than straight into ScreenLines.
  PutText(1, line, changed);
}

// Marks appear only with TrainingWheels on and while the s variable is below 30.
bool EmphasisShown() { return TrainingWheels && IV('s') < 30; }

// The first hint of a request wins, because N is filled only while empty. Emphasis: partner above
// zero marks the partner's whole formula, -1 marks t's whole formula, and 0 marks t's left and
// right parts separately.
void SetHint(const std::string& sentence, int t, int partner) {
  if (!SV('N').empty()) return;
  // CENTRE starts the sentence, presumably a centring mark.
  SV('N') = std::string(1, CENTRE) + sentence;
  if (!EmphasisShown()) return;
  // The partner is marked before t, and only when a real line number is given.
  if (partner > 0) Emphasize(partner, DisplayForm(Wff[partner]));
  if (partner == -1) {
    Emphasize(t, DisplayForm(Wff[t]));
  } else {
    Emphasize(t, DisplayForm(LeftPart(t)));
    Emphasize(t, DisplayForm(RightPart(t)));
  }
}

// Same first-hint-wins rule as SetHint, but without marks on the page.
void SetHintPlain(const std::string& sentence) {
  if (SV('N').empty()) SV('N') = std::string(1, CENTRE) + sentence;
}

// ------------------------------------------------------------ offers and traps (gathering)
void Step(const std::string& answer, int source1, int source2) { OfferStep(answer, source1, source2); }

// Lines go to whichever entry was opened last, by OfferStep or OfferTrap.
void Line(const std::string& text) { EmitLine(text); }

// Every trap starts with the same branch line. TrapEnd closes it with a jump.
void TrapBegin(const std::string& wrong) {
  OfferTrap(wrong);
  Line("b:x,x+3");
}
// Pairs with TrapBegin. Each trap body between them must end this way.
void TrapEnd() { Line("j:x"); }

// The standard wrong-answer block. It echoes the typed answer and adjusts the score. RuleIRule
// writes the same lines inline, with source numbers added.
void Complaint() {
  Line("g:Sorry, I don" + AP + "t like your answer:  " + LQ + "$\\" + RQ);
  Line("b:");
  Line("t:");
  Line("k:-2*$s*q");
  Line("C:q");
}

// ------------------------------------------------------------ step shapes
void StepFrom(int t, const std::string& formula, bool star) {
  // The answer carries t's world prefix, so the student must type the world as well. The only
  // source is t.
  Step(WorldPrefix[t] + formula, ProofNumber(t), 0);
  // Page line: indent, world, the step mark, the formula, and its justification.
  Line("t:" + Indent() + PrefixText(t) + "\xC1 " + DisplayForm(formula) + "   {from " + N(t) + "}");
  // RuleSimplify passes true only when the other part is already there. Example: for an AND with
  // neither part present, both are offered and neither is starred.
  if (star) Line("k:" + Stars() + N(t));
  Line("j:!!");
}

// The answer stays in t's world even though two lines are used.
void StepFromTwo(int t, int j, const std::string& formula) {
  Step(WorldPrefix[t] + formula, ProofNumber(t), ProofNumber(j));
  // The justification lists the smaller number first. Example: t numbered 5 and j numbered 2 gives
  // "from 2 and 5".
  int lo = std::min(ProofNumber(t), ProofNumber(j)), hi = std::max(ProofNumber(t), ProofNumber(j));
  // "T:" starts the text, and the following "t:" line completes it on the same page line.
  Line("T:" + Indent() + PrefixText(t) + "\xC1 " + DisplayForm(formula) + "   {from ");
  Line("t:" + IntToText(lo) + " and " + IntToText(hi) + "}");
  // Always starred with t's number. The partner j is not starred.
  Line("k:" + Stars() + N(t));
  Line("j:!!");
}

// Steps into another world: the box, O and B+ drops into old worlds and the like.
void StepToWorld(int t, const std::string& world, const std::string& formula,
                 const std::string& justification) {
  // The answer is prefixed with the target world, not t's world. No jump line is added here:
  // callers write "j:!!", after any extra lines of their own.
  Step(world + formula, ProofNumber(t), 0);
  Line("t:" + Indent() + (world.empty() ? "" : world + " ") + "\xC1 " + DisplayForm(formula) +
       "   {" + justification + "}");
}

// Answer form: world prefix, then "asm:", then the formula. Example: in world W, assuming P gives
// "Wasm:P".
void Assumption(int t, const std::string& formula) {
  Step(WorldPrefix[t] + "asm:" + formula, ProofNumber(t), 0);
  // The column mark goes before a world prefix, or directly after the indent when there is none.
  bool prefixed = !WorldPrefix[t].empty();
  std::string s1 = prefixed ? "" : "\xAA", s2 = prefixed ? " \xAA" : " ";
  Line("t:" + s2 + Indent() + PrefixText(t) + s1 + "asm: " + DisplayForm(formula) + "   {break " +
       N(t) + "}");
  // The jump that ends every assumption offer.
  Line("j:!!");
}

// ------------------------------------------------------------ limits
// The proof cannot go on inside the page or the four assumption columns: the student is told
// so and the problem ends without a verdict.
void OfferEnd(const std::string& why) {
  // Everything gathered so far is discarded, including the model. END becomes the only offer and
  // the model.
  Accepted.clear();
  Entries.clear();
  ModelSet = false;
  // Cleared so that the first-hint-wins rule lets this reason through.
  SV('N').clear();
  SetHintPlain(why + " Type " + Quote("END") + " to finish the problem.");
  // Sources are zero, so the TYPE THIS text names no lines.
  Step("END", 0, 0);
  Line("t:END");
  Line("t:");
  Line("t:\xB5" + why);
  Line("k:j");
  Line("c:VSTUCK");
  Line("q:");
  Line("j:nx");
}

// ------------------------------------------------------------ rules of inference
// RAA: the first contradictory pair of live lines in one world. Returns true when offered.
bool RuleRAA() {
  // Pairs are scanned with i below j, both live and in the same world. A pair counts if either
  // formula is the contradictory of the other. Only the first such pair is offered.
  for (int i = 1; i <= LastLine; ++i) {
    if (!Live[i]) continue;
    for (int j = i + 1; j <= LastLine; ++j) {
      if (!Live[j] || WorldPrefix[j] != WorldPrefix[i]) continue;
      if (Contradictory(Wff[i]) != Wff[j] && Contradictory(Wff[j]) != Wff[i]) continue;
      // With no open assumption there is nothing to reduce, so no RAA is offered even though a
      // contradiction exists.
      if (AssumptionDepth < 1) return false;
      // The latest live assumption is the one the RAA closes.
      int a = LiveAssumptions[AssumptionDepth];
      SetHint("Do you see a contradiction (check lines " + N(i) + " and " + N(j) + ")?", i, j);
      // The conclusion is the contradictory of that assumption, stated in the assumption's world.
      std::string result = Contradictory(Wff[a]);
      // Strategy calls this first, on a request whose Accepted list was just cleared. ProofStep
      // checks the flag at the page's end.
      RaaOffered = Accepted.empty();
      // Sourced from the assumption's number, not from the contradicting pair.
      Step(WorldPrefix[a] + result, ProofNumber(a), 0);
      Line("k:j");
      // The layout differs: depth 1 writes a line-number column, and deeper levels write one
      // column mark per level.
      if (AssumptionDepth == 1) {
        Line("f:l+1,6-l>9");
        Line("T:#l \xAA");
        Line("f:l+1,9");
      } else {
        Line("f:l+1,7");
        for (int k = 0; k < AssumptionDepth; ++k) Line("T: \xAA");
      }
      Line("T:" + PrefixText(a) + "\xC1" + (WorldPrefix[a].empty() ? "\xAA" : " ") +
           DisplayForm(result) + "   {from " + N(a));
      Line("t:; " + N(i) + " contradicts " + N(j) + "}");
      // Depth 1 closes the whole proof. Deeper levels record the assumption's index and write one
      // more L than the depth. Example: depth 2 gives "k:LLL".
      if (AssumptionDepth == 1) {
        Line("s:");
        Line("j:r");
      } else {
        Line("C:r" + IntToText(a));
        Line("k:L" + std::string(static_cast<size_t>(AssumptionDepth), 'L'));
        Line("j:!!");
      }
      // Returns at once, so at most one RAA is offered per request.
      return true;
    }
  }
  return false;
}

// Only for lines whose two parts are the same single character. Example: parts a and a give the
// offer "a=a".
void RuleNegatedSelfIdentity(int t) {
  std::string a = LeftPart(t), b = RightPart(t);
  // Multi-character or differing parts are left to other rules.
  if (a.size() != 1 || a != b) return;
  std::string f = a + "=" + a;
  // Already derived in this context, so there is nothing to offer.
  if (HaveLine(f, t)) return;
  SetHint("Can you add a self-identity to contradict " + N(t) + "?", t, -1);
  Step(WorldPrefix[t] + f, ProofNumber(t), 0);
  Line("t:" + Indent() + PrefixText(t) + "\xC1 " + f + "   {to contradict " + N(t) + "}");
  Line("j:!!");
}

// Each kind maps to two parts. AND gives L and R; NOT-EITHER gives both contradictories; FALSE
// IF-THEN gives L and the contradictory of R. IF-AND-ONLY-IF gives both IF-THENs; its false form
// gives an OR and a NOT-BOTH.
void RuleSimplify(int t) {
  std::string L = LeftPart(t), R = RightPart(t), p1, p2, hint;
  const std::string n = N(t);
  switch (Kind[t]) {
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
  // Having both parts means the line is finished, so there is no hint and no step.
  bool have1 = HaveLine(p1, t), have2 = HaveLine(p2, t);
  if (have1 && have2) return;
  SetHint(hint, t, 0);
  // The star passed is whether the other part exists, so the starred step is the one that
  // completes t.
  if (!have1) StepFrom(t, p1, have2);
  if (!have2) StepFrom(t, p2, have1);
}

// A double negation ~~P gives P. Lines of this form come only from the problem's own
// formulas; without the rule they would stay unanalysed and a refutation could list them.
void RuleDoubleNegation(int t) {
  // At least three characters: two NOTs and a formula.
  const std::string& w = Wff[t];
  if (w.size() < 3 || w[0] != NOT || w[1] != NOT) return;
  std::string p = w.substr(2);
  if (HaveLine(p, t)) return;
  SetHint("Can you simplify the double negation in " + N(t) + "?", t, -1);
  // Starred, because P is the line's only result.
  StepFrom(t, p, true);
}

// The negated operator becomes its dual over the contradictory of the right part. Example: a
// NOT-BOX line N gives DIA plus the contradictory of B. O and R swap in the same way.
void RuleReverseSquiggle(int t) {
  std::string x = LeftPart(t), nb = Contradictory(RightPart(t)), f;
  switch (Kind[t]) {
    case 'U': f = std::string("(") + SOME + x + ")" + nb; break;
    case 'E': f = "(" + x + ")" + nb; break;
    case 'N': f = DIA + nb; break;
    case 'P': f = BOX + nb; break;
    case 'O': f = "R" + nb; break;
    case 'R': f = "O" + nb; break;
    default: return;
  }
  // Starred, so a line already reversed offers nothing more.
  if (HaveLine(f, t)) return;
  SetHint("Can you reverse the squiggle in " + N(t) + "?", t, -1);
  StepFrom(t, f, true);
}

// Condition formulas a and b of an I-rule (having a gives ~b, having b gives ~a).
struct Pair { std::string A, B; };
// Having A gives the contradictory of B, and having B gives the contradictory of A. The two
// IF-AND-ONLY-IF kinds give two pairs each.
std::vector<Pair> IRulePairs(int t) {
  std::string L = LeftPart(t), R = RightPart(t);
  switch (Kind[t]) {
    case 'c': return {{L, Contradictory(R)}};
    case 'K': return {{L, R}};
    case 'a': return {{Contradictory(L), Contradictory(R)}};
    case 'q': return {{L, Contradictory(R)}, {R, Contradictory(L)}};
    case 'Q': return {{L, R}, {Contradictory(L), Contradictory(R)}};
    default: return {};
  }
}

// Exactly three characters of the form x=x, with x a small letter.
bool IsSelfIdentity(const std::string& f) { return f.size() == 3 && f[1] == '=' && f[0] == f[2] && IsSmall(f[0]); }

// Self-identities that a condition needs are offered first, then inferences and traps against each
// live line in t's world.
void RuleIRule(int t) {
  std::vector<Pair> pairs = IRulePairs(t);
  if (pairs.empty()) return;
  const char kind = Kind[t];
  // Only IF-THEN, NOT-BOTH and OR set traps and the matching hints. IF-AND-ONLY-IF lines get steps
  // alone.
  const bool withTraps = kind == 'c' || kind == 'K' || kind == 'a';
  for (const Pair& pr : pairs) {
    // Conditions that are self-identities can be added outright, which lets the rule fire on the
    // next request.
    for (const std::string* cond : {&pr.A, &pr.B}) {
      if (!IsSelfIdentity(*cond) || HaveLine(*cond, t)) continue;
      SetHint("Can you add a self-identity to use with " + N(t) + "?", t, -1);
      Step(WorldPrefix[t] + *cond, ProofNumber(t), 0);
      Line("t:" + Indent() + PrefixText(t) + "\xC1 " + *cond + "   {self-identity for " + N(t) + "}");
      Line("j:!!");
    }
  }
  std::string explain;
  if (kind == 'c') explain = "T:To infer with an IF-THEN, you need first part true or second part false.";
  if (kind == 'K') explain = "T:To infer with a NOT-BOTH, you need one part true.";
  if (kind == 'a') explain = "T:To infer with an OR, you need one part false.";
  // The first line used as a partner. Its formula is marked by the kind's hint.
  int partner = 0;
  for (const Pair& pr : pairs) {
    const std::string notA = Contradictory(pr.A), notB = Contradictory(pr.B);
    for (int j = 1; j <= LastLine; ++j) {
      if (j == t || !Live[j] || WorldPrefix[j] != WorldPrefix[t]) continue;
      // A line equal to A gives the contradictory of B, unless that result is already present.
      if (Wff[j] == pr.A && !HaveLine(notB, t)) {
        StepFromTwo(t, j, notB);
        if (!partner) partner = j;
      }
      if (Wff[j] == pr.B && !HaveLine(notA, t)) {
        StepFromTwo(t, j, notA);
        if (!partner) partner = j;
      }
      if (!withTraps) continue;
      // A line equal to the contradictory of A tempts the student to infer B, and the
      // contradictory of B tempts A. Both wrong inferences are set as traps.
      for (int side = 0; side < 2; ++side) {
        const std::string& have = side == 0 ? notA : notB;
        const std::string& wrong = side == 0 ? pr.B : pr.A;
        if (Wff[j] != have || HaveLine(wrong, t)) continue;
        // The message names both lines, smaller number first, as the step text does.
        int lo = std::min(ProofNumber(t), ProofNumber(j)), hi = std::max(ProofNumber(t), ProofNumber(j));
        TrapBegin(WorldPrefix[t] + wrong);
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
  // Hints only when some partner gave a step. Earlier hints in the request still win.
  if (partner && withTraps) {
    const std::string n = N(t);
    if (kind == 'c') SetHint(n + " is an IF-THEN; do you have first part true or second part false?", t, partner);
    if (kind == 'K') SetHint(n + " is a NOT-BOTH; do you have one part true?", t, partner);
    if (kind == 'a') SetHint(n + " is an OR; do you have one part false?", t, partner);
  }
}

// Sides of a complex line for the assumption rule; empty when the kind has none.
bool AssumeSides(int t, std::string& a, std::string& b) {
  // The sides that break the line. IF-THEN: the contradictory of L, or R. NOT-BOTH: both
  // contradictories. OR: L or R.
  std::string L = LeftPart(t), R = RightPart(t);
  switch (Kind[t]) {
    case 'c': a = Contradictory(L); b = R; return true;
    case 'K': a = Contradictory(L); b = Contradictory(R); return true;
    case 'a': a = L; b = R; return true;
    default: return false;
  }
}

// Kinds with no sides count as broken, so they never ask for an assumption.
bool IsBroken(int t) {
  std::string a, b;
  if (!AssumeSides(t, a, b)) return true;
  return HaveLine(a, t) || HaveLine(b, t);
}

// Traps for an assumption on a line that is already broken.
void AssumeTraps(int t) {
  // Runs only on broken lines. Assuming either side is then needless, so both assumptions become
  // traps.
  std::string a, b;
  if (!AssumeSides(t, a, b) || !IsBroken(t)) return;
  for (const std::string& side : {a, b}) {
    TrapBegin(WorldPrefix[t] + "asm:" + side);
    Line("t:Your step isn" + AP + "t needed:  " + LQ + "$\\" + RQ);
    // The message names the first side present, with a or else b.
    if (HaveLine(a, t)) Line("t:You already have " + LQ + DisplayForm(a) + "." + RQ);
    else if (HaveLine(b, t)) Line("t:You already have " + LQ + DisplayForm(b) + "." + RQ);
    else Line("t:Don" + AP + "t make an assumption if you have either part or its negation.");
    TrapEnd();
  }
}

// The shared hinted flag keeps the assumption hint to the first unbroken line.
void RuleAssume(int t, bool& hinted) {
  std::string a, b;
  if (!AssumeSides(t, a, b) || IsBroken(t)) return;
  if (!hinted) {
    SetHint("Since you" + AP + "re stuck, make another assumption; focus on " + N(t) + ".", t, 0);
    hinted = true;
  }
  // Four accepted answers: each side and its contradictory. The model is the first one, assuming
  // a.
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
  // c is the first letter from a to u that is not live, and so the new letter offered. c2 is the
  // first letter not among OldLetters.
  char c = 0, c2 = 0;
  for (char l = 'a'; l <= 'u'; ++l)
    if (!c && LiveLetters.find(l) == std::string::npos) c = l;
  for (char l = 'a'; l <= 'u'; ++l)
    if (!c2 && OldLetters.find(l) == std::string::npos) c2 = l;
  // An existing instance: a live line of the same world equal to B with one character in
  // place of x.
  int instance = 0;
  // Existing instance: B with x replaced by a single character in every place. Places may also
  // keep x itself. The last matching line wins.
  for (int j = 1; j <= LastLine; ++j) {
    if (!Live[j] || WorldPrefix[j] != WorldPrefix[t] || Wff[j].size() != B.size()) continue;
    char put = 0;
    bool ok = true;
    for (size_t k = 0; k < B.size() && ok; ++k) {
      if (B[k] == xv) {
        if (Wff[j][k] == xv) continue;
        if (put && Wff[j][k] != put) ok = false;
        put = Wff[j][k];
      } else if (Wff[j][k] != B[k]) {
        ok = false;
      }
    }
    if (ok) instance = j;
  }
  // Using any live letter is a trap, because the letter is old.
  for (char l : LiveLetters) {
    TrapBegin(WorldPrefix[t] + Instantiate(B, xv, l));
    Complaint();
    Line("t:Letter " + LQ + std::string(1, l) + RQ + " is old; drop " + LQ + "(" + SOME + "x)" + RQ +
         " in step " + N(t) + " using a NEW letter.");
    TrapEnd();
  }
  // The old-letter traps above are still written when this returns.
  if (!c) return;  // every constant is in use: nothing new to offer
  // With an instance already present, the new letter is only a trap explaining why the step is
  // ignored.
  if (instance) {
    TrapBegin(WorldPrefix[t] + Instantiate(B, xv, c));
    Line("t:We can ignore step " + N(t) + ", since it already has an instance in " + N(instance) + ".");
    TrapEnd();
    return;
  }
  SetHint("Can you drop the " + LQ + "(" + SOME + x + ")" + RQ + " in " + N(t) + " using the next new letter?", t, -1);
  StepFrom(t, Instantiate(B, xv, c), true);
  // An armed watch escalates when the new letter reaches c.
  if (c == 'c' && LoopWatch == 1) LoopWatch = 2;
  // A second accepted offer for a letter never used before, when it differs from c.
  if (c2 && c2 != c) StepFrom(t, Instantiate(B, xv, c2), true);
}

// With no live letters, the student is steered to drop existentials first. Otherwise every live
// letter whose instance is missing is offered.
void RuleDropUniversalOld(int t) {
  const std::string x = LeftPart(t), B = RightPart(t);
  if (x.size() != 1) return;
  if (LiveLetters.empty()) {
    TrapBegin(WorldPrefix[t] + Instantiate(B, x[0], 'a'));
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
  for (char c : LiveLetters) {
    std::string inst = Instantiate(B, x[0], c);
    if (HaveLine(inst, t)) continue;
    SetHint("Can you drop the " + LQ + "(" + x + ")" + RQ + " in " + N(t) + " using an old letter?", t, -1);
    // Unstarred, because a universal may be used again for later letters.
    StepFrom(t, inst, false);
  }
}

// A fallback, called only when no letter is live. It offers the instance for the new letter a.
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
std::string NewWorldName(char w, const std::string& start) {
  // Lines that are no longer live count too, so a used world name is not offered again. Example:
  // start "" and w 'W', with worlds "W" and "WW" present, gives "WWW".
  std::string s = start;
  for (int j = 1; j <= LastLine; ++j) {
    const std::string& p = WorldPrefix[j];
    if (p.size() <= s.size()) continue;
    for (size_t k = s.size(); k < p.size() && p[k] == w; ++k) s += w;
  }
  return s + w;
}

// Second candidate: the longest live world of the same family (start followed only by w's)
// followed by w. Names outside that family would be worlds of another world.
std::string SecondWorldName(char w, const std::string& start) {
  // Only live worlds of the family count. With "WW" present only on lines that are no longer live,
  // the first name is "WWW" and this one "WW", so both are offered.
  std::string best = start;
  for (int j = 1; j <= LastLine; ++j) {
    if (!Live[j]) continue;
    const std::string& p = WorldPrefix[j];
    if (p.size() <= best.size() || p.compare(0, start.size(), start) != 0) continue;
    if (p.find_first_not_of(w, start.size()) != std::string::npos) continue;
    best = p;
  }
  return best + w;
}

// Drop diamond (kind p), drop R (r), B- (B) and B+ into a new belief world (b, fallback).
void RuleDropWeak(int t) {
  char kind = Kind[t], w;
  std::string start, B = RightPart(t), hint;
  const std::string n = N(t);
  bool star = true;
  switch (kind) {
    case 'p': w = 'W'; hint = "Can you drop the wff in " + n + " into the next new world?"; break;
    case 'r':
      // Deontic and belief worlds grow from t's own world, while diamond worlds start from the
      // empty name.
      w = 'D'; start = WorldPrefix[t];
      hint = "Can you drop the wff in " + n + " into the next new deontic world?";
      break;
    case 'B': case 'b': {
      std::string person = LeftPart(t);
      if (person.size() != 1) return;
      w = person[0]; start = WorldPrefix[t];
      // B- drops the contradictory. B+ is unstarred, because it may drop again.
      if (kind == 'B') B = Contradictory(B);
      else star = false;
      hint = "Can you drop the wff in " + n + " into " + person + AP + "s next new belief world?";
      break;
    }
    default: return;
  }
  int j = 0;
  // The last live line equal to B in any world means the drop is already done.
  for (int k = 1; k <= LastLine; ++k)
    if (Live[k] && Wff[k] == B) j = k;
  const std::string first = NewWorldName(w, start);
  // A diamond in the actual world with an existing world W: dropping into W is a trap.
  if (kind == 'p' && !j && WorldPrefix[t].empty()) {
    bool oldW = false;
    for (int k = 1; k <= LastLine; ++k)
      if (WorldPrefix[k] == "W") oldW = true;
    if (oldW) {
      TrapBegin("W" + B);
      Complaint();
      Line("t:World " + LQ + "W" + RQ + " is old; drop " + LQ + DIA + RQ + " in step " + n + " into a NEW world.");
      TrapEnd();
    }
  }
  // Only a trap, since the student has nothing new to gain.
  if (j) {
    TrapBegin(first + B);
    Line("t:We can ignore step " + n + ", since it" + AP + "s already in a world in " + N(j) + ".");
    TrapEnd();
    return;
  }
  SetHint(hint, t, -1);
  std::string second = SecondWorldName(w, start);
  // Round two is skipped when both names agree.
  for (int round = 0; round < 2; ++round) {
    const std::string& name = round == 0 ? first : second;
    if (round == 1 && second == first) break;
    Step(name + B, ProofNumber(t), 0);
    // The separator after the world name differs for the second name.
    Line("t:" + Indent() + name + (round == 0 ? " \xC1 " : " \xC1\xAA") + DisplayForm(B) + "   {from " + n + "}");
    if (star) Line("k:" + Stars() + n);
    // Only diamonds record the world link in k, and only while k is under 40 characters.
    if (kind == 'p' && SV('k').size() < 40) {
      Line("c:k$k" + IntToText(LastLine + 1) + "]" +
           (WorldPrefix[t].empty() ? std::string("actual world") : "world " + WorldPrefix[t]) +
           "  \xE1\xE1\xE2  world " + name + "[");
    }
    Line("j:!!");
  }
}

// Targets of a strong drop: first lines of worlds from page line `from` on.
int FirstTargetLine() { return ConclusionLine == 1 ? 2 : 1; }

// The actual world is a target only when some live actual-world line has an unmodalized letter.
// Otherwise dropping there is a trap.
void RuleDropBox(int t) {
  const std::string B = RightPart(t), n = N(t);
  bool modalized = true;  // no live actual-world line has an unmodalized letter
  for (int k = 1; k <= LastLine; ++k)
    if (Live[k] && WorldPrefix[k].empty() && HasOutsideScope(Wff[k], false, false)) modalized = false;
  bool tried = false;
  // One target per world, found at that world's first line.
  for (int j = FirstTargetLine(); j <= LastLine; ++j) {
    if (!FirstOfWorld[j]) continue;
    const std::string& target = WorldPrefix[j];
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
    // Records that some world other than a modalized actual world was reached.
    tried = true;
    if (HaveIn(B, target)) continue;
    // A poor target is a deontic world with R or O in B, or, in set O, the actual world or a world
    // ending in D.
    bool poor = (target.find('D') != std::string::npos &&
                 (B.find('R') != std::string::npos || B.find('O') != std::string::npos)) ||
                (CurrentSet == 'O' && (target.empty() || target.back() == 'D'));
    if (poor) {
      TrapBegin(target + B);
      Line("t:Dropping " + LQ + BOX + RQ + " from " + n + " here won" + AP + "t help:  " + LQ + "$\\" + RQ);
      TrapEnd();
      continue;
    }
    SetHint("Can you drop the wff in " + n + " into an old world?", t, -1);
    StepToWorld(t, target, B, "from " + n);
    // If the dropped formula will meet its contradictory there, an extra note about the world move
    // is added.
    if (HaveIn(Contradictory(B), target)) {
      Line("c:K" + (WorldPrefix[t].empty() ? std::string("To go from the actual world")
                                           : "To go from world " + WorldPrefix[t]) +
           " (" + n + ") to " + (target.empty() ? std::string("the actual world") : "world " + target));
      Line("C:k" + IntToText(LastLine));
    }
    Line("j:!!");
  }
  // No world to drop into: a trap on "W" with B, telling the student to drop diamonds first.
  if (!tried) {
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

// Example: "WDD" with D gives "W", and "" stays "".
std::string CutTrailing(const std::string& s, char c) {
  size_t e = s.size();
  while (e > 0 && s[e - 1] == c) --e;
  return s.substr(0, e);
}

// Declared ahead, because RuleDropOught calls it.
void RuleKant(int t, bool needConflict);

void RuleDropOught(int t) {
  const std::string B = RightPart(t), n = N(t), own = WorldPrefix[t];
  // Imperatives are looked for only in t's own world.
  bool imperatives = false;
  for (int k = 1; k <= LastLine; ++k)
    if (Live[k] && WorldPrefix[k] == own && HasOutsideScope(Wff[k], true, true)) imperatives = true;
  // Without imperatives, dropping into the own world is a trap, and that world is skipped as a
  // target.
  if (!imperatives && !HaveIn(B, own)) {
    TrapBegin(own + B);
    Line("g:Bad strategy with " + n + ":  " + LQ + "$\\" + RQ);
    Line("b:");
    Line("t:");
    Line("k:-$s/2");
    Line("t:Drop into the current world only if it contains imperatives.");
    TrapEnd();
  }
  for (int j = FirstTargetLine(); j <= LastLine; ++j) {
    if (!FirstOfWorld[j]) continue;
    const std::string& target = WorldPrefix[j];
    if (!imperatives && target == own) continue;
    // Targets share t's world once trailing D's are cut. Example: own "W" accepts "W", "WD" and
    // "WDD".
    if (CutTrailing(target, 'D') != CutTrailing(own, 'D') || HaveIn(B, target)) continue;
    SetHint("Can you drop the wff in " + n + " into an old deontic world?", t, -1);
    StepToWorld(t, target, B, "from " + n);
    Line("j:!!");
  }
  // In the main order Kant's law is offered only when something contradicts the possibility.
  RuleKant(t, true);
}

// Kant's law: ought implies can. In the main order only when something contradicts the
// possibility; as a fallback whenever it is missing, because a refutation must show every
// ought as possible or it could refute a valid argument (O(A & B) with ~<B, say).
void RuleKant(int t, bool needConflict) {
  const std::string B = RightPart(t), n = N(t), own = WorldPrefix[t];
  // Underscores are removed, so the possibility is stated without them.
  std::string plain = RemoveUnderscores(B);
  bool cannot = false, already = HaveIn(DIA + plain, own);
  for (int k = 1; k <= LastLine; ++k) {
    if (!Live[k] || WorldPrefix[k] != own) continue;
    // A NOT-BOX of the contradictory, or a NOT-DIA of plain, denies the possibility.
    if (Kind[k] == 'n' && RightPart(k) == Contradictory(plain)) cannot = true;
    if (Kind[k] == 'P' && RightPart(k) == plain) cannot = true;
    if (Kind[k] == 'p' && RightPart(k) == plain) already = true;
  }
  // Nothing is offered when the possibility is already there, or, in the main order, when nothing
  // conflicts with it.
  if (already || (needConflict && !cannot)) return;
  SetHint("Can you use Kant" + AP + "s law on " + n + "?", t, -1);
  Step(own + DIA + plain, ProofNumber(t), 0);
  Line("t:" + Indent() + PrefixText(t) + "\xC1 " + DisplayForm(DIA + plain) + "   {from " + n +
       " by Kant" + AP + "s law}");
  Line("j:!!");
}

// Drops into old belief worlds of this person, ending in the person's letter and grown from t's
// world.
void RuleBeliefPlus(int t) {
  const std::string person = LeftPart(t), B = RightPart(t), n = N(t), own = WorldPrefix[t];
  if (person.size() != 1) return;
  const char u = person[0];
  // Starts past the first proof line, so the actual world's first line is never a target.
  for (int j = ConclusionLine == 1 ? 3 : 2; j <= LastLine; ++j) {
    if (!FirstOfWorld[j]) continue;
    const std::string& target = WorldPrefix[j];
    if (target.empty() || target.back() != u) continue;
    if (CutTrailing(target, u) != CutTrailing(own, u) || HaveIn(B, target)) continue;
    SetHint("Can you drop the wff in " + n + " into an old belief world of " + person + "?", t, -1);
    StepToWorld(t, target, B, "from " + n);
    Line("j:!!");
  }
}

void RuleIndicativeTransfer(int t) {
  const std::string& own = WorldPrefix[t];
  const std::string& f = Wff[t];
  // Only from a world ending in D, and only for formulas without underscores.
  if (own.empty() || own.back() != 'D' || f.find('_') != std::string::npos) return;
  // Trimmed from the end until no D remains. Example: "WDD" gives "W".
  std::string base = own;
  while (base.find('D') != std::string::npos) base.pop_back();
  if (HaveIn(f, base)) return;
  const std::string n = N(t);
  // Transferring d or D kinds is only a trap.
  if (Kind[t] == 'd' || Kind[t] == 'D') {
    TrapBegin(base + f);
    Line("t:Using the indicative transfer rule on " + n + " won" + AP + "t help:  " + LQ + "$\\" + RQ);
    TrapEnd();
    return;
  }
  SetHint("Can you use the indicative transfer rule on " + n + "?", t, -1);
  Step(base + f, ProofNumber(t), 0);
  Line("t:" + Indent() + base + (base.empty() ? "" : " ") + "\xC1 " + DisplayForm(f) + "   {from " + n +
       " by indicative transfer rule}");
  Line("j:!!");
  // The reverse direction: contradictories of f found in the base world are copied into t's world.
  for (int j = 1; j <= LastLine; ++j) {
    if (!Live[j] || WorldPrefix[j] != base || Wff[j] != Contradictory(f) || HaveIn(Wff[j], own)) continue;
    Step(own + Wff[j], ProofNumber(j), 0);
    Line("t:" + Indent() + PrefixText(t) + "\xC1 " + DisplayForm(Wff[j]) + "   {from " + N(j) +
         " by indicative transfer rule}");
    Line("j:!!");
  }
}

void RuleSwitchIdenticals(int t) {
  std::string L = LeftPart(t), R = RightPart(t);
  // Identities between single characters only.
  if (L.size() != 1 || R.size() != 1) return;
  for (int round = 0; round < 2; ++round) {
    // Round one replaces L by R, and round two R by L. A self-identity needs no second round.
    char from = round == 0 ? L[0] : R[0], to = round == 0 ? R[0] : L[0];
    if (round == 1 && from == to) break;
    bool occurs = false;
    // The letter must occur on some live line, in any world, for the round to run.
    for (int k = 1; k <= LastLine; ++k)
      if (Live[k] && Wff[k].find(from) != std::string::npos) occurs = true;
    if (!occurs) continue;
    for (int j = 1; j <= LastLine; ++j) {
      if (j == t || !Live[j] || WorldPrefix[j] != WorldPrefix[t]) continue;
      std::string result = SwitchIdenticals(Wff[j], from, to);
      // Lines the switch leaves unchanged, or whose result is present, are skipped.
      if (result == Wff[j] || HaveLine(result, t)) continue;
      int lo = std::min(ProofNumber(t), ProofNumber(j)), hi = std::max(ProofNumber(t), ProofNumber(j));
      SetHint("Can you take step " + N(j) + " and switch identicals (see " + N(t) + ")?", t, j);
      Step(WorldPrefix[t] + result, ProofNumber(t), ProofNumber(j));
      Line("t:" + Indent() + PrefixText(t) + "\xC1 " + DisplayForm(result) + "   {from " + IntToText(lo) +
           " and " + IntToText(hi) + "}");
      Line("j:!!");
    }
  }
  // The identity itself, switched: the self-identities of its terms.
  for (const std::string& self : {L + "=" + L, R + "=" + R}) {
    if (HaveLine(self, t)) continue;
    SetHint("Can you add a self-identity to use with " + N(t) + "?", t, -1);
    Step(WorldPrefix[t] + self, ProofNumber(t), 0);
    Line("t:" + Indent() + PrefixText(t) + "\xC1 " + self + "   {self-identity for " + N(t) + "}");
    Line("j:!!");
    // L equal to R would offer the same self-identity twice.
    if (L == R) break;
  }
}

// Strong drops into the actual world (fallbacks).
void DropIntoActual(int t, const std::string& B) {
  // Only when the actual world lacks B.
  if (HaveIn(B, "")) return;
  SetHint("Can you drop the wff in " + N(t) + " into the actual world?", t, -1);
  StepToWorld(t, "", B, "from " + N(t));
  Line("j:!!");
}

// ------------------------------------------------------------ refutation
bool IsSimple(int t) {
  // Lines that a refutation lists: live simple kinds, and identities unless the left part equals
  // the right part's first character. Double negations are excluded.
  if (!Live[t]) return false;
  const std::string& w = Wff[t];
  if (w.size() >= 2 && w[0] == NOT && w[1] == NOT) return false;  // its simplification is there
  char k = Kind[t];
  if (k == 'i') return LeftPart(t) != RightPart(t).substr(0, 1);
  return k == 's' || k == 'S' || k == 'I' || k == 'd' || k == 'D';
}

// Writes the script that shows the invalid verdict, marks the premises and the conclusion, and
// draws a box of simple lines.
void Refutation() {
  Line("i:");
  Line("REFUTE");
  Line("b:b");
  Line("k:Ii");
  size_t widest = 0;
  // Covers premises and conclusion only, not derived lines.
  for (int j = 1; j <= ConclusionLine; ++j) widest = std::max(widest, DisplayForm(Wff[j]).size());
  // The marks go 13 columns past the widest formula. Example: widest 10 gives column 23.
  const std::string w = IntToText(static_cast<long long>(widest) + 13);
  Line("d:i," + w);
  // The conclusion is marked 0 and each premise 1.
  Line("T:\xAE=  0");
  for (int j = 1; j < ConclusionLine; ++j) {
    Line("d:" + IntToText(j) + "," + w);
    Line("T:\xAE=  1");
  }
  Line("d:1,48");
  Line("t:\xB5I\xBEn\xBEv\xBE" "a\xBEl\xBEi\xBE" "d\xBE");
  bool worlds = false;
  for (int t = 1; t <= LastLine; ++t)
    if (Live[t] && !WorldPrefix[t].empty()) worlds = true;
  const std::string bars17(17, '\xDD'), blanks17(17, ' ');
  int row = 4, r;
  // Without worlds, one box is drawn, 22 columns wide inside.
  if (!worlds) {
    Line("d:3,49");
    Line("T:\xD7" + std::string(22, '\xDD') + "\xD9");
    auto writeRow = [&](const std::string& text) {
      if (text.empty()) return;
      Line("d:" + IntToText(row) + ",49");
      Line("T:\xD3" + std::string(22, ' ') + "\xD3");
      Line("d:" + IntToText(row) + ",50");
      Line("T:" + text);
      ++row;
    };
    // Loop stage 2 or above lists nothing, only two blank rows.
    if (LoopWatch >= 2) {
      writeRow(" ");
      writeRow(" ");
    } else {
      // Lines are grouped by live letter first, then the rest. Listed flags keep each line in one
      // row.
      std::vector<bool> listed(static_cast<size_t>(LastLine) + 1, false);
      auto collect = [&](char c) {
        std::string text;
        for (int t = 1; t <= LastLine; ++t) {
          if (listed[t] || !IsSimple(t)) continue;
          if (c && Wff[t].find(c) == std::string::npos) continue;
          listed[t] = true;
          // Rows wrap at the box's inner width so that every formula stays on the page.
          if (!text.empty() && text.size() + 2 + Wff[t].size() > 22) {
            writeRow(text);
            text.clear();
          }
          text += (text.empty() ? "" : ", ") + Wff[t];
        }
        writeRow(text);
      };
      for (char c : LiveLetters) collect(c);
      collect(0);
    }
    Line("d:" + IntToText(row) + ",49");
    Line("T:\xDA" + std::string(22, '\xDD') + "\xDC");
    r = row + 1;
  } else {
    // With worlds, one box per world that has simple lines, named by its first line.
    std::vector<int> shown;
    for (int t = 1; t <= LastLine; ++t) {
      if (!FirstOfWorld[t]) continue;
      bool any = false;
      for (int k = 1; k <= LastLine; ++k)
        if (WorldPrefix[k] == WorldPrefix[t] && IsSimple(k)) any = true;
      if (any) shown.push_back(t);
    }
    int m = static_cast<int>(shown.size());
    // Stage 3 draws two empty boxes and lists nothing.
    if (LoopWatch == 3) m = 2;
    m = std::max(m, 1);
    Line("d:3,47");
    Line("t:       \xD7" + bars17 + "\xD9");
    Line("d:4,47");
    Line("t:       \xD3" + blanks17 + "\xD3");
    // Box k takes rows 2k+1 and 2k+2. Example: three boxes end at row 9.
    for (int k = 2; k <= m; ++k) {
      Line("d:" + IntToText(2 * k + 1) + ",47");
      Line("t:       \xD4" + bars17 + "\xD6");
      Line("d:" + IntToText(2 * k + 2) + ",47");
      Line("t:       \xD3" + blanks17 + "\xD3");
    }
    Line("d:" + IntToText(2 * m + 3) + ",47");
    Line("t:       \xDA" + bars17 + "\xDC");
    Line("d:" + IntToText(2 * m + 4) + ",48");
    if (LoopWatch == 3) {
      row = 8;
    } else {
      for (int first : shown) {
        std::string text;
        for (int k = 1; k <= LastLine; ++k) {
          if (WorldPrefix[k] != WorldPrefix[first] || !IsSimple(k)) continue;
          text += (text.empty() ? "" : ", ") + Wff[k];
        }
        Line("d:" + IntToText(row) + ",48");
        Line("T:\xAE" + WorldPrefix[first]);
        Line("d:" + IntToText(row) + ",55");
        Line("t:" + text);
        // Each world's text starts two rows below the previous one.
        row += 2;
      }
    }
    r = row;
  }
  Line("d:" + IntToText(r) + ",48");
  Line("b:");
  Line("d:" + IntToText(r + 1) + ",48");
  Line("b:");
  Line("T:\xB5These make premises true");
  Line("d:" + IntToText(r + 2) + ",48");
  Line("b:");
  Line("T:\xB5" "and conclusion false.");
  // The letter list appears only when no loop was seen.
  if (LoopWatch == 0 && !LiveLetters.empty()) {
    std::string list;
    for (char c : LiveLetters) list += (list.empty() ? "" : ", ") + std::string(1, c);
    Line("d:2,48");
    Line("t:\xB5" + list);
  }
  Line("k:+20");
  Line("j:i");
}

void OfferRefute() {
  // Its hint ranks below any earlier hint of the request.
  SetHintPlain("Since you can" + AP + "t derive anything else, it" + AP + "s time to refute.");
  Step("REFUTE", 0, 0);
  Refutation();
}

// ------------------------------------------------------------ writing and closing
bool Fits(const Entry& e, int labelsLeft, int pos, int end) {
  // A step needs 4 bytes besides its lines, and a trap 1; each line adds its length plus 2 for
  // CRLF. Example: a step with lines of 10 and 20 needs 38 bytes, so pos plus 39 must stay below
  // end.
  if (labelsLeft < 1) return false;
  int need = e.Step ? 4 : 1;
  for (const std::string& l : e.Lines) need += static_cast<int>(l.size()) + 2;
  return pos + need + 1 < end;
}

// Positions past the text are skipped but still counted, so WritePos stays exact.
void WriteBytes(const std::string& text) {
  for (char c : text) {
    if (WritePos >= 1 && WritePos <= static_cast<int>(ScriptText.size())) ScriptText[WritePos - 1] = c;
    ++WritePos;
  }
}

// When the table is full the label is dropped; Fits checks room first.
void AddLabel(const std::string& name, int pos) {
  if (LabelCount >= kMaxLabels) return;
  ScriptLabel& l = Labels[LabelCount++];
  l = ScriptLabel{};
  // Names have two characters, with a zero when the name is one character long.
  l.Name[0] = name[0];
  l.Name[1] = name.size() > 1 ? name[1] : 0;
  l.Pos = pos;
}

void AppendList(std::string& list, const std::string& item) {
  if (!list.empty()) list += ',';
  list += item;
}

void WriteEntries() {
  // The last byte of the fragment space that follows the set text.
  const int end = SetTextEnd + kFragmentSpace - 1;
  // Steps are labelled !A to !Z and traps :A to :Y.
  char stepLetter = 'A', trapLetter = 'A';
  std::vector<std::string> listed;
  // Accepted steps first, then traps: when room runs out, a trap is the thing to lose.
  for (int pass = 0; pass < 2; ++pass) {
    for (const Entry& e : Entries) {
      if (e.Step != (pass == 0)) continue;
      if (!e.Step && static_cast<int>(TrapList.size() + e.Answer.size()) + (TrapList.empty() ? 0 : 1) >
                         kTrapListMax) {
        RequestOverflow = true;  // not listed, so no label either: list and labels stay aligned
        continue;
      }
      // A skipped entry takes no letter, so the labels stay consecutive.
      if (!Fits(e, kMaxLabels - LabelCount, WritePos, end) || (e.Step && stepLetter > 'Z') ||
          (!e.Step && trapLetter > 'Y')) {
        RequestOverflow = true;
        continue;
      }
      if (e.Step) {
        // One blank byte is left before each label's position.
        ++WritePos;
        AddLabel(std::string("!") + stepLetter++, WritePos);
        WriteBytes(" \r\n");
        AppendList(AcceptedList, e.Answer);
        listed.push_back(e.Answer);
      } else {
        ++WritePos;
        AddLabel(std::string(":") + trapLetter++, WritePos);
        AppendList(TrapList, e.Answer);
      }
      for (const std::string& line : e.Lines) {
        std::string text = RemoveEmphasis(line);
        WriteBytes(text);
        WriteBytes("\r\n");
        if (WritePos >= 1 && WritePos <= static_cast<int>(ScriptText.size())) ScriptText[WritePos - 1] = ' ';
      }
    }
  }
  // Only written steps remain, so Closing draws its answers from the labelled ones.
  Accepted = listed;
}

// Keeps an "asm:" prefix and contradicts what follows. Example: "asm:P" becomes "asm:" with the
// contradictory of P. A negated REFUTE falls back to REFUTE.
std::string WrongFrom(const std::string& answer) {
  std::string out;
  size_t a = answer.find("asm:");
  if (a != std::string::npos) out = answer.substr(0, a + 4) + Contradictory(answer.substr(a + 4));
  else out = Contradictory(answer);
  out = DisplayForm(out);
  if (out == std::string(1, NOT) + "REFUTE") out = "REFUTE";
  return out;
}

void Closing() {
  WriteEntries();
  // Live lines after the traps, each skipped if it would pass the limit.
  for (int t = 1; t <= LastLine; ++t) {
    if (!Live[t]) continue;
    std::string item = WorldPrefix[t] + Wff[t];
    if (static_cast<int>(TrapList.size() + item.size()) + (TrapList.empty() ? 0 : 1) > kTrapListMax) continue;
    AppendList(TrapList, item);
  }
  const int n = static_cast<int>(Accepted.size());
  if (n > 0) {
    // The two draws are independent, so right and wrong may come from the same answer.
    int r1 = static_cast<int>(DrawRandom() % n), r2 = static_cast<int>(DrawRandom() % n);
    PreparedRightAnswer = DisplayForm(Accepted[static_cast<size_t>(r1)]);
    PreparedWrongAnswer = WrongFrom(Accepted[static_cast<size_t>(r2)]);
    SetDemoRightAnswer(PreparedRightAnswer);
    SetDemoWrongAnswer(PreparedWrongAnswer);
  }
  // TYPE THIS names zero, one or two source lines.
  if (ModelSet) {
    std::string shown = DisplayForm(ModelAnswer);
    if (ModelSource1 == 0) SV('P') = "\xB5TYPE THIS:  " + shown;
    else if (ModelSource2 == 0) SV('P') = "\xB5TYPE THIS (from line " + IntToText(ModelSource1) + "):  " + shown;
    else SV('P') = "\xB5TYPE THIS (from " + IntToText(ModelSource1) + " and " + IntToText(ModelSource2) + "):  " + shown;
  }
}

void ArmLoopWatch() {
  const int w = IV('w');
  LoopWatch = ((IV('v') == 0 && CurrentSet == 'I' && w > 22) || (CurrentSet == 'K' && w == 26)) ? 1 : 0;
}

void LoopWarning() {
  if (LoopWatch >= 1) {
    if (LiveLetters.find('a') != std::string::npos && LiveLetters.find('b') != std::string::npos &&
        LiveLetters.find('c') != std::string::npos)
      LoopWatch = std::max(LoopWatch, 2);
    // Past fifteen lines, stage 3 replaces stage 2.
    if (LastLine > 15) LoopWatch = 3;
  }
  if (LoopWatch < 2) return;
  // The warning area, but never a line of the proof itself.
  ClearLines(std::max(19, LastLine + 1), 23);
  PutText(1, 22, "    WARNING " + DASH + " endless loop! Type " + LQ + "REFUTE" + RQ + " to finish the argument.   ");
  PutText(1, 23, "    Scoring is disabled in case you want to derive a few more steps.  ");
  // Adds 20 to s once, when the gate is open and RunMode is not 1. The gate then closes.
  if (RunMode != 1 && ScoringGateOpen) IV('s') += 20;
  ScoringGateOpen = false;
}

// Gathers offers in a fixed order. Fallbacks run only while no accepted step exists; REFUTE comes
// when nothing else does or the loop watch is at stage 2.
void Strategy() {
  // 2. RAA
  bool raa = RuleRAA();
  // A final RAA at the page's end stands alone, with nothing else gathered.
  if (raa && AssumptionDepth == 1 && LastLine >= kProofLines) return;
  // 3. negated self-identities
  for (int t = 1; t <= LastLine; ++t)
    if (Live[t] && Kind[t] == 'I') RuleNegatedSelfIdentity(t);
  // 4. main pass
  for (int t = 1; t <= LastLine; ++t) {
    if (!Usable[t]) continue;
    switch (Kind[t]) {
      case 'i': RuleSwitchIdenticals(t); break;
      case 'U': case 'E': case 'N': case 'P': case 'O': case 'R': RuleReverseSquiggle(t); break;
      case 'e': RuleDropExistential(t); break;
      case 'p': case 'r': case 'B': RuleDropWeak(t); break;
      case 'k': case 'A': case 'C': case 'q': case 'Q': RuleSimplify(t); break;
      case 'S': RuleDoubleNegation(t); break;
      default: break;
    }
  }
  // 5, 6. I-rules
  for (int t = 1; t <= LastLine; ++t)
    if (Usable[t] && (Kind[t] == 'c' || Kind[t] == 'K' || Kind[t] == 'a')) RuleIRule(t);
  for (int t = 1; t <= LastLine; ++t)
    if (Usable[t] && (Kind[t] == 'q' || Kind[t] == 'Q')) RuleIRule(t);
  // 7. strong operators
  for (int t = 1; t <= LastLine; ++t) {
    if (!Usable[t]) continue;
    switch (Kind[t]) {
      case 'u': RuleDropUniversalOld(t); break;
      case 'b': RuleBeliefPlus(t); break;
      case 'n': RuleDropBox(t); break;
      case 'o': RuleDropOught(t); break;
      default: break;
    }
  }
  // 8. indicative transfer
  for (int t = 1; t <= LastLine; ++t)
    if (Live[t]) RuleIndicativeTransfer(t);
  // Needless assumptions on broken lines are recognised whatever else is on offer.
  for (int t = 1; t <= LastLine; ++t)
    if (Usable[t]) AssumeTraps(t);
  // 9. fallbacks
  if (!AnyOffer()) {
    for (int t = 1; t <= LastLine; ++t) {
      if (!Usable[t] || Kind[t] != 'b') continue;
      const std::string person = LeftPart(t);
      bool old = false;
      for (int k = 1; k <= LastLine; ++k)
        if (WorldPrefix[k].rfind(WorldPrefix[t] + person, 0) == 0) old = true;
      if (!old) RuleDropWeak(t);
    }
  }
  if (!AnyOffer()) {
    for (int t = 1; t <= LastLine; ++t)
      if (Usable[t] && Kind[t] == 'o') RuleKant(t, false);
  }
  if (!AnyOffer()) {
    bool hinted = false;
    bool needed = false;
    for (int t = 1; t <= LastLine; ++t)
      if (Usable[t] && !IsBroken(t)) needed = true;
    // A needed assumption beyond the limit ends the problem.
    if (needed && AssumptionDepth >= kMaxAssumptions) {
      OfferEnd("This proof needs a fifth assumption, more than the tutor can show.");
      return;
    }
    for (int t = 1; t <= LastLine; ++t)
      if (Usable[t]) RuleAssume(t, hinted);
  }
  if (!AnyOffer()) {
    bool anyPrefix = false, anyDeontic = false;
    for (int k = 1; k <= LastLine; ++k) {
      if (!Live[k]) continue;
      if (!WorldPrefix[k].empty()) anyPrefix = true;
      if (WorldPrefix[k].find('D') != std::string::npos) anyDeontic = true;
    }
    for (int t = 1; t <= LastLine; ++t) {
      if (!Usable[t]) continue;
      if (Kind[t] == 'u' && LiveLetters.empty()) RuleDropUniversalNew(t);
      if (Kind[t] == 'n' && !anyPrefix) DropIntoActual(t, RightPart(t));
      if (Kind[t] == 'o' && !anyDeontic && WorldPrefix[t].empty()) DropIntoActual(t, RightPart(t));
    }
  }
  // 10, 11. endless-loop watch, refutation
  LoopWarning();
  // A loop offers REFUTE beside whatever else was gathered.
  if (!AnyOffer() || LoopWatch >= 2) OfferRefute();
}

}  // namespace

// ---------------------------------------------------------------- fragment writer (public)
void EmitLine(const std::string& text) {
  // With no open entry the line is dropped.
  if (Current >= 0 && Current < static_cast<int>(Entries.size())) Entries[static_cast<size_t>(Current)].Lines.push_back(text);
}

// Each step also joins Accepted at once, so AnyOffer sees it before writing.
void OfferStep(const std::string& answer, int source1, int source2) {
  Entries.push_back(Entry{true, answer, {}});
  Current = static_cast<int>(Entries.size()) - 1;
  Accepted.push_back(answer);
  if (!ModelSet) {
    ModelSet = true;
    ModelAnswer = answer;
    ModelSource1 = source1;
    ModelSource2 = source2;
    // The raw answer stays in P until Closing replaces it with the TYPE THIS text.
    SV('P') = answer;
  }
}

// Not added to Accepted, so a trap neither sets the model nor counts as an offer.
void OfferTrap(const std::string& wrongAnswer) {
  Entries.push_back(Entry{false, wrongAnswer, {}});
  Current = static_cast<int>(Entries.size()) - 1;
}

// ---------------------------------------------------------------- the step request
void ProofStep() {
  ++ProofRequests;
  // Fragment space: blank, and grown to its full size once.
  const int start = std::max(1, SetTextEnd);
  const size_t need = static_cast<size_t>(start - 1 + kFragmentSpace);
  if (ScriptText.size() < need) ScriptText.resize(need, ' ');
  // The whole fragment space is blanked, so an earlier request's bytes cannot be read.
  std::fill(ScriptText.begin() + (start - 1), ScriptText.begin() + static_cast<long>(need), ' ');
  if (SetTextSize >= 1 && SetTextSize <= static_cast<int>(ScriptText.size())) ScriptText[SetTextSize - 1] = ' ';
  WritePos = start;

  ArmLoopWatch();
  // The table is cut back to the set's own labels, dropping the previous request's.
  LabelCount = std::min(std::max(SetLabelCount, 0), kMaxLabels);
  for (int i = LabelCount; i < kMaxLabels; ++i) Labels[i] = ScriptLabel{};

  Entries.clear();
  Entries.reserve(128);
  Current = -1;
  Accepted.clear();
  ModelSet = false;
  ModelAnswer.clear();
  RaaOffered = false;
  AcceptedList.clear();
  TrapList.clear();
  SV('N').clear();
  SV('P').clear();
  ModelSource1 = ModelSource2 = 0;
  PreparedRightAnswer.clear();
  PreparedWrongAnswer.clear();
  RequestOverflow = false;

  // Fills the tables of the page lines that the rules read.
  ReadProof();

  if (ConclusionLine == 0) {
    OfferEnd("There is no argument on the page to work on.");
  } else if (ConclusionLine == LastLine) {
    // START: assume the opposite of the conclusion; the script writes that line itself.
    const std::string concl = Wff[ConclusionLine];
    SetHint("Start by assuming the opposite of the conclusion.", ConclusionLine, -1);
    const std::string answer = "asm:" + Contradictory(concl);
    AcceptedList = answer;
    PreparedRightAnswer = DisplayForm(answer);
    // The wrong answer is, at random, the unassumed contradictory or the assumed conclusion.
    PreparedWrongAnswer = DrawRandom() % 2 == 0 ? DisplayForm(Contradictory(concl)) : "asm: " + DisplayForm(concl);
    SetDemoRightAnswer(PreparedRightAnswer);
    SetDemoWrongAnswer(PreparedWrongAnswer);
    SV('P') = "\xB5TYPE THIS:  " + DisplayForm(answer);
    return;
  } else if (AssumptionOverflow || AssumptionDepth == 0) {
    OfferEnd("This proof has more live assumptions than the tutor can follow.");
  } else {
    Strategy();
    // The page has no room for another line other than the final RAA or the refutation.
    if (LastLine >= kProofLines) {
      // Only the closing RAA may still go below the page's last proof line: nothing is read
      // back after it. Any other line there would be lost to the next reading.
      bool finalRaa = RaaOffered && AssumptionDepth == 1;
      // REFUTE as the only offer may also stand at the page's end.
      bool refute = Accepted.size() == 1 && Accepted[0] == "REFUTE";
      if (!finalRaa && !refute) OfferEnd("This proof is too long for the page.");
    }
  }
  Closing();
}

}  // namespace qb
