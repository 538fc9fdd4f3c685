// The score report of the listed students and exercises.
#pragma once
#include <string>

namespace qb {

std::string AverageText(long sum, long count);        // sets BonusField
std::string SummaryLine(long sum, long done);
struct ReportDate { int Day, Month, Year; };
// The report of the listed students and exercises (also written to DataFolder + "Temp.txt"
// when writeFile); empty with the message when list 172 is empty.
std::string BuildReport(const ReportDate& date, bool writeFile = true);

}  // namespace qb
