// Every web address the programs open or fetch, in one place.
#pragma once

namespace qb {

// The maker's home page (about box link 600).
inline constexpr const char* kMakerHomePage = "https://www.quibbet.net/";
// The publisher's page for the textbook (about box link 606).
inline constexpr const char* kPublisherPage = "https://www.deduxa-press.com/quibbet";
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
