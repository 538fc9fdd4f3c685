// Title line (window caption), tool buttons, action button and onscreen keyboard state.
#pragma once
#include <string>

namespace qb {

void UpdateTitleLine();
void RefreshToolButtons();
// Script sub-command "k:oLETTERS": the tool buttons offered ("I", "R", "G", "D").
void SetOfferedTools(const std::string& letters);
void ShowActionButton(const std::string& caption);
void RefreshKeyboard();

}  // namespace qb
