// Picture buttons on the menu bar and the action button under the text.
#pragma once
#include <windows.h>

namespace qb {

constexpr int kActionButtonId = 1;
// The action button window, null when there is none.
extern HWND ActionButton;
// Give the action button its place again (window size, keyboard, waiting state changed).
void PlaceActionButton();

}  // namespace qb
