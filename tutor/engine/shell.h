// The engine's outside world. The tutor implements these in Win32 (tutor/shell_win32.cpp);
// qbtool and the unit tests link the headless implementation (tools/headless/). Chosen at
// link time. Every function must be safe to call at any time, also before a window exists.
#pragma once
#include <cstdint>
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

// ---- exercise sets ----
// Bytes of the set resource named by the letter (type "QB"), read up to the first zero byte;
// found=false and an empty text when there is no such resource.
std::string ShellLoadSetResource(char letter, bool& found);
// Expected check value of the set; false when the program carries none for the letter.
bool ShellExpectedSetCheck(char letter, uint32_t& value);

// ---- problem cycle ----
// Wait (hourglass) pointer on, or back to the normal pointer.
void ShellWaitPointer(bool on);
// Show the answer box over the answer field (qb::AnswerColumn, AnswerLine, AnswerMaxLen),
// focus it and show its caret; or hide it and give the focus back to the main window.
void ShellShowAnswerBox(bool show);
// Text of the answer box in typed form.
std::string ShellGetAnswerBoxText();
void ShellSetAnswerBoxText(const std::string& typedText);
// Show or hide the side scratch box (sets B, D, E, P).
void ShellShowWorkBox(bool show);
// Drop pending keyboard and mouse messages, so keys typed during a long step do not act twice.
void ShellDiscardInput();
// Work out and highlight the listed answer under the mouse pointer (a mouse move at its place).
void ShellHighlightUnderPointer();
// Capture or release the mouse while the engine finishes a problem.
void ShellCaptureMouse(bool capture);
// Show the action button "Click or spacebar to continue", gray the menus and wait until it is
// pressed (or the window closes); then enable the menus again.
void ShellWaitForContinue();
// Post a command to the main window (processed after the current engine action).
void ShellPostCommand(int command);

// ---- exercise menu and screen colours ----
// The exercise menu model (qb::ExerciseMenu, catalogue.h) changed: rebuild=true rebuilds the
// items after the first two of the File menu; false only re-applies the check marks.
void ShellExerciseMenuChanged(bool rebuild);
// Draw new colours for the Random colour scheme (scheme 10) and repaint; other schemes: nothing.
void ShellNewRandomColors();

}  // namespace qb
