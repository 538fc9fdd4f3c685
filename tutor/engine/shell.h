// The engine's outside world. The tutor implements these in Win32 (tutor/shell_win32.cpp);
// qbtool and the unit tests link the headless implementation (tools/headless/). Chosen at
// link time. Every function must be safe to call at any time, also before a window exists.
#pragma once
#include <string>

namespace qb {

// Repaint a rectangle of the page given in page cells (1-based columns and lines, inclusive).
void ShellInvalidateCells(int firstColumn, int firstLine, int lastColumn, int lastLine);
// Repaint the whole client area; erase=true also fills the background.
void ShellInvalidateAll(bool erase);
// Caption of the main window.
void ShellSetCaption(const std::string& text);
// Message box captioned with the program name; returns the button id pressed (1 = OK).
int ShellMessageBox(const std::string& text, unsigned flags);
// Dispatch pending window messages (keeps the window alive during long engine actions).
void ShellPumpMessages();
// Sleep while pumping messages.
void ShellSleep(int milliseconds);
// Milliseconds since start-up.
unsigned ShellTickCount();
// Draw one character of the red feedback message at the page cell (column, line) at once.
void ShellDrawFeedbackChar(int column, int line, unsigned char ch);

}  // namespace qb
