// Helpers the fuzz targets share: splitting one input into parts, a private scratch folder,
// and the engine put back to its start state between inputs.
#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/headless/headless.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/checker.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/engine.h"
#include "tutor/engine/page.h"
#include "tutor/engine/script.h"

namespace qbfuzz {

inline std::string Bytes(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Parts of a text separated by lines "%%%%" (so that seed files stay readable); always at
// least `count` parts, the missing ones empty.
inline std::vector<std::string> Parts(const std::string& text, size_t count) {
  static const std::string kSep = "\n%%%%\n";
  std::vector<std::string> out;
  size_t from = 0;
  while (true) {
    size_t at = text.find(kSep, from);
    if (at == std::string::npos) {
      out.push_back(text.substr(from));
      break;
    }
    out.push_back(text.substr(from, at - from));
    from = at + kSep.size();
  }
  while (out.size() < count) out.emplace_back();
  return out;
}

// A scratch folder of this process (emptied on each call, removed at exit), ending in "/".
inline std::string ScratchFolder() {
  static const std::string folder = [] {
    std::string path =
        (std::filesystem::temp_directory_path() / ("qbfuzz-" + std::to_string(getpid()))).string() + "/";
    static std::string atExit = path;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(atExit, ec);
    });
    return path;
  }();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder, ec);
  return folder;
}

// The engine as a fresh start leaves it, scripts bounded so that no input can hang a run.
inline void FreshEngine() {
  qb::HeadlessReset();
  qb::HeadlessClearSetResources();
  qb::ResetEngine();
  qb::SeedRandom(1);
  qb::Cycle.ScriptStepLimit = 5000;
}

}  // namespace qbfuzz
