#!/usr/bin/env bash
# Runs every tests/e2e/test_*.sh under Wine and Xvfb, each in its own process with a time
# limit, in a Wine prefix made fresh for this run. Ends with "N passed, N failed".
set -uo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
E2E_DIR=$ROOT/build/e2e
export E2E_WINEPREFIX=$E2E_DIR/prefix
export WINEPREFIX=$E2E_WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
LIMIT=${E2E_TEST_LIMIT:-600}

mkdir -p "$E2E_DIR"
: >"$E2E_DIR/wine.log"
# A fresh prefix once per run, so no state leaks from an earlier run.
. tests/e2e/lib/prefix.sh
echo "creating Wine prefix (about half a minute)"
if ! e2e_make_prefix "$WINEPREFIX" "$E2E_DIR/wine.log"; then
  echo "wineboot failed; see $E2E_DIR/wine.log"
  echo "0 passed, 1 failed"
  exit 1
fi

passed=0
failed=0
failures=()
retried=()
shopt -s nullglob
for t in tests/e2e/test_*.sh; do
  name=$(basename "$t" .sh)
  if [ -n "${E2E_ONLY:-}" ] && [[ "$name" != *"$E2E_ONLY"* ]]; then continue; fi
  echo "== $name"
  out=$E2E_DIR/$name.out
  started=$SECONDS
  if timeout --kill-after=10 "$LIMIT" bash "$t" 2>&1 | tee "$out"; [ "${PIPESTATUS[0]}" -eq 0 ]; then
    passed=$((passed + 1))
    echo "== $name passed in $((SECONDS - started)) s"
  else
    # Wine under Xvfb now and then loses a paint or a message under heavy load; a test that
    # fails is run once more in a clean state and named, so a real fault still fails twice.
    echo "== $name failed after $((SECONDS - started)) s; running it once more"
    timeout 20 wineserver -k >/dev/null 2>&1 || true
    cp "$out" "$out.first"
    started=$SECONDS
    if timeout --kill-after=10 "$LIMIT" bash "$t" 2>&1 | tee "$out"; [ "${PIPESTATUS[0]}" -eq 0 ]; then
      passed=$((passed + 1))
      retried+=("$name")
    else
      echo "== $name failed again after $((SECONDS - started)) s"
      failed=$((failed + 1))
      failures+=("$name")
    fi
  fi
done
timeout 20 wineserver -k >/dev/null 2>&1 || true
# The failed checks again at the end, where a CI log's tail shows them.
for name in "${failures[@]}"; do
  for f in "$E2E_DIR/$name.out.first" "$E2E_DIR/$name.out"; do
    echo "-- $name ($( [ "$f" = "$E2E_DIR/$name.out" ] && echo second || echo first ) run):"
    grep -E 'FAILED|stuck|no answer|for too long' "$f" | head -12
    tail -3 "$f"
  done
done
[ ${#failures[@]} -gt 0 ] && echo "failed: ${failures[*]}"
[ ${#retried[@]} -gt 0 ] && echo "passed only on the second run: ${retried[*]}"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
