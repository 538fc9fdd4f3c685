// Tallybet's entry, main window (a dialog of class "Quibbet32score"), commands, timer,
// flash drives, clipboard score blocks and settings.
#include <windows.h>
#include <commctrl.h>
#include <dbt.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include "shared/core/version.h"
#include "resources/tallybet/resource.h"
#include "shared/core/text.h"
#include "scorekeeper/core/codes.h"
#include "scorekeeper/core/keeper.h"
#include "shared/core/files.h"
#include "scorekeeper/win/keeperwin.h"
#include "shared/core/scoreblock.h"
#include "shared/core/scorerecord.h"
#include "shared/core/charset.h"

namespace qb {

// Module handle from wWinMain, used to load the icon, the TTF fonts, the menu bitmaps and the help
// page from this program's resources.
HINSTANCE KeeperInstance;
// Stays null until the dialog exists. Pump, BusyDisplay and ScanClipboard test it, so work done
// before the window is created neither touches the window nor records a clipboard block.
HWND MainWindow;
// MainBrush paints the main window's background, static controls and buttons. ColourDialogControl
// hands DialogBrush to other dialogs. OnDestroy deletes both and sets them to null.
HBRUSH MainBrush, DialogBrush;
// The executable's folder, with its trailing backslash. Quibbet.exe is looked for here, and
// DataFolder falls back to its "QB" subfolder.
std::string ProgramFolder;

namespace {

// The class is registered under this name, and wWinMain searches for a running copy by it. Both
// uses must keep the same string, or a second start will no longer find the first.
const wchar_t kClassName[] = L"Quibbet32score";
// MainProc handles only WM_TIMER ticks with this id. wWinMain starts its timer with the literal 1,
// so the two values must stay equal.
const UINT_PTR kTimerId = 1;
// Loaded from the "MACC" resource. Both the main loop and Pump apply it to MainWindow.
HACCEL Accelerators;
// Created only after the window has been filled. BuildBalloons returns at once while this is still
// null.
HWND Tooltip;
// Holds zero until wWinMain registers the message, so MainProc skips the comparison for messages
// that arrive earlier.
UINT AutoPlayMessage;
// Autorecord lets the timer record newly inserted drives. CloudSync only drives the check mark on
// the cloud menu item.
bool Balloons = true, BigWindow = false, Autorecord = false, CloudSync = false;
// BusyRecording is true while a top-level Record runs. It blocks a second recording, the timer's
// clipboard scan and autorecord, and it makes CoreMessage refresh the lists.
bool RunningOnWindows = true, MacBundle = false, BusyRecording = false;
int FocusBox = 0;            // 202, 203 or 0
// Set when the collection box's text or selection changes. Losing focus then opens the collection,
// but only while the flag is set. View(false) clears it.
bool CollectionChanged = false;
// LastListedName holds the collection name the box was last filled for. Resetting it to this
// one-byte value forces FillCollectionBox to rebuild the box on its next call.
std::string Datapath1, Datapath2, LastListedName = "\x01";
// Parameters is the command line after the program name, joined with single spaces. It is passed
// on unchanged when Quibbet is run or when Tallybet restarts itself.
std::string ProgramPath, Parameters;
std::vector<std::wstring> Arguments;

// ---------------------------------------------------------------- text and settings

HWND Item(int id) { return GetDlgItem(MainWindow, id); }
// Reads the control's text through WindowTextBytes. The combo boxes are read this way before the
// core's names are updated.
std::string ItemText(int id) { return WindowTextBytes(Item(id)); }
void SetItemText(int id, const std::string& text) { SetWindowTextW(Item(id), Wide(text).c_str()); }

// DataFolder ends in a backslash, so the file lies directly inside it. DataFolder must be set
// before the first GetSetting or SetSetting call.
std::string SettingsPath() { return DataFolder + "Tallybet.ini"; }

// Handed to the core as Hooks.Pump. It runs the pending messages during long core work, so the
// window keeps painting and responding.
void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Swallowing WM_QUIT here would stop the main GetMessage loop from ever ending. Posting it
      // again leaves it for that loop.
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    // Accelerators are translated here exactly as in the main loop, so shortcut keys still work
    // while the core is busy.
    if (!MainWindow || !TranslateAcceleratorW(MainWindow, Accelerators, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
}

void SetCaption(const std::string& text) { SetWindowTextW(MainWindow, Wide(text).c_str()); }

// Switches between the wait cursor and the arrow. The caption changes only once the main window
// exists.
void BusyDisplay(bool processing) {
  SetCursor(LoadCursor(nullptr, processing ? IDC_WAIT : IDC_ARROW));
  if (MainWindow) SetCaption(processing ? "Processing score information ..." : kKeeperTitle);
}

// Declared ahead of its definition because CoreMessage below needs it.
void ShowAll();
// Messages of the core; during a recording the lists are brought up to date first, so the
// teacher sees what was recorded behind the faked-scores message.
void CoreMessage(const std::string& text) {
  if (BusyRecording) ShowAll();
  KeeperMessage(text);
}

// ---------------------------------------------------------------- showing the core's state

void CheckRadio(int id, bool on) { SendMessageW(Item(id), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }
// True only for BST_CHECKED, so an indeterminate button counts as unchecked.
bool RadioChecked(int id) { return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

// Captions come from the core's list sizes through Plural, for example the size of StudentList
// with the word "student".
void ShowCaptions() {
  SetItemText(IDC_STUDENTCAP, Plural(static_cast<int>(StudentList.size()), "student"));
  SetItemText(IDC_EXERCISECAP, Plural(static_cast<int>(ExerciseList.size()), "exercise"));
}

// Returns an empty string when no row is selected. The buffer holds one extra character for the
// terminator that LB_GETTEXT writes, and is then cut back to the text's length.
std::string SelectedStudentInList() {
  HWND list = Item(IDC_STUDENTS);
  LRESULT index = SendMessageW(list, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR) return "";
  LRESULT length = SendMessageW(list, LB_GETTEXTLEN, index, 0);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(&text[0]));
  text.resize(static_cast<size_t>(length));
  return Narrow(text);
}

// Redrawing is switched off while the list is rebuilt, so it is not repainted after every added
// item. Invalidating the list afterwards shows the new contents in one repaint.
void FillList(int id, const std::vector<std::string>& items) {
  HWND list = Item(id);
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  for (const auto& item : items) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

// In one-student mode the core's SelectedStudent is selected again after the refill. With -1,
// LB_FINDSTRINGEXACT searches the whole list, ignoring case. If the name is not found, nothing is
// selected.
void ShowStudents() {
  FillList(IDC_STUDENTS, StudentList);
  if (OneStudentShown && !SelectedStudent.empty()) {
    LRESULT index = SendMessageW(Item(IDC_STUDENTS), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                 reinterpret_cast<LPARAM>(Wide(SelectedStudent).c_str()));
    if (index != LB_ERR) SendMessageW(Item(IDC_STUDENTS), LB_SETCURSEL, index, 0);
  }
}

// Both radio pairs are derived from the core state. "Selected exercises" is checked exactly when
// SelectedCount is above zero, and "one student" exactly when OneStudentShown is true.
void ShowExercisesAndState() {
  FillList(IDC_EXERCISES, ExerciseList);
  ShowCaptions();
  SetItemText(IDC_INFO, InfoLine);
  CheckRadio(CMD_ALLEX, SelectedCount == 0);
  CheckRadio(CMD_SELEX, SelectedCount > 0);
  CheckRadio(CMD_EVERYSTUDENT, !OneStudentShown);
  CheckRadio(CMD_ONESTUDENT, OneStudentShown);
}

void ShowAll() {
  ShowStudents();
  ShowExercisesAndState();
}

// Keeps InfoLine and the info box equal. Callers save InfoLine before work that rewrites it and
// hand it back here afterwards.
void SetInfo(const std::string& text) {
  InfoLine = text;
  SetItemText(IDC_INFO, text);
}

// Radio update for ViewMode.
void UpdateViewRadios(bool studentFile) {
  // Returns when the radios already match, so the info line is not overwritten. Calling with true
  // and then false, as at start-up, sets both labels and radios from any starting state.
  if (RadioChecked(CMD_VIEWFILE) == studentFile && RadioChecked(CMD_VIEWCOLL) == !studentFile) return;
  CheckRadio(CMD_VIEWFILE, studentFile);
  CheckRadio(CMD_VIEWCOLL, !studentFile);
  // The active choice is labelled "VIEW" in capitals and the other "view".
  SetItemText(CMD_VIEWFILE, studentFile ? "VIEW" : "view");
  SetItemText(CMD_VIEWCOLL, studentFile ? "view" : "VIEW");
  SetInfo(studentFile ? "Viewing student score file" : "Viewing score collection file");
}

// ---------------------------------------------------------------- collection box

void FillCollectionBox() {
  // Does nothing when the name matches the last one listed. This keeps the typed text and the
  // drop-down from being rebuilt on every validation.
  if (CollectionName == LastListedName) return;
  HWND box = Item(IDC_COLLECTION);
  SendMessageW(box, CB_RESETCONTENT, 0, 0);
  // The name is shown in its cloud form. If the text contains no ".QBO" in any case, ".qbo" is
  // appended, so "Class7" shows as "Class7.qbo".
  std::string shown = CloudForm(ExpandCloud(CollectionName));
  if (!shown.empty() && UpperAscii(shown).find(".QBO") == std::string::npos) shown += ".qbo";
  // Recorded before Pump runs, so a call made from a message dispatched inside Pump returns at
  // once instead of refilling the box twice.
  LastListedName = CollectionName;
  Pump();
  for (const auto& entry : CollectionChoices(Datapath1, Datapath2))
    SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(entry).c_str()));
  // CB_RESETCONTENT also clears the edit field, so the shown name is written back last, after the
  // choices have been added.
  SetWindowTextW(box, Wide(shown).c_str());
}

// Copies the two combo boxes into the core's StudentSource and CollectionName. Code that asks the
// core to use them calls this first.
void ReadBoxes() {
  StudentSource = ItemText(IDC_SOURCE);
  CollectionName = ItemText(IDC_COLLECTION);
}

// ValidateCollectionName runs on the name read from the box. The box is refilled only if a name
// remains afterwards. On failure with no name, focus goes to the collection box so the teacher can
// type one.
bool Validate() {
  ReadBoxes();
  std::string typed = CollectionName;
  bool ok = ValidateCollectionName();
  // A name that is empty or only spaces, such as "   ", resets LastListedName, so the box is
  // rebuilt when a real name appears.
  if (typed.find_first_not_of(' ') == std::string::npos) LastListedName = "\x01";
  if (!CollectionName.empty()) FillCollectionBox();
  if (!ok && CollectionName.empty()) SetFocus(Item(IDC_COLLECTION));
  return ok;
}

// Always returns to the all-students view. The lists are loaded only when validation passes, but
// ShowAll runs either way, so the window reflects whatever the core holds.
void LoadAndShow() {
  BusyDisplay(true);
  OneStudentShown = false;
  if (Validate()) LoadLists();
  ShowAll();
  BusyDisplay(false);
}

// Does nothing for an empty name or an empty student list. Otherwise the core narrows to that
// student, and the exercises, captions and radios are redrawn around the busy display.
void ShowStudent(const std::string& name) {
  if (name.empty() || StudentList.empty()) return;
  BusyDisplay(true);
  ShowOneStudent(name);
  ShowExercisesAndState();
  BusyDisplay(false);
}

// Selects row 0 and shows that student. Does nothing when no students are listed.
void SelectFirstStudent() {
  if (StudentList.empty()) return;
  SendMessageW(Item(IDC_STUDENTS), LB_SETCURSEL, 0, 0);
  ShowStudent(SelectedStudentInList());
}

// Keeps the highlighted student across the switch between the student file and the collection. If
// a student comparing equal exists in the new lists, the list's own spelling is used, so
// LB_FINDSTRINGEXACT and ShowStudent receive the entry exactly as listed.
void View(bool studentFile) {
  std::string name = SelectedStudentInList();
  ViewMode = studentFile;
  // Opening the collection settles any pending edit, so a later loss of focus does not post a
  // second CMD_VIEWCOLL.
  if (!studentFile) CollectionChanged = false;
  UpdateViewRadios(studentFile);
  LoadAndShow();
  if (!name.empty() && ListHas(StudentList, name)) {
    for (const auto& s : StudentList)
      if (CompareNames(s, name) == 0) name = s;
    ShowStudents();
    LRESULT index = SendMessageW(Item(IDC_STUDENTS), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                 reinterpret_cast<LPARAM>(Wide(name).c_str()));
    if (index != LB_ERR) SendMessageW(Item(IDC_STUDENTS), LB_SETCURSEL, index, 0);
    ShowStudent(name);
  }
}

// With no student highlighted the lists are reloaded in full. Otherwise only the highlighted
// student is shown again.
void Reload() {
  std::string name = SelectedStudentInList();
  if (name.empty()) LoadAndShow();
  else ShowStudent(name);
}

// ---------------------------------------------------------------- flash drives

const char* const kDriveHints[4] = {"  Please insert a flash drive!", "    (If you already have one",
                                    "    inserted, remove it and", "    then insert it again.)"};

// Returns the list's texts in order, so index i here is index i in the list box. Callers delete by
// these indexes.
std::vector<std::string> DriveEntries() {
  std::vector<std::string> entries;
  HWND list = Item(IDC_DRIVES);
  int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    LRESULT length = SendMessageW(list, LB_GETTEXTLEN, i, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<size_t>(length));
    entries.push_back(Narrow(text));
  }
  return entries;
}

// Empties the drop-down of found score folders but keeps the typed text. When the list had
// entries, the group caption returns from "Click down arrow for N score files" to its plain
// wording.
void ResetSourceDropDown() {
  HWND box = Item(IDC_SOURCE);
  bool had = SendMessageW(box, CB_GETCOUNT, 0, 0) > 0;
  std::wstring text = Wide(ItemText(IDC_SOURCE));
  SendMessageW(box, CB_RESETCONTENT, 0, 0);
  SetWindowTextW(box, text.c_str());
  if (had) SetItemText(IDC_SOURCEGROUP, "Student score-file (\"Score.qb\") at");
}

// Entries begin with the drive letter, upper case while unrecorded and lower case (letter + 32 in
// ASCII) once recorded. Hint lines begin with a space and are never removed here. The loop runs
// backwards so that each deletion leaves the unvisited indexes unchanged.
void RemoveDriveEntries(char letter) {
  HWND list = Item(IDC_DRIVES);
  auto entries = DriveEntries();
  for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
    const std::string& e = entries[i];
    if (!e.empty() && e[0] != ' ' && (e[0] == letter || e[0] == letter + 32)) {
      SendMessageW(list, LB_DELETESTRING, i, 0);
      std::string source = ItemText(IDC_SOURCE);
      // If the source box points at the drive being removed, its list of folders found there is
      // dropped.
      if (!source.empty() && (source[0] == letter || source[0] == letter + 32)) ResetSourceDropDown();
    }
  }
}

// The first arrival removes the "insert a flash drive" hint lines, and any older entry for the
// same letter is replaced. A drive F with no label is added as "F: - REMOVABLE DRIVE".
void DriveArrived(char letter) {
  HWND list = Item(IDC_DRIVES);
  auto entries = DriveEntries();
  for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i)
    if (entries[i].empty() || entries[i][0] == ' ') SendMessageW(list, LB_DELETESTRING, i, 0);
  RemoveDriveEntries(letter);
  // Builds the root path, for example "F:\" for letter F.
  wchar_t root[4] = {static_cast<wchar_t>(letter), L':', L'\\', 0};
  wchar_t label[MAX_PATH + 1] = L"";
  // If this call fails, the label stays empty and the entry gets the generic name.
  GetVolumeInformationW(root, label, MAX_PATH, nullptr, nullptr, nullptr, nullptr, 0);
  std::string name = UpperAscii(Narrow(label));
  if (name.find_first_not_of(' ') == std::string::npos || name.find("NO NAME") != std::string::npos)
    name = "REMOVABLE DRIVE";
  std::string entry = std::string(1, letter) + ": - " + name;
  SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(entry).c_str()));
}

