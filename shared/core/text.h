// Small text helpers every program uses on the 8-bit byte strings: ASCII upper-casing, trimming,
// and the case rule of names (INI sections and keys, student names), which also folds the
// Latin-1 letters of the alphabet.
#pragma once
#include <string>

namespace qb {

inline char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
// Letters a-z upper-cased; every other byte kept.
std::string UpperAscii(std::string text);
// Letters A-Z lower-cased; every other byte kept.
std::string LowerAscii(std::string text);
bool EndsWith(const std::string& text, const std::string& tail);
// Without leading and trailing blanks and tabs.
std::string Trim(const std::string& text);
// Without leading and trailing blanks (0x20) only.
std::string TrimBlanks(const std::string& text);

// Case folding of names: A-Z and the Latin-1 capitals 0xC0-0xDE (but 0xD7) to lower case.
unsigned char FoldByte(unsigned char c);
std::string FoldName(const std::string& name);
// Equality and order of names under that folding (<0, 0, >0).
bool SameNoCase(const std::string& a, const std::string& b);
int CompareNames(const std::string& a, const std::string& b);

}  // namespace qb
