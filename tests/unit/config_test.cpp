// QB.ini model: keys with good, bad and missing values; exercise-state checksum; name and
// place rules and the field check; the data-folder rule; the touch check.
#include <gtest/gtest.h>

#include <map>

#include "tutor/engine/config.h"

using namespace qb;

namespace {

// A profile section in memory; keys match without regard to case, like the real file.
struct FakeIni {
  // Keys are stored lower-cased, so a lookup matches whatever case the test or ReadSettings uses.
  std::map<std::string, std::string> values;
  static std::string Key(std::string k) {
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return k;
  }
  // The returned reader captures this, so the FakeIni must outlive every call made through it.
  ProfileRead Reader() {
    return [this](const std::string& key, const std::string& def) {
      auto it = values.find(Key(key));
      // The caller's default is used only when the key is absent; a key set to an empty string
      // returns the empty string.
      return it == values.end() ? def : it->second;
    };
  }
  // Setting the same key in another spelling replaces the earlier value, as "MainFont" replaces
  // "mainfont" further down.
  void Set(const std::string& k, const std::string& v) { values[Key(k)] = v; }
};

}  // namespace

TEST(ConfigSettings, EmptyFileGivesDefaults) {
  FakeIni ini;
  // With nothing stored, each field takes its default; MaxTouches -1 means no touch count has been
  // recorded, and a missing Level reads as "9".
  Settings s = ReadSettings(ini.Reader(), true);
  EXPECT_EQ(s.Color, 1);
  EXPECT_EQ(s.Saturation, 1);
  EXPECT_FALSE(s.Noisy);
  EXPECT_FALSE(s.Music1);
  EXPECT_FALSE(s.Music2);
  EXPECT_EQ(s.MainFont, "Bitstream Vera Serif");
  EXPECT_EQ(s.AutoCheck, 2);
  EXPECT_EQ(s.CheckCount, 2);
  EXPECT_TRUE(s.DelSetup);
  EXPECT_TRUE(s.Quotes);
  EXPECT_TRUE(s.Balloons);
  EXPECT_FALSE(s.Syncing);
  EXPECT_EQ(s.Touch, "");
  EXPECT_EQ(s.MaxTouches, -1);
  EXPECT_TRUE(IsFirstRunFile(ini.Reader()));
  EXPECT_EQ(ReadLevel(ini.Reader()), "9");
}

TEST(ConfigSettings, IntegerKeysGoodAndBad) {
  // A pointer to member lets one table cover several int fields; s.*c.field reads the field chosen
  // by the case.
  struct Case { const char* key; const char* value; int Settings::*field; int expected; };
  // Each key keeps values inside its own range: Color 1..10, Saturation up to 3, AutoCheck 1 or 3,
  // CheckCount 0..9. Anything else gives a fallback, and for CheckCount that fallback is 9, not
  // the empty-file default of 2.
  const Case cases[] = {
      {"Color", "7", &Settings::Color, 7},          {"Color", "10", &Settings::Color, 10},
      {"Color", "0", &Settings::Color, 1},          {"Color", "11", &Settings::Color, 1},
      {"Color", "x3", &Settings::Color, 1},         {"Color", "", &Settings::Color, 1},
      {"Saturation", "3", &Settings::Saturation, 3}, {"Saturation", "4", &Settings::Saturation, 1},
      {"Saturation", "-2", &Settings::Saturation, 1}, {"AutoCheck", "1", &Settings::AutoCheck, 1},
      {"AutoCheck", "3", &Settings::AutoCheck, 3},   {"AutoCheck", "7", &Settings::AutoCheck, 2},
      {"AutoCheck", "0", &Settings::AutoCheck, 2},   {"CheckCount", "0", &Settings::CheckCount, 0},
      {"CheckCount", "5", &Settings::CheckCount, 5}, {"CheckCount", "10", &Settings::CheckCount, 9},
      {"CheckCount", "-1", &Settings::CheckCount, 9}, {"CheckCount", "two", &Settings::CheckCount, 9},
      {"Checkcount", "4", &Settings::CheckCount, 4},  // written in this spelling by start-up
      {"MaxTouches", "10", &Settings::MaxTouches, 10}, {"MaxTouches", "abc", &Settings::MaxTouches, -1},
      {"maxtouches", "99999999999999", &Settings::MaxTouches, -1},
  };
  for (const Case& c : cases) {
    // A fresh file for each case keeps earlier keys from leaking into later ones.
    FakeIni ini;
    ini.Set(c.key, c.value);
    Settings s = ReadSettings(ini.Reader(), true);
    EXPECT_EQ(s.*c.field, c.expected) << c.key << "=" << c.value;
  }
}

