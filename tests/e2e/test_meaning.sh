#!/usr/bin/env bash
# Judging by meaning under Wine, as a student types: in set C's typed translations (CHT) an
# answer in another form than the key (the key with a double negation in front) is taken as
# right and the usual form is shown; the key's denial is refused with a case, in the
# sentence's own words, where the answer and the sentence differ ("Suppose ...: your answer is
# true, but the sentence is false."). Then one translation each of sets H, J, L and N is
# answered in another form and taken as right. Shots: build/e2e/shots/meaning_*.png.
source "$(dirname "$0")/lib/harness.sh"
source "$(dirname "$0")/lib/tutor.sh"
e2e_setup

tutor_start_peek meaning C
e2e_check "set C: title line names the set" wait_caption " Quibbet Set C"
choose 0 "&H - " && choose 1 "&T - " || e2e_check "CHT: chosen from the menu" false
e2e_check "CHT: the caption names it" wait_caption " Quibbet Set C (HT)"

# Types TEXT into the answer box (after clearing it) and presses Enter.
answer() {
  e2e_key End shift+Home BackSpace
  e2e_timeout 30 xdotool type --delay 25 -- "$1"
  e2e_key Return
}

# An equivalent form is right.
e2e_key space
e2e_check "a translation waits for a typed answer" wait_state 10
key=$PEEK_ANSWER
answer "~~$key"
e2e_check "the double negation of the key ends the problem" wait_state 0
page=$(capture)
e2e_check "it is called right" grep -q "right" <<<"$page"
e2e_check "the usual form is shown" grep -q "The usual way to write it" <<<"$page"
e2e_screenshot meaning_equivalent >/dev/null

# The key's denial is refused with a case in words (a listed mistake gets its own reply
# instead, so a few problems are tried).
found=0
for try in 1 2 3 4; do
  e2e_key space
  wait_state 10 || break
  key=$PEEK_ANSWER page_before=$PEEK_PAGE
  answer "~$key"
  wait_state 10 "$page_before" || break
  page=$(capture)
  if grep -q "^Suppose .*your answer is" <<<"$(tr -s ' ' <<<"$page" | sed 's/^ *//')"; then
    found=1
    e2e_screenshot meaning_case >/dev/null
    printf '%s\n' "$page" >"$E2E_DIR/meaning_case.txt"
    e2e_check "the case says the answer is true or false and the sentence the other" \
      grep -qE "your answer is (true, but the sentence is false|false, but the sentence is true)" <<<"$(tr '\n' ' ' <<<"$page" | tr -s ' ')"
  fi
  answer "$key"
  wait_state 0 || break
  [ $found = 1 ] && break
done
e2e_check "a wrong formula gets a case in words" test $found = 1
tutor_stop "set C"

# One problem of a typed translation exercise CODE, answered with the key doubly denied.
another_form() {
  local code=$1 set=${1:0:1} points
  tutor_start_peek "meaning_$set" "$set"
  e2e_check "set $set: title line names the set" wait_caption " Quibbet Set $set"
  choose 0 "&${code:1:1} - " && choose 1 "&${code:2:1} - " || e2e_check "$code: chosen from the menu" false
  e2e_check "$code: the caption names it" wait_caption " Quibbet Set $set (${code:1:2})"
  e2e_key space
  e2e_check "$code: a translation waits for a typed answer" wait_state 10
  answer "~~$PEEK_ANSWER"
  e2e_check "$code: the key doubly denied (~~$PEEK_ANSWER) ends the problem" wait_state 0
  points=$(caption_points)
  e2e_check "$code: it earns points ($points)" test "${points:-0}" -gt 0
  page=$(capture)
  e2e_check "$code: the usual form is shown" grep -q "The usual way to write it" <<<"$page"
  e2e_screenshot "meaning_$code" >/dev/null
  tutor_stop "set $set"
}
for code in HHT JQT LDT NBT; do another_form $code; done
e2e_finish
