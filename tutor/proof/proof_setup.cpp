// Laying out a new proof problem, and the argument exchange of the developer tool: a pasted
// argument turned into a problem text, and the finished page turned into tab-separated text.
// GCC 12 reports false -Wrestrict overlaps in inlined std::string concatenation.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
#include <vector>

#include "tutor/engine/alphabet.h"
#include "tutor/engine/page.h"
#include "tutor/engine/script.h"
#include "tutor/proof/proof.h"
#include "tutor/proof/proof_internal.h"

namespace qb {

using namespace proofdetail;

constexpr int kMaxFormulas = 10;

void SetUpProblem(const std::string& problem) {
  std::string text = NotIdenticalAsNegation(StripSpaces(problem));
  bool keepOrder = !text.empty() && text.back() == '.';
  if (keepOrder) text.pop_back();
  std::vector<std::string> formulas;
  size_t from = 0;
  while (from <= text.size()) {
    size_t dot = text.find('.', from);
    if (dot == std::string::npos) dot = text.size();
    std::string f = text.substr(from, dot - from);
    // An empty formula would end the proof table at its blank line; it is left out.
    if (!f.empty()) formulas.push_back(f);
    from = dot + 1;
  }
  if (formulas.size() > static_cast<size_t>(kMaxFormulas)) {
    // Keep the first premises and the last formula, so that the page shows what is proved.
    std::string last = formulas.back();
    formulas.resize(kMaxFormulas - 1);
    formulas.push_back(last);
  }
  const int n = static_cast<int>(formulas.size());
  Script.IntVar[static_cast<unsigned char>('l')] = n;
  Script.IntVar[static_cast<unsigned char>('i')] = n - 1;

  std::vector<int> pageLine(static_cast<size_t>(n), 0);
  if (keepOrder) {
    for (int k = 0; k < n; ++k) pageLine[static_cast<size_t>(k)] = k + 1;
  } else {
    int32_t z = Script.IntVar[static_cast<unsigned char>('z')];
    if (z < 0) z = -z;
    for (int c = n; c >= 1; --c) {
      int k = z % c + 1;
      for (int f = 0; f < n; ++f) {
        if (pageLine[static_cast<size_t>(f)] != 0) continue;
        if (--k == 0) {
          pageLine[static_cast<size_t>(f)] = c;
          break;
        }
      }
    }
  }
  // Nothing of an earlier proof may stay where this one is read back.
  ClearLines(1, kProofLines);
  for (int f = 0; f < n; ++f) {
    std::string formula = ExpandTemplate(formulas[static_cast<size_t>(f)]);
    const int line = pageLine[static_cast<size_t>(f)];
    if (line == n) {
      if (!keepOrder) formula = Contradictory(formula);
      PutText(1, line, "     \xAA\xD0\xAA\xC1\xAA" + DisplayForm(formula));
    } else {
      PutText(1, line, "    \xAA" + IntToText(line) + "   \xAA" + DisplayForm(formula));
    }
  }
  int pos = FindLabel("!");
  if (pos > 0) Script.ScriptPos = pos;
  Script.StrVar[static_cast<unsigned char>('k')].clear();
}

// ---------------------------------------------------------------- argument exchange

namespace {
char PasteKind = 'G';
std::string Pasted;

void RenameReserved(char letter) {
  if (Pasted.find(letter) == std::string::npos) return;
  char free = 0;
  for (char c = 'A'; c <= 'Z' && !free; ++c)
    if (Pasted.find(c) == std::string::npos) free = c;
  if (!free) return;  // all 26 capitals in use: the letter stays
  for (char& c : Pasted)
    if (c == letter) c = free;
  size_t k = std::string("DORVW").find(letter);
  if (k != std::string::npos) ProofResult.ReservedLetters[k] = free;
}
}  // namespace

std::string ConvertPastedArgument(const std::string& clip) {
  // A huge clipboard text is cut: no argument of ten formulas comes near this.
  const std::string text = clip.substr(0, 20000);
  PasteKind = 'G';
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == ':') PasteKind = 'O';
    else if (c == '_' && PasteKind < 'M') PasteKind = 'M';
    else if ((c == 0xC7 || c == 0xC8) && PasteKind < 'K') PasteKind = 'K';
  }
  Pasted.clear();
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c == '\r' || c == '\n') {
      if (!Pasted.empty() && Pasted.back() != '.') Pasted += '.';
      continue;
    }
    if (c == 0 || c == '\t' || c == ' ') continue;
    if (c >= '!') {
      if (c == '.' || (c >= '0' && c <= '9') || c == '[' || c == 0xC1) continue;
      Pasted += ch;
      continue;
    }
    Pasted += ch;  // other control characters are copied
  }
  ProofResult.ReservedLetters = "DORVW";
  if (Pasted.empty() || Pasted.back() != '.') Pasted += '.';
  RenameReserved('V');
  if (PasteKind < 'K') RenameReserved('W');
  if (PasteKind > 'L') RenameReserved('D');
  if (PasteKind <= 'L') {
    RenameReserved('R');
    RenameReserved('O');
  }
  return Pasted;
}

