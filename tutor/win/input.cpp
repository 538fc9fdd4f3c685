// Keyboard and mouse input: one-key answers and listed choices, the answer box and the side
// scratch box, clicks on derivation lines, Venn regions and the pop-up menu.
#include "tutor/win/input.h"

#include <string>

#include "resources/tutor/resource.h"
#include "tutor/engine/alphabet.h"
#include "tutor/engine/checker.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/inputcalc.h"
#include "tutor/engine/page.h"
#include "tutor/engine/paintcalc.h"
#include "tutor/engine/script.h"
#include "tutor/engine/shell.h"
#include "tutor/engine/titleline.h"
#include "tutor/win/appstate.h"
#include "shared/win/wintext.h"
#include "tutor/win/fonts.h"
#include "tutor/win/paint.h"

namespace qb {

bool AnswerBoxShown = false;
int TakenLine = 0;
int PointerKind = 0;
POINT LastPointerPos = {-1, -1};
RECT HighlightRect = {0, 0, 0, 0};
std::string PreviousAnswerBoxText;
bool WaitPointerOn = false;

namespace {

bool PromptEverShown = false;
// Where the pointer stood when the page last changed under it. Windows reports a "move" there
// when the page changes (new buttons, a repaint) without the pointer moving; that must not
// pick the choice that happens to lie under it on the new page.
POINT StillPointer = {-1, -1};
std::string SavedBottomLines[5];  // lines 20..23 replaced by the set P help
bool BottomLinesSaved = false;

// Geometry with a usable fallback before the fonts were fitted the first time.
int CW() { return Paint.ColumnWidth > 0 ? Paint.ColumnWidth : 10; }
int LH() { return Paint.LineHeight > 0 ? Paint.LineHeight : 20; }

RECT CellsRect(const ChoiceCells& c) {
  RECT r;
  r.left = c.Column * CW() + Paint.LeftOffset - 4;
  r.right = (c.Column + c.Width) * CW() + Paint.LeftOffset - 3;
  r.top = LH() * (c.Line - 1) + Paint.TopOffset + 1;
  r.bottom = c.Line * LH() + Paint.TopOffset + 1;
  return r;
}

bool IsEmptyRect(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

HWND Focused() { return GetFocus(); }

bool FocusInMainOrBoxes() {
  HWND f = Focused();
  return f == MainWindow || (f && (f == AnswerBox || f == WorkBox));
}

int OptionCount() { return static_cast<int>(Script.StrVar['`'].size()); }

void RedrawTitle() { UpdateTitleLine(); }

// The choice under the pointer, as a mouse move works it out (no Venn, no lines).
void UpdateChoiceUnderPointer(int x, int y) {
  PointerCell p = PointerCellOf(x, y, Paint.LeftOffset, Paint.TopOffset, LH());
  int old = Cycle.ChoiceIndex;
  if (Cycle.InputMode == 12) {
    if (LastPointerPos.x == x && LastPointerPos.y == y) return;
  }
  int c = ChoiceUnderPointer(Cycle.InputMode, Script.IntVar['`'], OptionCount(), p, x,
                             Paint.VennEdge > 0 ? Paint.VennEdge : 1 << 30, CW(), LH(), Paint.StarMarks);
  if (c < 0) return;
  Cycle.ChoiceIndex = c;
  if (Cycle.ChoiceIndex > 0) PointerKind = 4;
  if (Cycle.ChoiceIndex != old) HighlightChoice();
}

// The region of the big circle diagram under the pointer (1 to 7) while the student draws it,
// 0 when no diagram is being drawn or the pointer is outside the circles.
int VennRegionUnderPointer(int x, int y) {
  if (Checker.VennState[0].empty() || !Checker.VennState[1].empty()) return 0;
  for (int r = 1; r <= 7; ++r)
    if (VennRegions[r] && PtInRegion(VennRegions[r], x, y)) return r;
  return 0;
}

void RunAfterAnswer() {
  NotePointerStill();
  if (AnswerBoxShown) HideAnswerBox();
  RunScript();
  RedrawTitle();
}

}  // namespace

void NotePointerStill() {
  POINT p;
  if (!MainWindow || !GetCursorPos(&p) || !ScreenToClient(MainWindow, &p)) return;
  StillPointer = p;
}

void ApplyPointer() {
  if (WaitPointerOn) {
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    return;
  }
  HCURSOR c = nullptr;
  if (PointerKind == 4) c = LoadCursorW(Instance, MAKEINTRESOURCEW(IDR_POINTER_HAND));
  if (!c && PointerKind == 4) c = LoadCursorW(nullptr, IDC_HAND);
  if (!c && PointerKind == 3) c = LoadCursorW(nullptr, IDC_NO);
  if (!c) c = LoadCursorW(nullptr, IDC_ARROW);
  SetCursor(c);
}

void HighlightChoice() {
  if (!MainWindow) return;
  if (Cycle.InputMode == 12) {
    // Star marks are drawn by the painter from ChoiceIndex; repaint their lines.
    ShellInvalidateCells(1, 4, kPageColumns, 7);
    Cycle.ShownIndex = Cycle.ChoiceIndex;
    return;
  }
  if (!IsEmptyRect(HighlightRect)) {
    InvalidateRect(MainWindow, &HighlightRect, FALSE);
    HighlightRect = {0, 0, 0, 0};
    UpdateWindow(MainWindow);
  }
  ChoiceCells cells;
  if (Cycle.ChoiceIndex > 0 && ChoiceCellsOf(Cycle.InputMode, Script.IntVar['`'], Cycle.ChoiceIndex, cells)) {
    if (cells.Line > kPageLines) {
      for (int i = 0; i < 5; ++i) MessageBeep(MB_OK);
    } else {
      HighlightRect = CellsRect(cells);
      HDC dc = GetDC(MainWindow);
      InvertRect(dc, &HighlightRect);
      ReleaseDC(MainWindow, dc);
    }
  }
  Cycle.ShownIndex = Cycle.ChoiceIndex;
  if (GetFocus() != MainWindow && !AnswerBoxShown) SetFocus(MainWindow);
}

void ReapplyHighlight(HDC dc) {
  if (IsEmptyRect(HighlightRect)) return;
  // A highlight left from an earlier question (a new one starts with no choice) is dropped.
  if (Cycle.WaitingState != kWaitOneKey || Cycle.ShownIndex < 1 || Cycle.ChoiceIndex != Cycle.ShownIndex) {
    HighlightRect = {0, 0, 0, 0};
    Cycle.ShownIndex = 0;
    return;
  }
  InvertRect(dc, &HighlightRect);
}

void OnCharacter(unsigned char c) {
  // While the engine waits for "continue", the space bar goes on.
  if (TitleLine.ActionButtonShown && TitleLine.ActionButtonCaption == kContinueCaption && Cycle.WaitingState >= kWaitRunning) {
    if (c == ' ' || c == '\r') ShowActionButton("0");
    return;
  }
  // Venn regions by digit.
  if (!Checker.VennState[0].empty() && Checker.VennState[1].empty() && c >= '1' && c <= '7')
    ToggleVennRegion(c - '0');
  if (!Script.SetLoaded) return;
  bool answered = false;
  if (Cycle.WaitingState == kWaitNoProblem) {
    answered = true;
  } else if (Cycle.WaitingState == kWaitOneKey) {
    // Listed answers: the engine applies the key map, Enter, blank and the accepted keys,
    // and runs the script when an answer was given.
    int before = Cycle.ChoiceIndex;
    if (Cycle.InputMode == 12) {
      GetCursorPos(&LastPointerPos);
      ScreenToClient(MainWindow, &LastPointerPos);
    }
    NotePointerStill();
    bool given = OneKeyAnswer(c);
    if (!given) {
      if (Cycle.ChoiceIndex != before) HighlightChoice();
      return;
    }
    // The script ran: the highlight went with the question.
    if (Cycle.InputMode != 12) {
      Cycle.ChoiceIndex = 0;
      HighlightChoice();
    }
    RedrawTitle();
    return;
  } else {
    return;  // no answer given
  }
  // A key in state 0 asks for the next problem.
  if (Cycle.ChoiceIndex > 0 && Cycle.InputMode != 12) {
    Cycle.ChoiceIndex = 0;
    HighlightChoice();
  }
  if (Script.CurrentSet == 'P' && WorkBox) SetWindowTextW(WorkBox, L"");
  if (Paint.ColorScheme == 10 && Cycle.ToolLetters.find('R') != std::string::npos) ShellNewRandomColors();
  if (Cycle.WaitingState == kWaitNoProblem) ShowActionButton("0");
  if (answered) {
    NotePointerStill();
    NextProblem();
    RedrawTitle();
  }
}

void OnKeyDown(int vk) {
  if (Cycle.WaitingState != kWaitOneKey) return;
  int count = OptionCount();
  int before = Cycle.ChoiceIndex;
  if (vk == VK_LEFT || vk == VK_UP) Cycle.ChoiceIndex -= 1;
  else if (vk == VK_RIGHT || vk == VK_DOWN) Cycle.ChoiceIndex += 1;
  else return;
  if (Cycle.ChoiceIndex > count) Cycle.ChoiceIndex = 0;
  if (Cycle.ChoiceIndex < 0) Cycle.ChoiceIndex = count;
  if (Cycle.ChoiceIndex != before) HighlightChoice();
}

void OnMouseMove(int x, int y) {
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  if (Cycle.RunMode != 0) return;  // demo or finishing
  int oldKind = PointerKind;
  if (PointerKind != 3) PointerKind = 0;
  const bool still = x == StillPointer.x && y == StillPointer.y;
  if (!still) StillPointer = {-1, -1};
  if (Cycle.WaitingState == kWaitNoProblem && Script.SetLoaded && !PromptEverShown && !TitleLine.ActionButtonShown) {
    PromptEverShown = true;
    ShowActionButton("Click button or hit spacebar for next problem");
  }
  PointerCell p = PointerCellOf(x, y, Paint.LeftOffset, Paint.TopOffset, LH());
  if (VennRegionUnderPointer(x, y) > 0) {
    PointerKind = 4;  // a region to click
  } else if (Script.SetLoaded && Cycle.WaitingState > 0 && FocusInMainOrBoxes()) {
    if (still) {
      // The page changed under a pointer that did not move: nothing is picked yet.
    } else if (Cycle.WaitingState == kWaitOneKey) {
      UpdateChoiceUnderPointer(x, y);
    } else if (TakenLine < 1 && Cycle.InputMode == 13) {
      int old = Cycle.ChoiceIndex;
      Cycle.ChoiceIndex = FallacyChoiceUnderPointer(p, CW());
      if (Cycle.ChoiceIndex > 0) PointerKind = 4;
      if (Cycle.ChoiceIndex != old) HighlightChoice();
    } else if (TakenLine >= 1) {
      int n = DerivationLineUnderPointer(p, LH());
      int l = Script.IntVar['l'];
      bool starQuestion = Cycle.InputMode == 30;
      if (starQuestion ? (n >= 1 && n <= l + 2) : (n >= 2 && n <= l + 1)) PointerKind = 4;
    }
  }
  if ((oldKind == 3) != (PointerKind == 3)) RedrawTitle();
  ApplyPointer();
}

void OnLeftButtonUp(int x, int y) {
  if (GetFocus() != MainWindow && !AnswerBoxShown && GetFocus() != WorkBox) {
    SetFocus(MainWindow);
    InvalidateRect(MainWindow, nullptr, FALSE);
  }
  // The click that activated the program does not answer.
  if (GetTickCount() - ActivatedAt < 100) return;
  if (!FocusInMainOrBoxes() || !Script.SetLoaded) return;
  // A click inside the big circle diagram cycles the region under it.
  if (int region = VennRegionUnderPointer(x, y)) {
    ToggleVennRegion(region);
    return;
  }
  if (Cycle.WaitingState == kWaitNoProblem) return;
  if (Cycle.WaitingState == kWaitOneKey) UpdateChoiceUnderPointer(x, y);
  PointerCell p = PointerCellOf(x, y, Paint.LeftOffset, Paint.TopOffset, LH());
  // Derivation lines.
  if (TakenLine > 0) {
    int n = DerivationLineUnderPointer(p, LH());
    int l = Script.IntVar['l'];
    if (Cycle.InputMode == 30) {
      if (n >= 1 && n <= l + 2) {
        int answer = StarredLineAnswer(n, Script.IntVar['i'], l);
        Cycle.AnswerText = IntToText(answer);
        Page.SavedLines[1] = Cycle.AnswerText;
        char t = AnswerTarget();
        if (t) Script.StrVar[static_cast<unsigned char>(t)] = Cycle.AnswerText;
        RunAfterAnswer();
      }
      return;
    }
    if (n >= 2 && n <= l + 1) {
      TakenLine = n;
      std::string box = WindowTextBytes(AnswerBox);
      SetWindowTextBytes(AnswerBox, TakeLineIntoAnswer(n, box));
      SendMessageW(AnswerBox, EM_SETSEL, 0x7FFF, 0x7FFF);
      ShellInvalidateCells(1, Page.CursorLine, kPageColumns, Page.CursorLine);
      if (AnswerBoxShown) SetFocus(AnswerBox);
    }
    return;
  }
  if (Cycle.InputMode == 13 && Cycle.WaitingState != kWaitOneKey) {
    int old = Cycle.ChoiceIndex;
    Cycle.ChoiceIndex = FallacyChoiceUnderPointer(p, CW());
    if (Cycle.ChoiceIndex != old) HighlightChoice();
  }
  if (Cycle.ChoiceIndex < 1 && PointerKind != 3) return;
  std::string answer;
  if (PointerKind == 3) answer.clear();
  else if (Cycle.InputMode == 13) answer = FallacyCode(Cycle.ChoiceIndex);
  else if (Cycle.ChoiceIndex <= OptionCount()) answer = std::string(1, Script.StrVar['`'][Cycle.ChoiceIndex - 1]);
  if (Cycle.InputMode == 13) {
    // A click on a fallacy answers with its code, as typing the code and Enter would.
    SetWindowTextBytes(AnswerBox, answer);
    if (AnswerBoxShown) {
      SetFocus(AnswerBox);
      SendMessageW(AnswerBox, EM_SETSEL, 0x7FFF, 0x7FFF);
      Cycle.ChoiceIndex = 0;
      HighlightChoice();
      SubmitAnswerBox();
    }
    return;
  }
  if (Cycle.WaitingState != kWaitOneKey) return;
  int layout = Cycle.InputMode;
  if (AnswerBoxShown) HideAnswerBox();
  NotePointerStill();
  SubmitKeyAnswer(answer);  // runs the script
  if (layout != 12) {
    Cycle.ChoiceIndex = 0;
    HighlightChoice();
  }
  RedrawTitle();
}

void ShowPopupMenu(int screenX, int screenY) {
  static HMENU popup = nullptr;
  HMENU bar = GetMenu(MainWindow);
  if (!bar) return;
  if (!popup) {
    popup = CreatePopupMenu();
    static const wchar_t* const kNames[4] = {L"&File menu", L"&Options menu", L"&Tools menu",
                                             L"&Help menu"};
    for (int i = 0; i < 4; ++i)
      AppendMenuW(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(GetSubMenu(bar, i)), kNames[i]);
    AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
  }
  for (int id : {CMD_INFO, CMD_REPEAT, CMD_DOPROB, CMD_GETANS}) DeleteMenu(popup, id, MF_BYCOMMAND);
  if (Script.IntVar['w'] != 99) {
    auto has = [](char c) { return Cycle.ToolLetters.find(c) != std::string::npos; };
    if (has('I')) AppendMenuW(popup, MF_STRING, CMD_INFO, L"&Info");
    if (has('R')) AppendMenuW(popup, MF_STRING, CMD_REPEAT, L"&Repeat");
    if (has('D')) AppendMenuW(popup, MF_STRING, CMD_DOPROB, L"&DoProb");
    if (has('G') || has('3')) AppendMenuW(popup, MF_STRING, CMD_GETANS, L"&GetAns");
  }
  TrackPopupMenu(popup, TPM_CENTERALIGN | TPM_BOTTOMALIGN | TPM_LEFTBUTTON, screenX, screenY, 0,
                 MainWindow, nullptr);
}

void SubmitAnswerBox() {
  std::string typed = WindowTextBytes(AnswerBox);
  std::string answer = TypedToSymbols(typed);
  size_t a = answer.find_first_not_of(' ');
  if (a == std::string::npos) return;  // empty: nothing happens
  if (Cycle.RunMode != 1) SetFocus(MainWindow);
  NotePointerStill();
  // The engine stores the answer, hides the box, writes the answer and runs the script.
  SubmitAnswer(typed);
  UpdateWindow(MainWindow);
  RedrawTitle();
}

void FilterAnswerBox() {
  if (!AnswerBox) return;
  std::string text = WindowTextBytes(AnswerBox);
  if (text.empty()) {
    PreviousAnswerBoxText.clear();
    return;
  }
  DWORD start = 0, end = 0;
  SendMessageW(AnswerBox, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  int caret = static_cast<int>(end);
  std::string filtered =
      FilterAnswerText(PreviousAnswerBoxText, text, Cycle.AnswerFromMap, Cycle.AnswerToMap, caret);
  PreviousAnswerBoxText = filtered;
  if (filtered != text) {
    SetWindowTextBytes(AnswerBox, filtered);
    SendMessageW(AnswerBox, EM_SETSEL, caret, caret);
  }
}

void FilterWorkBox(bool enter) {
  if (!WorkBox) return;
  std::string text = WindowTextBytes(WorkBox);
  DWORD start = 0, end = 0;
  SendMessageW(WorkBox, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  int caret = static_cast<int>(end);
  std::string out;
  bool selectAll = false;
  if (Script.CurrentSet == 'P') {
    out = FilterCalculatorText(text, caret);
    bool valid = false;
    std::string value;
    std::string line = CalculatorLine(out, valid, value);
    PutText(45, 19, line);
    ShellInvalidateCells(1, 19, kPageColumns, 19);
    if (enter) {
      if (!AnswerBoxShown) {
        SetFocus(MainWindow);
      } else if (valid) {
        // Enter again on the same calculation, whose value is the answer now, hands it in.
        if (out == text && WindowTextBytes(AnswerBox) == value) {
          SubmitAnswerBox();
          return;
        }
        // The value goes into the answer; the focus stays in the calculator, so that the
        // next calculation typed goes there too (Tab or a click on the answer leaves it).
        // The calculation is selected: typing starts a new one, an arrow key goes on with it.
        SetWindowTextBytes(AnswerBox, value);
        SendMessageW(AnswerBox, EM_SETSEL, 0x7FFF, 0x7FFF);
        selectAll = true;
      }
    }
  } else {
    out = FilterWorkText(Script.CurrentSet, text, enter, caret);
  }
  if (out != text) {
    SetWindowTextBytes(WorkBox, out);
    SendMessageW(WorkBox, EM_SETSEL, caret, caret);
  }
  if (selectAll) SendMessageW(WorkBox, EM_SETSEL, 0, -1);
}

void PlaceAnswerBox() {
  if (!AnswerBox) return;
  int x = CW() * (Cycle.AnswerColumn - 2) + Paint.LeftOffset;
  int y = LH() * (Cycle.AnswerLine - 1) + Paint.TopOffset - Paint.BaselineShift;
  int columns = Cycle.AnswerMaxLen + 3;
  if (columns < 6) columns = 6;
  MoveWindow(AnswerBox, x, y, CW() * columns, LH(), TRUE);
  // A limit of 0 means no limit, as the edit control itself reads it.
  SendMessageW(AnswerBox, EM_LIMITTEXT, Cycle.AnswerMaxLen > 0 ? Cycle.AnswerMaxLen : 0, 0);
}

void HideAnswerBox() {
  if (!AnswerBoxShown || Cycle.RunMode == 2) return;
  RECT r;
  GetWindowRect(AnswerBox, &r);
  MapWindowPoints(nullptr, MainWindow, reinterpret_cast<POINT*>(&r), 2);
  ShowWindow(AnswerBox, SW_HIDE);
  AnswerBoxShown = false;
  TakenLine = 0;
  if (Cycle.RunMode != 1) SetFocus(MainWindow);
  InvalidateRect(MainWindow, &r, FALSE);
}

void ShowWorkBox(bool show) {
  if (!MainWindow) return;
  if (!show) {
    if (WorkBox) ShowWindow(WorkBox, SW_HIDE);
    return;
  }
  // The box takes the style of the set that shows it: a box made for another kind of set
  // (one line for set P, several for the others) is made again.
  static SideBoxStyle made{};
  SideBoxStyle want = SideBoxStyleFor(Script.CurrentSet);
  if (WorkBox && !(made == want)) {
    if (GetFocus() == WorkBox) SetFocus(MainWindow);
    DestroyWindow(WorkBox);
    WorkBox = nullptr;
  }
  if (!WorkBox) {
    DWORD style = WS_CHILD | WS_BORDER | ES_AUTOHSCROLL;
    if (want.Multiline) style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
    WorkBox = CreateWindowExW(0, L"EDIT", L"", style, 0, 0, 10, 10, MainWindow, nullptr, Instance,
                              nullptr);
    if (!WorkBox) return;
    made = want;
    if (want.Limit > 0) SendMessageW(WorkBox, EM_LIMITTEXT, want.Limit, 0);
    if (SymbolFont) SendMessageW(WorkBox, WM_SETFONT, reinterpret_cast<WPARAM>(SymbolFont), FALSE);
  }
  PlaceWorkBox();
  ShowWindow(WorkBox, SW_SHOWNA);
}

void PlaceWorkBox() {
  if (!WorkBox) return;
  SideBoxArea a = SideBoxPlace(Script.CurrentSet);
  MoveWindow(WorkBox, Paint.LeftOffset, LH() * (a.Line - 1) + Paint.TopOffset, CW() * a.Cells, LH() * a.Lines, TRUE);
}

void ShowWorkBoxHelp() {
  if (Script.CurrentSet != 'P') return;
  std::string line21 = Page.ScreenLines[21];
  if (line21.rfind("Type", 0) == 0) return;
  for (int i = 20; i <= 23; ++i) SavedBottomLines[i - 19] = Page.ScreenLines[i];
  BottomLinesSaved = true;
  auto pad = [](std::string s) {
    while (s.size() < static_cast<size_t>(kPageColumns)) s += ' ';
    return s;
  };
  ClearLines(20, 23);
  PutText(1, 21, pad("Type a formula (\x93" "2+2\x94) and hit ENTER. Type only"));
  PutText(1, 22, pad("\x93(+-*/)\x94 and whole numbers. When you divide, fractional "));
  PutText(1, 23, pad("remainders will drop. Be careful about parentheses."));
  ShellInvalidateCells(1, 20, kPageColumns, 23);
}

void RestoreBottomLines() {
  if (!BottomLinesSaved) return;
  if (Page.ScreenLines[21].find("TO ANSWER") != std::string::npos) return;
  for (int i = 20; i <= 23; ++i) Page.ScreenLines[i] = SavedBottomLines[i - 19];
  BottomLinesSaved = false;
  ShellInvalidateCells(1, 20, kPageColumns, 23);
}

}  // namespace qb
