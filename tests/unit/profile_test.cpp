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

IniFile Parsed(const std::string& text) {
  IniFile f;
  f.Parse(text);
  return f;
}

TEST(Profile, ReadsWithCaseInsensitiveSectionsAndKeys) {
  IniFile t = Parsed(
      "; comment\r\n[Other]\r\nFirst=Wrong\r\n[quibbet]\r\n  first = Ann  \r\nCheckCount=4\r\n"
      "Quoted=\"a b\"\r\nSingle='c d'\r\nEmpty=\r\nAcute\xC9=\xE9\r\n[QUIBBET]\r\nLast=Later\r\n");
  struct Case { const char* key; const char* want; } cases[] = {
      {"First", "Ann"}, {"FIRST", "Ann"}, {" checkcount ", "4"}, {"Quoted", "a b"}, {"Single", "c d"},
      {"Empty", ""}, {"Missing", "dflt"}, {"acute\xE9", "\xE9"},
      {"Last", "dflt"},  // only the first section of a name is read
  };
  for (const Case& c : cases)
    EXPECT_EQ(t.Get("Quibbet", c.key, "dflt"), c.want) << c.key;
  EXPECT_EQ(t.Get("Nowhere", "First", "?"), "?");
  EXPECT_TRUE(SameNoCase("\xC9cole", "\xE9COLE"));
  EXPECT_FALSE(SameNoCase("\xD7", "\xF7"));  // the multiplication and division signs are not letters
}

TEST(Profile, ValuesAreCutTo259Bytes) {
  IniFile t;
  ASSERT_TRUE(t.Set("S", "K", std::string(1000, 'x')));
  EXPECT_EQ(t.Get("S", "K", "").size(), kIniValueMax);
  EXPECT_EQ(t.Get("S", "Absent", std::string(300, 'y')).size(), kIniValueMax);
}

TEST(Profile, WritesReplaceInPlaceAppendAndCreateSections) {
  IniFile t = Parsed("; kept\n[Quibbet]\nFirst = Ann\n\n[Tail]\nX=1\n");
  ASSERT_TRUE(t.Set("quibbet", "FIRST", "Bob"));
  ASSERT_TRUE(t.Set("Quibbet", "Level", "9"));
  ASSERT_TRUE(t.Set("New", "A", "line\r\nbreak"));
  // A rewritten key keeps the spelling it has in the file, as with the system's routines.
  EXPECT_EQ(t.Text(),
            "; kept\r\n[Quibbet]\r\nFirst=Bob\r\nLevel=9\r\n\r\n[Tail]\r\nX=1\r\n\r\n[New]\r\nA=line  break\r\n");
  for (const char* bad : {"a=b", "", "  ", "[x", ";x", "a\nb"}) EXPECT_FALSE(t.Set("Quibbet", bad, "1")) << bad;
  EXPECT_FALSE(t.Set(" ", "K", "1"));
}

TEST(Profile, ListsAndDeletesKeys) {
  IniFile t = Parsed("[S]\nA=1\nb=2\nB=3\n;c=4\n[T]\nD=5\n");
  EXPECT_EQ(t.Keys("s"), (std::vector<std::string>{"A", "b"}));
  // Deleting removes the first of two equal keys; the second then shows.
  EXPECT_TRUE(t.Delete("S", "B"));
  EXPECT_EQ(t.Get("S", "b", ""), "3");
  EXPECT_TRUE(t.Delete("S", "B"));
  EXPECT_FALSE(t.Delete("S", "B"));
  EXPECT_EQ(t.Keys("S"), (std::vector<std::string>{"A"}));
  EXPECT_EQ(t.Get("T", "D", ""), "5");
  EXPECT_EQ(t.Text(), "[S]\r\nA=1\r\n;c=4\r\n[T]\r\nD=5\r\n");
}

