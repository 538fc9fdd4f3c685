// Score record: building, the integrity test, line splitting and proper-casing.
#include <gtest/gtest.h>

#include "scorekeeper/core/codes.h"
#include "scorekeeper/core/scoreline.h"
#include "shared/core/scorerecord.h"

namespace {

TEST(KeeperScoreRecord, RecordLayout) {
  // A record is 21 bytes: four check letters in 'A'..'Z', a salt letter, then a blank and the
  // upper-cased last name, first name, code and level.
  std::string r = qb::MakeScoreRecord("Green", "anna", "AEM", '5', 7);
  ASSERT_EQ(r.size(), 21u);
  EXPECT_EQ(r.substr(5), " GREEN ANNA AEM5");
  EXPECT_EQ(r[4], 'A' + 7);  // salt
  for (int k = 0; k < 4; ++k) {
    EXPECT_GE(r[k], 'A');
    EXPECT_LE(r[k], 'Z');
  }
  EXPECT_TRUE(qb::ScoreRecordPasses(r));
  // Negative and large random values still give a printable salt.
  for (int32_t random : {-1, -2147483647, 2147483647, 26, 51}) {
    std::string s = qb::MakeScoreRecord("X", "Y", "Q", '7', random);
    EXPECT_GE(s[4], 'A');
    EXPECT_LE(s[4], 'Z');
    EXPECT_TRUE(qb::ScoreRecordPasses(s));
  }
}

TEST(KeeperScoreRecord, DashByteBecomesHyphen) {
  std::string last = "Smith";
  last += static_cast<char>(0xDD);
  last += "Jones";
  // Byte 0xDD in a name is written as '-'. The comparison starts after the blank at index 5.
  std::string r = qb::MakeScoreRecord(last, "Ann", "BC", '9', 0);
  EXPECT_EQ(r.substr(6), "SMITH-JONES ANN BC9");
  EXPECT_TRUE(qb::ScoreRecordPasses(r));
}

TEST(KeeperScoreRecord, EverySingleByteChangeFails) {
  const std::string r = qb::MakeScoreRecord("O'Brien", "Mary Kate", "GHC", '9', 13);
  ASSERT_TRUE(qb::ScoreRecordPasses(r));
  // All 255 other byte values at every position must fail the check, so the check letters depend
  // on every byte. Empty and five-byte strings fail as well.
  for (size_t pos = 0; pos < r.size(); ++pos) {
    for (int b = 1; b < 256; ++b) {
      if (b == static_cast<unsigned char>(r[pos])) continue;
      std::string t = r;
      t[pos] = static_cast<char>(b);
      ASSERT_FALSE(qb::ScoreRecordPasses(t)) << "position " << pos + 1 << " byte " << b;
    }
  }
  EXPECT_FALSE(qb::ScoreRecordPasses(""));
  EXPECT_FALSE(qb::ScoreRecordPasses("ABCDE"));
}

TEST(KeeperScoreRecord, SplitAndJudge) {
  const std::string ok = qb::MakeScoreRecord("Green", "Anna", "AEM", '5', 3);
  qb::ScoreLine line;
  // The trailing "\r" is dropped. The name is the text between the first blank and the last blank,
  // which comes before the code and level.
  ASSERT_TRUE(qb::SplitScoreLine(ok + "\r", line));
  EXPECT_EQ(line.Name, "GREEN ANNA");
  EXPECT_EQ(line.Code, "AEM");
  EXPECT_EQ(line.Level, '5');
  EXPECT_EQ(qb::JudgeScoreLine(ok), qb::ScoreLineVerdict::Ok);

  // Bare-letter code: the blank is found nearer the end.
  const std::string q = qb::MakeScoreRecord("Lee", "Al", "Q", '7', 0);
  ASSERT_TRUE(qb::SplitScoreLine(q, line));
  EXPECT_EQ(line.Name, "LEE AL");
  EXPECT_EQ(line.Code, "Q");

  std::string tampered = ok;
  tampered.back() = '9';
  EXPECT_EQ(qb::JudgeScoreLine(tampered), qb::ScoreLineVerdict::Faked);

  // Lines of 10 or 41 bytes, lines with either marker, unknown codes and non-digit levels are
  // ignored. A well-formed line with wrong check letters is judged faked.
  struct Case { std::string text; qb::ScoreLineVerdict verdict; } cases[] = {
      {"ABCDEFGHIJ", qb::ScoreLineVerdict::Ignored},                       // 10 bytes
      {std::string(41, 'X'), qb::ScoreLineVerdict::Ignored},               // 41 bytes
      {"KKKKK SCORE.QB file", qb::ScoreLineVerdict::Ignored},              // marker
      {"TEXTKPsj header line", qb::ScoreLineVerdict::Ignored},             // marker
      {qb::MakeScoreRecord("A", "B", "ZZZ", '5', 0), qb::ScoreLineVerdict::Ignored},  // unknown
      {qb::MakeScoreRecord("A", "B", "AEM", 'x', 0), qb::ScoreLineVerdict::Ignored},  // level
      {"XXXXX GREEN ANNA AEM5", qb::ScoreLineVerdict::Faked},
  };
  for (const auto& c : cases) EXPECT_EQ(qb::JudgeScoreLine(c.text), c.verdict) << c.text;
}

TEST(KeeperScoreRecord, ProperCase) {
  // Each blank-separated word is capitalised and the rest of it lower-cased. "Mc" and an
  // apostrophe start a capital again, a hyphen does not, and leading blanks are kept.
  struct Case { const char* in; const char* out; } cases[] = {
      {"MCDONALD RONALD", "McDonald Ronald"}, {"o'brien mary", "O'Brien Mary"},
      {"GREEN ANNA", "Green Anna"},           {"green anna", "Green Anna"},
      {"SMITH-JONES ANN", "Smith-jones Ann"}, {"", ""},
      {"  LEE", "  Lee"},
  };
  for (const auto& c : cases) EXPECT_EQ(qb::ProperCase(c.in), c.out) << c.in;
}

TEST(KeeperCodes, KnownCodePositions) {
  struct Case { const char* code; int number; } cases[] = {
      {"AEM", 1}, {"BH", 5}, {"C", 11}, {"X", 109}, {"BC", 110}, {"LGM", 187},
      {"LGT", 188}, {"R", 212}, {"Q", 211}, {"ZZ", 0}, {"aem", 0}, {"", 0},
  };
  // CodeNumber is the 1-based position of the code in KnownCodes. Matching is case-sensitive, and
  // unknown or empty codes give 0.
  for (const auto& c : cases) EXPECT_EQ(qb::CodeNumber(c.code), c.number) << c.code;
  // Every index from 1 to kKnownCodeCount maps back to itself.
  for (int k = 1; k <= qb::kKnownCodeCount; ++k) EXPECT_EQ(qb::CodeNumber(qb::KnownCodes[k]), k);
  EXPECT_EQ(qb::ExerciseTitle("FTE"), "Inference Rules (Threebar && s-i, Easier)");
  EXPECT_EQ(qb::ExerciseTitle("R"), "Informal Fallacies");
  // LGM is a known code (187), yet it has no catalogue title, so ExerciseTitle returns an empty
  // string for it. Every catalogue entry does name a known code.
  EXPECT_EQ(qb::ExerciseTitle("FFE"), "");
  EXPECT_EQ(qb::ExerciseTitle("LGM"), "");
  for (const auto& entry : qb::KeeperCatalogue) EXPECT_NE(qb::CodeNumber(entry.Code), 0) << entry.Code;
}

}  // namespace
