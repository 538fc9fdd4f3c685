// qbtool feedback [--sources DIR] [--set LETTERS] [--exercise CODE] [--draws N] [--mistakes N]
//                 [--baseline FILE] [--write-baseline FILE] [--show]
// The feedback check: plays every problem of every exercise of the sets (DIR/X.qbs,
// resources/sets by default; --set limits it to the letters given, --exercise to one code) as
// play --every does (each listed problem forced once, --draws N problems of a generated
// exercise, 20 unless given), at level 9, and at each wait answers not only with the prepared
// answers but with a student's likely answers, each from the same state of the engine (the
// engine's state is copied before the wait's first answer and put back before each next one):
//   - the prepared wrong answer(s) (each character of a "." list);
//   - mistakes made from the prepared right answer, at most --mistakes N (8) per wait: for a
//     typed formula the sides of a ⊃ swapped, a ∼ dropped, moved or added, the main connective
//     changed, two letters swapped, a quantifier changed; for a number the complement, a factor
//     of 100, odds for a probability (or the reverse), a slip by one; for a categorical sentence
//     ("some C is not B") the terms swapped, the quantifier changed, the "not" dropped or added.
//     A proof step (a line the proof engine offers) gets the formula mistakes only;
//   - every other option of a listed or one-key choice, every other code of the fallacy grid,
//     and every circle diagram one region away from the answer;
//   - the right answer in other forms that mean the same (tools/qbtool/mistakes.h): commuted
//     ⋅ ∨ ≡, doubly negated, the contrapositive, De Morgan's forms, (A ⊃ B) as (∼A ∨ B). These
//     must be accepted (no penalty, and the question is not simply asked again).
// Then the right answer is given and play goes on. Each problem is played twice, as play
// --every does: with right answers (the answers above are tried at every wait, try=1), and
// again with the prepared wrong answer first, where the answers above but the equivalent forms
// are tried as second tries (try=2).
//
// After every answer the page is read (qb::Page.ScreenLines; lines 22 and 23, the heading and
// the prompt, are the engine's own and not read). Every write to the page is watched (the
// headless shell's page watchers): each cell of the page remembers which answer of the problem
// wrote it (0 = the posing of the problem). A finding is one of these kinds:
//   overwrite          a write during a reply put a different character on a cell that still
//                      showed text written since the problem was posed (feedback written over
//                      feedback or over the problem, without the cells being blanked first);
//                      a cell that shows the answer itself, as the engine or the script wrote
//                      it there (a truth-table cell), may be corrected in place;
//   cut                text was lost at the page edge (qb::Page.PageTextCut grew);
//   slot               a "$c" slot, "#c" variable or an expression like "a*b" shows in the text
//                      the reply (or the posing, answer=-) wrote ("$8" and "$9" are taken for
//                      money);
//   two-verdicts       the lines the reply wrote say both right and not right, or both too high
//                      and too low (the verdict phrases of the sets, kVerdicts below, and the
//                      praise of the set's word list 6);
//   contradiction      the reply says the answer "has no X" for a sign X it has, "has a X" for
//                      one it lacks, "leaves out K" for a letter K it holds, or "too high" for
//                      an answer below the key or "too low" for one above it;
//   equivalent-refused an answer that means the same as the right one drew a penalty, or the
//                      question came again with nothing awarded (only judged where the right
//                      answer itself is accepted, and confirmed by a second try from the same
//                      state: judging by meaning has a time budget that a busy machine uses up);
//   answer-given       the reply to a first wrong try, which is asked again, shows the right
//                      answer (a typed formula of four characters or more; not a proof step),
//                      unless it quotes it from the student's answer or the problem's text;
//   stalled            the reply did not come back to a wait (step limit or the script ran off).
// Each finding is printed as
//   finding set=L exercise=CODE number=W|draw=K try=1|2 kind=KIND answer=TEXT
//   detail TEXT (answer: WHAT)
//   NN|text           the page after the reply, its lines that are not blank
// where WHAT says what the answer was: "right", "prepared", "option", "diagram", or the mistake
// or equivalent form ("drop-not", "slip-by-one", "contrapositive", ...),
// TEXT is the answer in typed form ("diagram=0110X00" for a circle diagram), and the part
// after "finding " is the finding's key (a key is reported once per run). Bytes outside
// printable ASCII are written as \xHH and a backslash as \\.
// After each set: "set L exercises=N problems=N answers=N findings=N seconds=S" (CPU seconds);
// at the end: "feedback problems=N answers=M findings=K".
//
// --baseline FILE reads known findings, one key a line ("#" lines are comments). A finding in
// it is printed as one line "known KEY"; one not in it as above with "finding new" for
// "finding"; a key of the file for an exercise played in this run that no longer occurs as
// "fixed KEY" (remove it from the file). The set lines add " new=N known=N" before the
// seconds, the summary " new=N known=N fixed=N".
// --write-baseline FILE writes the keys of this run's findings to FILE, sorted, keeping its
// lines for exercises not played in this run: regenerate the committed baseline with
//   build/native/qbtool feedback --write-baseline tests/sets/feedback_known.txt
// (or with --set L for one set) and read the diff: lines that go are fixes, lines that come are
// new faults.
// --show prints every answer given and the page after it ("answer TEXT phase=K", "NN|text").
// Exit status: 0 when there are no findings (with --baseline: nothing new and nothing fixed;
// with --write-baseline alone: the file is written), 1 when there are (with a one-line message
// on stderr), 2 on bad usage or input.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "tools/headless/headless.h"
#include "tools/headless/points_headless.h"
#include "tools/qbtool/answering.h"
#include "tools/qbtool/mistakes.h"
#include "tools/qbtool/qbtool.h"
#include "tools/qbtool/setsource.h"
#include "tutor/engine/alphabet.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/checker.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/demo.h"
#include "tutor/engine/inputcalc.h"
#include "tutor/engine/page.h"
#include "tutor/engine/points.h"
#include "tutor/engine/script.h"
#include "tutor/engine/sound.h"
#include "tutor/engine/titleline.h"
#include "tutor/engine/words.h"
#include "tutor/proof/proof.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxWaitsPerProblem = 300;
constexpr int kLastReadLine = 21;  // lines 22 and 23 are the heading and the prompt

