#!/usr/bin/env bash
# The onscreen keyboard as a student meets it, in the test variant of the tutor (fixture sets D
# and F): turned on from the Options command, laid out in a wide and a tall window without
# overlaps, showing only the keys each answer wait can use, and typing where the focus is.
# Screenshots stay in build/e2e/shots/points_*.png.
source "$(dirname "$0")/lib/harness.sh"
e2e_setup

APP=$E2E_DIR/points
QBDIR=$APP/QB
CLASS=Quibbet32rmx
NEXT="Click button or hit spacebar for next problem"

e2e_install "$APP" "$E2E_WIN/QuibbetTest.exe"
mkdir -p "$QBDIR"
# A known student at level 9; no touch question (Wine reports no touch points), no balloons.
printf '[Quibbet]\r\nFirst=Anna\r\nLast=Green\r\nPlace=Ann Arbor\r\nLevel=9\r\nTouch=0\r\nMaxTouches=0\r\nBalloons=0\r\nSyncing=0\r\nAutoCheck=3\r\nNoisy=0\r\nMusic1=0\r\n' >"$QBDIR/QB.ini"

# Waits until a child control shows (1) or hides (0).
wait_visible() {
  local id=$1 want=$2 i
  for i in $(seq 1 50); do
    [ "$(e2e_driver visible $CLASS "$id" 2>/dev/null)" = "$want" ] && return 0
    sleep 0.2
  done
  return 1
}

# Waits until the action button carries a caption.
wait_button() {
  local want=$1 i
  for i in $(seq 1 50); do
    [ "$(e2e_driver text $CLASS 1 2>/dev/null)" = "$want" ] && [ "$(e2e_driver visible $CLASS 1 2>/dev/null)" = 1 ] && return 0
    sleep 0.2
  done
  return 1
}

start_tutor() {
  e2e_start "$APP" QuibbetTest.exe start "$1"
  PID=$E2E_LAST_PID
  e2e_check "set $1: window appears" e2e_wait_window $CLASS 60000
  sleep 2
}

stop_tutor() {
  e2e_driver close $CLASS >/dev/null
  e2e_check "tutor ends" e2e_wait_exit "$PID" 30
}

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

start_tutor D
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
stop_tutor

# A one-key answer: only the answer keys and the keys that move or submit. The keyboard choice
# (Touch=1) is kept for the next start, so it is turned off in QB.ini first.
sed -i 's/^Touch=1/Touch=0/' "$QBDIR/QB.ini"
start_tutor F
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
stop_tutor

e2e_finish
