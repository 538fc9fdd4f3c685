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

DemoState Demo;

void SetDemoWrongAnswer(const std::string& text) { Demo.DemoWrongAnswer = text; }
void SetDemoRightAnswer(const std::string& text) { Demo.DemoRightAnswer = text; }

void PrepareDemoChoice() {
  Demo.DemoRightAnswer = ExpandTemplate("#a");
  Demo.DemoWrongAnswer = ExpandTemplate(".#b#c#d");
}

void PrepareDemoTyped() {
  Demo.DemoRightAnswer = ExpandTemplate("$a");
  Demo.DemoWrongAnswer = Demo.DemoRightAnswer;
  if (Demo.DemoRandom() % 6 == 0 && !Demo.DemoRightAnswer.empty() && Demo.DemoRightAnswer.back() == ')') {
    Demo.DemoWrongAnswer.pop_back();
  } else if (Script.CurrentSet == 'A' || Demo.DemoRandom() % 7 < 6) {
    static const char* const kWrong[3] = {"$b", "$c", "$d"};
    Demo.DemoWrongAnswer = ExpandTemplate(kWrong[Demo.DemoRandom() % 3]);
    if (Demo.DemoWrongAnswer.size() >= 21 && Demo.DemoWrongAnswer.find("AMBIGUOUS") != std::string::npos)
      Demo.DemoWrongAnswer.clear();
  } else {
    Demo.DemoWrongAnswer += ")";
  }
}

std::string ChooseDemoAnswer() {
  if (Demo.DemoSpeed == 9) Demo.DemoRightAnswer.clear();
  if (Demo.DemoRightAnswer.empty()) return "";
  if (!Demo.DemoWrongAnswer.empty()) {
    int32_t r = Demo.DemoRandom();
    if (r % 5 <= 1 && Demo.DemoSpeed != 9) {
      std::string wrong = Demo.DemoWrongAnswer;
      if (wrong[0] == '.') {
        std::string list = wrong.substr(1);
        wrong = list.empty() ? "" : std::string(1, list[r % list.size()]);
      }
      if (!wrong.empty() && wrong != Demo.DemoRightAnswer) {
        Demo.DemoWrongAnswer.clear();
        return wrong;
      }
    }
  }
  std::string answer = Demo.DemoRightAnswer;
  Demo.DemoRightAnswer.clear();
  return answer;
}

int DemoPauseSteps(int speed) {
  static const int kSteps[9] = {147, 87, 51, 30, 16, 8, 4, 2, 0};
  return speed >= 1 && speed <= 9 ? kSteps[speed - 1] : 0;
}

void DemoKeyCheck() {
  int input = ShellDemoTakeInput();
  if (input == 0) return;
  Cycle.RunMode = 0;
  if (input == 1) {  // SHIFT: frozen until it is released
    ShellDemoWaitKeyUp();
    Cycle.RunMode = 1;
  } else if (input >= '1' && input <= '9') {
    Cycle.RunMode = 1;
    Demo.DemoSpeed = input - '0';
    UpdateTitleLine();
  }
}

void DemoPause(int count) {
  for (int n = 0; n < count; ++n) {
    if (Cycle.RunMode != 1 || Demo.DemoSpeed == 9) {
      DemoKeyCheck();
      continue;
    }
    for (int step = DemoPauseSteps(Demo.DemoSpeed); step > 0 && Cycle.RunMode == 1; --step) {
      ShellDemoSleep(10);
      DemoKeyCheck();
    }
    if (Cycle.RunMode != 1) return;
  }
}

namespace {

// The demo's answer stands on the page where a student's would: a typed answer in the answer
// field, a one-key answer at the caret (not in mode 12, which only highlights its choice).
void WriteDemoAnswer(const std::string& answer) {
  if (answer.empty()) return;
  if (Script.CurrentCommand == 'a') {
    ShellShowAnswerBox(false);
    PutAtCursor(answer);
  } else if (Script.CurrentCommand == 'A' && Cycle.InputMode != 12 && Page.CursorColumn > 1) {
    Page.CursorColumn -= 1;
    PutAtCursor(std::string(1, static_cast<char>(kGrid)) + answer);
    Cycle.ChoiceIndex = 0;
  }
}

// Random choice in the settings rows ";", "<" (and "=") without going through the menu.
void RandomSettings(int rowCount) {
  for (int r = 0; r < rowCount; ++r) {
    const std::string& row = Script.StrVar[static_cast<unsigned char>(kRowVars[r])];
    std::string letters = RowLetters(row);
    if (letters.empty() || !IsIntVarName(static_cast<unsigned char>(row[0]))) continue;
    Script.IntVar[static_cast<unsigned char>(row[0])] =
        Demo.DemoRandom() % static_cast<int32_t>(letters.size());
  }
}

}  // namespace

void RunDemo(int scope) {
  Demo.DemoScope = scope;
  ShellCaptureMouse(true);
  Cycle.RunMode = 1;
  ShowActionButton("0");
  if (Cycle.WaitingState == kWaitNoProblem) RunScript();
  Cycle.WaitingState = kWaitDemo;
  UpdateTitleLine();
  ShellDiscardInput();
  bool first = true;
  while (Cycle.RunMode == 1) {
    if (scope >= 2) ++Demo.DemoCounter;
    std::string answer = ChooseDemoAnswer();
    Cycle.AnswerText = answer;
    char target = AnswerTarget();
    if (target) Script.StrVar[static_cast<unsigned char>(target)] = answer;
    // A demo stopped before its answer is taken leaves the question as it was, so the student
    // can answer it: the line and caret before the answer are kept to be put back.
    const int line = Page.CursorLine, column = Page.CursorColumn;
    const bool onPage = line >= 1 && line <= kPageLines;
    const std::string lineBefore = onPage ? Page.ScreenLines[line] : std::string();
    WriteDemoAnswer(answer);
    if (!first) {
      RepaintScreen();
      DemoPause();
      ShellNewRandomColors();
      if (Cycle.RunMode != 1) {
        if (onPage) Page.ScreenLines[line] = lineBefore;
        Page.CursorLine = line;
        Page.CursorColumn = column;
        RepaintScreen();
        break;
      }
    }
    first = false;
    RunScript();
    RepaintScreen();
    DemoPause();
    if (Cycle.WaitingState == kWaitNoProblem && scope >= 2 && Cycle.RunMode == 1) {
      RandomSettings(2);
      if (Demo.DemoCounter < 11) {
        UpdateTitleLine();
      } else {
        Demo.DemoCounter = 0;
        if (scope == 3) {
          char set = static_cast<char>('A' + Demo.DemoRandom() % 18);
          LoadSet(set);
          for (int c = 'W'; c <= '~'; ++c) Script.IntVar[c] = 0;
          Script.IntVar['w'] = 99;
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
  if (Cycle.WaitingState == kWaitNoProblem && Script.IntVar['s'] < 0) Script.IntVar['s'] = 0;
  if (Cycle.WaitingState == kWaitDemo) Cycle.WaitingState = kWaitNoProblem;
  Cycle.RunMode = 0;
  // A problem left at a typed answer goes on in the answer box, which takes the focus now
  // (shown during the demo, it did not).
  if (Cycle.WaitingState == kWaitTyped) ShellShowAnswerBox(true);
  UpdateTitleLine();
  BuildExerciseMenu();
  ShellCaptureMouse(false);
}

void ResetDemo() { Demo = DemoState{}; }

}  // namespace qb
