#!/usr/bin/env bash
# Bad input as a new user meets it: a damaged Score.qb opened by double-click, a QB.ini with
# absurd values, a set damaged inside the program file, a 10 MB clipboard pasted into
# Tallybet. Each gets its message or its fallback, no program crashes or hangs, and no file
# loses a line.
source "$(dirname "$0")/lib/harness.sh"
e2e_setup

QBTOOL=$E2E_BUILD/native/qbtool
CLASS=Quibbet32rmx
ROOT=$E2E_DIR/badinput
rm -rf "$ROOT"
winpath() { echo "Z:$(tr / '\\' <<<"$1")"; }
sign() { "$QBTOOL" score sign "$@"; }
# Wait (up to $2 seconds) until a command's output contains a text.
wait_for() {
  local text=$1 limit=$2 i; shift 2
  for i in $(seq 1 $((limit * 4))); do
    "$@" 2>/dev/null | grep -qF -- "$text" && return 0
    sleep 0.25
  done
  return 1
}

# ---- 1. A damaged Score.qb opened by double-click (the file is the only argument).
SCORES=$ROOT/flash/QB
mkdir -p "$SCORES"
GOOD1=$(sign Green Anna AEM 7 1)
GOOD2=$(sign Green Anna BF 5 2)
/usr/bin/python3 - "$SCORES/Score.qb" "$GOOD1" "$GOOD2" <<'PY'
import sys, random
path, good1, good2 = sys.argv[1:4]
r = random.Random(21)
damaged = (good1.encode() + b"\r\n"
           + bytes(r.randrange(256) for _ in range(3000)) + b"\r\n"      # binary junk
           + b"\x00" * 200 + b"\r\n"                                      # a block of zeros
           + b"X" * 200000 + b"\r\n"                                      # one line of 200 KB
           + b"ABCDE" + b" " * 5000 + b"\r\n"                             # blanks, no name
           + good2.encode() + b"\r\n"
           + good1.encode()[:12])                                        # torn last line
open(path, "wb").write(damaged)
PY
cp "$SCORES/Score.qb" "$ROOT/score_before"
APP=$ROOT/app
e2e_install "$APP" "$E2E_WIN/Quibbet.exe" "$E2E_WIN/Tallybet.exe"
e2e_start "$APP" Quibbet.exe "$(winpath "$SCORES/Score.qb")"
PID=$E2E_LAST_PID
V='#32770@Scores on Score.qb'
e2e_check "score view opens on the damaged file" bash -c \
  "for i in 1 2 3 4 5 6; do wine '$E2E_WIN/qbdriver.exe' wait '$V' 15000 >/dev/null 2>&1 && exit 0; done; exit 1"
sleep 1
TEXT=$(e2e_driver text "$V" 200)
e2e_check "the readable records are listed" grep -qF "AEM7" <<<"$TEXT"
e2e_check "the record after the damage is listed" grep -qF "BF5" <<<"$TEXT"
e2e_screenshot badinput_scoreview >/dev/null
e2e_driver command "$V" 2 >/dev/null  # Close
e2e_check "score view ends" e2e_wait_exit "$PID" 30
kill -0 "$PID" 2>/dev/null && kill "$PID"
e2e_check "the damaged file is left exactly as it was" cmp -s "$SCORES/Score.qb" "$ROOT/score_before"

# ---- 2. A QB.ini edited by hand into nonsense, beside a good Score.qb.
e2e_student_ini "$APP" Anna Green Testville
INI=$APP/QB/QB.ini
LONG=$(head -c 5000 /dev/zero | tr '\0' 'W')
printf '%s\r\n' "[Quibbet]" "First=Anna" "Last=Green" "Place=Testville" "Touch=0" "MaxTouches=0" \
  "Level=99999999999999999999999" "Color=-2147483649" "Saturation=1e9" "Noisy=yes" \
  "AutoCheck=7" "CheckCount=-99999999999" "DelSetup=2" "Quotes=" "Balloons=maybe" "Syncing=7" \
  "MainFont=$LONG" "Exercise=R$LONG" "no equals sign on this line" "=value without a key" \
  "[Quibbet]" "First=Second" >"$INI"
