// Score collection files: names and places, the column table, recording levels, loading a
// student's levels, saving.
#include "scorekeeper/core/collection.h"

#include <algorithm>
#include <filesystem>

#include "scorekeeper/core/codes.h"
#include "scorekeeper/core/keeperstate.h"
#include "shared/core/files.h"
#include "shared/core/text.h"

namespace qb {

// ASCII case-insensitive prefix test that is false for an empty prefix, so an empty CloudFolder
// never matches every path.
static bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return !prefix.empty() && text.size() >= prefix.size() &&
         UpperAscii(text.substr(0, prefix.size())) == UpperAscii(prefix);
}

std::string ExpandCloud(const std::string& name) {
  // The marker is matched case-sensitively, with exactly one blank, as CloudForm writes it.
  // "[cloud] a.qbo" becomes CloudFolder + "a.qbo", while "[Cloud] a.qbo" stays as typed.
  if (name.compare(0, 8, "[cloud] ") == 0) return CloudFolder + name.substr(8);
  return name;
}

std::string CloudForm(const std::string& path) {
  if (StartsWithNoCase(path, CloudFolder)) return "[cloud] " + path.substr(CloudFolder.size());
  return path;
}

std::string CollectionPath() {
  std::string name = CollectionName;
  // The extension test ignores case, so "Class.QBO" is kept as it is and "class" becomes
  // "class.qbo". A name with no "\", "/" or ":" is bare and goes into DataFolder, so "class" ends
  // as DataFolder + "class.qbo".
  if (name.size() < 4 || UpperAscii(name).compare(name.size() - 4, 4, ".QBO") != 0) name += ".qbo";
  if (name.find('\\') == std::string::npos && name.find(':') == std::string::npos &&
      name.find('/') == std::string::npos)
    name = DataFolder + name;
  return name;
}

