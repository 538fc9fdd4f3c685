#!/usr/bin/env bash
# Long run under Wine (make soak; not part of make check):
#  1. the tutor in demo mode over all exercises of all sets for SOAK_MINUTES (default 30);
#  2. Tallybet recording a score file of SOAK_LINES lines (default 3000) again and again for
#     SOAK_TALLY_MINUTES (default a third of SOAK_MINUTES, at least 1).
# Neither may crash, hang (a window that does not answer within seconds) or show a message.
# Each program's memory, handles, GDI and user objects are read inside the process (see
# counterhook.cpp) at the start, after a warm-up minute and at the end, and printed; the run
# fails when GDI objects or windows grow by more than SOAK_OBJECT_SLACK (default 20) or private
# memory by more than SOAK_MEMORY_SLACK_MB (default 32) between the warm-up and the end.
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
export E2E_WINEPREFIX=${E2E_WINEPREFIX:-$ROOT/build/soak/prefix}
source "$ROOT/tests/e2e/lib/harness.sh"
E2E_NAME=soak
MINUTES=${SOAK_MINUTES:-30}
TALLY_MINUTES=${SOAK_TALLY_MINUTES:-$(( MINUTES / 3 > 0 ? MINUTES / 3 : 1 ))}
LINES=${SOAK_LINES:-3000}
OBJECT_SLACK=${SOAK_OBJECT_SLACK:-20}
MEMORY_SLACK_MB=${SOAK_MEMORY_SLACK_MB:-32}
SOAK=$ROOT/build/soak
mkdir -p "$SOAK"
e2e_setup

# The counter hook and its probe, built beside each other.
for part in counterhook:qbsoakhook.dll soakprobe:soakprobe.exe; do
  src=$ROOT/tests/soak/${part%%:*}.cpp out=$SOAK/${part##*:}
  if [ ! -f "$out" ] || [ "$src" -nt "$out" ]; then
    case "$out" in
      *.dll) e2e_timeout 120 x86_64-w64-mingw32-g++ -O1 -shared -static -o "$out" "$src" -lpsapi -luser32 || exit 1 ;;
      *) e2e_timeout 120 x86_64-w64-mingw32-g++ -O1 -municode -static -o "$out" "$src" -luser32 || exit 1 ;;
    esac
  fi
done
probe() { e2e_timeout 30 wine "$SOAK/soakprobe.exe" "$1" 2>>"$E2E_LOG" | tr -d '\r'; return "${PIPESTATUS[0]}"; }
value() { awk -v k="$2" '$1==k{print $2}' <<<"$1"; }
# Prints the counters of one moment on one line.
show() { echo "[soak] $1: $(tr '\n' ' ' <<<"$2")"; }
# Judges warm-up against end: GDI objects (table count, or GetGuiResources where it works),
# windows, user objects and private memory.
flat() {
  local what=$1 warm=$2 end=$3 k d
  for k in gditable gdi user windows; do
    d=$(( $(value "$end" $k) - $(value "$warm" $k) ))
    e2e_check "$what: $k flat (grew by $d, at most $OBJECT_SLACK)" test "$d" -le "$OBJECT_SLACK"
  done
  d=$(( ($(value "$end" private) - $(value "$warm" private)) / 1048576 ))
  e2e_check "$what: private memory flat (grew by $d MB, at most $MEMORY_SLACK_MB)" test "$d" -le "$MEMORY_SLACK_MB"
}
# No message box may stand in the way of a run.
no_box() {
  if e2e_driver wait '#32770' 500 >/dev/null 2>&1; then
    e2e_log "message shown: $(e2e_driver text '#32770' 65535)"
    e2e_screenshot "soak_message_$1" >/dev/null
    return 1
  fi
  return 0
}

