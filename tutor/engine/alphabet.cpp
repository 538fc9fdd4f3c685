// Symbol alphabet conversions.
#include "tutor/engine/alphabet.h"

#include <cstring>

namespace qb {

bool PlainQuotes = false;

namespace {
// Parallel tables: typed key characters and their internal bytes. The first occurrence of a
// character decides, so the second ";" is never matched and both 0xC1 and 0xCE map back to ";".
const char kTypedTable[] = "!#&\\;;<>[|~";
const unsigned char kInternalTable[] = {0xC6, 0xC5, 0xC2, 0xE0, 0xC1, 0xCE,
                                        0xC7, 0xC4, 0xC8, 0xC3, 0xC0};
constexpr int kTableSize = 11;
}  // namespace

std::string TypedToSymbols(const std::string& text) {
  std::string out = text;
  for (char& ch : out) {
    for (int i = 0; i < kTableSize; ++i) {
      if (ch == kTypedTable[i]) {
        ch = static_cast<char>(kInternalTable[i]);
        break;
      }
    }
  }
  return out;
}

std::string SymbolsToTyped(const std::string& text) {
  std::string out = text;
  for (char& ch : out) {
    for (int i = 0; i < kTableSize; ++i) {
      if (static_cast<unsigned char>(ch) == kInternalTable[i]) {
        ch = kTypedTable[i];
        break;
      }
    }
  }
  return out;
}

std::string StripSpaces(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text)
    if (ch != ' ') out += ch;
  return out;
}

std::string StraightenQuotes(const std::string& text) {
  if (!PlainQuotes) return text;
  std::string out = text;
  for (char& ch : out) {
    switch (static_cast<unsigned char>(ch)) {
      case 0x91: case 0x92: ch = '\''; break;
      case 0x93: case 0x94: ch = '"'; break;
      case 0x96: case 0x97: ch = '-'; break;
      default: break;
    }
  }
  return out;
}

std::string IntToText(long long value) { return std::to_string(value); }

std::string RemoveUnderscores(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text)
    if (ch != '_') out += ch;
  return out;
}

}  // namespace qb
