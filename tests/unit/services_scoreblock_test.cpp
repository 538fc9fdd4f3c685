// The tutor's e-mail score block and score view.
#include <gtest/gtest.h>

#include "shared/core/scoreblock.h"

namespace qb {
namespace {

// The third line has a control byte and a '!' among its first five bytes, so those bytes must be
// hex-encoded too.
const std::string kFile =
    "KQBDM GREEN ANNA AEM5\r\n"
    "ABCDE GREEN ANNA AEM9\r\n"
    "XY\x01Z! BLUE TOM BF7\r\n";

// Each line's first five bytes become ten upper-case hex digits. The rest of the line and its CR
// LF pass through unchanged.
TEST(ServicesScoreBlock, ContentHexesTheFirstFiveBytesOfEveryLine) {
  EXPECT_EQ(ConvertScoreContent(kFile),
            "4B5142444D GREEN ANNA AEM5\r\n"
            "4142434445 GREEN ANNA AEM9\r\n"
            "5859015A21 BLUE TOM BF7\r\n");
  // Both a lone LF and a lone CR end a line and are not encoded. "ab" gives "6162", "c" gives
  // "63", and only "defgh" of "defghij" is encoded.
  EXPECT_EQ(ConvertScoreContent("ab\nc\rdefghij"), "6162\n63\r6465666768ij");
  EXPECT_EQ(ConvertScoreContent(""), "");
}

TEST(ServicesScoreBlock, WholeBlock) {
  // The date uses a three-letter month and a day with no leading zero.
  EXPECT_EQ(BlockDate(2026, 12, 2), "Dec 2, 2026");
  EXPECT_EQ(BlockDate(2013, 8, 31), "Aug 31, 2013");
  // The first name comes before the last in the header. The converted content sits between two
  // "==--==--==" lines.
  const std::string block = BuildScoreBlock("Anna", "Green", "Dec 2, 2026", kFile);
  EXPECT_EQ(block,
            "\r\n"
            "Quibbet scores from Anna Green (Dec 2, 2026).\r\n"
            "\r\n"
            "Teachers: To process the scores, start Tallybet; then\r\n"
            "highlight the whole e-mail (or hit Ctrl-A), or at\r\n"
            "least highlight the dashed lines and everything in\r\n"
            "between, and then just click COPY (or hit Ctrl-C).\r\n"
            "\r\n"
            "==--==--==\r\n"
            "4B5142444D GREEN ANNA AEM5\r\n"
            "4142434445 GREEN ANNA AEM9\r\n"
            "5859015A21 BLUE TOM BF7\r\n"
            "==--==--==\r\n"
            "\r\n"
            "Students: Don't delete or tamper with any\r\n"
            "part of what you pasted!\r\n"
            "\r\n");
  // A file whose last line lacks its end still gets the closing marker on a line of its own.
  const std::string open = BuildScoreBlock("A", "B", "d", "ABCDE X Y Z1");
  // A CR LF is supplied before the closing marker.
  EXPECT_NE(open.find("4142434445 X Y Z1\r\n==--==--==\r\n"), std::string::npos);
}

// Best keeps the highest level per exercise for the named student, in order of first appearance.
// BFA3 and BF5 stay apart, so a code is not matched by a longer code that starts with it.
TEST(ServicesScoreView, BestLevelsAndParagraphs) {
  const std::vector<std::string> codes = {"AEM", "BF", "BFA", "GHC"};
  const std::string file =
      "KQBDM GREEN ANNA AEM7\r\n"
      "KQBDM GREEN ANNA AEM9\r\n"
      "KQBDM GREEN ANNA AEM8\r\n"
      "KQBDM GREEN ANNA BFA3\r\n"
      "KQBDM GREEN ANNA BF5\r\n"
      "KQBDM GREEN ANNA BF0\r\n"      // level 0: not shown
      "KQBDM GREEN ANNA ZZZ9\r\n"     // unknown code: not shown
      "KQBDM MCBLUE TOM GHC4\r\n"
      "KQBDM GREEN ANNA LGT2\r\n"
      "junk\r\n"
      "\r\n";
  ScoreView view = BuildScoreView(file, "Anna", "Green", codes);
  EXPECT_TRUE(view.Any);
  EXPECT_EQ(view.Best, (std::vector<std::string>{"AEM9", "BFA3", "BF5", "LGT2"}));
  // Each run of consecutive lines from one student becomes a paragraph, and paragraphs are
  // separated by a blank line. That is why Anna appears twice.
  EXPECT_EQ(view.Text, "Green Anna: AEM7 AEM9 AEM8 BFA3 BF5\r\n\r\nMcblue Tom: GHC4\r\n\r\nGreen Anna: LGT2");

  // Level 9 first, then 7: the best stays 9.
  view = BuildScoreView("KQBDM GREEN ANNA AEM9\r\nKQBDM GREEN ANNA AEM7\r\n", "anna", "green", codes);
  EXPECT_EQ(view.Best, (std::vector<std::string>{"AEM9"}));

  view = BuildScoreView("", "Anna", "Green", codes);
  EXPECT_FALSE(view.Any);
  EXPECT_EQ(view.Text, "\r\n\r\n     I couldn\x92t find any scores.");
  // Lines that are too short or lack a level leave Any false, just as an empty file does.
  view = BuildScoreView("short\r\nKQBDM GREEN ANNA X\r\n", "Anna", "Green", codes);
  EXPECT_FALSE(view.Any);
}

TEST(ServicesScoreView, NamesAndExplanations) {
  // The last name comes first, both names are upper-cased and joined by one space. Byte 0xDD in a
  // name becomes a hyphen.
  EXPECT_EQ(StudentKey("Anna-Lee", "o'Brien"), "O'BRIEN ANNA-LEE");
  EXPECT_EQ(StudentKey("Ann", "Smith\xDDJones"), "SMITH-JONES ANN");
  // Each word keeps its first letter upper-case and the rest becomes lower-case.
  EXPECT_EQ(DisplayName("GREEN ANNA"), "Green Anna");
  EXPECT_EQ(DisplayName("O'BRIEN"), "O'brien");
  EXPECT_EQ(ViewNameLine("Anna", "Green"), "Anna Green\x92s\nhighest level on each exercise");

  const std::vector<std::string> codes = {"AEM", "BF"}, titles = {"Syllogism translations", "Truth tables"};
  // Surrounding blanks are trimmed and the last character is taken as the level. The remaining
  // code picks the title at the same index, and any failed step yields an empty text.
  EXPECT_EQ(ExplainExercise(" AEM9 ", codes, titles), "Syllogism translations  -  done at level 9");
  EXPECT_EQ(ExplainExercise("BF5", codes, titles), "Truth tables  -  done at level 5");
  EXPECT_EQ(ExplainExercise("BF", codes, titles), "");    // no level digit
  EXPECT_EQ(ExplainExercise("9", codes, titles), "");     // one character
  EXPECT_EQ(ExplainExercise("ZZ9", codes, titles), "");   // unknown code
  EXPECT_EQ(ExplainExercise("", codes, titles), "");
}

}  // namespace
}  // namespace qb