// ---------------------------------------------------------------- the page watch

// A page line as the student sees it, one character per display column: the marks that take
// no column are dropped, the layout marks that do are blanks.
std::string Shown(const std::string& bytes, std::vector<int>* columnOfByte = nullptr) {
  std::string out;
  if (columnOfByte) columnOfByte->assign(bytes.size() + 1, 0);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (columnOfByte) (*columnOfByte)[i] = static_cast<int>(out.size());
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    switch (c) {
      case '_': case qb::kLarge: case qb::kItalic: case qb::kEmph:
        break;
      case qb::kCentre: case qb::kGrid: case qb::kGridFromStart: case qb::kItemSep:
      case qb::kSpread: case qb::kCaret: case qb::kLiteral:
        out += ' ';
        break;
      default:
        out += static_cast<char>(c);
    }
  }
  if (columnOfByte) (*columnOfByte)[bytes.size()] = static_cast<int>(out.size());
  return out;
}

struct Overwrite {
  int Line = 0, Column = 0;  // display column from 1
  char Old = ' ', New = ' ';
};

// What the page showed at the last look, and which answer of the problem wrote each cell.
struct PageWatch {
  std::string Shadow[qb::kPageLines + 1];     // shown form of each line
  std::vector<int> Writer[qb::kPageLines + 1];  // per shown column: 0 posing, k reply k, -1 earlier
  // Per shown column: the cell shows the answer itself, as the engine or the script echoed it
  // (a table cell, the answer field); a reply may correct it in place.
  std::vector<char> Echo[qb::kPageLines + 1];
  std::string Answer;                         // the answer being replied to, shown form, no blanks
  std::string Posed;                          // the page as the problem was posed, no blanks
  int Phase = 0;                              // 0 while posing, k during the reply to answer k
  std::vector<Overwrite> Overwrites;          // found since the reply began
  bool Enabled = false;
};
PageWatch Watch;

void SyncLine(int line, int firstByte, int lastByte, bool check) {
  const std::string& bytes = qb::Page.ScreenLines[line];
  std::vector<int> column;
  std::string now = Shown(bytes, &column);
  std::string& was = Watch.Shadow[line];
  std::vector<int>& writer = Watch.Writer[line];
  std::vector<char>& echo = Watch.Echo[line];
  if (writer.size() < now.size()) writer.resize(now.size(), -1);
  if (echo.size() < now.size()) echo.resize(now.size(), 0);
  if (was.size() < now.size()) was.resize(now.size(), ' ');
  for (size_t i = 0; i < now.size(); ++i) {
    char o = was[i], n = now[i];
    if (o == n) continue;
    if (check && Watch.Phase > 0 && line <= kLastReadLine && o != ' ' && n != ' ' && writer[i] >= 0 && !echo[i])
      Watch.Overwrites.push_back(Overwrite{line, static_cast<int>(i) + 1, o, n});
    writer[i] = n == ' ' ? -1 : Watch.Phase;
    echo[i] = 0;
  }
  // Cells the write covered count as written now even where they did not change; a write of
  // the answer itself marks its cells as the answer's echo.
  if (firstByte >= 1 && lastByte >= firstByte) {
    int from = column[std::min<size_t>(static_cast<size_t>(firstByte - 1), bytes.size())];
    int to = std::min(column[std::min<size_t>(static_cast<size_t>(lastByte), bytes.size())], static_cast<int>(now.size()));
    std::string written;
    for (int i = from; i < to; ++i)
      if (now[static_cast<size_t>(i)] != ' ') written += now[static_cast<size_t>(i)];
    bool isEcho = !written.empty() && written == Watch.Answer;
    for (int i = from; i < to; ++i) {
      if (now[static_cast<size_t>(i)] == ' ') continue;
      writer[static_cast<size_t>(i)] = Watch.Phase;
      echo[static_cast<size_t>(i)] = isEcho;
    }
  }
  was = now;
}

void OnCellsWritten(int firstColumn, int firstLine, int lastColumn, int lastLine) {
  if (!Watch.Enabled) return;
  for (int line = std::max(firstLine, 1); line <= std::min(lastLine, qb::kPageLines); ++line)
    SyncLine(line, firstColumn, lastColumn, true);
}

// The page may have been replaced as a whole (cleared, or a saved page put back): taken as it
// is, without looking for overwrites.
void OnPageRepainted() {
  if (!Watch.Enabled) return;
  for (int line = 1; line <= qb::kPageLines; ++line) SyncLine(line, 0, 0, false);
}

// A new problem: what the page shows now was written before it.
void WatchNewProblem() {
  for (int line = 1; line <= qb::kPageLines; ++line) {
    Watch.Shadow[line] = Shown(qb::Page.ScreenLines[line]);
    Watch.Writer[line].assign(Watch.Shadow[line].size(), -1);
    Watch.Echo[line].assign(Watch.Shadow[line].size(), 0);
  }
  Watch.Phase = 0;
  Watch.Overwrites.clear();
}

// ---------------------------------------------------------------- the engine's state

// Everything an answer can change, so that each answer of a wait starts from the same state.
struct Snapshot {
  qb::ScriptState Script;
  qb::PageState Page;
  qb::CycleState Cycle;
  qb::CheckerState Checker;
  qb::WordsState Words;
  qb::DemoState Demo;
  qb::SoundState Sound;
  qb::TitleLineState TitleLine;
  qb::CatalogueState Catalogue;
  qb::PointsState Points;
  qb::ProofState Proof;
  qb::ProofResultState ProofResult;
  qb::HeadlessRecord Headless;
  qb::HeadlessPointsRecord HeadlessPoints;
  PageWatch Watch;
};

