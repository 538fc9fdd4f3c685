// Profile (INI) files: QB.ini, Tallybet.ini and the collection files. Sections and keys match
// without regard to letter case; values are read through a 260-byte buffer (so at most 259
// bytes come back, the rest is cut); an absent file or key reads as the default. Lines end in
// CR LF when written. Writes replace the whole file through a temporary file, so a crash never
// leaves a torn file.
#pragma once
#include <string>
#include <vector>

namespace qb {

constexpr size_t kIniValueMax = 259;

// One-shot access: each call reads (and for changes rewrites) the file.
std::string IniRead(const std::string& file, const std::string& section,
                        const std::string& key, const std::string& fallback);
// False when the file cannot be written or the key is unusable (empty, holds "=" or a line break).
bool IniWrite(const std::string& file, const std::string& section, const std::string& key,
                  const std::string& value);
// Keys of a section in file order, each once.
std::vector<std::string> IniKeys(const std::string& file, const std::string& section);
// True when the key was there and the file was rewritten without it.
bool IniDelete(const std::string& file, const std::string& section, const std::string& key);

// The same operations on a text held in memory, for callers that change many keys at once.
struct IniText {
  std::vector<std::string> Lines;  // without line ends
};
IniText IniParse(const std::string& bytes);
std::string IniSerialize(const IniText& text);
bool IniLoad(const std::string& file, IniText& text);  // absent file: empty text, false
bool IniSave(const std::string& file, const IniText& text);
std::string IniGet(const IniText& text, const std::string& section, const std::string& key,
                       const std::string& fallback);
bool IniSet(IniText& text, const std::string& section, const std::string& key,
                const std::string& value);
std::vector<std::string> IniKeyList(const IniText& text, const std::string& section);
bool IniRemove(IniText& text, const std::string& section, const std::string& key);

// Letter-case-insensitive equality (ASCII and the Latin letters of the alphabet).
bool SameNoCase(const std::string& a, const std::string& b);

}  // namespace qb
