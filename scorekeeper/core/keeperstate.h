// Tallybet's core state: what the main window shows and where the files are, the hooks to the
// outside world, the one reset, and small helpers of the core's files.
#pragma once
#include <string>
#include <vector>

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
// The order of the lists: names without regard to case, then byte order.
bool ListLess(const std::string& a, const std::string& b);
// Add to a sorted list unless an entry equal without regard to case is there.
void AddToList(std::vector<std::string>& list, const std::string& item);
bool ListHas(const std::vector<std::string>& list, const std::string& item);

// For the core's own files: a message through the hook (or into KeeperMessages), and a pump of
// pending window messages during long runs.
void KeeperSay(const std::string& text);
void KeeperPump();

}  // namespace qb
