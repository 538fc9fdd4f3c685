#!/usr/bin/env bash
# Sets P, Q and R under Wine, as a new student would answer:
#   - P (PP): the calculator box under the problem is clicked, the sum typed into it (its help
#     lines and its value show on the page), ENTER puts the value into the answer while the
#     calculator keeps the focus, and ENTER again hands it in; the whole percent the calculator
#     rounds is judged right;
#   - R: the fallacy clicked in the grid of 18 codes is the answer; it is judged right;
#   - Q: the verdict's letter is pressed and judged right.
# The right answer is read from QuibbetPeek (tests/e2e/peek). Shots: build/e2e/shots/setPQR_*.png.
source "$(dirname "$0")/lib/harness.sh"
e2e_setup

source "$(dirname "$0")/lib/tutor.sh"

BOX=0   # the side box (the calculator) has no control id of its own

# A left click at a point of the main window's client area.
click_at() {
  local x=$1 y=$2 ox oy
  read -r _ ox oy < <(e2e_driver rect $CLASS | grep '^clientorigin')
  e2e_timeout 20 xdotool mousemove --sync $((ox + x)) $((oy + y)) sleep 0.3 click 1
}

# ---- set P: a percent worked out in the calculator box goes into the answer
tutor_start_peek setPQR_P P
e2e_check "P: PP chosen from the File menu" choose 0 "&P - "
e2e_check "P: the caption names PP" wait_caption " Quibbet Set P (P)"

# Poses the next problem; the prepared answer u/v gives the sum a student types to round it to
# a whole percent, (200*u+v)/(2*v) (the calculator cuts off remainders), and the percent it shows.
pose() {
  e2e_key space
  e2e_check "P: a problem waits for a typed answer" wait_state 10
  e2e_check "P: the calculator box shows under the problem" wait_visible $BOX 1
  e2e_check "P: the prepared answer is a fraction ($PEEK_ANSWER)" bash -c '[[ "$1" =~ ^[0-9]+/[0-9]+$ ]]' _ "$PEEK_ANSWER"
  U=${PEEK_ANSWER%%/*} V=${PEEK_ANSWER##*/}
  SUM="(200*$U+$V)/(2*$V)" PERCENT=$(((200 * U + V) / (2 * V))) RIGHT=$PEEK_ANSWER
  if [ "${1:-}" = tab ]; then
    e2e_key Tab                          # from the answer box into the calculator
  else
    read -r bx by < <(e2e_driver childcenter $CLASS $BOX)
    e2e_timeout 10 xdotool mousemove --sync "$bx" "$by" sleep 0.3 click 1
  fi
  sleep 0.5
  e2e_timeout 20 xdotool type --delay 60 -- "${SUM}x"   # a letter is dropped by the box
  sleep 1
  e2e_expect_eq "P: the calculator keeps the sum and drops the letter" "$(e2e_driver text $CLASS $BOX)" "$SUM"
}

# First problem: the calculator, its help lines and its value on the page (read by Capture,
# which takes the focus away; GETANS then ends the problem).
pose click
e2e_screenshot setPQR_P_calculator >/dev/null
PAGE=$(capture)
e2e_check "P: the help lines show while the calculator has the focus" grep -q "Type a formula" <<<"$PAGE"
e2e_check "P: the calculator shows its value ($PERCENT) on the page" grep -qE "= +$PERCENT\b" <<<"$PAGE"
e2e_driver command $CLASS 901 >/dev/null   # GETANS
e2e_check "P: GETANS ends the first problem" wait_state 0

# Second problem, reached by TAB: ENTER in the calculator puts its value into the answer box,
# ENTER again (the calculator keeps the focus) hands it in.
pose tab
e2e_key Return
for _ in $(seq 1 25); do peek && [ "$PEEK_BOX" = "$PERCENT" ] && break; sleep 0.2; done
e2e_expect_eq "P: ENTER in the calculator puts its value into the answer box" "$PEEK_BOX" "$PERCENT"
e2e_key Return
e2e_check "P: the answer is judged and the problem ends" wait_state 0
PAGE=$(capture)
e2e_check "P: the calculator's rounded percent is judged right" grep -q "That's $RIGHT (" <<<"$PAGE"
e2e_check "P: the right answer earns points" test "$(caption_points)" -gt 0
e2e_screenshot setPQR_P_judged >/dev/null
tutor_stop "set P"

# ---- set R: a fallacy picked in the grid
tutor_start_peek setPQR_R R
e2e_key space
e2e_check "R: a passage waits for a fallacy" wait_state 10
CODES=(aa ac ae af ah ai am bp bw ci cq fs ge op pc ph pw sm)
CODE=$PEEK_ANSWER
INDEX=-1
for i in "${!CODES[@]}"; do [ "${CODES[$i]}" = "$CODE" ] && INDEX=$i; done
e2e_check "R: the prepared answer is a grid code ($CODE)" test "$INDEX" -ge 0
read -r COLW LINEH LEFT TOP _ <<<"${PEEK_MARKS[*]}"
LINE=$((16 + INDEX % 6))
COLUMN=$((29 * (INDEX / 6) + 2))
click_at $((LEFT + COLW * COLUMN + COLW / 2)) $((TOP + LINEH * (LINE - 1) + LINEH / 2))
e2e_check "R: the click answers: the pick is judged and the problem ends" wait_state 0
e2e_screenshot setPQR_R_clicked >/dev/null
PAGE=$(capture)
e2e_check "R: the clicked fallacy is judged right" test "$(caption_points)" -gt 0
e2e_screenshot setPQR_R_judged >/dev/null
tutor_stop "set R"

# ---- set Q: a definition judged by its letter
tutor_start_peek setPQR_Q Q
e2e_key space
e2e_check "Q: a definition waits for a verdict" wait_state 1
KEY=${PEEK_ANSWER:0:1}
e2e_timeout 20 xdotool type --delay 25 -- "${KEY,,}"
e2e_check "Q: the verdict is judged and the problem ends" wait_state 0
e2e_check "Q: the right verdict earns points" test "$(caption_points)" -gt 0
e2e_screenshot setPQR_Q_judged >/dev/null
tutor_stop "set Q"

e2e_finish
