// Symbol alphabet: the 8-bit character set of every text the tutor handles, and the
// conversions between the typed form (edit boxes) and the internal form (page, scripts).
#pragma once
#include <string>

namespace qb {

// Internal symbol bytes.
constexpr unsigned char kNot = 0xC0, kTherefore = 0xC1, kAnd = 0xC2, kOr = 0xC3, kIf = 0xC4,
                        kIff = 0xC5, kSome = 0xC6, kDiamond = 0xC7, kBox = 0xC8,
                        kThereforeProgram = 0xCE, kNotIdentical = 0xE0;
// Layout marks steering the painter.
constexpr unsigned char kCentre = 0xB5, kGrid = 0xAA, kGridFromStart = 0xAE, kItemSep = 0xA6,
                        kSpread = 0xA9, kCaret = 0xBF, kUnderline = 0x5F, kLarge = 0xBC,
                        kItalic = 0xBD, kEmph = 0xBE, kLiteral = 0x9C;

// Replace each typed key character ("!#&\;;<>[|~") by its internal byte; first table entry wins.
std::string TypedToSymbols(const std::string& text);
// Reverse of TypedToSymbols (both 0xC1 and 0xCE become ";").
std::string SymbolsToTyped(const std::string& text);
// Remove every blank (0x20); other white space stays.
std::string StripSpaces(const std::string& text);
// With plain quotes chosen, curly quotes and dashes become ASCII; with fancy quotes unchanged.
std::string StraightenQuotes(const std::string& text);
// Decimal text, "-" for negatives, no blanks.
std::string IntToText(long long value);
// Remove every "_".
std::string RemoveUnderscores(const std::string& text);

// Quotes setting read by StraightenQuotes: true = Plain, false = Fancy (default).
extern bool PlainQuotes;

}  // namespace qb
