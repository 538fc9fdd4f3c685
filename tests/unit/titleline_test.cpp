// Caption texts, tool buttons, the action button and the onscreen keyboard model.
#include <gtest/gtest.h>

#include <set>

#include "tools/headless/headless.h"
#include "tools/headless/points_headless.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/demo.h"
#include "tutor/engine/page.h"
#include "tutor/engine/script.h"
#include "tutor/engine/titleline.h"

using namespace qb;

namespace {

// Before each test the fixture resets every engine module and both headless records. It then poses
// as set A being loaded, with two settings rows in StrVar ';' and '<' and level "5" in StrVar 's'.
class TitleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetScript();
    ResetCycle();
    ResetPage();
    ResetTitleLine();
    ResetDemo();
    HeadlessReset();
    HeadlessPointsReset();
    Script.SetLoaded = true;
    Script.CurrentSet = 'A';
    Script.StrVar[';'] = "aEH.Easier.Harder";
    Script.StrVar['<'] = "bMT.Multiple choice.Type the answer";
    Script.StrVar['s'] = "5";
  }
};

// Returns -1 for an unknown caption. The tests index Keys with the result directly, so every
// caption they pass must exist in the table.
int KeyIndex(const char* caption) {
  for (int i = 0; i < kKeyCount; ++i)
    if (std::string(Keys[i].Caption) == caption) return i;
  return -1;
}

// Captions come in key-table order, each followed by a space, so expected strings end with a
// space.
std::string ShownCaptions(const std::bitset<kKeyCount>& shown) {
  std::string s;
  for (int i = 0; i < kKeyCount; ++i)
    if (shown[i]) s += std::string(Keys[i].Caption) + " ";
  return s;
}

}  // namespace

// Per settings row, the caption shows the row's second character: "aEH..." and "bMT..." give
// "(EM)". With no rows there are no parentheses at all. Level "0" replaces the score with "Scoring
// is OFF". Negative points show as 0, and 1234 is cut to its first three characters, "123".
// RunMode 1 switches to the demo caption with Demo.DemoSpeed.
TEST_F(TitleTest, CaptionTexts) {
  struct Case {
    const char* name;
    char set;
    const char* row1;
    const char* row2;
    const char* level;
    int32_t points;
    int runMode;
    int speed;
    const char* caption;
  } cases[] = {
      {"AEM level 5", 'A', "aEH.Easier.Harder", "bMT.M.T", "5", 40, 0, 5,
       " Quibbet Set A (EM) - Score (level 5) = 40"},
      {"level 0 shows no points", 'A', "aEH.Easier.Harder", "bMT.M.T", "0", 40, 0, 5,
       " Quibbet Set A (EM) - Scoring is OFF"},
      {"points below 0 during a problem show as 0", 'B', "aCDEFHIS.C.D", "", "9", -18, 0, 5,
       " Quibbet Set B (C) - Score (level 9) = 0"},
      {"far below 0 too", 'B', "aCDEFHIS.C.D", "", "9", -150, 0, 5,
       " Quibbet Set B (C) - Score (level 9) = 0"},
      {"three characters at most", 'B', "aCDEFHIS.C.D", "", "9", 1234, 0, 5,
       " Quibbet Set B (C) - Score (level 9) = 123"},
      {"no settings rows", 'Q', "", "", "7", 20, 0, 5, " Quibbet Set Q - Score (level 7) = 20"},
      {"demo mode", 'A', "aEH.Easier.Harder", "bMT.M.T", "5", 40, 1, 7,
       " DEMO MODE: Set A (EM)  Keys: shift pauses & 1-9 control speed: 7"},
  };
  for (const Case& c : cases) {
    Script.CurrentSet = c.set;
    Script.StrVar[';'] = c.row1;
    Script.StrVar['<'] = c.row2;
    Script.StrVar['s'] = c.level;
    Script.IntVar['s'] = c.points;
    Cycle.RunMode = c.runMode;
    Demo.DemoSpeed = c.speed;
    UpdateTitleLine();
    EXPECT_EQ(Headless.Caption, c.caption) << c.name;
  }
  // After the demo-mode case, the points have been overwritten with -99.
  EXPECT_EQ(Script.IntVar['s'], -99);  // demo mode holds the points at -99
}

