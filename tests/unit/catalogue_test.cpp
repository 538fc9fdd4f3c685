// Exercise catalogue, menu model, checks and heading.
#include <gtest/gtest.h>

#include <set>

#include "tutor/engine/catalogue.h"

namespace qb {
namespace {

// Every code must be unique and every title non-empty; FindExerciseCode then maps each listed code
// back to its position in the table, or to -1 when no code matches.
TEST(Catalogue, CodesAndTitlesFollowTheNamingRule) {
  std::set<std::string> seen;
  for (int i = 0; i < kExerciseCount; ++i) {
    // The set's insert reports false as its second value when the code is already present, so a
    // repeated code fails here and prints that code.
    EXPECT_TRUE(seen.insert(ExerciseCodes[i]).second) << ExerciseCodes[i];
    EXPECT_NE(ExerciseTitles[i][0], '\0');
  }
  // An index of -1 checks only the title and leaves the code's position in the table unpinned.
  struct Case { const char* code; const char* title; int index; };
  const Case cases[] = {
      {"AEM", "Syllogistic Translations (Easier, Multiple choice)", 0},
      {"BH", "Syllogistic Arguments (How to star)", -1},
      {"DUM", "Propositional Truth Tables (Unknown evaluations, Middle)", -1},
      {"FTE", "Inference Rules (Threebar & s-i, Easier)", -1},
      {"FTH", "Inference Rules (Threebar & s-i, Harder)", 38},
      {"FFE", "Inference Rules (Forms, Easier)", 39},
      {"FFH", "Inference Rules (Forms Harder)", 40},
      {"GEC", "Propositional Proofs (Easier, Combined v-i)", 41},
      {"IRV", "Quantificational Proofs (Relations, Valid)", -1},
      {"PV", "Probability (Varied p-d)", -1},
      {"Q", "Definitions", 111},
      {"R", "Informal Fallacies", 112},
  };
  for (const Case& c : cases) {
    int i = FindExerciseCode(c.code);
    // ASSERT rather than EXPECT, because a missing code returns -1 and the next line would then
    // read ExerciseTitles[-1].
    ASSERT_GE(i, 0) << c.code;
    EXPECT_STREQ(ExerciseTitles[i], c.title);
    if (c.index >= 0) EXPECT_EQ(i, c.index) << c.code;
  }
  EXPECT_EQ(FindExerciseCode("FFF"), -1);
  EXPECT_EQ(FindExerciseCode(""), -1);
}

// One slot per character code, zero-filled, so vars.v['i'] is the variable named by the letter i,
// as the engine expects.
struct Vars {
  int32_t v[128] = {};
};

TEST(ExerciseMenu, TwoRowsAndAnOptionRow) {
  // Each row is a variable letter, then one option letter per entry, then the dot-separated names;
  // the third row's second letter is y.
  std::string rows[3] = {"iCSTF.Combined s-i.S-rules.Threebar & s-i.Forms",
                         "jEH.Easier.Harder", "kpy.Training{ on}.Plain"};
  std::vector<ExerciseMenuItem> items;
  std::string layout;
  ComposeExerciseMenu(rows, false, items, layout);
  // One layout character per menu position: the row's letter for each entry, with a blank or a
  // dash where a separator falls, so "iiii jj-kk " has 11 positions.
  EXPECT_EQ(layout, "iiii jj-kk ");
  ASSERT_GE(items.size(), 16u);
  // Ids count layout positions from 401: position 0 is 401, position 2 is 403, and position 8, the
  // first k entry, is 409.
  EXPECT_EQ(items[0].Id, 401);
  EXPECT_EQ(items[0].Text, "&C - Combined s-i");
  // An ampersand inside a name comes out as a plus, since in item text the ampersand marks the
  // accelerator letter.
  EXPECT_EQ(items[2].Text, "&T - Threebar + s-i");
  EXPECT_EQ(items[2].Id, 403);
  EXPECT_TRUE(items[4].Separator);
  EXPECT_EQ(items[5].Id, 406);
  EXPECT_EQ(items[5].Text, "&E - Easier");
  EXPECT_EQ(items[8].Id, 409);
  EXPECT_EQ(items[8].Text, "&p - Training{ on}");
  // "py" option row: the training-wheels pair follows the rows.
  EXPECT_EQ(items[11].Id, kMenuTraining);
  EXPECT_FALSE(items[11].Checked);
  EXPECT_EQ(items[12].Id, kMenuNoTraining);
  EXPECT_TRUE(items[12].Checked);
  EXPECT_EQ(items[14].Text, "&Print...\tAlt+P");
  EXPECT_EQ(items[14].Bitmap, "PRINT");
  EXPECT_EQ(items.back().Text, "E&xit");
  EXPECT_EQ(items.back().Id, kMenuExit);

  Vars vars;
  vars.v['i'] = 2;
  vars.v['j'] = 1;
  vars.v['k'] = 0;
  // Each variable holds a zero-based entry within its row: i = 2 checks the third i entry (403), j
  // = 1 the second j entry (407), k = 0 the first k entry (409).
  ApplyMenuChecks(items, layout, vars.v);
  std::vector<int> checked;
  for (const auto& item : items)
    if (item.Checked && item.Id > 400 && item.Id < 490) checked.push_back(item.Id);
  EXPECT_EQ(checked, (std::vector<int>{403, 407, 409}));
}

TEST(ExerciseMenu, NoRowsGivesTheGrayedItem) {
  std::string rows[3];
  std::vector<ExerciseMenuItem> items;
  std::string layout;
  ComposeExerciseMenu(rows, true, items, layout);
  // With all three rows empty, the menu keeps only the grayed placeholder, a separator and the
  // four fixed items that follow them.
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[0].Id, kMenuNoSettings);
  EXPECT_EQ(items[0].Text, "No exercise settings");
  EXPECT_TRUE(items[0].Grayed);
  EXPECT_TRUE(items[1].Separator);
  EXPECT_EQ(layout, "");
}

TEST(ExerciseMenu, NamesBeyondTheLettersAndLongRows) {
  std::string rows[3] = {"aXY.One.Two.(more)", "", ""};
  std::vector<ExerciseMenuItem> items;
  std::string layout;
  ComposeExerciseMenu(rows, true, items, layout);
  // Two option letters but three names: the third name has no letter, and its item text is not in
  // the "&letter - name" form.
  EXPECT_EQ(items[2].Text, "((more)");
  EXPECT_EQ(layout, "aaa ");
  // The layout never exceeds 22 positions.
  std::string many = "b";
  std::string names;
  // Thirty option letters and thirty names are far more than the layout can hold.
  for (int i = 0; i < 30; ++i) {
    many += static_cast<char>('A' + i % 26);
    names += ".N" + std::to_string(i);
  }
  std::string rows2[3] = {many + names, "", ""};
  // items and layout are reused from the first call, so the length check also depends on this call
  // starting from an empty layout.
  ComposeExerciseMenu(rows2, true, items, layout);
  EXPECT_EQ(layout.size(), kMaxMenuLayout);
}

TEST(ExerciseHeading, ComposesAndShortens) {
  Vars vars;
  vars.v['i'] = 1;
  vars.v['j'] = 0;
  std::string rows[3] = {"iAFTU.Argument tables.Formula tables.Truth evaluations",
                         "jEHM.Easier.Harder.Middle", ""};
  // i = 1 picks the second letter of "AFTU" (F) and j = 0 the first of "EHM" (E), giving "DFE";
  // the heading adds the matching names in the same order.
  EXPECT_EQ(ComposeExerciseCode('D', rows, vars.v), "DFE");
  EXPECT_EQ(ComposeExerciseHeading('D', "Propositional Truth Tables", rows, vars.v),
            "\xB5Set D (FE).  Propositional Truth Tables (Formula tables, Easier)");
  // An option row joins the names; text from "{" on is hidden with the blanks before it.
  rows[2] = "kpy.Training wheels   {t}.No wheels";
  vars.v['i'] = 0;
  std::string long1 = ComposeExerciseHeading('D', "Propositional Truth Tables", rows, vars.v);
  // The option row adds its name to the list but no letter to the code, which stays "AE".
  EXPECT_EQ(long1,
            "\xB5Set D (AE).  Propositional Truth Tables (Argument tables, Easier, Training wheels)");
  // The long heading loses letters from its title word, while the code and the names stay
  // unchanged.
  EXPECT_EQ(ShortenHeading(long1),
            "\xB5Set D (AE).  Prop Truth Tables (Argument tables, Easier, Training wheels)");
  std::string q = "\xB5Set I (EC).  Quantificational Proofs (Easier, Combined v-i, with a long option)";
  EXPECT_EQ(ShortenHeading(q),
            "\xB5Set I (EC).  Quant Proofs (Easier, Combined v-i, with a long option)");
  // Short headings stay as they are.
  std::string shortOne = "\xB5Set C (EM).  Propositional Translations (Easier, Multiple choice)";
  EXPECT_EQ(ShortenHeading(shortOne), shortOne);
  // Without settings rows: no code, no names.
  std::string none[3];
  EXPECT_EQ(ComposeExerciseHeading('Q', "Definitions", none, vars.v), "\xB5Set Q.  Definitions");
  // An index out of range never crashes and leaves its letter out.
  vars.v['i'] = 9;
  // 9 is past the end of "AFTU", so row i adds no letter and the code is "DE".
  EXPECT_EQ(ComposeExerciseCode('D', rows, vars.v), "DE");
}

}  // namespace
}  // namespace qb
