/*
 * Judges the update site's reply against the release stamp, builds the texts shown around the
 * check, and picks the update site. It also steps the counter of the automatic check at start and
 * vets a downloaded setup program. VersionFromReply feeds JudgeVersion. StepAutoCheck relies on
 * the two Normalise functions and on CounterForChoice. A download is tested by
 * FirstChunkAcceptable on its first chunk, and by DigestMatches against what ParsePublishedDigest
 * took from the site.
 */
#include "shared/core/update.h"
#include "shared/core/text.h"

#include <cctype>

namespace qb {

std::string VersionFromReply(const std::string& reply) {
  // Any eight bytes pass through unchecked; JudgeVersion then rejects non-digits, so an eight-byte
  // reply holding other characters becomes Unusable, not a network error.
  return reply.size() == 8 ? reply : std::string("00000000");
}

VersionVerdict JudgeVersion(const std::string& version, const std::string& stamp) {
  if (version.size() != 8) return VersionVerdict::Unusable;
  for (char c : version)
    if (c < '0' || c > '9') return VersionVerdict::Unusable;
  if (version == "00000000") return VersionVerdict::NetworkError;
  // Both strings are eight digits here, so byte order equals numeric order: "20140115" against
  // "20130831" gives Newer, and an equal stamp gives Latest.
  return version > stamp ? VersionVerdict::Newer : VersionVerdict::Latest;
}

std::string LatestVersionText(const std::string& program) {
  return "You have the latest version of " + program + " (" + kReleaseText + ").";
}

std::string NewerVersionQuestion(const std::string& base, const std::string& program) {
  return base + " has a newer version of " + program + ". Do " + "you want to update " + program +
         " right now?";
}

std::string UpdateErrorText(const std::string& program) {
  return "Error in updating " + program + ". Please check your Internet connection!";
}

std::string UpdateRefusedText(const std::string& program) {
  return "The downloaded update of " + program +
         " does not match the check value published on the update site, so it may have been "
         "damaged or tampered with. I deleted it and will not run it. Please try again later.";
}

std::string SiteFile(const std::string& base, const std::string& file) {
  std::string b = base;
  while (!b.empty() && b.back() == '/') b.pop_back();
  return b + "/" + file;
}

int UpdateSiteIndex(int mirror, unsigned random) {
  // Mirror 2 gives index 1; mirror 0 or 7 falls to random % 3, so random 10 gives 1.
  if (mirror >= 1 && mirror <= 3) return mirror - 1;
  return static_cast<int>(random % 3);
}

int NormaliseAutoCheck(int autoCheck) { return autoCheck >= 1 && autoCheck <= 3 ? autoCheck : 2; }
int NormaliseCheckCount(int counter) { return counter >= 0 && counter <= 9 ? counter : 9; }

AutoCheckStep StepAutoCheck(int autoCheck, int counter) {
  autoCheck = NormaliseAutoCheck(autoCheck);
  counter = NormaliseCheckCount(counter);
  if (autoCheck >= 3) return {false, false, counter};
  --counter;
  bool run = false;
  // With choice 1 and counter 1, the counter drops to 0, so the check runs and the counter
  // restarts at 3. A counter of 9 only becomes 8, which is written back without a check.
  if (counter < 1) {
    run = true;
    counter = CounterForChoice(autoCheck);
  }
  return {run, true, counter};
}

// Any choice but 1, including 3, maps to 9.
int CounterForChoice(int autoCheck) { return autoCheck == 1 ? 3 : 9; }

bool FirstChunkAcceptable(const std::string& localPath, const std::string& chunk) {
  const std::string upper = UpperAscii(localPath);
  // ".PDF" may appear anywhere in the upper-cased path, not only at its end; the chunk's first
  // byte is not examined.
  if (upper.find(".PDF") != std::string::npos && (chunk.size() < 4 || chunk.compare(1, 3, "PDF") != 0)) return false;
  if (upper.find(".EXE") != std::string::npos && (chunk.size() < 2 || chunk.compare(0, 2, "MZ") != 0)) return false;
  return true;
}

std::string ParsePublishedDigest(const std::string& text) {
  size_t i = 0;
  // A leading byte-order mark or white space is tolerated.
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  std::string digest;
  // Up to 65 digits are taken, so a run longer than 64 fails the size test instead of being cut to
  // 64.
  while (i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i])) && digest.size() < 65)
    digest += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i++])));
  if (digest.size() != 64) return "";
  // After the digits only white space or the end may follow, which admits "digest  qbsetup.exe".
  if (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) return "";
  return digest;
}

bool DigestMatches(const std::string& actualHex, const std::string& published) {
  if (published.size() != 64 || actualHex.size() != 64) return false;
  unsigned diff = 0;
  // All 64 positions are always visited and their differences OR-ed together, so the time taken
  // does not depend on where a mismatch lies; case is ignored on both sides.
  for (size_t i = 0; i < 64; ++i)
    diff |= static_cast<unsigned>(std::tolower(static_cast<unsigned char>(actualHex[i])) ^
                                  std::tolower(static_cast<unsigned char>(published[i])));
  return diff == 0;
}

}  // namespace qb

// The stamp and the numbers of the version resources must tell the same release.
static_assert(QB_RELEASE_YEAR * 10000 + QB_RELEASE_MONTH * 100 + QB_RELEASE_DAY ==
                  (QB_RELEASE_STAMP[0] - '0') * 10000000 + (QB_RELEASE_STAMP[1] - '0') * 1000000 +
                      (QB_RELEASE_STAMP[2] - '0') * 100000 + (QB_RELEASE_STAMP[3] - '0') * 10000 +
                      (QB_RELEASE_STAMP[4] - '0') * 1000 + (QB_RELEASE_STAMP[5] - '0') * 100 +
                      (QB_RELEASE_STAMP[6] - '0') * 10 + (QB_RELEASE_STAMP[7] - '0'),
              "release stamp and release numbers disagree");
