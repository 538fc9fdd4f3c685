// The tutor's "Capture screen": a plain-text form of the page for Temp.txt and the clipboard.
#pragma once
#include <string>

namespace qb {

// Plain text standing for one byte of the page (symbol bytes become ASCII look-alikes; layout
// marks and other bytes vanish).
std::string ScreenByteText(unsigned char byte);
// One page line: trailing blanks removed, every byte translated.
std::string ScreenLineText(const std::string& line);
// The caption, an empty line, then every page line (lines[1]..lines[count]), CR LF after each.
std::string CaptureText(const std::string& caption, const std::string* lines, int count);

}  // namespace qb
