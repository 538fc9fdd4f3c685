#!/usr/bin/env bash
# Points, completion, the score file, the onscreen keyboard, demo mode and the buttons, as a
# student meets them, in the test variant of the tutor (fixture sets C, D and F):
#  - right answers at level 9 until 100 points; the caption on the way; the completion screen;
#    the record in Score.qb checked by qbtool;
#  - a data folder that cannot be written: the retry messages, then the failure message, and
#    Score.qb unchanged byte for byte (also with Score.qb itself locked);
#  - the onscreen keyboard in a wide and a tall window, and the keys each answer wait shows;
#  - demo mode through command 209: answers by itself, stops on a key, earns and writes nothing;
#  - the tool buttons and the action button.
# Screenshots stay in build/e2e/shots/points_*.png.
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/lib/tutor.sh"
e2e_setup

APP=$E2E_DIR/points
QBDIR=$APP/QB
TITLE_C=" Quibbet Set C (EM) - Score (level 9) ="

# A locked folder or file must never outlive the test (the next run removes the folder).
unlock_all() {
  [ -d "$APP" ] || return 0
  chattr -R -i "$APP" 2>/dev/null
  chmod -R u+w "$APP" 2>/dev/null
  return 0
}
trap 'unlock_all; e2e_cleanup' EXIT
unlock_all
e2e_install "$APP" "$E2E_WIN/QuibbetTest.exe"
mkdir -p "$QBDIR"
# A known student at level 9; no touch question (Wine reports no touch points), no balloons.
printf '[Quibbet]\r\nFirst=Anna\r\nLast=Green\r\nPlace=Ann Arbor\r\nLevel=9\r\nTouch=0\r\nMaxTouches=0\r\nBalloons=0\r\nSyncing=0\r\nAutoCheck=3\r\nNoisy=0\r\nMusic1=0\r\n' >"$QBDIR/QB.ini"

# Poses the next problem and answers it rightly ("p & q").
answer_right() {
  e2e_key space
  wait_visible 90 1 || { e2e_log "no answer box for a problem"; return 1; }
  e2e_timeout 20 xdotool type --delay 40 'p&q'
  e2e_key Return
  wait_visible 90 0
}

# Text of the message box showing now ("" when none): its static text.
message_text() {
  e2e_driver children '#32770' 2>/dev/null | awk -F'|' '$1=="Static" && $4!="" {print $4}' | head -1
}

# Waits for a message box, prints its text and presses its OK button; with a name, takes a
# screenshot of it first.
take_message() {
  local i t=""
  for i in $(seq 1 50); do
    t=$(message_text)
    [ -n "$t" ] && break
    sleep 0.2
  done
  printf '%s\n' "$t"
  [ -n "$t" ] || return 1
  if [ -n "${1:-}" ]; then sleep 0.8; e2e_screenshot "$1" >/dev/null; fi
  e2e_driver command '#32770' 1 >/dev/null
  for i in $(seq 1 50); do
    [ "$(e2e_driver count '#32770' | tr -d ' ')" = 0 ] && return 0
    sleep 0.2
  done
  return 1
}

# Screenshot of a part of the client area: NAME X Y W H (client coordinates).
crop_shot() {
  local name=$1 x=$2 y=$3 w=$4 h=$5 ox oy full
  read -r _ ox oy < <(e2e_driver rect $CLASS | grep '^clientorigin')
  full=$(e2e_screenshot "points_full_$name") || return 1
  convert "$full" -crop "${w}x${h}+$((ox + x))+$((oy + y))" +repage "$E2E_SHOTS/points_$name.png"
  rm -f "$full"
}

PARTS=${POINTS_PARTS:-1 3 4}  # part 1 includes 2 and 5 (one tutor run)
part() { [[ " $PARTS " == *" $1 "* ]]; }

# The right end of the menu bar (where the tool buttons sit), saved as points_NAME.png; prints
# the number of colours in it.
menubar_shot() {
  local rect l t r oy full
  rect=$(e2e_driver rect $CLASS)
  read -r _ l t r _ < <(grep '^window' <<<"$rect")
  read -r _ _ oy < <(grep '^clientorigin' <<<"$rect")
  full=$(e2e_screenshot "points_full_$1") || return 1
  convert "$full" -crop "260x$((oy - t))+$((r - 260))+$t" +repage "$E2E_SHOTS/points_$1.png"
  rm -f "$full"
  convert "$E2E_SHOTS/points_$1.png" -format %k info:
}

