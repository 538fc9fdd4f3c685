// Judging a typed formula by what it means (see meaning.h).
//
// How a comparison runs. Both formulas are parsed into trees. A "shape" fixes everything about
// a model except its facts: how many individuals, which individual each constant names, how
// many possible worlds, ideal (deontic) worlds and belief worlds there are. For one shape the
// two formulas are grounded into one propositional circuit whose inputs are the facts of that
// shape (quantifiers become conjunctions and disjunctions over the individuals, the box and
// the other world operators conjunctions over worlds), and a small CDCL SAT solver looks for
// facts that make the key and the answer differ. A shape where they differ gives the case; the
// shapes within the bounds below all coming out the same gives Same. Formulas of statement
// letters alone (up to 14 of them) are settled by a plain truth table instead: exact, and the
// case is picked from many rows (the one that names the fewest letters).
//
// Semantics, as the sets' own checks (tests/sets/logic, tests/sets/checks/jklm_logic.py) and
// the proof engine's quantifier and world rules assume them:
//  - Quantifiers range over one domain, the same in every world; constants are rigid names.
//  - The box and diamond range over every possible world (S5: every world sees every world),
//    which is what the translation sets' equivalences and the proof rules' world drops assume.
//  - O and R range over the ideal worlds of a world (R A is ~O~A); there is at least one. An
//    ideal world shares the descriptive facts of the world it belongs to (the indicative
//    transfer rule), so only imperatives (letters written with "_") may differ there; the world
//    itself is not one of its ideal worlds (what ought to be done may be left undone), as set
//    L's translation check has it. Kant's law is not assumed: "you ought to do A only if you
//    can" is a sentence of set L that must not come out as a mere tautology.
//  - An imperative letter A_ is an atom of its own, apart from A.
//  - A plain belief u:A is an atom about the text A (belief is not closed under equivalence:
//    believing A-and-B is not believing A and believing B); two belief atoms are the same when
//    their texts are the same up to the order of the sides of a dot, wedge or triple bar.
//  - A commanded belief u_:A says A holds in every belief world of u (there is at least one),
//    as the B+ and B- rules of the proof method treat it and as set N's accepted forms need
//    ("you ought to intend to help and to tip" is both Ou_:(H_.T_) and (Ou_:H_ . Ou_:T_)).
#include "tutor/engine/meaning.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "tutor/engine/alphabet.h"

namespace qb {

namespace {

using Clock = std::chrono::steady_clock;

// ---------------------------------------------------------------- formulas

enum class Op : unsigned char {
  Atom, Eq, Not, And, Or, If, Iff, All, Some, Box, Dia, Ought, Right, Believes, Bids
};

struct Node {
  Op Kind = Op::Atom;
  char Letter = 0;          // Atom: predicate letter; All, Some: variable; Believes, Bids: person
  bool Imperative = false;  // Atom written with "_"
  std::string Terms;        // Atom: its terms; Eq: the two terms
  int A = -1, B = -1;       // operands (always earlier nodes)
  unsigned Free = 0;        // variables free here: bit 0 x, bit 1 y, bit 2 z
  int Rank = 0;             // depth of nested quantifiers
};

struct Tree {
  std::vector<Node> Nodes;  // operands come before the node that uses them
  int Root = -1;
};

// What a formula uses, to check it against a logic and to choose the bounds.
enum : unsigned {
  kUsesQuantifier = 1, kUsesTerms = 2, kUsesIdentity = 4, kUsesModal = 8, kUsesDeontic = 16,
  kUsesImperative = 32, kUsesBelief = 64, kUsesRelation = 128, kUsesWorlds = 256
};

// Literals of a circuit are 2 * variable + (1 when negated); variable 0 is the constant true.
constexpr int kTrue = 0, kFalse = 1;

}  // namespace

static bool IsCapital(unsigned char c) { return c >= 'A' && c <= 'Z' && c != 'V'; }
static bool IsSmall(unsigned char c) { return c >= 'a' && c <= 'z' && c != 'v'; }
static bool IsVariable(unsigned char c) { return c == 'x' || c == 'y' || c == 'z'; }
static unsigned VarBit(unsigned char c) { return 1u << (c - 'x'); }

// Blanks dropped; the typed key characters (a test or a tool may pass them) become symbols.
static std::string CleanFormulaText(const std::string& text) {
  static const char typed[] = "~&|>#!<[\\";
  static const unsigned char symbol[] = {kNot, kAnd, kOr, kIf, kIff, kSome, kDiamond, kBox, kNotIdentical};
  std::string out;
  for (char ch : text) {
    if (ch == ' ' || ch == '\t') continue;
    const char* hit = ch ? std::strchr(typed, ch) : nullptr;
    out += hit ? static_cast<char>(symbol[hit - typed]) : ch;
  }
  return out;
}

namespace {
struct Parser {
  const std::string& S;
  bool Deontic;  // O and R before a formula are operators (deontic and belief logic)
  Tree& T;
  size_t I = 0;
};
}  // namespace

static int AddNode(Tree& t, Node n) {
  t.Nodes.push_back(std::move(n));
  return static_cast<int>(t.Nodes.size()) - 1;
}

// Recursive descent over one formula from p.I, in the engine's notation (the grammar of the
// proof engine's IsWellFormed, plus "x≠y" for "∼x=y"). Returns the node, or -1.
static int ParseAt(Parser& p, int depth) {
  const std::string& s = p.S;
  if (depth > 200 || p.I >= s.size()) return -1;
  auto at = [&](size_t k) -> unsigned char {
    return p.I + k < s.size() ? static_cast<unsigned char>(s[p.I + k]) : 0;
  };
  unsigned char c = at(0), c1 = at(1), c2 = at(2), c3 = at(3);
  Node n;
  auto unary = [&](Op kind, size_t skip) -> int {
    n.Kind = kind;
    p.I += skip;
    n.A = ParseAt(p, depth + 1);
    return n.A < 0 ? -1 : AddNode(p.T, n);
  };
  if (c == kNot) return unary(Op::Not, 1);
  if (c == kBox) return unary(Op::Box, 1);
  if (c == kDiamond) return unary(Op::Dia, 1);
  if (c == '(' && IsVariable(c1) && c2 == ')') {
    n.Letter = static_cast<char>(c1);
    return unary(Op::All, 3);
  }
  if (c == '(' && c1 == kSome && IsVariable(c2) && c3 == ')') {
    n.Letter = static_cast<char>(c2);
    return unary(Op::Some, 4);
  }
  if (c == '(') {
    ++p.I;
    n.A = ParseAt(p, depth + 1);
    if (n.A < 0 || p.I >= s.size()) return -1;
    unsigned char op = static_cast<unsigned char>(s[p.I]);
    if (op == kAnd) n.Kind = Op::And;
    else if (op == kOr) n.Kind = Op::Or;
    else if (op == kIf) n.Kind = Op::If;
    else if (op == kIff) n.Kind = Op::Iff;
    else return -1;
    ++p.I;
    n.B = ParseAt(p, depth + 1);
    if (n.B < 0 || p.I >= s.size() || s[p.I] != ')') return -1;
    ++p.I;
    return AddNode(p.T, n);
  }
  if (p.Deontic && (c == 'O' || c == 'R') &&
      (IsCapital(c1) || c1 == '(' || c1 == kNot || c1 == kBox || c1 == kDiamond ||
       (IsSmall(c1) && (c2 == ':' || (c2 == '_' && c3 == ':')))))
    return unary(c == 'O' ? Op::Ought : Op::Right, 1);
  if (IsSmall(c) && c1 == ':') {
    n.Letter = static_cast<char>(c);
    return unary(Op::Believes, 2);
  }
  if (IsSmall(c) && c1 == '_' && c2 == ':') {
    n.Letter = static_cast<char>(c);
    return unary(Op::Bids, 3);
  }
  if (IsSmall(c) && (c1 == '=' || c1 == kNotIdentical) && IsSmall(c2)) {
    n.Kind = Op::Eq;
    n.Terms = {static_cast<char>(c), static_cast<char>(c2)};
    p.I += 3;
    int eq = AddNode(p.T, n);
    if (c1 == '=') return eq;
    Node neg;
    neg.Kind = Op::Not;
    neg.A = eq;
    return AddNode(p.T, neg);
  }
  if (IsCapital(c)) {
    n.Kind = Op::Atom;
    n.Letter = static_cast<char>(c);
    ++p.I;
    // Terms, with one "_" among or after them for an imperative ("A_", "Fab_").
    while (p.I < s.size()) {
      unsigned char t = static_cast<unsigned char>(s[p.I]);
      if (IsSmall(t)) {
        n.Terms += static_cast<char>(t);
      } else if (t == '_' && !n.Imperative) {
        // "u_:" after a letter would be a commanded belief, which cannot follow a letter.
        n.Imperative = true;
      } else {
        break;
      }
      ++p.I;
    }
    return AddNode(p.T, n);
  }
  return -1;
}

// Free variables and quantifier depth of every node (operands come first, so one pass).
static void Annotate(Tree& t) {
  for (Node& n : t.Nodes) {
    unsigned freeA = n.A >= 0 ? t.Nodes[n.A].Free : 0, freeB = n.B >= 0 ? t.Nodes[n.B].Free : 0;
    int rankA = n.A >= 0 ? t.Nodes[n.A].Rank : 0, rankB = n.B >= 0 ? t.Nodes[n.B].Rank : 0;
    n.Free = freeA | freeB;
    n.Rank = std::max(rankA, rankB);
    switch (n.Kind) {
      case Op::Atom:
      case Op::Eq:
        for (char term : n.Terms)
          if (IsVariable(static_cast<unsigned char>(term))) n.Free |= VarBit(static_cast<unsigned char>(term));
        break;
      case Op::All:
      case Op::Some:
        n.Free &= ~VarBit(static_cast<unsigned char>(n.Letter));
        n.Rank += 1;
        break;
      case Op::Believes:
      case Op::Bids:
        if (IsVariable(static_cast<unsigned char>(n.Letter))) n.Free |= VarBit(static_cast<unsigned char>(n.Letter));
        break;
      default:
        break;
    }
  }
}

static unsigned FeaturesOf(const Tree& t) {
  unsigned f = 0;
  for (const Node& n : t.Nodes) {
    switch (n.Kind) {
      case Op::Atom:
        if (!n.Terms.empty()) f |= kUsesTerms;
        if (n.Terms.size() >= 2) f |= kUsesRelation;
        if (n.Imperative) f |= kUsesImperative;
        break;
      case Op::Eq: f |= kUsesIdentity | kUsesTerms; break;
      case Op::All:
      case Op::Some: f |= kUsesQuantifier; break;
      case Op::Box:
      case Op::Dia: f |= kUsesModal | kUsesWorlds; break;
      case Op::Ought:
      case Op::Right: f |= kUsesDeontic | kUsesWorlds; break;
      case Op::Believes:
      case Op::Bids:
        f |= kUsesBelief;
        if (n.Kind == Op::Bids) f |= kUsesImperative | kUsesWorlds;
        // A belief about a quantified individual, or a quantified believer, relates individuals.
        if (n.Free) f |= kUsesRelation;
        break;
      default: break;
    }
  }
  return f;
}

static unsigned AllowedFeatures(Logic logic) {
  unsigned f = 0;
  if (logic >= Logic::Quantificational) f |= kUsesQuantifier | kUsesTerms | kUsesIdentity | kUsesRelation;
  if (logic >= Logic::Modal) f |= kUsesModal | kUsesWorlds;
  if (logic >= Logic::Deontic) f |= kUsesDeontic | kUsesImperative;
  if (logic >= Logic::Belief) f |= kUsesBelief;
  return f;
}

// Parses TEXT as one formula of LOGIC (wrapped in parentheses when it reads only that way).
// False with the reason in WHY.
static bool ReadFormula(const std::string& text, Logic logic, Tree& tree, std::string& why) {
  std::string s = CleanFormulaText(text);
  if (s.empty()) {
    why = "empty";
    return false;
  }
  bool deontic = logic >= Logic::Deontic;
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::string t = attempt == 0 ? s : "(" + s + ")";
    tree = Tree();
    Parser p{t, deontic, tree};
    int root = ParseAt(p, 0);
    if (root >= 0 && p.I == t.size()) {
      tree.Root = root;
      break;
    }
    tree.Root = -1;
  }
  if (tree.Root < 0) {
    why = "not a formula";
    return false;
  }
  Annotate(tree);
  unsigned extra = FeaturesOf(tree) & ~AllowedFeatures(logic);
  if (extra) {
    why = (extra & kUsesBelief)       ? "not a formula of this logic (belief)"
          : (extra & (kUsesDeontic | kUsesImperative)) ? "not a formula of this logic (ought or imperative)"
          : (extra & kUsesModal)      ? "not a formula of this logic (box or diamond)"
                                      : "not a formula of this logic (quantifier, name or identity)";
    return false;
  }
  unsigned free = tree.Nodes[tree.Root].Free;
  if (free) {
    char var = (free & 1) ? 'x' : (free & 2) ? 'y' : 'z';
    why = std::string("not a formula: ") + var + " is not bound by a quantifier";
    return false;
  }
  return true;
}

