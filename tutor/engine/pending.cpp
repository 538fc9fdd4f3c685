// Procedures of subsystems that are not built yet. Each does nothing; the subsystem's owner
// deletes the entry here when the real procedure lands. Nothing here may pretend to work.
#include "tutor/engine/demo.h"
#include "tutor/engine/points.h"
#include "tutor/engine/sound.h"
#include "tutor/engine/titleline.h"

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

}  // namespace qb
