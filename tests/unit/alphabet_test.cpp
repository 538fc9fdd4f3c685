// Symbol alphabet conversions and normalisations.
#include <gtest/gtest.h>

#include "tutor/engine/alphabet.h"
#include "shared/core/text.h"

namespace {

TEST(Alphabet, TypedToSymbolsTable) {
  // The combined case shows the conversion works character by character, leaving letters and
  // brackets alone. Empty text maps to empty.
  struct Case { std::string typed, internal; } cases[] = {
      {"~", "\xC0"}, {"&", "\xC2"}, {"|", "\xC3"}, {">", "\xC4"}, {"#", "\xC5"}, {"!", "\xC6"},
      {"<", "\xC7"}, {"[", "\xC8"}, {";", "\xC1"}, {"\\", "\xE0"},
      {"(p>q);~r", "(p\xC4q)\xC1\xC0r"},
      {"v", "v"},  // the letter v stays a letter in the answer box
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(qb::TypedToSymbols(c.typed), c.internal) << c.typed;
}

TEST(Alphabet, SymbolsToTypedMapsBothThereforeSignsBack) {
  // Two different internal bytes both come back as ';'.
  EXPECT_EQ(qb::SymbolsToTyped("\xC1\xCE"), ";;");
  EXPECT_EQ(qb::SymbolsToTyped("\xC0\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xE0"), "~&|>#!<[\\");
  EXPECT_EQ(qb::SymbolsToTyped("\xF0\xC9"), "\xF0\xC9");  // bold forms and others unchanged
  // Round trip of a typed formula.
  EXPECT_EQ(qb::SymbolsToTyped(qb::TypedToSymbols("!x(Fx>[Gx)")), "!x(Fx>[Gx)");
}

TEST(Alphabet, Normalisations) {
  // Only spaces are removed; the tab survives.
  EXPECT_EQ(qb::StripSpaces(" p & q\t"), "p&q\t");
  // Only a to z change case; bytes above 0x7F stay as they are.
  EXPECT_EQ(qb::UpperAscii("all Dogs \xE0\xE9\xFF\xC0z"), "ALL DOGS \xE0\xE9\xFF\xC0Z");
  EXPECT_EQ(qb::RemoveUnderscores("A_ b_"), "A b");
  EXPECT_EQ(qb::IntToText(-42), "-42");
  EXPECT_EQ(qb::IntToText(0), "0");
}

TEST(Alphabet, StraightenQuotesOnlyWhenPlain) {
  const std::string fancy = "\x91x\x92 \x93y\x94 \x96\x97";
  // PlainQuotes is shared state, so it is set back to false at the end and later tests start from
  // the same setting.
  qb::PlainQuotes = false;
  EXPECT_EQ(qb::StraightenQuotes(fancy), fancy);
  qb::PlainQuotes = true;
  EXPECT_EQ(qb::StraightenQuotes(fancy), "'x' \"y\" --");
  qb::PlainQuotes = false;
}

}  // namespace
