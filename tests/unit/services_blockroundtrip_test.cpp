// The e-mail score block as the tutor writes it, read back by Tallybet's decoder: the same
// score lines come out, and they still pass the integrity test.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "scorekeeper/core/keeper.h"
#include "shared/core/scoreblock.h"
#include "shared/core/scorerecord.h"

namespace qb {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

std::string Decode(const std::string& clip) {
  std::string block;
  EXPECT_EQ(FindScoreBlock(clip, block), BlockScan::Found);
  return ConvertScoreBlock(block);
}

std::string QuoteReply(const std::string& text) {
  std::string out = "> ";
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '\n' && i + 1 < text.size()) out += "> ";
  }
  return out;
}

TEST(ServicesBlockRoundTrip, TallybetRebuildsTheTutorsLines) {
  const std::vector<std::string> records = {
      MakeScoreRecord("Green", "Anna", "AEM", '9', 12345),
      MakeScoreRecord("Green", "Anna", "BF", '7', 999),
      MakeScoreRecord("O'Brien", "Tom", "GHC", '3', -77),
  };
  std::string file;
  for (const std::string& r : records) file += r + "\r\n";
  const std::string block = BuildScoreBlock("Anna", "Green", "Dec 2, 2026", file);

  struct Case { const char* What; std::string Clip; } cases[] = {
      {"as pasted", block},
      {"inside an e-mail", "Hello teacher,\r\nhere are my scores.\r\n" + block + "\r\nBye, Anna\r\n"},
      {"quoted in a reply", QuoteReply(block)},
      {"quoted twice, LF only", [&] {
         std::string lf;
         for (char c : QuoteReply(QuoteReply(block))) if (c != '\r') lf += c;
         return lf;
       }()},
      {"two blocks: the first counts", block + BuildScoreBlock("X", "Y", "d", "ABCDE OTHER ONE AEM1\r\n")},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got = Lines(Decode(c.Clip));
    EXPECT_EQ(got, records) << c.What;
    for (const std::string& line : got) EXPECT_TRUE(ScoreRecordPasses(line)) << c.What << ": " << line;
  }
}

TEST(ServicesBlockRoundTrip, GarbageAndDamage) {
  std::string block = BuildScoreBlock("Anna", "Green", "d", MakeScoreRecord("Green", "Anna", "AEM", '9', 1) + "\r\n");
  std::string out;
  // No markers, or no end marker: nothing found.
  EXPECT_NE(FindScoreBlock("just an e-mail\r\n", out), BlockScan::Found);
  EXPECT_NE(FindScoreBlock(block.substr(0, block.find("==--==--==\r\n\r\nStudents")), out), BlockScan::Found);
  // A line of the block changed by hand still decodes but fails the integrity test.
  std::string tampered = block;
  size_t at = tampered.find(" GREEN ANNA AEM9");
  ASSERT_NE(at, std::string::npos);
  tampered[at + 15] = '8';
  std::vector<std::string> got = Lines(Decode(tampered));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_FALSE(ScoreRecordPasses(got[0]));
  // Non-hex garbage between the markers contributes nothing.
  std::vector<std::string> none = Lines(ConvertScoreBlock("hello there, this is not hex at all\r\nZZZZZZZZZZ X\r\n"));
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace qb
