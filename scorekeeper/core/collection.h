// Score collection files (".qbo", an INI file): where the current one is, the files the
// collection box offers, the column table of [Sets], recording levels into [Names], loading a
// student's levels, and saving.
#pragma once
#include <string>
#include <vector>

#include "shared/core/profile.h"

namespace qb {

inline constexpr const char* kSetsSection = "Sets";    // code = column
inline constexpr const char* kMiscSection = "Misc";    // "Number of sets", "T", "S", "Exercises", ...
inline constexpr const char* kNamesSection = "Names";  // student = packed levels, one per column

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
// Record a level: the code gets a new column when it has none; a higher level replaces a lower.
void RecordLevel(IniFile& f, RecordRun& run, const std::string& name, const std::string& code, int k, char level);
// Mark code number k as recorded in an older file's "Exercises".
void MarkExerciseRecorded(IniFile& f, RecordRun& run, int k);

// LevelString of a student; `verify` gets one flag character per column ('0' = faked).
std::string LoadLevels(const IniFile& f, const std::string& viewedPath, const std::string& name, std::string& verify);
// Write the collection when it changed; on failure the message, CollectionWriteFailed, false.
bool SaveCollection(IniFile& f, const std::string& path);

}  // namespace qb