void Take(Snapshot& s) {
  s.Script = qb::Script;
  s.Page = qb::Page;
  s.Cycle = qb::Cycle;
  s.Checker = qb::Checker;
  s.Words = qb::Words;
  s.Demo = qb::Demo;
  s.Sound = qb::Sound;
  s.TitleLine = qb::TitleLine;
  s.Catalogue = qb::Catalogue;
  s.Points = qb::Points;
  s.Proof = qb::Proof;
  s.ProofResult = qb::ProofResult;
  s.Headless = qb::Headless;
  s.HeadlessPoints = qb::HeadlessPoints;
  s.Watch = Watch;
}

void Restore(const Snapshot& s) {
  qb::Script = s.Script;
  qb::Page = s.Page;
  qb::Cycle = s.Cycle;
  qb::Checker = s.Checker;
  qb::Words = s.Words;
  qb::Demo = s.Demo;
  qb::Sound = s.Sound;
  qb::TitleLine = s.TitleLine;
  qb::Catalogue = s.Catalogue;
  qb::Points = s.Points;
  qb::Proof = s.Proof;
  qb::ProofResult = s.ProofResult;
  qb::Headless = s.Headless;
  qb::HeadlessPoints = s.HeadlessPoints;
  Watch = s.Watch;
}

// The records of the headless world that only grow: emptied at each problem so that copying
// the state stays cheap.
void TrimRecords() {
  qb::Headless.Messages.clear();
  qb::Headless.PostedCommands.clear();
  qb::HeadlessPoints.ActionButtonCalls.clear();
  qb::HeadlessPoints.Waves.clear();
  qb::HeadlessPoints.MciCommands.clear();
  qb::HeadlessPoints.SavedResources.clear();
}

// ---------------------------------------------------------------- reading a reply

// Lower case, the curly quotes of the page as straight ones.
std::string Plain(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    if (c == 0x91 || c == 0x92) out += '\'';
    else if (c == 0x93 || c == 0x94) out += '"';
    else if (c >= 'A' && c <= 'Z') out += static_cast<char>(c + 32);
    else out += static_cast<char>(c);
  }
  return out;
}

// The verdict phrases of the sets (lower case, straight quotes): what a reply says of an answer.
enum Verdict { kRight, kNotRight, kHigh, kLow };
struct VerdictPhrase { const char* Text; Verdict Says; };
const VerdictPhrase kVerdicts[] = {
    {"that's right", kRight},          {"correct!", kRight},
    {"every row is right", kRight},    {"yes, it's", kRight},
    {"isn't right", kNotRight},        {"not right", kNotRight},
    {"that's not it", kNotRight},      {"no, not ", kNotRight},
    {"no, it's ", kNotRight},          {"no, it isn't", kNotRight},
    {"wrong!", kNotRight},             {"isn't a step i can accept", kNotRight},
    {"no, the rule doesn't", kNotRight}, {"no, that one doesn't", kNotRight},
    {"no, something does follow", kNotRight}, {"\"none\" isn't right", kNotRight},
    {"not quite", kNotRight},          {"too high", kHigh},
    {"favour it too much", kHigh},     {"too low", kLow},
    {"favour it too little", kLow},
};
// Verdicts that open a line: "No." and "No, ..."; and the praise of the set's word list 6, read
// when the exercise starts ("Touchdown!", "Logic whiz!").
const char* const kVerdictStarts[] = {"no.", "no,"};
std::vector<std::string> Praise;

void ReadPraise() {
  Praise.clear();
  for (int i = 0; i < qb::WordListSize('6'); ++i) {
    std::string p = Plain(qb::WordListEntry('6', i));
    while (!p.empty() && p.back() == ' ') p.pop_back();
    if (p.size() >= 3) Praise.push_back(p + "!");  // picked praise is written with a "!
  }
}

// The verdicts a line says, as a bit set of 1 << Verdict.
unsigned VerdictsOf(const std::string& line) {
  std::string p = Plain(line);
  size_t first = p.find_first_not_of(' ');
  std::string start = first == std::string::npos ? std::string() : p.substr(first);
  unsigned says = 0;
  for (const VerdictPhrase& v : kVerdicts)
    if (p.find(v.Text) != std::string::npos) says |= 1u << v.Says;
  for (const char* v : kVerdictStarts)
    if (start.compare(0, std::strlen(v), v) == 0) says |= 1u << kNotRight;
  for (const std::string& praise : Praise)
    if (start.compare(0, praise.size(), praise) == 0) says |= 1u << kRight;
  return says;
}

// The lines of the page (shown form, trailing blanks cut) that the current reply wrote to.
std::vector<std::pair<int, std::string>> ReplyLines() {
  std::vector<std::pair<int, std::string>> out;
  for (int line = 1; line <= kLastReadLine; ++line) {
    const std::vector<int>& writer = Watch.Writer[line];
    bool touched = false;
    for (int w : writer)
      if (w == Watch.Phase) touched = true;
    if (!touched) continue;
    std::string s = Watch.Shadow[line];
    size_t end = s.find_last_not_of(' ');
    out.emplace_back(line, end == std::string::npos ? std::string() : s.substr(0, end + 1));
  }
  return out;
}

bool IsSign(unsigned char c) { return (c >= 0xC0 && c <= 0xC8) || c == 0xE0; }

// What the current reply wrote, but the answer's own echo, without blanks: one text per line.
std::vector<std::string> ReplyTextsWithoutEcho() {
  std::vector<std::string> out;
  for (int line = 1; line <= kLastReadLine; ++line) {
    const std::vector<int>& writer = Watch.Writer[line];
    const std::vector<char>& echo = Watch.Echo[line];
    const std::string& shown = Watch.Shadow[line];
    std::string text;
    for (size_t i = 0; i < shown.size() && i < writer.size(); ++i)
      if (writer[i] == Watch.Phase && !(i < echo.size() && echo[i]) && shown[i] != ' ') text += shown[i];
    if (!text.empty()) out.push_back(text);
  }
  return out;
}