# Mean brightness (0..1) of the menu bar's left part (File, Options, Tools, Help).
menu_brightness() {
  local rect l t oy full
  rect=$(e2e_driver rect $CLASS)
  read -r _ l t _ _ < <(grep '^window' <<<"$rect")
  read -r _ _ oy < <(grep '^clientorigin' <<<"$rect")
  full=$(e2e_screenshot "points_full_menu") || return 1
  convert "$full" -crop "200x$((oy - t))+$l+$t" +repage -colorspace Gray -format '%[fx:mean]' info:
  rm -f "$full"
}

if part 1; then
# ================================================================ 1. points up to completion
tutor_start QuibbetTest.exe C
e2e_check "caption at the start" wait_caption_is "$TITLE_C 0"
# 5. The tool buttons come with the first problem (REPEAT too, although the script offers it).
COLOURS=$(menubar_shot toolbuttons_none)
e2e_check "no tool buttons before the first problem ($COLOURS colours)" test "$COLOURS" -le 4

for want in 27 54 81; do
  e2e_check "a right answer is taken" answer_right
  if [ "$want" = 27 ]; then
    COLOURS=$(menubar_shot toolbuttons)
    e2e_check "tool buttons on the menu bar after the first problem ($COLOURS colours)" test "$COLOURS" -gt 20
    crop_shot action_next $(e2e_driver childrect $CLASS 1 | awk '{print $1-4, $2-4, $3-$1+8, $4-$2+8}')
  fi
  e2e_check "caption shows $want points" wait_caption_is "$TITLE_C $want"
done
e2e_screenshot points_before_completion >/dev/null

e2e_key space
e2e_check "fourth problem posed" wait_visible 90 1
e2e_timeout 20 xdotool type --delay 40 'p&q'
e2e_key Return
e2e_check "completion: the caption congratulates" wait_caption_is "$CONGRATS" 10000
e2e_screenshot points_celebration >/dev/null
e2e_check "completion screen: the continue button" wait_button "$CONTINUE"
sleep 0.5
e2e_screenshot points_completion >/dev/null
MENU_GRAY=$(menu_brightness)
crop_shot action_continue $(e2e_driver childrect $CLASS 1 | awk '{print $1-4, $2-4, $3-$1+8, $4-$2+8}')

e2e_check "Score.qb written" test -f "$QBDIR/Score.qb"
e2e_check "the write probe left no Temp.tmp in the data folder" test ! -e "$QBDIR/Temp.tmp"
e2e_expect_eq "one record line" "$(tr -cd '\n' <"$QBDIR/Score.qb" | wc -c)" "1"
e2e_check "the record ends in CR LF" bash -c '[ "$(tail -c 2 "$1" | od -An -c | tr -d " ")" = "\\r\\n" ]' _ "$QBDIR/Score.qb"
CHECK=$("$QBTOOL" score check "$QBDIR/Score.qb")
e2e_log "score check: $CHECK"
e2e_check "qbtool accepts the record (ok, GREEN ANNA CEM9)" \
  bash -c '[[ "$1" == ok$'"'"'\t'"'"'?????\ GREEN\ ANNA\ CEM9 ]]' _ "$CHECK"

e2e_key space
e2e_check "continue: the next-problem button is back" wait_button "$NEXT"
MENU_BACK=$(menu_brightness)
e2e_check "File and Options are grayed on the completion screen ($MENU_GRAY) and back after it ($MENU_BACK)" \
  awk -v g="$MENU_GRAY" -v b="$MENU_BACK" 'BEGIN { exit !(g > b + 0.005) }'
e2e_expect_eq "points start again at 0" "$(e2e_driver caption $CLASS)" "$TITLE_C 0"
no_side_box() { [ "$(e2e_driver visible $CLASS 0 2>/dev/null)" != 1 ]; }
e2e_check "set C has no side box, and gets none from the completion" no_side_box
e2e_screenshot points_after_completion >/dev/null
cp "$QBDIR/Score.qb" "$E2E_DIR/points_score_saved"

