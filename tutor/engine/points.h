// Points, levels and completion of an exercise; writing the record to the student's score file.
#pragma once
#include <cstdint>
#include <string>

namespace qb {

// Script sub-commands "k:+E", "k:-E", "k:-" and "k:l" (the amount already evaluated).
void AddPoints(int32_t amount);
void SubtractPoints(int32_t amount);
void ClearPoints();
void LimitPoints();
// Completion: celebration, record in Score.qb, completion screen, points reset.
void CompleteExercise();
// True when the points changed since the title line was last composed.
extern bool PointsChanged;

}  // namespace qb
