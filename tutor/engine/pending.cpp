// Procedures of subsystems that are not built yet. Each does nothing; the subsystem's owner
// deletes the entry here when the real procedure lands. Nothing here may pretend to work.
#include "tutor/proof/proof.h"

namespace qb {

// proof engine: no answer lists, no loop watch, page form = internal form
std::string AcceptedList;
std::string TrapList;
int LoopWatch = 0;
std::string DisplayForm(const std::string& text) { return text; }
void SetUpProblem(const std::string&) {}
void ProofStep() {}
void UnemphasizeLine() {}

}  // namespace qb
