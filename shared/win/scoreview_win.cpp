// The tutor's score view ("VIEW", and "VIEW2" when started with a score file), its e-mail score
// block, and the "SCREEN" capture dialog.
#include "resources/shared/services.h"
#include "shared/core/capture.h"
#include "shared/core/cloud.h"
#include "shared/core/scoreblock.h"
#include "shared/win/services.h"
#include "shared/win/uprint.h"

#include <fstream>

namespace qb {

namespace {

// Id of the 100 ms timer that ViewProc starts in WM_INITDIALOG to poll the edit control's
// selection and kills in WM_DESTROY.
constexpr UINT_PTR kViewTimer = 1;

// State of the one open score view, shared by ViewProc, ScoreEditProc and Explain; ShowScoreView
// resets it before and after the modal dialog, so Student points at the caller's data only while
// the dialog runs.
struct ViewData {
  const StudentInfo* Student = nullptr;
  bool ViewerOnly = false;
  WNDPROC OldEditProc = nullptr;
  // The last selection the timer saw, so Explain runs only when the selection actually changes.
  DWORD LastSelStart = 0, LastSelEnd = 0;
  int After = 0;  // what to do once the dialog is closed
};
ViewData View;

// Values of ViewData::After; ShowScoreView acts on them only after DialogBoxParamW has returned,
// so the copy dialog or the desktop copy never runs while the view is still open.
enum { kAfterNothing, kAfterCopyDialog, kAfterDesktop, kAfterEmail };

std::wstring ScoreFile() { return Services.DataFolder + L"Score.qb"; }

// Hands the text over as CF_UNICODETEXT including its terminating null. On success the clipboard
// owns the memory, so it is freed here only when SetClipboardData fails. Returns false when the
// clipboard cannot be opened or the allocation fails.
bool PutOnClipboard(HWND owner, const std::wstring& text) {
  if (!OpenClipboard(owner)) return false;
  EmptyClipboard();
  size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, bytes);
  bool ok = false;
  if (mem) {
    void* p = GlobalLock(mem);
    memcpy(p, text.c_str(), bytes);
    GlobalUnlock(mem);
    ok = SetClipboardData(CF_UNICODETEXT, mem) != nullptr;
    if (!ok) GlobalFree(mem);
  }
  CloseClipboard();
  return ok;
}

// The local date, formatted by BlockDate, that BuildScoreBlock puts into the e-mail block.
std::string Today() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  return BlockDate(st.wYear, st.wMonth, st.wDay);
}

// Paste to e-mail: the block goes to the clipboard, owned by the tutor's main window so that a
// running Tallybet leaves it there; then the student is told what to do with it.
void PasteToEmail(HWND dialog) {
  std::string bytes;
  bool ok = ReadFileBytes(fs::path(ScoreFile()), bytes);
  // An unreadable or empty score file, or one of kScoreBlockMaxFile bytes or more, gives an error
  // and leaves the dialog open.
  if (!ok || bytes.empty() || bytes.size() >= kScoreBlockMaxFile) {
    ServiceMessage("Error reading file", MB_OK | MB_ICONEXCLAMATION, dialog);
    return;
  }
  const StudentInfo& s = *View.Student;
  std::string block = BuildScoreBlock(s.First, s.Last, Today(), bytes);
  PutOnClipboard(Services.Main ? Services.Main : dialog, Wide(block));
  // The dialog closes before the instructions appear, so ServiceMessage finds the owner itself:
  // the active window, else the main window.
  EndDialog(dialog, IDOK);
  // Answering No writes the same block to a text file on the desktop as the alternative way to
  // send it.
  if (ServiceMessage(EmailInstructions(), MB_YESNO | MB_ICONQUESTION) == IDNO) {
    const std::wstring name = L"Paste scores into e-mail.txt";
    if (!WriteFileReplacing(fs::path(DesktopFolder() + L"\\" + name), block)) {
      ServiceMessage("Sorry, I tried an alternative but it didn't work", MB_OK | MB_ICONEXCLAMATION);
    } else {
      ServiceMessage(std::string("I put the score data into a file called ") + "\"" + Narrow(name) + "\"" +
                         " on your desktop. " + "Try opening this file, highlighting all the text, copying it, " +
                         "and then pasting it into your e-mail.",
                     MB_OK | MB_ICONINFORMATION);
    }
  }
}

