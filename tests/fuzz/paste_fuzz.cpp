// Fuzz target: an argument pasted from the clipboard (any text) converted and laid out as a
// problem, the first step request on it, and the proof copied back out.
#include "tests/fuzz/fuzz_support.h"
#include "tutor/proof/proof.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qbfuzz::FreshEngine();
  qb::Script.CurrentSet = 'G';
  qb::TrainingWheels = false;
  qb::Script.ScriptText = std::string(40, ' ');
  qb::Script.SetTextSize = 40;
  qb::Script.SetTextEnd = 41;
  qb::Script.SetLabelCount = qb::Script.LabelCount = 0;
  std::string problem = qb::ConvertPastedArgument(qbfuzz::Bytes(data, size));
  if (problem.empty() || problem.back() != '.') __builtin_trap();
  qb::SetUpProblem(problem);
  qb::ProofStep();
  qb::CopyProofText();
  return 0;
}
