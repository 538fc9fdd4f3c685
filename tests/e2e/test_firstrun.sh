#!/usr/bin/env bash
# First run and return of a student: with no QB.ini the tutor asks YQ, then name, place,
# sounds (when the sound dialog is there), scoring level and the onscreen-keyboard question,
# typed and clicked like a student; QB.ini then holds the keys. A later start greets the same
# student with YNQ and restores the set and the points saved at exit; a hand-edited exercise
# state restores the set but no points; NO starts the questions again; Quit ends the program.
# Screenshots: build/e2e/shots/firstrun_*.png.
source "$(dirname "$0")/lib/harness.sh"
e2e_setup

APP=$E2E_DIR/firstrun
e2e_install "$APP" "$E2E_WIN/QuibbetTest.exe"
CLASS=Quibbet32rmx
DLG='#32770'
INI=$APP/QB/QB.ini

# Click a control of the dialog on top.
click() {
  local x y
  read -r x y < <(e2e_driver childcenter "$DLG" "$1") || return 1
  # Moving away first: a new dialog's button under a still pointer may not take the click.
  e2e_timeout 10 xdotool mousemove --sync 5 5 mousemove --sync "$x" "$y" click 1
  sleep 0.3
}
# Waits until the dialog on top has the caption (dialogs come and go, so each poll looks anew).
dialog_caption() {
  local i cap
  for i in $(seq 1 $(( ${2:-20000} / 250 ))); do
    cap=$(e2e_driver caption "$DLG")
    [ "$cap" = "$1" ] && return 0
    sleep 0.25
  done
  e2e_log "dialog caption: [$cap]"
  return 1
}
start_tutor() {
  e2e_start "$APP" QuibbetTest.exe "$@"
  PID=$E2E_LAST_PID
  e2e_check "tutor ${*:-(no arguments)}: main window appears" e2e_wait_window $CLASS 60000
}
stop_tutor() {
  e2e_driver close $CLASS >/dev/null
  e2e_check "tutor ends" e2e_wait_exit "$PID" 30
}
caption_has() { [[ "$(e2e_driver caption $CLASS)" == *"$1"* ]]; }
wait_caption_has() {
  local i
  for i in $(seq 1 50); do caption_has "$1" && return 0; sleep 0.2; done
  e2e_log "caption: $(e2e_driver caption $CLASS)"
  return 1
}

# ---------------------------------------------------------------- first start, no QB.ini
start_tutor
e2e_check "YQ start dialog shows" e2e_driver wait "$DLG" 30000
e2e_expect_eq "YQ question" "$(e2e_driver text "$DLG" 104)" "Do you want to continue with Quibbet?"
e2e_expect_eq "YQ has no NO button" "$(e2e_driver text "$DLG" 102)" "no control"
sleep 2
e2e_screenshot firstrun_yq >/dev/null
click 101

e2e_check "name dialog shows" dialog_caption "Name"
sleep 1.5
e2e_expect_eq "first-name field has the focus" "$(e2e_driver focus "$DLG")" "200"
e2e_screenshot firstrun_namet >/dev/null
e2e_timeout 20 xdotool type --delay 80 'ann1'
sleep 0.5
e2e_expect_eq "a digit is removed at once" "$(e2e_driver text "$DLG" 200)" "ann"
e2e_expect_eq "and the caption says why" "$(e2e_driver caption "$DLG")" "Name (type just letters - nothing else!)"
e2e_screenshot firstrun_namet_digit >/dev/null

# An empty last name is refused with a message.
click 1
e2e_check "empty last name: message box" dialog_caption "Quibbet" 10000
e2e_expect_eq "its text" "$(e2e_driver text "$DLG" 65535)" "Please type your first and last names."
e2e_driver command "$DLG" 1 >/dev/null
e2e_check "back in the name dialog" dialog_caption "Name (type just letters - nothing else!)" 10000
sleep 0.5
e2e_expect_eq "the empty field has the focus" "$(e2e_driver focus "$DLG")" "201"
e2e_timeout 20 xdotool type --delay 80 'smithsonians'
sleep 0.5
e2e_expect_eq "the 11th letter is refused" "$(e2e_driver text "$DLG" 201)" "smithsonia"
e2e_expect_eq "with the limit in the caption" "$(e2e_driver caption "$DLG")" "Please keep to 10 characters!"

