// Answer checking. Not built yet: every entry point leaves the answer unjudged.
#include "tutor/engine/checker.h"

#include "tutor/engine/script.h"

namespace qb {

int StarLine = 99;
int StarCount = 4;
bool StarQuestionOn = false;
std::string VennState[2];
int ChoiceAnswerColumn = 0;

void MatchAnswer(const std::string&) {}
void NumberDerivationLine(const std::string&) {}
void StarredLineFeedback() {}
void RunCheckerSubCommand(const std::string&) {}
void ToggleVennRegion(int) {}

void ResetChecker() {
  StarLine = 99;
  StarCount = 4;
  StarQuestionOn = false;
  VennState[0].clear();
  VennState[1].clear();
  ChoiceAnswerColumn = 0;
}

}  // namespace qb
