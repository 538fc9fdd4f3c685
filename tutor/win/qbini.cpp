// QB.ini access through the portable profile routines.
#include "tutor/win/qbini.h"

#include "shared/core/profile.h"
#include "tutor/win/appstate.h"

namespace qb {

// Plain concatenation; no separator is inserted between DataFolder and the file name.
std::string SettingsFile() { return DataFolder + kIniFileName; }

// With no data folder yet, every read returns the fallback without touching a file.
std::string ReadSetting(const std::string& key, const std::string& fallback) {
  if (DataFolder.empty()) return fallback;
  return IniRead(SettingsFile(), kIniSection, key, fallback);
}

// With no data folder, the write is silently dropped.
void WriteSetting(const std::string& key, const std::string& value) {
  if (DataFolder.empty()) return;
  IniWrite(SettingsFile(), kIniSection, key, value);
}

void WriteSettings(const std::vector<std::pair<std::string, std::string>>& values) {
  if (DataFolder.empty()) return;
  IniWriteMany(SettingsFile(), kIniSection, values);
}

// Both wrap the free functions above as the profile callable types.
ProfileRead SettingsReader() { return ReadSetting; }
ProfileWrite SettingsWriter() { return WriteSetting; }

}  // namespace qb
