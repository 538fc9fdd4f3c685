// Proving an argument headlessly: the problem is laid out with the proof driver as a set
// text and finished the way DOPROB finishes a problem, each step taking the model answer.
#include <fstream>
#include <sstream>

#include "tutor/engine/checker.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/engine.h"
#include "tutor/engine/page.h"
#include "tutor/engine/script.h"
#include "tutor/engine/sets.h"
#include "tutor/engine/setcode.h"
#include "tutor/engine/words.h"
#include "tutor/proof/proof.h"

namespace qb {

namespace {
// A finished proof takes one wait per line; the page holds 21 lines, so this is generous.
constexpr int kMaxWaits = 200;
}  // namespace

ProofRun ProveArgument(const std::string& problem, char set, const std::string& driverText, int problemNumber) {
  ProofRun run;
  ResetEngine();
  std::string text;
  for (int k = 0; k < kPageLines; ++k) text += "\r\n";  // an empty title screen
  // The problem number arms the endless-loop watch as it does in the set's own run.
  text += "C:w" + std::to_string(problemNumber) + "\r\np:" + problem + "\r\n";
  text += driverText;
  if (!text.empty() && text.back() != '\n') text += "\r\n";
  text += "*nx q:\r\nj:nx\r\n";
  const long before = ProofResult.ProofRequests;
  LoadPlainSet(set, text);
  Cycle.RunMode = 2;
  for (int k = 0; k < kMaxWaits && Cycle.WaitingState == kWaitTyped && !Cycle.ScriptStalled; ++k) {
    Cycle.AnswerText.clear();
    char c = AnswerTarget();
    if (c) Script.StrVar[static_cast<unsigned char>(c)].clear();
    RunScript();
  }
  Cycle.RunMode = 0;
  const std::string& verdict = Script.StrVar[static_cast<unsigned char>('V')];
  run.Result = verdict == "VALID" || verdict == "INVALID" || verdict == "LOOP" ? verdict : "STUCK";
  run.Steps = static_cast<int>(ProofResult.ProofRequests - before);
  return run;
}

std::string ProofDriverText(const std::string& setsFolder) {
  ReadSourceFn read = [&](const std::string& name, std::string& contents) {
    std::ifstream in(setsFolder + "/" + name, std::ios::binary);
    if (!in) return false;
    std::ostringstream b;
    b << in.rdbuf();
    contents = b.str();
    return true;
  };
  std::string text, error;
  if (!BuildSetText("proof-driver.qbs", read, text, error)) return "";
  return text;
}

}  // namespace qb
