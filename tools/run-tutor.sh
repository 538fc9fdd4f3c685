#!/usr/bin/env bash
# Starts the tutor under Wine. With a display ($DISPLAY) it runs there until you close it;
# without one it starts a virtual display, waits for the window, saves a screenshot and stops
# everything again.
#
# Everything it writes goes under one folder, build/ unless QB_RUN_STATE names another: the
# program's copy and its data (run/), the Wine prefix (wineprefix/, unless WINEPREFIX is set),
# the Wine log (run-log/) and the screenshot (tutor-screenshot.png). Each folder is made here,
# so a clean clone needs nothing made beforehand.
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
EXE=$ROOT/build/win/Quibbet.exe
[ -f "$EXE" ] || { echo "build/win/Quibbet.exe is missing: run make win"; exit 1; }
STATE=${QB_RUN_STATE:-$ROOT/build}
mkdir -p "$STATE" || { echo "cannot make $STATE"; exit 1; }
STATE=$(cd "$STATE" && pwd)

# The tutor keeps its data beside itself (QB\ under a Wine layer): run it from STATE/run.
RUN=$STATE/run
mkdir -p "$RUN"
cp "$EXE" "$RUN/Quibbet.exe"
export WINEPREFIX=${WINEPREFIX:-$STATE/wineprefix}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
. "$ROOT/tests/e2e/lib/prefix.sh"
if ! e2e_prefix_whole "$WINEPREFIX"; then
  echo "setting up a Wine prefix in $WINEPREFIX (about half a minute, once)"
  mkdir -p "$(dirname "$WINEPREFIX")"
  e2e_make_prefix "$WINEPREFIX" "$STATE/wineboot.log" || { echo "wineboot failed; see $STATE/wineboot.log"; exit 1; }
fi

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  cd "$RUN" && exec wine Quibbet.exe "$@"
fi

# No display: a virtual one, a screenshot, then clean up. The harness logs into E2E_DIR.
export E2E_WINEPREFIX=$WINEPREFIX  # the harness keeps this prefix
export E2E_DIR=$STATE/run-log
mkdir -p "$E2E_DIR"
source "$ROOT/tests/e2e/lib/harness.sh"
E2E_NAME=run-tutor
trap e2e_cleanup EXIT
e2e_start_xvfb || exit 1
[ -f "$ROOT/build/win/qbdriver.exe" ] || { echo "build/win/qbdriver.exe is missing: run make win"; exit 1; }
e2e_start "$RUN" Quibbet.exe "$@"
if ! e2e_wait_window Quibbet32rmx 60000; then
  echo "the tutor's window did not appear; see $E2E_LOG"
  exit 1
fi
# The first page is painted once the window has drawn its text: wait until the screen shows
# more than the empty frame (bounded), rather than for a fixed time.
SHOT=$STATE/tutor-screenshot.png
rm -f "$SHOT"
colours=0
for i in $(seq 1 40); do
  if timeout 30 xwd -root -silent -display "$DISPLAY" | convert xwd:- "png:$SHOT" 2>/dev/null; then
    colours=$(convert "$SHOT" -format %k info: 2>/dev/null || echo 0)
    [ "${colours:-0}" -gt 8 ] && break
  fi
  sleep 0.5
done
if [ ! -s "$SHOT" ]; then
  echo "screenshot failed"
  exit 1
fi
echo "No display: the tutor ran on a virtual display; screenshot saved to $SHOT"
e2e_driver close Quibbet32rmx >/dev/null
e2e_wait_exit "$E2E_LAST_PID" 20 || true
exit 0
