# Helpers for driving the tutor in the Wine tests: the peek hook, waits on controls, caption and
# state, the page as text, the settings items of the File menu, the set chooser, a player that
# answers problem after problem, and the completion record. Source it after harness.sh.
# The tutor's data folder is QBDIR (APP/QB); the running tutor's process id is PID.
#
#   tutor_start EXE SET            start APP/EXE with "start SET", wait for its window (check)
#   tutor_start_peek NAME SET      QuibbetPeek in E2E_DIR/NAME (APP, QBDIR) for the returning
#                                  student Pat Tester, started with "start SET"
#   tutor_stop [WHAT]              close the tutor and check that it ends
#   peek                           ask the peek hook (QuibbetPeek only): PEEK_STATE, PEEK_ANSWER,
#                                  PEEK_PAGE, PEEK_BOX, PEEK_WRONG, PEEK_MARKS
#   wait_state STATE [SKIP_PAGE]   until the tutor waits in STATE (and shows another page)
#   wait_visible ID 0|1            until a child control hides (0) or shows (1)
#   wait_button TEXT               until the action button shows with the caption TEXT
#   wait_caption TEXT              until the caption contains TEXT
#   wait_caption_is TEXT [MS]      until the caption is TEXT
#   caption_points                 points in the caption at level 9 (or nothing)
#   capture                        the page as text (Capture screen)
#   click_child ID                 a left click on the centre of a child control
#   choose ROW PREFIX              click the settings item of ROW whose text starts with PREFIX
#   open_set LETTER BUTTON [SHOT]  load a set from the set chooser (Alt+S), with checks
#   play MAX [wrong] [through] [until=FUNC]
#                                  answer right from the next-problem wait (see below)
#   score_records                  number of records in Score.qb (nothing when there is none)
#   check_new_record WHAT CODE BEFORE [NAME]
#                                  one more record, for CODE (with level), qbtool accepts all,
#                                  and no write probe (Temp.tmp) left beside it
#   leave_completion               from the completion screen back to the next-problem wait

CLASS=${CLASS:-Quibbet32rmx}
DLG='#32770'
QBTOOL=${QBTOOL:-$E2E_BUILD/native/qbtool}
PEEK_MESSAGE=$((0x8000 + 0x3F51))
PEEK_MAGIC=$((0x5142))
NEXT="Click button or hit spacebar for next problem"
CONTINUE="Click or spacebar to continue"
CONGRATS="Congratulations on completing the exercise!"

tutor_start() {
  e2e_start "$APP" "$1" start "$2"
  PID=$E2E_LAST_PID
  e2e_check "set $2: window appears" e2e_wait_window $CLASS 60000
  sleep 2
}

tutor_start_peek() {
  APP=$E2E_DIR/$1
  QBDIR=$APP/QB
  e2e_install "$APP" "$E2E_WIN/QuibbetPeek.exe"
  e2e_student_ini "$APP" Pat Tester Testville
  tutor_start QuibbetPeek.exe "$2"
}

tutor_stop() {
  e2e_driver close $CLASS >/dev/null
  e2e_check "${1:+$1: }the tutor ends" e2e_wait_exit "$PID" 30
}

# The hook writes QB/Peek.txt (whole when it has its five lines): the waiting state (0 next
# problem, 1 one-key answer, 10 typed answer, 113 completion), the prepared right answer, a hash
# of the page, the text in the answer box and the prepared wrong answer (a list of keys starts
# with "."); and QB/PeekMarks.txt, where the painter put things (column width, line height, left
# and top offset, then the eight star marks).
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
        PEEK_BOX=$(sed -n 4p "$file" | tr -d '\r')
        PEEK_WRONG=$(sed -n 5p "$file" | tr -d '\r')
        PEEK_MARKS=()
        [ -f "$QBDIR/PeekMarks.txt" ] && read -r -a PEEK_MARKS < <(tr -d '\r' <"$QBDIR/PeekMarks.txt")
        return 0
      fi
      sleep 0.1
    done
    e2e_log "no answer from the peek hook after 5 s (try $try)"
  done
  return 1
}

# Waits until the tutor waits in STATE, with a page other than SKIP_PAGE when given.
wait_state() {
  local state=$1 skip=${2:-} i
  for i in $(seq 1 100); do
    peek && [ "$PEEK_STATE" = "$state" ] && [ "$PEEK_PAGE" != "$skip" ] && return 0
    sleep 0.2
  done
  return 1
}

wait_visible() {
  local id=$1 want=$2 i
  for i in $(seq 1 50); do
    [ "$(e2e_driver visible $CLASS "$id" 2>/dev/null)" = "$want" ] && return 0
    sleep 0.2
  done
  return 1
}

wait_button() {
  local want=$1 i
  for i in $(seq 1 100); do
    [ "$(e2e_driver text $CLASS 1 2>/dev/null)" = "$want" ] && [ "$(e2e_driver visible $CLASS 1 2>/dev/null)" = 1 ] && return 0
    sleep 0.2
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
  e2e_log "caption: $cap"
  return 1
}

wait_caption_is() { e2e_driver waitcaption $CLASS "$1" "${2:-20000}" >/dev/null; }

caption_points() { e2e_driver caption $CLASS | sed -n 's/.*Score (level 9) = \([0-9]*\)$/\1/p'; }

# Capture screen writes QB/Temp.txt and shows it in a dialog, which is closed here.
capture() {
  rm -f "$QBDIR/Temp.txt"
  e2e_driver command $CLASS 108 >/dev/null
  e2e_driver wait "$DLG" 20000 >/dev/null || return 1
  sleep 0.5
  e2e_driver close "$DLG" >/dev/null
  e2e_driver gone "$DLG" 10000 >/dev/null
  [ -f "$QBDIR/Temp.txt" ] && tr -d '\r' <"$QBDIR/Temp.txt"
}

