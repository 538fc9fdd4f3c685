// What the lists of the main window show: the students and exercises of the viewed file, one
// student's scores, the code explanation, the exercise selection, erasing a student.
#include "scorekeeper/core/lists.h"

#include <algorithm>

#include "scorekeeper/core/codes.h"
#include "scorekeeper/core/collection.h"
#include "scorekeeper/core/import.h"
#include "scorekeeper/core/keeperstate.h"
#include "scorekeeper/core/report.h"
#include "scorekeeper/core/scoreline.h"
#include "shared/core/files.h"
#include "shared/core/text.h"

namespace qb {

// "S" holds one '0' or '1' per column, character c - 1 for column c; an empty value turns the
// selection off.
static void ApplyStoredSelection(const IniFile& collection) {
  std::string s = collection.Get(kMiscSection, "S");
  if (s.empty()) {
    SelectedCount = 0;
    return;
  }
  int flags = 0;
  std::fill(std::begin(SelectedColumns), std::end(SelectedColumns), false);
  for (int c = 1; c <= kMaxColumns && c <= static_cast<int>(s.size()); ++c) {
    SelectedColumns[c] = s[c - 1] == '1';
    flags += SelectedColumns[c];
  }
  // The stored flags only refresh the count while a selection is already active; a stored
  // selection never activates one by itself, though its columns are loaded.
  if (flags == 0) SelectedCount = 0;
  else if (SelectedCount > 0) SelectedCount = flags;
}

void LoadLists() {
  OneStudentShown = false;
  const std::string collectionPath = CollectionPath();
  if (ViewMode) {
    std::string file;
    // StudentSource may name the Score.qb itself, matched by a case-blind substring test plus
    // IsFile; otherwise it is taken as a folder or drive.
    if (UpperAscii(StudentSource).find("SCORE.QB") != std::string::npos && IsFile(StudentSource)) file = StudentSource;
    else {
      // The separator follows the one StudentSource already uses, so "D:" gives "D:\Score.qb" and
      // "/home/x" gives "/home/x/Score.qb".
      std::string sep = StudentSource.find('/') != std::string::npos ? "/" : "\\";
      std::string candidate = StudentSource;
      if (!candidate.empty() && candidate.back() != '\\' && candidate.back() != '/') candidate += sep;
      candidate += "Score.qb";
      if (!StudentSource.empty() && IsFile(candidate)) file = candidate;
    }
    if (file.empty()) {
      StudentList.clear();
      ExerciseList.clear();
      ViewedFile.clear();
      InfoLine = "No SCORE file";
      return;
    }
    ViewedFile = file;
    IniFile collection;
    // The collection is still read in view mode because the exercise selection is stored there.
    collection.Load(collectionPath);
    ApplyStoredSelection(collection);
    ReadScoreFile(file, kListMode);
    return;
  }
  ViewedFile = collectionPath;
  IniFile f;
  f.Load(collectionPath);
  ApplyStoredSelection(f);
  StudentList.clear();
  ExerciseList.clear();
  for (const auto& key : f.Keys(kNamesSection)) AddToList(StudentList, ProperCase(key));
  // The packed Exercises value marks with '0' each column whose exercise is hidden while no
  // selection is active.
  std::string exercises = UnpackDigits(f.Get(kMiscSection, "Exercises"));
  // When Exercises exists but no set columns do, the sets are built and saved first, so the loop
  // below has codes to list.
  if (!exercises.empty() && ColumnCount(f) == 0) {
    InitialiseSets(f);
    SaveCollection(f, collectionPath);
  }
  for (const auto& code : f.Keys(kSetsSection)) {
    long v = 0;
    bool valid = ParseNumber(f.Get(kSetsSection, code), v);
    if (SelectedCount == 0) {
      // Only valid columns 1..109 inside the Exercises string can be hidden; codes with an
      // unreadable column are still listed.
      if (!exercises.empty() && valid && v >= 1 && v <= 109 && v <= static_cast<long>(exercises.size()) &&
          exercises[v - 1] == '0')
        continue;
      AddToList(ExerciseList, code);
    } else if (valid && v >= 1 && v <= kMaxColumns && SelectedColumns[v]) {
      AddToList(ExerciseList, code);
    }
  }
}

void ShowOneStudent(const std::string& name) {
  if (name.empty() || StudentList.empty()) return;
  OneStudentShown = true;
  SelectedStudent = name;
  ExerciseList.clear();
  if (IsScoreFilePath(ViewedFile)) {
    ReadScoreFile(ViewedFile, kOneStudentMode);
    return;
  }
  IniFile f;
  f.Load(ViewedFile);
  std::string verify;
  std::string levels = LoadLevels(f, ViewedFile, name, verify);
  if (levels.empty()) return;
  long sum = 0, count = 0;
  for (const auto& code : f.Keys(kSetsSection)) {
    long v = -1;
    // Columns above 249 and values that are not numbers both count as invalid (-1).
    if (!ParseNumber(f.Get(kSetsSection, code), v) || v > 249) v = -1;
    int level = -1;
    if (v >= 1 && v <= static_cast<long>(levels.size()) && levels[v - 1] >= '1' && levels[v - 1] <= '9')
      level = levels[v - 1] - '0';
    if (SelectedCount > 0) {
      // With a selection active, a selected exercise with no score shows as 0, and an unselected
      // one becomes -2 and is hidden.
      if (level == -1) level = 0;
      if (v >= 1 && v <= kMaxColumns && !SelectedColumns[v]) level = -2;
    }
    // The count is taken before the faked check, so a faked score still counts toward it.
    if (level > 0) ++count;
    if (v >= 1 && v < static_cast<long>(verify.size()) && verify[v - 1] == '0') level = -99;
    // Codes of 60 or more characters are never listed.
    if (level == -1 || level == -2 || code.size() >= 60) continue;
    // For example, code "A1" in column 3 with levels "005..." gives levels[2] = '5' and the entry
    // "A1 = 5".
    std::string entry = code + " = " + std::to_string(level);
    if (level == -99) entry += " > score faked!";
    ExerciseList.push_back(entry);
    sum += level;
  }
  std::sort(ExerciseList.begin(), ExerciseList.end(), ListLess);
  InfoLine = name + "  -  " + SummaryLine(sum, count);
}

void ExplainCode(const std::string& entry) {
  // The code is the text before the first space, so "A1 = 5" gives "A1"; InfoLine is left
  // unchanged when no title is found.
  std::string code = entry.substr(0, entry.find(' '));
  std::string title = ExerciseTitle(code);
  if (!title.empty()) InfoLine = title;
}

static std::string SelectionText() {
  std::string s(kMaxColumns, '0');
  for (int c = 1; c <= kMaxColumns; ++c)
    if (SelectedColumns[c]) s[c - 1] = '1';
  return s;
}

// An empty highlight list re-activates the columns already held in SelectedColumns, such as after
// ShowAllExercises; otherwise the selection is rebuilt from the highlighted entries and stored in
// the collection.
bool SelectExercises(const std::vector<std::string>& highlighted) {
  SelectedCount = 0;
  const std::string path = CollectionPath();
  if (highlighted.empty()) {
    for (int c = 1; c <= kMaxColumns; ++c) SelectedCount += SelectedColumns[c];
  } else {
    std::fill(std::begin(SelectedColumns), std::end(SelectedColumns), false);
    IniFile f;
    f.Load(path);
    int n = 0;
    for (const auto& entry : highlighted) {
      if (++n > 1024) break;
      // Entries may be plain codes or "code = level" lines; "A1 = 5" is cut to "A1 " and then
      // trimmed to "A1".
      std::string code = entry.substr(0, entry.find('='));
      while (!code.empty() && code.back() == ' ') code.pop_back();
      int v = ColumnOf(f, code);
      if (v >= 1 && v <= kMaxColumns) SelectedColumns[v] = true;
    }
    for (int c = 1; c <= kMaxColumns; ++c) SelectedCount += SelectedColumns[c];
    f.Set(kMiscSection, "S", SelectedCount > 0 ? SelectionText() : "");
    SaveCollection(f, path);
  }
  if (SelectedCount > 0) return true;
  KeeperSay("To select just some exercises (for example, the ones you assigned), first use the settings that "
          "display the most exercises (show ALL EXERCISES from ALL STUDENTS and the INSTRUCTOR'S DATA FILE). "
          "Then hold down the CTRL key and click-highlight the exercises you want to select; you may have to "
          "click the scrollbars up and down to get to some of them. Then click SELECTED EXERCISES.");
  return false;
}

// Only the count is cleared: SelectedColumns is kept, so an empty-highlight SelectExercises can
// bring the same selection back.
void ShowAllExercises() { SelectedCount = 0; }

void EraseStudent(const std::string& name) {
  const std::string path = CollectionPath();
  IniFile f;
  f.Load(path);
  // Only the student's key in the names section is deleted, and the collection is saved at once.
  f.Delete(kNamesSection, name);
  SaveCollection(f, path);
}

}  // namespace qb
