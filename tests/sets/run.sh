#!/usr/bin/env bash
# Set tests: every exercise of every set source present, played headlessly through the engine
# with qbtool, plus the content checks. Driven by data: the sets are the files X.qbs in SOURCES
# (resources/sets unless SOURCES names another folder), each set's exercise codes come from the
# catalogue and its options (the choices of its third settings row) from the set itself, both
# through `qbtool codes`; adding a set needs no edit here.
# For each set:
#   - lint is clean;
# For each exercise, with the default options and again with each other choice of the options row:
#   - qbtool play --every: every listed problem's prepared right answers are accepted and its
#     prepared wrong answers refused, without stalls, overflow or text under the side box;
#   - at level 9 with right answers the exercise is completed within 40 problems, and every
#     wait had a prepared answer that the answer box accepts and no text under the side box;
#   - with 40 % wrong answers it never stalls and stays within the page;
#   - 20 problems in demo mode at speeds 9 and 5 never stall;
#   - DOPROB finishes every problem.
# Beside them run every executable tests/sets/checks/*.py (env QBTOOL, SOURCES; exit 0 = pass,
# "FAIL ..." lines), the older tests/sets/check_*.py scripts while they exist, the tests of
# qbtool itself (tests/sets/qbtool_test.sh), and the feedback check (qbtool feedback: every
# problem answered with the usual mistakes and with equivalent forms of its key, each reply's
# page read), which fails on a finding not in tests/sets/feedback_known.txt and on a known one
# that no longer occurs (remove it from the file; see the file's first lines).
# Everything runs JOBS at a time (2 unless set). Prints "FAIL ..." per failure, the time taken and
# the slowest exercises, and ends with "N passed, N failed"; exit 1 on a failure.
set -uo pipefail
cd "$(dirname "$0")/../.."
QBTOOL=${QBTOOL:-build/native/qbtool}
SOURCES=${SOURCES:-resources/sets}
JOBS=${JOBS:-2}
export QBTOOL SOURCES

# One exercise (set, code, option or "-"): prints "PASS what" or "FAIL what: why" lines.
one_exercise() {
  local set=$1 code=$2 option=$3 out what opt=()
  what=$code
  if [ "$option" != "-" ]; then
    opt=(--option "$option")
    what="$code with option $option"
  fi
  play() { out=$("$QBTOOL" play --sources "$SOURCES" --set "$set" --exercise "$code" "${opt[@]}" "$@" 2>&1); }
  local start=$SECONDS
  # Every listed problem once.
  if play --every; then
    echo "PASS $what every"
  else
    echo "FAIL $what --every: $(grep -E '^FAULT|^qbtool' <<<"$out" | head -5 | tr '\n' ' ')"
  fi
  # Right answers at level 9: completes within 40 problems, nothing unprepared or refused.
  if ! play --level 9 --max 40 --seed 7; then
    echo "FAIL $what right: $out"
  elif grep -q '^completed=yes' <<<"$out" && ! grep -qE 'stalled|unprepared|untypable|hidden|overflow' <<<"$out"; then
    echo "PASS $what right"
  else
    echo "FAIL $what right answers at level 9: $(grep -E 'stalled|unprepared|untypable|hidden|overflow|completed' <<<"$out" | head -3 | tr '\n' ' ')"
  fi
  # 40 % wrong answers, two seeds: never stalls, stays within the page.
  for seed in 3 11; do
    if ! play --level 9 --wrong 40 --max 25 --seed $seed; then
      echo "FAIL $what wrong: $out"
    elif ! grep -qE 'stalled|unprepared|untypable|hidden|overflow' <<<"$out" && grep -q '^completed=' <<<"$out"; then
      echo "PASS $what wrong $seed"
    else
      echo "FAIL $what with 40% wrong (seed $seed): $(grep -E 'stalled|unprepared|untypable|hidden|overflow' <<<"$out" | head -3 | tr '\n' ' ')"
    fi
  done
  # Demo mode at speeds 9 and 5.
  for speed in 9 5; do
    if ! play --demo $speed --max 20 --seed 5; then
      echo "FAIL $what demo: $out"
    elif ! grep -qE 'stalled|overflow' <<<"$out" && grep -q 'problems=20' <<<"$out"; then
      echo "PASS $what demo $speed"
    else
      echo "FAIL $what demo at speed $speed: $(grep -E 'stalled|overflow|completed' <<<"$out" | head -3 | tr '\n' ' ')"
    fi
  done
  # DOPROB finishes every problem.
  if ! play --doprob --max 12 --seed 9; then
    echo "FAIL $what doprob: $out"
  elif ! grep -qE 'stalled|overflow' <<<"$out" && grep -q 'problems=12' <<<"$out"; then
    echo "PASS $what doprob"
  else
    echo "FAIL $what DOPROB: $(grep -E 'stalled|overflow|completed' <<<"$out" | head -3 | tr '\n' ' ')"
  fi
  echo "TIME $what $((SECONDS - start))"
}

