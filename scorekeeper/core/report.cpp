// The score report of the listed students and exercises, with the summary and bonus texts.
#include "scorekeeper/core/report.h"

#include <algorithm>
#include <cstdio>

#include "scorekeeper/core/codes.h"
#include "scorekeeper/core/collection.h"
#include "scorekeeper/core/import.h"
#include "scorekeeper/core/keeperstate.h"
#include "shared/core/files.h"
#include "shared/core/text.h"

namespace qb {

// Formats s/n with two decimals, taking each decimal digit with integer division and a remainder,
// so s=17, n=4 gives "4", then (170/4)%10=2 and (1700/4)%10=5, which makes "4.25". As a side
// effect it sets BonusField to the whole-number average minus ExpectedLevel. With n=0 the text is
// "0" and the bonus is -ExpectedLevel.
std::string AverageText(long s, long n) {
  std::string text;
  long b;
  if (n == 0) {
    text = "0";
    b = -ExpectedLevel;
  } else {
    // C++ remainders keep the sign of a negative sum, so both digits are written without their
    // minus sign. For example, s=-5, n=2 gives -2, then digits 5 and 0, which makes "-2.50".
    long tenths = (10 * s / n) % 10, hundredths = (100 * s / n) % 10;
    text = std::to_string(s / n) + "." + std::to_string(tenths < 0 ? -tenths : tenths) +
           std::to_string(hundredths < 0 ? -hundredths : hundredths);
    b = s / n - ExpectedLevel;
  }
  std::string bt = std::to_string(b);
  // A "+" is put in front when the bonus is not negative. The two leading blanks keep the field
  // apart from the text before it. With ExpectedLevel 3 and an average of 4, the field is "  +1".
  BonusField = (bt.find('-') == std::string::npos ? "  +" : "  ") + bt;
  // The field is cut to 5 characters, so a bonus of three or more digits loses its last digits.
  if (BonusField.size() > 5) BonusField.resize(5);
  return text;
}

// s is the score sum and d the count of exercises done. When exercises are selected, the average
// is taken over all SelectedCount of them, so undone selections count as zero. For example, s=15,
// d=2, k=3 gives "2 of 3 selected exercises done at 5.00 average:".
std::string SummaryLine(long s, long d) {
  std::string line;
  if (d == 0) {
    line = "no selected exercises done: " + std::to_string(-ExpectedLevel);
  } else if (SelectedCount > 0) {
    long k = SelectedCount;
    if (d != k) line = std::to_string(d) + " of " + std::to_string(k) + " selected exercise" + (k == 1 ? "" : "s") + " done";
    else if (d == 1) line = "the one selected exercise done";
    else line = "all " + std::to_string(d) + " selected exercise" + (d == 1 ? "" : "s") + " done";
    // AverageText runs before BonusField is read, because the + operands are joined left to right.
    // That order gives this line the bonus that the average itself sets.
    line += " at " + AverageText(s, k) + " average:" + BonusField;
  } else {
    line = std::to_string(d) + " exercise" + (d == 1 ? "" : "s") + " done at " + AverageText(s, d) + " average:" + BonusField;
  }
  // Only the first character is upper-cased, so "all 4 selected ..." becomes "All 4 selected ...".
  if (!line.empty()) line[0] = UpperAscii(line[0]);
  return line;
}

static const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};