# ================================================================ 2. nothing lost
# Makes a folder or file unwritable for this user: chmod, and where that does not bind (root)
# the immutable attribute. Fails when neither works.
lock() {
  local p=$1
  chmod a-w "$p"
  if [ -d "$p" ]; then
    ( : >"$p/.probe" ) 2>/dev/null && { rm -f "$p/.probe"; chattr +i "$p" 2>/dev/null; }
    ( : >"$p/.probe" ) 2>/dev/null && { rm -f "$p/.probe"; return 1; }
  else
    ( : >>"$p" ) 2>/dev/null && chattr +i "$p" 2>/dev/null
    ( : >>"$p" ) 2>/dev/null && return 1
  fi
  return 0
}
unlock() { chattr -i "$1" 2>/dev/null; chmod u+w "$1"; }

# Three right answers, then the fourth, which completes the exercise.
complete_again() {
  local n
  for n in 1 2 3; do answer_right || return 1; done
  e2e_key space
  wait_visible 90 1 || return 1
  e2e_timeout 20 xdotool type --delay 40 'p&q'
  e2e_key Return
}

RETRY="Check to see if your flash drive is all right."
FAILED=$'Sorry, but I couldn\u2019t record your score. Your disk may be bad (or full).'

# 2a. The folder is locked and holds no Temp.tmp: the probe fails four times.
rm -f "$QBDIR/Temp.tmp"
if lock "$QBDIR"; then
  e2e_check "locked folder: four more right answers" complete_again
  for n in 1 2 3; do
    e2e_expect_eq "locked folder: retry message $n" "$(take_message "points_retry_$n")" "$RETRY"
  done
  e2e_expect_eq "locked folder: then the failure message" "$(take_message points_failure)" "$FAILED"
  e2e_check "no completion screen: the next-problem button" wait_button "$NEXT"
  e2e_expect_eq "points reset all the same" "$(e2e_driver caption $CLASS)" "$TITLE_C 0"
  unlock "$QBDIR"
  e2e_check "Score.qb unchanged byte for byte" cmp -s "$QBDIR/Score.qb" "$E2E_DIR/points_score_saved"
  e2e_expect_eq "no stray files in the data folder" "$(ls -A "$QBDIR" | tr '\n' ' ')" "QB.ini Score.qb "
else
  e2e_check "the data folder can be made read-only (chmod or chattr)" false
fi

# 2b. The folder is locked but Temp.tmp is there: the probe succeeds (and cannot remove the
# file in the locked folder), the append cannot.
: >"$QBDIR/Temp.tmp"
if lock "$QBDIR"; then
  e2e_check "locked folder with Temp.tmp: four more right answers" complete_again
  e2e_expect_eq "the failure message at once (no retries)" "$(take_message)" "$FAILED"
  e2e_check "next-problem button" wait_button "$NEXT"
  unlock "$QBDIR"
  e2e_check "Score.qb unchanged byte for byte" cmp -s "$QBDIR/Score.qb" "$E2E_DIR/points_score_saved"
  e2e_expect_eq "no stray files" "$(ls -A "$QBDIR" | tr '\n' ' ')" "QB.ini Score.qb Temp.tmp "
else
  e2e_check "the data folder can be made read-only (chmod or chattr)" false
fi

# 2c. The folder is writable but Score.qb is locked.
if lock "$QBDIR/Score.qb"; then
  e2e_check "locked Score.qb: four more right answers" complete_again
  e2e_expect_eq "locked Score.qb: the failure message" "$(take_message)" "$FAILED"
  e2e_check "next-problem button" wait_button "$NEXT"
  unlock "$QBDIR/Score.qb"
  e2e_check "Score.qb unchanged byte for byte" cmp -s "$QBDIR/Score.qb" "$E2E_DIR/points_score_saved"
  e2e_expect_eq "no stray files (the probe removed the Temp.tmp of before)" "$(ls -A "$QBDIR" | tr '\n' ' ')" "QB.ini Score.qb "
else
  e2e_check "Score.qb can be made read-only (chmod or chattr)" false
fi

# After the folder is writable again a completion appends a second whole record.
e2e_check "writable again: four more right answers" complete_again
e2e_check "completion screen again" wait_button "$CONTINUE"
e2e_key space
e2e_check "next-problem button" wait_button "$NEXT"
CHECK=$("$QBTOOL" score check "$QBDIR/Score.qb")
e2e_expect_eq "two records, both ok" "$(cut -f1 <<<"$CHECK" | tr '\n' ' ')" "ok ok "
e2e_check "the first record kept as it was" cmp -s <(head -c "$(stat -c %s "$E2E_DIR/points_score_saved")" "$QBDIR/Score.qb") "$E2E_DIR/points_score_saved"
tutor_stop
fi

