#!/usr/bin/env bash
# Tallybet as a new teacher uses it: a first start with no cloud notice, record a folder (with a
# tampered line), view students and one student's scores, select exercises, preview a report,
# the level dialog, a flash drive with Autorecord, a pasted e-mail score block, erasing a
# student, the about box, the update check and cloud sync, single instance, exit.
# The collection file must stay readable by "qbtool collect show" after every step.
source "$(dirname "$0")/lib/harness.sh"
e2e_setup

QBTOOL=$E2E_BUILD/native/qbtool
DRIVER=$E2E_DIR/tallybet_driver.exe
SRC=$E2E_ROOT/tests/e2e/tallybet_driver.cpp
if [ ! -f "$DRIVER" ] || [ "$SRC" -nt "$DRIVER" ]; then
  e2e_timeout 120 x86_64-w64-mingw32-g++ -O1 -municode -static -o "$DRIVER" "$SRC" -luser32 || exit 1
fi
drv() { e2e_timeout 60 wine "$DRIVER" "$@" 2>>"$E2E_LOG" | tr -d '\r'; return "${PIPESTATUS[0]}"; }
winpath() { echo "Z:$(tr / '\\' <<<"$1")"; }

APP=$E2E_DIR/tallybet/app
rm -rf "$E2E_DIR/tallybet"
e2e_install "$APP" "$E2E_WIN/Tallybet.exe"
DATA=$APP/QB
COLL=$DATA/Data.qbo
shown() { "$QBTOOL" collect show "$COLL"; }
readable() { "$QBTOOL" collect show "$COLL" >/dev/null; }
# Wait (up to $2 seconds) until a command's output contains a text.
wait_for() {
  local text=$1 limit=$2 i; shift 2
  for i in $(seq 1 $((limit * 4))); do
    "$@" 2>/dev/null | grep -qF -- "$text" && return 0
    sleep 0.25
  done
  return 1
}

# The desktop is a folder of the prefix, without a "Dropbox" folder (earlier tests may leave one).
DESK="$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/Desktop"
[ -L "$DESK" ] && rm -f "$DESK"
mkdir -p "$DESK"
rm -rf "$DESK/Dropbox"
# The update site: a web server on the loopback address holding our own release stamp.
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY no_proxy NO_PROXY
SITE=$E2E_DIR/tallybet/site
mkdir -p "$SITE/qb"
printf '20130831' >"$SITE/qb/qbver.txt"
PORT=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()')
/usr/bin/python3 -m http.server "$PORT" --bind 127.0.0.1 --directory "$SITE" >/dev/null 2>&1 &
E2E_PIDS+=($!)
export QB_UPDATE_SITE="http://127.0.0.1:$PORT/qb"