// Returns the report text with CRLF line ends: a heading, the exercise entries wrapped into rows,
// then either one student's average or a row and average for each student plus a class average. An
// empty list 172 gives "" and a message.
std::string BuildReport(const ReportDate& date, bool writeFile) {
  if (ExerciseList.empty()) {
    KeeperSay("I have nothing to make a document about.");
    return "";
  }
  std::string text;
  auto line = [&text](const std::string& s) { text += s + "\r\n"; };
  // A month outside 1..12 is printed as January, so the table lookup stays in range.
  int month = date.Month >= 1 && date.Month <= 12 ? date.Month - 1 : 0;
  line("Quibbet Scores  -  " + std::to_string(date.Day) + " " + kMonths[month] + " " + std::to_string(date.Year));
  line("");
  if (OneStudentShown) line(SelectedStudent);
  else line(std::to_string(ExerciseList.size()) + " exercise" + (ExerciseList.size() > 1 ? "s" : ""));
  line("");
  // The row of entries, broken before an entry that would pass 75 characters.
  std::string row;
  long sum = 0, count = 0;
  for (const auto& entry : ExerciseList) {
    // A row is broken before an entry whose text plus its blank would pass 75 characters. A single
    // longer entry still fits on its own row.
    if (!row.empty() && row.size() + entry.size() + 1 > 75) {
      line(row);
      row.clear();
    }
    row += entry + " ";
    if (OneStudentShown) {
      static const std::string fakedMark = " > score faked!";
      // An entry ending in the faked mark counts as a score of -99 in the average.
      if (entry.size() >= fakedMark.size() && entry.compare(entry.size() - fakedMark.size(), fakedMark.size(), fakedMark) == 0) {
        sum += -99;
        ++count;
        continue;
      }
      // The score is the text after the last '=' and then after the last blank. For an entry
      // ending "= 7", the first step gives " 7" and the second gives "7". Values outside 0..100 or
      // text that is not a number are left out of the count.
      std::string tail = entry.substr(entry.rfind('=') == std::string::npos ? 0 : entry.rfind('=') + 1);
      tail = tail.substr(tail.rfind(' ') == std::string::npos ? 0 : tail.rfind(' ') + 1);
      long level = 0;
      if (ParseNumber(tail, level) && level >= 0 && level <= 100) {
        sum += level;
        ++count;
      }
    }
  }
  if (!row.empty()) line(row);
  if (OneStudentShown) {
    line("");
    std::string average = AverageText(sum, count);
    line("Average on " + std::to_string(count) + " exercises  >  " + average + BonusField);
  } else {
    line("");
    size_t longest = 0;
    // The width of the longest name, used to line up the score columns.
    for (const auto& name : StudentList) longest = std::max(longest, name.size());
    const bool scoreFile = IsScoreFilePath(ViewedFile);
    IniFile f;
    if (!scoreFile) f.Load(ViewedFile);
    long classSum = 0, classCount = 0, students = 0;
    const std::string keepSelected = SelectedStudent;
    for (const auto& name : StudentList) {
      std::string maxima, levels, verify;
      if (scoreFile) {
        // SelectedStudent is switched to each student before ReadScoreFile and is restored once
        // the loop ends.
        SelectedStudent = name;
        maxima = ReadScoreFile(ViewedFile, kReportMode);
      } else {
        levels = LoadLevels(f, ViewedFile, name, verify);
      }
      std::string out = name + std::string(longest - name.size(), ' ');
      long s = 0, n = 0;
      bool faked = false;
      for (const auto& entry : ExerciseList) {
        if (scoreFile) {
          int k = CodeNumber(entry);
          // Entries whose code has no number add no column in a score-file report.
          if (k == 0) continue;
          // The level is the digit character at the code's number in the returned maxima text.
          int level = maxima[k] - '0';
          char buf[8];
          std::snprintf(buf, sizeof buf, "%2d", level);
          out += buf;
          s += level;
          ++n;
        } else {
          long v = 0;
          // The exercise's column number comes from the sets section and must lie in 1..249. The
          // student's levels text holds one digit per column, with column 1 at index 0.
          bool column = ParseNumber(f.Get(kSetsSection, entry), v) && v >= 1 && v <= 249;
          int level = 0;
          if (column && v <= static_cast<long>(levels.size())) {
            int value = levels[v - 1] - '0';
            level = value >= 0 && value <= 100 ? value : 0;
          }
          // A '0' in the verify text at the column marks the score as faked: it counts as -99, and
          // a warning line follows the student's row.
          if (column && v < static_cast<long>(verify.size()) && verify[v - 1] == '0') {
            level = -99;
            faked = true;
          }
          out += " " + std::to_string(level);
          s += level;
          ++n;
        }
      }
      if (n > 0) {
        std::string avg = AverageText(s, n) + BonusField;
        while (avg.size() < 3) avg = " " + avg;
        line(out + "  > " + avg);
        classSum += s;
        classCount += n;
        ++students;
      } else {
        line(out + " No scores are listed.");
      }
      if (faked) line(" " + name + " faked the \"-99\" scores!");
    }
    SelectedStudent = keepSelected;
    if (students > 0) {
      line("");
      // The class average divides the sum of every counted score by their total count. It is not
      // an average of the students' averages, and students with no scores are left out.
      line("Average of " + std::to_string(students) + " students  >  " + AverageText(classSum, classCount));
    }
  }
  if (writeFile) WriteFileBytes(DataFolder + "Temp.txt", text);
  return text;
}

}  // namespace qb
