// Tallybet's portable core: program-wide state, collection files, reading score files,
// the e-mail score block, reports and the CSV export. The Win32 window (scorekeeper/win)
// mirrors this state into its controls; qbtool and the tests drive it directly.
#pragma once
#include <string>
#include <vector>

#include "shared/core/profile.h"

namespace qb {

constexpr int kMaxColumns = 250;
extern const char* const kKeeperTitle;  // " Tallybet (Quibbet's Score Processor)"

// ---------------------------------------------------------------- program-wide state
extern std::string DataFolder;       // ends in "\" (or "/" natively); may be empty
extern std::string CloudFolder;      // desktop + "\Dropbox\QB\"
extern std::string CollectionName;   // as stored and shown ("[cloud] " form expanded by callers)
extern std::string StudentSource;    // folder, drive "X:" or path of a Score.qb
extern int ExpectedLevel;            // 0..9, default 7
extern int SelectedCount;            // > 0: a selection is active ("selected" radio checked)
extern bool SelectedColumns[kMaxColumns + 1];  // [1..250]
extern bool ViewMode;                // true: a student score file is viewed; false: the collection
extern bool OneStudentShown;         // the one-student flag ("one student" radio)
extern std::vector<std::string> StudentList;   // list 171 (kept sorted)
extern std::vector<std::string> ExerciseList;  // list 172 (kept sorted)
extern std::string SelectedStudent;  // the student selected in list 171, "" for none
extern std::string InfoLine;
extern std::string BonusField;
extern std::string ViewedFile;       // the file the lists show
extern int ScoreLinesRead, ScoreFilesFound, FoldersSearched;
extern std::string RecordingMessage; // set by a recording run with a selection active
extern std::vector<std::string> FakedLines;
extern bool CollectionWriteFailed;   // the last write of the collection file failed

// Outside world of the core (all optional).
struct KeeperHooks {
  void (*Message)(const std::string& text) = nullptr;   // message box with the program title
  void (*Pump)() = nullptr;                              // dispatch pending messages
  void (*FoundScoreFolder)(const std::string& folder) = nullptr;  // drive search found one
};
extern KeeperHooks Hooks;
// Messages shown while no Message hook is set (qbtool, tests).
extern std::vector<std::string> KeeperMessages;

void KeeperReset();

// ---------------------------------------------------------------- small helpers
std::string PackDigits(std::string digits);
std::string UnpackDigits(const std::string& stored);
std::string Plural(int n, const std::string& word);  // "1 student", "2 students"
// Strict decimal integer (optional sign, digits only); false otherwise.
bool ParseNumber(const std::string& text, long& value);
// Add to a sorted list unless an entry equal without regard to case is there.
void AddToList(std::vector<std::string>& list, const std::string& item);
bool ListHas(const std::vector<std::string>& list, const std::string& item);

// ---------------------------------------------------------------- collection file
// "[cloud] name" -> CloudFolder + name; anything else unchanged.
std::string ExpandCloud(const std::string& name);
// A path inside CloudFolder -> "[cloud] " + the rest; anything else unchanged.
std::string CloudForm(const std::string& path);
// CollectionName with ".qbo" added when missing and DataFolder in front of a bare name.
std::string CollectionPath();
// Files for the collection box: DataFolder's *.qbo (bare, lower case), then Datapath2,
// Datapath1 and CloudFolder ones (full lower-case path or "[cloud] " + name), no repeats.
std::vector<std::string> CollectionChoices(const std::string& datapath1, const std::string& datapath2);
// Trim the two box texts; false (with the message) when no collection is named.
bool ValidateCollectionName();

int ColumnCount(const IniFile& f);           // "Number of sets", 0 when invalid
void InitialiseSets(IniFile& f);
// Column of an exercise in [Sets], 0 when absent or invalid.
int ColumnOf(const IniFile& f, const std::string& code);

struct RecordRun {
  int Columns = 0;
  std::string Exercises;  // unpacked "Exercises"
};
void BeginRecordRun(IniFile& f, RecordRun& run);
// Steps 1-3 of recording a level (new column when needed; a higher level replaces a lower).
void RecordLevel(IniFile& f, RecordRun& run, const std::string& name, const std::string& code, int k, char level);
// Step 4: mark code number k as recorded in an older file's "Exercises".
void MarkExerciseRecorded(IniFile& f, RecordRun& run, int k);

// LevelString of a student; `verify` gets one flag character per column ('0' = faked).
std::string LoadLevels(const IniFile& f, const std::string& viewedPath, const std::string& name, std::string& verify);

// Load the lists from the viewed file (collection, or a student score file in ViewMode).
void LoadLists();
// Show one student's scores (list 172 and InfoLine); the name comes from list 171.
void ShowOneStudent(const std::string& name);
// InfoLine := the title of the code at the start of a list entry (unchanged when unknown).
void ExplainCode(const std::string& entry);
// Command 404 with the highlighted entries of list 172; false when nothing got selected
// (the message has been shown).
bool SelectExercises(const std::vector<std::string>& highlighted);
void ShowAllExercises();
// Delete a student's [Names] key and reload the lists.
void EraseStudent(const std::string& name);

// ---------------------------------------------------------------- reading score files
enum ReadMode { kListMode = 0, kRecordMode = 1, kOneStudentMode = 2, kReportMode = 3 };
// Read a score file; returns the 212 per-code maxima (index 1..212, '0'..'9').
std::string ReadScoreFile(const std::string& path, int mode);
// Record one score file into the collection (the Record command for a folder, 304 for each
// file of a drive search). Returns false when the file is missing.
bool RecordScoreFile(const std::string& scoreFile);
// Record a folder or a whole drive (StudentSource); InfoLine gets the outcome.
void RecordSourceFiles();
// The faked-scores message for FakedLines (empty when there are none).
std::string FakedScoresMessage();

// ---------------------------------------------------------------- reports
std::string AverageText(long sum, long count);        // sets BonusField
std::string SummaryLine(long sum, long done);
struct ReportDate { int Day, Month, Year; };
// The report of the listed students and exercises (also written to DataFolder + "Temp.txt"
// when writeFile); empty with the message when list 172 is empty.
std::string BuildReport(const ReportDate& date, bool writeFile = true);
// CSV of the listed students (rows) and exercises (columns): the level or empty.
std::string BuildCsv();

}  // namespace qb