// With RunMode 2, or with no set loaded, UpdateTitleLine leaves the caption as it was.
TEST_F(TitleTest, CaptionUntouchedWhileFinishingOrWithoutSet) {
  Headless.Caption = "before";
  Cycle.RunMode = 2;
  UpdateTitleLine();
  EXPECT_EQ(Headless.Caption, "before");
  Cycle.RunMode = 0;
  Script.SetLoaded = false;
  UpdateTitleLine();
  EXPECT_EQ(Headless.Caption, "before");
}

// ToolButtonsShown reverses the offered letters, "DGRI" becoming "IRGD", and drops the '3' from
// "GD3". With 99 it shows nothing. ToolBitmapName appends no suffix below 20, "20" for 20 to 23,
// and "25" from 24. RefreshToolButtons reads IntVar 'w': at 99 it sends an empty list, and at 4 it
// sends the offered "RG".
TEST_F(TitleTest, ToolButtons) {
  EXPECT_EQ(ToolButtonsShown("DGRI", 3), "IRGD");
  EXPECT_EQ(ToolButtonsShown("GD3", 3), "GD");
  EXPECT_EQ(ToolButtonsShown("IRGD", 99), "");  // no REPEAT (or any) before the first problem
  EXPECT_EQ(ToolBitmapName("INFO", 19), "INFO");
  EXPECT_EQ(ToolBitmapName("INFO", 20), "INFO20");
  EXPECT_EQ(ToolBitmapName("INFO", 23), "INFO20");
  EXPECT_EQ(ToolBitmapName("INFO", 24), "INFO25");
  Script.IntVar['w'] = 99;
  SetOfferedTools("RG");
  RefreshToolButtons();
  EXPECT_EQ(HeadlessPoints.ToolButtons, "");
  Script.IntVar['w'] = 4;
  RefreshToolButtons();
  EXPECT_EQ(HeadlessPoints.ToolButtons, "RG");
}

// Only changes reach the shell. An empty caption while no button is shown sends nothing. An empty
// caption while a button is shown is sent. The first "0" hides the button, and a second "0" sends
// nothing, giving exactly three recorded calls.
TEST_F(TitleTest, ActionButtonCaptions) {
  ShowActionButton("");  // nothing to re-place
  ShowActionButton(kNextProblemCaption);
  EXPECT_TRUE(TitleLine.ActionButtonShown);
  ShowActionButton("");
  ShowActionButton("0");
  EXPECT_FALSE(TitleLine.ActionButtonShown);
  ShowActionButton("0");
  std::vector<std::string> expected = {kNextProblemCaption, "", "0"};
  EXPECT_EQ(HeadlessPoints.ActionButtonCalls, expected);
}

// KeyMask holds one '0' or '1' per key in reverse table order, so key i sits at position 62 - i.
// StrVar '@' = "pq" allows P and Q.
TEST_F(TitleTest, ActionButtonHidesTheKeysUnderIt) {
  // A typed answer waits, keys showing; a continue button comes over the keyboard.
  TitleLine.OnscreenKeyboardOn = true;
  Cycle.WaitingState = kWaitTyped;
  Script.StrVar['@'] = "pq";
  RefreshKeyboard();
  // This must hold first, or the check below that the button hid the keys would prove nothing.
  ASSERT_NE(HeadlessPoints.KeyMask.find('1'), std::string::npos);
  ShowActionButton(kContinueCaption);
  EXPECT_EQ(HeadlessPoints.KeyMask.find('1'), std::string::npos) << "keys still shown under the button";
  ShowActionButton("0");
  EXPECT_EQ(HeadlessPoints.KeyMask[62 - KeyIndex("P")], '1') << "keys not back after the button";
}

