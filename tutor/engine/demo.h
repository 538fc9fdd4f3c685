// Demo mode: the tutor plays a student.
#pragma once
#include <string>

namespace qb {

// Prepared answers for demo mode (script sub-commands "k:Y" wrong, "k:Z" right).
void SetDemoWrongAnswer(const std::string& text);
void SetDemoRightAnswer(const std::string& text);
// Pause for a number of demo steps at the current speed.
void DemoPause(int steps);
// Demo speed 1..9 while demo mode runs.
extern int DemoSpeed;

}  // namespace qb
