// qbtool score: sign a score record, or check every line of a Score.qb file.
//   score sign LAST FIRST CODE LEVEL [RANDOM]   prints the signed record (RANDOM picks the salt)
//   score check FILE                            prints "ok", "faked" or "ignored", a tab, the line
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "scorekeeper/core/scoreline.h"
#include "shared/core/scorerecord.h"
#include "tools/qbtool/qbtool.h"

namespace {

// Handles two sub-commands, "sign" and "check"; every usage or input error goes through Fail,
// which makes the process exit with status 2.
int CmdScore(const std::vector<std::string>& args) {
  if (args.empty()) return qbtool::Fail("usage: score sign LAST FIRST CODE LEVEL [RANDOM] | score check FILE");
  if (args[0] == "sign") {
    if (args.size() < 5 || args.size() > 6) return qbtool::Fail("usage: score sign LAST FIRST CODE LEVEL [RANDOM]");
    // LEVEL reaches MakeScoreRecord as the single character, not a number.
    if (args[4].size() != 1 || args[4][0] < '0' || args[4][0] > '9')
      return qbtool::Fail("LEVEL must be one digit 0-9");
    if (args[3].empty() || args[3].size() > 5) return qbtool::Fail("CODE must have 1 to 5 characters");
    // Without RANDOM the salt is 0.
    int32_t random = 0;
    if (args.size() == 6) {
      char* end = nullptr;
      long value = std::strtol(args[5].c_str(), &end, 10);
      // The empty test is needed because strtol on "" leaves end pointing at the terminating '\0',
      // which would otherwise pass; *end rejects trailing text such as "12x".
      if (args[5].empty() || *end) return qbtool::Fail("RANDOM must be an integer");
      random = static_cast<int32_t>(value);
    }
    std::cout << qbtool::Escape(qb::MakeScoreRecord(args[1], args[2], args[3], args[4][0], random)) << "\n";
    return 0;
  }
  if (args[0] == "check") {
    if (args.size() != 2) return qbtool::Fail("usage: score check FILE");
    // Binary mode keeps '\r', which is stripped from each line below.
    std::ifstream in(args[1], std::ios::binary);
    if (!in) return qbtool::Fail("cannot read " + args[1]);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    size_t start = 0;
    // Each '\n' ends a line, and a final line without one is still judged; a trailing newline adds
    // no empty line, so "a\nb" and "a\nb\n" both give two lines.
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
      start = end == std::string::npos ? text.size() : end + 1;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // Any verdict not listed below prints as "ignored".
      const char* verdict = "ignored";
      switch (qb::JudgeScoreLine(line)) {
        case qb::ScoreLineVerdict::Ok: verdict = "ok"; break;
        case qb::ScoreLineVerdict::Faked: verdict = "faked"; break;
        case qb::ScoreLineVerdict::Ignored: verdict = "ignored"; break;
      }
      std::cout << verdict << "\t" << qbtool::Escape(line) << "\n";
    }
    return 0;
  }
  // An unknown first argument exits with status 2.
  return qbtool::Fail("unknown score sub-command: " + args[0]);
}

}  // namespace

QBTOOL_COMMAND(score, CmdScore, "score sign LAST FIRST CODE LEVEL [RANDOM] | score check FILE");
