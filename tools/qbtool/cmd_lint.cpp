// qbtool lint FILE...: checks set sources (A.qbs .. R.qbs, includes resolved from the file's
// folder) for faults the tutor would not report: jumps to unknown labels, labels inside the
// title screen, a script that runs off its end, lines that write wider than the page, title
// lines that would run as commands or are wider than the page, and a text over 65,535 bytes.
// Prints "FILE:LINE: message" per finding (LINE counts lines of the packed set text), then
// "FILE findings=N". Exit 0 when every file is clean, 2 otherwise.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "shared/core/files.h"
#include "tools/qbtool/qbtool.h"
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
    if (!raw.empty() && raw[0] == '*') {
      // "*N" or "*NN", then a blank, then the command (as the label table and reader see it).
      std::string name;
      if (raw.size() > 1) name += raw[1];
      if (raw.size() > 2 && raw[2] != ' ') name += raw[2];
      line.Label = name;
      size_t blank = raw.find(' ');
      line.Body = blank == std::string::npos ? std::string() : raw.substr(blank + 1);
    } else {
      line.Body = raw;
    }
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
    char command;
    std::string argument = body.substr(colon + 1);
    bool conditional = false;
    if (colon == 0) {
      command = previous;
    } else {
      std::string prefix = body.substr(0, colon);
      switch (prefix[0]) {
        case 'Y': prefix = "Ty" + prefix.substr(1); break;
        case 'N': prefix = "Tn" + prefix.substr(1); break;
        case 'y': prefix = "ty" + prefix.substr(1); break;
        case 'n': prefix = "tn" + prefix.substr(1); break;
        default: break;
      }
      command = prefix[0];
      conditional = prefix.size() > 1;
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

int CmdLint(const std::vector<std::string>& args) {
  if (args.empty()) return qbtool::Fail("usage: qbtool lint FILE...");
  int total = 0;
  for (const std::string& file : args) {
    fs::path path(file);
    fs::path folder = path.parent_path();
    qb::ReadSourceFn read = [&](const std::string& name, std::string& contents) {
      return qb::ReadFileBytes((folder / name).string(), contents);
    };
    std::string text, error;
    std::vector<Finding> found;
    if (!qb::ReadFileBytes(path.string(), text)) return qbtool::Fail("cannot read " + qbtool::Escape(file));
    if (!qb::BuildSetText(path.filename().string(), read, text, error)) {
      found.push_back({0, error});
    } else {
      found = LintText(text);
    }
    for (const Finding& f : found)
      std::printf("%s:%d: %s\n", qbtool::Escape(file).c_str(), f.Line, qbtool::Escape(f.Message).c_str());
    std::printf("%s findings=%zu\n", qbtool::Escape(file).c_str(), found.size());
    total += static_cast<int>(found.size());
  }
  if (total > 0) return qbtool::Fail(std::to_string(total) + " finding(s)");
  return 0;
}

}  // namespace

QBTOOL_COMMAND(lint, CmdLint, "lint FILE...");
