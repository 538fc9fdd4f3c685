// What the main window's lists show (list 171 students, list 172 exercises or one student's
// scores) and the commands that change it; the lists live in the core state (keeperstate.h).
#pragma once
#include <string>
#include <vector>

namespace qb {

// Load the lists from the viewed file (collection, or a student score file in ViewMode).
void LoadLists();
// Show one student's scores (list 172 and InfoLine); the name comes from list 171.
void ShowOneStudent(const std::string& name);
// InfoLine := the title of the code at the start of a list entry (unchanged when unknown).
void ExplainCode(const std::string& entry);
// Command 404 with the highlighted entries of list 172; false when nothing got selected
// (the message has been shown).
bool SelectExercises(const std::vector<std::string>& highlighted);
void ShowAllExercises();
// Delete a student's [Names] key and reload the lists.
void EraseStudent(const std::string& name);

}  // namespace qb
