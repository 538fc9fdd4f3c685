// Judging a typed formula by what it means: whether a student's answer is equivalent to the
// key in the set's logic, and if not, a case where the two differ, written in the words of the
// set's letter key. Formulas are in internal form (the symbol bytes of alphabet.h), blanks
// allowed. Portable; used by the checker's meaning modes and by qbtool's feedback check.
#pragma once
#include <string>
#include <vector>

namespace qb {

// The logic an answer is judged in; the checker's meaning modes 8 to 12 in this order.
enum class Logic {
  Propositional = 0,  // statement letters, ~ . v > =
  Quantificational,   // adds predicates with terms, (x) and (Ex), identity
  Modal,              // adds the box and diamond to the quantificational language (constant
                      // domain, rigid names)
  Deontic,            // modal, plus O ("ought"), R ("all right") and imperative letters A_
  Belief,             // deontic, plus belief and willing formulas u:A, u_:A, ...
};

// What one letter means, for writing a case in words. Statement letter: Yes "Eve reads",
// No "Eve doesn't read". Predicate letter: Yes "is a whale", No "isn't a whale". Relation
// letter: Yes "loves", No "doesn't love" (written "a loves b"). Constant: Yes is its name.
struct LetterMeaning {
  char Letter = 0;
  std::string Yes;
  std::string No;
};
using LetterKey = std::vector<LetterMeaning>;

// Reads a letter key written as "E=Eve reads/Eve doesn't read;L=Leo reads/Leo doesn't read"
// (entries split by ";", the two phrases by "/"; a missing No phrase is made from Yes with
// "not"). Entries that do not start with a letter and "=" are skipped.
LetterKey ParseLetterKey(const std::string& text);

enum class Sameness { Same, Differs, Unknown };

struct MeaningResult {
  Sameness Verdict = Sameness::Unknown;
  // When Differs: the answer's truth value in the case (the key's is the other one), and the
  // case in words, e.g. "Eve reads and Leo reads", or for a model "there are two things, a and
  // b: a is a whale and a mammal; b is a mammal but not a whale".
  bool AnswerTrue = false;
  std::string Case;
  // When Unknown: why ("not a formula", "too many letters to search", ...).
  std::string Reason;
};

// Is ANSWER equivalent to KEY in LOGIC? Exact where the logic allows it; otherwise a search of
// small models within about BUDGET_MS milliseconds, Unknown when it neither finds a difference
// nor covers every model it must.
MeaningResult CompareMeaning(const std::string& key, const std::string& answer, Logic logic,
                             const LetterKey& letters, int budgetMs = 50);

// Is TEXT one well-formed formula of LOGIC (outer parentheses of a binary formula may be
// left off)?
bool IsFormula(const std::string& text, Logic logic);

}  // namespace qb
