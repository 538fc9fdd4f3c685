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
e2e_setup

CLASS=Quibbet32rmx
DLG='#32770'
QBTOOL=$E2E_BUILD/native/qbtool
CONGRATS="Congratulations on completing the exercise!"
PEEK_MESSAGE=$((0x8000 + 0x3F51))
PEEK_MAGIC=$((0x5142))
APP=$E2E_DIR/setEF
QBDIR=$APP/QB
BOX=91   # the side box (IDC_WORKBOX)

# Waiting state, prepared right answer and a hash of the page, in PEEK_STATE, PEEK_ANSWER and
# PEEK_PAGE.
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

# Answers right from the next-problem wait until the completion screen (DONE=1), or MAX
# problems. Sets PROBLEMS.
play() {
  local max=$1 same=0 last="" busy=0
  PROBLEMS=0 DONE=0
  for _ in $(seq 1 1500); do
    peek || { e2e_log "no answer from the peek hook"; return 1; }
    if [ "$PEEK_STATE $PEEK_ANSWER $PEEK_PAGE" = "$last" ]; then
      same=$((same + 1))
      [ $same -ge 25 ] && { e2e_log "stuck at state $PEEK_STATE, answer [$PEEK_ANSWER]"; return 1; }
      sleep 0.2
      continue
    fi
    same=0 last=""
    [[ $PEEK_STATE == 1 || $PEEK_STATE == 10 ]] && last="$PEEK_STATE $PEEK_ANSWER $PEEK_PAGE"
    case $PEEK_STATE in
      0)
        [ "$PROBLEMS" -ge "$max" ] && return 0
        PROBLEMS=$((PROBLEMS + 1))
        e2e_key space ;;
      10)
        e2e_timeout 30 xdotool type --delay 25 -- "$PEEK_ANSWER"
        e2e_key Return ;;
      1)
        e2e_timeout 20 xdotool type --delay 25 -- "${PEEK_ANSWER:0:1}" ;;
      113)
        DONE=1
        return 0 ;;
      *)
        busy=$((busy + 1))
        [ $busy -ge 200 ] && { e2e_log "state $PEEK_STATE for too long"; return 1; }
        sleep 0.3 ;;
    esac
  done
  return 1
}

# Settings items of the File menu: choose the one of row 0 whose text starts with PREFIX.
choose() {
  local prefix=$1 id text
  for id in $(seq 401 420); do
    text=$(e2e_driver menutext $CLASS "$id") || continue
    if [[ "$text" == "$prefix"* ]]; then
      e2e_driver command $CLASS "$id" >/dev/null
      sleep 0.5
      return 0
    fi
  done
  return 1
}

# Row 1 of set F (Easier, Harder) follows row 0 after a gap: the first item after the gap.
choose_row1() {
  local prefix=$1 id text gap=0 row=0 seen=0
  for id in $(seq 401 420); do
    if text=$(e2e_driver menutext $CLASS "$id") && [ "$text" != "no item" ]; then
      [ $gap = 1 ] && [ $seen = 1 ] && row=$((row + 1))
      gap=0 seen=1
      if [ $row = 1 ] && [[ "$text" == "$prefix"* ]]; then
        e2e_driver command $CLASS "$id" >/dev/null
        sleep 0.5
        return 0
      fi
    else
      gap=1
    fi
  done
  return 1
}

wait_caption() {
  local want=$1 i cap
  for i in $(seq 1 50); do
    cap=$(e2e_driver caption $CLASS)
    [[ "$cap" == *"$want"* ]] && return 0
    sleep 0.2
  done
  return 1
}

# Opens set LETTER (button id) from the set chooser.
open_set() {
  local letter=$1 id=$2
  e2e_key alt+s
  e2e_check "Alt+S opens the set chooser (for $letter)" e2e_driver wait "$DLG@Load new exercise set" 15000
  e2e_screenshot "setEF_chooser_$letter" >/dev/null
  e2e_driver command "$DLG@Load new exercise set" "$id" >/dev/null
  e2e_check "set $letter loaded from the chooser" wait_caption "Set $letter"
  sleep 1
  e2e_screenshot "setEF_title_$letter" >/dev/null
}

