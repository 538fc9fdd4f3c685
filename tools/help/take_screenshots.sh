#!/usr/bin/env bash
# Takes the two screenshots of the help document from the real tutor under Wine and Xvfb (the
# e2e harness): QB.png (a typed answer in set C) and L1.png (the same with the onscreen
# keyboard), into resources/help/shots; then draws every help picture (make_pictures.py).
# Needs `make win` first.   bash tools/help/take_screenshots.sh
set -uo pipefail
export E2E_SCREEN=${E2E_SCREEN:-1000x700x24}
source "$(dirname "$0")/../../tests/e2e/lib/harness.sh"
e2e_setup
SHOTS=$E2E_ROOT/resources/help/shots
mkdir -p "$SHOTS"
CLASS=Quibbet32rmx
APP=$E2E_DIR/helpshots
e2e_install "$APP" "$E2E_WIN/Quibbet.exe"
mkdir -p "$APP/QB"
printf '[Quibbet]\r\nFirst=Anna\r\nLast=Green\r\nPlace=Boston\r\nLevel=5\r\nBalloons=0\r\n' >"$APP/QB/QB.ini"

e2e_start "$APP" Quibbet.exe start C
e2e_wait_window $CLASS 60000 || { echo "no tutor window"; exit 1; }
sleep 3

# The tutor's window only, cut from a screenshot of the whole screen.
window_shot() {
  local shot l t r b
  shot=$(e2e_screenshot "helpshot_$1") || exit 1
  read -r _ l t r b < <(e2e_driver rect $CLASS | grep '^window')
  # Without a window manager the caption bar stays black: trimmed away with the frame.
  convert "$shot" -crop "$((r - l))x$((b - t))+$l+$t" +repage -bordercolor black -border 1 -fuzz 5% -trim +repage \
    "$SHOTS/$1.png"
  echo "$SHOTS/$1.png"
}

e2e_driver command $CLASS 405 >/dev/null  # Type the answer
sleep 1
e2e_key space
sleep 2
e2e_driver command $CLASS 901 >/dev/null  # GETANS writes the right answer
sleep 2
window_shot QB
e2e_key space
sleep 2
e2e_driver command $CLASS 315 >/dev/null
sleep 2
window_shot L1
e2e_driver command $CLASS 315 >/dev/null
e2e_driver command $CLASS 109 >/dev/null
sleep 2
/usr/bin/python3 "$E2E_ROOT/tools/help/make_pictures.py"
