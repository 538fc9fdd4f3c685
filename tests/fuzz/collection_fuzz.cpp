// Fuzz target: Tallybet's collection file and the recording of a score file into it. Input:
// a flag byte, then the collection file and the score file ("%%%%" between them). Flags: 1 the
// score file's lines are signed first (so that they pass the integrity test and are
// recorded), 2 the student file is viewed instead of the collection, 4 an exercise selection
// is made. Recording never lowers a level the collection held; recording the same file again
// changes nothing; then the lists, one student, a report and the CSV export are built.
#include "scorekeeper/core/keeper.h"
#include "shared/core/files.h"
#include "shared/core/profile.h"
#include "shared/core/scorerecord.h"
#include "tests/fuzz/fuzz_support.h"

namespace {
std::string Slurp(const std::string& path) {
  std::string s;
  qb::ReadFileStatus(path, s);
  return s;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const unsigned flags = data[0];
  std::vector<std::string> parts = qbfuzz::Parts(qbfuzz::Bytes(data + 1, size - 1), 2);
  std::string scores;
  if (flags & 1) {
    size_t from = 0;
    while (from < parts[1].size()) {
      size_t nl = parts[1].find('\n', from);
      std::string line = parts[1].substr(from, nl == std::string::npos ? std::string::npos : nl - from);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      qb::SignScoreRecord(line);
      scores += line + "\r\n";
      if (nl == std::string::npos) break;
      from = nl + 1;
    }
  } else {
    scores = parts[1];
  }

  qb::KeeperReset();
  const std::string folder = qbfuzz::ScratchFolder();
  qb::DataFolder = folder;
  qb::CollectionName = "Class";
  const std::string collectionPath = folder + "Class.qbo";
  const std::string scorePath = folder + "Score.qb";
  qb::WriteFileBytes(collectionPath, parts[0]);
  qb::WriteFileBytes(scorePath, scores);

  qb::IniFile before;
  before.Parse(parts[0]);
  qb::RecordScoreFile(scorePath);
  const std::string once = Slurp(collectionPath);
  qb::IniFile after;
  after.Parse(once);
  for (const std::string& name : before.Keys("Names")) {
    std::string was = qb::UnpackDigits(before.Get("Names", name));
    std::string now = qb::UnpackDigits(after.Get("Names", name));
    for (size_t c = 0; c < was.size(); ++c)
      if (c >= now.size() ? was[c] > '0' : now[c] < was[c]) __builtin_trap();
  }
  qb::RecordScoreFile(scorePath);
  if (Slurp(collectionPath) != once) __builtin_trap();

  if (flags & 2) {
    qb::ViewMode = true;
    qb::StudentSource = folder;
  }
  qb::LoadLists();
  if (!qb::StudentList.empty()) qb::ShowOneStudent(qb::StudentList[0]);
  qb::ShowAllExercises();
  if ((flags & 4) && !qb::ExerciseList.empty()) {
    std::vector<std::string> pick(qb::ExerciseList.begin(), qb::ExerciseList.begin() + 1);
    qb::SelectExercises(pick);
  }
  qb::BuildReport(qb::ReportDate{2, 12, 2026}, false);
  qb::BuildCsv();
  if (!qb::StudentList.empty()) qb::EraseStudent(qb::StudentList[0]);
  return 0;
}