# Plays the current exercise CODE to completion and checks the new record.
complete() {
  local code=$1 before after check
  before=$(grep -c . "$QBDIR/Score.qb" 2>/dev/null)
  SECONDS=0
  play 40
  e2e_log "$code: $PROBLEMS problems, $SECONDS s"
  e2e_check "$code: completed at level 9" test "$DONE" = 1
  [ "$DONE" = 1 ] || { e2e_screenshot "setEF_${code}_stuck" >/dev/null; return; }
  e2e_screenshot "setEF_${code}_done" >/dev/null
  e2e_expect_eq "$code: the caption congratulates" "$(e2e_driver caption $CLASS)" "$CONGRATS"
  check=$("$QBTOOL" score check "$QBDIR/Score.qb" 2>&1)
  after=$(grep -c . <<<"$check")
  e2e_check "$code: one more record, for ${code}9, which qbtool accepts" \
    bash -c '[ "$3" = $(( ${4:-0} + 1 )) ] && [[ "$(tail -1 <<<"$1")" == ok$'"'"'\t'"'"'*" TESTER PAT ${2}9" ]] && ! grep -qv "^ok" <<<"$1"' \
    _ "$check" "$code" "$after" "$before"
  for _ in $(seq 1 30); do
    peek && [ "$PEEK_STATE" = 0 ] && break
    [ "$PEEK_STATE" = 113 ] && e2e_key space
    sleep 0.5
  done
}

e2e_install "$APP" "$E2E_WIN/QuibbetPeek.exe"
e2e_student_ini "$APP" Pat Tester Testville
e2e_start "$APP" QuibbetPeek.exe start C
PID=$E2E_LAST_PID
e2e_check "window appears" e2e_wait_window $CLASS 60000
sleep 2

# ---- set E: the shortcut test in the side box
open_set E 105
e2e_check "ES chosen from the File menu" choose "&S - "
e2e_check "the caption names ES" wait_caption "Set E (S)"
e2e_key space
shown=""
for i in $(seq 1 25); do
  shown=$(e2e_driver visible $CLASS $BOX 2>/dev/null)
  [ "$shown" = 1 ] && break
  sleep 0.2
done
e2e_check "ES: the side box shows with the argument" test "$shown" = 1
read -r bx by < <(e2e_driver childcenter $CLASS $BOX)
e2e_timeout 10 xdotool mousemove "$bx" "$by" click 1
sleep 0.5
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
e2e_check "EF chosen from the File menu" choose "&F - "
e2e_key space
for i in $(seq 1 25); do peek && [ "$PEEK_STATE" = 1 ] && break; sleep 0.2; done
e2e_check "EF: a conclusion to click is asked for" test "$PEEK_STATE" = 1
e2e_expect_eq "EF: no side box" "$(e2e_driver visible $CLASS $BOX 2>/dev/null)" 0
POS=${PEEK_ANSWER:0:1}
[[ $POS == [1-4] ]] || POS=1
for _ in $(seq 1 "$POS"); do e2e_key space; sleep 0.2; done
sleep 0.5
e2e_screenshot setEF_EF_highlight >/dev/null
BEFORE=$(e2e_driver caption $CLASS)
e2e_key Return
for i in $(seq 1 25); do peek && [ "$PEEK_STATE" = 0 ] && break; sleep 0.2; done
e2e_check "EF: the highlighted conclusion is taken and the problem ends" test "$PEEK_STATE" = 0
e2e_screenshot setEF_EF_judged >/dev/null
e2e_check "EF: the right one earns points" bash -c '[ "$1" != "$2" ]' _ "$(e2e_driver caption $CLASS)" "$BEFORE"

# ---- set E: English arguments to completion
e2e_check "EE chosen from the File menu" choose "&E - "
e2e_check "the caption names EE" wait_caption "Set E (E)"
e2e_key space
shown=""
for i in $(seq 1 25); do
  shown=$(e2e_driver visible $CLASS $BOX 2>/dev/null)
  [ "$shown" = 1 ] && break
  sleep 0.2
done
e2e_check "EE after EF: the side box is back with the first argument" test "$shown" = 1
e2e_screenshot setEF_EE_problem >/dev/null
complete EE

# ---- set F: I-rules, easier, to completion
open_set F 106
e2e_check "FI chosen from the File menu" choose "&I - "
e2e_check "Easier chosen from the File menu" choose_row1 "&E - "
e2e_check "the caption names FIE" wait_caption "Set F (IE)"
complete FIE

e2e_driver close $CLASS >/dev/null
e2e_check "tutor ends" e2e_wait_exit "$PID" 30
e2e_finish
