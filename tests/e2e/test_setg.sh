#!/usr/bin/env bash
# Set G as a student meets it (Quibbet.exe with the shipped sets): "start G" shows the title
# screen, the space bar poses a proof, and the first line typed (the assumption of the opposite
# of the conclusion, read from the page through Capture screen) is accepted: it stands on the
# page as line 3 or later and the tutor asks for the next line; INFO shows the rules and gives
# the proof back; DOPROB finishes it without points and REPEAT poses it again.
# Shots: build/e2e/shots/setg_*.png.
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/lib/tutor.sh"
e2e_setup

APP=$E2E_DIR/setg
QBDIR=$APP/QB
e2e_install "$APP" "$E2E_WIN/Quibbet.exe"
e2e_student_ini "$APP"
tutor_start Quibbet.exe G
e2e_check "title line names set G" wait_caption " Quibbet Set G"
e2e_screenshot setg_title >/dev/null

e2e_key space
e2e_check "space poses a proof: answer box shown" wait_visible 90 1
sleep 1
e2e_screenshot setg_problem >/dev/null
PAGE=$(capture)
e2e_check "the page shows a conclusion and asks for a line" \
  bash -c 'grep -q "\.\`\." <<<"$1" && grep -q "next, " <<<"$1"' _ "$PAGE"

# The conclusion in typed form (capture writes - * v > = for the connectives), then its opposite.
CONCLUSION=$(grep -m1 '\.`\.' <<<"$PAGE" | sed 's/.*\.`\.//; s/ //g' | tr -- '-*v=' '~&|#')
case "$CONCLUSION" in
  "~"*) OPPOSITE=${CONCLUSION#\~} ;;
  *) OPPOSITE="~$CONCLUSION" ;;
esac
e2e_log "conclusion $CONCLUSION, typing asm: $OPPOSITE"
e2e_timeout 30 xdotool type --delay 60 "asm: $OPPOSITE"
sleep 0.5
e2e_screenshot setg_typed >/dev/null
e2e_key Return
sleep 2
e2e_check "after the line the tutor waits for the next one" wait_visible 90 1
PAGE=$(capture)
e2e_screenshot setg_step >/dev/null
WANT=$(tr -- '~&|#' '-*v=' <<<"$OPPOSITE")
e2e_check "the assumption stands on the page" \
  bash -c 'grep "asm:" <<<"$1" | tr -d " " | grep -qF "asm:$2"' _ "$PAGE" "$WANT"
e2e_check "no complaint about the line" bash -c '! grep -q "Sorry" <<<"$1"' _ "$PAGE"
e2e_check "the caption shows points" bash -c '[[ "$1" == *"Score (level"* ]]' _ "$(e2e_driver caption $CLASS)"

# INFO in the middle of the proof: the rules page, then the proof again as it was.
e2e_driver command $CLASS 904 >/dev/null
e2e_check "INFO: the continue button shows" wait_visible 1 1
sleep 0.5
e2e_screenshot setg_info >/dev/null
INFO=$(capture)
e2e_check "INFO: the rules page" bash -c 'grep -q "How a proof goes" <<<"$1"' _ "$INFO"
e2e_key space
e2e_check "after INFO the answer box is back" wait_visible 90 1
PAGE=$(capture)
e2e_check "after INFO the proof is back" \
  bash -c 'grep "asm:" <<<"$1" | tr -d " " | grep -qF "asm:$2"' _ "$PAGE" "$WANT"

# DOPROB finishes the proof without points; REPEAT poses the same argument again.
BEFORE=$(e2e_driver caption $CLASS)
e2e_driver command $CLASS 902 >/dev/null
e2e_check "DOPROB: the problem ends" wait_visible 1 1
sleep 0.5
e2e_screenshot setg_doprob >/dev/null
e2e_expect_eq "DOPROB earns nothing" "$(e2e_driver caption $CLASS)" "$BEFORE"
FINISHED=$(capture)
e2e_check "DOPROB: a verdict on the page" bash -c 'grep -qE "proof shows that|Invalid" <<<"$1"' _ "$FINISHED"
e2e_driver command $CLASS 903 >/dev/null
e2e_check "REPEAT: a proof is posed" wait_visible 90 1
AGAIN=$(capture)
# The page lines down to the conclusion, without the marks of a refutation.
problem_lines() { tail -n +3 | awk '{print} /\.`\./{exit}' | sed 's/=.*//; s/[ *]//g'; }
e2e_check "REPEAT: the same premises and conclusion" \
  test "$(problem_lines <<<"$FINISHED")" = "$(problem_lines <<<"$AGAIN")"

tutor_stop
e2e_finish
