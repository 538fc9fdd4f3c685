// Keyboard and mouse input of the tutor's main window and its two edit boxes.
#pragma once
#include <windows.h>

#include <string>

namespace qb {

extern bool AnswerBoxShown;
extern int TakenLine;               // derivation line last taken into the answer box; < 1 none
extern int PointerKind;             // 0 arrow, 4 hand, 3 "no answer chosen" (set by the engine)
extern POINT LastPointerPos;        // pointer position at the last key (layout 12)
extern RECT HighlightRect;          // rectangle now inverted on screen
extern std::string PreviousAnswerBoxText;

void OnCharacter(unsigned char c);
void OnKeyDown(int virtualKey);
void OnMouseMove(int x, int y);
void OnLeftButtonUp(int x, int y);
void ShowPopupMenu(int screenX, int screenY);
void SubmitAnswerBox();
void FilterAnswerBox();
void FilterWorkBox(bool enter);
void PlaceAnswerBox();
void HideAnswerBox();
void HighlightChoice();
// Notes where the pointer stands as the page changes under it: until it moves, no listed
// answer under it is highlighted.
void NotePointerStill();
// Inverts the highlighted listed answer again after a repaint wiped it.
void ReapplyHighlight(HDC dc);
// The side scratch box: created on demand, placed by set.
void ShowWorkBox(bool show);
void PlaceWorkBox();
// Work-box help lines of set P on the bottom lines; restoring them for the answer box.
void ShowWorkBoxHelp();
void RestoreBottomLines();
// Pointer shape of PointerKind (or the hourglass while the engine works).
void ApplyPointer();
extern bool WaitPointerOn;

}  // namespace qb
