// Demo mode: prepared answers, the choice between them, pauses, key checks and the demo loop.
#include "tutor/engine/demo.h"

#include <algorithm>

#include "tutor/engine/alphabet.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/page.h"
#include "tutor/engine/points.h"
#include "tutor/engine/script.h"
#include "tutor/engine/sets.h"
#include "tutor/engine/shell.h"
#include "tutor/engine/titleline.h"

namespace qb {

int DemoSpeed = 5;
int DemoScope = 1;
int DemoCounter = 0;
std::string DemoRightAnswer;
std::string DemoWrongAnswer;
int32_t (*DemoRandom)() = DrawRandom;

void SetDemoWrongAnswer(const std::string& text) { DemoWrongAnswer = text; }
void SetDemoRightAnswer(const std::string& text) { DemoRightAnswer = text; }

void PrepareDemoChoice() {
  DemoRightAnswer = ExpandTemplate("#a");
  DemoWrongAnswer = ExpandTemplate(".#b#c#d");
}

void PrepareDemoTyped() {
  DemoRightAnswer = ExpandTemplate("$a");
  DemoWrongAnswer = DemoRightAnswer;
  if (DemoRandom() % 6 == 0 && !DemoRightAnswer.empty() && DemoRightAnswer.back() == ')') {
    DemoWrongAnswer.pop_back();
  } else if (CurrentSet == 'A' || DemoRandom() % 7 < 6) {
    static const char* const kWrong[3] = {"$b", "$c", "$d"};
    DemoWrongAnswer = ExpandTemplate(kWrong[DemoRandom() % 3]);
    if (DemoWrongAnswer.size() >= 21 && DemoWrongAnswer.find("AMBIGUOUS") != std::string::npos)
      DemoWrongAnswer.clear();
  } else {
    DemoWrongAnswer += ")";
  }
}

std::string ChooseDemoAnswer() {
  if (DemoSpeed == 9) DemoRightAnswer.clear();
  if (DemoRightAnswer.empty()) return "";
  if (!DemoWrongAnswer.empty()) {
    int32_t r = DemoRandom();
    if (r % 5 <= 1 && DemoSpeed != 9) {
      std::string wrong = DemoWrongAnswer;
      if (wrong[0] == '.') {
        std::string list = wrong.substr(1);
        wrong = list.empty() ? "" : std::string(1, list[r % list.size()]);
      }
      if (!wrong.empty() && wrong != DemoRightAnswer) {
        DemoWrongAnswer.clear();
        return wrong;
      }
    }
  }
  std::string answer = DemoRightAnswer;
  DemoRightAnswer.clear();
  return answer;
}

int DemoPauseSteps(int speed) {
  static const int kSteps[9] = {147, 87, 51, 30, 16, 8, 4, 2, 0};
  return speed >= 1 && speed <= 9 ? kSteps[speed - 1] : 0;
}

void DemoKeyCheck() {
  int input = ShellDemoTakeInput();
  if (input == 0) return;
  RunMode = 0;
  if (input == 1) {  // SHIFT: frozen until it is released
    ShellDemoWaitKeyUp();
    RunMode = 1;
  } else if (input >= '1' && input <= '9') {
    RunMode = 1;
    DemoSpeed = input - '0';
    UpdateTitleLine();
  }
}

void DemoPause(int count) {
  for (int n = 0; n < count; ++n) {
    if (RunMode != 1 || DemoSpeed == 9) {
      DemoKeyCheck();
      continue;
    }
    for (int step = DemoPauseSteps(DemoSpeed); step > 0 && RunMode == 1; --step) {
      ShellDemoSleep(10);
      DemoKeyCheck();
    }
    if (RunMode != 1) return;
  }
}

namespace {

// The demo's answer stands on the page where a student's would: a typed answer in the answer
// field, a one-key answer at the caret (not in mode 12, which only highlights its choice).
void WriteDemoAnswer(const std::string& answer) {
  if (answer.empty()) return;
  if (CurrentCommand == 'a') {
    ShellShowAnswerBox(false);
    PutAtCursor(answer);
  } else if (CurrentCommand == 'A' && InputMode != 12 && CursorColumn > 1) {
    CursorColumn -= 1;
    PutAtCursor(std::string(1, static_cast<char>(kGrid)) + answer);
    ChoiceIndex = 0;
  }
}

// Random choice in the settings rows ";", "<" (and "=") without going through the menu.
void RandomSettings(int rowCount) {
  for (int r = 0; r < rowCount; ++r) {
    const std::string& row = StrVar[static_cast<unsigned char>(kRowVars[r])];
    std::string letters = RowLetters(row);
    if (letters.empty() || !IsIntVarName(static_cast<unsigned char>(row[0]))) continue;
    IntVar[static_cast<unsigned char>(row[0])] =
        DemoRandom() % static_cast<int32_t>(letters.size());
  }
}

}  // namespace

void RunDemo(int scope) {
  DemoScope = scope;
  ShellCaptureMouse(true);
  RunMode = 1;
  ShowActionButton("0");
  if (WaitingState == kWaitNoProblem) RunScript();
  WaitingState = kWaitDemo;
  UpdateTitleLine();
  ShellDiscardInput();
  bool first = true;
  while (RunMode == 1) {
    if (scope >= 2) ++DemoCounter;
    std::string answer = ChooseDemoAnswer();
    AnswerText = answer;
    char target = AnswerTarget();
    if (target) StrVar[static_cast<unsigned char>(target)] = answer;
    // A demo stopped before its answer is taken leaves the question as it was, so the student
    // can answer it: the line and caret before the answer are kept to be put back.
    const int line = CursorLine, column = CursorColumn;
    const bool onPage = line >= 1 && line <= kPageLines;
    const std::string lineBefore = onPage ? ScreenLines[line] : std::string();
    WriteDemoAnswer(answer);
    if (!first) {
      RepaintScreen();
      DemoPause();
      ShellNewRandomColors();
      if (RunMode != 1) {
        if (onPage) ScreenLines[line] = lineBefore;
        CursorLine = line;
        CursorColumn = column;
        RepaintScreen();
        break;
      }
    }
    first = false;
    RunScript();
    RepaintScreen();
    DemoPause();
    if (WaitingState == kWaitNoProblem && scope >= 2 && RunMode == 1) {
      RandomSettings(2);
      if (DemoCounter < 11) {
        UpdateTitleLine();
      } else {
        DemoCounter = 0;
        if (scope == 3) {
          char set = static_cast<char>('A' + DemoRandom() % 18);
          LoadSet(set);
          for (int c = 'W'; c <= '~'; ++c) IntVar[c] = 0;
          IntVar['w'] = 99;
          RunScript();
          RandomSettings(3);
          UpdateTitleLine();
          RepaintScreen();
          DemoPause();
          RepaintScreen();
          DemoPause();
        } else {
          UpdateTitleLine();
        }
      }
    }
  }
  if (WaitingState == kWaitNoProblem && IntVar['s'] < 0) IntVar['s'] = 0;
  if (WaitingState == kWaitDemo) WaitingState = kWaitNoProblem;
  RunMode = 0;
  // A problem left at a typed answer goes on in the answer box, which takes the focus now
  // (shown during the demo, it did not).
  if (WaitingState == kWaitTyped) ShellShowAnswerBox(true);
  UpdateTitleLine();
  BuildExerciseMenu();
  ShellCaptureMouse(false);
}

void ResetDemo() {
  DemoSpeed = 5;
  DemoScope = 1;
  DemoCounter = 0;
  DemoRightAnswer.clear();
  DemoWrongAnswer.clear();
  DemoRandom = DrawRandom;
}

}  // namespace qb
