#!/usr/bin/env bash
# Sets H and I as a new student meets them, under Wine, with the onscreen keyboard on. Set H:
# the Identity exercise with typed answers; the first answer is typed with the existential and
# identity signs taken from the onscreen keyboard, two more from the keyboard ("!" and "=").
# Set I, opened
# from the set chooser: an easier invalid argument is proved line by line and refuted, and the
# box beside it lists a little world (individuals and facts); then a valid relational argument
# is proved line by line with the hints below the prompt, to "This proof shows that the
# argument is valid." The right answer at each wait comes from QuibbetPeek (tests/e2e/peek).
# Shots: build/e2e/shots/setHI_*.png.
source "$(dirname "$0")/lib/harness.sh"
e2e_setup

CLASS=Quibbet32rmx
DLG='#32770'
QBTOOL=$E2E_BUILD/native/qbtool
PEEK_MESSAGE=$((0x8000 + 0x3F51))
PEEK_MAGIC=$((0x5142))
APP=$E2E_DIR/setHI
QBDIR=$APP/QB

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

# Waits until the peek shows STATE (and a page other than SKIP_PAGE when given).
wait_state() {
  local state=$1 skip=${2:-} i
  for i in $(seq 1 60); do
    peek && [ "$PEEK_STATE" = "$state" ] && [ "$PEEK_PAGE" != "$skip" ] && return 0
    sleep 0.25
  done
  return 1
}

# The page as text (Capture screen writes QB/Temp.txt and shows it in a dialog).
capture() {
  rm -f "$QBDIR/Temp.txt"
  e2e_driver command $CLASS 108 >/dev/null
  e2e_driver wait "$DLG" 20000 >/dev/null || return 1
  sleep 0.5
  e2e_driver close "$DLG" >/dev/null
  e2e_driver gone "$DLG" 10000 >/dev/null
  [ -f "$QBDIR/Temp.txt" ] && tr -d '\r' <"$QBDIR/Temp.txt"
}

# Clicks a child window of the tutor (an onscreen key: 2000 + its key code).
click_child() {
  local x y
  read -r x y < <(e2e_driver childcenter $CLASS "$1") || return 1
  e2e_timeout 10 xdotool mousemove --sync 5 5 mousemove --sync "$x" "$y" click 1
  sleep 0.3
}

# Settings item of row 0 whose text starts with PREFIX.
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

# Settings item of row 1 (after the gap that ends row 0) whose text starts with PREFIX.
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
    [ "$PEEK_STATE" = 10 ] && last="$PEEK_STATE $PEEK_ANSWER $PEEK_PAGE"
    case $PEEK_STATE in
      0)
        [ "$PROBLEMS" -ge "$max" ] && return 0
        PROBLEMS=$((PROBLEMS + 1))
        e2e_key space ;;
      10)
        e2e_timeout 30 xdotool type --delay 25 -- "$PEEK_ANSWER"
        e2e_key Return ;;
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

# Proves the posed argument line by line with the prepared right answers until the problem
# ends; every page before a line is kept in PAGES (for the hints).
prove_one() {
  local page=""
  PAGES=""
  for _ in $(seq 1 30); do
    wait_state 10 "$page" || { peek; [ "$PEEK_STATE" = 0 ] && return 0; return 1; }
    page=$PEEK_PAGE
    PAGES+=$(capture)$'\n'
    e2e_timeout 30 xdotool type --delay 25 -- "$PEEK_ANSWER"
    e2e_key Return
    sleep 0.5
    peek && [ "$PEEK_STATE" = 0 ] && return 0
  done
  return 1
}

e2e_install "$APP" "$E2E_WIN/QuibbetPeek.exe"
# A returning student at level 9 with the onscreen keyboard on.
mkdir -p "$QBDIR"
printf '[Quibbet]\r\nFirst=Pat\r\nLast=Tester\r\nPlace=Testville\r\nLevel=9\r\nTouch=1\r\nMaxTouches=0\r\n' \
  >"$QBDIR/QB.ini"
e2e_start "$APP" QuibbetPeek.exe start H
PID=$E2E_LAST_PID
e2e_check "window appears" e2e_wait_window $CLASS 60000
sleep 2
e2e_screenshot setHI_title_H >/dev/null

# ---- set H: identity, typed answers
e2e_check "Identity chosen from the File menu" choose "&I - "
e2e_check "Type the answer chosen from the File menu" choose_row1 "&T - "
e2e_check "the caption names HIT" wait_caption "Set H (IT)"
# A sentence whose answer needs the existential sign; the ones before are answered by typing.
for _ in $(seq 1 10); do
  e2e_key space
  wait_state 10 || break
  [[ "$PEEK_ANSWER" == *'!'* && "$PEEK_ANSWER" == *'='* ]] && break
  e2e_timeout 30 xdotool type --delay 25 -- "$PEEK_ANSWER"
  e2e_key Return
  wait_state 0
