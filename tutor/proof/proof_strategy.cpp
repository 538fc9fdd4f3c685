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

std::string AcceptedList, TrapList;
int ModelSource1 = 0, ModelSource2 = 0;
int LoopWatch = 0;
std::string PreparedRightAnswer, PreparedWrongAnswer;
bool RequestOverflow = false;
long ProofRequests = 0;

void ResetProof() {
  proofdetail::ResetProofTable();
  AcceptedList.clear();
  TrapList.clear();
  ModelSource1 = ModelSource2 = 0;
  LoopWatch = 0;
  PreparedRightAnswer.clear();
  PreparedWrongAnswer.clear();
  RequestOverflow = false;
}

namespace proofdetail {

// ------------------------------------------------------------ limits
// The proof cannot go on inside the page or the four assumption columns: the student is told
// so and the problem ends without a verdict.
static void OfferEnd(const std::string& why) {
  Accepted.clear();
  Entries.clear();
  ModelSet = false;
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
  for (const std::string& a : Accepted)
    if (UpperAscii(RemoveUnderscores(a)) == answer) return true;
  return false;
}

static void Closing() {
  WriteEntries();
  for (int t = 1; t <= LastLine; ++t) {
    if (!Live[t]) continue;
    std::string item = WorldPrefix[t] + Wff[t];
    if (static_cast<int>(TrapList.size() + item.size()) + (TrapList.empty() ? 0 : 1) > kTrapListMax) continue;
    AppendList(TrapList, item);
  }
  const int n = static_cast<int>(Accepted.size());
  if (n > 0) {
    int r1 = static_cast<int>(DrawRandom() % n), r2 = static_cast<int>(DrawRandom() % n);
    PreparedRightAnswer = DisplayForm(Accepted[static_cast<size_t>(r1)]);
    // The contradictory of an accepted line can itself be accepted (both halves of a coming
    // contradiction are derivable), and a set matching in mode 7 ignores underscores: such a
    // "wrong" answer would be taken as right. Try the next accepted lines; else prepare none.
    PreparedWrongAnswer.clear();
    for (int k = 0; k < n; ++k) {
      std::string wrong = WrongFrom(Accepted[static_cast<size_t>((r2 + k) % n)]);
      if (!AcceptedLoosely(wrong)) {
        PreparedWrongAnswer = wrong;
        break;
      }
    }
    // Once the endless-loop watch has warned, the simulated student types REFUTE as the
    // warning asks; past the page's end every answer counts as REFUTE, so none is wrong.
    if (LoopWatch >= 2) PreparedRightAnswer = "REFUTE";
    if (LoopWatch == 3) PreparedWrongAnswer.clear();
    SetDemoRightAnswer(PreparedRightAnswer);
    SetDemoWrongAnswer(PreparedWrongAnswer);
  }
  if (ModelSet) {
    std::string shown = DisplayForm(ModelAnswer);
    if (ModelSource1 == 0) SV('P') = "\xB5TYPE THIS:  " + shown;
    else if (ModelSource2 == 0) SV('P') = "\xB5TYPE THIS (from line " + IntToText(ModelSource1) + "):  " + shown;
    else SV('P') = "\xB5TYPE THIS (from " + IntToText(ModelSource1) + " and " + IntToText(ModelSource2) + "):  " + shown;
  }
}

static void ArmLoopWatch() {
  const int w = IV('w');
  LoopWatch = ((IV('v') == 0 && Script.CurrentSet == 'I' && w > 22) || (Script.CurrentSet == 'K' && w == 26)) ? 1 : 0;
}

static void LoopWarning() {
  if (LoopWatch >= 1) {
    if (LiveLetters.find('a') != std::string::npos && LiveLetters.find('b') != std::string::npos &&
        LiveLetters.find('c') != std::string::npos)
      LoopWatch = std::max(LoopWatch, 2);
    if (LastLine > 15) LoopWatch = 3;
  }
  if (LoopWatch < 2) return;
  // The warning area, but never a line of the proof itself.
  ClearLines(std::max(19, LastLine + 1), 23);
  PutText(1, 22, "    WARNING " + DASH + " endless loop! Type " + LQ + "REFUTE" + RQ + " to finish the argument.   ");
  PutText(1, 23, "    Scoring is disabled in case you want to derive a few more steps.  ");
  // Saturating: a script may have stored the error value in the points.
  if (Cycle.RunMode != 1 && Script.ScoringGateOpen && IV('s') <= kExprError - 20) IV('s') += 20;
  Script.ScoringGateOpen = false;
}

static void Strategy() {
  // RAA
  bool raa = RuleRAA();
  if (raa && AssumptionDepth == 1 && LastLine >= kProofLines) return;
  // Negated self-identities
  for (int t = 1; t <= LastLine; ++t)
    if (Live[t] && Kind[t] == 'I') RuleNegatedSelfIdentity(t);
  // Main pass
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
  // I-rules
  for (int t = 1; t <= LastLine; ++t)
    if (Usable[t] && (Kind[t] == 'c' || Kind[t] == 'K' || Kind[t] == 'a')) RuleIRule(t);
  for (int t = 1; t <= LastLine; ++t)
    if (Usable[t] && (Kind[t] == 'q' || Kind[t] == 'Q')) RuleIRule(t);
  // Strong operators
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
  // Indicative transfer
  for (int t = 1; t <= LastLine; ++t)
    if (Live[t]) RuleIndicativeTransfer(t);
  // Needless assumptions on broken lines are recognised whatever else is on offer.
  for (int t = 1; t <= LastLine; ++t)
    if (Usable[t]) AssumeTraps(t);
  // Fallbacks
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
    bool hinted = false;
    bool needed = false;
    for (int t = 1; t <= LastLine; ++t)
      if (Usable[t] && !IsBroken(t)) needed = true;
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
  // Kant's law for every ought whose possibility is missing: after the direct steps above, but
  // before a refutation, which must show each ought as possible or it could refute a valid
  // argument (O(A & B) with ~<B, say).
  if (!AnyOffer()) {
    for (int t = 1; t <= LastLine; ++t)
      if (Usable[t] && Kind[t] == 'o') RuleKant(t, false);
  }
  // Endless-loop watch, refutation
  LoopWarning();
  if (!AnyOffer() || LoopWatch >= 2) OfferRefute();
}

}  // namespace proofdetail

using namespace proofdetail;

// ---------------------------------------------------------------- the step request
void ProofStep() {
  ++ProofRequests;
  // Fragment space: blank, and grown to its full size once.
  const int start = std::max(1, Script.SetTextEnd);
  const size_t need = static_cast<size_t>(start - 1 + kFragmentSpace);
  if (Script.ScriptText.size() < need) Script.ScriptText.resize(need, ' ');
  std::fill(Script.ScriptText.begin() + (start - 1), Script.ScriptText.begin() + static_cast<long>(need), ' ');
  if (Script.SetTextSize >= 1 && Script.SetTextSize <= static_cast<int>(Script.ScriptText.size())) Script.ScriptText[Script.SetTextSize - 1] = ' ';
  WritePos = start;

  ArmLoopWatch();
  Script.LabelCount = std::min(std::max(Script.SetLabelCount, 0), kMaxLabels);
  for (int i = Script.LabelCount; i < kMaxLabels; ++i) Script.Labels[i] = ScriptLabel{};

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
      bool refute = Accepted.size() == 1 && Accepted[0] == "REFUTE";
      if (!finalRaa && !refute) OfferEnd("This proof is too long for the page.");
    }
  }
  Closing();
}

}  // namespace qb
