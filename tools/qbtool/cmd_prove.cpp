// qbtool prove [--set L] [--number W] PROBLEM: lay out PROBLEM (typed form, the symbols in
// UTF-8 or the alphabet's bytes; the not-identical sign becomes a negated identity; a final "."
// keeps the order) with the proof driver as set L (G unless given) runs it, as problem number W (0
// unless given: the number arms the endless-loop watch as the set's own run does, in set I above
// 22 and in set K at 26), finish it the way DOPROB does, and print the page ("NN|text"), then
// the travel data that galactic-travel exercises show ("tickets=" StrVar "k", "note=" StrVar
// "K", "note-line=" IntVar "k"), "loop-watch=" the watch's last state (0 off, 1 armed, 2 and 3
// warned), "result=" VALID, INVALID, LOOP (the watch ended it without a verdict) or STUCK and "steps=" the engine's step requests.
// qbtool prove-oracle [--count N] [--seed S] [--quantified]: random propositional arguments
// checked against their truth tables (or monadic quantificational ones against every small
// model); prints the counts.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "tests/support/proof_oracle.h"
#include "tools/qbtool/qbtool.h"
#include "tutor/engine/alphabet.h"
#include "tutor/engine/page.h"
#include "tutor/engine/script.h"
#include "tutor/engine/setcode.h"
#include "tutor/proof/proof.h"

namespace {

// The driver shipped under resources/sets: QB_SETS_DIR names another folder; otherwise the
// source tree the tool was built from, then the current folder.
std::string ReadDriver() {
  std::vector<std::string> folders;
  if (const char* env = std::getenv("QB_SETS_DIR")) folders.push_back(env);
#ifdef QB_SOURCE_DIR
  folders.push_back(std::string(QB_SOURCE_DIR) + "/resources/sets");
#endif
  folders.push_back("resources/sets");
  for (const std::string& f : folders) {
    std::string text = qb::ProofDriverText(f);
    if (!text.empty()) return text;
  }
  return "";
}

// Well-formed UTF-8 holding some character beyond ASCII (a single symbol byte of our alphabet,
// such as 0xE0, is not).
bool IsUtf8Text(const std::string& text) {
  bool wide = false;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) return false;
    for (int k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0xC0) != 0x80) return false;
    wide = wide || extra > 0;
    i += static_cast<size_t>(extra) + 1;
  }
  return wide;
}

// A problem in any notation: typed keys ("\\" for not identical), the symbols in UTF-8, or the
// alphabet's own bytes; the result is the internal form, not-identical written as a negation.
std::string ProblemToInternal(const std::string& problem) {
  std::string text = problem;
  if (IsUtf8Text(problem) && !qb::SourceLineToBytes(problem, text)) text = problem;
  return qb::NotIdenticalAsNegation(qb::StripSpaces(qb::TypedToSymbols(text)));
}

bool ParseCount(const std::string& text, long long low, long long high, long long& value) {
  if (text.empty() || text.size() > 12) return false;
  char* end = nullptr;
  value = std::strtoll(text.c_str(), &end, 10);
  return end && *end == '\0' && value >= low && value <= high;
}

