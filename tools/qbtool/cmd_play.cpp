// qbtool play --set L --exercise CODE [--level D] [--wrong P] [--seed S] [--max N]
//             [--option N] [--demo SPEED | --doprob] [--show] [--sources DIR]
// Plays an exercise of a set source through the real engine, as a student would: loads the set,
// chooses the exercise through the exercise menu, and at every wait answers with the answer the
// script prepared for demo mode: the right one, or with probability P percent the wrong one.
// Points are scored at the level; the run ends when the exercise is completed or after N problems.
//   --demo SPEED  answers as demo mode does at that speed (the demo's own choice of answers)
//   --doprob      finishes every problem as the DOPROB button does
//   --option N    also chooses choice N (from 0) of the third settings row, the options row
//   --show        prints the page ("NN|text" lines) before every answer and after every problem
// One line per problem: "problem=N waits=W wrong=K points=P" with "unprepared=U" (waits
// without a prepared right answer), "untypable=U" (answers the answer box refused),
// "hidden=H" (waits, and the page after the problem, with text under the shown side box) and "overflow=1" (a write lost text
// at the page edge) when they occur; the last line is
// "completed=yes|no problems=N points=N", preceded by "stalled=1" when the script stalled.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "shared/core/files.h"
#include "tools/headless/headless.h"
#include "tools/headless/points_headless.h"
#include "tools/qbtool/qbtool.h"
#include "tutor/engine/alphabet.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/checker.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/demo.h"
#include "tutor/engine/page.h"
#include "tutor/engine/script.h"
#include "tutor/engine/setcode.h"
#include "tutor/engine/sets.h"
#include "tutor/engine/shell.h"
#include "tutor/engine/words.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxWaitsPerProblem = 300;


// Text that a write lost at the page edge, since the last look.
bool PageOverflows() {
  static long seen = 0;
  bool cut = qb::PageTextCut > seen;
  seen = qb::PageTextCut;
  return cut;
}

// Type a text key by key at the end of what the answer box holds, through its filter, as a
// student does.
std::string TypeIntoBox(std::string box, const std::string& typed) {
  for (char ch : typed) {
    std::string next = box + ch;
    int caret = static_cast<int>(next.size());
    box = qb::FilterAnswerText(box, next, qb::AnswerFromMap, qb::AnswerToMap, caret);
  }
  return box;
}

std::string WithoutBlanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

bool ShowPages = false;

void PrintPage(const char* when) {
  if (!ShowPages) return;
  std::printf("page %s\n", when);
  for (int line = 1; line <= qb::kPageLines; ++line) {
    std::string s = qb::ScreenLines[line];
    size_t end = s.find_last_not_of(' ');
    s = end == std::string::npos ? std::string() : s.substr(0, end + 1);
    std::printf("%02d|%s\n", line, qbtool::Escape(s).c_str());
  }
}

struct Problem {
  int Waits = 0, Wrong = 0, Unprepared = 0, Untypable = 0, Hidden = 0;
  bool Overflow = false;
};

bool IsLayoutMark(unsigned char c) {
  switch (c) {
    case qb::kCentre: case qb::kGrid: case qb::kGridFromStart: case qb::kItemSep:
    case qb::kSpread: case qb::kCaret: case qb::kLarge: case qb::kItalic: case qb::kEmph:
    case qb::kLiteral: case qb::kUnderline:
      return true;
    default:
      return false;
  }
}

// True when the side box is shown and the page has text where it stands, which the student
// cannot read. A centred line counts when it is too wide to clear the box.
bool TextUnderSideBox() {
  if (!qb::Headless.WorkBoxShown) return false;
  qb::SideBoxArea a = qb::SideBoxPlace(qb::CurrentSet);
  for (int line = a.Line; line < a.Line + a.Lines && line <= qb::kPageLines; ++line) {
    const std::string& s = qb::ScreenLines[line];
    if (!s.empty() && static_cast<unsigned char>(s[0]) == qb::kCentre) {
      std::string text;
      for (char c : s)
        if (!IsLayoutMark(static_cast<unsigned char>(c))) text += c;
      size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
      size_t width = first == std::string::npos ? 0 : last - first + 1;
      if (static_cast<int>(width) > qb::kPageColumns - 2 * a.Cells) return true;
      continue;
    }
    for (int i = 0; i < a.Cells && i < static_cast<int>(s.size()); ++i)
      if (s[i] != ' ' && !IsLayoutMark(static_cast<unsigned char>(s[i]))) return true;
  }
  return false;
}