TEST(ConfigSettings, FlagsAreTrueOnlyForExactlyOne) {
  struct Case { const char* key; bool Settings::*field; };
  const Case cases[] = {{"Noisy", &Settings::Noisy},       {"Music1", &Settings::Music1},
                        {"Music2", &Settings::Music2},     {"DelSetup", &Settings::DelSetup},
                        {"Quotes", &Settings::Quotes},     {"Balloons", &Settings::Balloons},
                        {"Syncing", &Settings::Syncing}};
  for (const Case& c : cases) {
    // Only the exact text "1" is true. An empty value is false even for DelSetup, Quotes and
    // Balloons, whose defaults are true, because a present key bypasses the default.
    for (const char* v : {"1", "0", "yes", "01", " 1", "true", ""}) {
      FakeIni ini;
      ini.Set(c.key, v);
      EXPECT_EQ(ReadSettings(ini.Reader(), true).*c.field, std::string(v) == "1") << c.key << "=" << v;
    }
  }
}

TEST(ConfigSettings, SyncingNeedsTheDropboxFolderAndFontFallsBack) {
  FakeIni ini;
  ini.Set("SYNCING", "1");
  ini.Set("mainfont", "Georgia");
  EXPECT_TRUE(ReadSettings(ini.Reader(), true).Syncing);
  // The second argument gates syncing: with it false, Syncing stays off even though the key holds
  // "1".
  EXPECT_FALSE(ReadSettings(ini.Reader(), false).Syncing);
  EXPECT_EQ(ReadSettings(ini.Reader(), true).MainFont, "Georgia");
  ini.Set("MainFont", "");
  // An empty font name falls back to the default font rather than being kept as empty.
  EXPECT_EQ(ReadSettings(ini.Reader(), true).MainFont, "Bitstream Vera Serif");
}

TEST(ConfigSettings, LevelIsOneDigitElseNine) {
  for (auto [value, expected] : std::vector<std::pair<std::string, std::string>>{
           {"0", "0"}, {"5", "5"}, {"9", "9"}, {"12", "9"}, {"", "9"}, {"a", "9"}, {"-1", "9"}}) {
    FakeIni ini;
    ini.Set("Level", value);
    // Only a single digit 0..9 is kept; longer strings, letters and signs all read as "9".
    EXPECT_EQ(ReadLevel(ini.Reader()), expected) << value;
  }
}

TEST(ConfigSettings, FirstRunBuiltIns) {
  // First-run settings differ from an empty file: CheckCount starts at 9 instead of 2, and the
  // font depends on the flag.
  Settings s = FirstRunSettings(false);
  EXPECT_EQ(s.MainFont, "Georgia");
  EXPECT_EQ(s.CheckCount, 9);
  EXPECT_EQ(s.AutoCheck, 2);
  EXPECT_TRUE(s.DelSetup && s.Quotes && s.Balloons);
  EXPECT_FALSE(s.Syncing || s.Noisy || s.Music1 || s.Music2);
  EXPECT_EQ(FirstRunSettings(true).MainFont, "Bitstream Vera Serif");
}

