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
e2e_setup

CLASS=Quibbet32rmx
QBTOOL=$E2E_BUILD/native/qbtool
CONGRATS="Congratulations on completing the exercise!"
CONTINUE="Click or spacebar to continue"
PEEK_MESSAGE=$((0x8000 + 0x3F51))
PEEK_MAGIC=$((0x5142))

# The waiting state, the prepared right answer, a hash of the page and the prepared wrong
# answer, in PEEK_STATE, PEEK_ANSWER, PEEK_PAGE and PEEK_WRONG (the file is whole when it has
# its five lines).
peek() {
  local file=$QBDIR/Peek.txt try i
  # A message posted while the tutor is busy can come late; it is asked again after 5 s.
  for try in 1 2 3; do
    rm -f "$file"
    e2e_driver post $CLASS $PEEK_MESSAGE $PEEK_MAGIC 0 >/dev/null
    for i in $(seq 1 50); do
      if [ "$(wc -l <"$file" 2>/dev/null)" = 5 ]; then
        PEEK_STATE=$(sed -n 1p "$file" | tr -d '\r')
        PEEK_ANSWER=$(sed -n 2p "$file" | tr -d '\r')
        PEEK_PAGE=$(sed -n 3p "$file" | tr -d '\r')
        PEEK_WRONG=$(sed -n 5p "$file" | tr -d '\r')
        return 0
      fi
      sleep 0.1
    done
    e2e_log "no answer from the peek hook after 5 s (try $try)"
  done
  return 1
}