# ---------------------------------------------------------------- 1. demo mode, all sets
CLASS=Quibbet32rmx
APP=$SOAK/tutor
e2e_install "$APP" "$E2E_WIN/Quibbet.exe"
e2e_student_ini "$APP" Soak Tester Testville
printf 'Exercise=A\r\n' >>"$APP/QB/QB.ini"
e2e_start "$APP" Quibbet.exe
PID=$E2E_LAST_PID
e2e_check "tutor starts" e2e_wait_window $CLASS 60000
e2e_check "start dialog answered" e2e_answer_start 101 60000
sleep 3
START=$(probe $CLASS) || START=
e2e_check "tutor counters readable at the start" test -n "$START"
show "tutor start" "$START"
# Demo mode has no menu item: its command arrives as a window message. Speed 8, all sets.
start_demo() {
  e2e_driver post $CLASS 0x0111 209 >/dev/null
  e2e_driver wait '#32770@Demo Mode' 15000 >/dev/null || return 1
  e2e_key 8 a Return
  local i
  for i in $(seq 1 40); do
    e2e_driver caption $CLASS 2>/dev/null | grep -q 'DEMO MODE' && return 0
    sleep 0.5
  done
  return 1
}
e2e_check "demo runs over all sets" start_demo
declare -A SEEN=()
WARM= hung=0 died=0 boxes=0 stops=0
end=$(( $(date +%s) + MINUTES * 60 ))
next_probe=$(( $(date +%s) + 60 ))
while [ "$(date +%s)" -lt "$end" ]; do
  sleep 5
  kill -0 "$PID" 2>/dev/null || { died=1; break; }
  cap=$(e2e_driver caption $CLASS 2>/dev/null)
  if [ -z "$cap" ]; then
    hung=$((hung + 1))
    [ "$hung" -ge 3 ] && break
    continue
  fi
  hung=0
  # " DEMO MODE: Set X (YY) ..." names the exercise being played.
  ex=$(sed -n 's/^ DEMO MODE: Set \([A-R]\) *(\([^)]*\)).*/\1\2/p; s/^ DEMO MODE: Set \([A-R]\)\b.*/\1/p' <<<"$cap" | head -1)
  [ -n "$ex" ] && SEEN[$ex]=1
  if ! grep -q 'DEMO MODE' <<<"$cap"; then
    # Only a key or a click may end the demo; note where it ended by itself and go on.
    stops=$((stops + 1))
    e2e_log "demo ended by itself: caption [$cap]"
    e2e_screenshot "soak_demo_stop$stops" >/dev/null
    no_box "demo$stops" || { boxes=$((boxes + 1)); break; }
    start_demo || break
    continue
  fi
  if [ "$(date +%s)" -ge "$next_probe" ]; then
    now=$(probe $CLASS) || now=
    [ -z "$WARM" ] && WARM=$now
    show "tutor $(( (MINUTES * 60 - (end - $(date +%s))) / 60 )) min" "$now"
    next_probe=$(( $(date +%s) + 60 ))
  fi
done
e2e_check "tutor did not crash" test "$died" = 0
e2e_check "tutor did not hang" test "$hung" -lt 3
e2e_check "no message during the demo" test "$boxes" = 0
e2e_check "the demo never ended by itself ($stops times)" test "$stops" = 0
e2e_check "demo still running at the end" bash -c "wine '$E2E_WIN/qbdriver.exe' caption $CLASS 2>/dev/null | grep -q 'DEMO MODE'"
END=$(probe $CLASS) || END=
show "tutor end" "$END"
sets=$(for k in "${!SEEN[@]}"; do echo "${k:0:1}"; done | sort -u | tr -d '\n')
e2e_log "exercises seen in the demo: ${#SEEN[@]}, sets: $sets"
e2e_screenshot soak_demo_end >/dev/null
[ -z "$WARM" ] && WARM=$START
if [ -n "$END" ] && [ -n "$WARM" ]; then flat tutor "$WARM" "$END"; else e2e_check "tutor counters at the end" false; fi
e2e_driver post $CLASS 0x0100 0x58 0 >/dev/null  # a key ends the demo
sleep 2
e2e_driver close $CLASS >/dev/null
e2e_check "tutor ends normally" e2e_wait_exit "$PID" 60

# ---------------------------------------------------------------- 2. Tallybet recording
DRIVER=$E2E_DIR/tallybet_driver.exe
SRC=$E2E_ROOT/tests/e2e/tallybet_driver.cpp
if [ ! -f "$DRIVER" ] || [ "$SRC" -nt "$DRIVER" ]; then
  e2e_timeout 120 x86_64-w64-mingw32-g++ -O1 -municode -static -o "$DRIVER" "$SRC" -luser32 || exit 1
