// Portable model of QB.ini, the student's identity, the exercise state and the start screens.
#include "tutor/engine/config.h"
#include "shared/core/text.h"

#include <climits>

namespace qb {

Settings Config;

// ---------------------------------------------------------------- settings

Settings FirstRunSettings(bool plainWine) {
  // Only the font and the check count differ from a default-constructed Settings; the font depends
  // on plainWine, and CheckCount 9 means the first check is nine steps away.
  Settings s;
  s.MainFont = plainWine ? kDefaultFace : "Georgia";
  s.CheckCount = 9;
  return s;
}

// Accepts an optional leading minus and then one to ten digits, nothing else; "-" alone, "", "+5"
// and "1 " fail. Values above INT_MAX fail even with the minus, so "-2147483648" is rejected and
// the lowest result is -INT_MAX. On failure value is left untouched.
bool ParseInt(const std::string& text, long long& value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && text[i] == '-') { negative = true; ++i; }
  if (i == text.size() || text.size() - i > 10) return false;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  if (v > INT_MAX) return false;
  value = negative ? -v : v;
  return true;
}

// A missing key yields def, while a present but unparsable or out-of-range value yields fallback;
// for CheckCount a missing key gives 2 but "12" gives 9.
int ReadRangedInt(const ProfileRead& read, const std::string& key, int def, int lo, int hi,
                  int fallback) {
  // A sentinel default tells a missing key from a present one.
  const std::string missing = "\x01";
  std::string text = read(key, missing);
  if (text == missing) return def;
  long long v = 0;
  if (!ParseInt(text, v) || v < lo || v > hi) return fallback;
  return static_cast<int>(v);
}

// Only the exact text "1" reads as true; any other stored value, such as "yes" or "", reads as
// false.
bool ReadFlag(const ProfileRead& read, const std::string& key, bool def) {
  return read(key, FlagText(def)) == "1";
}

std::string ReadLevel(const ProfileRead& read) {
  return LevelOrNine(read("Level", "9"));
}

// Anything but a single digit, including "" and "10", becomes "9".
std::string LevelOrNine(const std::string& level) {
  if (level.size() == 1 && level[0] >= '0' && level[0] <= '9') return level;
  return "9";
}

// Each field is read independently, so one bad entry falls back alone without affecting the
// others.
Settings ReadSettings(const ProfileRead& read, bool dropboxExists) {
  Settings s;
  s.Color = ReadRangedInt(read, "Color", 1, 1, 10, 1);
  s.Saturation = ReadRangedInt(read, "Saturation", 1, 1, 3, 1);
  s.Noisy = ReadFlag(read, "Noisy", false);
  s.Music1 = ReadFlag(read, "Music1", false);
  s.Music2 = ReadFlag(read, "Music2", false);
  s.MainFont = read("MainFont", kDefaultFace);
  // A key present but empty would otherwise leave the font with no face name.
  if (s.MainFont.empty()) s.MainFont = kDefaultFace;
  s.AutoCheck = ReadRangedInt(read, "AutoCheck", 2, 1, 3, 2);
  s.CheckCount = ReadRangedInt(read, "CheckCount", 2, 0, 9, 9);
  s.DelSetup = ReadFlag(read, "DelSetup", true);
  s.Quotes = ReadFlag(read, "Quotes", true);
  s.Balloons = ReadFlag(read, "Balloons", true);
  // Syncing stays off whenever dropboxExists is false, even if the file says "1".
  s.Syncing = ReadFlag(read, "Syncing", false) && dropboxExists;
  s.Touch = read("Touch", "");
  s.MaxTouches = ReadRangedInt(read, "MaxTouches", -1, -1, 1000000, -1);
  return s;
}

// A missing First key reads as "?", so a stored "?" also counts as a first run.
bool IsFirstRunFile(const ProfileRead& read) { return read("First", "?") == "?"; }

// ---------------------------------------------------------------- name and place

const char* const kRefusedWords[2] = {"DAMN", "CRAP"};

bool IsAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// ASCII only; bytes above 127 pass through unchanged.
static char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

bool IsValidName(const std::string& text) {
  if (text.empty() || text.size() > static_cast<size_t>(kNameLimit)) return false;
  for (unsigned char c : text)
    if (!IsAsciiLetter(c)) return false;
  return true;
}

// Blanks are allowed only singly and between letters, which is why text[i - 1] is always in range:
// a blank at position 0 was already rejected.
bool IsValidPlace(const std::string& text) {
  if (text.empty() || text.size() > static_cast<size_t>(kNameLimit)) return false;
  if (text.front() == ' ' || text.back() == ' ') return false;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = text[i];
    if (c == ' ') {
      if (text[i - 1] == ' ') return false;
    } else if (!IsAsciiLetter(c)) {
      return false;
    }
  }
  return true;
}


