// Scrambling and check values of the packed exercise sets. qbtool pack (scramble, compute) and
// the tutor (unscramble, verify) share these constants; they must never change independently.
#pragma once
#include <cstdint>
#include <string>

namespace qb {

constexpr unsigned char kSetScrambleKey = 0xA7;
constexpr uint32_t kSetCheckFactor = 31;
constexpr uint32_t kSetCheckAddend = 17;
constexpr uint32_t kSetCheckBound = 2000000000u;
constexpr uint32_t kSetCheckSubtrahend = 1999999973u;

// XOR every byte with the key (its own inverse).
std::string ScrambleSetText(const std::string& bytes);
// Check value of the unscrambled text: starts at the length; each byte at 0-based position j
// adds j * factor + byte + addend; reaching the bound subtracts the subtrahend.
uint32_t SetCheckValue(const std::string& plain);

}  // namespace qb
