#!/usr/bin/env bash
# Sets A and B as a student meets them (QuibbetPeek.exe, the tutor with the shipped sets and the
# test-only answer hook): set A is opened from the Sets dialog (Alt+S) and exercise AEM is
# played to its completion record (at level 1, five problems, to keep the test short); set B is opened the same way, a circle diagram
# (BC) is built by clicking its regions and judged, a star test (BH) is answered by clicking
# its letters and words, and exercise BS is played to its completion record. Both records
# must pass qbtool score check.
# Shots: build/e2e/shots/setab_*.png.
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/lib/tutor.sh"
e2e_setup

CHECKS=$(cd "$(dirname "$0")/../sets/checks" && pwd)
APP=$E2E_DIR/setab
QBDIR=$APP/QB

# A left click at a point of the main window's client area.
click_at() {
  local x=$1 y=$2 ox oy
  read -r _ ox oy < <(e2e_driver rect $CLASS | grep '^clientorigin')
  e2e_timeout 20 xdotool mousemove --sync $((ox + x)) $((oy + y)) sleep 0.3 click 1
  sleep 0.4
}

# Plays one-key answers from the next-problem wait until the completion screen (DONE=1), at
# most MAX problems. The first answer of the run is given wrong when a wrong one is prepared.
play_keys() {
  local max=$1 code=$2 problems=0 last="" key wrong_once=1 i
  DONE=0 FEEDBACK_AFTER_WRONG=0
  for i in $(seq 1 600); do
    peek || return 1
    case $PEEK_STATE in
      0)
        [ $problems -ge "$max" ] && return 0
        problems=$((problems + 1))
        e2e_key space
        sleep 0.3
        ;;
      1)
        [ "$PEEK_STATE $PEEK_PAGE" = "$last" ] && { sleep 0.2; continue; }
        last="$PEEK_STATE $PEEK_PAGE"
        key=${PEEK_ANSWER:0:1}
        if [ $wrong_once = 1 ] && [ -n "${PEEK_WRONG#.}" ]; then
          local bad=${PEEK_WRONG#.}
          bad=${bad:0:1}
          if [ "$bad" != "$key" ]; then
            key=$bad
            wrong_once=0
            FEEDBACK_AFTER_WRONG=1
          fi
        fi
        e2e_timeout 20 xdotool type --delay 25 -- "$key"
        sleep 0.3
        if [ "${FEEDBACK_AFTER_WRONG:-0}" = 1 ]; then
          FEEDBACK_AFTER_WRONG=2
          sleep 1
          e2e_screenshot "setab_${code}_wrong" >/dev/null
          WRONG_PAGE=$(capture)
        fi
        ;;
      113)
        DONE=1
        return 0
        ;;
      *) sleep 0.3 ;;
    esac
  done
  return 1
}

# Completion: the congratulation caption and one more record for CODE9 that qbtool accepts.
completed() {
  local code=$1 before=$2
  e2e_check "$code: completed at level $LEVEL" test "$DONE" = 1
  check_new_record "$code" "$code$LEVEL" "$before"
  leave_completion
}

# Opens set LETTER (button ID of the Sets dialog) from Alt+S; its title page in TITLE.
load_set() {
  open_set "$1" "$2"
  e2e_screenshot "setab_$1_title" >/dev/null
  TITLE=$(capture)
}

e2e_install "$APP" "$E2E_WIN/QuibbetPeek.exe"
e2e_student_ini "$APP" Pat Tester Testville
LEVEL=1
sed -i "s/^Level=9/Level=$LEVEL/" "$QBDIR/QB.ini"
tutor_start QuibbetPeek.exe C

# ---------------------------------------------------------------- set A
load_set A 101
e2e_check "set A: the title screen names the set" grep -q "Syllogistic Translations" <<<"$TITLE"
e2e_check "AEM is the exercise at first" bash -c '[[ "$1" == *"Set A (EM)"* ]]' _ "$(e2e_driver caption $CLASS)"
before=$(score_records)
play_keys 40 AEM
e2e_check "AEM: a wrong choice gets feedback on what it says" \
  bash -c 'grep -q "says that" <<<"$1" && grep -q "The right answer is" <<<"$1"' _ "$WRONG_PAGE"
completed AEM "$before"
e2e_screenshot setab_A_done >/dev/null

