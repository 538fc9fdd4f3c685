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

// Negative turns the byte-count crash off; WriteFileReplacing reads it on every call.
long long SimulatedCrashAfterBytes = -1;

namespace fs = std::filesystem;

namespace {

FILE* OpenFile(const fs::path& path, bool write) {
#ifdef _WIN32
  // The wide-character open hands the path to Windows without the ANSI code page; binary modes
  // keep every byte unchanged.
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
  // A read error after partial data empties `out`, so a truncated file never counts as read.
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
  // A folder is refused here, before it can reach fopen.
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
  // Existence is tested first, so an absent file gives NotFound while one that exists but cannot
  // be read gives Unreadable.
  if (path.empty() || !fs::exists(p, ec)) return ReadStatus::NotFound;
  return ReadFileBytes(p, out) ? ReadStatus::Ok : ReadStatus::Unreadable;
}

CrashHook Crash;

// Clears StepsTaken and Crashed; calling it before each interruption test makes step numbers start
// at 0 again.
void ResetCrashHook(long long crashAtStep) {
  Crash = CrashHook{};
  Crash.CrashAtStep = crashAtStep;
}

namespace {

// One step of a safe write; false when the (simulated) process has died at or before it.
bool Step() {
  if (Crash.Crashed) return false;
  // With CrashAtStep 3, steps 0 to 2 succeed, the fourth call marks the crash, and every later
  // call fails at the Crashed check.
  if (Crash.CrashAtStep >= 0 && Crash.StepsTaken >= Crash.CrashAtStep) {
    Crash.Crashed = true;
    return false;
  }
  ++Crash.StepsTaken;
  return true;
}

}  // namespace

bool ReplacingWriter::Open(const fs::path& path) {
  // Any temporary file this writer still holds is given up first; Failed stays true until the new
  // temporary file is open.
  Abandon();
  Failed = true;
  if (path.empty()) return false;
  fs::path temp = path;
  // The temporary file sits beside the target, so the final rename stays within one folder.
  temp += ".new~";
  if (!Step()) return false;
  File = OpenFile(temp, true);
  if (!File) return false;  // (what holds that name is not ours to remove)
  Target = path;
  Temp = temp;
  Failed = false;
  return true;
}

bool ReplacingWriter::Open(const std::string& path) {
  if (path.empty()) {
    Abandon();
    Failed = true;
    return false;
  }
  return Open(NativePath(path));
}

bool ReplacingWriter::Append(const char* data, size_t size) {
  if (Failed || !File) return false;
  FILE* f = static_cast<FILE*>(File);
  size_t allowed = size;
  // Each byte is one step: with CrashAtStep 10 and StepsTaken 4, a 20-byte append writes 6 bytes
  // and then marks the crash.
  if (Crash.Crashed) allowed = 0;
  else if (Crash.CrashAtStep >= 0)
    allowed = static_cast<size_t>(std::min<long long>(static_cast<long long>(size),
                                                      std::max(0LL, Crash.CrashAtStep - Crash.StepsTaken)));
  if (allowed > 0 && std::fwrite(data, 1, allowed, f) != allowed) Failed = true;
  Crash.StepsTaken += static_cast<long long>(allowed);
  if (allowed < size) {
    // The process dies in the middle of the data: what was written stays in the temporary file.
    Crash.Crashed = true;
    std::fflush(f);
    Failed = true;
  }
  return !Failed;
}

bool ReplacingWriter::Commit() {
  if (Failed || !File) {
    Abandon();
    return false;
  }
  FILE* f = static_cast<FILE*>(File);
  if (!Step()) {
    Abandon();
    return false;
  }
  // Flush to the system, then _commit or fsync to the disk, then close; ok is the right-hand
  // operand, so every call runs even after an earlier one failed.
  bool ok = std::fflush(f) == 0;
#ifdef _WIN32
  ok = _commit(_fileno(f)) == 0 && ok;
#else
  ok = fsync(fileno(f)) == 0 && ok;
#endif
  ok = std::fclose(f) == 0 && ok;
  File = nullptr;
  std::error_code ec;
  // The rename is its own step and runs only after everything before it succeeded.
  if (ok && Step()) {
    fs::rename(Temp, Target, ec);
    ok = !ec;
  } else {
    ok = false;
  }
  Failed = !ok;
  // Temp is cleared only after a successful rename, so the Abandon below removes nothing then;
  // Abandon also sets Failed, so any further Append or Commit fails until the next Open.
  if (ok) Temp.clear();
  Abandon();
  return ok;
}

void ReplacingWriter::Abandon() {
  if (File) std::fclose(static_cast<FILE*>(File));
  File = nullptr;
  // A dead process cleans nothing up; a living one removes what it gave up.
  if (!Temp.empty() && !Crash.Crashed) {
    std::error_code ec;
    fs::remove(Temp, ec);
  }
  Temp.clear();
  Failed = true;
}

bool WriteFileReplacing(const fs::path& path, const std::string& data) {
  ReplacingWriter writer;
  if (!writer.Open(path)) return false;
  // Only a limit shorter than the data simulates a crash; a limit at or beyond the data's size
  // writes normally.
  if (SimulatedCrashAfterBytes >= 0 && static_cast<size_t>(SimulatedCrashAfterBytes) < data.size()) {
    // The process "dies" after that many bytes: the temporary file stays, the old file is untouched.
    const long long saved = Crash.CrashAtStep, taken = Crash.StepsTaken;
    // The crash step is counted from the steps already taken, so exactly SimulatedCrashAfterBytes
    // bytes reach the temporary file; Abandon runs while Crashed is still set and so keeps that
    // file, and the hook's earlier state is restored afterwards.
    Crash.CrashAtStep = taken + SimulatedCrashAfterBytes;
    writer.Append(data);
    writer.Abandon();
    Crash.CrashAtStep = saved;
    Crash.Crashed = false;
    return false;
  }
  return writer.Append(data) && writer.Commit();
}

bool WriteFileReplacing(const std::string& path, const std::string& data) {
  return !path.empty() && WriteFileReplacing(NativePath(path), data);
}

bool WriteFileBytes(const std::string& path, const std::string& data) {
  if (path.empty()) return false;
  FILE* f = OpenFile(NativePath(path), true);
  if (!f) return false;
  // Empty data skips fwrite but still leaves an empty file; there is no temporary file and no
  // flush to the disk.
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
  // Success is judged by the folder existing afterwards, so a folder that was already there counts
  // as created.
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
  // increment(ec) ends the loop at the first iteration error, keeping the names gathered so far.
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_regular_file(ec2)) continue;
    std::string name = PathBytes(it->path().filename());
    // Only the name is upper-cased, so `ext` must already be upper-case to match.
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
