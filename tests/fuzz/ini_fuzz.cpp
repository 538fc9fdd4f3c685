// Fuzz target: QB.ini as a user may have edited it. The text is parsed, written back and
// parsed again (the written form is stable), changed key by key, and read as the tutor reads
// it at start-up: the settings (each within its range), the level, the student's name and
// place, and the saved exercise state with its checksum. A state the tutor saved itself must
// restore the same variables.
#include "shared/core/profile.h"
#include "tests/fuzz/fuzz_support.h"
#include "tutor/engine/config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qbfuzz::FreshEngine();
  qb::IniFile ini;
  ini.Parse(qbfuzz::Bytes(data, size));
  const std::string written = ini.Text();
  qb::IniFile again;
  again.Parse(written);
  if (again.Text() != written) __builtin_trap();

  qb::ProfileRead read = [&](const std::string& key, const std::string& def) {
    return ini.Get(qb::kIniSection, key, def);
  };
  qb::IsFirstRunFile(read);
  qb::Settings s = qb::ReadSettings(read, true);
  if (s.Color < 1 || s.Color > 10 || s.Saturation < 1 || s.Saturation > 3 || s.AutoCheck < 1 || s.AutoCheck > 3)
    __builtin_trap();
  std::string level = qb::ReadLevel(read);
  if (level.size() != 1 || level[0] < '0' || level[0] > '9') __builtin_trap();
  qb::Identity who = qb::ReadIdentity(read);
  qb::CompleteOrClear(who);

  qb::Script.StrVar['s'] = level;
  qb::Script.StrVar['n'] = who.First;
  qb::Script.StrVar['l'] = who.Last;
  qb::RestoreExerciseState(read("Exercise", ""));

  // What the tutor saves on exit it restores at the next start, through the file.
  int32_t before[40];
  for (int k = 0; k < 40; ++k) before[k] = qb::Script.IntVar['W' + k];
  ini.Set(qb::kIniSection, "Exercise", qb::SaveExerciseState());
  ini.Set(qb::kIniSection, "Color", "3");
  ini.Delete(qb::kIniSection, "Touch");
  for (const std::string& key : ini.Keys(qb::kIniSection)) ini.Get(qb::kIniSection, key);
  qb::IniFile next;
  next.Parse(ini.Text());
  if (next.Get(qb::kIniSection, "Color") != "3") __builtin_trap();
  for (int k = 0; k < 40; ++k) qb::Script.IntVar['W' + k] = 0;
  // With no set loaded there is nothing to restore (and the state's first byte is a blank).
  if (qb::Script.CurrentSet < 'A' || qb::Script.CurrentSet > 'R') return 0;
  if (!qb::RestoreExerciseState(next.Get(qb::kIniSection, "Exercise"))) __builtin_trap();
  for (int k = 10; k <= 35; ++k)
    if (before[k] >= 1 && before[k] <= 199 && qb::Script.IntVar['W' + k] != before[k]) __builtin_trap();
  return 0;
}