# ---------------------------------------------------------------- set B: circles
load_set B 102
e2e_check "set B: the title screen names the set" grep -q "Syllogistic Arguments" <<<"$TITLE"
e2e_check "BC is the exercise at first" bash -c '[[ "$1" == *"Set B (C)"* ]]' _ "$(e2e_driver caption $CLASS)"
e2e_key space
e2e_check "BC: a circle problem waits for clicks" wait_state 1
PAGE=$(capture)
# The diagram of the premises, worked out from the page: the state of regions 1 to 7.
DIAGRAM=$(PYTHONPATH=$CHECKS /usr/bin/python3 - "$PAGE" <<'EOF'
import re, sys
from AB_common import parse_form, letters, models, true_in
forms = []
for line in sys.argv[1].split("\n"):
    m = re.search(r"(all|no|some) [A-Z] is (not )?[A-Z]", line)
    if m and len(forms) < 3:
        forms.append(parse_form(m.group(0)))
prem, conc = forms[:2], forms[2]
names = [x for f in prem for x in f[1:]]
middle = [x for x in names if names.count(x) == 2][0]
labels = (middle, conc[1], conc[2])
region = {1: {1}, 2: {1, 2}, 3: {1, 2, 3}, 4: {1, 3}, 5: {2}, 6: {2, 3}, 7: {3}}
caps, smalls = letters(prem)
out = ""
for r in range(1, 8):
    inside = {labels[c - 1] for c in region[r]}
    outside = set(labels) - inside
    empty = full = True
    for m in models(caps, smalls):
        if all(true_in(f, m) for f in prem):
            has = any(inside <= t and not (outside & t) for t in m[0])
            empty = empty and not has
            full = full and has
    out += "1" if empty else "X" if full else "0"
print(out)
EOF
)
e2e_log "premises on the page give the diagram $DIAGRAM"
e2e_check "BC: the diagram worked out from the page" bash -c '[[ "$1" =~ ^[01X]{7}$ ]]' _ "$DIAGRAM"
read -r _ CW CH < <(e2e_driver rect $CLASS | grep '^client ')
read -r COLW LINEH LEFT TOP _ <<<"${PEEK_MARKS[*]}"
L=$(((CW - 4) / 30))
M=$((CH / 9))
Y1=$((LINEH * 17 / 10))
# A point inside each region of the big diagram (in units of L and tenths of M below y1).
declare -A RX=([1]=190 [2]=155 [3]=190 [4]=225 [5]=130 [6]=190 [7]=250)
declare -A RY=([1]=10 [2]=27 [3]=33 [4]=27 [5]=45 [6]=52 [7]=45)
for r in 1 2 3 4 5 6 7; do
  s=${DIAGRAM:$((r - 1)):1}
  clicks=0
  [ "$s" = 1 ] && clicks=1
  [ "$s" = X ] && clicks=2
  for _ in $(seq 1 $clicks); do click_at $((L * RX[$r] / 10)) $((Y1 + M * RY[$r] / 10)); done
done
sleep 0.5
e2e_screenshot setab_BC_drawn >/dev/null
# "Done" stands on line 11 at column 5.
click_at $((LEFT + COLW * 6)) $((TOP + LINEH * 10 + LINEH / 2))
sleep 1
PAGE=$(capture)
e2e_screenshot setab_BC_judged >/dev/null
e2e_check "BC: the clicked diagram is judged right, region by region" grep -q "the diagram of the premises" <<<"$PAGE"
e2e_check "BC: no region is called wrong" bash -c '! grep -q "^Region" <<<"$1"' _ "$PAGE"
e2e_key space
e2e_check "BC: then the verdict is asked" wait_state 1
e2e_timeout 20 xdotool type -- "${PEEK_ANSWER:0:1}"
sleep 1
e2e_check "BC: the problem ends" wait_state 0
e2e_screenshot setab_BC_verdict >/dev/null

# ---------------------------------------------------------------- set B: the star test
e2e_check "BH chosen from the menu" choose 0 "&H - "
e2e_key space
for q in 1 2 3 4; do
  e2e_check "BH question $q waits for a click" wait_state 1
  sleep 0.5
  peek
  options="1234"
  [ $q = 4 ] && options="VI"
  idx=$(($(expr index "$options" "${PEEK_ANSWER:0:1}")))
  start=${PEEK_MARKS[$((4 + 2 * idx - 2))]}
  end=${PEEK_MARKS[$((4 + 2 * idx - 1))]}
  line=$((start / 100000 - 1))
  e2e_log "question $q: answer ${PEEK_ANSWER:0:1}, span $idx from ${start} to ${end}"
  [ $q = 1 ] && e2e_screenshot setab_BH_question >/dev/null
  click_at $((LEFT + (start % 100000 + end % 100000) / 2)) $((TOP + LINEH * (line - 1) + LINEH / 2))
  sleep 0.8
  [ $q = 1 ] && e2e_screenshot setab_BH_clicked >/dev/null
  [ $q = 1 ] && FIRST=$(capture)
done
e2e_check "BH: the first click was taken and praised" grep -q "That’s right\|That's right" <<<"$FIRST"
e2e_check "BH: the star test ends after the verdict" wait_state 0
PAGE=$(capture)
e2e_screenshot setab_BH_done >/dev/null
e2e_check "BH: the stars stand on the argument" grep -q '\*' <<<"$PAGE"
e2e_check "BH: the whole argument is still on the page" \
  bash -c '[ "$(grep -cE "(all|no|some) [A-Z]\*? is (not )?[A-Z]|(^|[^A-Za-z])[a-z] is (not )?[A-Z]" <<<"$1")" -ge 3 ]' _ "$PAGE"
e2e_log "page after the first click:"; e2e_log "$FIRST"
e2e_check "BH: the conclusion stays on the page during the test" \
  bash -c 'awk "f{print; exit} /2\\./{f=1}" <<<"$1" | grep -qE "(all|no|some) [A-Z]\*? is (not )?[A-Z]|(^|[^A-Za-z])[a-z] is (not )?[A-Z]"' _ "$FIRST"
e2e_check "BH: every click right earns points (4 x 23 at level 1)" bash -c '[[ "$1" == *"= 92" ]]' _ "$(e2e_driver caption $CLASS)"

# ---------------------------------------------------------------- set B: symbolic, to completion
e2e_check "BS chosen from the menu" choose 0 "&S - "
before=$(score_records)
play_keys 40 BS
e2e_check "BS: a wrong verdict gets the star test's reason" grep -q "Stars:" <<<"$WRONG_PAGE"
completed BS "$before"
e2e_screenshot setab_B_done >/dev/null

tutor_stop
e2e_finish
