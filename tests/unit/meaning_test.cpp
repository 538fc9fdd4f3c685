// Judging by meaning: equivalence in each logic, the case that tells a wrong answer from the key
// (checked against the formulas, not only by its words), the letter key, and every accepted
// form and distractor of the translation sets H, J, L and N.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tutor/engine/alphabet.h"
#include "tutor/engine/meaning.h"
#include "tutor/engine/setcode.h"

namespace {

using qb::Logic;
using qb::Sameness;

// Formulas are written here with the typed keys (~ & | > # ! < [ and \ for "not identical").
std::string S(const std::string& typed) { return qb::TypedToSymbols(typed); }

// Turns a verdict into text for failure messages; any value other than Same or Differs prints as
// "Unknown".
const char* Name(Sameness s) {
  return s == Sameness::Same ? "Same" : s == Sameness::Differs ? "Differs" : "Unknown";
}

// ---- an evaluator of our own for statement letters, to check the cases the module writes

// The value of a binary formula of typed notation from the values of its two sides.
bool Connect(char op, bool a, bool b) {
  // The default case covers '#', so it is read as the biconditional. Any other character outside
  // &, | and > is read that way too.
  switch (op) {
    case '&': return a && b;
    case '|': return a || b;
    case '>': return !a || b;
    default: return a == b;
  }
}

// Recursive reader of a fully parenthesized formula with no spaces. It moves i past the subformula
// it reads. A letter is looked up with at(), so a letter missing from row throws
// std::out_of_range. Example: "(A>~B)" with A and B true reads A as true, then '>', then ~B as
// false, skips ')' and returns Connect('>', true, false), which is false. Outer parentheses must
// be present: "E&L" would read only E.
bool EvalProp(const std::string& f, size_t& i, const std::map<char, bool>& row) {
  char c = f[i];
  if (c == '~') {
    ++i;
    return !EvalProp(f, i, row);
  }
  if (c == '(') {
    ++i;
    bool a = EvalProp(f, i, row);
    // The character right after the left side is the connective; i moves past it before the right
    // side is read.
    char op = f[i++];
    bool b = EvalProp(f, i, row);
    ++i;  // ')'
    return Connect(op, a, b);
  }
  ++i;
  return row.at(c);
}

// Spaces are removed first, because the reader above takes every character as a token.
bool EvalProp(std::string f, const std::map<char, bool>& row) {
  std::string g;
  for (char c : f)
    if (c != ' ') g += c;
  size_t i = 0;
  return EvalProp(g, i, row);
}

// Splits "Eve reads, Leo reads and Kim doesn't sing" into its clauses.
std::vector<std::string> Clauses(const std::string& text) {
  std::vector<std::string> out;
  std::string rest = text;
  for (;;) {
    size_t comma = rest.find(", "), andAt = rest.find(" and ");
    // npos is the largest size_t, so min picks whichever separator is present. When both are
    // missing, cut stays npos and the loop ends.
    size_t cut = std::min(comma, andAt);
    if (cut == std::string::npos) break;
    out.push_back(rest.substr(0, cut));
    // Skips 2 characters after ", " and 5 after " and ".
    rest = rest.substr(cut + (cut == comma ? 2 : 5));
  }
  out.push_back(rest);
  return out;
}

// Reads a propositional case back through the letter key into the letters it fixes, and checks
// that every way of filling in the others makes key and answer differ, the answer as reported.
void ExpectCaseDistinguishes(const std::string& key, const std::string& answer, const qb::LetterKey& letters,
                             const qb::MeaningResult& r) {
  // Maps each letter the case mentions to the value the case gives it.
  std::map<char, bool> fixed;
  for (const std::string& clause : Clauses(r.Case)) {
    bool found = false;
    for (const qb::LetterMeaning& m : letters) {
      // A clause must match a key entry's text exactly. The Yes phrase fixes the letter true and
      // the No phrase fixes it false.
      if (clause == m.Yes || clause == m.No) {
        fixed[m.Letter] = clause == m.Yes;
        found = true;
      }
    }
    // Letters absent from the key are written as "<letter> is true" or "<letter> is false". Any
    // other clause leaves found false and fails the assertion below.
    if (!found && clause.size() > 2 && clause[1] == ' ') {
      fixed[clause[0]] = clause.substr(2) == "is true";
      found = clause.substr(2) == "is true" || clause.substr(2) == "is false";
    }
    // ASSERT_TRUE in a void helper returns from this helper only; the calling test goes on.
    ASSERT_TRUE(found) << "clause \"" << clause << "\" of \"" << r.Case << "\"";
  }
  // Collects the capital letters of key and answer that the case leaves unset, each once.
  std::string all = key + answer;
  std::vector<char> open;
  for (char c : all)
    if (c >= 'A' && c <= 'Z' && !fixed.count(c) && std::find(open.begin(), open.end(), c) == open.end())
      open.push_back(c);
  // Tries all 2^n fillings of the n open letters; two open letters give 4 rows. In every row the
  // case must keep key and answer apart and fix the answer's value. A case that depended on an
  // unset letter would fail here.
  for (unsigned bits = 0; bits < (1u << open.size()); ++bits) {
    std::map<char, bool> row = fixed;
    for (size_t k = 0; k < open.size(); ++k) row[open[k]] = (bits >> k) & 1;
    // key and answer are still in typed notation here, which is what EvalProp reads.
    bool k = EvalProp(key, row), a = EvalProp(answer, row);
    EXPECT_NE(k, a) << r.Case;
    EXPECT_EQ(a, r.AnswerTrue) << r.Case;
  }
}

// ---- the letter key

TEST(MeaningLetterKey, ReadsEntriesAndMakesMissingNoPhrases) {
  // Entries are split at ';' and trimmed around '=' and at the ends, as " L = Leo reads " shows.
  // "Lxy=skipped" (more than one letter) and "junk" (no '=') are dropped. That leaves 8 of the 10
  // entries.
  qb::LetterKey k = qb::ParseLetterKey(
      "E=Eve reads/Eve doesn't read; L = Leo reads ;W=is a whale;Lxy=skipped;M=is a mammal/isn't one;"
      "O=loves;a=Ann;B=the bus is late;K=you knit;junk");
  // The eight kept entries are E, L, W, M, O, a, B and K, in input order.
  ASSERT_EQ(k.size(), 8u);
  EXPECT_EQ(k[0].Letter, 'E');
  EXPECT_EQ(k[0].Yes, "Eve reads");
  EXPECT_EQ(k[0].No, "Eve doesn't read");
  EXPECT_EQ(k[1].Letter, 'L');
  EXPECT_EQ(k[1].Yes, "Leo reads");
  // A No phrase the module makes is spelled with \x92, unlike the plain apostrophe typed in E's
  // entry.
  EXPECT_EQ(k[1].No, "Leo doesn\x92t read");
  // Made negations follow the phrase's form: "is" becomes "isn\x92t", a verb in -s takes
  // "doesn\x92t" and the bare verb, and "you" takes "don\x92t".
  EXPECT_EQ(k[2].No, "isn\x92t a whale");
  // A No phrase given after '/' is kept exactly as typed.
  EXPECT_EQ(k[3].No, "isn't one");
  EXPECT_EQ(k[4].No, "doesn\x92t love");
  EXPECT_EQ(k[5].Letter, 'a');
  // A lowercase letter's entry is kept, with its text as Yes.
  EXPECT_EQ(k[5].Yes, "Ann");
  EXPECT_EQ(k[6].No, "the bus isn\x92t late");
  EXPECT_EQ(k[7].No, "you don\x92t knit");
}

// ---- what counts as a formula

TEST(MeaningFormulas, WellFormedInEachLogic) {
  // Each row gives a typed formula, the logic it is checked in, and whether IsFormula must accept
  // it.
  struct Case {
    Logic logic;
    const char* typed;
    bool ok;
  };
  // The same letters O and R are accepted as predicate letters in quantificational logic but read
  // as operators in the deontic and belief rows. A free variable, a propositional formula with a
  // name, an operator of another logic, and a dangling "u:" are all rejected.
  const Case cases[] = {
      {Logic::Propositional, "~(E#L)", true},
      {Logic::Propositional, "E&~L", true},  // outer parentheses left off
      {Logic::Propositional, " ( E  & ~L ) ", true},
      {Logic::Propositional, "E&L&M", false},
      {Logic::Propositional, "(E&L", false},
      {Logic::Propositional, "Fa", false},
      {Logic::Propositional, "[A", false},
      {Logic::Propositional, "", false},
      {Logic::Quantificational, "(x)(~Mx>~Wx)", true},
      {Logic::Quantificational, "(!x)(Kx&(y)(Ky>y=x))", true},
      {Logic::Quantificational, "(!x)(!y)((Cx&Cy)&~x=y)", true},
      {Logic::Quantificational, "(!x)(!y)((Cx&Cy)&x\\y)", true},  // x≠y
      {Logic::Quantificational, "~Px", false},                       // x is free
      {Logic::Quantificational, "(x)Lxy", false},
      {Logic::Quantificational, "(Kb&~Ub)", true},
      {Logic::Quantificational, "Kb&~Ub", true},
      {Logic::Quantificational, "(x)(Ogx>Orx)", true},  // O and R are letters here
      {Logic::Quantificational, "<A", false},
      {Logic::Modal, "~<(F|M)", true},
      {Logic::Modal, "[(x)(Bx>Ux)", true},
      {Logic::Modal, "OA_", false},
      {Logic::Deontic, "O(K_>L_)", true},
      {Logic::Deontic, "(K>OL_)", true},
      {Logic::Deontic, "~R(K_&~L_)", true},
      {Logic::Deontic, "u:A", false},
      {Logic::Belief, "O(u_:A>u_:B)", true},
      {Logic::Belief, "~R(u_:A&~u_:B)", true},
      {Logic::Belief, "u:(C&F)", true},
      {Logic::Belief, "u:A_", true},
      {Logic::Belief, "Ou_:(H_&T_)", true},
      {Logic::Belief, "u:", false},
  };
  // Each typed string is converted with S, so IsFormula sees the symbol form; the failure message
  // shows the typed form.
  for (const Case& c : cases) EXPECT_EQ(qb::IsFormula(S(c.typed), c.logic), c.ok) << c.typed;
}

// ---- the same meaning

struct SameCase {
  Logic logic;
  const char* key;
  const char* answer;
};

// Pairs the module must call Same. MeaningBudget reuses this table with a larger budget. The S5
// and constant-domain notes mark pairs that are equivalent only under those readings.
const SameCase kSame[] = {
    // Set C: "Either Eve or Leo reads, but not both."
    {Logic::Propositional, "~(E#L)", "(E#~L)"},
    {Logic::Propositional, "~(E#L)", "(~E#L)"},
    {Logic::Propositional, "~(E#L)", "((E&~L)|(~E&L))"},
    {Logic::Propositional, "~(E#L)", "(E|L)&~(E&L)"},
    {Logic::Propositional, "(A>B)", "(~B>~A)"},
    {Logic::Propositional, "A", "~~A"},
    // Set H.
    {Logic::Quantificational, "(x)(Wx>Mx)", "(x)(~Mx>~Wx)"},
    {Logic::Quantificational, "(x)(Sx>~Fx)", "(x)~(Sx&Fx)"},
    {Logic::Quantificational, "(x)(Sx>~Fx)", "~(!x)(Sx&Fx)"},
    {Logic::Quantificational, "(!x)(Kx&(y)(Ky>y=x))", "((!x)Kx&(x)(y)((Kx&Ky)>x=y))"},
    {Logic::Quantificational, "(!x)(Kx&(y)(Ky>y=x))", "(!x)(Kx&(y)(~y=x>~Ky))"},
    {Logic::Quantificational, "(!x)(Kx&(y)(Ky>y=x))", "(!x)(y)(Ky#y=x)"},
    {Logic::Quantificational, "(!x)(!y)((Cx&Cy)&~x=y)", "~(x)(y)((Cx&Cy)>x=y)"},
    {Logic::Quantificational, "(!x)(!y)((Cx&Cy)&~x=y)", "(!x)(!y)((Cx&Cy)&x\\y)"},
    {Logic::Quantificational, "(x)(!y)Lxy", "~(!x)(y)~Lxy"},
    {Logic::Quantificational, "(Pa>(x)Px)", "(x)(Pa>Px)"},
    {Logic::Quantificational, "(Ca&(x)(Cx>x=a))", "(x)(Cx#x=a)"},
    {Logic::Quantificational, "((!x)Gx>(!x)(Hx&Ax))", "(x)(Gx>(!y)(Hy&Ay))"},
    {Logic::Quantificational, "(x)((Sx&~x=b)>Tbx)", "(x)(Sx>(x=b|Tbx))"},
    // Set J.
    {Logic::Modal, "~<(F|M)", "(~<F&~<M)"},
    {Logic::Modal, "[(K>L)", "~<(K&~L)"},
    {Logic::Modal, "(<K&~[K)", "(<K&<~K)"},
    {Logic::Modal, "[<K", "<K"},  // S5
    {Logic::Modal, "~<(!x)(Ex&Sx)", "~(!x)<(Ex&Sx)"},  // constant domain
    {Logic::Modal, "[(x)(Bx>Ux)", "(x)[(Bx>Ux)"},
    // Set L.
    {Logic::Deontic, "O~K_", "~RK_"},
    {Logic::Deontic, "(K>OL_)", "O(K>L_)"},  // ideal worlds share the facts
    {Logic::Deontic, "O(K_>L_)", "~R(K_&~L_)"},
    {Logic::Deontic, "(OK_&O~~L_)", "O(L_&K_)"},
    // Set N.
    {Logic::Belief, "O(u_:A>u_:B)", "~R(u_:A&~u_:B)"},
    {Logic::Belief, "u:(C&F)", "u:(F&C)"},
    {Logic::Belief, "Ou_:(H_&T_)", "(Ou_:H_&Ou_:T_)"},
    {Logic::Belief, "(~u:A&~u:B)", "~(u:A|u:B)"},
};

TEST(MeaningSame, EquivalentAnswersAreSame) {
  for (const SameCase& c : kSame) {
    // No letter key is given. The last argument is a time budget, in milliseconds judging by the
    // one-millisecond case in MeaningUnknown.
    qb::MeaningResult r = qb::CompareMeaning(S(c.key), S(c.answer), c.logic, {}, 2000);
    EXPECT_EQ(r.Verdict, Sameness::Same) << c.key << " vs " << c.answer << ": " << Name(r.Verdict) << " "
                                         << r.Case << r.Reason;
  }
}

// ---- a different meaning, and the case

struct DiffersCase {
  Logic logic;
  const char* key;
  const char* answer;
  // Letter-key text, parsed with ParseLetterKey before comparing.
  const char* letters;
  // The value the answer must take in the reported case.
  bool answerTrue;
  std::vector<const char*> phrases;  // each must be in the case
};

const std::vector<DiffersCase>& DiffersCases() {
  // A function-local static, built once at the first call. Cases with an empty key and no phrases
  // are checked only on verdict, AnswerTrue and, when propositional, the read-back. There the
  // clauses take the "E is true" form.
  static const std::vector<DiffersCase> cases = {
      {Logic::Propositional, "~(E#L)", "(E|L)", "E=Eve reads/Eve doesn't read;L=Leo reads/Leo doesn't read",
       true, {"Eve reads and Leo reads"}},
      {Logic::Propositional, "(A>B)", "(B>A)", "A=Al sings;B=Bo sings", true, {"Al sings", "Bo doesn\x92t sing"}},
      {Logic::Propositional, "(E&L)", "E", "E=Eve reads", true, {"Eve reads", "L is false"}},
      {Logic::Propositional, "~(E&L)", "(~E&~L)", "", false, {}},
      // Set H.
      {Logic::Quantificational, "(x)(Wx>Mx)", "(x)(Mx>Wx)", "W=is a whale;M=is a mammal", true,
       {"there is just one thing, a: a is a whale but isn\x92t a mammal"}},
      {Logic::Quantificational, "(!x)(Kx&(y)(Ky>y=x))", "(!x)Kx", "K=is a king", true,
       {"there are two things, a and b", "a is a king", "b is a king"}},
      {Logic::Quantificational, "(!x)(!y)((Cx&Cy)&~x=y)", "(!x)(!y)(Cx&Cy)", "C=is a cat", true,
       {"there is just one thing, a: a is a cat"}},
      {Logic::Quantificational, "(x)(!y)Lxy", "(!y)(x)Lxy", "L=loves", false, {"there are two things", "loves"}},
      {Logic::Quantificational, "(x)(Lfx>x=f)", "(x)(x=f>Lfx)", "f=Fay;L=loves", false,
       {"there is just one thing, Fay: Fay doesn\x92t love Fay"}},
      {Logic::Quantificational, "Kg", "Gk", "g=Gina;K=is a goalkeeper", false, {"Gina is a goalkeeper"}},
      {Logic::Quantificational, "l=w", "~l=w", "l=Lou;w=Dr. Wu", true, {"Lou isn\x92t Dr. Wu"}},
      {Logic::Quantificational, "(Tts&(x)(Ttx>x=s))", "(Tst&(x)(Txt>x=s))", "t=Tia;s=Sid;T=trusts", false,
       {"there are two things, Tia and Sid: Tia trusts Sid"}},
      {Logic::Quantificational, "(M>(!x)Lx)", "((!x)Lx>M)", "M=the meeting waits/the meeting won\x92t wait;L=is late",
       true, {"the meeting waits, and there is just one thing, a: a isn\x92t late"}},
      // Set J.
      {Logic::Modal, "[F", "<F", "F=Fay laughs/Fay doesn't laugh", true,
       {"in the actual world Fay laughs", "in the other possible world Fay doesn't laugh"}},
      {Logic::Modal, "[(K>L)", "(K>[L)", "K=Kim sings;L=Lee sings", true, {"possible world"}},
      // Set L.
      {Logic::Deontic, "OK_", "K_", "K=you knit", false, {"you are not to knit; in the ideal world you knit"}},
      {Logic::Deontic, "O(K_>L_)", "(OK_>OL_)", "K=you knit;L=you leave", true, {"ideal world"}},
      // Set N: believing A and B is not believing each.
      {Logic::Belief, "u:(A&B)", "(u:A&u:B)", "A=the alarm works;B=the bus is late", false,
       {"you believe that the alarm works and the bus is late but don\x92t believe that the bus is late"}},
      {Logic::Modal, "(<K|<~K)", "(<K&<~K)", "K=Kim sings", false, {"in every possible world"}},
      {Logic::Belief, "~(u_:A&u_:~A)", "(~u_:A&~u_:~A)", "", false, {"in your belief world"}},
      {Logic::Belief, "Ou_:T", "u:T", "T=the test is hard", true, {"in your belief world of the ideal world"}},
  };
  return cases;
}

TEST(MeaningDiffers, WrongAnswersGetACase) {
  // ASSERT_EQ on the verdict stops the whole loop at the first wrong verdict, so later cases are
  // not reported. Only propositional cases are read back through the key, because the other cases
  // describe things and worlds.
  for (const DiffersCase& c : DiffersCases()) {
    qb::LetterKey letters = qb::ParseLetterKey(c.letters);
    qb::MeaningResult r = qb::CompareMeaning(S(c.key), S(c.answer), c.logic, letters, 2000);
    SCOPED_TRACE(std::string(c.key) + " vs " + c.answer + ": " + r.Case);
    ASSERT_EQ(r.Verdict, Sameness::Differs) << Name(r.Verdict) << " " << r.Reason;
    EXPECT_EQ(r.AnswerTrue, c.answerTrue);
    EXPECT_FALSE(r.Case.empty());
    for (const char* phrase : c.phrases) EXPECT_NE(r.Case.find(phrase), std::string::npos) << phrase;
    if (c.logic == Logic::Propositional) ExpectCaseDistinguishes(c.key, c.answer, letters, r);
  }
}

// Random propositional pairs: the verdict agrees with a truth table of our own, and every case
// read back through the key distinguishes the two.
TEST(MeaningDiffers, PropositionalAgreesWithOwnTruthTable) {
  // Eleven subformulas over A, B and C, paired in both orders with each connective.
  const char* parts[] = {"A", "B", "C", "~A", "~B", "(A&B)", "(A|C)", "(B>C)", "(A#B)", "~(A&~C)", "(C>(A|B))"};
  const int n = sizeof(parts) / sizeof(parts[0]);
  qb::LetterKey letters = qb::ParseLetterKey("A=Al sings;B=Bo sings/Bo is quiet");
  int compared = 0;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      for (char op : std::string("&|>#")) {
        // Key "(P op Q)" and answer "~(Q op' ~P)", where op' is '&' when op is '>' and op
        // otherwise. Some pairs are equivalent and some are not. Example: "(A&B)" and "~(B&~A)"
        // differ when A and B are both false: the key is false, the answer true.
        std::string key = std::string("(") + parts[i] + op + parts[j] + ")";
        std::string answer = std::string("~(") + parts[j] + (op == '>' ? '&' : op) + "~" + parts[i] + ")";
        bool same = true;
        // Eight rows cover every value of A, B and C through the low three bits of row.
        for (int row = 0; row < 8; ++row) {
          std::map<char, bool> r{{'A', row & 1}, {'B', (row >> 1) & 1}, {'C', (row >> 2) & 1}};
          if (EvalProp(key, r) != EvalProp(answer, r)) same = false;
        }
        // No budget argument is given, so the module's default applies.
        qb::MeaningResult r = qb::CompareMeaning(S(key), S(answer), Logic::Propositional, letters);
        SCOPED_TRACE(key + " vs " + answer + ": " + r.Case);
        ASSERT_EQ(r.Verdict, same ? Sameness::Same : Sameness::Differs);
        if (!same) ExpectCaseDistinguishes(key, answer, letters, r);
        ++compared;
      }
    }
  }
  // 11 x 11 x 4 = 484 comparisons.
  EXPECT_EQ(compared, n * n * 4);
}