// Give one answer at the current wait. The answer box keeps its text as the window's box
// does: what the tutor leaves in it is typed after, unless the last answer was wrong (then
// the student clears the box to try again).
void Answer(const std::string& answer, bool clearBox, Problem& p) {
  if (qb::WaitingState == qb::kWaitTyped) {
    std::string typed = qb::SymbolsToTyped(answer);
    std::string box = TypeIntoBox(clearBox ? std::string() : qb::ShellGetAnswerBoxText(), typed);
    if (WithoutBlanks(box) != WithoutBlanks(typed)) ++p.Untypable;
    qb::ShellSetAnswerBoxText(box);
    if (!qb::SubmitAnswer(box)) {
      // Nothing typed: the script shows the answer, as with GETANS.
      qb::AnswerText.clear();
      char c = qb::AnswerTarget();
      if (c) qb::StrVar[static_cast<unsigned char>(c)].clear();
      qb::RunScript();
    }
  } else if (qb::WaitingState == qb::kWaitOneKey) {
    bool taken = false;
    for (char ch : answer)
      if ((taken = qb::OneKeyAnswer(static_cast<unsigned char>(ch)))) break;
    // An option that no key names (the clickable spans take only the spacebar and Enter):
    // move the highlight to it with the spacebar and take it with Enter, as a student can.
    size_t option = answer.size() == 1 ? qb::StrVar['`'].find(answer[0]) : std::string::npos;
    if (!taken && option != std::string::npos) {
      qb::ChoiceIndex = 0;
      for (size_t i = 0; i <= option; ++i) qb::OneKeyAnswer(' ');
      taken = qb::OneKeyAnswer('\r');
    }
    if (!taken) {
      ++p.Untypable;
      qb::AnswerText.clear();
      qb::RunScript();
    }
  }
}

