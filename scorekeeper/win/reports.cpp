// Tallybet's reports: the expected-level dialog, the report preview with printing, and the CSV
// export of the listed scores.
#include <windows.h>
#include <commdlg.h>
#include <shellapi.h>

#include <ctime>

#include "resources/tallybet/resource.h"
#include "scorekeeper/core/keeper.h"
#include "shared/core/files.h"
#include "scorekeeper/win/keeperwin.h"
#include "shared/win/services.h"
#include "shared/win/uprint.h"

namespace qb {

namespace {

// Provides the expected-level dialog, the on-screen report preview with printing, and the CSV
// export. RunLevelDialog and RunReportDialog each pass a small struct on the stack to
// DialogBoxParamW; the dialog procedure stores its pointer in DWLP_USER on WM_INITDIALOG and reads
// it back on each later message. The level dialog changes the shared ExpectedLevel and the saved
// "Expected" setting only on OK. The report dialog builds the report text for today's date into an
// edit control and prints it through the Uprint routines, and ExportCsv writes BuildCsv's text to
// a file the user picks.
const char kLevelHelp[] =
    "How does this work?\r\n\r\nI expect my students to do the assigned Quibbet exercises at a level of 7. Students then "
    "get a bonus or penalty added to the corresponding written test, depending on their Quibbet exercise scores. Let's "
    "say that their average level (dropping fractions) is N. Then they get a +1 bonus for each number N is above 7; so "
    "they get a +2 bonus if N=9 (they do everything at level 9). They get a -1 penalty for each number N is below 7; so "
    "they get a -3 penalty if N=4. If you, as a teacher, want to use this approach, then you can here set the expected "
    "level to different values; then the program will calculate the bonus or penalty.";

// The level picked so far; it differs from ExpectedLevel until OK is pressed.
struct LevelData { int Level; };

INT_PTR CALLBACK LevelProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* data = reinterpret_cast<LevelData*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      data = reinterpret_cast<LevelData*>(lParam);
      CenterDialog(dialog);
      // Any stored level outside 0 to 9 is reset to 7 before it selects a button.
      if (ExpectedLevel < 0 || ExpectedLevel > 9) ExpectedLevel = 7;
      data->Level = ExpectedLevel;
      // The ten radio buttons are taken to have consecutive ids, so button IDC_LEVEL0 + n stands
      // for level n.
      CheckRadioButton(dialog, IDC_LEVEL0, IDC_LEVEL0 + 9, IDC_LEVEL0 + ExpectedLevel);
      SetDlgItemTextW(dialog, IDC_LEVELTXT, Wide(kLevelHelp).c_str());
      return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: return ColourDialogControl(reinterpret_cast<HDC>(wParam));
    case WM_COMMAND: {
      int id = LOWORD(wParam);
      // Clicking a radio button only records its level; Cancel then leaves ExpectedLevel and the
      // setting unchanged.
      if (id >= IDC_LEVEL0 && id <= IDC_LEVEL0 + 9) data->Level = id - IDC_LEVEL0;
      if (id == IDOK) {
        ExpectedLevel = data->Level;
        SetSetting("Expected", std::to_string(ExpectedLevel));
        EndDialog(dialog, IDOK);
      }
      if (id == IDCANCEL) EndDialog(dialog, IDCANCEL);
      return TRUE;
    }
    default: return FALSE;
  }
}

// The preview font, created in WM_INITDIALOG and deleted when the dialog closes through a
// successful print or Cancel.
struct ReportData { HFONT Font; };