# ================================================================ 3. onscreen keyboard
# Visible keys as control ids, sorted, one line.
shown_keys() {
  e2e_driver childrects $CLASS | awk '$1>=2000 && $1<3000 && $6 ~ /^1\|/ {print $1}' | sort -n | tr '\n' ' '
}

# No two keys overlap; every key lies in the keyboard area (right 4/10 of a wide client area,
# lower half of a tall one) and is at least 12 pixels high.
keys_laid_out() {
  local cw ch
  read -r _ cw ch < <(e2e_driver rect $CLASS | grep '^client ')
  e2e_driver childrects $CLASS | awk -v cw="$cw" -v ch="$ch" '
    $1>=2000 && $1<3000 { n++; l[n]=$2; t[n]=$3; r[n]=$4; b[n]=$5 }
    END {
      if (n != 63) { print "keys: " n; exit 1 }
      if (cw > ch) { al = int(cw*6/10); at = 0 } else { al = 0; at = int(ch/2) }
      for (i = 1; i <= n; i++) {
        if (l[i] < al || t[i] < at || r[i] > cw || b[i] > ch || b[i]-t[i] < 12 || r[i]-l[i] < 12) {
          print "key " i " outside or too small: " l[i], t[i], r[i], b[i]; exit 1 }
        for (j = i+1; j <= n; j++)
          if (l[i] < r[j] && l[j] < r[i] && t[i] < b[j] && t[j] < b[i]) {
            print "keys " i " and " j " overlap"; exit 1 }
      }
    }'
}

# Clicks a key of the onscreen keyboard by its code.
click_key() {
  local ox oy l t r b
  read -r _ ox oy < <(e2e_driver rect $CLASS | grep '^clientorigin')
  read -r l t r b _ < <(e2e_driver childrect $CLASS $((2000 + $1)))
  e2e_timeout 10 xdotool mousemove --sync $((ox + (l + r) / 2)) $((oy + (t + b) / 2)) click 1
  sleep 0.3
}

if part 3; then
tutor_start QuibbetTest.exe D
e2e_driver command $CLASS 315 >/dev/null
sleep 1.5
e2e_expect_eq "keyboard on: the setting Touch=1 is written" "$(e2e_ini_value "$QBDIR/QB.ini" Touch)" "1"
e2e_expect_eq "no problem waiting: every key hidden" "$(shown_keys)" ""
e2e_check "63 keys laid out in the wide window" keys_laid_out
read -r al at ar ab _ < <(e2e_driver childrect $CLASS 1)
read -r _ cw ch < <(e2e_driver rect $CLASS | grep '^client ')
e2e_check "the next-problem button sits in the keyboard area" test "$al" -ge $((cw * 6 / 10)) -a "$ar" -le "$cw"
e2e_screenshot points_keyboard_wide_idle >/dev/null

e2e_key space
e2e_check "typed answer: answer box shown" wait_visible 90 1
sleep 0.5
# Typed answer allowing not, and, p, q and parentheses: "-" and "*" are key-map shortcuts, so
# their keys stay hidden; the multi-character keys show.
e2e_expect_eq "typed answer: only the keys it can use" "$(shown_keys)" \
  "2001 2002 2010 2011 2012 2013 2014 2015 2016 2032 2040 2041 2112 2113 "
e2e_screenshot points_keyboard_wide >/dev/null
for code in 1 112 2 113; do click_key "$code"; done
e2e_expect_eq "clicked keys type into the answer box" "$(e2e_driver text $CLASS 90)" "~p & q"
click_key 12
e2e_check "the enter key submits" wait_visible 90 0
sleep 0.5
e2e_expect_eq "action button shown: every key hidden" "$(shown_keys)" ""

e2e_key space
e2e_check "second problem: answer box shown" wait_visible 90 1
sleep 0.5
e2e_key Tab
sleep 0.8
e2e_expect_eq "focus in the side box: all 63 keys" "$(shown_keys | wc -w)" "63"
e2e_screenshot points_keyboard_wide_all >/dev/null
e2e_driver move $CLASS 0 0 560 790 >/dev/null
sleep 1.5
e2e_check "63 keys laid out in the tall window" keys_laid_out
e2e_screenshot points_keyboard_tall_all >/dev/null
# A key clicked while the side box has the focus types there, and the box keeps the focus and
# with it every key.
click_key 112
click_key 113
e2e_expect_eq "tall: clicked keys type into the side box (its truth-table map: capitals)" "$(e2e_driver text $CLASS 0)" "PQ"
e2e_expect_eq "tall: the side box keeps all 63 keys" "$(shown_keys | wc -w)" "63"
tutor_stop