// Runs on every timer tick. DRIVE_NO_ROOT_DIR means the letter is no longer mounted, so drives
// that vanished without a removal message still leave the list.
void DropVanishedDrives() {
  HWND list = Item(IDC_DRIVES);
  auto entries = DriveEntries();
  for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
    const std::string& e = entries[i];
    if (e.empty() || e[0] == ' ') continue;
    wchar_t root[4] = {static_cast<wchar_t>(e[0]), L':', L'\\', 0};
    if (GetDriveTypeW(root) == DRIVE_NO_ROOT_DIR) SendMessageW(list, LB_DELETESTRING, i, 0);
  }
}

// Rewrites the drive's entry in lower case at the same position, so "F: - STICK" becomes "f: -
// stick". RunAutorecord only takes entries that start with a capital letter, so a recorded drive
// is not recorded again.
void MarkDriveRecorded(char letter) {
  HWND list = Item(IDC_DRIVES);
  auto entries = DriveEntries();
  letter = UpperAscii(letter);
  for (size_t i = 0; i < entries.size(); ++i)
    if (!entries[i].empty() && entries[i][0] == letter) {
      SendMessageW(list, LB_DELETESTRING, i, 0);
      // Deleting and then inserting at index i keeps the entry's place in the list.
      SendMessageW(list, LB_INSERTSTRING, i, reinterpret_cast<LPARAM>(Wide(LowerAscii(entries[i])).c_str()));
    }
}

