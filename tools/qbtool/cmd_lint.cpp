// qbtool lint FILE...: checks set sources (A.qbs .. R.qbs, includes resolved from the file's
// folder) for faults the tutor would not report: jumps to unknown labels, labels inside the
// title screen, a script that runs off its end, lines that write wider than the page, title
// lines that would run as commands, are wider than the page or stand under the heading band,
// a text over 65,535 bytes, key maps whose two strings ("c:?" and "c:@") differ in length, and,
// for a file named after its set letter, settings rows that do not give the catalogue's
// exercises of that letter (row letters, their order, the count, the names of the choices
// against the catalogue's titles).
// Prints "SOURCE:LINE: message" per finding (the source file, an included one where the line
// comes from there, and its line; LINE 0 for the set as a whole), then "FILE findings=N".
// Exit 0 when every file is clean, 2 otherwise.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "shared/core/files.h"
#include "tools/qbtool/qbtool.h"
#include "tools/qbtool/setsource.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/script.h"
#include "tutor/engine/sets.h"
#include "tutor/engine/setcode.h"

namespace fs = std::filesystem;

namespace {

constexpr int kColumns = 72;
constexpr int kTitleLines = 23;

struct Line {
  int Number = 0;
  std::string Label;  // "" when none
  std::string Body;   // the line without its label
};

bool IsMark(unsigned char c) { return c == '_' || c == 0xBC || c == 0xBD || c == 0xBE; }

// Display columns of a literal page text: marks and layout bytes take no column.
int VisibleWidth(const std::string& text) {
  int width = 0;
  for (unsigned char c : text) {
    if (IsMark(c) || c == 0xAA || c == 0xAE || c == 0xB5 || c == 0xA6 || c == 0xA9 || c == 0xBF) continue;
    ++width;
  }
  return width;
}

// The least width a message template can take: "$c" and "#c" count as nothing, "~" as a blank.
int LeastTemplateWidth(const std::string& text) {
  std::string literal;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c == '$' || c == '#') && i + 1 < text.size()) {
      ++i;
      continue;
    }
    if (c == 0x9C && i + 1 < text.size()) {
      literal += text[++i];
      continue;
    }
    literal += static_cast<char>(c == '~' ? ' ' : c);
  }
  return VisibleWidth(literal);
}

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t p = s.find(sep, start);
    out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) return out;
    start = p + 1;
  }
}

std::string TrimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  return s;
}

std::vector<Line> SplitLines(const std::string& text) {
  std::vector<Line> lines;
  size_t i = 0;
  int number = 0;
  while (i < text.size()) {
    size_t cr = text.find("\r\n", i);
    if (cr == std::string::npos) cr = text.size();
    Line line;
    line.Number = ++number;
    std::string raw = text.substr(i, cr - i);
    line.Label = qb::ScriptLineLabel(raw);
    line.Body = qb::ScriptLineBody(raw);
    lines.push_back(line);
    i = cr + 2;
  }
  return lines;
}

struct Finding {
  int Line;
  std::string Message;
};

// The labels the proof engine jumps to; a set that calls the engine ("p:") must define them.
const char* const kProofLabels[] = {"!", "!!", "x", "r", "i"};

