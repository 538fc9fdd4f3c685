// Controls of the headless outside world, for qbtool and the unit tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qb {

// Serve a set resource (scrambled bytes) and, when withCheck, its expected check value.
void HeadlessPutSetResource(char letter, const std::string& bytes, bool withCheck, uint32_t check);
void HeadlessClearSetResources();

// What the engine asked of the window, recorded for inspection.
struct HeadlessRecord {
  bool AnswerBoxShown = false;
  bool AnswerBoxFocused = false;      // shown outside demo mode, the box takes the focus
  std::string AnswerBoxText;
  bool WorkBoxShown = false;
  std::string Caption;
  std::vector<std::string> Messages;  // message boxes
  std::vector<int> PostedCommands;
  int ContinueWaits = 0;              // times ShellWaitForContinue ran
  // The clock the engine reads (ShellTickCount): it moves only when the engine sleeps, so that
  // a run with a seed draws the same random numbers every time.
  unsigned Ticks = 0;
};
extern HeadlessRecord Headless;
void HeadlessReset();

// Watchers of the page, for tools that check what each write did (qbtool feedback): called, when
// set, after every write of page cells (ShellInvalidateCells: the cells of lines firstLine to
// lastLine from firstColumn to lastColumn were written or blanked) and after every repaint of the
// whole page (ShellInvalidateAll: the page may have been replaced as a whole). Not reset by
// HeadlessReset.
extern void (*HeadlessCellsWritten)(int firstColumn, int firstLine, int lastColumn, int lastLine);
extern void (*HeadlessPageRepainted)();

}  // namespace qb
