#!/usr/bin/env bash
# Sets J, K, L and M under Wine, as a student who knows the answers types them: one exercise
# of each set is chosen from the File menu and played at level 9 for a few problems, every
# answer typed on the keyboard (typed answers into the answer box, one-key answers as keys):
#   - J (JQT) and L (LIT): typed translations, with their underscored act letters in L;
#   - K (KI): invalid modal arguments; a finished page shows "Invalid" and a refutation box
#     with worlds (W ...);
#   - K (KG): galactic travel; after the proof the travel question is answered ("Right:");
#   - M (MD): deontic proofs until one proved VALID uses Kant's law.
# Every typed answer must be taken (the page changes); the caption shows points at the end.
# The right answer is read at each wait from QuibbetPeek (tests/e2e/peek), as test_complete
# does. Shots: build/e2e/shots/setJM_*.png.
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/lib/tutor.sh"
e2e_setup

# What the finished pages must show (the page on the input; Capture writes | for a box wall).
refuted() { local p; p=$(cat); grep -q "Invalid" <<<"$p" && grep -qE 'W+ +[|][^|]+[|]' <<<"$p"; }
travel() { local p; p=$(cat); grep -q "To go from .*which system" <<<"$p" && grep -q "Right:" <<<"$p"; }
kant() { local p; p=$(cat); grep -q "Kant" <<<"$p" && grep -q "argument is valid" <<<"$p"; }

start_set() {
  local set=$1
  APP=$E2E_DIR/setJM_$set
  QBDIR=$APP/QB
  e2e_install "$APP" "$E2E_WIN/QuibbetPeek.exe"
  e2e_student_ini "$APP" Pat Tester Testville
  tutor_start QuibbetPeek.exe "$set"
  e2e_screenshot "setJM_${set}_title" >/dev/null
}

# Set J: typed quantified translations.
start_set J
choose 0 "&Q - "; choose 1 "&T - "
e2e_check "J: JQT chosen" wait_caption " Quibbet Set J (QT)"
play 2 through
e2e_check "J: two translations typed and taken ($WAITS answers)" test "$PROBLEMS" = 2 -a "$WAITS" -ge 2
e2e_screenshot setJM_J_answered >/dev/null
e2e_check "J: the answers earn points" test "$(caption_points)" -gt 0
tutor_stop "set J"

# Set K: an invalid argument refuted with worlds, then galactic travel.
start_set K
choose 0 "&I - "
e2e_check "K: KI chosen" wait_caption " Quibbet Set K (I)"
play 2 through until=refuted
e2e_check "K: a modal argument refuted by typing its lines, its worlds shown in the box" test -n "$FOUND"
choose 0 "&G - "
e2e_check "K: KG chosen" wait_caption " Quibbet Set K (G)"
play 2 through until=travel
e2e_check "K: a galactic-travel proof finished and its travel question answered" test -n "$FOUND"
tutor_stop "set K"

# Set L: typed imperative translations with underscored act letters.
start_set L
choose 0 "&I - "; choose 1 "&T - "
e2e_check "L: LIT chosen" wait_caption " Quibbet Set L (IT)"
play 2 through
e2e_check "L: two imperative translations typed and taken ($WAITS answers)" test "$PROBLEMS" = 2 -a "$WAITS" -ge 2
e2e_screenshot setJM_L_answered >/dev/null
e2e_check "L: the answers earn points" test "$(caption_points)" -gt 0
tutor_stop "set L"

# Set M: deontic proofs until one uses Kant's law and is proved valid.
start_set M
choose 0 "&D - "
e2e_check "M: MD chosen" wait_caption " Quibbet Set M (D)"
play 12 through until=kant
e2e_check "M: a deontic argument proved valid with Kant's law" test -n "$FOUND"
e2e_check "M: the proofs earn points" test "$(caption_points)" -gt 0
tutor_stop "set M"

e2e_finish
