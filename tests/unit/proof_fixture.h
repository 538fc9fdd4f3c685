// Shared fixture of the proof-engine tests: a page laid out as the proof driver lays it out,
// and readers for the fragments and lists a step request leaves behind.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tutor/engine/alphabet.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/checker.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/engine.h"
#include "tutor/engine/page.h"
#include "tutor/engine/script.h"
#include "tutor/proof/proof.h"

namespace prooftest {

// Typed notation ("~", "&", "|", ">", "#", "!", "<", "[" and ";" for therefore) to internal.
inline std::string S(const std::string& typed) { return qb::TypedToSymbols(typed); }

inline std::vector<std::string> SplitList(const std::string& list) {
  std::vector<std::string> out;
  if (list.empty()) return out;
  size_t from = 0;
  while (true) {
    size_t comma = list.find(',', from);
    out.push_back(list.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return out;
}

inline std::string ReadDriver() { return qb::ProofDriverText(std::string(QB_SOURCE_DIR) + "/resources/sets"); }

class ProofFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    qb::ResetEngine();
    qb::TrainingWheels = false;
    qb::Script.ScriptText = std::string(40, ' ');
    qb::Script.SetTextSize = 40;
    qb::Script.SetTextEnd = 41;
    qb::Script.SetLabelCount = qb::Script.LabelCount = 0;
    qb::Script.CurrentSet = 'G';
  }

  // Premises and conclusion in kept order, typed notation.
  void Problem(const std::string& typed) { qb::SetUpProblem(S(typed) + "."); }
  // A proof line as the driver writes it: content from column 9 (stars and number before it).
  void Line(int page, const std::string& typed, const std::string& stars = "") {
    std::string text = stars;
    text.resize(8, ' ');
    qb::PutText(1, page, text + S(typed));
  }
  void Step() { qb::ProofStep(); }

  std::vector<std::string> Accepted() const { return SplitList(qb::ProofResult.AcceptedList); }
  std::vector<std::string> Traps() const { return SplitList(qb::ProofResult.TrapList); }
  bool Offers(const std::string& typed) const {
    for (const std::string& a : Accepted())
      if (a == S(typed)) return true;
    return false;
  }
  // Label name of a trap answer ("" when not listed).
  std::string TrapLabel(const std::string& typed) const {
    std::vector<std::string> t = Traps();
    for (size_t k = 0; k < t.size(); ++k)
      if (t[k] == S(typed)) return std::string(":") + static_cast<char>('A' + k);
    return "";
  }
  std::string StepLabel(const std::string& typed) const {
    std::vector<std::string> a = Accepted();
    for (size_t k = 0; k < a.size(); ++k)
      if (a[k] == S(typed)) return std::string("!") + static_cast<char>('A' + k);
    return "";
  }
  // The script lines of a fragment, from its label to its first jump.
  std::vector<std::string> Fragment(const std::string& label) const {
    std::vector<std::string> lines;
    int pos = qb::FindLabel(label);
    if (pos <= 0) return lines;
    size_t p = static_cast<size_t>(pos - 1);
    while (p < qb::Script.ScriptText.size() && lines.size() < 200) {
      size_t cr = qb::Script.ScriptText.find('\r', p);
      if (cr == std::string::npos) break;
      std::string line = qb::Script.ScriptText.substr(p, cr - p);
      if (!line.empty() && line[0] == '\n') line.erase(0, 1);
      p = cr + 1;
      if (p < qb::Script.ScriptText.size() && qb::Script.ScriptText[p] == '\n') ++p;
      if (line == " ") continue;
      lines.push_back(line);
      if (line.rfind("j:", 0) == 0 || line == "q:") break;
    }
    return lines;
  }
  std::string FragmentText(const std::string& label) const {
    std::string all;
    for (const std::string& l : Fragment(label)) all += l + "\n";
    return all;
  }
};

}  // namespace prooftest