// Random formulas of six letters, and equivalent rewritings of them (contraposition, De Morgan,
// the biconditional as two conditionals, double negation): every rewriting is Same and every
// verdict on a random pair agrees with our own truth table, both through the truth table and
// through the model search (a vacuous "(x)" in front sends the pair there).
struct Rng {
  // A fixed seed, so every run draws the same formulas and a failure can be repeated.
  unsigned long long State = 12345;
  // A linear congruential step. The result is the high bits modulo n, in 0..n-1, so n must be
  // positive.
  int Next(int n) {
    State = State * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((State >> 33) % static_cast<unsigned long long>(n));
  }
};

std::string RandomFormula(Rng& rng, int depth) {
  // Gives a letter A to F at depth 0, and one time in four at any depth. Otherwise one time in
  // five a negation, else a parenthesized binary formula, so EvalProp can read every result.
  if (depth == 0 || rng.Next(4) == 0) return std::string(1, static_cast<char>('A' + rng.Next(6)));
  if (rng.Next(5) == 0) return "~" + RandomFormula(rng, depth - 1);
  const char ops[] = "&|>#";
  return "(" + RandomFormula(rng, depth - 1) + ops[rng.Next(4)] + RandomFormula(rng, depth - 1) + ")";
}

// The parts of "(L op R)": false for a letter or a negation.
bool SplitBinary(const std::string& f, std::string& left, char& op, std::string& right) {
  // Returns the first connective met at depth 1, which is the main one, because each side is a
  // letter, a negation or itself parenthesized. Example: "((A&B)>~C)" meets '>' at index 6, giving
  // left "(A&B)" and right "~C".
  if (f.empty() || f[0] != '(') return false;
  int depth = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    if (f[i] == '(') ++depth;
    else if (f[i] == ')') --depth;
    else if (depth == 1 && std::string("&|>#").find(f[i]) != std::string::npos) {
      left = f.substr(1, i - 1);
      op = f[i];
      right = f.substr(i + 1, f.size() - i - 2);
      return true;
    }
  }
  return false;
}

