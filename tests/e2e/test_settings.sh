#!/usr/bin/env bash
# Settings dialogs of the tutor (test variant, fixture sets A, B, C, F) under Wine: colours,
# quotes, sound effects, the font chooser, exercise sets and demo mode, each opened, changed,
# cancelled and confirmed; the QB.ini keys, menu texts and screen colours they leave; the
# volume commands; the values read back at the next start. Screenshots of every dialog stay in
# build/e2e/shots/settings_*.png.
source "$(dirname "$0")/lib/harness.sh"
e2e_setup

APP=$E2E_DIR/settings
e2e_install "$APP" "$E2E_WIN/QuibbetTest.exe"
mkdir -p "$APP/QB"
INI=$APP/QB/QB.ini
printf '[Quibbet]\r\nFirst=Anna\r\nLast=Green\r\nPlace=Boston\r\nLevel=5\r\nTouch=0\r\nMaxTouches=0\r\nBalloons=0\r\n' >"$INI"
CLASS=Quibbet32rmx
DLG='#32770'

# Some builds greet a known student with the start dialog: answer YES.
pass_start_dialog() {
  local i
  for i in $(seq 1 20); do
    if e2e_driver text "$DLG" 101 2>/dev/null | grep -q 'YES'; then
      e2e_driver click "$DLG" 101 >/dev/null
      sleep 1
      return 0
    fi
    sleep 0.2
  done
  return 0
}

start_tutor() {
  e2e_start "$APP" QuibbetTest.exe start A
  PID=$E2E_LAST_PID
  e2e_check "main window appears" e2e_wait_window $CLASS 60000
  pass_start_dialog
  e2e_driver move $CLASS 0 0 900 640 >/dev/null
  sleep 2
}

# Wait until a dialog whose caption begins with $1 shows (bounded).
wait_dialog() { e2e_driver wait "$DLG@$1" "${2:-15000}" >/dev/null; }
dialog_gone() {
  local i
  for i in $(seq 1 50); do
    e2e_driver caption "$DLG@$1" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  return 1
}
menu_text() { e2e_driver menutext $CLASS "$1"; }
# A push button pressed (its command to the dialog); radio buttons and check boxes are clicked.
press() { e2e_driver command "$1" "$2" >/dev/null; }
ini() { e2e_ini_value "$INI" "$1"; }

# Colour of one pixel of a window's client area in a fresh screenshot: "R,G,B".
client_pixel() {
  local spec=$1 x=$2 y=$3 shot=$4 ox oy
  read -r _ ox oy < <(e2e_driver rect "$spec" | grep '^clientorigin')
  e2e_screenshot "$shot" >/dev/null || return 1
  convert "$E2E_SHOTS/$shot.png" -format '%[fx:int(255*p{'$((ox + x))','$((oy + y))'}.r)],%[fx:int(255*p{'$((ox + x))','$((oy + y))'}.g)],%[fx:int(255*p{'$((ox + x))','$((oy + y))'}.b)]' info:
}
# A point of the text area away from the text: near the right edge, a third down.
screen_pixel() {
  local cw ch
  read -r _ cw ch < <(e2e_driver rect $CLASS | grep '^client ')
  client_pixel $CLASS $((cw - 4)) $((ch / 3)) "$1"
}
# Crop of the main window's client area from a screenshot (for comparing the page's look).
main_crop() {
  local ox oy cw ch
  read -r _ ox oy < <(e2e_driver rect $CLASS | grep '^clientorigin')
  read -r _ cw ch < <(e2e_driver rect $CLASS | grep '^client ')
  e2e_screenshot "$1" >/dev/null
  convert "$E2E_SHOTS/$1.png" -crop "$((cw))x$((ch / 2))+$ox+$oy" +repage "$E2E_DIR/$1.crop.png"
  echo "$E2E_DIR/$1.crop.png"
}
# Screen colour, waiting (bounded) for the expected one: the window repaints after the dialog.
screen_pixel_becomes() {
  local want=$1 name=$2 got i
  for i in $(seq 1 10); do
    got=$(screen_pixel "$name")
    [ "$got" = "$want" ] && break
    sleep 0.5
  done
  echo "$got"
}
# A QB.ini value, waiting (bounded) until it is the expected one.
ini_becomes() {
  local key=$1 want=$2 got i
  for i in $(seq 1 25); do
    got=$(ini "$key")
    [ "$got" = "$want" ] && break
    sleep 0.2
  done
  echo "$got"
}
same_image() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1)" = "0" ]; }

