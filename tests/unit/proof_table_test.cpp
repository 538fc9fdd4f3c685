// Proof table: kinds and parts, display form, layout of a new problem, reading the page back.
#include "tests/unit/proof_fixture.h"

namespace {

using namespace prooftest;

struct KindCase {
  const char* typed;
  char kind;
  const char* left;
  const char* right;
};

TEST(ProofKinds, ClassifiesFormsAndFindsTheirParts) {
  const KindCase cases[] = {
      {"A", 's', "", "A"},  // no operator: the right part is the whole formula
      {"~A", 'S', "", "~A"},
      {"~~A", 'S', "", "~~A"},  // no operator behind the first negation
      {"~~(A&B)", 'S', "", "~~(A&B)"},  // a double negation is never a NOT-BOTH
      {"(A&B)", 'k', "A", "B"},
      {"~(A|(B>C))", 'A', "A", "(B>C)"},
      {"~((A&B)>C)", 'C', "(A&B)", "C"},
      {"(A#B)", 'q', "A", "B"},
      {"~(A#B)", 'Q', "A", "B"},
      {"[(A>B)", 'n', "", "(A>B)"},
      {"~<A", 'P', "", "A"},
      {"([A>B)", 'c', "[A", "B"},  // the box is not at position 1
      {"(x)(Fx>Gx)", 'u', "x", "(Fx>Gx)"},
      {"~(x)Fx", 'U', "x", "Fx"},
      {"(!y)Fy", 'e', "y", "Fy"},
      {"~(!x)Fx", 'E', "x", "Fx"},
      {"OA_", 'o', "", "A_"},
      {"~RA_", 'R', "", "A_"},
      {"a=b", 'i', "a", "b"},
      {"~a=a", 'I', "a", "a"},
      {"u_:A", 'b', "u", "A"},
      {"~u_:A", 'B', "u", "A"},
      {"u:A", 'd', "u", "u:A"},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.typed);
    qb::Proof.Wff[1] = S(c.typed);
    qb::ClassifyFormula(qb::Proof.Wff[1], qb::Proof.Kind[1], qb::Proof.OpPos[1]);
    EXPECT_EQ(qb::Proof.Kind[1], c.kind);
    EXPECT_EQ(qb::LeftPart(1), S(c.left));
    EXPECT_EQ(qb::RightPart(1), S(c.right));
  }
}

TEST(ProofKinds, WellFormedFormulas) {
  for (const char* good : {"A", "~~A", "(A&(B|~C))", "(x)(Fx>Gxa)", "~(!y)Fy", "[<A", "OA_", "R~(A_&B)",
                           "u:A", "u_:~A", "Ou_:A", "R~u:(A&B)", "a=b", "~a=a", "Fab_"})
    EXPECT_TRUE(qb::IsWellFormed(S(good))) << good;
  for (const char* bad : {"", "(A", "A)", "(A&B", "(A&B&C)", "A&B", "((A))", "a", "=", "(x)", "~", "A B", "Ou_A"})
    EXPECT_FALSE(qb::IsWellFormed(S(bad))) << bad;
}

TEST(ProofKinds, DisplayFormAndContradictory) {
  EXPECT_EQ(qb::DisplayForm(S("Wasm:(A>B)")), S("W asm: (A > B)"));
  EXPECT_EQ(qb::DisplayForm(S("~(A&(B|C))")), S("~(A & (B | C))"));
  EXPECT_EQ(qb::DisplayForm(S("uA")), S("u A"));
  EXPECT_EQ(qb::DisplayForm(S("u:A")), S("u:A"));
  EXPECT_EQ(qb::Contradictory(S("~A")), "A");
  EXPECT_EQ(qb::Contradictory(S("~~A")), S("~A"));
  EXPECT_EQ(qb::Contradictory("A"), S("~A"));
}

class ProofTable : public ProofFixture {};

TEST_F(ProofTable, KeptOrderAndShuffledOrder) {
  Problem("A.B");
  EXPECT_EQ(qb::Script.IntVar['l'], 2);
  EXPECT_EQ(qb::Script.IntVar['i'], 1);
  EXPECT_NE(qb::Page.ScreenLines[1].find("1   \xAA" "A"), std::string::npos);
  EXPECT_NE(qb::Page.ScreenLines[2].find("\xD0\xAA\xC1\xAA" "B"), std::string::npos);

  // Shuffled: the formula that lands on the last page line is negated into the conclusion.
  for (int z = 0; z < 2; ++z) {
    qb::ResetPage();
    qb::Script.IntVar['z'] = z;
    qb::SetUpProblem(S("~(A|B).C"));
    qb::ReadProof();
    ASSERT_EQ(qb::Proof.ConclusionLine, 2);
    std::string premise = qb::Proof.Wff[1], conclusion = qb::Proof.Wff[2];
    EXPECT_TRUE((premise == S("~(A|B)") && conclusion == S("~C")) ||
                (premise == "C" && conclusion == S("(A|B)")))
        << qb::SymbolsToTyped(premise) << " / " << qb::SymbolsToTyped(conclusion);
  }
}

