// Whole-file reading and crash-safe replacing for Tallybet's files. Paths are byte strings in
// the Windows-1252 code page (converted to UTF-16 on Windows), so nothing depends on the
// machine's ANSI code page.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace qb {

std::filesystem::path KeeperFsPath(const std::string& bytes);
std::string KeeperPathBytes(const std::filesystem::path& path);

enum class ReadStatus { Ok, NotFound, Unreadable };
ReadStatus ReadKeeperFile(const std::string& path, std::string& out);
bool FileExists(const std::string& path);     // an ordinary file
bool FolderExists(const std::string& path);
// Names (not paths) of ordinary files in a folder whose upper-cased name ends in `ext`
// (upper-case, e.g. ".QBO"); sorted, empty when the folder cannot be read.
std::vector<std::string> ListFiles(const std::string& folder, const std::string& ext);
// Sub-folder names of a folder (errors give an empty list).
std::vector<std::string> ListFolders(const std::string& folder);

// Replace `path` with `bytes` so that the file holds either its old or its new content at
// every moment: write "<path>.tmp~" in the same folder, flush it to the disk, rename it over
// the old file. On failure the old file is untouched and false is returned.
bool ReplaceFileAtomically(const std::string& path, const std::string& bytes);
// Plain (non-atomic) write, replacing: for Temp.txt, exported CSV and the decoded score block.
bool WriteKeeperFile(const std::string& path, const std::string& bytes);

// Test hook: when >= 0, ReplaceFileAtomically stops (as if the process died) after writing
// this many bytes of the temporary file, leaving it behind, and returns false.
extern long long SimulatedCrashAfterBytes;

}  // namespace qb
