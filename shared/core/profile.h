// Profile (INI) files: QB.ini, Tallybet.ini and the collection files, read and written with
// the rules of the system's profile routines. "[section]" lines, "key=value" lines; section
// and key names match without regard to letter case (ASCII and the Latin-1 letters); the
// first of two equal sections or keys wins; a value read is cut at 259 bytes (a 260-byte
// buffer) and loses one pair of enclosing quotes; an absent or unreadable file reads as empty.
// Other lines (comments, junk, blank lines) and the layout are kept as they are. Files are
// written with CR LF line ends through the safe write (files.h), so a crash never leaves a
// torn file.
#pragma once
#include <string>
#include <utility>
#include <unordered_map>
#include <vector>

#include "shared/core/text.h"  // SameNoCase, CompareNames: the names' case rule

namespace qb {

constexpr size_t kIniValueMax = 259;

// A whole INI file held in memory. Lookups go through an index per section, so a collection
// file of a large class is read, changed key by key and written once, fast.
struct IniFile {
  struct Entry {
    std::string Key;    // empty for a line that is not a key
    std::string Value;  // unquoted, uncut
    std::string Raw;    // the line as read; empty for a key set since
    bool Deleted = false;
  };
  struct Section {
    std::string Name;
    std::string Header;  // the header line as read ("[" + Name + "]" for a new section)
    std::vector<Entry> Entries;
    std::unordered_map<std::string, size_t> Index;  // folded key -> first entry of that key
  };
  std::vector<std::string> Preamble;  // lines before the first section
  std::vector<Section> Sections;
  bool Dirty = false;

  // Replace the content by the parsed text / file. Load is false when the file exists but
  // cannot be read (the content is then empty); an absent file loads empty and true.
  void Parse(const std::string& text);
  bool Load(const std::string& path);
  std::string Text() const;
  // Write the file through the safe write when Dirty (or always when force); false on failure.
  bool Save(const std::string& path, bool force = false);

  // Value of a key, cut at 259 bytes; `fallback` (also cut) when absent.
  std::string Get(const std::string& section, const std::string& key, const std::string& fallback = "") const;
  bool Has(const std::string& section, const std::string& key) const;
  // Sets a key (the first of its name; appended after the section's last line otherwise, the
  // section appended when missing). Line breaks in the value become blanks. False, changing
  // nothing, for an unusable name: empty, or a key holding "=", a line break or a leading
  // "[" or ";".
  bool Set(const std::string& section, const std::string& key, const std::string& value);
  // Removes the first key of that name (a later one of the same name becomes visible).
  // True when there was one.
  bool Delete(const std::string& section, const std::string& key);
  // Key names of a section in file order (as written in the file), each once.
  std::vector<std::string> Keys(const std::string& section) const;

  const Section* FindSection(const std::string& name) const;
  Section* FindSection(const std::string& name);
};

// One-shot access: each call reads (and for changes rewrites) the file.
std::string IniRead(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& fallback);
// False when the file cannot be read or written, or the name is unusable (see IniFile::Set).
bool IniWrite(const std::string& file, const std::string& section, const std::string& key,
              const std::string& value);
// Several keys of one section set with one read and one rewrite of the file; false as for
// IniWrite (a pair with an unusable name is skipped, the others are written).
bool IniWriteMany(const std::string& file, const std::string& section,
                  const std::vector<std::pair<std::string, std::string>>& values);
std::vector<std::string> IniKeys(const std::string& file, const std::string& section);
// True when the key was there and the file was rewritten without it.
bool IniDelete(const std::string& file, const std::string& section, const std::string& key);

}  // namespace qb