start_tutor

# ---------------------------------------------------------------- menu texts at start
e2e_expect_eq "color item at start" "$(menu_text 311)" "&Color: Pastel Aqua/Rose..."
e2e_expect_eq "quotes item at start" "$(menu_text 312)" "&Quotes: Fancy..."
e2e_expect_eq "sound item at start" "$(menu_text 305)" "Sound &Effects: off off off..."
e2e_expect_eq "font item at start" "$(menu_text 310)" "&Font: Bitstream Vera Serif..."
e2e_expect_eq "pastel aqua screen at start" "$(screen_pixel settings_start)" "205,255,255"

# ---------------------------------------------------------------- colours
e2e_driver command $CLASS 311 >/dev/null
e2e_check "Colors opens with the previous scheme in its caption" wait_dialog "Color (previously Aqua/Rose)"
e2e_expect_eq "current scheme ticked" "$(e2e_driver checked "$DLG@Color" 101)" "1"
e2e_expect_eq "current saturation ticked" "$(e2e_driver checked "$DLG@Color" 201)" "1"
e2e_screenshot settings_colors >/dev/null
# Placed by the common rule: centred on the main window.
centre() { e2e_driver rect "$1" | awk '/^window/ {print int(($2 + $4) / 2) " " int(($3 + $5) / 2)}'; }
read -r mx my < <(centre $CLASS)
read -r dx dy < <(centre "$DLG@Color")
e2e_check "Colors centred on the main window ($mx,$my / $dx,$dy)" \
  test $(( (mx - dx) * (mx - dx) <= 4 && (my - dy) * (my - dy) <= 4 )) = 1
e2e_driver click "$DLG@Color" 103 >/dev/null   # Blue/Cream
e2e_driver click "$DLG@Color" 107 >/dev/null   # Gray/White
e2e_driver click "$DLG@Color" 203 >/dev/null   # Deep
sleep 1
e2e_expect_eq "live preview: deep gray screen" "$(screen_pixel settings_colors_preview)" "145,145,145"
e2e_expect_eq "live preview: the dialog in the dialog colour" "$(client_pixel "$DLG@Color" 3 3 settings_colors_preview2)" "255,255,255"
press "$DLG@Color" 2
e2e_check "Cancel closes Colors" dialog_gone "Color"
sleep 1
e2e_expect_eq "Cancel restores pastel aqua" "$(screen_pixel_becomes 205,255,255 settings_colors_cancel)" "205,255,255"
e2e_expect_eq "Cancel writes no Color" "$(ini Color)" ""
e2e_driver command $CLASS 311 >/dev/null
wait_dialog "Color (previously"
e2e_driver click "$DLG@Color" 105 >/dev/null   # Lime/Magenta
e2e_driver click "$DLG@Color" 202 >/dev/null   # Moderate
sleep 1
e2e_expect_eq "dialog repainted in moderate magenta" "$(client_pixel "$DLG@Color" 3 3 settings_colors_lime)" "255,185,255"
press "$DLG@Color" 1
e2e_check "OK closes Colors" dialog_gone "Color"
sleep 1
e2e_expect_eq "OK keeps moderate lime" "$(screen_pixel_becomes 185,255,185 settings_colors_ok)" "185,255,185"
e2e_expect_eq "Color written" "$(ini Color)" "5"
e2e_expect_eq "Saturation written" "$(ini Saturation)" "2"
e2e_expect_eq "color item renamed" "$(menu_text 311)" "&Color: Moderate Lime/Magenta..."

