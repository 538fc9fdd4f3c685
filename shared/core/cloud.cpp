#include "shared/core/cloud.h"
#include "shared/core/text.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <unordered_set>
#include <vector>

namespace qb {

bool CopyFileSafely(const fs::path& from, const fs::path& to) {
  std::string bytes;
  if (!ReadFileBytes(from, bytes)) return false;
  std::error_code ec;
  const fs::file_time_type written = fs::last_write_time(from, ec);
  if (!WriteFileReplacing(to, bytes)) return false;
  // The copy keeps the source's age, as a system copy does: otherwise the copy would count as
  // newer at the next synchronisation and be copied back (or asked about) every time.
  if (!ec) fs::last_write_time(to, written, ec);
  return true;
}

namespace {

// Age of a file: its last-write time; missing files are older than any existing one.
struct FileAge {
  bool Exists = false;
  fs::file_time_type Time{};
  bool operator==(const FileAge& o) const { return Exists == o.Exists && (!Exists || Time == o.Time); }
  bool operator<(const FileAge& o) const {
    if (Exists != o.Exists) return !Exists;
    return Exists && Time < o.Time;
  }
  bool operator<=(const FileAge& o) const { return *this < o || *this == o; }
};

FileAge Age(const fs::path& path) {
  std::error_code ec;
  FileAge age;
  if (!fs::is_regular_file(path, ec)) return age;
  age.Time = fs::last_write_time(path, ec);
  age.Exists = !ec;
  return age;
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

void CreateFolderOf(const fs::path& file) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
}

// Lines of a text, without their CR/LF ends.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  bool pending = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(cur);
      cur.clear();
      pending = false;
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += c;
      pending = true;
    }
  }
  if (pending) lines.push_back(cur);
  return lines;
}

bool IsScoreLine(const std::string& line) { return line.size() > 10 && line[5] == ' '; }

}  // namespace

NewestWins SyncNewestWins(const fs::path& local, const fs::path& cloud) {
  FileAge localAge = Age(local), cloudAge = Age(cloud);
  if (localAge == cloudAge) return NewestWins::Nothing;
  CreateFolderOf(cloud);
  if (cloudAge < localAge) return CopyFileSafely(local, cloud) ? NewestWins::LocalToCloud : NewestWins::Failed;
  return CopyFileSafely(cloud, local) ? NewestWins::CloudToLocal : NewestWins::Failed;
}

std::string MergedScoreText(const std::string& local, const std::string& other) {
  std::unordered_set<std::string> have;
  for (const std::string& line : SplitLines(local)) have.insert(line);
  std::string merged = local;
  for (const std::string& line : SplitLines(other)) {
    if (!IsScoreLine(line) || have.count(line)) continue;
    // A local file whose last line lacks its line end must not have a line glued onto it.
    if (!merged.empty() && merged.back() != '\n' && merged.back() != '\r') merged += "\r\n";
    merged += line;
    merged += "\r\n";
    have.insert(line);
  }
  return merged;
}

MergeResult MergeScoreFiles(const fs::path& local, const fs::path& other) {
  CreateFolderOf(other);
  bool haveLocal = Exists(local), haveOther = Exists(other);
  if (!haveLocal && !haveOther) return MergeResult::Nothing;
  std::string localText, otherText;
  if (haveLocal && !ReadFileBytes(local, localText)) return MergeResult::LocalUnreadable;
  if (haveOther && !ReadFileBytes(other, otherText)) return MergeResult::OtherUnreadable;
  if (!haveLocal)
    return WriteFileReplacing(local, otherText) ? MergeResult::CopiedToLocal : MergeResult::WriteFailed;
  if (!haveOther)
    return WriteFileReplacing(other, localText) ? MergeResult::CopiedToOther : MergeResult::WriteFailed;
  // Equal files need nothing, whatever their ages; files of equal age but different text are
  // merged all the same (two computers may write within the same clock tick).
  if (localText == otherText) return MergeResult::Nothing;
  std::string merged = MergedScoreText(localText, otherText);
  MergeResult result = MergeResult::Nothing;
  if (merged != localText) {
    if (!WriteFileReplacing(local, merged)) return MergeResult::WriteFailed;
    result = MergeResult::Merged;
  }
  // The other copy gets the union unless it is the newer one and the local file added nothing
  // (then it holds only lines that are no score lines beyond ours, and stays as it is).
  if (merged != otherText && (result == MergeResult::Merged || Age(other) <= Age(local))) {
    if (!WriteFileReplacing(other, merged)) return MergeResult::WriteFailed;
    if (result == MergeResult::Nothing) result = MergeResult::CopiedToOther;
  }
  return result;
}

bool IsCollectionFile(const std::string& name) {
  std::string upper;
  upper += UpperAscii(name);
  return upper.find(".QBO") != std::string::npos;
}

bool IsKeeperCloudFile(const std::string& name) { return name == "Tallybet.ini" || IsCollectionFile(name); }

FolderCopyAction DecideFolderCopy(bool destExists, int64_t destAge, int64_t srcAge, bool isCollection,
                                  bool firstSync) {
  if (!destExists) return FolderCopyAction::Copy;
  if (destAge >= srcAge) return FolderCopyAction::Skip;
  return isCollection && firstSync ? FolderCopyAction::AskFirst : FolderCopyAction::Copy;
}

std::string ReplaceQuestion(const std::string& name, const std::string& sourceDescription,
                            const std::string& destDescription) {
  return "Replace older version of " + name + "?" + "\n\r\n\r" + sourceDescription + "\n\r" +
         "  >>  will overwrite  >>\n\r" + destDescription + "\n\r\n\r" +
         "NO will cancel Cloud Sync (but you can still\n\r" + "access both files from the score-collection\n\r" +
         "drop-down file list).";
}

std::string SizeText(uint64_t size) {
  const uint64_t kGB = 1073741824ull, kMB = 1048576ull;
  double value;
  const char* unit;
  if (size > kGB) { value = static_cast<double>(size) / kGB; unit = " GB"; }
  else if (size > kMB) { value = static_cast<double>(size) / kMB; unit = " MB"; }
  else if (size <= 1024) { value = static_cast<double>(size); unit = " bytes"; }
  else { value = static_cast<double>(size) / 1024; unit = " KB"; }
  // "#.##": up to two decimals rounded half away from zero, no trailing zeros, no leading zero.
  uint64_t hundredths = static_cast<uint64_t>(std::floor(value * 100 + 0.5));
  uint64_t whole = hundredths / 100, frac = hundredths % 100;
  std::string text = whole ? std::to_string(whole) : std::string();
  if (frac) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02u", static_cast<unsigned>(frac));
    std::string f = digits;
    if (f.back() == '0') f.pop_back();
    text += "." + f;
  }
  return text + unit;
}

std::string FileDescription(const std::string& path, uint64_t size, const std::string& dateTime) {
  std::string upper;
  upper += UpperAscii(path);
  std::string where = upper.find("\\DROPBOX\\") != std::string::npos ? "Cloud" : "Local";
  return where + ": " + SizeText(size) + ", " + dateTime;
}

}  // namespace qb
