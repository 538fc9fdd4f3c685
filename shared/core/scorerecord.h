// The score record: one line of a student's Score.qb, written by the tutor when an exercise is
// completed and checked by Tallybet before it records a level.
//
// Layout (1-based byte positions): 1-4 check characters, 5 salt, 6 a blank, then
// LAST FIRST CODE+LEVEL, e.g. "KQBDM GREEN ANNA AEM5". Check character k is
// kScoreCheckBase + v, where v starts at byte 5 and, for every byte i from 6 to the end, becomes
// (byte[i-1] / kScoreCheckDivisor[k] + v + byte[i]) % kScoreCheckModulus[k].
//
// These constants are the record format itself: every Score.qb ever written and both programs
// (tutor and Tallybet) depend on them. They must never change, and never independently.
#pragma once
#include <cstdint>
#include <string>

namespace qb {

constexpr unsigned char kScoreCheckBase = 65;          // 'A': check and salt characters are A..Z
constexpr int kScoreSaltRange = 26;                    // salt = base + random mod 26
constexpr unsigned char kScoreCheckDivisor[4] = {2, 3, 5, 7};
constexpr unsigned char kScoreCheckModulus[4] = {26, 25, 23, 21};

// Score lines Tallybet considers: 11 to 40 bytes.
constexpr int kScoreLineMin = 11, kScoreLineMax = 40;

// Check character k (0..3) of a record whose bytes 5.. are filled in (record.size() >= 5).
unsigned char ScoreCheckChar(const std::string& record, int k);

// The integrity test: true when bytes 1-4 equal the check characters computed from byte 5 on.
// Lines shorter than 6 bytes never pass.
bool ScoreRecordPasses(const std::string& line);

// Build a signed record (without line end): six blanks, UPPER(last), " ", UPPER(first), " ",
// code, level; every 0xDD byte becomes "-"; byte 5 := the salt drawn from `random` (any value,
// reduced to the salt range); bytes 1-4 := the check characters. Upper-casing touches a-z only.
std::string MakeScoreRecord(const std::string& last, const std::string& first,
                            const std::string& code, char level, int32_t random);

// Recompute bytes 1-4 of a record of at least 6 bytes in place (byte 5 kept).
void SignScoreRecord(std::string& record);

}  // namespace qb