// The rows hold 9 + 10 + 10 + 10 + 10 + 9 + 5 = 63 keys, and the set of codes shows that all 63
// codes are distinct. Letter keys carry their lower-case code. SymbolOfKey maps code 8 to 0xC8 and
// code 6 to 0xC6.
TEST_F(TitleTest, KeyTableHasSixtyThreeKeysInSevenRows) {
  int perRow[8] = {0};
  std::set<int> codes;
  for (const KeyDef& k : Keys) {
    ++perRow[k.Row];
    codes.insert(k.Code);
  }
  EXPECT_EQ(codes.size(), 63u);
  const int expected[8] = {0, 9, 10, 10, 10, 10, 9, 5};
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(perRow[r], expected[r]) << "row " << r;
  EXPECT_EQ(Keys[KeyIndex("<del")].Code, 11);
  EXPECT_EQ(Keys[KeyIndex("cap")].Code, 10);
  EXPECT_EQ(Keys[KeyIndex("enter")].Code, 12);
  EXPECT_EQ(Keys[KeyIndex("space")].Code, 32);
  EXPECT_EQ(Keys[KeyIndex("->")].Code, 16);
  EXPECT_EQ(Keys[KeyIndex("Q")].Code, 'q');
  EXPECT_EQ(Keys[5].Code, 8);  // box
  EXPECT_EQ(SymbolOfKey(8), 0xC8);
  EXPECT_EQ(SymbolOfKey(6), 0xC6);
}

// Wide (1200 x 700): the text takes the left 720 columns, 60 per cent, and the keyboard the
// remaining 480. Tall (600 x 1000): the split is at half the height, 500.
TEST_F(TitleTest, KeyboardLayoutsWideAndTall) {
  for (bool wide : {true, false}) {
    int w = wide ? 1200 : 600, h = wide ? 700 : 1000;
    Rect text, kb;
    SplitClientArea(w, h, text, kb);
    if (wide) {
      EXPECT_EQ(text.Right, 720);
      EXPECT_EQ(kb.Left, 720);
      EXPECT_EQ(kb.Width(), 480);
    } else {
      EXPECT_EQ(text.Bottom, 500);
      EXPECT_EQ(kb.Top, 500);
      EXPECT_EQ(kb.Height(), 500);
    }
    Rect keys[kKeyCount];
    KeyRectangles(kb, wide, keys);
    // Take away a 20-pixel margin at the top and at the bottom, then divide into 9 row slots when
    // wide or 8 when tall. Each key is expected to be 2 pixels shorter than its slot.
    const int keyH = (kb.Height() - 40) / (wide ? 9 : 8);
    for (int i = 0; i < kKeyCount; ++i) {
      const Rect& r = keys[i];
      EXPECT_GE(r.Left, kb.Left) << i;
      EXPECT_LE(r.Right, kb.Right) << i;
      EXPECT_GE(r.Top, kb.Top + 20) << i;
      EXPECT_LE(r.Bottom, kb.Bottom - 20) << i;
      EXPECT_NEAR(r.Height(), keyH - 2, 1) << i;
      // A key's share of the width is HalfWidths/21 of the keyboard. The 2-pixel tolerance allows
      // for integer rounding on top of the 2-pixel gap.
      int expectW = kb.Width() * Keys[i].HalfWidths / 21;
      EXPECT_NEAR(r.Width(), expectW - 2, 2) << Keys[i].Caption;
      // Keys of a row do not overlap.
      if (i > 0 && Keys[i - 1].Row == Keys[i].Row) EXPECT_LE(keys[i - 1].Right, r.Left) << i;
    }
    // The bottom two rows fill the width.
    EXPECT_LE(keys[KeyIndex("cap")].Left - kb.Left, 2);
    // The tolerance is the same 2-pixel gap allowed on each key.
    EXPECT_LE(kb.Right - keys[KeyIndex("->")].Right, 2);
  }
}