std::vector<Finding> LintText(const std::string& text) {
  std::vector<Finding> found;
  if (text.size() > 65535) found.push_back({0, "set text of " + std::to_string(text.size()) + " bytes is over 65,535"});
  std::vector<Line> lines = SplitLines(text);
  std::map<std::string, int> labels;
  for (const Line& l : lines) {
    if (l.Label.empty()) continue;
    if (l.Number <= kTitleLines) found.push_back({l.Number, "label \"" + l.Label + "\" inside the title screen"});
    if (labels.count(l.Label)) {
      found.push_back({l.Number, "label \"" + l.Label + "\" defined again (line " +
                                     std::to_string(labels[l.Label]) + " wins)"});
    } else {
      labels[l.Label] = l.Number;
    }
  }
  auto known = [&](const std::string& name) { return labels.count(name) > 0; };
  bool usesProof = false;
  char previous = 0;  // command of the previous line, for continuation lines
  int lastCommandLine = 0;
  char lastCommand = 0;
  bool lastConditional = false;
  for (const Line& l : lines) {
    if (l.Number <= kTitleLines) {
      if (l.Body.find(':') != std::string::npos)
        found.push_back({l.Number, "title line holds \":\" and would run as a command"});
      if (VisibleWidth(l.Body) > kColumns)
        found.push_back({l.Number, "title line wider than the page (" + std::to_string(VisibleWidth(l.Body)) + " columns)"});
      // The heading band covers the lower half of line 21 and all of lines 22 and 23.
      if (l.Number >= kTitleLines - 2 && l.Body.find_first_not_of(' ') != std::string::npos)
        found.push_back({l.Number, "title line under the heading band (keep lines 21 to 23 blank)"});
      continue;
    }
    const std::string& body = l.Body;
    size_t colon = body.find(':');
    if (body.empty() || colon == std::string::npos) {
      if (!body.empty() && previous == 0)
        found.push_back({l.Number, "line without a command"});
      continue;
    }
    const qb::ScriptCommand parsed = qb::ParseScriptCommand(body);
    char command;
    std::string argument = parsed.Argument;
    bool conditional = false;
    if (!parsed.HasCommand) {
      command = previous;
    } else {
      command = parsed.Command;
      conditional = parsed.Flag != 0 || !parsed.Condition.empty();
    }
    previous = command;
    lastCommandLine = l.Number;
    lastCommand = command;
    lastConditional = conditional;
    std::string target = TrimRight(argument);
    switch (command) {
      case 'j':
      case 'u':
        if (target.find('$') == std::string::npos && !target.empty() && !known(target))
          found.push_back({l.Number, "jump to unknown label \"" + target + "\""});
        if (target.empty()) found.push_back({l.Number, "jump without a label"});
        break;
      case 'J':
        for (const std::string& name : Split(target, ','))
          if (name.find('$') == std::string::npos && !known(TrimRight(name)))
            found.push_back({l.Number, "jump to unknown label \"" + name + "\""});
        break;
      case 't':
      case 'T':
      case 'i':
      case 'I':
      case 'g': {
        int width = LeastTemplateWidth(argument);
        if (width > kColumns)
          found.push_back({l.Number, "text of " + std::to_string(width) + " columns is wider than the page"});
        break;
      }
      case 'E': {
        int width = LeastTemplateWidth(argument);
        if (argument != "$:" && width > kColumns - 2)
          found.push_back({l.Number, "centred text of " + std::to_string(width) + " columns is wider than the page"});
        break;
      }
      case 'Q':
      case 'R': {
        // "cv.T0.T1..." lists: every choice must fit on the page.
        if (argument.size() > 3 && argument[2] == '.') {
          for (const std::string& choice : Split(argument.substr(3), '.'))
            if (LeastTemplateWidth(choice) > kColumns)
              found.push_back({l.Number, "choice \"" + choice.substr(0, 20) + "...\" is wider than the page"});
        }
        break;
      }
      case 'p': usesProof = true; break;
      default: break;
    }
    // The program sets the student's names and the scoring level; a script must not overwrite them.
    if ((command == 'c' || ((command == 'R' || command == 'Q') && argument.size() > 1)) && !argument.empty() &&
        (argument[0] == 's' || argument[0] == 'n' || argument[0] == 'l'))
      found.push_back({l.Number, std::string("writes the program's string variable \"") + argument[0] + "\""});
  }
  if (usesProof) {
    for (const char* name : kProofLabels)
      if (!known(name))
        found.push_back({0, std::string("the proof engine jumps to label \"") + name + "\", which is missing"});
  }
  // The reader must never run past the last line: the text has to end in a jump or "q".
  if (lastCommandLine == 0) {
    found.push_back({0, "no script lines after the title screen"});
  } else if ((lastCommand != 'j' && lastCommand != 'q' && lastCommand != 'J') || lastConditional) {
    found.push_back({lastCommandLine, "the script can run off its end (the last line is no unconditional jump)"});
  }
  return found;
}

// A line's command and argument ("c" and "?abc" for "c(e=1):?abc"); false for a line without one
// of its own (no ":", or a continuation line).
bool CommandOf(const Line& l, char& command, std::string& argument) {
  const qb::ScriptCommand c = qb::ParseScriptCommand(l.Body);
  if (!c.HasCommand) return false;
  command = c.Letter;
  argument = c.Argument;
  return true;
}

