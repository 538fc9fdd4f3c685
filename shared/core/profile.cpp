// Profile (INI) files: one parser, one writer and one case rule for every program.
#include "shared/core/profile.h"

#include "shared/core/files.h"
#include "shared/core/text.h"

namespace qb {

namespace {

// Line breaks and NUL become blanks so a value can never spill into another line when Text writes
// it.
std::string OneLine(const std::string& text) {
  std::string v = text;
  for (char& c : v)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  return v;
}

// A refused key would read back as a header, a comment or a different key, so Parse could not find
// it again.
bool UsableKey(const std::string& key) {
  if (key.empty() || key[0] == '[' || key[0] == ';') return false;
  for (char c : key)
    if (c == '=' || c == '\r' || c == '\n' || c == '\0') return false;
  return true;
}

bool IsBlankLine(const IniFile::Entry& e) { return e.Key.empty() && Trim(e.Raw).empty(); }

}  // namespace

// Lines before the first header go to Preamble; later ones become Entries of the current section,
// and lines that are not keys keep only Raw so Text writes them back unchanged.
void IniFile::Parse(const std::string& text) {
  Preamble.clear();
  Sections.clear();
  Dirty = false;
  Section* current = nullptr;
  size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  while (start < text.size()) {
    size_t nl = text.find('\n', start);
    std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    start = nl == std::string::npos ? text.size() : nl + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string t = Trim(line);
    if (!t.empty() && t[0] == '[') {
      size_t close = t.find(']');
      Section s;
      // The name is the trimmed text between '[' and the first ']', or to the line's end without
      // one: "[ Scores ] x" gives "Scores".
      s.Name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      s.Header = line;
      Sections.push_back(std::move(s));
      // The pointer is reset right after each push_back, so a reallocation of Sections never
      // leaves it dangling.
      current = &Sections.back();
      continue;
    }
    if (!current) {
      Preamble.push_back(line);
      continue;
    }
    Entry entry;
    entry.Raw = line;
    size_t eq = t.find('=');
    // A key line has a non-blank name before its first '=' and no leading ';': "a = 'x'" gives key
    // a and value x, while "=x" stays a plain line.
    if (!t.empty() && t[0] != ';' && eq != std::string::npos && !Trim(t.substr(0, eq)).empty()) {
      entry.Key = Trim(t.substr(0, eq));
      entry.Value = Trim(t.substr(eq + 1));
      const std::string& v = entry.Value;
      if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) entry.Value = v.substr(1, v.size() - 2);
      // emplace keeps an existing slot, so the index holds the first key of each name.
      current->Index.emplace(FoldName(entry.Key), current->Entries.size());
    }
    current->Entries.push_back(std::move(entry));
  }
}

bool IniFile::Load(const std::string& path) {
  std::string text;
  ReadStatus status = ReadFileStatus(path, text);
  // Any status but Ok leaves the content empty; only Unreadable makes Load fail.
  Parse(status == ReadStatus::Ok ? text : std::string());
  return status != ReadStatus::Unreadable;
}

std::string IniFile::Text() const {
  std::string out;
  for (const std::string& line : Preamble) out += line + "\r\n";
  for (const Section& s : Sections) {
    out += s.Header + "\r\n";
    for (const Entry& e : s.Entries) {
      if (e.Deleted) continue;
      // Empty Raw on a key marks a value set since loading, written as Key=Value; everything else,
      // blank spacers included, is written as read.
      if (!e.Key.empty() && e.Raw.empty()) out += e.Key + "=" + e.Value + "\r\n";
      else out += e.Raw + "\r\n";
    }
  }
  return out;
}

bool IniFile::Save(const std::string& path, bool force) {
  if (!Dirty && !force) return true;
  if (!WriteFileReplacing(path, Text())) return false;
  Dirty = false;
  return true;
}

const IniFile::Section* IniFile::FindSection(const std::string& name) const {
  for (const Section& s : Sections)
    if (SameNoCase(s.Name, name)) return &s;
  return nullptr;
}

IniFile::Section* IniFile::FindSection(const std::string& name) {
  for (Section& s : Sections)
    if (SameNoCase(s.Name, name)) return &s;
  return nullptr;
}

std::string IniFile::Get(const std::string& section, const std::string& key, const std::string& fallback) const {
  const Section* s = FindSection(section);
  if (s) {
    auto it = s->Index.find(FoldName(Trim(key)));
    if (it != s->Index.end()) return s->Entries[it->second].Value.substr(0, kIniValueMax);
  }
  return fallback.substr(0, kIniValueMax);
}

bool IniFile::Has(const std::string& section, const std::string& key) const {
  const Section* s = FindSection(section);
  return s && s->Index.count(FoldName(Trim(key))) > 0;
}