// Runs only after the view has closed (kAfterDesktop). Because CopyFileW is told not to fail on an
// existing file, it overwrites any Score.qb already on the desktop.
void CopyToDesktop() {
  DWORD attr = GetFileAttributesW(ScoreFile().c_str());
  // A missing path and a folder named Score.qb both count as not found.
  if (attr == INVALID_FILE_ATTRIBUTES || (attr & FILE_ATTRIBUTE_DIRECTORY)) {
    ServiceMessage("Sorry, I can't find any Score.qb file!", MB_OK | MB_ICONEXCLAMATION);
  } else if (CopyFileW(ScoreFile().c_str(), (DesktopFolder() + L"\\Score.qb").c_str(), FALSE)) {
    ServiceMessage("I copied the Score.qb file to your desktop.\nNow you can drag drag it from there to a flash\n"
                   "drive, so your teacher can see your scores.",
                   MB_OK | MB_ICONINFORMATION);
  } else {
    ServiceMessage("Error in copying Score.qb file!", MB_OK | MB_ICONEXCLAMATION);
  }
}

// Looks the selected text up in the student's exercise catalogue. When ExplainExercise returns "",
// nothing changes, so a stray selection leaves the last explanation in place.
void Explain(HWND dialog, const std::wstring& selection) {
  std::string caption = ExplainExercise(Narrow(selection), View.Student->Codes, View.Student->Titles);
  if (caption.empty()) return;
  SetWindowTextW(dialog, Wide(caption).c_str());
  // The explanation shows where the student clicked too, not only in the title bar.
  std::string code = Narrow(selection);
  // Trims spaces, tabs and line breaks from both ends: " 3B\r\n" becomes "3B"; an all-blank
  // selection becomes "", and e is not used.
  size_t b = code.find_first_not_of(" \t\r\n");
  size_t e = code.find_last_not_of(" \t\r\n");
  code = b == std::string::npos ? std::string() : code.substr(b, e - b + 1);
  SetDlgItemTextW(dialog, IDC_VIEW_EXPLAIN, Wide(code + ":  " + caption).c_str());
}

// Subclass procedure for the score text. A WM_COPY first offers the e-mail paste: Yes posts the
// e-mail button's command to the dialog and swallows the copy, while No lets the edit control copy
// as usual.
LRESULT CALLBACK ScoreEditProc(HWND edit, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COPY) {
    HWND dialog = GetParent(edit);
    int answer = ServiceMessage(
        "Do you want to paste scores to an e-mail for your teacher?\n\nIt's better just to click the PASTE TO E-MAIL "
        "button.",
        MB_YESNO | MB_ICONQUESTION, dialog);
    if (answer == IDYES) {
      // Posted rather than sent, so PasteToEmail, which ends the dialog, runs only after this edit
      // procedure has returned.
      PostMessageW(dialog, WM_COMMAND, IDC_VIEW_EMAIL, 0);
      return 0;
    }
  }
  return CallWindowProcW(View.OldEditProc, edit, msg, wParam, lParam);
}

