// Answers a student might give in place of a key (see mistakes.h).
#include "tools/qbtool/mistakes.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <numeric>

#include "tutor/engine/alphabet.h"

namespace qbtool {

namespace {

constexpr unsigned char kNot = qb::kNot, kAnd = qb::kAnd, kOr = qb::kOr, kIf = qb::kIf, kIff = qb::kIff,
                        kSome = qb::kSome, kDiamond = qb::kDiamond, kBox = qb::kBox;

bool IsConnective(unsigned char c) { return c == kAnd || c == kOr || c == kIf || c == kIff; }
bool IsVariable(unsigned char c) { return c >= 'w' && c <= 'z'; }

// A formula read from the key. Pre is an operator written before one formula: a quantifier,
// □ or ◇ (Transparent: a part inside may be replaced by an equivalent one), or a run of letters
// before a formula such as O, R or u: (not transparent: believing A is not believing ∼∼A).
struct Node {
  enum Type { Atom, Not, Bin, Pre } T = Atom;
  std::string Text;  // the atom, or the operator of a Pre
  unsigned char Conn = 0;
  bool Transparent = true;
  std::vector<Node> Kids;
};

Node MakeNot(Node kid) {
  Node n;
  n.T = Node::Not;
  n.Kids.push_back(std::move(kid));
  return n;
}
Node MakeBin(unsigned char conn, Node a, Node b) {
  Node n;
  n.T = Node::Bin;
  n.Conn = conn;
  n.Kids.push_back(std::move(a));
  n.Kids.push_back(std::move(b));
  return n;
}
// The negation of a formula, a double negation dropped: ∼A for A, A for ∼A.
Node Negated(const Node& n) { return n.T == Node::Not ? n.Kids[0] : MakeNot(n); }

std::string Print(const Node& n) {
  switch (n.T) {
    case Node::Atom: return n.Text;
    case Node::Not: return std::string(1, static_cast<char>(kNot)) + Print(n.Kids[0]);
    case Node::Pre: return n.Text + Print(n.Kids[0]);
    case Node::Bin:
      return "(" + Print(n.Kids[0]) + " " + std::string(1, static_cast<char>(n.Conn)) + " " + Print(n.Kids[1]) + ")";
  }
  return std::string();
}

// Recursive descent over the key without its blanks.
struct Parser {
  std::string S;
  size_t I = 0;
  bool Ok = true;

  bool More() const { return I < S.size(); }
  unsigned char Peek(size_t k = 0) const { return I + k < S.size() ? static_cast<unsigned char>(S[I + k]) : 0; }
  static bool Special(unsigned char c) {
    return c == '(' || c == ')' || c == kNot || c == kBox || c == kDiamond || IsConnective(c) || c == ',';
  }

  Node Formula(int depth = 0) {
    Node n;
    if (!More() || depth > 60) {
      Ok = false;
      return n;
    }
    unsigned char c = Peek();
    if (c == kNot) {
      ++I;
      return MakeNot(Formula(depth + 1));
    }
    if (c == kBox || c == kDiamond) {
      ++I;
      n.T = Node::Pre;
      n.Text = std::string(1, static_cast<char>(c));
      n.Kids.push_back(Formula(depth + 1));
      return n;
    }
    if (c == '(') {
      // A quantifier (x) or (∃x) before a formula.
      if (IsVariable(Peek(1)) && Peek(2) == ')') {
        n.T = Node::Pre;
        n.Text = S.substr(I, 3);
        I += 3;
        n.Kids.push_back(Formula(depth + 1));
        return n;
      }
      if (Peek(1) == kSome && IsVariable(Peek(2)) && Peek(3) == ')') {
        n.T = Node::Pre;
        n.Text = S.substr(I, 4);
        I += 4;
        n.Kids.push_back(Formula(depth + 1));
        return n;
      }
      ++I;
      Node a = Formula(depth + 1);
      if (!Ok || !IsConnective(Peek())) {
        Ok = false;
        return n;
      }
      unsigned char conn = Peek();
      ++I;
      Node b = Formula(depth + 1);
      if (!Ok || Peek() != ')') {
        Ok = false;
        return n;
      }
      ++I;
      return MakeBin(conn, std::move(a), std::move(b));
    }
    size_t start = I;
    while (More() && !Special(Peek())) ++I;
    if (I == start) {
      Ok = false;
      return n;
    }
    n.Text = S.substr(start, I - start);
    // Letters directly before a formula are an operator (O, R, u:, u_:, a world prefix "W",
    // "asm:").
    if (More() && (Peek() == '(' || Peek() == kNot || Peek() == kBox || Peek() == kDiamond)) {
      if (!OperatorOk(n.Text)) Ok = false;
      n.T = Node::Pre;
      n.Transparent = false;
      n.Kids.push_back(Formula(depth + 1));
    } else if (!AtomOk(n.Text)) {
      Ok = false;
    }
    return n;
  }