done
e2e_check "HIT: a sentence whose answer has the existential and identity signs" \
  bash -c '[ "$1" = 10 ] && [[ "$2" == *"!"* && "$2" == *"="* ]]' _ "$PEEK_STATE" "$PEEK_ANSWER"
ANSWER=$PEEK_ANSWER
e2e_log "HIT: typing $ANSWER (! and = from the onscreen keyboard)"
e2e_expect_eq "the onscreen keyboard shows the existential key" "$(e2e_driver visible $CLASS 2006)" 1
e2e_expect_eq "the onscreen keyboard shows the identity key" "$(e2e_driver visible $CLASS 2061)" 1
for ((i = 0; i < ${#ANSWER}; i++)); do
  c=${ANSWER:i:1}
  case $c in
    '!') click_child 2006 ;;
    '=') click_child 2061 ;;
    ' ') ;;
    *) e2e_timeout 10 xdotool type --delay 25 -- "$c" ;;
  esac
done
sleep 0.5
e2e_screenshot setHI_H_onscreen >/dev/null
e2e_expect_eq "the answer box holds the answer typed with the onscreen signs" \
  "$(e2e_driver text $CLASS 90 | tr -d ' ')" "$(tr -d ' ' <<<"$ANSWER")"
BEFORE=$(e2e_driver caption $CLASS)
e2e_key Return
e2e_check "HIT: the answer is judged and the problem ends" wait_state 0
PAGE=$(capture)
e2e_screenshot setHI_H_right >/dev/null
e2e_check "HIT: praised" bash -c 'grep -q "right\." <<<"$1"' _ "$PAGE"
e2e_check "HIT: points earned" bash -c '[ "$1" != "$2" ]' _ "$(e2e_driver caption $CLASS)" "$BEFORE"

# Two more sentences from the keyboard ("!" and "=" typed). Completion and the score record
# are the shared tests' business; the headless set tests complete every exercise at level 9.
BEFORE=$(e2e_driver caption $CLASS)
play 2
e2e_check "HIT: two more sentences typed and judged" test "$PROBLEMS" = 2
e2e_screenshot setHI_H_more >/dev/null
e2e_check "HIT: more points" bash -c '[ "$1" != "$2" ]' _ "$(e2e_driver caption $CLASS)" "$BEFORE"
wait_state 0

# ---- set I: an invalid argument refuted
e2e_key alt+s
e2e_check "Alt+S opens the set chooser" e2e_driver wait "$DLG@Load new exercise set" 15000
e2e_driver command "$DLG@Load new exercise set" 109 >/dev/null
e2e_check "set I loaded from the chooser" wait_caption "Set I"
sleep 1
e2e_screenshot setHI_title_I >/dev/null
e2e_check "Easier chosen from the File menu" choose "&E - "
e2e_check "Invalid chosen from the File menu" choose_row1 "&I - "
e2e_check "the caption names IEI" wait_caption "Set I (EI)"
e2e_key space
e2e_check "IEI: proved line by line to its end" prove_one
PAGE=$(capture)
e2e_screenshot setHI_I_refuted >/dev/null
e2e_check "IEI: refuted, with the verdict beside the proof" \
  bash -c 'grep -q "REFUTE" <<<"$1" && grep -q "Invalid" <<<"$1" && grep -q "These make premises true" <<<"$1"' _ "$PAGE"
printf '%s\n' "$PAGE" >"$E2E_DIR/setHI_refuted.txt"
e2e_check "IEI: the box lists the individuals and facts about them" \
  bash -c 'grep -A1 "Invalid" <<<"$1" | grep -qE "[[:space:]][a-u](, [a-u])*[[:space:]]*$" && grep -qE "\|[-~]?[A-U][a-u]+(, [-~]?[A-U][a-u]+)*[[:space:]]*\|" <<<"$1"' _ "$PAGE"
e2e_check "IEI: premises marked true, conclusion false" \
  bash -c 'grep -q "=  1" <<<"$1" && grep -q "=  0" <<<"$1"' _ "$PAGE"

# ---- set I: a valid relational argument proved with hints
e2e_check "Relations chosen from the File menu" choose "&R - "
e2e_check "Valid chosen from the File menu" choose_row1 "&V - "
e2e_check "the caption names IRV" wait_caption "Set I (RV)"
e2e_key space
e2e_check "IRV: proved line by line to its end" prove_one
PAGE=$(capture)
e2e_screenshot setHI_I_proved >/dev/null
e2e_check "IRV: the hints showed below the prompt" \
  bash -c 'grep -q "Start by assuming the opposite" <<<"$1" && grep -qE "Can you|Do you see" <<<"$1"' _ "$PAGES"
e2e_check "IRV: the proof ends valid" bash -c 'grep -q "This proof shows that the argument is valid" <<<"$1"' _ "$PAGE"
e2e_check "IRV: the argument has a relation" bash -c 'grep -qE "[A-U][a-z][a-z]" <<<"$(head -3 <<<"$1")"' _ "$PAGE"

e2e_driver close $CLASS >/dev/null
e2e_check "tutor ends" e2e_wait_exit "$PID" 30
e2e_finish
