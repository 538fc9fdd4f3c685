// Files for every program and tool: reading whole files, the one safe way to replace a file,
// folder listings. Paths are byte strings: under Windows in the program's 8-bit alphabet
// (converted through the fixed UTF-16 table, never the ANSI code page), natively the host's
// own bytes. Each operation also takes a std::filesystem::path for callers that hold one.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace qb {

std::filesystem::path NativePath(const std::string& path);
// The byte form of a path (the inverse of NativePath; '?' for what the alphabet lacks).
std::string PathBytes(const std::filesystem::path& path);
bool IsFile(const std::string& path);  // an ordinary file
bool IsFolder(const std::string& path);

// Whole file into `out`; false (and `out` empty) when it cannot be read.
bool ReadFileBytes(const std::string& path, std::string& out);
bool ReadFileBytes(const std::filesystem::path& path, std::string& out);
// The same, telling an absent file from one that cannot be read.
enum class ReadStatus { Ok, NotFound, Unreadable };
ReadStatus ReadFileStatus(const std::string& path, std::string& out);

// The safe write: the data goes to "<path>.new~" in the same folder, is flushed to the disk,
// and the temporary file is renamed over `path`, so that the file holds either its old or its
// new contents at every moment, whatever happens mid-write. On failure the old file is
// untouched, the temporary file removed, and false returned.
bool WriteFileReplacing(const std::string& path, const std::string& data);
bool WriteFileReplacing(const std::filesystem::path& path, const std::string& data);
// Plain write, replacing (for files a crash may leave torn: Temp.txt, exported lists).
bool WriteFileBytes(const std::string& path, const std::string& data);

// The safe write for data that arrives in pieces (a download): Open creates "<path>.new~",
// Append adds to it, Commit flushes it to the disk and renames it over `path`. Until Commit has
// succeeded `path` holds its old contents (or stays absent); a writer given up (Abandon, or
// destroyed without Commit) removes its temporary file. Every call after a failure fails.
struct ReplacingWriter {
  ReplacingWriter() = default;
  ReplacingWriter(const ReplacingWriter&) = delete;
  ReplacingWriter& operator=(const ReplacingWriter&) = delete;
  ~ReplacingWriter() { Abandon(); }
  bool Open(const std::filesystem::path& path);
  bool Open(const std::string& path);
  bool Append(const char* data, size_t size);
  bool Append(const std::string& data) { return Append(data.data(), data.size()); }
  bool Commit();
  void Abandon();

 private:
  std::filesystem::path Target, Temp;
  void* File = nullptr;  // the stdio FILE of the temporary file
  bool Failed = false;
};

// Test hook: when >= 0, WriteFileReplacing stops (as if the process died) after writing this
// many bytes of the temporary file, leaving it behind, and returns false.
extern long long SimulatedCrashAfterBytes;

// Test hook for interruption tests. Every step of a safe write that changes the disk counts
// one: creating the temporary file, each byte written to it, flushing it to the disk, and the
// rename. When CrashAtStep >= 0 and a step's number (from 0, counted in StepsTaken since the
// hook was reset) reaches it, the process "dies" there: that step and every later one of every
// safe write does nothing and fails, and nothing is cleaned up, so the disk is left exactly as
// a crash at that moment would leave it.
struct CrashHook {
  long long CrashAtStep = -1;
  long long StepsTaken = 0;
  bool Crashed = false;
};
extern CrashHook Crash;
void ResetCrashHook(long long crashAtStep = -1);

// Creates one folder level; true when it exists afterwards.
bool CreateFolder(const std::string& path);
bool RemoveFile(const std::string& path);
// Names (not paths) of ordinary files in a folder whose upper-cased name ends in `ext`
// (upper-case, e.g. ".QBO"); sorted, empty when the folder cannot be read.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& ext);
// Sub-folder names of a folder (errors give an empty list).
std::vector<std::string> ListFolders(const std::string& folder);

}  // namespace qb