// Unfilled slots and variable names in a text: "$c", "#c", "a*b".
std::string SlotIn(const std::string& s) {
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]), d = static_cast<unsigned char>(s[i + 1]);
    unsigned char e = i + 2 < s.size() ? static_cast<unsigned char>(s[i + 2]) : ' ';
    // "$9" or "$8.50" is money in the text (set P writes its dollar sign literally), not the slot
    // "$9" or "$8": the digit slots are not looked for.
    if (c == '$' && qb::IsStrVarName(d) && !(d >= '0' && d <= '9')) return s.substr(i, 2);
    if (c == '#' && qb::IsIntVarName(d) && !(d >= '0' && d <= '9')) return s.substr(i, 2);
    if (c == '*' && i >= 1 && std::isalpha(static_cast<unsigned char>(s[i - 1])) && std::isalpha(d) &&
        (i < 2 || !std::isalnum(static_cast<unsigned char>(s[i - 2]))) && !std::isalnum(e))
      return s.substr(i - 1, 3);
  }
  return std::string();
}

bool HasByte(const std::string& s, unsigned char b) { return s.find(static_cast<char>(b)) != std::string::npos; }

// What the reply claims of the answer that the answer shows to be false; "" when nothing.
std::string Contradiction(const std::string& line, const std::string& answer, const std::string& key) {
  std::string p = Plain(line);
  for (const char* has : {"has no ", "has a ", "has an "}) {
    for (size_t at = p.find(has); at != std::string::npos; at = p.find(has, at + 1)) {
      size_t k = at + std::string(has).size();
      unsigned char sign = k < line.size() ? static_cast<unsigned char>(line[k]) : 0;
      if (!IsSign(sign)) continue;
      bool claimsNone = std::string(has) == "has no ";
      if (claimsNone == HasByte(answer, sign))
        return std::string(claimsNone ? "says the answer has no " : "says the answer has a ") + static_cast<char>(sign) +
               (claimsNone ? ", but it has one" : ", but it has none");
    }
  }
  for (const char* out : {"leaves out ", "left out "}) {
    for (size_t at = p.find(out); at != std::string::npos; at = p.find(out, at + 1)) {
      size_t k = at + std::string(out).size();
      if (k >= line.size()) continue;
      char letter = line[k];
      char after = k + 1 < line.size() ? line[k + 1] : ' ';
      if (letter < 'A' || letter > 'Z' || std::isalnum(static_cast<unsigned char>(after)) || after == '_') continue;
      if (answer.find(letter) != std::string::npos)
        return std::string("says the answer leaves out ") + letter + ", but it has " + letter;
    }
  }
  double keyValue = 0, answerValue = 0;
  if ((p.find("too high") != std::string::npos || p.find("too low") != std::string::npos) &&
      qbtool::ComparableValues(key, answer, keyValue, answerValue)) {
    if (p.find("too high") != std::string::npos && answerValue < keyValue) return "says too high of an answer below the key";
    if (p.find("too low") != std::string::npos && answerValue > keyValue) return "says too low of an answer above the key";
  }
  return std::string();
}

// ---------------------------------------------------------------- findings

struct Options {
  std::string Sources = "resources/sets", Letters, Exercise, Baseline, WriteBaseline;
  int Draws = 20;
  size_t Mistakes = 8;
  bool Show = false;
};

struct Tally {
  long Problems = 0, Answers = 0, Findings = 0, New = 0, Known = 0;
};

struct Run {
  Options O;
  std::set<std::string> Baseline;          // known keys
  std::set<std::string> Seen;              // keys found in this run
  std::set<std::string> PlayedExercises;   // "set=L exercise=CODE"
  Tally All, Set;
  char Letter = 0;
  std::string Code, Problem;  // exercise code, "number=W" or "draw=K"
  std::string AnswerKind;     // what the answer being read is: "right", "prepared", "drop-not", ...
};
Run R;

std::string PageText() {
  std::string out;
  for (int line = 1; line <= qb::kPageLines; ++line) {
    std::string s = qb::Page.ScreenLines[line];
    size_t end = s.find_last_not_of(' ');
    if (end == std::string::npos) continue;
    char head[8];
    std::snprintf(head, sizeof head, "%02d|", line);
    out += head + qbtool::Escape(s.substr(0, end + 1)) + "\n";
  }
  return out;
}

// Reports a finding once per run.
void Report(int tryNumber, const std::string& kind, const std::string& answerShown, const std::string& detail) {
  std::string key = std::string("set=") + R.Letter + " exercise=" + qbtool::Escape(R.Code) + " " + R.Problem +
                    " try=" + std::to_string(tryNumber) + " kind=" + kind + " answer=" + answerShown;
  if (!R.Seen.insert(key).second) return;
  ++R.Set.Findings;
  ++R.All.Findings;
  bool known = R.Baseline.count(key) > 0;
  if (!R.O.Baseline.empty() && known) {
    ++R.Set.Known;
    ++R.All.Known;
    std::printf("known %s\n", key.c_str());
    return;
  }
  if (!R.O.Baseline.empty()) {
    ++R.Set.New;
    ++R.All.New;
  }
  std::string what = R.AnswerKind.empty() ? detail : detail + " (answer: " + R.AnswerKind + ")";
  std::printf("finding %s%s\ndetail %s\n%s", R.O.Baseline.empty() ? "" : "new ", key.c_str(),
              qbtool::Escape(what).c_str(), PageText().c_str());
}

// How an answer appears in a finding: its typed form.
std::string AnswerShown(const std::string& answer, const std::string& diagram) {
  if (!diagram.empty()) return "diagram=" + qbtool::Escape(diagram);
  return qbtool::Escape(qb::SymbolsToTyped(answer));
}

