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

static void Refutation() {
  Line("i:");
  Line("REFUTE");
  Line("b:b");
  Line("k:Ii");
  // With the endless-loop watch on, a hint may have emphasised a premise in this request; its
  // marks are bytes on the page and the truth marks below are placed by byte column.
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
  bool worlds = false;
  for (int t = 1; t <= Proof.LastLine; ++t)
    if (Proof.Live[t] && !Proof.WorldPrefix[t].empty()) worlds = true;
  const std::string bars17(17, '\xDD'), blanks17(17, ' ');
  int row = 4, r;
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
    if (ProofResult.LoopWatch >= 2) {
      writeRow(" ");
      writeRow(" ");
    } else {
      std::vector<bool> listed(static_cast<size_t>(Proof.LastLine) + 1, false);
      auto collect = [&](char c) {
        std::string text;
        for (int t = 1; t <= Proof.LastLine; ++t) {
          if (listed[t] || !IsSimple(t)) continue;
          if (c && Proof.Wff[t].find(c) == std::string::npos) continue;
          listed[t] = true;
          // Rows wrap at the box's inner width so that every formula stays on the page.
          if (!text.empty() && text.size() + 2 + Proof.Wff[t].size() > 22) {
            writeRow(text);
            text.clear();
          }
          text += (text.empty() ? "" : ", ") + Proof.Wff[t];
        }
        writeRow(text);
      };
      for (char c : Proof.LiveLetters) collect(c);
      collect(0);
    }
    Line("d:" + IntToText(row) + ",49");
    Line("T:\xDA" + std::string(22, '\xDD') + "\xDC");
    r = row + 1;
  } else {
    std::vector<int> shown;
    for (int t = 1; t <= Proof.LastLine; ++t) {
      if (!Proof.FirstOfWorld[t]) continue;
      bool any = false;
      for (int k = 1; k <= Proof.LastLine; ++k)
        if (Proof.WorldPrefix[k] == Proof.WorldPrefix[t] && IsSimple(k)) any = true;
      if (any) shown.push_back(t);
    }
    int m = static_cast<int>(shown.size());
    if (ProofResult.LoopWatch == 3) m = 2;
    m = std::max(m, 1);
    Line("d:3,47");
    Line("t:       \xD7" + bars17 + "\xD9");
    Line("d:4,47");
    Line("t:       \xD3" + blanks17 + "\xD3");
    for (int k = 2; k <= m; ++k) {
      Line("d:" + IntToText(2 * k + 1) + ",47");
      Line("t:       \xD4" + bars17 + "\xD6");
      Line("d:" + IntToText(2 * k + 2) + ",47");
      Line("t:       \xD3" + blanks17 + "\xD3");
    }
    Line("d:" + IntToText(2 * m + 3) + ",47");
    Line("t:       \xDA" + bars17 + "\xDC");
    Line("d:" + IntToText(2 * m + 4) + ",48");
    if (ProofResult.LoopWatch == 3) {
      row = 8;
    } else {
      for (int first : shown) {
        std::string text;
        for (int k = 1; k <= Proof.LastLine; ++k) {
          if (Proof.WorldPrefix[k] != Proof.WorldPrefix[first] || !IsSimple(k)) continue;
          text += (text.empty() ? "" : ", ") + Proof.Wff[k];
        }
        Line("d:" + IntToText(row) + ",48");
        Line("T:\xAE" + Proof.WorldPrefix[first]);
        Line("d:" + IntToText(row) + ",55");
        Line("t:" + text);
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
  if (ProofResult.LoopWatch == 0 && !Proof.LiveLetters.empty()) {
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
