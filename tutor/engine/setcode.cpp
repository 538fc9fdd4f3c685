// Scrambling and check values of the packed exercise sets.
#include "tutor/engine/setcode.h"

#include <cstdio>

#include "shared/core/charset.h"

namespace qb {

// XORs every byte with kSetScrambleKey; applying it twice gives the input back, so the same
// function both scrambles and unscrambles.
std::string ScrambleSetText(const std::string& bytes) {
  std::string out = bytes;
  for (char& ch : out) ch = static_cast<char>(static_cast<unsigned char>(ch) ^ kSetScrambleKey);
  return out;
}

// The sum starts at the text length, so texts that differ only in length get different values; an
// empty string gives 0.
uint32_t SetCheckValue(const std::string& plain) {
  uint64_t sum = plain.size();
  for (size_t j = 0; j < plain.size(); ++j) {
    // Each byte's term also depends on its index j, so swapping two bytes changes the result; the
    // subtraction loop keeps the running sum below kSetCheckBound before the next byte is added.
    sum += static_cast<uint64_t>(j) * kSetCheckFactor + static_cast<unsigned char>(plain[j]) + kSetCheckAddend;
    while (sum >= kSetCheckBound) sum -= kSetCheckSubtrahend;
  }
  return static_cast<uint32_t>(sum);
}

}  // namespace qb

// ---------------------------------------------------------------- set sources