std::vector<std::string> CollectionChoices(const std::string& datapath1, const std::string& datapath2) {
  std::vector<std::string> out;
  // A name is dropped when CompareNames returns 0 for an entry already listed. The earliest source
  // therefore wins: DataFolder, then datapath2, datapath1 and CloudFolder.
  auto add = [&](const std::string& entry) {
    for (const auto& e : out)
      if (CompareNames(e, entry) == 0) return;
    out.push_back(entry);
  };
  for (const auto& name : ListFiles(DataFolder, ".QBO")) add(LowerAscii(name));
  auto addFolder = [&](std::string folder) {
    if (folder.empty()) return;
    char sep = folder.find('\\') != std::string::npos ? '\\' : '/';
    if (folder.back() != '\\' && folder.back() != '/') folder += sep;
    for (const auto& name : ListFiles(folder, ".QBO")) {
      std::string full = folder + name;
      // Cloud files are listed in the "[cloud] " form, which ExpandCloud turns back into a path,
      // and keep their case. All other paths are lower-cased.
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
  // Trailing backslashes and blanks are removed only while at least four characters remain. A
  // drive root "C:\" keeps its backslash, while "C:\Class\" becomes "C:\Class".
  while (StudentSource.size() >= 4 && (StudentSource.back() == '\\' || StudentSource.back() == ' '))
    StudentSource.pop_back();
  if (StudentSource.empty()) {
    StudentList.clear();
    ExerciseList.clear();
    // With no source both lists are emptied. In view mode that ends validation without a message;
    // otherwise the collection name is still checked.
    if (ViewMode) return false;
  }
  CollectionName = ExpandCloud(TrimBlanks(CollectionName));
  if (CollectionName.empty()) {
    KeeperSay("Type a filename ending in \".qbo\" in the SCORE COLLECTION box!");
    return false;
  }
  return true;
}

int ColumnCount(const IniFile& f) {
  long n = 0;
  if (!ParseNumber(f.Get(kMiscSection, "Number of sets"), n) || n < 1 || n > kMaxColumns) return 0;
  return static_cast<int>(n);
}

void InitialiseSets(IniFile& f) {
  std::string t;
  for (int i = 1; i <= kOldEditionCodes; ++i) {
    f.Set(kSetsSection, KnownCodes[i], std::to_string(i));
    // Column i records code number i in "T" as character 33 + i, which ReadScoreFile undoes by
    // subtracting 33. Column 1 (AEM) gets character 34.
    t += static_cast<char>(33 + i);
  }
  f.Set(kMiscSection, "Number of sets", "109");
  f.Set(kMiscSection, "T", t);
}

int ColumnOf(const IniFile& f, const std::string& code) {
  long v = 0;
  if (!ParseNumber(f.Get(kSetsSection, code), v) || v < 1 || v > kMaxColumns) return 0;
  return static_cast<int>(v);
}

void BeginRecordRun(IniFile& f, RecordRun& run) {
  run.Exercises = UnpackDigits(f.Get(kMiscSection, "Exercises"));
  run.Columns = ColumnCount(f);
  // A file with an "Exercises" entry but no valid column count gets the 109-column table of the
  // earlier codes before anything is recorded.
  if (!run.Exercises.empty() && run.Columns == 0) {
    InitialiseSets(f);
    run.Columns = 109;
  }
}

void RecordLevel(IniFile& f, RecordRun& run, const std::string& name, const std::string& code, int k, char level) {
  int v;
  if (f.Has(kSetsSection, code)) {
    long n = 0;
    v = ParseNumber(f.Get(kSetsSection, code), n) && n >= 1 && n <= 249 ? static_cast<int>(n) : 1;
  } else {
    // A new column. Columns stop at 249, where [Sets] values stay readable; a file that would
    // need more (only a damaged one can) records nothing further rather than reuse column 1.
    if (run.Columns + 1 > 249) return;
    v = ++run.Columns;
    f.Set(kMiscSection, "Number of sets", std::to_string(v));
    f.Set(kMiscSection, "Version", "1.0");
    f.Set(kSetsSection, code, std::to_string(v));
    // "T" is padded with blanks so that its character v - 1 exists, and code number k is stored as
    // k + 33. Code 5 given new column 3 writes character 38 at index 2.
    std::string t = f.Get(kMiscSection, "T");
    if (static_cast<int>(t.size()) < v) t.resize(v, ' ');
    t[v - 1] = static_cast<char>(k + 33);
    f.Set(kMiscSection, "T", t);
  }
  std::string levels = UnpackDigits(f.Get(kNamesSection, name));
  // Missing columns read as '0', and a stored level only rises. Recording 5 over a stored 7
  // changes nothing, while 7 over 5 rewrites the packed string.
  if (static_cast<int>(levels.size()) < v) levels.resize(v, '0');
  if (levels[v - 1] < level) {
    levels[v - 1] = level;
    f.Set(kNamesSection, name, PackDigits(levels));
  }
}

void MarkExerciseRecorded(IniFile& f, RecordRun& run, int k) {
  // Only files whose "Exercises" string reaches position k are marked, and the entry is set only
  // when the flag actually changes.
  if (static_cast<int>(run.Exercises.size()) >= k && run.Exercises[k - 1] != '1') {
    run.Exercises[k - 1] = '1';
    f.Set(kMiscSection, "Exercises", PackDigits(run.Exercises));
  }
}

bool SaveCollection(IniFile& f, const std::string& path) {
  if (!f.Dirty) return true;
  if (f.Save(path)) return true;
  CollectionWriteFailed = true;
  KeeperSay("I couldn't write the score collection file " + UpperAscii(path) +
          ". It still holds the scores it had before; check the disk and record again.");
  return false;
}

// Verification of ".INI" collection files: one check character per column computed from the
// name, the code, the key text "SKey" and the stored value.
static char IniCheckChar(const std::string& name, const std::string& code, const std::string& key, int value) {
  auto pick = [value](const std::string& s) -> int {
    // Each string adds its character at index (value * 7 + 3) modulo its length, or 0 when it is
    // empty. For value 2 that is index 17 modulo the length.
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
  std::string levels = UnpackDigits(f.Get(kNamesSection, name));
  // Every column starts flagged '1'. The string covers at least kMaxColumns + 1 columns even when
  // the student has fewer levels.
  verify.assign(std::max<size_t>(levels.size(), kMaxColumns) + 1, '1');
  // Only paths containing ".INI" anywhere are checked; for any other file every flag stays '1'.
  if (UpperAscii(viewedPath).find(".INI") != std::string::npos) {
    const std::string key = f.Get(kMiscSection, "SKey");
    const std::string checks = f.Get("Verify", name);
    const std::string squeezed = SqueezeUpper(name);
    for (const auto& code : f.Keys(kSetsSection)) {
      int v = ColumnOf(f, code);
      if (v == 0 || v > static_cast<int>(levels.size())) continue;
      int value = static_cast<unsigned char>(levels[v - 1]) - 48;
      if (value < 0 || value > 100) continue;
      char expected = IniCheckChar(squeezed, SqueezeUpper(code), key, value);
      // A column fails when the student's "Verify" entry is too short to hold its check character
      // or holds a different one. Columns the student has no level for, or whose value lies
      // outside 0..100, keep '1'.
      if (v > static_cast<int>(checks.size()) || checks[v - 1] != expected) verify[v - 1] = '0';
    }
  }
  return levels;
}

}  // namespace qb