// Collapses each run of blanks to one blank; a single leading or trailing blank is kept, so
// callers trim separately.
static std::string WithoutDoubleBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
  return out;
}

// The first character is uppercased and every later one lowercased, so "mcDONALD" becomes
// "Mcdonald".
std::string NormaliseName(const std::string& text) {
  std::string s = TrimBlanks(text);
  for (size_t i = 0; i < s.size(); ++i) s[i] = i == 0 ? UpperAscii(s[i]) : Lower(s[i]);
  return s;
}

// Each word is capitalised after blanks are collapsed and trimmed: "  new   york " becomes "New
// York".
std::string NormalisePlace(const std::string& text) {
  std::string s = TrimBlanks(WithoutDoubleBlanks(text));
  for (size_t i = 0; i < s.size(); ++i) s[i] = (i == 0 || s[i - 1] == ' ') ? UpperAscii(s[i]) : Lower(s[i]);
  return s;
}

// Each invalid field is cleared on its own; CompleteOrClear can then drop a partly valid identity.
Identity ReadIdentity(const ProfileRead& read) {
  Identity who;
  who.First = read("First", "");
  who.Last = read("Last", "");
  who.Place = read("Place", "");
  if (!IsValidName(who.First)) who.First.clear();
  if (!IsValidName(who.Last)) who.Last.clear();
  if (!IsValidPlace(who.Place)) who.Place.clear();
  return who;
}

// An identity with any empty field is replaced whole by a default one, so the three fields are
// either all set or all empty.
void CompleteOrClear(Identity& who) {
  if (who.First.empty() || who.Last.empty() || who.Place.empty()) who = Identity{};
}

// Returns the default-constructed result when the text has only allowed characters and no refused
// word. Otherwise the first refused word found (in array order) has its first occurrence removed,
// and every disallowed character is dropped. Uppercasing keeps the length, so the position found
// in upper is valid in text. Example: "Damn Joe" as a name finds DAMN at 0, leaves " Joe", drops
// the blank and gives "Joe" with caption "Name (keep it clean!)".
FieldCheckResult CheckField(const std::string& text, bool place) {
  FieldCheckResult r;
  bool onlyAllowed = true;
  for (unsigned char c : text)
    if (!IsAsciiLetter(c) && !(place && c == ' ')) onlyAllowed = false;
  std::string upper;
  for (char c : text) upper += UpperAscii(c);
  size_t found = std::string::npos;
  for (const char* word : kRefusedWords) {
    found = upper.find(word);
    if (found != std::string::npos) break;
  }
  if (onlyAllowed && found == std::string::npos) return r;

  r.Changed = true;
  std::string cleaned = text;
  r.Caption = place ? "Place" : "Name";
  if (found != std::string::npos) {
    r.Caption += " (keep it clean!)";
    // Both refused words are four letters long.
    cleaned.erase(found, 4);
  } else {
    r.Caption += " (type just letters ";
    if (place) r.Caption += "or a space ";
    r.Caption += "- nothing else!)";
  }
  std::string kept;
  for (unsigned char c : cleaned)
    if (IsAsciiLetter(c) || (place && c == ' ')) kept += static_cast<char>(c);
  r.Text = WithoutDoubleBlanks(kept);
  return r;
}

// ---------------------------------------------------------------- exercise state

// Multipliers and modulus of the state checksum (fixed: the same for writing and reading).
static constexpr int64_t kSumFirst = 37, kSumSecond = 11, kSumModulus = 9999991;

// For each adjacent pair it adds 37 times the later byte, 11 times the earlier byte and the later
// byte's 1-based position, reducing modulo 9999991 each step. For "AB" that is 66*37 + 65*11 + 2 =
// 3159. Texts shorter than two bytes give 0.
int32_t ExerciseChecksum(const std::string& text) {
  if (text.size() < 2) return 0;
  int64_t sum = 0;
  for (size_t i = 2; i <= text.size(); ++i) {
    int64_t here = static_cast<unsigned char>(text[i - 1]);
    int64_t before = static_cast<unsigned char>(text[i - 2]);
    sum = (sum + here * kSumFirst + before * kSumSecond + static_cast<int64_t>(i)) % kSumModulus;
  }
  return static_cast<int32_t>(sum);
}