# A one-key answer: only the answer keys and the keys that move or submit. The keyboard choice
# (Touch=1) is kept for the next start, so it is turned off in QB.ini first.
sed -i 's/^Touch=1/Touch=0/' "$QBDIR/QB.ini"
tutor_start QuibbetTest.exe F
e2e_driver command $CLASS 315 >/dev/null
sleep 1
click_key $((1 - 2000))  # the action button (control id 1), as a touch would
sleep 1.5
e2e_expect_eq "one-key answer: a, b and the multi-character keys but cap and <del" "$(shown_keys)" \
  "2012 2013 2014 2015 2016 2032 2097 2098 "
e2e_screenshot points_keyboard_onekey >/dev/null
click_key 98
e2e_check "clicking key B answers" wait_button "$NEXT"
e2e_driver command $CLASS 315 >/dev/null
sleep 1
e2e_expect_eq "keyboard off: no key windows left" "$(e2e_driver childrects $CLASS | awk '$1>=2000 && $1<3000' | wc -l)" "0"
tutor_stop
fi

# ================================================================ 4. demo mode
if part 4; then
tutor_start QuibbetTest.exe C
e2e_check "a student's right answer first" answer_right
e2e_check "27 points before the demo" wait_caption_is "$TITLE_C 27"
score_sum() { if [ -f "$QBDIR/Score.qb" ]; then md5sum <"$QBDIR/Score.qb"; else echo none; fi; }
SCORE_BEFORE=$(score_sum)
DEMO_DIALOG="Demo Mode (student simulator)"
# Demo mode has no menu item: its command arrives as a window message.
e2e_driver post $CLASS 0x0111 209 >/dev/null
if e2e_driver wait '#32770' 15000 >/dev/null; then
  e2e_expect_eq "command 209 opens the Demo dialog" "$(e2e_driver caption '#32770')" "$DEMO_DIALOG"
  e2e_screenshot points_demo_dialog >/dev/null
  e2e_key 8 c Return   # speed 8, the current exercise only, OK
  e2e_check "the dialog closes" e2e_driver gone '#32770' 10000
  e2e_check "demo runs: the caption says so, with the speed" \
    wait_caption_is " DEMO MODE: Set C (EM)  Keys: shift pauses & 1-9 control speed: 8" 10000
  # It answers problem after problem on its own: the page keeps changing.
  changes=0
  prev=$(e2e_screenshot points_demo_running)
  for n in 1 2 3 4 5; do
    sleep 0.6
    next=$(e2e_screenshot "points_demo_step$n")
    [ "$(compare -metric AE "$prev" "$next" null: 2>&1)" != 0 ] && changes=$((changes + 1))
    prev=$next
  done
  e2e_check "the demo answers by itself ($changes page changes in 3 s)" test "$changes" -ge 2
  e2e_key 6
  e2e_check "a digit changes the speed and the demo goes on" \
    wait_caption_is " DEMO MODE: Set C (EM)  Keys: shift pauses & 1-9 control speed: 6" 10000
  sleep 3
  e2e_key x
  sleep 1.5
  CAPTION=$(e2e_driver caption $CLASS)
  e2e_check "another key stops the demo: the title line is back ($CAPTION)" \
    bash -c '[[ "$1" == "$2 0" || "$1" == "$2 -99" ]]' _ "$CAPTION" "$TITLE_C"
  e2e_screenshot points_demo_stopped >/dev/null
  e2e_expect_eq "the demo wrote no record" "$(score_sum)" "$SCORE_BEFORE"
  # The student carries on from where the demo stopped.
  if [ "$(e2e_driver visible $CLASS 90)" = 1 ]; then
    e2e_timeout 20 xdotool type --delay 40 'p&q'
    e2e_key Return
    e2e_check "the student answers the problem the demo left" wait_visible 90 0
  else
    e2e_check "the student poses the next problem" answer_right
  fi
  e2e_check "no points came from the demo" bash -c '[[ "$1" == "$2 0" || "$1" == "$2 27" ]]' _ \
    "$(e2e_driver caption $CLASS)" "$TITLE_C"
else
  e2e_check "command 209 opens the Demo dialog" false
fi
tutor_stop
fi

e2e_finish
