// File helpers of Tallybet's core.
#include "scorekeeper/core/kfile.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "shared/core/charset.h"
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace qb {

// Any negative value turns the simulated crash off.
long long SimulatedCrashAfterBytes = -1;

namespace {
FILE* OpenFile(const std::string& path, const char* mode) {
#ifdef _WIN32
  // Each mode character is widened one by one, which works for the ASCII mode strings used here;
  // the path goes through KeeperFsPath so its non-ASCII bytes survive.
  std::wstring wmode(mode, mode + std::char_traits<char>::length(mode));
  return _wfopen(KeeperFsPath(path).c_str(), wmode.c_str());
#else
  return std::fopen(path.c_str(), mode);
#endif
}
}  // namespace

std::filesystem::path KeeperFsPath(const std::string& bytes) {
#ifdef _WIN32
  std::u16string u = BytesToUtf16(bytes);
  return std::filesystem::path(std::wstring(u.begin(), u.end()));
#else
  return std::filesystem::path(bytes);
#endif
}

std::string KeeperPathBytes(const std::filesystem::path& path) {
#ifdef _WIN32
  const std::wstring& w = path.native();
  return Utf16ToBytes(std::u16string(w.begin(), w.end()));
#else
  return path.native();
#endif
}

ReadStatus ReadKeeperFile(const std::string& path, std::string& out) {
  out.clear();
  std::error_code ec;
  auto fsPath = KeeperFsPath(path);
  // An error while checking existence also gives false here, so it is reported as NotFound.
  if (!std::filesystem::exists(fsPath, ec)) return ReadStatus::NotFound;
  if (std::filesystem::is_directory(fsPath, ec)) return ReadStatus::Unreadable;
  FILE* f = OpenFile(path, "rb");
  if (!f) return ReadStatus::Unreadable;
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
  bool bad = std::ferror(f) != 0;
  std::fclose(f);
  return bad ? ReadStatus::Unreadable : ReadStatus::Ok;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(KeeperFsPath(path), ec);
}

bool FolderExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(KeeperFsPath(path), ec);
}

static std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return s;
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& ext) {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(KeeperFsPath(folder), ec), end;
  // The first iteration error ends the loop, and the names gathered so far are still returned,
  // sorted.
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    std::string name = KeeperPathBytes(it->path().filename());
    std::string up = Upper(name);
    if (up.size() >= ext.size() && up.compare(up.size() - ext.size(), ext.size(), ext) == 0)
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> ListFolders(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(KeeperFsPath(folder), ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    // Symbolic links to folders are left out of the list.
    if (it->is_directory(ec2) && !it->is_symlink(ec2)) names.push_back(KeeperPathBytes(it->path().filename()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool WriteKeeperFile(const std::string& path, const std::string& bytes) {
  FILE* f = OpenFile(path, "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose is called first in the expression so it runs even when the write already failed, and a
  // failing close (an unflushed buffer) makes the result false.
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

bool ReplaceFileAtomically(const std::string& path, const std::string& bytes) {
  // The temporary file sits in the same folder so the rename stays on one volume.
  const std::string temp = path + ".tmp~";
  FILE* f = OpenFile(temp, "wb");
  if (!f) return false;
  size_t limit = bytes.size();
  // The crash only fires when the limit is below the data size: with 10 bytes and a limit of 4, 4
  // bytes are written and false is returned; a limit of 10 or more writes normally.
  bool crash = SimulatedCrashAfterBytes >= 0 && static_cast<size_t>(SimulatedCrashAfterBytes) < limit;
  if (crash) limit = static_cast<size_t>(SimulatedCrashAfterBytes);
  bool ok = std::fwrite(bytes.data(), 1, limit, f) == limit;
  ok = std::fflush(f) == 0 && ok;
  if (crash) {  // the process "dies" here: the temporary file stays, the old file is untouched
    std::fclose(f);
    return false;
  }
#ifdef _WIN32
  // The data is forced to the disk before the rename, so the renamed file cannot turn up empty
  // after a power loss.
  ok = _commit(_fileno(f)) == 0 && ok;
#else
  ok = fsync(fileno(f)) == 0 && ok;
#endif
  ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (ok) {
    // std::filesystem::rename replaces an existing target file.
    std::filesystem::rename(KeeperFsPath(temp), KeeperFsPath(path), ec);
    ok = !ec;
  }
  // Any failure after the temporary file was opened removes it, so only the simulated crash leaves
  // one behind.
  if (!ok) std::filesystem::remove(KeeperFsPath(temp), ec);
  return ok;
}

}  // namespace qb