# The onscreen keyboard types into the field: capital S, then "cap" for small letters.
e2e_driver settext "$DLG" 201 "" >/dev/null
click 1115
click 1200
for k in 1109 1105 1116 1104; do click $k; done
sleep 0.5
e2e_expect_eq "onscreen keyboard typed Smith" "$(e2e_driver text "$DLG" 201)" "Smith"
e2e_expect_eq "after the keys the field has the focus again" "$(e2e_driver focus "$DLG")" "201"
e2e_screenshot firstrun_namet_keyboard >/dev/null
click 1
e2e_check "place dialog shows" dialog_caption "Place"
e2e_expect_eq "First written" "$(e2e_ini_value "$INI" First)" "Ann"
e2e_expect_eq "Last written" "$(e2e_ini_value "$INI" Last)" "Smith"
sleep 1
e2e_screenshot firstrun_placet >/dev/null
e2e_timeout 20 xdotool type --delay 80 '9'
sleep 0.5
e2e_expect_eq "place: a digit is removed" "$(e2e_driver text "$DLG" 200)" ""
e2e_expect_eq "place: the caption says why" "$(e2e_driver caption "$DLG")" \
  "Place (type just letters or a space - nothing else!)"
e2e_timeout 20 xdotool type --delay 80 'new   york'
sleep 0.5
e2e_expect_eq "place typed" "$(e2e_driver text "$DLG" 200)" "new   york"
click 1

# The sound dialog belongs to the Options menu; answer it when it is there.
for _ in $(seq 1 30); do
  cap=$(e2e_driver caption "$DLG" 2>/dev/null)
  [ -n "$cap" ] && [ "$cap" != "Place" ] && [ "$cap" != "no window" ] && break
  sleep 0.3
done
if [ "$(e2e_driver text "$DLG" 501)" != "no control" ]; then
  e2e_log "sound dialog shown"
  e2e_screenshot firstrun_sounds >/dev/null
  e2e_driver command "$DLG" 1 >/dev/null
  e2e_driver gone "$DLG" 5000 >/dev/null
fi

e2e_check "scoring dialog shows" dialog_caption "Scoring Level"
e2e_expect_eq "Place written, normalised" "$(e2e_ini_value "$INI" Place)" "New York"
e2e_expect_eq "level 9 chosen at first" "$(e2e_driver checked "$DLG" 109)" "1"
sleep 1
e2e_screenshot firstrun_scoring >/dev/null
click 105
click 1

e2e_check "touch question shows" dialog_caption "Quibbet"
sleep 1
e2e_check "touch question text" bash -c '[[ "$1" == "Quibbet has an optional built-in onscreen keyboard"* ]]' _ \
  "$(e2e_driver text "$DLG" 65535)"
e2e_screenshot firstrun_touch >/dev/null
e2e_driver command "$DLG" 7 >/dev/null
e2e_check "questions over" e2e_driver gone "$DLG" 10000
sleep 1.5
e2e_screenshot firstrun_guide >/dev/null
e2e_expect_eq "name item" "$(e2e_driver menutext $CLASS 301)" "&Name: Ann Smith..."
e2e_expect_eq "place item" "$(e2e_driver menutext $CLASS 303)" "&Place: New York..."
e2e_expect_eq "scoring item" "$(e2e_driver menutext $CLASS 304)" "&Scoring level: 5..."
e2e_expect_eq "keyboard item" "$(e2e_driver menutext $CLASS 315)" "&Onscreen keyboard: off"
for key in Level:5 Touch:0 Version:20130831; do
  e2e_expect_eq "QB.ini ${key%%:*}" "$(e2e_ini_value "$INI" "${key%%:*}")" "${key#*:}"
done
e2e_check "QB.ini MaxTouches" bash -c '[[ "$1" =~ ^[0-9]+$ ]]' _ "$(e2e_ini_value "$INI" MaxTouches)"
MAXTOUCHES=$(e2e_ini_value "$INI" MaxTouches)
stop_tutor
e2e_check "exercise state saved without a set" bash -c '[[ "$1" == " "* && ${#1} -gt 81 ]]' _ \
  "$(e2e_ini_value "$INI" Exercise)"

# ---------------------------------------------------------------- points in set C
start_tutor start C
e2e_check "set C loaded without a start dialog" wait_caption_has "Set C"
e2e_key space
sleep 1.5
e2e_timeout 20 xdotool type --delay 60 'p&q'
e2e_key Return
e2e_check "a right answer at level 5 gives 15 points" wait_caption_has "(level 5) = 15"
stop_tutor
STATE=$(e2e_ini_value "$INI" Exercise)
e2e_check "exercise state names set C" bash -c '[[ "$1" == C* ]]' _ "$STATE"

