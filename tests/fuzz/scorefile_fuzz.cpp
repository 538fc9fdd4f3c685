// Fuzz target: a student score file (Score.qb) of arbitrary bytes as the tutor and Tallybet
// check it: each line's integrity test and verdict, the tutor's score view, and the cloud
// merge of two score files (the input's two parts, "%%%%" between them). A line signed
// afresh always passes; the merge keeps every line of the local file and
// every score line of the other.
#include <set>

#include "scorekeeper/core/scoreline.h"
#include "shared/core/cloud.h"
#include "shared/core/scoreblock.h"
#include "shared/core/scorerecord.h"
#include "tests/fuzz/fuzz_support.h"

namespace {
// Lines as the merge and Tallybet split them: at CR LF, CR or LF.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out.push_back(cur);
      cur.clear();
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += text[i];
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> parts = qbfuzz::Parts(qbfuzz::Bytes(data, size), 2);
  const std::string& local = parts[0];
  for (const std::string& line : Lines(local)) {
    qb::ScoreLine parsed;
    if (qb::JudgeScoreLine(line, &parsed) == qb::ScoreLineVerdict::Ok) qb::ProperCase(parsed.Name);
    std::string signed_ = line;
    qb::SignScoreRecord(signed_);
    if (signed_.size() >= 6 && !qb::ScoreRecordPasses(signed_)) __builtin_trap();
  }
  static const std::vector<std::string> codes = {"AEM", "AET", "BF", "GHC", "LGM", "QXT"};
  qb::BuildScoreView(local, "Anna", "Green", codes);

  std::string merged = qb::MergedScoreText(local, parts[1]);
  std::set<std::string> have;
  for (const std::string& line : Lines(merged)) have.insert(line);
  for (int k = 0; k < 2; ++k)
    for (const std::string& line : Lines(parts[k]))
      // Local lines stay as they are; the other file's score lines (more than ten bytes, a
      // blank at byte 6) join them.
      if ((k == 0 ? !line.empty() : line.size() > 10 && line[5] == ' ') &&
          !have.count(line))
        __builtin_trap();
  return 0;
}
