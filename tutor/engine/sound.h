// Sound effects and music.
#pragma once

namespace qb {

// A random effect, when sound effects are on (feedback messages).
void PlayRandomEffect();

}  // namespace qb
