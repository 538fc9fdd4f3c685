// Uprint: printing text lines through the print dialog and a printer device context.
#include "shared/win/uprint.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "shared/core/uprintcalc.h"

namespace qb {

// Job state: set to 1 when setup starts, 0 only when the print dialog was cancelled, and 2 once
// the DC, font and metrics are ready.
int UprintErrorFlag = 0;
int UprintLargestSize = 12;

namespace {
HDC PrinterDc = nullptr;
HFONT PrintFont = nullptr, PreviousFont = nullptr;
std::wstring FaceName = L"Bitstream Vera Sans Mono";
UprintMetrics Metrics{10, 0, 7};
// Row of the last printed line. UprintLine increments before drawing, so the first line of each
// page lands at row 4 and three rows stay empty above it.
int LineCounter = 3;
bool PageHasLines = false;

std::vector<std::wstring> EditLines(HWND edit) {
  std::vector<std::wstring> lines;
  int count = static_cast<int>(SendMessageW(edit, EM_GETLINECOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    int start = static_cast<int>(SendMessageW(edit, EM_LINEINDEX, i, 0));
    int length = static_cast<int>(SendMessageW(edit, EM_LINELENGTH, start, 0));
    // EM_GETLINE reads the buffer's first WORD as its capacity in characters and does not add a
    // terminator. The two spare characters keep a zero-length line large enough to hold that WORD.
    std::wstring line(static_cast<size_t>(length) + 2, L'\0');
    *reinterpret_cast<WORD*>(&line[0]) = static_cast<WORD>(line.size());
    int got = static_cast<int>(SendMessageW(edit, EM_GETLINE, i, reinterpret_cast<LPARAM>(&line[0])));
    // This trims to the characters actually copied. On 0 it also removes the size WORD that is
    // still stored in the buffer.
    line.resize(got > 0 ? got : 0);
    lines.push_back(line);
  }
  return lines;
}
}  // namespace

bool UprintBegin(const std::wstring& documentName, HWND owner, HWND edit) {
  UprintErrorFlag = 1;
  PRINTDLGW pd{};
  pd.lStructSize = sizeof pd;
  pd.hwndOwner = owner;
  pd.Flags = PD_RETURNDC | PD_NOSELECTION | PD_USEDEVMODECOPIESANDCOLLATE;
  if (!PrintDlgW(&pd)) {
    // A zero extended error means the user cancelled, so the flag reads 0 instead of staying at 1.
    if (CommDlgExtendedError() == 0) UprintErrorFlag = 0;  // cancelled
    return false;
  }
  // Only the DC is kept, so the device mode and names the dialog allocated are freed here.
  if (pd.hDevMode) GlobalFree(pd.hDevMode);
  if (pd.hDevNames) GlobalFree(pd.hDevNames);
  if (!pd.hDC) return false;
  PrinterDc = pd.hDC;
  DOCINFOW di{};
  di.cbSize = sizeof di;
  di.lpszDocName = documentName.c_str();
  bool started = StartDocW(PrinterDc, &di) > 0;
  const int dpiY = GetDeviceCaps(PrinterDc, LOGPIXELSY);
  const int width = GetDeviceCaps(PrinterDc, HORZRES);
  // A negative height asks for the character height. For example, 12 points at 600 dpi gives
  // -12*600/72 = -100 device units.
  int height = -12 * dpiY / 72;
  if (started && edit) {
    // Lines are measured at 12 points, so UprintFontHeight can scale from a known size to the page
    // width.
    HFONT f12 = CreateFontW(-12 * dpiY / 72, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, FaceName.c_str());
    HGDIOBJ old = SelectObject(PrinterDc, f12);
    int widest = 1;
    for (const auto& line : EditLines(edit)) {
      SIZE size{};
      if (!line.empty() && GetTextExtentPoint32W(PrinterDc, line.c_str(), static_cast<int>(line.size()), &size))
        widest = std::max<int>(widest, size.cx);
    }
    SelectObject(PrinterDc, old);
    DeleteObject(f12);
    height = UprintFontHeight(dpiY, width, widest, UprintLargestSize);
    PrintFont = CreateFontW(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, FaceName.c_str());
    PreviousFont = static_cast<HFONT>(SelectObject(PrinterDc, PrintFont));
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
  }
  TEXTMETRICW tm{};
  // These metrics come from whichever font is selected: the fitted font when an edit control was
  // given, otherwise the DC default.
  GetTextMetricsW(PrinterDc, &tm);
  Metrics = ComputeUprintMetrics(tm.tmHeight, width, GetDeviceCaps(PrinterDc, VERTRES),
                                 GetDeviceCaps(PrinterDc, PHYSICALOFFSETX));
  UprintErrorFlag = 2;
  LineCounter = 3;
  PageHasLines = false;
  return started;
}

void UprintLine(const std::wstring& text) {
  // A page is started only when a line arrives, so a finished page is never followed by an empty
  // one.
  if (!PageHasLines) StartPage(PrinterDc);
  PageHasLines = true;
  ++LineCounter;
  std::wstring line = text.substr(0, text.find(L'\0'));
  TextOutW(PrinterDc, Metrics.LeftMargin, LineCounter * Metrics.LineHeight, line.c_str(), static_cast<int>(line.size()));
  // The page closes three rows before LinesPerPage, which leaves a bottom margin.
  if (LineCounter >= Metrics.LinesPerPage - 3) {
    EndPage(PrinterDc);
    PageHasLines = false;
    LineCounter = 3;
  }
}

void UprintEnd() {
  if (!PrinterDc) return;
  EndDoc(PrinterDc);
  // The previous font is put back before PrintFont is deleted, because a font still selected into
  // a DC must not be deleted.
  if (PreviousFont) SelectObject(PrinterDc, PreviousFont);
  if (PrintFont) DeleteObject(PrintFont);
  PrintFont = PreviousFont = nullptr;
  SetCursor(LoadCursor(nullptr, IDC_ARROW));
  DeleteDC(PrinterDc);
  PrinterDc = nullptr;
}

bool UprintEditControl(HWND edit, HWND owner, const std::wstring& documentName, const std::wstring& face) {
  FaceName = face;
  if (!UprintBegin(documentName, owner, edit)) {
    // UprintBegin can fail after obtaining a DC, for example when StartDoc fails. The DC is
    // released here without calling UprintEnd.
    if (PrinterDc) {
      DeleteDC(PrinterDc);
      PrinterDc = nullptr;
    }
    return false;
  }
  for (const auto& line : EditLines(edit)) UprintLine(line.size() < 2 ? L"" : line);
  // This closes a partly filled last page that UprintLine left open.
  if (PageHasLines) EndPage(PrinterDc);
  PageHasLines = false;
  UprintEnd();
  return true;
}

}  // namespace qb