// At lists the characters the typed answer may use, and Question is also passed in. Keys whose
// characters are not allowed are hidden, and A is hidden even though At contains no 'a'. caps is
// an output: set C writes 1 and hides the cap key.
TEST_F(TitleTest, FilterTypedFormulaAnswer) {
  KeyboardState st;
  st.WaitingState = kWaitTyped;
  st.Set = 'C';
  st.At = "\xC0\xC2PQR()";
  st.Question = "~&";
  int caps = -1;
  std::bitset<kKeyCount> shown = FilterKeys(st, caps);
  // Only not and and among the symbol keys; * 8 & 7 hidden; letters in the allowed set shown.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(shown[i], i == 0 || i == 1) << i;
  for (const char* c : {"*", "8", "7", "-", "3", "0", "+", "_", "="}) EXPECT_FALSE(shown[KeyIndex(c)]) << c;
  for (const char* c : {"P", "Q", "R", "(", ")", "enter", "space", "<del"}) EXPECT_TRUE(shown[KeyIndex(c)]) << c;
  EXPECT_FALSE(shown[KeyIndex("cap")]);  // set C: capitals forced on
  EXPECT_EQ(caps, 1);
  EXPECT_FALSE(shown[KeyIndex("A")]);
}

// Set L shows "_" and "1" but hides "3", even though At allows it. Set P does the reverse for "_"
// and "3" and writes caps = 0. Set R hides cap, space, up and dn but keeps the editing keys. Set H
// hides V and 1, shows X and symbol keys 2 and 7, and writes caps = -1.
TEST_F(TitleTest, FilterBySet) {
  KeyboardState st;
  st.WaitingState = kWaitTyped;
  st.At = "0123456789+-_V1";
  int caps = -1;
  st.Set = 'L';
  auto shown = FilterKeys(st, caps);
  EXPECT_TRUE(shown[KeyIndex("_")]);
  EXPECT_FALSE(shown[KeyIndex("3")]);
  EXPECT_TRUE(shown[KeyIndex("1")]);
  st.Set = 'P';
  shown = FilterKeys(st, caps);
  EXPECT_FALSE(shown[KeyIndex("_")]);
  EXPECT_TRUE(shown[KeyIndex("3")]);
  EXPECT_TRUE(shown[KeyIndex("-")]);
  EXPECT_EQ(caps, 0);
  st.Set = 'R';
  shown = FilterKeys(st, caps);
  for (const char* c : {"cap", "space", "up", "dn"}) EXPECT_FALSE(shown[KeyIndex(c)]) << c;
  for (const char* c : {"enter", "<-", "->", "<del"}) EXPECT_TRUE(shown[KeyIndex(c)]) << c;
  st.Set = 'H';
  st.At = "\xC3\xC6V1xy";
  shown = FilterKeys(st, caps);
  EXPECT_FALSE(shown[KeyIndex("V")]);
  EXPECT_FALSE(shown[KeyIndex("1")]);
  EXPECT_TRUE(shown[KeyIndex("X")]);
  EXPECT_TRUE(shown[2]);  // or
  EXPECT_TRUE(shown[7]);  // exists
  EXPECT_EQ(caps, -1);
}

