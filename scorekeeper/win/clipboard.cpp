// Score blocks that teachers paste from students' e-mails: the timer looks at the clipboard when
// it changed, records a block found there and answers on the clipboard with thanks.
#include <windows.h>

#include <cstring>
#include <string>

#include "resources/tallybet/resource.h"
#include "scorekeeper/core/keeper.h"
#include "scorekeeper/win/keeperwin.h"
#include "shared/core/files.h"
#include "shared/core/scoreblock.h"

namespace qb {

namespace {

std::string ClipboardText() {
  std::string text;
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT)) return text;
  if (!OpenClipboard(MainWindow)) return text;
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
  return text;
}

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

}  // namespace

bool ScanClipboard() {
  // The clipboard's text can only hold a new block after it changed: an unchanged clipboard
  // (perhaps a huge text) is not read again on every tick.
  static DWORD lastSequence = 0;
  DWORD sequence = GetClipboardSequenceNumber();
  if (sequence != 0 && sequence == lastSequence) return false;
  lastSequence = sequence;
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT)) return false;
  std::string clip = ClipboardText();
  std::string block;
  if (!HasScoreBlockMarker(clip)) return false;
  if (HWND owner = GetClipboardOwner()) {
    wchar_t cls[64] = L"";
    GetClassNameW(owner, cls, 64);
    if (lstrcmpW(cls, L"Quibbet32rmx") == 0) return false;
  }
  if (FindScoreBlock(clip, block) != BlockScan::Found) return false;
  if (OpenClipboard(MainWindow)) {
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
  CentreWindow(MainWindow);
  SetItemText(IDC_SOURCE, DataFolder + "Docs");
  SendMessageW(MainWindow, WM_COMMAND, CMD_VIEWFILE, 0);
  SendMessageW(MainWindow, WM_COMMAND, CMD_RECORD, 0);
  SelectFirstStudent();
  return true;
}

}  // namespace qb
