#!/usr/bin/env bash
# Points and the score file under Wine: a fixture exercise answered right until 100 points at
# level 9 (completion screen, a record that verifies), the same with an unwritable data folder
# (retry and failure messages, Score.qb unchanged), the tool buttons, the onscreen keyboard in a
# wide and a tall window, and a short demo stopped with a key.
source "$(dirname "$0")/lib/harness.sh"
e2e_setup

APP=$E2E_DIR/points
e2e_install "$APP" "$E2E_WIN/QuibbetTest.exe"
mkdir -p "$APP/QB"
CLASS=Quibbet32rmx
QBTOOL=$E2E_BUILD/native/qbtool
SCORE=$APP/QB/Score.qb

# A student who has done the first run: level 9, no sounds, keyboard off, no questions asked.
touches=0
printf '[Quibbet]\r\nFirst=Anna\r\nLast=Green\r\nPlace=Here\r\nLevel=9\r\nNoisy=0\r\nMusic1=0\r\nMusic2=0\r\nTouch=0\r\nMaxTouches=%s\r\nBalloons=0\r\nSyncing=0\r\nAutoCheck=3\r\n' \
  "$touches" >"$APP/QB/QB.ini"

caption() { e2e_driver caption $CLASS; }
wait_caption() { e2e_driver waitcaption $CLASS "$1" "${2:-20000}" >/dev/null; }
wait_caption_prefix() {
  local i
  for i in $(seq 1 200); do [[ "$(caption)" == "$1"* ]] && return 0; sleep 0.1; done
  return 1
}
answer_box_shown() { [ "$(e2e_driver visible $CLASS 90)" = "1" ]; }
wait_answer_box() {
  local i
  for i in $(seq 1 100); do answer_box_shown && return 0; sleep 0.1; done
  return 1
}
# Next problem (the action button), then the right answer typed into the answer box.
answer_right() {
  e2e_driver command $CLASS 1 >/dev/null
  wait_answer_box || return 1
  e2e_driver settext $CLASS 90 'p&q' >/dev/null
  e2e_driver command $CLASS 980 >/dev/null
}
# Message boxes are dialogs of class #32770 captioned "Quibbet": their text, then OK.
dialog_text() { e2e_driver text '#32770' 65535 2>/dev/null; }
wait_dialog() { e2e_driver wait '#32770' "${1:-20000}" >/dev/null; }
close_dialog() { e2e_driver command '#32770' 2 >/dev/null; e2e_driver gone '#32770' 10000 >/dev/null; }

e2e_start "$APP" QuibbetTest.exe start C
PID=$E2E_LAST_PID
e2e_check "tutor window appears" e2e_wait_window $CLASS 60000
e2e_check "set C loaded at level 9" wait_caption " Quibbet Set C (EM) - Score (level 9) = 0" 30000

# Four right answers at 27 points each: 27, 54, 81, then 108 completes the exercise.
for want in 27 54 81; do
  e2e_check "right answer" answer_right
  e2e_check "score $want" wait_caption " Quibbet Set C (EM) - Score (level 9) = $want"
done
e2e_screenshot points_tool_buttons >/dev/null
e2e_check "fourth right answer" answer_right
e2e_check "congratulations caption" wait_caption "Congratulations on completing the exercise!" 20000
sleep 2
e2e_screenshot points_completion >/dev/null
e2e_expect_eq "continue button" "$(e2e_driver text $CLASS 1)" "Click or spacebar to continue"
e2e_check "Score.qb written" test -s "$SCORE"
RECORD=$(tr -d '\r' <"$SCORE")
e2e_expect_eq "one record, checked and in the right form" \
  "$("$QBTOOL" score check "$SCORE" | sed 's/^\(ok\t\)[A-Z]\{5\}/\1?????/')" "$(printf 'ok\t????? GREEN ANNA CEM9')"
e2e_expect_eq "the file ends in CR LF" "$(tail -c 2 "$SCORE" | od -An -c | tr -d ' ')" '\r\n'
e2e_driver command $CLASS 1 >/dev/null
e2e_check "points start again at 0" wait_caption " Quibbet Set C (EM) - Score (level 9) = 0"

