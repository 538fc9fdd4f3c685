// One line of a student's Score.qb as Tallybet reads it, and the proper-casing of names.
#pragma once
#include <string>

namespace qb {

struct ScoreLine {
  std::string Name;  // positions 7 .. b-1, as written (not yet proper-cased)
  std::string Code;  // positions b+1 .. len-1, at most 5 characters
  char Level = '0';  // the last character
};

// Split a line (a trailing CR is ignored). False when the line is skipped: length outside
// 11..40, or it holds one of the marker texts "TEXTKPsj" / "SCORE.QB".
bool SplitScoreLine(const std::string& line, ScoreLine& out);

enum class ScoreLineVerdict { Ok, Faked, Ignored };
// What Tallybet does with a line: Ignored (skipped, unknown code or a level that is not a
// digit), Faked (fails the integrity test) or Ok (would be recorded).
ScoreLineVerdict JudgeScoreLine(const std::string& line, ScoreLine* parsed = nullptr);

// Lower-case A-Z, then capitalise a letter that starts the text, follows a blank, or follows
// "Mc" or "O'" (so mcdonald -> McDonald, o'brien -> O'Brien).
std::string ProperCase(const std::string& name);

}  // namespace qb
