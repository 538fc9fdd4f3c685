// Set sources, packing, unscrambling and check values.
#include <gtest/gtest.h>

#include <map>

#include "tutor/engine/setcode.h"

namespace qb {
namespace {

// Serves set sources from an in-memory map. The reader captures this, so the Sources object must
// outlive every use of the reader, and an unknown name returns false.
struct Sources {
  std::map<std::string, std::string> files;
  ReadSourceFn Reader() {
    return [this](const std::string& name, std::string& contents) {
      auto it = files.find(name);
      if (it == files.end()) return false;
      contents = it->second;
      return true;
    };
  }
};

TEST(SetSource, Utf8LinesBecomeAlphabetBytesWithCrLf) {
  Sources src;
  src.files["A.qbs"] = "\xC2\xB5Title \xE2\x8A\x83 \xC3\x84\nc::T\xE2\x80\x99s\n*x t:\xE2\x94\x82\xE2\x94\x80\n";
  std::string text, error;
  ASSERT_TRUE(BuildSetText("A.qbs", src.Reader(), text, error)) << error;
  // µ -> B5, the horseshoe and its Latin-1 stand-in both -> C4, ’ -> 92, box signs -> D3 DD.
  EXPECT_EQ(text, "\xB5Title \xC4 \xC4\r\nc::T\x92s\r\n*x t:\xD3\xDD\r\n");
  // A last line without a newline still ends with CR LF.
  src.files["B.qbs"] = "one\ntwo";
  // The same output string is reused, and the result replaces its earlier contents.
  ASSERT_TRUE(BuildSetText("B.qbs", src.Reader(), text, error));
  EXPECT_EQ(text, "one\r\ntwo\r\n");
}

// An @include line is replaced by the included file's lines at that point.
TEST(SetSource, IncludesAndErrors) {
  Sources src;
  src.files["A.qbs"] = "title\n@include common/words.qbs\nq:\n";
  src.files["common/words.qbs"] = "c:1apple.pear\n";
  std::string text, error;
  ASSERT_TRUE(BuildSetText("A.qbs", src.Reader(), text, error)) << error;
  EXPECT_EQ(text, "title\r\nc:1apple.pear\r\nq:\r\n");

  struct Case { std::string source; std::string message; };
  // Errors inside a file carry "name:line". A missing include is reported by its name alone. A
  // self-include hits the nesting limit. The 70000 bytes plus CR LF make 70002, over 65534.
  const Case cases[] = {
      {"ok\nbad \xE2\x82\xBF\n", "A.qbs:2: character U+20BF has no byte in the alphabet"},
      {"x\xFF\n", "A.qbs:1: not UTF-8 text"},
      {"x\xC3\n", "A.qbs:1: not UTF-8 text"},
      {"sect \xC2\xA7 1\n", "A.qbs:1: byte 0xA7 cannot be packed (it scrambles to the end mark)"},
      {"@include ../secret\n", "A.qbs:1: include name must be a relative path inside the sets folder"},
      {"@include /etc/passwd\n", "A.qbs:1: include name must be a relative path inside the sets folder"},
      {"@include missing.qbs\n", "missing.qbs: cannot be read"},
      {"@include A.qbs\n", "A.qbs:1: includes nested too deeply (a loop?)"},
      {std::string(70000, 'x') + "\n", "A.qbs: set text of 70002 bytes is over the limit of 65534"},
  };
  for (const Case& c : cases) {
    src.files["A.qbs"] = c.source;
    EXPECT_FALSE(BuildSetText("A.qbs", src.Reader(), text, error));
    EXPECT_EQ(error, c.message);
  }
}

TEST(SetResource, PackUnpackAndCheck) {
  std::string text = "Title\r\nc::x\r\n\xC4\xB5\r\n";
  std::string packed = PackSetResource(text);
  // Packing adds exactly one zero byte. That byte appears only at the end, so no text byte may
  // scramble to zero.
  ASSERT_EQ(packed.size(), text.size() + 1);
  EXPECT_EQ(packed.back(), '\0');
  EXPECT_EQ(packed.find('\0'), text.size());
  EXPECT_NE(packed.substr(0, text.size()), text);
  EXPECT_EQ(UnpackSetResource(packed), text);
  // The check value: length, then j * factor + byte + addend per byte.
  EXPECT_EQ(SetCheckValue(""), 0u);
  // For "A", j is 0, giving 1 + 0 + 65 + addend. For "AB", the second byte adds 1 × factor + 66 +
  // addend on top of the length 2.
  EXPECT_EQ(SetCheckValue("A"), 1u + 0 + 65 + kSetCheckAddend);
  EXPECT_EQ(SetCheckValue("AB"), 2u + (65 + kSetCheckAddend) + (kSetCheckFactor + 66 + kSetCheckAddend));
  // Any changed byte changes the value.
  uint32_t base = SetCheckValue(text);
  std::string changed = text;
  changed[3] ^= 1;
  EXPECT_NE(SetCheckValue(changed), base);
  // Long texts stay below the bound.
  EXPECT_LT(SetCheckValue(std::string(65000, '\xFF')), kSetCheckBound);
  EXPECT_NE(kNoSetCheck, SetCheckValue(""));
}

}  // namespace
}  // namespace qb
