// Headless outside world for qbtool and the unit tests: nothing is drawn, nothing waits.
#include "tutor/engine/shell.h"

#include <cstdio>
#include <map>

#include "tools/headless/headless.h"
#include "tutor/engine/cycle.h"

namespace qb {

// Each Shell function below writes into this record instead of drawing or waiting, and
// HeadlessReset replaces it with a default one.
HeadlessRecord Headless;
// Optional page watchers: while they are null, cell writes and repaints go unreported.
void (*HeadlessCellsWritten)(int, int, int, int) = nullptr;
void (*HeadlessPageRepainted)() = nullptr;

namespace {
struct SetResource { std::string Bytes; bool WithCheck = false; uint32_t Check = 0; };
// A function-local static, so the map exists on first use whatever the order of static
// initialisation.
std::map<char, SetResource>& Resources() {
  static std::map<char, SetResource> resources;
  return resources;
}
}  // namespace

void HeadlessPutSetResource(char letter, const std::string& bytes, bool withCheck, uint32_t check) {
  // A later put for the same letter replaces the earlier resource whole.
  Resources()[letter] = SetResource{bytes, withCheck, check};
}
void HeadlessClearSetResources() { Resources().clear(); }
void HeadlessReset() { Headless = HeadlessRecord{}; }

void ShellInvalidateCells(int firstColumn, int firstLine, int lastColumn, int lastLine) {
  if (HeadlessCellsWritten) HeadlessCellsWritten(firstColumn, firstLine, lastColumn, lastLine);
}
void ShellInvalidateAll(bool) {
  if (HeadlessPageRepainted) HeadlessPageRepainted();
}
void ShellSetCaption(const std::string& text) { Headless.Caption = text; }
// The text is recorded and the answer is always 1, without waiting for anyone.
int ShellMessageBox(const std::string& text, unsigned) {
  Headless.Messages.push_back(text);
  return 1;
}
void ShellPumpMessages() {}
// Headless time moves only here: ShellTickCount returns the sum of the positive sleeps, so three
// sleeps of 50 read as 150 ticks, and zero or negative sleeps add nothing.
void ShellSleep(int milliseconds) {
  if (milliseconds > 0) Headless.Ticks += static_cast<unsigned>(milliseconds);
}
unsigned ShellTickCount() { return Headless.Ticks; }
void ShellDrawFeedbackChar(int, int, unsigned char) {}

// An unknown letter sets found to false and gives an empty string; a known one is cut at its first
// zero byte, so "AB\0C" gives "AB".
std::string ShellLoadSetResource(char letter, bool& found) {
  auto it = Resources().find(letter);
  found = it != Resources().end();
  if (!found) return std::string();
  const std::string& b = it->second.Bytes;
  size_t zero = b.find('\0');
  return zero == std::string::npos ? b : b.substr(0, zero);
}
// False, with value left untouched, when the letter has no resource or it was put without a check.
bool ShellExpectedSetCheck(char letter, uint32_t& value) {
  auto it = Resources().find(letter);
  if (it == Resources().end() || !it->second.WithCheck) return false;
  value = it->second.Check;
  return true;
}

void ShellWaitPointer(bool) {}
void ShellShowAnswerBox(bool show) {
  Headless.AnswerBoxShown = show;
  // Focus follows the box being shown, except when Cycle.RunMode is 1.
  Headless.AnswerBoxFocused = show && Cycle.RunMode != 1;
}
std::string ShellGetAnswerBoxText() { return Headless.AnswerBoxText; }
void ShellSetAnswerBoxText(const std::string& typedText) { Headless.AnswerBoxText = typedText; }
void ShellShowWorkBox(bool show) { Headless.WorkBoxShown = show; }
void ShellDiscardInput() {}
void ShellHighlightUnderPointer() {}
void ShellCaptureMouse(bool) {}
// Counts the waits instead of blocking, so a run never stops for a key.
void ShellWaitForContinue() { ++Headless.ContinueWaits; }
void ShellPostCommand(int command) { Headless.PostedCommands.push_back(command); }

void ShellExerciseMenuChanged(bool) {}
void ShellNewRandomColors() {}

}  // namespace qb
