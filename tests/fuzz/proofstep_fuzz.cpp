// Fuzz target: a step request of the proof engine on an arbitrary page, and the copy of the
// proof for a word processor. Input: a header line (first byte: the set letter when it is one
// of the proof sets; second byte 't': the rest is typed notation, "~" "&" ">" ";" and so on),
// then page lines 1..21 in order (an empty line leaves its page line as it is). A first page
// line "=PROBLEM" lays the problem out first as the driver does (premises "." conclusion).
#include "tests/fuzz/fuzz_support.h"
#include "tutor/engine/alphabet.h"
#include "tutor/proof/proof.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qbfuzz::FreshEngine();
  std::string input = qbfuzz::Bytes(data, size);
  size_t nl = input.find('\n');
  std::string header = input.substr(0, nl);
  std::string rest = nl == std::string::npos ? std::string() : input.substr(nl + 1);
  if (header.size() >= 2 && header[1] == 't') rest = qb::TypedToSymbols(rest);
  const std::string proofSets = "GHIJKLMNOPQR";
  qb::Script.CurrentSet = !header.empty() && proofSets.find(header[0]) != std::string::npos ? header[0] : 'G';
  qb::TrainingWheels = false;
  qb::Script.ScriptText = std::string(40, ' ');
  qb::Script.SetTextSize = 40;
  qb::Script.SetTextEnd = 41;
  qb::Script.SetLabelCount = qb::Script.LabelCount = 0;

  size_t from = 0;
  for (int line = 1; line <= qb::kProofLines && from <= rest.size(); ++line) {
    size_t end = rest.find('\n', from);
    std::string text = rest.substr(from, end == std::string::npos ? std::string::npos : end - from);
    if (line == 1 && !text.empty() && text[0] == '=') {
      qb::SetUpProblem(text.substr(1));
      line = 0;  // the page lines follow from line 1
    } else if (!text.empty()) {
      qb::PutText(1, line, text);
    }
    if (end == std::string::npos) break;
    from = end + 1;
  }
  qb::ProofStep();
  qb::CopyProofText();
  return 0;
}
