#!/usr/bin/env bash
# The README's first command on a clean state: `make run` with no display, a state folder that
# does not exist yet (no Wine prefix, no log folder, no copy of the program) and none of the
# test runner's settings. It must exit 0 and save a screenshot that shows a painted window.
set -uo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
STATE=$ROOT/build/makerun-check
rm -rf "$STATE"
passed=0 failed=0
check() {
  local what=$1; shift
  if "$@"; then passed=$((passed + 1)); echo "[test_makerun] ok: $what"
  else failed=$((failed + 1)); echo "[test_makerun] FAILED: $what"; fi
}

out=$(env -u DISPLAY -u WINEPREFIX -u E2E_WINEPREFIX -u E2E_DIR QB_RUN_STATE="$STATE" \
  timeout --kill-after=10 900 make -s --no-print-directory run 2>&1)
rc=$?
echo "$out" | tail -5
check "make run exits 0 (exit $rc)" [ "$rc" -eq 0 ]
check "it made its own Wine prefix" test -s "$STATE/wineprefix/system.reg"
check "it says where the screenshot is" grep -q "screenshot saved to $STATE/tutor-screenshot.png" <<<"$out"
SHOT=$STATE/tutor-screenshot.png
check "the screenshot is saved" test -s "$SHOT"
colours=$(convert "$SHOT" -format %k info: 2>/dev/null || echo 0)
check "the screenshot shows a painted window ($colours colours)" [ "${colours:-0}" -gt 8 ]
mkdir -p "$ROOT/build/e2e/shots" && cp "$SHOT" "$ROOT/build/e2e/shots/makerun.png" 2>/dev/null
echo "[test_makerun] checks: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
