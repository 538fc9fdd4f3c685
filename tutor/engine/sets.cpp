// Exercise sets: loading, verification, preparation and start.
#include "tutor/engine/sets.h"

#include <algorithm>
#include <cstdint>

#include "tutor/engine/alphabet.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/checker.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/page.h"
#include "tutor/engine/paintcalc.h"
#include "tutor/engine/script.h"
#include "tutor/engine/setcode.h"
#include "tutor/engine/shell.h"
#include "tutor/engine/titleline.h"

namespace qb {

namespace {

void ClearIntVars() {
  for (int c = 'W'; c <= '~'; ++c) Script.IntVar[c] = 0;
}

// Install the unscrambled text: the last data byte and the padding become blanks.
void InstallText(const std::string& plain) {
  Script.SetTextSize = static_cast<int>(plain.size());
  Script.ScriptText = plain;
  Script.ScriptText.resize(plain.size() + kSetPadding, ' ');
  if (Script.SetTextSize >= 1) Script.ScriptText[Script.SetTextSize - 1] = ' ';
}

void ShowCorruptedSet(char letter) {
  ShellMessageBox("Exercise code is corrupted, you'll have to reinstall the program.", 0);
  ClearScreen();
  Script.ScriptText.clear();
  Script.SetTextSize = 0;
  const std::string mu(1, static_cast<char>(kCentre));
  PutText(1, 8, mu + "Exercise code is corrupted,");
  PutText(1, 10, mu + "you\x92ll have to reinstall the program.");
  PutText(1, 12, mu + "Set " + std::string(1, letter));
  Script.SetLoaded = false;
  RepaintScreen();
}

}  // namespace

void LoadSet(char letter) {
  if (letter == 0 || letter == ' ') return;
  Script.CurrentSet = letter;
  Script.ScriptText.clear();
  Script.SetLoaded = true;
  bool found = false;
  std::string bytes = ShellLoadSetResource(letter, found);
  std::string plain = ScrambleSetText(bytes);
  uint32_t computed = SetCheckValue(plain);
  InstallText(plain);
  uint32_t expected = 0;
  bool known = ShellExpectedSetCheck(letter, expected);
  if (!found || !known || computed != expected) ShowCorruptedSet(letter);
  if (Script.SetLoaded) InitSet();
  RefreshKeyboard();
}

void LoadPlainSet(char letter, const std::string& text) {
  std::string plain;
  plain.reserve(text.size() + 64);
  for (size_t i = 0; i < text.size(); ++i) {
    char ch = text[i];
    if (ch == '\n' && (i == 0 || text[i - 1] != '\r')) plain += '\r';
    plain += ch;
  }
  if (plain.size() < 2 || plain.compare(plain.size() - 2, 2, "\r\n") != 0) plain += "\r\n";
  Script.CurrentSet = letter;
  Script.SetLoaded = true;
  InstallText(plain);
  InitSet();
  RefreshKeyboard();
}

void BuildLabelTable() {
  Script.LabelCount = 0;
  for (auto& l : Script.Labels) l = ScriptLabel{};
  int size = std::min<int>(Script.SetTextSize, static_cast<int>(Script.ScriptText.size()));
  for (int i = 0; i < size && Script.LabelCount < kMaxLabels; ++i) {
    if (Script.ScriptText[i] != '\r') continue;
    int remembered = i + 2;  // 1-based position right after the CR
    int j = i + 1;
    if (j < size && Script.ScriptText[j] == '\n') ++j;
    if (j < size && Script.ScriptText[j] == '*' && j + 1 < static_cast<int>(Script.ScriptText.size())) {
      const std::string name = ScriptLineLabel(Script.ScriptText.substr(static_cast<size_t>(j), 3));
      ScriptLabel& l = Script.Labels[Script.LabelCount++];
      l.Name[0] = name[0];
      l.Name[1] = name.size() > 1 ? name[1] : 0;
      l.Name[2] = 0;
      l.Pos = remembered;
    }
  }
}

void InitSet() {
  ShellShowWorkBox(false);
  ClearIntVars();
  Checker.VennState[0].clear();
  Checker.VennState[1].clear();
  for (int& r : Script.ReturnStack) r = 0;
  BuildLabelTable();
  Script.SetTextEnd = Script.SetTextSize + 1;
  Script.SetLabelCount = Script.LabelCount;
  FillRecentProblems();
  Script.ScriptPos = 1;
  Page.Highlight = RedSpan{};
  Script.CurrentCommand = 0;
  Script.CurrentArgument.clear();
  Script.RunFlag = false;
  Cycle.WaitingState = kWaitNoProblem;
  RefreshKeyboard();
  ClearScreen();
  ShellSetAnswerBoxText(std::string());
  ShowTitleScreen();
  Script.StrVar['?'].clear();
  Script.StrVar['@'].clear();
  // The settings rows belong to the set that defines them: a row left over from the set loaded
  // before would give this set's exercises a code of the other set's shape (set B after set A
  // read "BCM").
  Script.StrVar[';'].clear();
  Script.StrVar['<'].clear();
  Script.StrVar['='].clear();
  StartSet();
}

void ShowTitleScreen() {
  ClearScreen();
  size_t p = 0;
  for (int line = 1; line <= kPageLines && p < Script.ScriptText.size(); ++line) {
    if (Script.ScriptText[p] == '\n') ++p;
    size_t cr = Script.ScriptText.find('\r', p);
    if (cr == std::string::npos || cr >= static_cast<size_t>(Script.SetTextSize)) break;
    Page.ScreenLines[line] = Script.ScriptText.substr(p, cr - p);
    p = cr + 1;
    if (p < Script.ScriptText.size() && Script.ScriptText[p] == '\n') ++p;
  }
  RepaintScreen();
}

void StartSet() {
  if (!Script.SetLoaded) return;
  ClearIntVars();
  // Blanking keeps the title text: every line is padded to its full width, so the title screen
  // stays on the page and every line is writable; the first problem clears the page itself.
  for (int line = 1; line <= kPageLines; ++line)
    if (Page.ScreenLines[line].size() < static_cast<size_t>(kLineBytes)) Page.ScreenLines[line].resize(kLineBytes, ' ');
  Script.IntVar['w'] = 99;
  Script.ScriptPos = 1;
  Cycle.FirstProblem = true;
  RunScript();
  BuildExerciseMenu();
  UpdateTitleLine();
  if (Paint.ColorScheme == 10) ShellNewRandomColors();
}

}  // namespace qb
