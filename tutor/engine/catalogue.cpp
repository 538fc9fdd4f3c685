// Exercise catalogue, settings rows, exercise menu model and heading.
#include "tutor/engine/catalogue.h"

#include "tutor/engine/cycle.h"
#include "tutor/engine/page.h"
#include "tutor/engine/points.h"
#include "tutor/engine/script.h"
#include "tutor/engine/shell.h"
#include "tutor/engine/titleline.h"

namespace qb {

// Indexed in step with ExerciseTitles, so one index from FindExerciseCode names both a code and
// its title; a code is the set letter followed by the chosen letters of the first two settings
// rows (see ComposeExerciseCode).
const char* const ExerciseCodes[kExerciseCount] = {
    "AEM", "AET", "AHM", "AHT", "BC", "BD", "BE", "BF", "BH", "BI", "BS", "CEM", "CET", "CHM",
    "CHT", "DAE", "DAH", "DAM", "DFE", "DFH", "DFM", "DTE", "DTH", "DTM", "DUE", "DUH", "DUM", "EE",
    "EF", "EI", "ES", "FCE", "FCH", "FIE", "FIH", "FSE", "FSH", "FTE", "FTH", "FFE", "FFH", "GEC",
    "GEI", "GEV", "GHC", "GHI", "GHV", "GMC", "GMI", "GMV", "HEM", "HET", "HHM", "HHT", "HIM",
    "HIT", "HRM", "HRT", "IBC", "IBI", "IBV", "IDC", "IDI", "IDV", "IEC", "IEI", "IEV", "IHC",
    "IHI", "IHV", "IMC", "IMI", "IMV", "IRC", "IRI", "IRV", "JBM", "JBT", "JQM", "JQT", "KC", "KG",
    "KI", "KQ", "KV", "LDM", "LDT", "LIM", "LIT", "MD", "MI", "MM", "NBM", "NBT", "NRM", "NRT",
    "NWM", "NWT", "OB", "OM", "OR", "OW", "PB", "PC", "PD", "PG", "PI", "PM", "PO", "PP", "PV", "Q",
    "R",
};

// Titles as the score views show them; FFH keeps its historical form without the comma.
const char* const ExerciseTitles[kExerciseCount] = {
    "Syllogistic Translations (Easier, Multiple choice)",
    "Syllogistic Translations (Easier, Type the answer)",
    "Syllogistic Translations (Harder, Multiple choice)",
    "Syllogistic Translations (Harder, Type the answer)",
    "Syllogistic Arguments (Circles)",
    "Syllogistic Arguments (Derive)",
    "Syllogistic Arguments (English)",
    "Syllogistic Arguments (Find conclusion)",
    "Syllogistic Arguments (How to star)",
    "Syllogistic Arguments (Idiomatic)",
    "Syllogistic Arguments (Symbolic)",
    "Propositional Translations (Easier, Multiple choice)",
    "Propositional Translations (Easier, Type the answer)",
    "Propositional Translations (Harder, Multiple choice)",
    "Propositional Translations (Harder, Type the answer)",
    "Propositional Truth Tables (Argument tables, Easier)",
    "Propositional Truth Tables (Argument tables, Harder)",
    "Propositional Truth Tables (Argument tables, Middle)",
    "Propositional Truth Tables (Formula tables, Easier)",
    "Propositional Truth Tables (Formula tables, Harder)",
    "Propositional Truth Tables (Formula tables, Middle)",
    "Propositional Truth Tables (Truth evaluations, Easier)",
    "Propositional Truth Tables (Truth evaluations, Harder)",
    "Propositional Truth Tables (Truth evaluations, Middle)",
    "Propositional Truth Tables (Unknown evaluations, Easier)",
    "Propositional Truth Tables (Unknown evaluations, Harder)",
    "Propositional Truth Tables (Unknown evaluations, Middle)",
    "Propositional Arguments (English)",
    "Propositional Arguments (Find conclusion)",
    "Propositional Arguments (Idiomatic)",
    "Propositional Arguments (Symbolic)",
    "Inference Rules (Combined s-i, Easier)",
    "Inference Rules (Combined s-i, Harder)",
    "Inference Rules (I-rules, Easier)",
    "Inference Rules (I-rules, Harder)",
    "Inference Rules (S-rules, Easier)",
    "Inference Rules (S-rules, Harder)",
    "Inference Rules (Threebar & s-i, Easier)",
    "Inference Rules (Threebar & s-i, Harder)",
    "Inference Rules (Forms, Easier)",
    "Inference Rules (Forms Harder)",
    "Propositional Proofs (Easier, Combined v-i)",
    "Propositional Proofs (Easier, Invalid)",
    "Propositional Proofs (Easier, Valid)",
    "Propositional Proofs (Harder, Combined v-i)",
    "Propositional Proofs (Harder, Invalid)",
    "Propositional Proofs (Harder, Valid)",
    "Propositional Proofs (Mixed e-h, Combined v-i)",
    "Propositional Proofs (Mixed e-h, Invalid)",
    "Propositional Proofs (Mixed e-h, Valid)",
    "Quantificational Translations (Easier, Multiple choice)",
    "Quantificational Translations (Easier, Type the answer)",
    "Quantificational Translations (Harder, Multiple choice)",
    "Quantificational Translations (Harder, Type the answer)",
    "Quantificational Translations (Identity, Multiple choice)",
    "Quantificational Translations (Identity, Type the answer)",
    "Quantificational Translations (Relations, Multiple choice)",
    "Quantificational Translations (Relations, Type the answer)",
    "Quantificational Proofs (Both id-r, Combined v-i)",
    "Quantificational Proofs (Both id-r, Invalid)",
    "Quantificational Proofs (Both id-r, Valid)",
    "Quantificational Proofs (Identity, Combined v-i)",
    "Quantificational Proofs (Identity, Invalid)",
    "Quantificational Proofs (Identity, Valid)",
    "Quantificational Proofs (Easier, Combined v-i)",
    "Quantificational Proofs (Easier, Invalid)",
    "Quantificational Proofs (Easier, Valid)",
    "Quantificational Proofs (Harder, Combined v-i)",
    "Quantificational Proofs (Harder, Invalid)",
    "Quantificational Proofs (Harder, Valid)",
    "Quantificational Proofs (Mixed e-h, Combined v-i)",
    "Quantificational Proofs (Mixed e-h, Invalid)",
    "Quantificational Proofs (Mixed e-h, Valid)",
    "Quantificational Proofs (Relations, Combined v-i)",
    "Quantificational Proofs (Relations, Invalid)",
    "Quantificational Proofs (Relations, Valid)",
    "Modal Translations (Basic, Multiple choice)",
    "Modal Translations (Basic, Type the answer)",
    "Modal Translations (Quantified, Multiple choice)",
    "Modal Translations (Quantified, Type the answer)",
    "Modal Proofs (Combined v-i)",
    "Modal Proofs (Galactic travel)",
    "Modal Proofs (Invalid)",
    "Modal Proofs (Quantified)",
    "Modal Proofs (Valid)",
    "Deontic Translations (Deontic, Multiple choice)",
    "Deontic Translations (Deontic, Type the answer)",
    "Deontic Translations (Imperative, Multiple choice)",
    "Deontic Translations (Imperative, Type the answer)",
    "Deontic Proofs (Deontic)",
    "Deontic Proofs (Imperative)",
    "Deontic Proofs (Mixed)",
    "Belief Translations (Believing, Multiple choice)",
    "Belief Translations (Believing, Type the answer)",
    "Belief Translations (Rationality, Multiple choice)",
    "Belief Translations (Rationality, Type the answer)",
    "Belief Translations (Willing, Multiple choice)",
    "Belief Translations (Willing, Type the answer)",
    "Belief Proofs (Believing)",
    "Belief Proofs (Mixed)",
    "Belief Proofs (Rationality)",
    "Belief Proofs (Willing)",
    "Probability (Both i-m)",
    "Probability (Complex)",
    "Probability (Decide)",
    "Probability (Gamble)",
    "Probability (Induction)",
    "Probability (Mill)",
    "Probability (Odds)",
    "Probability (Percent)",
    "Probability (Varied p-d)",
    "Definitions",
    "Informal Fallacies",
};

// Global catalogue state; ResetCatalogueState puts it back to defaults while keeping the current
// menu model and layout.
CatalogueState Catalogue;
// Starts true; ComposeExerciseMenu and UpdateExerciseMenuChecks check the training-wheels pair
// from it.
bool TrainingWheels = true;

// Moving the menu and layout out and back keeps them through the reset; every other field, such as
// the pending choice and RowOptionFlag, returns to its default.
void ResetCatalogueState() {
  // The menu model stays: the window's menu shows it until BuildExerciseMenu makes a new one.
  std::vector<ExerciseMenuItem> menu = std::move(Catalogue.ExerciseMenu);
  std::string layout = std::move(Catalogue.MenuLayout);
  Catalogue = CatalogueState{};
  Catalogue.ExerciseMenu = std::move(menu);
  Catalogue.MenuLayout = std::move(layout);
}

// Linear search for an exact match, so a code that differs only in case is not found; -1 when
// absent.
int FindExerciseCode(const std::string& code) {
  for (int i = 0; i < kExerciseCount; ++i)
    if (code == ExerciseCodes[i]) return i;
  return -1;
}

// A row has the form "vLL.Name.Name": the first byte is the row's variable, then one menu letter
// per choice up to the first dot. The search starts at 1 so that a dot used as the variable is not
// taken as the end. Example: "xEH.Easier.Harder" gives "EH"; a row without a dot gives everything
// after its first byte.
std::string RowLetters(const std::string& row) {
  if (row.empty()) return "";
  size_t dot = row.find('.', 1);
  return row.substr(1, (dot == std::string::npos ? row.size() : dot) - 1);
}

// Names follow the first dot, one per dot-separated field; a row without a dot has none. Trailing
// empty fields are dropped but empty fields in the middle stay, so "xEH.Easier.Harder." gives
// {"Easier", "Harder"}.
std::vector<std::string> RowNames(const std::string& row) {
  std::vector<std::string> names;
  size_t dot = row.find('.', 1);
  if (row.empty() || dot == std::string::npos) return names;
  size_t start = dot + 1;
  while (start <= row.size()) {
    size_t next = row.find('.', start);
    if (next == std::string::npos) next = row.size();
    names.push_back(row.substr(start, next - start));
    start = next + 1;
  }
  while (!names.empty() && names.back().empty()) names.pop_back();
  return names;
}

namespace {

ExerciseMenuItem Item(int id, const std::string& text, const char* bitmap = "") {
  ExerciseMenuItem item;
  item.Id = id;
  item.Text = text;
  item.Bitmap = bitmap;
  return item;
}

ExerciseMenuItem Separator() {
  ExerciseMenuItem item;
  item.Separator = true;
  return item;
}

// Index of the current choice of a row, -1 when the row is absent.
int32_t Choice(const std::string& row, const int32_t* intVars) {
  if (row.empty()) return -1;
  // The row's first byte, cut to 0..127, selects its variable in intVars.
  return intVars[static_cast<unsigned char>(row[0]) & 127];
}

}  // namespace

// Each position in layout matches the item whose id is kMenuFirstChoiceId plus that position: a
// choice puts the row's variable byte there, and the gap after each row puts a blank ('-' in front
// of row 2). Example: rows "aEH.Easier.Harder", "", "=NY.No.Yes" give ids +0, +1, +3, +4 and
// layout "aa-== ".
void ComposeExerciseMenu(const std::string rows[3], bool trainingWheels,
                         std::vector<ExerciseMenuItem>& items, std::string& layout) {
  items.clear();
  layout.clear();
  bool anyRow = false;
  for (int r = 0; r < 3; ++r) {
    const std::string& row = rows[r];
    if (row.empty()) continue;
    // The separator in front of row "=" is marked "-" in the layout.
    if (anyRow && r == 2 && !layout.empty()) layout.back() = '-';
    anyRow = true;
    std::string letters = RowLetters(row);
    std::vector<std::string> names = RowNames(row);
    for (size_t i = 0; i < names.size(); ++i) {
      // Names without a letter of their own get "(" in front instead of an accelerator.
      std::string text = i < letters.size() ? std::string("&") + letters[i] + " - " + names[i]
                                            : "(" + names[i];
      // Starts at 1 so that only the leading '&' stays an accelerator; any later '&' in a name is
      // shown as '+'.
      for (size_t k = 1; k < text.size(); ++k)
        if (text[k] == '&') text[k] = '+';
      // Past kMaxMenuLayout positions further choices get no item, but the row's separator is
      // still added.
      if (layout.size() < kMaxMenuLayout) {
        items.push_back(Item(kMenuFirstChoiceId + static_cast<int>(layout.size()), text));
        layout += row[0];
      }
    }
    if (layout.size() < kMaxMenuLayout) layout += ' ';
    items.push_back(Separator());
  }
  // With no settings rows a grayed placeholder keeps the menu from starting with the fixed
  // commands.
  if (!anyRow) {
    ExerciseMenuItem none = Item(kMenuNoSettings, "No exercise settings");
    none.Grayed = true;
    items.push_back(none);
    items.push_back(Separator());
  }
  // The training-wheels pair appears only when row 2's letters begin with "py".
  if (rows[2].size() >= 3 && rows[2][1] == 'p' && rows[2][2] == 'y') {
    ExerciseMenuItem on = Item(kMenuTraining, "t - training wheels");
    ExerciseMenuItem off = Item(kMenuNoTraining, "n - no training wheels");
    on.Checked = trainingWheels;
    off.Checked = !trainingWheels;
    items.push_back(on);
    items.push_back(off);
    items.push_back(Separator());
  }
  items.push_back(Item(kMenuPrint, "&Print...\tAlt+P", "PRINT"));
  items.push_back(Item(kMenuCapture, "&Capture screen...\tAlt+C", "CAPTURE"));
  items.push_back(Separator());
  items.push_back(Item(kMenuExit, "E&xit", "EXIT"));
}

// Walks the layout; index counts the position within a run of equal bytes, so the blank between
// rows starts every row at 0. A choice item is checked when its index equals its variable's value.
// Example: layout "aa-== " with IntVar['a'] = 1 checks the second "a" item only.
void ApplyMenuChecks(std::vector<ExerciseMenuItem>& items, const std::string& layout,
                     const int32_t* intVars) {
  int index = 0;
  for (size_t pos = 0; pos < layout.size(); ++pos) {
    char c = layout[pos];
    index = (pos > 0 && layout[pos - 1] == c) ? index + 1 : 0;
    bool isChoice = c != ' ' && c != '*' && c != '-';
    int id = kMenuFirstChoiceId + static_cast<int>(pos);
    for (ExerciseMenuItem& item : items)
      if (item.Id == id && !item.Separator)
        item.Checked = isChoice && index == intVars[static_cast<unsigned char>(c) & 127];
  }
}

// Row 2 never adds a letter; an absent row or a choice past its letters adds nothing. Example: set
// 'A', IntVar['x'] = 1 on row "xEH..." and IntVar['y'] = 0 on row "yMT..." give "AHM".
std::string ComposeExerciseCode(char set, const std::string rows[3], const int32_t* intVars) {
  std::string code(1, set);
  for (int r = 0; r < 2; ++r) {
    int32_t k = Choice(rows[r], intVars);
    std::string letters = RowLetters(rows[r]);
    if (k >= 0 && k < static_cast<int32_t>(letters.size())) code += letters[k];
  }
  return code;
}

std::string ComposeExerciseHeading(char set, const std::string& title, const std::string rows[3],
                                   const int32_t* intVars) {
  // Begins with the centre mark, so the painter centres the heading.
  std::string heading = "\xB5Set ";
  heading += set;
  bool firstRow = !rows[0].empty();
  // Both parenthesised parts depend only on row 0: without it neither the code letters nor the
  // chosen names are shown, whatever rows 1 and 2 hold.
  if (firstRow) heading += " (" + ComposeExerciseCode(set, rows, intVars).substr(1) + ")";
  heading += ".  " + title;
  if (firstRow) {
    std::string names;
    for (int r = 0; r < 3; ++r) {
      int32_t k = Choice(rows[r], intVars);
      if (k < 0) continue;
      std::vector<std::string> all = RowNames(rows[r]);
      std::string name = k < static_cast<int32_t>(all.size()) ? all[k] : "";
      // A name is cut at its first '{', and the blanks left before it are trimmed; names that end
      // up empty are skipped.
      size_t brace = name.find('{');
      if (brace != std::string::npos) {
        name.erase(brace);
        while (!name.empty() && name.back() == ' ') name.pop_back();
      }
      if (name.empty()) continue;
      if (!names.empty()) names += ", ";
      names += name;
    }
    heading += " (" + names + ")";
  }
  return heading;
}

// Over 70 bytes, the first match of each fragment is removed, turning "Propositional" into "Prop"
// and "Quantificational" into "Quant". The result can still be longer than 70.
std::string ShortenHeading(const std::string& heading) {
  std::string out = heading;
  if (out.size() <= 70) return out;
  for (const char* part : {"ositional", "ificational"}) {
    size_t at = out.find(part);
    if (at != std::string::npos) out.erase(at, std::string(part).size());
  }
  return out;
}

// ---------------------------------------------------------------- on the engine's state

namespace {

// The three rows are the script's string variables named by kRowVars.
void CurrentRows(std::string rows[3]) {
  for (int r = 0; r < 3; ++r) rows[r] = Script.StrVar[static_cast<unsigned char>(kRowVars[r])];
}

}  // namespace

// Rebuilds the model from the script's current rows and variables; the shell is told with true
// that a new menu was made, whereas UpdateExerciseMenuChecks passes false.
void BuildExerciseMenu() {
  std::string rows[3];
  CurrentRows(rows);
  ComposeExerciseMenu(rows, TrainingWheels, Catalogue.ExerciseMenu, Catalogue.MenuLayout);
  ApplyMenuChecks(Catalogue.ExerciseMenu, Catalogue.MenuLayout, Script.IntVar);
  ShellExerciseMenuChanged(true);
}

// Only the check marks change. The training-wheels pair is set here from TrainingWheels.
void UpdateExerciseMenuChecks() {
  ApplyMenuChecks(Catalogue.ExerciseMenu, Catalogue.MenuLayout, Script.IntVar);
  for (ExerciseMenuItem& item : Catalogue.ExerciseMenu) {
    if (item.Id == kMenuTraining) item.Checked = TrainingWheels;
    if (item.Id == kMenuNoTraining) item.Checked = !TrainingWheels;
  }
  ShellExerciseMenuChanged(false);
}

// n counts layout positions from 1; blanks, '*' and '-' are not choices. The choice's index is the
// number of equal bytes just before it. Example: layout "aa-== " and n = 5 give '=' with index 1.
void SelectExerciseItem(int n) {
  if (n < 1 || n > static_cast<int>(Catalogue.MenuLayout.size())) return;
  char c = Catalogue.MenuLayout[n - 1];
  if (c == ' ' || c == '*' || c == '-') return;
  int index = 0;
  for (int k = n - 2; k >= 0 && Catalogue.MenuLayout[k] == c; --k) ++index;
  unsigned char var = static_cast<unsigned char>(c) & 127;
  // Picking the choice already in force does nothing, and the score is left alone.
  if (Script.IntVar[var] == index) return;
  const std::string& optionRow = Script.StrVar[static_cast<unsigned char>('=')];
  bool inCodeRow = false;
  for (int r = 0; r < 2; ++r) {
    const std::string& row = Script.StrVar[static_cast<unsigned char>(kRowVars[r])];
    if (!row.empty() && row[0] == c) inCodeRow = true;
  }
  // An option row whose variable is not also a code row's variable takes effect at once, without
  // finishing the problem; RowOptionFlag records whether its first option is chosen.
  if (!inCodeRow && !optionRow.empty() && optionRow[0] == c) {
    Script.IntVar[var] = index;
    Catalogue.RowOptionFlag = index == 0;
    UpdateExerciseMenuChecks();
    return;
  }
  // Other rows change the exercise: the choice waits as pending, 's' is reset to 0 and 'w' set to
  // 99, and the points, tool buttons and recent problems are refreshed first.
  Catalogue.PendingChoiceVar = c;
  Catalogue.PendingChoiceIndex = index;
  Script.IntVar['s'] = 0;
  Points.PointsChanged = true;
  Script.IntVar['w'] = 99;
  RefreshToolButtons();
  FillRecentProblems();
  if (Cycle.WaitingState != kWaitNoProblem && Script.SetLoaded) {
    // The problem under way is finished first; command 906 then applies the choice.
    ShellPostCommand(kMenuFinishProblem);
    return;
  }
  ApplyPendingChoice();
}

// Does nothing without a pending choice; it is cleared once applied, so a second call changes
// nothing. The heading is shown again only while the waiting state is below kWaitRunning.
void ApplyPendingChoice() {
  if (Catalogue.PendingChoiceVar == 0) return;
  Script.IntVar[static_cast<unsigned char>(Catalogue.PendingChoiceVar) & 127] = Catalogue.PendingChoiceIndex;
  Catalogue.PendingChoiceVar = 0;
  Catalogue.PendingChoiceIndex = 0;
  UpdateExerciseMenuChecks();
  UpdateTitleLine();
  if (Cycle.WaitingState < kWaitRunning) ShowExerciseHeading();
}

// Code of the exercise now chosen, from the current set letter and rows.
std::string CurrentExerciseCode() {
  std::string rows[3];
  CurrentRows(rows);
  return ComposeExerciseCode(Script.CurrentSet, rows, Script.IntVar);
}

void ShowExerciseHeading() {
  ClearLines(22, 23);
  if (Script.SetLoaded) {
    std::string rows[3];
    CurrentRows(rows);
    std::string heading = ComposeExerciseHeading(Script.CurrentSet, Script.StrVar[static_cast<unsigned char>(':')],
                                                 rows, Script.IntVar);
    PutText(1, 22, ShortenHeading(heading));
  }
  PromptNextProblem();
}

}  // namespace qb