// Builds an 80-character body: one set letter or a blank, 40 variable characters and 39 digits,
// followed by the decimal checksum. The level and both names enter the checksum but are not
// stored, so a state only validates for the same student and level. vars must hold at least 40
// values.
std::string ComposeExerciseState(char set, const int32_t* vars, const std::string& level,
                                 const std::string& first, const std::string& last,
                                 const std::string& digits) {
  std::string s;
  s += (set >= 'A' && set <= 'R') ? set : ' ';
  for (int k = 0; k < 40; ++k) {
    int32_t v = vars[k];
    // A value v in 1..199 is stored as the byte v + 32 (33..231); any other value becomes a blank,
    // which decoding treats as unset.
    s += (v >= 1 && v <= 199) ? static_cast<char>(v + 32) : ' ';
  }
  for (int k = 0; k < 39; ++k) {
    // Missing digits are padded with '0', and non-digits are replaced by '0'.
    char d = k < static_cast<int>(digits.size()) ? digits[k] : '0';
    s += (d >= '0' && d <= '9') ? d : '0';
  }
  s += std::to_string(ExerciseChecksum(s + level + first + last));
  return s;
}

// The set letter is returned even when the checksum fails, and then no variable is changed. Only
// vars[10..35] are restored; a blank or out-of-range byte leaves that variable as it was.
// pointsRestored may be null.
char DecodeExerciseState(const std::string& value, int32_t* vars, const std::string& level,
                         const std::string& first, const std::string& last, bool* pointsRestored) {
  char set = 0;
  if (!value.empty() && value[0] >= 'A' && value[0] <= 'R') set = value[0];
  bool ok = false;
  // The body is 80 characters, so only a value longer than 81 characters has its tail checked.
  if (value.size() > 81) {
    long long stored = 0;
    std::string tail = value.substr(80);
    // ParseInt accepts a minus sign, so the extra test keeps a negative tail from being accepted.
    if (ParseInt(tail, stored) && tail[0] != '-' &&
        stored == ExerciseChecksum(value.substr(0, 80) + level + first + last)) {
      ok = true;
      // Positions 12..37 hold "a".."z", which are vars[10..35].
      for (int k = 10; k <= 35; ++k) {
        int code = static_cast<unsigned char>(value[1 + k]);
        if (code >= 33 && code <= 231) vars[k] = code - 32;
      }
    }
  }
  if (pointsRestored) *pointsRestored = ok;
  return set;
}

// ---------------------------------------------------------------- touch check

const char* const kTouchQuestion =
    "Quibbet has an optional built-in onscreen keyboard, which is especially intended for "
    "touchscreens. Here are some touchscreen suggestions:\n\n"
    "* For multiple-choice options, slide your finger on the screen to highlight your choice, "
    "and then release.\n"
    "* Long-press to bring up menu options.\n"
    "* With a tablet, try portrait mode (high and skinny).\n\n"
    "Do you want to use Quibbet's built-in onscreen keyboard? You can click it with your mouse "
    "even if you don't have a touchscreen. You can use the OPTIONS menu to change your choice later.";

// The question is skipped only when not forced, the touch count is unchanged and the stored choice
// starts with '0' or '1'; a changed count always asks again and also marks the new count for
// writing.
TouchDecision DecideTouch(bool forced, int oldTouches, int nowTouches, const std::string& touch) {
  TouchDecision d;
  d.WriteMaxTouches = oldTouches != nowTouches;
  d.Action = TouchAction::Ask;
  if (!forced && oldTouches == nowTouches && !touch.empty()) {
    if (touch[0] == '0') d.Action = TouchAction::KeyboardOff;
    else if (touch[0] == '1') d.Action = TouchAction::KeyboardOn;
  }
  return d;
}

// Counts down once per call; when the count reaches zero or less, a check runs and the count
// restarts at 3 for autoCheck 1, otherwise at 9. Example: checkCount 1 with autoCheck 2 returns 9
// and sets the flag. runCheck may be null.
int NextCheckCount(int autoCheck, int checkCount, bool* runCheck) {
  bool run = false;
  int count = checkCount - 1;
  if (count <= 0) {
    run = true;
    count = autoCheck == 1 ? 3 : 9;
  }
  if (runCheck) *runCheck = run;
  return count;
}

// ---------------------------------------------------------------- screens

static const std::string kCentreMark = "\xB5";

// Appends the marker byte after every character, doubling the length; Bold does the same with its
// own marker, and an empty text stays empty.
std::string LargeBold(const std::string& text) {
  std::string out;
  for (char c : text) { out += c; out += '\xBC'; }
  return out;
}

std::string Bold(const std::string& text) {
  std::string out;
  for (char c : text) { out += c; out += '\xBE'; }
  return out;
}

// Each screen is a list of row numbers and texts, with the centre mark prefixed to every centred
// line.
ScreenText WelcomeScreen() {
  return {{1, kCentreMark + LargeBold("Welcome to Quibbet!")},
          {4, kCentreMark + "Quibbet is a program to help you learn logic;"},
          {5, kCentreMark + "I hope you enjoy it."},
          {6, kCentreMark + "Before we can do logic, I need to get your name."}};
}

