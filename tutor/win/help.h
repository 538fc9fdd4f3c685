// Help, news and supplements of the tutor (the Help menu).
#pragma once
#include <windows.h>

#include <string>

namespace qb {

extern int SupplementEdition;  // string-table base of the chosen edition (100, 200, ...)
extern std::string NewsLink;   // web address under the pointer in the news window

// F1 / command 701: write the help document and its pictures into DataFolder + "Docs\" when
// missing or older than the program, and open it with the default handler (its web copy when
// the file is not found).
void ShowHelp();
// Dialog "NEWS" (command 704): the news text with clickable web addresses.
void ShowNews();
// Dialog "SUP" (command 703): supplementary materials by edition.
void ShowSupplements();
// The Help menu's commands 701-704, 706-708 and 713; true when handled.
bool OnHelpCommand(int command);

}  // namespace qb
