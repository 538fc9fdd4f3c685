// The fragment writer of a step request: the offers and traps it gathers, the shapes of the
// script lines they write (steps, assumptions, hints), and the writing of the gathered entries
// with their labels after the set text.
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

namespace qb {

namespace proofdetail {

RequestState Request;

// ------------------------------------------------------------ small helpers
std::string N(int t) { return IntToText(ProofNumber(t)); }
// Reads a script string variable by its letter; the cast to unsigned char keeps letters above 0x7F
// from giving a negative index.
std::string& SV(char c) { return Script.StrVar[static_cast<unsigned char>(c)]; }
// Reads a script integer variable by its letter, indexed the same way as SV.
int32_t& IV(char c) { return Script.IntVar[static_cast<unsigned char>(c)]; }

// Depth 0 or 1 gives no indent; each deeper level, up to 4, puts two more blanks before the grid
// byte; any depth above 4 falls back to no indent.
std::string Indent() {
  switch (Proof.AssumptionDepth) {
    case 2: return " \xAA";
    case 3: return "   \xAA";
    case 4: return "     \xAA";
    default: return "";
  }
}
// Gives the line's world prefix followed by one blank, or nothing for a line with no world.
std::string PrefixText(int t) { return Proof.WorldPrefix[t].empty() ? "" : Proof.WorldPrefix[t] + " "; }
// One star per assumption depth; for example, depth 3 gives "***".
std::string Stars() { return std::string(static_cast<size_t>(Proof.AssumptionDepth), '*'); }
std::string Quote(const std::string& s) { return LQ + s + RQ; }

// True when some live line from 1 to LastLine holds exactly this formula under exactly this world
// prefix; an empty world matches only unprefixed lines.
bool HaveIn(const std::string& formula, const std::string& world) {
  for (int j = 1; j <= Proof.LastLine; ++j)
    if (Proof.Live[j] && Proof.Wff[j] == formula && Proof.WorldPrefix[j] == world) return true;
  return false;
}

bool AnyOffer() { return !Request.Accepted.empty(); }
// Linear search; after WriteEntries, Accepted holds only the steps that were written.
bool Offered(const std::string& answer) {
  return std::find(Request.Accepted.begin(), Request.Accepted.end(), answer) != Request.Accepted.end();
}

// ------------------------------------------------------------ hints
void Emphasize(int line, const std::string& text) {
  // A line outside the page, or empty text, leaves the page untouched.
  if (line < 1 || line > kPageLines || text.empty()) return;
  std::string& page = Page.ScreenLines[line];
  // Only the first occurrence on the line is marked.
  size_t at = page.find(text);
  if (at == std::string::npos) return;
  // Blanks get no mark: a mark after a blank would turn the blank into a grid mark for good.
  std::string bold;
  // For example, "P Q" becomes P, mark, blank, Q, mark.
  for (char c : text) {
    bold += c;
    if (c != ' ') bold += EMPH;
  }
  std::string changed = page.substr(0, at) + bold + page.substr(at + text.size());
  // Keep the line's length: the marks take bytes, not columns; trailing blanks make room.
  while (changed.size() > page.size() && !changed.empty() && changed.back() == ' ') changed.pop_back();
  PutText(1, line, changed);
}

// Marks are shown only with TrainingWheels on and script integer 's' below 30.
bool EmphasisShown() { return TrainingWheels && IV('s') < 30; }

// The first hint of a request wins, and later calls change nothing. With partner above 0 the
// partner line is also marked; with partner -1 line t is marked whole; otherwise its left and
// right parts are marked separately.
void SetHint(const std::string& sentence, int t, int partner) {
  if (!SV('N').empty()) return;
  SV('N') = std::string(1, CENTRE) + sentence;
  if (!EmphasisShown()) return;
  if (partner > 0) Emphasize(partner, DisplayForm(Proof.Wff[partner]));
  if (partner == -1) {
    Emphasize(t, DisplayForm(Proof.Wff[t]));
  } else {
    Emphasize(t, DisplayForm(LeftPart(t)));
    Emphasize(t, DisplayForm(RightPart(t)));
  }
}

// Same first-wins rule as SetHint, but nothing on the page is marked.
void SetHintPlain(const std::string& sentence) {
  if (SV('N').empty()) SV('N') = std::string(1, CENTRE) + sentence;
}

// ------------------------------------------------------------ offers and traps (gathering)
void Step(const std::string& answer, int source1, int source2) { OfferStep(answer, source1, source2); }

// Lines go into the entry made by the latest OfferStep or OfferTrap and are dropped when there is
// none.
void Line(const std::string& text) { EmitLine(text); }

// Starts a new trap entry, so the lines that follow, up to TrapEnd, belong to it rather than to
// the step before.
void TrapBegin(const std::string& wrong) {
  OfferTrap(wrong);
  Line("b:x,x+3");
}
void TrapEnd() { Line("j:x"); }

void Complaint() {
  Line("g:Sorry, I don" + AP + "t like your answer:  " + LQ + "$\\" + RQ);
  Line("b:");
  Line("t:");
  Line("k:-2*$s*q");
  Line("C:q");
}

// ------------------------------------------------------------ step shapes
void StepFrom(int t, const std::string& formula, bool star) {
  // The offered answer is the formula under t's world, with t as its only source; the star line is
  // written only when star is set.
  Step(Proof.WorldPrefix[t] + formula, ProofNumber(t), 0);
  Line("t:" + Indent() + PrefixText(t) + "\xC1 " + DisplayForm(formula) + "   {from " + N(t) + "}");
  if (star) Line("k:" + Stars() + N(t));
  Line("j:!!");
}

void StepFromTwo(int t, int j, const std::string& formula) {
  Step(Proof.WorldPrefix[t] + formula, ProofNumber(t), ProofNumber(j));
  int lo = std::min(ProofNumber(t), ProofNumber(j)), hi = std::max(ProofNumber(t), ProofNumber(j));
  Line("T:" + Indent() + PrefixText(t) + "\xC1 " + DisplayForm(formula) + "   {from ");
  Line("t:" + IntToText(lo) + " and " + IntToText(hi) + "}");
  Line("k:" + Stars() + N(t));
  Line("j:!!");
}

// Steps into another world: the box, O and B+ drops into old worlds and the like.
void StepToWorld(int t, const std::string& world, const std::string& formula,
                 const std::string& justification) {
  // Uses the given world instead of t's own prefix and writes no star or closing line.
  Step(world + formula, ProofNumber(t), 0);
  Line("t:" + Indent() + (world.empty() ? "" : world + " ") + "\xC1 " + DisplayForm(formula) +
       "   {" + justification + "}");
}

void Assumption(int t, const std::string& formula) {
  Step(Proof.WorldPrefix[t] + "asm:" + formula, ProofNumber(t), 0);
  // With a world prefix the grid byte goes before the indent; without one it follows the (empty)
  // prefix text.
  bool prefixed = !Proof.WorldPrefix[t].empty();
  std::string s1 = prefixed ? "" : "\xAA", s2 = prefixed ? " \xAA" : " ";
  Line("t:" + s2 + Indent() + PrefixText(t) + s1 + "asm: " + DisplayForm(formula) + "   {break " +
       N(t) + "}");
  Line("j:!!");
}

// ------------------------------------------------------------ writing and closing
static bool Fits(const Entry& e, int labelsLeft, int pos, int end) {
  if (labelsLeft < 1) return false;
  int need = e.Step ? 4 : 1;
  for (const std::string& l : e.Lines) need += static_cast<int>(l.size()) + 2;
  return pos + need + 1 < end;
}

// Writes at the 1-based WritePos; a position outside ScriptText is skipped, but WritePos still
// advances.
static void WriteBytes(const std::string& text) {
  for (char c : text) {
    if (Request.WritePos >= 1 && Request.WritePos <= static_cast<int>(Script.ScriptText.size())) Script.ScriptText[Request.WritePos - 1] = c;
    ++Request.WritePos;
  }
}

// Labels have two characters, and a label is dropped when the table is full; WriteEntries checks
// room through Fits first.
static void AddLabel(const std::string& name, int pos) {
  if (Script.LabelCount >= kMaxLabels) return;
  ScriptLabel& l = Script.Labels[Script.LabelCount++];
  l = ScriptLabel{};
  l.Name[0] = name[0];
  l.Name[1] = name.size() > 1 ? name[1] : 0;
  l.Pos = pos;
}

void AppendList(std::string& list, const std::string& item) {
  if (!list.empty()) list += ',';
  list += item;
}

// The room ends kFragmentSpace - 1 bytes after the set text. Step labels run from "!A" to "!Z" and
// trap labels from ":A" to ":Y", and an entry that would pass either limit is skipped.
void WriteEntries() {
  const int end = Script.SetTextEnd + kFragmentSpace - 1;
  char stepLetter = 'A', trapLetter = 'A';
  std::vector<std::string> listed;
  // Accepted steps first, then traps: when room runs out, a trap is the thing to lose.
  for (int pass = 0; pass < 2; ++pass) {
    for (const Entry& e : Request.Entries) {
      if (e.Step != (pass == 0)) continue;
      // A trap whose answer would push the comma-joined trap list past kTrapListMax is skipped.
      if (!e.Step && static_cast<int>(ProofResult.TrapList.size() + e.Answer.size()) + (ProofResult.TrapList.empty() ? 0 : 1) >
                         kTrapListMax) {
        ProofResult.RequestOverflow = true;  // not listed, so no label either: list and labels stay aligned
        continue;
      }
      if (!Fits(e, kMaxLabels - Script.LabelCount, Request.WritePos, end) || (e.Step && stepLetter > 'Z') ||
          (!e.Step && trapLetter > 'Y')) {
        ProofResult.RequestOverflow = true;
        continue;
      }
      if (e.Step) {
        // Skips one byte so the label points just past it; the previous entry's last line left
        // that byte blank.
        ++Request.WritePos;
        AddLabel(std::string("!") + stepLetter++, Request.WritePos);
        WriteBytes(" \r\n");
        AppendList(ProofResult.AcceptedList, e.Answer);
        listed.push_back(e.Answer);
      } else {
        ++Request.WritePos;
        AddLabel(std::string(":") + trapLetter++, Request.WritePos);
        AppendList(ProofResult.TrapList, e.Answer);
      }
      for (const std::string& line : e.Lines) {
        std::string text = RemoveEmphasis(line);
        WriteBytes(text);
        WriteBytes("\r\n");
        // Blanks the byte after the line; the next line overwrites it, or the next entry's skip
        // leaves it as the separator.
        if (Request.WritePos >= 1 && Request.WritePos <= static_cast<int>(Script.ScriptText.size())) Script.ScriptText[Request.WritePos - 1] = ' ';
      }
    }
  }
  // From here on, Accepted holds only the steps that got a label, in the order they were written.
  Request.Accepted = listed;
}

}  // namespace proofdetail

using namespace proofdetail;

// ---------------------------------------------------------------- fragment writer (public)
void EmitLine(const std::string& text) {
  if (Request.Current >= 0 && Request.Current < static_cast<int>(Request.Entries.size())) Request.Entries[static_cast<size_t>(Request.Current)].Lines.push_back(text);
}

// Each offered step becomes the current entry. Only the first step of a request sets the model
// answer, its sources and script string 'P'.
void OfferStep(const std::string& answer, int source1, int source2) {
  Request.Entries.push_back(Entry{true, answer, {}});
  Request.Current = static_cast<int>(Request.Entries.size()) - 1;
  Request.Accepted.push_back(answer);
  if (!Request.ModelSet) {
    Request.ModelSet = true;
    Request.ModelAnswer = answer;
    ProofResult.ModelSource1 = source1;
    ProofResult.ModelSource2 = source2;
    SV('P') = answer;
  }
}

// A trap becomes the current entry but is never added to Accepted.
void OfferTrap(const std::string& wrongAnswer) {
  Request.Entries.push_back(Entry{false, wrongAnswer, {}});
  Request.Current = static_cast<int>(Request.Entries.size()) - 1;
}

}  // namespace qb