# Answers from the next-problem wait until the completion screen, or until MAX problems are
# done. With "wrong", every other answer that has a different wrong answer prepared is first
# answered wrong (a typed one is then cleared from the box, as a student does, before the
# right answer).
# Sets PROBLEMS, WAITS, WRONGS and DONE.
play() {
  local max=$1 wrong=${2:-} busy=0 same=0 last="" key try=0 turn=0 clear=0
  PROBLEMS=0 WAITS=0 WRONGS=0 DONE=0
  for _ in $(seq 1 3000); do
    peek || { e2e_log "no answer from the peek hook"; return 1; }
    # An answer wait with the page as it was when the last answer went in: the answer is not
    # handled yet, or was not taken (then a one-key answer tries its next key).
    if [ "$PEEK_STATE $PEEK_ANSWER $PEEK_PAGE" = "$last" ]; then
      same=$((same + 1))
      [ $same -ge 15 ] && { e2e_log "stuck at state $PEEK_STATE, answer [$PEEK_ANSWER]"; return 1; }
      if [ "$PEEK_STATE" = 1 ] && [ $((same % 5)) = 0 ] && [ $((try + 1)) -lt ${#PEEK_ANSWER} ]; then
        try=$((try + 1))
        e2e_timeout 20 xdotool type --delay 25 -- "${PEEK_ANSWER:$try:1}"
      fi
      sleep 0.2
      continue
    fi
    same=0 try=0 last=""
    [[ $PEEK_STATE == 1 || $PEEK_STATE == 10 ]] && last="$PEEK_STATE $PEEK_ANSWER $PEEK_PAGE"
    case $PEEK_STATE in
      0)
        [ "$PROBLEMS" -ge "$max" ] && return 0
        PROBLEMS=$((PROBLEMS + 1))
        e2e_key space
        ;;
      10)
        [ -n "$PEEK_ANSWER" ] || { e2e_log "typed answer wait without a prepared answer"; return 1; }
        WAITS=$((WAITS + 1))
        [ $clear = 1 ] && e2e_key End shift+Home BackSpace
        clear=0
        if [ -n "$wrong" ] && [ -n "$PEEK_WRONG" ] && [ "${PEEK_WRONG:0:1}" != . ] &&
           [ "$PEEK_WRONG" != "$PEEK_ANSWER" ] && [ $((turn++ % 2)) = 0 ]; then
          WRONGS=$((WRONGS + 1))
          clear=1
          e2e_timeout 30 xdotool type --delay 25 -- "$PEEK_WRONG"
        else
          e2e_timeout 30 xdotool type --delay 25 -- "$PEEK_ANSWER"
        fi
        e2e_key Return
        ;;
      1)
        [ -n "$PEEK_ANSWER" ] || { e2e_log "one-key wait without a prepared answer"; return 1; }
        WAITS=$((WAITS + 1))
        key=${PEEK_ANSWER:0:1}
        local bad=${PEEK_WRONG#.}
        bad=${bad:0:1}
        if [ -n "$wrong" ] && [ -n "$bad" ] && [ "$bad" != "$key" ] && [ $((turn++ % 2)) = 0 ]; then
          WRONGS=$((WRONGS + 1))
          key=$bad
        fi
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

# Settings items of the File menu (ids from 401): MENU_IDS, MENU_ROWS (0, 1, 2 counted over the
# gaps between rows) and MENU_TEXTS.
read_menu() {
  local id text row=0 gap=0
  MENU_IDS=() MENU_ROWS=() MENU_TEXTS=()
  for id in $(seq 401 440); do
    if text=$(e2e_driver menutext $CLASS "$id") && [ "$text" != "no item" ]; then
      [ $gap = 1 ] && [ ${#MENU_IDS[@]} -gt 0 ] && row=$((row + 1))
      gap=0
      MENU_IDS+=("$id") MENU_ROWS+=("$row") MENU_TEXTS+=("$text")
    else
      gap=1
      [ ${#MENU_IDS[@]} -gt 0 ] && [ "$row" -ge 2 ] && break
    fi
  done
  e2e_log "settings items: ${MENU_TEXTS[*]}"
}

# Clicks the settings item of row ROW whose text starts with PREFIX.
choose() {
  local row=$1 prefix=$2 i
  for i in "${!MENU_IDS[@]}"; do
    if [ "${MENU_ROWS[$i]}" = "$row" ] && [[ "${MENU_TEXTS[$i]}" == "$prefix"* ]]; then
      e2e_driver command $CLASS "${MENU_IDS[$i]}" >/dev/null
      sleep 0.5
      return 0
    fi
  done
  e2e_log "no settings item \"$prefix\" in row $row"
  return 1
}

# Waits until the action button shows the caption TEXT.
wait_button() {
  local want=$1 i
  for i in $(seq 1 100); do
    [ "$(e2e_driver text $CLASS 1 2>/dev/null)" = "$want" ] && [ "$(e2e_driver visible $CLASS 1 2>/dev/null)" = 1 ] && return 0
    sleep 0.2
  done
  return 1
}

# Points in the caption (" ... Score (level 9) = N"), or nothing.
caption_points() { e2e_driver caption $CLASS | sed -n 's/.*Score (level 9) = \([0-9]*\)$/\1/p'; }

# Plays exercise CODE from the next-problem wait: to completion, or PARTIAL problems (with
# "wrong": some answers wrong first).
exercise() {
  local code=$1 partial=${2:-} wrong=${3:-} before after check
  choose 0 "&${code:1:1} - " && choose 1 "&${code:2:1} - " || {
    e2e_check "$code: chosen from the menu" false; return; }
  e2e_check "$code: the caption names it after the choice" \
    bash -c '[[ "$1" == " Quibbet Set ${2:0:1} (${2:1:2})"* ]]' _ "$(e2e_driver caption $CLASS)" "$code"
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
  before=$(grep -c . "$QBDIR/Score.qb" 2>/dev/null)
  play 40
  e2e_log "$code: $PROBLEMS problems, $WAITS answers, $SECONDS s"
  e2e_check "$code: completed at level 9 within 40 problems" test "$DONE" = 1
  [ "$DONE" = 1 ] || { e2e_screenshot "complete_${code}_stuck" >/dev/null; return; }
  e2e_expect_eq "$code: the caption congratulates" "$(e2e_driver caption $CLASS)" "$CONGRATS"
  check=$("$QBTOOL" score check "$QBDIR/Score.qb" 2>&1)
  after=$(grep -c . <<<"$check")
  e2e_check "$code: one more record, for ${code}9, which qbtool accepts" \
    bash -c '[ "$3" = $(( ${4:-0} + 1 )) ] && [[ "$(tail -1 <<<"$1")" == ok$'"'"'\t'"'"'*" TESTER PAT ${2}9" ]] && ! grep -qv "^ok" <<<"$1"' \
    _ "$check" "$code" "$after" "$before"
  # The continue button shows once the celebration is over; keys before it are dropped.
  wait_button "$CONTINUE"
  for _ in $(seq 1 20); do
    peek && [ "$PEEK_STATE" = 0 ] && break
    [ "$PEEK_STATE" = 113 ] && e2e_key space
    sleep 0.5
  done
  e2e_check "$code: the completion screen gives way to the next-problem wait" test "$PEEK_STATE" = 0
}

# INFO in the middle of a set D problem: the side box (control 0) goes with the page and
# comes back with it.
info_keeps_side_box() {
  local i shown=""
  e2e_key space
  for i in $(seq 1 25); do
    shown=$(e2e_driver visible $CLASS 0 2>/dev/null)
    [ "$shown" = 1 ] && break
    sleep 0.2
  done
  e2e_check "set D: the side box shows during a problem" test "$shown" = 1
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
  e2e_start "$APP" QuibbetPeek.exe start "$set"
  PID=$E2E_LAST_PID
  e2e_check "set $set: window appears" e2e_wait_window $CLASS 60000
  sleep 2
  e2e_check "set $set: title line names the set" \
    bash -c '[[ "$1" == " Quibbet Set $2"* ]]' _ "$(e2e_driver caption $CLASS)" "$set"
  e2e_screenshot "complete_${set}_title" >/dev/null
  read_menu
  local entry
  for entry in "$@"; do
    case $entry in
      option:*) choose 2 "${entry#option:}" || e2e_check "option ${entry#option:} chosen" false ;;
      info) info_keeps_side_box ;;
      *) exercise $entry ;;
    esac
  done
  e2e_screenshot "complete_${set}_end" >/dev/null
  e2e_driver close $CLASS >/dev/null
  e2e_check "set $set: the tutor ends" e2e_wait_exit "$PID" 30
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
