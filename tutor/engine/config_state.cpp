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
  return ComposeExerciseState(CurrentSet, &IntVar['W'], StrVar['s'], StrVar['n'], StrVar['l'], digits);
}

bool RestoreExerciseState(const std::string& value) {
  bool restored = false;
  char set = DecodeExerciseState(value, &IntVar['W'], StrVar['s'], StrVar['n'], StrVar['l'], &restored);
  if (set) CurrentSet = set;
  return restored;
}

}  // namespace qb
