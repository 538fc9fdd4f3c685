#!/usr/bin/env bash
# Sets J, K, L and M under Wine, as a student who knows the answers types them: one exercise
# of each set is chosen from the File menu and played at level 9 for a few problems, every
# answer typed on the keyboard (typed answers into the answer box, one-key answers as keys):
#   - J (JQT) and L (LIT): typed translations, with their underscored act letters in L;
#   - K (KI): invalid modal arguments; a finished page shows "Invalid" and a refutation box
#     with worlds (W ...);
#   - K (KG): galactic travel; after the proof the travel question is answered ("Right:");
#   - M (MD): deontic proofs until one proved VALID uses Kant's law.
# Every typed answer must be taken (the page changes); the caption shows points at the end.
# The right answer is read at each wait from QuibbetPeek (tests/e2e/peek), as test_complete
# does. Shots: build/e2e/shots/setJM_*.png.
source "$(dirname "$0")/lib/harness.sh"
e2e_setup

CLASS=Quibbet32rmx
PEEK_MESSAGE=$((0x8000 + 0x3F51))
PEEK_MAGIC=$((0x5142))

# The waiting state, the prepared right answer and a hash of the page, in PEEK_STATE,
# PEEK_ANSWER and PEEK_PAGE.
peek() {
  local file=$QBDIR/Peek.txt try i
  for try in 1 2 3; do
    rm -f "$file"
    e2e_driver post $CLASS $PEEK_MESSAGE $PEEK_MAGIC 0 >/dev/null
    for i in $(seq 1 50); do
      if [ "$(wc -l <"$file" 2>/dev/null)" = 5 ]; then
        PEEK_STATE=$(sed -n 1p "$file" | tr -d '\r')
        PEEK_ANSWER=$(sed -n 2p "$file" | tr -d '\r')
        PEEK_PAGE=$(sed -n 3p "$file" | tr -d '\r')
        return 0
      fi
      sleep 0.1
    done
  done
  return 1
}

# The page as text, through Capture screen (QB/Temp.txt).
capture() {
  rm -f "$QBDIR/Temp.txt"
  e2e_driver command $CLASS 108 >/dev/null
  e2e_driver wait '#32770' 20000 >/dev/null || return 1
  sleep 0.5
  e2e_driver close '#32770' >/dev/null
  e2e_driver gone '#32770' 10000 >/dev/null
  [ -f "$QBDIR/Temp.txt" ] && tr -d '\r' <"$QBDIR/Temp.txt"
}

# Plays until MAX problems are done, or until the page of a finished problem satisfies the
# function UNTIL (it reads the page on its input; then the page is in FOUND and a shot
# setJM_UNTIL is taken).
# Sets PROBLEMS and WAITS.
play() {
  local max=$1 until=${2:-} same=0 last="" busy=0 started=0
  PROBLEMS=0 WAITS=0 FOUND=""
  for _ in $(seq 1 2000); do
    peek || { e2e_log "no answer from the peek hook"; return 1; }
    if [ "$PEEK_STATE $PEEK_ANSWER $PEEK_PAGE" = "$last" ]; then
      same=$((same + 1))
      [ $same -ge 25 ] && { e2e_log "answer not taken: state $PEEK_STATE, [$PEEK_ANSWER]"; return 1; }
      sleep 0.2
      continue
    fi
    same=0 last=""
    [[ $PEEK_STATE == 1 || $PEEK_STATE == 10 ]] && last="$PEEK_STATE $PEEK_ANSWER $PEEK_PAGE"
    case $PEEK_STATE in
      0)
        if [ $started = 1 ] && [ -n "$until" ]; then
          local page; page=$(capture)
          if "$until" <<<"$page"; then
            FOUND=$page
            e2e_screenshot "setJM_$until" >/dev/null
            return 0
          fi
        fi
        [ "$PROBLEMS" -ge "$max" ] && return 0
        PROBLEMS=$((PROBLEMS + 1)) started=1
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
        e2e_timeout 20 xdotool type --delay 25 -- "${PEEK_ANSWER:0:1}"
        ;;
      113)
        e2e_key space
        sleep 1
        ;;
      *)
        busy=$((busy + 1))
        [ $busy -ge 200 ] && { e2e_log "state $PEEK_STATE for too long"; return 1; }
        sleep 0.3
        ;;
    esac
  done
  return 1
}

