// Portable rules of the settings dialogs.
#include "tutor/engine/settingsmodel.h"

#include "tutor/engine/config.h"
#include "tutor/engine/script.h"
#include "tutor/engine/shell.h"
#include "tutor/engine/sound.h"

namespace qb {

// Worked example: main {100, 50, 900, 650}, a 400x300 dialog, a 1024x768 screen and caption 20
// give left 100 + (800 - 400) / 2 = 300 and top 50 + (600 - 300) / 2 = 200, or 650 - 300 = 350 at
// start-up; neither is then moved, as 350 + 300 <= 788.
void PlaceDialogBox(const PlaceRect& main, int width, int height, int screenWidth,
                    int screenHeight, int captionHeight, bool startup, int& left, int& top) {
  int mainWidth = main.Right - main.Left, mainHeight = main.Bottom - main.Top;
  left = main.Left + (mainWidth - width) / 2;
  // The right-edge clamp comes before the left one, so a dialog wider than the screen ends at left
  // 0 and its right side is the part cut off.
  if (left + width > screenWidth) left = screenWidth - width;
  if (left < 0) left = 0;
  if (startup) top = main.Bottom - height;  // the text on the screen stays readable
  else top = main.Top + (mainHeight - height) / 2;
  // The caption height is added to the screen height, so the dialog's bottom may reach that far
  // below the screen's bottom.
  if (top + height > screenHeight + captionHeight) top = screenHeight + captionHeight - height;
  if (top < 0) top = 0;
}

int VolumeStep(int value, bool up) {
  // 61535 + 4000 is exactly 65535, so an up step never passes the top; 3000 down gives 0, never a
  // negative value.
  if (up) return value >= 61535 ? 65535 : value + 4000;
  return value <= 4000 ? 0 : value - 4000;
}

int VolumeAverage(unsigned packed) {
  // Left 65535 and right 32768 (packed 0x8000FFFF) give (65535 + 32768) / 2 = 49151.
  return static_cast<int>(((packed & 0xFFFFu) + (packed >> 16)) / 2);
}

std::string VolumeCaption(int value) {
  if (value < 0) value = 0;
  if (value > 65535) value = 65535;
  // 32768 shows as 3276800 / 65535 = 50; the clamps keep the caption between 0 and 100.
  return "Volume = " + std::to_string(value * 100 / 65535);
}

// Button 105 gives scheme 5; 201..203 give saturations 1..3.
int SchemeOfButton(int id) { return id >= 101 && id <= 110 ? id - 100 : 0; }
int SaturationOfButton(int id) { return id >= 201 && id <= 203 ? id - 200 : 0; }

std::string ColorDialogCaption(int scheme) { return "Color (previously " + SchemeName(scheme) + ")"; }

std::string FontButtonFace(int id, bool macBundle) {
  switch (id) {
    case 2001: return "Georgia";
    case 2002: return "Times New Roman";
    case 2003: return "Arial";
    case 2004: return macBundle ? "Tahoma" : "Segoe UI";
    case 2005: return kDefaultFace;
    default: return "";
  }
}

std::string ChosenMainFace(const std::string& face) {
  if (face.empty()) return kDefaultFace;
  if (face == "Arial Narrow") return "Arial";
  return face;
}

std::string FontDialogCaption(const std::string& face) { return "Font (previously " + face + ")"; }

std::string FontMissingMessage(const std::string& face) {
  return "Sorry, font \x93" + face + "\x94 seems not to be installed on your computer.";
}

// Subtracting 36 turns 101 into 'A' (65) and 118 into 'R' (82).
char SetOfButton(int id) { return id >= 101 && id <= 118 ? static_cast<char>(id - 36) : 0; }

std::string SetMissingMessage(char letter) {
  return std::string("Exercise set ") + letter + " is not included in this copy of Quibbet.";
}

// A stored speed outside 1..9, such as 0, shows as 5.
int DemoSpeedShown(int speed) { return speed >= 1 && speed <= 9 ? speed : 5; }
int DemoScopeShown(int scope) { return scope >= 1 && scope <= 3 ? scope : 1; }

void PlayEffectSample() {
  char letter = ChooseWithoutRepeat(Sound.RecentEffects, 'a', 'r', DrawRandom);
  ShellPlayWave(static_cast<char>(letter - 'a' + 'A'));
}

}  // namespace qb
