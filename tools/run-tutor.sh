#!/usr/bin/env bash
# Starts the tutor under Wine. With a display ($DISPLAY) it runs there until you close it;
# without one it starts a virtual display, waits for the window, saves a screenshot under
# build/ and stops everything again.
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
EXE=$ROOT/build/win/Quibbet.exe
[ -f "$EXE" ] || { echo "build/win/Quibbet.exe is missing: run make win"; exit 1; }

# The tutor keeps its data beside itself (QB\ under a Wine layer): run it from build/run.
RUN=$ROOT/build/run
mkdir -p "$RUN"
cp "$EXE" "$RUN/Quibbet.exe"
export WINEPREFIX=${WINEPREFIX:-$ROOT/build/wineprefix}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "setting up a Wine prefix in $WINEPREFIX (about half a minute, once)"
  . "$ROOT/tests/e2e/lib/prefix.sh"
  mkdir -p "$(dirname "$WINEPREFIX")"
  e2e_make_prefix "$WINEPREFIX" "$ROOT/build/wineboot.log" || exit 1
fi

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  cd "$RUN" && exec wine Quibbet.exe "$@"
fi

# No display: a virtual one, a screenshot, then clean up.
export E2E_WINEPREFIX=$WINEPREFIX  # the harness keeps this prefix
source "$ROOT/tests/e2e/lib/harness.sh"
E2E_NAME=run-tutor
mkdir -p "$ROOT/build"
trap e2e_cleanup EXIT
e2e_start_xvfb || exit 1
[ -f "$ROOT/build/win/qbdriver.exe" ] || { echo "build/win/qbdriver.exe is missing: run make win"; exit 1; }
e2e_start "$RUN" Quibbet.exe "$@"
if ! e2e_wait_window Quibbet32rmx 60000; then
  echo "the tutor's window did not appear; see $E2E_LOG"
  exit 1
fi
sleep 2
SHOT=$ROOT/build/tutor-screenshot.png
if timeout 30 xwd -root -silent -display "$DISPLAY" | convert xwd:- "png:$SHOT"; then
  echo "No display: the tutor ran on a virtual display; screenshot saved to $SHOT"
else
  echo "screenshot failed"
  exit 1
fi
e2e_driver close Quibbet32rmx >/dev/null
e2e_wait_exit "$E2E_LAST_PID" 20 || true