// Hint lines, an empty entry or no selection clear the selection and return false. Otherwise the
// source becomes the upper-case drive, such as "F:", which Record treats as a whole-drive search.
bool TakeSelectedDrive() {
  HWND list = Item(IDC_DRIVES);
  LRESULT index = SendMessageW(list, LB_GETCURSEL, 0, 0);
  auto entries = DriveEntries();
  if (index == LB_ERR || index >= static_cast<LRESULT>(entries.size()) || entries[index].empty() ||
      entries[index][0] == ' ') {
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    return false;
  }
  StudentSource = UpperAscii(entries[index].substr(0, 1)) + ":";
  SetItemText(IDC_SOURCE, StudentSource);
  return true;
}

// ---------------------------------------------------------------- recording

void FoundScoreFolder(const std::string& folder) {
  // Called by the core through Hooks.FoundScoreFolder for each score folder it finds. Every folder
  // is added to the source drop-down, the edit shows the latest one, and the info box is refreshed
  // from InfoLine.
  SetItemText(IDC_SOURCE, folder);
  SendMessageW(Item(IDC_SOURCE), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(folder).c_str()));
  SetWindowTextW(Item(IDC_SOURCE), Wide(folder).c_str());
  SetItemText(IDC_INFO, InfoLine);
}

// Hiding the window, showing it minimised without activating it, and restoring it draws the
// teacher's eye after a recording made without a click.
void FlashWindow() {
  ShowWindow(MainWindow, SW_HIDE);
  ShowWindow(MainWindow, SW_SHOWMINNOACTIVE);
  ShowWindow(MainWindow, SW_SHOWNORMAL);
}

// Declared ahead of its definition because Record turns autorecord off.
void SetAutorecord(bool on);

// CMD_RECORD and CMD_AUTORECORD_RUN are top-level recordings: they reset the counters and hold
// BusyRecording, and a second one is ignored while one runs. CMD_RECORD_FOUND records without
// resetting anything. An invalid collection name stops the recording after the lists are redrawn.
void Record(int command) {
  if (!Validate()) {
    ShowAll();
    return;
  }
  const bool top = command == CMD_AUTORECORD_RUN || command == CMD_RECORD;
  if (top) {
    if (BusyRecording) return;
    BusyRecording = true;
    ScoreLinesRead = 0;
    // A manual record while autorecord is on switches autorecord off.
    if (Autorecord && command == CMD_RECORD) SetAutorecord(false);
    ResetSourceDropDown();
    ScoreFilesFound = 0;
    FoldersSearched = 0;
  }
  RecordingMessage.clear();
  // A bare drive such as "F:" is searched as a whole, and its drive entry is then marked recorded.
  // Any other source, such as a folder path, is recorded under the busy cursor with every student
  // shown.
  if (StudentSource.size() == 2 && StudentSource[1] == ':') {
    ViewMode = true;
    UpdateViewRadios(true);
    RecordSourceFiles();
    ShowAll();
    MarkDriveRecorded(StudentSource[0]);
    if (command == CMD_AUTORECORD_RUN) FlashWindow();
  } else {
    BusyDisplay(true);
    OneStudentShown = false;
    ViewMode = true;
    UpdateViewRadios(true);
    RecordSourceFiles();
    std::string info = InfoLine;
    ShowAll();
    SetInfo(info);
    BusyDisplay(false);
  }
  // The info line left by the recording is put back after the first student is shown, so it still
  // reports the recording rather than the student view.
  std::string info = InfoLine;
  SelectFirstStudent();
  SetInfo(info);
  // Several files found, for example 3, change the group caption to "Click down arrow for 3 score
  // files". The drop-down then holds the folders that FoundScoreFolder added.
  if (ScoreFilesFound > 1) SetItemText(IDC_SOURCEGROUP, "Click down arrow for " + std::to_string(ScoreFilesFound) + " score files");
  // Only the call that set the flag clears it, so a nested CMD_RECORD_FOUND leaves it set.
  if (top) BusyRecording = false;
}

// Both switching on and switching off reset the three counters. The radio and the info line follow
// the new state.
void SetAutorecord(bool on) {
  Autorecord = on;
  CheckRadio(CMD_AUTORECORD, on);
  SetInfo(on ? "Autorecord records scores from all folders of inserted disks" : "Autorecord is now off");
  ScoreLinesRead = ScoreFilesFound = FoldersSearched = 0;
}

// Takes the first entry whose letter is still upper case, so it skips recorded drives and hint
// lines, and records only one drive per tick. The recording is posted rather than called, so it
// runs from the message loop instead of inside the timer handler.
void RunAutorecord() {
  for (const auto& entry : DriveEntries())
    if (!entry.empty() && entry[0] >= 'A' && entry[0] <= 'Z') {
      StudentSource = entry.substr(0, 1) + ":";
      SetItemText(IDC_SOURCE, StudentSource);
      PostMessageW(MainWindow, WM_COMMAND, CMD_AUTORECORD_RUN, 0);
      return;
    }
}

// ---------------------------------------------------------------- clipboard score block

std::string ClipboardText() {
  // Returns an empty string when there is no Unicode text or the clipboard cannot be opened.
  std::string text;
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT)) return text;
  if (!OpenClipboard(MainWindow)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const wchar_t* p = static_cast<const wchar_t*>(GlobalLock(data))) {
      // The scan stops at the block's size as well as at a terminator, so a block without a
      // terminating zero is not read past its end.
      size_t limit = GlobalSize(data) / sizeof(wchar_t);
      size_t n = 0;
      while (n < limit && p[n]) ++n;
      text = Narrow(std::wstring(p, n));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

// The allocation includes the terminating zero. After a successful SetClipboardData the system
// owns the memory, and it is freed here only when that call fails.
void PutOnClipboard(const std::string& text) {
  if (!OpenClipboard(MainWindow)) return;
  EmptyClipboard();
  std::wstring w = Wide(text);
  if (HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, (w.size() + 1) * sizeof(wchar_t))) {
    memcpy(GlobalLock(mem), w.c_str(), (w.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(mem);
    if (!SetClipboardData(CF_UNICODETEXT, mem)) GlobalFree(mem);
  }
  CloseClipboard();
}

bool ScanClipboard() {
  // The clipboard's text can only hold a new block after it changed: an unchanged clipboard
  // (perhaps a huge text) is not read again on every tick.
  static DWORD lastSequence = 0;
  DWORD sequence = GetClipboardSequenceNumber();
  // A sequence number of zero means the number is unavailable, and then the clipboard is read
  // every time.
  if (sequence != 0 && sequence == lastSequence) return false;
  lastSequence = sequence;
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT)) return false;
  std::string clip = ClipboardText();
  std::string block;
  // The cheap marker test runs before the owner lookup and the full block search.
  if (!HasScoreBlockMarker(clip)) return false;
  if (HWND owner = GetClipboardOwner()) {
    wchar_t cls[64] = L"";
    GetClassNameW(owner, cls, 64);
    // A block placed on the clipboard by a window of class "Quibbet32rmx" is left alone.
    if (lstrcmpW(cls, L"Quibbet32rmx") == 0) return false;
  }
  if (FindScoreBlock(clip, block) != BlockScan::Found) return false;
  // The clipboard is emptied before MainWindow is tested, so the same block is never recorded
  // twice. It is also why the start-up call, made while MainWindow is still null, discards a stale
  // block without recording it.
  if (OpenClipboard(MainWindow)) {
    EmptyClipboard();
    CloseClipboard();
  }
  if (!MainWindow) return false;
  // The block is converted into the text of a score file and written as Docs\Score.qb in the data
  // folder, replacing any earlier file.
  std::string text = ConvertScoreBlock(block);
  std::string docs = DataFolder + "Docs\\";
  CreateDirectoryW(Wide(docs).c_str(), nullptr);
  if (!WriteFileReplacing(docs + "Score.qb", text)) {
    KeeperMessage("Error in trying to process scores.");
    return false;
  }
  // The reply replaces the block on the clipboard, where the sender can read it.
  PutOnClipboard("\r\n\r\nThanks, I recorded the scores!\r\n\r\n");
  FlashWindow();
  CentreWindow(MainWindow);
  // The source is pointed at the Docs folder, and the view and record commands are sent rather
  // than posted, so the recording finishes before the first student is selected.
  SetItemText(IDC_SOURCE, DataFolder + "Docs");
  SendMessageW(MainWindow, WM_COMMAND, CMD_VIEWFILE, 0);
  SendMessageW(MainWindow, WM_COMMAND, CMD_RECORD, 0);
  SelectFirstStudent();
  return true;
}

// ---------------------------------------------------------------- menus, balloons, help

