#!/usr/bin/env bash
# Set tests: every exercise of every shipped set, played headlessly through the engine with
# qbtool play, plus lint and the truth-table checks of the set contents.
#   - lint is clean;
#   - qbtool play --every: every listed problem's right answers are accepted and its prepared
#     wrong answers refused, without stalls, overflow or text under the side box;
#   - at level 9 with right answers the exercise is completed within 40 problems, and every
#     wait had a prepared answer that the answer box accepts and no text under the side box;
#   - with 40 % wrong answers it never stalls and stays within the page;
#   - 20 problems in demo mode at speeds 9 and 5 never stall;
#   - DOPROB finishes every problem;
#   - the same again with each listed choice of a set's options row;
#   - a translation right on the second try shows that answer beside the praise.
# Ends with "N passed, N failed"; exit 1 on a failure.
set -uo pipefail
cd "$(dirname "$0")/../.."
QBTOOL=${QBTOOL:-build/native/qbtool}
SOURCES=resources/sets
passed=0
failed=0

pass() { passed=$((passed + 1)); }
fail() { failed=$((failed + 1)); echo "FAIL $*"; }

# Exercise codes of each set, as the catalogue lists them.
declare -A CODES=(
  [C]="CEM CET CHM CHT"
  [D]="DAE DAH DAM DFE DFH DFM DTE DTH DTM DUE DUH DUM"
  [G]="GEC GEI GEV GHC GHI GHV GMC GMI GMV"
)

if [ ! -x "$QBTOOL" ]; then
  echo "tests/sets/run.sh: $QBTOOL is missing (make qbtool)"
  echo "0 passed, 1 failed"
  exit 1
fi

# One qbtool play run; $1 = what is checked, then the play arguments. Sets $out.
play() {
  local what=$1
  shift
  if ! out=$("$QBTOOL" play --sources "$SOURCES" "$@" 2>&1); then
    fail "$what: qbtool play $*: $out"
    return 1
  fi
  return 0
}

# Choices of the third settings row (the options row) to play besides the default: in set G
# the first one turns on the starred-line question after every derived line.
declare -A OPTIONS=(
  [G]="0"
)

for set in C D G; do
  src=$SOURCES/$set.qbs
  [ -f "$src" ] || continue
  if lint=$("$QBTOOL" lint "$src" 2>&1); then pass; else fail "lint $set: $lint"; fi
  for code in ${CODES[$set]}; do
    for option in "" ${OPTIONS[$set]:-}; do
      opt=()
      what=$code
      if [ -n "$option" ]; then
        opt=(--option "$option")
        what="$code with option $option"
      fi
      # Every listed problem once: right answers accepted, prepared wrong answers refused.
      if every=$("$QBTOOL" play --sources "$SOURCES" --set "$set" --exercise "$code" "${opt[@]}" --every 2>&1); then
        pass
      else
        fail "$what --every: $(grep -E '^FAULT|^qbtool' <<<"$every" | head -5 | tr '\n' ' ')"
      fi
      # Right answers at level 9: completes within 40 problems, nothing unprepared or refused.
      if play "$what right" --set "$set" --exercise "$code" "${opt[@]}" --level 9 --max 40 --seed 7; then
        if grep -q '^completed=yes' <<<"$out" && ! grep -qE 'stalled|unprepared|untypable|hidden|overflow' <<<"$out"; then
          pass
        else
          fail "$what right answers at level 9: $(grep -E 'stalled|unprepared|untypable|hidden|overflow|completed' <<<"$out" | head -3 | tr '\n' ' ')"
        fi
      fi
      # 40 % wrong answers, two seeds: never stalls, stays within the page.
      for seed in 3 11; do
        if play "$what wrong" --set "$set" --exercise "$code" "${opt[@]}" --level 9 --wrong 40 --max 25 --seed $seed; then
          if ! grep -qE 'stalled|unprepared|untypable|hidden|overflow' <<<"$out" && grep -q '^completed=' <<<"$out"; then
            pass
          else
            fail "$what with 40% wrong (seed $seed): $(grep -E 'stalled|unprepared|untypable|hidden|overflow' <<<"$out" | head -3 | tr '\n' ' ')"
          fi
        fi
      done
      # Demo mode at speeds 9 and 5.
      for speed in 9 5; do
        if play "$what demo" --set "$set" --exercise "$code" "${opt[@]}" --demo $speed --max 20 --seed 5; then
          if ! grep -qE 'stalled|overflow' <<<"$out" && grep -q 'problems=20' <<<"$out"; then
            pass
          else
            fail "$what demo at speed $speed: $(grep -E 'stalled|overflow|completed' <<<"$out" | head -3 | tr '\n' ' ')"
          fi
        fi
      done
      # DOPROB finishes every problem.
      if play "$what doprob" --set "$set" --exercise "$code" "${opt[@]}" --doprob --max 12 --seed 9; then
        if ! grep -qE 'stalled|overflow' <<<"$out" && grep -q 'problems=12' <<<"$out"; then
          pass
        else
          fail "$what DOPROB: $(grep -E 'stalled|overflow|completed' <<<"$out" | head -3 | tr '\n' ' ')"
        fi
      fi
    done
  done
done

# Truth-table checks of the contents (translations, truth-table formulas, proof arguments;
# the proof arguments are also proved with qbtool prove).
if logic=$(QBTOOL="$QBTOOL" python3 tests/sets/check_logic.py 2>&1); then
  pass
else
  fail "content logic: $(grep -E '^FAIL|check_logic' <<<"$logic" | head -10 | tr '\n' ' ')"
fi

# Second tries in typed translations: the praised answer stands on the page.
if pages=$(QBTOOL="$QBTOOL" python3 tests/sets/check_pages.py 2>&1); then
  pass
else
  fail "pages: $(grep -E '^FAIL' <<<"$pages" | head -5 | tr '\n' ' ')"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