std::string CopyProofText() {
  std::string buffer;
  for (int line = 1; line <= kProofLines; ++line) {
    std::string s = Page.ScreenLines[line];
    if (s.size() > 10 && s[8] == THEREFORE) s[9] = '\t';
    if (s.size() >= 6) s.insert(6, " ");
    if (s.size() >= 2) s.erase(2, 2);
    size_t concl = s.find("   \xAA \xD0\xAA\xC1");
    if (concl != std::string::npos) {
      s.erase(0, 5);
      if (s.size() >= 2) {
        s[0] = '\t';
        s[1] = '[';
      }
    }
    for (size_t k = 0; k < s.size(); ++k) {
      unsigned char c = static_cast<unsigned char>(s[k]);
      if (c == 0xAA || c == 0xAE || c == 0xB5) s[k] = ' ';
      else if (k >= 39 && c >= 0xD3) s[k] = ' ';
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    for (const char* cut : {"This proof shows that", "the argument is valid.", "These make premises true",
                            "and conclusion false.", "REFUTE", "INVALID", "VALID"}) {
      size_t at = s.find(cut);
      if (at != std::string::npos) s.erase(at);
    }
    const std::string reserved = "DORVW";
    for (char& c : s) {
      size_t k = ProofResult.ReservedLetters.find(c);
      if (k != std::string::npos && ProofResult.ReservedLetters[k] != reserved[k]) c = reserved[k];
    }
    size_t mark = s.find("=  1");
    if (mark == std::string::npos) mark = s.find("=  0");
    if (mark != std::string::npos) {
      s[mark] = ' ';
      s[mark + 3] = ' ';
    }
    std::string r;
    for (size_t k = 0; k < s.size(); ++k) {
      unsigned char c = static_cast<unsigned char>(s[k]);
      if (c == 0xD3 || c == 0xD7 || c == 0xDA) {
        if (k + 1 < 20) {
          r += static_cast<char>(c == 0xD3 ? 0xFA : c == 0xD7 ? 0xF9 : 0xFB);
          r += '\t';
        }
      } else {
        r += s[k];
      }
    }
    s = r;
    if (s.size() >= 5 && s[4] == ' ') s[4] = '\t';
    if (s.size() >= 8 && s[7] == ' ') s[7] = '\t';
    r.clear();
    const bool therefore6 = s.size() >= 6 && s[5] == THEREFORE;
    for (size_t k = 0; k < s.size(); ++k) {
      const size_t pos = k + 1;
      if (pos == 3 && s[2] != '*') r += '\t';
      if (pos == 4 && s.size() >= 3 && s[2] == '*') r += '\t';
      if (s[k] == ' ') {
        if ((therefore6 && pos > 7) || (!therefore6 && pos > 10)) r += ' ';
        continue;
      }
      r += s[k];
    }
    s = r;
    size_t tb = s.find("\t  ");
    if (tb != std::string::npos) s.erase(tb + 1, 2);
    size_t tt = s.find("\t\t ");
    if (tt != std::string::npos) s[tt + 2] = '\t';
    while (!s.empty() && s.back() == ' ') s.pop_back();
    // A line left with nothing but tabs (a verdict that was cut away) is not copied.
    if (s.find_first_not_of("\t ") != std::string::npos) buffer += s + "\r\n";
  }
  return buffer + " ";
}

}  // namespace qb
