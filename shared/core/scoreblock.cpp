/*
 * Turns a student's Score.qb into the e-mail score block and back, and builds the tutor's score
 * view and exercise captions. BuildScoreBlock wraps ConvertScoreContent's output between two
 * markers; FindScoreBlock later cuts that text out of clipboard text and ConvertScoreBlock
 * restores the lines, so the two conversions must stay exact inverses. BuildScoreView and
 * ExplainExercise split score lines into name, code and one level digit and match codes against
 * the catalogue they are given.
 */
#include "shared/core/scoreblock.h"
#include "shared/core/text.h"

#include <algorithm>

namespace qb {

std::string BlockDate(int year, int month, int day) {
  static const char* names[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (month < 1 || month > 12) month = 1;
  return std::string(names[month - 1]) + " " + std::to_string(day) + ", " + std::to_string(year);
}

std::string ConvertScoreContent(const std::string& fileBytes) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  out.reserve(fileBytes.size() * 2);
  // column counts bytes since the last line end, so each line's first five bytes become ten hex
  // digits: "KQBDM GREEN" turns into "4B5142444D GREEN".
  int column = 0;
  for (unsigned char c : fileBytes) {
    // CR and LF pass through and reset the column, so every line, however it ends, gets its own
    // five encoded bytes.
    if (c == '\r' || c == '\n') {
      out += static_cast<char>(c);
      column = 0;
      continue;
    }
    if (column < 5) {
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
    ++column;
  }
  return out;
}

std::string BuildScoreBlock(const std::string& firstName, const std::string& lastName,
                            const std::string& date, const std::string& fileBytes) {
  std::string block = "\r\n";
  block += "Quibbet scores from " + firstName + " " + lastName + " (" + date + ").\r\n";
  block += "\r\n";
  block += "Teachers: To process the scores, start Tallybet; then\r\n";
  block += "highlight the whole e-mail (or hit Ctrl-A), or at\r\n";
  block += "least highlight the dashed lines and everything in\r\n";
  block += "between, and then just click COPY (or hit Ctrl-C).\r\n";
  block += "\r\n";
  block += std::string(kScoreBlockMarker) + "\r\n";
  block += ConvertScoreContent(fileBytes);
  // A file whose last line lacks its end would put the closing marker on that line.
  if (!fileBytes.empty() && fileBytes.back() != '\n' && fileBytes.back() != '\r') block += "\r\n";
  block += std::string(kScoreBlockMarker) + "\r\n";
  block += "\r\n";
  block += "Students: Don't delete or tamper with any\r\n";
  block += "part of what you pasted!\r\n";
  block += "\r\n";
  return block;
}

std::string EmailInstructions() {
  return "If your teacher has agreed to receive scores by e-mail:\n\n"
         "(1)  Send an e-mail to your teacher.\n"
         "(2)  Use \"Quibbet Scores\" for the SUBJECT (RE:) line.\n"
         "(3)  In the body of the e-mail, click PASTE (Ctrl-V).\n"
         "(4)  Don't delete any part of what you pasted.\n\n"
         "Here's an example of pasted score data:\n\n"
         "     " + std::string(kScoreBlockMarker) + "\n"
         "     4B52514E5A GREEN ANNA AEM9\n"
         "     5144484C4D GREEN ANNA BF9\n"
         "     " + kScoreBlockMarker +
         "\n\nThe initial code confirms the score's authenticity. Don't tamper with score data! "
         "And don't put more than one group of score data into any one e-mail!\n\n"
         "Did this paste correctly into the e-mail?";
}

std::string StudentKey(const std::string& firstName, const std::string& lastName) {
  std::string key = lastName + " " + firstName;
  for (char& c : key) {
    c = UpperAscii(c);
    // The same 0xDD replacement as MakeScoreRecord, so the key equals the name part of the
    // student's own records.
    if (static_cast<unsigned char>(c) == 0xDD) c = '-';
  }
  return key;
}

std::string DisplayName(const std::string& name) {
  std::string out = name;
  // Only A-Z right after a non-blank is lowered; the first byte and bytes after a blank keep their
  // case.
  for (size_t i = 1; i < out.size(); ++i)
    if (out[i] >= 'A' && out[i] <= 'Z' && out[i - 1] != ' ') out[i] = static_cast<char>(out[i] + 32);
  return out;
}

std::string ViewNameLine(const std::string& firstName, const std::string& lastName) {
  return firstName + " " + lastName + "\x92s\nhighest level on each exercise";
}

ScoreView BuildScoreView(const std::string& fileText, const std::string& firstName,
                         const std::string& lastName, const std::vector<std::string>& codes) {
  ScoreView view;
  const std::string key = StudentKey(firstName, lastName);
  std::string previousName;
  bool first = true;
  size_t pos = 0;
  // Lines end at CR, LF or CR LF; a last line without one runs to the end of the text, and the
  // pass at pos equal to the size reads nothing and ends the loop.
  while (pos <= fileText.size()) {
    size_t end = fileText.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = fileText.size();
    std::string line = fileText.substr(pos, end - pos);
    if (end < fileText.size() && fileText[end] == '\r' && end + 1 < fileText.size() && fileText[end + 1] == '\n') ++end;
    pos = end + 1;
    if (line.empty()) continue;
    // Skips the check characters, salt and blank; the last blank then splits "KQBDM GREEN ANNA
    // AEM5" into name "GREEN ANNA", code "AEM" and level '5'.
    std::string rest = line.size() > 6 ? line.substr(6) : std::string();
    size_t blank = rest.rfind(' ');
    std::string name = blank == std::string::npos ? std::string() : rest.substr(0, blank);
    std::string tail = blank == std::string::npos ? rest : rest.substr(blank + 1);
    std::string code = tail.size() < 2 ? std::string("XX") : tail.substr(0, tail.size() - 1);
    char level = tail.empty() ? '\0' : tail.back();
    bool known = code == "LGM" || code == "LGT" || std::find(codes.begin(), codes.end(), code) != codes.end();
    if (!known || level < '1' || level > '9') continue;
    view.Any = true;
    if (name == key) {
      // An entry of equal length with the same code prefix is the same exercise; only the level
      // digit differs, so the string comparison keeps the higher level.
      auto it = std::find_if(view.Best.begin(), view.Best.end(), [&](const std::string& e) {
        return e.size() == tail.size() && e.compare(0, code.size(), code) == 0;
      });
      if (it == view.Best.end()) view.Best.push_back(tail);
      else if (tail > *it) *it = tail;
    }
    // Consecutive lines of one name join with blanks; a new name starts a paragraph after a blank
    // line.
    if (first || name != previousName) {
      if (!view.Text.empty()) view.Text += "\r\n\r\n";
      view.Text += DisplayName(name) + ": " + tail;
    } else {
      view.Text += " " + tail;
    }
    previousName = name;
    first = false;
  }
  if (!view.Any) view.Text = kNoScoresText;
  return view;
}

std::string ExplainExercise(const std::string& selection, const std::vector<std::string>& codes,
                            const std::vector<std::string>& titles) {
  size_t b = selection.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = selection.find_last_not_of(" \t\r\n");
  std::string s = selection.substr(b, e - b + 1);
  // After trimming, the selection must be a code plus one digit; level 0 passes here though the
  // view skips it.
  if (s.size() < 2 || s.back() < '0' || s.back() > '9') return "";
  std::string code = s.substr(0, s.size() - 1);
  // Codes and titles pair by index, up to the shorter list; the first matching code wins.
  for (size_t i = 0; i < codes.size() && i < titles.size(); ++i)
    if (codes[i] == code) return titles[i] + "  -  done at level " + s.back();
  return "";
}

// ---------------------------------------------------------------- reading a block back

static size_t FindMarker(const std::string& text, size_t from, size_t& length) {
  static const std::string marker = kScoreBlockMarker, other = kScoreBlockMarkerOther;
  length = marker.size();
  // The plain marker is sought first over the whole rest of the text and the other form only when
  // it is absent; both are ten bytes, so length fits either.
  size_t at = text.find(marker, from);
  if (at == std::string::npos) at = text.find(other, from);
  return at;
}

bool HasScoreBlockMarker(const std::string& text) {
  size_t length = 0;
  return FindMarker(text, 0, length) != std::string::npos;
}

BlockScan FindScoreBlock(const std::string& clip, std::string& block) {
  size_t length = 0;
  size_t start = FindMarker(clip, 0, length);
  if (start == std::string::npos) return BlockScan::None;
  // Skips the marker and one byte more, normally the CR of its CR LF; the leftover LF goes with
  // the lead strip below, and min keeps from inside the text.
  size_t from = std::min(clip.size(), start + length + 1);
  size_t end = FindMarker(clip, from, length);
  if (end == std::string::npos) return BlockScan::NoEnd;
  block = clip.substr(from, end - from);
  size_t lead = block.find_first_not_of("\r\n");
  block = lead == std::string::npos ? "" : block.substr(lead);
  return BlockScan::Found;
}

static int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string ConvertScoreBlock(const std::string& block) {
  std::string out;
  size_t pos = 0;
  const size_t n = block.size();
  while (pos < n) {
    size_t end = block.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = n;
    size_t p = pos;
    while (p < end && (block[p] == ' ' || block[p] == '>')) ++p;
    bool valid = n - p >= 18 && end - p >= 10;
    // A line must open with ten upper-case hex digits, as ConvertScoreContent writes them; others
    // are dropped.
    for (size_t i = 0; valid && i < 10; ++i) valid = HexValue(block[p + i]) >= 0;
    if (valid) {
      std::string line;
      for (size_t i = 0; i < 10; i += 2) {
        int code = HexValue(block[p + i]) * 16 + HexValue(block[p + i + 1]);
        line += code == 0 ? '!' : static_cast<char>(code);
      }
      line += block.substr(p + 10, end - p - 10);
      while (!line.empty() && line.back() == ' ') line.pop_back();
      out += line + "\r\n";
    }
    pos = end;
    if (pos < n && block[pos] == '\r') ++pos;
    if (pos < n && block[pos] == '\n') ++pos;
  }
  while (!out.empty() && (out.back() == ' ')) out.pop_back();
  return out;
}

}  // namespace qb
