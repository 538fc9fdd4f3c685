// Quantifier and identity rules on arguments that once went wrong: an existential whose body
// looks like another line with its variable renamed, identity proofs that flooded the page, and
// the endless-loop watch of set I.
#include "tests/unit/proof_fixture.h"

namespace {

using namespace prooftest;

class ProofQuantifier : public ProofFixture {};

// The derivation number of the last numbered line of the page (0 when none).
int LastDerivationNumber() {
  int last = 0;
  for (int line = 1; line <= 21; ++line) {
    const std::string& s = qb::Page.ScreenLines[line];
    std::string digits;
    for (size_t k = 0; k < std::min<size_t>(s.size(), 7); ++k)
      if (s[k] >= '0' && s[k] <= '9') digits += s[k];
    if (!digits.empty()) last = std::max(last, std::stoi(digits));
  }
  return last;
}

// Whole proofs as set I runs them: the verdict, and the model proof short enough for the
// page (the tutor ends a problem when derivation line 17 is numbered).
TEST_F(ProofQuantifier, VerdictsAndLengthOfProofsThatWentWrong) {
  const std::string driver = ReadDriver();
  ASSERT_FALSE(driver.empty());
  struct Case { const char* problem; const char* result; int maxLine; };
  const Case cases[] = {
      // The witness of premise 1 bears L to a and to b; (y)Lyy is no instance of (!x)(y)Lxy.
      {"(!x)(y)Lxy.(y)Lyy.(!x)(Lxa&Lxb).", "VALID", 17},
      {"(!x)(y)Lxy.(y)(!x)Lxy.", "VALID", 14},
      {"(!x)(y)Lxy.(y)Lyy.(x)Lxx.", "VALID", 14},
      // Exactly one F; Fa; Fb; so a=b.
      {"(!x)(Fx&(y)(Fy>y=x)).Fa.Fb.a=b.", "VALID", 15},
      // Everything is a; so any two things are identical.
      {"(x)x=a.(x)(y)x=y.", "VALID", 13},
      {"(x)(Fx>x=a).(x)(Fx>x=b).(!x)Fx.a=b.", "VALID", 15},
      {"a=b.b=c.Fc.Fa.", "VALID", 10},
      {"(!x)(Fx&x=a).Gb.Ga.", "INVALID", 12},
      {"Lab.Lbc.~a=c.", "INVALID", 10},
      // The old letter into (x)~(!y)Lxy closes at once; dropping more existentials never ends.
      {"(x)(!y)Lxy.(!x)(!y)Lxy.", "VALID", 6},
      // Symmetric and transitive: the instances that use a and b to reach ~Laa come first.
      {"(x)(y)(Lxy>Lyx).(x)(y)(z)((Lxy&Lyz)>Lxz).Lab.Laa.", "VALID", 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    qb::ProofRun run = qb::ProveArgument(S(c.problem), 'I', driver);
    EXPECT_EQ(run.Result, c.result);
    EXPECT_LE(LastDerivationNumber(), c.maxLine);
  }
}

// A line that only renames the bound variable is not an instance: the existential is still
// dropped with the next new letter.
TEST_F(ProofQuantifier, RenamedBodyIsNoInstanceOfAnExistential) {
  qb::Script.CurrentSet = 'I';
  Problem("(!x)(y)Lxy.(y)Lyy.(!x)(Lxa&Lxb)");
  Line(4, "asm: ~(!x)(Lxa&Lxb)");
  Step();
  EXPECT_TRUE(Offers("(y)Lcy"));
  EXPECT_EQ(TrapLabel("(y)Lcy"), "");
  // A real instance still counts: with Fc on the page, (!x)Fx has nothing more to give.
  SetUp();
  qb::Script.CurrentSet = 'I';
  Problem("(!x)Fx.Fc.B");
  Line(4, "asm: ~B");
  Step();
  EXPECT_FALSE(Offers("Fa"));
  EXPECT_NE(FragmentText(TrapLabel("Fa")).find("already has an instance in 2"), std::string::npos);
}

// The strategy switches identicals into facts (atomic lines and identities), never into
// compounds, quantified lines or the identity itself; a switch into a compound is still a
// correct step, accepted when typed but never the model answer.
TEST_F(ProofQuantifier, SwitchingIdenticalsGoesIntoFactsOnly) {
  qb::Script.CurrentSet = 'I';
  Problem("(x)(Fx>Gx).(Fa|Ha).a=b.~Lab.Gb");
  Line(6, "asm: ~Gb");
  Step();
  EXPECT_TRUE(Offers("~Lbb"));
  EXPECT_TRUE(Offers("~Laa"));
  EXPECT_TRUE(Offers("~Ga"));
  EXPECT_TRUE(Offers("(Fb|Hb)"));
  EXPECT_EQ(qb::Script.StrVar['P'].find(qb::DisplayForm(S("(Fb|Hb)"))), std::string::npos);
  EXPECT_FALSE(Offers("a=a"));
  EXPECT_FALSE(Offers("b=b"));
}

// In set I from problem 23 on, with v = 0, the watch switches on: the third new letter brings
// the warning and REFUTE, and the refutation box is left for the student to fill.
TEST_F(ProofQuantifier, LoopingRelationalArgumentEndsWithTheLoopWarning) {
  qb::Script.CurrentSet = 'I';
  qb::Script.IntVar['w'] = 23;
  qb::Script.IntVar['v'] = 0;
  Problem("(x)(!y)Lxy.(!x)Lxx");
  Line(3, "asm: ~(!x)Lxx");
  Line(4, "; (x)~Lxx");
  Line(5, "; ~Laa");
  Line(6, "; (!y)Lay", "*");
  Line(7, "; Lab");
  Line(8, "; ~Lbb");
  Line(9, "; (!y)Lby");
  qb::Script.ScoringGateOpen = true;
  Step();
  EXPECT_EQ(qb::ProofResult.LoopWatch, 2);
  EXPECT_TRUE(Offers("Lbc"));
  EXPECT_TRUE(Offers("REFUTE"));
  EXPECT_NE(qb::Page.ScreenLines[22].find("endless loop!"), std::string::npos);
  EXPECT_FALSE(qb::Script.ScoringGateOpen);
  // The loop ends with its message: no box, no "Invalid", no truth marks, and no verdict.
  const std::string refute = FragmentText(StepLabel("REFUTE"));
  EXPECT_EQ(refute.find("Lab"), std::string::npos);
  EXPECT_NE(refute.find("Endless loop"), std::string::npos);
  EXPECT_EQ(refute.find("Invalid"), std::string::npos);
  EXPECT_EQ(refute.find("premises true"), std::string::npos);
  EXPECT_EQ(refute.find("=  1"), std::string::npos);
  EXPECT_NE(refute.find("j:lp"), std::string::npos);
  EXPECT_EQ(qb::ProofResult.PreparedRightAnswer, "REFUTE");  // the demo student does as the warning says
  // The hint emphasised a premise; the refutation removes the marks before it places its own.
  EXPECT_NE(FragmentText(StepLabel("REFUTE")).find("s:\n"), std::string::npos);
  // The same argument with the watch off (v = 1) goes on dropping.
  SetUp();
  qb::Script.CurrentSet = 'I';
  qb::Script.IntVar['w'] = 23;
  qb::Script.IntVar['v'] = 1;
  Problem("(x)(!y)Lxy.(!x)Lxx");
  Line(3, "asm: ~(!x)Lxx");
  Line(4, "; (x)~Lxx");
  Line(5, "; ~Laa");
  Line(6, "; (!y)Lay", "*");
  Line(7, "; Lab");
  Line(8, "; ~Lbb");
  Line(9, "; (!y)Lby");
  Step();
  EXPECT_EQ(qb::ProofResult.LoopWatch, 0);
  EXPECT_FALSE(Offers("REFUTE"));
  EXPECT_NE(qb::ProofResult.PreparedRightAnswer, "REFUTE");
  // A valid argument under the watch is proved, never called invalid.
  EXPECT_EQ(qb::ProveArgument(S("(x)(!y)Lxy.(!x)(!y)Lxy."), 'I', ReadDriver(), 241).Result, "VALID");
  // Proved headlessly: with the set's problem number the watch ends it, without it runs off.
  EXPECT_EQ(qb::ProveArgument(S("(x)(!y)Lxy.(!x)Lxx."), 'I', ReadDriver(), 23).Result, "LOOP");
  EXPECT_EQ(qb::ProveArgument(S("(x)(!y)Lxy.(!x)Lxx."), 'I', ReadDriver()).Result, "STUCK");
}

}  // namespace
