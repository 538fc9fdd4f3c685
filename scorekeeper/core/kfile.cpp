// File helpers of Tallybet's core.
#include "scorekeeper/core/kfile.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace qb {

long long SimulatedCrashAfterBytes = -1;

namespace {
// Windows-1252 bytes 0x80..0x9F; other bytes map to the same code point.
const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

FILE* OpenFile(const std::string& path, const char* mode) {
#ifdef _WIN32
  std::wstring wmode(mode, mode + std::char_traits<char>::length(mode));
  return _wfopen(KeeperFsPath(path).c_str(), wmode.c_str());
#else
  return std::fopen(path.c_str(), mode);
#endif
}
}  // namespace

std::filesystem::path KeeperFsPath(const std::string& bytes) {
#ifdef _WIN32
  std::wstring w;
  w.reserve(bytes.size());
  for (unsigned char c : bytes) w += static_cast<wchar_t>(c >= 0x80 && c < 0xA0 ? kCp1252High[c - 0x80] : c);
  return std::filesystem::path(w);
#else
  return std::filesystem::path(bytes);
#endif
}

std::string KeeperPathBytes(const std::filesystem::path& path) {
#ifdef _WIN32
  std::string out;
  for (wchar_t w : path.native()) {
    unsigned char c = '?';
    if (w < 0x80 || (w >= 0xA0 && w < 0x100)) c = static_cast<unsigned char>(w);
    else
      for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == w) c = static_cast<unsigned char>(0x80 + i);
    out += static_cast<char>(c);
  }
  return out;
#else
  return path.native();
#endif
}

ReadStatus ReadKeeperFile(const std::string& path, std::string& out) {
  out.clear();
  std::error_code ec;
  auto fsPath = KeeperFsPath(path);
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
    if (it->is_directory(ec2) && !it->is_symlink(ec2)) names.push_back(KeeperPathBytes(it->path().filename()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool WriteKeeperFile(const std::string& path, const std::string& bytes) {
  FILE* f = OpenFile(path, "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

bool ReplaceFileAtomically(const std::string& path, const std::string& bytes) {
  const std::string temp = path + ".tmp~";
  FILE* f = OpenFile(temp, "wb");
  if (!f) return false;
  size_t limit = bytes.size();
  bool crash = SimulatedCrashAfterBytes >= 0 && static_cast<size_t>(SimulatedCrashAfterBytes) < limit;
  if (crash) limit = static_cast<size_t>(SimulatedCrashAfterBytes);
  bool ok = std::fwrite(bytes.data(), 1, limit, f) == limit;
  ok = std::fflush(f) == 0 && ok;
  if (crash) {  // the process "dies" here: the temporary file stays, the old file is untouched
    std::fclose(f);
    return false;
  }
#ifdef _WIN32
  ok = _commit(_fileno(f)) == 0 && ok;
#else
  ok = fsync(fileno(f)) == 0 && ok;
#endif
  ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (ok) {
    std::filesystem::rename(KeeperFsPath(temp), KeeperFsPath(path), ec);
    ok = !ec;
  }
  if (!ok) std::filesystem::remove(KeeperFsPath(temp), ec);
  return ok;
}

}  // namespace qb
