#!/usr/bin/env bash
# The side box takes the style of the set that shows it (test variant, fixture sets D and P):
# set D's box takes several lines, set P's calculator one line of at most 40 characters, and
# loading one set after the other (D, then P, then D again) gives each its own kind of box.
# Shots: build/e2e/shots/sidebox_*.png.
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/lib/tutor.sh"
e2e_setup

APP=$E2E_DIR/sidebox
e2e_install "$APP" "$E2E_WIN/QuibbetTest.exe"
e2e_student_ini "$APP"
WORKBOX=0   # the side box has no control id of its own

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
  e2e_driver command $CLASS 902 >/dev/null
  sleep 1
  open_set "$1" "$2"
}

tutor_start QuibbetTest.exe D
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

tutor_stop
e2e_finish
