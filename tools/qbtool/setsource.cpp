// Set sources for the qbtool commands (see setsource.h).
#include "tools/qbtool/setsource.h"

#include <filesystem>

#include "shared/core/files.h"
#include "tools/headless/headless.h"
#include "tools/headless/points_headless.h"
#include "tools/qbtool/qbtool.h"
#include "tutor/engine/catalogue.h"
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

std::string ChooseExercise(const std::string& code, int option) {
  qb::BuildExerciseMenu();
  // The index-th choice of settings row r, clicked in the exercise menu.
  auto choose = [](size_t r, size_t index) {
    const std::string& row = qb::Script.StrVar[static_cast<unsigned char>(qb::kRowVars[r])];
    if (row.empty()) return false;
    size_t run = 0;
    for (size_t pos = 0; pos < qb::Catalogue.MenuLayout.size(); ++pos) {
      if (qb::Catalogue.MenuLayout[pos] != row[0]) continue;
      if (run++ == index) {
        qb::SelectExerciseItem(static_cast<int>(pos) + 1);
        return true;
      }
    }
    return false;
  };
  for (size_t r = 0; r < 2 && r + 1 < code.size(); ++r) {
    const std::string& row = qb::Script.StrVar[static_cast<unsigned char>(qb::kRowVars[r])];
    size_t index = qb::RowLetters(row).find(code[r + 1]);
    if (row.empty() || index == std::string::npos) return "the set has no exercise " + Escape(code);
    if (!choose(r, index)) return "no menu item for " + Escape(code);
  }
  if (option >= 0 && !choose(2, static_cast<size_t>(option)))
    return "the set has no option " + std::to_string(option) + " in its third settings row";
  if (qb::CurrentExerciseCode() != code)
    return "exercise " + Escape(code) + " could not be chosen (got " + Escape(qb::CurrentExerciseCode()) + ")";
  return "";
}

}  // namespace qbtool