printf '%s\r\n' "$GOOD1" "$GOOD2" >"$APP/QB/Score.qb"
cp "$APP/QB/Score.qb" "$ROOT/score2_before"
e2e_start "$APP" Quibbet.exe
PID=$E2E_LAST_PID
e2e_check "tutor starts with absurd settings" e2e_wait_window $CLASS 60000
e2e_check "start dialog answered" e2e_answer_start
sleep 2
e2e_check "tutor still running" kill -0 "$PID"
e2e_check "no message box about the settings" bash -c "! wine '$E2E_WIN/qbdriver.exe' wait '#32770' 2000 >/dev/null 2>&1"
e2e_screenshot badinput_absurd_ini >/dev/null
# The saved exercise letter R (before the junk) is taken, as a damaged state gives: set R is on
# the screen (see the screenshot); the junk restores no points.
e2e_driver close $CLASS >/dev/null
e2e_check "tutor ends normally" e2e_wait_exit "$PID" 30
e2e_expect_eq "the student's first name is kept" "$(e2e_ini_value "$INI" First)" "Anna"
e2e_expect_eq "the student's last name is kept" "$(e2e_ini_value "$INI" Last)" "Green"
e2e_check "the hand-written lines are kept" grep -qF "no equals sign on this line" "$INI"
e2e_check "Score.qb untouched" cmp -s "$APP/QB/Score.qb" "$ROOT/score2_before"

# ---- 3. A set damaged inside the program file (a byte of set D's resource zeroed, which
# also cuts the text there), reached as the saved exercise of a returning student.
DAMAGED=$ROOT/damaged
e2e_install "$DAMAGED" "$E2E_WIN/Quibbet.exe"
e2e_student_ini "$DAMAGED" Anna Green Testville
printf 'Exercise=D\r\n' >>"$DAMAGED/QB/QB.ini"
printf '%s\r\n' "$GOOD1" >"$DAMAGED/QB/Score.qb"
e2e_check "resource of set D found and damaged" /usr/bin/python3 - "$DAMAGED/Quibbet.exe" \
  "$E2E_WIN/gen/sets-ship/sets/D.bin" <<'PY'
import sys
exe, res = sys.argv[1], sys.argv[2]
data = bytearray(open(exe, "rb").read())
packed = open(res, "rb").read()
at = data.find(packed)
if at < 0:
    sys.exit(1)