  static bool Upper(char c) { return c >= 'A' && c <= 'Z'; }
  static bool Lower(char c) { return c >= 'a' && c <= 'z'; }
  // Consumes operator tokens of `s` from `i`: "asm:" at the start, O, R, W and D, and a
  // small letter followed by "_", ":" or a capital (belief and world prefixes: "u:", "u_:",
  // "uA"). Returns the position where they end.
  static size_t Operators(const std::string& s, size_t i, size_t stop) {
    if (i == 0 && s.compare(0, 4, "asm:") == 0) i = 4;
    while (i < stop) {
      char c = s[i], next = i + 1 < s.size() ? s[i + 1] : 0;
      if (c == 'O' || c == 'R' || c == 'W' || c == 'D') {  // ought, all right, world prefixes
        ++i;
      } else if (Lower(c) && (next == '_' || next == ':' || Upper(next) || i + 1 == s.size())) {
        ++i;
        if (i < s.size() && s[i] == '_') ++i;
        if (i < s.size() && s[i] == ':') ++i;
      } else {
        break;
      }
    }
    return i;
  }
  // The end of an atom: a statement letter or a predicate with its terms ("A", "A_", "Fxy"), or
  // an identity ("a=b", "a≠b").
  static bool CoreOk(const std::string& s, size_t i) {
    if (i + 3 == s.size() && Lower(s[i]) && (s[i + 1] == '=' || static_cast<unsigned char>(s[i + 1]) == 0xE0) && Lower(s[i + 2]))
      return true;
    if (i >= s.size() || !Upper(s[i])) return false;
    size_t k = i + 1;
    while (k < s.size() && Lower(s[k])) ++k;
    if (k < s.size() && s[k] == '_') ++k;
    return k == s.size();
  }
  static bool AtomOk(const std::string& s) {
    // Operators may stand before the core: "OA_", "Ou_:A", "uA", "asm:A"; try each split.
    for (size_t i = 0; i < s.size(); ++i) {
      if (CoreOk(s, i) && Operators(s, 0, i) == i) return true;
    }
    return false;
  }
  static bool OperatorOk(const std::string& s) { return Operators(s, 0, s.size()) == s.size(); }
};

std::string WithoutBlanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

// The items of a comma list, at the top level; one item for a single formula.
std::vector<std::string> Items(const std::string& key) {
  std::vector<std::string> items;
  std::string s = WithoutBlanks(key), item;
  int depth = 0;
  for (char c : s) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == ',' && depth == 0) {
      items.push_back(item);
      item.clear();
    } else {
      item += c;
    }
  }
  items.push_back(item);
  return items;
}

bool Parse(const std::string& item, Node& out) {
  Parser p;
  p.S = item;
  out = p.Formula();
  if (p.Ok && p.I == p.S.size()) return true;
  // An answer without its outer parentheses: "A ⋅ B".
  p = Parser();
  p.S = "(" + item + ")";
  out = p.Formula();
  return p.Ok && p.I == p.S.size();
}

// Applies `f` to the first node (pre-order) for which it returns true; with `transparentOnly`
// the search does not go inside an operator that is not transparent.
bool RewriteFirst(Node& n, bool transparentOnly, const std::function<bool(Node&)>& f) {
  if (f(n)) return true;
  if (n.T == Node::Pre && !n.Transparent && transparentOnly) return false;
  for (Node& k : n.Kids)
    if (RewriteFirst(k, transparentOnly, f)) return true;
  return false;
}

