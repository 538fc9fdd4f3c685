#!/usr/bin/env bash
# Sets N and O under Wine, as a student who knows the answers types them (a sample; make
# e2e-full and the headless set tests play every exercise):
#   - O (OB, no starring quiz): belief proofs typed line by line until one argument is proved valid (its lines
#     stand in a belief world "u") and one is refuted: "Invalid" and a box listing the belief
#     world u with its facts;
#   - N (NBT): a belief sentence translated by typing, taken and scored;
#   - N (NBM): a multiple-choice translation answered with the option's number key.
# The right answer is read at each wait from QuibbetPeek (tests/e2e/peek), as test_complete
# does. Pages (Capture screen) and shots: build/e2e/shots/setNO_*.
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
# function UNTIL (it reads the page on its input). Sets PROBLEMS and WAITS.
play() {
  local max=$1 until=${2:-} same=0 last="" busy=0 started=0
  PROBLEMS=0 WAITS=0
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
          "$until" <<<"$page" && return 0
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

points() { e2e_driver caption $CLASS | sed -n 's/.*Score (level 9) = \([0-9]*\)$/\1/p'; }

# A finished proof page: proved valid with a line in belief world u ("u" then the therefore
# sign, which Capture writes as a non-ASCII character), or refuted with a box whose row for
# the belief world u lists facts between the box walls.
PROVED="" REFUTED=""
FINISHED=0
proved_and_refuted() {
  local p; p=$(cat)
  FINISHED=$((FINISHED + 1))
  printf '%s\n' "$p" >"$E2E_SHOTS/setNO_O_page$FINISHED.txt"
  e2e_log "O: problem $FINISHED finished at $(date +%T)"
  if [ -z "$PROVED" ] && grep -q "argument is valid" <<<"$p" && grep -qE '^ *[0-9]+ +u [^ ]' <<<"$p"; then
    PROVED=1
    printf '%s\n' "$p" >"$E2E_SHOTS/setNO_O_proved.txt"
    e2e_screenshot setNO_O_proved >/dev/null
  fi
  if [ -z "$REFUTED" ] && grep -q "Invalid" <<<"$p" && grep -qE '^ .* u +[|][^|]+[|]' <<<"$p"; then
    REFUTED=1
    printf '%s\n' "$p" >"$E2E_SHOTS/setNO_O_refuted.txt"
    e2e_screenshot setNO_O_refuted >/dev/null
  fi
  [ -n "$PROVED" ] && [ -n "$REFUTED" ]
}

start_set() {
  local set=$1
  APP=$E2E_DIR/setNO_$set
  QBDIR=$APP/QB
  e2e_install "$APP" "$E2E_WIN/QuibbetPeek.exe"
  e2e_student_ini "$APP" Pat Tester Testville
  e2e_start "$APP" QuibbetPeek.exe start "$set"
  PID=$E2E_LAST_PID
  e2e_check "set $set: window appears" e2e_wait_window $CLASS 60000
  sleep 2
}

end_set() {
  e2e_driver close $CLASS >/dev/null
  e2e_check "set $1: the tutor ends" e2e_wait_exit "$PID" 30
}

# Set O: belief proofs until one is proved and one refuted.
start_set O
# Without the starring quiz: fewer waits per proof, so the sample stays short.
choose B y
e2e_check "O: OB chosen" bash -c '[[ "$1" == " Quibbet Set O (B)"* ]]' _ "$(e2e_driver caption $CLASS)"
play 8 proved_and_refuted
e2e_check "O: a belief argument proved valid by typing its lines, in belief world u" test -n "$PROVED"
e2e_check "O: a belief argument refuted, the belief world u with its facts in the box" test -n "$REFUTED"
e2e_check "O: the proofs earn points" test "$(points)" -gt 0
end_set O

# Set N: one typed translation, then one multiple-choice answer.
start_set N
choose B T
e2e_check "N: NBT chosen" bash -c '[[ "$1" == " Quibbet Set N (BT)"* ]]' _ "$(e2e_driver caption $CLASS)"
play 1
e2e_check "N: a belief sentence translated by typing and taken ($WAITS answers)" test "$PROBLEMS" = 1 -a "$WAITS" -ge 1
capture >"$E2E_SHOTS/setNO_N_typed.txt"
e2e_screenshot setNO_N_typed >/dev/null
e2e_check "N: the typed answer is praised" grep -q "That.s right" "$E2E_SHOTS/setNO_N_typed.txt"
e2e_check "N: the typed answer earns points" test "$(points)" -gt 0
choose B M
e2e_check "N: NBM chosen" bash -c '[[ "$1" == " Quibbet Set N (BM)"* ]]' _ "$(e2e_driver caption $CLASS)"
play 1
e2e_check "N: a multiple-choice translation answered by its number" test "$PROBLEMS" = 1 -a "$WAITS" -ge 1
capture >"$E2E_SHOTS/setNO_N_choice.txt"
e2e_screenshot setNO_N_choice >/dev/null
e2e_check "N: the chosen option is praised" grep -q "That.s right" "$E2E_SHOTS/setNO_N_choice.txt"
e2e_check "N: the choice earns points" test "$(points)" -gt 0
end_set N

e2e_finish