INT_PTR CALLBACK ReportProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* data = reinterpret_cast<ReportData*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      data = reinterpret_cast<ReportData*>(lParam);
      // The preview opens at three fifths of the screen's width and height and is then centred.
      int w = GetSystemMetrics(SM_CXSCREEN) * 3 / 5, h = GetSystemMetrics(SM_CYSCREEN) * 3 / 5;
      SetWindowPos(dialog, nullptr, 0, 0, w, h, SWP_NOZORDER | SWP_NOMOVE);
      CenterDialog(dialog);
      HDC screen = GetDC(nullptr);
      int dpi = GetDeviceCaps(screen, LOGPIXELSY);
      ReleaseDC(nullptr, screen);
      // A negative height asks for a 10-point character height: at 96 dpi, MulDiv(10, 96, 72)
      // gives 13, so the height is -13 pixels.
      data->Font = CreateFontW(-MulDiv(10, dpi, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, FIXED_PITCH,
                               L"Bitstream Vera Sans Mono");
      HWND edit = GetDlgItem(dialog, IDC_REPORT);
      SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(data->Font), TRUE);
      std::time_t now = std::time(nullptr);
      std::tm local{};
      localtime_s(&local, &now);
      BusyDisplay(true);
      // The date is passed as day, month 1 to 12 and four-digit year, converted from the
      // zero-based month and years since 1900 in std::tm.
      std::string text = BuildReport({local.tm_mday, local.tm_mon + 1, local.tm_year + 1900});
      BusyDisplay(false);
      SetWindowTextW(edit, Wide(text).c_str());
      UprintLargestSize = 10;
      RECT rc;
      GetClientRect(dialog, &rc);
      // The edit control starts 4 pixels in from the left and runs 4 pixels past the bottom of the
      // client area; WM_SIZE repeats this layout.
      MoveWindow(edit, 4, 0, rc.right - 4, rc.bottom + 4, TRUE);
      SetFocus(edit);
      SendMessageW(edit, EM_SETSEL, 0, 0);
      HideCaret(edit);
      // FALSE because focus was already set to the edit control, whose caret is hidden and
      // selection placed at the start.
      return FALSE;
    }
    case WM_SIZE: {
      HWND edit = GetDlgItem(dialog, IDC_REPORT);
      MoveWindow(edit, 4, 0, LOWORD(lParam) - 4, HIWORD(lParam) + 4, TRUE);
      return TRUE;
    }
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC: return ColourDialogControl(reinterpret_cast<HDC>(wParam));
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case CMD_RPRINT:
          if (UprintEditControl(GetDlgItem(dialog, IDC_REPORT), dialog, L"Tallybet", L"Bitstream Vera Sans Mono")) {
            DeleteObject(data->Font);
            EndDialog(dialog, IDOK);
          } else if (UprintErrorFlag == 1) {
            MessageBoxW(dialog, L"Printing error!", L"Tallybet", MB_OK);
          }
          return TRUE;
        case CMD_RVIEW:
          // Opens the data folder in the file browser; the dialog stays open.
          ShellExecuteW(dialog, L"explore", Wide(DataFolder).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
          return TRUE;
        case IDCANCEL:
          DeleteObject(data->Font);
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        default: return FALSE;
      }
    default: return FALSE;
  }
}

}  // namespace

void RunLevelDialog(HWND owner) {
  // The starting value is overwritten in WM_INITDIALOG after ExpectedLevel is checked for range.
  LevelData data{ExpectedLevel};
  DialogBoxParamW(KeeperInstance, L"SCORING", owner, LevelProc, reinterpret_cast<LPARAM>(&data));
}

void RunReportDialog(HWND owner) {
  ReportData data{nullptr};
  DialogBoxParamW(KeeperInstance, L"SCREEN", owner, ReportProc, reinterpret_cast<LPARAM>(&data));
}

void ExportCsv(HWND owner) {
  // With no exercises listed there is nothing to export, so only a message is shown.
  if (ExerciseList.empty()) {
    KeeperMessage("I have nothing to make a document about.");
    return;
  }
  // The dialog opens in the data folder with "scores.csv" as the suggested name, and .csv is added
  // when the user types a name without an extension.
  wchar_t file[MAX_PATH] = L"scores.csv";
  std::wstring folder = Wide(DataFolder);
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  // Each filter string ends in a null, and the literal's own terminator supplies the second null
  // that ends the list.
  ofn.lpstrFilter = L"CSV files (*.csv)\0*.csv\0All files\0*.*\0";
  ofn.lpstrFile = file;
  ofn.nMaxFile = MAX_PATH;
  ofn.lpstrInitialDir = folder.c_str();
  ofn.lpstrDefExt = L"csv";
  ofn.lpstrTitle = L"Export the listed scores as a CSV file";
  ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST;
  // A cancelled dialog returns without a message.
  if (!GetSaveFileNameW(&ofn)) return;
  std::string path = Narrow(file);
  if (!WriteFileBytes(path, BuildCsv())) {
    KeeperMessage("I couldn't write the file " + path + ".");
    return;
  }
  // The status line counts one student when a single student is shown, otherwise every student in
  // StudentList.
  InfoLine = "Exported " + Plural(static_cast<int>(OneStudentShown ? 1 : StudentList.size()), "student") + " to " + path;
}

}  // namespace qb