// The key read as items; false when one does not read as a formula.
bool ReadItems(const std::string& key, std::vector<Node>& nodes) {
  nodes.clear();
  for (const std::string& item : Items(key)) {
    Node n;
    if (item.empty() || !Parse(item, n)) return false;
    nodes.push_back(std::move(n));
  }
  return !nodes.empty();
}

std::string Join(const std::vector<Node>& nodes) {
  std::string out;
  for (size_t i = 0; i < nodes.size(); ++i) out += (i ? ", " : "") + Print(nodes[i]);
  return out;
}

// Collects variants: each one made by `make` on one item (the first item where it applies).
struct Collector {
  std::string Key;
  std::vector<Variant> Out;
  size_t Limit = 1000;
  void Add(const std::string& answer, const std::string& kind) {
    if (Out.size() >= Limit) return;
    std::string plain = WithoutBlanks(answer);
    if (plain == WithoutBlanks(Key)) return;
    for (const Variant& v : Out)
      if (WithoutBlanks(v.Answer) == plain) return;
    Out.push_back(Variant{answer, kind});
  }
  void Each(const std::vector<Node>& nodes, const std::string& kind, const std::function<bool(Node&)>& make) {
    for (size_t i = 0; i < nodes.size(); ++i) {
      std::vector<Node> copy = nodes;
      if (make(copy[i])) {
        Add(Join(copy), kind);
        return;
      }
    }
  }
};

// Capital letters standing for statements or predicates (not an operator run like "O" in "OA_").
std::string StatementLetters(const Node& n) {
  std::string out;
  if (n.T == Node::Atom) {
    for (size_t i = 0; i < n.Text.size(); ++i) {
      char c = n.Text[i], next = i + 1 < n.Text.size() ? n.Text[i + 1] : 0;
      if (c < 'A' || c > 'Z' || (next >= 'A' && next <= 'Z') || next == ':') continue;
      if (next >= 'a' && next <= 'z' && i + 2 < n.Text.size() && (n.Text[i + 2] == ':' || n.Text[i + 2] == '_'))
        continue;  // "Ou_:A": the belief operator's owner, not a predicate
      if (out.find(c) == std::string::npos) out += c;
    }
  }
  for (const Node& k : n.Kids)
    for (char c : StatementLetters(k))
      if (out.find(c) == std::string::npos) out += c;
  return out;
}

void SwapLetters(Node& n, char x, char y) {
  if (n.T == Node::Atom) {
    for (char& c : n.Text) c = c == x ? y : c == y ? x : c;
  }
  for (Node& k : n.Kids) SwapLetters(k, x, y);
}

}  // namespace

bool ReadsAsFormula(const std::string& key) {
  std::vector<Node> nodes;
  return ReadItems(key, nodes);
}