int CmdPlay(const std::vector<std::string>& args) {
  const char* usage =
      "usage: qbtool play --set L --exercise CODE [--level D] [--wrong P] [--seed S] [--max N] "
      "[--option N] [--demo SPEED | --doprob] [--show] [--sources DIR]";
  char letter = 0;
  std::string code, sources = "resources/sets";
  char level = '9';
  int wrongPercent = 0, maxProblems = 40, demoSpeed = 0, option = -1;
  unsigned seed = 1;
  bool doprob = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool hasValue = i + 1 < args.size();
    std::string v = hasValue ? args[i + 1] : std::string();
    auto number = [&](int lo, int hi, int& out) {
      char* end = nullptr;
      long n = std::strtol(v.c_str(), &end, 10);
      if (v.empty() || *end || n < lo || n > hi) return false;
      out = static_cast<int>(n);
      return true;
    };
    if (a == "--set" && hasValue && v.size() == 1 && v[0] >= 'A' && v[0] <= 'R') {
      letter = v[0];
    } else if (a == "--exercise" && hasValue) {
      code = v;
    } else if (a == "--level" && hasValue && v.size() == 1 && v[0] >= '0' && v[0] <= '9') {
      level = v[0];
    } else if (a == "--wrong" && hasValue && number(0, 100, wrongPercent)) {
    } else if (a == "--seed" && hasValue) {
      int s = 0;
      if (!number(0, 2000000000, s)) return qbtool::Fail(usage);
      seed = static_cast<unsigned>(s);
    } else if (a == "--max" && hasValue && number(1, 100000, maxProblems)) {
    } else if (a == "--demo" && hasValue && number(1, 9, demoSpeed)) {
    } else if (a == "--option" && hasValue && number(0, 9, option)) {
    } else if (a == "--sources" && hasValue) {
      sources = v;
    } else if (a == "--doprob") {
      doprob = true;
      continue;
    } else if (a == "--show") {
      ShowPages = true;
      continue;
    } else {
      return qbtool::Fail(usage);
    }
    ++i;
  }
  if (!letter || code.empty() || code[0] != letter) return qbtool::Fail(usage);
  if (demoSpeed && doprob) return qbtool::Fail("--demo and --doprob exclude each other");

  fs::path folder(sources);
  qb::ReadSourceFn read = [&](const std::string& name, std::string& contents) {
    return qb::ReadFileBytes((folder / name).string(), contents);
  };
  std::string text, error;
  if (!qb::BuildSetText(std::string(1, letter) + ".qbs", read, text, error))
    return qbtool::Fail(qbtool::Escape(error));

  // A private data folder for the score file the completion writes.
  std::string tmpl = (fs::temp_directory_path() / "qbplay.XXXXXX").string();
  std::vector<char> buffer(tmpl.begin(), tmpl.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) return qbtool::Fail("cannot create a temporary folder");
  fs::path dataFolder(buffer.data());

  qb::HeadlessReset();
  qb::HeadlessPointsReset();
  qb::HeadlessPoints.DataFolder = dataFolder.string() + "/";
  qb::ResetScript();
  qb::ResetPage();
  qb::ResetCycle();
  qb::ResetChecker();
  qb::ResetWords();
  qb::ResetDemo();
  qb::SeedRandom(seed);
  std::mt19937 rng(seed * 7919u + 13u);
  qb::StrVar['n'] = "Pat";
  qb::StrVar['l'] = "Tester";
  qb::StrVar['s'] = std::string(1, level);
  qb::LoadPlainSet(letter, text);
  qb::StrVar['n'] = "Pat";
  qb::StrVar['l'] = "Tester";
  qb::StrVar['s'] = std::string(1, level);
  bool stalled = qb::ScriptStalled || !qb::SetLoaded;

  // Choose the exercise as the exercise menu does.
  qb::BuildExerciseMenu();
  // The index-th choice of settings row r, clicked in the exercise menu.
  auto choose = [](size_t r, size_t index) {
    const std::string& row = qb::StrVar[static_cast<unsigned char>(qb::kRowVars[r])];
    if (row.empty()) return false;
    size_t run = 0;
    for (size_t pos = 0; pos < qb::MenuLayout.size(); ++pos) {
      if (qb::MenuLayout[pos] != row[0]) continue;
      if (run++ == index) {
        qb::SelectExerciseItem(static_cast<int>(pos) + 1);
        return true;
      }
    }
    return false;
  };
  for (size_t r = 0; r < 2 && r + 1 < code.size(); ++r) {
    const std::string& row = qb::StrVar[static_cast<unsigned char>(qb::kRowVars[r])];
    size_t index = qb::RowLetters(row).find(code[r + 1]);
    if (row.empty() || index == std::string::npos)
      return qbtool::Fail("the set has no exercise " + qbtool::Escape(code));
    if (!choose(r, index)) return qbtool::Fail("no menu item for " + qbtool::Escape(code));
  }
  if (option >= 0 && !choose(2, static_cast<size_t>(option)))
    return qbtool::Fail("the set has no option " + std::to_string(option) + " in its third settings row");
  if (qb::CurrentExerciseCode() != code)
    return qbtool::Fail("exercise " + qbtool::Escape(code) + " could not be chosen (got " +
                        qbtool::Escape(qb::CurrentExerciseCode()) + ")");

  if (demoSpeed) {
    qb::RunMode = 1;
    qb::DemoSpeed = demoSpeed;
  }
  int problems = 0;
  bool completed = false;
  int celebrations = 0;
  while (!stalled && !completed && problems < maxProblems) {
    ++problems;
    Problem p;
    qb::DemoRightAnswer.clear();
    qb::DemoWrongAnswer.clear();
    if (demoSpeed) {
      // Demo mode: the demo's own choice of answers, with empty answers at speed 9.
      qb::RunScript();
      while (!qb::ScriptStalled && qb::WaitingState != qb::kWaitNoProblem && p.Waits < kMaxWaitsPerProblem) {
        ++p.Waits;
        if (qb::DemoRightAnswer.empty() && demoSpeed != 9) ++p.Unprepared;
        qb::AnswerText = qb::ChooseDemoAnswer();
        char c = qb::AnswerTarget();
        if (c) qb::StrVar[static_cast<unsigned char>(c)] = qb::AnswerText;
        qb::RunScript();
        p.Overflow = p.Overflow || PageOverflows();
        qb::RunMode = 1;
      }
    } else {
      qb::NextProblem();
      p.Overflow = PageOverflows();
      if (doprob && qb::WaitingState != qb::kWaitNoProblem) {
        ++p.Waits;
        qb::FinishProblem();
        p.Overflow = p.Overflow || PageOverflows();
      }
      int wrongInARow = 0;
      bool lastWrong = false;
      while (!qb::ScriptStalled && qb::WaitingState != qb::kWaitNoProblem && p.Waits < kMaxWaitsPerProblem) {
        ++p.Waits;
        std::string right = qb::DemoRightAnswer, wrong = qb::DemoWrongAnswer;
        qb::DemoRightAnswer.clear();
        qb::DemoWrongAnswer.clear();
        if (right.empty()) ++p.Unprepared;
        std::string answer = right;
        if (!wrong.empty() && wrong[0] == '.') {
          std::string list = wrong.substr(1);
          wrong = list.empty() ? std::string() : std::string(1, list[rng() % list.size()]);
        }
        if (!right.empty() && !wrong.empty() && wrong != right && wrongInARow < 3 &&
            static_cast<int>(rng() % 100) < wrongPercent) {
          answer = wrong;
          ++p.Wrong;
          ++wrongInARow;
          // As in demo mode, a wrong answer used up leaves the right one prepared for the
          // next try, unless the script prepares new answers.
          qb::DemoRightAnswer = right;
        } else {
          wrongInARow = 0;
        }
        if (TextUnderSideBox()) ++p.Hidden;
        PrintPage("before answer");
        if (ShowPages) std::printf("answer %s box [%s]\n", qbtool::Escape(answer).c_str(), qbtool::Escape(qb::ShellGetAnswerBoxText()).c_str());
        Answer(answer, lastWrong, p);
        lastWrong = answer != right;
        p.Overflow = p.Overflow || PageOverflows();
      }
    }
    // The page the student reads before the next problem.
    if (!demoSpeed && TextUnderSideBox()) ++p.Hidden;
    if (qb::ScriptStalled || qb::WaitingState != qb::kWaitNoProblem) stalled = true;
    if (qb::HeadlessPoints.Celebrations > celebrations) {
      celebrations = qb::HeadlessPoints.Celebrations;
      completed = true;
    }
    PrintPage("after problem");
    std::printf("problem=%d waits=%d wrong=%d points=%d", problems, p.Waits, p.Wrong, qb::IntVar['s']);
    if (p.Unprepared) std::printf(" unprepared=%d", p.Unprepared);
    if (p.Untypable) std::printf(" untypable=%d", p.Untypable);
    if (p.Hidden) std::printf(" hidden=%d", p.Hidden);
    if (p.Overflow) std::printf(" overflow=1");
    std::printf("\n");
  }
  qb::RunMode = 0;
  if (stalled) std::printf("stalled=1\n");
  std::printf("completed=%s problems=%d points=%d\n", completed ? "yes" : "no", problems, qb::IntVar['s']);
  std::error_code ec;
  fs::remove_all(dataFolder, ec);
  return 0;
}

}  // namespace

QBTOOL_COMMAND(play, CmdPlay, "play --set L --exercise CODE [--level D] [--wrong P] [--seed S] [--max N] [--option N] [--demo SPEED | --doprob] [--show] [--sources DIR]");
