// Tallybet's menus and hints: the help balloons, the menu texts and pictures, and the help page.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "resources/tallybet/resource.h"
#include "scorekeeper/core/keeper.h"
#include "scorekeeper/win/keeperwin.h"
#include "shared/core/files.h"

namespace qb {

namespace {

// Supplies the help-balloon texts, the menu labels and pictures, and the help page for Tallybet's
// main window. HintFor maps a menu or control id to its text, folding ids above 1000 down by 1000,
// and Hint adds a placeholder for ids with no text. BuildBalloons feeds those texts to the shared
// Tooltip window, first for each menu-bar entry by rectangle and then for each id in kHintControls
// by window handle. SetUpMenu adds the pictures and bar buttons once and then calls
// UpdateMenuTexts, which keeps the toggle labels and check marks in step with Balloons, BigWindow
// and CloudSync. ShowHelp writes the embedded help page to disk when needed and opens it.
const char* HintFor(int id) {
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

// Controls that get a balloon tied to their window rather than to a rectangle; BuildBalloons adds
// one tool per entry, in this order.
const int kHintControls[15] = {171, 172, 173, 305, 403, 404, 405, 406, 401, 402, 500, 306, 350, 202, 203};

// Gives the window a balloon should attach to: for IDC_SOURCE and IDC_COLLECTION it is the child
// window of class "Edit" when one exists, and for every other id (or if no such child is found)
// the control from Item itself.
HWND ToolWindow(int id) {
  HWND control = Item(id);
  if (id == IDC_SOURCE || id == IDC_COLLECTION) {
    HWND edit = FindWindowExW(control, nullptr, L"Edit", nullptr);
    if (edit) return edit;
  }
  return control;
}

}  // namespace

std::string Hint(int id) {
  const char* hint = HintFor(id);
  // Ids with no text get a placeholder built from the folded id, so 1007 gives "Put info about
  // item 7".
  return hint ? hint : "Put info about item " + std::to_string(id > 1000 ? id - 1000 : id);
}

void BuildBalloons() {
  if (!Tooltip) return;
  // Existing tools are removed back to front on every call, so the balloons can be rebuilt after a
  // toggle or a window change without piling up duplicates.
  int count = static_cast<int>(SendMessageW(Tooltip, TTM_GETTOOLCOUNT, 0, 0));
  for (int i = count - 1; i >= 0; --i) {
    TOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    if (SendMessageW(Tooltip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&ti))) SendMessageW(Tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
  }
  // With balloons turned off the tooltip is left with no tools at all.
  if (!Balloons) return;
  // Holds the wide strings whose buffers are handed to the tooltip; it is static so the strings
  // outlive this call and is emptied at the start of each rebuild.
  static std::vector<std::wstring> texts;
  texts.clear();
  texts.reserve(40);
  HMENU menu = GetMenu(MainWindow);
  int items = GetMenuItemCount(menu);
  int captionHeight = GetSystemMetrics(SM_CYCAPTION), menuHeight = GetSystemMetrics(SM_CYMENU);
  for (int pos = 0; pos < items; ++pos) {
    // A pop-up entry on the bar is identified by its position, so File, Tools and Help become 0, 1
    // and 2 and pick up those hints; any other bar item uses its command id.
    int id = GetSubMenu(menu, pos) ? pos : static_cast<int>(GetMenuItemID(menu, pos));
    // Ids of 2000 or more and the negative value GetMenuItemID gives on failure get no balloon.
    if (id >= 2000 || id < 0) continue;
    std::string hint = Hint(id);
    // An item whose hint is the program title gets no balloon.
    if (hint == kKeeperTitle) continue;
    RECT rc;
    if (!GetMenuItemRect(MainWindow, menu, pos, &rc)) continue;
    // The item rectangle arrives in screen coordinates and is mapped into the main window's client
    // area, where the tool rectangle is measured.
    MapWindowPoints(nullptr, MainWindow, reinterpret_cast<POINT*>(&rc), 2);
    if (!RunningOnWindows) {
      // Off Windows the rectangle is shifted up: the top by the caption and menu heights together,
      // the bottom by the caption height only.
      rc.top -= captionHeight + menuHeight;
      rc.bottom -= captionHeight;
    }
    texts.push_back(Wide(hint));
    TOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    ti.uFlags = TTF_SUBCLASS | TTF_TRANSPARENT;
    ti.hwnd = MainWindow;
    // Menu tools are told apart by 5000 plus their bar position, which keeps them clear of the
    // window-handle ids used below.
    ti.uId = 5000 + pos;
    ti.rect = rc;
    ti.lpszText = &texts.back()[0];
    SendMessageW(Tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
  }
  for (int id : kHintControls) {
    texts.push_back(Wide(Hint(id)));
    TOOLINFOW ti{};
    ti.cbSize = sizeof ti;
    // TTF_IDISHWND makes uId the control's window handle, so the balloon follows the control
    // wherever it sits, with no rectangle to maintain.
    ti.uFlags = TTF_SUBCLASS | TTF_TRANSPARENT | TTF_IDISHWND;
    ti.hwnd = MainWindow;
    ti.uId = reinterpret_cast<UINT_PTR>(ToolWindow(id));
    ti.lpszText = &texts.back()[0];
    SendMessageW(Tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    // Caps balloon width at 250 pixels so long hints wrap, and shows balloons 200 ms after the
    // pointer arrives.
    SendMessageW(Tooltip, TTM_SETMAXTIPWIDTH, 0, 250);
    SendMessageW(Tooltip, TTM_SETDELAYTIME, TTDT_INITIAL, 200);
  }
}

// Refreshes the two toggle labels with their on/off state and the check marks for all three
// settings; the cloud entry keeps its label and only changes its check.
void UpdateMenuTexts() {
  HMENU menu = GetMenu(MainWindow);
  ModifyMenuW(menu, CMD_BALLOONS, MF_BYCOMMAND | MF_STRING, CMD_BALLOONS, Balloons ? L"&Help balloons: on" : L"&Help balloons: off");
  CheckMenuItem(menu, CMD_BALLOONS, MF_BYCOMMAND | (Balloons ? MF_CHECKED : MF_UNCHECKED));
  ModifyMenuW(menu, CMD_BIGWINDOW, MF_BYCOMMAND | MF_STRING, CMD_BIGWINDOW, BigWindow ? L"&Big window: on" : L"&Big window: off");
  CheckMenuItem(menu, CMD_BIGWINDOW, MF_BYCOMMAND | (BigWindow ? MF_CHECKED : MF_UNCHECKED));
  CheckMenuItem(menu, CMD_CLOUD, MF_BYCOMMAND | (CloudSync ? MF_CHECKED : MF_UNCHECKED));
  // Redraws the bar so the changed items show at once.
  DrawMenuBar(MainWindow);
}

void SetUpMenu() {
  HMENU menu = GetMenu(MainWindow);
  // Check-mark pictures (the same for checked and unchecked), larger with large check marks.
  const std::wstring markSuffix = GetSystemMetrics(SM_CYMENUCHECK) > 15 ? L"16" : L"";
  auto markPicture = [&](int id, const wchar_t* name) {
    HBITMAP bitmap = LoadBitmapW(KeeperInstance, (name + markSuffix).c_str());
    // A picture missing from the resources leaves that item unchanged.
    if (bitmap) SetMenuItemBitmaps(menu, id, MF_BYCOMMAND, bitmap, bitmap);
  };
  markPicture(CMD_PRINT, L"PRINT");
  markPicture(CMD_EXIT, L"EXIT");
  markPicture(CMD_LEVEL, L"LEVEL");
  markPicture(CMD_UPDATE, L"UPDATE");
  markPicture(CMD_HELP, L"HELPMARK");  // "HELP" is a resource-script keyword
  markPicture(CMD_ABOUT, L"ABOUT");
  const int barHeight = GetSystemMetrics(SM_CYMENU);
  // Bar buttons come in three sizes chosen from the menu-bar height: over 23 gives "25", 20 to 23
  // gives "20", less gives none; a height of 22 thus loads "PRINTT20".
  const std::wstring barSuffix = barHeight > 23 ? L"25" : barHeight > 19 ? L"20" : L"";
  auto barButton = [&](int id, const wchar_t* name) {
    if (HBITMAP bitmap = LoadBitmapW(KeeperInstance, (name + barSuffix).c_str()))
      AppendMenuW(menu, MF_BITMAP, id, reinterpret_cast<LPCWSTR>(bitmap));
  };
  // An owner-drawn spacer goes on the bar before the picture buttons, which follow in the order
  // print, Quibbet (when present) and help.
  AppendMenuW(menu, MF_OWNERDRAW, CMD_SPACER, nullptr);
  barButton(CMD_PRINT, L"PRINTT");
  // The Quibbet entry, its picture and its bar button appear only when Quibbet.exe exists in the
  // program folder; the Tools menu is taken to be the second bar entry.
  if (IsFile(ProgramFolder + "Quibbet.exe")) {
    HMENU tools = GetSubMenu(menu, 1);
    AppendMenuW(tools, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(tools, MF_STRING, CMD_RUNTUTOR, L"&Run Quibbet");
    markPicture(CMD_RUNTUTOR, L"QB");
    barButton(CMD_RUNTUTOR, L"QBC");
  }
  barButton(CMD_HELP, L"HELPP");
  // Sets the initial toggle labels and checks from the current settings.
  UpdateMenuTexts();
}

void ShowHelp() {
  SetCursor(LoadCursor(nullptr, IDC_WAIT));
  std::string docs = DataFolder + "Docs\\";
  // Makes sure the Docs folder exists; a failure because it already exists is harmless here.
  CreateDirectoryW(Wide(docs).c_str(), nullptr);
  std::string page = docs + "ZelkHelp.htm";
  bool write = true;
  WIN32_FILE_ATTRIBUTE_DATA pageInfo, programInfo;
  // The page is kept only when both timestamps can be read and the program's last write time is
  // earlier than the page's; otherwise the copy embedded in the program is written out again.
  if (GetFileAttributesExW(Wide(page).c_str(), GetFileExInfoStandard, &pageInfo) &&
      GetFileAttributesExW(Wide(ProgramPath).c_str(), GetFileExInfoStandard, &programInfo) &&
      CompareFileTime(&programInfo.ftLastWriteTime, &pageInfo.ftLastWriteTime) < 0)
    write = false;
  if (write) {
    HRSRC res = FindResourceW(KeeperInstance, L"HELPHTM", RT_HTML);
    if (res) {
      const char* bytes = static_cast<const char*>(LockResource(LoadResource(KeeperInstance, res)));
      WriteFileBytes(page, std::string(bytes, SizeofResource(KeeperInstance, res)));
      // Waits half a second after writing before the page is opened.
      Sleep(500);
    }
  }
  // The page is opened by its bare name with Docs as the working folder, so the default handler
  // for .htm files shows it.
  HINSTANCE result = ShellExecuteW(MainWindow, L"open", L"ZelkHelp.htm", nullptr, Wide(docs).c_str(), SW_SHOWNORMAL);
  SetCursor(LoadCursor(nullptr, IDC_ARROW));
  // ShellExecuteW signals failure with a value of 32 or less.
  if (reinterpret_cast<INT_PTR>(result) <= 32) KeeperMessage("I couldn't open the help page " + page + ".");
}

}  // namespace qb
