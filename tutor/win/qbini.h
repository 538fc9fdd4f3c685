// The tutor's settings file: DataFolder + "QB.ini", section "Quibbet".
#pragma once
#include <string>

#include "tutor/engine/config.h"

namespace qb {

std::string SettingsFile();
std::string ReadSetting(const std::string& key, const std::string& fallback);
// A failed write is ignored (defaults apply next time).
void WriteSetting(const std::string& key, const std::string& value);
// The same bound as the callables of the settings model.
ProfileRead SettingsReader();
ProfileWrite SettingsWriter();

}  // namespace qb
