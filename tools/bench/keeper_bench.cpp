// Recording a generated class into a new collection: 100 exercises per student, valid signed
// lines; the cost per line should stay flat as the class grows (linear growth).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "scorekeeper/core/codes.h"
#include "scorekeeper/core/keeper.h"
#include "shared/core/files.h"
#include "shared/core/scorerecord.h"

namespace {

// The score file of range(0) students x 100 lines is built once, outside timing. Grades cycle
// through '1' + (s + e) % 9, that is '1' to '9', and exercise codes are KnownCodes[1..100]. Each
// iteration deletes the collection and resets the keeper with timing paused, so only
// RecordScoreFile into a new collection is measured.
void BM_KeeperRecordClass(benchmark::State& state) {
  const long students = state.range(0), exercises = 100;
  // The process id in the folder name keeps runs of this benchmark from sharing files.
  const auto dir = std::filesystem::temp_directory_path() / ("keeper_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string scoreFile = (dir / "Score.qb").string(), collection = (dir / "bench.qbo").string();
  std::string text;
  for (long s = 0; s < students; ++s)
    for (long e = 1; e <= exercises; ++e)
      text += qb::MakeScoreRecord("Student" + std::to_string(s), "Pupil", qb::KnownCodes[e],
                                  static_cast<char>('1' + (s + e) % 9), static_cast<int32_t>(s * 31 + e)) + "\r\n";
  qb::WriteFileBytes(scoreFile, text);
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(collection);
    qb::KeeperReset();
    qb::CollectionName = collection;
    state.ResumeTiming();
    qb::RecordScoreFile(scoreFile);
  }
  // Counting one item per line makes the reported time per item comparable across the four class
  // sizes.
  state.SetItemsProcessed(state.iterations() * students * exercises);
  state.counters["lines"] = static_cast<double>(students * exercises);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_KeeperRecordClass)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