TEST(ConfigIdentity, NameAndPlaceRulesWhenRead) {
  struct Case { const char* first; const char* last; const char* place; bool complete; };
  // A name is 1 to 10 ASCII letters; a place is letters with single blanks only between words.
  const Case cases[] = {
      {"Mary", "Smith", "New York", true},
      {"Abcdefghij", "Smith", "Boston", true},     // 10 letters
      {"Abcdefghijk", "Smith", "Boston", false},   // 11 letters
      {"Mary2", "Smith", "Boston", false},         // a digit
      {"Mary", "O'Neil", "Boston", false},         // not a letter
      {"Mary", "Smith", " Boston", false},         // leading blank
      {"Mary", "Smith", "New  York", false},       // two blanks in a row
      {"Mary", "Smith", "Boston ", false},         // trailing blank
      {"Mary", "Smith", "", false},
      {"", "Smith", "Boston", false},
      {"Mary", "Sm\xE9th", "Boston", false},       // not ASCII
  };
  for (const Case& c : cases) {
    FakeIni ini;
    ini.Set("First", c.first);
    ini.Set("Last", c.last);
    ini.Set("Place", c.place);
    Identity who = ReadIdentity(ini.Reader());
    // A single failing field clears all three fields, not just the bad one.
    CompleteOrClear(who);
    if (c.complete) {
      EXPECT_EQ(who.First, c.first);
      EXPECT_EQ(who.Last, c.last);
      EXPECT_EQ(who.Place, c.place);
    } else {
      EXPECT_TRUE(who.First.empty() && who.Last.empty() && who.Place.empty()) << c.first << "/" << c.last << "/" << c.place;
    }
  }
  FakeIni ini;
  ini.Set("First", "Ann");
  // Any stored identity key is enough to stop the file counting as a first-run file.
  EXPECT_FALSE(IsFirstRunFile(ini.Reader()));
}

TEST(ConfigIdentity, Normalisation) {
  // Blanks are trimmed, the first letter upper-cased and the rest lower-cased; places also shrink
  // blank runs to one and capitalise each word.
  EXPECT_EQ(NormaliseName("mARY"), "Mary");
  EXPECT_EQ(NormaliseName("  smith "), "Smith");
  EXPECT_EQ(NormaliseName("x"), "X");
  EXPECT_EQ(NormalisePlace("new   york"), "New York");
  EXPECT_EQ(NormalisePlace(" sAN  jOSE "), "San Jose");
  EXPECT_EQ(NormalisePlace("BOSTON"), "Boston");
  EXPECT_EQ(NormalisePlace("   "), "");
}

TEST(ConfigIdentity, FieldCheck) {
  struct Case { const char* text; bool place; bool changed; const char* cleaned; const char* caption; };
  const Case cases[] = {
      {"Mary", false, false, "", ""},
      {"New York", true, false, "", ""},
      {"Ma3ry", false, true, "Mary", "Name (type just letters - nothing else!)"},
      {"New York", false, true, "NewYork", "Name (type just letters - nothing else!)"},
      {"St. Paul", true, true, "St Paul", "Place (type just letters or a space - nothing else!)"},
      {"a1 2b", true, true, "a b", "Place (type just letters or a space - nothing else!)"},
      {"xdamnx", false, true, "xx", "Name (keep it clean!)"},
      {"CrapDamn", false, true, "Crap", "Name (keep it clean!)"},  // first listed word first
      {"dam n", true, false, "", ""},
      {"crap9", true, true, "", "Place (keep it clean!)"},
  };
  for (const Case& c : cases) {
    FieldCheckResult r = CheckField(c.text, c.place);
    EXPECT_EQ(r.Changed, c.changed) << c.text;
    // Text and Caption are compared only for changed fields.
    if (c.changed) {
      EXPECT_EQ(r.Text, c.cleaned) << c.text;
      EXPECT_EQ(r.Caption, c.caption) << c.text;
    }
  }
}

namespace {
// Slots are indexed by character minus 'W', so 40 slots span 'W' (0) to '~' (39) and cover the
// letters a..z in between.
struct StateFixture : ::testing::Test {
  int32_t vars[40] = {};
  // 39 digits, which the state carries at positions 41..79, right after the set letter and the 40
  // variable slots.
  const std::string digits = "123456789012345678901234567890123456789";
  void SetUp() override {
    for (int k = 0; k < 40; ++k) vars[k] = 0;
    vars['s' - 'W'] = 85;   // points
    vars['w' - 'W'] = 99;
    vars['a' - 'W'] = 1;
    vars['z' - 'W'] = 199;
    vars['W' - 'W'] = 7;    // written, never restored
    // 500 is too large for its slot, so the composed state holds a blank there instead.
    vars['~' - 'W'] = 500;  // out of range: a blank
  }
};
}  // namespace