# The pointer first goes elsewhere, so that the control sees it arrive.
click_child() {
  local x y
  read -r x y < <(e2e_driver childcenter $CLASS "$1") || return 1
  e2e_timeout 10 xdotool mousemove --sync 5 5 mousemove --sync "$x" "$y" click 1
  sleep 0.3
}

# The settings items of the File menu have ids from 401, in rows (0 exercise, 1 variant, 2
# options) separated by gaps in the ids. The menu is read afresh, as a choice can change it.
choose() {
  local want=$1 prefix=$2 id text row=0 gap=0 seen=() 
  for id in $(seq 401 440); do
    if text=$(e2e_driver menutext $CLASS "$id") && [ "$text" != "no item" ]; then
      [ $gap = 1 ] && [ ${#seen[@]} -gt 0 ] && row=$((row + 1))
      gap=0 seen+=("$text")
      [ "$row" -gt "$want" ] && break
      if [ "$row" = "$want" ] && [[ "$text" == "$prefix"* ]]; then
        e2e_driver command $CLASS "$id" >/dev/null
        sleep 0.5
        return 0
      fi
    else
      gap=1
    fi
  done
  e2e_log "no settings item \"$prefix\" in row $want (items: ${seen[*]})"
  return 1
}

open_set() {
  local letter=$1 button=$2 shot=${3:-}
  e2e_key alt+s
  e2e_check "Alt+S opens the set chooser (for $letter)" e2e_wait_window "$DLG@Load new exercise set" 15000
  [ -n "$shot" ] && e2e_screenshot "$shot" >/dev/null
  e2e_driver command "$DLG@Load new exercise set" "$button" >/dev/null
  e2e_check "set $letter loaded from the chooser" wait_caption " Quibbet Set $letter"
  sleep 1
}

# Answers from the next-problem wait until the completion screen (DONE=1), or until MAX
# problems are posed and done. Options:
#   wrong      every other answer that has a different wrong answer prepared is first answered
#              wrong (a typed one is then cleared from the box, as a student does)
#   through    the completion screen is passed with the space bar and the play goes on
#   until=F    after each finished problem the page is read and given to the function F on its
#              input; when F accepts it, the play ends with the page in FOUND (shot NAME_F)
# Sets PROBLEMS, WAITS, WRONGS, DONE and FOUND.
play() {
  local max=$1 opt wrong="" through="" until="" busy=0 same=0 last="" key bad try=0 turn=0 clear=0 started=0 page
  shift
  for opt in "$@"; do
    case $opt in
      wrong) wrong=1 ;;
      through) through=1 ;;
      until=*) until=${opt#until=} ;;
      *) e2e_log "play: unknown option $opt"; return 1 ;;
    esac
  done
  PROBLEMS=0 WAITS=0 WRONGS=0 DONE=0 FOUND=""
  for _ in $(seq 1 3000); do
    peek || { e2e_log "no answer from the peek hook"; return 1; }
    # An answer wait with the page as it was when the last answer went in: the answer is not
    # handled yet, or was not taken (then a one-key answer tries its next key).
    if [ "$PEEK_STATE $PEEK_ANSWER $PEEK_PAGE" = "$last" ]; then
      same=$((same + 1))
      [ $same -ge 25 ] && { e2e_log "answer not taken: state $PEEK_STATE, [$PEEK_ANSWER]"; return 1; }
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
        if [ $started = 1 ] && [ -n "$until" ]; then
          page=$(capture)
          if "$until" <<<"$page"; then
            FOUND=$page
            e2e_screenshot "${E2E_NAME#test_}_$until" >/dev/null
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
        bad=${PEEK_WRONG#.}
        bad=${bad:0:1}
        if [ -n "$wrong" ] && [ -n "$bad" ] && [ "$bad" != "$key" ] && [ $((turn++ % 2)) = 0 ]; then
          WRONGS=$((WRONGS + 1))
          key=$bad
        fi
        e2e_timeout 20 xdotool type --delay 25 -- "$key"
        ;;
      113)
        DONE=1
        [ -n "$through" ] || return 0
        e2e_key space
        sleep 1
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

score_records() { grep -c . "$QBDIR/Score.qb" 2>/dev/null; }

# Score.qb holds one record more than BEFORE (score_records before the play), qbtool score
# check accepts every record, and the last is for CODE (exercise and level, as AEM1) of NAME
# (default the student "Pat Tester").
check_new_record() {
  local what=$1 code=$2 before=$3 name=${4:-TESTER PAT} check after
  check=$("$QBTOOL" score check "$QBDIR/Score.qb" 2>&1)
  after=$(grep -c . <<<"$check")
  e2e_log "score check: $(tail -1 <<<"$check")"
  e2e_check "$what: one more record, for $code, which qbtool accepts" \
    bash -c '[ "$3" = $(( ${4:-0} + 1 )) ] && [[ "$(tail -1 <<<"$1")" == ok$'"'"'\t'"'"'*" $5 $2" ]] && ! grep -qv "^ok" <<<"$1"' \
    _ "$check" "$code" "$after" "$before" "$name"
  e2e_check "$what: the write probe left no Temp.tmp in the data folder" test ! -e "$QBDIR/Temp.tmp"
}

# Keys before the continue button are dropped, so the space bar is pressed until the peek
# shows the next-problem wait.
leave_completion() {
  for _ in $(seq 1 30); do
    peek && [ "$PEEK_STATE" = 0 ] && return 0
    [ "$PEEK_STATE" = 113 ] && e2e_key space
    sleep 0.5
  done
  return 1
}
