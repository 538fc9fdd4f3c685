#!/usr/bin/env bash
# Every exercise of the shipped sets C, D and G under Wine, as a student who knows the answers:
# "start C", "start D" and "start G" show the set's title screen, each exercise is chosen from
# the File menu's settings items, the space bar poses problems, and every answer is typed on
# the keyboard (typed answers into the answer box followed by Enter, one-key answers as keys).
# With E2E_FULL=1 every exercise is played, otherwise a sample of each set (see the end).
# Each exercise is played at level 9 to its completion screen (the congratulation caption and
# one more record in Score.qb that qbtool accepts for that exercise), except the two long
# argument-table exercises DAM and DAH, which are played for three problems that must earn
# points. Set G is also played once with the starring quiz on. One exercise of each set is
# also played for a few problems with wrong answers first: each gets the tutor's feedback,
# and the right answer typed after clearing the box is taken. INFO in the middle of a set D
# problem hides the side box with the page and gives it back.
# The right answer is read at each wait from QuibbetPeek, the tutor with the shipped sets and
# a test-only hook that writes the prepared right answer to the data folder (tests/e2e/peek).
# Shots: build/e2e/shots/complete_*.png.
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/lib/tutor.sh"
e2e_setup

# Plays exercise CODE from the next-problem wait: to completion, or PARTIAL problems (with
# "wrong": some answers wrong first).
exercise() {
  local code=$1 partial=${2:-} wrong=${3:-} before
  choose 0 "&${code:1:1} - " && choose 1 "&${code:2:1} - " || {
    e2e_check "$code: chosen from the menu" false; return; }
  e2e_check "$code: the caption names it after the choice" \
    wait_caption " Quibbet Set ${code:0:1} (${code:1:2})"
  SECONDS=0
  if [ -n "$wrong" ]; then
    play "$partial" wrong
    e2e_log "$code: $PROBLEMS problems, $WAITS answers, $WRONGS of them wrong first, $SECONDS s"
    e2e_check "$code: $partial problems with wrong answers first ($WRONGS), each answered with feedback and then taken right" \
      test "$PROBLEMS" = "$partial" -a "$WRONGS" -gt 0
    return
  fi
  if [ -n "$partial" ]; then
    play "$partial"
    e2e_log "$code: $PROBLEMS problems, $WAITS answers, $SECONDS s"
    local points; points=$(caption_points)
    e2e_check "$code: $partial problems earn points ($points)" test "${points:-0}" -gt 0
    return
  fi
  before=$(score_records)
  play 40
  e2e_log "$code: $PROBLEMS problems, $WAITS answers, $SECONDS s"
  e2e_check "$code: completed at level 9 within 40 problems" test "$DONE" = 1
  [ "$DONE" = 1 ] || { e2e_screenshot "complete_${code}_stuck" >/dev/null; return; }
  e2e_expect_eq "$code: the caption congratulates" "$(e2e_driver caption $CLASS)" "$CONGRATS"
  check_new_record "$code" "${code}9" "$before"
  # The continue button shows once the celebration is over.
  wait_button "$CONTINUE"
  leave_completion
  e2e_check "$code: the completion screen gives way to the next-problem wait" test "$PEEK_STATE" = 0
}

# INFO in the middle of a set D problem: the side box (control 0) goes with the page and
# comes back with it.
info_keeps_side_box() {
  e2e_key space
  e2e_check "set D: the side box shows during a problem" wait_visible 0 1
  e2e_driver command $CLASS 904 >/dev/null
  sleep 1.5
  e2e_check "set D: INFO hides the side box" test "$(e2e_driver visible $CLASS 0 2>/dev/null)" = 0
  e2e_screenshot complete_D_info >/dev/null
  e2e_key space
  sleep 1.5
  e2e_check "set D: after INFO the side box is back" test "$(e2e_driver visible $CLASS 0 2>/dev/null)" = 1
  e2e_screenshot complete_D_after_info >/dev/null
}

run_set() {
  local set=$1; shift
  APP=$E2E_DIR/complete_$set
  QBDIR=$APP/QB
  e2e_install "$APP" "$E2E_WIN/QuibbetPeek.exe"
  e2e_student_ini "$APP" Pat Tester Testville
  tutor_start QuibbetPeek.exe "$set"
  e2e_check "set $set: title line names the set" wait_caption " Quibbet Set $set"
  e2e_screenshot "complete_${set}_title" >/dev/null
  local entry
  for entry in "$@"; do
    case $entry in
      option:*) choose 2 "${entry#option:}" || e2e_check "option ${entry#option:} chosen" false ;;
      info) info_keeps_side_box ;;
      *) exercise $entry ;;
    esac
  done
  e2e_screenshot "complete_${set}_end" >/dev/null
  tutor_stop "set $set"
}

# Every exercise with E2E_FULL=1 (make e2e-full); otherwise, as CI runs it, a sample: one
# typed and one one-key exercise of each set, the wrong-answer plays, INFO and the starring quiz.
if [ "${E2E_FULL:-0}" = 1 ]; then
  run_set C CEM CET CHM CHT "CHT 4 wrong"
  run_set D DAE "DAM 3" "DAH 3" DFE DFM DFH DTE DTM DTH DUE DUM DUH "DFH 3 wrong" info
  run_set G GEC GEV GEI GHC GHV GHI GMC GMV GMI "option:&p - Starring quiz" GHC "GMC 3 wrong"
else
  run_set C CEM CHT "CHT 4 wrong"
  run_set D "DAM 3" DFE DTH "DFH 3 wrong" info
  run_set G GEV GHI "option:&p - Starring quiz" GHC "GMC 3 wrong"
fi

e2e_finish
