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
  for (int c = 'W'; c <= '~'; ++c) IntVar[c] = 0;
}

// Install the unscrambled text: the last data byte and the padding become blanks.
void InstallText(const std::string& plain) {
  SetTextSize = static_cast<int>(plain.size());
  ScriptText = plain;
  ScriptText.resize(plain.size() + kSetPadding, ' ');
  if (SetTextSize >= 1) ScriptText[SetTextSize - 1] = ' ';
}

void ShowCorruptedSet(char letter) {
  ShellMessageBox("Exercise code is corrupted, you'll have to reinstall the program.", 0);
  ClearScreen();
  ScriptText.clear();
  SetTextSize = 0;
  const std::string mu(1, static_cast<char>(kCentre));
  PutText(1, 8, mu + "Exercise code is corrupted,");
  PutText(1, 10, mu + "you\x92ll have to reinstall the program.");
  PutText(1, 12, mu + "Set " + std::string(1, letter));
  SetLoaded = false;
  RepaintScreen();
}

}  // namespace

void LoadSet(char letter) {
  if (letter == 0 || letter == ' ') return;
  CurrentSet = letter;
  ScriptText.clear();
  SetLoaded = true;
  bool found = false;
  std::string bytes = ShellLoadSetResource(letter, found);
  std::string plain = ScrambleSetText(bytes);
  uint32_t computed = SetCheckValue(plain);
  InstallText(plain);
  uint32_t expected = 0;
  bool known = ShellExpectedSetCheck(letter, expected);
  if (!found || !known || computed != expected) ShowCorruptedSet(letter);
  if (SetLoaded) InitSet();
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
  CurrentSet = letter;
  SetLoaded = true;
  InstallText(plain);
  InitSet();
  RefreshKeyboard();
}

void BuildLabelTable() {
  LabelCount = 0;
  for (auto& l : Labels) l = ScriptLabel{};
  int size = std::min<int>(SetTextSize, static_cast<int>(ScriptText.size()));
  for (int i = 0; i < size && LabelCount < kMaxLabels; ++i) {
    if (ScriptText[i] != '\r') continue;
    int remembered = i + 2;  // 1-based position right after the CR
    int j = i + 1;
    if (j < size && ScriptText[j] == '\n') ++j;
    if (j < size && ScriptText[j] == '*' && j + 1 < static_cast<int>(ScriptText.size())) {
      const std::string name = ScriptLineLabel(ScriptText.substr(static_cast<size_t>(j), 3));
      ScriptLabel& l = Labels[LabelCount++];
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
  VennState[0].clear();
  VennState[1].clear();
  for (int& r : ReturnStack) r = 0;
  BuildLabelTable();
  SetTextEnd = SetTextSize + 1;
  SetLabelCount = LabelCount;
  FillRecentProblems();
  ScriptPos = 1;
  Highlight = RedSpan{};
  CurrentCommand = 0;
  CurrentArgument.clear();
  RunFlag = false;
  WaitingState = kWaitNoProblem;
  RefreshKeyboard();
  ClearScreen();
  ShellSetAnswerBoxText(std::string());
  ShowTitleScreen();
  StrVar['?'].clear();
  StrVar['@'].clear();
  // The settings rows belong to the set that defines them: a row left over from the set loaded
  // before would give this set's exercises a code of the other set's shape (set B after set A
  // read "BCM").
  StrVar[';'].clear();
  StrVar['<'].clear();
  StrVar['='].clear();
  StartSet();
}

void ShowTitleScreen() {
  ClearScreen();
  size_t p = 0;
  for (int line = 1; line <= kPageLines && p < ScriptText.size(); ++line) {
    if (ScriptText[p] == '\n') ++p;
    size_t cr = ScriptText.find('\r', p);
    if (cr == std::string::npos || cr >= static_cast<size_t>(SetTextSize)) break;
    ScreenLines[line] = ScriptText.substr(p, cr - p);
    p = cr + 1;
    if (p < ScriptText.size() && ScriptText[p] == '\n') ++p;
  }
  RepaintScreen();
}

void StartSet() {
  if (!SetLoaded) return;
  ClearIntVars();
  // Blanking keeps the title text: every line is padded to its full width, so the title screen
  // stays on the page and every line is writable; the first problem clears the page itself.
  for (int line = 1; line <= kPageLines; ++line)
    if (ScreenLines[line].size() < static_cast<size_t>(kLineBytes)) ScreenLines[line].resize(kLineBytes, ' ');
  IntVar['w'] = 99;
  ScriptPos = 1;
  FirstProblem = true;
  RunScript();
  BuildExerciseMenu();
  UpdateTitleLine();
  if (ColorScheme == 10) ShellNewRandomColors();
}

}  // namespace qb