# ---------------------------------------------------------------- quotes
e2e_driver command $CLASS 312 >/dev/null
e2e_check "Quotes opens" wait_dialog "Quotes"
e2e_expect_eq "fancy ticked" "$(e2e_driver checked "$DLG@Quotes" 201)" "1"
e2e_screenshot settings_quotes >/dev/null
e2e_driver click "$DLG@Quotes" 200 >/dev/null
sleep 0.5
press "$DLG@Quotes" 2
e2e_check "Cancel closes Quotes" dialog_gone "Quotes"
e2e_expect_eq "Cancel writes no Quotes" "$(ini Quotes)" ""
e2e_expect_eq "quotes item unchanged" "$(menu_text 312)" "&Quotes: Fancy..."
e2e_driver command $CLASS 312 >/dev/null
wait_dialog "Quotes"
e2e_expect_eq "fancy again after Cancel" "$(e2e_driver checked "$DLG@Quotes" 201)" "1"
e2e_driver click "$DLG@Quotes" 200 >/dev/null
sleep 0.5
press "$DLG@Quotes" 1
dialog_gone "Quotes"
e2e_expect_eq "Quotes written" "$(ini Quotes)" "0"
e2e_expect_eq "quotes item renamed" "$(menu_text 312)" "&Quotes: Plain..."

# ---------------------------------------------------------------- sound effects (no sound device)
e2e_driver command $CLASS 305 >/dev/null
e2e_check "Sound dialog opens" wait_dialog "Sound Effects"
e2e_expect_eq "Wine layer: no volume buttons (Sounds2)" "$(e2e_driver text "$DLG@Sound" 3)" "no control"
e2e_screenshot settings_sounds2 >/dev/null
e2e_driver click "$DLG@Sound" 501 >/dev/null   # plays a sample effect
e2e_driver click "$DLG@Sound" 502 >/dev/null   # plays a sample tune
sleep 1
e2e_check "samples without a sound device: dialog still there" wait_dialog "Sound Effects" 3000
e2e_check "the tune was written to Temp.mid" test -s "$APP/QB/Temp.mid"
press "$DLG@Sound" 2
e2e_check "Cancel closes the sound dialog" dialog_gone "Sound Effects"
e2e_expect_eq "Cancel writes no Noisy" "$(ini Noisy)" ""
e2e_expect_eq "sound item unchanged" "$(menu_text 305)" "Sound &Effects: off off off..."
e2e_driver command $CLASS 305 >/dev/null
wait_dialog "Sound Effects"
e2e_expect_eq "error sounds unticked again" "$(e2e_driver checked "$DLG@Sound" 501)" "0"
e2e_driver click "$DLG@Sound" 501 >/dev/null
e2e_driver click "$DLG@Sound" 503 >/dev/null
sleep 0.5
# Alt+= typed in the dialog turns the volume up; the read-out is the dialog's caption.
e2e_key alt+equal
vol=""
for i in $(seq 1 25); do vol=$(e2e_driver caption "$DLG@Volume" 2>/dev/null) && break; sleep 0.2; done
case "$vol" in "Volume = "*) e2e_check "Alt+= in the sound dialog: $vol" true ;;
  *) e2e_check "Alt+= in the sound dialog shows the volume (got [$vol])" false ;; esac
press "$DLG@Volume" 1
dialog_gone "Volume"
e2e_expect_eq "Noisy written" "$(ini Noisy)" "1"
e2e_expect_eq "Music1 written" "$(ini Music1)" "0"
e2e_expect_eq "Music2 written" "$(ini Music2)" "1"
e2e_expect_eq "sound item renamed" "$(menu_text 305)" "Sound &Effects: on off on..."
# Volume commands on the main window (Alt+-, Alt+= forwarded; Ctrl + wheel).
# Waits until the main window's caption is a volume read-out other than $1; prints it.
next_volume() {
  local i c=""
  for i in $(seq 1 30); do
    c=$(e2e_driver caption $CLASS)
    [[ "$c" == "Volume = "* && "$c" != "$1" ]] && break
    sleep 0.2
  done
  echo "$c"
}
e2e_driver command $CLASS 777 >/dev/null
down=$(next_volume "")
e2e_driver command $CLASS 778 >/dev/null
up=$(next_volume "$down")
case "$down|$up" in "Volume = "*"|Volume = "*)
  e2e_check "volume down then up: [$down] [$up]" test "${down#Volume = }" -lt "${up#Volume = }" ;;
  *) e2e_check "volume commands show the volume (got [$down] [$up])" false ;; esac
