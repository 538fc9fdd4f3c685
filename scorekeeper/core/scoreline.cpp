// Score-line splitting, judging and proper-casing.
#include "scorekeeper/core/scoreline.h"

#include "scorekeeper/core/codes.h"
#include "shared/core/scorerecord.h"

namespace qb {

// Fills out from a score line and returns false for lines to skip. The index math uses 1-based
// positions like those in the header.
bool SplitScoreLine(const std::string& raw, ScoreLine& out) {
  std::string line = raw;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const int len = static_cast<int>(line.size());
  if (len < kScoreLineMin || len > kScoreLineMax) return false;
  if (line.find("TEXTKPsj") != line.find("SCORE.QB")) return false;
  // b is the 1-based position of the last blank among the four characters before the level. When
  // there is none, b defaults to len-4. For example, with len=20 and a blank at position 16, the
  // name is positions 7..15, the code is 17..19 and the level is character 20.
  int b = len - 4;  // 1-based
  for (int p = len - 1; p >= len - 4; --p)
    if (line[p - 1] == ' ') { b = p; break; }
  out.Name = line.substr(6, b - 7);
  out.Code = line.substr(b, len - 1 - b);
  if (out.Code.size() > 5) out.Code.resize(5);
  out.Level = line[len - 1];
  return true;
}

ScoreLineVerdict JudgeScoreLine(const std::string& raw, ScoreLine* parsed) {
  ScoreLine split;
  // The integrity test runs only on lines that split. parsed is filled once the line passes that
  // test, even if an unknown code or a non-digit level then makes it Ignored.
  if (!SplitScoreLine(raw, split)) return ScoreLineVerdict::Ignored;
  std::string line = raw;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (!ScoreRecordPasses(line)) return ScoreLineVerdict::Faked;
  if (parsed) *parsed = split;
  if (CodeNumber(split.Code) == 0) return ScoreLineVerdict::Ignored;
  if (split.Level < '0' || split.Level > '9') return ScoreLineVerdict::Ignored;
  return ScoreLineVerdict::Ok;
}

// The Mc and O' tests look at letters already upper-cased earlier in this same pass. In
// "mcdonald", the 'm' at the start becomes 'M', and so the 'd' after "Mc" is capitalised. A "mc"
// inside a word is left lower-case.
std::string ProperCase(const std::string& name) {
  std::string out = name;
  for (char& ch : out)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  for (size_t i = 0; i < out.size(); ++i) {
    char ch = out[i];
    if (ch < 'a' || ch > 'z') continue;
    bool cap = i == 0 || out[i - 1] == ' ' ||
               (i >= 2 && out[i - 2] == 'M' && out[i - 1] == 'c') ||
               (i >= 2 && out[i - 2] == 'O' && out[i - 1] == '\'');
    if (cap) out[i] = static_cast<char>(ch - 'a' + 'A');
  }
  return out;
}

}  // namespace qb
