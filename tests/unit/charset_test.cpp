// Byte <-> UTF-16/UTF-8 table of the alphabet.
#include "shared/core/charset.h"

#include <gtest/gtest.h>

namespace {

using namespace qb;

TEST(Charset, TableMatchesTheCodePageAndRoundTripsEveryByte) {
  struct Case { unsigned char byte; char16_t unit; } cases[] = {
      {0x41, u'A'}, {0x80, 0x20AC}, {0x81, 0x0081}, {0x91, 0x2018}, {0x92, 0x2019},
      {0x93, 0x201C}, {0x96, 0x2013}, {0x9C, 0x0153}, {0x9D, 0x009D}, {0xA0, 0x00A0},
      {0xB5, 0x00B5}, {0xC0, 0x00C0}, {0xCE, 0x00CE}, {0xE0, 0x00E0}, {0xFF, 0x00FF}};
  for (const Case& c : cases) EXPECT_EQ(ByteToUtf16(c.byte), c.unit) << int(c.byte);
  for (int b = 0; b < 256; ++b) EXPECT_EQ(Utf16ToByte(ByteToUtf16(static_cast<unsigned char>(b))), b);
  EXPECT_EQ(Utf16ToByte(0x0100), -1);
  EXPECT_EQ(Utf16ToByte(0x0080), -1);  // 0x80 is the euro sign, U+0080 has no byte
}

TEST(Charset, StringConversions) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf16ToBytes(BytesToUtf16(all)), all);
  EXPECT_EQ(Utf8ToBytes(BytesToUtf8(all)), all);
  EXPECT_EQ(Utf16ToBytes(u"a\u4E00b", '#'), "a#b");
  EXPECT_EQ(BytesToUtf8("\x93x\x94"), "\u201Cx\u201D");
  // Broken UTF-8: stray continuation, truncated sequence, character outside the table.
  EXPECT_EQ(Utf8ToBytes("a\x80" "b\xE2\x80", '?'), "a?b??");
  EXPECT_EQ(Utf8ToBytes("\xF0\x9F\x98\x80!", '?'), "?!");
}

}  // namespace
