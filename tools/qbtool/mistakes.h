// Answers a student might give in place of a key, for qbtool feedback: the mistakes students
// make, derived from the key, and the key in other forms that mean the same. Formulas are in
// internal form (the symbol bytes of tutor/engine/alphabet.h), blanks allowed; an answer that
// lists several formulas ("A, (B v C)") has each varied in turn.
#pragma once
#include <string>
#include <vector>

namespace qbtool {

struct Variant {
  std::string Answer;  // internal form
  std::string Kind;    // what was done to the key: "swap-if-sides", "drop-not", "commute", ...
};

// True when the key reads as a formula (or a comma list of formulas) of the sets' notation:
// letters, predicates and terms, ∼ ⋅ ∨ ⊃ ≡, quantifiers (x) (∃x), □ ◇, and operators written
// before a formula (O, R, u:) whose insides are left alone.
bool ReadsAsFormula(const std::string& key);

// Mistakes of the kinds students make, at most `limit`, none the same as the key up to blanks:
// the sides of a ⊃ swapped, a ∼ dropped, added or moved, the main connective changed, two
// letters swapped, a quantifier changed. Empty when the key does not read as a formula.
std::vector<Variant> FormulaMistakes(const std::string& key, size_t limit);

// The key in other forms, each made by a rewrite that keeps the meaning in every logic of the
// sets (never inside an operator like O, R or u:, whose inside need not be replaceable by an
// equivalent): the sides of a ⋅ ∨ ≡ commuted, the whole doubly negated, the contrapositive of a
// conditional, De Morgan's forms, (A ⊃ B) as (∼A ∨ B). Empty when the key does not read as a
// formula.
std::vector<Variant> FormulaEquivalents(const std::string& key);

// Mistakes with a categorical sentence as the key ("all C is B", "some C is not B", "g is B", as
// sets A and B take them), at most `limit`: the terms swapped, the quantifier changed, the "not"
// dropped or added, "no A is B" as "all A is not B". Empty when the key is no such sentence.
std::vector<Variant> SentenceMistakes(const std::string& key, size_t limit);

// A number answer: a whole number, a decimal, a fraction "a/b", a percent "p%" or odds "a to
// b" / "a:b". Its kind and parts; false when the text is none of these.
struct NumberAnswer {
  enum Form { Whole, Decimal, Fraction, Percent, Odds } Kind = Whole;
  long long A = 0, B = 1;  // whole: A; fraction and odds: A and B; percent: A
  double Value = 0;        // decimal, or the value of the others (odds: A / B)
};
bool ReadNumber(const std::string& text, NumberAnswer& out);

// Mistakes with a number key, at most `limit`: the complement (1 - p, 100% - p), off by a factor
// of 100, odds written for a probability (and a probability for odds, odds reversed), a slip by
// one. Empty when the key is not a number.
std::vector<Variant> NumberMistakes(const std::string& key, size_t limit);

// The value an answer stands for when it is judged against `key` (a whole number answers a
// probability key as a percent, as set P reads it); false when the two cannot be compared
// (odds, or not numbers).
bool ComparableValues(const std::string& key, const std::string& answer, double& keyValue, double& answerValue);

}  // namespace qbtool
