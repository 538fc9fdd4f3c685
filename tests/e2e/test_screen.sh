#!/usr/bin/env bash
# What a student meets on screen (QuibbetPeek.exe, the shipped sets):
#  - set B with the onscreen keyboard, after an exercise that used the answer box: the keys
#    "i" and "1" answer or toggle a region, and the physical keyboard still works after them;
#  - set P: after Enter in the calculator puts its value into the answer, the next calculation
#    typed stays in the calculator;
#  - a wrong step during a problem shows no points below 0 in the caption;
#  - set A: on the completion page the Tools menu, which the page names, opens.
# Shots: build/e2e/shots/screen_*.png.
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/lib/tutor.sh"
e2e_setup

WORKBOX=0   # the side box has no control id of its own
KEY_BASE=2000

# Until the tutor waits in a state other than STATE.
wait_not_state() {
  local i
  for i in $(seq 1 50); do
    peek && [ "$PEEK_STATE" != "$1" ] && return 0
    sleep 0.2
  done
  return 1
}

focus_is() { [ "$(e2e_driver focus $CLASS)" = "$1" ]; }

# Finishes the problem under way (DOPROB) and waits for the next-problem wait.
finish_problem() {
  e2e_driver command $CLASS 902 >/dev/null
  local i
  for i in $(seq 1 30); do
    peek && [ "$PEEK_STATE" = 0 ] && return 0
    [ "$PEEK_STATE" = 101 ] && e2e_key space
    sleep 0.5
  done
  return 1
}

# ---------------------------------------------------------------- set B, onscreen keys
APP=$E2E_DIR/screen_b
QBDIR=$APP/QB
rm -rf "$APP"
e2e_install "$APP" "$E2E_WIN/QuibbetPeek.exe"
e2e_student_ini "$APP" Pat Tester Testville
sed -i 's/^Touch=0/Touch=1/' "$QBDIR/QB.ini"
tutor_start QuibbetPeek.exe B

# BD asks for a typed conclusion: the answer box opens and takes the focus.
choose 0 "&D - "
e2e_key space
e2e_check "BD: a typed answer is asked for" wait_state 10
e2e_check "BD: the answer box has the focus" focus_is 90
e2e_check "BD: finished with DOPROB" finish_problem

# BE asks valid or invalid; the answer box is hidden now.
choose 0 "&E - "
e2e_key space
e2e_check "BE: a one-key question waits" wait_state 1
e2e_check "BE: the onscreen key i shows" test "$(e2e_driver visible $CLASS $((KEY_BASE + 105)))" = 1
e2e_screenshot screen_b_question >/dev/null
click_child $((KEY_BASE + 105))
e2e_check "BE: the onscreen key i answers" wait_not_state 1
e2e_screenshot screen_b_after_key >/dev/null
e2e_check "BE: the page has the focus after the key" focus_is main
e2e_check "BE: finished" finish_problem
e2e_key space
e2e_check "BE: the physical space bar after the key poses the next problem" wait_state 1

# BC: the onscreen key 1 shades region 1; the physical d then ends the drawing.
e2e_check "BE: finished again" finish_problem
choose 0 "&C - "
e2e_key space
e2e_check "BC: a circle diagram waits" wait_state 1
PAGE=$PEEK_PAGE
click_child $((KEY_BASE + 49))
sleep 0.5
e2e_check "BC: the page has the focus after the key 1" focus_is main
e2e_screenshot screen_b_region1 >/dev/null
e2e_key d
e2e_check "BC: the physical key d after the key 1 ends the drawing" wait_not_state 1
# The drawing was wrong: points are taken during the problem, but the caption, like the
# scoring help ("You begin with 0 points"), shows none below 0.
sleep 1
POINTS=$(e2e_driver caption $CLASS | sed -n 's/.*Score (level 9) = \(-*[0-9]*\)$/\1/p')
e2e_check "BC: the caption shows no points below 0 during the problem [$POINTS]" bash -c '[[ "$1" =~ ^[0-9]+$ ]]' _ "$POINTS"
e2e_screenshot screen_b_wrong_drawing >/dev/null
tutor_stop "set B"

# ---------------------------------------------------------------- set P, calculator
APP=$E2E_DIR/screen_p
QBDIR=$APP/QB
rm -rf "$APP"
e2e_install "$APP" "$E2E_WIN/QuibbetPeek.exe"
e2e_student_ini "$APP" Pat Tester Testville
tutor_start QuibbetPeek.exe P

# Poses problems until one shows the calculator beside an open answer box.
calculator_problem() {
  local n
  for n in $(seq 1 4); do
    e2e_key space
    if wait_not_state 0 && [ "$PEEK_STATE" = 10 ] && wait_visible $WORKBOX 1; then return 0; fi
    finish_problem || return 1
  done
  return 1
}
choose 0 "&P - "   # percent problems: worked out with the calculator
e2e_check "set P: a problem with the calculator" calculator_problem
click_child $WORKBOX
e2e_check "set P: a click puts the focus into the calculator" focus_is $WORKBOX
e2e_timeout 20 xdotool type --delay 40 -- "7/2"
e2e_key Return
sleep 0.5
e2e_expect_eq "set P: Enter puts the value into the answer" "$(e2e_driver text $CLASS 90)" "3"
e2e_check "set P: the focus stays in the calculator" focus_is $WORKBOX
e2e_timeout 20 xdotool type --delay 40 -- "6+1"
sleep 0.5
e2e_expect_eq "set P: the next calculation goes into the calculator" "$(e2e_driver text $CLASS $WORKBOX)" "6+1"
e2e_expect_eq "set P: the answer keeps the value" "$(e2e_driver text $CLASS 90)" "3"
e2e_screenshot screen_p_calculator >/dev/null
e2e_key Tab
e2e_check "set P: Tab leaves the calculator for the answer" focus_is 90
tutor_stop "set P"

# ---------------------------------------------------------------- set A, points and completion
APP=$E2E_DIR/screen_a
QBDIR=$APP/QB
rm -rf "$APP"
e2e_install "$APP" "$E2E_WIN/QuibbetPeek.exe"
e2e_student_ini "$APP" Pat Tester Testville
sed -i 's/^Level=9/Level=1/' "$QBDIR/QB.ini"   # level 1: a short way to the completion page
tutor_start QuibbetPeek.exe A
before=$(score_records)
play 40
e2e_check "AEM: completed at level 1" test "$DONE" = 1
check_new_record AEM AEM1 "$before"
wait_button "$CONTINUE"
PAGE=$(capture)
e2e_check "completion page: the praise heading and the TOOLS line" grep -q "Use the TOOLS menu" <<<"$PAGE"
e2e_screenshot screen_a_completion >/dev/null
# The page sends the student to the Tools menu: it opens (Alt+T) while the page shows.
e2e_key alt+t
e2e_check "completion page: the Tools menu opens" e2e_driver wait '#32768' 5000
e2e_screenshot screen_a_completion_tools >/dev/null
e2e_key Escape Escape
e2e_driver gone '#32768' 5000 >/dev/null
leave_completion
tutor_stop "set A"

e2e_finish
