// Points, levels and completion of an exercise; writing the record to the student's score file.
#pragma once
#include <cstdint>
#include <string>

namespace qb {

// Script sub-commands "k:+E", "k:-E", "k:-" and "k:l" (the amount already evaluated).
// "+": in demo mode the points become -99; a set skip flag (IntVar "|") is cleared instead of
// adding; otherwise added when the level is not "0" and the scoring gate is open.
void AddPoints(int32_t amount);
// "-E": subtracted outside demo mode, level not "0", gate open.
void SubtractPoints(int32_t amount);
// "-": points := 0 (gate or not).
void ClearPoints();
// "l": negative points become 0; above 99 the exercise is completed.
void LimitPoints();
// Derivation line 17 (the problem has just been finished by the program): 20 points while the
// gate is open (not in demo mode, not at level "0"); negative points become 0; 100 or more
// complete the exercise, then state 0 and run mode 0 with the title recomposed. True when the
// exercise was completed (the problem is then dropped rather than finished).
bool AwardDerivationLimit();
// Completion: celebration, record in Score.qb, completion screen, points reset.
void CompleteExercise();
struct PointsState {
  // True when the points changed since the title line was last composed.
  bool PointsChanged = false;
  // Point changes the script asked for ("k:+" and "k:-" with an amount above 0), counted
  // whatever the level, the gate or the run mode made of them: tools tell an accepted answer
  // from a refused one by them.
  long AwardsAsked = 0, PenaltiesAsked = 0;
};
extern PointsState Points;
// PointsChanged and the award and penalty counts back to their start values.
void ResetPoints();

// ---- the student score file ----
// Retry texts for a failed Temp.tmp probe, by kind: 150 write-protected, 152 not ready, other.
std::string ProbeRetryMessage(int kind);
extern const char* const kScoreWriteFailed;  // "Sorry, but I couldn't record your score. ..."
// Probe the folder (up to four times, with the retry messages between), then append the record
// to Score.qb there. True only when the record is in the file as a whole line; otherwise the
// file is as it was (a read-only Score.qb is never replaced).
bool WriteScoreRecord(const std::string& folder, const std::string& record);
// Append one line (CR LF added) to a file without risking a torn line: the new contents go to a
// sibling file that replaces the old one, and the result is read back and compared. A file not
// ending in a line break gets one before the record. A missing file is created.
bool AppendLineSafely(const std::string& path, const std::string& line);
// The completion screen (page saved by the caller): praise in large letters, the student's
// name, code and level, and where the score went.
void WriteCompletionScreen(const std::string& praise, bool onFlashDrive);

}  // namespace qb
