// The tutor's score view and e-mail score block, portable part.
//
// The score block is what the student pastes into an e-mail; Tallybet reads it back from the
// clipboard and must rebuild the same score lines, so its layout never changes: a heading, the
// teachers' note, the marker "==--==--==", the content of Score.qb with the first five bytes of
// every line written as two upper-case hexadecimal digits each, the marker again and the
// students' note. CR LF line ends throughout.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace qb {

inline constexpr const char* kScoreBlockMarker = "==--==--==";
// The marker's other accepted form when reading: ten 0xF7 bytes.
inline constexpr const char* kScoreBlockMarkerOther = "\xF7\xF7\xF7\xF7\xF7\xF7\xF7\xF7\xF7\xF7";
// Score.qb files of this size or more are not put into a block.
inline constexpr size_t kScoreBlockMaxFile = 1024 * 1024 - 1;

// "Dec 12, 2026" (month 1..12).
std::string BlockDate(int year, int month, int day);
// The content of Score.qb as it appears between the markers.
std::string ConvertScoreContent(const std::string& fileBytes);
// The whole block.
std::string BuildScoreBlock(const std::string& firstName, const std::string& lastName,
                            const std::string& date, const std::string& fileBytes);
// The question asked after the block went to the clipboard (with its example block).
std::string EmailInstructions();

// Reading a block back (Tallybet, from the clipboard). The text holds a marker.
bool HasScoreBlockMarker(const std::string& text);
enum class BlockScan { None, NoEnd, Found };
// Find the score block in clipboard text; on Found `block` holds the text between the
// markers (leading CR/LF removed).
BlockScan FindScoreBlock(const std::string& clip, std::string& block);
// Convert a block back into Score.qb text (hex pairs back to bytes, quotes of replies dropped,
// invalid lines dropped).
std::string ConvertScoreBlock(const std::string& block);

// The score view ("VIEW"): every usable line of Score.qb as text paragraphs per student, and the
// student's best level per exercise.
struct ScoreView {
  std::string Text;               // for edit box 200
  std::vector<std::string> Best;  // code + level, one per exercise (the student's own lines)
  bool Any = false;               // at least one usable line
};
// codes: the exercise codes of the catalogue; "LGM" and "LGT" are accepted besides them.
ScoreView BuildScoreView(const std::string& fileText, const std::string& firstName,
                         const std::string& lastName, const std::vector<std::string>& codes);
// The student's key in score lines: "LAST FIRST" in capitals (a-z only), 0xDD written as "-".
std::string StudentKey(const std::string& firstName, const std::string& lastName);
// A name in capitals shown with only its initials capital ("GREEN ANNA" -> "Green Anna").
std::string DisplayName(const std::string& name);
// Static 400: first + " " + last + "’s\nhighest level on each exercise".
std::string ViewNameLine(const std::string& firstName, const std::string& lastName);
// The caption explaining a selected "CODE" + level text, or "" when it explains nothing:
// title + "  -  done at level " + level.
std::string ExplainExercise(const std::string& selection, const std::vector<std::string>& codes,
                            const std::vector<std::string>& titles);

inline constexpr const char* kNoScoresText = "\r\n\r\n     I couldn\x92t find any scores.";

}  // namespace qb
