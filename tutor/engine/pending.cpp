// Procedures of subsystems that are not built yet. Each does nothing; the subsystem's owner
// deletes the entry here when the real procedure lands. Nothing here may pretend to work.

namespace qb {}  // namespace qb
