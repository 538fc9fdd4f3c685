#!/usr/bin/env bash
# Sets N and O under Wine, as a student who knows the answers types them (a sample; make
# e2e-full and the headless set tests play every exercise):
#   - O (OB, no starring quiz): belief proofs typed line by line until one argument is proved valid (its lines
#     stand in a belief world "u") and one is refuted: "Invalid" and a box listing the belief
#     world u with its facts;
#   - N (NBT): a belief sentence translated by typing, taken and scored;
#   - N (NBM): a multiple-choice translation answered with the option's number key.
# The right answer is read at each wait from QuibbetPeek (tests/e2e/peek), as test_complete
# does. Pages (Capture screen) and shots: build/e2e/shots/setNO_*.
source "$(dirname "$0")/lib/harness.sh"
e2e_setup

source "$(dirname "$0")/lib/tutor.sh"

# A finished proof page: proved valid with a line in belief world u ("u" then the therefore
# sign, which Capture writes as a non-ASCII character), or refuted with a box whose row for
# the belief world u lists facts between the box walls.
PROVED="" REFUTED=""
FINISHED=0
proved_and_refuted() {
  local p; p=$(cat)
  FINISHED=$((FINISHED + 1))
  printf '%s\n' "$p" >"$E2E_SHOTS/setNO_O_page$FINISHED.txt"
  e2e_log "O: problem $FINISHED finished at $(date +%T)"
  if [ -z "$PROVED" ] && grep -q "argument is valid" <<<"$p" && grep -qE '^ *[0-9]+ +u [^ ]' <<<"$p"; then
    PROVED=1
    printf '%s\n' "$p" >"$E2E_SHOTS/setNO_O_proved.txt"
    e2e_screenshot setNO_O_proved >/dev/null
  fi
  if [ -z "$REFUTED" ] && grep -q "Invalid" <<<"$p" && grep -qE '^ .* u +[|][^|]+[|]' <<<"$p"; then
    REFUTED=1
    printf '%s\n' "$p" >"$E2E_SHOTS/setNO_O_refuted.txt"
    e2e_screenshot setNO_O_refuted >/dev/null
  fi
  [ -n "$PROVED" ] && [ -n "$REFUTED" ]
}

# Set O: belief proofs until one is proved and one refuted.
tutor_start_peek setNO_O O
# Without the starring quiz: fewer waits per proof, so the sample stays short.
choose 0 "&B - " && choose 1 "&y - "
e2e_check "O: OB chosen" wait_caption " Quibbet Set O (B)"
# Problems are drawn at random: up to 20, so that an invalid one almost surely comes (it stops
# as soon as one was proved and one refuted).
play 20 through until=proved_and_refuted
e2e_check "O: a belief argument proved valid by typing its lines, in belief world u" test -n "$PROVED"
e2e_check "O: a belief argument refuted, the belief world u with its facts in the box" test -n "$REFUTED"
# Points go back to 0 when the proofs complete the exercise (100 points; play passes the
# completion screen).
e2e_check "O: the proofs earn points or complete the exercise" \
  bash -c '[ "${1:-0}" -gt 0 ] || [ "$2" = 1 ]' _ "$(caption_points)" "$DONE"
tutor_stop "set O"

# Set N: one typed translation, then one multiple-choice answer.
tutor_start_peek setNO_N N
choose 0 "&B - " && choose 1 "&T - "
e2e_check "N: NBT chosen" wait_caption " Quibbet Set N (BT)"
play 1
e2e_check "N: a belief sentence translated by typing and taken ($WAITS answers)" test "$PROBLEMS" = 1 -a "$WAITS" -ge 1
capture >"$E2E_SHOTS/setNO_N_typed.txt"
e2e_screenshot setNO_N_typed >/dev/null
e2e_check "N: the typed answer is praised" grep -q "That.s right" "$E2E_SHOTS/setNO_N_typed.txt"
e2e_check "N: the typed answer earns points" test "$(caption_points)" -gt 0
choose 0 "&B - " && choose 1 "&M - "
e2e_check "N: NBM chosen" wait_caption " Quibbet Set N (BM)"
play 1
e2e_check "N: a multiple-choice translation answered by its number" test "$PROBLEMS" = 1 -a "$WAITS" -ge 1
capture >"$E2E_SHOTS/setNO_N_choice.txt"
e2e_screenshot setNO_N_choice >/dev/null
e2e_check "N: the chosen option is praised" grep -q "That.s right" "$E2E_SHOTS/setNO_N_choice.txt"
e2e_check "N: the choice earns points" test "$(caption_points)" -gt 0
tutor_stop "set N"

e2e_finish