# One content check: prints "PASS name" or "FAIL name: its FAIL lines (or its last lines)".
# A second argument (a set letter) is passed on to the check: see "per set" below.
one_check() {
  local check=$1 letter=${2:-} out run name
  case $check in
    *.sh) run=(bash "$check") ;;
    tests/sets/checks/*) run=("$check") ;;
    *) run=(/usr/bin/python3 "$check") ;;
  esac
  name=$(basename "$check")
  if [ -n "$letter" ]; then run+=("$letter"); name="$name $letter"; fi
  if out=$("${run[@]}" 2>&1); then
    echo "PASS $name"
  else
    echo "FAIL $name: $(grep -E '^FAIL' <<<"$out" | head -10 | tr '\n' ' ')$(grep -qE '^FAIL' <<<"$out" || tail -3 <<<"$out" | tr '\n' ' ')"
  fi
}

# The feedback check against its baseline: "PASS feedback" or "FAIL feedback: ..." with the new
# and fixed findings ("DETAIL" lines: the first new finding's page), and the CPU time per set.
BASELINE=tests/sets/feedback_known.txt
one_feedback() {
  local out status
  out=$("$QBTOOL" feedback --sources "$SOURCES" --baseline "$BASELINE" 2>&1)
  status=$?
  echo "INFO feedback check, CPU seconds per set: $(awk '$1 == "set" { sub("seconds=", "", $NF); printf "%s %s  ", $2, $NF }' <<<"$out")"
  if [ $status -eq 0 ]; then
    echo "PASS feedback"
    return
  fi
  echo "FAIL feedback (rerun: $QBTOOL feedback --sources $SOURCES --baseline $BASELINE): $(grep -E '^(finding new|fixed) |^qbtool' <<<"$out" | head -10 | sed 's/^finding new /new: /; s/^fixed /fixed, remove from the baseline: /' | tr '\n' ' ')"
  awk '/^finding new / { n++ } n == 1 && /^(finding|detail|[0-9][0-9][|])/ { print "DETAIL " $0 }' <<<"$out" | head -25
}

case "${1:-}" in
  --exercise) one_exercise "$2" "$3" "$4"; exit 0 ;;
  --check) one_check "$2" "${3:-}"; exit 0 ;;
  --feedback) one_feedback; exit 0 ;;
esac

passed=0
failed=0
pass() { passed=$((passed + 1)); }
fail() { failed=$((failed + 1)); echo "FAIL $*"; }

if [ ! -x "$QBTOOL" ]; then
  echo "tests/sets/run.sh: $QBTOOL is missing (make qbtool)"
  echo "0 passed, 1 failed"
  exit 1
fi

begin=$SECONDS
jobs_file=$(mktemp)
trap 'rm -f "$jobs_file" "$jobs_file.checks"' EXIT
sets=0
for src in "$SOURCES"/[A-R].qbs; do
  [ -f "$src" ] || continue
  set=$(basename "$src" .qbs)
  sets=$((sets + 1))
  if lint=$("$QBTOOL" lint "$src" 2>&1); then pass; else fail "lint $set: $(grep -v 'findings=' <<<"$lint" | head -10 | tr '\n' ' ')"; fi
  if ! codes=$("$QBTOOL" codes --sources "$SOURCES" "$set" 2>&1); then
    fail "codes $set: $codes"
    continue
  fi
  options=$(awk '$1 == "option" { print $2 }' <<<"$codes")
  for code in $(awk '$1 == "exercise" { print $2 }' <<<"$codes"); do
    for option in - $options; do echo "$set $code $option" >>"$jobs_file"; done
  done
done
if [ "$sets" -eq 0 ]; then
  fail "no set sources in $SOURCES"
fi

# Content checks of the sets: each executable checks/*.py, the older scripts while they exist,
# and qbtool's own tests; they run beside the plays (the longest first).
for check in tests/sets/checks/*.py tests/sets/check_logic.py tests/sets/check_pages.py; do
  [ -f "$check" ] || continue
  case $check in tests/sets/checks/*) [ -x "$check" ] || continue ;; esac
  # A long check that says "runner: per set" in its text takes a set letter and runs once per
  # set, so that the sets share the jobs instead of queueing in one.
  if grep -q 'runner: per set' "$check"; then
    # Later sets first: the proof sets near the end of the alphabet take longest.
    for letter in R Q P O N M L K J I H G F E D C B A; do
      [ -f "$SOURCES/$letter.qbs" ] && echo "--check $check $letter" >>"$jobs_file.checks"
    done
    continue
  fi
  echo "--check $check" >>"$jobs_file.checks"
done
echo "--check tests/sets/qbtool_test.sh" >>"$jobs_file.checks"
echo "--feedback" >>"$jobs_file.checks"
exercises=$(wc -l <"$jobs_file")
sed -i 's/^/--exercise /' "$jobs_file"
results=$(cat "$jobs_file.checks" "$jobs_file" | xargs -P "$JOBS" -L 1 bash "$0")
rm -f "$jobs_file.checks"
while IFS= read -r line; do
  case $line in
    PASS*) pass ;;
    FAIL*) failed=$((failed + 1)); echo "$line" ;;
    DETAIL*) echo "    ${line#DETAIL }" ;;
    INFO*) echo "${line#INFO }" ;;
  esac
done <<<"$results"
slowest=$(grep '^TIME' <<<"$results" | sort -k3 -n -r -t' ' | head -3 | cut -d' ' -f2- | tr '\n' ',')
echo "played $exercises exercise runs of $sets sets and ran the checks in $((SECONDS - begin))s with $JOBS jobs (slowest exercises: ${slowest%,})"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
