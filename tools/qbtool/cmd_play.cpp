// qbtool play [--set L] --exercise CODE [--level D] [--wrong P] [--seed S] [--max N]
//             [--option N] [--demo SPEED | --doprob | --every [--draws N]] [--show]
//             [--sources DIR | FILE.qbs]
// Plays an exercise of a set source (DIR/L.qbs, resources/sets by default, or the source file
// given, built with its includes as pack builds it; the set letter defaults to the code's first)
// through the real engine, as a student would: loads the set,
// chooses the exercise through the exercise menu, and at every wait answers with the answer the
// script prepared for demo mode: the right one, or with probability P percent the wrong one.
// Points are scored at the level; the run ends when the exercise is completed or after N problems.
//   --demo SPEED  answers as demo mode does at that speed (the demo's own choice of answers)
//   --doprob      finishes every problem as the DOPROB button does
//   --option N    also chooses choice N (from 0) of the third settings row, the options row
//   --show        prints the page ("NN|text" lines) before every answer and after every problem
// Answers are given as a student gives them: typed into the answer box through its key map,
// pressed as a key, or clicked where the wait lists its answers (layouts 9 to 13: answers in a
// column or a row, the spans of the star tests, the fallacy grid); a circle diagram has its
// regions clicked to the script's answer diagram (StrVar "m") before the answer is given.
// One line per problem: "problem=N waits=W wrong=K points=P" with "unprepared=U" (waits
// without a prepared right answer), "untypable=U" (answers the answer box refused),
// "unclickable=U" (listed answers a click would not find: the cells the window hit-tests for
// them are blank or off the page, or fewer star-test spans are marked than answers listed),
// "hidden=H" (waits, and the page after the problem, with text under the shown side box) and
// "overflow=1" (a write lost text at the page edge) when they occur; the last line is
// "completed=yes|no problems=N points=N", preceded by "stalled=1" when the script stalled.
//
// --every plays each listed problem of the exercise once instead: the problem numbers that
// "k:w" chooses from (y to y+x-1, as the script sets x and y) are forced one after the other.
// An exercise whose first problem is posed without "k:w" is generated; it gets N draws
// (--draws, default 20). Each problem is played twice: with the prepared right answer at every
// wait, and again with the prepared wrong answer first wherever one is prepared (one character
// of a "." list; at a circle diagram one region clicked once more), then the right one. An answer counts as refused when the script asks for a
// point penalty after it ("k:-" with an amount above 0), so --every needs a level of 1 or more;
// a wrong answer also counts as refused when the same question comes again with nothing awarded.
// The starred-line question is answered but not judged (the engine poses and judges it).
// One line per problem:
//   "ok|FAULT problem=N number=W|draw=K waits=R+W wrong=K" and, for a FAULT, any of
//   "right-refused=K answer=TEXT" (a prepared right answer drew a penalty; the first one shown),
//   "wrong-accepted=K answer=TEXT" (a prepared wrong answer drew none), "unprepared=K",
//   "untypable=K", "unclickable=K", "hidden=K", "overflow=1", "stalled=1" (the problem did not end within
//   300 waits, or the script stalled).
// The last line is "every problems=N faults=K"; exit 2 when K > 0 (with a message on stderr).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "shared/core/files.h"
#include "tools/headless/headless.h"
#include "tools/headless/points_headless.h"
#include "tools/qbtool/answering.h"
#include "tools/qbtool/qbtool.h"
#include "tools/qbtool/setsource.h"
#include "tutor/engine/alphabet.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/checker.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/demo.h"
#include "tutor/engine/page.h"
#include "tutor/engine/points.h"
#include "tutor/engine/script.h"
#include "tutor/engine/setcode.h"
#include "tutor/engine/sets.h"
#include "tutor/engine/shell.h"
#include "tutor/engine/words.h"
#include "tutor/proof/proof.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxWaitsPerProblem = 300;


