// qbtool run [--set L] [--answer TEXT ...] FILE: load a set the way the tutor loads it, run it
// until it first waits (or, with answers, feed one answer at each wait until they are used up),
// then print the page, cursor, waiting state, variables and points. An answer is typed into the
// answer box (typed notation, "~" for not and so on), or pressed as a key, or, where the wait
// lists its answers (layouts 9 to 13, the fallacy grid), clicked; at a circle diagram the
// script's own answer diagram is clicked first. FILE is a set source
// ("X.qbs": includes and character mapping as pack builds it; the letter is X unless --set
// names one) or a plain set text in the tutor's bytes (set A unless --set names one).
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/headless/headless.h"
#include "shared/core/files.h"
#include "tools/qbtool/answering.h"
#include "tools/qbtool/qbtool.h"
#include "tools/qbtool/setsource.h"
#include "tutor/engine/alphabet.h"
#include "tutor/engine/checker.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/page.h"
#include "tutor/engine/script.h"
#include "tutor/engine/sets.h"
#include "tutor/engine/words.h"

namespace {

// One answer at the current wait, as a student gives it: the space bar at the next-problem
// prompt, typed into the answer box, a key, or a click on a listed answer (a circle diagram is
// first clicked to the script's own answer diagram).
void Feed(const std::string& answer) {
  if (qb::Cycle.WaitingState == qb::kWaitNoProblem) {
    qb::NextProblem();
    return;
  }
  // Typed answers are given in typed notation; a key is the key itself.
  qbtool::GiveAnswer(qb::Cycle.WaitingState == qb::kWaitTyped ? qb::TypedToSymbols(answer) : answer, true,
                     qbtool::DiagramWaits() ? qbtool::DiagramTarget() : std::string());
}

int CmdRun(const std::vector<std::string>& args) {
  char letter = 'A';
  bool letterGiven = false;
  std::vector<std::string> answers;
  std::string file;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--set") {
      if (i + 1 >= args.size() || args[i + 1].size() != 1 || args[i + 1][0] < 'A' || args[i + 1][0] > 'Z')
        return qbtool::Fail("--set needs a set letter A to Z");
      letter = args[++i][0];
      letterGiven = true;
    } else if (args[i] == "--answer") {
      if (i + 1 >= args.size()) return qbtool::Fail("--answer needs a text");
      answers.push_back(args[++i]);
    } else if (file.empty() && (args[i].empty() || args[i][0] != '-' || args[i] == "-")) {
      file = args[i];
    } else {
      return qbtool::Fail("usage: qbtool run [--set L] [--answer TEXT ...] FILE");
    }
  }
  if (file.empty()) return qbtool::Fail("usage: qbtool run [--set L] [--answer TEXT ...] FILE");
  std::string text;
  if (file.size() > 4 && file.substr(file.size() - 4) == ".qbs") {
    qbtool::SetSource source;
    std::string error;
    if (!qbtool::ReadSetSource(file, source, error)) return qbtool::Fail(qbtool::Escape(error));
    text = source.Text;
    if (!letterGiven && source.Letter) letter = source.Letter;
  } else {
    if (!qb::ReadFileBytes(file, text)) return qbtool::Fail("cannot read " + qbtool::Escape(file));
    if (text.size() > 65535) return qbtool::Fail("set text longer than 65535 bytes");
  }
  qbtool::StartSetHeadless(letter, text);
  for (const std::string& a : answers) {
    if (qb::Cycle.ScriptStalled) break;
    Feed(a);
  }

  for (int line = 1; line <= qb::kPageLines; ++line) {
    std::string s = qb::Page.ScreenLines[line];
    size_t end = s.find_last_not_of(' ');
    s = end == std::string::npos ? std::string() : s.substr(0, end + 1);
    std::printf("%02d|%s\n", line, qbtool::Escape(s).c_str());
  }
  std::printf("cursor=%d,%d\n", qb::Page.CursorColumn, qb::Page.CursorLine);
  std::printf("state=%d\n", qb::Cycle.WaitingState);
  for (int c = 'W'; c <= '~'; ++c)
    if (qb::Script.IntVar[c] != 0)
      std::printf("int %s=%d\n", qbtool::Escape(std::string(1, static_cast<char>(c))).c_str(), qb::Script.IntVar[c]);
  for (int c = '8'; c <= 'z'; ++c)
    if (!qb::Script.StrVar[c].empty())
      std::printf("str %s=%s\n", qbtool::Escape(std::string(1, static_cast<char>(c))).c_str(),
                  qbtool::Escape(qb::Script.StrVar[c]).c_str());
  std::printf("points=%d\n", qb::Script.IntVar['s']);
  if (qb::Cycle.ScriptStalled) std::printf("stalled=1\n");
  return 0;
}

}  // namespace

QBTOOL_COMMAND(run, CmdRun, "run [--set L] [--answer TEXT ...] FILE");
