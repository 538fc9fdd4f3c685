// Sound choices: effects and tunes without repeating a recent one.
#include "tutor/engine/sound.h"

#include "tutor/engine/config.h"
#include "tutor/engine/script.h"
#include "tutor/engine/shell.h"

namespace qb {

// The effect history is shared with the settings dialog's sample, so a sample also counts as a
// recent effect for the feedback messages.
SoundState Sound;

char ChooseWithoutRepeat(std::string& history, char first, char last, int32_t (*random)()) {
  const int span = last - first + 1;
  char pick = first;
  // The history keeps its length, so effects (18 letters, 12 remembered) and tunes (26 letters, 10
  // remembered) always leave letters free and the 1000-try bound is not reached. A tune history
  // that still holds its initial "z" letters keeps "z" out.
  for (int tries = 0; tries < 1000; ++tries) {
    pick = static_cast<char>(first + random() % span);
    if (history.find(pick) == std::string::npos) break;
  }
  // Dropping the oldest letter before appending keeps a non-empty history at its length; an empty
  // history grows by one letter.
  if (!history.empty()) history.erase(0, 1);
  history += pick;
  return pick;
}

void PlayRandomEffect() {
  if (!Config.Noisy) return;
  char letter = ChooseWithoutRepeat(Sound.RecentEffects, 'a', 'r', DrawRandom);
  ShellPlayWave(static_cast<char>(letter - 'a' + 'A'));
}

void PlayRandomMusic() {
  char letter = ChooseWithoutRepeat(Sound.RecentTunes, 'a', 'z', DrawRandom);
  // The earlier tune is closed first, so the alias is free for the open below.
  ShellMci("close qbsound");
  const std::string path = ShellDataFolder() + "Temp.mid";
  ShellSaveResourceToFile(std::string(1, static_cast<char>(letter - 'a' + 'A')), "MIDI", path);
  ShellMci("open \"" + path + "\" alias qbsound");
  ShellMci("play qbsound");
}

void RestartMusicIfStopped() {
  // With no tune open, the reply holds no "stopped", so nothing restarts.
  std::string mode = ShellMci("status qbsound MODE");
  if (mode.find("stopped") != std::string::npos) ShellMci("play qbsound from 0");
}

void StopMusic() { ShellMci("close qbsound"); }

void ResetSound() { Sound = SoundState{}; }

}  // namespace qb
