// Fixed byte-to-UTF-16 table of the tutor's 8-bit alphabet (Windows-1252; the five bytes that
// code page leaves undefined map to the C1 control of the same value). Every text crossing the
// Win32 boundary goes through here, so nothing depends on the machine's ANSI code page; the
// symbol font maps each of these code points to the glyph of its byte.
#pragma once
#include <string>

namespace qb {

// The UTF-16 code unit that stands for a byte.
char16_t ByteToUtf16(unsigned char byte);
// The byte a code unit stands for, or -1 when the alphabet has none.
int Utf16ToByte(char16_t unit);
std::u16string BytesToUtf16(const std::string& bytes);
// Code units without a byte become `fallback`.
std::string Utf16ToBytes(const std::u16string& text, char fallback = '?');
// UTF-8 forms (file names, console output of tools).
std::string BytesToUtf8(const std::string& bytes);
std::string Utf8ToBytes(const std::string& utf8, char fallback = '?');

}  // namespace qb
