// Why a typed proof line was refused: the rule the line looks like and what that rule lacks
// here, read from the page and from the offers of the last step request.
// GCC 12 reports false -Wrestrict overlaps in inlined std::string concatenation.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
#include <algorithm>
#include <string>
#include <vector>

#include "shared/core/text.h"
#include "tutor/engine/alphabet.h"
#include "tutor/engine/page.h"
#include "tutor/engine/script.h"
#include "tutor/proof/proof.h"
#include "tutor/proof/proof_internal.h"
#include "tutor/proof/proof_step_internal.h"

namespace qb {

using namespace proofdetail;

namespace {

// Set M matches with underscores ignored (mode 7): so are the comparisons here.
bool IgnoreUnderscores() { return IV('Z') == 1; }
// Every comparison in this file goes through this key, so under mode 7 two formulas that differ
// only in underscores count as the same line, the same offer and the same atom of the truth table.
std::string Key(const std::string& f) { return IgnoreUnderscores() ? RemoveUnderscores(f) : f; }
bool Same(const std::string& a, const std::string& b) { return Key(a) == Key(b); }

// Quoted page form of an internal formula, used in every message so formulas read the way the
// proof shows them.
std::string Q(const std::string& f) { return LQ + DisplayForm(f) + RQ; }

// World match is exact string equality on the prefix (empty string is the actual world), while the
// formula itself is compared with Same; dead lines never count.
bool Have(const std::string& f, const std::string& world) {
  for (int t = 1; t <= Proof.LastLine; ++t)
    if (Proof.Live[t] && Proof.WorldPrefix[t] == world && Same(Proof.Wff[t], f)) return true;
  return false;
}

// A world counts as old when some live line carries exactly this prefix; for the empty prefix this
// means any live line of the actual world.
bool WorldExists(const std::string& world) {
  for (int t = 1; t <= Proof.LastLine; ++t)
    if (Proof.Live[t] && Proof.WorldPrefix[t] == world) return true;
  return false;
}

// Offers of the last step request include their world prefix, so callers pass world + formula;
// "END" and "REFUTE" are checked the same way.
bool AcceptedAnswer(const std::string& answer) {
  for (const std::string& a : Request.Accepted)
    if (Same(a, answer)) return true;
  return false;
}

// Returns the whole offered text, prefix included; Diagnose takes only what follows "asm:". Empty
// when no assumption was offered.
std::string FirstAcceptedAssumption() {
  for (const std::string& a : Request.Accepted)
    if (a.find("asm:") != std::string::npos) return a;
  return "";
}

// "abc" becomes "a, b, c".
std::string LetterList(const std::string& letters) {
  std::string out;
  for (char c : letters) out += (out.empty() ? "" : ", ") + std::string(1, c);
  return out;
}

// ------------------------------------------------------------ propositional reading
// The truth-functional skeleton of formulas: every part that is not built with the squiggle and
// the two-place connectives counts as one letter.
bool EvalSkeleton(const std::string& s, size_t& i, const std::vector<std::string>& atoms, unsigned mask, bool& bad) {
  // Reads one formula from position i and leaves i just past it; a malformed text or an atom
  // missing from the list sets bad and yields false, which the caller must tell apart from a real
  // false.
  if (i >= s.size()) {
    bad = true;
    return false;
  }
  // The index moves past the squiggle before the recursive call, so the negated part is read from
  // the next character.
  if (s[i] == NOT) return !EvalSkeleton(s, ++i, atoms, mask, bad);
  const char c1 = i + 1 < s.size() ? s[i + 1] : '\0';
  // A bracket followed by a variable or SOME opens a quantifier, not a two-place connective, so it
  // falls through and the whole quantified part is one atom.
  if (s[i] == '(' && !IsVariable(c1) && c1 != SOME) {
    ++i;
    bool a = EvalSkeleton(s, i, atoms, mask, bad);
    if (i >= s.size()) { bad = true; return false; }
    char op = s[i++];
    bool b = EvalSkeleton(s, i, atoms, mask, bad);
    if (i >= s.size() || s[i] != ')') { bad = true; return false; }
    ++i;
    switch (op) {
      case AND: return a && b;
      case OR: return a || b;
      case IF: return !a || b;
      case IFF: return a == b;
      default: bad = true; return false;
    }
  }
  // Anything else (letter with terms, quantified or modal part, identity) runs to SubformulaEnd
  // and counts as one atom; an end not past i means nothing readable.
  size_t end = static_cast<size_t>(SubformulaEnd(s, static_cast<int>(i)));
  if (end <= i) { bad = true; return false; }
  std::string atom = Key(s.substr(i, end - i));
  i = end;
  auto it = std::find(atoms.begin(), atoms.end(), atom);
  if (it == atoms.end()) { bad = true; return false; }
  // Bit k of the mask is the value of the k-th atom: with atoms {P, Q} and mask 2, P is false and
  // Q is true.
  return (mask >> (it - atoms.begin())) & 1u;
}

// Same grammar as EvalSkeleton, adding each atom once in first-seen order, so an atom's index here
// is its bit in EvalSkeleton; once bad is set every later call keeps it set.
void CollectAtoms(const std::string& s, size_t& i, std::vector<std::string>& atoms, bool& bad) {
  if (i >= s.size() || bad) { bad = true; return; }
  if (s[i] == NOT) { CollectAtoms(s, ++i, atoms, bad); return; }
  const char c1 = i + 1 < s.size() ? s[i + 1] : '\0';
  if (s[i] == '(' && !IsVariable(c1) && c1 != SOME) {
    ++i;
    CollectAtoms(s, i, atoms, bad);
    // Only the connective characters IsBinary accepts may follow the left part; anything else
    // makes the whole check inconclusive.
    if (bad || i >= s.size() || !IsBinary(s[i])) { bad = true; return; }
    ++i;
    CollectAtoms(s, i, atoms, bad);
    if (bad || i >= s.size() || s[i] != ')') { bad = true; return; }
    ++i;
    return;
  }
  size_t end = static_cast<size_t>(SubformulaEnd(s, static_cast<int>(i)));
  if (end <= i) { bad = true; return; }
  std::string atom = Key(s.substr(i, end - i));
  if (std::find(atoms.begin(), atoms.end(), atom) == atoms.end()) atoms.push_back(atom);
  i = end;
}

// 1: f follows truth-functionally from the live lines of the world; 0: it does not; -1: too
// many parts to tell.
int FollowsTruthFunctionally(const std::string& f, const std::string& world) {
  // Only live lines of the given world are the premises; with none, f follows only when it is true
  // in every row.
  std::vector<std::string> lines;
  for (int t = 1; t <= Proof.LastLine; ++t)
    if (Proof.Live[t] && Proof.WorldPrefix[t] == world) lines.push_back(Proof.Wff[t]);
  std::vector<std::string> atoms;
  bool bad = false;
  for (const std::string& l : lines) {
    size_t i = 0;
    CollectAtoms(l, i, atoms, bad);
  }
  size_t i = 0;
  CollectAtoms(f, i, atoms, bad);
  // Fourteen atoms cap the table at 16384 rows, each evaluating every line; more atoms, or any
  // unreadable part, gives the undecided -1.
  if (bad || atoms.size() > 14) return -1;
  // Each mask is one assignment of truth values to the atoms.
  for (unsigned mask = 0; mask < (1u << atoms.size()); ++mask) {
    bool all = true;
    for (const std::string& l : lines) {
      size_t k = 0;
      // A row where some line is false cannot refute the step and is skipped.
      if (!EvalSkeleton(l, k, atoms, mask, bad)) { all = false; break; }
    }
    if (!all) continue;
    size_t k = 0;
    // All lines true and f false is a counterexample: 0, unless reading went wrong, then -1.
    if (!EvalSkeleton(f, k, atoms, mask, bad)) return bad ? -1 : 0;
  }
  // No counterexample row was found, so f follows (1), unless some reading failed along the way.
  return bad ? -1 : 1;
}

// No live line anywhere holds anything beyond the squiggle and the two-place connectives.
bool PlainPropositional() {
  // Any world prefix, quantifier, box, diamond, identity, colon, underscore, small letter or O/R
  // makes the proof not plain, so a "doesn't follow" verdict is given only where the truth table
  // settles the question.
  for (int t = 1; t <= Proof.LastLine; ++t) {
    if (!Proof.Live[t]) continue;
    if (!Proof.WorldPrefix[t].empty()) return false;
    for (char c : Proof.Wff[t])
      if (c == SOME || c == BOX || c == DIA || c == '=' || c == ':' || c == '_' || IsSmall(c) || c == 'O' || c == 'R') return false;
  }
  return true;
}

// ------------------------------------------------------------ the rules a line may look like
struct Reason {
  // Message lines in the order found; Diagnose stops looking once a rule has added one.
  std::vector<std::string> Lines;
  void Say(const std::string& s) { Lines.push_back(s); }
};

// Simplifying and inferring: the line f in world w read against line t.
void ExplainConnective(int t, const std::string& f, Reason& r) {
  // Each case explains only a typed line f that the line t could be mistaken to give; anything
  // else adds nothing.
  const char kind = Proof.Kind[t];
  const std::string L = LeftPart(t), R = RightPart(t), n = N(t), line = Q(Proof.Wff[t]);
  const std::string nL = Contradictory(L), nR = Contradictory(R);
  auto is = [&](const std::string& g) { return Same(f, g); };
  switch (kind) {
    case 'k':
      if (is(nL) || is(nR))
        r.Say(line + " is an AND: it gives " + Q(L) + " and " + Q(R) + ", never their opposites.");
      return;
    case 'A':
      if (is(L) || is(R))
        r.Say(line + " is a NOT-EITHER: it gives " + Q(nL) + " and " + Q(nR) + ".");
      return;
    case 'C':
      if (is(nL) || is(R) || is(std::string("(") + L + IF + nR + ")"))
        r.Say(line + " is a FALSE IF-THEN: it gives " + Q(L) + " and " + Q(nR) + ".");
      return;
    default: break;
  }
  // I-rules: having a gives the opposite of b, having b the opposite of a.
  struct Pair { std::string A, B; };
  std::vector<Pair> pairs;
  switch (kind) {
    // Each pair {A, B}: having A gives the opposite of B, having B the opposite of A. For kind 'c'
    // with L = P, R = Q the pair is {P, ~Q}: typed Q needs P, typed ~P needs ~Q.
    case 'c': pairs = {{L, nR}}; break;
    case 'K': pairs = {{L, R}}; break;
    case 'a': pairs = {{nL, nR}}; break;
    case 'q': pairs = {{L, nR}, {R, nL}}; break;
    case 'Q': pairs = {{L, R}, {nL, nR}}; break;
    default: return;
  }
  const std::string& w = Proof.WorldPrefix[t];
  for (const Pair& p : pairs) {
    for (int side = 0; side < 2; ++side) {
      const std::string& need = side == 0 ? p.A : p.B;
      const std::string& other = side == 0 ? p.B : p.A;
      // This side explains f only if f is the opposite of the other member and the needed line is
      // still missing from the world.
      if (!is(Contradictory(other)) || Have(need, w)) continue;
      // Tells apart a proof that holds the opposite of what is needed from one that simply lacks
      // it.
      std::string tail = Have(Contradictory(need), w) ? "you have " + Q(Contradictory(need)) + "."
                                                      : "you don" + AP + "t have " + Q(need) + ".";
      r.Say("To get " + Q(f) + " from " + line + " (" + n + ") you need " + Q(need) + "; " + tail);
      return;
    }
  }
  // The conditions themselves: what the inferring rules never give.
  if (kind == 'c' && (is(L) || is(nR)))
    r.Say(line + " never gives " + Q(f) + ": with " + Q(L) + " you get " + Q(R) + ", with " + Q(nR) +
          " you get " + Q(nL) + ".");
  // Kind 'K' gives only opposites, so typing either part itself is refused with this reason.
  if (kind == 'K' && (is(L) || is(R)))
    r.Say(line + " says " + Q(L) + " and " + Q(R) + " aren" + AP + "t both true: with one of them you get the opposite of the other, never " + Q(f) + ".");
  if (kind == 'a' && (is(nL) || is(nR)))
    r.Say(line + " never gives " + Q(f) + ": with " + Q(nL) + " you get " + Q(R) + ", with " + Q(nR) + " you get " + Q(L) + ".");
}

// The operator a line begins with, for the reverse-squiggle checks: 'u', 'e', 'n', 'p', 'o',
// 'r', or 0; body is what follows it.
char LeadingOperator(const std::string& f, std::string& body) {
  // "(x)" with a variable is read as a universal quantifier and "(SOME x)" as an existential; body
  // is the part after the quantifier.
  if (f.size() > 3 && f[0] == '(' && IsVariable(f[1]) && f[2] == ')') { body = f.substr(3); return 'u'; }
  if (f.size() > 4 && f[0] == '(' && f[1] == SOME && IsVariable(f[2]) && f[3] == ')') { body = f.substr(4); return 'e'; }
  if (f.size() > 1 && f[0] == BOX) { body = f.substr(1); return 'n'; }
  if (f.size() > 1 && f[0] == DIA) { body = f.substr(1); return 'p'; }
  // O or R followed by a small letter or an underscore is read as a letter with its terms, not as
  // an operator.
  if (f.size() > 1 && (f[0] == 'O' || f[0] == 'R') && !IsSmall(f[1]) && f[1] != '_') {
    body = f.substr(1);
    return f[0] == 'O' ? 'o' : 'r';
  }
  return 0;
}

// For a squiggled line t, right is what reversing the squiggle gives, e.g. kind 'U' with x and B
// gives (SOME x) followed by the opposite of B.
void ExplainSquiggle(int t, const std::string& f, Reason& r) {
  const char kind = Proof.Kind[t];
  const std::string x = LeftPart(t), B = RightPart(t), nB = Contradictory(B);
  std::string right, family;
  switch (kind) {
    case 'U': right = std::string("(") + SOME + x + ")" + nB; family = "a quantifier: " + LQ + "(x)" + RQ + " and " + LQ + "(" + SOME + "x)" + RQ; break;
    case 'E': right = "(" + x + ")" + nB; family = "a quantifier: " + LQ + "(x)" + RQ + " and " + LQ + "(" + SOME + "x)" + RQ; break;
    case 'N': right = DIA + nB; family = "a box or diamond: " + LQ + BOX + RQ + " and " + LQ + DIA + RQ; break;
    case 'P': right = BOX + nB; family = "a box or diamond: " + LQ + BOX + RQ + " and " + LQ + DIA + RQ; break;
    case 'O': right = "R" + nB; family = "an O or R: " + LQ + "O" + RQ + " and " + LQ + "R" + RQ; break;
    case 'R': right = "O" + nB; family = "an O or R: " + LQ + "O" + RQ + " and " + LQ + "R" + RQ; break;
    default: return;
  }
  // Once reversed, the line has done its work: what the typed line lacks lies elsewhere.
  if (Same(f, right) || Have(right, Proof.WorldPrefix[t])) return;
  std::string body;
  const char op = LeadingOperator(f, body);
  // The typed line starts with an operator of the same pair as the one under the squiggle.
  const bool sameFamily = ((kind == 'U' || kind == 'E') && (op == 'u' || op == 'e')) ||
                          ((kind == 'N' || kind == 'P') && (op == 'n' || op == 'p')) ||
                          ((kind == 'O' || kind == 'R') && (op == 'o' || op == 'r'));
  bool dropped = false;
  // For quantifiers, f counts as a dropped operator when it is an instance of B for some letter
  // a..u, or the opposite of one.
  if (kind == 'U' || kind == 'E') {
    for (char l = 'a'; l <= 'u' && x.size() == 1; ++l)
      if (Same(f, Instantiate(B, x[0], l)) || Same(f, Contradictory(Instantiate(B, x[0], l)))) dropped = true;
  } else if (Same(f, B) || Same(f, nB)) {
    dropped = true;
  }
  // A same-family operator over B, over its opposite or over any text containing B reads as a
  // wrong swap; this check runs before the dropped-operator one.
  if (sameFamily && (Same(body, B) || Same(body, nB) || Key(body).find(Key(B)) != std::string::npos)) {
    r.Say("Moving the squiggle across " + family + " swap: " + Q(Proof.Wff[t]) + " (" + N(t) + ") gives " + Q(right) + ".");
  } else if (dropped) {
    r.Say("An operator behind a squiggle can" + AP + "t be dropped: first reverse the squiggle in " + N(t) + ", which gives " + Q(right) + ".");
  }
}

// Follows the world prefixes past start through runs of w: with start empty and live prefixes "W"
// and "WW", s grows to "WW" and "WWW" is returned.
std::string NewWorldFor(char w, const std::string& start) {
  std::string s = start;
  for (int j = 1; j <= Proof.LastLine; ++j) {
    const std::string& p = Proof.WorldPrefix[j];
    if (p.size() <= s.size()) continue;
    for (size_t k = s.size(); k < p.size() && p[k] == w; ++k) s += w;
  }
  return s + w;
}

// Dropping quantifiers and world operators: letter and world choices.
void ExplainDrop(int t, const std::string& world, const std::string& f, Reason& r) {
  const char kind = Proof.Kind[t];
  const std::string& own = Proof.WorldPrefix[t];
  const std::string B = RightPart(t), n = N(t);
  // Quantifiers drop only within their own world.
  if ((kind == 'u' || kind == 'e') && world == own) {
    const std::string x = LeftPart(t);
    if (x.size() != 1) return;
    const std::string quant = kind == 'u' ? LQ + "(" + x + ")" + RQ : LQ + "(" + SOME + x + ")" + RQ;
    // f equal to the body with the variable still in it means no letter was put in.
    if (Same(f, B) && B.find(x[0]) != std::string::npos) {
      r.Say("Put a letter for " + x + " when you drop " + quant + " in " + n + ".");
      return;
    }
    char l = 0;
    // l is the last letter whose instance both matches f and actually changes B.
    for (char c = 'a'; c <= 'u'; ++c)
      if (Same(f, Instantiate(B, x[0], c)) && Instantiate(B, x[0], c) != B) l = c;
    // Nothing to say when no letter fits, or when this very line was offered.
    if (!l || AcceptedAnswer(world + f)) return;
    const bool old = Proof.LiveLetters.find(l) != std::string::npos;
    if (kind == 'u' && !old) {
      // With letters already live, a universal must reuse one of them.
      if (!Proof.LiveLetters.empty()) {
        r.Say("Letter " + LQ + std::string(1, l) + RQ + " is new; drop " + quant + " in " + n +
              " using an OLD letter (" + LetterList(Proof.LiveLetters) + ").");
      } else {
        // With no letters yet, an usable existential line should be dropped first to bring in a
        // letter; otherwise "a" is advised unless already chosen.
        bool existential = false;
        for (int k = 1; k <= Proof.LastLine; ++k)
          if (Proof.Usable[k] && Proof.Kind[k] == 'e') existential = true;
        if (existential)
          r.Say("First drop " + LQ + "(" + SOME + "x)" + RQ + " using a NEW letter, then drop " + quant + " in " + n + " using that OLD letter.");
        else if (l != 'a')
          r.Say("With no letters in the proof yet, drop " + quant + " in " + n + " using " + LQ + "a" + RQ + ".");
      }
    } else if (kind == 'e' && !old) {
      // The next new letter is the first of a..u not live; an existential dropped with an old
      // letter gets no message here.
      char next = 0;
      for (char c = 'a'; c <= 'u' && !next; ++c)
        if (Proof.LiveLetters.find(c) == std::string::npos) next = c;
      if (next && next != l) r.Say("Drop " + quant + " in " + n + " using the next NEW letter, " + LQ + std::string(1, next) + RQ + ".");
    }
    return;
  }
  // The other drop kinds apply only when f is the line's body, or for kind 'B' its opposite.
  if (!Same(f, kind == 'B' ? Contradictory(B) : B)) return;
  if (AcceptedAnswer(world + f)) return;
  const bool exists = WorldExists(world);
  const std::string shown = world.empty() ? std::string("the actual world") : "world " + LQ + world + RQ;
  switch (kind) {
    case 'p': case 'r': {
      // Diamonds open worlds of "W" counted from the actual world; R opens deontic "D" worlds
      // extending the line's own world.
      const char w = kind == 'p' ? 'W' : 'D';
      const std::string op = kind == 'p' ? std::string(1, DIA) : "R";
      const std::string next = NewWorldFor(w, kind == 'p' ? std::string() : own);
      int there = 0;
      // For R only lines in a world with a D count as already having the body.
      for (int k = 1; k <= Proof.LastLine && !there; ++k)
        if (Proof.Live[k] && Same(Proof.Wff[k], B) && (kind == 'p' || Proof.WorldPrefix[k].find('D') != std::string::npos)) there = k;
      if (there)
        r.Say("You can ignore step " + n + ": " + Q(B) + " is already in a world in " + N(there) + ".");
      else if (world == own)
        r.Say(Q(Proof.Wff[t]) + " doesn" + AP + "t put " + Q(B) + " in this world: drop " + LQ + op + RQ + " in " + n +
              " into a NEW world (" + next + ").");
      else if (exists)
        r.Say("World " + LQ + world + RQ + " is old; drop " + LQ + op + RQ + " in " + n + " into a NEW world (" + next + ").");
      else
        r.Say("Drop " + LQ + op + RQ + " in " + n + " into the next new world, " + next + ".");
      return;
    }
    // A box drops only into worlds already holding a live line.
    case 'n':
      if (!exists)
        r.Say("Drop " + LQ + BOX + RQ + " in " + n + " into OLD worlds only (ones already in the proof); a new world comes from a " +
              LQ + DIA + RQ + ".");
      return;
    case 'o':
      if (!exists)
        r.Say("Drop " + LQ + "O" + RQ + " in " + n + " into OLD deontic worlds only; a new one comes from an " + LQ + "R" + RQ + ".");
      else if (world.find('D') == std::string::npos && world != own)
        r.Say(LQ + "O" + RQ + " in " + n + " drops into deontic worlds (D, DD, ...), not into " + shown + ".");
      return;
    // A belief drops only into an existing world whose last letter is the believer's letter.
    case 'b':
      if (!exists || world.empty() || world.back() != LeftPart(t)[0])
        r.Say("Drop " + Q(Proof.Wff[t].substr(0, 3)) + " in " + n + " into OLD belief worlds of " + LeftPart(t) + " only.");
      return;
    default: return;
  }
}

Reason Diagnose(const std::string& typed) {
  Reason r;
  // The typed text is brought to the internal form of the page: symbols, no emphasis marks, no
  // blanks.
  const std::string raw = CompactText(RemoveEmphasis(TypedToSymbols(typed)));
  std::string s = NotIdenticalAsNegation(raw);
  // The text changed, so the user wrote the not-identical sign directly.
  if (s != raw) {
    const int len = WorldPrefixLength(s);
    if (AcceptedAnswer(s)) {
      r.Say("Right, but write " + LQ + "not identical" + RQ + " as a squiggle before the identity: " + DisplayForm(s) + ".");
      return r;
    }
    // The prefix length splits the converted text into world and formula for the lookup.
    if (Have(s.substr(static_cast<size_t>(len)), s.substr(0, static_cast<size_t>(len)))) {
      r.Say("You already have that line, written " + DisplayForm(s) + ".");
      return r;
    }
  }
  if (UpperAscii(s) == "REFUTE") {
    if (AcceptedAnswer("END"))
      r.Say("This proof can" + AP + "t go on here: type END to finish the problem.");
    else
      r.Say("It isn" + AP + "t time to refute: a rule still gives a new line here.");
    return r;
  }
  std::string lower;
  // ASCII lowercasing so "ASM:" is found in any case; world and formula are still cut from the
  // original text.
  for (char c : s) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  const size_t at = lower.find("asm:");
  const bool assumption = at != std::string::npos;
  std::string world, f;
  if (assumption) {
    world = s.substr(0, at);
    f = s.substr(at + 4);
  } else {
    const int len = WorldPrefixLength(s);
    world = s.substr(0, static_cast<size_t>(len));
    f = s.substr(static_cast<size_t>(len));
    // A leading therefore sign is dropped before the formula is checked.
    if (!f.empty() && f[0] == THEREFORE) f.erase(0, 1);
  }
  // A squiggle written in front of a world prefix, e.g. squiggle then "W" then a formula, gets its
  // own message about order.
  if (!f.empty() && f[0] == NOT && world.empty() && WorldPrefixLength(f.substr(1)) > 0 &&
      IsWellFormed(f.substr(1 + static_cast<size_t>(WorldPrefixLength(f.substr(1)))))) {
    const std::string w = f.substr(1, static_cast<size_t>(WorldPrefixLength(f.substr(1))));
    r.Say("The world comes first on the line, then the formula: write " + LQ + w + RQ + " and then the formula, squiggle and all.");
    return r;
  }
  if (f.empty() || !IsWellFormed(f)) {
    r.Say("That isn" + AP + "t a formula the tutor can read: check the letters, and that each of " + std::string(1, AND) +
          " " + OR + " " + IF + " " + IFF + " has its own pair of brackets.");
    return r;
  }
  // No line after the conclusion means the proof has not started, so the reason is always about
  // the first assumption.
  if (Proof.ConclusionLine == Proof.LastLine) {
    const std::string concl = Proof.Wff[Proof.ConclusionLine], opposite = Contradictory(concl);
    if (assumption && Same(f, concl))
      r.Say("Assume the OPPOSITE of the conclusion, not the conclusion itself: asm: " + DisplayForm(opposite));
    else if (assumption && f.size() > 2 && f[0] == NOT && f[1] == NOT && Same(f.substr(2), opposite))
      r.Say(Q(f) + " means " + Q(opposite) + ": write the opposite of " + Q(concl) + " by dropping its squiggle, asm: " +
            DisplayForm(opposite));
    else if (assumption)
      r.Say("Your first assumption must be the opposite of the conclusion " + Q(concl) + ": asm: " + DisplayForm(opposite));
    else
      r.Say("Begin with an assumption, the opposite of the conclusion: asm: " + DisplayForm(opposite));
    return r;
  }
  if (assumption) {
    const std::string offered = FirstAcceptedAssumption();
    if (!offered.empty()) {
      // Points to the first usable, unbroken line of kind 'c', 'K' or 'a' as an example of what to
      // assume about.
      int focus = 0;
      for (int t = 1; t <= Proof.LastLine && !focus; ++t)
        if (Proof.Usable[t] && (Proof.Kind[t] == 'c' || Proof.Kind[t] == 'K' || Proof.Kind[t] == 'a') && !IsBroken(t)) focus = t;
      if (focus)
        r.Say("Assume a part of a complex line you haven" + AP + "t broken, or its opposite: for " + Q(Proof.Wff[focus]) +
              " in " + N(focus) + ", asm: " + DisplayForm(offered.substr(offered.find("asm:") + 4)) + ", say.");
      else
        r.Say("Assume a part of a complex line you haven" + AP + "t broken, or its opposite.");
    } else if (AcceptedAnswer("REFUTE")) {
      r.Say("Every complex line is broken, so no assumption will help: it" + AP + "s time to refute.");
    } else {
      r.Say("Don" + AP + "t assume yet: a rule still gives a new line here. Assume only when you" + AP + "re stuck.");
    }
    return r;
  }
  // A double squiggle: the rules never write one.
  if (f.size() > 2 && f[0] == NOT && f[1] == NOT) {
    const std::string g = f.substr(2);
    if (AcceptedAnswer(world + g) || Have(g, world)) {
      r.Say("Write " + Q(g) + ", not " + Q(f) + ": two squiggles cancel out.");
      return r;
    }
    r.Say(Q(f) + " means " + Q(g) + ": the rules never write a double squiggle.");
    f = g;
  }
  // Counting from here lets the loop stop at the first proof line that adds a reason, even after
  // the double squiggle message.
  const size_t before = r.Lines.size();
  for (int t = 1; t <= Proof.LastLine && r.Lines.size() == before; ++t) {
    if (!Proof.Live[t]) continue;
    const char k = Proof.Kind[t];
    // Connective and squiggle reasons need a line of the same world; drop reasons are checked for
    // every world since a drop moves into another world.
    if (Proof.WorldPrefix[t] == world) {
      if (std::string("kACcKaqQ").find(k) != std::string::npos) ExplainConnective(t, f, r);
      if (r.Lines.size() == before && std::string("UENPOR").find(k) != std::string::npos) ExplainSquiggle(t, f, r);
    }
    if (r.Lines.size() == before && std::string("uepnorBb").find(k) != std::string::npos) ExplainDrop(t, world, f, r);
  }
  if (r.Lines.size() > before) return r;
  // An offered opposite shows the typed line has only its squiggle wrong.
  if (AcceptedAnswer(world + Contradictory(f))) {
    r.Say("Check the squiggle: the opposite of that line, " + Q(Contradictory(f)) + ", is what follows here.");
    return r;
  }
  if (!world.empty() && !WorldExists(world)) {
    r.Say("There is no world " + LQ + world + RQ + " yet: a new world comes only from dropping a " + LQ + DIA + RQ +
          ", an " + LQ + "R" + RQ + " or a belief into it.");
    return r;
  }
  // The truth table is the last resort; the generic message is left out when some reason was
  // already given.
  const int follows = FollowsTruthFunctionally(f, world);
  if (follows == 1)
    r.Say("That line follows from the lines so far, but no rule gives it in one step: take smaller steps.");
  else if (follows == 0 && world.empty() && PlainPropositional())
    r.Say("That line doesn" + AP + "t follow from the lines so far: they can all be true while it is false.");
  else if (r.Lines.empty())
    r.Say("I can" + AP + "t match that line to a rule applied to the lines so far.");
  return r;
}

// Lines of at most `width` columns, broken at blanks.
std::vector<std::string> Wrap(const std::string& text, size_t width) {
  // Cuts at the last blank at or before width, else hard at width: width 10 turns "abc defghijkl
  // mn" into "abc", "defghijkl", "mn".
  std::vector<std::string> out;
  std::string rest = text;
  while (rest.size() > width) {
    size_t cut = rest.rfind(' ', width);
    if (cut == std::string::npos || cut == 0) cut = width;
    out.push_back(rest.substr(0, cut));
    // The blank at the cut is dropped so the next line does not start with one.
    rest = rest.substr(cut + (rest[cut] == ' ' ? 1 : 0));
  }
  if (!rest.empty()) out.push_back(rest);
  return out;
}

}  // namespace

std::vector<std::string> RefusalReasons(const std::string& typed) {
  // The proof table and the offers are those of the step request the line answered: the page
  // below the proof now holds the prompt, which must not be read as a line.
  std::vector<std::string> out;
  // Each reason is wrapped to six columns less than the page width.
  for (const std::string& reason : Diagnose(typed).Lines)
    for (const std::string& line : Wrap(reason, kPageColumns - 6)) out.push_back(line);
  return out;
}

void ExplainRefusedLine(char answerVar) {
  // At most two lines are written, each as a "t:" script line, and only while the cursor is within
  // the proof lines.
  const std::vector<std::string> lines = RefusalReasons(SV(answerVar));
  // The feedback lines end above the exercise heading; a reason that does not fit is cut short.
  for (size_t k = 0; k < lines.size() && k < 2 && Page.CursorLine <= kProofLines; ++k) ExecuteScriptText("t:" + lines[k]);
}

}  // namespace qb
