// Fuzz target: arbitrary script lines run one by one through the interpreter, headless.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/headless/headless.h"
#include "tutor/engine/checker.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/page.h"
#include "tutor/engine/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qb::HeadlessReset();
  qb::ResetScript();
  qb::ResetPage();
  qb::ResetCycle();
  qb::ResetChecker();
  qb::SeedRandom(1);
  qb::ClearScreen();
  std::string text(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  for (int lines = 0; start <= text.size() && lines < 200; ++lines) {
    size_t nl = text.find('\n', start);
    std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    // Commands that wait for the student or the proof engine are left to their own targets.
    if (!line.empty() && line.find(':') != std::string::npos && line[0] != 'a' && line[0] != 'A' &&
        line[0] != 'p' && line[0] != 'q')
      qb::ExecuteScriptText(line);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  if (qb::Page.CursorColumn > qb::kPositionBound + 2000 || qb::Page.CursorColumn < -qb::kPositionBound - 2000)
    __builtin_trap();
  return 0;
}