ScreenText HelloScreen(const std::string& first, const std::string& last) {
  return {{1, kCentreMark + LargeBold("Hello, " + first + " " + last + "!")},
          {4, kCentreMark + "I\x92m from Michigan. Where are you from?"}};
}

ScreenText SoundScreen() {
  return {{1, kCentreMark + LargeBold("Sound Effects")},
          {4, kCentreMark + "The sound effects are entertaining. But you should"},
          {5, kCentreMark + "keep them low enough that they don\x92t disturb others."}};
}

ScreenText ScoringScreen() {
  return {{1, kCentreMark + LargeBold("Set Scoring Level")},
          {4, kCentreMark + "I suggest level 9."}};
}

ScreenText MenuBarGuide() {
  // Ten blanks and a marker byte make the left margin for the menu-bar entries.
  const std::string indent = std::string(10, ' ') + "\xAA";
  return {
      {3, kCentreMark + LargeBold("Quibbet\x92s Menu Bar")},
      {6, indent + Bold("FILE") + " \x96 change exercise, print or capture screen, quit program."},
      {7, indent + Bold("OPTIONS") + " \x96 change name, place, scoring, colors, font, sounds."},
      {8, indent + Bold("TOOLS") + " \x96 view or e-mail or copy scores, update program."},
      {9, indent + Bold("HELP") + " \x96 help info, supplements, news, about-box (with Web links)."},
      {11, indent + "Icons on the right may include " + Bold("GETANS") + " (give you the answer),"},
      {12, indent + Bold("DOPROB") + " (finish the problem), " + Bold("REPEAT") + " (do the problem again),"},
      {13, indent + "or " + Bold("INFO") + " (display logic rules)."},
      {16, kCentreMark + "If you are new to Quibbet, I suggest you"},
      {17, kCentreMark + "read the beginning of the help information"},
      {18, kCentreMark + "(click F1). Read down to, but not including,"},
      {19, kCentreMark + "\x93Set A \x96 Syllogistic Translations.\x94"},
      {23, kCentreMark + " Use \x93" "File\x94 (on menu bar) to load an exercise set."},
  };
}

// ---------------------------------------------------------------- menu texts

static const char* OnOff(bool on) { return on ? "on" : "off"; }

std::string NameMenuText(const std::string& first, const std::string& last) {
  return "&Name: " + first + " " + last + "...";
}
std::string PlaceMenuText(const std::string& place) { return "&Place: " + place + "..."; }
std::string LevelMenuText(const std::string& level) { return "&Scoring level: " + level + "..."; }
// The three states appear in the order noisy, music1, music2.
std::string SoundMenuText(bool noisy, bool music1, bool music2) {
  return std::string("Sound &Effects: ") + OnOff(noisy) + (music1 ? " on " : " off ") + OnOff(music2) + "...";
}
std::string FontMenuText(const std::string& face) { return "&Font: " + face + "..."; }

std::string SchemeName(int scheme) {
  static const char* const names[10] = {"Aqua/Rose",    "Rose/Aqua",    "Blue/Cream", "Cream/Blue",
                                        "Lime/Magenta", "Magenta/Lime", "Gray/White", "White/Gray",
                                        "White/White",  "Random"};
  // Numbers outside 1..10 give "Random", the same as scheme 10.
  return (scheme >= 1 && scheme <= 10) ? names[scheme - 1] : "Random";
}

std::string SaturationWord(int saturation) {
  switch (saturation) {
    case 2: return "Moderate";
    case 3: return "Deep";
    // Any value but 2 or 3, including out-of-range ones, reads as Pastel.
    default: return "Pastel";
  }
}

std::string ColorMenuText(int scheme, int saturation) {
  return "&Color: " + SaturationWord(saturation) + " " + SchemeName(scheme) + "...";
}
std::string QuotesMenuText(bool fancy) { return std::string("&Quotes: ") + (fancy ? "Fancy" : "Plain") + "..."; }
std::string BalloonsMenuText(bool on) { return std::string("&Help balloons: ") + OnOff(on); }
std::string KeyboardMenuText(bool on) { return std::string("&Onscreen keyboard: ") + OnOff(on); }

// Both levels go through LevelOrNine first, so an invalid level counts as 9. A move from "3" to
// "9" returns true, but a move from "9" to "x" returns false.
bool LevelRaiseResetsPoints(const std::string& oldLevel, const std::string& newLevel) {
  return LevelOrNine(newLevel)[0] > LevelOrNine(oldLevel)[0];
}

std::string StartQuestion(const std::string& first, const std::string& last) {
  return first + " " + last + " was the last to use Quibbet. Is this you?";
}

}  // namespace qb
