#!/usr/bin/env bash
# Start-up of the tutor: welcome window, single instance, keys written to QB.ini, close.
source "$(dirname "$0")/lib/harness.sh"
e2e_setup

APP=$E2E_DIR/startup
e2e_install "$APP" "$E2E_WIN/Quibbet.exe"
e2e_student_ini "$APP"
CLASS=Quibbet32rmx

e2e_start "$APP" Quibbet.exe
FIRST=$E2E_LAST_PID
e2e_check "main window appears" e2e_wait_window $CLASS 60000
e2e_check "start dialog answered YES" e2e_answer_start
e2e_expect_eq "welcome caption" "$(e2e_driver caption $CLASS)" \
  " Welcome to Quibbet - a program to help you learn logic"
e2e_expect_eq "answer box 90 exists and is hidden" "$(e2e_driver visible $CLASS 90)" "0"

# Placement: the work area less a twelfth at each side.
read -r _ wl wt wr wb < <(e2e_driver rect $CLASS | grep '^workarea')
read -r _ l t r b < <(e2e_driver rect $CLASS | grep '^window')
W=$((wr - wl)); H=$((wb - wt))
e2e_expect_eq "placed at the standard place" "$l $t $((r - l)) $((b - t))" \
  "$((wl + W / 12)) $((wt + H / 12)) $((W - W / 6)) $((H - H / 6))"

# Menu and accelerator tables "QB" as built into the program file.
EXE_WIN="Z:$(tr / '\\' <<<"$APP")\\Quibbet.exe"
e2e_expect_eq "menu resource QB" "$(e2e_driver resmenu "$EXE_WIN")" \
  "$(cat "$E2E_ROOT/tests/e2e/expected/tutor_menu.txt")"
e2e_expect_eq "accelerator resource QB" "$(e2e_driver resaccel "$EXE_WIN")" \
  "$(cat "$E2E_ROOT/tests/e2e/expected/tutor_accel.txt")"

e2e_screenshot startup >/dev/null

# A second copy ends at once and leaves the first running.
e2e_start "$APP" Quibbet.exe
SECOND=$E2E_LAST_PID
e2e_check "second copy ends" e2e_wait_exit "$SECOND" 30
e2e_check "first copy still running" kill -0 "$FIRST"
e2e_expect_eq "one tutor window" "$(e2e_driver count $CLASS)" "1"
e2e_expect_eq "first window restored" "$(e2e_driver state $CLASS)" "normal"

# Keys written at start-up.
INI=$APP/QB/QB.ini
e2e_check "QB.ini in the data folder QB beside the program" test -f "$INI"
WINPATH="Z:$(tr / '\\' <<<"$APP")"
e2e_expect_eq "Version" "$(e2e_ini_value "$INI" Version)" "20130831"
e2e_expect_eq "Program" "$(e2e_ini_value "$INI" Program)" "$WINPATH\\Quibbet.exe"
e2e_expect_eq "DataPath" "$(e2e_ini_value "$INI" DataPath)" "$WINPATH\\QB\\"
e2e_expect_eq "Parms (no arguments)" "$(e2e_ini_value "$INI" Parms)" ""

# Closing the window ends the process.
e2e_driver close $CLASS >/dev/null
e2e_check "process ends after close" e2e_wait_exit "$FIRST" 30
e2e_expect_eq "no window left" "$(e2e_driver count $CLASS)" "0"

# Arguments are recorded joined by single blanks; "start 0" skips the start dialog.
COUNT_BEFORE=$(e2e_ini_value "$INI" Checkcount)
e2e_check "the plain start counted down to the update check" test -n "$COUNT_BEFORE"
e2e_start "$APP" Quibbet.exe start G
PID=$E2E_LAST_PID
e2e_check "starts with arguments" e2e_wait_window $CLASS 60000
# The window shows before the start-up sequence writes its keys: give it a moment.
for _ in $(seq 1 50); do [ "$(e2e_ini_value "$INI" Parms)" = "start G" ] && break; sleep 0.2; done
e2e_expect_eq "Parms with arguments" "$(e2e_ini_value "$INI" Parms)" "start G"
e2e_driver command $CLASS 109 >/dev/null
e2e_check "File Exit ends the process" e2e_wait_exit "$PID" 30
e2e_expect_eq "started by the updater: no update count" "$(e2e_ini_value "$INI" Checkcount)" "$COUNT_BEFORE"

# A file named NAME.QB as argument: the process ends before any window exists.
rm -f "$INI"
e2e_start "$APP" Quibbet.exe 'C:\x\name.qb'
PID=$E2E_LAST_PID
e2e_check "NAME.QB argument ends at once" e2e_wait_exit "$PID" 30
e2e_check "nothing written for NAME.QB" test ! -e "$INI"

e2e_finish
