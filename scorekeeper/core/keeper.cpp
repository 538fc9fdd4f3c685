// Tallybet's core: collection files, reading score files, score blocks, reports, CSV.
#include "scorekeeper/core/keeper.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <unordered_set>

#include "scorekeeper/core/codes.h"
#include "shared/core/files.h"
#include "scorekeeper/core/scoreline.h"
#include "shared/core/scorerecord.h"
#include "shared/core/text.h"

namespace qb {

const char* const kKeeperTitle = " Tallybet (Quibbet's Score Processor)";

std::string DataFolder, CloudFolder, CollectionName, StudentSource;
// AverageText measures averages against this level: it puts the average minus this value into
// BonusField.
int ExpectedLevel = 7;
// Number of selected columns. 0 means no selection: all exercises are shown and averages use the
// exercises done.
int SelectedCount = 0;
// Indexed by column 1..kMaxColumns; element 0 is never used.
bool SelectedColumns[kMaxColumns + 1];
bool ViewMode = false;
bool OneStudentShown = false;
std::vector<std::string> StudentList, ExerciseList;
std::string SelectedStudent, InfoLine, BonusField, ViewedFile;
int ScoreLinesRead = 0, ScoreFilesFound = 0, FoldersSearched = 0;
std::string RecordingMessage;
// Raw lines that failed ScoreRecordPasses. ReadScoreFile appends to it, and RecordScoreFile clears
// it for each file.
std::vector<std::string> FakedLines;
// Set when a collection save fails; only KeeperReset clears it.
bool CollectionWriteFailed = false;
KeeperHooks Hooks;
// Messages queued while no Message hook is set.
std::vector<std::string> KeeperMessages;

static const char* const kSets = "Sets";
static constexpr uintmax_t kMaxScoreFileBytes = 64u << 20;
static const char* const kMisc = "Misc";
static const char* const kNames = "Names";

// Returns every global to its starting value, hooks included, so later calls start with no
// collection, no selection and empty lists.
void KeeperReset() {
  DataFolder.clear();
  CloudFolder.clear();
  CollectionName.clear();
  StudentSource.clear();
  ExpectedLevel = 7;
  SelectedCount = 0;
  std::fill(std::begin(SelectedColumns), std::end(SelectedColumns), false);
  ViewMode = false;
  OneStudentShown = false;
  StudentList.clear();
  ExerciseList.clear();
  SelectedStudent.clear();
  InfoLine.clear();
  BonusField.clear();
  ViewedFile.clear();
  ScoreLinesRead = ScoreFilesFound = FoldersSearched = 0;
  RecordingMessage.clear();
  FakedLines.clear();
  CollectionWriteFailed = false;
  Hooks = KeeperHooks{};
  KeeperMessages.clear();
}

static void Message(const std::string& text) {
  // Without a hook the text is queued in KeeperMessages rather than dropped.
  if (Hooks.Message) Hooks.Message(text);
  else KeeperMessages.push_back(text);
}

static void Pump() {
  if (Hooks.Pump) Hooks.Pump();
}

// ---------------------------------------------------------------- helpers

std::string PackDigits(std::string digits) {
  // Packs two digits into one byte as 48 + first + 10 * second, after padding an odd string with
  // '0'; a non-digit counts as 0. Example: "375" becomes "3750", giving bytes 121 and 53. Results
  // range over 48..147, so bytes above 127 occur.
  if (digits.size() % 2) digits += '0';
  std::string out;
  out.reserve(digits.size() / 2);
  for (size_t i = 0; i < digits.size(); i += 2) {
    int first = digits[i] - '0', second = digits[i + 1] - '0';
    if (first < 0 || first > 9) first = 0;
    if (second < 0 || second > 9) second = 0;
    out += static_cast<char>(48 + first + 10 * second);
  }
  return out;
}

std::string UnpackDigits(const std::string& stored) {
  // A 109-character all-digit value is taken as already unpacked and returned as it is.
  if (stored.size() == 109 &&
      std::all_of(stored.begin(), stored.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return stored;
  std::string out;
  out.reserve(stored.size() * 2);
  for (unsigned char b : stored) {
    // Each byte yields its low digit first: 121 gives 73, so "3" then "7". The result always has
    // an even length, so an odd string comes back with its padding '0'.
    if (b < 48 || b > 147) {  // not a packed pair: read as "00"
      out += "00";
      continue;
    }
    out += static_cast<char>('0' + (b - 48) % 10);
    out += static_cast<char>('0' + (b - 48) / 10);
  }
  return out;
}


std::string Plural(int n, const std::string& word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

bool ParseNumber(const std::string& text, long& value) {
  // Accepts an optional sign and digits, at most 11 characters in all. An empty string, a lone
  // sign or any other character fails and leaves value untouched.
  if (text.empty() || text.size() > 11) return false;
  size_t i = 0;
  bool negative = false;
  if (text[0] == '-' || text[0] == '+') {
    negative = text[0] == '-';
    i = 1;
  }
  if (i >= text.size()) return false;
  long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  value = negative ? -v : v;
  return true;
}

// Case-insensitive order, with plain byte order breaking ties, so names that differ only in case
// still have a fixed order.
static bool ListLess(const std::string& a, const std::string& b) {
  int c = CompareNames(a, b);
  return c != 0 ? c < 0 : a < b;
}

bool ListHas(const std::vector<std::string>& list, const std::string& item) {
  for (const auto& entry : list)
    if (CompareNames(entry, item) == 0) return true;
  return false;
}

void AddToList(std::vector<std::string>& list, const std::string& item) {
  // Keeps the list sorted and free of case-insensitive duplicates. The tie-break can put the
  // insertion point just after an equal name: with ["ABC"], inserting "abc" lands after "ABC"
  // because "ABC" < "abc", so the entry before is checked too.
  auto it = std::lower_bound(list.begin(), list.end(), item, ListLess);
  if (it != list.end() && CompareNames(*it, item) == 0) return;
  if (it != list.begin() && CompareNames(*(it - 1), item) == 0) return;
  list.insert(it, item);
}


static bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  // An empty prefix never matches, so with an empty CloudFolder, CloudForm leaves every path as it
  // is.
  return !prefix.empty() && text.size() >= prefix.size() &&
         UpperAscii(text.substr(0, prefix.size())) == UpperAscii(prefix);
}

// ---------------------------------------------------------------- collection file

std::string ExpandCloud(const std::string& name) {
  // The "[cloud] " prefix must match with its exact case, and it is replaced by the CloudFolder
  // text.
  if (name.compare(0, 8, "[cloud] ") == 0) return CloudFolder + name.substr(8);
  return name;
}

std::string CloudForm(const std::string& path) {
  // Inverse of ExpandCloud; here the folder is matched without regard to ASCII case.
  if (StartsWithNoCase(path, CloudFolder)) return "[cloud] " + path.substr(CloudFolder.size());
  return path;
}

std::string CollectionPath() {
  std::string name = CollectionName;
  // Adds ".qbo" unless the name already ends in it, in any case. A bare name with no separator or
  // drive colon is placed in DataFolder. Example: "class7" becomes DataFolder + "class7.qbo".
  if (name.size() < 4 || UpperAscii(name).compare(name.size() - 4, 4, ".QBO") != 0) name += ".qbo";
  if (name.find('\\') == std::string::npos && name.find(':') == std::string::npos &&
      name.find('/') == std::string::npos)
    name = DataFolder + name;
  return name;
}

std::vector<std::string> CollectionChoices(const std::string& datapath1, const std::string& datapath2) {
  std::vector<std::string> out;
  auto add = [&](const std::string& entry) {
    for (const auto& e : out)
      if (CompareNames(e, entry) == 0) return;
    out.push_back(entry);
  };
  // Entries come in this order: lowercased names from DataFolder, then full paths from datapath2,
  // from datapath1 (when it differs ignoring ASCII case) and from the cloud folder. Of
  // case-insensitively equal entries, the first is kept.
  for (const auto& name : ListFiles(DataFolder, ".QBO")) add(LowerAscii(name));
  auto addFolder = [&](std::string folder) {
    if (folder.empty()) return;
    char sep = folder.find('\\') != std::string::npos ? '\\' : '/';
    if (folder.back() != '\\' && folder.back() != '/') folder += sep;
    for (const auto& name : ListFiles(folder, ".QBO")) {
      std::string full = folder + name;
      // Paths under the cloud folder are listed in "[cloud] " form with their case kept; other
      // paths are lowercased.
      if (!CloudFolder.empty() && StartsWithNoCase(full, CloudFolder)) add(CloudForm(full));
      else add(LowerAscii(full));
    }
  };
  addFolder(datapath2);
  if (!datapath1.empty() && UpperAscii(datapath1) != UpperAscii(datapath2)) addFolder(datapath1);
  if (!CloudFolder.empty()) addFolder(CloudFolder);
  return out;
}

bool ValidateCollectionName() {
  StudentSource = TrimBlanks(StudentSource);
  // Trailing backslashes and blanks are removed, but never below three characters, so a drive root
  // like "C:\" keeps its backslash.
  while (StudentSource.size() >= 4 && (StudentSource.back() == '\\' || StudentSource.back() == ' '))
    StudentSource.pop_back();
  // An empty source clears both lists. In view mode it also fails, without a message.
  if (StudentSource.empty()) {
    StudentList.clear();
    ExerciseList.clear();
    if (ViewMode) return false;
  }
  CollectionName = ExpandCloud(TrimBlanks(CollectionName));
  if (CollectionName.empty()) {
    Message("Type a filename ending in \".qbo\" in the SCORE COLLECTION box!");
    return false;
  }
  return true;
}

int ColumnCount(const IniFile& f) {
  long n = 0;
  // 0 stands for a count that is missing, unreadable or out of range.
  if (!ParseNumber(f.Get(kMisc, "Number of sets"), n) || n < 1 || n > kMaxColumns) return 0;
  return static_cast<int>(n);
}

void InitialiseSets(IniFile& f) {
  std::string t;
  // Lays out the old-edition codes one to a column, code i in column i. "T" holds, for each
  // column, the byte 33 + code number, which ReadScoreFile reads back to map columns to codes.
  for (int i = 1; i <= kOldEditionCodes; ++i) {
    f.Set(kSets, KnownCodes[i], std::to_string(i));
    t += static_cast<char>(33 + i);
  }
  f.Set(kMisc, "Number of sets", "109");
  f.Set(kMisc, "T", t);
}

int ColumnOf(const IniFile& f, const std::string& code) {
  long v = 0;
  if (!ParseNumber(f.Get(kSets, code), v) || v < 1 || v > kMaxColumns) return 0;
  return static_cast<int>(v);
}

void BeginRecordRun(IniFile& f, RecordRun& run) {
  run.Exercises = UnpackDigits(f.Get(kMisc, "Exercises"));
  run.Columns = ColumnCount(f);
  // A collection with an Exercises record but no valid set count gets the old-edition layout
  // before any column is added, and new columns then number from 110.
  if (!run.Exercises.empty() && run.Columns == 0) {
    InitialiseSets(f);
    run.Columns = 109;
  }
}

void RecordLevel(IniFile& f, RecordRun& run, const std::string& name, const std::string& code, int k, char level) {
  int v;
  if (f.Has(kSets, code)) {
    long n = 0;
    // An existing column whose [Sets] value is outside 1..249 falls back to column 1.
    v = ParseNumber(f.Get(kSets, code), n) && n >= 1 && n <= 249 ? static_cast<int>(n) : 1;
  } else {
    // A new column. Columns stop at 249, where [Sets] values stay readable; a file that would
    // need more (only a damaged one can) records nothing further rather than reuse column 1.
    if (run.Columns + 1 > 249) return;
    // The new column's T byte stores code number k as k + 33, after T is padded with blanks up to
    // the new column. Example: code 150 in new column 110 sets the 110th byte to 183.
    v = ++run.Columns;
    f.Set(kMisc, "Number of sets", std::to_string(v));
    f.Set(kMisc, "Version", "1.0");
    f.Set(kSets, code, std::to_string(v));
    std::string t = f.Get(kMisc, "T");
    if (static_cast<int>(t.size()) < v) t.resize(v, ' ');
    t[v - 1] = static_cast<char>(k + 33);
    f.Set(kMisc, "T", t);
  }
  // Levels are unpacked, padded with '0' up to the column, and only ever raised; a lower or equal
  // level writes nothing.
  std::string levels = UnpackDigits(f.Get(kNames, name));
  if (static_cast<int>(levels.size()) < v) levels.resize(v, '0');
  if (levels[v - 1] < level) {
    levels[v - 1] = level;
    f.Set(kNames, name, PackDigits(levels));
  }
}

void MarkExerciseRecorded(IniFile& f, RecordRun& run, int k) {
  // Exercises is indexed by code number. Codes past its length are not marked, and an already
  // marked code writes nothing.
  if (static_cast<int>(run.Exercises.size()) >= k && run.Exercises[k - 1] != '1') {
    run.Exercises[k - 1] = '1';
    f.Set(kMisc, "Exercises", PackDigits(run.Exercises));
  }
}

static bool SaveCollection(IniFile& f, const std::string& path) {
  // An unchanged model is not written at all.
  if (!f.Dirty) return true;
  if (f.Save(path)) return true;
  // Save replaces the file atomically, so after a failure the file on disk still has its old
  // content; the flag and the message report the failure.
  CollectionWriteFailed = true;
  Message("I couldn't write the score collection file " + UpperAscii(path) +
          ". It still holds the scores it had before; check the disk and record again.");
  return false;
}

// Verification of ".INI" collection files: one check character per column computed from the
// name, the code, the key text "SKey" and the stored value.
static char IniCheckChar(const std::string& name, const std::string& code, const std::string& key, int value) {
  // Each string contributes its byte at position (value * 7 + 3) modulo its length, or 0 when
  // empty. The sum plus value, modulo 43, is offset from '0'. Example: value 5 with name "ANN"
  // picks index 38 % 3 = 2, the second "N".
  auto pick = [value](const std::string& s) -> int {
    return s.empty() ? 0 : static_cast<unsigned char>(s[(value * 7 + 3) % s.size()]);
  };
  return static_cast<char>(48 + (pick(name) + pick(code) + pick(key) + value) % 43);
}

static std::string SqueezeUpper(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return UpperAscii(out);
}

std::string LoadLevels(const IniFile& f, const std::string& viewedPath, const std::string& name, std::string& verify) {
  std::string levels = UnpackDigits(f.Get(kNames, name));
  // verify gets '1' for every column, with one more entry than the larger of the levels length and
  // kMaxColumns. Only a path that contains ".INI" anywhere, in any case, is checked.
  verify.assign(std::max<size_t>(levels.size(), kMaxColumns) + 1, '1');
  if (UpperAscii(viewedPath).find(".INI") != std::string::npos) {
    const std::string key = f.Get(kMisc, "SKey");
    const std::string checks = f.Get("Verify", name);
    const std::string squeezed = SqueezeUpper(name);
    for (const auto& code : f.Keys(kSets)) {
      int v = ColumnOf(f, code);
      if (v == 0 || v > static_cast<int>(levels.size())) continue;
      // Digit levels give 0..9. Other stored bytes can fall outside 0..100, and those columns are
      // not checked.
      int value = static_cast<unsigned char>(levels[v - 1]) - 48;
      if (value < 0 || value > 100) continue;
      char expected = IniCheckChar(squeezed, SqueezeUpper(code), key, value);
      // A missing or mismatched check character marks the column '0', which ShowOneStudent and
      // BuildReport show as -99.
      if (v > static_cast<int>(checks.size()) || checks[v - 1] != expected) verify[v - 1] = '0';
    }
  }
  return levels;
}

static bool IsScoreFilePath(const std::string& path) {
  std::string up = UpperAscii(path);
  // A ".QBO" collection does not end in ".QB", so it is never taken for a score file.
  return up.size() >= 3 && up.compare(up.size() - 3, 3, ".QB") == 0;
}

static void ApplyStoredSelection(const IniFile& collection) {
  std::string s = collection.Get(kMisc, "S");
  // An empty stored selection clears the count but leaves SelectedColumns as they were.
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
  // The stored flags are always loaded, but the count changes only when a selection is already
  // active; with SelectedCount at 0, all exercises stay shown.
  if (flags == 0) SelectedCount = 0;
  else if (SelectedCount > 0) SelectedCount = flags;
}

void LoadLists() {
  OneStudentShown = false;
  const std::string collectionPath = CollectionPath();
  if (ViewMode) {
    std::string file;
    // StudentSource may name the score file itself or a folder that holds Score.qb.
    if (UpperAscii(StudentSource).find("SCORE.QB") != std::string::npos && IsFile(StudentSource)) file = StudentSource;
    else {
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
    collection.Load(collectionPath);
    ApplyStoredSelection(collection);
    // In view mode the lists come from the score file, not from the collection.
    ReadScoreFile(file, kListMode);
    return;
  }
  ViewedFile = collectionPath;
  IniFile f;
  f.Load(collectionPath);
  ApplyStoredSelection(f);
  StudentList.clear();
  ExerciseList.clear();
  // Students are the [Names] keys in proper case; exercises are the [Sets] codes.
  for (const auto& key : f.Keys(kNames)) AddToList(StudentList, ProperCase(key));
  std::string exercises = UnpackDigits(f.Get(kMisc, "Exercises"));
  // This is the one place where loading the lists can write the collection: an Exercises record
  // without a set count gets the old layout, which is saved.
  if (!exercises.empty() && ColumnCount(f) == 0) {
    InitialiseSets(f);
    SaveCollection(f, collectionPath);
  }
  for (const auto& code : f.Keys(kSets)) {
    long v = 0;
    bool valid = ParseNumber(f.Get(kSets, code), v);
    // With no selection, old columns 1..109 whose Exercises digit is '0' are hidden. With a
    // selection, only selected columns are listed.
    if (SelectedCount == 0) {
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
  // Nothing happens without a name or while no students are listed.
  if (name.empty() || StudentList.empty()) return;
  OneStudentShown = true;
  SelectedStudent = name;
  ExerciseList.clear();
  // A score file is reread in one-student mode; a collection is read from its stored [Names]
  // levels.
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
  for (const auto& code : f.Keys(kSets)) {
    long v = -1;
    if (!ParseNumber(f.Get(kSets, code), v) || v > 249) v = -1;
    // Level -1 means not done, -2 means not selected, and -99 means the check failed. With a
    // selection, an undone selected exercise shows as 0 and so counts in the average through
    // SelectedCount.
    int level = -1;
    if (v >= 1 && v <= static_cast<long>(levels.size()) && levels[v - 1] >= '1' && levels[v - 1] <= '9')
      level = levels[v - 1] - '0';
    if (SelectedCount > 0) {
      if (level == -1) level = 0;
      if (v >= 1 && v <= kMaxColumns && !SelectedColumns[v]) level = -2;
    }
    if (level > 0) ++count;
    // A failed check overrides the level after it has been counted, and its -99 goes into the sum.
    if (v >= 1 && v < static_cast<long>(verify.size()) && verify[v - 1] == '0') level = -99;
    // Codes of 60 characters or more are left out.
    if (level == -1 || level == -2 || code.size() >= 60) continue;
    std::string entry = code + " = " + std::to_string(level);
    if (level == -99) entry += " > score faked!";
    ExerciseList.push_back(entry);
    sum += level;
  }
  std::sort(ExerciseList.begin(), ExerciseList.end(), ListLess);
  InfoLine = name + "  -  " + SummaryLine(sum, count);
}

void ExplainCode(const std::string& entry) {
  // The code is the entry text up to its first blank.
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

bool SelectExercises(const std::vector<std::string>& highlighted) {
  SelectedCount = 0;
  const std::string path = CollectionPath();
  // With nothing highlighted, the current flags are only recounted and the file is left untouched.
  // Otherwise the flags are rebuilt from the entries and stored as "S".
  if (highlighted.empty()) {
    for (int c = 1; c <= kMaxColumns; ++c) SelectedCount += SelectedColumns[c];
  } else {
    std::fill(std::begin(SelectedColumns), std::end(SelectedColumns), false);
    IniFile f;
    f.Load(path);
    int n = 0;
    for (const auto& entry : highlighted) {
      // At most 1024 entries are used.
      if (++n > 1024) break;
      // An entry may be "code = level" or a bare code; the code ends at "=", with trailing blanks
      // cut.
      std::string code = entry.substr(0, entry.find('='));
      while (!code.empty() && code.back() == ' ') code.pop_back();
      int v = ColumnOf(f, code);
      if (v >= 1 && v <= kMaxColumns) SelectedColumns[v] = true;
    }
    for (int c = 1; c <= kMaxColumns; ++c) SelectedCount += SelectedColumns[c];
    // An empty "S" records that nothing is selected.
    f.Set(kMisc, "S", SelectedCount > 0 ? SelectionText() : "");
    SaveCollection(f, path);
  }
  if (SelectedCount > 0) return true;
  Message("To select just some exercises (for example, the ones you assigned), first use the settings that "
          "display the most exercises (show ALL EXERCISES from ALL STUDENTS and the INSTRUCTOR'S DATA FILE). "
          "Then hold down the CTRL key and click-highlight the exercises you want to select; you may have to "
          "click the scrollbars up and down to get to some of them. Then click SELECTED EXERCISES.");
  return false;
}

void ShowAllExercises() { SelectedCount = 0; }

void EraseStudent(const std::string& name) {
  const std::string path = CollectionPath();
  IniFile f;
  f.Load(path);
  // Deleting the key makes a later key of the same name, if the file has one, visible in its
  // place.
  f.Delete(kNames, name);
  SaveCollection(f, path);
}

// ---------------------------------------------------------------- reading score files

static std::vector<std::string> SplitLines(const std::string& text) {
  // Same line-ending rules as IniFile::Parse, but blank lines are kept as empty strings.
  std::vector<std::string> lines;
  size_t start = 0;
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
  // Moves the first word to the end: "Ann Lee" becomes "Lee Ann".
  size_t blank = name.find(' ');
  if (blank == std::string::npos) return ProperCase(name);
  return ProperCase(name.substr(blank + 1) + " " + name.substr(0, blank));
}

std::string ReadScoreFile(const std::string& path, int mode) {
  // The selected student is captured once at entry and written back to SelectedStudent before the
  // summary.
  const std::string selected = SelectedStudent;
  // Highest level per code number 1..kKnownCodeCount, as a digit character; element 0 is unused.
  std::string maxima(kKnownCodeCount + 1, '0');
  const bool selection = SelectedCount > 0;
  const std::string collectionPath = CollectionPath();
  IniFile collection;
  collection.Load(collectionPath);
  // Selected columns of the collection, as code numbers.
  bool codeSelected[kKnownCodeCount + 1] = {};
  if (selection) {
    std::string t = collection.Get(kMisc, "T");
    for (int c = 1; c <= kMaxColumns && c <= static_cast<int>(t.size()); ++c) {
      // Each selected column's T byte minus 33 is its code number, which turns selected columns
      // into selected codes.
      int k = static_cast<unsigned char>(t[c - 1]) - 33;
      if (SelectedColumns[c] && k >= 1 && k <= kKnownCodeCount) codeSelected[k] = true;
    }
  }
  if (mode != kOneStudentMode) OneStudentShown = false;
  // Report mode leaves both lists alone because BuildReport and BuildCsv loop over them while
  // calling this function. List and record modes rebuild the student list.
  if (mode < 2) StudentList.clear();
  if (mode != kReportMode) ExerciseList.clear();
  RecordRun run;
  if (mode == kRecordMode) BeginRecordRun(collection, run);

  std::string text;
  // A score file holds a few hundred bytes per exercise; anything beyond 64 MB is not one.
  std::error_code sizeError;
  const auto size = std::filesystem::file_size(NativePath(path), sizeError);
  // When the size cannot be found, the read goes ahead and its own status decides.
  ReadStatus status = !sizeError && size > kMaxScoreFileBytes ? ReadStatus::Unreadable : ReadFileStatus(path, text);
  if (status != ReadStatus::Ok) {
    if (mode != kReportMode) {
      StudentList.clear();
      ExerciseList.clear();
    }
    // A missing file leaves InfoLine alone; any other failure is reported there.
    if (status != ReadStatus::NotFound) InfoLine = "I can't read the files!";
    RecordingMessage = "No SCORE file";
    return maxima;
  }

  std::string previous, firstStudent, firstSwapped;
  bool haveFirst = false;
  std::unordered_set<std::string> fakedSeen(FakedLines.begin(), FakedLines.end());
  for (const auto& raw : SplitLines(text)) {
    if (raw.empty()) continue;
    ++ScoreLinesRead;
    ScoreLine line;
    if (!SplitScoreLine(raw, line)) continue;
    std::string name = KeyName(ProperCase(line.Name));
    // In record mode the maxima restart at each change of student, so each run of consecutive
    // lines is tracked on its own. A student met again starts from '0', which does no harm because
    // RecordLevel only raises stored levels.
    if (mode == kRecordMode && name != previous) std::fill(maxima.begin(), maxima.end(), '0');
    previous = name;
    // The file's first student is kept for the recording summary.
    if ((mode == kRecordMode || mode == kOneStudentMode) && selection && !haveFirst) {
      haveFirst = true;
      firstStudent = name;
      firstSwapped = SwappedName(name);
    }
    // A line that fails the check is collected once per distinct text and is never scored. In
    // one-student mode only the selected student's failing lines are collected.
    if (!ScoreRecordPasses(raw)) {
      if (mode == kOneStudentMode && name != selected) continue;
      if (fakedSeen.insert(raw).second) FakedLines.push_back(raw);
      continue;
    }
    if ((mode == kOneStudentMode || mode == kReportMode) && name != selected) continue;
    int k = CodeNumber(line.Code);
    // Unknown codes and non-digit levels are skipped.
    if (k == 0 || line.Level < '0' || line.Level > '9') continue;
    if (mode != kListMode) {
      // Digit characters compare in numeric order, so only a rise is recorded in the collection.
      if (line.Level > maxima[k]) {
        maxima[k] = line.Level;
        if (mode == kRecordMode) RecordLevel(collection, run, name, line.Code, k, line.Level);
      }
      // Every valid line marks its exercise as recorded, even when its level is not higher.
      if (mode == kRecordMode) MarkExerciseRecorded(collection, run, k);
    }
    if (mode < 2) {
      AddToList(StudentList, name);
      if (!selection || codeSelected[k]) AddToList(ExerciseList, line.Code);
    }
  }
  if (mode == kRecordMode) SaveCollection(collection, collectionPath);
  // With a selection, every selected code is listed even when no line used it.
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
      // Without a selection, only codes done (above '0') count. With one, every selected code
      // counts, and undone ones count as 0.
      bool take = (ch > '0' && !selection) || (ch >= '0' && selection && codeSelected[k]);
      if (!take) continue;
      if (ch > '0') ++done;
      if (mode == kOneStudentMode) AddToList(ExerciseList, std::string(KnownCodes[k]) + " = " + ch);
      sum += ch - '0';
    }
    status_text = selected + " - " + SummaryLine(sum, done);
  }
  // Report mode returns before Pump and leaves InfoLine alone.
  if (mode == kReportMode) return maxima;
  Pump();
  if (mode == kRecordMode && selection && haveFirst) {
    std::string levels = UnpackDigits(collection.Get(kNames, firstStudent));
    long sum = 0, count = 0;
    // The summary covers the first student's stored levels in selected columns, whether or not
    // those levels came from this file.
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
  // At most 40 lines are listed; with 45, the message ends "(and 5 more)".
  const size_t shown = std::min<size_t>(FakedLines.size(), 40);
  for (size_t i = 0; i < shown; ++i) text += FakedLines[i] + "\n";
  if (FakedLines.size() > shown) text += "(and " + std::to_string(FakedLines.size() - shown) + " more)\n";
  return text;
}

bool RecordScoreFile(const std::string& scoreFile) {
  // Faked lines and the message start empty for each file, so the message covers this file only.
  FakedLines.clear();
  RecordingMessage.clear();
  // A missing file returns false before ViewedFile changes.
  if (!IsFile(scoreFile)) return false;
  ViewedFile = scoreFile;
  ReadScoreFile(scoreFile, kRecordMode);
  std::string faked = FakedScoresMessage();
  if (!faked.empty()) Message(faked);
  return true;
}

static std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  char last = folder.back();
  if (last == '\\' || last == '/') return folder + name;
  // A forward slash is used only when the folder has one and has no backslash.
  return folder + (folder.find('/') != std::string::npos && folder.find('\\') == std::string::npos ? "/" : "\\") + name;
}

static void SearchFolder(const std::string& folder, int depth) {
  // Folders more than 40 levels below the start are not visited.
  if (depth > 40) return;
  InfoLine = "Searching " + LowerAscii(folder);
  // The counters add up over the whole search and feed the summary in RecordSourceFiles.
  ++FoldersSearched;
  const std::string file = JoinPath(folder, "Score.qb");
  // A folder's own Score.qb is recorded before its subfolders are searched.
  if (IsFile(file)) {
    if (Hooks.FoundScoreFolder) Hooks.FoundScoreFolder(LowerAscii(folder));
    RecordScoreFile(file);
    Pump();
    ++ScoreFilesFound;
  }
  for (const auto& sub : ListFolders(JoinPath(folder, ""))) SearchFolder(JoinPath(folder, sub), depth + 1);
}

void RecordSourceFiles() {
  RecordingMessage.clear();
  // A source that is just a drive letter and colon, such as "D:", searches the whole drive;
  // anything else names a file or a folder.
  if (StudentSource.size() == 2 && StudentSource[1] == ':') {
    SearchFolder(StudentSource, 0);
    InfoLine = Plural(ScoreFilesFound, "score file") + " and " + Plural(ScoreLinesRead, "score") + " processed (" +
               Plural(FoldersSearched, "folder") + " searched on drive " + UpperAscii(StudentSource.substr(0, 1)) + ")";
    return;
  }
  std::string file = UpperAscii(StudentSource).find("SCORE.QB") != std::string::npos ? StudentSource
                                                                                     : JoinPath(StudentSource, "Score.qb");
  if (!IsFile(file)) {
    InfoLine = "No score file";
    return;
  }
  OneStudentShown = false;
  // Recording a single source switches to view mode.
  ViewMode = true;
  RecordScoreFile(file);
  // With a selection, RecordingMessage holds the first student's summary, and it is shown instead
  // of the score count.
  InfoLine = !RecordingMessage.empty() ? RecordingMessage
                                       : "I processed " + Plural(ScoreLinesRead, "score") + ".";
}

// ---------------------------------------------------------------- reports

std::string AverageText(long s, long n) {
  // Gives s/n with two truncated decimals, and sets BonusField to the whole-number average minus
  // ExpectedLevel, signed and cut to five characters. Example with ExpectedLevel 7: s = 23, n = 3
  // gives "7.66" and "  +0"; s = -99, n = 1 gives "-99.00" and "  -106" cut to "  -10"; n = 0
  // gives "0" and "  -7".
  std::string text;
  long b;
  if (n == 0) {
    text = "0";
    b = -ExpectedLevel;
  } else {
    // The remainder of a negative quotient is negative in C++, so its sign is dropped for the
    // decimals.
    long tenths = (10 * s / n) % 10, hundredths = (100 * s / n) % 10;
    text = std::to_string(s / n) + "." + std::to_string(tenths < 0 ? -tenths : tenths) +
           std::to_string(hundredths < 0 ? -hundredths : hundredths);
    b = s / n - ExpectedLevel;
  }
  std::string bt = std::to_string(b);
  BonusField = (bt.find('-') == std::string::npos ? "  +" : "  ") + bt;
  if (BonusField.size() > 5) BonusField.resize(5);
  return text;
}

std::string SummaryLine(long s, long d) {
  std::string line;
  if (d == 0) {
    line = "no selected exercises done: " + std::to_string(-ExpectedLevel);
  } else if (SelectedCount > 0) {
    long k = SelectedCount;
    if (d != k) line = std::to_string(d) + " of " + std::to_string(k) + " selected exercise" + (k == 1 ? "" : "s") + " done";
    else if (d == 1) line = "the one selected exercise done";
    else line = "all " + std::to_string(d) + " selected exercise" + (d == 1 ? "" : "s") + " done";
    line += " at " + AverageText(s, k) + " average:" + BonusField;
  } else {
    line = std::to_string(d) + " exercise" + (d == 1 ? "" : "s") + " done at " + AverageText(s, d) + " average:" + BonusField;
  }
  // The first letter is raised to upper case.
  if (!line.empty()) line[0] = UpperAscii(line[0]);
  return line;
}

static const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};

std::string BuildReport(const ReportDate& date, bool writeFile) {
  if (ExerciseList.empty()) {
    Message("I have nothing to make a document about.");
    return "";
  }
  std::string text;
  auto line = [&text](const std::string& s) { text += s + "\r\n"; };
  // An out-of-range month prints as January.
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
    // An entry starts a new row when adding it and its blank would pass 75 characters.
    if (!row.empty() && row.size() + entry.size() + 1 > 75) {
      line(row);
      row.clear();
    }
    row += entry + " ";
    // For one student, the level is the last word after the last "=", and a faked entry counts as
    // -99.
    if (OneStudentShown) {
      static const std::string fakedMark = " > score faked!";
      if (entry.size() >= fakedMark.size() && entry.compare(entry.size() - fakedMark.size(), fakedMark.size(), fakedMark) == 0) {
        sum += -99;
        ++count;
        continue;
      }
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
    // Names are padded to the longest one so that the level columns line up.
    for (const auto& name : StudentList) longest = std::max(longest, name.size());
    const bool scoreFile = IsScoreFilePath(ViewedFile);
    IniFile f;
    if (!scoreFile) f.Load(ViewedFile);
    long classSum = 0, classCount = 0, students = 0;
    const std::string keepSelected = SelectedStudent;
    for (const auto& name : StudentList) {
      std::string maxima, levels, verify;
      // For a score file, the file is reread for each student in report mode, with SelectedStudent
      // set to that name; the old value is restored after the loop.
      if (scoreFile) {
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
          if (k == 0) continue;
          int level = maxima[k] - '0';
          char buf[8];
          // Each level takes a two-character field.
          std::snprintf(buf, sizeof buf, "%2d", level);
          out += buf;
          s += level;
          ++n;
        } else {
          long v = 0;
          bool column = ParseNumber(f.Get(kSets, entry), v) && v >= 1 && v <= 249;
          int level = 0;
          if (column && v <= static_cast<long>(levels.size())) {
            int value = levels[v - 1] - '0';
            level = value >= 0 && value <= 100 ? value : 0;
          }
          // A failed check shows as -99 and adds a warning line after the student's row.
          if (column && v < static_cast<long>(verify.size()) && verify[v - 1] == '0') {
            level = -99;
            faked = true;
          }
          out += " " + std::to_string(level);
          s += level;
          ++n;
        }
      }
      // A student with no exercise cells does not count in the class average.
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
      // The class average is taken over all cells together, not over the students' averages.
      line("Average of " + std::to_string(students) + " students  >  " + AverageText(classSum, classCount));
    }
  }
  // When asked, the report is also saved as Temp.txt in DataFolder.
  if (writeFile) WriteFileBytes(DataFolder + "Temp.txt", text);
  return text;
}

static std::string CsvField(const std::string& value) {
  std::string v = value;
  // A cell starting like a formula is kept as text by spreadsheets when it starts with "'".
  if (!v.empty() && (v[0] == '=' || v[0] == '+' || v[0] == '-' || v[0] == '@' || v[0] == '\t' || v[0] == '\r'))
    v = "'" + v;
  // A field with a comma, quote or line break is quoted, with inner quotes doubled: a,"b" becomes
  // "a,""b""".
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
    // The code is the entry text up to its first blank or "=", so "code" and "code = 7" give the
    // same column; exact duplicates are dropped.
    std::string code = entry.substr(0, entry.find_first_of(" ="));
    if (!code.empty() && std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  }
  std::string csv = "Student";
  for (const auto& code : codes) csv += "," + CsvField(code);
  csv += "\r\n";
  const bool scoreFile = IsScoreFilePath(ViewedFile);
  IniFile f;
  if (!scoreFile) f.Load(ViewedFile);
  const std::string keepSelected = SelectedStudent;
  std::vector<std::string> students = StudentList;
  // When one student is shown, only that student gets a row.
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
        if (k) level = maxima[k];
      } else {
        int v = ColumnOf(f, code);
        if (v && v <= static_cast<int>(levels.size())) level = levels[v - 1];
      }
      csv += ",";
      // Levels 1..9 are written; 0 or any other value leaves the cell empty.
      if (level >= '1' && level <= '9') csv += level;
    }
    csv += "\r\n";
  }
  SelectedStudent = keepSelected;
  return csv;
}

}  // namespace qb
