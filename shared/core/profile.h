// Profile (INI) files: QB.ini, Tallybet.ini and the collection files. Sections and keys match
// without regard to letter case; values are read through a 260-byte buffer (so at most 259
// bytes come back, the rest is cut); an absent file or key reads as the default. Lines end in
// CR LF when written. Writes replace the whole file through a temporary file, so a crash never
// leaves a torn file.
#pragma once
#include <string>
#include <vector>

namespace qb {

constexpr size_t kProfileValueMax = 259;

// One-shot access: each call reads (and for changes rewrites) the file.
std::string ProfileRead(const std::string& file, const std::string& section,
                        const std::string& key, const std::string& fallback);
// False when the file cannot be written or the key is unusable (empty, holds "=" or a line break).
bool ProfileWrite(const std::string& file, const std::string& section, const std::string& key,
                  const std::string& value);
// Keys of a section in file order, each once.
std::vector<std::string> ProfileKeys(const std::string& file, const std::string& section);
// True when the key was there and the file was rewritten without it.
bool ProfileDelete(const std::string& file, const std::string& section, const std::string& key);

// The same operations on a text held in memory, for callers that change many keys at once.
struct ProfileText {
  std::vector<std::string> Lines;  // without line ends
};
ProfileText ProfileParse(const std::string& bytes);
std::string ProfileSerialize(const ProfileText& text);
bool ProfileLoad(const std::string& file, ProfileText& text);  // absent file: empty text, false
bool ProfileSave(const std::string& file, const ProfileText& text);
std::string ProfileGet(const ProfileText& text, const std::string& section, const std::string& key,
                       const std::string& fallback);
bool ProfileSet(ProfileText& text, const std::string& section, const std::string& key,
                const std::string& value);
std::vector<std::string> ProfileKeyList(const ProfileText& text, const std::string& section);
bool ProfileRemove(ProfileText& text, const std::string& section, const std::string& key);

// Letter-case-insensitive equality (ASCII and the Latin letters of the alphabet).
bool SameNoCase(const std::string& a, const std::string& b);

}  // namespace qb
