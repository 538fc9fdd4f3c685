// In-memory INI file with the system's profile rules and crash-safe saving.
#include "scorekeeper/core/inifile.h"

#include <algorithm>

#include "scorekeeper/core/kfile.h"

namespace qb {

// Folds to lower case: ASCII capitals and the Latin-1 capitals 0xC0..0xDE move up by 32. 0xD7 is
// excluded because it and 0xF7 are the multiplication and division signs, not a case pair. Every
// other byte is returned unchanged.
static unsigned char FoldByte(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  return c;
}

std::string FoldName(const std::string& name) {
  std::string out = name;
  for (char& c : out) c = static_cast<char>(FoldByte(static_cast<unsigned char>(c)));
  return out;
}

// Orders by folded bytes taken as unsigned values, then by length, so a folded prefix sorts first.
// Example: "abc" against "ABCD" gives -1, and "Abc" against "aBC" gives 0.
int CompareNames(const std::string& a, const std::string& b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = FoldByte(static_cast<unsigned char>(a[i])), y = FoldByte(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Only blanks and tabs are stripped; any other whitespace stays part of the text.
static std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

// Rebuilds the whole model, so it matches the text and Dirty is false afterwards. A line may end
// in CR LF, a lone CR or a lone LF.
void IniFile::Parse(const std::string& text) {
  Sections.clear();
  Preamble.clear();
  Dirty = false;
  Section* current = nullptr;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end;
    if (start < text.size() && text[start] == '\r') ++start;
    if (start < text.size() && text[start] == '\n') ++start;
    std::string t = Trim(line);
    // A header takes the name between "[" and the first "]", or everything after "[" when there is
    // no "]". A repeated section name makes a second Section, which FindSection never returns.
    if (!t.empty() && t[0] == '[') {
      size_t close = t.find(']');
      std::string name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      Sections.push_back(Section{name, {}, {}});
      current = &Sections.back();
      continue;
    }
    // Before the first header, only non-blank lines are kept, verbatim, as the preamble.
    if (!current) {
      if (!t.empty()) Preamble.push_back(line);
      continue;
    }
    size_t eq = t.find('=');
    Entry entry;
    // Comments, lines without "=", and lines starting with "=" are kept as raw lines with an empty
    // Key, so Text writes them back unchanged.
    if (t.empty() || t[0] == ';' || eq == std::string::npos || eq == 0) {
      if (t.empty()) continue;  // blank lines are not kept; sections get one blank line between them
      entry.Raw = line;
    } else {
      entry.Key = Trim(t.substr(0, eq));
      entry.Value = Trim(t.substr(eq + 1));
      // Enclosing double quotes are dropped from the value, and Text writes the value back without
      // them.
      if (entry.Value.size() >= 2 && entry.Value.front() == '"' && entry.Value.back() == '"')
        entry.Value = entry.Value.substr(1, entry.Value.size() - 2);
      // emplace keeps an existing index, so the first of two equal keys is the one Get sees; the
      // later one still stays in Entries and is saved.
      current->Index.emplace(FoldName(entry.Key), current->Entries.size());
    }
    current->Entries.push_back(std::move(entry));
  }
}

void IniFile::Load(const std::string& path) {
  std::string text;
  if (ReadKeeperFile(path, text) != ReadStatus::Ok) text.clear();
  Parse(text);
}

// Writes CR LF lines: the preamble, then each section after one blank line, skipping deleted
// entries. No blank line comes before the first section when the preamble is empty.
std::string IniFile::Text() const {
  std::string out;
  for (const auto& line : Preamble) out += line + "\r\n";
  for (const auto& section : Sections) {
    if (!out.empty()) out += "\r\n";
    out += "[" + section.Name + "]\r\n";
    for (const auto& e : section.Entries) {
      if (e.Deleted) continue;
      if (e.Key.empty()) out += e.Raw + "\r\n";
      else out += e.Key + "=" + e.Value + "\r\n";
    }
  }
  return out;
}

bool IniFile::Save(const std::string& path, bool force) {
  // Nothing is written when unchanged unless forced. Dirty stays set when writing fails, so a
  // later Save tries again.
  if (!Dirty && !force) return true;
  if (!ReplaceFileAtomically(path, Text())) return false;
  Dirty = false;
  return true;
}

const IniFile::Section* IniFile::FindSection(const std::string& name) const {
  for (const auto& s : Sections)
    if (CompareNames(s.Name, name) == 0) return &s;
  return nullptr;
}

IniFile::Section* IniFile::FindSection(const std::string& name) {
  for (auto& s : Sections)
    if (CompareNames(s.Name, name) == 0) return &s;
  return nullptr;
}

std::string IniFile::Get(const std::string& section, const std::string& key, const std::string& fallback) const {
  const Section* s = FindSection(section);
  // The fallback is cut to the same 259 bytes as a stored value.
  if (!s) return fallback.substr(0, kProfileValueMax);
  auto it = s->Index.find(FoldName(key));
  if (it == s->Index.end()) return fallback.substr(0, kProfileValueMax);
  return s->Entries[it->second].Value.substr(0, kProfileValueMax);
}

bool IniFile::Has(const std::string& section, const std::string& key) const {
  const Section* s = FindSection(section);
  return s && s->Index.count(FoldName(key)) > 0;
}

void IniFile::Set(const std::string& section, const std::string& key, const std::string& value) {
  Section* s = FindSection(section);
  // A missing section is appended with the name as given. A new key goes at the end of its
  // section, spelled the way the caller spelled it.
  if (!s) {
    Sections.push_back(Section{section, {}, {}});
    s = &Sections.back();
  }
  std::string folded = FoldName(key);
  auto it = s->Index.find(folded);
  if (it != s->Index.end()) {
    // Setting an equal value leaves Dirty alone, so a run that changes nothing writes nothing.
    if (s->Entries[it->second].Value == value) return;
    s->Entries[it->second].Value = value;
  } else {
    Entry e;
    e.Key = key;
    e.Value = value;
    s->Index.emplace(folded, s->Entries.size());
    s->Entries.push_back(std::move(e));
  }
  Dirty = true;
}

void IniFile::Delete(const std::string& section, const std::string& key) {
  Section* s = FindSection(section);
  if (!s) return;
  auto it = s->Index.find(FoldName(key));
  if (it == s->Index.end()) return;
  // Later entries with the same name become visible, as with the system's routines.
  size_t index = it->second;
  // The entry is only marked deleted, not erased, so the positions held in Index stay valid for
  // the other entries. Example: with "A=1" at 0 and "a=2" at 3, deleting A points the index at 3,
  // and Get then returns 2.
  s->Entries[index].Deleted = true;
  s->Index.erase(it);
  std::string folded = FoldName(key);
  for (size_t i = index + 1; i < s->Entries.size(); ++i)
    if (!s->Entries[i].Deleted && !s->Entries[i].Key.empty() && FoldName(s->Entries[i].Key) == folded) {
      s->Index.emplace(folded, i);
      break;
    }
  Dirty = true;
}

std::vector<std::string> IniFile::Keys(const std::string& section) const {
  std::vector<std::string> keys;
  const Section* s = FindSection(section);
  if (!s) return keys;
  // Shadowed duplicates are listed too, so one name can appear twice.
  for (const auto& e : s->Entries)
    if (!e.Deleted && !e.Key.empty()) keys.push_back(e.Key);
  return keys;
}

}  // namespace qb
