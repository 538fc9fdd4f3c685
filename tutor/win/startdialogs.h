// The start dialog ("YNQ"/"YQ", with its logo and animation), the name and place dialogs
// ("Namet", "Placet", with their onscreen keyboards and field checks) and the scoring dialog
// ("Scoring").
#pragma once
#include <windows.h>

namespace qb {

constexpr int kStartYes = 101, kStartNo = 102, kStartQuit = 103;

// "YNQ" for a known student (known = a first name is set), else "YQ". Returns the button
// pressed (kStartYes, kStartNo, kStartQuit); Quit has closed the main window and set
// LogoReserve to -1. A main window closed meanwhile returns kStartQuit as well.
int ShowStartDialog(bool known);
// Name dialog "Namet": IDOK when closed with valid names (stored, written), else IDCANCEL;
// -1 when the dialog could not be shown (so is "Placet").
int ShowNameDialog();
// Place dialog "Placet": IDOK with a valid place, else IDCANCEL.
int ShowPlaceDialog();
// Scoring dialog "Scoring": IDOK when a level was stored.
int ShowScoringDialog();
// Options commands 301, 303, 304: open the dialog. True when the command was one of them.
bool OnStudentCommand(int command);

}  // namespace qb
