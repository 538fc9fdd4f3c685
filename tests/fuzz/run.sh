#!/usr/bin/env bash
# Runs every fuzz target of build/asan (make fuzz builds them) for FUZZ_SECONDS on its seed
# corpus tests/fuzz/corpus/NAME plus what earlier runs kept in build/asan/fuzzwork/NAME,
# FUZZ_PARALLEL targets at a time (2: one per core of a CI machine). FUZZ_ONLY=NAME_fuzz runs
# one target. Prints the executions and the rate of each target; any finding (crash, sanitizer
# report, timeout, out of memory, leak) fails and leaves its input beside the work folder
# (build/asan/fuzzwork/NAME_fuzz-crash-*, -timeout-*, -oom-*, -leak-*).
set -uo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
SECONDS_EACH=${FUZZ_SECONDS:-60}
PARALLEL=${FUZZ_PARALLEL:-2}
ONLY=${FUZZ_ONLY:-}

one() {
  local name=$1 bin=build/asan/$1 work=build/asan/fuzzwork/$1 log=build/asan/fuzzwork/$1.log
  mkdir -p "$work"
  if [ ! -x "$bin" ]; then echo "FAIL $name: $bin is missing"; return 1; fi
  local start=$SECONDS rc runs took
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$bin" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$ROOT/$work-" "$work" "tests/fuzz/corpus/${name%_fuzz}" >"$log" 2>&1
  rc=$?
  took=$((SECONDS - start))
  runs=$(grep -E '^stat::number_of_executed_units' "$log" | tail -1 | awk '{print $2}')
  [ -z "$runs" ] && runs=$(grep -aoE '^#[0-9]+' "$log" | tail -1 | tr -d '#')
  runs=${runs:-0}
  echo "$name: $runs executions in ${took}s ($((runs / (took > 0 ? took : 1)))/s), corpus $(ls "$work" | wc -l) inputs"
  if [ $rc -ne 0 ] || grep -aqE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:' "$log"; then
    echo "FAIL $name (exit $rc): $(ls "$work"-* 2>/dev/null | head -3 | tr '\n' ' ')"
    grep -aE 'ERROR|runtime error|SUMMARY|^    #[0-9]' "$log" | head -25
    return 1
  fi
}

# Scratch files of the targets (the collection target writes files through the safe write,
# which syncs) go to memory when the machine has a memory file system.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm

if [ "${1:-}" = --one ]; then one "$2"; exit $?; fi

names=()
for src in tests/fuzz/*_fuzz.cpp; do
  name=$(basename "$src" .cpp)
  [ -n "$ONLY" ] && [ "$ONLY" != "$name" ] && continue
  names+=("$name")
done
export FUZZ_SECONDS=$SECONDS_EACH
printf '%s\n' "${names[@]}" | xargs -P "$PARALLEL" -I{} bash "$0" --one {}
