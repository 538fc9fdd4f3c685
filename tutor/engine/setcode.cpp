// Scrambling and check values of the packed exercise sets.
#include "tutor/engine/setcode.h"

namespace qb {

std::string ScrambleSetText(const std::string& bytes) {
  std::string out = bytes;
  for (char& ch : out) ch = static_cast<char>(static_cast<unsigned char>(ch) ^ kSetScrambleKey);
  return out;
}

uint32_t SetCheckValue(const std::string& plain) {
  uint64_t sum = plain.size();
  for (size_t j = 0; j < plain.size(); ++j) {
    sum += static_cast<uint64_t>(j) * kSetCheckFactor + static_cast<unsigned char>(plain[j]) + kSetCheckAddend;
    while (sum >= kSetCheckBound) sum -= kSetCheckSubtrahend;
  }
  return static_cast<uint32_t>(sum);
}

}  // namespace qb
