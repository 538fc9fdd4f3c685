// The proof engine against truth tables, and whole proofs laid out by the driver, as qbtool
// prove runs them.
#include <random>

#include "tests/support/proof_oracle.h"
#include "tests/unit/proof_fixture.h"

namespace {

using namespace prooftest;

// Generated propositional arguments (up to 4 letters, 3 premises, nesting 2, fixed seed):
// VALID exactly when the truth table says valid; a refutation's simple formulas make every
// premise true and the conclusion false. Arguments that outgrow the page or the four
// assumption columns end as STUCK and are counted, never judged.
TEST(ProofOracle, AgreesWithTruthTables) {
  const std::string driver = ReadDriver();
  ASSERT_FALSE(driver.empty());
  std::mt19937 rng(20261212);
  int agree = 0, valid = 0, limit = 0;
  const int count = 400;
  for (int k = 0; k < count; ++k) {
    std::string problem = qb::RandomArgument(rng, 4, 3, 2);
    qb::OracleVerdict v = qb::CheckAgainstTruthTable(problem, driver);
    ASSERT_NE(v.Outcome, qb::OracleVerdict::Disagree)
        << qb::SymbolsToTyped(problem) << " -> " << v.Result << ": " << v.Note;
    if (v.Outcome == qb::OracleVerdict::Agree) ++agree, valid += v.Result == "VALID";
    else ++limit;
  }
  EXPECT_GT(valid, count / 5);            // both verdicts are exercised
  EXPECT_GT(agree - valid, count / 5);
  EXPECT_LT(limit, count / 5);
  // Found by a larger run: its proof fills the page just before the contradiction. It must
  // end without a verdict, never with a refutation.
  EXPECT_EQ(qb::ProveArgument(S("((A&C)#(B>A)).((E|C)#(~E&B)).B."), 'G', driver).Result, "STUCK");
}

// Monadic quantificational arguments (F, G; a, b; one variable): VALID exactly when no model
// of up to four individuals is a countermodel; a refutation's little world, one individual per
// constant, makes the premises true and the conclusion false.
TEST(ProofOracle, AgreesWithSmallModelsOnQuantifiedArguments) {
  const std::string driver = ReadDriver();
  std::mt19937 rng(4242);
  int valid = 0, invalid = 0;
  for (int k = 0; k < 300; ++k) {
    std::string problem = qb::RandomQuantifiedArgument(rng);
    qb::OracleVerdict v = qb::CheckQuantified(problem, driver);
    ASSERT_NE(v.Outcome, qb::OracleVerdict::Disagree)
        << qb::SymbolsToTyped(problem) << " -> " << v.Result << ": " << v.Note;
    if (v.Outcome == qb::OracleVerdict::Agree) (v.Result == "VALID" ? valid : invalid) += 1;
  }
  EXPECT_GT(valid, 50);
  EXPECT_GT(invalid, 50);
}

// Modal (S5) arguments over A and B: VALID exactly when no set of worlds is a countermodel;
// a refutation's world box is one for some choice of the letters it leaves open.
TEST(ProofOracle, AgreesWithWorldModelsOnModalArguments) {
  const std::string driver = ReadDriver();
  std::mt19937 rng(777);
  int valid = 0, invalid = 0;
  for (int k = 0; k < 300; ++k) {
    std::string problem = qb::RandomModalArgument(rng);
    qb::OracleVerdict v = qb::CheckModal(problem, driver);
    ASSERT_NE(v.Outcome, qb::OracleVerdict::Disagree)
        << qb::SymbolsToTyped(problem) << " -> " << v.Result << ": " << v.Note;
    if (v.Outcome == qb::OracleVerdict::Agree) (v.Result == "VALID" ? valid : invalid) += 1;
  }
  EXPECT_GT(valid, 50);
  EXPECT_GT(invalid, 50);
}

TEST(ProofOracle, KnownArgumentsEndToEnd) {
  const std::string driver = ReadDriver();
  struct Case { char set; const char* problem; const char* result; };
  const Case cases[] = {
      {'G', "(A>B).A.B.", "VALID"},
      {'G', "(A>B).B.A.", "INVALID"},
      {'G', "((A>B)>A).A.", "VALID"},               // needs no assumption beyond the first
      {'G', "(A#B).(B#C).(A#C).", "VALID"},          // a nested block closed by RAA
      {'G', "~~(A&B).A.", "VALID"},                  // double negation of a compound
      {'G', "(A|B).A.", "INVALID"},
      {'I', "(x)(Fx>Gx).(!x)Fx.(!x)Gx.", "VALID"},
      {'I', "(x)(Fx>Gx).(!x)Gx.(!x)Fx.", "INVALID"},
      {'I', "(x)Fx.Fa.", "VALID"},
      {'I', "(!x)Fx.(x)Fx.", "INVALID"},
      {'I', "a=b.Fa.Fb.", "VALID"},
      {'I', "Fa.Fb.a=b.", "INVALID"},
      {'K', "[(A>B).[A.[B.", "VALID"},
      {'K', "<A.<B.<(A&B).", "INVALID"},
      {'K', "<A.[<A.", "VALID"},                     // S5: what is possible is necessarily possible
      {'K', "[A.A.", "VALID"},
      {'K', "A.[A.", "INVALID"},
      {'M', "OA_.RA_.", "VALID"},
      {'M', "RA_.OA_.", "INVALID"},
      {'M', "OA_.<A.", "VALID"},                     // Kant's law
      {'M', "O(A_&B_).~<B.C.", "VALID"},             // Kant's law with nothing to contradict yet
      {'M', "O(A>B_).A.OB_.", "VALID"},              // indicative transfer
      {'O', "u_:A.~u_:~A.", "VALID"},
      {'O', "~u_:A.u_:~A.", "INVALID"},
      // A box reaches the actual world and the deontic worlds of belief logic too.
      {'O', "[B.[(A&u_:A).O(B#A).", "VALID"},
      {'O', "[(~A>A).~u_:B.A.", "VALID"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    qb::ProofRun run = qb::ProveArgument(S(c.problem), c.set, driver);
    EXPECT_EQ(run.Result, c.result);
    EXPECT_GT(run.Steps, 1);
  }
}

TEST(ProofExchange, PastedArgumentIsProvedAndCopiedWithItsOwnLetters) {
  // W names possible worlds, so a propositional W is renamed while proving and restored in
  // the copy; the verdict line is not copied.
  std::string arg = qb::ConvertPastedArgument(S("1. (W > A)\r\n2. W\r\n; A\r\n"));
  EXPECT_EQ(arg, S("(B>A).B.A."));
  EXPECT_EQ(qb::ProveArgument(arg, 'G', ReadDriver()).Result, "VALID");
  std::string copy = qb::CopyProofText();
  EXPECT_NE(copy.find(S("(W > A)")), std::string::npos) << qb::SymbolsToTyped(copy);
  EXPECT_EQ(copy.find("B"), std::string::npos) << qb::SymbolsToTyped(copy);
  EXPECT_EQ(copy.find("valid"), std::string::npos);
  EXPECT_NE(copy.find("\t[\t"), std::string::npos);  // the conclusion mark
}

}  // namespace
