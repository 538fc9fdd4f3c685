// The engine's one reset: every subsystem of the exercise engine and the proof engine back to
// the state the program starts with. Each subsystem keeps its state in one struct declared in
// its header (Script, Page, Cycle, Checker, Words, Demo, Sound, TitleLine, Catalogue, Points,
// Proof, ProofResult), whose member initialisers are the start values; its ResetX() assigns a
// fresh one. The window, the headless shell, the tests and qbtool all start from it; the outside
// world's own state (the shell's record) is the caller's to reset.
#pragma once

namespace qb {

// Script, page, problem cycle, checker, words, demo, sound, title line, catalogue choice,
// points and proof engine. Settings read from QB.ini (Config, TrainingWheels, PlainQuotes) are
// not state and stay as they are, and so do the painter's settings and metrics (Paint).
void ResetEngine();

}  // namespace qb
