// Small file helpers both programs and qbtool share. Paths are byte strings: under Windows in
// the program's 8-bit alphabet (converted through the fixed UTF-16 table, never the ANSI code
// page), natively the host's own bytes.
#pragma once
#include <filesystem>
#include <string>

namespace qb {

std::filesystem::path NativePath(const std::string& path);
bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);
// Whole file into `out`; false (and `out` empty) when it cannot be read.
bool ReadFileBytes(const std::string& path, std::string& out);
// Writes a sibling temporary file and renames it over `path`, so a crash mid-write leaves
// either the old or the new contents, never a torn file.
bool WriteFileReplacing(const std::string& path, const std::string& data);
// Creates one folder level; true when it exists afterwards.
bool CreateFolder(const std::string& path);
bool RemoveFile(const std::string& path);

}  // namespace qb
