// Cloud synchronisation, portable part: the settings file "newest wins", the union merge of two
// score files, Tallybet's copy decisions and the file descriptions of its replace question.
// Files are only ever replaced through the safe write (files.h), so a
// failed write (a full disk, a pulled flash drive) leaves the old file as it was.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "shared/core/files.h"

namespace qb {

namespace fs = std::filesystem;

inline constexpr const char* kCloudMissingText =
    "Sorry, but for cloud sync to work you need to first set up a special Dropbox folder on your "
    "desktop. So I'm turning cloud sync off.";

// Copy `from` over `to` through the safe write (files.h), keeping `from`'s last-write time.
// False when `from` cannot be read or `to` not written.
bool CopyFileSafely(const fs::path& from, const fs::path& to);

enum class NewestWins { Nothing, LocalToCloud, CloudToLocal, Failed };
// The tutor's settings file: when the two ages differ, the newer file replaces the older one
// (a missing file is the oldest). The cloud file's folder is created first.
NewestWins SyncNewestWins(const fs::path& local, const fs::path& cloud);

enum class MergeResult {
  Nothing,          // both equal (or both missing)
  CopiedToLocal,    // local was missing
  CopiedToOther,    // other was missing (or older and lacking lines)
  Merged,           // lines of the other file were added to local
  LocalUnreadable,  // the local file exists but cannot be read: nothing touched
  OtherUnreadable,  // the other file exists but cannot be read: nothing touched
  WriteFailed,      // a write failed: files that were not yet replaced are as before
};
// Merge the student score files `local` and `other` (whose folder is created first). Afterwards
// both hold the union of their score lines, the local file's lines first; lines of the other
// file are taken when they are longer than 10 bytes, have a blank as 6th byte and are not
// already a line of the local file.
MergeResult MergeScoreFiles(const fs::path& local, const fs::path& other);
// The merged text without touching any file (local text first).
std::string MergedScoreText(const std::string& local, const std::string& other);

// Tallybet's folder copy: true for the files it carries ("Tallybet.ini" exactly, or a name
// whose upper-case form contains ".QBO").
bool IsKeeperCloudFile(const std::string& name);
bool IsCollectionFile(const std::string& name);
enum class FolderCopyAction { Skip, Copy, AskFirst };
// destExists/destAge/srcAge as the system reports them (ages compare as numbers).
FolderCopyAction DecideFolderCopy(bool destExists, int64_t destAge, int64_t srcAge,
                                  bool isCollection, bool firstSync);
// The replace question of the first synchronisation.
std::string ReplaceQuestion(const std::string& name, const std::string& sourceDescription,
                            const std::string& destDescription);
// "Cloud"/"Local" + ": " + size text + ", " + dateTime (formatted by the caller).
std::string FileDescription(const std::string& path, uint64_t size, const std::string& dateTime);
// "1.5 KB", "2 MB", "512 bytes", " bytes" for 0 (two decimals at most, trailing zeros dropped).
std::string SizeText(uint64_t size);

}  // namespace qb
