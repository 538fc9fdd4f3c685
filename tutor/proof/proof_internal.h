// Helpers shared by the proof engine's source files and its self-checks (tests/support).
#pragma once
#include <string>

namespace qb::proofdetail {

constexpr char NOT = '\xC0', THEREFORE = '\xC1', AND = '\xC2', OR = '\xC3', IF = '\xC4',
               IFF = '\xC5', SOME = '\xC6', DIA = '\xC7', BOX = '\xC8', BAR = '\xD0',
               GRID = '\xAA', GRIDSTART = '\xAE', CENTRE = '\xB5', EMPH = '\xBE';
// Windows-1252 typographic quotes and dash of the messages.
inline const std::string LQ = "\x93", RQ = "\x94", AP = "\x92", DASH = "\x96";

inline bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }
inline bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
inline bool IsConstant(char c) { return c >= 'a' && c <= 'u'; }
inline bool IsVariable(char c) { return c >= 'x' && c <= 'z'; }
inline bool IsBinary(char c) { return c == AND || c == OR || c == IF || c == IFF; }

// The proof table empty (what ReadProof starts from).
void ResetProofTable();

// Index just past the subformula that starts at index i (0-based). Never past s.size().
int SubformulaEnd(const std::string& s, int i);
// B with the free occurrences of variable x replaced by c.
std::string Instantiate(const std::string& b, char x, char c);
// Every occurrence of constant a replaced by b, except inside the content of a belief.
std::string SwitchIdenticals(const std::string& f, char a, char b);
// Some capital or "=" of f stands outside every modal (or deontic, when deontic) scope;
// with lookForUnderscore, an "_" instead of a capital.
bool HasOutsideScope(const std::string& f, bool deontic, bool lookForUnderscore);

}  // namespace qb::proofdetail