// Builds an equivalent of f. Under a negation it may apply De Morgan. A letter gets "~~" one time
// in four. A conditional is contraposed or written as "~a|b". A biconditional becomes two
// conditionals or "~a#~b". '&' and '|' have their sides swapped. Sides are rewritten first, so
// rewritings nest.
std::string Rewrite(Rng& rng, const std::string& f) {
  std::string l, r;
  char op;
  if (f[0] == '~') {
    std::string inner = f.substr(1);
    // rng.Next runs only when the connective matches, so which draws are taken depends on the
    // formula.
    if (SplitBinary(inner, l, op, r) && op == '&' && rng.Next(2)) return "(~" + Rewrite(rng, l) + "|~" + Rewrite(rng, r) + ")";
    if (SplitBinary(inner, l, op, r) && op == '|' && rng.Next(2)) return "(~" + Rewrite(rng, l) + "&~" + Rewrite(rng, r) + ")";
    return "~" + Rewrite(rng, inner);
  }
  if (!SplitBinary(f, l, op, r)) return rng.Next(4) == 0 ? "~~" + f : f;
  std::string a = Rewrite(rng, l), b = Rewrite(rng, r);
  // One time in three the switch gets 'x', which matches no case; the default then keeps the
  // connective and order with the rewritten sides.
  switch (rng.Next(3) == 0 ? 'x' : op) {
    case '>': return rng.Next(2) ? "(~" + b + ">~" + a + ")" : "(~" + a + "|" + b + ")";
    case '#': return rng.Next(2) ? "((" + a + ">" + b + ")&(" + b + ">" + a + "))" : "(~" + a + "#~" + b + ")";
    case '&':
    case '|': return "(" + b + op + a + ")";
    default: return "(" + a + op + b + ")";
  }
}