// The text of a node in internal form, with the two sides of every dot, wedge and triple bar in
// one fixed order (belief contents are compared this way), or with WRITTEN as typed, blanks
// around the binary signs (to show it); variables bound outside the node are written as the
// individual ENV gives them ("#2").
static std::string CanonicalText(const Tree& t, int node, const int env[3], bool written = false) {
  const Node& n = t.Nodes[node];
  auto term = [&](char c) -> std::string {
    if (IsVariable(static_cast<unsigned char>(c)) && env[c - 'x'] >= 0) return "#" + std::to_string(env[c - 'x']);
    return std::string(1, c);
  };
  switch (n.Kind) {
    case Op::Atom: {
      std::string out(1, n.Letter);
      for (char c : n.Terms) out += term(c);
      if (n.Imperative) out += '_';
      return out;
    }
    case Op::Eq: return term(n.Terms[0]) + "=" + term(n.Terms[1]);
    case Op::Not: return std::string(1, static_cast<char>(kNot)) + CanonicalText(t, n.A, env, written);
    case Op::Box: return std::string(1, static_cast<char>(kBox)) + CanonicalText(t, n.A, env, written);
    case Op::Dia: return std::string(1, static_cast<char>(kDiamond)) + CanonicalText(t, n.A, env, written);
    case Op::Ought: return "O" + CanonicalText(t, n.A, env, written);
    case Op::Right: return "R" + CanonicalText(t, n.A, env, written);
    case Op::Believes: return term(n.Letter) + ":" + CanonicalText(t, n.A, env, written);
    case Op::Bids: return term(n.Letter) + "_:" + CanonicalText(t, n.A, env, written);
    case Op::All:
    case Op::Some: {
      int inner[3] = {env[0], env[1], env[2]};
      inner[n.Letter - 'x'] = -1;  // bound here: written as its letter
      std::string head = n.Kind == Op::All ? std::string("(") + n.Letter + ")"
                                           : std::string("(") + static_cast<char>(kSome) + n.Letter + ")";
      return head + CanonicalText(t, n.A, inner, written);
    }
    default: {
      std::string a = CanonicalText(t, n.A, env, written), b = CanonicalText(t, n.B, env, written);
      char op = n.Kind == Op::And ? static_cast<char>(kAnd) : n.Kind == Op::Or ? static_cast<char>(kOr)
                : n.Kind == Op::If ? static_cast<char>(kIf) : static_cast<char>(kIff);
      if (written) return "(" + a + " " + op + " " + b + ")";
      if (n.Kind != Op::If && b < a) std::swap(a, b);
      return "(" + a + op + b + ")";
    }
  }
}

// ---------------------------------------------------------------- circuits

namespace {

// An and-inverter circuit with structural sharing, kept in clause form (Tseitin) as it grows.
struct Circuit {
  std::vector<std::vector<int>> Gate;  // operands of each AND gate; empty for an input
  std::vector<std::vector<int>> Clauses;
  std::unordered_map<std::string, int> Known;  // operand list -> gate variable

  Circuit() {
    Gate.emplace_back();
    Clauses.push_back({kTrue});
  }
  int Variables() const { return static_cast<int>(Gate.size()); }
  int NewInput() {
    Gate.emplace_back();
    return static_cast<int>(Gate.size()) - 1;
  }
  bool IsInput(int var) const { return var > 0 && Gate[var].empty(); }

  int And(std::vector<int> lits) {
    std::vector<int> v;
    v.reserve(lits.size());
    for (int l : lits) {
      if (l == kTrue) continue;
      if (l == kFalse) return kFalse;
      v.push_back(l);
    }
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    for (size_t i = 1; i < v.size(); ++i)
      if ((v[i] ^ 1) == v[i - 1]) return kFalse;  // x and not-x
    if (v.empty()) return kTrue;
    if (v.size() == 1) return v[0];
    std::string key(reinterpret_cast<const char*>(v.data()), v.size() * sizeof(int));
    auto hit = Known.find(key);
    if (hit != Known.end()) return 2 * hit->second;
    int g = static_cast<int>(Gate.size());
    Gate.push_back(v);
    Known.emplace(std::move(key), g);
    std::vector<int> big{2 * g};
    for (int l : v) {
      Clauses.push_back({2 * g + 1, l});
      big.push_back(l ^ 1);
    }
    Clauses.push_back(std::move(big));
    return 2 * g;
  }
  int Or(std::vector<int> lits) {
    for (int& l : lits) l ^= 1;
    return And(std::move(lits)) ^ 1;
  }
  int Iff(int a, int b) {
    if (a == b) return kTrue;
    if (a == (b ^ 1)) return kFalse;
    return Or({And({a, b}), And({a ^ 1, b ^ 1})});
  }
};

// ---------------------------------------------------------------- SAT solver

// A small CDCL solver (two watched literals, first-UIP learning, activity order, Luby restarts).
// Decisions try "false" first, so the facts of a model found are mostly false: fewer things to
// say in the case.
struct Solver {
  int N = 0;
  std::vector<std::vector<int>> Clauses;
  std::vector<std::vector<int>> Watches;  // per literal: clauses watching it
  std::vector<signed char> Value;         // per variable: 0 false, 1 true, -1 unassigned
  std::vector<int> Level, Reason;
  std::vector<int> Trail, TrailLim;
  size_t QHead = 0;
  std::vector<double> Activity;
  double Inc = 1.0;
  std::vector<signed char> Phase;
  std::vector<int> Heap, HeapPos;  // max-heap of variables by activity
  std::vector<char> Seen;
  bool Broken = false;             // an empty clause or conflicting units: no model

