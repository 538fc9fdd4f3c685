// Sound effects and music: which effect or tune plays, without repeating a recent one. The
// playing itself is the shell's (WAVE resources from memory, MIDI through the media control
// interface with the alias "qbsound").
#pragma once
#include <cstdint>
#include <string>

namespace qb {

// Recent choices: 12 effect letters and 10 tune letters, initially all "z".
struct SoundState {
  std::string RecentEffects = std::string(12, 'z');
  std::string RecentTunes = std::string(10, 'z');
};
extern SoundState Sound;

// Draw letters from `first` to `last` with `random` until one is not in `history`; the history
// drops its first letter and appends the choice. Gives up after 1000 draws (a history that
// holds every letter) and takes the last draw.
char ChooseWithoutRepeat(std::string& history, char first, char last, int32_t (*random)());

// A random effect ("a".."r"), when sound effects are on (Config.Noisy; feedback messages).
void PlayRandomEffect();
// A random tune ("a".."z"): close "qbsound", write the tune to Temp.mid in the data folder,
// open it under the alias and play it. Failures are silent.
void PlayRandomMusic();
// Loop the tune: "status qbsound MODE" replying "stopped" plays it again from the start.
void RestartMusicIfStopped();
// "close qbsound".
void StopMusic();
// Histories back to their start (tests).
void ResetSound();

}  // namespace qb