TEST_F(StateFixture, RoundTripRestoresPointsAndSet) {
  // The level and the student's names go into the composition, so the state decodes cleanly only
  // for that same level and student.
  std::string state = ComposeExerciseState('G', vars, "7", "Mary", "Smith", digits);
  ASSERT_GT(state.size(), 81u);
  EXPECT_EQ(state[0], 'G');
  EXPECT_EQ(state.substr(41, 39), digits);
  EXPECT_EQ(state[1 + ('~' - 'W')], ' ');

  int32_t back[40] = {};
  bool ok = false;
  EXPECT_EQ(DecodeExerciseState(state, back, "7", "Mary", "Smith", &ok), 'G');
  EXPECT_TRUE(ok);
  EXPECT_EQ(back['s' - 'W'], 85);
  EXPECT_EQ(back['w' - 'W'], 99);
  EXPECT_EQ(back['a' - 'W'], 1);
  EXPECT_EQ(back['z' - 'W'], 199);
  // Only a..z are restored; the 'W' slot is written out but comes back as 0.
  EXPECT_EQ(back['W' - 'W'], 0);  // outside "a".."z": left alone
  EXPECT_EQ(back['~' - 'W'], 0);
}

TEST_F(StateFixture, TamperedOrForeignStateRestoresSetButNoPoints) {
  std::string state = ComposeExerciseState('G', vars, "7", "Mary", "Smith", digits);
  std::string changedDigit = state;
  // Position 50 lies inside the digit block (41..79), so this changes one digit and leaves the
  // slots alone.
  changedDigit[50] = changedDigit[50] == '9' ? '8' : '9';
  std::string changedPoints = state;
  // A different character in the points slot; only the checksum can reveal the change.
  changedPoints[1 + ('s' - 'W')] = static_cast<char>(99 + 32);
  std::string changedSum = state;
  // The last character belongs to the checksum, so flipping it breaks the match with the rest.
  changedSum.back() = changedSum.back() == '0' ? '1' : '0';
  struct Case { std::string value, level, first, last; };
  const Case cases[] = {
      {changedDigit, "7", "Mary", "Smith"},
      {changedPoints, "7", "Mary", "Smith"},
      {changedSum, "7", "Mary", "Smith"},
      {state, "9", "Mary", "Smith"},   // another level
      {state, "7", "Ann", "Smith"},    // another student
      {state, "7", "Mary", "Smyth"},
      {state.substr(0, 81), "7", "Mary", "Smith"},  // too short to carry a checksum
      {state.substr(0, 80) + "12x4", "7", "Mary", "Smith"},
  };
  for (const Case& c : cases) {
    int32_t back[40] = {};
    // Points start at 5 so the test can see that a failed check leaves them as they were.
    back['s' - 'W'] = 5;
    bool ok = true;
    // The set letter at position 0 is still returned, so the set survives even when the points are
    // refused.
    EXPECT_EQ(DecodeExerciseState(c.value, back, c.level, c.first, c.last, &ok), 'G');
    EXPECT_FALSE(ok);
    EXPECT_EQ(back['s' - 'W'], 5);
  }
}

TEST(ConfigState, SetLetterRules) {
  int32_t vars[40] = {};
  bool ok = true;
  // 'S' is not accepted as a set letter and gives 0; an empty state gives 0 and clears ok.
  EXPECT_EQ(DecodeExerciseState("S" + std::string(100, '1'), vars, "9", "A", "B", &ok), 0);
  EXPECT_EQ(DecodeExerciseState("", vars, "9", "A", "B", &ok), 0);
  EXPECT_FALSE(ok);
  // A single "R" still yields its set letter; ok is not checked for this case.
  EXPECT_EQ(DecodeExerciseState("R", vars, "9", "A", "B", &ok), 'R');
  // No set: position 1 is a blank and the state still round-trips.
  std::string state = ComposeExerciseState(' ', vars, "9", "A", "B", "");
  EXPECT_EQ(state[0], ' ');
  EXPECT_EQ(DecodeExerciseState(state, vars, "9", "A", "B", &ok), 0);
  EXPECT_TRUE(ok);
}