std::vector<Variant> FormulaMistakes(const std::string& key, size_t limit) {
  std::vector<Node> nodes;
  if (!ReadItems(key, nodes)) return {};
  Collector c;
  c.Key = key;
  c.Limit = limit;
  // The sides of a conditional swapped.
  c.Each(nodes, "swap-if-sides", [](Node& root) {
    return RewriteFirst(root, false, [](Node& n) {
      if (n.T != Node::Bin || n.Conn != kIf || Print(n.Kids[0]) == Print(n.Kids[1])) return false;
      std::swap(n.Kids[0], n.Kids[1]);
      return true;
    });
  });
  // A negation dropped.
  c.Each(nodes, "drop-not", [](Node& root) {
    return RewriteFirst(root, false, [](Node& n) {
      if (n.T != Node::Not) return false;
      Node kid = n.Kids[0];
      n = kid;
      return true;
    });
  });
  // A negation moved: off a group onto its first side, or from one side to the other.
  c.Each(nodes, "move-not", [](Node& root) {
    return RewriteFirst(root, false, [](Node& n) {
      if (n.T == Node::Not && n.Kids[0].T == Node::Bin) {
        Node bin = n.Kids[0];
        bin.Kids[0] = Negated(bin.Kids[0]);
        n = bin;
        return true;
      }
      if (n.T == Node::Bin && (n.Kids[0].T == Node::Not) != (n.Kids[1].T == Node::Not)) {
        n.Kids[0] = Negated(n.Kids[0]);
        n.Kids[1] = Negated(n.Kids[1]);
        return true;
      }
      return false;
    });
  });
  // A negation added: before the whole, or (when the whole is denied) before a letter.
  c.Each(nodes, "add-not", [](Node& root) {
    if (root.T != Node::Not) {
      root = MakeNot(root);
      return true;
    }
    return RewriteFirst(root.Kids[0], false, [](Node& n) {
      if (n.T != Node::Bin) return false;
      for (Node& k : n.Kids)
        if (k.T == Node::Atom) {
          k = MakeNot(k);
          return true;
        }
      return false;
    });
  });
  // The main connective changed (two of the three others).
  for (int choice = 0; choice < 2; ++choice)
    c.Each(nodes, "change-connective", [choice](Node& root) {
      return RewriteFirst(root, false, [choice](Node& n) {
        if (n.T != Node::Bin) return false;
        static const unsigned char order[4][3] = {{kOr, kIf, kIff}, {kAnd, kIf, kIff}, {kIff, kAnd, kOr}, {kIf, kAnd, kOr}};
        int row = n.Conn == kAnd ? 0 : n.Conn == kOr ? 1 : n.Conn == kIf ? 2 : 3;
        n.Conn = order[row][choice];
        return true;
      });
    });
  // Two letters swapped.
  c.Each(nodes, "swap-letters", [](Node& root) {
    std::string letters = StatementLetters(root);
    if (letters.size() < 2) return false;
    SwapLetters(root, letters[0], letters[1]);
    return true;
  });
  // A quantifier changed: (x) for (∃x) or the other way.
  c.Each(nodes, "change-quantifier", [](Node& root) {
    return RewriteFirst(root, false, [](Node& n) {
      if (n.T != Node::Pre || n.Text.empty() || n.Text[0] != '(') return false;
      // "(x)" becomes "(∃x)", "(∃x)" becomes "(x)".
      if (n.Text.size() == 3) n.Text.insert(n.Text.begin() + 1, static_cast<char>(kSome));
      else n.Text.erase(1, 1);
      return true;
    });
  });
  return c.Out;
}

std::vector<Variant> FormulaEquivalents(const std::string& key) {
  std::vector<Node> nodes;
  if (!ReadItems(key, nodes)) return {};
  Collector c;
  c.Key = key;
  // Only transparent places: never inside O, R or a belief operator.
  auto first = [](Node& root, const std::function<bool(Node&)>& f) { return RewriteFirst(root, true, f); };
  c.Each(nodes, "commute", [&](Node& root) {
    return first(root, [](Node& n) {
      if (n.T != Node::Bin || n.Conn == kIf || Print(n.Kids[0]) == Print(n.Kids[1])) return false;
      std::swap(n.Kids[0], n.Kids[1]);
      return true;
    });
  });
  c.Each(nodes, "double-negation", [](Node& root) {
    root = MakeNot(MakeNot(root));
    return true;
  });
  c.Each(nodes, "contrapositive", [&](Node& root) {
    return first(root, [](Node& n) {
      if (n.T != Node::Bin || n.Conn != kIf) return false;
      n = MakeBin(kIf, Negated(n.Kids[1]), Negated(n.Kids[0]));
      return true;
    });
  });
  c.Each(nodes, "de-morgan", [&](Node& root) {
    bool done = first(root, [](Node& n) {
      if (n.T != Node::Not || n.Kids[0].T != Node::Bin || (n.Kids[0].Conn != kAnd && n.Kids[0].Conn != kOr)) return false;
      const Node& bin = n.Kids[0];
      n = MakeBin(bin.Conn == kAnd ? kOr : kAnd, Negated(bin.Kids[0]), Negated(bin.Kids[1]));
      return true;
    });
    if (done) return true;
    return first(root, [](Node& n) {
      if (n.T != Node::Bin || (n.Conn != kAnd && n.Conn != kOr)) return false;
      n = MakeNot(MakeBin(n.Conn == kAnd ? kOr : kAnd, Negated(n.Kids[0]), Negated(n.Kids[1])));
      return true;
    });
  });
  c.Each(nodes, "if-as-or", [&](Node& root) {
    return first(root, [](Node& n) {
      if (n.T != Node::Bin || n.Conn != kIf) return false;
      n = MakeBin(kOr, Negated(n.Kids[0]), n.Kids[1]);
      return true;
    });
  });
  return c.Out;
}

