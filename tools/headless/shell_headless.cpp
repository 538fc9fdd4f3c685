// Headless outside world for qbtool and the unit tests: nothing is drawn, nothing waits.
#include "tutor/engine/shell.h"

#include <chrono>
#include <cstdio>

namespace qb {

void ShellInvalidateCells(int, int, int, int) {}
void ShellInvalidateAll(bool) {}
void ShellSetCaption(const std::string&) {}
int ShellMessageBox(const std::string& text, unsigned) {
  std::fprintf(stderr, "message: %s\n", text.c_str());
  return 1;
}
void ShellPumpMessages() {}
void ShellSleep(int) {}
unsigned ShellTickCount() {
  using namespace std::chrono;
  static const auto start = steady_clock::now();
  return static_cast<unsigned>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}
void ShellDrawFeedbackChar(int, int, unsigned char) {}

}  // namespace qb
