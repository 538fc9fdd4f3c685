# Wine + Xvfb harness for the e2e tests. Source it from a test; call e2e_setup first.
# Everything started here is recorded by process id and stopped by e2e_cleanup (run on exit).
#
#   e2e_setup                      Xvfb on a free display (size E2E_SCREEN), the shared Wine prefix
#   e2e_install DIR FILE...        copy programs into a fresh folder (unix path)
#   e2e_start DIR EXE [ARGS...]    start a program under Wine; sets E2E_LAST_PID
#   e2e_driver ARGS...             run qbdriver (tests/e2e/driver) in the prefix
#   e2e_wait_window CLASS [MS]     wait for a visible top-level window of the class
#   e2e_wait_exit PID [SECONDS]    wait for a process to end; fails on timeout
#   e2e_screenshot NAME            PNG of the screen at build/e2e/shots/NAME.png
#   e2e_key KEYS...                xdotool key presses on the focused window
#   e2e_check DESCRIPTION CMD...   run a check, count and report it
#   e2e_finish                     print the test's result line and exit with its status

E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
. "$E2E_ROOT/tests/e2e/lib/prefix.sh"
E2E_BUILD=$E2E_ROOT/build
E2E_DIR=${E2E_DIR:-$E2E_BUILD/e2e}
E2E_WIN=$E2E_BUILD/win
E2E_SHOTS=$E2E_DIR/shots
E2E_LOG=$E2E_DIR/wine.log
export WINEPREFIX=${E2E_WINEPREFIX:-$E2E_DIR/prefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64

E2E_PIDS=()
E2E_XVFB_PID=
E2E_OWN_XVFB=0
E2E_PASSED=0
E2E_FAILED=0
E2E_NAME=$(basename "$0" .sh)

e2e_log() { echo "[$E2E_NAME] $*"; }

# Runs a command with a time limit (seconds); a hung step fails instead of hanging.
e2e_timeout() { local s=$1; shift; timeout --kill-after=5 "$s" "$@"; }

e2e_free_display() {
  local n
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
      echo "$n"
      return 0
    fi
  done
  return 1
}

e2e_start_xvfb() {
  local n tries
  for tries in 1 2 3; do
    n=$(e2e_free_display) || { e2e_log "no free display"; return 1; }
    # -r: no key auto-repeat; under heavy load a key's release can come late, and a repeated
    # Backspace would wipe what a test typed.
    Xvfb ":$n" -screen 0 "${E2E_SCREEN:-1280x800x24}" -nolisten tcp -r >/dev/null 2>&1 &
    E2E_XVFB_PID=$!
    local i
    for i in $(seq 1 50); do
      if [ -e "/tmp/.X11-unix/X$n" ]; then
        # Two tests may pick the same free number at once: the socket is then the other's and
        # our server has ended on finding the display taken. Only our own live server counts.
        # (An ended server stays a zombie until waited for, so kill -0 would not tell.)
        sleep 0.3
        local state
        state=$(ps -o stat= -p "$E2E_XVFB_PID" 2>/dev/null) && [[ "$state" != Z* ]] || break
        export DISPLAY=":$n"
        E2E_OWN_XVFB=1
        return 0
      fi
      kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill "$E2E_XVFB_PID" 2>/dev/null; wait "$E2E_XVFB_PID" 2>/dev/null
    E2E_XVFB_PID=
  done
  e2e_log "Xvfb did not start"
  return 1
}

# Creates the Wine prefix when it is missing (the runner makes a fresh one once per run).
e2e_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    e2e_log "creating Wine prefix $WINEPREFIX"
    e2e_make_prefix "$WINEPREFIX" "$E2E_LOG" || { e2e_log "wineboot failed"; return 1; }
  fi
}

e2e_setup() {
  mkdir -p "$E2E_DIR" "$E2E_SHOTS"
  trap e2e_cleanup EXIT
  trap 'exit 130' INT TERM
  e2e_start_xvfb || exit 1
  e2e_prefix || exit 1
  [ -f "$E2E_WIN/qbdriver.exe" ] || { e2e_log "build/win/qbdriver.exe missing (make win)"; exit 1; }
}

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do
    kill -0 "$pid" 2>/dev/null && kill "$pid" 2>/dev/null
  done
  # Stops what is left of this prefix's programs and its server.
  e2e_timeout 20 wineserver -k >/dev/null 2>&1 || true
  e2e_timeout 20 wineserver -w >/dev/null 2>&1 || true
  for pid in "${E2E_PIDS[@]}"; do
    kill -0 "$pid" 2>/dev/null && kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  if [ "$E2E_OWN_XVFB" = 1 ] && [ -n "$E2E_XVFB_PID" ]; then
    kill "$E2E_XVFB_PID" 2>/dev/null
    wait "$E2E_XVFB_PID" 2>/dev/null
  fi
  E2E_PIDS=()
}

