#!/usr/bin/env bash
# Runs every fuzz target of build/asan (make fuzz builds them) for FUZZ_SECONDS on its seed
# corpus tests/fuzz/corpus/NAME plus what earlier runs kept in build/asan/fuzzwork/NAME.
# FUZZ_JOBS > 1 runs that many fuzzing processes per target. Prints the executions and the
# rate of each target; any finding (crash, sanitizer report, timeout, out of memory) fails and
# leaves its input in build/asan/fuzzwork (crash-*, timeout-*, oom-*, leak-*).
set -uo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
SECONDS_EACH=${FUZZ_SECONDS:-60}
JOBS=${FUZZ_JOBS:-1}
ONLY=${FUZZ_ONLY:-}
failed=0
for src in tests/fuzz/*_fuzz.cpp; do
  name=$(basename "$src" .cpp)
  [ -n "$ONLY" ] && [ "$ONLY" != "$name" ] && continue
  bin=build/asan/$name
  work=build/asan/fuzzwork/$name
  log=build/asan/fuzzwork/$name.log
  mkdir -p "$work"
  if [ ! -x "$bin" ]; then echo "FAIL $name: $bin is missing"; failed=1; continue; fi
  opts=(-max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$ROOT/$work-")
  [ "$JOBS" -gt 1 ] && opts+=(-fork="$JOBS" -ignore_crashes=0)
  start=$(date +%s)
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$bin" "${opts[@]}" "$work" "tests/fuzz/corpus/${name%_fuzz}" >"$log" 2>&1
  rc=$?
  took=$(( $(date +%s) - start ))
  runs=$(grep -E '^stat::number_of_executed_units' "$log" | tail -1 | awk '{print $2}')
  [ -z "$runs" ] && runs=$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#')
  runs=${runs:-0}
  echo "$name: $runs executions in ${took}s ($(( runs / (took > 0 ? took : 1) ))/s), corpus $(ls "$work" | wc -l) inputs"
  if [ $rc -ne 0 ] || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|==ERROR' "$log"; then
    echo "FAIL $name (exit $rc): $(ls "$work"-* 2>/dev/null | head -3 | tr '\n' ' ')"
    grep -E 'ERROR|runtime error|SUMMARY|^    #[0-9]' "$log" | head -25
    failed=1
  fi
done
exit $failed