const char* HintFor(int id) {
  // Ids above 1000 fold onto their base, so 1101 gives the hint for 101. The values 0 to 2 stand
  // for the top-level menus, because BuildBalloons passes a submenu's position instead of an id.
  switch (id > 1000 ? id - 1000 : id) {
    case 0: return "File Menu: print scores or exit program";
    case 1: return "Tools Menu: settings and updates";
    case 2: return "Help Menu: learn more about Tallybet";
    case 101: return "Previews the score report and gives various printing options";
    case 102: return "Set level at which you expect students to do the exercises";
    case 103: return "Make sure that you have the latest version of Tallybet";
    case 104: return "View help file about Tallybet";
    case 105: return "Tallybet version, description, folders, and Web sites";
    case 110: return "Quit Tallybet program";
    case 113: return "Turns off help balloons if you're sick of them";
    case 115: return "Use bigger or smaller Tallybet window";
    case 120: return "Write the listed students and exercises as a CSV file for a grade book";
    case 213: return "Run Quibbet";
    case 314: return "Turns on or off the syncing of score collections and other data between computers";
    // BuildBalloons compares against this title and adds no balloon for an item that returns it.
    case 888: return kKeeperTitle;
    case 171: return "Gives a list of students (click on one to list just that student's scores)";
    case 172: return "Gives a list of exercises or scores (click on one to explain the exercise code)";
    case 173: return "Lists flash drives as you insert them and (if AUTORECORD is on) records scores from them. Recorded drives have lower case.";
    case 305: return "Record scores manually (you need to use this only if AUTORECORD doesn't work on a given flash drive)";
    case 403: return "Display all of the exercises (not just ones you assigned)";
    case 404: return "Display just the exercises you assigned (highlight these first and then click this button)";
    case 405: return "Display exercises or scores from every student";
    case 406: return "Display just the scores from one student (click the student whose scores you want to display)";
    case 401: return "Display students/exercises from an individual Score.qb score file";
    case 402: return "Display students/exercises from a score collection file (like Data.qbo)";
    case 500: return "Turn on or off AUTORECORD (just turn it on and insert a flash drive to record its scores)";
    case 306: return "Pick a folder for an individual Score.qb score file";
    case 350: return "Open an existing score-collection file (like Data.qbo)";
    case 202: return "Drive or folder for individual Score.qb score files; if you just give a drive letter and a colon (like \"D:\"), Tallybet will search the drive for every score file - click the down arrow to view each";
    case 203: return "Current score-collection file (to create a new such file, just type a name in the box - folder references and the '.qbo' ending are optional) - click the down arrow to open a recent file";
    default: return nullptr;
  }
}

// Ids without a hint get a placeholder, for example 1999 gives "Put info about item 999".
std::string Hint(int id) {
  const char* hint = HintFor(id);
  return hint ? hint : "Put info about item " + std::to_string(id > 1000 ? id - 1000 : id);
}

// The fifteen controls that each get a balloon of their own, registered by window handle.
const int kHintControls[15] = {171, 172, 173, 305, 403, 404, 405, 406, 401, 402, 500, 306, 350, 202, 203};

// For the two combo boxes the balloon is attached to their edit child, which covers the box where
// the pointer rests. A box without such a child uses the control itself.
HWND ToolWindow(int id) {
  HWND control = Item(id);
  if (id == IDC_SOURCE || id == IDC_COLLECTION) {
    HWND edit = FindWindowExW(control, nullptr, L"Edit", nullptr);
    if (edit) return edit;
  }
  return control;
}

