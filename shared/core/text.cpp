// Text helpers (see text.h).
#include "shared/core/text.h"

#include <algorithm>

namespace qb {

std::string UpperAscii(std::string text) {
  for (char& c : text) c = UpperAscii(c);
  return text;
}

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return text;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

static bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Trim strips only spaces and tabs, so CR and LF at either end stay; TrimBlanks strips spaces
// alone.
std::string Trim(const std::string& text) {
  size_t a = 0, b = text.size();
  while (a < b && IsBlank(text[a])) ++a;
  while (b > a && IsBlank(text[b - 1])) --b;
  return text.substr(a, b - a);
}

std::string TrimBlanks(const std::string& text) {
  size_t a = text.find_first_not_of(' ');
  if (a == std::string::npos) return std::string();
  size_t b = text.find_last_not_of(' ');
  return text.substr(a, b - a + 1);
}

// Folding moves A-Z and the Latin-1 range 0xC0-0xDE, except 0xD7, up by 32 to the lower-case form,
// so profile names match without regard to case in both ranges.
unsigned char FoldByte(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  return c;
}

std::string FoldName(const std::string& name) {
  std::string out = name;
  for (char& c : out) c = static_cast<char>(FoldByte(static_cast<unsigned char>(c)));
  return out;
}

// Comparing sizes first ends most mismatches early; folding never changes a byte count, so equal
// names always have equal sizes.
bool SameNoCase(const std::string& a, const std::string& b) { return a.size() == b.size() && CompareNames(a, b) == 0; }

int CompareNames(const std::string& a, const std::string& b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = FoldByte(static_cast<unsigned char>(a[i])), y = FoldByte(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // When one name is a prefix of the other, the shorter sorts first: "Ann" before "anna".
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

}  // namespace qb