// The answer-box key map is two strings: "c:?" the typed characters to replace, "c:@" what they
// become, position by position. A "?" longer than "@" turns its last characters into the
// allowed characters of "c:_" instead; a longer "@" has characters no key gives. Each "c:?" is
// checked against the "c:@" that follows it before the next wait or jump, else the one before.
void CheckKeyMaps(const std::vector<Line>& lines, const std::function<std::string(int)>& placeOf,
                  std::vector<Finding>& found) {
  auto mapOf = [](const Line& l, char which, std::string& map) {
    char command;
    std::string argument;
    if (!CommandOf(l, command, argument) || command != 'c' || argument.empty() || argument[0] != which) return false;
    map = TrimRight(argument.substr(1));
    return true;
  };
  std::string previousAt;
  int previousAtLine = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string from, to;
    if (mapOf(lines[i], '@', to)) {
      previousAt = to;
      previousAtLine = lines[i].Number;
      continue;
    }
    if (!mapOf(lines[i], '?', from) || from.empty() || from.find('$') != std::string::npos) continue;
    int toLine = 0;
    for (size_t k = i + 1; k < lines.size(); ++k) {
      std::string other;
      if (mapOf(lines[k], '@', to)) {
        toLine = lines[k].Number;
        break;
      }
      char command;
      std::string argument;
      if (mapOf(lines[k], '?', other)) break;
      if (CommandOf(lines[k], command, argument) && std::string("aAqjJu").find(command) != std::string::npos) break;
    }
    if (!toLine) {
      to = previousAt;
      toLine = previousAtLine;
    }
    if (to.find('$') != std::string::npos) continue;
    if (!toLine) {
      found.push_back({lines[i].Number, "key map \"c:?\" without a \"c:@\""});
    } else if (to.size() != from.size()) {
      found.push_back({lines[i].Number, "key map \"c:?\" has " + std::to_string(from.size()) +
                                            " characters, its \"c:@\" (" + placeOf(toLine) + ") " +
                                            std::to_string(to.size())});
    }
  }
}

// Letters in the order of their first appearance at position `at` of the catalogue's codes.
std::string CatalogueRowLetters(const std::vector<std::string>& codes, size_t at) {
  std::string letters;
  for (const std::string& code : codes)
    if (code.size() > at && letters.find(code[at]) == std::string::npos) letters += code[at];
  return letters;
}

std::string WithoutCommas(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ','), s.end());
  return s;
}

