// Averages, summary lines, the report text, the CSV export and the e-mail score block decoder.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "scorekeeper/core/keeper.h"
#include "shared/core/files.h"
#include "shared/core/scoreblock.h"
#include "shared/core/scorerecord.h"

namespace fs = std::filesystem;

namespace {

// The average is truncated, not rounded, to two decimals: 20 / 3 gives 6.66. With n = 0 the
// average is "0". BonusField is two blanks and the signed value of the truncated average minus
// ExpectedLevel, cut to 5 characters. For example, -99 / 2 = -49.50 gives -49 - 7 = -56, and -990
// gives -997, which is cut to "  -99".
TEST(KeeperReport, AverageAndBonus) {
  qb::KeeperReset();
  struct Case { long s, n; int expected; const char* avg; const char* bonus; } cases[] = {
      {22, 3, 7, "7.33", "  +0"}, {22, 3, 9, "7.33", "  -2"}, {20, 3, 7, "6.66", "  -1"},
      {0, 0, 7, "0", "  -7"},     {27, 3, 0, "9.00", "  +9"}, {-99, 2, 7, "-49.50", "  -56"},
      {-990, 1, 7, "-990.00", "  -99"},  // bonus field cut to 5 characters
  };
  for (const auto& c : cases) {
    qb::ExpectedLevel = c.expected;
    EXPECT_EQ(qb::AverageText(c.s, c.n), c.avg) << c.s << "/" << c.n;
    EXPECT_EQ(qb::BonusField, c.bonus) << c.s << "/" << c.n;
  }
}

TEST(KeeperReport, SummaryLines) {
  qb::KeeperReset();
  // After a reset no selection is active, the expected level is 7, and zero exercises done gives
  // -7.
  EXPECT_EQ(qb::SummaryLine(0, 0), "No selected exercises done: -7");
  EXPECT_EQ(qb::SummaryLine(7, 1), "1 exercise done at 7.00 average:  +0");
  EXPECT_EQ(qb::SummaryLine(22, 3), "3 exercises done at 7.33 average:  +0");
  // With a selection active, the wording depends on the count: "3 of 4" when some are done, "All
  // 4" when all are, and "The one" when the selection holds a single exercise.
  qb::SelectedCount = 4;
  EXPECT_EQ(qb::SummaryLine(24, 3), "3 of 4 selected exercises done at 6.00 average:  -1");
  EXPECT_EQ(qb::SummaryLine(32, 4), "All 4 selected exercises done at 8.00 average:  +1");
  qb::SelectedCount = 1;
  EXPECT_EQ(qb::SummaryLine(9, 1), "The one selected exercise done at 9.00 average:  +2");
}

class KeeperReportFiles : public ::testing::Test {
 protected:
  // The fixture records six lines into Class.qbo. They include names beginning with '=' and '['
  // and a first name containing a comma, which exercise the escaping in the report and the CSV.
  void SetUp() override {
    qb::KeeperReset();
    dir_ = fs::temp_directory_path() / ("keeper_report_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    qb::DataFolder = dir_.string() + "/";
    qb::CollectionName = "Class";
    std::string text;
    for (auto [last, first, code, level] : std::vector<std::tuple<const char*, const char*, const char*, char>>{
             {"Green", "Anna", "AEM", '7'}, {"Green", "Anna", "BC", '8'}, {"Green", "Anna", "R", '8'},
             {"Lee", "Al", "AEM", '9'}, {"=cmd", "x,y", "BC", '5'}, {"[Sets]", "", "R", '4'}})
      text += qb::MakeScoreRecord(last, first, code, level, 1) + "\r\n";
    qb::WriteFileBytes(qb::DataFolder + "Score.qb", text);
    qb::RecordScoreFile(qb::DataFolder + "Score.qb");
    qb::ViewMode = false;
    qb::LoadLists();
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(KeeperReportFiles, ReportOfAllStudents) {
  // Names are padded to the longest, which is 10 characters. A missing level prints 0, and each
  // average is taken over all three exercises: Anna 23 / 3 = 7.66, Al 9 / 3 = 3.00 with 3 - 7 =
  // -4. Names that began with '=' or '[' show a leading '-'. The report is also written to
  // Temp.txt in DataFolder.
  std::string report = qb::BuildReport({5, 3, 2026});
  EXPECT_EQ(report,
            "Quibbet Scores  -  5 March 2026\r\n"
            "\r\n"
            "3 exercises\r\n"
            "\r\n"
            "AEM BC R \r\n"
            "\r\n"
            "-cmd X,y   0 5 0  > 1.66  -6\r\n"
            "-sets]     0 0 4  > 1.33  -6\r\n"
            "Green Anna 7 8 8  > 7.66  +0\r\n"
            "Lee Al     9 0 0  > 3.00  -4\r\n"
            "\r\n"
            "Average of 4 students  >  3.41\r\n");
  std::string onDisk;
  ASSERT_EQ(qb::ReadFileStatus(qb::DataFolder + "Temp.txt", onDisk), qb::ReadStatus::Ok);
  EXPECT_EQ(onDisk, report);
}

TEST_F(KeeperReportFiles, ReportOfOneStudentAndEmptyList) {
  qb::ShowOneStudent("Green Anna");
  std::string report = qb::BuildReport({12, 12, 2026}, false);
  EXPECT_EQ(report,
            "Quibbet Scores  -  12 December 2026\r\n\r\nGreen Anna\r\n\r\n"
            "AEM = 7 BC = 8 R = 8 \r\n\r\n"
            "Average on 3 exercises  >  7.66  +0\r\n");
  // An empty exercise list produces no report and the message below.
  qb::ExerciseList.clear();
  EXPECT_EQ(qb::BuildReport({1, 1, 2026}, false), "");
  EXPECT_EQ(qb::KeeperMessages.back(), "I have nothing to make a document about.");
}

TEST_F(KeeperReportFiles, LongEntryRowsAreBroken) {
  qb::ExerciseList.clear();
  // Forty entries of "AEM " make 160 characters. The row is broken so that no piece runs past 76
  // characters, and the rest continues on a new line.
  for (int i = 0; i < 40; ++i) qb::ExerciseList.push_back("AEM");
  std::string report = qb::BuildReport({1, 1, 2026}, false);
  size_t pos = report.find("AEM AEM");
  ASSERT_NE(pos, std::string::npos);
  size_t end = report.find("\r\n", pos);
  EXPECT_LE(end - pos, 76u);
  EXPECT_NE(report.find("\r\nAEM", end), std::string::npos);
}

TEST_F(KeeperReportFiles, CsvExport) {
  // Missing levels are empty fields. A name beginning with '-' is prefixed with an apostrophe, and
  // the name containing a comma is wrapped in double quotes.
  EXPECT_EQ(qb::BuildCsv(),
            "Student,AEM,BC,R\r\n"
            "\"'-cmd X,y\",,5,\r\n"
            "'-sets],,,4\r\n"
            "Green Anna,7,8,8\r\n"
            "Lee Al,9,,\r\n");
}

TEST(KeeperBlock, FindsAndConvertsBlocks) {
  qb::KeeperReset();
  const std::string a = qb::MakeScoreRecord("Green", "Anna", "AEM", '9', 4);
  const std::string b = qb::MakeScoreRecord("Green", "Anna", "BF", '9', 11);
  // The lambda writes the record's first five bytes as ten upper-case hex digits and keeps the
  // rest. ConvertScoreBlock reverses this.
  auto hex = [](const std::string& line) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (int i = 0; i < 5; ++i) {
      unsigned char c = static_cast<unsigned char>(line[i]);
      out += digits[c >> 4];
      out += digits[c & 15];
    }
    return out + line.substr(5);
  };
  // The tutor's block: header, marker, lines, marker, footer.
  std::string mail = "\r\nQuibbet scores from Anna Green (Mar 5, 2026).\r\n\r\nTeachers: ...\r\n\r\n==--==--==\r\n" +
                     hex(a) + "\r\n" + hex(b) + "\r\n==--==--==\r\n\r\nStudents: Don't delete\r\n";
  std::string block;
  ASSERT_EQ(qb::FindScoreBlock(mail, block), qb::BlockScan::Found);
  EXPECT_EQ(qb::ConvertScoreBlock(block), a + "\r\n" + b + "\r\n");

  // Quoted in a reply, with trailing blanks and LF line ends.
  std::string quoted = "> ==--==--==\n> " + hex(a) + "   \n>> " + hex(b) + "\n> ==--==--==\n";
  ASSERT_EQ(qb::FindScoreBlock(quoted, block), qb::BlockScan::Found);
  EXPECT_EQ(qb::ConvertScoreBlock(block), a + "\r\n" + b + "\r\n");

  // The other marker form.
  std::string divides(10, static_cast<char>(247));
  ASSERT_EQ(qb::FindScoreBlock(divides + "\r\n" + hex(a) + "\r\n" + divides, block), qb::BlockScan::Found);
  EXPECT_EQ(qb::ConvertScoreBlock(block), a + "\r\n");

  // An opening marker without a closing one gives NoEnd, even with nothing after it. Text with no
  // marker, including empty text, gives None.
  EXPECT_EQ(qb::FindScoreBlock("==--==--==\r\n" + hex(a) + "\r\n", block), qb::BlockScan::NoEnd);
  EXPECT_EQ(qb::FindScoreBlock("no block here", block), qb::BlockScan::None);
  EXPECT_EQ(qb::FindScoreBlock("", block), qb::BlockScan::None);
  EXPECT_EQ(qb::FindScoreBlock("==--==--==", block), qb::BlockScan::NoEnd);

  // Garbage lines contribute nothing; a zero byte pair becomes "!"; lower-case hex is invalid.
  EXPECT_EQ(qb::ConvertScoreBlock("hello\r\n0000414243 X Y AEM1\r\n4a4b4c4d4e X Y AEM1\r\nABCDEF0123\r\n"),
            "!!ABC X Y AEM1\r\n");
}

TEST(KeeperBlock, SurvivesHugeAndBinaryInput) {
  std::string junk;
  unsigned seed = 12345;
  // Three million bytes come from a linear congruential step that keeps the top byte of the seed.
  // Conversion must finish with output no larger than twice the block.
  for (int i = 0; i < 3000000; ++i) {
    seed = seed * 1103515245u + 12345u;
    junk += static_cast<char>(seed >> 24);
  }
  std::string block;
  std::string clip = "==--==--==" + junk + "==--==--==";
  ASSERT_EQ(qb::FindScoreBlock(clip, block), qb::BlockScan::Found);
  std::string out = qb::ConvertScoreBlock(block);
  EXPECT_LE(out.size(), block.size() * 2);
  // 100000 bare line feeds contain no record, so they convert to nothing.
  std::string lines = std::string(100000, '\n');
  EXPECT_EQ(qb::ConvertScoreBlock(lines), "");
}

}  // namespace
