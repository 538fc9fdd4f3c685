#!/usr/bin/env bash
# The side box takes the style of the set that shows it (test variant, fixture sets D and P):
# set D's box takes several lines, set P's calculator one line of at most 40 characters, and
# loading one set after the other (D, then P, then D again) gives each its own kind of box.
# Shots: build/e2e/shots/sidebox_*.png.
source "$(dirname "$0")/lib/harness.sh"
e2e_setup

APP=$E2E_DIR/sidebox
e2e_install "$APP" "$E2E_WIN/QuibbetTest.exe"
e2e_student_ini "$APP"
CLASS=Quibbet32rmx
DLG='#32770'
WORKBOX=91

wait_visible() {
  local id=$1 want=$2 i
  for i in $(seq 1 50); do
    [ "$(e2e_driver visible $CLASS "$id" 2>/dev/null)" = "$want" ] && return 0
    sleep 0.2
  done
  return 1
}

wait_caption_has() {
  local want=$1 i cap
  for i in $(seq 1 50); do
    cap=$(e2e_driver caption $CLASS)
    [[ "$cap" == *"$want"* ]] && return 0
    sleep 0.2
  done
  return 1
}

# Poses problems (finishing each with DOPROB) until the side box shows; at most three.
box_with_next_problem() {
  local n
  for n in 1 2 3; do
    e2e_key space
    wait_visible 90 1 || sleep 1
    wait_visible $WORKBOX 1 && return 0
    e2e_driver command $CLASS 902 >/dev/null   # DOPROB
    sleep 1
  done
  return 1
}

# Loads a set through the set chooser (Alt+S), finishing a problem under way first.
load_set() {
  local letter=$1 button=$2
  e2e_driver command $CLASS 902 >/dev/null
  sleep 1
  e2e_key alt+s
  e2e_check "set chooser opens for set $letter" e2e_driver wait "$DLG@Load new exercise set" 15000
  e2e_driver command "$DLG@Load new exercise set" "$button" >/dev/null
  e2e_check "set $letter loaded" wait_caption_has "Set $letter"
  sleep 1
}

e2e_start "$APP" QuibbetTest.exe start D
PID=$E2E_LAST_PID
e2e_check "window appears" e2e_wait_window $CLASS 60000
sleep 2
e2e_check "set D: the side box shows with a problem" box_with_next_problem
e2e_screenshot sidebox_d >/dev/null
STYLE=$(e2e_driver editstyle $CLASS $WORKBOX)
e2e_check "set D: the box takes several lines [$STYLE]" bash -c '[[ "$1" == "multiline=1 "* && "$1" != *" limit=40" ]]' _ "$STYLE"

load_set P 116
e2e_check "set P: the side box shows with a problem" box_with_next_problem
e2e_screenshot sidebox_p >/dev/null
STYLE=$(e2e_driver editstyle $CLASS $WORKBOX)
e2e_expect_eq "set P after D: the calculator is one line of at most 40 characters" "$STYLE" "multiline=0 limit=40"

load_set D 104
e2e_check "set D again: the side box shows with a problem" box_with_next_problem
e2e_screenshot sidebox_d_again >/dev/null
STYLE=$(e2e_driver editstyle $CLASS $WORKBOX)
e2e_check "set D after P: the box takes several lines again [$STYLE]" bash -c '[[ "$1" == "multiline=1 "* && "$1" != *" limit=40" ]]' _ "$STYLE"

e2e_driver close $CLASS >/dev/null
e2e_check "tutor ends" e2e_wait_exit "$PID" 30
e2e_finish
