// The tutor's settings file: DataFolder + "QB.ini", section "Quibbet".
#pragma once
#include <string>

namespace qb {

std::string SettingsFile();
std::string ReadSetting(const std::string& key, const std::string& fallback);
// True only when the value is exactly "1".
bool ReadFlag(const std::string& key, const std::string& fallback);
// A failed write is ignored (defaults apply next time).
void WriteSetting(const std::string& key, const std::string& value);
void WriteFlag(const std::string& key, bool on);

}  // namespace qb