  explicit Solver(int vars)
      : N(vars), Watches(2 * static_cast<size_t>(vars)), Value(vars, -1), Level(vars, 0), Reason(vars, -1),
        Activity(vars, 0.0), Phase(vars, 0), HeapPos(vars, -1), Seen(vars, 0) {
    for (int v = 0; v < vars; ++v) HeapInsert(v);
  }

  int LitValue(int lit) const {
    signed char v = Value[lit >> 1];
    return v < 0 ? -1 : (v ^ (lit & 1));
  }
  bool Less(int a, int b) const { return Activity[a] > Activity[b]; }
  void HeapUp(int i) {
    int v = Heap[i];
    while (i > 0) {
      int parent = (i - 1) / 2;
      if (!Less(v, Heap[parent])) break;
      Heap[i] = Heap[parent];
      HeapPos[Heap[i]] = i;
      i = parent;
    }
    Heap[i] = v;
    HeapPos[v] = i;
  }
  void HeapDown(int i) {
    int v = Heap[i], n = static_cast<int>(Heap.size());
    for (;;) {
      int child = 2 * i + 1;
      if (child >= n) break;
      if (child + 1 < n && Less(Heap[child + 1], Heap[child])) ++child;
      if (!Less(Heap[child], v)) break;
      Heap[i] = Heap[child];
      HeapPos[Heap[i]] = i;
      i = child;
    }
    Heap[i] = v;
    HeapPos[v] = i;
  }
  void HeapInsert(int v) {
    if (HeapPos[v] >= 0) return;
    Heap.push_back(v);
    HeapPos[v] = static_cast<int>(Heap.size()) - 1;
    HeapUp(HeapPos[v]);
  }
  int HeapPop() {
    int top = Heap[0];
    HeapPos[top] = -1;
    int last = Heap.back();
    Heap.pop_back();
    if (!Heap.empty()) {
      Heap[0] = last;
      HeapPos[last] = 0;
      HeapDown(0);
    }
    return top;
  }
  void Bump(int v) {
    Activity[v] += Inc;
    if (Activity[v] > 1e100) {
      for (double& a : Activity) a *= 1e-100;
      Inc *= 1e-100;
    }
    if (HeapPos[v] >= 0) HeapUp(HeapPos[v]);
  }

  void Enqueue(int lit, int reason) {
    int v = lit >> 1;
    Value[v] = static_cast<signed char>((lit & 1) ^ 1);
    Level[v] = static_cast<int>(TrailLim.size());
    Reason[v] = reason;
    Trail.push_back(lit);
  }

  void AddClause(std::vector<int> c) {
    if (Broken) return;
    std::sort(c.begin(), c.end());
    c.erase(std::unique(c.begin(), c.end()), c.end());
    for (size_t i = 1; i < c.size(); ++i)
      if ((c[i] ^ 1) == c[i - 1]) return;  // always true
    if (c.empty()) {
      Broken = true;
      return;
    }
    if (c.size() == 1) {
      int val = LitValue(c[0]);
      if (val == 0) Broken = true;
      else if (val < 0) Enqueue(c[0], -1);
      return;
    }
    Watches[c[0]].push_back(static_cast<int>(Clauses.size()));
    Watches[c[1]].push_back(static_cast<int>(Clauses.size()));
    Clauses.push_back(std::move(c));
  }

  // Unit propagation; the index of a conflicting clause, or -1.
  int Propagate() {
    while (QHead < Trail.size()) {
      int falseLit = Trail[QHead++] ^ 1;
      std::vector<int>& ws = Watches[falseLit];
      size_t i = 0, j = 0;
      while (i < ws.size()) {
        int ci = ws[i];
        std::vector<int>& c = Clauses[ci];
        if (c[0] == falseLit) std::swap(c[0], c[1]);
        if (LitValue(c[0]) == 1) {
          ws[j++] = ws[i++];
          continue;
        }
        bool moved = false;
        for (size_t k = 2; k < c.size(); ++k) {
          if (LitValue(c[k]) != 0) {
            std::swap(c[1], c[k]);
            Watches[c[1]].push_back(ci);
            moved = true;
            break;
          }
        }
        if (moved) {
          ++i;
          continue;
        }
        ws[j++] = ws[i++];
        if (LitValue(c[0]) == 0) {
          while (i < ws.size()) ws[j++] = ws[i++];
          ws.resize(j);
          return ci;
        }
        Enqueue(c[0], ci);
      }
      ws.resize(j);
    }
    return -1;
  }

  void CancelUntil(int level) {
    if (static_cast<int>(TrailLim.size()) <= level) return;
    for (size_t i = Trail.size(); i > static_cast<size_t>(TrailLim[level]); --i) {
      int v = Trail[i - 1] >> 1;
      Phase[v] = Value[v];
      Value[v] = -1;
      Reason[v] = -1;
      HeapInsert(v);
    }
    Trail.resize(TrailLim[level]);
    TrailLim.resize(level);
    QHead = Trail.size();
  }

  // First-UIP learning: the learnt clause (asserting literal first) and the level to go back to.
  void Analyze(int conflict, std::vector<int>& learnt, int& backLevel) {
    learnt.assign(1, 0);
    int pathCount = 0, p = -1;
    size_t index = Trail.size();
    int current = static_cast<int>(TrailLim.size());
    do {
      const std::vector<int>& c = Clauses[conflict];
      for (size_t k = (p == -1 ? 0 : 1); k < c.size(); ++k) {
        int q = c[k], v = q >> 1;
        if (Seen[v] || Level[v] == 0) continue;
        Seen[v] = 1;
        Bump(v);
        if (Level[v] >= current) ++pathCount;
        else learnt.push_back(q);
      }
      while (!Seen[Trail[index - 1] >> 1]) --index;
      p = Trail[--index];
      conflict = Reason[p >> 1];
      Seen[p >> 1] = 0;
      --pathCount;
    } while (pathCount > 0);
    learnt[0] = p ^ 1;
    backLevel = 0;
    size_t maxAt = 1;
    for (size_t k = 1; k < learnt.size(); ++k) {
      Seen[learnt[k] >> 1] = 0;
      if (Level[learnt[k] >> 1] > backLevel) {
        backLevel = Level[learnt[k] >> 1];
        maxAt = k;
      }
    }
    if (learnt.size() > 1) std::swap(learnt[1], learnt[maxAt]);
    Inc *= 1.0 / 0.95;
  }

  static double Luby(int i) {
    int size = 1, seq = 0;
    while (size < i + 1) {
      ++seq;
      size = 2 * size + 1;
    }
    while (size - 1 != i) {
      size = (size - 1) >> 1;
      --seq;
      i = i % size;
    }
    double r = 1;
    for (int k = 0; k < seq; ++k) r *= 2;
    return r;
  }

  // 1 satisfiable (Value holds the model), 0 not, -1 the deadline passed.
  int Solve(Clock::time_point deadline) {
    if (Broken) return 0;
    if (Propagate() >= 0) return 0;
    std::vector<int> learnt;
    long conflicts = 0, ticks = 0;
    int restarts = 0;
    double limit = 64 * Luby(0);
    long sinceRestart = 0;
    for (;;) {
      if ((++ticks & 255) == 0 && Clock::now() > deadline) return -1;
      int conflict = Propagate();
      if (conflict >= 0) {
        ++conflicts;
        ++sinceRestart;
        if (TrailLim.empty()) return 0;
        int backLevel = 0;
        Analyze(conflict, learnt, backLevel);
        CancelUntil(backLevel);
        if (learnt.size() == 1) {
          Enqueue(learnt[0], -1);
        } else {
          int ci = static_cast<int>(Clauses.size());
          Watches[learnt[0]].push_back(ci);
          Watches[learnt[1]].push_back(ci);
          Clauses.push_back(learnt);
          Enqueue(learnt[0], ci);
        }
        continue;
      }
      if (sinceRestart >= limit) {
        sinceRestart = 0;
        limit = 64 * Luby(++restarts);
        CancelUntil(0);
        continue;
      }
      int next = -1;
      while (!Heap.empty()) {
        int v = HeapPop();
        if (Value[v] < 0) {
          next = v;
          break;
        }
      }
      if (next < 0) return 1;
      TrailLim.push_back(static_cast<int>(Trail.size()));
      Enqueue(2 * next + (Phase[next] == 1 ? 0 : 1), -1);
    }
  }
};

// ---------------------------------------------------------------- models

// The two formulas of one comparison and what the search needs to know about them.
struct Problem {
  Tree T[2];               // 0 the key, 1 the answer
  unsigned Features = 0;
  std::string Constants;   // names (terms and believers) in order of first appearance
  int ConstIndex[256];
  int MonadicCount = 0;    // predicates of one place (A and A_ apart)
  int Rank = 0;            // deepest nesting of quantifiers
  std::vector<std::pair<char, char>> NamePairs;  // constants compared by "=" (for the case text)
};

struct World {
  int Kind = 0;    // 0 possible world (0 is the actual one), 1 ideal world, 2 belief world
  int Base = -1;   // the world an ideal or belief world belongs to
  int Person = -1; // the believer of a belief world (an individual)
};

// Everything about a model but its facts.
struct Shape {
  int Domain = 1;
  std::vector<int> Names;  // individual of each constant, by Problem::Constants index
  int Possible = 1;        // possible worlds, the actual one included
  int Ideal = 1;           // ideal worlds of each world
  int Belief = 1;          // belief worlds of each believer in each world
};

struct FactInfo {
  int World = 0;
  bool Belief = false;        // a belief atom u:A
  char Letter = 0;            // predicate letter
  bool Imperative = false;
  std::vector<int> Args;      // individuals (for a belief atom: the believer)
  std::string Content;        // belief atom: the canonical text believed
  std::string Shown;          // belief atom: the text believed as first written
  int Tree = -1, Node = -1;   // belief atom: where that text stands
  int Var = 0;
};

// One shape grounded: the circuit over its facts and the literals of the two formulas.
struct Grounded {
  Circuit C;
  std::vector<World> Worlds;
  std::vector<FactInfo> Facts;
  std::map<std::string, int> FactByKey;
  std::map<int, std::vector<int>> IdealOf;
  std::map<std::pair<int, int>, std::vector<int>> BeliefOf;
  std::unordered_map<uint64_t, int> Memo;
  int Root[2] = {kTrue, kTrue};
  int Differ = kTrue;  // the literal "key and answer differ"
  bool OutOfTime = false;
  long Steps = 0;
};

}  // namespace

