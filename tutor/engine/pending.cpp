// Procedures of subsystems that are not built yet. Each does nothing; the subsystem's owner
// deletes the entry here when the real procedure lands. Nothing here may pretend to work.
#include "tutor/proof/proof.h"

namespace qb {

// proof engine
void SetUpProblem(const std::string&) {}
void ProofStep() {}
void UnemphasizeLine() {}

}  // namespace qb
