// Update check, portable part: the release stamp, what a version reply means, the texts of the
// check, the automatic-check counter, the content test of a download and the digest check that
// must pass before a downloaded setup program may be started.
#pragma once
#include <string>

#include "shared/core/version.h"

namespace qb {

inline constexpr const char* kReleaseStamp = QB_RELEASE_STAMP;  // year, month, day
inline constexpr const char* kReleaseText = QB_RELEASE_TEXT;    // the same, for people
inline constexpr const char* kVersionFileName = "qbver.txt";
inline constexpr const char* kSetupFileName = "qbsetup.exe";
inline constexpr const char* kSetupDigestFileName = "qbsetup.sha256";
inline constexpr int kDownloadChunk = 102400;

// The version text of a reply: its bytes when exactly 8 arrived, else "00000000".
std::string VersionFromReply(const std::string& reply);

enum class VersionVerdict {
  Unusable,      // not eight digits: ignored silently
  NetworkError,  // "00000000": the request failed or the reply was short
  Latest,        // not greater than our release stamp
  Newer,         // greater: offer the update
};
VersionVerdict JudgeVersion(const std::string& version, const std::string& stamp = kReleaseStamp);

// Texts of the check; program is "Quibbet" or "Tallybet".
std::string LatestVersionText(const std::string& program);   // "You have the latest version of ..."
std::string NewerVersionQuestion(const std::string& base, const std::string& program);
std::string UpdateErrorText(const std::string& program);     // "Error in updating ..."
inline constexpr const char* kConnectionErrorText = "Error, please check your Internet connection.";
inline constexpr const char* kGettingUpdateText = "Getting update from Web ...";
// Shown when the downloaded setup program does not match the digest published beside it.
std::string UpdateRefusedText(const std::string& program);

// Site address with any trailing "/" removed; base + "/" + file.
std::string SiteFile(const std::string& base, const std::string& file);

// Tallybet's site choice: "Mirror" 1..3 picks that entry (0-based result), 0 (or anything else)
// a random one of the three.
int UpdateSiteIndex(int mirror, unsigned random);

// Tutor's automatic check at start. autoCheck: 1 every third start, 2 every ninth, 3 never
// (outside 1..3 counts as 2); counter 0..9 (outside counts as 9).
int NormaliseAutoCheck(int autoCheck);
int NormaliseCheckCount(int counter);
struct AutoCheckStep {
  bool RunNow;      // run the automatic check at this start
  bool WriteBack;   // the counter changed and is written back
  int Counter;      // the new counter
};
AutoCheckStep StepAutoCheck(int autoCheck, int counter);
// The counter a choice click in "UPDATE2" sets: 3 for every third start, 9 for every ninth.
int CounterForChoice(int autoCheck);

// Tutor's content test of the first chunk of a download to `localPath`: a ".PDF" target must
// carry "PDF" at bytes 2..4, an ".EXE" target must begin with "MZ".
bool FirstChunkAcceptable(const std::string& localPath, const std::string& chunk);

// The digest published beside the setup program: 64 hexadecimal digits first on the text
// (the form "digest  filename" is accepted), returned in lower case; "" when there is none.
std::string ParsePublishedDigest(const std::string& text);
// True when `actualHex` (as from Sha256) equals the published digest; false for an empty one.
bool DigestMatches(const std::string& actualHex, const std::string& published);

}  // namespace qb
