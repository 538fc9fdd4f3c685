#!/usr/bin/env bash
# The services reached from the tutor's own menus (Quibbet.exe under Wine): view scores,
# capture, copy, cloud, update and about open their dialogs; a score file as argument opens
# the score viewer only; Quibstart restores the running tutor.
source "$(dirname "$0")/services/lib.sh"
svc_start

[ -f "$SVC_WIN/Quibbet.exe" ] || { echo "Quibbet.exe not built"; exit 1; }
C="$WINEPREFIX/drive_c"
APP="$C/qbapp"
rm -rf "$APP"; mkdir -p "$APP/QB"
cp "$SVC_WIN/Quibbet.exe" "$APP/"
printf 'KQBDM GREEN ANNA AEM9\r\nFGHIJ BLUE TOM GHC3\r\n' > "$APP/QB/Score.qb"
# A returning student: the start dialog asks "Is this you?" and is answered YES below.
printf '[Quibbet]\r\nFirst=Anna\r\nLast=Green\r\nPlace=Here\r\nTouch=0\r\nMaxTouches=0\r\n' > "$APP/QB/QB.ini"

(cd "$APP" && exec wine Quibbet.exe) >/dev/null 2>&1 &
TUTOR=$!; SVC_PIDS+=("$TUTOR")
for i in $(seq 1 150); do [ "$(svc_drv classinfo Quibbet32rmx)" = "1 normal" ] && break; sleep 0.2; done
[ "$(svc_drv classinfo Quibbet32rmx)" = "1 normal" ] || svc_fail "tutor window did not appear"
for i in $(seq 1 100); do svc_drv command '#32770' 101 >/dev/null 2>&1 && break; sleep 0.2; done
sleep 2

open_dialog() {  # command, caption, screenshot name
  svc_drv command Quibbet32rmx "$1"
  if svc_drv wait "$2" 20 >/dev/null; then
    svc_ok "command $1 opens \"$2\""
    svc_shot "tutor-$3" 0.5
    svc_drv click "$2" "${4:-2}"
    svc_drv gone "$2" 10 || svc_fail "\"$2\" did not close"
  else
    svc_fail "command $1: no \"$2\" ($(svc_drv dialogs | tr '\n' ';'))"
  fi
}
open_dialog 103 "View Scores (on Score.qb file)" view
open_dialog 108 "Text Form of Screen (on Temp.txt file)" capture
[ -f "$APP/QB/Temp.txt" ] && svc_ok "Temp.txt written by the capture" || svc_fail "no Temp.txt"
open_dialog 212 "Copy scores or program to flash drive" copy
open_dialog 314 "Cloud Sync" cloud 1
open_dialog 705 "Check for new versions of Quibbet" update
# The about box shows a link's hint while the pointer rests on it: keep the pointer away.
timeout 10 xdotool mousemove 1 1 >/dev/null 2>&1 || true
open_dialog 711 "Quibbet - 31 August 2013 version" about 1

# Quibstart from a bundle whose program folder holds this tutor: restores it.
B="$C/Bundle2"; P="$B/Contents/Resources/drive_c/Program Files/Quibbet"
rm -rf "$B"; mkdir -p "$P"; cp "$SVC_WIN/Quibstart.exe" "$B/"; cp "$SVC_WIN/Quibbet.exe" "$P/"
(cd "$B" && timeout 60 wine Quibstart.exe >/dev/null 2>&1)
(cd "$B" && timeout 60 wine Quibstart.exe >/dev/null 2>&1)
sleep 1
[ "$(svc_drv classinfo Quibbet32rmx)" = "1 normal" ] && svc_ok "Quibstart twice: one tutor, shown normally" \
  || svc_fail "after Quibstart: $(svc_drv classinfo Quibbet32rmx)"

timeout 30 wine "$SVC_WIN/qbsvcdriver.exe" command Quibbet32rmx 109 >/dev/null 2>&1
svc_wait_pid "$TUTOR" 30 || svc_fail "tutor did not end"

# A score file as the argument: only the score viewer.
(cd "$APP" && exec wine Quibbet.exe 'C:\qbapp\QB\Score.qb') >/dev/null 2>&1 &
VIEWER=$!; SVC_PIDS+=("$VIEWER")
if svc_drv wait "Scores on Score.qb file" 30 >/dev/null; then
  t=$(svc_drv text "Scores on Score.qb file" 200)
  case "$t" in "Green Anna: AEM9"*"Blue Tom: GHC3"*) svc_ok "score viewer shows the file";; *) svc_fail "viewer text: [$t]";; esac
  [ "$(svc_drv classinfo Quibbet32rmx)" = "0" ] && svc_ok "no tutor window in viewer mode" || svc_fail "tutor window in viewer mode"
  svc_shot tutor-view2 0.3
  svc_drv click "Scores on Score.qb file" 2
  svc_wait_pid "$VIEWER" 20 && svc_ok "viewer ends with its dialog" || svc_fail "viewer still running"
else
  svc_fail "no score viewer"
fi
svc_end
