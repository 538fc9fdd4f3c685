// Byte <-> UTF-16 conversion of the tutor's alphabet.
#include "shared/core/charset.h"

namespace qb {

namespace {
// Bytes 0x80..0x9F; the rest of the byte range maps to the code point of the same value.
const char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

char16_t ByteToUtf16(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return static_cast<char16_t>(byte);
}

int Utf16ToByte(char16_t unit) {
  // Units below 0x80 or from 0xA0 to 0xFF map to the byte of the same value; any other unit maps
  // back only if kHighControls holds it, giving 0x80 plus its index, otherwise -1.
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return unit;
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] == unit) return 0x80 + i;
  return -1;
}

std::u16string BytesToUtf16(const std::string& bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  for (char ch : bytes) out += ByteToUtf16(static_cast<unsigned char>(ch));
  return out;
}

// Each unit yields exactly one byte, so the result has the input's length; units with no byte
// become fallback.
std::string Utf16ToBytes(const std::u16string& text, char fallback) {
  std::string out;
  out.reserve(text.size());
  for (char16_t unit : text) {
    int b = Utf16ToByte(unit);
    out += b < 0 ? fallback : static_cast<char>(b);
  }
  return out;
}

std::string BytesToUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char ch : bytes) {
    // ByteToUtf16 never returns more than 0xFFFF, so one to three UTF-8 bytes suffice; for example
    // byte 0xE9 gives code point 0xE9, which is below 0x800 and becomes 0xC3 0xA9.
    unsigned cp = ByteToUtf16(static_cast<unsigned char>(ch));
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

std::string Utf8ToBytes(const std::string& utf8, char fallback) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0, n = utf8.size();
  while (i < n) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    unsigned cp;
    int extra;
    if (c < 0x80) { cp = c; extra = 0; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
    else { out += fallback; ++i; continue; }  // stray continuation or invalid lead byte
    // Every continuation byte must lie inside the string: a lone 0xC3 at the end has i+1 equal to
    // n, so it becomes one fallback and decoding resumes at the next byte.
    bool ok = i + extra < n;
    for (int k = 1; ok && k <= extra; ++k) {
      unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
      if ((cc & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) { out += fallback; ++i; continue; }
    i += extra + 1;
    // Code points above 0xFFFF cannot be one UTF-16 unit and go straight to fallback.
    int b = cp <= 0xFFFF ? Utf16ToByte(static_cast<char16_t>(cp)) : -1;
    out += b < 0 ? fallback : static_cast<char>(b);
  }
  return out;
}

}  // namespace qb