# ---------------------------------------------------------------- the student returns
start_tutor
e2e_check "YNQ start dialog shows" e2e_driver wait "$DLG" 30000
e2e_expect_eq "YNQ greets the student" "$(e2e_driver text "$DLG" 104)" \
  "Ann Smith was the last to use Quibbet. Is this you?"
sleep 2
e2e_screenshot firstrun_ynq >/dev/null
click 101
e2e_check "set and points restored" wait_caption_has "(level 5) = 15"
e2e_check "in set C" caption_has "Set C"
e2e_screenshot firstrun_restored >/dev/null
e2e_expect_eq "returning student: name item" "$(e2e_driver menutext $CLASS 301)" "&Name: Ann Smith..."
e2e_expect_eq "returning student: scoring item" "$(e2e_driver menutext $CLASS 304)" "&Scoring level: 5..."
stop_tutor

# ---------------------------------------------------------------- a hand-edited state
cp "$INI" "$INI.good"
# Position 30 holds the points ("s"): one more point by hand.
e2e_check "points edited by hand" /usr/bin/python3 - "$INI" <<'PY'
import sys
path = sys.argv[1]
lines = open(path, "rb").read().split(b"\r\n")
for i, line in enumerate(lines):
    if line.lower().startswith(b"exercise="):
        value = bytearray(line[len(b"exercise="):])
        value[29] += 1
        lines[i] = line[:len(b"exercise=")] + bytes(value)
        break
else:
    sys.exit(1)
open(path, "wb").write(b"\r\n".join(lines))
PY
start_tutor
e2e_answer_start 101
e2e_check "tampered state: set C again" wait_caption_has "Set C"
e2e_check "but no points" caption_has "(level 5) = 0"
stop_tutor

# ---------------------------------------------------------------- Options, Name
cp "$INI.good" "$INI"
start_tutor
e2e_answer_start 101
e2e_check "points restored again" wait_caption_has "(level 5) = 15"
# Options, Name: a new last name is stored normalised and the points start again.
e2e_driver command $CLASS 301 >/dev/null
e2e_check "name dialog from the Options menu" dialog_caption "Name"
e2e_screenshot firstrun_namet_options >/dev/null
e2e_expect_eq "it shows the current first name" "$(e2e_driver text "$DLG" 200)" "Ann"
e2e_driver settext "$DLG" 201 "jONES" >/dev/null
click 1
e2e_check "a new name resets the points" wait_caption_has "(level 5) = 0"
e2e_expect_eq "Last written normalised" "$(e2e_ini_value "$INI" Last)" "Jones"
e2e_expect_eq "name item follows" "$(e2e_driver menutext $CLASS 301)" "&Name: Ann Jones..."
stop_tutor

# ---------------------------------------------------------------- the machine's touch points changed
sed -i 's/^MaxTouches=.*/MaxTouches=7\r/' "$INI"
start_tutor
e2e_answer_start 101
e2e_check "touch question asked again" dialog_caption "Quibbet"
e2e_driver command "$DLG" 6 >/dev/null
for _ in $(seq 1 50); do [ "$(e2e_ini_value "$INI" Touch)" = 1 ] && break; sleep 0.2; done
e2e_expect_eq "YES: the onscreen keyboard is on" "$(e2e_ini_value "$INI" Touch)" "1"
e2e_expect_eq "its 63 keys exist" "$(e2e_driver childrects $CLASS | awk '$1>=2000 && $1<3000' | wc -l)" "63"
e2e_expect_eq "MaxTouches follows the machine" "$(e2e_ini_value "$INI" MaxTouches)" "$MAXTOUCHES"
e2e_expect_eq "keyboard item checked" "$(e2e_driver menutext $CLASS 315)" "&Onscreen keyboard: on"
e2e_screenshot firstrun_keyboard_on >/dev/null
stop_tutor

# ---------------------------------------------------------------- NO, then Quit
start_tutor
e2e_answer_start 102
e2e_check "NO: the name questions start again" dialog_caption "Name"
e2e_expect_eq "with empty fields" "$(e2e_driver text "$DLG" 200)" ""
stop_tutor
e2e_expect_eq "the stored name stays until new names are given" "$(e2e_ini_value "$INI" First)" "Ann"

start_tutor
e2e_check "YNQ again" e2e_driver wait "$DLG" 30000
sleep 0.5
e2e_driver command "$DLG" 103 >/dev/null
e2e_check "Quit ends the program" e2e_wait_exit "$PID" 30
e2e_expect_eq "no window left" "$(e2e_driver count $CLASS)" "0"

e2e_finish