TEST_F(ProofTable, ReadsWorldsAssumptionsBlocksAndNumbers) {
  Problem("u:A.uA.a=b.C");
  qb::ReadProof();
  EXPECT_EQ(qb::Proof.WorldPrefix[1], "");
  EXPECT_EQ(qb::Proof.Kind[1], 'd');
  EXPECT_EQ(qb::Proof.WorldPrefix[2], "u");
  EXPECT_EQ(qb::Proof.Wff[2], "A");
  EXPECT_EQ(qb::Proof.WorldPrefix[3], "");
  EXPECT_EQ(qb::Proof.Kind[3], 'i');
  EXPECT_EQ(qb::Proof.ConclusionLine, 4);
  EXPECT_FALSE(qb::Proof.Live[4]);

  Line(5, "asm: ~C");
  Line(6, "asm: B");
  Line(7, "\xD7 ; A");    // a closed block: blocked off
  Line(8, "W asm: E");
  qb::ReadProof();
  EXPECT_EQ(qb::Proof.LastLine, 8);
  EXPECT_EQ(qb::Proof.AssumptionDepth, 3);
  EXPECT_EQ(qb::Proof.LiveAssumptions[1], 5);
  EXPECT_EQ(qb::Proof.LiveAssumptions[3], 8);
  EXPECT_FALSE(qb::Proof.Live[7]);
  EXPECT_EQ(qb::Proof.Wff[7], "A");
  EXPECT_EQ(qb::Proof.WorldPrefix[8], "W");
  EXPECT_EQ(qb::ProofNumber(5), 4);  // right below the conclusion: same number as its page line
  EXPECT_EQ(qb::ProofNumber(3), 3);
  EXPECT_EQ(qb::Proof.LiveLetters, "abu");  // a believer is an individual too
}

TEST_F(ProofTable, StarsBeyondTheLiveAssumptionsAreErased) {
  Problem("(A&B).C");
  Line(3, "asm: ~C");
  Line(4, "; A");
  qb::PutText(1, 1, "**");  // earned at depth 2, but only one assumption is live now
  qb::PutText(1, 4, "*");
  qb::ReadProof();
  EXPECT_TRUE(qb::Proof.Usable[1]);
  EXPECT_EQ(qb::Page.ScreenLines[1].substr(0, 3), "   ");
  EXPECT_FALSE(qb::Proof.Usable[4]);

  qb::Checker.StarLine = 3;  // the line about to be starred (proof number 3 = page line 4)
  qb::PutText(1, 4, " ");
  qb::ReadProof();
  EXPECT_FALSE(qb::Proof.Usable[4]);
}

TEST_F(ProofTable, EmphasisOfAHintIsRemovedByTheNextReading) {
  qb::TrainingWheels = true;
  Problem("(A&B).C");
  Line(3, "asm: ~C");
  Step();
  EXPECT_NE(qb::Page.ScreenLines[1].find('\xBE'), std::string::npos);  // parts of 1 are bold
  Step();
  // The reading removed it and the same hint put it back: never doubled.
  std::string line = qb::Page.ScreenLines[1];
  EXPECT_EQ(line.find("\xBE\xBE"), std::string::npos);
  qb::UnemphasizeLine();
  EXPECT_EQ(qb::Page.ScreenLines[1].find('\xBE'), std::string::npos);
  EXPECT_NE(qb::RemoveEmphasis(qb::Page.ScreenLines[1]).find(S("(A & B)")), std::string::npos);
}

TEST_F(ProofTable, PastedArgumentsAndReservedLetters) {
  std::string text = qb::ConvertPastedArgument(S("1. (W > A)\r\n2. W\r\n; A\r\n"));
  EXPECT_EQ(text, S("(B>A).B.A."));
  EXPECT_EQ(qb::ProofResult.ReservedLetters[4], 'B');
  // A modal argument: numbers and the conclusion mark go, the box stays.
  EXPECT_EQ(qb::ConvertPastedArgument(S("[A\n;A")), S("[A.A."));
}

}  // namespace
