// Set sources for the qbtool commands (see setsource.h).
#include "tools/qbtool/setsource.h"

#include <filesystem>

#include "shared/core/files.h"
#include "tools/headless/headless.h"
#include "tools/headless/points_headless.h"
#include "tutor/engine/checker.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/engine.h"
#include "tutor/engine/demo.h"
#include "tutor/engine/page.h"
#include "tutor/engine/script.h"
#include "tutor/engine/sets.h"
#include "tutor/engine/words.h"

namespace fs = std::filesystem;

namespace qbtool {

std::string SetSourcePath(const std::string& folder, char letter) {
  return (fs::path(folder) / (std::string(1, letter) + ".qbs")).string();
}

bool ReadSetSource(const std::string& path, SetSource& source, std::string& error) {
  fs::path file(path);
  fs::path folder = file.parent_path();
  qb::ReadSourceFn read = [&](const std::string& name, std::string& contents) {
    return qb::ReadFileBytes((folder / name).string(), contents);
  };
  source = SetSource{};
  std::string name = file.filename().string();
  if (name.size() == 5 && name.substr(1) == ".qbs" && name[0] >= 'A' && name[0] <= 'Z') source.Letter = name[0];
  return qb::BuildSetText(name, read, source.Text, error, source.Places);
}

std::string PlaceOf(const SetSource& source, const std::string& path, int line) {
  if (line < 1 || line > static_cast<int>(source.Places.size())) return path + ":0";
  const qb::SourcePlace& p = source.Places[static_cast<size_t>(line - 1)];
  // The main file by the path it was given; an included one by its path beside it.
  std::string file = p.File == fs::path(path).filename().string()
                         ? path
                         : (fs::path(path).parent_path() / p.File).string();
  return file + ":" + std::to_string(p.Line);
}

void StartSetHeadless(char letter, const std::string& text, char level, unsigned seed) {
  qb::HeadlessReset();
  qb::HeadlessPointsReset();
  qb::ResetEngine();
  // The program sets the student's names and the level before the set's opening lines run, and
  // loading clears the string variables, so they are set again after it.
  auto student = [level] {
    qb::Script.StrVar['n'] = "Pat";
    qb::Script.StrVar['l'] = "Tester";
    qb::Script.StrVar['s'] = std::string(1, level);
  };
  qb::SeedRandom(seed);
  student();
  qb::LoadPlainSet(letter, text);
  student();
}

}  // namespace qbtool
