// Settings dialogs of the Options, File and Tools menus: sound effects ("Sounds"/"Sounds2"),
// colours ("Colors"), the font chooser (template "FONTS"), quotes ("Quotes"), exercise sets
// ("Sets") and demo mode ("Demo"); the volume commands.
#pragma once
#include <windows.h>

namespace qb {

// Commands 101 (sets), 209 (demo), 305, 310, 311, 312 (dialogs), 330, 777, 778 (volume control,
// down, up). True when handled.
bool OnSettingsCommand(int command);
// The sound dialog ("Sounds" on a real Windows, else "Sounds2"); also shown in the first run.
void ShowSoundDialog();

}  // namespace qb
