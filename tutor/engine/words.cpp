// Word lists and the initials rule of command "v".
#include "tutor/engine/words.h"
#include "shared/core/text.h"

#include <vector>

#include "tutor/engine/script.h"

namespace qb {

// Shared pick state: the used initials and one cursor per list. ResetWords clears both.
WordsState Words;

namespace {

// There are eleven lists, indexed by list character minus '1': '1'..'9' are 0..8, ':' is 9 and ';'
// is 10. Lists 7 and 8 start empty and are filled by List. Entries 0 and 1 of list 3 start empty
// and are set by ResetUsedInitials.
std::vector<std::string> kLists[11] = {
    // "1" kinds of people
    {"German", "bachelor", "terrorist", "professor", "biologist", "carpenter", "lifeguard",
     "convict", "dancer", "soldier", "dentist", "criminal", "foreigner", "diabetic", "lunatic",
     "druggist", "backpacker", "farmer", "cannibal", "poet", "fugitive", "detective", "plumber",
     "bandit", "grocer", "lawyer", "customer", "guitarist", "hypocrite", "clown", "pilot", "judge",
     "librarian", "dentist", "prisoner", "logician", "musician", "novelist", "pessimist",
     "scientist", "pharmacist", "reporter", "politician", "republican", "scholar", "Canadian",
     "senator", "doctor", "pickpocket", "student", "banker", "teacher", "democrat", "wrestler"},
    // "2" short adjectives
    {"slow", "cheap", "strong", "tall", "clean", "wild", "cruel", "dull", "short", "mean", "poor",
     "rich", "bold", "rough", "bright", "smart", "tough", "weak"},
    // "3" adjectives
    {"bashful", "sociable", "tactful", "boring", "careful", "scholarly", "talented", "cautious",
     "vicious", "charitable", "frivolous", "generous", "charming", "frightened", "gentle",
     "prosperous", "realistic", "cheerful", "boastful", "courteous", "powerful", "remarkable",
     "cowardly", "lively", "creative", "dishonest", "faithful", "notorious", "famous", "childish",
     "fanatical", "courageous", "bitter", "filthy", "confused", "greedy", "hideous", "forgetful",
     "confident", "brilliant", "candid", "fortunate", "beautiful", "selfish", "frantic",
     "loveable", "mediocre", "friendly", "gloomy", "colorful", "lonely", "miserable", "comical",
     "humorous", "likeable", "disgusting", "logical", "naive", "poetic", "nervous", "persistent",
     "dangerous", "polite", "romantic", "curious", "demented", "sarcastic", "terrified",
     "virtuous"},
    // "4" first names; entries 1 and 2 are the student's names
    {"", "", "Tom", "Sally", "George", "Jim", "Carol", "Donna", "Keith", "David", "Helen", "Frank"},
    // "5" verbs taking an object
    {"bribe", "forget", "love", "respect", "forgive", "hate", "admire", "hurt", "ignore",
     "appreciate", "blame", "injure", "bother", "help", "insult", "know", "like", "understand",
     "despise", "encourage", "flatter", "upset"},
    // "6" praise
    {"Wonderful", "Logic whiz", "Brilliant", "Fabulous", "Touchdown", "What talent",
     "A logic brain", "Awesome", "I am impressed", "Tremendous", "Marvelous", "Home run",
     "Fantastic", "Very nice", "What ability", "Magnificent", "Phenomenal", "Pretty smart",
     "Excellent", "Good job", "Incredible", "Sharp student", "Yes! Yes", "Totally cool", "Superb",
     "What a brain", "Good response", "What insight", "Accurate", "Exactly"},
    // "7" relations
    {"classmate", "lover", "neighbor", "cousin", "friend", "pal", "client", "parent", "companion",
     "relative", "critic", "defender", "colleague", "roommate"},
    // "8" capitals
    {},
    // "9" small letters
    {},
    // ":" verbs without object
    {"complain", "guess", "invest", "conform", "look", "cry", "despair", "go", "sing", "fail",
     "flirt", "sleep", "fly", "groan", "laugh", "steal", "park", "bluff", "pray", "repent", "sell",
     "cheer", "speak", "forfeit", "boast", "cheat", "stay", "talk"},
    // ";" verbs taking an object
    {"abandon", "disturb", "exploit", "flatter", "appoint", "bother", "defeat", "hurt", "insult",
     "kick", "defraud", "help", "arrest", "humor", "attack", "disappoint", "fool", "harm",
     "betray", "pester", "trick"},
};

// Returns the vector for a list character, or nullptr outside '1'..';'. The first valid call
// appends 'A'..'Z' to index 7 and 'a'..'z' to index 8, so each of those then holds 26 one-letter
// words. The static flag keeps later calls from appending again.
std::vector<std::string>* List(char list) {
  if (list < '1' || list > ';') return nullptr;
  static bool filled = false;
  if (!filled) {
    filled = true;
    for (char ch = 'A'; ch <= 'Z'; ++ch) kLists[7].push_back(std::string(1, ch));
    for (char ch = 'a'; ch <= 'z'; ++ch) kLists[8].push_back(std::string(1, ch));
  }
  return &kLists[list - '1'];
}

// Returns 0 for an empty word, which PickWord treats as an initial that is never taken.
char Initial(const std::string& word) {
  if (word.empty()) return 0;
  char c = word[0];
  return UpperAscii(c);
}

}  // namespace

// Initials beyond the 26th are dropped, the same cap PickWord keeps when it appends. The two names
// go into vector entries 0 and 1, the ones left empty in the list.
void ResetUsedInitials(const std::string& initials) {
  Words.UsedInitials = initials.size() > 26 ? initials.substr(0, 26) : initials;
  std::vector<std::string>* names = List('4');
  (*names)[0] = Script.StrVar['n'];
  (*names)[1] = Script.StrVar['l'];
}

std::string PickWord(char list) {
  std::vector<std::string>* words = List(list);
  if (!words || words->empty()) return std::string();
  int size = static_cast<int>(words->size());
  int idx = list - '1';
  int range = (list == '8' || list == '9') ? 26 : 4;
  // The start is the list's cursor plus DrawRandom() % range. The range is 26 for the letter lists
  // and 4 for the others. Example: cursor 5 and offset 2 give b = 7, and the loop first tries
  // entry 8 because it steps before reading.
  int b = DrawRandom() % range + Words.Cursors[idx];
  std::string pick;
  // One pass over the list at most: when every initial is used the last word tried stays.
  for (int tries = 0; tries < size; ++tries) {
    // Wraps at the end: in list '2' of 18 words, b = 17 moves to 0.
    b = (b + 1) % size;
    pick = (*words)[b];
    char ini = Initial(pick);
    // An empty entry, such as an unset name in list '4', ends the search at once.
    if (ini == 0 || Words.UsedInitials.find(ini) == std::string::npos) break;
  }
  // After a full pass, the word kept may repeat a used initial, and then nothing is added. The
  // string never grows past 26 capitals.
  char ini = Initial(pick);
  if (ini != 0 && Words.UsedInitials.find(ini) == std::string::npos && Words.UsedInitials.size() < 26)
    Words.UsedInitials += ini;
  // The next pick of this list starts counting from where this one stopped.
  Words.Cursors[idx] = b;
  // Praise gets its '!' only after the initial bookkeeping, so the mark never takes part in the
  // check.
  if (list == '6') pick += "!";
  return pick;
}

// Going through List also fills the letter lists, so '8' and '9' report 26. Unknown characters
// report 0.
int WordListSize(char list) {
  std::vector<std::string>* words = List(list);
  return words ? static_cast<int>(words->size()) : 0;
}

// An unknown list or an index out of range gives an empty string, the same result as an empty
// entry.
std::string WordListEntry(char list, int index) {
  std::vector<std::string>* words = List(list);
  if (!words || index < 0 || index >= static_cast<int>(words->size())) return std::string();
  return (*words)[index];
}

// Names written into list '4' are kept; only the cursors and used initials go back to their
// starting values.
void ResetWords() { Words = WordsState{}; }

}  // namespace qb
