#!/usr/bin/env bash
# Screen painting: the test variant of the tutor loads the painting fixture (set A) and its
# title screen is photographed at two window sizes and measured (centring, large bold, joined
# box bars, the red span, the inverse band); a tampered set resource gives the corrupted-set
# message and screen. Screenshots stay in build/e2e/shots/paint_*.png.
export E2E_SCREEN=1700x1100x24
source "$(dirname "$0")/lib/harness.sh"
e2e_setup

APP=$E2E_DIR/paint
e2e_install "$APP" "$E2E_WIN/QuibbetTest.exe"
e2e_student_ini "$APP"
CLASS=Quibbet32rmx
CHECK="/usr/bin/python3 $E2E_ROOT/tests/e2e/paintshot.py"

# Screenshot of the client area at a window size, then the measured facts.
shoot_and_measure() {
  local name=$1 w=$2 h=$3 kind=$4
  e2e_driver move $CLASS 0 0 "$w" "$h" >/dev/null
  sleep 2
  local ox= oy= cw= ch= rect try
  for try in 1 2 3 4 5; do
    rect=$(e2e_driver rect $CLASS)
    read -r _ ox oy < <(grep '^clientorigin' <<<"$rect")
    read -r _ cw ch < <(grep '^client ' <<<"$rect")
    [ -n "$ox" ] && [ -n "$ch" ] && break
    sleep 1
  done
  if [ -z "$ox" ] || [ -z "$ch" ]; then
    e2e_check "$name: client area of the window found" false
    return
  fi
  local shot
  shot=$(e2e_screenshot "$name") || { e2e_check "screenshot $name" false; return; }
  e2e_log "screenshot $shot (client ${cw}x${ch} at $ox,$oy)"
  local out
  out=$($CHECK "$shot" "$ox" "$oy" "$cw" "$ch" "$kind" 2>&1)
  local line
  while IFS= read -r line; do
    case "$line" in
      ok:*) e2e_check "$name: ${line#ok: }" true ;;
      *) e2e_check "$name: ${line#FAILED: }" false ;;
    esac
  done <<<"$out"
}

e2e_start "$APP" QuibbetTest.exe start A
PID=$E2E_LAST_PID
e2e_check "main window appears" e2e_wait_window $CLASS 60000
sleep 2
shoot_and_measure paint_800x600 800 600 title
shoot_and_measure paint_1600x1000 1600 1000 title
# With the onscreen keyboard the page keeps to the left 6/10: lines stand further apart than
# the glyphs are high, and the box must still join.
e2e_driver command $CLASS 315 >/dev/null
shoot_and_measure paint_keyboard 800 600 title-keyboard
e2e_driver close $CLASS >/dev/null
e2e_check "tutor ends" e2e_wait_exit "$PID" 30

# The circle diagrams of set B (fixture B: exercise kind 4 with a shaded big diagram and a
# differing small one).
e2e_start "$APP" QuibbetTest.exe start B
PID=$E2E_LAST_PID
e2e_check "main window appears" e2e_wait_window $CLASS 60000
sleep 2
shoot_and_measure paint_circles 800 600 circles
e2e_driver close $CLASS >/dev/null
e2e_check "tutor ends" e2e_wait_exit "$PID" 30

# A tampered set: one byte of the packed resource of set A changed inside the program file.
TAMPERED=$E2E_DIR/paint_tampered
e2e_install "$TAMPERED" "$E2E_WIN/QuibbetTest.exe"
e2e_student_ini "$TAMPERED"
e2e_check "resource of set A found and altered" /usr/bin/python3 - "$TAMPERED/QuibbetTest.exe" \
  "$E2E_WIN/gen/sets-test/sets/A.bin" <<'PY'
import sys
exe, res = sys.argv[1], sys.argv[2]
data = bytearray(open(exe, "rb").read())
packed = open(res, "rb").read()
at = data.find(packed)
if at < 0:
    sys.exit(1)
data[at + len(packed) // 2] ^= 0x01
open(exe, "wb").write(data)
PY
e2e_start "$TAMPERED" QuibbetTest.exe start A
PID=$E2E_LAST_PID
e2e_check "message box appears" e2e_wait_window '#32770' 60000
e2e_expect_eq "corrupted-set message" "$(e2e_driver text '#32770' 65535)" \
  "Exercise code is corrupted, you'll have to reinstall the program."
e2e_driver command '#32770' 1 >/dev/null
e2e_check "main window appears" e2e_wait_window $CLASS 60000
sleep 1
shoot_and_measure paint_corrupted 800 600 corrupted
e2e_driver close $CLASS >/dev/null
e2e_check "tutor ends" e2e_wait_exit "$PID" 30
e2e_finish
