// Update check decisions and the SHA-256 that guards the downloaded setup program.
#include <gtest/gtest.h>

#include "shared/core/sha256.h"
#include "shared/core/update.h"

namespace qb {
namespace {

// Known digests for an empty input, a one-block input, a two-block input and a million-byte input.
TEST(ServicesSha256, KnownDigests) {
  struct Case { std::string In, Out; } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Sha256Hex(c.In), c.Out) << c.In.size();
}

// Feeding the same bytes in pieces must match one call. Steps 55 and 56 sit where the final block
// no longer has room for the length, and 63 to 65 straddle the 64-byte block size.
TEST(ServicesSha256, PiecewiseEqualsWhole) {
  std::string data;
  // The byte values wrap, so all 256 values occur.
  for (int i = 0; i < 1000; ++i) data += static_cast<char>(i * 7 + 3);
  for (size_t step : {1u, 55u, 56u, 63u, 64u, 65u, 999u}) {
    Sha256 h;
    for (size_t i = 0; i < data.size(); i += step) h.Update(data.data() + i, std::min(step, data.size() - i));
    EXPECT_EQ(h.FinishHex(), Sha256Hex(data)) << step;
  }
}

// Only a reply of exactly eight characters is kept. Anything shorter or longer becomes "00000000".
TEST(ServicesUpdate, VersionReplies) {
  EXPECT_EQ(VersionFromReply("20140101"), "20140101");
  EXPECT_EQ(VersionFromReply("2014010"), "00000000");  // short reply = network error
  EXPECT_EQ(VersionFromReply(""), "00000000");
  EXPECT_EQ(VersionFromReply("201401011"), "00000000");

  // Versions up to this build's own 20130831 count as Latest. "00000000" means a network error,
  // and anything with a non-digit is Unusable.
  struct Case { const char* Version; VersionVerdict Verdict; } cases[] = {
      {"20130831", VersionVerdict::Latest},       {"20130830", VersionVerdict::Latest},
      {"20130901", VersionVerdict::Newer},        {"99999999", VersionVerdict::Newer},
      {"00000000", VersionVerdict::NetworkError}, {"<html>\r\n", VersionVerdict::Unusable},
      {"2013083a", VersionVerdict::Unusable},     {"2013 831", VersionVerdict::Unusable},
  };
  for (const Case& c : cases) EXPECT_EQ(JudgeVersion(c.Version), c.Verdict) << c.Version;
}

TEST(ServicesUpdate, Texts) {
  EXPECT_EQ(LatestVersionText("Quibbet"), "You have the latest version of Quibbet (31 August 2013).");
  EXPECT_EQ(NewerVersionQuestion("https://x/y", "Tallybet"),
            "https://x/y has a newer version of Tallybet. Do you want to update Tallybet right now?");
  EXPECT_EQ(UpdateErrorText("Tallybet"), "Error in updating Tallybet. Please check your Internet connection!");
  // A slash is inserted only when the base does not already end with one.
  EXPECT_EQ(SiteFile("https://a/b/", "qbver.txt"), "https://a/b/qbver.txt");
  EXPECT_EQ(SiteFile("http://127.0.0.1:8000", "qbsetup.exe"), "http://127.0.0.1:8000/qbsetup.exe");
}

TEST(ServicesUpdate, SiteChoice) {
  // A setting of 1 to 3 picks site setting minus one. Any other setting uses the random value
  // modulo 3, so 9 with 4 picks site 1.
  EXPECT_EQ(UpdateSiteIndex(1, 77), 0);
  EXPECT_EQ(UpdateSiteIndex(3, 77), 2);
  for (unsigned r = 0; r < 6; ++r) EXPECT_EQ(UpdateSiteIndex(0, r), static_cast<int>(r % 3));
  EXPECT_EQ(UpdateSiteIndex(9, 4), 1);  // absurd setting: random pick
}

TEST(ServicesUpdate, AutomaticCheckCounter) {
  // Every third start: a check at the third start after each check.
  int counter = 3, runs = 0;
  for (int start = 1; start <= 9; ++start) {
    // The check runs when the stored counter is 1, and the counter is then reset to 3. Otherwise
    // it counts down, so 3, 2, 1 gives a run at every third start.
    AutoCheckStep s = StepAutoCheck(1, counter);
    EXPECT_TRUE(s.WriteBack);
    counter = s.Counter;
    if (s.RunNow) { ++runs; EXPECT_EQ(start % 3, 0) << start; EXPECT_EQ(counter, 3); }
  }
  EXPECT_EQ(runs, 3);
  // Default counter 2 with every ninth start: first check at the second start, then reset to 9.
  AutoCheckStep s = StepAutoCheck(2, 2);
  EXPECT_FALSE(s.RunNow);
  // For setting 2 the counter goes from 2 to 1 and then runs, resetting to 9.
  s = StepAutoCheck(2, s.Counter);
  EXPECT_TRUE(s.RunNow);
  EXPECT_EQ(s.Counter, 9);
  // Never: nothing runs and nothing is written.
  s = StepAutoCheck(3, 1);
  EXPECT_FALSE(s.RunNow);
  EXPECT_FALSE(s.WriteBack);
  // Absurd values: "AutoCheck" 7 counts as 2, "CheckCount" -4 as 9.
  s = StepAutoCheck(7, -4);
  EXPECT_FALSE(s.RunNow);
  EXPECT_EQ(s.Counter, 8);
  // These are the restart values used after a check: 3 for choice 1 and 9 for choice 2.
  EXPECT_EQ(CounterForChoice(1), 3);
  EXPECT_EQ(CounterForChoice(2), 9);
}

// The test depends on the file's extension. An .exe must begin with "MZ" and a .pdf with "%PDF",
// while any other extension accepts even an empty chunk.
TEST(ServicesUpdate, FirstChunkContentTest) {
  EXPECT_TRUE(FirstChunkAcceptable("C:\\QB\\qbsetup.exe", "MZ\x90\x00rest"));
  EXPECT_FALSE(FirstChunkAcceptable("C:\\QB\\qbsetup.exe", "<html>Not found</html>"));
  EXPECT_FALSE(FirstChunkAcceptable("C:\\QB\\qbsetup.exe", "M"));
  EXPECT_TRUE(FirstChunkAcceptable("C:\\QB\\Docs\\guide.pdf", "%PDF-1.4"));
  EXPECT_FALSE(FirstChunkAcceptable("C:\\QB\\Docs\\guide.pdf", "<html>"));
  EXPECT_FALSE(FirstChunkAcceptable("C:\\QB\\Docs\\guide.pdf", ""));
  EXPECT_TRUE(FirstChunkAcceptable("C:\\QB\\Docs\\notes.txt", ""));
}

// A leading UTF-8 byte-order mark and blanks are skipped, and upper-case digits are returned in
// lower case. The result is exactly 64 hex digits followed by the end or whitespace, or empty
// otherwise.
TEST(ServicesUpdate, PublishedDigest) {
  const std::string d = Sha256Hex("setup program");
  std::string upper = d;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(ParsePublishedDigest(d), d);
  EXPECT_EQ(ParsePublishedDigest(d + "\n"), d);
  EXPECT_EQ(ParsePublishedDigest(d + "  qbsetup.exe\r\n"), d);
  EXPECT_EQ(ParsePublishedDigest("\xEF\xBB\xBF " + upper), d);
  EXPECT_EQ(ParsePublishedDigest(d.substr(1)), "");          // 63 digits
  EXPECT_EQ(ParsePublishedDigest(d + "0"), "");              // 65 digits
  EXPECT_EQ(ParsePublishedDigest(d + "xyz"), "");
  EXPECT_EQ(ParsePublishedDigest("<html>404</html>"), "");
  EXPECT_EQ(ParsePublishedDigest(""), "");

  // An empty published digest never matches, not even an empty computed one.
  EXPECT_TRUE(DigestMatches(d, ParsePublishedDigest(upper)));
  std::string tampered = Sha256Hex("setup program!");
  EXPECT_FALSE(DigestMatches(tampered, d));
  EXPECT_FALSE(DigestMatches(d, ""));  // nothing published: refused
  EXPECT_FALSE(DigestMatches("", ""));
}

}  // namespace
}  // namespace qb