e2e_driver post $CLASS 0x020A $((0xFF880008)) 0 >/dev/null   # Ctrl + wheel towards the user: down
e2e_expect_eq "Ctrl + wheel turns it down again" "$(next_volume "$up")" "$down"

# ---------------------------------------------------------------- font chooser
before=$(main_crop settings_font_before)
e2e_driver command $CLASS 310 >/dev/null
e2e_check "font chooser opens" wait_dialog "Font (previously Bitstream Vera Serif)"
FD="$DLG@Font (previously"
faces=$(e2e_driver comboitems "$FD" 1136)
e2e_check "face list without the program's own fonts" bash -c '! grep -q "^QB[09]" <<<"$1"' _ "$faces"
e2e_check "face list offers Bitstream Vera Serif" grep -qx "Bitstream Vera Serif" <<<"$faces"
e2e_expect_eq "current face selected" "$(e2e_driver combo "$FD" 1136 | cut -d'|' -f2)" "Bitstream Vera Serif"
e2e_screenshot settings_font >/dev/null
if ! grep -qx "Georgia" <<<"$faces"; then
  press "$FD" 2001
  e2e_check "Georgia missing: message box" wait_dialog "Quibbet"
  e2e_check "message names the face" grep -q "Sorry, font “Georgia” seems not to be installed on your computer." <<<"$(e2e_driver children "$DLG@Quibbet")"
  e2e_screenshot settings_font_missing >/dev/null
  press "$DLG@Quibbet" 1
  dialog_gone "Quibbet"
fi
other=$(grep -vx "Bitstream Vera Serif" <<<"$faces" | grep -E '^(DejaVu Sans|Tahoma|Liberation Sans|DejaVu Serif)$' | head -1)
[ -n "$other" ] || other=$(grep -vx "Bitstream Vera Serif" <<<"$faces" | head -1)
e2e_log "other face: $other"
e2e_driver comboselect "$FD" 1136 "$other" >/dev/null
sleep 1.5
e2e_expect_eq "picked face: style Regular" "$(e2e_driver combo "$FD" 1137 | cut -d'|' -f2)" "Regular"
preview=$(main_crop settings_font_preview)
e2e_check "live preview: the page is drawn in $other" bash -c '! [ "$(compare -metric AE "$1" "$2" null: 2>&1 | cut -d" " -f1)" = "0" ]' _ "$before" "$preview"
press "$FD" 2005   # Vera
sleep 1
e2e_expect_eq "Vera button selects the face" "$(e2e_driver combo "$FD" 1136 | cut -d'|' -f2)" "Bitstream Vera Serif"
e2e_driver comboselect "$FD" 1136 "$other" >/dev/null
sleep 1
press "$FD" 2
e2e_check "Cancel closes the font chooser" dialog_gone "Font (previously"
sleep 1
restored=""
for i in 1 2 3 4 5; do same_image "$before" "$(main_crop settings_font_cancel)" && { restored=1; break; }; sleep 0.5; done
e2e_check "Cancel restores the page's face" test -n "$restored"
e2e_expect_eq "Cancel writes no MainFont" "$(ini MainFont)" ""
e2e_driver command $CLASS 310 >/dev/null
wait_dialog "Font (previously"
e2e_driver comboselect "$FD" 1136 "$other" >/dev/null
sleep 1
press "$FD" 1
dialog_gone "Font (previously"
e2e_expect_eq "MainFont written" "$(ini_becomes MainFont "$other")" "$other"
e2e_expect_eq "font item renamed" "$(menu_text 310)" "&Font: $other..."