bool SameByTable(const std::string& a, const std::string& b) {
  // 64 rows give every value of the six letters A to F, through the low six bits of row.
  for (int row = 0; row < 64; ++row) {
    std::map<char, bool> r;
    for (int k = 0; k < 6; ++k) r[static_cast<char>('A' + k)] = (row >> k) & 1;
    if (EvalProp(a, r) != EvalProp(b, r)) return false;
  }
  return true;
}

TEST(MeaningRandom, RewritingsAreSameAndVerdictsAgreeWithTruthTables) {
  Rng rng;
  qb::LetterKey letters = qb::ParseLetterKey("A=Al sings;C=Cy sings/Cy is quiet;E=Ed sings");
  // The key covers only A, C and E, so cases also name B, D and F in the "is true"/"is false"
  // form. The ASSERT on the test's own Rewrite runs before the module is judged.
  for (int i = 0; i < 150; ++i) {
    std::string key = RandomFormula(rng, 4);
    std::string same = Rewrite(rng, key);
    // The other formula is half the time unrelated and half the time a rewriting of a fresh
    // depth-3 formula, so both verdicts occur.
    std::string other = rng.Next(2) ? RandomFormula(rng, 4) : Rewrite(rng, RandomFormula(rng, 3));
    ASSERT_TRUE(SameByTable(key, same)) << key << " / " << same;
    for (int path = 0; path < 2; ++path) {
      Logic logic = path == 0 ? Logic::Propositional : Logic::Quantificational;
      // "(x)" is put straight before the formula, with no extra parentheses.
      std::string prefix = path == 0 ? "" : "(x)";
      SCOPED_TRACE(key + " | " + same + " | " + other + (path ? " (model search)" : " (truth table)"));
      qb::MeaningResult r = qb::CompareMeaning(S(prefix + key), S(prefix + same), logic, letters, 2000);
      EXPECT_EQ(r.Verdict, Sameness::Same) << r.Case << r.Reason;
      r = qb::CompareMeaning(S(prefix + key), S(prefix + other), logic, letters, 2000);
      bool expectSame = SameByTable(key, other);
      EXPECT_EQ(r.Verdict, expectSame ? Sameness::Same : Sameness::Differs) << r.Reason;
      // Read-back only on the propositional path, since the other path's case is written in terms
      // of things.
      if (!expectSame && path == 0) ExpectCaseDistinguishes(key, other, letters, r);
    }
  }
}

