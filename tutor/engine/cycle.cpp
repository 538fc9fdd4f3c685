// Problem cycle: run loop, waits, answers, tool-button actions, problem choice.
#include "tutor/engine/cycle.h"
#include "shared/core/text.h"

#include <algorithm>

#include "tutor/engine/alphabet.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/checker.h"
#include "tutor/engine/demo.h"
#include "tutor/engine/page.h"
#include "tutor/engine/points.h"
#include "tutor/engine/script.h"
#include "tutor/engine/shell.h"
#include "tutor/engine/titleline.h"

namespace qb {

CycleState Cycle;

namespace {

bool Offered(char letter) { return Cycle.ToolLetters.find(letter) != std::string::npos; }


void ClearAnswerTarget() {
  char c = AnswerTarget();
  if (c) Script.StrVar[static_cast<unsigned char>(c)].clear();
}

// Side scratch box of sets B, D, E and P, by the exercise kind IntVar "m".
void PlaceWorkBoxForProblem() {
  int m = Script.IntVar['m'];
  switch (Script.CurrentSet) {
    case 'P': ShellShowWorkBox(m <= 5); break;
    case 'B': ShellShowWorkBox(m == 1 || m == 2 || m == 3 || m == 6); break;
    case 'E': ShellShowWorkBox(!(m == 2 || Cycle.FirstProblem)); break;
    case 'D': ShellShowWorkBox(!Cycle.FirstProblem); break;
    default: break;
  }
}

// Run lines until the state leaves the running range. Guards against running off the text
// and against endless loops, so neither the tutor nor qbtool can hang on a faulty script.
void RunLines() {
  long steps = 0;
  while (Cycle.WaitingState >= kWaitRunning) {
    NextScriptLine();
    if (Script.ScriptEnded) {
      Cycle.ScriptStalled = true;
      Cycle.WaitingState = kWaitNoProblem;
      break;
    }
    RunScriptLine();
    if (Cycle.ScriptStepLimit > 0 && ++steps >= Cycle.ScriptStepLimit) {
      Cycle.ScriptStalled = true;
      Cycle.WaitingState = kWaitNoProblem;
      break;
    }
  }
}

}  // namespace

void FillRecentProblems() {
  for (int& r : Cycle.RecentProblems) r = 222;
}

char AnswerTarget() {
  if (Script.CurrentArgument.empty()) return 0;
  unsigned char c = static_cast<unsigned char>(Script.CurrentArgument[0]);
  return IsStrVarName(c) ? static_cast<char>(c) : 0;
}

SideBoxArea SideBoxPlace(char set) {
  if (set == 'D' || set == 'E') return {13, 25, 7};
  if (set == 'P') return {18, 40, 1};
  return {16, 25, 4};
}

SideBoxStyle SideBoxStyleFor(char set) {
  if (set == 'P') return {false, 40};
  return {true, 0};
}

void RunScript() {
  // Long steps pump messages: a button or key arriving meanwhile must not start a second run
  // inside this one (nor inside INFO or the completion screen).
  if (!Script.SetLoaded || Cycle.WaitingState >= kWaitRunning) return;
  if (Cycle.WaitingState == kWaitNoProblem) {
    Page.Highlight = RedSpan{};
    PlaceWorkBoxForProblem();
  }
  Cycle.WaitingState = kWaitRunning;
  Cycle.AnswerBoxRequested = false;
  Cycle.ScriptStalled = false;
  if (Cycle.InputMode == 30) StarredLineFeedback();
  RunLines();
  ShellShowAnswerBox(Cycle.AnswerBoxRequested);
  if (Points.PointsChanged) UpdateTitleLine();
  if (Cycle.WaitingState == kWaitNoProblem) {
    Cycle.InputMode = 0;
    ShellSetAnswerBoxText(std::string());
    RefreshToolButtons();
    ShowExerciseHeading();  // line 22, then the next-problem prompt
    ShellInvalidateCells(1, 22, kPageColumns, 23);
  }
  ShellWaitPointer(false);
  if (Cycle.RunMode != 1) ShellDiscardInput();
  if (Cycle.WaitingState == kWaitOneKey) ShellHighlightUnderPointer();
  Cycle.FirstProblem = false;
  RefreshKeyboard();
}

void OpenAnswerField(const std::string& argument) {
  if (argument.size() == 2) {
    unsigned char c = static_cast<unsigned char>(argument[1]);
    // The variable's text was expanded when it was assigned; expanding it again would read a
    // student's "$8.50" or "#w" as the script's own variables.
    if (IsStrVarName(c)) Cycle.AnswerText = Script.StrVar[c];
    return;
  }
  if (argument.size() == 4) {
    ShellSetAnswerBoxText(std::string());
    return;
  }
  if (Script.CurrentSet == 'R' && argument.size() == 1) {
    Cycle.InputMode = 13;
    Cycle.ChoiceIndex = 0;
    ShellSetAnswerBoxText(std::string());
  }
  OpenAnswerBox(std::max(0, Script.IntVar['^']));
}

void OpenAnswerBox(int width) {
  if (Page.CursorColumn > 1) PutText(Page.CursorColumn - 1, Page.CursorLine, std::string(1, static_cast<char>(kGrid)));
  // The blanks stop at the line's end, whatever width a script asks for.
  FillChars(Page.CursorColumn, Page.CursorLine, std::min(width, kLineBytes) + 1, ' ');
  Cycle.AnswerColumn = Page.CursorColumn;
  Cycle.AnswerLine = Page.CursorLine;
  Cycle.AnswerMaxLen = width;
  Cycle.ChoiceIndex = 0;
  Cycle.WaitingState = kWaitTyped;
  Cycle.AnswerBoxRequested = true;
  Cycle.AnswerFromMap = Script.StrVar['?'];
  Cycle.AnswerToMap = SymbolsToTyped(Script.StrVar['@'] + Script.StrVar['_']);
}

void WaitOneKey() {
  int32_t style = Script.IntVar['`'];
  Cycle.InputMode = style == 1 ? 9 : style >= 20 ? 11 : 10;
  if (Script.StrVar['^'].size() == 1) Cycle.InputMode = 12;
  else Cycle.ChoiceIndex = 0;
  Cycle.WaitingState = kWaitOneKey;
}

void EndProblem() {
  if (Cycle.RunMode == 1) {
    RepaintScreen();
    DemoPause(4);
  }
  Cycle.WaitingState = kWaitNoProblem;
}

void PauseScript() {
  UpdateTitleLine();
  ClearLines(kPageLines, kPageLines);
  if (Cycle.RunMode == 1) DemoPause(1);
  else ShellWaitForContinue();
}

void ChooseProblem() {
  int32_t x = Script.IntVar['x'], y = Script.IntVar['y'];
  // A count or first number that failed to evaluate chooses nothing.
  if (x < 1 || x == kExprError || y == kExprError) return;
  ++Cycle.ProblemChoice.Choices;
  Cycle.ProblemChoice.Count = x;
  Cycle.ProblemChoice.First = y;
  bool forced = Cycle.ProblemChoice.ForcedIndex >= 0;
  if (forced) {
    Script.IntVar['w'] = y + Cycle.ProblemChoice.ForcedIndex % x;
    Cycle.ProblemChoice.ForcedIndex = -1;
  }
  int e = static_cast<int>(std::min<long long>((x - 1LL) * 2 / 3, kRecentCount));
  auto recent = [&](int32_t w) {
    for (int i = 0; i < e; ++i)
      if (Cycle.RecentProblems[i] == w) return true;
    return false;
  };
  // A free number always exists (e < x); the bound only guards against a stuck generator.
  for (int tries = 0; !forced && recent(Script.IntVar['w']) && tries < 100000; ++tries) Script.IntVar['w'] = DrawRandom() % x + y;
  for (int i = e - 1; i >= 1; --i) Cycle.RecentProblems[i] = Cycle.RecentProblems[i - 1];
  Cycle.RecentProblems[0] = Script.IntVar['w'];
}

void RecallProblem(int n) {
  if (n < 1 || n > kRecentCount) return;
  int value = Cycle.RecentProblems[n - 1];
  if (value > 200) return;
  Script.IntVar['w'] = value;
  for (int i = n - 1; i >= 1; --i) Cycle.RecentProblems[i] = Cycle.RecentProblems[i - 1];
  Cycle.RecentProblems[0] = value;
}

bool SubmitAnswer(const std::string& typedText) {
  if (Cycle.WaitingState != kWaitTyped) return false;
  std::string answer = TrimBlanks(TypedToSymbols(typedText));
  if (answer.empty()) return false;
  char c = AnswerTarget();
  if (c) Script.StrVar[static_cast<unsigned char>(c)] = answer;
  Cycle.AnswerText = answer;
  ShellShowAnswerBox(false);
  PutAtCursor(answer);
  RunScript();
  return true;
}

void SubmitKeyAnswer(const std::string& answer) {
  Cycle.AnswerText = answer;
  char c = AnswerTarget();
  if (c) Script.StrVar[static_cast<unsigned char>(c)] = answer;
  if (Cycle.InputMode != 12) {
    if (Page.CursorColumn > 0) {
      Page.CursorColumn -= 1;
      PutAtCursor(std::string(1, static_cast<char>(kGrid)) + answer);
    }
    Cycle.ChoiceIndex = 0;
  }
  RunScript();
}

bool OneKeyAnswer(unsigned char key) {
  if (!Script.SetLoaded || Cycle.WaitingState != kWaitOneKey) return false;
  const std::string& from = Script.StrVar['?'];
  size_t at = from.find(static_cast<char>(key));
  if (!from.empty() && at != std::string::npos && at < Script.StrVar['@'].size())
    key = static_cast<unsigned char>(Script.StrVar['@'][at]);
  const std::string& options = Script.StrVar['`'];
  int count = static_cast<int>(options.size());
  std::string answer;
  bool answered = false;
  if (key == '\r') {
    if (Cycle.ChoiceIndex > 0 && Cycle.ChoiceIndex <= count) {
      answer = std::string(1, options[Cycle.ChoiceIndex - 1]);
      answered = true;
    }
  } else if (key == ' ') {
    Cycle.ChoiceIndex += 1;
  } else if (Script.StrVar['^'].empty() || Script.StrVar['^'].find(static_cast<char>(key)) != std::string::npos) {
    answer = std::string(1, static_cast<char>(key));
    answered = true;
  }
  if (Cycle.ChoiceIndex > count) Cycle.ChoiceIndex = 0;
  if (Cycle.ChoiceIndex < 0) Cycle.ChoiceIndex = count;
  if (answered) SubmitKeyAnswer(answer);
  return answered;
}

void NextProblem() {
  if (!Script.SetLoaded || Cycle.WaitingState != kWaitNoProblem) return;
  Cycle.PromptUp = false;
  RunScript();
}

void GetAnswer() {
  if (Offered('G')) {
    Cycle.AnswerText.clear();
    ClearAnswerTarget();
    ShellShowAnswerBox(false);
    RunScript();
  } else if (Offered('R')) {
    RunScript();
  }
}

void RepeatProblem() {
  if (!Offered('R') || Script.IntVar['w'] == 99 || Cycle.WaitingState != kWaitNoProblem) return;
  Cycle.AnswerText = std::string(1, static_cast<char>(0xFE));
  Cycle.PromptUp = false;
  RunScript();
}

void DoProblem() {
  if (Offered('D')) FinishProblem();
  else if (Offered('R')) RunScript();
}

void FinishProblem() {
  if (!Script.SetLoaded || Cycle.RunMode == 2 || Cycle.WaitingState >= kWaitRunning) return;
  ShellCaptureMouse(true);
  Cycle.RunMode = 2;
  ShellSetCaption(" Quibbet is finishing up the problem");
  // A script that never ends a problem on empty answers must not hang the program.
  for (int rounds = 0; Cycle.WaitingState != kWaitNoProblem && rounds < 1000; ++rounds) {
    Cycle.AnswerText.clear();
    ClearAnswerTarget();
    RunScript();
    if (Cycle.ScriptStalled) break;
  }
  Cycle.RunMode = 0;
  ApplyPendingChoice();  // a menu choice made during the problem takes effect now
  UpdateTitleLine();
  ShellCaptureMouse(false);
}

void RunInfo() {
  if (!Script.SetLoaded || !Offered('I') || Cycle.WaitingState >= kWaitRunning) return;
  int pos = FindLabel("H");
  if (pos <= 0) return;
  int savedPos = Script.ScriptPos;
  char savedCommand = Script.CurrentCommand;
  std::string savedArgument = Script.CurrentArgument;
  bool savedRunFlag = Script.RunFlag;
  int savedState = Cycle.WaitingState;
  int savedColumn = Page.CursorColumn, savedLine = Page.CursorLine;
  bool savedRequest = Cycle.AnswerBoxRequested;
  Cycle.WaitingState = kWaitInfo;
  Script.ScriptPos = pos;
  long steps = 0;
  while (true) {
    NextScriptLine();
    if (Script.ScriptEnded) break;
    RunScriptLine();
    if (Script.CurrentCommand == 'q') break;
    if (Cycle.ScriptStepLimit > 0 && ++steps >= Cycle.ScriptStepLimit) break;
  }
  Script.ScriptPos = savedPos;
  Script.CurrentCommand = savedCommand;
  Script.CurrentArgument = savedArgument;
  Script.RunFlag = savedRunFlag;
  Cycle.WaitingState = savedState;
  Page.CursorColumn = savedColumn;
  Page.CursorLine = savedLine;
  Cycle.AnswerBoxRequested = savedRequest;
  Script.ScriptEnded = false;
  // The section may have hidden the answer box (k:F); a typed answer is still awaited.
  if (Cycle.WaitingState == kWaitTyped) ShellShowAnswerBox(true);
  if (Cycle.WaitingState == kWaitNoProblem) ShowActionButton("Click button or hit spacebar for next problem");
}

std::string TakeLineIntoAnswer(int line, const std::string& boxText) {
  if (line < 2 || line - 1 > kPageLines) return boxText;
  std::string s = Page.ScreenLines[line - 1];
  s = s.size() > 10 ? s.substr(10) : std::string();
  size_t p = s.find("asm: ");
  if (p != std::string::npos) s = s.substr(p + 5);
  p = s.find(static_cast<char>(kTherefore));
  if (p != std::string::npos) s = p + 2 <= s.size() ? s.substr(p + 2) : std::string();
  p = s.find('{');
  if (p != std::string::npos) s.resize(p);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  std::string ref;
  if (line == Script.IntVar['i'] + 2LL) {
    ref = "CN";
  } else {
    int n = line - 1;
    if (n > Script.IntVar['i'] + 1LL) n -= 1;
    ref = std::to_string(n);
    if (ref.size() < 2) ref = "0" + ref;
  }
  std::string mark = std::string(1, static_cast<char>(kGrid)) + ref;
  PutText(70 - static_cast<int>(mark.size()) + 1, Page.CursorLine, mark);
  std::string result = s;
  if (!boxText.empty() && boxText.size() <= 6 && UpperAscii(boxText).rfind("ASM", 0) == 0)
    result = boxText + result;
  return SymbolsToTyped(result);
}

namespace {
// One pass of the answer-box filter: the key map, the to-list and the spacing of connectives.
std::string FilterAnswerOnce(const std::string& text, const std::string& fromMap,
                             const std::string& toMap, int& caret) {
  auto mapChar = [&](char ch) {
    size_t at = fromMap.find(ch);
    return at != std::string::npos && at < toMap.size() ? toMap[at] : ch;
  };
  auto spaceful = [](char ch) { return ch == '&' || ch == '|' || ch == '>' || ch == '#'; };
  std::string mapped;
  int newCaret = caret;
  for (size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    // A blank beside a spaced connective is the filter's own spacing: mapping it again (a key
    // map may send the blank to a connective) would grow the text on every pass. Keeping it
    // makes the filter reach a fixed point: filtering its own output changes nothing.
    auto connective = [&](size_t j) {
      char m = mapChar(text[j]);
      return spaceful(m) && (toMap.empty() || toMap.find(m) != std::string::npos);
    };
    bool spacing = ch == ' ' && ((i > 0 && connective(i - 1)) || (i + 1 < text.size() && connective(i + 1)));
    if (!spacing) ch = mapChar(ch);
    // An empty to-list would reject every key; then the box takes what is typed.
    if (!toMap.empty() && toMap.find(ch) == std::string::npos) {
      if (static_cast<int>(i) < caret) --newCaret;
      continue;
    }
    mapped += ch;
  }
  std::string spaced;
  int outCaret = newCaret;
  for (size_t i = 0; i < mapped.size(); ++i) {
    char ch = mapped[i];
    if (spaceful(ch) && (spaced.empty() || spaced.back() != ' ')) {
      spaced += ' ';
      if (static_cast<int>(i) < newCaret) ++outCaret;
    }
    spaced += ch;
    if (spaceful(ch) && (i + 1 >= mapped.size() || mapped[i + 1] != ' ')) {
      spaced += ' ';
      if (static_cast<int>(i) < newCaret) ++outCaret;
    }
  }
  // The box holds one answer line; a pasted flood is cut here.
  if (spaced.size() > kAnswerTextLimit) spaced.resize(kAnswerTextLimit);
  caret = std::max(0, std::min(outCaret, static_cast<int>(spaced.size())));
  return spaced;
}
}  // namespace

std::string FilterAnswerText(const std::string& previous, const std::string& text,
                             const std::string& fromMap, const std::string& toMap, int& caret) {
  if (text.empty()) return text;
  if (text.size() < previous.size()) {
    size_t head = 0;
    while (head < text.size() && text[head] == previous[head]) ++head;
    size_t removed = previous.size() - text.size();
    if (previous.compare(head + removed, std::string::npos, text, head, std::string::npos) == 0)
      return text;
  }
  // Passes until the text no longer changes (usually one or two), so that the box, which
  // filters again whatever the filter put in it, sees its own output unchanged.
  std::string out = FilterAnswerOnce(text, fromMap, toMap, caret);
  for (int pass = 0; pass < 8; ++pass) {
    int nextCaret = caret;
    std::string again = FilterAnswerOnce(out, fromMap, toMap, nextCaret);
    if (again == out) break;
    out = std::move(again);
    caret = nextCaret;
  }
  return out;
}

void ResetCycle() {
  // The step limit is a setting of whoever drives the engine (tests, tools), not cycle state.
  const long stepLimit = Cycle.ScriptStepLimit;
  Cycle = CycleState{};
  Cycle.ScriptStepLimit = stepLimit;
  FillRecentProblems();  // 222 in every slot: no problem posed yet
}

}  // namespace qb