data[at + len(packed) // 3] = 0
open(exe, "wb").write(data)
PY
e2e_start "$DAMAGED" Quibbet.exe
PID=$E2E_LAST_PID
e2e_check "main window appears" e2e_wait_window $CLASS 60000
e2e_answer_start >/dev/null 2>&1 || true
e2e_check "a message box appears" e2e_driver wait '#32770@Quibbet' 30000
e2e_expect_eq "corrupted-set message" "$(e2e_driver text '#32770@Quibbet' 65535)" \
  "Exercise code is corrupted, you'll have to reinstall the program."
e2e_screenshot badinput_damaged_set_box >/dev/null
e2e_driver command '#32770@Quibbet' 1 >/dev/null
e2e_check "the message shows once" e2e_driver gone '#32770' 10000
sleep 2
# The page now says the same in large letters, with the set's letter (see the screenshot).
e2e_screenshot badinput_damaged_set >/dev/null
e2e_check "tutor still running after the message" kill -0 "$PID"
e2e_driver close $CLASS >/dev/null
e2e_check "tutor ends normally" e2e_wait_exit "$PID" 30
e2e_expect_eq "name kept" "$(e2e_ini_value "$DAMAGED/QB/QB.ini" First)" "Anna"
e2e_expect_eq "Score.qb kept" "$(tr -d '\r' <"$DAMAGED/QB/Score.qb")" "$GOOD1"

# ---- 4. Tallybet and a 10 MB clipboard: first nothing but text, then a score block inside it.
DRIVER=$E2E_DIR/tallybet_driver.exe
SRC=$E2E_ROOT/tests/e2e/tallybet_driver.cpp
if [ ! -f "$DRIVER" ] || [ "$SRC" -nt "$DRIVER" ]; then
  e2e_timeout 120 x86_64-w64-mingw32-g++ -O1 -municode -static -o "$DRIVER" "$SRC" -luser32 || exit 1
fi
drv() { e2e_timeout 60 wine "$DRIVER" "$@" 2>>"$E2E_LOG" | tr -d '\r'; return "${PIPESTATUS[0]}"; }
COLL=$APP/QB/Data.qbo
# A first start takes what a Tallybet elsewhere left in the cloud folder; without a desktop
# Dropbox folder (none here: it is removed, as earlier tests may leave one) the teacher, who
# never turned cloud sync on, gets no message about it: the window opens with no box before it.
DESK="$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/Desktop"
[ -L "$DESK" ] && rm -f "$DESK"
mkdir -p "$DESK"
rm -rf "$DESK/Dropbox"
e2e_start "$APP" Tallybet.exe
TPID=$E2E_LAST_PID
e2e_check "Tallybet starts" drv wait
e2e_check "no cloud notice at a first start without a Dropbox folder" e2e_driver gone '#32770' 1000
e2e_check "first start leaves cloud sync off" test "$(e2e_ini_value "$APP/QB/Tallybet.ini" Syncing)" != 1
sleep 1
# Record the student's file first, so that the collection has scores to lose.
drv settext 202 "$(winpath "$APP/QB")"
drv post 305
e2e_check "first scores recorded" wait_for "Green Anna AEM=7" 20 "$QBTOOL" collect show "$COLL"
cp "$COLL" "$ROOT/coll_before"
/usr/bin/python3 - "$ROOT/junk.txt" <<'PY'
import sys
line = "The quick brown fox jumps over the lazy dog; 0123456789 ABCDEF ==--==--= almost a marker\r\n"
open(sys.argv[1], "w", newline="").write(line * (10 * 1024 * 1024 // len(line)))
PY
drv clip "$(winpath "$ROOT/junk.txt")"
sleep 3
e2e_check "Tallybet answers with 10 MB of text on the clipboard" bash -c "wine '$DRIVER' text 190 >/dev/null 2>&1"
e2e_check "text without a score block is left on the clipboard" \
  bash -c "[ \"\$(wine '$DRIVER' getclip 2>/dev/null | head -c 19)\" = 'The quick brown fox' ]"
e2e_check "collection unchanged" cmp -s "$COLL" "$ROOT/coll_before"
/usr/bin/python3 - "$ROOT/block.txt" "$(sign Mail Meg BC 8 7)" "$(sign Mail Meg AEM 6 9)" <<'PY'
import sys
out, recs = sys.argv[1], sys.argv[2:]
enc = lambda l: "".join("%02X" % ord(c) for c in l[:5]) + l[5:]
junk = "> " + "x" * 1000 + "\r\n"
text = ("Scores below.\r\n" + "filler text " * 400000 + "\r\n==--==--==\r\n> " + enc(recs[0]) + "\r\n"
        + junk * 5000 + "> " + enc(recs[1]) + "\r\n==--==--==\r\nStudents: Don't delete\r\n")
open(out, "w", newline="").write(text)
PY
e2e_check "the 10 MB test block is 10 MB" test "$(stat -c %s "$ROOT/block.txt")" -gt 9000000
drv clip "$(winpath "$ROOT/block.txt")"
e2e_check "clipboard answered with thanks" wait_for "Thanks, I recorded the scores!" 60 drv getclip
e2e_check "both records of the block recorded" wait_for "Mail Meg AEM=6 BC=8" 20 "$QBTOOL" collect show "$COLL"
e2e_check "earlier scores kept" wait_for "Green Anna AEM=7 BF=5" 5 "$QBTOOL" collect show "$COLL"
e2e_screenshot badinput_tallybet_clipboard >/dev/null
e2e_driver close Quibbet32score >/dev/null
e2e_check "Tallybet ends normally" e2e_wait_exit "$TPID" 30

e2e_finish
