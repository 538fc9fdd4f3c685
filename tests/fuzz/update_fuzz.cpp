// Fuzz target: what comes back from the web. The input's parts ("%%%%" between them) are the
// version reply, the digest text published beside the setup program, the first chunk of a
// download, and the news text and help pages the tutor reads links and supplements from.
// Only a reply of eight digits greater than our stamp offers an update; only a digest of 64
// hexadecimal digits is ever matched.
#include "shared/core/docs.h"
#include "shared/core/sha256.h"
#include "shared/core/update.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> parts = qbfuzz::Parts(qbfuzz::Bytes(data, size), 4);
  const std::string version = qb::VersionFromReply(parts[0]);
  qb::VersionVerdict verdict = qb::JudgeVersion(version);
  if (verdict == qb::VersionVerdict::Newer) {
    if (version.size() != 8) __builtin_trap();
    for (char c : version)
      if (c < '0' || c > '9') __builtin_trap();
  }

  const std::string digest = qb::ParsePublishedDigest(parts[1]);
  if (!digest.empty()) {
    if (digest.size() != 64 || digest.find_first_not_of("0123456789abcdef") != std::string::npos) __builtin_trap();
    if (!qb::DigestMatches(digest, digest)) __builtin_trap();
  }
  if (qb::DigestMatches(qb::Sha256Hex(parts[2]), "")) __builtin_trap();
  qb::DigestMatches(qb::Sha256Hex(parts[2]), digest);

  qb::FirstChunkAcceptable("C:\\QB\\qbsetup.exe", parts[2]);
  qb::FirstChunkAcceptable("C:\\QB\\logic.pdf", parts[2]);
  qb::FirstChunkAcceptable(parts[3].substr(0, 40), parts[2]);

  std::vector<std::string> entries;
  size_t from = 0;
  const std::string& text = parts[3];
  while (from <= text.size()) {
    size_t nl = text.find('\n', from);
    std::string line = text.substr(from, nl == std::string::npos ? std::string::npos : nl - from);
    qb::NewsLinkInLine(line);
    qb::SupplementItem item;
    if (qb::ParseSupplementItem(line, item)) {
      if (item.File.empty() || item.Title.empty()) __builtin_trap();
      qb::SupplementFileName(item.File);
      qb::RedirectPage(qb::SupplementFileName(item.File));
    }
    entries.push_back(line);
    if (nl == std::string::npos) break;
    from = nl + 1;
  }
  qb::SupplementItem found;
  if (!entries.empty()) qb::FindSupplementByTitle(entries, entries.back(), found);
  qb::HtmlLinks(text);
  qb::HtmlAnchors(text);
  return 0;
}