# ---- The data folder cannot take a file: three retry messages, then the failure message, and
# Score.qb stays as it was. (Temp.tmp made a folder blocks the probe even for root; Score.qb is
# read-only as well.)
BEFORE=$(md5sum <"$SCORE")
mkdir "$APP/QB/Temp.tmp.d" && rm -f "$APP/QB/Temp.tmp" && mv "$APP/QB/Temp.tmp.d" "$APP/QB/Temp.tmp"
chmod 444 "$SCORE"
for want in 27 54 81; do
  e2e_check "right answer" answer_right
  e2e_check "score $want" wait_caption " Quibbet Set C (EM) - Score (level 9) = $want"
done
e2e_check "fourth right answer" answer_right
for n in 1 2 3; do
  e2e_check "retry message $n shown" wait_dialog 20000
  e2e_expect_eq "retry message $n" "$(dialog_text)" "Check to see if your flash drive is all right."
  [ "$n" = 1 ] && e2e_screenshot points_retry_message >/dev/null
  close_dialog
done
e2e_check "failure message shown" wait_dialog 20000
e2e_expect_eq "failure message" "$(dialog_text)" \
  "Sorry, but I couldn’t record your score. Your disk may be bad (or full)."
e2e_screenshot points_failure_message >/dev/null
close_dialog
e2e_check "points reset after the failure" wait_caption " Quibbet Set C (EM) - Score (level 9) = 0"
e2e_expect_eq "Score.qb unchanged" "$(md5sum <"$SCORE")" "$BEFORE"
chmod 644 "$SCORE"
rmdir "$APP/QB/Temp.tmp"

# ---- Onscreen keyboard in a wide and a tall window, during a typed answer.
e2e_driver command $CLASS 315 >/dev/null
e2e_driver command $CLASS 1 >/dev/null
e2e_check "a typed answer is asked" wait_answer_box
sleep 1
e2e_screenshot points_keyboard_wide >/dev/null
e2e_expect_eq "key p shown" "$(e2e_driver visible $CLASS 2112)" "1"
e2e_expect_eq "key z hidden (not in the answer)" "$(e2e_driver visible $CLASS 2122)" "0"
e2e_expect_eq "symbol key and shown" "$(e2e_driver visible $CLASS 2002)" "1"
e2e_expect_eq "symbol key box hidden" "$(e2e_driver visible $CLASS 2008)" "0"
e2e_expect_eq "key 7 hidden (doubles as a symbol shortcut)" "$(e2e_driver visible $CLASS 2055)" "0"
read -r _ kx ky kr kb < <(e2e_driver ctlrect $CLASS 2112)
read -r _ cw ch < <(e2e_driver rect $CLASS | grep '^client')
e2e_check "wide: keys in the right 4/10" test "$kx" -ge $((cw * 6 / 10))
e2e_driver resize $CLASS 600 900 >/dev/null
sleep 1
e2e_screenshot points_keyboard_tall >/dev/null
read -r _ kx ky kr kb < <(e2e_driver ctlrect $CLASS 2112)
read -r _ cw ch < <(e2e_driver rect $CLASS | grep '^client')
e2e_check "tall: keys in the bottom half" test "$ky" -ge $((ch / 2))
e2e_driver settext $CLASS 90 'p&q' >/dev/null
e2e_driver command $CLASS 980 >/dev/null
e2e_check "answered with the keyboard on" wait_caption " Quibbet Set C (EM) - Score (level 9) = 27"
e2e_driver command $CLASS 315 >/dev/null

# ---- Demo mode: runs at speed 9 (no pauses), never scores, stops on a key.
e2e_driver command $CLASS 209 >/dev/null
e2e_check "demo dialog" e2e_driver wait '#32770' 20000
e2e_driver command '#32770' 1 >/dev/null   # OK: the current exercise, the chosen speed
e2e_check "demo mode caption" e2e_driver waitcaption $CLASS \
  " DEMO MODE: Set C (EM)  Keys: shift pauses & 1-9 control speed: 5" 20000
sleep 2
e2e_screenshot points_demo >/dev/null
e2e_driver post $CLASS 256 0x58 0 >/dev/null   # a key (X) stops the demo
e2e_check "demo stopped by a key" wait_caption_prefix " Quibbet Set C (EM) - Score (level 9) = "
e2e_expect_eq "demo wrote no record" "$(md5sum <"$SCORE")" "$BEFORE"

e2e_driver close $CLASS >/dev/null
e2e_check "tutor ends" e2e_wait_exit "$PID" 30

e2e_finish
