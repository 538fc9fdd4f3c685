// The exercise menu and heading on a loaded set: choices, pending choices during a problem,
// the heading on line 22; and a fixture set packed by the packer loading through LoadSet.
#include <fstream>
#include <sstream>

#include "tests/unit/engine_fixture.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/setcode.h"

namespace {

using qbtest::EngineTest;
using qbtest::Line;

class CatalogueMenuTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    qb::Catalogue.PendingChoiceVar = 0;
    qb::Catalogue.RowOptionFlag = false;
  }
};

const char kRows[] =
    "c::Propositional Truth Tables\n"
    "c:;iAF.Argument tables.Formula tables\n"
    "c:<jEH.Easier.Harder\n"
    "c:=kpy.Wheels{ on}.No wheels\n"
    "q:\n"
    "*P t:problem\n"
    "a:\n"
    "q:\n";

TEST_F(CatalogueMenuTest, LoadingBuildsMenuAndHeading) {
  qbtest::Load(std::string(kRows) + "", 'D');
  EXPECT_EQ(qb::Catalogue.MenuLayout, "ii jj-kk ");
  EXPECT_EQ(Line(22), "\xB5Set D (AE).  Prop Truth Tables (Argument tables, Easier, Wheels)");
  EXPECT_TRUE(qb::Catalogue.ExerciseMenu[0].Checked);
  EXPECT_FALSE(qb::Catalogue.ExerciseMenu[1].Checked);
  EXPECT_EQ(qb::CurrentExerciseCode(), "DAE");
}

TEST_F(CatalogueMenuTest, ChoosingWithoutAProblemChangesAtOnce) {
  qbtest::Load(kRows, 'D');
  qb::Script.IntVar['s'] = 40;
  qb::SelectExerciseItem(5);  // layout position 5: second choice of row "<"
  EXPECT_EQ(qb::Script.IntVar['j'], 1);
  EXPECT_EQ(qb::Script.IntVar['s'], 0);
  EXPECT_EQ(qb::Script.IntVar['w'], 99);
  EXPECT_EQ(qb::CurrentExerciseCode(), "DAH");
  EXPECT_EQ(Line(22).substr(0, 12), "\xB5Set D (AH).");
  EXPECT_TRUE(qb::Catalogue.ExerciseMenu[4].Checked);   // &H - Harder (after the separator item)
  EXPECT_FALSE(qb::Catalogue.ExerciseMenu[3].Checked);
  // The current choice again: nothing at all happens, not even the points reset.
  qb::Script.IntVar['s'] = 30;
  qb::SelectExerciseItem(5);
  EXPECT_EQ(qb::Script.IntVar['s'], 30);
  // Separators and positions beyond the layout do nothing.
  qb::SelectExerciseItem(3);
  qb::SelectExerciseItem(40);
  qb::SelectExerciseItem(0);
  EXPECT_EQ(qb::Script.IntVar['s'], 30);
  // Row "=" only stores the index and sets the row-option flag for its first choice.
  qb::SelectExerciseItem(8);
  EXPECT_EQ(qb::Script.IntVar['k'], 1);
  EXPECT_FALSE(qb::Catalogue.RowOptionFlag);
  EXPECT_EQ(qb::Script.IntVar['s'], 30);
  qb::SelectExerciseItem(7);
  EXPECT_TRUE(qb::Catalogue.RowOptionFlag);
}

TEST_F(CatalogueMenuTest, ChoosingDuringAProblemWaitsForTheFinish) {
  qbtest::Load(kRows, 'D');
  qb::Script.ScriptPos = qb::FindLabel("P");
  qb::RunScript();  // the problem: waits for a typed answer
  ASSERT_EQ(qb::Cycle.WaitingState, qb::kWaitTyped);
  qb::SelectExerciseItem(2);
  EXPECT_EQ(qb::Script.IntVar['i'], 0);  // not yet
  EXPECT_EQ(qb::Catalogue.PendingChoiceVar, 'i');
  ASSERT_EQ(qb::Headless.PostedCommands.size(), 1u);
  EXPECT_EQ(qb::Headless.PostedCommands[0], qb::kMenuFinishProblem);
  qb::FinishProblem();  // what command 906 runs
  EXPECT_EQ(qb::Cycle.WaitingState, qb::kWaitNoProblem);
  EXPECT_EQ(qb::Script.IntVar['i'], 1);
  EXPECT_EQ(qb::Catalogue.PendingChoiceVar, 0);
  EXPECT_EQ(Line(22).substr(0, 12), "\xB5Set D (FE).");
  EXPECT_TRUE(qb::Catalogue.ExerciseMenu[1].Checked);
}

TEST_F(CatalogueMenuTest, SetWithoutRows) {
  qbtest::Load("c::Definitions\nq:\n", 'Q');
  EXPECT_EQ(Line(22), "\xB5Set Q.  Definitions");
  EXPECT_EQ(qb::Catalogue.ExerciseMenu[0].Id, qb::kMenuNoSettings);
  EXPECT_EQ(qb::CurrentExerciseCode(), "Q");
}

std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(QB_SOURCE_DIR) + "/tests/e2e/fixtures/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(CatalogueMenuTest, PackedFixtureLoadsAndShowsItsTitleScreen) {
  std::string text, error;
  qb::ReadSourceFn read = [](const std::string& name, std::string& contents) {
    contents = ReadFixture(name);
    return !contents.empty();
  };
  ASSERT_TRUE(qb::BuildSetText("A.qbs", read, text, error)) << error;
  std::string resource = qb::PackSetResource(text);
  qb::HeadlessPutSetResource('A', resource, true, qb::SetCheckValue(text));
  qb::LoadSet('A');
  ASSERT_TRUE(qb::Script.SetLoaded);
  EXPECT_EQ(Line(1), "\xB5Quibbet Painting Test");
  EXPECT_EQ(Line(3), "\xB5W\xBC" "e\xBC" "l\xBC" "c\xBC" "o\xBC" "m\xBC" "e\xBC");
  EXPECT_EQ(qb::Page.Highlight.Line, 18);
  EXPECT_EQ(Line(22), "\xB5Set A (AX).  Painting Test (Alpha, Ex)");
  // One altered byte: the corrupted-set screen.
  resource[100] ^= 0x01;
  qb::HeadlessPutSetResource('A', resource, true, qb::SetCheckValue(text));
  qb::LoadSet('A');
  EXPECT_FALSE(qb::Script.SetLoaded);
  EXPECT_EQ(Line(8), "\xB5" "Exercise code is corrupted,");
  EXPECT_EQ(Line(12), "\xB5Set A");
}

}  // namespace