// ---------------------------------------------------------------- categorical sentences

std::vector<Variant> SentenceMistakes(const std::string& key, size_t limit) {
  std::vector<std::string> w;
  std::string word;
  for (char ch : key + " ") {
    if (ch == ' ') {
      if (!word.empty()) w.push_back(word);
      word.clear();
    } else {
      word += ch;
    }
  }
  auto lower = [](std::string t) {
    for (char& ch : t) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch + 32 : ch);
    return t;
  };
  bool negated = w.size() == 5 && lower(w[3]) == "not";
  bool general = (w.size() == 4 || negated) && (lower(w[0]) == "all" || lower(w[0]) == "no" || lower(w[0]) == "some") &&
                 lower(w[2]) == "is";
  bool singular = (w.size() == 3 || (w.size() == 4 && lower(w[2]) == "not")) && lower(w[1]) == "is" && w[0].size() == 1 &&
                  w[0][0] >= 'a' && w[0][0] <= 'z';
  if (!general && !singular) return {};
  Collector c;
  c.Key = key;
  c.Limit = limit;
  auto join = [](const std::vector<std::string>& v) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) out += (i ? " " : "") + v[i];
    return out;
  };
  if (singular) {
    std::vector<std::string> v = w;
    if (v.size() == 4) v.erase(v.begin() + 2);
    else v.insert(v.begin() + 2, "not");
    c.Add(join(v), v.size() == 4 ? "add-not" : "drop-not");
    return c.Out;
  }
  std::string q = lower(w[0]);
  {
    std::vector<std::string> v = w;
    std::swap(v[1], v.back());
    c.Add(join(v), "swap-terms");
  }
  for (const char* other : {"all", "some", "no"}) {
    if (q == other) continue;
    std::vector<std::string> v = w;
    v[0] = other;
    c.Add(join(v), "change-quantifier");
  }
  {
    std::vector<std::string> v = w;
    if (negated) v.erase(v.begin() + 3);
    else v.insert(v.begin() + 3, "not");
    if (q == "no" && !negated) v[0] = "all";  // "no A is B" as "all A is not B"
    c.Add(join(v), negated ? "drop-not" : "add-not");
  }
  return c.Out;
}

// ---------------------------------------------------------------- numbers

namespace {

bool Digits(const std::string& s) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string Fraction(long long a, long long b) { return std::to_string(a) + "/" + std::to_string(b); }
std::string Odds(long long a, long long b) { return std::to_string(a) + " to " + std::to_string(b); }

}  // namespace

bool ReadNumber(const std::string& text, NumberAnswer& out) {
  std::string s = WithoutBlanks(text);
  out = NumberAnswer();
  size_t to = s.find("to");
  if (to == std::string::npos) to = s.find(':');
  if (to != std::string::npos) {
    std::string a = s.substr(0, to), b = s.substr(to + (s[to] == ':' ? 1 : 2));
    if (!Digits(a) || !Digits(b)) return false;
    out.Kind = NumberAnswer::Odds;
    out.A = std::atoll(a.c_str());
    out.B = std::atoll(b.c_str());
    out.Value = out.B ? static_cast<double>(out.A) / static_cast<double>(out.B) : 0;
    return true;
  }
  size_t slash = s.find('/');
  if (slash != std::string::npos) {
    std::string a = s.substr(0, slash), b = s.substr(slash + 1);
    if (!Digits(a) || !Digits(b) || std::atoll(b.c_str()) == 0) return false;
    out.Kind = NumberAnswer::Fraction;
    out.A = std::atoll(a.c_str());
    out.B = std::atoll(b.c_str());
    out.Value = static_cast<double>(out.A) / static_cast<double>(out.B);
    return true;
  }
  if (!s.empty() && s.back() == '%') {
    std::string a = s.substr(0, s.size() - 1);
    if (!Digits(a)) return false;
    out.Kind = NumberAnswer::Percent;
    out.A = std::atoll(a.c_str());
    out.Value = static_cast<double>(out.A) / 100.0;
    return true;
  }
  if (Digits(s)) {
    out.Kind = NumberAnswer::Whole;
    out.A = std::atoll(s.c_str());
    out.Value = static_cast<double>(out.A);
    return true;
  }
  size_t dot = s.find('.');
  if (dot != std::string::npos && (dot == 0 || Digits(s.substr(0, dot))) && Digits(s.substr(dot + 1))) {
    out.Kind = NumberAnswer::Decimal;
    out.Value = std::atof(s.c_str());
    return true;
  }
  return false;
}