// Text that a write lost at the page edge, since the last look.
bool PageOverflows() {
  static long seen = 0;
  bool cut = qb::Page.PageTextCut > seen;
  seen = qb::Page.PageTextCut;
  return cut;
}

bool ShowPages = false;

void PrintPage(const char* when) {
  if (!ShowPages) return;
  std::printf("page %s\n", when);
  for (int line = 1; line <= qb::kPageLines; ++line) {
    std::string s = qb::Page.ScreenLines[line];
    size_t end = s.find_last_not_of(' ');
    s = end == std::string::npos ? std::string() : s.substr(0, end + 1);
    std::printf("%02d|%s\n", line, qbtool::Escape(s).c_str());
  }
}

struct Problem {
  int Waits = 0, Wrong = 0, Unprepared = 0, Untypable = 0, Unclickable = 0, Hidden = 0;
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
  qb::SideBoxArea a = qb::SideBoxPlace(qb::Script.CurrentSet);
  for (int line = a.Line; line < a.Line + a.Lines && line <= qb::kPageLines; ++line) {
    const std::string& s = qb::Page.ScreenLines[line];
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

struct PlayOptions {
  char Letter = 0;
  std::string Code, Sources = "resources/sets";
  std::string File;  // a source file given directly (X.qbs), instead of the one in Sources
  char Level = '9';
  int WrongPercent = 0, MaxProblems = 40, DemoSpeed = 0, Option = -1, Draws = 20;
  unsigned Seed = 1;
  bool DoProb = false, Every = false;
};

const char* const kUsage =
    "usage: qbtool play [--set L] --exercise CODE [--level D] [--wrong P] [--seed S] [--max N] "
    "[--option N] [--demo SPEED | --doprob | --every [--draws N]] [--show] [--sources DIR | FILE.qbs]";

// Reads the options; an empty string on success, else the message.
std::string ParseOptions(const std::vector<std::string>& args, PlayOptions& o) {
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
    int seed = 0;
    if (a == "--set" && hasValue && v.size() == 1 && v[0] >= 'A' && v[0] <= 'R') {
      o.Letter = v[0];
    } else if (a == "--exercise" && hasValue) {
      o.Code = v;
    } else if (a == "--level" && hasValue && v.size() == 1 && v[0] >= '0' && v[0] <= '9') {
      o.Level = v[0];
    } else if (a == "--wrong" && hasValue && number(0, 100, o.WrongPercent)) {
    } else if (a == "--seed" && hasValue && number(0, 2000000000, seed)) {
      o.Seed = static_cast<unsigned>(seed);
    } else if (a == "--max" && hasValue && number(1, 100000, o.MaxProblems)) {
    } else if (a == "--demo" && hasValue && number(1, 9, o.DemoSpeed)) {
    } else if (a == "--option" && hasValue && number(0, 9, o.Option)) {
    } else if (a == "--draws" && hasValue && number(1, 10000, o.Draws)) {
    } else if (a == "--sources" && hasValue) {
      o.Sources = v;
    } else if (a == "--doprob" || a == "--show" || a == "--every") {
      if (a == "--doprob") o.DoProb = true;
      if (a == "--show") ShowPages = true;
      if (a == "--every") o.Every = true;
      continue;
    } else if (o.File.empty() && !a.empty() && a[0] != '-') {
      o.File = a;
      continue;
    } else {
      return kUsage;
    }
    ++i;
  }
  // A source file named "X.qbs" gives the set letter; the exercise code gives it too.
  std::string name = fs::path(o.File).filename().string();
  if (!o.Letter && name.size() == 5 && name.substr(1) == ".qbs" && name[0] >= 'A' && name[0] <= 'R') o.Letter = name[0];
  if (!o.Letter && !o.Code.empty() && o.Code[0] >= 'A' && o.Code[0] <= 'R') o.Letter = o.Code[0];
  if (!o.Letter || o.Code.empty() || o.Code[0] != o.Letter) return kUsage;
  if ((o.DemoSpeed != 0) + o.DoProb + o.Every > 1) return "--demo, --doprob and --every exclude each other";
  if (o.Every && o.Level == '0') return "--every judges answers by their points: choose a level of 1 to 9";
  return "";
}

// Loads the set source and chooses the exercise as the exercise menu does. An empty string on
// success, else the message.
std::string LoadExercise(const PlayOptions& o, const fs::path& dataFolder) {
  std::string path = o.File.empty() ? qbtool::SetSourcePath(o.Sources, o.Letter) : o.File;
  qbtool::SetSource source;
  std::string error;
  if (!qbtool::ReadSetSource(path, source, error)) return qbtool::Escape(error);
  qbtool::StartSetHeadless(o.Letter, source.Text, o.Level, o.Seed);
  qb::HeadlessPoints.DataFolder = dataFolder.string() + "/";
  return qbtool::ChooseExercise(o.Code, o.Option);
}

// The random play: right answers, or wrong ones with the given chance, until completion.
int PlayRandom(const PlayOptions& o) {
  std::mt19937 rng(o.Seed * 7919u + 13u);
  bool stalled = qb::Cycle.ScriptStalled || !qb::Script.SetLoaded;
  if (o.DemoSpeed) {
    qb::Cycle.RunMode = 1;
    qb::Demo.DemoSpeed = o.DemoSpeed;
  }
  int problems = 0;
  bool completed = false;
  int celebrations = 0;
  while (!stalled && !completed && problems < o.MaxProblems) {
    ++problems;
    Problem p;
    qb::Demo.DemoRightAnswer.clear();
    qb::Demo.DemoWrongAnswer.clear();
    if (o.DemoSpeed) {
      // Demo mode: the demo's own choice of answers, with empty answers at speed 9.
      qb::RunScript();
      while (!qb::Cycle.ScriptStalled && qb::Cycle.WaitingState != qb::kWaitNoProblem && p.Waits < kMaxWaitsPerProblem) {
        ++p.Waits;
        if (qb::Demo.DemoRightAnswer.empty() && o.DemoSpeed != 9) ++p.Unprepared;
        qb::Cycle.AnswerText = qb::ChooseDemoAnswer();
        char c = qb::AnswerTarget();
        if (c) qb::Script.StrVar[static_cast<unsigned char>(c)] = qb::Cycle.AnswerText;
        qb::RunScript();
        p.Overflow = PageOverflows() || p.Overflow;
        qb::Cycle.RunMode = 1;
      }
    } else {
      qb::NextProblem();
      p.Overflow = PageOverflows();
      if (o.DoProb && qb::Cycle.WaitingState != qb::kWaitNoProblem) {
        ++p.Waits;
        qb::FinishProblem();
        p.Overflow = PageOverflows() || p.Overflow;
      }
      int wrongInARow = 0;
      bool lastWrong = false;
      while (!qb::Cycle.ScriptStalled && qb::Cycle.WaitingState != qb::kWaitNoProblem && p.Waits < kMaxWaitsPerProblem) {
        ++p.Waits;
        std::string right = qb::Demo.DemoRightAnswer, wrong = qb::Demo.DemoWrongAnswer;
        qb::Demo.DemoRightAnswer.clear();
        qb::Demo.DemoWrongAnswer.clear();
        if (right.empty()) ++p.Unprepared;
        std::string answer = right;
        // A circle diagram is clicked first: the script's diagram, or a wrong one.
        std::string diagram = qbtool::DiagramWaits() ? qbtool::DiagramTarget() : std::string();
        if (!wrong.empty() && wrong[0] == '.') {
          std::string list = wrong.substr(1);
          wrong = list.empty() ? std::string() : std::string(1, list[rng() % list.size()]);
        }
        if (!diagram.empty() && wrongInARow < 3 && static_cast<int>(rng() % 100) < o.WrongPercent) {
          diagram = qbtool::DiagramTarget(static_cast<int>(rng() % 7));
          ++p.Wrong;
          ++wrongInARow;
          qb::Demo.DemoRightAnswer = right;
        } else if (!right.empty() && !wrong.empty() && wrong != right && wrongInARow < 3 &&
            static_cast<int>(rng() % 100) < o.WrongPercent) {
          answer = wrong;
          ++p.Wrong;
          ++wrongInARow;
          // As in demo mode, a wrong answer used up leaves the right one prepared for the
          // next try, unless the script prepares new answers.
          qb::Demo.DemoRightAnswer = right;
        } else {
          wrongInARow = 0;
        }
        if (TextUnderSideBox()) ++p.Hidden;
        PrintPage("before answer");
        if (ShowPages) std::printf("answer %s box [%s]\n", qbtool::Escape(answer).c_str(), qbtool::Escape(qb::ShellGetAnswerBoxText()).c_str());
        qbtool::AnswerOutcome given = qbtool::GiveAnswer(answer, lastWrong, diagram);
        p.Untypable += given.Untypable;
        p.Unclickable += given.Unclickable;
        lastWrong = answer != right;
        p.Overflow = PageOverflows() || p.Overflow;
      }
    }
    // The page the student reads before the next problem.
    if (!o.DemoSpeed && TextUnderSideBox()) ++p.Hidden;
    if (qb::Cycle.ScriptStalled || qb::Cycle.WaitingState != qb::kWaitNoProblem) stalled = true;
    if (qb::HeadlessPoints.Celebrations > celebrations) {
      celebrations = qb::HeadlessPoints.Celebrations;
      completed = true;
    }
    PrintPage("after problem");
    std::printf("problem=%d waits=%d wrong=%d points=%d", problems, p.Waits, p.Wrong, qb::Script.IntVar['s']);
    if (p.Unprepared) std::printf(" unprepared=%d", p.Unprepared);
    if (p.Untypable) std::printf(" untypable=%d", p.Untypable);
    if (p.Unclickable) std::printf(" unclickable=%d", p.Unclickable);
    if (p.Hidden) std::printf(" hidden=%d", p.Hidden);
    if (p.Overflow) std::printf(" overflow=1");
    std::printf("\n");
  }
  qb::Cycle.RunMode = 0;
  if (stalled) std::printf("stalled=1\n");
  std::printf("completed=%s problems=%d points=%d\n", completed ? "yes" : "no", problems, qb::Script.IntVar['s']);
  return 0;
}

// The proof engine prepares as a step's wrong answer the opposite of one of the lines it
// accepts, which may itself be accepted (both sides of a case split, say): no wrong answer then.
bool AcceptedByProofEngine(const std::string& answer) {
  auto fold = [](const std::string& s) {
    std::string out;
    for (char c : s)
      if (c != ' ') out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return out;
  };
  const std::string wanted = fold(answer);
  size_t start = 0;
  while (!qb::ProofResult.AcceptedList.empty() && start <= qb::ProofResult.AcceptedList.size()) {
    size_t comma = qb::ProofResult.AcceptedList.find(',', start);
    if (comma == std::string::npos) comma = qb::ProofResult.AcceptedList.size();
    if (fold(qb::ProofResult.AcceptedList.substr(start, comma - start)) == wanted) return true;
    start = comma + 1;
  }
  return false;
}

// What one problem showed when played with --every (both passes together).
struct EveryResult {
  int RightWaits = 0, WrongWaits = 0, Wrong = 0, Unprepared = 0, Untypable = 0, Unclickable = 0, Hidden = 0;
  int RightRefused = 0, WrongAccepted = 0;
  std::string RefusedAnswer, AcceptedAnswer;  // the first of each
  bool Overflow = false, Stalled = false;
  bool Faulty() const {
    return RightRefused || WrongAccepted || Unprepared || Untypable || Unclickable || Hidden || Overflow || Stalled;
  }
};

// Plays the next problem to its end. With wrongFirst, every wait that has a prepared wrong
// answer (other than the right one) gets it first, and the retry after it the right one.
// `variety` picks the character of a "." list of wrong answers. Returns the waits.
int PlayEveryPass(bool wrongFirst, unsigned variety, EveryResult& r) {
  qb::Demo.DemoRightAnswer.clear();
  qb::Demo.DemoWrongAnswer.clear();
  qb::NextProblem();
  r.Overflow = PageOverflows() || r.Overflow;
  int waits = 0;
  bool lastWrong = false, lastRefused = false;  // a refused answer is cleared from the box
  while (!qb::Cycle.ScriptStalled && qb::Cycle.WaitingState != qb::kWaitNoProblem && waits < kMaxWaitsPerProblem) {
    ++waits;
    std::string right = qb::Demo.DemoRightAnswer, wrong = qb::Demo.DemoWrongAnswer;
    qb::Demo.DemoRightAnswer.clear();
    qb::Demo.DemoWrongAnswer.clear();
    if (right.empty()) ++r.Unprepared;
    if (!wrong.empty() && wrong[0] == '.') {
      std::string list = wrong.substr(1);
      wrong = list.empty() ? std::string() : std::string(1, list[(variety + waits) % list.size()]);
    }
    // The starred-line question is the engine's own: answered, not judged.
    bool judged = !right.empty() && qb::Cycle.InputMode != 30;
    // A circle diagram is clicked first; its wrong answer is a diagram with one region wrong.
    bool diagramWaits = qbtool::DiagramWaits();
    std::string diagram = diagramWaits ? qbtool::DiagramTarget() : std::string();
    bool giveWrong = wrongFirst && !lastWrong && !right.empty() &&
                     (diagramWaits || (!wrong.empty() && wrong != right && !AcceptedByProofEngine(wrong)));
    std::string answer = giveWrong && !diagramWaits ? wrong : right;
    if (giveWrong && diagramWaits) diagram = qbtool::DiagramTarget(static_cast<int>((variety + waits) % 7));
    if (giveWrong) {
      ++r.Wrong;
      qb::Demo.DemoRightAnswer = right;  // kept for the retry unless the script prepares new answers
    }
    if (TextUnderSideBox()) ++r.Hidden;
    PrintPage("before answer");
    if (ShowPages) std::printf("answer %s box [%s]\n", qbtool::Escape(answer).c_str(), qbtool::Escape(qb::ShellGetAnswerBoxText()).c_str());
    long penalties = qb::Points.PenaltiesAsked, awards = qb::Points.AwardsAsked;
    qbtool::AnswerOutcome given = qbtool::GiveAnswer(answer, lastWrong || lastRefused, diagram);
    r.Untypable += given.Untypable;
    r.Unclickable += given.Unclickable;
    bool refused = qb::Points.PenaltiesAsked > penalties;
    // A wrong answer may also be turned away without a penalty ("You already have that line"):
    // the same question comes again, with nothing awarded.
    if (giveWrong && !refused && qb::Points.AwardsAsked == awards && qb::Cycle.WaitingState != qb::kWaitNoProblem &&
        qb::Demo.DemoRightAnswer == right)
      refused = true;
    if (ShowPages && judged) std::printf("judged %s\n", refused ? "refused" : "accepted");
    if (judged && giveWrong && !refused && !r.WrongAccepted++) r.AcceptedAnswer = answer;
    if (judged && !giveWrong && refused && !r.RightRefused++) r.RefusedAnswer = answer;
    lastWrong = giveWrong;
    lastRefused = refused;
    r.Overflow = PageOverflows() || r.Overflow;
  }
  if (TextUnderSideBox()) ++r.Hidden;
  if (qb::Cycle.ScriptStalled || qb::Cycle.WaitingState != qb::kWaitNoProblem) r.Stalled = true;
  PrintPage("after problem");
  return waits;
}

int PlayEvery(const PlayOptions& o) {
  if (qb::Cycle.ScriptStalled || !qb::Script.SetLoaded) {
    std::printf("FAULT problem=0 stalled=1\nevery problems=0 faults=1\n");
    return qbtool::Fail("the set stalled before its first problem");
  }
  int total = -1;  // listed problems; -1 until the first problem shows whether there are any
  bool generated = false;
  int faults = 0, played = 0;
  for (int i = 0; total < 0 || i < total; ++i) {
    EveryResult r;
    long choices = qb::Cycle.ProblemChoice.Choices;
    qb::Cycle.ProblemChoice.ForcedIndex = generated ? -1 : i;
    r.RightWaits = PlayEveryPass(false, static_cast<unsigned>(i), r);
    if (total < 0) {
      generated = qb::Cycle.ProblemChoice.Choices == choices;
      total = generated ? o.Draws : std::max<int32_t>(qb::Cycle.ProblemChoice.Count, 1);
    }
    int32_t number = qb::Script.IntVar['w'];
    if (!r.Stalled) {
      qb::Cycle.ProblemChoice.ForcedIndex = generated ? -1 : i;
      r.WrongWaits = PlayEveryPass(true, static_cast<unsigned>(i), r);
    }
    qb::Cycle.ProblemChoice.ForcedIndex = -1;
    ++played;
    if (r.Faulty()) ++faults;
    std::printf("%s problem=%d ", r.Faulty() ? "FAULT" : "ok", i + 1);
    if (generated) std::printf("draw=%d", i + 1);
    else std::printf("number=%d", number);
    std::printf(" waits=%d+%d wrong=%d", r.RightWaits, r.WrongWaits, r.Wrong);
    if (r.RightRefused)
      std::printf(" right-refused=%d answer=%s", r.RightRefused, qbtool::Escape(qb::SymbolsToTyped(r.RefusedAnswer)).c_str());
    if (r.WrongAccepted)
      std::printf(" wrong-accepted=%d answer=%s", r.WrongAccepted, qbtool::Escape(qb::SymbolsToTyped(r.AcceptedAnswer)).c_str());
    if (r.Unprepared) std::printf(" unprepared=%d", r.Unprepared);
    if (r.Untypable) std::printf(" untypable=%d", r.Untypable);
    if (r.Unclickable) std::printf(" unclickable=%d", r.Unclickable);
    if (r.Hidden) std::printf(" hidden=%d", r.Hidden);
    if (r.Overflow) std::printf(" overflow=1");
    if (r.Stalled) std::printf(" stalled=1");
    std::printf("\n");
    if (r.Stalled) break;  // the engine is stuck in the middle of a problem: nothing after it counts
  }
  std::printf("every problems=%d faults=%d\n", played, faults);
  if (faults) return qbtool::Fail(std::to_string(faults) + " problem(s) with faults in " + qbtool::Escape(o.Code));
  return 0;
}

int CmdPlay(const std::vector<std::string>& args) {
  PlayOptions o;
  std::string error = ParseOptions(args, o);
  if (!error.empty()) return qbtool::Fail(error);

  // A private data folder for the score file the completion writes.
  std::string tmpl = (fs::temp_directory_path() / "qbplay.XXXXXX").string();
  std::vector<char> buffer(tmpl.begin(), tmpl.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) return qbtool::Fail("cannot create a temporary folder");
  fs::path dataFolder(buffer.data());
  error = LoadExercise(o, dataFolder);
  int status = error.empty() ? (o.Every ? PlayEvery(o) : PlayRandom(o)) : qbtool::Fail(error);
  std::error_code ec;
  fs::remove_all(dataFolder, ec);
  return status;
}

}  // namespace

QBTOOL_COMMAND(play, CmdPlay, "play [--set L] --exercise CODE [--level D] [--wrong P] [--seed S] [--max N] [--option N] [--demo SPEED | --doprob | --every [--draws N]] [--show] [--sources DIR | FILE.qbs]");