namespace qb {

namespace {

struct Alias { char32_t Code; unsigned char Byte; };
// Code points with no byte from Utf16ToByte; ByteOfCodePoint checks this table only after that
// lookup fails.
const Alias kAliases[] = {
    {U'\u223C', 0xC0}, {U'\u2234', 0xC1}, {U'\u22C5', 0xC2}, {U'\u2228', 0xC3}, {U'\u2283', 0xC4},
    {U'\u2261', 0xC5}, {U'\u2203', 0xC6}, {U'\u25C7', 0xC7}, {U'\u25A1', 0xC8}, {U'\u2260', 0xE0},
    {U'\u2502', 0xD3}, {U'\u251C', 0xD4}, {U'\u252C', 0xD5}, {U'\u2524', 0xD6}, {U'\u250C', 0xD7},
    {U'\u253C', 0xD8}, {U'\u2510', 0xD9}, {U'\u2514', 0xDA}, {U'\u2534', 0xDB}, {U'\u2518', 0xDC},
    {U'\u2500', 0xDD}, {U'\u2550', 0xDE}, {U'\u2501', 0xE1}, {U'\u25B6', 0xE2}, {U'\u25C0', 0xE3},
};

// Returns the alphabet byte for a code point, or -1 when neither Utf16ToByte nor the alias table
// knows it; code points above 0xFFFF skip the UTF-16 lookup.
int ByteOfCodePoint(char32_t cp) {
  if (cp < 0x10000) {
    int b = Utf16ToByte(static_cast<char16_t>(cp));
    if (b >= 0) return b;
  }
  for (const Alias& a : kAliases)
    if (a.Code == cp) return a.Byte;
  return -1;
}

}  // namespace

// Decodes one UTF-8 line into alphabet bytes; returns false on a malformed sequence, an unknown
// character or one that maps to byte 0, with bytes then holding only the part already converted.
bool SourceLineToBytes(const std::string& utf8, std::string& bytes) {
  bytes.clear();
  for (size_t k = 0; k < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[k]);
    char32_t cp;
    int extra;
    if (c < 0x80) { cp = c; extra = 0; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
    else return false;
    for (int e = 1; e <= extra; ++e) {
      // A lead byte whose continuation bytes run past the end of the string, or are not of the
      // form 10xxxxxx, fails here.
      if (k + e >= utf8.size() || (static_cast<unsigned char>(utf8[k + e]) & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[k + e]) & 0x3F);
    }
    k += 1 + static_cast<size_t>(extra);
    const int b = ByteOfCodePoint(cp);
    if (b <= 0) return false;
    bytes += static_cast<char>(b);
  }
  return true;
}

namespace {

// Accepts only relative slash-separated names whose parts are all non-empty and not "." or "..".
// Example: "a/b" passes; "a//b", "a/" and "../b" fail.
bool SafeIncludeName(const std::string& name) {
  if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) return false;
  size_t start = 0;
  // Using <= lets the last part, after the final '/', be checked too; an empty last part, as in
  // "a/", is rejected.
  while (start <= name.size()) {
    size_t slash = name.find('/', start);
    if (slash == std::string::npos) slash = name.size();
    std::string part = name.substr(start, slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = slash + 1;
  }
  return true;
}

// Appends the bytes of one source file to text and splices included files in where their @include
// line stands. The first error stops the whole expansion.
bool Expand(const std::string& name, const ReadSourceFn& read, int depth, std::string& text,
            std::string& error, std::vector<SourcePlace>* places) {
  std::string source;
  if (!read(name, source)) {
    error = name + ": cannot be read";
    return false;
  }
  int line = 1;
  size_t i = 0;
  while (i < source.size()) {
    size_t eol = source.find('\n', i);
    bool lastLine = eol == std::string::npos;
    if (lastLine) eol = source.size();
    std::string raw = source.substr(i, eol - i);
    // Removes the '\r' of CRLF line ends, so sources saved with either line end give the same
    // text.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string where = name + ":" + std::to_string(line) + ": ";
    if (raw.rfind("@include ", 0) == 0) {
      std::string inc = raw.substr(9);
      if (!SafeIncludeName(inc)) {
        error = where + "include name must be a relative path inside the sets folder";
        return false;
      }
      // The top file has depth 0, so a chain of at most nine files is allowed; an include cycle
      // ends here rather than recursing forever.
      if (depth >= 8) {
        error = where + "includes nested too deeply (a loop?)";
        return false;
      }
      if (!Expand(inc, read, depth + 1, text, error, places)) return false;
    } else {
      for (size_t k = 0; k < raw.size();) {
        unsigned char c = static_cast<unsigned char>(raw[k]);
        char32_t cp;
        int extra;
        if (c < 0x80) { cp = c; extra = 0; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
        else { error = where + "not UTF-8 text"; return false; }
        for (int e = 1; e <= extra; ++e) {
          if (k + e >= raw.size() || (static_cast<unsigned char>(raw[k + e]) & 0xC0) != 0x80) {
            error = where + "not UTF-8 text";
            return false;
          }
          cp = (cp << 6) | (static_cast<unsigned char>(raw[k + e]) & 0x3F);
        }
        k += 1 + extra;
        int b = ByteOfCodePoint(cp);
        if (b < 0 || b == 0 || b == '\r' || b == '\n') {
          char hex[16];
          std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
          error = where + "character " + hex + " has no byte in the alphabet";
          return false;
        }
        // A byte equal to the key would scramble to 0 and cut the text short in UnpackSetResource.
        if (b == kSetScrambleKey) {
          error = where + "byte 0xA7 cannot be packed (it scrambles to the end mark)";
          return false;
        }
        text += static_cast<char>(b);
      }
      // A file ending in a newline leaves an empty last piece, which adds no line. Each "\r\n"
      // gets one places entry, so entry i names the source file and line of output line i.
      if (!lastLine || !raw.empty()) {
        text += "\r\n";
        if (places) places->push_back(SourcePlace{name, line});
      }
    }
    if (lastLine) break;
    i = eol + 1;
    ++line;
  }
  return true;
}

}  // namespace

bool BuildSetText(const std::string& name, const ReadSourceFn& read, std::string& text,
                  std::string& error) {
  std::vector<SourcePlace> places;
  return BuildSetText(name, read, text, error, places);
}

bool BuildSetText(const std::string& name, const ReadSourceFn& read, std::string& text,
                  std::string& error, std::vector<SourcePlace>& places) {
  text.clear();
  error.clear();
  places.clear();
  if (!Expand(name, read, 0, text, error, &places)) return false;
  // The +1 counts the '\0' that PackSetResource appends.
  if (text.size() + 1 > static_cast<size_t>(kMaxSetTextBytes)) {
    error = name + ": set text of " + std::to_string(text.size()) + " bytes is over the limit of " +
            std::to_string(kMaxSetTextBytes - 1);
    return false;
  }
  return true;
}

std::string PackSetResource(const std::string& text) {
  std::string out = ScrambleSetText(text);
  out += '\0';
  return out;
}

std::string UnpackSetResource(const std::string& resource) {
  // If there is no '\0', find gives npos and the whole resource is kept.
  std::string plain = resource.substr(0, resource.find('\0'));
  return ScrambleSetText(plain);
}

}  // namespace qb