INT_PTR CALLBACK ViewProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_INITDIALOG: {
      CenterDialog(dialog);
      HWND edit = GetDlgItem(dialog, IDC_SVC_TEXT);
      // The previous procedure is kept in View so that ScoreEditProc can pass every other message
      // on to it.
      View.OldEditProc =
          reinterpret_cast<WNDPROC>(SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ScoreEditProc)));
      const StudentInfo& s = *View.Student;
      SetDlgItemTextW(dialog, IDC_VIEW_NAME, Wide(ViewNameLine(s.First, s.Last)).c_str());
      std::string text;
      ReadFileBytes(fs::path(ScoreFile()), text);
      // BuildScoreView yields both the full text for the edit control and the Best entries listed
      // in IDC_VIEW_LIST.
      ScoreView view = BuildScoreView(text, s.First, s.Last, s.Codes);
      if (HWND list = GetDlgItem(dialog, IDC_VIEW_LIST))
        for (const std::string& e : view.Best) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(e).c_str()));
      SetWindowTextW(edit, Wide(view.Text).c_str());
      View.LastSelStart = View.LastSelEnd = 0;
      SetTimer(dialog, kViewTimer, 100, nullptr);
      // The focus starts on the e-mail button, so the text is not shown all selected.
      SetFocus(GetDlgItem(dialog, IDC_VIEW_EMAIL));
      // Returns FALSE because focus was set here; TRUE would let the dialog manager move focus to
      // its default control.
      return FALSE;
    }
    // Polls the selection rather than reacting to edit notifications. A changed, non-empty
    // selection shorter than 200 characters is explained; for example, selecting from 40 to 43
    // passes those 3 characters to Explain.
    case WM_TIMER: {
      DWORD start = 0, end = 0;
      SendDlgItemMessageW(dialog, IDC_SVC_TEXT, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
      if (start != View.LastSelStart || end != View.LastSelEnd) {
        View.LastSelStart = start;
        View.LastSelEnd = end;
        if (end > start && end - start < 200) {
          int n = GetWindowTextLengthW(GetDlgItem(dialog, IDC_SVC_TEXT));
          // Reads the whole text with room for the terminating null, then checks end against the
          // length so that substr stays inside the text.
          std::wstring all(static_cast<size_t>(n) + 1, L'\0');
          GetDlgItemTextW(dialog, IDC_SVC_TEXT, all.data(), n + 1);
          if (end <= static_cast<DWORD>(n)) Explain(dialog, all.substr(start, end - start));
        }
      }
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_VIEW_LIST:
          if (HIWORD(wParam) == LBN_SELCHANGE) {
            HWND list = GetDlgItem(dialog, IDC_VIEW_LIST);
            int i = static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
            if (i >= 0) {
              // Entries of 63 characters or more are not read, which leaves entry empty when it is
              // passed to Explain.
              wchar_t entry[64] = L"";
              if (SendMessageW(list, LB_GETTEXTLEN, i, 0) < 63) SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(entry));
              Explain(dialog, entry);
            }
          }
          return TRUE;
        case IDC_VIEW_EMAIL:
          PasteToEmail(dialog);
          return TRUE;
        case IDC_VIEW_PRINT: {
          // UprintLargestSize is a setting of the print module. A successful print closes the
          // view, while a failed one shows an error only when UprintErrorFlag is 1 and otherwise
          // keeps the view open silently.
          UprintLargestSize = 16;
          if (UprintEditControl(GetDlgItem(dialog, IDC_SVC_TEXT), dialog, L"Quibbet Scores", L"Bitstream Vera Serif"))
            EndDialog(dialog, IDOK);
          else if (UprintErrorFlag == 1)
            MessageBoxW(dialog, L"Printing error!", L"Quibbet", MB_OK | MB_ICONEXCLAMATION);
          return TRUE;
        }
        case IDC_VIEW_FIND:
          OpenFolder(Services.DataFolder);
          return TRUE;
        // The flash and desktop buttons only record their action and close the dialog;
        // ShowScoreView carries the action out.
        case IDC_VIEW_FLASH:
          View.After = kAfterCopyDialog;
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDC_VIEW_DESKTOP:
          View.After = kAfterDesktop;
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDC_VIEW_HELP:
          ServiceMessage(
              "PASTE TO E-MAIL: usually the most convenient way to send scores to your teacher.\n\nCOPY TO FLASH "
              "DRIVE: copy your Score.qb file to a flash drive to give to your teacher.\n\nCOPY TO DESKTOP: on the "
              "Macintosh, it's convenient, if you want to put the Score.qb file on a flash drive for your teacher, to "
              "first copy it to your desktop and then drag it from there to your flash drive.\n\nFIND FILE: find the "
              "Score.qb file in your file manager.\n\nPRINT: print scores.",
              MB_OK | MB_ICONINFORMATION, dialog);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      break;
    case WM_DESTROY:
      // Stops the polling timer so that no WM_TIMER reaches a dialog that is being destroyed.
      KillTimer(dialog, kViewTimer);
      break;
  }
  return FALSE;
}