static int FactWorld(const Grounded& g, int w) {
  while (g.Worlds[w].Kind == 1) w = g.Worlds[w].Base;
  return w;
}

static const std::vector<int>& IdealWorlds(Grounded& g, const Shape& s, int w) {
  int base = g.Worlds[w].Kind == 1 ? g.Worlds[w].Base : w;
  auto hit = g.IdealOf.find(base);
  if (hit != g.IdealOf.end()) return hit->second;
  std::vector<int> made;
  for (int i = 0; i < s.Ideal; ++i) {
    made.push_back(static_cast<int>(g.Worlds.size()));
    g.Worlds.push_back(World{1, base, -1});
  }
  return g.IdealOf[base] = made;
}

static const std::vector<int>& BeliefWorlds(Grounded& g, const Shape& s, int w, int person) {
  // A belief world of the same believer counts from the world it belongs to.
  int base = (g.Worlds[w].Kind == 2 && g.Worlds[w].Person == person) ? g.Worlds[w].Base : w;
  auto key = std::make_pair(base, person);
  auto hit = g.BeliefOf.find(key);
  if (hit != g.BeliefOf.end()) return hit->second;
  std::vector<int> made;
  for (int i = 0; i < s.Belief; ++i) {
    made.push_back(static_cast<int>(g.Worlds.size()));
    g.Worlds.push_back(World{2, base, person});
  }
  return g.BeliefOf[key] = made;
}

static int FactLiteral(Grounded& g, FactInfo info) {
  std::string key;
  key += static_cast<char>(info.World & 0xFF);
  key += static_cast<char>(info.World >> 8);
  key += info.Belief ? 'B' : 'L';
  key += info.Letter;
  key += info.Imperative ? '_' : '.';
  key += static_cast<char>(info.Args.size());
  for (int a : info.Args) key += static_cast<char>(a);
  key += info.Content;
  auto hit = g.FactByKey.find(key);
  if (hit != g.FactByKey.end()) return 2 * g.Facts[hit->second].Var;
  info.Var = g.C.NewInput();
  g.FactByKey.emplace(key, static_cast<int>(g.Facts.size()));
  g.Facts.push_back(info);
  return 2 * info.Var;
}

// The individual a term stands for, under ENV (8 bits per variable x, y, z: individual + 1).
static int TermIndividual(const Problem& p, const Shape& s, char term, uint32_t env) {
  unsigned char c = static_cast<unsigned char>(term);
  if (IsVariable(c)) return static_cast<int>((env >> (8 * (c - 'x'))) & 0xFF) - 1;
  return s.Names[p.ConstIndex[c]];
}

// The literal that says formula node NODE of tree T holds at world W under ENV.
static int Ground(Grounded& g, const Problem& p, const Shape& s, int t, int node, int w, uint32_t env,
                  Clock::time_point deadline) {
  if (g.OutOfTime) return kTrue;
  if ((++g.Steps & 1023) == 0 && Clock::now() > deadline) {
    g.OutOfTime = true;
    return kTrue;
  }
  const Node& n = p.T[t].Nodes[node];
  uint32_t mask = ((n.Free & 1) ? 0xFFu : 0u) | ((n.Free & 2) ? 0xFF00u : 0u) | ((n.Free & 4) ? 0xFF0000u : 0u);
  env &= mask;
  // The box and diamond do not depend on the world (S5), O and R only on the world's base.
  uint64_t worldKey = static_cast<uint64_t>(w);
  if (n.Kind == Op::Box || n.Kind == Op::Dia) worldKey = 0xFFFF;
  uint64_t memoKey = (static_cast<uint64_t>(t) << 62) | (static_cast<uint64_t>(node) << 40) | (worldKey << 24) | env;
  auto hit = g.Memo.find(memoKey);
  if (hit != g.Memo.end()) return hit->second;
  auto sub = [&](int child, int world, uint32_t e) { return Ground(g, p, s, t, child, world, e, deadline); };
  int lit = kTrue;
  switch (n.Kind) {
    case Op::Atom: {
      FactInfo f;
      f.World = n.Imperative ? w : FactWorld(g, w);
      f.Letter = n.Letter;
      f.Imperative = n.Imperative;
      for (char term : n.Terms) f.Args.push_back(TermIndividual(p, s, term, env));
      lit = FactLiteral(g, f);
      break;
    }
    case Op::Eq:
      lit = TermIndividual(p, s, n.Terms[0], env) == TermIndividual(p, s, n.Terms[1], env) ? kTrue : kFalse;
      break;
    case Op::Not: lit = sub(n.A, w, env) ^ 1; break;
    case Op::And:
    case Op::Or:
    case Op::If:
    case Op::Iff: {
      // Left operand first, so that facts are met (and later named) in reading order.
      int a = sub(n.A, w, env);
      int b = sub(n.B, w, env);
      lit = n.Kind == Op::And ? g.C.And({a, b}) : n.Kind == Op::Or ? g.C.Or({a, b})
            : n.Kind == Op::If ? g.C.Or({a ^ 1, b}) : g.C.Iff(a, b);
      break;
    }
    case Op::All:
    case Op::Some: {
      int shift = 8 * (n.Letter - 'x');
      std::vector<int> parts;
      for (int i = 0; i < s.Domain; ++i) {
        uint32_t e = (env & ~(0xFFu << shift)) | (static_cast<uint32_t>(i + 1) << shift);
        parts.push_back(sub(n.A, w, e));
      }
      lit = n.Kind == Op::All ? g.C.And(parts) : g.C.Or(parts);
      break;
    }
    case Op::Box:
    case Op::Dia: {
      std::vector<int> parts;
      for (int v = 0; v < s.Possible; ++v) parts.push_back(sub(n.A, v, env));
      lit = n.Kind == Op::Box ? g.C.And(parts) : g.C.Or(parts);
      break;
    }
    case Op::Ought:
    case Op::Right: {
      std::vector<int> worlds = IdealWorlds(g, s, w);
      std::vector<int> parts;
      for (int v : worlds) parts.push_back(sub(n.A, v, env));
      lit = n.Kind == Op::Ought ? g.C.And(parts) : g.C.Or(parts);
      break;
    }
    case Op::Bids: {
      int person = TermIndividual(p, s, n.Letter, env);
      std::vector<int> worlds = BeliefWorlds(g, s, w, person);
      std::vector<int> parts;
      for (int v : worlds) parts.push_back(sub(n.A, v, env));
      lit = g.C.And(parts);
      break;
    }
    case Op::Believes: {
      FactInfo f;
      f.World = FactWorld(g, w);
      f.Belief = true;
      f.Letter = n.Letter;
      f.Args.push_back(TermIndividual(p, s, n.Letter, env));
      int vals[3];
      for (int v = 0; v < 3; ++v) vals[v] = static_cast<int>((env >> (8 * v)) & 0xFF) - 1;
      f.Content = CanonicalText(p.T[t], n.A, vals);
      f.Shown = CanonicalText(p.T[t], n.A, vals, true);
      f.Tree = t;
      f.Node = n.A;
      lit = FactLiteral(g, f);
      break;
    }
  }
  g.Memo.emplace(memoKey, lit);
  return lit;
}

// Grounds both formulas in shape S and asks the solver for facts under which they differ.
// 1: found (G holds the model, VALUES the value of every circuit variable), 0: none, -1: time.
static int TryShape(const Problem& p, const Shape& s, Clock::time_point deadline, std::unique_ptr<Grounded>& out,
                    std::vector<signed char>& values) {
  auto g = std::make_unique<Grounded>();
  for (int i = 0; i < s.Possible; ++i) g->Worlds.push_back(World{0, -1, -1});
  for (int t = 0; t < 2; ++t) g->Root[t] = Ground(*g, p, s, t, p.T[t].Root, 0, 0, deadline);
  if (g->OutOfTime) return -1;
  int differ = g->Differ = g->C.Iff(g->Root[0], g->Root[1]) ^ 1;
  if (differ == kFalse) return 0;
  Solver solver(g->C.Variables());
  for (const std::vector<int>& c : g->C.Clauses) solver.AddClause(c);
  solver.AddClause({differ});
  int r = solver.Solve(deadline);
  if (r != 1) return r;
  values.assign(solver.Value.begin(), solver.Value.end());
  for (signed char& v : values)
    if (v < 0) v = 0;
  out = std::move(g);
  return 1;
}

