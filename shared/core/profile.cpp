// Profile files in the classic INI form: "[section]" lines, "key=value" lines, ";" comments.
#include "shared/core/profile.h"

#include "shared/core/files.h"

namespace qb {

namespace {

unsigned char FoldCase(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  return c;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && IsBlank(s[a])) ++a;
  while (b > a && (IsBlank(s[b - 1]) || s[b - 1] == '\r')) --b;
  return s.substr(a, b - a);
}

// Section name when the line is a section header.
bool SectionOf(const std::string& line, std::string& name) {
  std::string t = Trim(line);
  if (t.empty() || t[0] != '[') return false;
  size_t close = t.find(']');
  name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
  return true;
}

// Key and raw value when the line is a key line.
bool KeyOf(const std::string& line, std::string& key, std::string* value) {
  std::string t = Trim(line);
  if (t.empty() || t[0] == ';' || t[0] == '[') return false;
  size_t eq = t.find('=');
  if (eq == std::string::npos) return false;
  key = Trim(t.substr(0, eq));
  if (key.empty()) return false;
  if (value) {
    std::string v = Trim(t.substr(eq + 1));
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0])
      v = v.substr(1, v.size() - 2);
    *value = v;
  }
  return true;
}

// Line range [first, end) of the first section of that name; first = header line + 1.
bool FindSection(const IniText& text, const std::string& section, size_t& first, size_t& end) {
  std::string name;
  const size_t n = text.Lines.size();
  for (size_t i = 0; i < n; ++i) {
    if (SectionOf(text.Lines[i], name) && SameNoCase(name, section)) {
      first = i + 1;
      end = first;
      while (end < n && !SectionOf(text.Lines[end], name)) ++end;
      return true;
    }
  }
  return false;
}

std::string OneLine(const std::string& value) {
  std::string v = value;
  for (char& c : v)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  return v;
}

bool UsableKey(const std::string& key) {
  if (Trim(key).empty() || key[0] == '[' || key[0] == ';') return false;
  for (char c : key)
    if (c == '=' || c == '\r' || c == '\n' || c == '\0') return false;
  return true;
}

}  // namespace

bool SameNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

IniText IniParse(const std::string& bytes) {
  IniText text;
  size_t start = 0;
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
  while (start < bytes.size()) {
    size_t nl = bytes.find('\n', start);
    std::string line = bytes.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    text.Lines.push_back(line);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return text;
}

std::string IniSerialize(const IniText& text) {
  std::string out;
  for (const std::string& line : text.Lines) {
    out += line;
    out += "\r\n";
  }
  return out;
}

bool IniLoad(const std::string& file, IniText& text) {
  std::string bytes;
  bool ok = ReadFileBytes(file, bytes);
  text = IniParse(bytes);
  return ok;
}

bool IniSave(const std::string& file, const IniText& text) {
  return WriteFileReplacing(file, IniSerialize(text));
}

std::string IniGet(const IniText& text, const std::string& section, const std::string& key,
                       const std::string& fallback) {
  size_t first, end;
  std::string k, v;
  std::string result = fallback;
  if (FindSection(text, section, first, end)) {
    for (size_t i = first; i < end; ++i) {
      if (KeyOf(text.Lines[i], k, &v) && SameNoCase(k, Trim(key))) {
        result = v;
        break;
      }
    }
  }
  if (result.size() > kIniValueMax) result.resize(kIniValueMax);
  return result;
}

bool IniSet(IniText& text, const std::string& section, const std::string& key,
                const std::string& value) {
  if (!UsableKey(key) || Trim(section).empty()) return false;
  const std::string k = Trim(key);
  const std::string line = k + "=" + OneLine(value);
  size_t first, end;
  if (!FindSection(text, section, first, end)) {
    if (!text.Lines.empty() && !Trim(text.Lines.back()).empty()) text.Lines.push_back("");
    text.Lines.push_back("[" + Trim(OneLine(section)) + "]");
    text.Lines.push_back(line);
    return true;
  }
  std::string found;
  size_t lastKey = first;  // insert after the last non-blank line of the section
  for (size_t i = first; i < end; ++i) {
    if (KeyOf(text.Lines[i], found, nullptr) && SameNoCase(found, k)) {
      text.Lines[i] = line;
      return true;
    }
    if (!Trim(text.Lines[i]).empty()) lastKey = i + 1;
  }
  text.Lines.insert(text.Lines.begin() + static_cast<long>(lastKey), line);
  return true;
}

std::vector<std::string> IniKeyList(const IniText& text, const std::string& section) {
  std::vector<std::string> keys;
  size_t first, end;
  if (!FindSection(text, section, first, end)) return keys;
  std::string k;
  for (size_t i = first; i < end; ++i) {
    if (!KeyOf(text.Lines[i], k, nullptr)) continue;
    bool seen = false;
    for (const std::string& s : keys)
      if (SameNoCase(s, k)) seen = true;
    if (!seen) keys.push_back(k);
  }
  return keys;
}

bool IniRemove(IniText& text, const std::string& section, const std::string& key) {
  size_t first, end;
  if (!FindSection(text, section, first, end)) return false;
  std::string k;
  bool removed = false;
  for (size_t i = end; i-- > first;) {
    if (KeyOf(text.Lines[i], k, nullptr) && SameNoCase(k, Trim(key))) {
      text.Lines.erase(text.Lines.begin() + static_cast<long>(i));
      removed = true;
    }
  }
  return removed;
}

std::string IniRead(const std::string& file, const std::string& section,
                        const std::string& key, const std::string& fallback) {
  IniText text;
  IniLoad(file, text);
  return IniGet(text, section, key, fallback);
}

bool IniWrite(const std::string& file, const std::string& section, const std::string& key,
                  const std::string& value) {
  IniText text;
  // A file that exists but cannot be read is left alone rather than replaced.
  if (!IniLoad(file, text) && IsFile(file)) return false;
  if (!IniSet(text, section, key, value)) return false;
  return IniSave(file, text);
}

std::vector<std::string> IniKeys(const std::string& file, const std::string& section) {
  IniText text;
  IniLoad(file, text);
  return IniKeyList(text, section);
}

bool IniDelete(const std::string& file, const std::string& section, const std::string& key) {
  IniText text;
  if (!IniLoad(file, text)) return false;
  if (!IniRemove(text, section, key)) return false;
  return IniSave(file, text);
}

}  // namespace qb