bool IniFile::Set(const std::string& section, const std::string& key, const std::string& value) {
  const std::string k = Trim(key);
  if (!UsableKey(k) || Trim(section).empty()) return false;
  const std::string v = OneLine(value);
  Section* s = FindSection(section);
  if (!s) {
    // A new section goes at the end, one blank line after what is there.
    const std::string* last = nullptr;
    if (!Sections.empty()) {
      last = &Sections.back().Header;
      for (const Entry& e : Sections.back().Entries)
        if (!e.Deleted) last = e.Raw.empty() && !e.Key.empty() ? &e.Key : &e.Raw;
    } else if (!Preamble.empty()) {
      last = &Preamble.back();
    }
    // The spacer is added only when the last visible line has text, so blank lines never pile up.
    if (last && !Trim(*last).empty()) {
      if (Sections.empty()) Preamble.push_back("");
      else Sections.back().Entries.push_back(Entry{});
    }
    Section fresh;
    fresh.Name = Trim(OneLine(section));
    fresh.Header = "[" + fresh.Name + "]";
    Sections.push_back(std::move(fresh));
    s = &Sections.back();
  }
  const std::string folded = FoldName(k);
  auto it = s->Index.find(folded);
  if (it != s->Index.end()) {
    Entry& e = s->Entries[it->second];
    // An unchanged value leaves Dirty alone, so a plain Save writes nothing.
    if (e.Value == v) return true;
    e.Value = v;
    // Clearing Raw makes Text write Key=Value in place of the old line, dropping its original
    // quotes or spacing.
    e.Raw.clear();
    Dirty = true;
    return true;
  }
  // A new key goes after the section's last line that is not blank.
  size_t pos = 0;
  // With entries a=1, blank, blank the scan stops at a=1 and the new key goes to position 1, ahead
  // of the blank lines.
  for (size_t i = s->Entries.size(); i-- > 0;)
    if (!s->Entries[i].Deleted && !IsBlankLine(s->Entries[i])) {
      pos = i + 1;
      break;
    }
  Entry e;
  e.Key = k;
  e.Value = v;
  s->Entries.insert(s->Entries.begin() + static_cast<long>(pos), std::move(e));
  // Insertion shifted later entries up by one; a slot pointing at an entry's old position follows
  // it, and slots of earlier duplicates stay put.
  for (size_t j = pos + 1; j < s->Entries.size(); ++j) {
    const Entry& moved = s->Entries[j];
    if (moved.Key.empty() || moved.Deleted) continue;
    auto m = s->Index.find(FoldName(moved.Key));
    if (m != s->Index.end() && m->second == j - 1) m->second = j;
  }
  s->Index.emplace(folded, pos);
  Dirty = true;
  return true;
}

bool IniFile::Delete(const std::string& section, const std::string& key) {
  Section* s = FindSection(section);
  if (!s) return false;
  const std::string folded = FoldName(Trim(key));
  auto it = s->Index.find(folded);
  if (it == s->Index.end()) return false;
  size_t index = it->second;
  // Marking instead of erasing keeps every stored position valid; Text skips the entry.
  s->Entries[index].Deleted = true;
  s->Index.erase(it);
  // A later entry of the same name, if any, takes the slot so Get and Keys see it next.
  for (size_t i = index + 1; i < s->Entries.size(); ++i)
    if (!s->Entries[i].Deleted && !s->Entries[i].Key.empty() && FoldName(s->Entries[i].Key) == folded) {
      s->Index.emplace(folded, i);
      break;
    }
  Dirty = true;
  return true;
}

std::vector<std::string> IniFile::Keys(const std::string& section) const {
  std::vector<std::string> keys;
  const Section* s = FindSection(section);
  if (!s) return keys;
  for (size_t i = 0; i < s->Entries.size(); ++i) {
    const Entry& e = s->Entries[i];
    if (e.Deleted || e.Key.empty()) continue;
    auto it = s->Index.find(FoldName(e.Key));
    // Only the entry its slot points at is listed, so a duplicated name appears once.
    if (it != s->Index.end() && it->second == i) keys.push_back(e.Key);
  }
  return keys;
}

std::string IniRead(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& fallback) {
  IniFile f;
  f.Load(file);
  return f.Get(section, key, fallback);
}

bool IniWrite(const std::string& file, const std::string& section, const std::string& key,
              const std::string& value) {
  IniFile f;
  // A file that exists but cannot be read is left alone rather than replaced.
  if (!f.Load(file)) return false;
  if (!f.Set(section, key, value)) return false;
  // The write is forced when the file does not exist yet, so it is created even if Set changed
  // nothing.
  return f.Save(file, !IsFile(file));
}

bool IniWriteMany(const std::string& file, const std::string& section,
                  const std::vector<std::pair<std::string, std::string>>& values) {
  IniFile f;
  if (!f.Load(file)) return false;
  bool all = true;
  // Set is evaluated first, so every pair is still tried after a refusal; all only records it.
  for (const auto& [key, value] : values) all = f.Set(section, key, value) && all;
  return f.Save(file, !IsFile(file)) && all;
}

std::vector<std::string> IniKeys(const std::string& file, const std::string& section) {
  IniFile f;
  f.Load(file);
  return f.Keys(section);
}

bool IniDelete(const std::string& file, const std::string& section, const std::string& key) {
  IniFile f;
  if (!f.Load(file) || !f.Delete(section, key)) return false;
  return f.Save(file);
}

}  // namespace qb
