// Reading students' score files: listing, recording into the collection, one student's and the
// report's readings, the tampered-line message, and the search of a whole drive.
#include "scorekeeper/core/import.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <unordered_set>

#include "scorekeeper/core/codes.h"
#include "scorekeeper/core/collection.h"
#include "scorekeeper/core/keeperstate.h"
#include "scorekeeper/core/lists.h"
#include "scorekeeper/core/report.h"
#include "scorekeeper/core/scoreline.h"
#include "shared/core/files.h"
#include "shared/core/scorerecord.h"
#include "shared/core/text.h"

namespace qb {

static constexpr uintmax_t kMaxScoreFileBytes = 64u << 20;

bool IsScoreFilePath(const std::string& path) {
  std::string up = UpperAscii(path);
  // Only a name ending in ".qb", in any case, counts: "Score.QB" does, "class.qbo" does not.
  return up.size() >= 3 && up.compare(up.size() - 3, 3, ".QB") == 0;
}

static std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Lines end at CR, LF or CR LF, with the pair counting as one break. "a\r\nb\n" gives "a" and
  // "b", and no empty line follows the last break.
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end;
    if (start < text.size() && text[start] == '\r') ++start;
    if (start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

// A student's name as a [Names] key: an INI key ends at its first "=" and a line starting with
// "[" or ";" is not a key, so those characters (from names the students typed) become "-";
// blanks at either end would be lost on reading, so they are trimmed.
static std::string KeyName(const std::string& name) {
  std::string key = TrimBlanks(name);
  for (char& c : key)
    if (c == '=') c = '-';
  if (!key.empty() && (key[0] == '[' || key[0] == ';')) key[0] = '-';
  return key;
}

static std::string SwappedName(const std::string& name) {
  // Moves the first word to the end, then applies ProperCase. "Lee Ann Smith" becomes "Ann Smith
  // Lee", and a one-word name is only case-adjusted.
  size_t blank = name.find(' ');
  if (blank == std::string::npos) return ProperCase(name);
  return ProperCase(name.substr(blank + 1) + " " + name.substr(0, blank));
}

std::string ReadScoreFile(const std::string& path, int mode) {
  const std::string selected = SelectedStudent;
  std::string maxima(kKnownCodeCount + 1, '0');
  const bool selection = SelectedCount > 0;
  const std::string collectionPath = CollectionPath();
  IniFile collection;
  collection.Load(collectionPath);
  // Selected columns of the collection, as code numbers.
  bool codeSelected[kKnownCodeCount + 1] = {};
  if (selection) {
    std::string t = collection.Get(kMiscSection, "T");
    for (int c = 1; c <= kMaxColumns && c <= static_cast<int>(t.size()); ++c) {
      int k = static_cast<unsigned char>(t[c - 1]) - 33;
      if (SelectedColumns[c] && k >= 1 && k <= kKnownCodeCount) codeSelected[k] = true;
    }
  }
  if (mode != kOneStudentMode) OneStudentShown = false;
  // StudentList is cleared only for modes below 2, and ExerciseList for every mode except report
  // mode.
  if (mode < 2) StudentList.clear();
  if (mode != kReportMode) ExerciseList.clear();
  RecordRun run;
  if (mode == kRecordMode) BeginRecordRun(collection, run);

  std::string text;
  // A score file holds a few hundred bytes per exercise; anything beyond 64 MB is not one.
  std::error_code sizeError;
  const auto size = std::filesystem::file_size(NativePath(path), sizeError);
  // The size limit applies only when the size could be read; otherwise ReadFileStatus decides. Any
  // failure returns maxima that are all '0'.
  ReadStatus status = !sizeError && size > kMaxScoreFileBytes ? ReadStatus::Unreadable : ReadFileStatus(path, text);
  if (status != ReadStatus::Ok) {
    if (mode != kReportMode) {
      StudentList.clear();
      ExerciseList.clear();
    }
    if (status != ReadStatus::NotFound) InfoLine = "I can't read the files!";
    RecordingMessage = "No SCORE file";
    return maxima;
  }

  std::string previous, firstStudent, firstSwapped;
  bool haveFirst = false;
  // Seeded from FakedLines, so a line already reported, in this call or an earlier one, is not
  // listed again.
  std::unordered_set<std::string> fakedSeen(FakedLines.begin(), FakedLines.end());
  for (const auto& raw : SplitLines(text)) {
    if (raw.empty()) continue;
    ++ScoreLinesRead;
    ScoreLine line;
    if (!SplitScoreLine(raw, line)) continue;
    std::string name = KeyName(ProperCase(line.Name));
    // In record mode the maxima cover one run of consecutive lines with the same name. A change of
    // name resets them, so each student's levels are compared afresh before RecordLevel raises the
    // collection.
    if (mode == kRecordMode && name != previous) std::fill(maxima.begin(), maxima.end(), '0');
    previous = name;
    if ((mode == kRecordMode || mode == kOneStudentMode) && selection && !haveFirst) {
      haveFirst = true;
      firstStudent = name;
      firstSwapped = SwappedName(name);
    }
    // Lines that fail ScoreRecordPasses go to FakedLines (in one-student mode only the selected
    // student's) and are never scored.
    if (!ScoreRecordPasses(raw)) {
      if (mode == kOneStudentMode && name != selected) continue;
      if (fakedSeen.insert(raw).second) FakedLines.push_back(raw);
      continue;
    }
    if ((mode == kOneStudentMode || mode == kReportMode) && name != selected) continue;
    int k = CodeNumber(line.Code);
    // Codes that CodeNumber does not know, and levels that are not a single digit, are skipped.
    if (k == 0 || line.Level < '0' || line.Level > '9') continue;
    if (mode != kListMode) {
      if (line.Level > maxima[k]) {
        maxima[k] = line.Level;
        // Only a level higher than this student's earlier lines reaches RecordLevel, but every
        // accepted line marks its exercise.
        if (mode == kRecordMode) RecordLevel(collection, run, name, line.Code, k, line.Level);
      }
      if (mode == kRecordMode) MarkExerciseRecorded(collection, run, k);
    }
    if (mode < 2) {
      AddToList(StudentList, name);
      if (!selection || codeSelected[k]) AddToList(ExerciseList, line.Code);
    }
  }
  if (mode == kRecordMode) SaveCollection(collection, collectionPath);
  // In list mode every selected code is listed, even when no line in the file has it.
  if (mode == kListMode && selection)
    for (int k = 1; k <= kKnownCodeCount; ++k)
      if (codeSelected[k]) AddToList(ExerciseList, KnownCodes[k]);

  std::string status_text;
  if (mode < 2) {
    status_text = Plural(static_cast<int>(ExerciseList.size()), "exercise");
  } else {
    SelectedStudent = selected;
    long sum = 0, done = 0;
    for (int k = 1; k <= kKnownCodeCount; ++k) {
      char ch = maxima[k];
      // Without a selection only exercises with a level above 0 count. With one, every selected
      // code counts, a 0 included, which adds to the total but not to "done".
      bool take = (ch > '0' && !selection) || (ch >= '0' && selection && codeSelected[k]);
      if (!take) continue;
      if (ch > '0') ++done;
      if (mode == kOneStudentMode) AddToList(ExerciseList, std::string(KnownCodes[k]) + " = " + ch);
      sum += ch - '0';
    }
    status_text = selected + " - " + SummaryLine(sum, done);
  }
  // Report mode returns here, without pumping messages or touching InfoLine.
  if (mode == kReportMode) return maxima;
  KeeperPump();
  if (mode == kRecordMode && selection && haveFirst) {
    std::string levels = UnpackDigits(collection.Get(kNamesSection, firstStudent));
    long sum = 0, count = 0;
    for (int c = 1; c <= 220 && c <= static_cast<int>(levels.size()) && c <= kMaxColumns; ++c)
      if (SelectedColumns[c] && levels[c - 1] >= '1' && levels[c - 1] <= '9') {
        sum += levels[c - 1] - '0';
        ++count;
      }
    RecordingMessage = firstSwapped + "\n\r\n\r" + SummaryLine(sum, count);
  }
  InfoLine = status_text;
  return maxima;
}

std::string FakedScoresMessage() {
  if (FakedLines.empty()) return "";
  std::string text = "These scores are faked (or perhaps\nmiswritten to the disk):\n\n";
  // At most 40 lines are shown and the rest are only counted: 45 faked lines show 40 lines and
  // "(and 5 more)".
  const size_t shown = std::min<size_t>(FakedLines.size(), 40);
  for (size_t i = 0; i < shown; ++i) text += FakedLines[i] + "\n";
  if (FakedLines.size() > shown) text += "(and " + std::to_string(FakedLines.size() - shown) + " more)\n";
  return text;
}

bool RecordScoreFile(const std::string& scoreFile) {
  // Faked lines and the recording message start empty for each file, so the message shown covers
  // this file only.
  FakedLines.clear();
  RecordingMessage.clear();
  if (!IsFile(scoreFile)) return false;
  ViewedFile = scoreFile;
  ReadScoreFile(scoreFile, kRecordMode);
  std::string faked = FakedScoresMessage();
  if (!faked.empty()) KeeperSay(faked);
  return true;
}

static std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  char last = folder.back();
  if (last == '\\' || last == '/') return folder + name;
  // A folder ending in a separator is joined directly. Otherwise '/' is used only for a folder
  // with slashes and no backslash, so "C:" and "Score.qb" give "C:\Score.qb".
  return folder + (folder.find('/') != std::string::npos && folder.find('\\') == std::string::npos ? "/" : "\\") + name;
}

static void SearchFolder(const std::string& folder, int depth) {
  // The start folder and 40 levels below it are searched; deeper folders are skipped.
  if (depth > 40) return;
  InfoLine = "Searching " + LowerAscii(folder);
  ++FoldersSearched;
  const std::string file = JoinPath(folder, "Score.qb");
  if (IsFile(file)) {
    if (Hooks.FoundScoreFolder) Hooks.FoundScoreFolder(LowerAscii(folder));
    RecordScoreFile(file);
    KeeperPump();
    ++ScoreFilesFound;
  }
  for (const auto& sub : ListFolders(JoinPath(folder, ""))) SearchFolder(JoinPath(folder, sub), depth + 1);
}

void RecordSourceFiles() {
  RecordingMessage.clear();
  // A two-character source ending in ":", such as "d:", is a drive. The whole drive is searched,
  // and the counts of files, scores and folders are reported.
  if (StudentSource.size() == 2 && StudentSource[1] == ':') {
    SearchFolder(StudentSource, 0);
    InfoLine = Plural(ScoreFilesFound, "score file") + " and " + Plural(ScoreLinesRead, "score") + " processed (" +
               Plural(FoldersSearched, "folder") + " searched on drive " + UpperAscii(StudentSource.substr(0, 1)) + ")";
    return;
  }
  // A source naming SCORE.QB, in any case, is the file itself; any other source is taken as a
  // folder holding Score.qb.
  std::string file = UpperAscii(StudentSource).find("SCORE.QB") != std::string::npos ? StudentSource
                                                                                     : JoinPath(StudentSource, "Score.qb");
  if (!IsFile(file)) {
    InfoLine = "No score file";
    return;
  }
  OneStudentShown = false;
  ViewMode = true;
  RecordScoreFile(file);
  InfoLine = !RecordingMessage.empty() ? RecordingMessage
                                       : "I processed " + Plural(ScoreLinesRead, "score") + ".";
}

}  // namespace qb
