// Procedures of subsystems that are not built yet. Each does nothing; the subsystem's owner
// deletes the entry here when the real procedure lands. Nothing here may pretend to work.
#include "tutor/engine/demo.h"
#include "tutor/engine/points.h"
#include "tutor/engine/sound.h"
#include "tutor/engine/titleline.h"
#include "tutor/proof/proof.h"

namespace qb {

// points
bool PointsChanged = false;
void AddPoints(int32_t) {}
void SubtractPoints(int32_t) {}
void ClearPoints() {}
void LimitPoints() {}
void CompleteExercise() {}

// title line, buttons, keyboard
void UpdateTitleLine() {}
void RefreshToolButtons() {}
void SetOfferedTools(const std::string&) {}
void ShowActionButton(const std::string&) {}
void RefreshKeyboard() {}

// demo mode
int DemoSpeed = 0;
void SetDemoWrongAnswer(const std::string&) {}
void SetDemoRightAnswer(const std::string&) {}
void DemoPause(int) {}

// sound
void PlayRandomEffect() {}

// proof engine: no answer lists, no loop watch, page form = internal form
std::string AcceptedList;
std::string TrapList;
int LoopWatch = 0;
std::string DisplayForm(const std::string& text) { return text; }
void SetUpProblem(const std::string&) {}
void ProofStep() {}
void UnemphasizeLine() {}

}  // namespace qb
