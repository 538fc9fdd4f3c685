// Every web address the programs open or fetch, in one place.
#pragma once

namespace qb {

// The maker's home page (about box link 600).
inline constexpr const char* kMakerHomePage = "https://www.quibbet.net/";
// The publisher's page for the textbook (about box link 606).
inline constexpr const char* kPublisherPage = "https://www.deduxa-press.com/quibbet";
// The textbook Deduxa at its publisher (Help menu 706) and the new edition of the ethics book
// Kindrule (Help menu 708).
inline constexpr const char* kDeduxaBookPage = "https://www.deduxa-press.com/deduxa";
inline constexpr const char* kKindruleBookPage = "https://www.deduxa-press.com/kindrule";

// The maker's web site (no final "/"). The tutor's pages live under "/qb", its documents (the
// help file, supplements) under "/qb/docs/".
inline constexpr const char* kMakerSite = "https://www.quibbet.net";
inline constexpr const char* kDocsPath = "/qb/docs/";
inline constexpr const char* kWebHelpPath = "/qb/docs/help.htm";        // Help (from Web)
inline constexpr const char* kLocalHelpWebPath = "/qb/docs/Help.htm";   // when Help.htm is not found
inline constexpr const char* kMacHelpPath = "/qb/mac.htm";              // running on a Mac
inline constexpr const char* kSupplementsPagePath = "/qb/index.htm#S";  // supplements on the web
inline constexpr const char* kVirtubetPath = "/vb";                     // the ethics tutor
// When this environment variable is set, its value replaces kMakerSite (tests use a server on
// the loopback address).
inline constexpr const char* kMakerSiteOverrideVariable = "QB_MAKER_SITE";

// Sign-up page of the file-sharing service (cloud dialog button 502).
inline constexpr const char* kCloudSignUpPage = "https://www.dropbox.com/register";

// Update sites: web folders holding "qbver.txt", "qbsetup.exe" and "qbsetup.sha256".
// Tallybet picks among all three (setting "Mirror"); the tutor uses its first entry.
// Only HTTPS: the digest that vouches for the setup program comes from the same site.
inline constexpr const char* kKeeperUpdateSites[3] = {
    "https://www.quibbet.net/download",
    "https://mirror.quibbet.net/download",
    "https://dl.dropboxusercontent.com/s/quibbet",
};
inline constexpr const char* kTutorUpdateSites[3] = {
    "https://www.quibbet.net/download",
    "https://www.quibbet.net/download",
    "https://www.quibbet.net/download",
};
// When this environment variable is set, its value replaces every update site (tests use a
// server on the loopback address).
inline constexpr const char* kUpdateSiteOverrideVariable = "QB_UPDATE_SITE";

}  // namespace qb