// The settings rows, as the opening lines leave them, must give the catalogue's exercises of
// the set's letter, rows and choices in the catalogue's order, and the catalogue's titles.
void CheckCatalogue(char letter, const std::string& text, const std::vector<Line>& lines,
                    std::vector<Finding>& found) {
  std::vector<std::string> codes, titles;
  for (int i = 0; i < qb::kExerciseCount; ++i)
    if (qb::ExerciseCodes[i][0] == letter) {
      codes.push_back(qb::ExerciseCodes[i]);
      titles.push_back(qb::ExerciseTitles[i]);
    }
  auto lineOf = [&](const std::string& start) {
    for (const Line& l : lines)
      if (l.Number > kTitleLines && l.Body.rfind(start, 0) == 0) return l.Number;
    return 0;
  };
  qbtool::StartSetHeadless(letter, text);
  if (!qb::Script.SetLoaded || qb::Cycle.ScriptStalled || qb::Cycle.WaitingState != qb::kWaitNoProblem) {
    found.push_back({0, "the opening lines do not stop at the next-problem wait"});
    return;
  }
  const std::string rows[3] = {qb::Script.StrVar[';'], qb::Script.StrVar['<'], qb::Script.StrVar['=']};
  const char* const rowNames[3] = {"c:;", "c:<", "c:="};
  for (int r = 0; r < 3; ++r) {
    std::string letters = qb::RowLetters(rows[r]);
    size_t names = qb::RowNames(rows[r]).size();
    if (!rows[r].empty() && names != letters.size())
      found.push_back({lineOf(rowNames[r]), std::string("settings row \"") + rowNames[r] + "\" has " +
                                                std::to_string(letters.size()) + " code letters and " +
                                                std::to_string(names) + " choices"});
    if (r == 2) break;
    std::string wanted = CatalogueRowLetters(codes, static_cast<size_t>(r) + 1);
    if (letters != wanted)
      found.push_back({lineOf(rowNames[r]), std::string("settings row \"") + rowNames[r] + "\" has the code letters \"" +
                                                letters + "\"; the catalogue's exercises of set " + letter +
                                                " need \"" + wanted + "\" in this order"});
  }
  if (codes.empty()) {
    found.push_back({0, std::string("the catalogue has no exercise of set ") + letter});
    return;
  }
  // The exercises the rows make, each with the title the score views show for it.
  std::string r1 = qb::RowLetters(rows[0]), r2 = qb::RowLetters(rows[1]);
  std::vector<std::string> n1 = qb::RowNames(rows[0]), n2 = qb::RowNames(rows[1]);
  auto bare = [](std::string name) {
    size_t brace = name.find('{');
    if (brace != std::string::npos) name.erase(brace);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
  };
  std::vector<std::string> made;
  std::map<std::string, std::string> madeTitles;
  const std::string title = qb::Script.StrVar[':'];
  if (r1.empty()) {
    made.push_back(std::string(1, letter));
    madeTitles[made.back()] = title;
  }
  for (size_t a = 0; a < r1.size(); ++a) {
    std::string first = a < n1.size() ? bare(n1[a]) : "";
    if (r2.empty()) {
      made.push_back(std::string(1, letter) + r1[a]);
      madeTitles[made.back()] = title + " (" + first + ")";
    }
    for (size_t b = 0; b < r2.size(); ++b) {
      made.push_back(std::string(1, letter) + r1[a] + r2[b]);
      madeTitles[made.back()] = title + " (" + first + ", " + (b < n2.size() ? bare(n2[b]) : "") + ")";
    }
  }
  int rowLine = lineOf("c:;");
  if (made.size() != codes.size())
    found.push_back({rowLine, "the settings rows make " + std::to_string(made.size()) + " exercises; the catalogue lists " +
                                  std::to_string(codes.size()) + " for set " + letter});
  for (size_t i = 0; i < codes.size(); ++i) {
    auto it = madeTitles.find(codes[i]);
    if (it == madeTitles.end()) {
      found.push_back({rowLine, "the catalogue's exercise " + codes[i] + " cannot be chosen with these settings rows"});
    } else if (WithoutCommas(it->second) != WithoutCommas(titles[i])) {
      found.push_back({lineOf("c::"), "exercise " + codes[i] + " is titled \"" + it->second +
                                          "\" by the set title and choice names; the catalogue says \"" + titles[i] + "\""});
    }
  }
  for (const std::string& code : made)
    if (std::find(codes.begin(), codes.end(), code) == codes.end())
      found.push_back({rowLine, "the settings rows make the exercise " + code + ", which is not in the catalogue"});
}

int CmdLint(const std::vector<std::string>& args) {
  if (args.empty()) return qbtool::Fail("usage: qbtool lint FILE...");
  int total = 0;
  for (const std::string& file : args) {
    qbtool::SetSource source;
    std::string error;
    std::vector<Finding> found;
    std::string bytes;
    if (!qb::ReadFileBytes(file, bytes)) return qbtool::Fail("cannot read " + qbtool::Escape(file));
    if (!qbtool::ReadSetSource(file, source, error)) {
      // The message names the source and line already.
      std::printf("%s\n", qbtool::Escape(error).c_str());
      std::printf("%s findings=1\n", qbtool::Escape(file).c_str());
      ++total;
      continue;
    }
    found = LintText(source.Text);
    std::vector<Line> lines = SplitLines(source.Text);
    CheckKeyMaps(lines, [&](int line) { return qbtool::PlaceOf(source, file, line); }, found);
    if (source.Letter) CheckCatalogue(source.Letter, source.Text, lines, found);
    std::stable_sort(found.begin(), found.end(), [](const Finding& a, const Finding& b) { return a.Line < b.Line; });
    for (const Finding& f : found)
      std::printf("%s: %s\n", qbtool::Escape(qbtool::PlaceOf(source, file, f.Line)).c_str(),
                  qbtool::Escape(f.Message).c_str());
    std::printf("%s findings=%zu\n", qbtool::Escape(file).c_str(), found.size());
    total += static_cast<int>(found.size());
  }
  if (total > 0) return qbtool::Fail(std::to_string(total) + " finding(s)");
  return 0;
}

}  // namespace

QBTOOL_COMMAND(lint, CmdLint, "lint FILE...");
