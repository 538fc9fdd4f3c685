// Rules, traps, strategy order, fragments and limits of one step request.
#include <algorithm>

#include "tests/unit/proof_fixture.h"
#include "tutor/engine/sets.h"
#include "tutor/proof/proof_internal.h"

namespace {

using namespace prooftest;

class ProofRules : public ProofFixture {};

TEST_F(ProofRules, StartAsksForTheOppositeOfTheConclusion) {
  Problem("(A>B).A.B");
  Step();
  EXPECT_EQ(qb::ProofResult.AcceptedList, S("asm:~B"));
  EXPECT_EQ(qb::Script.StrVar['P'], "\xB5TYPE THIS:  " + S("asm: ~B"));
  EXPECT_EQ(qb::Script.StrVar['N'], "\xB5Start by assuming the opposite of the conclusion.");
  EXPECT_EQ(qb::Script.LabelCount, 0);  // the script writes the first assumption itself
}

TEST_F(ProofRules, SimplifyingStarsOnlyTheStepThatCompletesTheLine) {
  Problem("(A&B).C");
  Line(3, "asm: ~C");
  Step();
  ASSERT_EQ(Accepted(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(FragmentText("!A"), "t:" + S("; A") + "   {from 1}\nj:!!\n");
  Line(4, "; A");
  Step();
  ASSERT_EQ(Accepted(), (std::vector<std::string>{"B"}));
  EXPECT_EQ(FragmentText("!A"), "t:" + S("; B") + "   {from 1}\nk:*1\nj:!!\n");
  EXPECT_EQ(qb::Script.StrVar['P'], "\xB5TYPE THIS (from line 1):  B");
}

TEST_F(ProofRules, ContradictionWinsTheHintButOtherStepsStayAccepted) {
  Problem("(C&E).A.~A.B");
  Line(5, "asm: ~B");
  Step();
  EXPECT_EQ(qb::Script.StrVar['N'], "\xB5" "Do you see a contradiction (check lines 2 and 3)?");
  std::vector<std::string> a = Accepted();
  ASSERT_GE(a.size(), 3u);
  EXPECT_EQ(a[0], "B");  // the RAA line comes first and is the model answer
  EXPECT_TRUE(Offers("C"));
  EXPECT_TRUE(Offers("E"));
  std::string raa = FragmentText("!A");
  EXPECT_NE(raa.find("k:j\nf:l+1,6-l>9\nT:#l \xAA\nf:l+1,9\n"), std::string::npos);
  EXPECT_NE(raa.find("t:; 2 contradicts 3}\ns:\nj:r\n"), std::string::npos);
}

TEST_F(ProofRules, InnerContradictionClosesTheBlock) {
  Problem("(A|B).C");
  Line(3, "asm: ~C");
  Line(4, "asm: A");
  Line(5, "; ~A");
  Step();
  ASSERT_FALSE(Accepted().empty());
  EXPECT_EQ(Accepted()[0], S("~A"));
  std::string raa = FragmentText("!A");
  EXPECT_NE(raa.find("f:l+1,7\nT: \xAA\nT: \xAA\nT:" + S(";") + "\xAA" + S("~A") + "   {from 3\n"),
            std::string::npos) << raa;
  EXPECT_NE(raa.find("C:r4\nk:LLL\nj:!!\n"), std::string::npos) << raa;
}

TEST_F(ProofRules, RefuteWhenNothingElseCanBeDerived) {
  Problem("(A>B).B.A");
  Line(4, "asm: ~A");
  Step();
  EXPECT_EQ(qb::ProofResult.AcceptedList, "REFUTE");
  EXPECT_EQ(qb::Script.StrVar['P'], "\xB5TYPE THIS:  REFUTE");
  std::string r = FragmentText("!A");
  EXPECT_EQ(r.rfind("i:\nREFUTE\nb:b\nk:Ii\n", 0), 0u) << r;
  EXPECT_NE(r.find("T:" + S("B, ~A")), std::string::npos) << r;  // one row, page order
  EXPECT_NE(r.find("k:+20\nj:i\n"), std::string::npos);
}

TEST_F(ProofRules, QuantificationalRefutationRowsByConstant) {
  qb::Script.CurrentSet = 'I';
  Problem("Fa.~Ga.Fb.C");
  Line(5, "asm: ~C");
  Step();
  EXPECT_EQ(qb::ProofResult.AcceptedList, "REFUTE");
  std::string r = FragmentText("!A");
  EXPECT_NE(r.find("d:4,50\nT:" + S("Fa, ~Ga") + "\n"), std::string::npos) << r;
  EXPECT_NE(r.find("d:5,50\nT:Fb\n"), std::string::npos) << r;
  EXPECT_NE(r.find("d:6,50\nT:" + S("~C")), std::string::npos) << r;
  EXPECT_NE(r.find("d:2,48\nt:\xB5" "a, b\n"), std::string::npos) << r;
}

TEST_F(ProofRules, ModalRefutationOneCellPerWorld) {
  qb::Script.CurrentSet = 'K';
  Problem("<A.<B.<(A&B)");
  Line(4, "asm: ~<(A&B)");
  Line(5, "W ; A");
  Line(6, "WW ; B");
  Line(7, "; [~(A&B)");
  Line(8, "W ; ~(A&B)");
  Line(9, "W ; ~B");
  Line(10, "WW ; ~(A&B)");
  Line(11, "WW ; ~A");
  qb::PutText(1, 1, "*");
  qb::PutText(1, 2, "*");
  qb::PutText(1, 4, "*");
  qb::PutText(1, 8, "*");
  qb::PutText(1, 10, "*");
  Step();
  ASSERT_EQ(qb::ProofResult.AcceptedList, "REFUTE");
  std::string r = FragmentText("!A");
  EXPECT_NE(r.find("d:4,48\nT:\xAEW\nd:4,55\nt:" + S("A, ~B") + "\n"), std::string::npos) << r;
  EXPECT_NE(r.find("d:6,48\nT:\xAEWW\nd:6,55\nt:" + S("B, ~A") + "\n"), std::string::npos) << r;
}

struct TrapCase {
  char set;
  const char* problem;
  std::vector<const char*> lines;  // typed, from the page line after the conclusion on
  const char* wrong;
  const char* message;
};

TEST_F(ProofRules, EachTrapFamilyExplainsItsWrongLine) {
  const TrapCase cases[] = {
      {'G', "(A>B).~A.~B", {"asm: B"}, "~B", "To infer with an IF-THEN, you need first part true or second part false."},
      {'G', "(A>B).~A.~B", {"asm: B"}, "A", "Sorry, I don\x92t like your answer (from 1 & 3)"},
      {'G', "~(A&B).~A.C", {"asm: ~C"}, "B", "To infer with a NOT-BOTH, you need one part true."},
      {'G', "(A|B).A.C", {"asm: ~C"}, "~B", "To infer with an OR, you need one part false."},
      {'G', "(A>B).B.C", {"asm: ~C"}, "asm:~A", "You already have \x93" "B.\x94"},
      {'G', "(A>B).B.C", {"asm: ~C"}, "asm:B", "Your step isn\x92t needed:"},
      {'I', "(!x)Fx.Ga.C", {"asm: ~C"}, "Fa", "Letter \x93" "a\x94 is old; drop \x93(\xC6x)\x94 in step 1 using a NEW letter."},
      {'I', "(x)Fx.(A&B).C", {"asm: ~C"}, "Fa", "First drop \x93(\xC6x)\x94 using NEW letters, then drop \x93(x)\x94 using OLD letters."},
      {'K', "<A.<B.C", {"asm: ~C", "W ; A"}, "WB", "World \x93W\x94 is old; drop \x93\xC7\x94 in step 2 into a NEW world."},
      {'K', "<A.C", {"asm: ~C", "W ; A"}, "WWA", "We can ignore step 1, since it\x92s already in a world in 3."},
      {'K', "[A.<B.[C", {"asm: ~[C", "W ; B"}, "A", "Do this only if the premises or conclusion have an unmodalized letter."},
      {'K', "[A.[C", {"asm: ~[C"}, "WA", "First drop \x93\xC7\x94 into NEW worlds, then drop \x93\xC8\x94 into OLD worlds."},
      {'M', "OA_.RB_.C", {"asm: ~C", "D ; B_"}, "A_", "Drop into the current world only if it contains imperatives."},
      {'M', "[OA_.C", {"asm: ~C", "D ; B_"}, "DOA_", "Dropping \x93\xC8\x94 from 1 here won\x92t help:"},
  };
  for (const TrapCase& c : cases) {
    SCOPED_TRACE(std::string(c.problem) + " / " + c.wrong);
    SetUp();
    qb::Script.CurrentSet = c.set;
    Problem(c.problem);
    int page = qb::Script.IntVar['l'] + 1;
    for (const char* l : c.lines) Line(page++, l);
    Step();
    std::string label = TrapLabel(std::string(c.wrong));
    ASSERT_FALSE(label.empty()) << qb::SymbolsToTyped(qb::ProofResult.TrapList);
    std::string text = FragmentText(label);
    EXPECT_EQ(text.rfind("b:x,x+3\n", 0), 0u) << text;  // the clearing runs: the label is on it
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
    EXPECT_NE(text.find("j:x\n"), std::string::npos);
    EXPECT_FALSE(Offers(c.wrong)) << "a trap answer is also accepted: " << qb::SymbolsToTyped(qb::ProofResult.AcceptedList);
  }
}

TEST_F(ProofRules, NewLetterAndNewWorldOffers) {
  qb::Script.CurrentSet = 'I';
  Problem("(!x)Fx.Ga.C");
  Line(4, "asm: ~C");
  Step();
  EXPECT_TRUE(Offers("Fb"));
  EXPECT_EQ(qb::Script.StrVar['N'], "\xB5" "Can you drop the \x93(\xC6x)\x94 in 1 using the next new letter?");

  // No constant anywhere: the universal waits until nothing else is possible, then takes "a".
  SetUp();
  qb::Script.CurrentSet = 'I';
  Problem("(x)Fx.C");
  Line(3, "asm: ~C");
  Step();
  EXPECT_EQ(qb::ProofResult.AcceptedList, "Fa");
  EXPECT_EQ(qb::Script.StrVar['N'], "\xB5" "Can you drop the \x93(x)\x94 in 1 using the NEW letter \x93" "a\x94?");

  SetUp();
  qb::Script.CurrentSet = 'K';
  Problem("<A.<B.<E.C");
  Line(5, "asm: ~C");
  Line(6, "W ; A");
  Line(7, "WW ; B");
  Step();
  EXPECT_TRUE(Offers("WWWE"));
  EXPECT_NE(FragmentText(StepLabel("WWWE")).find("c:k$k8]actual world  \xE1\xE1\xE2  world WWW["),
            std::string::npos);
}

TEST_F(ProofRules, BoxDropIntoAWorldWithTheContradictoryNotesTheTravel) {
  qb::Script.CurrentSet = 'K';
  Problem("[A.<~A.B");
  Line(4, "asm: ~B");
  Line(5, "W ; ~A");
  Step();
  ASSERT_TRUE(Offers("WA"));
  std::string f = FragmentText(StepLabel("WA"));
  EXPECT_NE(f.find("c:KTo go from the actual world (1) to world W\nC:k5\n"), std::string::npos) << f;
}

TEST_F(ProofRules, KantsLawAndIndicativeTransfer) {
  qb::Script.CurrentSet = 'M';
  Problem("OA_.~<A.B");
  Line(4, "asm: ~B");
  Step();
  EXPECT_TRUE(Offers("<A"));  // ought implies can
  EXPECT_NE(FragmentText(StepLabel("<A")).find("by Kant\x92s law}"), std::string::npos);

  SetUp();
  qb::Script.CurrentSet = 'M';
  Problem("RA_.~B.C");
  Line(4, "asm: ~C");
  Line(5, "D ; B");
  Step();
  EXPECT_TRUE(Offers("B"));        // from the deontic world to the actual one
  EXPECT_TRUE(Offers("D~B"));      // and the actual world's contradictory back
}

TEST_F(ProofRules, BeliefDropsAndTransfersOfDescriptiveBeliefs) {
  // Not believing A puts ~A into a belief world of u; ~A in the actual world is no such world.
  qb::Script.CurrentSet = 'O';
  Problem("~u_:A.A");
  Line(3, "asm: ~A");
  Step();
  EXPECT_TRUE(Offers("u~A")) << qb::SymbolsToTyped(qb::ProofResult.AcceptedList);
  EXPECT_EQ(qb::Script.StrVar['N'], "\xB5" "Can you drop the wff in 1 into u\x92s next new belief world?");

  // Already in a belief world of u: the drop is needless, and typing it says so.
  SetUp();
  qb::Script.CurrentSet = 'O';
  Problem("~u_:A.~u_:(A&B).B");
  Line(4, "asm: ~B");
  Line(5, "u ; ~A");
  Step();
  EXPECT_FALSE(Offers("uu~A"));
  EXPECT_NE(FragmentText(TrapLabel("uu~A")).find("already in a world in 4"), std::string::npos);

  // Another person's belief world does not count for u.
  SetUp();
  qb::Script.CurrentSet = 'O';
  Problem("~u_:A.~a_:A.B");
  Line(4, "asm: ~B");
  Line(5, "a ; ~A");
  Step();
  EXPECT_TRUE(Offers("u~A")) << qb::SymbolsToTyped(qb::ProofResult.AcceptedList);

  // A descriptive belief is a fact: it moves between a deontic world and the actual world.
  SetUp();
  qb::Script.CurrentSet = 'O';
  Problem("O~(u:A&~u:B).~u:B.O~u:A");
  Line(4, "asm: ~O~u:A");
  Line(5, "; Ru:A");
  Line(6, "D ; u:A");
  Step();
  EXPECT_TRUE(Offers("u:A")) << qb::SymbolsToTyped(qb::ProofResult.AcceptedList);     // D to actual
  EXPECT_EQ(TrapLabel("u:A"), "");
}

TEST_F(ProofRules, SwitchIdenticalsAndSelfIdentity) {
  qb::Script.CurrentSet = 'I';
  Problem("a=b.Fa.Fb");
  Line(4, "asm: ~Fb");
  Step();
  EXPECT_TRUE(Offers("Fb"));
  EXPECT_TRUE(Offers("~Fa"));
  SetUp();
  qb::Script.CurrentSet = 'I';
  Problem("~a=a.B");
  Line(3, "asm: ~B");
  Step();
  EXPECT_TRUE(Offers("a=a"));
  EXPECT_EQ(qb::Script.StrVar['N'], "\xB5" "Can you add a self-identity to contradict 1?");
  // What someone believes is an opaque context: identicals are not switched inside it.
  EXPECT_EQ(qb::SymbolsToTyped(qb::proofdetail::SwitchIdenticals(S("(u:Fa&Ga)"), 'a', 'b')), "(u:Fa&Gb)");
}

TEST_F(ProofRules, SameRequestTwiceGivesTheSameLabels) {
  Problem("(A&B).(C|E).F");
  Line(4, "asm: ~F");
  Step();
  std::vector<int> first;
  for (int i = 0; i < qb::Script.LabelCount; ++i) first.push_back(qb::Script.Labels[i].Pos);
  std::string list = qb::ProofResult.AcceptedList, traps = qb::ProofResult.TrapList;
  Step();
  std::vector<int> second;
  for (int i = 0; i < qb::Script.LabelCount; ++i) second.push_back(qb::Script.Labels[i].Pos);
  EXPECT_EQ(first, second);
  EXPECT_EQ(list, qb::ProofResult.AcceptedList);
  EXPECT_EQ(traps, qb::ProofResult.TrapList);
  // Lines the proof already has are recognised wrong answers (no label of their own).
  EXPECT_NE(qb::ProofResult.TrapList.find(S("(A&B)")), std::string::npos);
}

TEST_F(ProofRules, TrapsThatDoNotFitKeepListAndLabelsAligned) {
  qb::Script.CurrentSet = 'I';
  Problem("(!x)(((Fx&Gx)&Hx)&Ix).C");
  Line(3, "asm: ~C");
  Line(4, "; Kabcdefghijklmn");  // fourteen old letters: fourteen traps of 18 bytes
  Step();
  std::vector<std::string> traps = Traps();
  ASSERT_GE(traps.size(), 2u);
  EXPECT_LE(qb::ProofResult.TrapList.size(), 250u);
  for (size_t k = 0; k < traps.size(); ++k) {
    std::string label = std::string(":") + static_cast<char>('A' + k);
    if (qb::FindLabel(label) == 0) break;  // closing entries have no fragment
    char letter = traps[k][4];  // "(((F" + letter
    EXPECT_NE(FragmentText(label).find(std::string("Letter \x93") + letter + "\x94"), std::string::npos)
        << label << " " << qb::SymbolsToTyped(traps[k]);
  }
}

TEST_F(ProofRules, LimitsEndTheProblemWithAMessage) {
  Problem("(A>B).C");
  Line(3, "asm: ~C");
  Line(4, "asm: E");
  Line(5, "asm: F");
  Line(6, "asm: G");
  Step();
  EXPECT_EQ(qb::ProofResult.AcceptedList, "END");
  std::string f = FragmentText("!A");
  EXPECT_NE(f.find("fifth assumption"), std::string::npos) << f;
  EXPECT_NE(f.find("c:VSTUCK\nq:\n"), std::string::npos) << f;

  SetUp();
  Problem("(A&B).C");
  Line(3, "asm: ~C");
  for (int page = 4; page <= 21; ++page) Line(page, std::string("; F") + static_cast<char>('a' + page - 4));
  Step();
  EXPECT_EQ(qb::ProofResult.AcceptedList, "END");
  EXPECT_NE(FragmentText("!A").find("too long for the page"), std::string::npos);

  // A full page whose next step happens to read like the closing line (B, assumed ~B) is
  // still full: that line would land where nothing is read back.
  SetUp();
  Problem("(B&E).B");
  Line(3, "asm: ~B");
  for (int page = 4; page <= 21; ++page) Line(page, std::string("; F") + static_cast<char>('a' + page - 4));
  Step();
  EXPECT_EQ(qb::ProofResult.AcceptedList, "END");
}

TEST_F(ProofRules, EndlessLoopWatchWarnsAndOffersRefute) {
  qb::Script.CurrentSet = 'K';
  qb::Script.IntVar['w'] = 26;
  Problem("<A.(B&E).C");
  Line(4, "asm: ~C");
  for (int page = 5; page <= 17; ++page) Line(page, std::string("W ; F") + static_cast<char>('a' + page - 5));
  qb::Script.ScoringGateOpen = true;
  Step();
  EXPECT_EQ(qb::ProofResult.LoopWatch, 3);
  EXPECT_NE(qb::Page.ScreenLines[22].find("WARNING " "\x96" " endless loop!"), std::string::npos);
  EXPECT_FALSE(qb::Script.ScoringGateOpen);
  EXPECT_EQ(qb::Script.IntVar['s'], 20);
  EXPECT_TRUE(Offers("REFUTE"));
  EXPECT_TRUE(Offers("B"));  // the other steps stay on offer
  EXPECT_NE(qb::Page.ScreenLines[17].find("Fm"), std::string::npos);  // proof lines are never cleared
  std::string r = FragmentText(StepLabel("REFUTE"));
  EXPECT_EQ(r.find("Fa"), std::string::npos) << r;  // state 3: the student lists the worlds
}

// Whole model proofs of short deontic arguments: the page they end with.
std::string ModelProofPage(const std::string& typed) {
  qb::ProofRun run = qb::ProveArgument(S(typed) + ".", 'M', ReadDriver());
  std::string page;
  for (int k = 1; k <= 21; ++k) page += qb::Page.ScreenLines[k - 1] + "\n";
  return run.Result + "\n" + page;
}

TEST_F(ProofRules, DroppingAnOughtIntoTheActualWorldIsNoBadStrategyWhenTheModelProofDoesIt) {
  // With no deontic world in the proof, the model proof drops "O" into the actual world;
  // the same step typed earlier is accepted, not called bad strategy.
  qb::Script.CurrentSet = 'M';
  Problem("OA_.RA_");
  Line(3, "asm: ~RA_");
  Line(4, "; O~A_");
  Step();
  EXPECT_TRUE(Offers("A_")) << qb::SymbolsToTyped(qb::ProofResult.AcceptedList);
  EXPECT_TRUE(Offers("~A_"));
  EXPECT_EQ(TrapLabel("A_"), "");
  EXPECT_EQ(TrapLabel("~A_"), "");
  std::string page = ModelProofPage("OA_.RA_");
  EXPECT_NE(page.find(S("; ~A_   {from 3}")), std::string::npos) << qb::SymbolsToTyped(page);
  // Once a deontic world exists, the actual world is the wrong target and the trap stays.
  SetUp();
  qb::Script.CurrentSet = 'M';
  Problem("OA_.RB_.C");
  Line(4, "asm: ~C");
  Line(5, "D ; B_");
  Step();
  EXPECT_FALSE(Offers("A_"));
  EXPECT_NE(TrapLabel("A_"), "");
  EXPECT_TRUE(Offers("DA_"));
}

TEST_F(ProofRules, AnOughtGoesIntoTheActualWorldOnlyWhereItCanHelp) {
  // The negated ought brings a deontic world; the actual world holds no imperatives, so A_
  // there is useless: a bad-strategy trap, not a step.
  qb::Script.CurrentSet = 'M';
  Problem("O(A_>B_).OA_.OB_");
  Line(4, "asm: ~OB_");
  Step();
  EXPECT_FALSE(Offers("A_")) << qb::SymbolsToTyped(qb::ProofResult.AcceptedList);
  EXPECT_NE(TrapLabel("A_"), "");
  EXPECT_NE(FragmentText(TrapLabel("A_")).find("only if it contains imperatives"), std::string::npos);
  // One ought of acts only, nothing to meet in the actual world: the model proof goes by
  // Kant's law and never drops A_ or B_ there.
  std::string page = ModelProofPage("O(A_&B_).<B");
  EXPECT_EQ(page.rfind("VALID\n", 0), 0u) << qb::SymbolsToTyped(page);
  EXPECT_EQ(page.find(S("; (A_ & B_)   {from 1}")), std::string::npos) << qb::SymbolsToTyped(page);
  // A descriptive part can meet the actual world's facts: that drop stays.
  page = ModelProofPage("O(A&B_).A");
  EXPECT_EQ(page.rfind("VALID\n", 0), 0u) << qb::SymbolsToTyped(page);
}

TEST_F(ProofRules, ARefutationIsShownOnlyWhenItsBoxRefutes) {
  // Premise 1 starred by hand: nothing breaks it down, and the box (~C) would leave it false.
  Problem("(A&B).C");
  Line(3, "asm: ~C");
  qb::PutText(1, 1, "*");
  Step();
  ASSERT_TRUE(Offers("REFUTE"));
  std::string refute = FragmentText(StepLabel("REFUTE"));
  EXPECT_EQ(refute.find("Invalid"), std::string::npos) << refute;
  EXPECT_EQ(refute.find("premises true"), std::string::npos);
  EXPECT_NE(refute.find("c:VSTUCK"), std::string::npos);
  // Every line starred by hand: the box would list nothing at all, and is not shown either.
  SetUp();
  Problem("~(A&B).(C|D)");
  Line(3, "asm: ~(C|D)", "*");
  qb::PutText(1, 1, "*");
  Step();
  ASSERT_TRUE(Offers("REFUTE"));
  EXPECT_EQ(FragmentText(StepLabel("REFUTE")).find("Invalid"), std::string::npos);
  // A refutation by its individuals alone lists their self-identities rather than nothing.
  SetUp();
  qb::Script.CurrentSet = 'I';
  Problem("(!x)x=a.(!x)~x=a");
  Line(3, "asm: ~(!x)~x=a");
  Line(4, "; (x)x=a", "*");
  Line(5, "; a=a");
  Step();
  ASSERT_TRUE(Offers("REFUTE")) << qb::SymbolsToTyped(qb::ProofResult.AcceptedList);
  refute = FragmentText(StepLabel("REFUTE"));
  EXPECT_NE(refute.find("Invalid"), std::string::npos) << refute;
  EXPECT_NE(refute.find("T:a=a\n"), std::string::npos) << refute;
  // Without the star the same argument is refuted as usual.
  SetUp();
  Problem("(A&B).C");
  Line(3, "asm: ~C");
  Line(4, "; A", "");
  Line(5, "; B", "");
  qb::PutText(1, 1, "*");
  Step();
  refute = FragmentText(StepLabel("REFUTE"));
  EXPECT_NE(refute.find("Invalid"), std::string::npos) << refute;
  EXPECT_NE(refute.find("j:i"), std::string::npos);
}

TEST_F(ProofRules, WorldRowsWrapInsideTheBox) {
  qb::Script.CurrentSet = 'K';
  Problem("<(~A&(~B&(~C&(~E&~F)))).G");
  Line(3, "asm: ~G");
  Line(4, "W ; (~A&(~B&(~C&(~E&~F))))", "*");
  Line(5, "W ; ~A");
  Line(6, "W ; (~B&(~C&(~E&~F)))", "*");
  Line(7, "W ; ~B");
  Line(8, "W ; (~C&(~E&~F))", "*");
  Line(9, "W ; ~C");
  Line(10, "W ; (~E&~F)", "*");
  Line(11, "W ; ~E");
  Line(12, "W ; ~F");
  qb::PutText(1, 1, "*");
  Step();
  ASSERT_TRUE(Offers("REFUTE")) << qb::SymbolsToTyped(qb::ProofResult.AcceptedList);
  std::vector<std::string> lines = Fragment(StepLabel("REFUTE"));
  std::string formulas;
  for (size_t k = 0; k + 1 < lines.size(); ++k) {
    if (lines[k].size() < 4 || lines[k].compare(lines[k].size() - 3, 3, ",55") != 0) continue;
    const std::string text = lines[k + 1].substr(2);
    EXPECT_LE(text.size(), 17u) << qb::SymbolsToTyped(text);  // inside the walls
    formulas += text + " ";
  }
  for (const char* f : {"~A", "~B", "~C", "~E", "~F"}) EXPECT_NE(formulas.find(S(f)), std::string::npos) << f;
}

TEST_F(ProofRules, ADirectDeonticStepComesBeforeTheKantFallback) {
  // "Ought A, therefore all right A": two drops into the actual world contradict at once.
  std::string page = ModelProofPage("OA_.RA_");
  EXPECT_EQ(page.rfind("VALID\n", 0), 0u) << qb::SymbolsToTyped(page);
  EXPECT_EQ(page.find("Kant"), std::string::npos) << qb::SymbolsToTyped(page);
  EXPECT_NE(page.find(S("; A_   {from 1}")), std::string::npos) << qb::SymbolsToTyped(page);
  // The fallback still gives every ought its possibility before a refutation.
  page = ModelProofPage("O(A_&B_).~<B.C");
  EXPECT_EQ(page.rfind("VALID\n", 0), 0u) << qb::SymbolsToTyped(page);
  page = ModelProofPage("OA_.B");
  EXPECT_EQ(page.rfind("INVALID\n", 0), 0u) << qb::SymbolsToTyped(page);
  EXPECT_NE(page.find("Kant"), std::string::npos) << qb::SymbolsToTyped(page);
}

TEST_F(ProofRules, ThePreparedWrongLineIsNeverAnAcceptedOne) {
  // Both halves of the coming contradiction (B_ and ~B_) are derivable; the contradictory of
  // one of them must not be prepared as the wrong line, nor a line that differs from an
  // accepted one only by underscores (mode 7 ignores them).
  qb::Script.CurrentSet = 'M';
  for (int k = 0; k < 40; ++k) {
    SetUp();
    qb::Script.CurrentSet = 'M';
    Problem("(A>~B_).A.~(B_&C_)");
    Line(4, "asm: (B_&C_)");
    Step();
    ASSERT_TRUE(Offers("B_"));
    ASSERT_TRUE(Offers("~B_"));
    std::string wrong = qb::RemoveUnderscores(qb::StripSpaces(qb::ProofResult.PreparedWrongAnswer));
    for (const std::string& a : Accepted())
      EXPECT_NE(qb::RemoveUnderscores(a), wrong) << qb::SymbolsToTyped(qb::ProofResult.AcceptedList);
  }
}

// Correct steps the strategy leaves out are accepted when typed; the hint, the model answer
// and the demo student keep to the strategy.
TEST_F(ProofRules, CorrectStepsTheStrategyLeavesOutAreAccepted) {
  struct Case { char set; const char* problem; const char* asm_; const char* extra; };
  const Case cases[] = {
      {'I', "a=b.(Fa>Ga).(Fb>Gb)", "asm: ~(Fb>Gb)", "(Fb>Gb)"},  // identicals switched into a compound
      {'M', "OA_.RB_.C", "asm: ~C", "<A"},                        // Kant's law before it is needed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    SetUp();
    qb::Script.CurrentSet = c.set;
    Problem(c.problem);
    Line(qb::Script.IntVar['l'] + 1, c.asm_);
    for (int draw = 0; draw < 8; ++draw) {
      Step();
      ASSERT_TRUE(Offers(c.extra)) << qb::SymbolsToTyped(qb::ProofResult.AcceptedList);
      EXPECT_EQ(qb::Script.StrVar['P'].find(qb::DisplayForm(S(c.extra))), std::string::npos);
      EXPECT_NE(qb::ProofResult.PreparedRightAnswer, qb::DisplayForm(S(c.extra)));
    }
  }
}

// A refused line gets a reason about that line: the rule it looks like and what is missing.
TEST_F(ProofRules, RefusedLinesGetTheirReason) {
  struct Case {
    char set;
    const char* problem;
    std::vector<const char*> lines;  // below the conclusion, in order
    const char* typed;
    const char* reason;              // a part of the reason given
  };
  const Case cases[] = {
      // Starting
      {'G', "(A>B).A.B", {}, "asm:B", "OPPOSITE of the conclusion, not the conclusion itself: asm: ~B"},
      {'G', "(A>B).A.B", {}, "~B", "Begin with an assumption"},
      {'G', "(A>B).A.~B", {}, "asm:~~B", "write the opposite of"},
      // Inferring and simplifying
      {'G', "(A>~B).~B", {"asm: B"}, "~B", "To get ~B from (A > ~B) (1) you need A; you don" "\x92" "t have A."},
      {'G', "(A>B).~A.C", {"asm: ~C"}, "B", "you need A; you have ~A."},
      {'G', "~(A&B).A.(B>C).C", {"asm: ~C"}, "B", "aren" "\x92" "t both true"},
      {'G', "~(A>B).(A&~B)", {"asm: ~(A&~B)"}, "~A", "FALSE IF-THEN: it gives A and ~B"},
      {'G', "~(A&~B).A.B", {"asm: ~B"}, "~~B", "Write B, not ~~B"},
      {'G', "(A>B).B.A", {"asm: ~A"}, "(B|C)", "follows from the lines so far, but no rule gives it in one step"},
      {'G', "(A>B).B.A", {"asm: ~A"}, "C", "doesn" "\x92" "t follow"},
      {'G', "(A>B).A.B", {"asm: ~B"}, "asm:A", "Don" "\x92" "t assume yet"},
      {'G', "(A>B).A.B", {"asm: ~B"}, "REFUTE", "time to refute"},
      // Quantifiers: the squiggle across a quantifier, and old and new letters
      {'I', "~(!x)(Fx&Hx).(Fa>~Ha)", {"asm: ~(Fa>~Ha)"}, "(!x)~(Fx&Hx)", "swap"},
      {'I', "(x)(Fx>Gx).Fa.Ga", {"asm: ~Ga"}, "(Fb>Gb)", "Letter b is new"},
      {'I', "~(x)Fx.Fa", {"asm: ~Fa"}, "~Fb", "first reverse the squiggle in 1"},
      {'I', "a=c.~b=c.~b=a", {"asm: b=a"}, "b\\a", "as a squiggle before the identity: ~b=a"},
      // Worlds: new for a possibility, old for a box or an ought
      {'K', "<A.[(A>B).<B", {"asm: ~<B", "; [~B"}, "A", "into a NEW world (W)"},
      {'K', "[A.<B.<(A&B)", {"asm: ~<(A&B)", "; [~(A&B)", "W ; B"}, "WWA", "OLD worlds only"},
      {'K', "<A.[(A>B).<B", {"asm: ~<B", "; [~B", "W ; A"}, "~W~B", "The world comes first on the line"},
      {'M', "OA_.RB_.C", {"asm: ~C"}, "DA_", "OLD deontic worlds only"},
      {'M', "RA_.RB_.R(A_&B_)", {"asm: ~R(A_&B_)", "; O~(A_&B_)", "D ; A_"}, "DB_",
       "World D is old; drop R in 2 into a NEW world (DD)"},
      {'O', "u_:(A>B).u_:A.u_:B", {"asm: ~u_:B", "u ; ~B"}, "(A>B)", "OLD belief worlds of u only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.problem) + " / " + c.typed);
    SetUp();
    qb::Script.CurrentSet = c.set;
    Problem(c.problem);
    int page = qb::Script.IntVar['l'] + 1;
    for (const char* l : c.lines) Line(page++, l);
    Step();
    // A refused line: neither accepted, nor a trap, nor a line already there.
    ASSERT_FALSE(Offers(c.typed)) << qb::SymbolsToTyped(qb::ProofResult.AcceptedList);
    ASSERT_EQ(TrapLabel(c.typed), "");
    std::string reasons;
    for (const std::string& r : qb::RefusalReasons(S(c.typed))) {
      EXPECT_LE(r.size(), 66u);  // a line the page holds
      reasons += r + " ";
    }
    reasons = qb::SymbolsToTyped(reasons);
    reasons.erase(std::remove_if(reasons.begin(), reasons.end(), [](char ch) { return ch == '\x93' || ch == '\x94'; }), reasons.end());
    EXPECT_NE(reasons.find(c.reason), std::string::npos) << reasons;
  }
}

// The proof driver writes the reason under its refusal.
TEST_F(ProofRules, TheDriverShowsTheReasonOfARefusedLine) {
  std::string text;
  for (int k = 0; k < qb::kPageLines; ++k) text += "\r\n";
  text += "p:" + S("(A>B).A.B.") + "\r\n" + ReadDriver() + "*nx q:\r\nj:nx\r\n";
  qb::LoadPlainSet('G', text);
  ASSERT_EQ(qb::Cycle.WaitingState, qb::kWaitTyped);
  const char target = qb::AnswerTarget();
  ASSERT_NE(target, 0);
  qb::Cycle.AnswerText = "asm: B";
  qb::Script.StrVar[static_cast<unsigned char>(target)] = "asm: B";
  qb::RunScript();
  std::string page;
  for (int k = 1; k <= qb::kPageLines; ++k) page += qb::Page.ScreenLines[k] + "\n";
  EXPECT_NE(page.find("isn\x92t a step I can accept"), std::string::npos) << qb::SymbolsToTyped(page);
  EXPECT_NE(page.find("OPPOSITE of the conclusion"), std::string::npos) << qb::SymbolsToTyped(page);
}

}  // namespace
