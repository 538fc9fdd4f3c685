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

// ---- points, buttons, keyboard, logo, demo and sound (Win32: tutor/buttons.cpp,
// tutor/keyboard.cpp, tutor/logo.cpp, tutor/sound_win32.cpp; headless:
// tools/headless/points_headless.cpp) ----
// The data folder (ends in a backslash) and whether it is on a flash drive.
std::string ShellDataFolder();
bool ShellDataOnFlashDrive();
// Test that a file can be written there: create it, close it and remove it again, so that
// nothing is left behind. 0 done, 150 the medium is write-protected, 152 the drive is not
// ready (or gone), any other value another failure.
int ShellProbeCreate(const std::string& path);
// The system's warning beep.
void ShellBeep();
// Completion celebration over the page: a smiley, or the start-up logo in its next style with
// the colour 0x00BBGGRR and the pen width; ShellEndCelebration lets the page be painted again.
void ShellCelebrate(bool smiley, unsigned colour, int penWidth);
void ShellEndCelebration();
void ShellFocusMainWindow();
// Whether the side scratch box is on screen now.
bool ShellWorkBoxShown();
// Picture buttons on the menu bar: letters among "IRGD" in menu order ("" none).
void ShellSetToolButtons(const std::string& letters);
// Action button: a caption longer than one character makes a new button, "0" removes it, ""
// re-places the existing one.
void ShellShowActionButton(const std::string& caption);
// Onscreen keyboard: mask[i] == '1' shows key i (std::bitset order: the last character is
// key 0); caps chooses capital or small letter captions.
void ShellShowKeys(const std::string& mask, bool caps);
// Fill the side scratch box with text (CR LF between lines).
void ShellFillWorkBox(const std::string& text);
// Demo key check: focus the main window and take one pending key-down or mouse-button
// message: 0 none, 1 SHIFT, '1'..'9' a digit, 2 anything else. ShellDemoWaitKeyUp waits for
// the next key-up (or the window closing).
int ShellDemoTakeInput();
void ShellDemoWaitKeyUp();
// Sleep for a demo pause: the window stays alive (paint, timers, sent messages) but keys and
// clicks stay queued for ShellDemoTakeInput.
void ShellDemoSleep(int milliseconds);
// Sound: play WAVE resource "A".."R" from memory, asynchronously, silently when missing; send a
// media control command string and return its reply ("" on failure); write a resource's bytes
// to a file (false when missing or the file cannot be written).
void ShellPlayWave(char letter);
std::string ShellMci(const std::string& command);
bool ShellSaveResourceToFile(const std::string& name, const std::string& type,
                             const std::string& path);

}  // namespace qb
