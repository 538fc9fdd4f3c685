// Documents of the tutor's Help menu: the portable parts.
#include "shared/core/docs.h"
#include "shared/core/text.h"

#include <cctype>

namespace qb {

namespace {


// Lower-cases ASCII letters only and keeps the length, so a position in the lowered copy is the
// same position in the original; AttributeValues cuts attribute names from the copy by those
// positions.
std::string Lower(const std::string& s) {
  std::string l = s;
  for (char& c : l)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return l;
}

bool Space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// Values of the named attributes inside the tags of an HTML text (comments skipped).
std::vector<std::string> AttributeValues(const std::string& html, const std::vector<std::string>& names) {
  std::vector<std::string> values;
  const std::string lower = Lower(html);
  size_t i = 0;
  while (i < html.size()) {
    // A comment is skipped whole, so tags inside it yield nothing; an unclosed comment ends the
    // scan.
    if (html.compare(i, 4, "<!--") == 0) {
      size_t end = html.find("-->", i + 4);
      if (end == std::string::npos) break;
      i = end + 3;
      continue;
    }
    if (html[i] != '<') {
      ++i;
      continue;
    }
    // Inside a tag: skip its name, then read attribute after attribute up to ">".
    ++i;
    while (i < html.size() && !Space(html[i]) && html[i] != '>') ++i;
    // Each pass reads one attribute; a bare name with no "=" after it is passed over and gives no
    // value.
    while (i < html.size() && html[i] != '>') {
      while (i < html.size() && (Space(html[i]) || html[i] == '/')) ++i;
      size_t nameStart = i;
      while (i < html.size() && !Space(html[i]) && html[i] != '=' && html[i] != '>' && html[i] != '/') ++i;
      std::string name = lower.substr(nameStart, i - nameStart);
      size_t j = i;
      while (j < html.size() && Space(html[j])) ++j;
      if (j >= html.size() || html[j] != '=') {
        // A pass that consumed no name character steps one byte, so the loop always advances.
        if (i == nameStart && i < html.size() && html[i] != '>') ++i;  // a stray character
        continue;
      }
      i = j + 1;
      while (i < html.size() && Space(html[i])) ++i;
      std::string value;
      // A quoted value runs to the matching quote and may hold blanks or ">"; an unclosed quote
      // takes the rest of the text.
      if (i < html.size() && (html[i] == '"' || html[i] == '\'')) {
        char quote = html[i++];
        size_t end = html.find(quote, i);
        if (end == std::string::npos) end = html.size();
        value = html.substr(i, end - i);
        i = end < html.size() ? end + 1 : end;
      } else {
        size_t start = i;
        while (i < html.size() && !Space(html[i]) && html[i] != '>') ++i;
        value = html.substr(start, i - start);
      }
      // Names are compared in lower case, so `names` must be given in lower case; the value keeps
      // its original case.
      for (const std::string& wanted : names)
        if (name == wanted) values.push_back(value);
    }
    if (i < html.size()) ++i;  // the ">"
  }
  return values;
}

}  // namespace

std::string NewsLinkInLine(const std::string& line) {
  const std::string upper = UpperAscii(line);
  size_t plain = upper.find("HTTP:"), secure = upper.find("HTTPS:");
  size_t at = plain < secure ? plain : secure;
  if (at == std::string::npos) return "";
  // The end is searched in the original line from the match on; with none of those characters the
  // address runs to the line's end.
  size_t end = line.find_first_of(" \r\n\t)", at);
  return line.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

bool ParseSupplementItem(const std::string& entry, SupplementItem& item) {
  size_t bar = entry.find('|');
  // bar == 0 means an empty file part, and a second "|" right after the first means an empty
  // title; text after the second "|" is ignored.
  if (bar == std::string::npos || bar == 0) return false;
  size_t end = entry.find('|', bar + 1);
  if (end == std::string::npos || end == bar + 1) return false;
  item.File = entry.substr(0, bar);
  item.Title = entry.substr(bar + 1, end - bar - 1);
  return true;
}

std::string SupplementFileName(const std::string& file) {
  return file.find('.') == std::string::npos ? file + ".pdf" : file;
}

bool FindSupplementByTitle(const std::vector<std::string>& entries, const std::string& title,
                           SupplementItem& item) {
  // The title must fill a whole field between bars; an entry that contains the key but fails
  // ParseSupplementItem is passed over and the search goes on.
  const std::string key = "|" + title + "|";
  for (const std::string& entry : entries)
    if (entry.find(key) != std::string::npos && ParseSupplementItem(entry, item)) return true;
  return false;
}

std::string RedirectPage(const std::string& file) {
  return "<html><head><meta http-equiv=\"refresh\" content=\"0;url=" + file + "\"></head></html>";
}

std::vector<std::string> HtmlLinks(const std::string& html) { return AttributeValues(html, {"href", "src"}); }

std::vector<std::string> HtmlAnchors(const std::string& html) { return AttributeValues(html, {"id", "name"}); }

}  // namespace qb
