// File helpers over std::filesystem and fstreams.
#include "shared/core/files.h"

#include <fstream>
#include <system_error>

#include "shared/core/charset.h"

namespace qb {

std::filesystem::path NativePath(const std::string& path) {
#ifdef _WIN32
  return std::filesystem::path(BytesToUtf16(path));
#else
  return std::filesystem::path(path);
#endif
}

bool IsFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(NativePath(path), ec);
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(NativePath(path), ec);
}

bool ReadFileBytes(const std::string& path, std::string& out) {
  out.clear();
  if (path.empty()) return false;
  std::ifstream in(NativePath(path), std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  if (size < 0) return false;
  in.seekg(0, std::ios::beg);
  out.resize(static_cast<size_t>(size));
  if (size > 0 && !in.read(out.data(), size)) {
    out.clear();
    return false;
  }
  return true;
}

bool WriteFileReplacing(const std::string& path, const std::string& data) {
  if (path.empty()) return false;
  const std::string temp = path + ".new~";
  {
    std::ofstream out(NativePath(temp), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.flush();
    if (!out) {
      out.close();
      RemoveFile(temp);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(NativePath(temp), NativePath(path), ec);
  if (ec) {
    RemoveFile(temp);
    return false;
  }
  return true;
}

bool CreateFolder(const std::string& path) {
  std::string p = path;
  while (p.size() > 1 && (p.back() == '\\' || p.back() == '/')) p.pop_back();
  if (p.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directory(NativePath(p), ec);
  return IsFolder(p);
}

bool RemoveFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::remove(NativePath(path), ec);
}

}  // namespace qb
