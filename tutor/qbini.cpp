// QB.ini access through the portable profile routines.
#include "tutor/qbini.h"

#include "shared/core/profile.h"
#include "tutor/mainwindow.h"

namespace qb {

namespace {
// Every key this file reads or writes lives under this one section name.
const char kSection[] = "Quibbet";
}

std::string SettingsFile() { return DataFolder + "QB.ini"; }

std::string ReadSetting(const std::string& key, const std::string& fallback) {
  // With no data folder the file is never touched and the fallback comes back unchanged.
  if (DataFolder.empty()) return fallback;
  return ProfileRead(SettingsFile(), kSection, key, fallback);
}

bool ReadFlag(const std::string& key, const std::string& fallback) {
  // A missing key yields the fallback, which faces the same exact "1" test.
  return ReadSetting(key, fallback) == "1";
}

void WriteSetting(const std::string& key, const std::string& value) {
  // Without a data folder the write is silently dropped.
  if (DataFolder.empty()) return;
  ProfileWrite(SettingsFile(), kSection, key, value);
}

void WriteFlag(const std::string& key, bool on) { WriteSetting(key, on ? "1" : "0"); }

}  // namespace qb
