// Recording a generated class into a new collection, built for Windows and run under Wine:
// prints the time for classes of 125 to 1000 students with 100 exercises each, so the cost per
// line can be compared as the class grows. The native figures come from qbbench.
#include <chrono>
#include <cstdio>
#include <string>

#include "scorekeeper/core/codes.h"
#include "scorekeeper/core/keeper.h"
#include "shared/core/files.h"
#include "shared/core/scorerecord.h"

int main() {
  const std::string scoreFile = "winbench_Score.qb", collection = "winbench.qbo";
  for (long students : {125L, 250L, 500L, 1000L}) {
    const long exercises = 100;
    std::string text;
    for (long s = 0; s < students; ++s)
      for (long e = 1; e <= exercises; ++e)
        text += qb::MakeScoreRecord("Student" + std::to_string(s), "Pupil", qb::KnownCodes[e],
                                    static_cast<char>('1' + (s + e) % 9), static_cast<int32_t>(s * 31 + e)) +
                "\r\n";
    if (!qb::WriteFileBytes(scoreFile, text)) {
      std::fprintf(stderr, "cannot write %s\n", scoreFile.c_str());
      return 2;
    }
    std::remove(collection.c_str());
    qb::KeeperReset();
    qb::CollectionName = collection;
    auto start = std::chrono::steady_clock::now();
    bool ok = qb::RecordScoreFile(scoreFile);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    std::printf("record_class students=%ld lines=%ld ms=%lld us_per_line=%.2f ok=%d\n", students,
                students * exercises, static_cast<long long>(ms), 1000.0 * ms / (students * exercises), ok ? 1 : 0);
  }
  std::remove(scoreFile.c_str());
  std::remove(collection.c_str());
  return 0;
}