// Three-valued (Kleene) value of every circuit variable from the values of the inputs (-1:
// unknown). Gates come after their operands, so one pass does it.
static void Evaluate(const Circuit& c, std::vector<signed char>& values) {
  values[0] = 1;
  for (int v = 1; v < c.Variables(); ++v) {
    if (c.Gate[v].empty()) continue;
    int result = 1;
    for (int lit : c.Gate[v]) {
      signed char x = values[lit >> 1];
      int val = x < 0 ? -1 : (x ^ (lit & 1));
      if (val == 0) {
        result = 0;
        break;
      }
      if (val < 0) result = -1;
    }
    values[v] = static_cast<signed char>(result);
  }
}

static int LiteralValue(const std::vector<signed char>& values, int lit) {
  signed char x = values[lit >> 1];
  return x < 0 ? -1 : (x ^ (lit & 1));
}

// Leaves unsaid every fact whose value does not matter: a fact is made unknown when the key
// and the answer keep their (different) values under three-valued evaluation, which is sound
// (any way of filling in the unknown facts keeps them). ORDER lists the fact variables in the
// order they are tried.
static void LeaveUnsaid(const Circuit& c, const int roots[2], std::vector<signed char>& values,
                        const std::vector<int>& order) {
  Evaluate(c, values);
  const std::vector<signed char> full = values;
  int want0 = LiteralValue(values, roots[0]), want1 = LiteralValue(values, roots[1]);
  for (int var : order) {
    signed char old = values[var];
    if (old < 0) continue;
    values[var] = -1;
    Evaluate(c, values);
    if (LiteralValue(values, roots[0]) != want0 || LiteralValue(values, roots[1]) != want1) {
      values[var] = old;
      Evaluate(c, values);
    }
  }
  // Nothing left to say: the difference lies in how many things or worlds there are (one
  // world makes "possibly A or possibly not A" true and "possibly A and possibly not A" false
  // whatever A is). A case needs something to say, so all facts are told.
  bool said = false;
  for (int var : order) said = said || values[var] >= 0;
  if (!said) values = full;
}

// ---------------------------------------------------------------- the case in words

static const LetterMeaning* FindLetter(const LetterKey& key, char letter) {
  for (const LetterMeaning& m : key)
    if (m.Letter == letter) return &m;
  return nullptr;
}

static std::string JoinList(const std::vector<std::string>& items) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += (i + 1 == items.size()) ? " and " : ", ";
    out += items[i];
  }
  return out;
}

static std::string NumberWord(int n) {
  static const char* const words[] = {"no", "one", "two", "three", "four", "five", "six", "seven",
                                      "eight", "nine", "ten", "eleven", "twelve"};
  return n >= 0 && n <= 12 ? words[n] : std::to_string(n);
}

static std::string Ordinal(int n) {
  static const char* const words[] = {"", "first", "second", "third", "fourth", "fifth", "sixth",
                                      "seventh", "eighth", "ninth", "tenth"};
  return n >= 1 && n <= 10 ? words[n] : std::to_string(n) + "th";
}

namespace {
// What the case writer knows: the letter key, the problem, the names of the individuals.
struct Writer {
  const LetterKey& Key;
  const Problem& P;
  std::vector<std::string> Name;  // per individual: its first name
  std::vector<std::string> Also;  // per individual: its other names ("Hal (also called Ida)")
};
}  // namespace

static bool IsYou(const std::string& name) { return name == "you" || name == "You"; }

// The letter's phrase for a fact without its subject: "is a whale", "isn't a whale", "loves b".
static std::string PredicatePhrase(const Writer& w, const FactInfo& f, bool yes) {
  const LetterMeaning* m = FindLetter(w.Key, f.Letter);
  std::string objects;
  std::vector<std::string> rest;
  for (size_t i = 1; i < f.Args.size(); ++i) rest.push_back(w.Name[f.Args[i]]);
  objects = JoinList(rest);
  if (m && !m->Yes.empty() && f.Args.size() <= 2) {
    std::string phrase = yes ? m->Yes : m->No;
    return objects.empty() ? phrase : phrase + " " + objects;
  }
  std::string letter(1, f.Letter);
  if (f.Imperative) letter += '_';
  if (f.Args.size() == 1) return (yes ? "is " : "isn't ") + letter;
  return (yes ? "bears " : "doesn't bear ") + letter + " to " + objects;
}

// A statement letter as a sentence: "Eve reads", "E is true".
// An imperative in a possible world is a command ("you are to knit"), told apart from the
// plain letter, the fact ("you knit"), that may stand beside it; in an ideal or belief world it
// is the act done there ("you knit").
static std::string LetterSentence(const Writer& w, const FactInfo& f, bool yes, bool possibleWorld) {
  const LetterMeaning* m = FindLetter(w.Key, f.Letter);
  if (m && !m->Yes.empty() && f.Imperative && possibleWorld) {
    if (m->Yes.rfind("you ", 0) == 0) return (yes ? "you are to " : "you are not to ") + m->Yes.substr(4);
    return (yes ? m->Yes : m->No) + " (the act)";
  }
  if (m && !m->Yes.empty()) return yes ? m->Yes : m->No;
  std::string letter(1, f.Letter);
  if (f.Imperative) letter += '_';
  return letter + (yes ? " is true" : " is false");
}

// What a belief is about, in the key's words, when it is a statement letter, its negation, or
// two of those joined by one connective ("the bus is late and the caf\xE9 is open"); else "".
static std::string ContentWords(const Writer& w, const Tree& t, int node) {
  auto literal = [&](int i) -> std::string {
    bool negated = t.Nodes[i].Kind == Op::Not;
    const Node& a = t.Nodes[negated ? t.Nodes[i].A : i];
    if (a.Kind != Op::Atom || !a.Terms.empty() || a.Imperative) return "";
    const LetterMeaning* m = FindLetter(w.Key, a.Letter);
    if (!m || m->Yes.empty()) return "";
    return negated ? m->No : m->Yes;
  };
  const Node& n = t.Nodes[node];
  std::string one = literal(node);
  if (!one.empty() || n.A < 0 || n.B < 0) return one;
  std::string a = literal(n.A), b = literal(n.B);
  if (a.empty() || b.empty()) return "";
  switch (n.Kind) {
    case Op::And: return a + " and " + b;
    case Op::Or: return "either " + a + " or " + b;
    case Op::If: return "if " + a + ", then " + b;
    case Op::Iff: return a + " if and only if " + b;
    default: return "";
  }
}

// A belief atom as a phrase of its believer: "believe that the bus is late".
static std::string BeliefPhrase(const Writer& w, const FactInfo& f, bool yes) {
  bool you = IsYou(w.Name[f.Args[0]]);
  std::string verb = yes ? (you ? "believe" : "believes") : (you ? "don't believe" : "doesn't believe");
  std::string words = ContentWords(w, w.P.T[f.Tree], f.Node);
  if (!words.empty()) return verb + " that " + words;
  std::string content = f.Shown;
  if (content.size() > 2 && content.front() == '(' && content.back() == ')')
    content = content.substr(1, content.size() - 2);
  return verb + " \x93" + content + "\x94";
}

// The facts of one world that the case states, as clauses: statement letters first, then one
// clause per individual ("a is a whale and loves b but isn't a mammal").
static std::vector<std::string> WorldClauses(const Writer& w, const Grounded& g, const std::vector<signed char>& values,
                                             int world) {
  std::vector<std::string> clauses;
  for (const FactInfo& f : g.Facts) {
    if (f.World != world || f.Belief || !f.Args.empty() || values[f.Var] < 0) continue;
    clauses.push_back(LetterSentence(w, f, values[f.Var] == 1, g.Worlds[world].Kind == 0));
  }
  for (size_t who = 0; who < w.Name.size(); ++who) {
    std::vector<std::string> yes, no;
    // What the thing is before what it does to others: one-place facts first.
    std::vector<const FactInfo*> facts;
    for (const FactInfo& f : g.Facts)
      if (!f.Belief && f.Args.size() == 1) facts.push_back(&f);
    for (const FactInfo& f : g.Facts)
      if (f.Belief || f.Args.size() > 1) facts.push_back(&f);
    for (const FactInfo* fp : facts) {
      const FactInfo& f = *fp;
      if (f.World != world || f.Args.empty() || f.Args[0] != static_cast<int>(who) || values[f.Var] < 0) continue;
      bool val = values[f.Var] == 1;
      std::string phrase = f.Belief ? BeliefPhrase(w, f, val) : PredicatePhrase(w, f, val);
      (val ? yes : no).push_back(phrase);
    }
    if (yes.empty() && no.empty()) continue;
    std::string clause = w.Name[who] + " " + JoinList(yes);
    if (!yes.empty() && !no.empty()) clause += " but ";
    clause += JoinList(no);
    clauses.push_back(clause);
  }
  return clauses;
}