// Every existing tool is removed first, counting down from the end, so toggling balloons off
// leaves none behind. The static vector keeps each text alive after the call, and reserving 40
// keeps the earlier strings' buffers in place while fewer than 40 are added.
void BuildBalloons() {
  if (!Tooltip) return;
  int count = static_cast<int>(SendMessageW(Tooltip, TTM_GETTOOLCOUNT, 0, 0));
  for (int i = count - 1; i >= 0; --i) {
    TOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    if (SendMessageW(Tooltip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&ti))) SendMessageW(Tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
  }
  if (!Balloons) return;
  static std::vector<std::wstring> texts;
  texts.clear();
  texts.reserve(40);
  HMENU menu = GetMenu(MainWindow);
  int items = GetMenuItemCount(menu);
  int captionHeight = GetSystemMetrics(SM_CYCAPTION), menuHeight = GetSystemMetrics(SM_CYMENU);
  for (int pos = 0; pos < items; ++pos) {
    // A submenu uses its position as its hint id, and a command item uses its command id.
    // GetMenuItemID gives -1 for items without an id, and those items are skipped, as are ids of
    // 2000 or more.
    int id = GetSubMenu(menu, pos) ? pos : static_cast<int>(GetMenuItemID(menu, pos));
    if (id >= 2000 || id < 0) continue;
    std::string hint = Hint(id);
    if (hint == kKeeperTitle) continue;
    RECT rc;
    if (!GetMenuItemRect(MainWindow, menu, pos, &rc)) continue;
    // Converts the item's screen rectangle into the main window's client coordinates, which the
    // tooltip uses for rectangle tools.
    MapWindowPoints(nullptr, MainWindow, reinterpret_cast<POINT*>(&rc), 2);
    // When not on real Windows the rectangle is moved up: the top by the caption and menu heights,
    // the bottom by the caption height.
    if (!RunningOnWindows) {
      rc.top -= captionHeight + menuHeight;
      rc.bottom -= captionHeight;
    }
    texts.push_back(Wide(hint));
    TOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    ti.uFlags = TTF_SUBCLASS | TTF_TRANSPARENT;
    ti.hwnd = MainWindow;
    // Menu tools are numbered 5000 plus their position, apart from the control tools, which are
    // identified by window handle.
    ti.uId = 5000 + pos;
    ti.rect = rc;
    ti.lpszText = &texts.back()[0];
    SendMessageW(Tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
  }
  for (int id : kHintControls) {
    texts.push_back(Wide(Hint(id)));
    TOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    ti.uFlags = TTF_SUBCLASS | TTF_TRANSPARENT | TTF_IDISHWND;
    ti.hwnd = MainWindow;
    ti.uId = reinterpret_cast<UINT_PTR>(ToolWindow(id));
    ti.lpszText = &texts.back()[0];
    SendMessageW(Tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    // Sets the width limit and the delay on the whole tooltip. Repeating it in each pass sets the
    // same values again.
    SendMessageW(Tooltip, TTM_SETMAXTIPWIDTH, 0, 250);
    SendMessageW(Tooltip, TTM_SETDELAYTIME, TTDT_INITIAL, 200);
  }
}

// Rewrites the two toggle items' texts and check marks from Balloons and BigWindow, and the cloud
// check mark from CloudSync, then redraws the bar.
void UpdateMenuTexts() {
  HMENU menu = GetMenu(MainWindow);
  ModifyMenuW(menu, CMD_BALLOONS, MF_BYCOMMAND | MF_STRING, CMD_BALLOONS, Balloons ? L"&Help balloons: on" : L"&Help balloons: off");
  CheckMenuItem(menu, CMD_BALLOONS, MF_BYCOMMAND | (Balloons ? MF_CHECKED : MF_UNCHECKED));
  ModifyMenuW(menu, CMD_BIGWINDOW, MF_BYCOMMAND | MF_STRING, CMD_BIGWINDOW, BigWindow ? L"&Big window: on" : L"&Big window: off");
  CheckMenuItem(menu, CMD_BIGWINDOW, MF_BYCOMMAND | (BigWindow ? MF_CHECKED : MF_UNCHECKED));
  CheckMenuItem(menu, CMD_CLOUD, MF_BYCOMMAND | (CloudSync ? MF_CHECKED : MF_UNCHECKED));
  DrawMenuBar(MainWindow);
}

void SetUpMenu() {
  HMENU menu = GetMenu(MainWindow);
  // The cloud, update and about dialogs belong to the shared services, which Tallybet does not
  // carry yet: their items stay visible but grayed.
  EnableMenuItem(menu, CMD_CLOUD, MF_BYCOMMAND | MF_GRAYED);
  EnableMenuItem(menu, CMD_UPDATE, MF_BYCOMMAND | MF_GRAYED);
  EnableMenuItem(menu, CMD_ABOUT, MF_BYCOMMAND | MF_GRAYED);
  // Check-mark pictures (the same for checked and unchecked), larger with large check marks.
  const std::wstring markSuffix = GetSystemMetrics(SM_CYMENUCHECK) > 15 ? L"16" : L"";
  // A bitmap that is not in the resources is skipped, and that item keeps its plain check mark.
  auto markPicture = [&](int id, const wchar_t* name) {
    HBITMAP bitmap = LoadBitmapW(KeeperInstance, (name + markSuffix).c_str());
    if (bitmap) SetMenuItemBitmaps(menu, id, MF_BYCOMMAND, bitmap, bitmap);
  };
  markPicture(CMD_PRINT, L"PRINT");
  markPicture(CMD_EXIT, L"EXIT");
  markPicture(CMD_LEVEL, L"LEVEL");
  markPicture(CMD_UPDATE, L"UPDATE");
  markPicture(CMD_HELP, L"HELPMARK");  // "HELP" is a resource-script keyword
  markPicture(CMD_ABOUT, L"ABOUT");
  const int barHeight = GetSystemMetrics(SM_CYMENU);
  // The bar pictures follow the menu height: above 23 uses the "25" bitmaps and above 19 the "20"
  // ones, so a 22-pixel bar loads "PRINTT20".
  const std::wstring barSuffix = barHeight > 23 ? L"25" : barHeight > 19 ? L"20" : L"";
  auto barButton = [&](int id, const wchar_t* name) {
    if (HBITMAP bitmap = LoadBitmapW(KeeperInstance, (name + barSuffix).c_str()))
      AppendMenuW(menu, MF_BITMAP, id, reinterpret_cast<LPCWSTR>(bitmap));
  };
  // An owner-drawn blank item, sized to 24 pixels in WM_MEASUREITEM, separates the text menus from
  // the picture buttons.
  AppendMenuW(menu, MF_OWNERDRAW, CMD_SPACER, nullptr);
  barButton(CMD_PRINT, L"PRINTT");
  // "Run Quibbet" and its button are added only when Quibbet.exe sits in the program's folder. The
  // item goes into the second top-level menu.
  if (IsFile(ProgramFolder + "Quibbet.exe")) {
    HMENU tools = GetSubMenu(menu, 1);
    AppendMenuW(tools, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(tools, MF_STRING, CMD_RUNTUTOR, L"&Run Quibbet");
    markPicture(CMD_RUNTUTOR, L"QB");
    barButton(CMD_RUNTUTOR, L"QBC");
  }
  barButton(CMD_HELP, L"HELPP");
  // Runs last, so the toggle texts and check marks match the settings just read.
  UpdateMenuTexts();
}

// The page is written out again from the HELPHTM resource unless it exists and was written after
// the program file. Any failure to read either time leaves the flag true. ShellExecuteW returns a
// value of 32 or less on failure.
void ShowHelp() {
  SetCursor(LoadCursor(nullptr, IDC_WAIT));
  std::string docs = DataFolder + "Docs\\";
  CreateDirectoryW(Wide(docs).c_str(), nullptr);
  std::string page = docs + "ZelkHelp.htm";
  bool write = true;
  WIN32_FILE_ATTRIBUTE_DATA pageInfo, programInfo;
  if (GetFileAttributesExW(Wide(page).c_str(), GetFileExInfoStandard, &pageInfo) &&
      GetFileAttributesExW(Wide(ProgramPath).c_str(), GetFileExInfoStandard, &programInfo) &&
      CompareFileTime(&programInfo.ftLastWriteTime, &pageInfo.ftLastWriteTime) < 0)
    write = false;
  if (write) {
    HRSRC res = FindResourceW(KeeperInstance, L"HELPHTM", RT_HTML);
    if (res) {
      const char* bytes = static_cast<const char*>(LockResource(LoadResource(KeeperInstance, res)));
      WriteFileBytes(page, std::string(bytes, SizeofResource(KeeperInstance, res)));
      Sleep(500);
    }
  }
  HINSTANCE result = ShellExecuteW(MainWindow, L"open", L"ZelkHelp.htm", nullptr, Wide(docs).c_str(), SW_SHOWNORMAL);
  SetCursor(LoadCursor(nullptr, IDC_ARROW));
  if (reinterpret_cast<INT_PTR>(result) <= 32) KeeperMessage("I couldn't open the help page " + page + ".");
}

// ---------------------------------------------------------------- commands

void EraseSelectedStudent() {
  std::string name = SelectedStudentInList();
  if (name.empty()) {
    KeeperMessage("Highlight the name of the student whose scores you want to erase.");
    return;
  }
  if (KeeperMessage("Do you want to erase the scores of " + name + " from score collection file " +
                        UpperAscii(CollectionPath()) + "?",
                    MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
    return;
  EraseStudent(name);
  LoadAndShow();
}

// The file dialog starts in the folder of the name in the box, or in DataFolder when the name has
// no backslash. A cancelled dialog or a name without ".qbo" changes nothing.
void OpenCollection() {
  std::string start = ExpandCloud(ItemText(IDC_COLLECTION));
  size_t slash = start.rfind('\\');
  start = slash == std::string::npos ? DataFolder : start.substr(0, slash + 1);
  std::string chosen = PickCollectionFile(MainWindow, start);
  if (chosen.empty()) return;
  // The search starts at index 1. The name is cut just after ".qbo", so any trailing text after it
  // is dropped.
  size_t ext = UpperAscii(chosen).find(".QBO", 1);
  if (ext == std::string::npos) return;
  chosen = chosen.substr(0, ext + 4);
  // std::min keeps substr from starting past the end when the chosen path is shorter than
  // DataFolder.
  std::string rest = chosen.substr(std::min(chosen.size(), DataFolder.size()));
  // A file directly in DataFolder, such as DataFolder plus "Class.qbo", is kept as the bare name
  // "Class.qbo". Any other file keeps its full path, and its folder is saved as Datapath2 unless
  // it is already DataFolder or Datapath2.
  if (UpperAscii(chosen).compare(0, DataFolder.size(), UpperAscii(DataFolder)) == 0 && rest.find('\\') == std::string::npos) {
    CollectionName = rest;
  } else {
    CollectionName = chosen;
    std::string folder = chosen.substr(0, chosen.rfind('\\') + 1);
    if (UpperAscii(folder) != UpperAscii(DataFolder) && UpperAscii(folder) != UpperAscii(Datapath2)) {
      Datapath2 = folder;
      SetSetting("Datapath2", folder);
    }
  }
  SetItemText(IDC_COLLECTION, CloudForm(CollectionName));
  // Forces the collection box to be rebuilt before the collection view is sent.
  LastListedName = "\x01";
  SendMessageW(MainWindow, WM_COMMAND, CMD_VIEWCOLL, 0);
}

// Reads up to 1024 highlighted exercises. If SelectExercises accepts them, the "selected" radio is
// checked. Otherwise the collection is opened again. Either way, Reload then redraws.
void SelectCommand() {
  std::vector<std::string> highlighted;
  HWND list = Item(IDC_EXERCISES);
  int count = static_cast<int>(SendMessageW(list, LB_GETSELCOUNT, 0, 0));
  if (count > 0) {
    // Capping at 1024 bounds the buffer passed to LB_GETSELITEMS. Any items beyond it are not
    // read.
    std::vector<int> indexes(static_cast<size_t>(std::min(count, 1024)));
    int got = static_cast<int>(SendMessageW(list, LB_GETSELITEMS, indexes.size(), reinterpret_cast<LPARAM>(indexes.data())));
    for (int i = 0; i < got; ++i) {
      LRESULT length = SendMessageW(list, LB_GETTEXTLEN, indexes[i], 0);
      std::wstring text(static_cast<size_t>(length) + 1, L'\0');
      SendMessageW(list, LB_GETTEXT, indexes[i], reinterpret_cast<LPARAM>(&text[0]));
      text.resize(static_cast<size_t>(length));
      highlighted.push_back(Narrow(text));
    }
  }
  ReadBoxes();
  CollectionName = ExpandCloud(CollectionName);
  if (SelectExercises(highlighted)) CheckRadio(CMD_SELEX, true);
  else SendMessageW(MainWindow, WM_COMMAND, CMD_VIEWCOLL, 0);
  Reload();
}

// Cycles students, exercises, source, collection and back to students, or the reverse. The inside
// test also matches the edit child of a combo box, which is where focus sits while typing.
void FocusStep(bool forward) {
  HWND focus = GetFocus();
  HWND students = Item(IDC_STUDENTS), exercises = Item(IDC_EXERCISES);
  HWND source = Item(IDC_SOURCE), collection = Item(IDC_COLLECTION);
  auto inside = [focus](HWND box) { return focus == box || (focus && GetParent(focus) == box); };
  HWND next;
  if (forward) next = focus == students ? exercises : focus == exercises ? source : inside(source) ? collection : students;
  else next = inside(collection) ? source : inside(source) ? exercises : focus == exercises ? students : collection;
  SetFocus(next);
}

// The setting is saved and the window destroyed before the new copy starts, so that copy's
// single-instance search does not find this window. OnDestroy also saves the boxes and posts the
// quit that ends this process.
void BigWindowRestart() {
  BigWindow = !BigWindow;
  UpdateMenuTexts();
  SetSetting("Bigsize", BigWindow ? "1" : "0");
  DestroyWindow(MainWindow);
  ShellExecuteW(nullptr, L"open", Wide(ProgramPath).c_str(), Wide(Parameters).c_str(), nullptr, SW_SHOWNORMAL);
}

// Answers a window of class "Quibbet32kvo" with three posted commands: 1300 carries the release
// stamp, 1301 the release text and 1302 this program's path, each as a global atom.
void VersionAnswer() {
  HWND asker = FindWindowW(L"Quibbet32kvo", nullptr);
  if (!asker) return;
  wchar_t path[MAX_PATH] = L"";
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  // Prefixing L"" to the macro makes a wide literal, so QB_RELEASE_STAMP and QB_RELEASE_TEXT must
  // be plain string literals.
  PostMessageW(asker, WM_COMMAND, 1300, GlobalAddAtomW(L"" QB_RELEASE_STAMP));
  PostMessageW(asker, WM_COMMAND, 1301, GlobalAddAtomW(L"" QB_RELEASE_TEXT));
  PostMessageW(asker, WM_COMMAND, 1302, GlobalAddAtomW(path));
}

void DeleteKey() {
  // When the student list has focus, Delete erases that student's scores from the collection after
  // asking.
  if (GetFocus() == Item(IDC_STUDENTS)) {
    EraseSelectedStudent();
    return;
  }
  // Delete in the edit boxes: hand the key straight to the focused control, so that it does
  // not come back through the accelerator table as this command.
  if (HWND focus = GetFocus()) {
    SendMessageW(focus, WM_KEYDOWN, VK_DELETE, 0x01530001);
    SendMessageW(focus, WM_KEYUP, VK_DELETE, 0xC1530001);
  }
}

// id and code are the low and high words of WM_COMMAND's wParam. Commands that switch views are
// often posted to the window rather than run directly.
void OnCommand(int id, int code) {
  switch (id) {
    // Enter opens whichever box last had focus: the source box shows the student file and the
    // collection box the collection.
    case CMD_ENTER:
      if (FocusBox == IDC_SOURCE) PostMessageW(MainWindow, WM_COMMAND, CMD_VIEWFILE, 0);
      if (FocusBox == IDC_COLLECTION) PostMessageW(MainWindow, WM_COMMAND, CMD_VIEWCOLL, 0);
      break;
    case CMD_CANCEL:
    // Escape and Exit both close the program through WM_DESTROY, which saves the settings.
    case CMD_EXIT: DestroyWindow(MainWindow); break;
    case CMD_FOCUSBACK: FocusStep(false); break;
    case CMD_FOCUSFORWARD: FocusStep(true); break;
    case CMD_PRINT:
      if (ExerciseList.empty()) KeeperMessage("I have nothing to make a document about.");
      else RunReportDialog(MainWindow);
      break;
    // Reloads after the level dialog, so scores are shown against the new expected level.
    case CMD_LEVEL: RunLevelDialog(MainWindow); Reload(); break;
    case CMD_HELP: ShowHelp(); break;
    case CMD_DELETE: DeleteKey(); break;
    case CMD_BALLOONS:
      Balloons = !Balloons;
      BuildBalloons();
      UpdateMenuTexts();
      SetSetting("Balloons", Balloons ? "1" : "0");
      break;
    case CMD_BIGWINDOW: BigWindowRestart(); break;
    case CMD_EXPORTCSV: ExportCsv(MainWindow); SetItemText(IDC_INFO, InfoLine); break;
    case IDC_STUDENTS:
      if (code == LBN_SELCHANGE) ShowStudent(SelectedStudentInList());
      break;
    case IDC_EXERCISES:
      if (code == LBN_SELCHANGE) {
        HWND list = Item(IDC_EXERCISES);
        // The caret is the item last clicked in a multi-select list, and that item's code is
        // explained in the info line.
        LRESULT index = SendMessageW(list, LB_GETCARETINDEX, 0, 0);
        LRESULT length = SendMessageW(list, LB_GETTEXTLEN, index, 0);
        if (index != LB_ERR && length != LB_ERR) {
          std::wstring text(static_cast<size_t>(length) + 1, L'\0');
          SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(&text[0]));
          text.resize(static_cast<size_t>(length));
          ExplainCode(Narrow(text));
          SetItemText(IDC_INFO, InfoLine);
        }
      }
      break;
    case IDC_DRIVES:
      if (code == LBN_SELCHANGE) TakeSelectedDrive();
      // A double-click on a drive entry takes it as the source and records it.
      if (code == LBN_DBLCLK && TakeSelectedDrive()) PostMessageW(MainWindow, WM_COMMAND, CMD_RECORD, 0);
      break;
    case IDC_SOURCE:
      // Focus and typing both mark the source box as the target of Enter, and losing focus clears
      // it.
      if (code == CBN_SETFOCUS || code == CBN_EDITUPDATE) FocusBox = IDC_SOURCE;
      if (code == CBN_KILLFOCUS) FocusBox = 0;
      // Closing the drop-down shows the student file now in the box.
      if (code == CBN_CLOSEUP) PostMessageW(MainWindow, WM_COMMAND, CMD_VIEWFILE, 0);
      break;
    case IDC_COLLECTION:
      if (code == CBN_SELCHANGE) CollectionChanged = true;
      if (code == CBN_SETFOCUS) FocusBox = IDC_COLLECTION;
      // Leaving the collection box opens the collection only after an edit or a selection change.
      if (code == CBN_KILLFOCUS && CollectionChanged) {
        FocusBox = 0;
        CollectionChanged = false;
        PostMessageW(MainWindow, WM_COMMAND, CMD_VIEWCOLL, 0);
      }
      if (code == CBN_EDITUPDATE) {
        CollectionChanged = true;
        FocusBox = IDC_COLLECTION;
      }
      // Closing the drop-down opens the collection unless the box is empty.
      if (code == CBN_CLOSEUP && GetWindowTextLengthW(Item(IDC_COLLECTION)) > 0)
        PostMessageW(MainWindow, WM_COMMAND, CMD_VIEWCOLL, 0);
      break;
    case CMD_RUNTUTOR:
      // Runs Quibbet from the program folder with this program's own parameters.
      ShellExecuteW(MainWindow, L"open", Wide(ProgramFolder + "Quibbet.exe").c_str(), Wide(Parameters).c_str(),
                    Wide(ProgramFolder).c_str(), SW_SHOWNORMAL);
      break;
    case CMD_AUTORECORD_RUN:
    case CMD_RECORD_FOUND:
    // Record receives the id to tell a top-level recording from a nested one.
    case CMD_RECORD: Record(id); break;
    case CMD_BROWSE: {
      std::string path = BrowseForScoreFolder(MainWindow);
      if (path.empty()) break;
      // A picked path containing "SCORE.QB" loses its last nine characters, so "D:\Class\Score.qb"
      // becomes "D:\Class".
      if (UpperAscii(path).find("SCORE.QB") != std::string::npos && path.size() >= 9) path.resize(path.size() - 9);
      SetItemText(IDC_SOURCE, path);
      // The new folder is opened at once only while the student-file view is active.
      if (RadioChecked(CMD_VIEWFILE)) SendMessageW(MainWindow, WM_COMMAND, CMD_VIEWFILE, 0);
      break;
    }
    case CMD_OPEN: OpenCollection(); break;
    case CMD_ALTVIEWFILE: PostMessageW(MainWindow, WM_COMMAND, CMD_VIEWFILE, 0); break;
    case CMD_ALTVIEWCOLL: PostMessageW(MainWindow, WM_COMMAND, CMD_VIEWCOLL, 0); break;
    case CMD_VIEWFILE: View(true); break;
    case CMD_VIEWCOLL: View(false); break;
    case CMD_ALLEX:
      ShowAllExercises();
      CheckRadio(CMD_ALLEX, true);
      CheckRadio(CMD_SELEX, false);
      Reload();
      break;
    case CMD_SELEX: SelectCommand(); break;
    case CMD_EVERYSTUDENT:
      SetInfo("");
      OneStudentShown = false;
      SendMessageW(Item(IDC_STUDENTS), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
      LoadAndShow();
      break;
    case CMD_ONESTUDENT:
      // Does nothing if one student is already shown. With exactly one student, that student is
      // selected. Otherwise the teacher is told to click a name.
      if (RadioChecked(CMD_ONESTUDENT)) break;
      if (StudentList.size() == 1) SelectFirstStudent();
      else KeeperMessage("To view scores from just ONE student,\r\nclick the name of that student.");
      break;
    case CMD_AUTORECORD: SetAutorecord(!Autorecord); break;
    case CMD_VERSION: VersionAnswer(); break;
    default: break;
  }
}

// ---------------------------------------------------------------- window procedure

void OnDestroy() {
  // Runs during WM_DESTROY, while the child controls still exist, so the boxes can still be read
  // and saved. The "All" setting records whether all exercises were shown. PostQuitMessage ends
  // the main loop.
  KillTimer(MainWindow, kTimerId);
  SetSetting("Student disk", ItemText(IDC_SOURCE));
  SetSetting("QB Data file", CloudForm(ExpandCloud(ItemText(IDC_COLLECTION))));
  SetSetting("All", SelectedCount == 0 ? "1" : "0");
  DeleteObject(MainBrush);
  DeleteObject(DialogBrush);
  MainBrush = DialogBrush = nullptr;
  PostQuitMessage(0);
}

// Every 500 ms, vanished drives leave the list. A clipboard block that gets recorded ends the
// tick, so autorecord waits for the next one. Nothing is scanned or recorded while a recording
// runs.
void OnTimer() {
  DropVanishedDrives();
  if (!BusyRecording && ScanClipboard()) return;
  if (Autorecord && !BusyRecording) RunAutorecord();
}

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Returning 1 to "QueryCancelAutoPlay" cancels the system's AutoPlay window when a flash drive
  // is inserted.
  if (AutoPlayMessage && message == AutoPlayMessage) return 1;
  switch (message) {
    case WM_INITDIALOG:
      // MainWindow is set here, so code running during dialog creation already sees the window.
      // Calling SetTimer again with the same id only restarts that timer.
      MainWindow = window;
      SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(LoadIconW(KeeperInstance, L"MAINICON")));
      SetTimer(window, kTimerId, 500, nullptr);
      return TRUE;
    case WM_ERASEBKGND: {
      RECT rc;
      GetClientRect(window, &rc);
      FillRect(reinterpret_cast<HDC>(wParam), &rc, MainBrush);
      return 1;
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      // Static controls, buttons and the dialog get the green background and navy text, on
      // MainBrush.
      SetBkColor(reinterpret_cast<HDC>(wParam), RGB(170, 255, 170));
      SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 128));
      return reinterpret_cast<LRESULT>(MainBrush);
    case WM_TIMER:
      if (wParam == kTimerId) OnTimer();
      return 0;
    case WM_MENUSELECT: {
      UINT item = LOWORD(wParam), flags = HIWORD(wParam);
      // Flags of 0xFFFF with a null menu mean the menu closed. That falls through to DefDlgProcW,
      // and WM_EXITMENULOOP restores the title.
      if (flags == 0xFFFF && !lParam) break;
      if (flags & MF_SYSMENU) SetCaption(" System menu");
      else if (flags & MF_SEPARATOR) SetCaption(kKeeperTitle);
      else SetCaption(" " + Hint(static_cast<int>(item)));
      return 0;
    }
    case WM_EXITMENULOOP: SetCaption(kKeeperTitle); return 0;
    case WM_MEASUREITEM: {
      auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      // Only the blank spacer item is sized here. Everything else goes to DefDlgProcW.
      if (item->CtlType != ODT_MENU || item->itemID != CMD_SPACER) break;
      item->itemWidth = 24;  // the empty spacer before the picture buttons
      item->itemHeight = GetSystemMetrics(SM_CYMENU);
      return TRUE;
    }
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      if (item->CtlType != ODT_MENU || item->itemID != CMD_SPACER) break;
      FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_MENU));
      return TRUE;
    }
    case WM_DEVICECHANGE:
      // Only volume arrivals and removals are handled. The highest set bit of the unit mask is
      // taken, so mask 0x20 gives bit 5, letter F. If several drives are in one message, only that
      // last letter is handled.
      if ((wParam == DBT_DEVICEARRIVAL || wParam == DBT_DEVICEREMOVEPENDING || wParam == DBT_DEVICEREMOVECOMPLETE) && lParam) {
        auto* header = reinterpret_cast<DEV_BROADCAST_HDR*>(lParam);
        if (header->dbch_devicetype == DBT_DEVTYP_VOLUME) {
          DWORD mask = reinterpret_cast<DEV_BROADCAST_VOLUME*>(lParam)->dbcv_unitmask;
          int bit = -1;
          for (int i = 0; i < 26; ++i)
            if (mask & (1u << i)) bit = i;
          if (bit >= 0) {
            char letter = static_cast<char>('A' + bit);
            if (wParam == DBT_DEVICEARRIVAL) DriveArrived(letter);
            else RemoveDriveEntries(letter);
          }
        }
      }
      // TRUE is returned for every device-change message, handled or not.
      return TRUE;
    case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    default: break;
  }
  return DefDlgProcW(window, message, wParam, lParam);
}

