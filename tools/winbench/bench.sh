#!/usr/bin/env bash
# The Wine part of `make bench`: start-up time and working set of the tutor (normal start and
# first run) and of Tallybet against the bare window, side by side, and the paint benchmark.
#   BENCH_RUNS        starts of each program, alternating (default 7)
#   BENCH_USE_SECONDS time each program is used before its working set is read again (default 60)
#   BENCH_PAINTS      paints per page size (default 200)
#   BENCH_START_ONLY  1: the tutor's start-up runs alone (no Tallybet, paint or memory part)
#   BENCH_BEFORE      another build of Quibbet.exe (say, of an earlier commit): its normal start and
#                     first run join the start-up runs, copied in turn into the same folder
# Runs on an Xvfb display of the e2e harness in build/benchprefix (BENCH_WINEPREFIX), both made
# here and the display stopped at the end. The machine is shared: the load average is printed before and after.
set -uo pipefail
# A prefix of its own, so that the Wine tests (which make theirs afresh) may run meanwhile.
export E2E_WINEPREFIX=${BENCH_WINEPREFIX:-$(cd "$(dirname "$0")/../.." && pwd)/build/benchprefix}
source "$(dirname "$0")/../../tests/e2e/lib/harness.sh"
E2E_NAME=bench
RUNS=${BENCH_RUNS:-7}
USE_SECONDS=${BENCH_USE_SECONDS:-60}
PAINTS=${BENCH_PAINTS:-200}
QBTOOL=$E2E_BUILD/native/qbtool
for f in QbBareWindow.exe Quibbet.exe Tallybet.exe qbstartbench.exe qbpaintmark.dll qbpaintbench.exe; do
  [ -f "$E2E_WIN/$f" ] || { echo "bench: build/win/$f missing (make win)"; exit 1; }
done
e2e_setup

B=$E2E_BUILD/bench
rm -rf "$B"
e2e_install "$B/tools" "$E2E_WIN/qbstartbench.exe" "$E2E_WIN/qbpaintmark.dll" "$E2E_WIN/qbpaintbench.exe"
e2e_install "$B/bare" "$E2E_WIN/QbBareWindow.exe"
# The normal start and the first run use one folder, as a student's tutor does (a program that
# moved would register its file type again at every start).
e2e_install "$B/tutor" "$E2E_WIN/Quibbet.exe"
e2e_install "$B/tallybet" "$E2E_WIN/Tallybet.exe"
e2e_teacher_ini "$B/tallybet"  # no first-start cloud notice before its window
# A class of 30 students with 30 exercises each for Tallybet to record again and again.
mkdir -p "$B/class"
codes=$(for L in A B C D E F G H I J; do "$QBTOOL" codes --sources "$E2E_ROOT/resources/sets" $L | head -3; done |
  awk '{print $2}')
for s in $(seq 1 30); do
  for c in $codes; do "$QBTOOL" score sign "Pupil$(printf '%c' $((64 + s % 26 + 1)))" Anna "$c" $((s % 9 + 1)) "$s"; done
done | sed 's/$/\r/' >"$B/class/Score.qb"

win() { echo "Z:$(tr / '\\' <<<"$1")"; }
BARE="bare;none;QbBareWindow;$(win "$B/bare");$(win "$B/bare")\\QbBareWindow.exe"
TUTOR="tutor;student;Quibbet32rmx;$(win "$B/tutor");$(win "$B/tutor")\\Quibbet.exe"
FIRST="firstrun;fresh;Quibbet32rmx;$(win "$B/tutor");$(win "$B/tutor")\\Quibbet.exe"
TALLY="tallybet;none;Quibbet32score;$(win "$B/tallybet");$(win "$B/tallybet")\\Tallybet.exe"
run() { (cd "$B/tools" && e2e_timeout "$1" wine "${@:2}") 2>>"$E2E_LOG" | tr -d '\r'; }

echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) before"
echo "== start-up: process start to the end of the first paint of the main window, $RUNS alternating runs"
echo "   (page = main window painted; dialog = the start dialog painted over it)"
# A first start of each program outside the figures warms the prefix and the file cache.
CASES=("$BARE" "$TUTOR" "$FIRST" "$TALLY")
if [ -n "${BENCH_BEFORE:-}" ]; then
  cp "$E2E_WIN/Quibbet.exe" "$B/tutor.exe"
  cp "$BENCH_BEFORE" "$B/before.exe"
  T=$(win "$B/tutor")
  CASES=("$BARE"
    "tutor;student,copy=$(win "$B")\\tutor.exe;Quibbet32rmx;$T;$T\\Quibbet.exe"
    "firstrun;fresh,copy=$(win "$B")\\tutor.exe;Quibbet32rmx;$T;$T\\Quibbet.exe"
    "before;student,copy=$(win "$B")\\before.exe;Quibbet32rmx;$T;$T\\Quibbet.exe"
    "before_firstrun;fresh,copy=$(win "$B")\\before.exe;Quibbet32rmx;$T;$T\\Quibbet.exe"
    "$TALLY")
fi
[ "${BENCH_START_ONLY:-0}" = 1 ] && unset 'CASES[-1]'  # Tallybet is last
run 120 qbstartbench.exe start 1 "${CASES[@]}" >/dev/null
run $((RUNS * 80 + 60)) qbstartbench.exe start "$RUNS" "${CASES[@]}"
cp "$E2E_WIN/Quibbet.exe" "$B/tutor/Quibbet.exe"  # the current build again, whatever ran last
if [ "${BENCH_START_ONLY:-0}" = 1 ]; then
  echo "machine: load average $(cut -d' ' -f1-3 /proc/loadavg) after"
  exit 0
fi
echo "== paint: a full page into a memory bitmap ($PAINTS paints per size)"
(cd "$B/tools" && QB_PAINTBENCH_BMP=$(win "$B/page") e2e_timeout 300 wine qbpaintbench.exe "$PAINTS") 2>>"$E2E_LOG" | tr -d '\r'
echo "== memory: working set after start-up and after $USE_SECONDS s of use"
run $((USE_SECONDS * 3 + 120)) qbstartbench.exe memory "$USE_SECONDS" "$BARE;idle" \
  "tutor;student;Quibbet32rmx;$(win "$B/tutor");$(win "$B/tutor")\\Quibbet.exe start C;demo" \
  "$TALLY;tallybet=$(win "$B/class")"
echo "machine: load average $(cut -d' ' -f1-3 /proc/loadavg) after"