// Reads the page after a reply to `answer` (the right answer at the wait is `key`).
void CheckReply(int tryNumber, const std::string& answer, const std::string& shown, const std::string& key,
                long cutBefore) {
  if (!Watch.Overwrites.empty()) {
    std::string detail;
    for (size_t i = 0; i < Watch.Overwrites.size() && i < 4; ++i) {
      const Overwrite& w = Watch.Overwrites[i];
      detail += (i ? "; " : "") + std::string("line ") + std::to_string(w.Line) + " column " + std::to_string(w.Column) +
                ": " + w.New + " over " + w.Old;
    }
    if (Watch.Overwrites.size() > 4) detail += "; " + std::to_string(Watch.Overwrites.size()) + " cells in all";
    Report(tryNumber, "overwrite", shown, detail);
  }
  if (qb::Page.PageTextCut > cutBefore) Report(tryNumber, "cut", shown, "text lost at the page edge");
  bool says[4] = {};
  std::string sayings[4];
  for (const auto& [line, text] : ReplyLines()) {
    std::string slot = SlotIn(text);
    if (!slot.empty()) Report(tryNumber, "slot", shown, "line " + std::to_string(line) + " shows " + slot);
    unsigned verdicts = VerdictsOf(text);
    for (int v = kRight; v <= kLow; ++v)
      if ((verdicts >> v & 1u) && !says[v]) {
        says[v] = true;
        size_t from = text.find_first_not_of(' ');
        sayings[v] = "line " + std::to_string(line) + " \"" + text.substr(from == std::string::npos ? 0 : from) + "\"";
      }
    std::string c = Contradiction(text, answer, key);
    if (!c.empty()) Report(tryNumber, "contradiction", shown, "line " + std::to_string(line) + " " + c);
  }
  if (says[kRight] && says[kNotRight]) Report(tryNumber, "two-verdicts", shown, sayings[kRight] + " and " + sayings[kNotRight]);
  if (says[kHigh] && says[kLow]) Report(tryNumber, "two-verdicts", shown, sayings[kHigh] + " and " + sayings[kLow]);
  if (qb::Cycle.ScriptStalled) Report(tryNumber, "stalled", shown, "the reply did not come back to a wait");
}

// ---------------------------------------------------------------- answering

bool InAcceptedList(const std::string& answer) {
  auto fold = [](const std::string& s) {
    std::string out;
    for (char c : s)
      if (c != ' ') out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return out;
  };
  const std::string& list = qb::ProofResult.AcceptedList;
  const std::string wanted = fold(answer);
  for (size_t start = 0; !list.empty() && start <= list.size();) {
    size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    if (fold(list.substr(start, comma - start)) == wanted) return true;
    start = comma + 1;
  }
  return false;
}

struct Candidate {
  std::string Answer, Diagram;
  bool Equivalent = false;  // must be accepted
  std::string Kind;
};

// The answers tried at a wait besides the right one.
std::vector<Candidate> Candidates(const std::string& right, const std::string& wrong, bool secondTry) {
  std::vector<Candidate> out;
  auto plain = [](const std::string& s) {
    std::string t;
    for (char c : s)
      if (c != ' ') t += c;
    return t;
  };
  // The first of equal answers stays: the equivalent forms come first, so that a mistake that
  // happens to be one of them (two letters of a ⋅ swapped) is judged as what it is.
  auto add = [&](const std::string& answer, const std::string& kind, bool equivalent = false) {
    if (answer.empty() || plain(answer) == plain(right)) return;
    for (const Candidate& c : out)
      if (plain(c.Answer) == plain(answer) && c.Diagram.empty()) return;
    out.push_back(Candidate{answer, std::string(), equivalent, kind});
  };
  if (qbtool::DiagramWaits()) {
    for (int region = 0; region < 7; ++region)
      out.push_back(Candidate{right, qbtool::DiagramTarget(region), false, "diagram"});
    return out;
  }
  bool proofStep = InAcceptedList(right);
  bool formula = qbtool::ReadsAsFormula(right);
  if (formula && !proofStep && !secondTry && qb::Cycle.WaitingState == qb::kWaitTyped)
    for (const qbtool::Variant& v : qbtool::FormulaEquivalents(right)) add(v.Answer, v.Kind, true);
  if (!wrong.empty() && wrong[0] == '.') {
    for (char c : wrong.substr(1)) add(std::string(1, c), "prepared");
  } else {
    add(wrong, "prepared");
  }
  const std::string& options = qb::Script.StrVar['`'];
  if (qb::Cycle.WaitingState == qb::kWaitOneKey) {
    if (qb::Cycle.InputMode >= 9 && qb::Cycle.InputMode <= 13)
      for (char c : options) add(std::string(1, c), "option");
    return out;
  }
  if (qb::Cycle.InputMode == 13) {
    for (int i = 1; i <= 18; ++i) add(qb::FallacyCode(i), "option");
    return out;
  }
  if (formula) {
    for (const qbtool::Variant& v : qbtool::FormulaMistakes(right, R.O.Mistakes)) add(v.Answer, v.Kind);
  } else {
    for (const qbtool::Variant& v : qbtool::NumberMistakes(right, R.O.Mistakes)) add(v.Answer, v.Kind);
    for (const qbtool::Variant& v : qbtool::SentenceMistakes(right, R.O.Mistakes)) add(v.Answer, v.Kind);
  }
  return out;
}

void ShowAnswer(const std::string& shown) {
  if (!R.O.Show) return;
  std::printf("answer %s phase=%d\n%s", shown.c_str(), Watch.Phase, PageText().c_str());
}

