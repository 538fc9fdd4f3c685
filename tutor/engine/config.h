// The tutor's settings file QB.ini as a portable model: every key with its default, range and
// fallback; the saved exercise state with its checksum; the rules for
// the student's name and place; the first-run and menu-bar guide screens; the menu texts that
// show the current settings. No file access here: reads and writes go through two callables,
// so that the Win32 side binds them to the profile routines and the tests to a map.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shared/core/version.h"

namespace qb {

constexpr const char* kIniFileName = "QB.ini";
constexpr const char* kIniSection = "Quibbet";
constexpr const char* kVersionStamp = QB_RELEASE_STAMP;
constexpr const char* kDefaultFace = "Bitstream Vera Serif";
constexpr int kNameLimit = 10;  // characters in a name or place field

// Read a key with a default (keys match without regard to case); write a key.
using ProfileRead = std::function<std::string(const std::string& key, const std::string& def)>;
using ProfileWrite = std::function<void(const std::string& key, const std::string& value)>;

// ---------------------------------------------------------------- settings
struct Settings {
  int Color = 1;                        // colour scheme 1..10
  int Saturation = 1;                   // 1 pastel, 2 moderate, 3 deep
  bool Noisy = false;                   // sounds on errors
  bool Music1 = false;                  // music when an exercise is completed
  bool Music2 = false;                  // music when the program starts
  std::string MainFont = kDefaultFace;  // face of the main screen font
  int AutoCheck = 2;                    // 1 every third start, 2 every ninth, 3 never
  int CheckCount = 2;                   // starts left until the next automatic check
  bool DelSetup = true;                 // delete QBSetup.exe after an update
  bool Quotes = true;                   // fancy (curly) quotes
  bool Balloons = true;                 // help balloons
  bool Syncing = false;                 // cloud sync
  std::string Touch;                    // "0", "1" or empty (not asked yet)
  int MaxTouches = -1;                  // touch points reported last time
};
// The settings of this run.
extern Settings Config;

// Built-in values of a first run (nothing read): main face "Georgia", or the default face
// under a plain Wine layer; CheckCount 9.
Settings FirstRunSettings(bool plainWine);
// Read every key of a normal start with its default and fallback. dropboxExists=false forces
// Syncing off.
Settings ReadSettings(const ProfileRead& read, bool dropboxExists);

// Strict decimal integer ("-" allowed, nothing else); false for empty, junk or overflow.
bool ParseInt(const std::string& text, long long& value);
// Integer key in lo..hi; missing keys give def, invalid or outside values give fallback.
int ReadRangedInt(const ProfileRead& read, const std::string& key, int def, int lo, int hi, int fallback);
// Flag: true only when the value is exactly "1".
bool ReadFlag(const ProfileRead& read, const std::string& key, bool def);
// Level digit "0".."9"; anything else "9".
std::string ReadLevel(const ProfileRead& read);
inline const char* FlagText(bool on) { return on ? "1" : "0"; }

// First-run test: "First" read with the default "?" gives "?" (no settings file yet).
bool IsFirstRunFile(const ProfileRead& read);

// ---------------------------------------------------------------- name and place
bool IsAsciiLetter(unsigned char c);
// 1..10 ASCII letters.
bool IsValidName(const std::string& text);
// 1..10 characters, letters and single blanks, no blank at either end.
bool IsValidPlace(const std::string& text);
// Trimmed; first letter capital, the others small.
std::string NormaliseName(const std::string& text);
// Double blanks removed, trimmed; first letter and every letter after a blank capital, the
// others small.
std::string NormalisePlace(const std::string& text);

// The student read from the file: a value breaking its rule reads as empty.
struct Identity { std::string First, Last, Place; };
Identity ReadIdentity(const ProfileRead& read);
// If any of the three is empty, all three are cleared.
void CompleteOrClear(Identity& who);

// Field check after every change of a name or place field.
struct FieldCheckResult {
  bool Changed = false;  // false: the text is fine and nothing happens
  std::string Text;      // the cleaned text (only when Changed)
  std::string Caption;   // the dialog caption (only when Changed)
};
FieldCheckResult CheckField(const std::string& text, bool place);
// The two four-letter words the field check refuses, in search order.
extern const char* const kRefusedWords[2];

// ---------------------------------------------------------------- exercise state
// Checksum of the 80 state characters followed by level, first and last name.
int32_t ExerciseChecksum(const std::string& text);
// vars: the 40 integer variables "W".."~" in character order; digits: 39 decimal digits.
std::string ComposeExerciseState(char set, const int32_t* vars, const std::string& level,
                                 const std::string& first, const std::string& last,
                                 const std::string& digits);
// Reading: returns the set letter ("A".."R") or 0 when none; when the checksum holds, the
// variables "a".."z" (vars[10..35]) take the stored values. pointsRestored tells which.
char DecodeExerciseState(const std::string& value, int32_t* vars, const std::string& level,
                         const std::string& first, const std::string& last, bool* pointsRestored);
// The same on the engine's state (CurrentSet, IntVar, StrVar "s", "n", "l").
std::string SaveExerciseState();
bool RestoreExerciseState(const std::string& value);

// ---------------------------------------------------------------- touch check
enum class TouchAction { KeyboardOff, KeyboardOn, Ask };
struct TouchDecision {
  bool WriteMaxTouches = false;  // write "MaxTouches" = now
  TouchAction Action = TouchAction::Ask;
};
TouchDecision DecideTouch(bool forced, int oldTouches, int nowTouches, const std::string& touch);
extern const char* const kTouchQuestion;

// ---------------------------------------------------------------- automatic update count
// Step of the start-up count; returns the new CheckCount and whether the quiet check runs.
int NextCheckCount(int autoCheck, int checkCount, bool* runCheck);

// ---------------------------------------------------------------- screens
// Lines of a screen written directly: (line number, text).
using ScreenText = std::vector<std::pair<int, std::string>>;
// Every character followed by 0xBC (large bold).
std::string LargeBold(const std::string& text);
// Every character followed by 0xBE (bold).
std::string Bold(const std::string& text);
ScreenText WelcomeScreen();
ScreenText HelloScreen(const std::string& first, const std::string& last);
ScreenText SoundScreen();
ScreenText ScoringScreen();
ScreenText MenuBarGuide();

// ---------------------------------------------------------------- menu texts
std::string NameMenuText(const std::string& first, const std::string& last);  // 301
std::string PlaceMenuText(const std::string& place);                          // 303
std::string LevelMenuText(const std::string& level);                          // 304
std::string SoundMenuText(bool noisy, bool music1, bool music2);              // 305
std::string FontMenuText(const std::string& face);                            // 310
std::string ColorMenuText(int scheme, int saturation);                        // 311
std::string QuotesMenuText(bool fancy);                                       // 312
std::string BalloonsMenuText(bool on);                                        // 313
std::string KeyboardMenuText(bool on);                                        // 315
// Scheme names 1..10 ("Random" for any other value); saturation words "Pastel" etc.
std::string SchemeName(int scheme);
std::string SaturationWord(int saturation);

// Scoring: raising the level resets the points of the current exercise.
bool LevelRaiseResetsPoints(const std::string& oldLevel, const std::string& newLevel);
// A level digit as shown and stored: a value outside "0".."9" counts as "9".
std::string LevelOrNine(const std::string& level);

// Start dialog text for a known student.
std::string StartQuestion(const std::string& first, const std::string& last);

}  // namespace qb
