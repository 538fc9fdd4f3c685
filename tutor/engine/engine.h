// The engine's one reset: every subsystem of the exercise engine and the proof engine back to
// the state the program starts with. The window, the headless shell, the tests and qbtool all
// start from it; the outside world's own state (the shell's record) is the caller's to reset.
#pragma once

namespace qb {

// Script, page, problem cycle, checker, words, demo, sound, title line, catalogue choice,
// points and proof engine. Settings read from QB.ini (Config, TrainingWheels) are not state
// and stay as they are.
void ResetEngine();

}  // namespace qb