// Random closed formulas with a one-place F, a two-place L, the name a and identity: the model
// search never calls Same what a brute-force look at every model of up to three things tells
// apart, and a difference found there is found by the search too.
std::string RandomQuantified(Rng& rng, int depth, std::string bound) {
  // Picks uniformly among the variables bound so far and the name a. Every term is therefore bound
  // or the name, and every formula is closed.
  auto term = [&]() {
    int k = rng.Next(static_cast<int>(bound.size()) + 1);
    return k == static_cast<int>(bound.size()) ? 'a' : bound[k];
  };
  if (depth == 0 || rng.Next(5) == 0) {
    switch (rng.Next(3)) {
      case 0: return std::string("F") + term();
      case 1: return std::string("L") + term() + term();
      default: return std::string(1, term()) + "=" + term();
    }
  }
  switch (rng.Next(5)) {
    case 0: return "~" + RandomQuantified(rng, depth - 1, bound);
    case 1:
    case 2: {
      char v = "xyz"[rng.Next(3)];
      // Requantifying a variable that is already bound leaves bound unchanged; the inner
      // quantifier shadows the outer one in EvalQ.
      std::string inner = bound.find(v) == std::string::npos ? bound + v : bound;
      // "(!v)" is existential and "(v)" universal in typed notation.
      return std::string(rng.Next(2) ? "(!" : "(") + v + ")" + RandomQuantified(rng, depth - 1, inner);
    }
    default: {
      const char ops[] = "&|>#";
      return "(" + RandomQuantified(rng, depth - 1, bound) + ops[rng.Next(4)] + RandomQuantified(rng, depth - 1, bound) + ")";
    }
  }
}

// Things are numbered 0 to N-1. L is stored row-major, so at N = 3 it uses 9 bits.
struct SmallModel {
  int N = 1;
  unsigned F = 0, L = 0;  // bit i: F of i; bit i*N+j: L of i and j
  int A = 0;              // the individual a names
};

// EvalProp's reader extended with quantifiers, F, L and identity. A quantifier is recognized by
// "(!" or by a ')' two places on, as in "(x)". A binary formula's first side here never leaves ')'
// there.
bool EvalQ(const std::string& f, size_t& i, const SmallModel& m, std::map<char, int>& env) {
  auto ind = [&](char t) { return t == 'a' ? m.A : env.at(t); };
  char c = f[i];
  if (c == '~') {
    ++i;
    return !EvalQ(f, i, m, env);
  }
  if (c == '(' && (f[i + 1] == '!' || f[i + 2] == ')')) {
    bool some = f[i + 1] == '!';
    char v = some ? f[i + 2] : f[i + 1];
    size_t body = i + (some ? 4 : 3), end = body;
    // The old binding is restored after the loop, so "(x)(!x)Fx" rebinds x only inside the inner
    // scope.
    auto saved = env.count(v) ? std::optional<int>(env[v]) : std::nullopt;
    bool result = !some;
    // The body is read again from its start for each thing, and end records where it stops. A
    // universal starts true and an existential false. N is at least 1, so end is always set.
    for (int d = 0; d < m.N; ++d) {
      env[v] = d;
      end = body;
      bool val = EvalQ(f, end, m, env);
      if (some && val) result = true;
      if (!some && !val) result = false;
    }
    if (saved) env[v] = *saved;
    else env.erase(v);
    i = end;
    return result;
  }
  if (c == '(') {
    ++i;
    bool a = EvalQ(f, i, m, env);
    char op = f[i++];
    bool b = EvalQ(f, i, m, env);
    ++i;
    return Connect(op, a, b);
  }
  if (c == 'F') {
    i += 2;
    return (m.F >> ind(f[i - 1])) & 1;
  }
  if (c == 'L') {
    i += 3;
    return (m.L >> (ind(f[i - 2]) * m.N + ind(f[i - 1]))) & 1;
  }
  // Any other atom is taken as the identity "t=s", three characters.
  i += 3;  // t=s
  return ind(f[i - 3]) == ind(f[i - 1]);
}