// Gives an answer from the current state and reads the reply. Returns true when it was refused
// (a penalty, or the same question again with nothing awarded, the right answer still prepared).
// `untypable` tells whether the answer box or the keys would not let the answer through.
bool Answer(int tryNumber, const std::string& kind, const std::string& answer, const std::string& diagram,
            const std::string& right, bool clearBox, bool* untypable = nullptr) {
  R.AnswerKind = kind;
  ++R.Set.Answers;
  ++R.All.Answers;
  long cut = qb::Page.PageTextCut;
  long penalties = qb::Points.PenaltiesAsked, awards = qb::Points.AwardsAsked;
  qb::Demo.DemoRightAnswer = right;  // kept for a retry unless the script prepares new answers
  Watch.Overwrites.clear();
  Watch.Answer.clear();
  for (char c : Shown(answer))
    if (c != ' ') Watch.Answer += c;
  qbtool::AnswerOutcome given = qbtool::GiveAnswer(answer, clearBox, diagram);
  if (untypable) *untypable = given.Untypable;
  bool refused = qb::Points.PenaltiesAsked > penalties ||
                 (qb::Points.AwardsAsked == awards && qb::Cycle.WaitingState != qb::kWaitNoProblem &&
                  qb::Demo.DemoRightAnswer == right);
  std::string shown = AnswerShown(answer, diagram);
  ShowAnswer(shown);
  CheckReply(tryNumber, answer, shown, right, cut);
  // A first wrong try that is asked again must not be shown the key (a formula, of some length,
  // so that a letter or an option is not taken for it).
  std::string key;
  for (char c : right)
    if (c != ' ') key += c;
  std::string typed;
  for (char c : answer)
    if (c != ' ') typed += c;
  // Quoting the student's answer or the problem's own text (a premise) gives nothing away.
  if (tryNumber == 1 && refused && qb::Cycle.WaitingState != qb::kWaitNoProblem && key.size() >= 4 &&
      diagram.empty() && qbtool::ReadsAsFormula(right) && !InAcceptedList(right) &&
      typed.find(key) == std::string::npos && Watch.Posed.find(key) == std::string::npos)
    for (const std::string& text : ReplyTextsWithoutEcho())
      if (text.find(key) != std::string::npos) {
        Report(tryNumber, "answer-given", shown, "the reply to a first wrong try shows the right answer " + qb::SymbolsToTyped(right));
        break;
      }
  return refused;
}

unsigned Mix(unsigned a, unsigned b) { return (a ^ (b + 0x9E3779B9u + (a << 6) + (a >> 2))) * 2654435761u; }

// Plays the next problem to its end. With wrongFirst, a wait with a prepared wrong answer gets
// it first, and the retry after it the tries; otherwise every wait gets the tries.
void PlayProblem(bool wrongFirst, unsigned seed) {
  qb::Demo.DemoRightAnswer.clear();
  qb::Demo.DemoWrongAnswer.clear();
  qb::Script.IntVar['s'] = 0;  // no completion in the middle of the check
  TrimRecords();
  WatchNewProblem();
  qb::SeedRandom(seed);
  long cut = qb::Page.PageTextCut;
  R.AnswerKind.clear();
  qb::NextProblem();
  Watch.Posed.clear();
  for (int line = 1; line <= kLastReadLine; ++line) {
    for (char c : Shown(qb::Page.ScreenLines[line]))
      if (c != ' ') Watch.Posed += c;
    Watch.Posed += '\n';
  }
  if (!wrongFirst) {
    if (qb::Page.PageTextCut > cut) Report(1, "cut", "-", "text lost at the page edge while posing");
    for (const auto& [line, text] : ReplyLines()) {
      std::string slot = SlotIn(text);
      if (!slot.empty()) Report(1, "slot", "-", "line " + std::to_string(line) + " shows " + slot);
    }
  }
  int waits = 0;
  bool lastWrong = false, lastRefused = false;
  Snapshot before;
  while (!qb::Cycle.ScriptStalled && qb::Cycle.WaitingState != qb::kWaitNoProblem && waits < kMaxWaitsPerProblem) {
    ++waits;
    std::string right = qb::Demo.DemoRightAnswer, wrong = qb::Demo.DemoWrongAnswer;
    qb::Demo.DemoRightAnswer.clear();
    qb::Demo.DemoWrongAnswer.clear();
    if (right.empty() || qb::Cycle.InputMode == 30) {
      // Nothing prepared (play --every reports it), or the engine's own starred-line question.
      Watch.Phase = waits;
      Answer(1, right.empty() ? "none prepared" : "right", right, std::string(), right, true);
      lastWrong = lastRefused = false;
      continue;
    }
    std::string wrongOne = wrong;
    if (!wrongOne.empty() && wrongOne[0] == '.') wrongOne = wrongOne.size() > 1 ? wrongOne.substr(1, 1) : std::string();
    bool diagram = qbtool::DiagramWaits();
    bool giveWrong = wrongFirst && !lastWrong && (diagram || (!wrongOne.empty() && wrongOne != right && !InAcceptedList(wrongOne)));
    bool tries = !wrongFirst || lastWrong;
    int tryNumber = lastWrong ? 2 : 1;
    unsigned waitSeed = Mix(seed, static_cast<unsigned>(waits));
    Watch.Phase = waits;
    bool clearBox = lastWrong || lastRefused;
    if (tries) {
      std::vector<Candidate> candidates = Candidates(right, wrong, lastWrong);
      if (!candidates.empty()) {
        Take(before);
        std::vector<std::string> refusedEquivalents;
        for (const Candidate& c : candidates) {
          qb::SeedRandom(waitSeed);
          bool untypable = false;
          bool refused = Answer(tryNumber, c.Kind, c.Answer, c.Diagram, right, true, &untypable);
          Restore(before);
          // Judging by meaning has a time budget: a refusal of an equivalent form must hold on a
          // second try from the same state, so that a busy machine does not make a finding.
          if (c.Equivalent && refused && !untypable) {
            qb::SeedRandom(waitSeed);
            --R.Set.Answers;
            --R.All.Answers;
            refused = Answer(tryNumber, c.Kind, c.Answer, c.Diagram, right, true, &untypable);
            Restore(before);
          }
          // A form the answer box does not let through is not the student's to give.
          if (c.Equivalent && refused && !untypable) refusedEquivalents.push_back(c.Answer + '\n' + c.Kind);
        }
        // An equivalent form counts as refused only where the right answer is accepted.
        if (!refusedEquivalents.empty()) {
          qb::SeedRandom(waitSeed);
          bool rightRefused = Answer(tryNumber, "right", right, qbtool::DiagramWaits() ? qbtool::DiagramTarget() : std::string(),
                                     right, clearBox);
          Restore(before);
          for (const std::string& e : refusedEquivalents) {
            size_t nl = e.find('\n');
            std::string answer = e.substr(0, nl);
            if (rightRefused) continue;
            // Replay it to show its page.
            qb::SeedRandom(waitSeed);
            --R.Set.Answers;
            --R.All.Answers;
            Answer(tryNumber, e.substr(nl + 1), answer, std::string(), right, true);
            Report(tryNumber, "equivalent-refused", AnswerShown(answer, std::string()),
                   e.substr(nl + 1) + " of the right answer " + qb::SymbolsToTyped(right) + " drew a penalty or the question again");
            Restore(before);
          }
        }
      }
    }
    qb::SeedRandom(waitSeed);
    std::string answer = giveWrong && !diagram ? wrongOne : right;
    std::string target = diagram ? qbtool::DiagramTarget(giveWrong ? static_cast<int>(seed % 7) : -1) : std::string();
    bool refused = Answer(tryNumber, giveWrong ? "prepared" : "right", answer, target, right, clearBox);
    lastWrong = giveWrong;
    lastRefused = refused;
  }
  if (waits >= kMaxWaitsPerProblem || qb::Cycle.WaitingState != qb::kWaitNoProblem) {
    R.AnswerKind.clear();
    if (!qb::Cycle.ScriptStalled) Report(1, "stalled", "-", "the problem did not end within 300 waits");
  }
}

