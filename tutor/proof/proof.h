// Proof engine entry points used by the script interpreter.
#pragma once
#include <string>

namespace qb {

// Lay out a new proof problem on the page (script command "p" with a problem text).
void SetUpProblem(const std::string& problem);
// Read the proof from the page and answer with labelled script fragments (command "p").
void ProofStep();
// Remove the emphasis marks 0xBE from every screen line that has them (command "s").
void UnemphasizeLine();

}  // namespace qb