bool EvalQ(const std::string& f, const SmallModel& m) {
  std::map<char, int> env;
  size_t i = 0;
  return EvalQ(f, i, m, env);
}

// Tries every model of one to three things: 4 + 128 + 3 x 8 x 512 = 12420 models. It returns at
// the first model where the two formulas disagree.
bool DifferInSmallModels(const std::string& a, const std::string& b) {
  for (int n = 1; n <= 3; ++n) {
    SmallModel m;
    m.N = n;
    for (m.A = 0; m.A < n; ++m.A)
      for (m.F = 0; m.F < (1u << n); ++m.F)
        for (m.L = 0; m.L < (1u << (n * n)); ++m.L)
          if (EvalQ(a, m) != EvalQ(b, m)) return true;
  }
  return false;
}

TEST(MeaningRandom, QuantifiedVerdictsAgreeWithBruteForce) {
  Rng rng;
  int differ = 0, same = 0;
  for (int i = 0; i < 120; ++i) {
    std::string key = RandomQuantified(rng, 3, "");
    // One time in three the answer is the key itself, and half the time "~~" is put in front, so
    // Same verdicts occur.
    std::string answer = rng.Next(3) == 0 ? key : RandomQuantified(rng, 3, "");
    if (rng.Next(2)) answer = "~~" + answer;
    bool apart = DifferInSmallModels(key, answer);
    qb::MeaningResult r = qb::CompareMeaning(S(key), S(answer), Logic::Quantificational, {}, 3000);
    SCOPED_TRACE(key + " | " + answer + ": " + r.Case + r.Reason);
    // Agreement on up to three things does not prove equivalence. A pair that is not apart
    // therefore needs only some verdict, and a Differs found there is printed rather than failed.
    if (apart) EXPECT_EQ(r.Verdict, Sameness::Differs);
    else EXPECT_NE(r.Verdict, Sameness::Unknown);
    (r.Verdict == Sameness::Same ? same : differ) += 1;
    if (!apart && r.Verdict == Sameness::Differs)
      std::cout << "apart only beyond three things: " << key << " | " << answer << ": " << r.Case << "\n";
  }
  EXPECT_GT(same, 20);
  EXPECT_GT(differ, 20);
  std::cout << same << " same, " << differ << " differ\n";
}

// Modal and deontic formulas of statement letters, against every model of their kind: an S5
// model is the actual world's letters and the set of the worlds' letters (8 x 128 of them for
// three letters); a deontic model is the facts, the actual world's acts and the set of the ideal
// worlds' acts (4 x 4 x 15 for two letters). The search claims to be exact here, so the
// verdicts must agree both ways.
struct WorldModel {
  // World 0 is the actual world.
  std::vector<unsigned> Facts, Acts;  // per world: bit k for letter 'A' + k
  // '[' and '<' range over worlds 0 to FirstIdeal-1, and 'O' and 'R' range over FirstIdeal to the
  // end.
  int FirstIdeal = 0;                 // worlds from here on are ideal worlds (of world 0)
};

bool EvalW(const std::string& f, size_t& i, const WorldModel& m, int w) {
  char c = f[i];
  if (c == '~') {
    ++i;
    return !EvalW(f, i, m, w);
  }
  // Each operator evaluates its operand at every world of its range, reading again from start each
  // time. Box and O need all of those worlds; diamond and R need one.
  if (c == '[' || c == '<' || c == 'O' || c == 'R') {
    size_t start = ++i, end = start;
    bool every = c == '[' || c == 'O';
    int from = (c == '[' || c == '<') ? 0 : m.FirstIdeal;
    int to = (c == '[' || c == '<') ? m.FirstIdeal : static_cast<int>(m.Facts.size());
    bool result = every;
    for (int v = from; v < to; ++v) {
      end = start;
      bool val = EvalW(f, end, m, v);
      if (every && !val) result = false;
      if (!every && val) result = true;
    }
    // With an empty range the loop never moves end. Evaluating once at world 0 only advances end
    // past the operand; its value is discarded, and the result stays true for '['/'O' and false
    // for '<'/'R'.
    if (from == to) {  // no worlds of the kind: skip the operand
      end = start;
      EvalW(f, end, m, 0);
    }
    i = end;
    return result;
  }
  if (c == '(') {
    ++i;
    bool a = EvalW(f, i, m, w);
    char op = f[i++];
    bool b = EvalW(f, i, m, w);
    ++i;
    return Connect(op, a, b);
  }
  ++i;
  // A letter followed by '_' reads the world's acts; a bare letter reads its facts.
  if (i < f.size() && f[i] == '_') {
    ++i;
    return (m.Acts[w] >> (c - 'A')) & 1;
  }
  return (m.Facts[w] >> (c - 'A')) & 1;
}

bool EvalW(const std::string& f, const WorldModel& m) {
  size_t i = 0;
  return EvalW(f, i, m, 0);
}

std::string RandomWorldFormula(Rng& rng, int depth, bool deontic) {
  if (depth == 0 || rng.Next(4) == 0) {
    // Modal formulas use A to C; deontic formulas use A and B, half the time marked '_'.
    std::string atom(1, static_cast<char>('A' + rng.Next(deontic ? 2 : 3)));
    return deontic && rng.Next(2) ? atom + "_" : atom;
  }
  // Negation, necessity and possibility each come one time in six, and binary formulas half the
  // time.
  switch (rng.Next(6)) {
    case 0: return "~" + RandomWorldFormula(rng, depth - 1, deontic);
    case 1: return (deontic ? "O" : "[") + RandomWorldFormula(rng, depth - 1, deontic);
    case 2: return (deontic ? "R" : "<") + RandomWorldFormula(rng, depth - 1, deontic);
    default: {
      const char ops[] = "&|>#";
      return "(" + RandomWorldFormula(rng, depth - 1, deontic) + ops[rng.Next(4)] +
             RandomWorldFormula(rng, depth - 1, deontic) + ")";
    }
  }
}

