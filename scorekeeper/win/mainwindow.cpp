// Tallybet's main window: the window procedure, the lists and boxes that mirror the core's
// state, the commands, and the Record command with Autorecord.
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <string>
#include <vector>

#include "resources/tallybet/resource.h"
#include "scorekeeper/core/keeper.h"
#include "scorekeeper/win/keeperwin.h"
#include "shared/core/files.h"
#include "shared/core/text.h"
#include "shared/core/version.h"
#include "shared/win/services.h"

namespace qb {

HINSTANCE KeeperInstance;
HWND MainWindow;
HWND Tooltip;
HACCEL Accelerators;
HBRUSH MainBrush, DialogBrush;
std::string ProgramFolder, ProgramPath, Parameters;
std::vector<std::wstring> Arguments;
// Defaults used until start-up reads the settings.
bool Balloons = true, BigWindow = false, Autorecord = false, CloudSync = false;
bool RunningOnWindows = true, MacBundle = false, BusyRecording = false;
std::string Datapath1, Datapath2;

// The id of the main window's timer, checked in WM_TIMER and killed in OnDestroy.
static const UINT_PTR kTimerId = 1;
// Enter (CMD_ENTER) uses this to decide which view to post.
static int FocusBox = 0;  // 202, 203 or 0: the combo box that last had the keyboard focus
// Set when the collection box's text or selection changed. Leaving the box after a change posts a
// collection view.
static bool CollectionChanged = false;
// Validate and OpenCollection set this back to "\x01" so that the next FillCollectionBox refills
// the drop-down.
static std::string LastListedName = "\x01";  // the name the collection box was last filled for

// ---------------------------------------------------------------- text and settings

HWND Item(int id) { return GetDlgItem(MainWindow, id); }
std::string ItemText(int id) { return WindowTextBytes(Item(id)); }
void SetItemText(int id, const std::string& text) { SetWindowTextW(Item(id), Wide(text).c_str()); }

std::string SettingsPath() { return DataFolder + "Tallybet.ini"; }

// Handles every pending message without waiting. A WM_QUIT found here is posted again and the loop
// stops, so the main message loop still sees it and ends.
void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    // Accelerators are applied only once the main window exists. Messages they translate are not
    // dispatched a second time.
    if (!MainWindow || !TranslateAcceleratorW(MainWindow, Accelerators, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
}

void SetCaption(const std::string& text) { SetWindowTextW(MainWindow, Wide(text).c_str()); }

void BusyDisplay(bool processing) {
  SetCursor(LoadCursor(nullptr, processing ? IDC_WAIT : IDC_ARROW));
  // The caption changes only once the window exists. The cursor is set either way.
  if (MainWindow) SetCaption(processing ? "Processing score information ..." : kKeeperTitle);
}

// Messages of the core; during a recording the lists are brought up to date first, so the
// teacher sees what was recorded behind the faked-scores message.
void CoreMessage(const std::string& text) {
  if (BusyRecording) ShowAll();
  KeeperMessage(text);
}

// ---------------------------------------------------------------- showing the core's state

void CheckRadio(int id, bool on) { SendMessageW(Item(id), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0); }
bool RadioChecked(int id) { return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

// Sets the list captions to counted phrases built by Plural from the list sizes.
static void ShowCaptions() {
  SetItemText(IDC_STUDENTCAP, Plural(static_cast<int>(StudentList.size()), "student"));
  SetItemText(IDC_EXERCISECAP, Plural(static_cast<int>(ExerciseList.size()), "exercise"));
}

// Gives the highlighted name of list 171, or "" when nothing is highlighted.
static std::string SelectedStudentInList() {
  HWND list = Item(IDC_STUDENTS);
  LRESULT index = SendMessageW(list, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR) return "";
  LRESULT length = SendMessageW(list, LB_GETTEXTLEN, index, 0);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(&text[0]));
  text.resize(static_cast<size_t>(length));
  return Narrow(text);
}

// Redraw is off while the list is refilled, then back on. The list is invalidated so it repaints
// once with the new items.
static void FillList(int id, const std::vector<std::string>& items) {
  HWND list = Item(id);
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  for (const auto& item : items) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

static void ShowStudents() {
  FillList(IDC_STUDENTS, StudentList);
  // After a refill, the shown student is highlighted again by an exact, whole-text search.
  if (OneStudentShown && !SelectedStudent.empty()) {
    LRESULT index = SendMessageW(Item(IDC_STUDENTS), LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                 reinterpret_cast<LPARAM>(Wide(SelectedStudent).c_str()));
    if (index != LB_ERR) SendMessageW(Item(IDC_STUDENTS), LB_SETCURSEL, index, 0);
  }
}

static void ShowExercisesAndState() {
  FillList(IDC_EXERCISES, ExerciseList);
  ShowCaptions();
  SetItemText(IDC_INFO, InfoLine);
  // The radio buttons follow the core's state: "all exercises" when nothing is selected, "one
  // student" when one is shown.
  CheckRadio(CMD_ALLEX, SelectedCount == 0);
  CheckRadio(CMD_SELEX, SelectedCount > 0);
  CheckRadio(CMD_EVERYSTUDENT, !OneStudentShown);
  CheckRadio(CMD_ONESTUDENT, OneStudentShown);
}

void ShowAll() {
  ShowStudents();
  ShowExercisesAndState();
}

void SetInfo(const std::string& text) {
  InfoLine = text;
  SetItemText(IDC_INFO, text);
}

// Radio update for ViewMode.
void UpdateViewRadios(bool studentFile) {
  // Nothing changes when the radios already match, so the info line is not overwritten on repeated
  // views of the same kind.
  if (RadioChecked(CMD_VIEWFILE) == studentFile && RadioChecked(CMD_VIEWCOLL) == !studentFile) return;
  CheckRadio(CMD_VIEWFILE, studentFile);
  CheckRadio(CMD_VIEWCOLL, !studentFile);
  SetItemText(CMD_VIEWFILE, studentFile ? "VIEW" : "view");
  SetItemText(CMD_VIEWCOLL, studentFile ? "view" : "VIEW");
  SetInfo(studentFile ? "Viewing student score file" : "Viewing score collection file");
}

// ---------------------------------------------------------------- collection box

void FillCollectionBox() {
  // The drop-down is refilled only when the name differs from the one it was last filled for.
  if (CollectionName == LastListedName) return;
  HWND box = Item(IDC_COLLECTION);
  SendMessageW(box, CB_RESETCONTENT, 0, 0);
  std::string shown = CloudForm(ExpandCloud(CollectionName));
  // ".qbo" is added when the shown name has no ".QBO" anywhere, compared in upper case.
  if (!shown.empty() && UpperAscii(shown).find(".QBO") == std::string::npos) shown += ".qbo";
  // LastListedName is updated before Pump runs. A message dispatched there that reaches this
  // function again then returns at once.
  LastListedName = CollectionName;
  Pump();
  for (const auto& entry : CollectionChoices(Datapath1, Datapath2))
    SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(entry).c_str()));
  SetWindowTextW(box, Wide(shown).c_str());
}

static void ReadBoxes() {
  StudentSource = ItemText(IDC_SOURCE);
  CollectionName = ItemText(IDC_COLLECTION);
}

bool Validate() {
  ReadBoxes();
  std::string typed = CollectionName;
  bool ok = ValidateCollectionName();
  // A blank typed name forgets the last listed name, so a later name refills the box even if it
  // matches.
  if (typed.find_first_not_of(' ') == std::string::npos) LastListedName = "\x01";
  if (!CollectionName.empty()) FillCollectionBox();
  // Focus moves to the collection box only when validation failed because no collection is named.
  if (!ok && CollectionName.empty()) SetFocus(Item(IDC_COLLECTION));
  return ok;
}

static void LoadAndShow() {
  BusyDisplay(true);
  OneStudentShown = false;
  // The lists load only after the boxes validate. They are redrawn from the core's state either
  // way.
  if (Validate()) LoadLists();
  ShowAll();
  BusyDisplay(false);
}

static void ShowStudent(const std::string& name) {
  // Nothing is shown for an empty name or an empty student list.
  if (name.empty() || StudentList.empty()) return;
  BusyDisplay(true);
  ShowOneStudent(name);
  ShowExercisesAndState();
  BusyDisplay(false);
}

void SelectFirstStudent() {
  if (StudentList.empty()) return;
  SendMessageW(Item(IDC_STUDENTS), LB_SETCURSEL, 0, 0);
  ShowStudent(SelectedStudentInList());
}

// Remembers the highlighted student, reloads in the new view, and then shows that student again if
// the reloaded list still has the name.
static void View(bool studentFile) {
  std::string name = SelectedStudentInList();
  ViewMode = studentFile;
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

static void Reload() {
  std::string name = SelectedStudentInList();
  // With no student highlighted the whole lists reload. Otherwise only that student's scores are
  // refreshed.
  if (name.empty()) LoadAndShow();
  else ShowStudent(name);
}
// ---------------------------------------------------------------- recording

void FoundScoreFolder(const std::string& folder) {
  SetItemText(IDC_SOURCE, folder);
  // The folder is added to the drop-down choices. The box text is set again after adding it.
  SendMessageW(Item(IDC_SOURCE), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(folder).c_str()));
  SetWindowTextW(Item(IDC_SOURCE), Wide(folder).c_str());
  SetItemText(IDC_INFO, InfoLine);
}

void FlashMainWindow() {
  ShowWindow(MainWindow, SW_HIDE);
  ShowWindow(MainWindow, SW_SHOWMINNOACTIVE);
  ShowWindow(MainWindow, SW_SHOWNORMAL);
}

// Declared here because Record turns Autorecord off.
static void SetAutorecord(bool on);

static void Record(int command) {
  if (!Validate()) {
    ShowAll();
    return;
  }
  // Only CMD_RECORD and CMD_AUTORECORD_RUN count as a new recording. They refuse to start during
  // another recording and reset the counters. CMD_RECORD_FOUND records within the current one and
  // keeps its counters.
  const bool top = command == CMD_AUTORECORD_RUN || command == CMD_RECORD;
  if (top) {
    if (BusyRecording) return;
    BusyRecording = true;
    ScoreLinesRead = 0;
    // A manual Record switches Autorecord off.
    if (Autorecord && command == CMD_RECORD) SetAutorecord(false);
    ResetSourceDropDown();
    ScoreFilesFound = 0;
    FoldersSearched = 0;
  }
  RecordingMessage.clear();
  // A source like "E:" is a drive. Its list entry turns lower case afterwards, so Autorecord skips
  // it.
  if (StudentSource.size() == 2 && StudentSource[1] == ':') {
    ViewMode = true;
    UpdateViewRadios(true);
    RecordSourceFiles();
    ShowAll();
    MarkDriveRecorded(StudentSource[0]);
    if (command == CMD_AUTORECORD_RUN) FlashMainWindow();
  } else {
    BusyDisplay(true);
    OneStudentShown = false;
    ViewMode = true;
    UpdateViewRadios(true);
    RecordSourceFiles();
    // The info line left by recording is saved and written back after the lists are redrawn.
    std::string info = InfoLine;
    ShowAll();
    SetInfo(info);
    BusyDisplay(false);
  }
  // Scores came in (from a folder, a drive or a search): the hint asking for a flash drive has
  // served its turn and would only say that something is still missing.
  if (ScoreLinesRead > 0) DropDriveListHints();
  // Showing the first student rewrites InfoLine, so the recording's info line is saved and put
  // back.
  std::string info = InfoLine;
  SelectFirstStudent();
  SetInfo(info);
  // With more than one score file found, the group caption tells the teacher how many the
  // drop-down holds.
  if (ScoreFilesFound > 1) SetItemText(IDC_SOURCEGROUP, "Click down arrow for " + std::to_string(ScoreFilesFound) + " score files");
  if (top) {
    // The busy flag is cleared before the cloud sync, so the timer can start work again.
    BusyRecording = false;
    KeeperCloudSync();
  }
}

static void SetAutorecord(bool on) {
  Autorecord = on;
  CheckRadio(CMD_AUTORECORD, on);
  SetInfo(on ? "Autorecord records scores from all folders of inserted disks" : "Autorecord is now off");
  // Every recording counter starts from zero whenever Autorecord is switched.
  ScoreLinesRead = ScoreFilesFound = FoldersSearched = 0;
}

// One drive per tick: the first one not yet recorded.
static void RunAutorecord() {
  // Returns when every drive is already recorded. Otherwise the drive goes into StudentSource and
  // box 202.
  char letter = FirstUnrecordedDrive();
  if (!letter) return;
  StudentSource = std::string(1, letter) + ":";
  SetItemText(IDC_SOURCE, StudentSource);
  // The recording is posted rather than called, so it runs from the message loop after this timer
  // tick.
  PostMessageW(MainWindow, WM_COMMAND, CMD_AUTORECORD_RUN, 0);
}
// ---------------------------------------------------------------- commands

static void EraseSelectedStudent() {
  std::string name = SelectedStudentInList();
  if (name.empty()) {
    KeeperMessage("Highlight the name of the student whose scores you want to erase.");
    return;
  }
  // The student is erased only when the teacher answers Yes.
  if (KeeperMessage("Do you want to erase the scores of " + name + " from score collection file " +
                        UpperAscii(CollectionPath()) + "?",
                    MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
    return;
  EraseStudent(name);
  LoadAndShow();
}

static void OpenCollection() {
  std::string start = ExpandCloud(ItemText(IDC_COLLECTION));
  size_t slash = start.rfind('\\');
  // The dialog starts in the folder of the box's path, up to its last backslash, or in DataFolder
  // when the path has none.
  start = slash == std::string::npos ? DataFolder : start.substr(0, slash + 1);
  std::string chosen = PickCollectionFile(MainWindow, start);
  if (chosen.empty()) return;
  // The search starts after the first character, and everything after ".qbo" is cut off. A picked
  // file without ".qbo" is ignored.
  size_t ext = UpperAscii(chosen).find(".QBO", 1);
  if (ext == std::string::npos) return;
  chosen = chosen.substr(0, ext + 4);
  std::string rest = chosen.substr(std::min(chosen.size(), DataFolder.size()));
  // A file directly in DataFolder is kept as its bare name. For example, DataFolder "C:\Q\" and
  // "C:\Q\Class.qbo" give "Class.qbo".
  if (UpperAscii(chosen).compare(0, DataFolder.size(), UpperAscii(DataFolder)) == 0 && rest.find('\\') == std::string::npos) {
    CollectionName = rest;
  } else {
    CollectionName = chosen;
    std::string folder = chosen.substr(0, chosen.rfind('\\') + 1);
    // Any other folder is remembered as Datapath2, and saved, unless it is DataFolder or already
    // Datapath2.
    if (UpperAscii(folder) != UpperAscii(DataFolder) && UpperAscii(folder) != UpperAscii(Datapath2)) {
      Datapath2 = folder;
      SetSetting("Datapath2", folder);
    }
  }
  SetItemText(IDC_COLLECTION, CloudForm(CollectionName));
  // Forces the drop-down to refill before the collection is viewed.
  LastListedName = "\x01";
  SendMessageW(MainWindow, WM_COMMAND, CMD_VIEWCOLL, 0);
}

static void SelectCommand() {
  std::vector<std::string> highlighted;
  HWND list = Item(IDC_EXERCISES);
  int count = static_cast<int>(SendMessageW(list, LB_GETSELCOUNT, 0, 0));
  if (count > 0) {
    // At most 1024 highlighted indexes are read. got says how many were actually filled.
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
  // When the selection failed, the collection view is shown again.
  if (SelectExercises(highlighted)) CheckRadio(CMD_SELEX, true);
  else SendMessageW(MainWindow, WM_COMMAND, CMD_VIEWCOLL, 0);
  Reload();
  KeeperCloudSync();
}

static void FocusStep(bool forward) {
  HWND focus = GetFocus();
  HWND students = Item(IDC_STUDENTS), exercises = Item(IDC_EXERCISES);
  HWND source = Item(IDC_SOURCE), collection = Item(IDC_COLLECTION);
  // A combo box's edit child counts as being inside its box, so focus in the edit field is treated
  // as the box itself.
  auto inside = [focus](HWND box) { return focus == box || (focus && GetParent(focus) == box); };
  HWND next;
  // Forward order is students, exercises, folder box, collection box, then back to students.
  // Backward runs the same cycle in reverse.
  if (forward) next = focus == students ? exercises : focus == exercises ? source : inside(source) ? collection : students;
  else next = inside(collection) ? source : inside(source) ? exercises : focus == exercises ? students : collection;
  SetFocus(next);
}

static void BigWindowRestart() {
  BigWindow = !BigWindow;
  UpdateMenuTexts();
  SetSetting("Bigsize", BigWindow ? "1" : "0");
  // The new size is saved first, then this window is destroyed and the program starts again with
  // the same parameters.
  DestroyWindow(MainWindow);
  ShellExecuteW(nullptr, L"open", Wide(ProgramPath).c_str(), Wide(Parameters).c_str(), nullptr, SW_SHOWNORMAL);
}

static void VersionAnswer() {
  HWND asker = FindWindowW(L"Quibbet32kvo", nullptr);
  if (!asker) return;
  wchar_t path[MAX_PATH] = L"";
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  // Three global atoms are posted with command ids 1300 to 1302: the release stamp, the release
  // text and this program's full path.
  PostMessageW(asker, WM_COMMAND, 1300, GlobalAddAtomW(L"" QB_RELEASE_STAMP));
  PostMessageW(asker, WM_COMMAND, 1301, GlobalAddAtomW(L"" QB_RELEASE_TEXT));
  PostMessageW(asker, WM_COMMAND, 1302, GlobalAddAtomW(path));
}

static void DeleteKey() {
  // In the student list, Delete erases the highlighted student.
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

static void OnCommand(int id, int code) {
  // Service commands are tried first and handled there.
  if (OnServiceCommand(id)) return;
  switch (id) {
    case CMD_ENTER:
      // Enter views the student file or the collection, depending on which box had the focus last.
      if (FocusBox == IDC_SOURCE) PostMessageW(MainWindow, WM_COMMAND, CMD_VIEWFILE, 0);
      if (FocusBox == IDC_COLLECTION) PostMessageW(MainWindow, WM_COMMAND, CMD_VIEWCOLL, 0);
      break;
    case CMD_CANCEL:
    case CMD_EXIT: DestroyWindow(MainWindow); break;
    case CMD_FOCUSBACK: FocusStep(false); break;
    case CMD_FOCUSFORWARD: FocusStep(true); break;
    case CMD_PRINT:
      if (ExerciseList.empty()) KeeperMessage("I have nothing to make a document about.");
      else RunReportDialog(MainWindow);
      break;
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
        // The caret index is the entry just clicked in the multi-select list. Its code is
        // explained on the info line.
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
      // A single click takes the drive. A double click on a drive entry also records it.
      if (code == LBN_DBLCLK && TakeSelectedDrive()) PostMessageW(MainWindow, WM_COMMAND, CMD_RECORD, 0);
      break;
    case IDC_SOURCE:
      // Coming into the folder box selects the whole path, so that what the teacher types
      // replaces it instead of mixing with it (posted: a click places the caret first).
      if (code == CBN_SETFOCUS)
        PostMessageW(Item(IDC_SOURCE), CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
      // Typing also marks the folder box as focused, so Enter views its text.
      if (code == CBN_SETFOCUS || code == CBN_EDITUPDATE) FocusBox = IDC_SOURCE;
      if (code == CBN_KILLFOCUS) FocusBox = 0;
      if (code == CBN_CLOSEUP) PostMessageW(MainWindow, WM_COMMAND, CMD_VIEWFILE, 0);
      break;
    case IDC_COLLECTION:
      // Choosing or typing in the collection box marks it changed. Leaving the box after a change
      // posts a view, and so does closing the drop-down with text in the box.
      if (code == CBN_SELCHANGE) CollectionChanged = true;
      if (code == CBN_SETFOCUS) FocusBox = IDC_COLLECTION;
      if (code == CBN_KILLFOCUS && CollectionChanged) {
        FocusBox = 0;
        CollectionChanged = false;
        PostMessageW(MainWindow, WM_COMMAND, CMD_VIEWCOLL, 0);
      }
      if (code == CBN_EDITUPDATE) {
        CollectionChanged = true;
        FocusBox = IDC_COLLECTION;
      }
      if (code == CBN_CLOSEUP && GetWindowTextLengthW(Item(IDC_COLLECTION)) > 0)
        PostMessageW(MainWindow, WM_COMMAND, CMD_VIEWCOLL, 0);
      break;
    case CMD_RUNTUTOR:
      ShellExecuteW(MainWindow, L"open", Wide(ProgramFolder + "Quibbet.exe").c_str(), Wide(Parameters).c_str(),
                    Wide(ProgramFolder).c_str(), SW_SHOWNORMAL);
      break;
    case CMD_AUTORECORD_RUN:
    case CMD_RECORD_FOUND:
    case CMD_RECORD: Record(id); break;
    case CMD_BROWSE: {
      std::string path = BrowseForScoreFolder(MainWindow);
      if (path.empty()) break;
      // When the picked path contains "Score.qb", its last 9 characters are cut off. This drops a
      // trailing "\Score.qb", so the box holds the folder.
      if (UpperAscii(path).find("SCORE.QB") != std::string::npos && path.size() >= 9) path.resize(path.size() - 9);
      SetItemText(IDC_SOURCE, path);
      // The new folder is viewed at once only when the student-file view is checked.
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
      // The student highlight is cleared before the lists reload.
      SendMessageW(Item(IDC_STUDENTS), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
      LoadAndShow();
      break;
    case CMD_ONESTUDENT:
      // Clicking the one-student radio when it is already checked does nothing. A lone student is
      // shown directly; otherwise the teacher is asked to click a name.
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

static void OnDestroy() {
  KillTimer(MainWindow, kTimerId);
  // The box texts and the all-exercises choice are saved for the next start. The collection name
  // is saved in cloud form.
  SetSetting("Student disk", ItemText(IDC_SOURCE));
  SetSetting("QB Data file", CloudForm(ExpandCloud(ItemText(IDC_COLLECTION))));
  SetSetting("All", SelectedCount == 0 ? "1" : "0");
  DeleteObject(MainBrush);
  DeleteObject(DialogBrush);
  MainBrush = DialogBrush = nullptr;
  // A last cloud sync runs before the quit message is posted.
  KeeperCloudSync();
  PostQuitMessage(0);
}

static void OnTimer() {
  CloseAutoPlayWindows();
  DropVanishedDrives();
  // The clipboard is scanned only when no recording is running. When a block was recorded the tick
  // ends, and Autorecord waits until the next one.
  if (!BusyRecording && ScanClipboard()) return;
  if (Autorecord && !BusyRecording) RunAutorecord();
}

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The check on message keeps a zero result from AutoPlayQueryMessage from matching. Returning 1
  // answers the query.
  if (message == AutoPlayQueryMessage() && message) return 1;  // refuse AutoPlay
  switch (message) {
    case WM_ACTIVATE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ACTIVATEAPP:
      CloseAutoPlayWindows();
      break;
    case WM_ERASEBKGND: {
      RECT rc;
      GetClientRect(window, &rc);
      FillRect(reinterpret_cast<HDC>(wParam), &rc, MainBrush);
      return 1;
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      // Light green background and navy text for the dialog, its statics and buttons. The returned
      // main brush paints behind them.
      SetBkColor(reinterpret_cast<HDC>(wParam), RGB(170, 255, 170));
      SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 128));
      return reinterpret_cast<LRESULT>(MainBrush);
    case WM_TIMER:
      if (wParam == kTimerId) OnTimer();
      return 0;
    case WM_MENUSELECT: {
      UINT item = LOWORD(wParam), flags = HIWORD(wParam);
      // With flags 0xFFFF and no menu handle, the menu has closed, and default handling follows.
      if (flags == 0xFFFF && !lParam) break;
      // While a menu item is highlighted, the caption shows its hint.
      if (flags & MF_SYSMENU) SetCaption(" System menu");
      else if (flags & MF_SEPARATOR) SetCaption(kKeeperTitle);
      else SetCaption(" " + Hint(static_cast<int>(item)));
      return 0;
    }
    case WM_EXITMENULOOP: SetCaption(kKeeperTitle); return 0;
    case WM_MEASUREITEM: {
      auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (item->CtlType != ODT_MENU || item->itemID != CMD_SPACER) break;
      // Only the spacer item is drawn by this window. It is 24 wide and one menu bar high and is
      // painted in the plain menu colour.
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
      OnDeviceChange(wParam, lParam);
      return TRUE;
    case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return 0;
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    default: break;
  }
  // The main window is a dialog class, so unhandled messages go to the default dialog procedure.
  return DefDlgProcW(window, message, wParam, lParam);
}
int KeeperMessage(const std::string& text, UINT flags) {
  return MessageBoxW(MainWindow, Wide(text).c_str(), Wide(kKeeperTitle).c_str(), flags);
}

// The settings file is loaded on every call. A missing key gives the fallback.
std::string GetSetting(const std::string& key, const std::string& fallback) {
  IniFile f;
  f.Load(SettingsPath());
  return f.Get("Tallybet", key, fallback);
}

// Each call loads the whole file, changes one key and saves the whole file again.
void SetSetting(const std::string& key, const std::string& value) {
  IniFile f;
  f.Load(SettingsPath());
  f.Set("Tallybet", key, value);
  f.Save(SettingsPath());
}

INT_PTR ColourDialogControl(HDC dc) {
  // Pink background and navy text for the other dialogs' controls, with their brush returned.
  SetBkColor(dc, RGB(255, 204, 255));
  SetTextColor(dc, RGB(0, 0, 128));
  return reinterpret_cast<INT_PTR>(DialogBrush);
}

}  // namespace qb
