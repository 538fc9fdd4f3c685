// qbtool collect: Tallybet's collection files from the command line.
//   collect record COLLECTION FILE...   record score files as the Record command does
//   collect show COLLECTION             every student with code=level pairs (column order)
//   collect csv COLLECTION              the CSV export of all students and exercises
//   collect bench STUDENTS EXERCISES    time recording a generated class into a new collection
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "scorekeeper/core/codes.h"
#include "scorekeeper/core/keeper.h"
#include "shared/core/files.h"
#include "scorekeeper/core/scoreline.h"
#include "shared/core/scorerecord.h"
#include "tools/qbtool/qbtool.h"

namespace {

// Resets the keeper before each command. A bare name gets "./" in front, so "class.qbo" becomes
// "./class.qbo" while "data/class.qbo" is used unchanged.
void UseCollection(const std::string& path) {
  qb::KeeperReset();
  qb::CollectionName = path;  // a path with a folder is used as it is
  if (path.find('/') == std::string::npos) qb::CollectionName = "./" + path;
}

// args[0] is "record" and args[1] the collection; each later argument is recorded in order. The
// command stops at the first file that is missing or whose recording could not be written.
int Record(const std::vector<std::string>& args) {
  if (args.size() < 3) return qbtool::Fail("usage: collect record COLLECTION FILE...");
  UseCollection(args[1]);
  for (size_t i = 2; i < args.size(); ++i) {
    // Cleared per file, so "lines" and the messages belong to that file alone.
    qb::ScoreLinesRead = 0;
    qb::KeeperMessages.clear();
    if (!qb::RecordScoreFile(args[i])) return qbtool::Fail("no score file: " + args[i]);
    if (qb::CollectionWriteFailed) return qbtool::Fail("cannot write " + qb::CollectionPath());
    std::cout << "file " << qbtool::Escape(args[i]) << "\n";
    std::cout << "lines " << qb::ScoreLinesRead << "\n";
    for (const auto& line : qb::FakedLines) std::cout << "faked " << qbtool::Escape(line) << "\n";
  }
  return 0;
}

int Show(const std::vector<std::string>& args) {
  if (args.size() != 2) return qbtool::Fail("usage: collect show COLLECTION");
  UseCollection(args[1]);
  const std::string path = qb::CollectionPath();
  std::string bytes;
  // Only an Unreadable status fails; any other status parses whatever bytes were read.
  if (qb::ReadFileStatus(path, bytes) == qb::ReadStatus::Unreadable) return qbtool::Fail("cannot read " + path);
  qb::IniFile f;
  f.Parse(bytes);
  std::vector<std::pair<int, std::string>> columns;
  // Codes of the Sets section with a nonzero column, sorted by column so each student's pairs
  // print in column order.
  for (const auto& code : f.Keys("Sets"))
    if (int v = qb::ColumnOf(f, code)) columns.emplace_back(v, code);
  std::sort(columns.begin(), columns.end());
  std::vector<std::string> names = f.Keys("Names");
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return qb::CompareNames(a, b) < 0; });
  std::cout << "students " << names.size() << "\n";
  std::cout << "exercises " << columns.size() << "\n";
  for (const auto& name : names) {
    std::string verify;
    std::string levels = qb::LoadLevels(f, path, name, verify);
    std::string line = qb::ProperCase(name);
    for (const auto& [v, code] : columns)
      if (v <= static_cast<int>(levels.size()) && levels[v - 1] >= '1' && levels[v - 1] <= '9')
        line += " " + code + "=" + levels[v - 1];
    std::cout << qbtool::Escape(line) << "\n";
  }
  return 0;
}

int Csv(const std::vector<std::string>& args) {
  if (args.size() != 2) return qbtool::Fail("usage: collect csv COLLECTION");
  UseCollection(args[1]);
  qb::LoadLists();
  // One row a line; bytes outside printable ASCII escaped like every qbtool output.
  std::string csv = qb::BuildCsv();
  size_t start = 0;
  while (start < csv.size()) {
    // The CSV is split at CRLF: "a\r\nb\r\n" prints "a" then "b" with no empty last line, and a
    // last row without CRLF is printed too.
    size_t end = csv.find("\r\n", start);
    if (end == std::string::npos) end = csv.size();
    std::cout << qbtool::Escape(csv.substr(start, end - start)) << "\n";
    start = end + 2;
  }
  return 0;
}

int Bench(const std::vector<std::string>& args) {
  if (args.size() < 3 || args.size() > 4) return qbtool::Fail("usage: collect bench STUDENTS EXERCISES [FOLDER]");
  long students = 0, exercises = 0;
  if (!qb::ParseNumber(args[1], students) || students < 1 || students > 100000 ||
      !qb::ParseNumber(args[2], exercises) || exercises < 1 || exercises > qb::kKnownCodeCount)
    return qbtool::Fail("STUDENTS 1..100000, EXERCISES 1..212");
  // Without a FOLDER, the system's temporary folder holds both files.
  std::string folder = args.size() == 4 ? args[3] : std::filesystem::temp_directory_path().string();
  std::string scoreFile = folder + "/bench-Score.qb", collection = folder + "/bench.qbo";
  std::string text;
  for (long s = 0; s < students; ++s)
    for (long e = 1; e <= exercises; ++e)
      text += qb::MakeScoreRecord("Student" + std::to_string(s), "Pupil", qb::KnownCodes[e],
                                  static_cast<char>('1' + (s + e) % 9), static_cast<int32_t>(s * 31 + e)) + "\r\n";
  if (!qb::WriteFileBytes(scoreFile, text)) return qbtool::Fail("cannot write " + scoreFile);
  // Removing any earlier bench collection makes every run record into a new one.
  std::filesystem::remove(collection);
  UseCollection(collection);
  // Only RecordScoreFile is timed, not building or writing the score file.
  auto start = std::chrono::steady_clock::now();
  qb::RecordScoreFile(scoreFile);
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::cout << "lines " << qb::ScoreLinesRead << "\n";
  std::cout << "students " << qb::StudentList.size() << "\n";
  std::cout << "milliseconds " << static_cast<long>(ms) << "\n";
  // Both files are removed before a write failure is reported, so a failed run leaves nothing
  // behind.
  std::filesystem::remove(scoreFile);
  std::filesystem::remove(collection);
  return qb::CollectionWriteFailed ? qbtool::Fail("cannot write the collection") : 0;
}

// args[0] picks the sub-command, and the whole list is passed on, so each handler counts its
// arguments from index 1.
int CmdCollect(const std::vector<std::string>& args) {
  if (args.empty()) return qbtool::Fail("usage: collect record|show|csv|bench ...");
  if (args[0] == "record") return Record(args);
  if (args[0] == "show") return Show(args);
  if (args[0] == "csv") return Csv(args);
  if (args[0] == "bench") return Bench(args);
  return qbtool::Fail("unknown collect sub-command: " + args[0]);
}

}  // namespace

QBTOOL_COMMAND(collect, CmdCollect,
               "collect record COLLECTION FILE... | collect show COLLECTION | collect csv COLLECTION | "
               "collect bench STUDENTS EXERCISES [FOLDER]");
