#!/usr/bin/env bash
# One exercise of each shipped set played to completion at level 9 under Wine, as a student
# who knows the answers: "start C", "start D" and "start G" show the set's title screen, the
# space bar poses problems, and every answer is typed on the keyboard (typed answers into the
# answer box followed by Enter, one-key answers as keys). The right answer is read at each
# wait from QuibbetPeek, the tutor with the shipped sets and a test-only hook that writes the
# prepared right answer to the data folder (tests/e2e/peek). Each run must end on the
# completion screen with the congratulation caption, and Score.qb must hold one record that
# qbtool accepts, for the exercise played.
# Shots: build/e2e/shots/complete_*.png.
source "$(dirname "$0")/lib/harness.sh"
e2e_setup

CLASS=Quibbet32rmx
QBTOOL=$E2E_BUILD/native/qbtool
CONGRATS="Congratulations on completing the exercise!"
PEEK_MESSAGE=$((0x8000 + 0x3F51))
PEEK_MAGIC=$((0x5142))

# The waiting state and the prepared right answer, in PEEK_STATE and PEEK_ANSWER.
peek() {
  local file=$QBDIR/Peek.txt i
  rm -f "$file"
  e2e_driver post $CLASS $PEEK_MESSAGE $PEEK_MAGIC 0 >/dev/null
  for i in $(seq 1 50); do
    if [ -s "$file" ]; then
      PEEK_STATE=$(sed -n 1p "$file" | tr -d '\r')
      PEEK_ANSWER=$(sed -n 2p "$file" | tr -d '\r')
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Plays the first exercise of set SET (the one "start SET" chooses) until the completion screen
# or MAX problems. Sets PROBLEMS, WAITS and DONE.
play() {
  local set=$1 max=$2 busy=0 same=0 last="" key
  PROBLEMS=0 WAITS=0 DONE=0
  for _ in $(seq 1 2000); do
    peek || { e2e_log "no answer from the peek hook"; return 1; }
    if [ "$PEEK_STATE $PEEK_ANSWER $WAITS" = "$last" ]; then
      same=$((same + 1))
      [ $same -ge 20 ] && { e2e_log "stuck at state $PEEK_STATE, answer [$PEEK_ANSWER]"; return 1; }
    else
      same=0
    fi
    last="$PEEK_STATE $PEEK_ANSWER $WAITS"
    case $PEEK_STATE in
      0)
        [ "$PROBLEMS" -ge "$max" ] && return 0
        PROBLEMS=$((PROBLEMS + 1))
        e2e_key space
        ;;
      10)
        [ -n "$PEEK_ANSWER" ] || { e2e_log "typed answer wait without a prepared answer"; return 1; }
        WAITS=$((WAITS + 1))
        e2e_timeout 30 xdotool type --delay 25 -- "$PEEK_ANSWER"
        e2e_key Return
        ;;
      1)
        [ -n "$PEEK_ANSWER" ] || { e2e_log "one-key wait without a prepared answer"; return 1; }
        WAITS=$((WAITS + 1))
        key=${PEEK_ANSWER:0:1}
        e2e_timeout 20 xdotool type --delay 25 -- "$key"
        ;;
      113)
        DONE=1
        return 0
        ;;
      *)
        # The script is still running (a long proof step) or shows a page that waits for the
        # space bar.
        busy=$((busy + 1))
        [ $busy -ge 200 ] && { e2e_log "state $PEEK_STATE for too long"; return 1; }
        sleep 0.3
        ;;
    esac
  done
  return 1
}

for entry in "C CEM" "D DAE" "G GEC"; do
  read -r SET CODE <<<"$entry"
  APP=$E2E_DIR/complete_$SET
  QBDIR=$APP/QB
  e2e_install "$APP" "$E2E_WIN/QuibbetPeek.exe"
  e2e_student_ini "$APP" Pat Tester Testville
  e2e_start "$APP" QuibbetPeek.exe start "$SET"
  PID=$E2E_LAST_PID
  e2e_check "set $SET: window appears" e2e_wait_window $CLASS 60000
  sleep 2
  e2e_check "set $SET: title line names the set" \
    bash -c '[[ "$1" == " Quibbet Set $2"* ]]' _ "$(e2e_driver caption $CLASS)" "$SET"
  e2e_screenshot "complete_${SET}_title" >/dev/null
  SECONDS=0
  play "$SET" 40
  e2e_log "set $SET: $PROBLEMS problems, $WAITS answers, $SECONDS s"
  e2e_check "set $SET: $CODE completed at level 9 within 40 problems" test "$DONE" = 1
  e2e_screenshot "complete_${SET}_done" >/dev/null
  e2e_expect_eq "set $SET: the caption congratulates" "$(e2e_driver caption $CLASS)" "$CONGRATS"
  CHECK=$("$QBTOOL" score check "$QBDIR/Score.qb" 2>&1)
  e2e_log "set $SET: score check: $CHECK"
  e2e_check "set $SET: one record for ${CODE}9 that qbtool accepts" \
    bash -c '[ "$(grep -c . <<<"$1")" = 1 ] && [[ "$1" == ok$'"'"'\t'"'"'*" TESTER PAT ${2}9" ]]' _ "$CHECK" "$CODE"
  e2e_driver close $CLASS >/dev/null
  e2e_check "set $SET: the tutor ends" e2e_wait_exit "$PID" 30
done

e2e_finish
