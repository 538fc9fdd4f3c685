// Scrambling and check values of the packed exercise sets. qbtool pack (scramble, compute) and
// the tutor (unscramble, verify) share these constants; they must never change independently.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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


namespace qb {

// ---- set sources (resources/sets/X.qbs): UTF-8 text with LF line ends
// Each character stands for one byte of the alphabet: Windows-1252 characters for themselves,
// and, for readability, these signs for their symbol bytes:
//   ∼ C0  ∴ C1  ⋅ C2  ∨ C3  ⊃ C4  ≡ C5  ∃ C6  ◇ C7  □ C8  ≠ E0
//   │ D3  ├ D4  ┬ D5  ┤ D6  ┌ D7  ┼ D8  ┐ D9  └ DA  ┴ DB  ┘ DC  ─ DD  ═ DE  ━ E1  ▶ E2  ◀ E3
// One line in the spelling of set sources (UTF-8 with the signs above) to the alphabet's bytes;
// false when it is not UTF-8 or holds a character without a byte.
bool SourceLineToBytes(const std::string& utf8, std::string& bytes);
// A line "@include NAME" is replaced by the lines of the source NAME (same folder or below).
constexpr int kMaxSetTextBytes = 65535;  // label positions are 16-bit
using ReadSourceFn = std::function<bool(const std::string& name, std::string& contents)>;
// Turns a set source into the set text (CR LF line ends). False with a one-line message
// ("NAME:LINE: problem") on a bad character, a missing include, include loops or an oversize text.
bool BuildSetText(const std::string& name, const ReadSourceFn& read, std::string& text,
                  std::string& error);
// Where a line of a set text came from: the source name (as given to BuildSetText or named by
// "@include") and its 1-based line there.
struct SourcePlace {
  std::string File;
  int Line = 0;
};
// As above, and the place of every line of the text: line n (from 1) at places[n - 1].
bool BuildSetText(const std::string& name, const ReadSourceFn& read, std::string& text,
                  std::string& error, std::vector<SourcePlace>& places);
// The bytes of a "QB" resource: the scrambled text and one end byte (0) after it.
std::string PackSetResource(const std::string& text);
// Inverse of PackSetResource as the tutor reads it: unscrambled bytes up to the first zero byte.
std::string UnpackSetResource(const std::string& resource);
// Expected check value of a set that is not in the program: no text can produce it.
constexpr uint32_t kNoSetCheck = 0xFFFFFFFFu;

}  // namespace qb
