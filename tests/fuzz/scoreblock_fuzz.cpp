// Fuzz target: the e-mail score block. With the first byte even, the rest is clipboard text
// read as Tallybet reads it (marker, block, conversion back into score lines, each line's
// verdict). With it odd, the rest is a Score.qb: its lines are signed as the tutor signs them
// (only lines a tutor could write: printable, no marker in the file), put into a block, the block passed
// through a mail program (flag bits: quoted as a reply, LF line ends, text around it), and
// read back: every such line must come out unchanged.
#include <cstdio>
#include <cstdlib>
#include <set>

#include "scorekeeper/core/scoreline.h"
#include "shared/core/scoreblock.h"
#include "shared/core/scorerecord.h"
#include "tests/fuzz/fuzz_support.h"

namespace {
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

bool TutorCouldWrite(const std::string& line) {
  if (line.size() < 12 || line[5] != ' ' || line.back() == ' ') return false;
  for (size_t i = 0; i < 5; ++i)  // check characters and salt are never zero
    if (line[i] == 0) return false;
  for (size_t i = 6; i < line.size(); ++i)
    if (line[i] < 0x20 || line[i] > 0x7E) return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const unsigned flags = data[0];
  std::string text = qbfuzz::Bytes(data + 1, size - 1);
  if (!(flags & 1)) {
    qb::HasScoreBlockMarker(text);
    std::string block;
    if (qb::FindScoreBlock(text, block) == qb::BlockScan::Found)
      for (const std::string& line : Lines(qb::ConvertScoreBlock(block))) qb::JudgeScoreLine(line);
    return 0;
  }
  std::string file;
  std::vector<std::string> genuine;
  for (std::string line : Lines(text)) {
    if (line.size() >= 6) qb::SignScoreRecord(line);
    if (TutorCouldWrite(line)) genuine.push_back(line);
    file += line + "\r\n";
  }
  // The tutor's lines never hold a marker (names are letters, blanks, "-" and "'"); a file
  // tampered with to hold one ends its block early, which is all a reader can do.
  if (file.find(qb::kScoreBlockMarker) != std::string::npos ||
      file.find(qb::kScoreBlockMarkerOther) != std::string::npos)
    return 0;
  std::string clip = qb::BuildScoreBlock("Anna", "Green", "Dec 2, 2026", file);
  if (flags & 2) {  // quoted in a reply
    std::string q = "> ";
    for (size_t i = 0; i < clip.size(); ++i) {
      q += clip[i];
      if (clip[i] == '\n' && i + 1 < clip.size()) q += "> ";
    }
    clip = q;
  }
  if (flags & 4) {  // LF line ends
    std::string lf;
    for (char c : clip)
      if (c != '\r') lf += c;
    clip = lf;
  }
  if (flags & 8) clip = "Dear teacher,\r\nmy scores:\r\n" + clip + "\r\nAnna\r\n";
  std::string block;
  if (qb::FindScoreBlock(clip, block) != qb::BlockScan::Found) __builtin_trap();
  std::set<std::string> back;
  for (const std::string& line : Lines(qb::ConvertScoreBlock(block))) back.insert(line);
  for (const std::string& line : genuine)
    if (!back.count(line)) {
      if (getenv("QBFUZZ_DEBUG")) fprintf(stderr, "lost [%s]\nclip [%s]\n", line.c_str(), clip.c_str());
      __builtin_trap();
    }
  return 0;
}
