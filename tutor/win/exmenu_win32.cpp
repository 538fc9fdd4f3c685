// The exercise menu (the File menu) built from the portable menu model of the catalogue.
#include <windows.h>

#include <map>
#include <string>

#include "tutor/engine/catalogue.h"
#include "tutor/engine/shell.h"
#include "tutor/win/appstate.h"
#include "shared/win/wintext.h"

namespace qb {

namespace {

// Menu picture of Print, Capture and Exit; the "16" variant for large check marks. Each is
// loaded once and kept for the run: deleting a menu item does not free its bitmaps, so
// loading them at every rebuild of the menu (each set change, each demo set) leaked them.
HBITMAP MenuBitmap(const std::string& name) {
  static std::map<std::string, HBITMAP> loaded;
  if (name.empty()) return nullptr;
  std::string full = name + (GetSystemMetrics(SM_CXMENUCHECK) > 15 ? "16" : "");
  auto it = loaded.find(full);
  if (it == loaded.end()) it = loaded.emplace(full, LoadBitmapW(Instance, Wide(full).c_str())).first;
  return it->second;
}

}  // namespace

void ShellExerciseMenuChanged(bool rebuild) {
  if (!MainWindow || !IsWindow(MainWindow)) return;
  HMENU bar = GetMenu(MainWindow);
  HMENU file = bar ? GetSubMenu(bar, 0) : nullptr;
  if (!file) return;
  if (rebuild) {
    // Everything after "&Load new exercise set..." and its separator is rebuilt.
    while (GetMenuItemCount(file) > 2) DeleteMenu(file, 2, MF_BYPOSITION);
    for (const ExerciseMenuItem& item : Catalogue.ExerciseMenu) {
      if (item.Separator) {
        AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
        continue;
      }
      UINT flags = MF_STRING | (item.Grayed ? MF_GRAYED : 0) | (item.Checked ? MF_CHECKED : 0);
      AppendMenuW(file, flags, static_cast<UINT_PTR>(item.Id), Wide(item.Text).c_str());
      if (HBITMAP picture = MenuBitmap(item.Bitmap))
        SetMenuItemBitmaps(file, static_cast<UINT>(item.Id), MF_BYCOMMAND, picture, picture);
    }
    DrawMenuBar(MainWindow);
    return;
  }
  for (const ExerciseMenuItem& item : Catalogue.ExerciseMenu) {
    if (item.Separator || item.Id == 0 || item.Bitmap.size()) continue;
    CheckMenuItem(file, static_cast<UINT>(item.Id),
                  MF_BYCOMMAND | (item.Checked ? MF_CHECKED : MF_UNCHECKED));
  }
}

}  // namespace qb
