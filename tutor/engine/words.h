// Word lists from which problem texts are generated (script command "v").
#pragma once
#include <string>

namespace qb {

struct WordsState {
  // Used initials: capitals already taken by the current problem's terms.
  std::string UsedInitials;
  // Where the last pick of each list "1"..";" stopped (words.cpp).
  int Cursors[11] = {};
};
extern WordsState Words;
// "v:0T": the used initials become `initials`; entries 1 and 2 of list "4" become the
// student's first and last name (StrVar "n", "l").
void ResetUsedInitials(const std::string& initials);
// "v:kc": a word of list k ("1" to ";") whose upper-cased initial is not yet used. When every
// initial of the list is used, one pass over the list ends the search with the last word tried.
// An unknown list gives an empty word.
std::string PickWord(char list);
// Word list contents (for tests): number of entries and entry i (0-based).
int WordListSize(char list);
std::string WordListEntry(char list, int index);
// Cursors back to 0 and no used initials.
void ResetWords();

}  // namespace qb
