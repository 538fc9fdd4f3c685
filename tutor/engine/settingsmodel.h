// Portable rules of the tutor's settings dialogs: where a dialog is placed, the volume steps,
// the choices behind the dialogs' buttons and the values they normalise. The Win32 dialogs
// (tutor/settingsdialogs.cpp, tutor/dialogframe.cpp) apply what these compute.
#pragma once
#include <string>

namespace qb {

// ---- placement of a dialog over the main window
struct PlaceRect { int Left = 0, Top = 0, Right = 0, Bottom = 0; };
// Top-left corner of a dialog of the given size: centred on the main window horizontally and
// held inside the screen (left >= 0, right <= screenWidth); centred vertically, or during
// start-up and the first run (startup=true) with its bottom on the main window's bottom; then
// its bottom held at most at screenHeight + captionHeight and its top at 0 or below.
void PlaceDialogBox(const PlaceRect& main, int width, int height, int screenWidth,
                    int screenHeight, int captionHeight, bool startup, int& left, int& top);

// ---- volume (wave-out and MIDI-out, 0..65535 per channel)
// One step up (+4000, from 61535 on the top) or down (-4000, at 4000 or less the bottom).
int VolumeStep(int value, bool up);
// Average of the two channels of a packed volume (low word left, high word right).
int VolumeAverage(unsigned packed);
// "Volume = " + value * 100 / 65535.
std::string VolumeCaption(int value);

// ---- colour dialog: radio buttons 101..110 are the schemes, 201..203 the saturations
int SchemeOfButton(int id);      // 0 when not a scheme button
int SaturationOfButton(int id);  // 0 when not a saturation button
// Caption "Color (previously " + scheme name + ")".
std::string ColorDialogCaption(int scheme);

// ---- font chooser
// Face selected by the buttons 2001 Georgia, 2002 Times New Roman, 2003 Arial, 2004 Segoe UI
// (Tahoma in a Mac bundle), 2005 Bitstream Vera Serif; "" for other ids.
std::string FontButtonFace(int id, bool macBundle);
// The face taken on OK: "Arial Narrow" becomes "Arial", an empty face the default face.
std::string ChosenMainFace(const std::string& face);
std::string FontDialogCaption(const std::string& face);
std::string FontMissingMessage(const std::string& face);

// ---- sets dialog: buttons 101..118 load the sets "A".."R"
char SetOfButton(int id);  // 0 when not a set button
// Message for a set the program does not carry.
std::string SetMissingMessage(char letter);

// ---- demo dialog: speed buttons 101..109, scope buttons 201..203
int DemoSpeedShown(int speed);  // 1..9; anything else 5
int DemoScopeShown(int scope);  // 1..3; anything else 1

// ---- sound effects dialog
// Play one effect as a sample (whatever the setting), avoiding a recent one like the
// feedback messages do.
void PlayEffectSample();

}  // namespace qb