std::vector<Variant> NumberMistakes(const std::string& key, size_t limit) {
  NumberAnswer n;
  if (!ReadNumber(key, n)) return {};
  Collector c;
  c.Key = key;
  c.Limit = limit;
  switch (n.Kind) {
    case NumberAnswer::Fraction: {
      long long a = n.A, b = n.B;
      bool probability = a <= b;
      if (probability) c.Add(Fraction(b - a, b), "complement");
      if (probability) c.Add(std::to_string(std::llround(100.0 * n.Value)), "factor-100");
      else c.Add(Fraction(a, 100 * b), "factor-100");
      if (probability && b > a) c.Add(Odds(a, b - a), "odds-for-probability");
      c.Add(Fraction(a + 1, b), "slip-by-one");
      if (a > 0) c.Add(Fraction(a - 1, b), "slip-by-one");
      if (b - 1 > 0) c.Add(Fraction(a, b - 1), "slip-by-one");
      c.Add(Fraction(a, b + 1), "slip-by-one");
      break;
    }
    case NumberAnswer::Percent:
      if (n.A <= 100) c.Add(std::to_string(100 - n.A) + "%", "complement");
      c.Add(std::to_string(n.A * 100) + "%", "factor-100");
      c.Add(Fraction(n.A, 10000), "factor-100");
      c.Add(std::to_string(n.A + 1) + "%", "slip-by-one");
      if (n.A > 0) c.Add(std::to_string(n.A - 1) + "%", "slip-by-one");
      break;
    case NumberAnswer::Odds:
      c.Add(Odds(n.B, n.A), "odds-reversed");
      c.Add(Fraction(n.A, n.A + n.B), "probability-for-odds");
      c.Add(Odds(n.A + 1, n.B), "slip-by-one");
      c.Add(Odds(n.A, n.B + 1), "slip-by-one");
      if (n.A > 1) c.Add(Odds(n.A - 1, n.B), "slip-by-one");
      break;
    case NumberAnswer::Whole:
      if (n.A <= 1) {
        c.Add(std::to_string(1 - n.A), "complement");  // a truth value, or a probability of 0 or 1
        c.Add(std::to_string(n.A + 1), "slip-by-one");
        break;
      }
      c.Add(std::to_string(n.A * 100), "factor-100");
      if (n.A % 100 == 0) c.Add(std::to_string(n.A / 100), "factor-100");
      c.Add(std::to_string(n.A + 1), "slip-by-one");
      c.Add(std::to_string(n.A - 1), "slip-by-one");
      break;
    case NumberAnswer::Decimal: {
      if (n.Value <= 1) c.Add(std::to_string(1 - n.Value).substr(0, 6), "complement");
      c.Add(std::to_string(std::llround(100.0 * n.Value)), "factor-100");
      break;
    }
  }
  return c.Out;
}

bool ComparableValues(const std::string& key, const std::string& answer, double& keyValue, double& answerValue) {
  NumberAnswer k, a;
  if (!ReadNumber(key, k) || !ReadNumber(answer, a)) return false;
  if (k.Kind == NumberAnswer::Odds || a.Kind == NumberAnswer::Odds) return false;
  keyValue = k.Value;
  answerValue = a.Value;
  // Against a probability key (a fraction or decimal no more than 1, or a percent) a whole
  // number is a percent, as set P reads it.
  bool probabilityKey = ((k.Kind == NumberAnswer::Fraction || k.Kind == NumberAnswer::Decimal) && k.Value <= 1) ||
                        k.Kind == NumberAnswer::Percent;
  if (probabilityKey && a.Kind == NumberAnswer::Whole) answerValue = static_cast<double>(a.A) / 100.0;
  return true;
}

}  // namespace qbtool