bool DifferInWorldModels(const std::string& a, const std::string& b, bool deontic) {
  WorldModel m;
  if (!deontic) {
    // The modal models take each actual assignment of three letters (8) with every set of
    // assignments that contains it (128 of 256). The actual world is listed first and each other
    // world once.
    for (unsigned actual = 0; actual < 8; ++actual)
      for (unsigned set = 0; set < 256; ++set) {
        if (!((set >> actual) & 1)) continue;
        m.Facts.assign(1, actual);
        for (unsigned v = 0; v < 8; ++v)
          if (v != actual && ((set >> v) & 1)) m.Facts.push_back(v);
        m.Acts.assign(m.Facts.size(), 0);
        // FirstIdeal equals the world count, so O and R range over no worlds in modal models.
        m.FirstIdeal = static_cast<int>(m.Facts.size());
        if (EvalW(a, m) != EvalW(b, m)) return true;
      }
    return false;
  }
  // The deontic models take the facts (4), the actual acts (4) and a nonempty set of ideal act
  // assignments (15), 240 models in all. Each ideal world copies the actual facts.
  for (unsigned facts = 0; facts < 4; ++facts)
    for (unsigned acts = 0; acts < 4; ++acts)
      for (unsigned ideal = 1; ideal < 16; ++ideal) {
        m.Facts.assign(1, facts);
        m.Acts.assign(1, acts);
        m.FirstIdeal = 1;
        for (unsigned v = 0; v < 4; ++v)
          if ((ideal >> v) & 1) {
            m.Facts.push_back(facts);
            m.Acts.push_back(v);
          }
        if (EvalW(a, m) != EvalW(b, m)) return true;
      }
  return false;
}

TEST(MeaningRandom, ModalAndDeonticVerdictsAreExact) {
  Rng rng;
  for (int deontic = 0; deontic < 2; ++deontic) {
    int same = 0, differ = 0;
    for (int i = 0; i < 150; ++i) {
      std::string key = RandomWorldFormula(rng, 3, deontic);
      std::string answer = RandomWorldFormula(rng, 3, deontic);
      // "~<~key" and "~R~key" mean the box or O of the key, not the key itself, so such pairs are
      // often Differs. The next line may overwrite the answer with the box or O form.
      if (rng.Next(3) == 0) answer = deontic ? "~R~" + key : "~<~" + key;  // the same as O / box
      if (rng.Next(4) == 0) answer = deontic ? "O" + key : "[" + key;
      bool apart = DifferInWorldModels(key, answer, deontic);
      qb::MeaningResult r = qb::CompareMeaning(S(key), S(answer), deontic ? Logic::Deontic : Logic::Modal, {}, 3000);
      SCOPED_TRACE(key + " | " + answer + ": " + r.Case + r.Reason);
      // Exact in both directions: apart must give Differs, and not apart must give Same.
      EXPECT_EQ(r.Verdict, apart ? Sameness::Differs : Sameness::Same);
      (apart ? differ : same) += 1;
    }
    EXPECT_GT(same, 15) << deontic;
    EXPECT_GT(differ, 15) << deontic;
  }
}

// ---- not judged

TEST(MeaningUnknown, NotAFormulaOrNoTime) {
  qb::MeaningResult r = qb::CompareMeaning(S("(E&L)"), S("E&&L"), Logic::Propositional, {});
  EXPECT_EQ(r.Verdict, Sameness::Unknown);
  EXPECT_EQ(r.Reason, "not a formula");
  // The key binds x but the answer leaves it free; the reason names the variable.
  r = qb::CompareMeaning(S("(x)~Px"), S("~Px"), Logic::Quantificational, {});
  EXPECT_EQ(r.Verdict, Sameness::Unknown);
  EXPECT_NE(r.Reason.find("x is not bound"), std::string::npos) << r.Reason;
  // The box is no operator of propositional logic, so the answer is refused.
  r = qb::CompareMeaning(S("A"), S("[A"), Logic::Propositional, {});
  EXPECT_EQ(r.Verdict, Sameness::Unknown);
  // A broken key is refused too, and the reason mentions the key, which tells it apart from a
  // broken answer.
  r = qb::CompareMeaning(S("(E&"), S("E"), Logic::Propositional, {});
  EXPECT_EQ(r.Verdict, Sameness::Unknown);
  EXPECT_NE(r.Reason.find("key"), std::string::npos);
  // Three relations under four quantifiers: far more models than a millisecond allows.
  r = qb::CompareMeaning(S("(x)(y)(z)((Lxy&Lyz)>Lxz)"), S("(x)(y)(z)((Lxy&Lyz)>(Mxz|Nzx))"),
                         Logic::Quantificational, {}, 1);
  EXPECT_NE(r.Verdict, Sameness::Same);
}

// Junk typed as an answer (random strings of formula characters): judged or refused, never a
// crash; whatever IsFormula accepts gets a verdict in every logic.
TEST(MeaningUnknown, JunkNeverBreaksIt) {
  Rng rng;
  // O and R appear twice and count double in the draw; the space tests trimming.
  const std::string alphabet = "()~&|>#!<[\\_:=ABFKLORuxyzabOR ";
  int formulas = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string junk;
    int length = 1 + rng.Next(14);
    for (int k = 0; k < length; ++k) junk += alphabet[rng.Next(static_cast<int>(alphabet.size()))];
    // Draws 0 to 4 and casts them to Logic.
    Logic logic = static_cast<Logic>(rng.Next(5));
    bool ok = qb::IsFormula(S(junk), logic);
    qb::MeaningResult r = qb::CompareMeaning(S("(A>B)"), S(junk), logic, {}, 20);
    if (ok) {
      ++formulas;
      // For an accepted formula, a reason may be given only with an Unknown verdict.
      EXPECT_TRUE(r.Reason.empty() || r.Verdict == Sameness::Unknown) << junk;
    } else {
      EXPECT_EQ(r.Verdict, Sameness::Unknown) << junk;
    }
  }
  // At least 50 of the 3000 strings must be formulas, so the accepted branch is really exercised.
  EXPECT_GT(formulas, 50);
}

// ---- the default budget: the brief examples are settled within it (the time each takes is
// printed by the benchmark, tools/bench/meaning_bench.cpp, not asserted here)

TEST(MeaningBudget, BriefExamplesAreSettled) {
  for (const SameCase& c : kSame) {
    qb::MeaningResult r = qb::CompareMeaning(S(c.key), S(c.answer), c.logic, {}, 5000);
    EXPECT_EQ(r.Verdict, Sameness::Same) << c.key << " vs " << c.answer << ": " << r.Reason;
  }
}

// ---- the translation sets: every accepted form is Same, no distractor is

