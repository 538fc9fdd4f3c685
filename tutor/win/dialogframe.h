// What every settings dialog of the tutor shares: placement over the main window, the dialog
// colours, ShowingDialog, and the volume keys (Alt+Backspace, Alt+-, Alt+=, Ctrl + mouse
// wheel) that some dialogs pass on to the main window.
#pragma once
#include <windows.h>

#include <string>

namespace qb {

// Place a dialog by the common rule (kept size; centred on the main window and held inside the
// screen; during start-up and the first run its bottom on the main window's bottom).
void PlaceTutorDialog(HWND dialog);
// Call from WM_INITDIALOG: ShowingDialog := dialog, place it. forwardVolumeKeys: while this
// dialog is open, Alt+Backspace, Alt+- and Alt+= become the main window's commands 330, 777
// and 778, and Ctrl + mouse wheel changes the volume.
void BeginTutorDialog(HWND dialog, bool forwardVolumeKeys = false);
// Call from WM_DESTROY: ShowingDialog cleared, key forwarding of this dialog ends.
void EndTutorDialog(HWND dialog);
// The colour messages of a dialog (the dialog, its static texts, check and radio boxes and
// list boxes in DialogColor with navy text). True when handled; result is the brush.
bool TutorDialogColor(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result);

// Volume of the wave-out and MIDI-out devices, one step up or down; the read-out "Volume = N"
// goes to VolumeCaptionWindow (the sound dialog while it is open) or else the main window.
// Without a sound device nothing is set and the read-out follows the last value.
void ChangeVolume(bool up);
// The system's volume control program ("sndvol32.exe", else "sndvol.exe"); failures ignored.
void OpenVolumeControl();
extern HWND VolumeCaptionWindow;

}  // namespace qb