// For one-key answers, Caret lists the allowed keys, shown in table order: "abcd" gives A D C B
// plus the fixed editing keys. In set B, K = 4 shows 7 but not 8, and K = 5 with a Caret list
// hides 1, 6, V and I. In set D, K = 0 hides U and '/', while K = 1 shows U.
TEST_F(TitleTest, FilterOneKeyAnswers) {
  KeyboardState st;
  st.WaitingState = kWaitOneKey;
  st.Set = 'A';
  st.Caret = "abcd";
  int caps = -1;
  auto shown = FilterKeys(st, caps);
  EXPECT_EQ(ShownCaptions(shown), "A D C B enter space <- up dn -> ");
  st.Set = 'B';
  st.K = 4;
  st.Caret = "";
  st.Question = "";
  shown = FilterKeys(st, caps);
  EXPECT_TRUE(shown[KeyIndex("7")]);
  EXPECT_FALSE(shown[KeyIndex("8")]);
  st.K = 5;
  st.Caret = "1234567VIX";
  shown = FilterKeys(st, caps);
  EXPECT_TRUE(shown[KeyIndex("7")]);
  EXPECT_TRUE(shown[KeyIndex("X")]);
  for (const char* c : {"1", "6", "V", "I"}) EXPECT_FALSE(shown[KeyIndex(c)]) << c;
  st.Set = 'D';
  st.K = 0;
  st.Caret = "tfu/";
  shown = FilterKeys(st, caps);
  EXPECT_TRUE(shown[KeyIndex("T")]);
  EXPECT_FALSE(shown[KeyIndex("U")]);
  EXPECT_FALSE(shown[KeyIndex("/")]);
  st.K = 1;
  EXPECT_TRUE(FilterKeys(st, caps)[KeyIndex("U")]);
  // The starred-line question: digits and the multi-character keys but "cap".
  st.InputMode = 30;
  shown = FilterKeys(st, caps);
  EXPECT_EQ(ShownCaptions(shown),
            "1 2 3 4 5 6 7 8 9 0 <del enter space <- up dn -> ");
}

// No problem waiting gives no keys. A shown action button hides every key, even for a typed
// answer. Focus in the work box overrides that and shows all 63.
TEST_F(TitleTest, FilterNothingOrEverything) {
  KeyboardState st;
  int caps = -1;
  st.WaitingState = kWaitNoProblem;
  EXPECT_TRUE(FilterKeys(st, caps).none());
  st.WaitingState = kWaitTyped;
  st.At = "abc";
  st.ActionButton = true;
  EXPECT_TRUE(FilterKeys(st, caps).none());
  st.FocusInWorkBox = true;
  EXPECT_TRUE(FilterKeys(st, caps).all());
}

// The shell is told only while the onscreen keyboard is on and the mask has changed. Overwriting
// KeyMask with "unchanged" shows that a call with the same mask sends nothing.
TEST_F(TitleTest, RefreshKeyboardTellsTheShellOnlyOnChange) {
  Cycle.WaitingState = kWaitTyped;
  Script.StrVar['@'] = "pq";
  RefreshKeyboard();
  EXPECT_TRUE(HeadlessPoints.KeyMask.empty());  // keyboard off: nothing
  TitleLine.OnscreenKeyboardOn = true;
  RefreshKeyboard();
  ASSERT_EQ(HeadlessPoints.KeyMask.size(), 63u);
  EXPECT_EQ(HeadlessPoints.KeyMask[62 - KeyIndex("P")], '1');
  EXPECT_EQ(HeadlessPoints.KeyMask[62 - KeyIndex("R")], '0');
  HeadlessPoints.KeyMask = "unchanged";
  RefreshKeyboard();
  EXPECT_EQ(HeadlessPoints.KeyMask, "unchanged");
  Script.StrVar['@'] = "pqr";
  RefreshKeyboard();
  EXPECT_EQ(HeadlessPoints.KeyMask[62 - KeyIndex("R")], '1');
}

TEST_F(TitleTest, WorkBoxText) {
  Script.IntVar['l'] = 4;
  Page.ScreenLines[2].replace(0, 20, "\xAA 1  \xAAP\xCEQ        ");
  Page.ScreenLines[3].replace(0, 10, "   2  R   ");
  Page.ScreenLines[4].replace(0, 10, "   3      ");
  EXPECT_EQ(WorkBoxText("t"), "1   P Q\r\n2  R\r\n3;");
  Script.StrVar['x'] = "given";
  EXPECT_EQ(WorkBoxText("tx"), "given");
}
