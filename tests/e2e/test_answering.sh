#!/usr/bin/env bash
# Answering problems the way a student does, in the test variant of the tutor: a typed formula
# (fixture set C), a one-key answer by key and by click (fixture set F), GETANS and DOPROB,
# the menu keys, the pop-up menu and a resize. The page is read from screenshots as bands of
# text lines (tests/e2e/lib/inkbands.py); the shots stay in build/e2e/shots/answer_*.png.
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/lib/tutor.sh"
e2e_setup

APP=$E2E_DIR/answering
e2e_install "$APP" "$E2E_WIN/QuibbetTest.exe"
e2e_student_ini "$APP"

# Number of text lines in the upper page, from a screenshot named $1.
page_lines() {
  local rect ox oy cw ch shot
  rect=$(e2e_driver rect $CLASS)
  read -r _ ox oy < <(grep '^clientorigin' <<<"$rect")
  read -r _ cw ch < <(grep '^client ' <<<"$rect")
  shot=$(e2e_screenshot "answer_$1") || { echo 0; return; }
  /usr/bin/python3 "$E2E_ROOT/tests/e2e/lib/inkbands.py" "$shot" "$ox" "$oy" "$cw" "$ch" 0.6 |
    awk '/^bands/{print $2}'
}

# ---------------------------------------------------------------- typed answers (set C)
tutor_start QuibbetTest.exe C
e2e_check "title line names set C" wait_caption " Quibbet Set C"
e2e_key space
e2e_check "space poses a problem: answer box shown" wait_visible 90 1
e2e_expect_eq "answer box has the focus" "$(e2e_driver focus $CLASS)" "90"
e2e_timeout 20 xdotool type --delay 60 'p&q'
sleep 0.5
e2e_expect_eq "typed p&q shows with blanks around the sign" "$(e2e_driver text $CLASS 90)" "p & q"
e2e_key BackSpace BackSpace
sleep 0.3
e2e_expect_eq "deleting is never reformatted" "$(e2e_driver text $CLASS 90)" "p &"
e2e_timeout 20 xdotool type --delay 60 ' q'
sleep 0.3
e2e_key Return
e2e_check "Enter submits: answer box hidden" wait_visible 90 0
e2e_check "next-problem button shown" wait_visible 1 1
e2e_expect_eq "its caption" "$(e2e_driver text $CLASS 1)" "$NEXT"
sleep 1
e2e_expect_eq "right answer: the problem line and one feedback line" "$(page_lines right)" "2"

e2e_key space
e2e_check "next problem: answer box shown" wait_visible 90 1
e2e_timeout 20 xdotool type --delay 60 'p|q'
e2e_key Return
e2e_check "wrong answer submitted" wait_visible 90 0
sleep 1
e2e_expect_eq "wrong answer: the problem line and two feedback lines" "$(page_lines wrong)" "3"

# The empty answer is not taken.
e2e_key space
e2e_check "third problem: answer box shown" wait_visible 90 1
e2e_key Return
sleep 0.5
e2e_expect_eq "Enter on an empty box does nothing" "$(e2e_driver visible $CLASS 90)" "1"

# Alt+T does nothing; Alt, then T, opens the Tools menu.
CAPTION=$(e2e_driver caption $CLASS)
e2e_key alt+t
sleep 0.5
e2e_expect_eq "Alt+T opens no menu" "$(e2e_driver count '#32768' | tr -d ' ')" "0"
e2e_expect_eq "Alt+T leaves the caption" "$(e2e_driver caption $CLASS)" "$CAPTION"
e2e_key alt
sleep 0.3
e2e_key t
sleep 0.8
e2e_expect_eq "Alt, then T, opens the Tools menu (status text)" "$(e2e_driver caption $CLASS)" \
  " View what exercises you finished (or send scores by e-mail)"
e2e_screenshot answer_tools_menu >/dev/null
e2e_key Escape Escape
sleep 0.5
e2e_expect_eq "closing the menu restores the caption" "$(e2e_driver caption $CLASS)" "$CAPTION"

# DOPROB finishes the problem.
e2e_key alt+d
e2e_check "DOPROB: the problem ends (answer box hidden)" wait_visible 90 0
e2e_check "DOPROB: next-problem button shown" wait_visible 1 1
# (Finishing a problem for the student costs points at the scoring level, so only the part
# before the points is compared.)
e2e_expect_eq "DOPROB: the title line is back" "$(e2e_driver caption $CLASS | sed 's/ = -*[0-9]*$//')" \
  "${CAPTION% = *}"

# GETANS during a problem: the program answers, the problem goes on to its end.
e2e_key space
e2e_check "fourth problem: answer box shown" wait_visible 90 1
e2e_key alt+g
e2e_check "GETANS: answer box hidden" wait_visible 90 0

# Resizing: the answer box follows the text.
e2e_key space
e2e_check "fifth problem: answer box shown" wait_visible 90 1
read -r l1 t1 r1 b1 _ < <(e2e_driver childrect $CLASS 90)
e2e_driver move $CLASS 0 0 700 500 >/dev/null
sleep 1.5
read -r l2 t2 r2 b2 _ < <(e2e_driver childrect $CLASS 90)
read -r _ cw ch < <(e2e_driver rect $CLASS | grep '^client ')
e2e_check "after a resize the box moved with the text" test "$l2 $t2" != "$l1 $t1"
e2e_check "the box lies inside the smaller window" test "$r2" -le "$cw" -a "$b2" -le "$ch"
e2e_check "the box is narrower with the smaller font" test $((r2 - l2)) -lt $((r1 - l1))
e2e_screenshot answer_resized >/dev/null

# The pop-up menu opens on the right button.
e2e_timeout 10 xdotool mousemove --sync $((cw / 2)) $((ch / 2)) click 3
sleep 0.8
e2e_expect_eq "right click opens the pop-up menu" "$(e2e_driver count '#32768' | tr -d ' ')" "1"
e2e_key Escape
tutor_stop

# ---------------------------------------------------------------- one-key answers (set F)
tutor_start QuibbetTest.exe F
e2e_key space
sleep 1.5
e2e_expect_eq "one-key question: no answer box" "$(e2e_driver visible $CLASS 90)" "0"
e2e_key a
e2e_check "key a answers: next-problem button shown" wait_visible 1 1
sleep 0.5
e2e_expect_eq "key answer: question, two choices and feedback" "$(page_lines key)" "4"

# A click on the second choice (line 6, left part of the page) answers "b".
e2e_key space
sleep 1.5
rect=$(e2e_driver rect $CLASS)
read -r _ ox oy < <(grep '^clientorigin' <<<"$rect")
read -r _ cw ch < <(grep '^client ' <<<"$rect")
shot_bands=$(/usr/bin/python3 "$E2E_ROOT/tests/e2e/lib/inkbands.py" "$(e2e_screenshot answer_choices)" "$ox" "$oy" "$cw" "$ch" 0.6)
read -r _ top bottom < <(grep '^band' <<<"$shot_bands" | sed -n 3p)
e2e_check "three lines before answering" test -n "$bottom"
sleep 0.3
e2e_timeout 10 xdotool mousemove --sync $((ox + cw / 10)) $((oy + (top + bottom) / 2))
sleep 0.5
e2e_screenshot answer_highlight >/dev/null
e2e_timeout 10 xdotool click 1
e2e_check "click answers: next-problem button shown" wait_visible 1 1
sleep 0.5
e2e_expect_eq "click answer: question, two choices and feedback" "$(page_lines click)" "4"
tutor_stop

e2e_finish