std::string ReadSource(const std::string& name) {
  // The directory comes from the QB_SOURCE_DIR macro. A missing file gives an empty string. Binary
  // mode keeps '\r', which ReadBlocks strips.
  std::ifstream in(std::string(QB_SOURCE_DIR) + "/resources/sets/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct SetBlock {
  // Where is the label plus any "(h=...)" part; it identifies the block in messages.
  std::string Where, Key;
  std::vector<std::string> Accepted, Distractors;
};

// The problem blocks of a set: "c:a" / "c(h=K):a" is the key, "o" the accepted forms (comma
// list), "b", "c", "d" the distractors; a block starts at each label or problem number.
std::vector<SetBlock> ReadBlocks(char letter) {
  std::string text, error;
  // Reports failure when the contents are empty.
  qb::ReadSourceFn read = [](const std::string& name, std::string& contents) {
    contents = ReadSource(name);
    return !contents.empty();
  };
  // EXPECT rather than ASSERT: on failure the text stays empty, no blocks are read, and CheckSet's
  // minimum-count check fails after it.
  EXPECT_TRUE(qb::BuildSetText(std::string(1, letter) + ".qbs", read, text, error)) << error;
  std::vector<SetBlock> blocks;
  std::string label, lastWhere;
  std::istringstream lines(text);
  std::string line;
  // Drops the '$' from "$K", "$L" and "$M", so "$K&~$M" becomes "K&~M".
  auto formula = [](std::string f) {
    for (const char* t : {"$K", "$L", "$M"}) {
      size_t at;
      while ((at = f.find(t)) != std::string::npos) f.replace(at, 2, std::string(1, t[1]));
    }
    return f;
  };
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A '*' line sets the label to its first word. The rest of the line is then handled like any
    // other line, so it may carry a "c:" entry.
    if (!line.empty() && line[0] == '*') {
      size_t blank = line.find(' ');
      label = line.substr(0, blank);
      line = blank == std::string::npos ? "" : line.substr(blank + 1);
    }
    std::string where = label, body;
    // For "c(h=K):a…", close is 5, so where gains "(h=K)" and body starts at index 7 with 'a'.
    if (line.rfind("c(h=", 0) == 0) {
      size_t close = line.find("):");
      if (close == std::string::npos) continue;
      where += line.substr(1, close);
      body = line.substr(close + 2);
    } else if (line.rfind("c:", 0) == 0) {
      body = line.substr(2);
    } else {
      continue;
    }
    // The first character of the body names the field; lines whose first character is not a, o, b,
    // c or d are skipped.
    if (body.empty() || std::string("aobcd").find(body[0]) == std::string::npos) continue;
    // A new block starts whenever where changes; consecutive lines with the same where join one
    // block.
    if (blocks.empty() || where != lastWhere) {
      blocks.push_back(SetBlock{where, "", {}, {}});
      lastWhere = where;
    }
    SetBlock& b = blocks.back();
    std::string rest = formula(body.substr(1));
    if (body[0] == 'a') {
      b.Key = rest;
    } else if (body[0] == 'o') {
      size_t start = 0;
      // Empty pieces are skipped: "A,,B" gives A and B. The loop ends once start passes the end;
      // empty text adds nothing.
      while (start <= rest.size()) {
        size_t comma = rest.find(',', start);
        if (comma == std::string::npos) comma = rest.size();
        if (comma > start) b.Accepted.push_back(rest.substr(start, comma - start));
        start = comma + 1;
      }
    } else {
      b.Distractors.push_back(rest);
    }
  }
  return blocks;
}

// Keys must be formulas, and the ASSERT stops the set at the first bad key. Accepted forms must be
// Same; distractors that are formulas must be Differs with a case. Blocks with no key are not
// judged. The slowest single comparison is printed.
void CheckSet(char letter, Logic logic, int minBlocks) {
  std::vector<SetBlock> blocks = ReadBlocks(letter);
  // QB_MEANING_SHOW=1 prints every distractor's case, for reading them.
  const bool show = std::getenv("QB_MEANING_SHOW") != nullptr;
  int judged = 0, slowest = 0;
  std::string slowestWhat;
  for (const SetBlock& b : blocks) {
    if (b.Key.empty()) continue;
    ++judged;
    ASSERT_TRUE(qb::IsFormula(b.Key, logic)) << letter << " " << b.Where << " key " << b.Key;
    auto judge = [&](const std::string& answer) {
      auto start = std::chrono::steady_clock::now();
      qb::MeaningResult r = qb::CompareMeaning(b.Key, answer, logic, {}, 3000);
      int ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - start).count());
      if (ms > slowest) {
        slowest = ms;
        slowestWhat = b.Key + " vs " + answer;
      }
      return r;
    };
    for (const std::string& a : b.Accepted) {
      qb::MeaningResult r = judge(a);
      EXPECT_EQ(r.Verdict, Sameness::Same) << letter << " " << b.Where << ": accepted " << a << " vs key " << b.Key
                                           << ": " << Name(r.Verdict) << " " << r.Case << r.Reason;
    }
    for (const std::string& d : b.Distractors) {
      if (!qb::IsFormula(d, logic)) continue;  // a distractor with a free variable, say
      qb::MeaningResult r = judge(d);
      EXPECT_EQ(r.Verdict, Sameness::Differs) << letter << " " << b.Where << ": distractor " << d << " vs key "
                                              << b.Key << ": " << Name(r.Verdict) << " " << r.Reason;
      if (show) std::cout << b.Key << "  |  " << d << "  |  " << (r.AnswerTrue ? "T " : "F ") << r.Case << "\n";
      // Checked only for Differs, so a wrong verdict is reported once, by the line above.
      if (r.Verdict == Sameness::Differs) EXPECT_FALSE(r.Case.empty()) << letter << " " << b.Where << ": " << d << " vs " << b.Key;
    }
  }
  EXPECT_GE(judged, minBlocks) << letter;
  std::cout << "set " << letter << ": " << judged << " problems, slowest " << slowest << " ms (" << slowestWhat
            << ")\n";
}

// The last argument is the fewest keyed blocks the set must yield.
TEST(MeaningSets, PropositionalSetC) { CheckSet('C', Logic::Propositional, 30); }
TEST(MeaningSets, QuantificationalSetH) { CheckSet('H', Logic::Quantificational, 60); }
TEST(MeaningSets, ModalSetJ) { CheckSet('J', Logic::Modal, 30); }
TEST(MeaningSets, DeonticSetL) { CheckSet('L', Logic::Deontic, 30); }
TEST(MeaningSets, BeliefSetN) { CheckSet('N', Logic::Belief, 60); }

}  // namespace
