// CSV export of the listed students and exercises for a grade book.
#include "scorekeeper/core/export.h"

#include <algorithm>

#include "scorekeeper/core/codes.h"
#include "scorekeeper/core/collection.h"
#include "scorekeeper/core/import.h"
#include "scorekeeper/core/keeperstate.h"
#include "shared/core/text.h"

namespace qb {

static std::string CsvField(const std::string& value) {
  std::string v = value;
  // A cell starting like a formula is kept as text by spreadsheets when it starts with "'".
  if (!v.empty() && (v[0] == '=' || v[0] == '+' || v[0] == '-' || v[0] == '@' || v[0] == '\t' || v[0] == '\r'))
    v = "'" + v;
  // Quoting is needed only for a comma, a quote or a line break. Inner quotes are doubled, so a"b
  // is written as "a""b".
  if (v.find_first_of(",\"\r\n") == std::string::npos) return v;
  std::string out = "\"";
  for (char c : v) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string BuildCsv() {
  std::vector<std::string> codes;
  for (const auto& entry : ExerciseList) {
    // The code is the entry up to its first blank or "=", so "AEM = 7" from the one-student view
    // gives "AEM". Repeats are dropped.
    std::string code = entry.substr(0, entry.find_first_of(" ="));
    if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  }
  std::string csv = "Student";
  for (const auto& code : codes) csv += "," + CsvField(code);
  csv += "\r\n";
  const bool scoreFile = IsScoreFilePath(ViewedFile);
  IniFile f;
  if (!scoreFile) f.Load(ViewedFile);
  // ReadScoreFile reads only SelectedStudent's lines, so the loop sets that name for each row, and
  // the user's choice is put back after the loop.
  const std::string keepSelected = SelectedStudent;
  std::vector<std::string> students = StudentList;
  if (OneStudentShown && !SelectedStudent.empty()) students = {SelectedStudent};
  for (const auto& name : students) {
    csv += CsvField(name);
    std::string maxima, levels, verify;
    if (scoreFile) {
      SelectedStudent = name;
      maxima = ReadScoreFile(ViewedFile, kReportMode);
    } else {
      levels = LoadLevels(f, ViewedFile, name, verify);
    }
    for (const auto& code : codes) {
      char level = '0';
      if (scoreFile) {
        int k = CodeNumber(code);
        // A score file's maxima are indexed by code number, while a collection's levels are
        // indexed by column.
        if (k) level = maxima[k];
      } else {
        int v = ColumnOf(f, code);
        if (v && v <= static_cast<int>(levels.size())) level = levels[v - 1];
      }
      csv += ",";
      // Levels other than '1'..'9', including '0' for no score, leave the cell empty.
      if (level >= '1' && level <= '9') csv += level;
    }
    csv += "\r\n";
  }
  SelectedStudent = keepSelected;
  return csv;
}

}  // namespace qb
