// The tutor's settings file: DataFolder + "QB.ini", section "Quibbet".
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tutor/engine/config.h"

namespace qb {

std::string SettingsFile();
std::string ReadSetting(const std::string& key, const std::string& fallback);
// A failed write is ignored (defaults apply next time).
void WriteSetting(const std::string& key, const std::string& value);
// Several keys with one rewrite of the file (failure ignored as above).
void WriteSettings(const std::vector<std::pair<std::string, std::string>>& values);
// The same bound as the callables of the settings model.
ProfileRead SettingsReader();
ProfileWrite SettingsWriter();

}  // namespace qb
