// Score blocks that teachers paste from students' e-mails: the timer looks at the clipboard when
// it changed, records a block found there and answers on the clipboard with thanks.
#include <windows.h>

#include <cstring>
#include <string>

#include "resources/tallybet/resource.h"
#include "scorekeeper/core/keeper.h"
#include "scorekeeper/win/keeperwin.h"
#include "shared/win/services.h"
#include "shared/core/files.h"
#include "shared/core/scoreblock.h"

namespace qb {

namespace {

// The clipboard's text; false when another program holds the clipboard open (it may be
// writing it just now).
bool ClipboardText(std::string& text) {
  text.clear();
  if (!OpenClipboard(MainWindow)) return false;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const wchar_t* p = static_cast<const wchar_t*>(GlobalLock(data))) {
      size_t limit = GlobalSize(data) / sizeof(wchar_t);
      size_t n = 0;
      while (n < limit && p[n]) ++n;
      text = Narrow(std::wstring(p, n));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return true;
}

// Another program may hold the clipboard open for a moment (reading a large text): a reply is
// worth a short wait.
bool OpenClipboardPatiently() {
  for (int i = 0; i < 40; ++i) {
    if (OpenClipboard(MainWindow)) return true;
    Sleep(50);
  }
  return false;
}

void PutOnClipboard(const std::string& text) {
  if (!OpenClipboardPatiently()) return;
  EmptyClipboard();
  std::wstring w = Wide(text);
  if (HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, (w.size() + 1) * sizeof(wchar_t))) {
    memcpy(GlobalLock(mem), w.c_str(), (w.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(mem);
    if (!SetClipboardData(CF_UNICODETEXT, mem)) GlobalFree(mem);
  }
  CloseClipboard();
}

}  // namespace

bool ScanClipboard() {
  // The clipboard's text can only hold a new block after it changed: an unchanged clipboard
  // (perhaps a huge text) is not read again on every tick.
  static DWORD lastSequence = 0;
  // A clipboard counts as seen only once its text was read: while another program has it open
  // (emptied, its new text not yet there), it is looked at again on the next tick.
  DWORD sequence = GetClipboardSequenceNumber();
  if (sequence != 0 && sequence == lastSequence) return false;
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT)) return false;
  std::string clip;
  if (!ClipboardText(clip)) return false;
  lastSequence = sequence;
  std::string block;
  if (!HasScoreBlockMarker(clip)) return false;
  if (HWND owner = GetClipboardOwner()) {
    wchar_t cls[64] = L"";
    GetClassNameW(owner, cls, 64);
    if (lstrcmpW(cls, L"Quibbet32rmx") == 0) return false;
  }
  if (FindScoreBlock(clip, block) != BlockScan::Found) return false;
  if (OpenClipboardPatiently()) {
    EmptyClipboard();
    CloseClipboard();
  }
  if (!MainWindow) return false;
  std::string text = ConvertScoreBlock(block);
  std::string docs = DataFolder + "Docs\\";
  CreateDirectoryW(Wide(docs).c_str(), nullptr);
  if (!WriteFileReplacing(docs + "Score.qb", text)) {
    KeeperMessage("Error in trying to process scores.");
    return false;
  }
  PutOnClipboard("\r\n\r\nThanks, I recorded the scores!\r\n\r\n");
  FlashMainWindow();
  CenterDialog(MainWindow);
  SetItemText(IDC_SOURCE, DataFolder + "Docs");
  SendMessageW(MainWindow, WM_COMMAND, CMD_VIEWFILE, 0);
  SendMessageW(MainWindow, WM_COMMAND, CMD_RECORD, 0);
  SelectFirstStudent();
  return true;
}

}  // namespace qb
