/*
 * Builds a plain-text copy of a page: bytes become short ASCII strings, lines lose their trailing
 * blanks, and CaptureText joins a caption with the lines using CR LF.
 */
#include "shared/core/capture.h"

namespace qb {

std::string ScreenByteText(unsigned char b) {
  if (b >= 32 && b <= 126) return std::string(1, static_cast<char>(b));
  switch (b) {
    case 145: case 146: return "'";
    case 147: case 148: return "\"";
    case 150: case 151: return "--";
    case 170: case 174: case 207: case 209: return " ";
    case 192: return "-";
    case 193: case 206: return ".`.";
    case 194: case 205: return "*";
    case 195: return "v";
    case 196: case 226: return ">";
    case 197: case 225: return "=";
    case 198: return "E";
    case 199: return "<>";
    case 200: return "[]";
    case 211: return "|";
    case 224: return "=/";
    case 227: return "<";
    default: break;
  }
  if (b >= 212 && b <= 222) return "-";
  if (b >= 228 && b <= 235) return "*";
  return "";
}

std::string ScreenLineText(const std::string& line) {
  size_t end = line.find_last_not_of(' ');
  std::string out;
  // An empty or all-blank line yields an empty string; trimming comes before translation, so a
  // final byte that maps to a blank still leaves one.
  if (end == std::string::npos) return out;
  for (size_t i = 0; i <= end; ++i) out += ScreenByteText(static_cast<unsigned char>(line[i]));
  return out;
}

std::string CaptureText(const std::string& caption, const std::string* lines, int count) {
  std::string text = caption + "\r\n\r\n";
  // Reads lines[1] to lines[count], so the array needs count+1 entries; lines[0] is never read.
  for (int i = 1; i <= count; ++i) text += ScreenLineText(lines[i]) + "\r\n";
  return text;
}

}  // namespace qb