// ---------------------------------------------------------------- start-up

std::string FolderOf(int csidl) {
  // Returns an empty string when the shell cannot give the folder.
  wchar_t path[MAX_PATH] = L"";
  if (FAILED(SHGetFolderPathW(nullptr, csidl, nullptr, 0, path))) return "";
  return Narrow(path);
}

// Exports that only Wine's ntdll provides, or the "macwineskin" argument, mark the program as not
// running on real Windows.
void DetectWine() {
  if (HMODULE ntdll = GetModuleHandleW(L"ntdll.dll"))
    if (GetProcAddress(ntdll, "wine_get_version") || GetProcAddress(ntdll, "wine_nt_to_unix_file_name"))
      RunningOnWindows = false;
  if (!Arguments.empty() && Arguments[0] == L"macwineskin") {
    MacBundle = true;
    RunningOnWindows = false;
  }
}

// Where the program and its data live, and the settings of Tallybet.ini.
void ReadLocationAndSettings() {
  // DataFolder is fixed before the first GetSetting, because the settings file lives in it.
  DetectWine();
  // The cloud folder is the QB folder inside the desktop's Dropbox folder.
  CloudFolder = FolderOf(CSIDL_DESKTOPDIRECTORY) + "\\Dropbox\\QB\\";
  wchar_t path[MAX_PATH] = L"";
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  ProgramPath = Narrow(path);
  ProgramFolder = ProgramPath.substr(0, ProgramPath.rfind('\\') + 1);
  std::string upPath = UpperAscii(ProgramPath);
  std::string cache = UpperAscii(FolderOf(CSIDL_INTERNET_CACHE)), windows = UpperAscii(FolderOf(CSIDL_WINDOWS));
  bool systemPlace = (!cache.empty() && upPath.compare(0, cache.size(), cache) == 0) ||
                     (!windows.empty() && !upPath.empty() && upPath[0] == windows[0]);
  // Paths inside Dropbox or inside a Mac bundle's drive_c keep their data beside the program even
  // on a system drive.
  bool special = upPath.find("DROPBOX\\") != std::string::npos ||
                 upPath.find("CONTENTS\\RESOURCES\\DRIVE_C\\PROGRAM FILES") != std::string::npos ||
                 upPath.find(".APP\\DRIVE_C\\PROGRAM FILES") != std::string::npos;
  if (systemPlace && RunningOnWindows && !special) DataFolder = FolderOf(CSIDL_COMMON_APPDATA) + "\\QB\\";
  else DataFolder = ProgramFolder + "QB\\";
  CreateDirectoryW(Wide(DataFolder).c_str(), nullptr);
  CloudSync = GetSetting("Syncing", "0") == "1";
  // A missing Version key marks the first start. The key is written immediately afterwards.
  if (GetSetting("Version", "?") == "?") CloudSync = true;
  SetSetting("Version", QB_RELEASE_STAMP);
  SetSetting("Program", ProgramPath);
  SetSetting("DataPath", DataFolder);
  SetSetting("Parms", Parameters);
  StudentSource = GetSetting("Student disk", "E:\\QB");
  // Unless DelSetup is "0", any setup program left in the data folder is deleted at each start.
  if (GetSetting("DelSetup", "1") == "1") DeleteFileW(Wide(DataFolder + "QBSetup.exe").c_str());
  CollectionName = ExpandCloud(GetSetting("QB Data file", "Data.qbo"));
  Balloons = GetSetting("Balloons", "1") == "1";
  // Syncing counts only while the desktop Dropbox folder exists.
  CloudSync = GetSetting("Syncing", "0") == "1" && IsFolder(FolderOf(CSIDL_DESKTOPDIRECTORY) + "\\Dropbox");
  BigWindow = GetSetting("Bigsize", "0") == "1";
  std::string expected = GetSetting("Expected", "7");
  // Only the first character counts: "12" gives 1, while "x" or an empty value gives 7.
  ExpectedLevel = !expected.empty() && expected[0] >= '0' && expected[0] <= '9' ? expected[0] - '0' : 7;
  Datapath1 = GetSetting("Datapath1", "");
  Datapath2 = GetSetting("Datapath2", "");
  // Every column starts unselected.
  std::fill(std::begin(SelectedColumns), std::end(SelectedColumns), false);
}