// Names of the individuals: a constant's key name (or its letter); the others get the first
// small letters that name nothing in the formulas. ALSO gets the further names of a thing.
static std::vector<std::string> IndividualNames(const LetterKey& key, const Problem& p, const Shape& s,
                                                std::vector<std::string>& also) {
  std::vector<std::string> names(s.Domain);
  also.assign(s.Domain, "");
  std::vector<std::vector<std::string>> called(s.Domain);
  for (size_t i = 0; i < p.Constants.size(); ++i) {
    char c = p.Constants[i];
    const LetterMeaning* m = FindLetter(key, c);
    // The believer u of the belief sets is "you" unless the key says otherwise.
    std::string fallback = (c == 'u' && (p.Features & kUsesBelief)) ? "you" : std::string(1, c);
    called[s.Names[i]].push_back(m && !m->Yes.empty() ? m->Yes : fallback);
  }
  const char* spare = "abcdefghijklmnopqrstuw";
  const char* next = spare;
  for (int i = 0; i < s.Domain; ++i) {
    if (!called[i].empty()) {
      names[i] = called[i][0];
      std::vector<std::string> more(called[i].begin() + 1, called[i].end());
      if (!more.empty()) also[i] = " (also called " + JoinList(more) + ")";
      continue;
    }
    while (*next && p.Constants.find(*next) != std::string::npos) ++next;
    names[i] = *next ? std::string(1, *next++) : "#" + std::to_string(i + 1);
  }
  return names;
}

// Whether world U, or a world that belongs to it, has a fact to tell.
static bool HasSomethingToSay(const Writer& w, const Grounded& g, const std::vector<signed char>& values, int u) {
  if (!WorldClauses(w, g, values, u).empty()) return true;
  for (int x = 0; x < static_cast<int>(g.Worlds.size()); ++x)
    if (g.Worlds[x].Kind != 0 && g.Worlds[x].Base == u && HasSomethingToSay(w, g, values, x)) return true;
  return false;
}

// The ideal and belief worlds that belong to world BASE (and, in turn, to those), each told as
// "the only" one of its kind or as one of several ("one ideal world", "the other ideal
// world"); OF names BASE when it is not the actual world ("that world", "the only ideal
// world").
static void TellOwnWorlds(const Writer& w, const Grounded& g, const std::vector<signed char>& values, int base,
                          const std::string& of, std::vector<std::string>& out) {
  std::vector<std::pair<std::vector<int>, std::string>> groups;  // worlds of one kind and believer
  for (int u = 0; u < static_cast<int>(g.Worlds.size()); ++u) {
    const World& world = g.Worlds[u];
    if (world.Kind == 0 || world.Base != base || !HasSomethingToSay(w, g, values, u)) continue;
    std::string kind = world.Kind == 1 ? "ideal" : "belief" + std::to_string(world.Person);
    auto hit = std::find_if(groups.begin(), groups.end(), [&](const auto& gr) { return gr.second == kind; });
    if (hit == groups.end()) groups.push_back({{u}, kind});
    else hit->first.push_back(u);
  }
  for (const auto& group : groups) {
    const World& first = g.Worlds[group.first[0]];
    bool ideal = first.Kind == 1;
    std::string whose = ideal ? "" : IsYou(w.Name[first.Person]) ? "your " : w.Name[first.Person] + "\x92s ";
    std::string noun = ideal ? "ideal world" : "belief world";
    size_t count = group.first.size();
    for (size_t k = 0; k < count; ++k) {
      std::string name;
      if (count == 1) name = ideal ? "the " + noun : whose + noun;
      else if (k == 0) name = ideal ? "one " + noun : "one of " + whose + noun + "s";
      else if (k == 1 && count == 2) name = ideal ? "the other " + noun : whose + "other " + noun;
      else name = ideal ? "a " + Ordinal(static_cast<int>(k) + 1) + " " + noun
                        : whose + Ordinal(static_cast<int>(k) + 1) + " " + noun;
      if (!of.empty()) name += " of " + of;
      std::vector<std::string> own = WorldClauses(w, g, values, group.first[k]);
      if (!own.empty()) out.push_back("in " + name + " " + JoinList(own));
      TellOwnWorlds(w, g, values, group.first[k], own.empty() ? name : "that world", out);
    }
  }
}

static std::string DescribeCase(const LetterKey& key, const Problem& p, const Shape& s, const Grounded& g,
                                const std::vector<signed char>& values) {
  Writer w{key, p, {}, {}};
  w.Name = IndividualNames(key, p, s, w.Also);
  std::vector<std::string> parts;
  // Who there is: stated when the formulas quantify; otherwise only which names name one thing.
  std::string intro;
  if (p.Features & kUsesQuantifier) {
    std::vector<std::string> plain;
    for (size_t i = 0; i < w.Name.size(); ++i) plain.push_back(w.Name[i] + w.Also[i]);
    intro = s.Domain == 1 ? "there is just one thing, " + plain[0]
                          : "there are " + NumberWord(s.Domain) + " things, " + JoinList(plain);
  } else {
    for (const auto& pair : p.NamePairs) {
      int a = s.Names[p.ConstIndex[static_cast<unsigned char>(pair.first)]];
      int b = s.Names[p.ConstIndex[static_cast<unsigned char>(pair.second)]];
      const LetterMeaning* ma = FindLetter(key, pair.first);
      const LetterMeaning* mb = FindLetter(key, pair.second);
      std::string na = ma && !ma->Yes.empty() ? ma->Yes : std::string(1, pair.first);
      std::string nb = mb && !mb->Yes.empty() ? mb->Yes : std::string(1, pair.second);
      parts.push_back(na + (a == b ? " is " : " isn't ") + nb);
    }
  }
  // The worlds: the actual world, the other possible worlds, and the ideal and belief worlds
  // that belong to each. A world with nothing to say is left out: when every fact of a world
  // is unsaid and the two formulas still have their values, dropping the world keeps them (a
  // box or O is false through another world, a diamond or R true through another), so the
  // worlds told are all the worlds there are, and the text says so ("the only other").
  std::vector<std::string> worldTexts;
  std::vector<int> told;
  for (int v = 1; v < static_cast<int>(g.Worlds.size()); ++v)
    if (g.Worlds[v].Kind == 0 && HasSomethingToSay(w, g, values, v)) told.push_back(v);
  bool modal = p.Features & kUsesModal;
  std::vector<std::string> actual = WorldClauses(w, g, values, 0);
  if (!actual.empty()) {
    std::string where;
    if (modal) where = told.empty() ? "in every possible world " : "in the actual world ";
    worldTexts.push_back(where + JoinList(actual));
  }
  TellOwnWorlds(w, g, values, 0, "", worldTexts);
  for (size_t k = 0; k < told.size(); ++k) {
    std::string name;
    if (told.size() == 1) name = actual.empty() ? "the one possible world besides the actual one" : "the other possible world";
    else name = "a " + Ordinal(static_cast<int>(k) + 2) + (k + 1 == told.size() ? " and last" : "") + " possible world";
    std::vector<std::string> own = WorldClauses(w, g, values, told[k]);
    if (!own.empty()) worldTexts.push_back("in " + name + " " + JoinList(own));
    TellOwnWorlds(w, g, values, told[k], own.empty() ? name : "that world", worldTexts);
  }
  std::string text = intro;
  std::string facts;
  if (!(p.Features & (kUsesModal | kUsesDeontic | kUsesBelief)) && (p.Features & kUsesQuantifier)) {
    // One world with individuals: the brief form "...: a is a whale; b is a mammal".
    std::vector<std::string> clauses = WorldClauses(w, g, values, 0);
    for (size_t i = 0; i < clauses.size(); ++i) facts += (i ? "; " : "") + clauses[i];
    for (const std::string& part : parts) facts += (facts.empty() ? "" : "; ") + part;
    if (!facts.empty()) text += ": " + facts;
    return text;
  }
  for (const std::string& part : parts) worldTexts.insert(worldTexts.begin(), part);
  for (size_t i = 0; i < worldTexts.size(); ++i) facts += (i ? "; " : "") + worldTexts[i];
  if (text.empty()) return facts;
  return facts.empty() ? text : text + "; " + facts;
}

// ---------------------------------------------------------------- the search

// Predicates of one place (A and A_ counted apart), constants, depth, and the pairs of names
// compared by "=".
static void Survey(Problem& p) {
  std::vector<std::string> monadic;
  for (int i = 0; i < 256; ++i) p.ConstIndex[i] = -1;
  auto addConstant = [&](char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (IsVariable(u) || p.ConstIndex[u] >= 0) return;
    p.ConstIndex[u] = static_cast<int>(p.Constants.size());
    p.Constants += c;
  };
  for (const Tree& t : p.T) {
    p.Features |= FeaturesOf(t);
    p.Rank = std::max(p.Rank, t.Nodes[t.Root].Rank);
    for (const Node& n : t.Nodes) {
      if (n.Kind == Op::Atom) {
        for (char c : n.Terms) addConstant(c);
        if (n.Terms.size() == 1) {
          std::string id{n.Letter, n.Imperative ? '_' : '.'};
          if (std::find(monadic.begin(), monadic.end(), id) == monadic.end()) monadic.push_back(id);
        }
      } else if (n.Kind == Op::Eq) {
        addConstant(n.Terms[0]);
        addConstant(n.Terms[1]);
        char a = n.Terms[0], b = n.Terms[1];
        if (!IsVariable(static_cast<unsigned char>(a)) && !IsVariable(static_cast<unsigned char>(b)) && a != b) {
          auto pair = std::make_pair(std::min(a, b), std::max(a, b));
          if (std::find(p.NamePairs.begin(), p.NamePairs.end(), pair) == p.NamePairs.end()) p.NamePairs.push_back(pair);
        }
      } else if (n.Kind == Op::Believes || n.Kind == Op::Bids) {
        addConstant(n.Letter);
      }
    }
  }
  p.MonadicCount = static_cast<int>(monadic.size());
}

