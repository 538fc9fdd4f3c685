// Controls of the headless outside world for points, buttons, keyboard, demo and sound.
#pragma once
#include <string>
#include <vector>

namespace qb {

struct HeadlessPointsRecord {
  std::string DataFolder;           // what ShellDataFolder answers
  bool OnFlashDrive = false;
  std::vector<int> ProbeFailures;   // kinds the next probes fail with (front first), then real
  int Beeps = 0;
  int Celebrations = 0;
  bool LastCelebrationSmiley = false;
  std::string ToolButtons;
  std::vector<std::string> ActionButtonCalls;
  std::string KeyMask;
  bool Caps = false;
  std::string WorkBoxText;
  std::vector<int> DemoInput;       // answers of ShellDemoTakeInput (front first), then 0
  int KeyUpWaits = 0;
  std::vector<char> Waves;
  std::vector<std::string> MciCommands;
  std::vector<std::string> SavedResources;  // "NAME TYPE PATH"
};
extern HeadlessPointsRecord HeadlessPoints;
void HeadlessPointsReset();

}  // namespace qb