// A collection named on the command line, then the window's boxes, lists and menu.
void ApplyArgumentsAndFillWindow() {
  // A first argument ending in ".qbo" names the collection. If its path contains DataFolder with
  // nothing but a file name after it, only that name is kept. Otherwise its folder is remembered
  // as Datapath1 unless it is already one of the three known folders.
  SelectedCount = 0;
  CheckRadio(CMD_ALLEX, true);
  if (!Arguments.empty() && Arguments[0].size() > 3) {
    std::string arg = Narrow(Arguments[0]);
    std::string up = UpperAscii(arg);
    if (up.size() >= 4 && up.compare(up.size() - 4, 4, ".QBO") == 0) {
      CollectionName = arg;
      size_t at = up.find(UpperAscii(DataFolder));
      if (at != std::string::npos && !DataFolder.empty()) {
        std::string rest = arg.substr(at + DataFolder.size());
        if (rest.find('\\') == std::string::npos) CollectionName = rest;
      } else {
        std::string folder = arg.substr(0, arg.rfind('\\') + 1);
        std::string uf = UpperAscii(folder);
        if (uf != UpperAscii(DataFolder) && uf != UpperAscii(Datapath1) && uf != UpperAscii(Datapath2)) {
          Datapath1 = folder;
          SetSetting("Datapath1", folder);
        }
      }
    }
  }
  SetItemText(IDC_SOURCE, StudentSource);
  FillCollectionBox();
  // Setting the view to the student file and then to the collection leaves both radio labels
  // correct whatever their initial state, with the collection active.
  ViewMode = true;
  UpdateViewRadios(true);
  ViewMode = false;
  UpdateViewRadios(false);
  SetInfo("If you are new to Tallybet, click F1 to read the help file");
  // When the collection validates, its lists are loaded. The info line from validation is kept,
  // replacing the welcome text only if validation changed it.
  if (Validate()) {
    std::string info = InfoLine;
    LoadLists();
    ShowAll();
    SetInfo(info);
  }
  // If the last session ended showing only selected exercises, that choice is posted to run once
  // the window is up.
  if (GetSetting("All", "1") == "0") PostMessageW(MainWindow, WM_COMMAND, CMD_SELEX, 0);
  SetUpMenu();
  HWND drives = Item(IDC_DRIVES);
  // The drive list starts with the hint lines. The first arriving drive removes them.
  for (const char* hint : kDriveHints) SendMessageW(drives, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(hint).c_str()));
}