e2e_start "$APP" Tallybet.exe
MAIN_PID=$E2E_LAST_PID
# A first start takes what a Tallybet elsewhere left in the cloud folder; without a desktop
# Dropbox folder the teacher, who never asked for cloud sync, is not told about it.
e2e_check "main window appears" drv wait
e2e_check "first start: no message box about cloud sync" e2e_driver gone '#32770' 1000
# The Tools menu: every item has its own access letter.
MNEMONICS=$(e2e_driver resmenu "$(winpath "$APP/Tallybet.exe")" MNU | /usr/bin/python3 -c '
import sys, collections
seen = collections.defaultdict(list)
for line in sys.stdin:
    f = line.rstrip("\r\n").split("|")
    if len(f) < 4 or "&" not in f[3]: continue
    menu = f[0].rsplit(".", 1)[0] if "." in f[0] else "bar"
    seen[(menu, f[3][f[3].index("&") + 1].lower())].append(f[3])
print(" ".join("/".join(v) for v in seen.values() if len(v) > 1))')
e2e_expect_eq "Tallybet menus: no access letter used twice in one menu" "$MNEMONICS" ""
e2e_expect_eq "caption at rest" "$(drv text 0)" " Tallybet (Quibbet's Score Processor)"
e2e_expect_eq "start-up info line" "$(drv text 190)" "If you are new to Tallybet, click F1 to read the help file"
e2e_expect_eq "flash-drive hints" "$(drv list 173 | head -1)" "  Please insert a flash drive!"
e2e_screenshot tallybet_start >/dev/null
# The score folder box: a click into it and a folder typed replace the default path whole.
e2e_expect_eq "default score folder" "$(drv text 202)" 'E:\QB'
read -r X Y < <(e2e_driver childcenter Quibbet32score 202)
e2e_timeout 20 xdotool mousemove --sync "$X" "$Y" click 1
sleep 0.5
e2e_timeout 20 xdotool type --delay 40 'Z:\class'
e2e_check "a folder typed into the box replaces the default path" wait_for 'Z:\class' 5 drv text 202
e2e_expect_eq "no letter of the default path kept" "$(drv text 202)" 'Z:\class'

# 1. Record a folder: four signed lines and one tampered line.
CLASS=$E2E_DIR/tallybet/class1
mkdir -p "$CLASS"
{
  "$QBTOOL" score sign Green Anna AEM 7 1
  "$QBTOOL" score sign Green Anna BC 9 2
  "$QBTOOL" score sign mcdonald ron AEM 5 3
  "$QBTOOL" score sign "O'brien" Mary R 8 4
  echo "ABCDE GREEN ANNA AET9"
} | sed 's/$/\r/' >"$CLASS/Score.qb"
drv settext 202 "$(winpath "$CLASS")"
drv post 305
BOX=$(drv box 15)
e2e_check "faked-scores message names the tampered line" grep -qF "ABCDE GREEN ANNA AET9" <<<"$BOX"
e2e_check "faked-scores message text" grep -qF "These scores are faked (or perhaps" <<<"$BOX"
sleep 2
# xwd of the root window shows this message box unpainted under Xvfb; import shows it.
e2e_timeout 30 import -window root "$E2E_SHOTS/tallybet_faked.png" || e2e_screenshot tallybet_faked >/dev/null
drv answer 1
e2e_check "message closed" wait_for "I processed 5 scores." 10 drv text 190
e2e_expect_eq "students listed" "$(drv list 171 | tr '\n' '|')" "Green Anna|McDonald Ron|O'Brien Mary|"
e2e_expect_eq "the flash-drive hint is gone once a folder's scores are recorded" "$(drv list 173)" ""
e2e_check "collection readable after recording" readable
e2e_expect_eq "collection content" "$(shown | tail -3 | tr '\n' '|')" \
  "Green Anna AEM=7 BC=9|McDonald Ron AEM=5|O'Brien Mary R=8|"

# 2. View the collection, one student, every student.
drv send 402
e2e_expect_eq "collection view keeps the student shown" "$(drv list 172 | tr '\n' '|')" "AEM = 7|BC = 9|"
drv send 405
e2e_expect_eq "exercises of the collection" "$(drv list 172 | tr '\n' ' ')" "AEM BC R "
drv select 171 0
e2e_expect_eq "one student's scores" "$(drv list 172 | tr '\n' '|')" "AEM = 7|BC = 9|"
e2e_expect_eq "one student's summary" "$(drv text 190)" "Green Anna  -  2 exercises done at 8.00 average:  +1"
e2e_expect_eq "one-student radio" "$(drv checked 406)" "1"
e2e_screenshot tallybet_one_student >/dev/null
drv send 405
e2e_expect_eq "every student again" "$(drv list 172 | tr '\n' ' ')" "AEM BC R "

# 3. Select exercises AEM and R.
drv highlight 172 0 2
drv send 404
e2e_expect_eq "selected radio" "$(drv checked 404)" "1"
e2e_expect_eq "selected exercises listed" "$(drv list 172 | tr '\n' ' ')" "AEM R "
e2e_check "selection stored in the collection" grep -q "^S=10100" "$COLL"
e2e_check "collection readable after selecting" readable
e2e_screenshot tallybet_selected >/dev/null

# 4. Report preview.
drv post 101
REPORT=$(drv dialog "Score Report preview - on temp.txt file" 15)
e2e_check "report heading" grep -q "^Quibbet Scores  -  " <<<"$REPORT"
e2e_check "report row of Green Anna" grep -qE "^Green Anna +7 0  > 3.50  -4" <<<"$REPORT"
e2e_check "report class average" grep -q "^Average of 3 students  >  " <<<"$REPORT"
e2e_check "report written to Temp.txt" grep -q "Average of 3 students" "$DATA/Temp.txt"
e2e_screenshot tallybet_report >/dev/null
drv closedialog "Score Report preview - on temp.txt file"

# 5. Expected-level dialog: Cancel changes nothing.
drv post 102
e2e_check "level dialog opens" drv dialog "Set expected scoring level" 15 >/dev/null
e2e_screenshot tallybet_level >/dev/null
drv closedialog "Set expected scoring level"

# 6. A flash drive arrives with Autorecord on: recorded once; again after re-inserting.
STICK=$E2E_DIR/tallybet/stick
mkdir -p "$STICK/QB"
"$QBTOOL" score sign Drive Dan AEM 6 5 | sed 's/$/\r/' >"$STICK/QB/Score.qb"
ln -sfn "$STICK" "$WINEPREFIX/dosdevices/r:"
e2e_timeout 60 wine reg add 'HKLM\Software\Wine\Drives' /v r: /d floppy /f >>"$E2E_LOG" 2>&1
drv post 500
e2e_check "Autorecord checked" wait_for 1 10 drv checked 500
drv arrive R
e2e_check "drive recorded and shown in lower case" wait_for "r: - " 20 drv list 173
e2e_check "drive's student recorded" wait_for "Drive Dan AEM=6" 10 shown
e2e_check "drive search reported" grep -q "searched on drive R" <<<"$(drv text 190)"
e2e_screenshot tallybet_flash_drive >/dev/null
"$QBTOOL" score sign Late Lou R 4 6 | sed 's/$/\r/' >>"$STICK/QB/Score.qb"
sleep 3
e2e_check "a recorded drive is not recorded again" bash -c "! '$QBTOOL' collect show '$COLL' | grep -q 'Late Lou'"
drv remove R
drv arrive R
e2e_check "re-inserted drive recorded again" wait_for "Late Lou R=4" 20 shown
drv post 500
e2e_check "Autorecord off" wait_for 0 10 drv checked 500
e2e_check "collection readable after Autorecord" readable

# 7. A score block pasted from an e-mail reply (quoted with "> ").
python3 - "$("$QBTOOL" score sign Mail Meg BC 8 7)" >"$E2E_DIR/tallybet/mail.txt" <<'PY'
import sys
line = sys.argv[1]
enc = "".join("%02X" % ord(c) for c in line[:5]) + line[5:]
print("> Quibbet scores from Meg Mail (Dec 12, 2026).\r\n>\r\n> ==--==--==\r\n> " + enc + "\r\n> ==--==--==\r\n> Students: Don't delete", end="")
PY
drv clip "$(winpath "$E2E_DIR/tallybet/mail.txt")"
e2e_check "clipboard answered with thanks" wait_for "Thanks, I recorded the scores!" 15 drv getclip
e2e_check "pasted student recorded" wait_for "Mail Meg BC=8" 10 shown
e2e_check "decoded block kept in Docs" test -f "$DATA/Docs/Score.qb"
e2e_screenshot tallybet_clipboard >/dev/null

# A block the tutor itself offers (clipboard owned by its window class) is left alone.
python3 - "$("$QBTOOL" score sign Tutor Tim BC 9 8)" >"$E2E_DIR/tallybet/own.txt" <<'PY'
import sys
line = sys.argv[1]
print("==--==--==\r\n" + "".join("%02X" % ord(c) for c in line[:5]) + line[5:] + "\r\n==--==--==\r\n", end="")
PY
drv clipas Quibbet32rmx "$(winpath "$E2E_DIR/tallybet/own.txt")" 3
e2e_check "tutor's own block stays on the clipboard" wait_for "==--==--==" 5 drv getclip
e2e_check "tutor's own block not recorded" bash -c "! '$QBTOOL' collect show '$COLL' | grep -q 'Tutor Tim'"

# Record with Autorecord on turns it off; a drive letter in the box searches the drive.
drv post 500
e2e_check "Autorecord on again" wait_for 1 10 drv checked 500
drv settext 202 "R:"
drv post 305
e2e_check "Record turned Autorecord off" wait_for 0 15 drv checked 500
e2e_check "typed drive searched" wait_for "searched on drive R" 15 drv text 190

# 8. Erase a student with Delete in the student list.
drv send 402
IDX=$(drv list 171 | grep -n '^Mail Meg$' | cut -d: -f1)
drv select 171 $((IDX - 1))
drv focus 171
drv post 106
BOX=$(drv box 15)
e2e_check "erase question" grep -qF "Do you want to erase the scores of Mail Meg" <<<"$BOX"
drv answer 6
gone() { ! "$QBTOOL" collect show "$COLL" | grep -q "$1"; }
erased() { local i; for i in $(seq 1 40); do gone "$1" && return 0; sleep 0.25; done; return 1; }
e2e_check "student erased" erased "Mail Meg"
e2e_check "collection readable after erasing" readable

# 9. Export to CSV from the File menu (the collection view, all exercises).
drv send 403
drv send 405
drv post 120
CSV=$E2E_DIR/tallybet/grades.csv
drv savefile "Export the listed scores as a CSV file" "$(winpath "$CSV")"
e2e_check "CSV file written" wait_for "Green Anna,7,9," 15 cat "$CSV"
e2e_expect_eq "CSV header" "$(head -1 "$CSV" | tr -d '\r')" "Student,AEM,BC,R"
e2e_expect_eq "CSV matches qbtool" "$(tr -d '\r' <"$CSV")" "$("$QBTOOL" collect csv "$COLL" | tr -d '\r')"

# 10. The expected level: choose 9 and OK; summaries use it.
drv post 102
drv dialog "Set expected scoring level" 15 >/dev/null
drv dlgclick "Set expected scoring level" 109
drv dlgclick "Set expected scoring level" 1
e2e_check "Expected written" wait_for "Expected=9" 10 tr -d '\r' <"$DATA/Tallybet.ini"

# 11. Help page: written from the program into Docs.
drv post 104
e2e_check "help page written" wait_for "Tallybet" 15 cat "$DATA/Docs/ZelkHelp.htm"
# Without a browser in the prefix the page cannot be shown: that message is closed.
if HELPBOX=$(drv box 5); then
  e2e_check "help page message names the page" grep -qF "ZelkHelp.htm" <<<"$HELPBOX"
  drv answer 1
fi

# 12. The services of the Tools and Help menus: about box, update check, cloud sync.
# The pointer stays off the about box, whose caption would show a link's hint under it.
e2e_timeout 5 xdotool mousemove 1 1
ABOUT="Quibbet Score Processor - 31 August 2013 version"
drv post 105
e2e_check "about box opens" drv dialog "$ABOUT" 15 >/dev/null
e2e_expect_eq "about: the data-folder link" "$(drv dlgitem "$ABOUT" 603)" "$(winpath "$DATA")"
e2e_expect_eq "about: the program link" "$(drv dlgitem "$ABOUT" 602)" "$(winpath "$APP/Tallybet.exe")"
e2e_screenshot tallybet_about >/dev/null
drv dlgclick "$ABOUT" 1
UPD="Check for new versions of Tallybet"
drv post 103
e2e_check "update dialog opens" drv dialog "$UPD" 15 >/dev/null
e2e_expect_eq "update dialog names the data folder" "$(drv dlgitem "$UPD" 200)" \
  "During the update process, QBSetup.exe will be copied from the Web to your \"$(winpath "$DATA")\\\" folder."
e2e_screenshot tallybet_update >/dev/null
drv dlgclick "$UPD" 222
BOX=$(drv box 20)
e2e_expect_eq "update check: latest version" "$BOX" "You have the latest version of Tallybet (31 August 2013)."
drv answer 1
mkdir -p "$DESK/Dropbox"
drv post 314
e2e_check "cloud dialog opens" drv dialog "Cloud Sync" 15 >/dev/null
e2e_expect_eq "cloud box unticked" "$(drv dlgchecked "Cloud Sync" 501)" "0"
drv dlgclick "Cloud Sync" 501
e2e_screenshot tallybet_cloud >/dev/null
drv dlgclick "Cloud Sync" 1
e2e_check "collection synchronised into the cloud folder" wait_for Data.qbo 15 ls "$DESK/Dropbox/QB"
e2e_check "cloud copy equals the collection" cmp -s "$COLL" "$DESK/Dropbox/QB/Data.qbo"
e2e_check "settings synchronised too" test -f "$DESK/Dropbox/QB/Tallybet.ini"
e2e_expect_eq "Syncing written" "$(e2e_ini_value "$DATA/Tallybet.ini" Syncing)" "1"

# 13. Single instance, then exit with the settings written.
e2e_start "$APP" Tallybet.exe
e2e_check "second copy ends at once" e2e_wait_exit "$E2E_LAST_PID" 30
e2e_check "first copy still running" kill -0 "$MAIN_PID"
drv post 110
e2e_check "Tallybet exits" e2e_wait_exit "$MAIN_PID" 30
INI=$DATA/Tallybet.ini
e2e_expect_eq "Tallybet.ini QB Data file" "$(e2e_ini_value "$INI" "QB Data file")" "Data.qbo"
e2e_expect_eq "Tallybet.ini All (all exercises shown)" "$(e2e_ini_value "$INI" All)" "1"
e2e_expect_eq "Tallybet.ini Version" "$(e2e_ini_value "$INI" Version)" "20130831"
e2e_check "collection readable at the end" readable

# 14. Big window: the program restarts itself with the larger template and keeps its settings.
e2e_start "$APP" Tallybet.exe
BIG_PID=$E2E_LAST_PID
e2e_check "started again" drv wait
drv post 115
e2e_check "first process ends for the restart" e2e_wait_exit "$BIG_PID" 30
# With cloud sync on, the start-up synchronisation finds the cloud copies as old as the local
# files and asks nothing, so the window comes up at once.
e2e_check "restarted window appears" drv wait
e2e_expect_eq "Bigsize written" "$(e2e_ini_value "$INI" Bigsize)" "1"
e2e_expect_eq "restarted with the same collection" "$(drv list 171 | head -1)" "Drive Dan"
e2e_screenshot tallybet_big_window >/dev/null
drv post 110
closed() { local i; for i in $(seq 1 60); do drv text 0 >/dev/null 2>&1 || return 0; sleep 0.5; done; return 1; }
e2e_check "restarted Tallybet exits" closed
rm -rf "$DESK/Dropbox"

e2e_finish
