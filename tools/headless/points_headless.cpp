// Headless outside world for points, buttons, keyboard, demo and sound: records what the engine
// asked for, and answers from HeadlessPoints.
#include <cerrno>
#include <cstdio>

#include "tools/headless/headless.h"
#include "tools/headless/points_headless.h"
#include "tutor/engine/shell.h"

namespace qb {

// Reset assigns a value-initialised record, restoring every member's default.
HeadlessPointsRecord HeadlessPoints;
void HeadlessPointsReset() { HeadlessPoints = HeadlessPointsRecord{}; }

std::string ShellDataFolder() { return HeadlessPoints.DataFolder; }
bool ShellDataOnFlashDrive() { return HeadlessPoints.OnFlashDrive; }

// Queued failure codes are handed out first, one per call, in order. Otherwise the probe really
// creates the file. EROFS maps to 150, and ENOENT, ENODEV or ENXIO map to 152. Any other error
// returns errno, or -1 when errno is 0 or fclose fails. Success returns 0.
int ShellProbeCreate(const std::string& path) {
  if (!HeadlessPoints.ProbeFailures.empty()) {
    int kind = HeadlessPoints.ProbeFailures.front();
    HeadlessPoints.ProbeFailures.erase(HeadlessPoints.ProbeFailures.begin());
    return kind;
  }
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    if (errno == EROFS) return 150;
    if (errno == ENOENT || errno == ENODEV || errno == ENXIO) return 152;
    return errno ? errno : -1;
  }
  if (std::fclose(f) != 0) return -1;
  // The probe file is removed, so a successful probe leaves nothing behind.
  std::remove(path.c_str());
  return 0;
}

void ShellBeep() { ++HeadlessPoints.Beeps; }
void ShellCelebrate(bool smiley, unsigned, int) {
  ++HeadlessPoints.Celebrations;
  HeadlessPoints.LastCelebrationSmiley = smiley;
}
void ShellEndCelebration() {}
void ShellFocusMainWindow() {}
void ShellSetToolButtons(const std::string& letters) { HeadlessPoints.ToolButtons = letters; }
void ShellShowActionButton(const std::string& caption) {
  HeadlessPoints.ActionButtonCalls.push_back(caption);
}
void ShellShowKeys(const std::string& mask, bool caps) {
  HeadlessPoints.KeyMask = mask;
  HeadlessPoints.Caps = caps;
}
bool ShellWorkBoxShown() { return Headless.WorkBoxShown; }
void ShellFillWorkBox(const std::string& text) { HeadlessPoints.WorkBoxText = text; }
// Demo input is consumed from the front of the queue, and 0 is returned once it is empty.
int ShellDemoTakeInput() {
  if (HeadlessPoints.DemoInput.empty()) return 0;
  int v = HeadlessPoints.DemoInput.front();
  HeadlessPoints.DemoInput.erase(HeadlessPoints.DemoInput.begin());
  return v;
}
void ShellDemoWaitKeyUp() { ++HeadlessPoints.KeyUpWaits; }
// Zero or negative sleeps leave the clock unchanged.
void ShellDemoSleep(int milliseconds) {
  if (milliseconds > 0) Headless.Ticks += static_cast<unsigned>(milliseconds);
}
void ShellPlayWave(char letter) { HeadlessPoints.Waves.push_back(letter); }
// The command is only recorded, and the reply is always empty.
std::string ShellMci(const std::string& command) {
  HeadlessPoints.MciCommands.push_back(command);
  return "";
}
// The request is recorded, and false is returned without writing any file.
bool ShellSaveResourceToFile(const std::string& name, const std::string& type,
                             const std::string& path) {
  HeadlessPoints.SavedResources.push_back(name + " " + type + " " + path);
  return false;
}

}  // namespace qb