// Makes the bundled TTF resources available to this process only. Missing resources are skipped,
// and the font count is not used.
void LoadFonts() {
  for (const wchar_t* name : {L"VERA", L"VERA2"}) {
    HRSRC res = FindResourceW(KeeperInstance, name, L"TTF");
    if (!res) continue;
    DWORD count = 0;
    AddFontMemResourceEx(LockResource(LoadResource(KeeperInstance, res)), SizeofResource(KeeperInstance, res), nullptr, &count);
  }
}

// Command-line benchmark: "Tallybet.exe --bench STUDENTS EXERCISES OUTFILE" records a generated
// class into a new collection beside OUTFILE and writes the figures to OUTFILE.
int RunBench() {
  // Returns 2 on malformed arguments: students must be 1 to 100000 and exercises 1 to
  // kKnownCodeCount, since KnownCodes is indexed from 1.
  long students = 0, exercises = 0;
  if (Arguments.size() != 4 || !ParseNumber(Narrow(Arguments[1]), students) || !ParseNumber(Narrow(Arguments[2]), exercises) ||
      students < 1 || students > 100000 || exercises < 1 || exercises > kKnownCodeCount)
    return 2;
  std::string out = Narrow(Arguments[3]);
  // Accepts either slash. Without one, the folder is empty and the files go to the current
  // directory.
  std::string folder = out.substr(0, out.find_last_of("\\/") + 1);
  std::string scoreFile = folder + "bench-Score.qb";
  std::string text;
  // Each student gets one record per exercise. Scores cycle through '1' to '9', so student 0 on
  // exercise 1 scores '2' with value 1.
  for (long s = 0; s < students; ++s)
    for (long e = 1; e <= exercises; ++e)
      text += MakeScoreRecord("Student" + std::to_string(s), "Pupil", KnownCodes[e], static_cast<char>('1' + (s + e) % 9),
                              static_cast<int32_t>(s * 31 + e)) + "\r\n";
  WriteFileBytes(scoreFile, text);
  KeeperReset();
  CollectionName = folder + "bench.qbo";
  // Deleting any old bench.qbo first means the timing always covers recording into a new
  // collection.
  DeleteFileW(Wide(CollectionName).c_str());
  auto start = std::chrono::steady_clock::now();
  RecordScoreFile(scoreFile);
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::string report = "lines " + std::to_string(ScoreLinesRead) + "\nstudents " + std::to_string(StudentList.size()) +
                       "\nmilliseconds " + std::to_string(static_cast<long>(ms)) + "\n";
  WriteFileBytes(out, report);
  DeleteFileW(Wide(scoreFile).c_str());
  DeleteFileW(Wide(CollectionName).c_str());
  // After cleanup, the exit code is 1 if the core reported a failed collection write, else 0.
  return CollectionWriteFailed ? 1 : 0;
}

}  // namespace


// Shows a message box owned by the main window, or by none before it exists, and returns the
// button the teacher pressed.
int KeeperMessage(const std::string& text, UINT flags) {
  return MessageBoxW(MainWindow, Wide(text).c_str(), Wide(kKeeperTitle).c_str(), flags);
}

// Reads the whole settings file again on every call and looks the key up in section "Tallybet",
// giving the fallback when it is absent.
std::string GetSetting(const std::string& key, const std::string& fallback) {
  IniFile f;
  f.Load(SettingsPath());
  return f.Get("Tallybet", key, fallback);
}

// Loads, changes and saves the whole file for each key, so each setting reaches disk at once.
void SetSetting(const std::string& key, const std::string& value) {
  IniFile f;
  f.Load(SettingsPath());
  f.Set("Tallybet", key, value);
  f.Save(SettingsPath());
}

// Gives other dialogs' controls a pink background with navy text, painted with DialogBrush.
INT_PTR ColourDialogControl(HDC dc) {
  SetBkColor(dc, RGB(255, 204, 255));
  SetTextColor(dc, RGB(0, 0, 128));
  return reinterpret_cast<INT_PTR>(DialogBrush);
}

// Centres on the primary screen's metrics, keeping the size and z-order.
void CentreWindow(HWND window) {
  RECT rc;
  GetWindowRect(window, &rc);
  int w = rc.right - rc.left, h = rc.bottom - rc.top;
  SetWindowPos(window, nullptr, (GetSystemMetrics(SM_CXSCREEN) - w) / 2, (GetSystemMetrics(SM_CYSCREEN) - h) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
}

}  // namespace qb

// The arguments are parsed before anything else, so "--bench" runs without a window or a
// single-instance check.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  using namespace qb;
  KeeperInstance = instance;
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  for (int i = 1; i < argc; ++i) {
    Arguments.push_back(argv[i]);
    if (i > 1) Parameters += " ";
    Parameters += Narrow(argv[i]);
  }
  LocalFree(argv);
  if (!Arguments.empty() && Arguments[0] == L"--bench") return RunBench();

  // A second start restores the running window, centres it and exits.
  if (HWND other = FindWindowW(kClassName, nullptr)) {
    ShowWindow(other, SW_MINIMIZE);
    ShowWindow(other, SW_SHOWNORMAL);
    CentreWindow(other);
    return 0;
  }
  Hooks.Message = CoreMessage;
  Hooks.Pump = Pump;
  Hooks.FoundScoreFolder = FoundScoreFolder;
  MainWindow = nullptr;
  // Settings are read before the dialog is created, because BigWindow chooses its template.
  ReadLocationAndSettings();
  ScanClipboard();  // a stale block from before the start is dropped, not recorded

  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&icc);
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = MainProc;
  wc.cbWndExtra = DLGWINDOWEXTRA;
  wc.hInstance = instance;
  wc.hIcon = LoadIconW(instance, L"MAINICON");
  wc.hIconSm = LoadIconW(instance, L"MAINICON");
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = kClassName;
  if (!RegisterClassExW(&wc)) return 0;
  MainBrush = CreateSolidBrush(RGB(170, 255, 170));
  DialogBrush = CreateSolidBrush(RGB(255, 204, 255));
  LoadFonts();

  // BigWindow selects the MAIN2 template instead of MAIN.
  HWND window = CreateDialogParamW(instance, BigWindow ? L"MAIN2" : L"MAIN", nullptr, nullptr, 0);
  if (!window) return 0;
  MainWindow = window;
  SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(LoadIconW(instance, L"MAINICON")));
  SetTimer(window, 1, 500, nullptr);
  CentreWindow(window);
  // Registered only now, so MainProc's AutoPlay test stays off until the window exists.
  AutoPlayMessage = RegisterWindowMessageW(L"QueryCancelAutoPlay");
  ApplyArgumentsAndFillWindow();
  Tooltip = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_BALLOON | TTS_NOFADE | TTS_NOPREFIX,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr, instance, nullptr);
  ShowWindow(window, SW_SHOWNORMAL);
  BringWindowToTop(window);
  SetForegroundWindow(window);
  Accelerators = LoadAcceleratorsW(instance, L"MACC");
  // Balloons are built after the tooltip exists and SetUpMenu has finished the menu bar, so every
  // menu item and picture button has a rectangle.
  BuildBalloons();
  SetCaption(kKeeperTitle);

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // Once the window is gone, messages are dispatched without accelerator translation.
    if (!MainWindow || !IsWindow(MainWindow) || !TranslateAcceleratorW(MainWindow, Accelerators, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  return 0;
}
