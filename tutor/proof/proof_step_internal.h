// What the parts of a step request share (fragment writer, rules, refutation, strategy); not
// used outside tutor/proof.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qb::proofdetail {

constexpr int kTrapListMax = 250;  // bytes of the trap list

// ---------------------------------------------------------------- state of the request in progress
// Offers and traps are gathered first and written when the request is complete, so that a
// request that would not fit the label table or the fragment space leaves out whole entries
// (traps first) instead of writing half a fragment.
struct Entry {
  bool Step = true;
  std::string Answer;
  std::vector<std::string> Lines;
};
// ProofStep sets every field at the start of a request (keeping the vectors' room), so the
// engine's reset leaves this alone.
struct RequestState {
  std::vector<Entry> Entries;
  int Current = -1;                   // index of the entry EmitLine appends to
  std::vector<std::string> Accepted;  // answers of the steps, in offer order
  bool ModelSet = false;
  std::string ModelAnswer;
  int WritePos = 1;         // next byte of the fragment space to write
  bool RaaOffered = false;  // this request's first offer is the RAA
  // Accepted answers from this index on are correct steps the strategy would not take (the
  // demo student does not type them).
  size_t ExtraFrom = SIZE_MAX;
};
extern RequestState Request;

// ---------------------------------------------------------------- small helpers (proof_fragments.cpp)
std::string N(int t);           // proof number of page line t as text
std::string& SV(char c);        // string variable c of the script
int32_t& IV(char c);            // integer variable c of the script
std::string Indent();           // grid marks for the current assumption depth
std::string PrefixText(int t);  // world prefix of line t and a blank; empty for the actual world
std::string Stars();            // one star per live assumption
std::string Quote(const std::string& s);
// Some live line holds exactly this formula in this world.
bool HaveIn(const std::string& formula, const std::string& world);
bool AnyOffer();
// This answer is already among the request's accepted answers.
bool Offered(const std::string& answer);

// ---------------------------------------------------------------- hints
// Emphasis marks on the first occurrence of text on a page line.
void Emphasize(int line, const std::string& text);
bool EmphasisShown();
// The request's hint (the first one set wins), with the lines it speaks of emphasised:
// partner > 0 a second line, -1 line t whole, 0 the two parts of line t.
void SetHint(const std::string& sentence, int t, int partner);
void SetHintPlain(const std::string& sentence);

// ---------------------------------------------------------------- offers, traps and their lines
void Step(const std::string& answer, int source1, int source2);
void Line(const std::string& text);
void TrapBegin(const std::string& wrong);
void TrapEnd();
void Complaint();
void StepFrom(int t, const std::string& formula, bool star);
void StepFromTwo(int t, int j, const std::string& formula);
// Steps into another world: the box, O and B+ drops into old worlds and the like.
void StepToWorld(int t, const std::string& world, const std::string& formula, const std::string& justification);
void Assumption(int t, const std::string& formula);
void AppendList(std::string& list, const std::string& item);
// Writes the gathered entries with their labels and fills AcceptedList and TrapList.
void WriteEntries();

// ---------------------------------------------------------------- rules (proof_rules.cpp)
// RAA: the first contradictory pair of live lines in one world. Returns true when offered.
bool RuleRAA();
void RuleNegatedSelfIdentity(int t);
void RuleSimplify(int t);
void RuleDoubleNegation(int t);
void RuleReverseSquiggle(int t);
void RuleIRule(int t);
bool IsBroken(int t);
// Traps for an assumption on a line that is already broken.
void AssumeTraps(int t);
void RuleAssume(int t, bool& hinted);
void RuleDropExistential(int t);
void RuleDropUniversalOld(int t);
// Every usable universal with every old letter, the instances that help soonest first.
void RuleDropUniversalsRanked();
// Instances with old letters whose contradictory is live (they close the block next step).
void RuleDropUniversalClosing(int t);
void RuleDropUniversalNew(int t);
// Drop diamond (kind p), drop R (r), B- (B) and B+ into a new belief world (b, fallback).
void RuleDropWeak(int t);
void RuleDropBox(int t, bool late);
void RuleDropOught(int t);
// The fallback drop of the actual-world ought of line t into the actual world can help.
bool OughtIntoActualFallback(int t);
void RuleKant(int t, bool needConflict);
void RuleBeliefPlus(int t);
void RuleIndicativeTransfer(int t);
void RuleSwitchIdenticals(int t);
// Correct steps the strategy leaves out (switching identicals into compound lines, Kant's law
// before it is needed): accepted when typed, never the hint or the model answer.
void AddCorrectExtras();
// Strong drops into the actual world (fallbacks).
void DropIntoActual(int t, const std::string& B);

// ---------------------------------------------------------------- refutation (proof_refute.cpp)
void OfferRefute();

}  // namespace qb::proofdetail
