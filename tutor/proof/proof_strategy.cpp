// The step request: reads the proof, runs the rules in the strategy's order with its
// fallbacks, watches for endless loops, and closes with the lists, demo answers and model answer.
// GCC 12 reports false -Wrestrict overlaps in inlined std::string concatenation.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
#include <algorithm>
#include <string>
#include <vector>

#include "shared/core/text.h"
#include "tutor/engine/alphabet.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/demo.h"
#include "tutor/engine/page.h"
#include "tutor/engine/script.h"
#include "tutor/proof/proof.h"
#include "tutor/proof/proof_internal.h"
#include "tutor/proof/proof_step_internal.h"

namespace qb {

ProofResultState ProofResult;

void ResetProof() {
  proofdetail::ResetProofTable();
  // The request counter counts since the program started, and the reserved letters belong to
  // the last pasted argument: both outlive a reset.
  const long requests = ProofResult.ProofRequests;
  std::string reserved = std::move(ProofResult.ReservedLetters);
  ProofResult = ProofResultState{};
  ProofResult.ProofRequests = requests;
  ProofResult.ReservedLetters = std::move(reserved);
}

namespace proofdetail {

// ------------------------------------------------------------ limits
// The proof cannot go on inside the page or the four assumption columns: the student is told
// so and the problem ends without a verdict.
static void OfferEnd(const std::string& why) {
  Request.Accepted.clear();
  Request.Entries.clear();
  Request.ModelSet = false;
  SV('N').clear();
  SetHintPlain(why + " Type " + Quote("END") + " to finish the problem.");
  Step("END", 0, 0);
  Line("t:END");
  Line("t:");
  Line("t:\xB5" + why);
  Line("k:j");
  Line("c:VSTUCK");
  Line("q:");
  Line("j:nx");
}

static std::string WrongFrom(const std::string& answer) {
  std::string out;
  size_t a = answer.find("asm:");
  if (a != std::string::npos) out = answer.substr(0, a + 4) + Contradictory(answer.substr(a + 4));
  else out = Contradictory(answer);
  out = DisplayForm(out);
  if (out == std::string(1, NOT) + "REFUTE") out = "REFUTE";
  return out;
}

// Whether the checker would take the typed text as one of the accepted answers, in matching
// mode 5 or in mode 7, which ignores underscores (the stricter mode 5 takes a subset).
static bool AcceptedLoosely(const std::string& typed) {
  const std::string answer = UpperAscii(RemoveUnderscores(StripSpaces(typed)));
  for (const std::string& a : Request.Accepted)
    if (UpperAscii(RemoveUnderscores(a)) == answer) return true;
  return false;
}

static void Closing() {
  WriteEntries();
  for (int t = 1; t <= Proof.LastLine; ++t) {
    if (!Proof.Live[t]) continue;
    std::string item = Proof.WorldPrefix[t] + Proof.Wff[t];
    if (static_cast<int>(ProofResult.TrapList.size() + item.size()) + (ProofResult.TrapList.empty() ? 0 : 1) > kTrapListMax) continue;
    AppendList(ProofResult.TrapList, item);
  }
  // The demo student types the strategy's steps, not the extras.
  const int n = static_cast<int>(std::min(Request.Accepted.size(), Request.ExtraFrom));
  if (n > 0) {
    int r1 = static_cast<int>(DrawRandom() % n), r2 = static_cast<int>(DrawRandom() % n);
    ProofResult.PreparedRightAnswer = DisplayForm(Request.Accepted[static_cast<size_t>(r1)]);
    // The contradictory of an accepted line can itself be accepted (both halves of a coming
    // contradiction are derivable), and a set matching in mode 7 ignores underscores: such a
    // "wrong" answer would be taken as right. Try the next accepted lines; else prepare none.
    ProofResult.PreparedWrongAnswer.clear();
    for (int k = 0; k < n; ++k) {
      std::string wrong = WrongFrom(Request.Accepted[static_cast<size_t>((r2 + k) % n)]);
      if (!AcceptedLoosely(wrong)) {
        ProofResult.PreparedWrongAnswer = wrong;
        break;
      }
    }
    // Once the endless-loop watch has warned, the simulated student types REFUTE as the
    // warning asks; past the page's end every answer counts as REFUTE, so none is wrong.
    if (ProofResult.LoopWatch >= 2) ProofResult.PreparedRightAnswer = "REFUTE";
    if (ProofResult.LoopWatch == 3) ProofResult.PreparedWrongAnswer.clear();
    SetDemoRightAnswer(ProofResult.PreparedRightAnswer);
    SetDemoWrongAnswer(ProofResult.PreparedWrongAnswer);
  }
  if (Request.ModelSet) {
    std::string shown = DisplayForm(Request.ModelAnswer);
    if (ProofResult.ModelSource1 == 0) SV('P') = "\xB5TYPE THIS:  " + shown;
    else if (ProofResult.ModelSource2 == 0) SV('P') = "\xB5TYPE THIS (from line " + IntToText(ProofResult.ModelSource1) + "):  " + shown;
    else SV('P') = "\xB5TYPE THIS (from " + IntToText(ProofResult.ModelSource1) + " and " + IntToText(ProofResult.ModelSource2) + "):  " + shown;
  }
}

static void ArmLoopWatch() {
  const int w = IV('w');
  ProofResult.LoopWatch = ((IV('v') == 0 && Script.CurrentSet == 'I' && w > 22) || (Script.CurrentSet == 'K' && w == 26)) ? 1 : 0;
}

static void LoopWarning() {
  if (ProofResult.LoopWatch >= 1) {
    if (Proof.LiveLetters.find('a') != std::string::npos && Proof.LiveLetters.find('b') != std::string::npos &&
        Proof.LiveLetters.find('c') != std::string::npos)
      ProofResult.LoopWatch = std::max(ProofResult.LoopWatch, 2);
    if (Proof.LastLine > 15) ProofResult.LoopWatch = 3;
  }
  if (ProofResult.LoopWatch < 2) return;
  // The warning area, but never a line of the proof itself.
  ClearLines(std::max(19, Proof.LastLine + 1), 23);
  PutText(1, 22, "    WARNING " + DASH + " endless loop! Type " + LQ + "REFUTE" + RQ + " to finish the argument.   ");
  PutText(1, 23, "    Scoring is disabled in case you want to derive a few more steps.  ");
  // Saturating: a script may have stored the error value in the points.
  if (Cycle.RunMode != 1 && Script.ScoringGateOpen && IV('s') <= kExprError - 20) IV('s') += 20;
  Script.ScoringGateOpen = false;
}

static void Strategy() {
  // RAA
  bool raa = RuleRAA();
  if (raa && Proof.AssumptionDepth == 1 && Proof.LastLine >= kProofLines) return;
  // Negated self-identities
  for (int t = 1; t <= Proof.LastLine; ++t)
    if (Proof.Live[t] && Proof.Kind[t] == 'I') RuleNegatedSelfIdentity(t);
  // A universal instance that contradicts a live line closes the block at once: it comes before
  // the main pass, above all before another existential drop, which may go on for ever.
  for (int t = 1; t <= Proof.LastLine; ++t)
    if (Proof.Usable[t] && Proof.Kind[t] == 'u') RuleDropUniversalClosing(t);
  // Main pass
  for (int t = 1; t <= Proof.LastLine; ++t) {
    if (!Proof.Usable[t]) continue;
    switch (Proof.Kind[t]) {
      case 'i': RuleSwitchIdenticals(t); break;
      case 'U': case 'E': case 'N': case 'P': case 'O': case 'R': RuleReverseSquiggle(t); break;
      case 'e': RuleDropExistential(t); break;
      case 'p': case 'r': case 'B': RuleDropWeak(t); break;
      case 'k': case 'A': case 'C': case 'q': case 'Q': RuleSimplify(t); break;
      case 'S': RuleDoubleNegation(t); break;
      default: break;
    }
  }
  // I-rules
  for (int t = 1; t <= Proof.LastLine; ++t)
    if (Proof.Usable[t] && (Proof.Kind[t] == 'c' || Proof.Kind[t] == 'K' || Proof.Kind[t] == 'a')) RuleIRule(t);
  for (int t = 1; t <= Proof.LastLine; ++t)
    if (Proof.Usable[t] && (Proof.Kind[t] == 'q' || Proof.Kind[t] == 'Q')) RuleIRule(t);
  // Strong operators
  bool universals = false;
  for (int t = 1; t <= Proof.LastLine; ++t) {
    if (!Proof.Usable[t]) continue;
    switch (Proof.Kind[t]) {
      case 'u':
        if (!universals) RuleDropUniversalsRanked();
        universals = true;
        break;
      case 'b': RuleBeliefPlus(t); break;
      case 'n': RuleDropBox(t, false); break;
      case 'o': RuleDropOught(t); break;
      default: break;
    }
  }
  for (int t = 1; t <= Proof.LastLine; ++t)
    if (Proof.Usable[t] && Proof.Kind[t] == 'n') RuleDropBox(t, true);
  // Indicative transfer
  for (int t = 1; t <= Proof.LastLine; ++t)
    if (Proof.Live[t]) RuleIndicativeTransfer(t);
  // Needless assumptions on broken lines are recognised whatever else is on offer.
  for (int t = 1; t <= Proof.LastLine; ++t)
    if (Proof.Usable[t]) AssumeTraps(t);
  // Fallbacks
  if (!AnyOffer()) {
    for (int t = 1; t <= Proof.LastLine; ++t) {
      if (!Proof.Usable[t] || Proof.Kind[t] != 'b') continue;
      const std::string person = LeftPart(t);
      bool old = false;
      for (int k = 1; k <= Proof.LastLine; ++k)
        if (Proof.WorldPrefix[k].rfind(Proof.WorldPrefix[t] + person, 0) == 0) old = true;
      if (!old) RuleDropWeak(t);
    }
  }
  if (!AnyOffer()) {
    bool hinted = false;
    bool needed = false;
    for (int t = 1; t <= Proof.LastLine; ++t)
      if (Proof.Usable[t] && !IsBroken(t)) needed = true;
    if (needed && Proof.AssumptionDepth >= kMaxAssumptions) {
      OfferEnd("This proof needs a fifth assumption, more than the tutor can show.");
      return;
    }
    for (int t = 1; t <= Proof.LastLine; ++t)
      if (Proof.Usable[t]) RuleAssume(t, hinted);
  }
  if (!AnyOffer()) {
    bool anyPrefix = false, anyDeontic = false;
    for (int k = 1; k <= Proof.LastLine; ++k) {
      if (!Proof.Live[k]) continue;
      if (!Proof.WorldPrefix[k].empty()) anyPrefix = true;
      if (Proof.WorldPrefix[k].find('D') != std::string::npos) anyDeontic = true;
    }
    for (int t = 1; t <= Proof.LastLine; ++t) {
      if (!Proof.Usable[t]) continue;
      if (Proof.Kind[t] == 'u' && Proof.LiveLetters.empty()) RuleDropUniversalNew(t);
      if (Proof.Kind[t] == 'n' && !anyPrefix) DropIntoActual(t, RightPart(t));
      if (Proof.Kind[t] == 'o' && !anyDeontic && Proof.WorldPrefix[t].empty() && OughtIntoActualFallback(t))
        DropIntoActual(t, RightPart(t));
    }
  }
  // Kant's law for every ought whose possibility is missing: after the direct steps above, but
  // before a refutation, which must show each ought as possible or it could refute a valid
  // argument (O(A & B) with ~<B, say).
  if (!AnyOffer()) {
    for (int t = 1; t <= Proof.LastLine; ++t)
      if (Proof.Usable[t] && Proof.Kind[t] == 'o') RuleKant(t, false);
  }
  // Endless-loop watch, refutation
  LoopWarning();
  if (!AnyOffer() || ProofResult.LoopWatch >= 2) OfferRefute();
  if (Proof.LastLine < kProofLines) AddCorrectExtras();
}

}  // namespace proofdetail

using namespace proofdetail;

// ---------------------------------------------------------------- the step request
void ProofStep() {
  ++ProofResult.ProofRequests;
  // Fragment space: blank, and grown to its full size once.
  const int start = std::max(1, Script.SetTextEnd);
  const size_t need = static_cast<size_t>(start - 1 + kFragmentSpace);
  if (Script.ScriptText.size() < need) Script.ScriptText.resize(need, ' ');
  std::fill(Script.ScriptText.begin() + (start - 1), Script.ScriptText.begin() + static_cast<long>(need), ' ');
  if (Script.SetTextSize >= 1 && Script.SetTextSize <= static_cast<int>(Script.ScriptText.size())) Script.ScriptText[Script.SetTextSize - 1] = ' ';
  Request.WritePos = start;

  ArmLoopWatch();
  Script.LabelCount = std::min(std::max(Script.SetLabelCount, 0), kMaxLabels);
  for (int i = Script.LabelCount; i < kMaxLabels; ++i) Script.Labels[i] = ScriptLabel{};

  Request.Entries.clear();
  Request.Entries.reserve(128);
  Request.Current = -1;
  Request.Accepted.clear();
  Request.ModelSet = false;
  Request.ModelAnswer.clear();
  Request.RaaOffered = false;
  Request.ExtraFrom = SIZE_MAX;
  ProofResult.AcceptedList.clear();
  ProofResult.TrapList.clear();
  SV('N').clear();
  SV('P').clear();
  ProofResult.ModelSource1 = ProofResult.ModelSource2 = 0;
  ProofResult.PreparedRightAnswer.clear();
  ProofResult.PreparedWrongAnswer.clear();
  ProofResult.RequestOverflow = false;

  ReadProof();

  if (Proof.ConclusionLine == 0) {
    OfferEnd("There is no argument on the page to work on.");
  } else if (Proof.ConclusionLine == Proof.LastLine) {
    // START: assume the opposite of the conclusion; the script writes that line itself.
    const std::string concl = Proof.Wff[Proof.ConclusionLine];
    SetHint("Start by assuming the opposite of the conclusion.", Proof.ConclusionLine, -1);
    const std::string answer = "asm:" + Contradictory(concl);
    ProofResult.AcceptedList = answer;
    ProofResult.PreparedRightAnswer = DisplayForm(answer);
    ProofResult.PreparedWrongAnswer = DrawRandom() % 2 == 0 ? DisplayForm(Contradictory(concl)) : "asm: " + DisplayForm(concl);
    SetDemoRightAnswer(ProofResult.PreparedRightAnswer);
    SetDemoWrongAnswer(ProofResult.PreparedWrongAnswer);
    SV('P') = "\xB5TYPE THIS:  " + DisplayForm(answer);
    return;
  } else if (Proof.AssumptionOverflow || Proof.AssumptionDepth == 0) {
    OfferEnd("This proof has more live assumptions than the tutor can follow.");
  } else {
    Strategy();
    // The page has no room for another line other than the final RAA or the refutation.
    if (Proof.LastLine >= kProofLines) {
      // Only the closing RAA may still go below the page's last proof line: nothing is read
      // back after it. Any other line there would be lost to the next reading.
      bool finalRaa = Request.RaaOffered && Proof.AssumptionDepth == 1;
      bool refute = std::min(Request.Accepted.size(), Request.ExtraFrom) == 1 && Request.Accepted[0] == "REFUTE";
      if (!finalRaa && !refute) OfferEnd("This proof is too long for the page.");
    }
  }
  Closing();
}

}  // namespace qb
