// The answers qbtool feedback gives in place of a key (tools/qbtool/mistakes.h): the other forms
// of a key mean the same as the key (checked by truth tables here, so that a refusal of one is a
// real fault of the set), the mistakes differ from it, and a rewrite never reaches inside a
// belief operator.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "tools/qbtool/mistakes.h"
#include "tutor/engine/alphabet.h"

namespace {

using qbtool::Variant;

std::string Sym(const std::string& typed) { return qb::TypedToSymbols(typed); }

// Truth value of a propositional formula (internal form, blanks allowed) under the row `row`
// (bit k = the value of letter 'A' + k).
struct Eval {
  std::string S;
  size_t I = 0;
  unsigned Row = 0;
  bool Ok = true;
  unsigned char Peek() {
    while (I < S.size() && S[I] == ' ') ++I;
    return I < S.size() ? static_cast<unsigned char>(S[I]) : 0;
  }
  bool Formula() {
    unsigned char c = Peek();
    if (c == qb::kNot) {
      ++I;
      return !Formula();
    }
    if (c == '(') {
      ++I;
      bool a = Formula();
      unsigned char op = Peek();
      ++I;
      bool b = Formula();
      if (Peek() != ')') Ok = false;
      ++I;
      switch (op) {
        case qb::kAnd: return a && b;
        case qb::kOr: return a || b;
        case qb::kIf: return !a || b;
        case qb::kIff: return a == b;
        default: Ok = false; return false;
      }
    }
    if (c >= 'A' && c <= 'Z') {
      ++I;
      return (Row >> (c - 'A')) & 1u;
    }
    Ok = false;
    return false;
  }
};

bool Value(const std::string& formula, unsigned row, bool& ok) {
  Eval e;
  e.S = formula;
  e.Row = row;
  bool v = e.Formula();
  ok = e.Ok && e.Peek() == 0;
  return v;
}

// Equivalent over the letters A to E; false also when either does not evaluate.
bool Equivalent(const std::string& a, const std::string& b) {
  for (unsigned row = 0; row < 32; ++row) {
    bool okA = false, okB = false;
    if (Value(a, row, okA) != Value(b, row, okB) || !okA || !okB) return false;
  }
  return true;
}

std::string NoBlanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

TEST(FeedbackMistakes, EveryOtherFormOfAKeyMeansTheSame) {
  const char* keys[] = {"(A & B)", "(A > B)", "~(A | B)", "(~A & ~B)", "((A > B) # ~C)", "~(A > ~B)",
                        "((A | B) > (C & ~D))", "~~A", "(A # B)", "~((A & ~B) | (C > E))"};
  for (const char* typed : keys) {
    std::string key = Sym(typed);
    std::vector<Variant> forms = qbtool::FormulaEquivalents(key);
    EXPECT_GE(forms.size(), std::string(typed) == "~~A" ? 1u : 2u) << typed;
    for (const Variant& v : forms) {
      EXPECT_TRUE(Equivalent(key, v.Answer)) << typed << " -> " << qb::SymbolsToTyped(v.Answer) << " (" << v.Kind << ")";
      EXPECT_NE(NoBlanks(key), NoBlanks(v.Answer)) << typed;
    }
  }
}

TEST(FeedbackMistakes, RandomFormulasKeepTheirMeaningUnderEveryRewrite) {
  std::mt19937 rng(7);
  std::function<std::string(int)> make = [&](int depth) -> std::string {
    int pick = static_cast<int>(rng() % 7);
    if (depth == 0 || pick < 2) return std::string(1, static_cast<char>('A' + rng() % 4));
    if (pick == 2) return std::string(1, static_cast<char>(qb::kNot)) + make(depth - 1);
    static const unsigned char ops[4] = {qb::kAnd, qb::kOr, qb::kIf, qb::kIff};
    return "(" + make(depth - 1) + " " + std::string(1, static_cast<char>(ops[rng() % 4])) + " " + make(depth - 1) + ")";
  };
  int rewrites = 0;
  for (int i = 0; i < 400; ++i) {
    std::string key = make(4);
    for (const Variant& v : qbtool::FormulaEquivalents(key)) {
      ++rewrites;
      ASSERT_TRUE(Equivalent(key, v.Answer)) << qb::SymbolsToTyped(key) << " -> " << qb::SymbolsToTyped(v.Answer) << " (" << v.Kind << ")";
    }
    for (const Variant& v : qbtool::FormulaMistakes(key, 8)) ASSERT_NE(NoBlanks(key), NoBlanks(v.Answer));
  }
  EXPECT_GT(rewrites, 800);
}

TEST(FeedbackMistakes, MistakesOfTheKindsStudentsMake) {
  std::vector<Variant> m = qbtool::FormulaMistakes(Sym("(A > ~B)"), 8);
  auto has = [&](const std::string& typed) {
    for (const Variant& v : m)
      if (NoBlanks(qb::SymbolsToTyped(v.Answer)) == NoBlanks(typed)) return true;
    return false;
  };
  EXPECT_TRUE(has("(~B > A)"));   // the sides of the conditional swapped
  EXPECT_TRUE(has("(A > B)"));    // the negation dropped
  EXPECT_TRUE(has("(~A > B)"));   // the negation moved
  EXPECT_TRUE(has("~(A > ~B)"));  // a negation added
  EXPECT_TRUE(has("(A # ~B)"));   // the connective changed
  EXPECT_TRUE(has("(B > ~A)"));   // two letters swapped
  EXPECT_LE(qbtool::FormulaMistakes(Sym("((A > B) & (C | ~D))"), 3).size(), 3u);
  m = qbtool::FormulaMistakes(Sym("(x)(Fx > Gx)"), 8);
  EXPECT_TRUE(has("(!x)(Fx > Gx)"));  // the quantifier changed
}

TEST(FeedbackMistakes, NothingIsRewrittenInsideABeliefOrOught) {
  // Key, and the part every other form keeps as it is.
  const std::pair<const char*, const char*> cases[] = {
      {"u:(A > B)", "u:(A>B)"}, {"O(A_ | B_)", "O(A_|B_)"}, {"(A > u:(B & C))", "u:(B&C)"}};
  for (const auto& [typed, kept] : cases) {
    std::string key = Sym(typed);
    ASSERT_TRUE(qbtool::ReadsAsFormula(key)) << typed;
    std::vector<Variant> forms = qbtool::FormulaEquivalents(key);
    EXPECT_FALSE(forms.empty()) << typed;
    for (const Variant& v : forms)
      EXPECT_NE(NoBlanks(v.Answer).find(Sym(kept)), std::string::npos) << typed << " -> " << qb::SymbolsToTyped(v.Answer);
  }
}

TEST(FeedbackMistakes, WhatReadsAsAFormula) {
  for (const char* typed : {"A", "~Fa", "(x)(Fx > Gx)", "(!x)Lxa", "a=b", "asm: ~B", "W ~A", "u ~A", "OA_", "Ou_:A_",
                            "[(A > B)", "(A | B), ~C", "A & B"})
    EXPECT_TRUE(qbtool::ReadsAsFormula(Sym(typed))) << typed;
  for (const char* typed : {"some V is not B", "REFUTE", "none", "1/4", "3 to 5", "(A & )", ""})
    EXPECT_FALSE(qbtool::ReadsAsFormula(Sym(typed))) << typed;
}

TEST(FeedbackMistakes, NumberMistakes) {
  auto answers = [](const std::string& key) {
    std::vector<std::string> out;
    for (const Variant& v : qbtool::NumberMistakes(key, 8)) out.push_back(v.Answer);
    return out;
  };
  auto has = [](const std::vector<std::string>& list, const std::string& a) {
    return std::find(list.begin(), list.end(), a) != list.end();
  };
  std::vector<std::string> m = answers("1/4");
  EXPECT_TRUE(has(m, "3/4"));     // the complement
  EXPECT_TRUE(has(m, "25"));      // a factor of 100
  EXPECT_TRUE(has(m, "1 to 3"));  // odds for the probability
  EXPECT_TRUE(has(m, "2/4"));     // a slip by one
  m = answers("3 to 5");
  EXPECT_TRUE(has(m, "5 to 3"));
  EXPECT_TRUE(has(m, "3/8"));
  m = answers("0");
  EXPECT_TRUE(has(m, "1"));
  EXPECT_TRUE(answers("some C is B").empty());

  double key = 0, answer = 0;
  ASSERT_TRUE(qbtool::ComparableValues("1/4", "20", key, answer));  // a whole number is a percent here
  EXPECT_DOUBLE_EQ(answer, 0.2);
  ASSERT_TRUE(qbtool::ComparableValues("24", "25", key, answer));
  EXPECT_DOUBLE_EQ(answer, 25);
  EXPECT_FALSE(qbtool::ComparableValues("1/4", "1 to 3", key, answer));
}

TEST(FeedbackMistakes, SentenceMistakes) {
  std::vector<std::string> m;
  for (const Variant& v : qbtool::SentenceMistakes("no C is B", 8)) m.push_back(v.Answer);
  for (const char* expected : {"no B is C", "all C is B", "some C is B", "all C is not B"})
    EXPECT_NE(std::find(m.begin(), m.end(), expected), m.end()) << expected;
  m.clear();
  for (const Variant& v : qbtool::SentenceMistakes("g is not T", 8)) m.push_back(v.Answer);
  EXPECT_EQ(m, std::vector<std::string>{"g is T"});
  EXPECT_TRUE(qbtool::SentenceMistakes("(A & B)", 8).empty());
}

}  // namespace
