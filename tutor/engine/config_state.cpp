// The saved exercise state on the engine's own variables (kept apart from config.cpp so that
// the pure model links without the interpreter).
#include <random>

#include "tutor/engine/config.h"
#include "tutor/engine/script.h"

namespace qb {

std::string SaveExerciseState() {
  static std::mt19937 rng{std::random_device{}()};
  std::string digits;
  for (int k = 0; k < 39; ++k) digits += static_cast<char>('0' + rng() % 10);
  return ComposeExerciseState(Script.CurrentSet, &Script.IntVar['W'], Script.StrVar['s'], Script.StrVar['n'], Script.StrVar['l'], digits);
}

bool RestoreExerciseState(const std::string& value) {
  bool restored = false;
  char set = DecodeExerciseState(value, &Script.IntVar['W'], Script.StrVar['s'], Script.StrVar['n'], Script.StrVar['l'], &restored);
  if (set) Script.CurrentSet = set;
  return restored;
}

}  // namespace qb