// Plays every problem of one exercise. False when the exercise could not be chosen.
bool PlayExercise(char letter, const std::string& code, const std::string& text, const fs::path& dataFolder) {
  qbtool::StartSetHeadless(letter, text, '9', 1);
  qb::HeadlessPoints.DataFolder = dataFolder.string() + "/";
  std::string error = qbtool::ChooseExercise(code);
  if (!error.empty()) {
    std::fprintf(stderr, "qbtool: %s\n", error.c_str());
    return false;
  }
  R.Code = code;
  ReadPraise();
  R.PlayedExercises.insert(std::string("set=") + letter + " exercise=" + qbtool::Escape(code));
  if (qb::Cycle.ScriptStalled || !qb::Script.SetLoaded) {
    R.Problem = "number=0";
    R.AnswerKind.clear();
    Report(1, "stalled", "-", "the set stalled before its first problem");
    return true;
  }
  Watch.Enabled = true;
  int total = -1;
  bool generated = false;
  unsigned exerciseSeed = Mix(static_cast<unsigned char>(letter), 0);
  for (char c : code) exerciseSeed = Mix(exerciseSeed, static_cast<unsigned char>(c));
  for (int i = 0; total < 0 || i < total; ++i) {
    long choices = qb::Cycle.ProblemChoice.Choices;
    unsigned seed = Mix(exerciseSeed, static_cast<unsigned>(i));
    Snapshot start;
    Take(start);
    qb::Cycle.ProblemChoice.ForcedIndex = generated ? -1 : i;
    // Posing first, to learn the problem's number for the findings' keys.
    qb::SeedRandom(seed);
    qb::Script.IntVar['s'] = 0;
    qb::NextProblem();
    if (total < 0) {
      generated = qb::Cycle.ProblemChoice.Choices == choices;
      total = generated ? R.O.Draws : std::max<int32_t>(qb::Cycle.ProblemChoice.Count, 1);
    }
    R.Problem = generated ? "draw=" + std::to_string(i + 1) : "number=" + std::to_string(qb::Script.IntVar['w']);
    ++R.Set.Problems;
    ++R.All.Problems;
    // Both plays start from the same state, so that they pose the same problem.
    for (bool wrongFirst : {false, true}) {
      Restore(start);
      qb::Cycle.ProblemChoice.ForcedIndex = generated ? -1 : i;
      PlayProblem(wrongFirst, seed);
      qb::Cycle.ProblemChoice.ForcedIndex = -1;
      if (qb::Cycle.ScriptStalled || qb::Cycle.WaitingState != qb::kWaitNoProblem) break;
    }
    if (qb::Cycle.ScriptStalled || qb::Cycle.WaitingState != qb::kWaitNoProblem) break;
  }
  Watch.Enabled = false;
  return true;
}

const char* const kUsage =
    "usage: qbtool feedback [--sources DIR] [--set LETTERS] [--exercise CODE] [--draws N] [--mistakes N] "
    "[--baseline FILE] [--write-baseline FILE] [--show]";

std::string ParseOptions(const std::vector<std::string>& args, Options& o) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool hasValue = i + 1 < args.size();
    std::string v = hasValue ? args[i + 1] : std::string();
    auto number = [&](long lo, long hi, long& out) {
      char* end = nullptr;
      long n = std::strtol(v.c_str(), &end, 10);
      if (v.empty() || *end || n < lo || n > hi) return false;
      out = n;
      return true;
    };
    long n = 0;
    if (a == "--show") {
      o.Show = true;
      continue;
    }
    if (!hasValue) return kUsage;
    if (a == "--sources") {
      o.Sources = v;
    } else if (a == "--set") {
      for (char c : v)
        if (c < 'A' || c > 'R') return kUsage;
      o.Letters += v;
    } else if (a == "--exercise" && !v.empty() && v[0] >= 'A' && v[0] <= 'R') {
      o.Exercise = v;
    } else if (a == "--draws" && number(1, 10000, n)) {
      o.Draws = static_cast<int>(n);
    } else if (a == "--mistakes" && number(0, 100, n)) {
      o.Mistakes = static_cast<size_t>(n);
    } else if (a == "--baseline") {
      o.Baseline = v;
    } else if (a == "--write-baseline") {
      o.WriteBaseline = v;
    } else {
      return kUsage;
    }
    ++i;
  }
  if (!o.Exercise.empty()) {
    if (!o.Letters.empty() && o.Letters != std::string(1, o.Exercise[0])) return "--exercise " + qbtool::Escape(o.Exercise) + " is not of --set " + o.Letters;
    o.Letters = std::string(1, o.Exercise[0]);
  }
  return "";
}

