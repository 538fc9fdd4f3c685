// File helpers over std::filesystem and C stdio (stdio for the flush to the disk).
#include "shared/core/files.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "shared/core/charset.h"
#include "shared/core/text.h"
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace qb {

long long SimulatedCrashAfterBytes = -1;

namespace fs = std::filesystem;

namespace {

FILE* OpenFile(const fs::path& path, bool write) {
#ifdef _WIN32
  return _wfopen(path.c_str(), write ? L"wb" : L"rb");
#else
  return std::fopen(path.c_str(), write ? "wb" : "rb");
#endif
}

bool ReadAll(const fs::path& path, std::string& out) {
  out.clear();
  FILE* f = OpenFile(path, false);
  if (!f) return false;
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
  bool bad = std::ferror(f) != 0;
  std::fclose(f);
  if (bad) out.clear();
  return !bad;
}

}  // namespace

fs::path NativePath(const std::string& path) {
#ifdef _WIN32
  std::u16string u = BytesToUtf16(path);
  return fs::path(std::wstring(u.begin(), u.end()));
#else
  return fs::path(path);
#endif
}

std::string PathBytes(const fs::path& path) {
#ifdef _WIN32
  const std::wstring& w = path.native();
  return Utf16ToBytes(std::u16string(w.begin(), w.end()));
#else
  return path.native();
#endif
}

bool IsFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(NativePath(path), ec);
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(NativePath(path), ec);
}

bool ReadFileBytes(const fs::path& path, std::string& out) {
  out.clear();
  std::error_code ec;
  if (path.empty() || fs::is_directory(path, ec)) return false;
  return ReadAll(path, out);
}

bool ReadFileBytes(const std::string& path, std::string& out) {
  out.clear();
  return !path.empty() && ReadFileBytes(NativePath(path), out);
}

ReadStatus ReadFileStatus(const std::string& path, std::string& out) {
  out.clear();
  std::error_code ec;
  const fs::path p = NativePath(path);
  if (path.empty() || !fs::exists(p, ec)) return ReadStatus::NotFound;
  return ReadFileBytes(p, out) ? ReadStatus::Ok : ReadStatus::Unreadable;
}

bool WriteFileReplacing(const fs::path& path, const std::string& data) {
  if (path.empty()) return false;
  fs::path temp = path;
  temp += ".new~";
  FILE* f = OpenFile(temp, true);
  if (!f) return false;
  size_t limit = data.size();
  const bool crash = SimulatedCrashAfterBytes >= 0 && static_cast<size_t>(SimulatedCrashAfterBytes) < limit;
  if (crash) limit = static_cast<size_t>(SimulatedCrashAfterBytes);
  bool ok = limit == 0 || std::fwrite(data.data(), 1, limit, f) == limit;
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
    fs::rename(temp, path, ec);
    ok = !ec;
  }
  if (!ok) fs::remove(temp, ec);
  return ok;
}

bool WriteFileReplacing(const std::string& path, const std::string& data) {
  return !path.empty() && WriteFileReplacing(NativePath(path), data);
}

bool WriteFileBytes(const std::string& path, const std::string& data) {
  if (path.empty()) return false;
  FILE* f = OpenFile(NativePath(path), true);
  if (!f) return false;
  bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size();
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

bool CreateFolder(const std::string& path) {
  std::string p = path;
  while (p.size() > 1 && (p.back() == '\\' || p.back() == '/')) p.pop_back();
  if (p.empty()) return false;
  std::error_code ec;
  fs::create_directory(NativePath(p), ec);
  return IsFolder(p);
}

bool RemoveFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::remove(NativePath(path), ec);
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& ext) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(NativePath(folder), ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    std::string name = PathBytes(it->path().filename());
    if (EndsWith(UpperAscii(name), ext)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> ListFolders(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(NativePath(folder), ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    if (it->is_directory(ec2) && !it->is_symlink(ec2)) names.push_back(PathBytes(it->path().filename()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace qb
