# Shared setup of the services e2e tests: a private Wine prefix and Xvfb display under
# build/e2e, started once per test file and stopped (by process id) when it ends.
# Source it, then call svc_start; every wait is bounded.
set -uo pipefail

SVC_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)"
. "$SVC_ROOT/tests/e2e/lib/prefix.sh"
SVC_BUILD="$SVC_ROOT/build"
SVC_WIN="$SVC_BUILD/win"
SVC_OUT="$SVC_BUILD/e2e/services"
# The run's shared prefix (tests/e2e/run.sh makes it once); created here when run alone.
export WINEPREFIX="${E2E_WINEPREFIX:-$SVC_BUILD/e2e/prefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
SVC_XVFB_PID=""
SVC_PIDS=()
SVC_FAILS=0

svc_log() { echo "[$(date +%H:%M:%S)] $*"; }
svc_fail() { echo "FAIL: $*"; SVC_FAILS=$((SVC_FAILS + 1)); }
svc_ok() { echo "ok: $*"; }

# Windows path of a Unix path inside the prefix's drive C.
svc_winpath() { local p="${1#$WINEPREFIX/drive_c/}"; echo "C:\\${p//\//\\}"; }

svc_start() {
  mkdir -p "$SVC_OUT"
  local d
  for d in $(seq 140 199); do
    if [ ! -e "/tmp/.X11-unix/X$d" ] && [ ! -e "/tmp/.X$d-lock" ]; then break; fi
  done
  Xvfb ":$d" -screen 0 1024x768x24 -nolisten tcp -r >/dev/null 2>&1 &  # -r: no key auto-repeat
  SVC_XVFB_PID=$!
  export DISPLAY=":$d"
  local i
  for i in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$d" ] && break; sleep 0.1; done
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    svc_log "creating Wine prefix"
    e2e_make_prefix "$WINEPREFIX" "$SVC_OUT/wine.log" || svc_fail "no Wine prefix"
  fi
  # The desktop must be a folder of the prefix, never a link into the real home folder.
  local desk="$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/Desktop"
  if [ -L "$desk" ]; then rm -f "$desk"; fi
  mkdir -p "$desk"
  SVC_DESKTOP="$desk"
  trap svc_stop EXIT
}

svc_stop() {
  local p
  for p in "${SVC_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  timeout 20 wineserver -k 2>/dev/null || true
  if [ -n "$SVC_XVFB_PID" ]; then kill "$SVC_XVFB_PID" 2>/dev/null || true; wait "$SVC_XVFB_PID" 2>/dev/null || true; fi
  SVC_XVFB_PID=""
}

# Start a Windows program in the background; its pid is kept for the clean-up.
svc_bg() { wine "$@" >/dev/null 2>&1 & SVC_PIDS+=($!); SVC_LAST_PID=$!; }
svc_host() { svc_bg "$SVC_WIN/qbsvchost.exe" "$@"; }
svc_drv() { timeout 60 wine "$SVC_WIN/qbsvcdriver.exe" "$@" 2>/dev/null | tr -d '\r'; return "${PIPESTATUS[0]}"; }
# Wait (bounded) for a background program to end.
svc_wait_pid() {
  local pid=$1 secs=${2:-20} i
  for i in $(seq 1 $((secs * 10))); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}
svc_shot() { sleep "${2:-0.5}"; import -display "$DISPLAY" -window root "$SVC_OUT/$1.png" 2>/dev/null || true; }

svc_end() {
  if [ "$SVC_FAILS" -gt 0 ]; then echo "$SVC_FAILS check(s) failed"; exit 1; fi
  echo "all checks passed"
}