bool ReadKeys(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return true;
}

// "set=L exercise=CODE" of a key.
std::string ExerciseOfKey(const std::string& key) {
  size_t space = key.find(' ');
  if (space == std::string::npos) return std::string();
  size_t second = key.find(' ', space + 1);
  return key.substr(0, second);
}

int CmdFeedback(const std::vector<std::string>& args) {
  std::string error = ParseOptions(args, R.O);
  if (!error.empty()) return qbtool::Fail(error);
  const Options& o = R.O;
  if (!o.Baseline.empty()) {
    std::vector<std::string> lines;
    if (!ReadKeys(o.Baseline, lines)) return qbtool::Fail("cannot read the baseline " + qbtool::Escape(o.Baseline));
    for (const std::string& l : lines)
      if (!l.empty() && l[0] != '#') R.Baseline.insert(l);
  }
  std::string letters = o.Letters;
  if (letters.empty())
    for (char c = 'A'; c <= 'R'; ++c)
      if (fs::exists(qbtool::SetSourcePath(o.Sources, c))) letters += c;
  if (letters.empty()) return qbtool::Fail("no set sources in " + qbtool::Escape(o.Sources));

  std::string tmpl = (fs::temp_directory_path() / "qbfeedback.XXXXXX").string();
  std::vector<char> buffer(tmpl.begin(), tmpl.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) return qbtool::Fail("cannot create a temporary folder");
  fs::path dataFolder(buffer.data());
  qb::HeadlessCellsWritten = OnCellsWritten;
  qb::HeadlessPageRepainted = OnPageRepainted;

  int status = 0;
  for (char letter : letters) {
    qbtool::SetSource source;
    std::string readError;
    if (!qbtool::ReadSetSource(qbtool::SetSourcePath(o.Sources, letter), source, readError)) {
      status = qbtool::Fail(qbtool::Escape(readError));
      break;
    }
    std::clock_t begin = std::clock();
    R.Set = Tally();
    R.Letter = letter;
    int exercises = 0;
    for (int i = 0; i < qb::kExerciseCount; ++i) {
      std::string code = qb::ExerciseCodes[i];
      if (code[0] != letter || (!o.Exercise.empty() && code != o.Exercise)) continue;
      if (!PlayExercise(letter, code, source.Text, dataFolder)) {
        status = 2;
        break;
      }
      ++exercises;
    }
    if (status) break;
    if (exercises == 0) {
      status = qbtool::Fail("set " + std::string(1, letter) + " has no exercise " + qbtool::Escape(o.Exercise));
      break;
    }
    double seconds = static_cast<double>(std::clock() - begin) / CLOCKS_PER_SEC;
    std::printf("set %c exercises=%d problems=%ld answers=%ld findings=%ld", letter, exercises, R.Set.Problems,
                R.Set.Answers, R.Set.Findings);
    if (!o.Baseline.empty()) std::printf(" new=%ld known=%ld", R.Set.New, R.Set.Known);
    std::printf(" seconds=%.2f\n", seconds);
    std::fflush(stdout);
  }
  qb::HeadlessCellsWritten = nullptr;
  qb::HeadlessPageRepainted = nullptr;
  std::error_code ec;
  fs::remove_all(dataFolder, ec);
  if (status) return status;

  long fixed = 0;
  if (!o.Baseline.empty())
    for (const std::string& key : R.Baseline)
      if (R.PlayedExercises.count(ExerciseOfKey(key)) && !R.Seen.count(key)) {
        std::printf("fixed %s\n", key.c_str());
        ++fixed;
      }
  if (!o.WriteBaseline.empty()) {
    std::vector<std::string> old, header;
    std::set<std::string> keys = R.Seen;
    if (ReadKeys(o.WriteBaseline, old))
      for (const std::string& l : old) {
        if (!l.empty() && l[0] == '#') header.push_back(l);
        else if (!l.empty() && !R.PlayedExercises.count(ExerciseOfKey(l))) keys.insert(l);
      }
    if (header.empty()) {
      header.push_back("# Known findings of the feedback check (qbtool feedback), one key a line. Regenerate with");
      header.push_back("#   build/native/qbtool feedback --write-baseline tests/sets/feedback_known.txt");
      header.push_back("# (--set L for one set) and read the diff: a line that goes is a fix, a line that comes a new fault.");
    }
    std::ofstream out(o.WriteBaseline, std::ios::binary | std::ios::trunc);
    for (const std::string& h : header) out << h << "\n";
    for (const std::string& k : keys) out << k << "\n";
    if (!out) return qbtool::Fail("cannot write " + qbtool::Escape(o.WriteBaseline));
  }
  std::printf("feedback problems=%ld answers=%ld findings=%ld", R.All.Problems, R.All.Answers, R.All.Findings);
  if (!o.Baseline.empty()) std::printf(" new=%ld known=%ld fixed=%ld", R.All.New, R.All.Known, fixed);
  std::printf("\n");
  if (!o.Baseline.empty()) {
    if (!R.All.New && !fixed) return 0;
    qbtool::Fail(std::to_string(R.All.New) + " new finding(s), " + std::to_string(fixed) + " fixed baseline entr" +
                 (fixed == 1 ? "y" : "ies") + " to remove from " + qbtool::Escape(o.Baseline));
    return 1;
  }
  if (!R.All.Findings || !o.WriteBaseline.empty()) return 0;
  qbtool::Fail(std::to_string(R.All.Findings) + " finding(s)");
  return 1;
}

}  // namespace

QBTOOL_COMMAND(feedback, CmdFeedback,
               "feedback [--sources DIR] [--set LETTERS] [--exercise CODE] [--draws N] [--mistakes N] [--baseline FILE] "
               "[--write-baseline FILE] [--show]");