// Many keys set one by one into a file that has sections after them: each lands in its
// section, the index follows the moved lines, and a re-read file gives the same values.
TEST(Profile, ManyKeysKeepTheirPlacesAndIndex) {
  IniFile t = Parsed("[Names]\nFirst=0\n\n[Sets]\nX=1\n");
  for (int i = 0; i < 500; ++i) ASSERT_TRUE(t.Set("Names", "Student " + std::to_string(i), std::to_string(i)));
  ASSERT_TRUE(t.Set("Sets", "Y", "2"));
  IniFile back = Parsed(t.Text());
  for (IniFile* f : {&t, &back}) {
    EXPECT_EQ(f->Keys("Names").size(), 501u);
    EXPECT_EQ(f->Get("Names", "STUDENT 250", ""), "250");
    EXPECT_EQ(f->Get("Names", "First", ""), "0");
    EXPECT_EQ(f->Get("Sets", "X", ""), "1");
    EXPECT_EQ(f->Get("Sets", "Y", ""), "2");
  }
  EXPECT_NE(t.Text().find("Student 499=499\r\n\r\n[Sets]"), std::string::npos);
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
  // A rewritten key keeps the spelling of its first write.
  EXPECT_EQ(IniKeys(f, "Quibbet"), (std::vector<std::string>{"Version", "DataPath"}));
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(f, bytes));
  EXPECT_EQ(bytes, "[Quibbet]\r\nVersion=2\r\nDataPath=C:\\x\\QB\\\r\n");
  EXPECT_FALSE(IsFile(f + ".new~"));
  EXPECT_TRUE(IniDelete(f, "Quibbet", "DataPath"));
  EXPECT_EQ(IniRead(f, "Quibbet", "DataPath", "gone"), "gone");
}

// Several keys in one rewrite: the same file as the writes one by one would leave; an unusable
// name is skipped (and reported) without losing the others.
TEST(Profile, WritesManyKeysAtOnce) {
  std::string one = TempFile("one.ini"), many = TempFile("many.ini");
  for (const std::string& f : {one, many}) {
    ASSERT_TRUE(IniWrite(f, "Quibbet", "First", "Ann"));
    ASSERT_TRUE(IniWrite(f, "Other", "Keep", "1"));
  }
  const std::vector<std::pair<std::string, std::string>> values = {
      {"Version", "20130831"}, {"first", "Bea"}, {"Parms", ""}, {"DataPath", "C:\\x\\QB\\"}};
  for (const auto& [key, value] : values) ASSERT_TRUE(IniWrite(one, "Quibbet", key, value));
  ASSERT_TRUE(IniWriteMany(many, "Quibbet", values));
  std::string a, b;
  ASSERT_TRUE(ReadFileBytes(one, a));
  ASSERT_TRUE(ReadFileBytes(many, b));
  EXPECT_EQ(b, a);
  EXPECT_FALSE(IniWriteMany(many, "Quibbet", {{"Good", "1"}, {"Bad=Name", "2"}}));
  EXPECT_EQ(IniRead(many, "Quibbet", "Good", ""), "1");
  EXPECT_EQ(IniRead(many, "Quibbet", "First", ""), "Bea");
}

TEST(Profile, DamagedFileReadsWithoutCrash) {
  using namespace std::string_literals;
  std::string bytes = "\xEF\xBB\xBF[Quibbet\n=novalue\nnoequals\n\0\0[]\nFirst=Ann\0\xFF\n"s;
  IniFile t = Parsed(bytes);
  // An unclosed header still names its section; a garbage line is skipped (and kept).
  EXPECT_EQ(t.Get("Quibbet", "First", "?"), "Ann"s + '\0' + "\xFF");
  EXPECT_EQ(t.Get("Quibbet", "", "?"), "?");
  EXPECT_EQ(t.Keys("Quibbet"), (std::vector<std::string>{"First"}));
  EXPECT_EQ(t.Text(), "[Quibbet\r\n=novalue\r\nnoequals\r\n"s + std::string(2, '\0') + "[]\r\nFirst=Ann"s + '\0' + "\xFF\r\n");
}

}  // namespace