# ---------------------------------------------------------------- exercise sets (Alt+S)
e2e_key alt+s
e2e_check "Alt+S opens the set chooser" wait_dialog "Load new exercise set"
e2e_screenshot settings_sets >/dev/null
press "$DLG@Load new exercise set" 118   # R: not in the test variant
e2e_check "a set not carried gives a message" wait_dialog "Quibbet"
e2e_check "message names set R" grep -q "Exercise set R is not included in this copy of Quibbet." <<<"$(e2e_driver children "$DLG@Quibbet")"
e2e_screenshot settings_sets_missing >/dev/null
press "$DLG@Quibbet" 1
dialog_gone "Quibbet"
e2e_check "the set chooser stays open" wait_dialog "Load new exercise set" 3000
press "$DLG@Load new exercise set" 103   # C
e2e_check "a set button closes the chooser" dialog_gone "Load new exercise set"
cap=""
for i in $(seq 1 25); do cap=$(e2e_driver caption $CLASS); [[ "$cap" == *"Set C"* ]] && break; sleep 0.2; done
e2e_check "set C loaded: [$cap]" bash -c '[[ "$1" == *"Set C"* ]]' _ "$cap"

# ---------------------------------------------------------------- demo
e2e_driver command $CLASS 209 >/dev/null
e2e_check "Demo dialog opens" wait_dialog "Demo Mode"
e2e_expect_eq "speed 5 ticked" "$(e2e_driver checked "$DLG@Demo Mode" 105)" "1"
e2e_expect_eq "current exercise ticked" "$(e2e_driver checked "$DLG@Demo Mode" 201)" "1"
e2e_screenshot settings_demo >/dev/null
press "$DLG@Demo Mode" 2
dialog_gone "Demo Mode"
sleep 1
e2e_check "Cancel: no demo runs" bash -c '[[ "$1" != *"DEMO MODE"* ]]' _ "$(e2e_driver caption $CLASS)"
e2e_driver command $CLASS 209 >/dev/null
wait_dialog "Demo Mode"
e2e_driver click "$DLG@Demo Mode" 108 >/dev/null   # speed 8
e2e_driver click "$DLG@Demo Mode" 201 >/dev/null
press "$DLG@Demo Mode" 1
dialog_gone "Demo Mode"
cap=""
for i in $(seq 1 50); do cap=$(e2e_driver caption $CLASS); [[ "$cap" == " DEMO MODE: Set"* ]] && break; sleep 0.2; done
e2e_check "demo runs: [$cap]" bash -c '[[ "$1" == " DEMO MODE: Set"* ]]' _ "$cap"
sleep 2
e2e_screenshot settings_demo_running >/dev/null
e2e_key x   # a key stops it
stopped=""
for i in $(seq 1 50); do cap=$(e2e_driver caption $CLASS); [[ "$cap" != *"DEMO MODE"* ]] && { stopped=1; break; }; sleep 0.2; done
e2e_check "a key stops the demo: [$cap]" test -n "$stopped"

# Closing the window while the demo runs ends the demo and the program.
e2e_driver command $CLASS 209 >/dev/null
wait_dialog "Demo Mode"
e2e_driver click "$DLG@Demo Mode" 202 >/dev/null   # every exercise of the set
press "$DLG@Demo Mode" 1
dialog_gone "Demo Mode"
for i in $(seq 1 50); do cap=$(e2e_driver caption $CLASS); [[ "$cap" == " DEMO MODE: Set"* ]] && break; sleep 0.2; done
e2e_driver close $CLASS >/dev/null
e2e_check "closing the window during the demo ends the tutor" e2e_wait_exit "$PID" 30

# ---------------------------------------------------------------- read back at the next start
start_tutor
e2e_expect_eq "color item read back" "$(menu_text 311)" "&Color: Moderate Lime/Magenta..."
e2e_expect_eq "quotes item read back" "$(menu_text 312)" "&Quotes: Plain..."
e2e_expect_eq "sound item read back" "$(menu_text 305)" "Sound &Effects: on off on..."
e2e_expect_eq "moderate lime screen after restart" "$(screen_pixel settings_restart)" "185,255,185"
e2e_driver command $CLASS 109 >/dev/null
e2e_check "tutor ends again" e2e_wait_exit "$PID" 30

# The sound dialog of a real Windows ("Sounds", with the volume buttons) is never shown under
# Wine: its template is photographed from the program file.
e2e_driver resdialog "$(winepath -w "$APP/QuibbetTest.exe" 2>/dev/null)" SOUNDS 4000 >/dev/null &
DRV=$!
sleep 2.5
e2e_screenshot settings_sounds >/dev/null
wait "$DRV"

e2e_finish