// How many worlds of a kind the search gives each world: one per distinct subformula of that
// kind for every value of its free variables. A world where such a subformula has its weak
// value (a diamond true, a box false, ...) needs one witness world for it and no more, so a
// model where the formulas differ keeps differing when every other world of that kind is
// dropped (the S5 and ideal-world filtration argument); at least one (ideal and belief worlds
// always exist).
static int WitnessCount(const Problem& p, int domain, bool (*kind)(const Node&), int cap) {
  std::vector<std::string> seen;
  long count = 0;
  int none[3] = {-1, -1, -1};
  for (const Tree& t : p.T) {
    for (int i = 0; i < static_cast<int>(t.Nodes.size()); ++i) {
      const Node& n = t.Nodes[i];
      if (!kind(n)) continue;
      std::string text = CanonicalText(t, i, none);
      if (std::find(seen.begin(), seen.end(), text) != seen.end()) continue;
      seen.push_back(text);
      long instances = 1;
      for (unsigned bit = 1; bit <= 4; bit <<= 1)
        if (n.Free & bit) instances *= domain;
      count += instances;
    }
  }
  return static_cast<int>(std::max(1L, std::min<long>(count, cap)));
}

static bool IsModalNode(const Node& n) { return n.Kind == Op::Box || n.Kind == Op::Dia; }
static bool IsDeonticNode(const Node& n) { return n.Kind == Op::Ought || n.Kind == Op::Right; }
static bool IsBidsNode(const Node& n) { return n.Kind == Op::Bids; }

// The largest domain the search must look at.
//  - No quantifier: the names are all there is; more things change nothing.
//  - Predicates of one place, no identity, no worlds: 2^k things for k predicates decide it
//    exactly (things of the same kind can be merged without changing any truth value).
//  - Predicates of one place with identity, no worlds: c + q * 2^k things (c names, q the
//    deepest nesting of quantifiers) decide it exactly: within q nested quantifiers, q unnamed
//    things of one kind cannot be told from more of them (the Ehrenfeucht-Fraisse argument),
//    so a model where the formulas differ can be cut down to that size.
//  - Relations, or quantifiers inside worlds: no bound decides these (relational logic is
//    undecidable, and so is quantified S5); the search covers every model up to max(4, q + 1,
//    c) things, with identity max(4, q + 1, c + q), at most 8: more than "at least two",
//    "exactly one", "the only" and "someone other than a" can count, and Same then means "no
//    difference in any model that small". Within the time budget this covers the sets' keys
//    (two relations under three quantifiers on four things take a few milliseconds).
static int DomainBound(const Problem& p) {
  int c = static_cast<int>(p.Constants.size()), q = p.Rank;
  if (!(p.Features & kUsesQuantifier)) return std::max(1, c);
  bool worlds = p.Features & (kUsesModal | kUsesDeontic | kUsesBelief);
  if (!(p.Features & kUsesRelation) && !worlds) {
    int kinds = 1 << std::min(p.MonadicCount, 10);
    int bound = (p.Features & kUsesIdentity) ? c + q * kinds : std::max(kinds, c);
    if (bound <= 24) return std::max(1, bound);
    return std::max(24, c);  // beyond this the search is a bound, not a decision
  }
  return std::min(std::max({4, q + 1, c + ((p.Features & kUsesIdentity) ? q : 0)}), 8);
}

// Ways of naming: each constant's individual, as restricted growth strings (the first name is
// individual 0, each further one an individual already named or the next new one), none using
// more than DOMAIN individuals.
static void NameMaps(int count, int domain, std::vector<int>& current, int used, std::vector<std::vector<int>>& out) {
  if (static_cast<int>(current.size()) == count) {
    out.push_back(current);
    return;
  }
  for (int i = 0; i <= used && i < domain; ++i) {
    current.push_back(i);
    NameMaps(count, domain, current, std::max(used, i + 1), out);
    current.pop_back();
  }
}

static void BuildShapes(const Problem& p, int domainBound, int possible, int ideal, int belief,
                        std::vector<Shape>& shapes) {
  int c = static_cast<int>(p.Constants.size());
  Shape base;
  base.Possible = possible;
  base.Ideal = ideal;
  base.Belief = belief;
  if (!(p.Features & kUsesIdentity)) {
    // Without identity, names may as well name different things (a thing can be copied without
    // changing any truth value), and a smaller model grows to the bound the same way.
    base.Domain = std::max({1, c, domainBound});
    for (int i = 0; i < c; ++i) base.Names.push_back(i);
    shapes.push_back(base);
    return;
  }
  if (!(p.Features & kUsesQuantifier)) {
    std::vector<std::vector<int>> maps;
    std::vector<int> current;
    NameMaps(c, std::max(1, c), current, 0, maps);
    for (int blocks = std::max(1, c); blocks >= 1; --blocks) {
      for (const std::vector<int>& m : maps) {
        int used = m.empty() ? 1 : *std::max_element(m.begin(), m.end()) + 1;
        if (used != blocks) continue;
        Shape s = base;
        s.Domain = blocks;
        s.Names = m;
        shapes.push_back(s);
      }
    }
    return;
  }
  // With identity, every size up to the bound (counting formulas tell sizes apart); of each
  // size, the namings that keep names apart first (a case is easier to read when Tia and Sid
  // are two people).
  auto distinct = [](const std::vector<int>& m) { return m.empty() ? 0 : *std::max_element(m.begin(), m.end()); };
  for (int n = 1; n <= domainBound; ++n) {
    std::vector<std::vector<int>> maps;
    std::vector<int> current;
    NameMaps(c, n, current, 0, maps);
    std::stable_sort(maps.begin(), maps.end(),
                     [&](const std::vector<int>& a, const std::vector<int>& b) { return distinct(a) > distinct(b); });
    for (const std::vector<int>& m : maps) {
      Shape s = base;
      s.Domain = n;
      s.Names = m;
      shapes.push_back(s);
    }
  }
}

// The fact variables in the order the case writer tries to leave them unsaid.
static std::vector<int> FactOrder(const Grounded& g, bool reverse) {
  std::vector<int> order;
  for (const FactInfo& f : g.Facts) order.push_back(f.Var);
  if (reverse) std::reverse(order.begin(), order.end());
  return order;
}

namespace {
struct Found {
  Shape S;
  std::unique_ptr<Grounded> G;
  std::vector<signed char> Values;
};
}  // namespace

// The case for a model found: the facts that matter, in the fewest words. Each model is told
// twice (leaving facts unsaid in two orders); then the solver is asked for other models of the
// same shape that do not extend a case already told, a few times while time allows, and the
// shortest text wins.
static void WriteCase(const LetterKey& key, const Problem& p, Found& f, MeaningResult& result,
                      Clock::time_point deadline) {
  const Grounded& g = *f.G;
  Clock::time_point soft = std::min(deadline, Clock::now() + std::chrono::milliseconds(8));
  std::string best;
  std::vector<signed char> bestValues;
  std::vector<std::vector<int>> told;  // one clause per case told: some said fact differs
  std::vector<signed char> model = f.Values;
  for (int round = 0; round < 6; ++round) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      std::vector<signed char> values = model;
      LeaveUnsaid(g.C, g.Root, values, FactOrder(g, attempt == 1));
      std::string text = DescribeCase(key, p, f.S, g, values);
      if (best.empty() || text.size() < best.size()) {
        best = text;
        bestValues = values;
      }
      std::vector<int> other;
      for (const FactInfo& fact : g.Facts)
        if (values[fact.Var] >= 0) other.push_back(2 * fact.Var + (values[fact.Var] == 1 ? 1 : 0));
      told.push_back(other);
    }
    if (Clock::now() > soft) break;
    Solver solver(g.C.Variables());
    for (const std::vector<int>& c : g.C.Clauses) solver.AddClause(c);
    solver.AddClause({g.Differ});
    for (const std::vector<int>& c : told) solver.AddClause(c);
    if (solver.Solve(soft) != 1) break;
    model.assign(solver.Value.begin(), solver.Value.end());
    for (signed char& v : model)
      if (v < 0) v = 0;
  }
  result.Verdict = Sameness::Differs;
  result.AnswerTrue = LiteralValue(bestValues, g.Root[1]) == 1;
  result.Case = best;
}

