// The tutor's settings at run time: reading QB.ini at start-up and applying it, the student's
// identity and the saved exercise state, the first-run conversation, the touch-screen check, the
// Options menu texts and pictures, and the menu-bar guide screen.
#pragma once
#include <string>

namespace qb {

// No "First" key yet: take the settings file from the cloud folder when one was synchronised
// there before (the student turned cloud sync on on another computer).
void PullSettingsOnFirstStart();
// The student's first name, last name and place into StrVar "n", "l", "p" (a value breaking its
// rule reads as empty) and the music-at-start switch.
void ReadStudent();
// Clear the 40 integer script variables and restore the saved exercise state ("Exercise").
void RestoreSavedState();
// If any of first name, last name and place is empty, all three are cleared.
void CompleteStudentOrClear();
// Start dialog "YNQ" (a known student) or "YQ". NO forgets the student; Quit closes the main
// window and sets LogoReserve to -1.
void AskStartQuestion();
// Every key of a normal start with its fallback, applied to the program's state; ends with the
// touch check.
void ReadAndApplySettings();
// The first-run conversation: welcome, name, place, sounds, scoring level, touch question.
void RunFirstRun();
// Touch-screen check (forced: always ask).
void TouchCheck(bool forced);
// Options menu texts (name, place, scoring level, font) and the texts of the Sound effects,
// Color, Quotes, Help balloons and Onscreen keyboard items.
void SetOptionsMenuTexts();
// Check-mark pictures of the menu items ("16" appended when menu check marks are taller than 15).
void GiveMenuPictures();
// The menu-bar guide on the page (no set loaded).
void ShowMenuBarGuide();
// Shut-down: the exercise state into "Exercise".
void SaveStateOnExit();
// Text of a menu item of the main window (by command); checked sets its check mark.
void SetMainMenuText(int command, const std::string& text, bool checked = false);
// True while the main window still exists (a close during a start-up dialog ends the sequence).
bool MainWindowAlive();

}  // namespace qb