e2e_install() {
  local dir=$1; shift
  rm -rf "$dir"
  mkdir -p "$dir"
  local f
  for f in "$@"; do cp "$f" "$dir/"; done
}

e2e_start() {
  local dir=$1 exe=$2; shift 2
  mkdir -p "$(dirname "$E2E_LOG")"
  (cd "$dir" && exec wine "$exe" "$@") >>"$E2E_LOG" 2>&1 &
  E2E_LAST_PID=$!
  E2E_PIDS+=("$E2E_LAST_PID")
}

e2e_driver() { e2e_timeout 60 wine "$E2E_WIN/qbdriver.exe" "$@" 2>>"$E2E_LOG" | tr -d '\r'; return "${PIPESTATUS[0]}"; }

e2e_wait_window() { e2e_driver wait "$1" "${2:-30000}" >/dev/null; }

e2e_wait_exit() {
  local pid=$1 limit=${2:-20} i
  for i in $(seq 1 $((limit * 10))); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
    sleep 0.1
  done
  return 1
}

e2e_screenshot() {
  local out=$E2E_SHOTS/$1.png
  e2e_timeout 30 import -display "$DISPLAY" -window root "png:$out" && echo "$out"
}

e2e_key() { e2e_timeout 20 xdotool key --delay 50 "$@"; }

e2e_check() {
  local what=$1; shift
  if "$@"; then
    E2E_PASSED=$((E2E_PASSED + 1)); e2e_log "ok: $what"
  else
    E2E_FAILED=$((E2E_FAILED + 1)); e2e_log "FAILED: $what"
  fi
}

# Equality check with both values in the report.
e2e_expect_eq() {
  local what=$1 got=$2 want=$3
  if [ "$got" = "$want" ]; then
    E2E_PASSED=$((E2E_PASSED + 1)); e2e_log "ok: $what"
  else
    E2E_FAILED=$((E2E_FAILED + 1)); e2e_log "FAILED: $what: got [$got], want [$want]"
  fi
}

e2e_finish() {
  echo "[$E2E_NAME] checks: $E2E_PASSED passed, $E2E_FAILED failed"
  [ "$E2E_FAILED" -eq 0 ]
  exit $?
}

# Value of a key in an INI file (first match, case-insensitive key), CR stripped.
e2e_ini_value() {
  local file=$1 key=$2
  tr -d '\r' <"$file" | awk -F= -v k="$key" 'tolower($1)==tolower(k){sub(/^[^=]*=/,""); print; exit}'
}

# A returning student's QB.ini in DIR/QB (the tutor's data folder beside the program), so that
# the tutor starts without the first-run questions: name, place, scoring level, and the
# onscreen-keyboard answer for this machine (Wine reports no touch points).
#   e2e_student_ini DIR [FIRST LAST PLACE]
e2e_student_ini() {
  local dir=$1 first=${2:-Test} last=${3:-Student} place=${4:-Testville}
  mkdir -p "$dir/QB"
  printf '[Quibbet]\r\nFirst=%s\r\nLast=%s\r\nPlace=%s\r\nLevel=9\r\nTouch=0\r\nMaxTouches=0\r\n' \
    "$first" "$last" "$place" >"$dir/QB/QB.ini"
}

# Tallybet.ini of a teacher who has started Tallybet before (no first-start cloud notice) in
# DIR/QB.
e2e_teacher_ini() {
  mkdir -p "$1/QB"
  printf '[Tallybet]\r\nVersion=1\r\nSyncing=0\r\n' >"$1/QB/Tallybet.ini"
}

# Answers the start dialog ("YNQ"/"YQ") with a button (default 101, YES) once it shows.
e2e_answer_start() {
  e2e_driver wait '#32770' "${2:-30000}" >/dev/null || return 1
  sleep 0.5
  e2e_driver command '#32770' "${1:-101}" >/dev/null
  e2e_driver gone '#32770' 10000 >/dev/null
}
