// Exercise catalogue (the 113 codes and titles), the settings rows of a set, the exercise menu
// model the Win32 menu is built from, and the exercise heading on line 22.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qb {

constexpr int kExerciseCount = 113;
// Parallel tables in catalogue order (code order, except FFE and FFH after FTH).
extern const char* const ExerciseCodes[kExerciseCount];
extern const char* const ExerciseTitles[kExerciseCount];
// Index of a code in the catalogue, -1 when unknown.
int FindExerciseCode(const std::string& code);

// ---- settings rows: StrVar ";", "<", "=" hold "cLETTERS.Name1.Name2...", c = the IntVar naming the choice
constexpr char kRowVars[3] = {';', '<', '='};
// Code letters of a row ("" for an empty row).
std::string RowLetters(const std::string& row);
// Choice names of a row (trailing empty names dropped).
std::vector<std::string> RowNames(const std::string& row);

// ---- exercise menu model (items after "&Load new exercise set..." and its separator)
constexpr int kMenuFirstChoiceId = 401;   // layout position n has id 400 + n
constexpr int kMenuNoSettings = 111, kMenuTraining = 490, kMenuNoTraining = 491;
constexpr int kMenuPrint = 107, kMenuCapture = 108, kMenuExit = 109;
constexpr int kMenuFinishProblem = 906;   // main window command: finish the problem under way
constexpr size_t kMaxMenuLayout = 22;

struct ExerciseMenuItem {
  int Id = 0;               // command id; 0 for a separator
  std::string Text;         // byte text with its "&" mnemonic and "\t" accelerator text
  bool Separator = false;
  bool Grayed = false;
  bool Checked = false;
  std::string Bitmap;       // menu bitmap resource ("PRINT", "CAPTURE", "EXIT") or empty
};
// The catalogue's state; ResetCatalogueState puts a fresh one in place but keeps the menu.
struct CatalogueState {
  std::vector<ExerciseMenuItem> ExerciseMenu;
  // One character per menu position after the fixed items: a row's variable character for a
  // choice item, " ", "*" or "-" for anything else ("-" = the separator in front of row "=").
  std::string MenuLayout;
  // Row-option flag: set when the first choice of row "=" is chosen, cleared for the others.
  bool RowOptionFlag = false;
  // A first- or second-row choice made while a problem is under way waits here for command 906.
  char PendingChoiceVar = 0;   // 0 = none
  int32_t PendingChoiceIndex = 0;
};
extern CatalogueState Catalogue;
// Training-wheels setting (checked state of items 490/491; read by the strategy hints).
extern bool TrainingWheels;
// The row option and a pending one-key choice back to none (the menu, ExerciseMenu and
// MenuLayout, and TrainingWheels are settings of the program and stay).
void ResetCatalogueState();

// Pure forms (tested natively): rows are StrVar ";", "<", "=", intVars is indexed by character.
void ComposeExerciseMenu(const std::string rows[3], bool trainingWheels,
                         std::vector<ExerciseMenuItem>& items, std::string& layout);
void ApplyMenuChecks(std::vector<ExerciseMenuItem>& items, const std::string& layout,
                     const int32_t* intVars);
// Exercise code of the current choices: set letter plus the code letters of rows ";" and "<".
std::string ComposeExerciseCode(char set, const std::string rows[3], const int32_t* intVars);
// Heading of line 22 (before shortening).
std::string ComposeExerciseHeading(char set, const std::string& title, const std::string rows[3],
                                   const int32_t* intVars);
// Over 70 bytes: delete the first "ositional", then the first "ificational".
std::string ShortenHeading(const std::string& heading);

// ---- on the engine's state (StrVar rows, IntVar choices, the loaded set)
// Rebuild the exercise menu model from the settings rows and show it (ShellExerciseMenuChanged).
void BuildExerciseMenu();
// Re-check the items from the current choices.
void UpdateExerciseMenuChecks();
// Menu command 400 + n (n = layout position, from 1).
void SelectExerciseItem(int n);
// Store a pending first- or second-row choice (after command 906 finished the problem), then
// redo the checks, the title line and the heading. Does nothing without a pending choice.
void ApplyPendingChoice();
// Lines 22 and 23: the heading of the loaded set's exercise, then the next-problem prompt.
void ShowExerciseHeading();
// Code of the current exercise of the loaded set ("AEM"); the bare letter without rows.
std::string CurrentExerciseCode();

}  // namespace qb
