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
  ProfileText t = ProfileParse(
      "; comment\r\n[Other]\r\nFirst=Wrong\r\n[quibbet]\r\n  first = Ann  \r\nCheckCount=4\r\n"
      "Quoted=\"a b\"\r\nEmpty=\r\n[QUIBBET]\r\nLast=Later\r\n");
  struct Case { const char* key; const char* want; } cases[] = {
      {"First", "Ann"}, {"FIRST", "Ann"}, {"checkcount", "4"}, {"Quoted", "a b"},
      {"Empty", ""}, {"Missing", "dflt"},
      {"Last", "dflt"},  // only the first section of a name is read
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProfileGet(t, "Quibbet", c.key, "dflt"), c.want) << c.key;
  EXPECT_EQ(ProfileGet(t, "Nowhere", "First", "?"), "?");
}

TEST(Profile, ValuesAreCutTo259Bytes) {
  ProfileText t;
  ASSERT_TRUE(ProfileSet(t, "S", "K", std::string(1000, 'x')));
  EXPECT_EQ(ProfileGet(t, "S", "K", "").size(), kProfileValueMax);
}

TEST(Profile, WritesReplaceInPlaceAppendAndCreateSections) {
  ProfileText t = ProfileParse("[Quibbet]\nFirst=Ann\n\n[Tail]\nX=1\n");
  ASSERT_TRUE(ProfileSet(t, "quibbet", "FIRST", "Bob"));
  ASSERT_TRUE(ProfileSet(t, "Quibbet", "Level", "9"));
  ASSERT_TRUE(ProfileSet(t, "New", "A", "line\r\nbreak"));
  EXPECT_EQ(ProfileSerialize(t),
            "[Quibbet]\r\nFIRST=Bob\r\nLevel=9\r\n\r\n[Tail]\r\nX=1\r\n\r\n[New]\r\nA=line  break\r\n");
  EXPECT_FALSE(ProfileSet(t, "Quibbet", "a=b", "1"));
  EXPECT_FALSE(ProfileSet(t, "Quibbet", "", "1"));
}

TEST(Profile, ListsAndDeletesKeys) {
  ProfileText t = ProfileParse("[S]\nA=1\nb=2\nB=3\n;c=4\n[T]\nD=5\n");
  EXPECT_EQ(ProfileKeyList(t, "s"), (std::vector<std::string>{"A", "b"}));
  EXPECT_TRUE(ProfileRemove(t, "S", "B"));
  EXPECT_FALSE(ProfileRemove(t, "S", "B"));
  EXPECT_EQ(ProfileKeyList(t, "S"), (std::vector<std::string>{"A"}));
  EXPECT_EQ(ProfileGet(t, "T", "D", ""), "5");
}

TEST(Profile, FileRoundTripAndAbsentFile) {
  std::string f = TempFile("QB.ini");
  EXPECT_EQ(ProfileRead(f, "Quibbet", "First", "?"), "?");
  EXPECT_TRUE(ProfileKeys(f, "Quibbet").empty());
  EXPECT_FALSE(ProfileDelete(f, "Quibbet", "First"));
  ASSERT_TRUE(ProfileWrite(f, "Quibbet", "Version", "20130831"));
  ASSERT_TRUE(ProfileWrite(f, "Quibbet", "DataPath", "C:\\x\\QB\\"));
  ASSERT_TRUE(ProfileWrite(f, "Quibbet", "version", "2"));
  EXPECT_EQ(ProfileRead(f, "QUIBBET", "VERSION", ""), "2");
  // A rewritten key takes the spelling of the latest write.
  EXPECT_EQ(ProfileKeys(f, "Quibbet"), (std::vector<std::string>{"version", "DataPath"}));
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(f, bytes));
  EXPECT_EQ(bytes, "[Quibbet]\r\nversion=2\r\nDataPath=C:\\x\\QB\\\r\n");
  EXPECT_FALSE(FileExists(f + ".new~"));
  EXPECT_TRUE(ProfileDelete(f, "Quibbet", "DataPath"));
  EXPECT_EQ(ProfileRead(f, "Quibbet", "DataPath", "gone"), "gone");
}

TEST(Profile, DamagedFileReadsWithoutCrash) {
  using namespace std::string_literals;
  std::string bytes = "\xEF\xBB\xBF[Quibbet\n=novalue\nnoequals\n\0\0[]\nFirst=Ann\0\xFF\n"s;
  ProfileText t = ProfileParse(bytes);
  // An unclosed header still names its section; a garbage line is skipped.
  EXPECT_EQ(ProfileGet(t, "Quibbet", "First", "?"), "Ann"s + '\0' + "\xFF");
  EXPECT_EQ(ProfileGet(t, "Quibbet", "", "?"), "?");
  EXPECT_EQ(ProfileKeyList(t, "Quibbet"), (std::vector<std::string>{"First"}));
}

}  // namespace