# Clicks the settings item of the first row whose text starts with "&" LETTER, and of the
# second row with "&" SECOND when given (ids from 401; the rows are separated by gaps).
choose() {
  local first=$1 second=${2:-} id text row=0 gap=0
  for id in $(seq 401 430); do
    if text=$(e2e_driver menutext $CLASS "$id") && [ "$text" != "no item" ]; then
      [ $gap = 1 ] && row=$((row + 1))
      gap=0
      if { [ $row = 0 ] && [[ "$text" == "&$first - "* ]]; } ||
         { [ $row = 1 ] && [ -n "$second" ] && [[ "$text" == "&$second - "* ]]; }; then
        e2e_driver command $CLASS "$id" >/dev/null
        sleep 0.5
      fi
    else
      gap=1
    fi
  done
}

# What the finished pages must show (the page on the input; Capture writes | for a box wall).
refuted() { local p; p=$(cat); grep -q "Invalid" <<<"$p" && grep -qE 'W+ +[|][^|]+[|]' <<<"$p"; }
travel() { local p; p=$(cat); grep -q "To go from .*which system" <<<"$p" && grep -q "Right:" <<<"$p"; }
kant() { local p; p=$(cat); grep -q "Kant" <<<"$p" && grep -q "argument is valid" <<<"$p"; }

points() { e2e_driver caption $CLASS | sed -n 's/.*Score (level 9) = \([0-9]*\)$/\1/p'; }

start_set() {
  local set=$1
  APP=$E2E_DIR/setJM_$set
  QBDIR=$APP/QB
  e2e_install "$APP" "$E2E_WIN/QuibbetPeek.exe"
  e2e_student_ini "$APP" Pat Tester Testville
  e2e_start "$APP" QuibbetPeek.exe start "$set"
  PID=$E2E_LAST_PID
  e2e_check "set $set: window appears" e2e_wait_window $CLASS 60000
  sleep 2
  e2e_screenshot "setJM_${set}_title" >/dev/null
}

end_set() {
  e2e_driver close $CLASS >/dev/null
  e2e_check "set $1: the tutor ends" e2e_wait_exit "$PID" 30
}

# Set J: typed quantified translations.
start_set J
choose Q T
e2e_check "J: JQT chosen" bash -c '[[ "$1" == " Quibbet Set J (QT)"* ]]' _ "$(e2e_driver caption $CLASS)"
play 2
e2e_check "J: two translations typed and taken ($WAITS answers)" test "$PROBLEMS" = 2 -a "$WAITS" -ge 2
e2e_screenshot setJM_J_answered >/dev/null
e2e_check "J: the answers earn points" test "$(points)" -gt 0
end_set J

# Set K: an invalid argument refuted with worlds, then galactic travel.
start_set K
choose I
e2e_check "K: KI chosen" bash -c '[[ "$1" == " Quibbet Set K (I)"* ]]' _ "$(e2e_driver caption $CLASS)"
play 2 refuted
e2e_check "K: a modal argument refuted by typing its lines, its worlds shown in the box" test -n "$FOUND"
choose G
e2e_check "K: KG chosen" bash -c '[[ "$1" == " Quibbet Set K (G)"* ]]' _ "$(e2e_driver caption $CLASS)"
play 2 travel
e2e_check "K: a galactic-travel proof finished and its travel question answered" test -n "$FOUND"
end_set K

# Set L: typed imperative translations with underscored act letters.
start_set L
choose I T
e2e_check "L: LIT chosen" bash -c '[[ "$1" == " Quibbet Set L (IT)"* ]]' _ "$(e2e_driver caption $CLASS)"
play 2
e2e_check "L: two imperative translations typed and taken ($WAITS answers)" test "$PROBLEMS" = 2 -a "$WAITS" -ge 2
e2e_screenshot setJM_L_answered >/dev/null
e2e_check "L: the answers earn points" test "$(points)" -gt 0
end_set L

# Set M: deontic proofs until one uses Kant's law and is proved valid.
start_set M
choose D
e2e_check "M: MD chosen" bash -c '[[ "$1" == " Quibbet Set M (D)"* ]]' _ "$(e2e_driver caption $CLASS)"
play 12 kant
e2e_check "M: a deontic argument proved valid with Kant's law" test -n "$FOUND"
e2e_check "M: the proofs earn points" test "$(points)" -gt 0
end_set M

e2e_finish
