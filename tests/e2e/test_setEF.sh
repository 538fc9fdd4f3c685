#!/usr/bin/env bash
# Sets E and F as a new student meets them, under Wine: from set C, the set chooser (Alt+S)
# opens set E and later set F. In set E the Symbolic exercise poses an argument and the side
# box takes the shortcut test ("C5" becomes "C=0", "A4" becomes "A=1"); one Find-conclusion
# problem (no side box) is answered with the spacebar and Enter on the clickable conclusions;
# then English arguments, with the side box back, are played at level 9 to completion. In set F
# the I-rules exercise is played at level 9 to completion by typing the answers. Each
# completion adds one record to Score.qb that qbtool accepts. The right answer at each wait
# comes from QuibbetPeek (tests/e2e/peek).
# Shots: build/e2e/shots/setEF_*.png.
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/lib/tutor.sh"
e2e_setup

APP=$E2E_DIR/setEF
QBDIR=$APP/QB
BOX=0    # the side box: a child window without a control id of its own

# Plays the current exercise CODE to completion and checks the new record.
complete() {
  local code=$1 before
  before=$(score_records)
  SECONDS=0
  play 40
  e2e_log "$code: $PROBLEMS problems, $SECONDS s"
  e2e_check "$code: completed at level 9" test "$DONE" = 1
  [ "$DONE" = 1 ] || { e2e_screenshot "setEF_${code}_stuck" >/dev/null; return; }
  e2e_screenshot "setEF_${code}_done" >/dev/null
  e2e_expect_eq "$code: the caption congratulates" "$(e2e_driver caption $CLASS)" "$CONGRATS"
  check_new_record "$code" "${code}9" "$before"
  leave_completion
}

e2e_install "$APP" "$E2E_WIN/QuibbetPeek.exe"
e2e_student_ini "$APP" Pat Tester Testville
tutor_start QuibbetPeek.exe C

# ---- set E: the shortcut test in the side box
open_set E 105 setEF_chooser_E
e2e_screenshot setEF_title_E >/dev/null
e2e_check "ES chosen from the File menu" choose 0 "&S - "
e2e_check "the caption names ES" wait_caption "Set E (S)"
e2e_key space
e2e_check "ES: the side box shows with the argument" wait_visible $BOX 1
click_child $BOX
sleep 0.2
e2e_timeout 20 xdotool type --delay 60 "c5 a4"
sleep 0.5
e2e_screenshot setEF_sidebox >/dev/null
e2e_expect_eq "ES: the side box turns 5 and 4 into =0 and =1" "$(e2e_driver text $CLASS $BOX)" "C=0 A=1"
e2e_driver command $CLASS 901 >/dev/null   # GETANS: the verdict and its explanation
sleep 1.5
e2e_screenshot setEF_ES_answer >/dev/null
peek
e2e_expect_eq "ES: GETANS ends the problem" "$PEEK_STATE" 0

# ---- set E: one Find-conclusion problem on the clickable conclusions
e2e_check "EF chosen from the File menu" choose 0 "&F - "
e2e_key space
e2e_check "EF: a conclusion to click is asked for" wait_state 1
e2e_expect_eq "EF: no side box" "$(e2e_driver visible $CLASS $BOX 2>/dev/null)" 0
POS=${PEEK_ANSWER:0:1}
[[ $POS == [1-4] ]] || POS=1
for _ in $(seq 1 "$POS"); do e2e_key space; sleep 0.2; done
sleep 0.5
e2e_screenshot setEF_EF_highlight >/dev/null
BEFORE=$(e2e_driver caption $CLASS)
e2e_key Return
e2e_check "EF: the highlighted conclusion is taken and the problem ends" wait_state 0
e2e_screenshot setEF_EF_judged >/dev/null
e2e_check "EF: the right one earns points" bash -c '[ "$1" != "$2" ]' _ "$(e2e_driver caption $CLASS)" "$BEFORE"

# ---- set E: English arguments to completion
e2e_check "EE chosen from the File menu" choose 0 "&E - "
e2e_check "the caption names EE" wait_caption "Set E (E)"
e2e_key space
e2e_check "EE after EF: the side box is back with the first argument" wait_visible $BOX 1
e2e_screenshot setEF_EE_problem >/dev/null
complete EE

# ---- set F: I-rules, easier, to completion
open_set F 106 setEF_chooser_F
e2e_screenshot setEF_title_F >/dev/null
e2e_check "FI chosen from the File menu" choose 0 "&I - "
e2e_check "Easier chosen from the File menu" choose 1 "&E - "
e2e_check "the caption names FIE" wait_caption "Set F (IE)"
complete FIE

tutor_stop
e2e_finish