// Text of the capture dialog, set by ShowCaptureDialog before the dialog opens and cleared after
// it closes.
struct CaptureData {
  std::wstring Text;
};
CaptureData Capture;

// Simulates Alt down, Print Screen down, Print Screen up, Alt up; Alt+Print Screen puts an image
// of the active window on the clipboard.
void PressAltPrintScreen() {
  INPUT in[4] = {};
  const WORD keys[4] = {VK_MENU, VK_SNAPSHOT, VK_SNAPSHOT, VK_MENU};
  for (int i = 0; i < 4; ++i) {
    in[i].type = INPUT_KEYBOARD;
    in[i].ki.wVk = keys[i];
    in[i].ki.dwFlags = (i >= 2) ? KEYEVENTF_KEYUP : 0;
  }
  SendInput(4, in, sizeof(INPUT));
}

INT_PTR CALLBACK CaptureProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG: {
      PumpPending();
      CenterDialog(dialog);
      HFONT fixed = static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
      SendDlgItemMessageW(dialog, IDC_SVC_TEXT, WM_SETFONT, reinterpret_cast<WPARAM>(fixed), FALSE);
      SetDlgItemTextW(dialog, IDC_SVC_TEXT, Capture.Text.c_str());
      // A picture of the dialog goes to the clipboard too, for a graphic print.
      ShowWindow(dialog, SW_SHOW);
      UpdateWindow(dialog);
      DWORD start = GetTickCount();
      while (GetTickCount() - start < 400) {
        PumpPending();
        Sleep(20);
      }
      // The picture replaces whatever the clipboard held; the copy button later replaces it again,
      // this time with the text.
      PressAltPrintScreen();
      PumpPending();
      SetFocus(GetDlgItem(dialog, IDCANCEL));
      return FALSE;
    }
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_SCREEN_COPY:
          PutOnClipboard(dialog, Capture.Text);
          SetDlgItemTextW(dialog, IDC_SCREEN_HINT, L"");
          return TRUE;
        case IDC_SCREEN_FIND:
          OpenFolder(Services.DataFolder);
          return TRUE;
        case IDOK:
        case IDCANCEL:
          // OK and Cancel both close with IDCANCEL, and ShowCaptureDialog ignores the result.
          EndDialog(dialog, IDCANCEL);
          return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

// Returns IDM_SVC_COPY_TO_FLASH when the flash button led to the copy dialog, otherwise 0, so the
// caller knows what ran after the view.
int ShowScoreView(HWND owner, const StudentInfo& student, bool viewerOnly) {
  // Resetting before the dialog clears After and the selection left by an earlier view; resetting
  // afterwards drops the pointer to the caller's student.
  View = ViewData{};
  View.Student = &student;
  View.ViewerOnly = viewerOnly;
  DialogBoxParamW(GetModuleHandleW(nullptr), viewerOnly ? L"VIEW2" : L"VIEW", owner, ViewProc, 0);
  int after = View.After;
  View = ViewData{};
  if (after == kAfterCopyDialog) {
    ShowCopyDialog(owner);
    return IDM_SVC_COPY_TO_FLASH;
  }
  if (after == kAfterDesktop) CopyToDesktop();
  return 0;
}

void ShowCaptureDialog(HWND owner, const std::string& caption, const std::string* lines, int count) {
  PumpPending();
  const std::string text = CaptureText(caption, lines, count);
  // The file is written first; when it cannot be created the box stays empty.
  Capture.Text = WriteFileReplacing(fs::path(Services.DataFolder + L"Temp.txt"), text) ? Wide(text) : L"";
  DialogBoxParamW(GetModuleHandleW(nullptr), L"SCREEN", owner, CaptureProc, 0);
  // Clears the text so that the global holds no copy between captures.
  Capture = CaptureData{};
}

}  // namespace qb
