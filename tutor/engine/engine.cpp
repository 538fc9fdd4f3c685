// The engine's one reset (engine.h).
#include "tutor/engine/engine.h"

#include "tutor/engine/catalogue.h"
#include "tutor/engine/checker.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/demo.h"
#include "tutor/engine/page.h"
#include "tutor/engine/points.h"
#include "tutor/engine/script.h"
#include "tutor/engine/sound.h"
#include "tutor/engine/titleline.h"
#include "tutor/engine/words.h"
#include "tutor/proof/proof.h"

namespace qb {

// Calls the eleven subsystem resets in a fixed sequence; ResetDemo, for one, assigns a fresh
// DemoState, so the speed goes back to 5, the scope to 1 and the counter to 0.
void ResetEngine() {
  ResetScript();
  ResetPage();
  ResetCycle();
  ResetChecker();
  ResetWords();
  ResetDemo();
  ResetSound();
  ResetTitleLine();
  ResetCatalogueState();
  ResetPoints();
  ResetProof();
}

}  // namespace qb
