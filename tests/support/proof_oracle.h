// Self-checks of the proof engine against truth tables and small models (test support for the
// unit tests, qbtool prove-oracle and the benchmarks; not linked into the programs).
#pragma once
#include <random>
#include <string>
#include <vector>

#include "tutor/proof/proof.h"

namespace qb {

// Truth value of a propositional formula in internal form; ok false when it is malformed.
bool EvaluateFormula(const std::string& formula, const bool values[26], bool& ok);
// A random argument over the letters A, B, C, E (problem text in kept order, ending in ".").
std::string RandomArgument(std::mt19937& rng, int letterCount, int maxPremises, int nesting);
// The formulas listed in the refutation box on the page.
std::vector<std::string> RefutationListing();
struct OracleVerdict {
  enum Kind { Agree, Disagree, Limit } Outcome = Disagree;
  std::string Result, Note;
  int Steps = 0;
};
// Proves a propositional argument and checks the verdict (and a refutation) by truth table.
OracleVerdict CheckAgainstTruthTable(const std::string& problem, const std::string& driverText);
// The same for monadic quantificational arguments (predicates F, G; constants a, b): the
// verdict against every model of up to four individuals, a refutation as a little world.
std::string RandomQuantifiedArgument(std::mt19937& rng);
OracleVerdict CheckQuantified(const std::string& problem, const std::string& driverText);
// The same for modal (S5) arguments over A and B: the verdict against every set of worlds; a
// refutation's world box must be a countermodel for some choice of the letters it leaves open.
std::string RandomModalArgument(std::mt19937& rng);
OracleVerdict CheckModal(const std::string& problem, const std::string& driverText);

}  // namespace qb