// Propositional formulas: every row of the truth table (up to 2^14); of the first 64 rows where
// the two differ, the case that names the fewest letters (then the shortest text). False when
// there are too many letters for a table.
static bool CompareByTable(const Problem& p, const LetterKey& key, Clock::time_point deadline, MeaningResult& result) {
  // Believers (the only names here) name different people.
  Shape s;
  s.Domain = std::max<int>(1, static_cast<int>(p.Constants.size()));
  for (int i = 0; i < static_cast<int>(p.Constants.size()); ++i) s.Names.push_back(i);
  Found f;
  f.S = s;
  f.G = std::make_unique<Grounded>();
  f.G->Worlds.push_back(World{0, -1, -1});
  for (int t = 0; t < 2; ++t) f.G->Root[t] = Ground(*f.G, p, s, t, p.T[t].Root, 0, 0, deadline);
  Grounded& g = *f.G;
  int letters = static_cast<int>(g.Facts.size());
  if (letters > 14) return false;  // the solver is quicker on more letters
  std::vector<signed char> values(g.C.Variables(), 0);
  std::string best;
  int bestSaid = 1 << 30, candidates = 0;
  for (uint32_t row = 0; row < (1u << letters); ++row) {
    if ((row & 4095) == 4095 && Clock::now() > deadline) {
      if (candidates) break;
      result.Verdict = Sameness::Unknown;
      result.Reason = "ran out of time on the truth table";
      return true;
    }
    for (int i = 0; i < letters; ++i) values[g.Facts[i].Var] = static_cast<signed char>((row >> i) & 1);
    Evaluate(g.C, values);
    if (LiteralValue(values, g.Root[0]) == LiteralValue(values, g.Root[1])) continue;
    for (int attempt = 0; attempt < 2; ++attempt) {
      std::vector<signed char> v = values;
      LeaveUnsaid(g.C, g.Root, v, FactOrder(g, attempt == 1));
      int said = 0;
      for (const FactInfo& fact : g.Facts) said += v[fact.Var] >= 0;
      std::string text = DescribeCase(key, p, s, g, v);
      if (said < bestSaid || (said == bestSaid && text.size() < best.size())) {
        bestSaid = said;
        best = text;
        result.AnswerTrue = LiteralValue(v, g.Root[1]) == 1;
      }
    }
    if (++candidates >= 64) break;
  }
  if (!candidates) {
    result.Verdict = Sameness::Same;
    return true;
  }
  result.Verdict = Sameness::Differs;
  result.Case = best;
  return true;
}

// Shrinks a model found to the fewest things, then the fewest possible, ideal and belief
// worlds, each step one search; stops early (keeping what it has) when time runs out.
static void Shrink(const Problem& p, Found& f, Clock::time_point deadline) {
  auto attempt = [&](Shape s) -> bool {
    std::unique_ptr<Grounded> g;
    std::vector<signed char> values;
    if (TryShape(p, s, deadline, g, values) != 1) return false;
    f.S = s;
    f.G = std::move(g);
    f.Values = std::move(values);
    return true;
  };
  if (!(p.Features & kUsesIdentity)) {
    int c = static_cast<int>(p.Constants.size());
    for (int n = std::max(1, c); n < f.S.Domain; ++n) {
      Shape s = f.S;
      s.Domain = n;
      if (attempt(s)) break;
      if (Clock::now() > deadline) return;
    }
  }
  for (int m = 1; m < f.S.Possible; ++m) {
    Shape s = f.S;
    s.Possible = m;
    if (attempt(s)) break;
  }
  for (int d = 1; d < f.S.Ideal; ++d) {
    Shape s = f.S;
    s.Ideal = d;
    if (attempt(s)) break;
  }
  for (int b = 1; b < f.S.Belief; ++b) {
    Shape s = f.S;
    s.Belief = b;
    if (attempt(s)) break;
  }
}

// A No phrase made from a Yes phrase: "is a whale" -> "isn't a whale", "Eve reads" -> "Eve
// doesn't read", "loves" -> "doesn't love"; otherwise "not " in front.
static std::string MakeNo(const std::string& yes) {
  static const char* const pairs[][2] = {
      {"is", "isn't"},       {"are", "aren't"},     {"was", "wasn't"},       {"were", "weren't"},
      {"can", "can't"},      {"will", "won't"},     {"could", "couldn't"},   {"would", "wouldn't"},
      {"should", "shouldn't"}, {"must", "mustn't"}, {"does", "doesn't"},     {"did", "didn't"},
      {"has", "hasn't"},     {"have", "haven't"},   {"am", "am not"}};
  std::vector<std::string> words;
  size_t i = 0;
  while (i < yes.size()) {
    size_t j = yes.find(' ', i);
    if (j == std::string::npos) j = yes.size();
    words.push_back(yes.substr(i, j - i));
    i = j + 1;
  }
  auto join = [&]() {
    std::string out;
    for (size_t k = 0; k < words.size(); ++k) out += (k ? " " : "") + words[k];
    return out;
  };
  for (std::string& w : words) {
    for (const auto& pr : pairs) {
      if (w == pr[0]) {
        w = pr[1];
        return join();
      }
    }
  }
  // A verb in the third person: the first word ("loves") or the second after a name ("Eve reads").
  auto stem = [](const std::string& verb) -> std::string {
    if (verb.size() > 4 && verb.compare(verb.size() - 3, 3, "ies") == 0) return verb.substr(0, verb.size() - 3) + "y";
    if (verb.size() > 4 && (verb.compare(verb.size() - 4, 4, "ches") == 0 || verb.compare(verb.size() - 4, 4, "shes") == 0 ||
                            verb.compare(verb.size() - 4, 4, "sses") == 0 || verb.compare(verb.size() - 3, 3, "xes") == 0 ||
                            verb.compare(verb.size() - 3, 3, "oes") == 0))
      return verb.substr(0, verb.size() - 2);
    return verb.substr(0, verb.size() - 1);
  };
  auto isVerb = [](const std::string& w) { return w.size() > 2 && w.back() == 's' && w[w.size() - 2] != 's'; };
  static const char* const persons[] = {"you", "You", "we", "We", "they", "They", "I"};
  if (words.size() >= 2)
    for (const char* who : persons)
      if (words[0] == who) {
        words[1] = "don't " + words[1];
        return join();
      }
  if (!words.empty() && isVerb(words[0]) && !(words[0][0] >= 'A' && words[0][0] <= 'Z')) {
    words[0] = "doesn't " + stem(words[0]);
    return join();
  }
  if (words.size() >= 2 && isVerb(words[1])) {
    words[1] = "doesn't " + stem(words[1]);
    return join();
  }
  return "not " + yes;
}

static std::string TrimBlanks(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

LetterKey ParseLetterKey(const std::string& text) {
  LetterKey key;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    std::string entry = TrimBlanks(text.substr(start, end - start));
    start = end + 1;
    size_t eq = entry.find('=');
    if (eq == std::string::npos) continue;
    std::string letter = TrimBlanks(entry.substr(0, eq));
    if (letter.size() != 1 || !((letter[0] >= 'A' && letter[0] <= 'Z') || (letter[0] >= 'a' && letter[0] <= 'z')))
      continue;
    std::string rest = entry.substr(eq + 1);
    size_t slash = rest.find('/');
    LetterMeaning m;
    m.Letter = letter[0];
    m.Yes = TrimBlanks(slash == std::string::npos ? rest : rest.substr(0, slash));
    m.No = slash == std::string::npos ? "" : TrimBlanks(rest.substr(slash + 1));
    if (m.No.empty() && !m.Yes.empty()) m.No = MakeNo(m.Yes);
    key.push_back(m);
  }
  return key;
}

bool IsFormula(const std::string& text, Logic logic) {
  Tree tree;
  std::string why;
  return ReadFormula(text, logic, tree, why);
}

MeaningResult CompareMeaning(const std::string& key, const std::string& answer, Logic logic,
                             const LetterKey& letters, int budgetMs) {
  MeaningResult result;
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(1, budgetMs));
  auto problem = std::make_unique<Problem>();
  Problem& p = *problem;
  std::string why;
  if (!ReadFormula(key, logic, p.T[0], why)) {
    result.Reason = "the key is " + why;
    return result;
  }
  if (!ReadFormula(answer, logic, p.T[1], why)) {
    result.Reason = why;
    return result;
  }
  Survey(p);

  // Letters only (statement letters, imperatives, plain beliefs, all in one world): the truth
  // table.
  if (!(p.Features & (kUsesQuantifier | kUsesTerms | kUsesIdentity | kUsesWorlds))) {
    if (CompareByTable(p, letters, deadline, result)) return result;
  }

  // Everything else: shapes within the bounds, each searched by the solver.
  int domain = DomainBound(p);
  int possible = (p.Features & kUsesModal) ? 1 + WitnessCount(p, domain, IsModalNode, 24) : 1;
  int ideal = (p.Features & kUsesDeontic) ? WitnessCount(p, domain, IsDeonticNode, 12) : 1;
  int belief = (p.Features & kUsesBelief) ? WitnessCount(p, domain, IsBidsNode, 12) : 1;
  std::vector<Shape> shapes;
  BuildShapes(p, domain, possible, ideal, belief, shapes);
  for (const Shape& s : shapes) {
    Found f;
    int r = Clock::now() > deadline ? -1 : TryShape(p, s, deadline, f.G, f.Values);
    if (r < 0) {
      result.Verdict = Sameness::Unknown;
      result.Reason = "ran out of time before every model with up to " + std::to_string(domain) +
                      (domain == 1 ? " thing" : " things") + " was checked";
      return result;
    }
    if (r == 1) {
      f.S = s;
      Shrink(p, f, deadline);
      WriteCase(letters, p, f, result, deadline);
      return result;
    }
  }
  result.Verdict = Sameness::Same;
  return result;
}

}  // namespace qb
