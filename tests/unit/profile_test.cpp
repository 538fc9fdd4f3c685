// Profile files: case rules, cut values, layout of written files, damaged input.
#include "shared/core/profile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "shared/core/files.h"

namespace {

using namespace qb;

std::string TempFile(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / "qb_profile_test";
  std::filesystem::create_directories(dir);
  auto p = dir / name;
  std::filesystem::remove(p);
  return p.string();
}

TEST(Profile, ReadsWithCaseInsensitiveSectionsAndKeys) {
  IniText t = IniParse(
      "; comment\r\n[Other]\r\nFirst=Wrong\r\n[quibbet]\r\n  first = Ann  \r\nCheckCount=4\r\n"
      "Quoted=\"a b\"\r\nEmpty=\r\n[QUIBBET]\r\nLast=Later\r\n");
  struct Case { const char* key; const char* want; } cases[] = {
      {"First", "Ann"}, {"FIRST", "Ann"}, {"checkcount", "4"}, {"Quoted", "a b"},
      {"Empty", ""}, {"Missing", "dflt"},
      {"Last", "dflt"},  // only the first section of a name is read
  };
  for (const Case& c : cases)
    EXPECT_EQ(IniGet(t, "Quibbet", c.key, "dflt"), c.want) << c.key;
  EXPECT_EQ(IniGet(t, "Nowhere", "First", "?"), "?");
}

TEST(Profile, ValuesAreCutTo259Bytes) {
  IniText t;
  ASSERT_TRUE(IniSet(t, "S", "K", std::string(1000, 'x')));
  EXPECT_EQ(IniGet(t, "S", "K", "").size(), kIniValueMax);
}

TEST(Profile, WritesReplaceInPlaceAppendAndCreateSections) {
  IniText t = IniParse("[Quibbet]\nFirst=Ann\n\n[Tail]\nX=1\n");
  ASSERT_TRUE(IniSet(t, "quibbet", "FIRST", "Bob"));
  ASSERT_TRUE(IniSet(t, "Quibbet", "Level", "9"));
  ASSERT_TRUE(IniSet(t, "New", "A", "line\r\nbreak"));
  EXPECT_EQ(IniSerialize(t),
            "[Quibbet]\r\nFIRST=Bob\r\nLevel=9\r\n\r\n[Tail]\r\nX=1\r\n\r\n[New]\r\nA=line  break\r\n");
  EXPECT_FALSE(IniSet(t, "Quibbet", "a=b", "1"));
  EXPECT_FALSE(IniSet(t, "Quibbet", "", "1"));
}

TEST(Profile, ListsAndDeletesKeys) {
  IniText t = IniParse("[S]\nA=1\nb=2\nB=3\n;c=4\n[T]\nD=5\n");
  EXPECT_EQ(IniKeyList(t, "s"), (std::vector<std::string>{"A", "b"}));
  EXPECT_TRUE(IniRemove(t, "S", "B"));
  EXPECT_FALSE(IniRemove(t, "S", "B"));
  EXPECT_EQ(IniKeyList(t, "S"), (std::vector<std::string>{"A"}));
  EXPECT_EQ(IniGet(t, "T", "D", ""), "5");
}

TEST(Profile, FileRoundTripAndAbsentFile) {
  std::string f = TempFile("QB.ini");
  EXPECT_EQ(IniRead(f, "Quibbet", "First", "?"), "?");
  EXPECT_TRUE(IniKeys(f, "Quibbet").empty());
  EXPECT_FALSE(IniDelete(f, "Quibbet", "First"));
  ASSERT_TRUE(IniWrite(f, "Quibbet", "Version", "20130831"));
  ASSERT_TRUE(IniWrite(f, "Quibbet", "DataPath", "C:\\x\\QB\\"));
  ASSERT_TRUE(IniWrite(f, "Quibbet", "version", "2"));
  EXPECT_EQ(IniRead(f, "QUIBBET", "VERSION", ""), "2");
  // A rewritten key takes the spelling of the latest write.
  EXPECT_EQ(IniKeys(f, "Quibbet"), (std::vector<std::string>{"version", "DataPath"}));
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(f, bytes));
  EXPECT_EQ(bytes, "[Quibbet]\r\nversion=2\r\nDataPath=C:\\x\\QB\\\r\n");
  EXPECT_FALSE(IsFile(f + ".new~"));
  EXPECT_TRUE(IniDelete(f, "Quibbet", "DataPath"));
  EXPECT_EQ(IniRead(f, "Quibbet", "DataPath", "gone"), "gone");
}

TEST(Profile, DamagedFileReadsWithoutCrash) {
  using namespace std::string_literals;
  std::string bytes = "\xEF\xBB\xBF[Quibbet\n=novalue\nnoequals\n\0\0[]\nFirst=Ann\0\xFF\n"s;
  IniText t = IniParse(bytes);
  // An unclosed header still names its section; a garbage line is skipped.
  EXPECT_EQ(IniGet(t, "Quibbet", "First", "?"), "Ann"s + '\0' + "\xFF");
  EXPECT_EQ(IniGet(t, "Quibbet", "", "?"), "?");
  EXPECT_EQ(IniKeyList(t, "Quibbet"), (std::vector<std::string>{"First"}));
}

}  // namespace
