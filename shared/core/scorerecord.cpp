// Score record: building, signing and checking one line of Score.qb.
#include "shared/core/scorerecord.h"
#include "shared/core/text.h"

namespace qb {

unsigned char ScoreCheckChar(const std::string& record, int k) {
  const auto* b = reinterpret_cast<const unsigned char*>(record.data());
  // v starts at the salt byte and every step reads only bytes from 5 on, so writing bytes 1-4
  // never changes a check character; once a step has run v is below the modulus, at most 26, so
  // the result lies in A..Z.
  unsigned v = b[4];
  for (size_t i = 5; i < record.size(); ++i)
    v = (b[i - 1] / kScoreCheckDivisor[k] + v + b[i]) % kScoreCheckModulus[k];
  return static_cast<unsigned char>(kScoreCheckBase + v);
}

bool ScoreRecordPasses(const std::string& line) {
  if (line.size() < 6) return false;
  for (int k = 0; k < 4; ++k)
    if (static_cast<unsigned char>(line[k]) != ScoreCheckChar(line, k)) return false;
  return true;
}

void SignScoreRecord(std::string& record) {
  if (record.size() < 6) return;
  for (int k = 0; k < 4; ++k) record[k] = static_cast<char>(ScoreCheckChar(record, k));
}


std::string MakeScoreRecord(const std::string& last, const std::string& first,
                            const std::string& code, char level, int32_t random) {
  std::string record = "      " + UpperAscii(last) + " " + UpperAscii(first) + " " + code + level;
  for (char& ch : record)
    if (static_cast<unsigned char>(ch) == 0xDD) ch = '-';
  // The remainder of a negative random value is negative, so it is shifted up: random -3 gives -3,
  // then 23, the letter 'X'.
  int salt = static_cast<int>(random % kScoreSaltRange);
  if (salt < 0) salt += kScoreSaltRange;
  record[4] = static_cast<char>(kScoreCheckBase + salt);
  SignScoreRecord(record);
  return record;
}

}  // namespace qb