int CmdProve(const std::vector<std::string>& args) {
  const char* usage = "usage: qbtool prove [--set L] [--number W] PROBLEM";
  char set = 'G';
  long long number = 0;
  std::string problem;
  bool haveProblem = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--set") {
      if (i + 1 >= args.size() || args[i + 1].size() != 1 || args[i + 1][0] < 'A' || args[i + 1][0] > 'Z')
        return qbtool::Fail("--set needs a set letter A to Z");
      set = args[++i][0];
    } else if (args[i] == "--number") {
      if (i + 1 >= args.size() || !ParseCount(args[i + 1], 0, 999, number))
        return qbtool::Fail("--number needs a problem number 0 to 999");
      ++i;
    } else if (!haveProblem) {
      problem = args[i];
      haveProblem = true;
    } else {
      return qbtool::Fail(usage);
    }
  }
  if (!haveProblem) return qbtool::Fail(usage);
  if (problem.find_first_not_of(" .") == std::string::npos) return qbtool::Fail("PROBLEM holds no formula");
  if (problem.size() > 1000) return qbtool::Fail("PROBLEM is longer than 1000 bytes");
  for (unsigned char c : problem)
    if (c < 0x20) return qbtool::Fail("PROBLEM holds a control character");
  // Every formula must be well formed: a proof of a garbled text would teach nothing.
  const std::string internal = ProblemToInternal(problem);
  size_t from = 0;
  int formulas = 0;
  while (from < internal.size()) {
    size_t dot = internal.find('.', from);
    if (dot == std::string::npos) dot = internal.size();
    std::string f = internal.substr(from, dot - from);
    if (!f.empty()) {
      if (!qb::IsWellFormed(f)) return qbtool::Fail("not a formula: " + qbtool::Escape(qb::SymbolsToTyped(f)));
      ++formulas;
    }
    from = dot + 1;
  }
  if (formulas > 10) return qbtool::Fail("PROBLEM has more than 10 formulas");
  const std::string driver = ReadDriver();
  if (driver.empty()) return qbtool::Fail("cannot read resources/sets/proof-driver.qbs (set QB_SETS_DIR)");

  qb::ProofRun run = qb::ProveArgument(internal, set, driver, static_cast<int>(number));
  for (int line = 1; line <= qb::kPageLines; ++line) {
    std::string s = qb::Page.ScreenLines[line];
    size_t end = s.find_last_not_of(' ');
    s = end == std::string::npos ? std::string() : s.substr(0, end + 1);
    std::printf("%02d|%s\n", line, qbtool::Escape(s).c_str());
  }
  std::printf("tickets=%s\n", qbtool::Escape(qb::Script.StrVar['k']).c_str());
  std::printf("note=%s\n", qbtool::Escape(qb::Script.StrVar['K']).c_str());
  std::printf("note-line=%d\n", qb::Script.IntVar['k']);
  std::printf("loop-watch=%d\n", qb::ProofResult.LoopWatch);
  std::printf("result=%s\n", run.Result.c_str());
  std::printf("steps=%d\n", run.Steps);
  return 0;
}

int CmdProveOracle(const std::vector<std::string>& args) {
  const char* usage = "usage: qbtool prove-oracle [--count N] [--seed S] [--quantified | --modal] [--verbose]";
  long long count = 1000, seed = 1;
  bool verbose = false, quantified = false, modal = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--count" && i + 1 < args.size()) {
      if (!ParseCount(args[++i], 1, 10000000, count)) return qbtool::Fail("--count needs a number 1 to 10000000");
    } else if (args[i] == "--seed" && i + 1 < args.size()) {
      if (!ParseCount(args[++i], 0, 4294967295LL, seed)) return qbtool::Fail("--seed needs a number 0 to 4294967295");
    } else if (args[i] == "--verbose") {
      verbose = true;
    } else if (args[i] == "--quantified") {
      quantified = true;
    } else if (args[i] == "--modal") {
      modal = true;
    } else {
      return qbtool::Fail(usage);
    }
  }
  const std::string driver = ReadDriver();
  if (driver.empty()) return qbtool::Fail("cannot read resources/sets/proof-driver.qbs (set QB_SETS_DIR)");
  std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
  long long agree = 0, valid = 0, invalid = 0, disagree = 0, limit = 0;
  for (long long k = 0; k < count; ++k) {
    std::string problem = modal        ? qb::RandomModalArgument(rng)
                          : quantified ? qb::RandomQuantifiedArgument(rng)
                                       : qb::RandomArgument(rng, 4, 3, 2);
    qb::OracleVerdict v = modal        ? qb::CheckModal(problem, driver)
                          : quantified ? qb::CheckQuantified(problem, driver)
                                       : qb::CheckAgainstTruthTable(problem, driver);
    if (v.Outcome == qb::OracleVerdict::Agree) {
      ++agree;
      (v.Result == "VALID" ? valid : invalid) += 1;
    } else if (v.Outcome == qb::OracleVerdict::Limit) {
      ++limit;
      if (verbose) std::printf("limit %s\n", qbtool::Escape(qb::SymbolsToTyped(problem)).c_str());
    } else {
      ++disagree;
      std::printf("disagree %s %s: %s\n", qbtool::Escape(qb::SymbolsToTyped(problem)).c_str(), v.Result.c_str(),
                  v.Note.c_str());
    }
  }
  std::printf("arguments=%lld\n", count);
  std::printf("agree=%lld\n", agree);
  std::printf("agree_valid=%lld\n", valid);
  std::printf("agree_invalid=%lld\n", invalid);
  std::printf("disagree=%lld\n", disagree);
  std::printf("limit=%lld\n", limit);
  return 0;
}

}  // namespace

QBTOOL_COMMAND(prove, CmdProve, "prove [--set L] [--number W] PROBLEM");
// A name with a hyphen: registered directly.
static ::qbtool::CommandRegistrar qbtool_registrar_prove_oracle("prove-oracle", CmdProveOracle,
                                                               "prove-oracle [--count N] [--seed S] [--quantified | --modal] [--verbose]");
