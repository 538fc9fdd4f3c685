// Fuzz target: judging by meaning on arbitrary text. The first byte picks the logic, the rest
// is the key and the answer split at the first newline, in typed notation. Whatever the text,
// the comparison ends, and a reported difference comes with a case to show; a formula is
// always the same as itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tutor/engine/alphabet.h"
#include "tutor/engine/meaning.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > 400) return 0;
  const qb::Logic logic = static_cast<qb::Logic>(data[0] % 5);
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  size_t cut = text.find('\n');
  std::string key = qb::TypedToSymbols(text.substr(0, cut));
  std::string answer = cut == std::string::npos ? key : qb::TypedToSymbols(text.substr(cut + 1));
  static const qb::LetterKey letters = qb::ParseLetterKey("A=Ann sings/Ann doesn't sing;F=is a fox/isn't a fox");
  qb::MeaningResult r = qb::CompareMeaning(key, answer, logic, letters, 20);
  if (r.Verdict == qb::Sameness::Differs && r.Case.empty()) __builtin_trap();
  if (qb::IsFormula(key, logic)) {
    qb::MeaningResult self = qb::CompareMeaning(key, key, logic, letters, 20);
    if (self.Verdict == qb::Sameness::Differs) __builtin_trap();
  }
  return 0;
}
