// The onscreen keyboard: 63 push buttons (control ids 2000 + key code) in the keyboard part
// of the client area, landscape or portrait.
#pragma once
#include <windows.h>

namespace qb {

// Create (on) or destroy (off) the keyboard's buttons and set OnscreenKeyboardOn; the shown
// keys follow RefreshKeyboard.
void ShowOnscreenKeyboard(bool on);
// Place the keys for the current client size (size changes, paint).
void PlaceKeyboard();
// Commands 2000..3000 of the main window: the caps key, or a key injected into the focused
// edit box (LastEditBox, else the main window). True when the command was a keyboard key.
bool OnKeyboardCommand(int command);
// True for a key of the onscreen keyboard.
bool IsKeyboardKey(HWND window);

}  // namespace qb
