// Points, completion of an exercise and the student score file.
#include "tutor/engine/points.h"

#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>

#include "shared/core/files.h"
#include "shared/core/scorerecord.h"
#include "tutor/engine/catalogue.h"
#include "tutor/engine/config.h"
#include "tutor/engine/cycle.h"
#include "tutor/engine/page.h"
#include "tutor/engine/script.h"
#include "tutor/engine/shell.h"
#include "tutor/engine/sound.h"
#include "tutor/engine/titleline.h"
#include "tutor/engine/words.h"

namespace qb {

// Holds only bookkeeping. The points themselves live in the script variable IntVar['s'].
PointsState Points;

void ResetPoints() { Points = PointsState{}; }

const char* const kScoreWriteFailed =
    "Sorry, but I couldn\x92t record your score. Your disk may be bad (or full).";

namespace {

// Level "0" (StrVar['s'] exactly "0") turns scoring off. An empty level does not.
bool ScoringOff() { return Script.StrVar['s'] == "0"; }

// Points stay within 32 bits however large a script's amount is.
int32_t Saturate(int64_t v) {
  // Amounts past the 32-bit range stick at the limit, e.g. INT32_MAX + 5 stays INT32_MAX.
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// The change flag is raised only when the value really differs, so setting 0 over 0 does not force
// the title line to be recomposed.
void SetPoints(int32_t value) {
  if (Script.IntVar['s'] != value) Points.PointsChanged = true;
  Script.IntVar['s'] = value;
}

}  // namespace

// A script amount that failed to evaluate (kExprError) changes nothing: it is no amount at all.
void AddPoints(int32_t amount) {
  // Only positive, evaluated amounts count as awards asked; the count grows even when the branches
  // below add nothing.
  if (amount > 0 && amount != kExprError) ++Points.AwardsAsked;
  // Demo mode wins over everything, then the skip flag, which swallows exactly one award. Only
  // after both does the gate and level check allow an addition.
  if (Cycle.RunMode == 1) {
    Script.IntVar['s'] = -99;
  } else if (Script.IntVar['|'] != 0) {
    Script.IntVar['|'] = 0;
  } else if (!ScoringOff() && Script.ScoringGateOpen && amount != kExprError) {
    // The sum is formed in 64 bits, then saturated, so a large amount cannot wrap the points.
    Script.IntVar['s'] = Saturate(static_cast<int64_t>(Script.IntVar['s']) + amount);
  }
  // Unlike SetPoints, this marks the points as changed in every case, even when nothing was added.
  Points.PointsChanged = true;
}

void SubtractPoints(int32_t amount) {
  if (amount > 0 && amount != kExprError) ++Points.PenaltiesAsked;
  // PenaltiesAsked was already counted above, so refused penalties still show in it.
  if (Cycle.RunMode == 1 || ScoringOff() || !Script.ScoringGateOpen || amount == kExprError) return;
  SetPoints(Saturate(static_cast<int64_t>(Script.IntVar['s']) - amount));
}

void ClearPoints() { SetPoints(0); }

// Negative points are clamped first. Then more than 99 completes the exercise, except in demo
// mode. CompleteExercise sets the points back to 0 at its end.
void LimitPoints() {
  if (Script.IntVar['s'] < 0) SetPoints(0);
  if (Script.IntVar['s'] > 99 && Cycle.RunMode != 1) CompleteExercise();
}

bool AwardDerivationLimit() {
  if (Cycle.RunMode == 1) return false;
  // Example: 85 points become 105, which reaches the completion branch below.
  if (Script.ScoringGateOpen && !ScoringOff()) SetPoints(Saturate(static_cast<int64_t>(Script.IntVar['s']) + 20));
  if (Script.IntVar['s'] < 0) SetPoints(0);
  if (Script.IntVar['s'] >= 100) {
    SetPoints(0);
    CompleteExercise();
    // After a completion the pending input is dropped, no problem is waiting and run mode goes to
    // 0, so the caller must not finish the problem.
    ShellDiscardInput();
    Cycle.WaitingState = kWaitNoProblem;
    Cycle.RunMode = 0;
    UpdateTitleLine();
    return true;
  }
  return false;
}

// ------------------------------------------------------------------ score file

std::string ProbeRetryMessage(int kind) {
  if (kind == 150) return "Remove write-protection from your flash drive.";
  if (kind == 152) return "Check that your flash drive is properly inserted.";
  return "Check to see if your flash drive is all right.";
}

bool AppendLineSafely(const std::string& path, const std::string& line) {
  // A record containing CR or LF is refused, so each record stays exactly one line of the file.
  if (line.find('\r') != std::string::npos || line.find('\n') != std::string::npos) return false;
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path target = NativePath(path);
  std::string old;
  // The error code form is used so that a missing file is not an exception; it is treated as an
  // empty file and gets created.
  fs::file_status st = fs::status(target, ec);
  if (fs::exists(st)) {
    if (!fs::is_regular_file(st)) return false;
    // A read-only file is not ours to replace, even where the system would let us rename over it.
    if ((st.permissions() & fs::perms::owner_write) == fs::perms::none) return false;
    if (!ReadFileBytes(path, old)) return false;
  } else if (ec && ec != std::errc::no_such_file_or_directory) {
    return false;
  }
  std::string data = old;
  // Old contents "abc" become "abc\r\n" before the record, so the record never joins a partial
  // last line.
  if (!data.empty() && data.back() != '\n') data += "\r\n";
  data += line + "\r\n";

  if (!WriteFileReplacing(target, data)) return false;
  std::string back;
  // Success means the whole file reads back byte for byte as written, not only that the write call
  // returned true.
  return ReadFileBytes(path, back) && back == data;
}

bool WriteScoreRecord(const std::string& folder, const std::string& record) {
  if (folder.empty()) return false;  // no data folder (a headless run): nowhere to record
  bool probed = false;
  // At most four probes. A retry message appears only when another attempt follows, so a fourth
  // failure returns without one, and the caller then reports kScoreWriteFailed.
  for (int attempt = 1; attempt <= 4 && !probed; ++attempt) {
    int kind = ShellProbeCreate(folder + "Temp.tmp");
    // A probe result of 0 counts as success; any other value picks the retry text.
    if (kind == 0) {
      probed = true;
    } else if (attempt < 4) {
      if (Config.Noisy) ShellBeep();
      ShellMessageBox(ProbeRetryMessage(kind), 0);
    }
  }
  if (!probed) return false;
  return AppendLineSafely(folder + "Score.qb", record);
}

// ------------------------------------------------------------------ completion

void WriteCompletionScreen(const std::string& praise, bool onFlashDrive) {
  ClearScreen();
  Page.CursorColumn = 1;
  Page.CursorLine = 5;
  // Each line starts with the 0xB5 centring mark. Every praise letter, and the added '!', is
  // followed by 0xBC, which StyleOf lays out in the large bold font.
  std::string big = "\xB5";
  for (char c : praise + "!") {
    big += c;
    big += '\xBC';
  }
  PutLineAtCursor(big);
  PutLineAtCursor("");
  const std::string rows[3] = {Script.StrVar[';'], Script.StrVar['<'], Script.StrVar['=']};
  // The same code is composed here as in the score record, from the three row strings and the
  // integer variables.
  const std::string code = ComposeExerciseCode(Script.CurrentSet, rows, Script.IntVar);
  PutLineAtCursor("\xB5" + Script.StrVar['n'] + " " + Script.StrVar['l'] + ", you completed exercise " + code +
                  " at level " + Script.StrVar['s'] + ".");
  PutLineAtCursor("\xB5Use the TOOLS menu to see what exercises you completed.");
  PutLineAtCursor("");
  if (onFlashDrive) {
    PutLineAtCursor("\xB5Your score was added to file Score.qb on your flash drive.");
    PutLineAtCursor("\xB5You can bring your flash drive to your teacher to");
    PutLineAtCursor("\xB5show that you did the exercise. Or you can e-mail");
    PutLineAtCursor("\xB5your scores to your teacher (using the TOOLS menu).");
  } else {
    PutLineAtCursor("\xB5Your score was added to file Score.qb on your computer.");
    PutLineAtCursor("\xB5Using the TOOLS menu, you can copy your scores to a");
    PutLineAtCursor("\xB5" "flash drive to bring to your teacher or you can e-mail");
    PutLineAtCursor("\xB5your scores to your teacher.");
  }
  PutLineAtCursor("");
  PutLineAtCursor("\xB5You can do more problems if you still feel shaky");
  PutLineAtCursor("\xB5" "about them; if you complete the exercise several");
  PutLineAtCursor("\xB5times, your highest level counts. Or you can use the");
  PutLineAtCursor("\xB5" "FILE menu to bring up another exercise to do.");
}

void CompleteExercise() {
  // 1-2: quiet the flag variable, busy pointer, side box away, completion state.
  const int32_t savedT = Script.IntVar['t'];
  // IntVar['t'] is forced to 1 for the whole completion and restored at the end.
  Script.IntVar['t'] = 1;
  ShellWaitPointer(true);
  // Only a side box that was on screen comes back (sets without one must not get one).
  const bool workBoxWasShown = ShellWorkBoxShown();
  // The side box is hidden here and shown again at the end, but only if it was on screen before.
  ShellShowWorkBox(false);
  const int savedState = Cycle.WaitingState;
  // The waiting state is saved now and restored at the end whatever happens with the record.
  Cycle.WaitingState = kWaitCompletion;
  ShellSetCaption("Congratulations on completing the exercise!");
  // The start tick for the minimum display time of the celebration.
  const unsigned start = ShellTickCount();

  // 3: celebration, a smiley one time in three, else the logo in a light colour.
  if (DrawRandom() % 3 == 0) {
    ShellCelebrate(true, 0, 0);
  } else {
    // Each colour component is drawn in 100..249 and packed as red | green << 8 | blue << 16. The
    // last argument is drawn in 10..19.
    unsigned r = 100 + DrawRandom() % 150, g = 100 + DrawRandom() % 150,
             b = 100 + DrawRandom() % 150;
    ShellCelebrate(false, r | (g << 8) | (b << 16), 10 + DrawRandom() % 10);
  }

  // 4: the record.
  const std::string rows[3] = {Script.StrVar[';'], Script.StrVar['<'], Script.StrVar['=']};
  const std::string code = ComposeExerciseCode(Script.CurrentSet, rows, Script.IntVar);
  // The level is the first byte of StrVar['s'], or '0' when it is empty.
  const char level = Script.StrVar['s'].empty() ? '0' : Script.StrVar['s'][0];
  const std::string record = MakeScoreRecord(Script.StrVar['l'], Script.StrVar['n'], code, level, DrawRandom());
  const bool written = WriteScoreRecord(ShellDataFolder(), record);

  // 5: the celebration stays at least a second.
  const unsigned elapsed = ShellTickCount() - start;
  if (elapsed < 1000) ShellSleep(static_cast<int>(1000 - elapsed));
  ShellEndCelebration();

  // When the record could not be written, no completion screen is shown, only the failure message.
  if (!written) {
    ShellWaitPointer(false);
    ShellMessageBox(kScoreWriteFailed, 0);
  } else {
    // 7: the completion screen over a saved page.
    if (Config.Music1) PlayRandomMusic();
    // The page lines and the cursor are saved so the completion screen can be written over them
    // and then taken back.
    std::string saved[kPageLines + 1];
    for (int i = 1; i <= kPageLines; ++i) saved[i] = Page.ScreenLines[i];
    const int savedColumn = Page.CursorColumn, savedLine = Page.CursorLine;
    std::string praise;
    // Up to 30 draws from word list '6', using at most its first 26 entries. If the list is empty,
    // praise stays empty and only "!" is shown.
    for (int tries = 0; tries < 30 && praise.empty(); ++tries) {
      int n = std::min(WordListSize('6'), 26);
      if (n > 0) praise = WordListEntry('6', DrawRandom() % n);
    }
    // A trailing '!' is dropped because the completion screen adds its own.
    if (!praise.empty() && praise.back() == '!') praise.pop_back();
    WriteCompletionScreen(praise, ShellDataOnFlashDrive());
    RepaintScreen();
    ShellWaitPointer(false);
    ShellPostCommand(997);
    ShellWaitForContinue();
    if (Config.Music1) StopMusic();
    // The saved page and cursor come back after the student continues, before the title line is
    // recomposed.
    for (int i = 1; i <= kPageLines; ++i) Page.ScreenLines[i] = saved[i];
    Page.CursorColumn = savedColumn;
    Page.CursorLine = savedLine;
    UpdateTitleLine();
  }

  // 8: back to where the student was.
  Cycle.WaitingState = savedState;
  if (workBoxWasShown) ShellShowWorkBox(true);
  ShellInvalidateAll(true);
  ShellWaitPointer(false);
  // The points are cleared whether or not the record was written.
  SetPoints(0);
  Script.IntVar['t'] = savedT;
  UpdateTitleLine();
  ShellFocusMainWindow();
}

}  // namespace qb
