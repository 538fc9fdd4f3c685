// qbtool codes [--sources DIR | FILE.qbs] L: what the set tests play of set L.
//   "exercise CODE"   one line per exercise code of the set, in the catalogue's order
//   "option N NAME"   one line per choice of the set's third settings row (the options row) that
//                     its opening lines do not choose already: N counts from 0, as play --option
// The options are read from the set source (DIR/L.qbs, resources/sets by default), loaded as
// the tutor loads it; a set without a third row lists none.
#include <cstdio>

#include "tools/qbtool/qbtool.h"
#include "tools/qbtool/setsource.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/script.h"
#include "tutor/engine/sets.h"

namespace {

int CmdCodes(const std::vector<std::string>& args) {
  const char* usage = "usage: qbtool codes [--sources DIR | FILE.qbs] L";
  std::string sources = "resources/sets", file;
  char letter = 0;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--sources" && i + 1 < args.size()) {
      sources = args[++i];
    } else if (a.size() == 1 && a[0] >= 'A' && a[0] <= 'R' && !letter) {
      letter = a[0];
    } else if (file.empty() && a.size() > 4 && a.substr(a.size() - 4) == ".qbs") {
      file = a;
    } else {
      return qbtool::Fail(usage);
    }
  }
  if (!letter) return qbtool::Fail(usage);
  int count = 0;
  for (int i = 0; i < qb::kExerciseCount; ++i)
    if (qb::ExerciseCodes[i][0] == letter) {
      std::printf("exercise %s\n", qb::ExerciseCodes[i]);
      ++count;
    }
  if (count == 0) return qbtool::Fail(std::string("the catalogue has no exercise of set ") + letter);

  qbtool::SetSource source;
  std::string error;
  if (!qbtool::ReadSetSource(file.empty() ? qbtool::SetSourcePath(sources, letter) : file, source, error))
    return qbtool::Fail(qbtool::Escape(error));
  qbtool::StartSetHeadless(letter, source.Text);
  if (!qb::Script.SetLoaded) return qbtool::Fail("the set did not load");
  const std::string& row = qb::Script.StrVar['='];
  std::vector<std::string> names = qb::RowNames(row);
  int32_t chosen = row.empty() ? -1 : qb::Script.IntVar[static_cast<unsigned char>(row[0])];
  for (size_t n = 0; n < names.size() && n < qb::RowLetters(row).size(); ++n)
    if (static_cast<int32_t>(n) != chosen) std::printf("option %zu %s\n", n, qbtool::Escape(names[n]).c_str());
  return 0;
}

}  // namespace

QBTOOL_COMMAND(codes, CmdCodes, "codes [--sources DIR | FILE.qbs] L");