fi
drv() { e2e_timeout 60 wine "$DRIVER" "$@" 2>>"$E2E_LOG" | tr -d '\r'; return "${PIPESTATUS[0]}"; }
KEEPER=$SOAK/tallybet
e2e_install "$KEEPER" "$E2E_WIN/Tallybet.exe"
e2e_teacher_ini "$KEEPER"  # no first-start cloud notice in the way
mkdir -p "$KEEPER/class"
/usr/bin/python3 - "$KEEPER/class/Score.qb" "$LINES" <<'PY'
import random, sys
path, count = sys.argv[1], int(sys.argv[2])
D, M = (2, 3, 5, 7), (26, 25, 23, 21)
codes = ("AEM AET BC BF CEM CET CHM CHT DTE DTM DUE DFE DAE ES EE EF EI FSE FIE FCE FTE GEV GEI GEC "
         "HEM HET HIM IEV IDV JBM KV KI LIM MI NBM OB PP PV Q R").split()
r = random.Random(7)
def sign(last, first, code, level):
    rec = bytearray(("      " + last.upper() + " " + first.upper() + " " + code + level).encode())
    rec[4] = 65 + r.randrange(26)
    for k in range(4):
        v = rec[4]
        for i in range(5, len(rec)):
            v = (rec[i - 1] // D[k] + v + rec[i]) % M[k]
        rec[k] = 65 + v
    return rec.decode()
names = [("Student%c%c" % (65 + i // 26, 65 + i % 26), "Pupil") for i in range(60)]
with open(path, "w", newline="") as f:
    for n in range(count):
        last, first = names[n % len(names)]
        f.write(sign(last, first, r.choice(codes), str(r.randrange(1, 10))) + "\r\n")
PY
e2e_check "generated lines pass the score keeper's test" bash -c \
  "! '$E2E_BUILD/native/qbtool' score check '$KEEPER/class/Score.qb' | grep -qv '^ok'"
e2e_start "$KEEPER" Tallybet.exe
TPID=$E2E_LAST_PID
e2e_check "Tallybet starts" drv wait
sleep 2
KSTART=$(probe Quibbet32score) || KSTART=
show "Tallybet start" "$KSTART"
KWARM= rounds=0 failed_rounds=0
end=$(( $(date +%s) + TALLY_MINUTES * 60 ))
warm_at=$(( $(date +%s) + 60 ))
while [ "$(date +%s)" -lt "$end" ]; do
  kill -0 "$TPID" 2>/dev/null || break
  drv settext 202 "Z:$(tr / '\\' <<<"$KEEPER/class")" >/dev/null
  drv post 305 >/dev/null
  ok=0
  for i in $(seq 1 240); do
    sleep 0.5
    if drv text 190 | grep -qxF "I processed $LINES scores."; then ok=1; break; fi
  done
  rounds=$((rounds + 1))
  [ "$ok" = 1 ] || { failed_rounds=$((failed_rounds + 1)); no_box tallybet || break; }
  drv settext 190 "" >/dev/null  # so the next round's line is its own
  if [ -z "$KWARM" ] && [ "$(date +%s)" -ge "$warm_at" ]; then
    KWARM=$(probe Quibbet32score) || KWARM=
    show "Tallybet after $rounds rounds" "$KWARM"
  fi
done
e2e_log "Tallybet recorded $rounds rounds of $LINES lines ($((rounds * LINES)) lines)"
e2e_check "Tallybet did not crash" kill -0 "$TPID"
e2e_check "every round recorded all its lines" test "$failed_rounds" = 0
e2e_check "collection readable" bash -c "'$E2E_BUILD/native/qbtool' collect show '$KEEPER/QB/Data.qbo' >/dev/null"
KEND=$(probe Quibbet32score) || KEND=
show "Tallybet end" "$KEND"
e2e_screenshot soak_tallybet_end >/dev/null
[ -z "$KWARM" ] && KWARM=$KSTART
if [ -n "$KEND" ] && [ -n "$KWARM" ]; then flat Tallybet "$KWARM" "$KEND"; else e2e_check "Tallybet counters at the end" false; fi
e2e_driver close Quibbet32score >/dev/null
e2e_check "Tallybet ends normally" e2e_wait_exit "$TPID" 60
e2e_finish
