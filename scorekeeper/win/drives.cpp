// Tallybet's flash-drive list (list 173): drives as they arrive and leave, recorded drives in
// lower case, and the drive Autorecord takes next. Arrival, removal and labels are the shared
// ones (shared/win/flash_win.cpp).
#include <windows.h>

#include <string>
#include <vector>

#include "resources/tallybet/resource.h"
#include "scorekeeper/core/keeper.h"
#include "scorekeeper/win/keeperwin.h"
#include "shared/core/text.h"
#include "shared/win/services.h"

namespace qb {

namespace {

// Reads every text of list 173 into strings in list order, so each index matches the list's own
// index.
std::vector<std::string> DriveEntries() {
  std::vector<std::string> entries;
  HWND list = Item(IDC_DRIVES);
  int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    LRESULT length = SendMessageW(list, LB_GETTEXTLEN, i, 0);
    // One extra character leaves room for the terminator that LB_GETTEXT writes.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<size_t>(length));
    entries.push_back(Narrow(text));
  }
  return entries;
}

// Hint lines are empty or start with a blank. Drive entries start with their letter.
bool IsHint(const std::string& entry) { return entry.empty() || entry[0] == ' '; }

}  // namespace

// The box text is read before the reset and put back after it, so only the drop-down choices go.
// The group caption changes only when there were choices.
void ResetSourceDropDown() {
  HWND box = Item(IDC_SOURCE);
  bool had = SendMessageW(box, CB_GETCOUNT, 0, 0) > 0;
  std::wstring text = Wide(ItemText(IDC_SOURCE));
  SendMessageW(box, CB_RESETCONTENT, 0, 0);
  SetWindowTextW(box, text.c_str());
  if (had) SetItemText(IDC_SOURCEGROUP, "Student score-file (\"Score.qb\") at");
}

void AddDriveListHints() { AddDriveHints(Item(IDC_DRIVES)); }

// Lines are deleted from the end backwards, so the indexes still to be visited stay valid.
void DropDriveListHints() {
  HWND list = Item(IDC_DRIVES);
  auto entries = DriveEntries();
  for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i)
    if (IsHint(entries[i])) SendMessageW(list, LB_DELETESTRING, i, 0);
}

void OnDeviceChange(WPARAM wParam, LPARAM lParam) {
  char letter = 0;
  bool arrival = false;
  if (!VolumeChange(wParam, lParam, &letter, &arrival)) return;
  HWND list = Item(IDC_DRIVES);
  bool removed = arrival ? DriveArrived(list, letter, true, false) : DriveRemoved(list, letter, false);
  // Box 202 may list the score files of the drive that left: its drop-down list goes.
  std::string source = ItemText(IDC_SOURCE);
  // The drop-down is reset only when the drive that changed is the one box 202's path starts with,
  // compared in upper case.
  if (removed && !source.empty() && UpperAscii(source[0]) == letter) ResetSourceDropDown();
}

void DropVanishedDrives() {
  HWND list = Item(IDC_DRIVES);
  auto entries = DriveEntries();
  for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
    const std::string& e = entries[i];
    if (IsHint(e)) continue;
    // Builds the root path "X:\" for the entry's letter. DRIVE_NO_ROOT_DIR means the drive is
    // gone.
    wchar_t root[4] = {static_cast<wchar_t>(e[0]), L':', L'\\', 0};
    if (GetDriveTypeW(root) == DRIVE_NO_ROOT_DIR) SendMessageW(list, LB_DELETESTRING, i, 0);
  }
}

void MarkDriveRecorded(char letter) {
  HWND list = Item(IDC_DRIVES);
  auto entries = DriveEntries();
  letter = UpperAscii(letter);
  for (size_t i = 0; i < entries.size(); ++i)
    if (!entries[i].empty() && entries[i][0] == letter) {
      // The entry is deleted and the lower-case text is inserted at the same index, which keeps
      // its place in the list. The wide temporary lives until the call returns.
      SendMessageW(list, LB_DELETESTRING, i, 0);
      SendMessageW(list, LB_INSERTSTRING, i, reinterpret_cast<LPARAM>(Wide(LowerAscii(entries[i])).c_str()));
    }
}

bool TakeSelectedDrive() {
  HWND list = Item(IDC_DRIVES);
  LRESULT index = SendMessageW(list, LB_GETCURSEL, 0, 0);
  auto entries = DriveEntries();
  // No selection, an index past the entries, or a hint line clears the selection and takes
  // nothing.
  if (index == LB_ERR || index >= static_cast<LRESULT>(entries.size()) || IsHint(entries[index])) {
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    return false;
  }
  // StudentSource becomes the upper-case letter with a colon, such as "E:". Record treats this
  // form as a drive.
  StudentSource = UpperAscii(entries[index].substr(0, 1)) + ":";
  SetItemText(IDC_SOURCE, StudentSource);
  return true;
}

char FirstUnrecordedDrive() {
  for (const auto& entry : DriveEntries())
    if (!entry.empty() && entry[0] >= 'A' && entry[0] <= 'Z') return entry[0];
  return 0;
}

}  // namespace qb