TEST(ConfigState, ChecksumBasics) {
  // Strings shorter than two characters sum to 0, and swapping two characters changes the sum.
  EXPECT_EQ(ExerciseChecksum(""), 0);
  EXPECT_EQ(ExerciseChecksum("A"), 0);
  EXPECT_NE(ExerciseChecksum("AB"), ExerciseChecksum("BA"));
  // 5000 high bytes check that the sum stays within 0..9999999 and never goes negative.
  std::string big(5000, '\xE7');
  int32_t sum = ExerciseChecksum(big);
  EXPECT_GE(sum, 0);
  EXPECT_LT(sum, 10000000);
}

TEST(ConfigTouch, Decision) {
  struct Case { bool forced; int old, now; const char* touch; bool write; TouchAction action; };
  // A forced first run always asks and writes nothing. A count never recorded (-1) or changed (0
  // to 10) asks and writes the new count. Otherwise "0" and "1" choose the keyboard state, and any
  // other value asks.
  const Case cases[] = {
      {false, 0, 0, "0", false, TouchAction::KeyboardOff},
      {false, 0, 0, "1", false, TouchAction::KeyboardOn},
      {false, 0, 0, "", false, TouchAction::Ask},
      {false, 0, 0, "x", false, TouchAction::Ask},
      {false, -1, 0, "0", true, TouchAction::Ask},  // first time on this machine
      {false, 0, 10, "1", true, TouchAction::Ask},  // touch points changed
      {true, 0, 0, "0", false, TouchAction::Ask},   // first run
  };
  for (const Case& c : cases) {
    TouchDecision d = DecideTouch(c.forced, c.old, c.now, c.touch);
    EXPECT_EQ(d.WriteMaxTouches, c.write);
    EXPECT_EQ(d.Action, c.action);
  }
}

TEST(ConfigMisc, MenuTextsAndScoring) {
  EXPECT_EQ(NameMenuText("Mary", "Smith"), "&Name: Mary Smith...");
  EXPECT_EQ(SoundMenuText(true, false, true), "Sound &Effects: on off on...");
  EXPECT_EQ(ColorMenuText(3, 2), "&Color: Moderate Blue/Cream...");
  EXPECT_EQ(ColorMenuText(0, 3), "&Color: Deep Random...");
  EXPECT_EQ(QuotesMenuText(false), "&Quotes: Plain...");
  // Points reset only when the new level is higher; a lower or equal level keeps them.
  EXPECT_TRUE(LevelRaiseResetsPoints("5", "7"));
  EXPECT_FALSE(LevelRaiseResetsPoints("5", "3"));
  EXPECT_FALSE(LevelRaiseResetsPoints("5", "5"));
  bool run = false;
  // A count of 5 steps to 4 without a run; the other two cases report a run and restart the count
  // at 3 and 9.
  EXPECT_EQ(NextCheckCount(2, 5, &run), 4);
  EXPECT_FALSE(run);
  EXPECT_EQ(NextCheckCount(1, 1, &run), 3);
  EXPECT_TRUE(run);
  EXPECT_EQ(NextCheckCount(2, 0, &run), 9);
  EXPECT_TRUE(run);
}

TEST(ConfigScreens, GuideLines) {
  ScreenText guide = MenuBarGuide();
  ASSERT_EQ(guide.size(), 13u);
  EXPECT_EQ(guide[1].first, 6);
  EXPECT_EQ(guide[1].second, std::string(10, ' ') + "\xAA" "F\xBEI\xBEL\xBE" "E\xBE \x96 change exercise, print or capture screen, quit program.");
  EXPECT_EQ(WelcomeScreen()[0].second.substr(0, 5), "\xB5W\xBC" "e\xBC");
  EXPECT_EQ(HelloScreen("Mary", "Smith")[0].second, "\xB5" + LargeBold("Hello, Mary Smith!"));
}
