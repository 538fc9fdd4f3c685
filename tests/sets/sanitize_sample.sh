#!/usr/bin/env bash
# A sample of the set tests for the sanitizer build (make sanitize): for every set source, lint
# and, for SAMPLE exercises spread over the set (first, last and between), every listed problem
# once (qbtool play --every) and one run in demo mode. The full set tests (tests/sets/run.sh)
# run on the normal build; this sample runs the same engine code paths under ASan and UBSan,
# where any report ends qbtool with an error and fails the sample.
set -uo pipefail
cd "$(dirname "$0")/../.."
QBTOOL=${QBTOOL:-build/asan/qbtool}
SOURCES=${SOURCES:-resources/sets}
SAMPLE=${SAMPLE:-4}
JOBS=${JOBS:-2}
export QBTOOL SOURCES

one() {
  local set=$1 code=$2 out
  if out=$("$QBTOOL" play --sources "$SOURCES" --set "$set" --exercise "$code" --every 2>&1) &&
     out=$("$QBTOOL" play --sources "$SOURCES" --set "$set" --exercise "$code" --demo 9 --max 4 --seed 5 2>&1); then
    echo "PASS $set $code"
  else
    echo "FAIL $set $code: $(grep -E 'ERROR|runtime error|SUMMARY|^FAULT|^qbtool' <<<"$out" | head -5 | tr '\n' ' ')"
  fi
}
if [ "${1:-}" = --one ]; then one "$2" "$3"; exit 0; fi

begin=$SECONDS
jobs_file=$(mktemp)
trap 'rm -f "$jobs_file"' EXIT
failed=0
for src in "$SOURCES"/[A-R].qbs; do
  [ -f "$src" ] || continue
  set=$(basename "$src" .qbs)
  if ! out=$("$QBTOOL" lint "$src" 2>&1); then echo "FAIL lint $set: $(tail -3 <<<"$out" | tr '\n' ' ')"; failed=1; fi
  codes=$("$QBTOOL" codes --sources "$SOURCES" "$set" 2>&1 | awk '$1 == "exercise" { print $2 }')
  n=$(wc -w <<<"$codes")
  [ "$n" -eq 0 ] && continue
  # SAMPLE codes evenly spread: positions 1, n and between.
  for ((i = 0; i < SAMPLE && i < n; i++)); do
    pos=$(( SAMPLE > 1 ? 1 + i * (n - 1) / (SAMPLE - 1) : 1 ))
    echo "--one $set $(awk -v p="$pos" '{ print $p }' <<<"$(tr '\n' ' ' <<<"$codes")")" >>"$jobs_file"
  done
done
results=$(sort -u "$jobs_file" | xargs -P "$JOBS" -L 1 bash "$0")
passed=$(grep -c '^PASS' <<<"$results")
grep '^FAIL' <<<"$results" && failed=1
echo "sanitizer sample: $passed exercises passed in $((SECONDS - begin))s"
exit $failed
