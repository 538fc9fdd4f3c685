// An INI file held in memory, read and written with the rules of the system's profile
// routines: section and key names match without regard to case, a value read is cut at 259
// bytes (a 260-byte buffer), an absent or unreadable file reads as empty, the first of two equal
// keys wins, lines that are not keys (comments, junk) are kept as they are. Saving replaces the
// file atomically (see ReplaceFileAtomically), so a crash never leaves it torn.
//
// Tallybet keeps its collection files in this model: a whole recording run changes the model
// and writes the file once, which is also what makes recording large classes fast.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

namespace qb {

constexpr size_t kProfileValueMax = 259;

struct IniFile {
  struct Entry {
    std::string Key;    // empty for a line that is not a key
    std::string Value;
    std::string Raw;    // the line itself, for non-key lines
    bool Deleted = false;
  };
  struct Section {
    std::string Name;
    std::vector<Entry> Entries;
    std::unordered_map<std::string, size_t> Index;  // folded key -> entry
  };
  std::vector<Section> Sections;
  std::vector<std::string> Preamble;  // lines before the first section
  bool Dirty = false;

  // Replace the content by the parsed text / file (absent or unreadable: empty).
  void Parse(const std::string& text);
  void Load(const std::string& path);
  std::string Text() const;
  // Write the file atomically when Dirty (or always when force); false on failure.
  bool Save(const std::string& path, bool force = false);

  // Value of a key, cut at 259 bytes; `fallback` when absent.
  std::string Get(const std::string& section, const std::string& key, const std::string& fallback = "") const;
  bool Has(const std::string& section, const std::string& key) const;
  void Set(const std::string& section, const std::string& key, const std::string& value);
  void Delete(const std::string& section, const std::string& key);
  // Key names of a section in file order (as written in the file).
  std::vector<std::string> Keys(const std::string& section) const;

  const Section* FindSection(const std::string& name) const;
  Section* FindSection(const std::string& name);
};

// Case folding used for section and key names (A-Z and Latin-1 capitals).
std::string FoldName(const std::string& name);
// Case-insensitive comparison with the same folding: <0, 0, >0.
int CompareNames(const std::string& a, const std::string& b);

}  // namespace qb
