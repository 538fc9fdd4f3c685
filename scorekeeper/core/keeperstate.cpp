// Tallybet's core state, its one reset, the outside-world hooks and small helpers.
#include "scorekeeper/core/keeperstate.h"

#include <algorithm>

#include "shared/core/text.h"

namespace qb {

const char* const kKeeperTitle = " Tallybet (Quibbet's Score Processor)";

std::string DataFolder, CloudFolder, CollectionName, StudentSource;
int ExpectedLevel = 7;
int SelectedCount = 0;
bool SelectedColumns[kMaxColumns + 1];
bool ViewMode = false;
bool OneStudentShown = false;
std::vector<std::string> StudentList, ExerciseList;
std::string SelectedStudent, InfoLine, BonusField, ViewedFile;
int ScoreLinesRead = 0, ScoreFilesFound = 0, FoldersSearched = 0;
std::string RecordingMessage;
std::vector<std::string> FakedLines;
bool CollectionWriteFailed = false;
KeeperHooks Hooks;
std::vector<std::string> KeeperMessages;

// Returns every global to the value of its definition, hooks included, so a caller that needs
// messages shown or pumping must install its hooks again after each reset.
void KeeperReset() {
  DataFolder.clear();
  CloudFolder.clear();
  CollectionName.clear();
  StudentSource.clear();
  ExpectedLevel = 7;
  SelectedCount = 0;
  std::fill(std::begin(SelectedColumns), std::end(SelectedColumns), false);
  ViewMode = false;
  OneStudentShown = false;
  StudentList.clear();
  ExerciseList.clear();
  SelectedStudent.clear();
  InfoLine.clear();
  BonusField.clear();
  ViewedFile.clear();
  ScoreLinesRead = ScoreFilesFound = FoldersSearched = 0;
  RecordingMessage.clear();
  FakedLines.clear();
  CollectionWriteFailed = false;
  Hooks = KeeperHooks{};
  KeeperMessages.clear();
}

// Without a Message hook the text is queued in KeeperMessages, so no message is lost.
void KeeperSay(const std::string& text) {
  if (Hooks.Message) Hooks.Message(text);
  else KeeperMessages.push_back(text);
}

void KeeperPump() {
  if (Hooks.Pump) Hooks.Pump();
}

// Stores two digits per byte as 48 + first + 10 * second, for example "35" gives 48 + 3 + 50 =
// 101; an odd count is padded with '0', and any non-digit counts as 0.
std::string PackDigits(std::string digits) {
  if (digits.size() % 2) digits += '0';
  std::string out;
  out.reserve(digits.size() / 2);
  for (size_t i = 0; i < digits.size(); i += 2) {
    int first = digits[i] - '0', second = digits[i + 1] - '0';
    if (first < 0 || first > 9) first = 0;
    if (second < 0 || second > 9) second = 0;
    // Bytes run up to 147, above 127, so a plain char may hold them as negative; UnpackDigits
    // reads them as unsigned char for this reason.
    out += static_cast<char>(48 + first + 10 * second);
  }
  return out;
}

std::string UnpackDigits(const std::string& stored) {
  // A 109-character string of digits only is taken as already unpacked and returned unchanged.
  if (stored.size() == 109 &&
      std::all_of(stored.begin(), stored.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return stored;
  std::string out;
  out.reserve(stored.size() * 2);
  for (unsigned char b : stored) {
    if (b < 48 || b > 147) {  // not a packed pair: read as "00"
      out += "00";
      continue;
    }
    // Reverses PackDigits: 101 gives (101 - 48) % 10 = 3, then 53 / 10 = 5, so "35".
    out += static_cast<char>('0' + (b - 48) % 10);
    out += static_cast<char>('0' + (b - 48) / 10);
  }
  return out;
}


std::string Plural(int n, const std::string& word) {
  return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

bool ParseNumber(const std::string& text, long& value) {
  // At most 11 characters, sign included; a lone "+" or "-" is rejected by the check after the
  // sign.
  if (text.empty() || text.size() > 11) return false;
  size_t i = 0;
  bool negative = false;
  if (text[0] == '-' || text[0] == '+') {
    negative = text[0] == '-';
    i = 1;
  }
  if (i >= text.size()) return false;
  long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  value = negative ? -v : v;
  return true;
}

bool ListLess(const std::string& a, const std::string& b) {
  int c = CompareNames(a, b);
  // Breaking ties by byte order keeps the order strict, so "ABC" sorts before "abc" instead of the
  // two counting as equal.
  return c != 0 ? c < 0 : a < b;
}

bool ListHas(const std::vector<std::string>& list, const std::string& item) {
  for (const auto& entry : list)
    if (CompareNames(entry, item) == 0) return true;
  return false;
}

void AddToList(std::vector<std::string>& list, const std::string& item) {
  auto it = std::lower_bound(list.begin(), list.end(), item, ListLess);
  // Both neighbours need checking: for item "abc" with "ABC" in the list, lower_bound lands past
  // "ABC" because it is byte-less, so only it - 1 matches; for item "ABC" with "abc" present,
  // lower_bound stops on "abc" itself.
  if (it != list.end() && CompareNames(*it, item) == 0) return;
  if (it != list.begin() && CompareNames(*(it - 1), item) == 0) return;
  list.insert(it, item);
}

}  // namespace qb
