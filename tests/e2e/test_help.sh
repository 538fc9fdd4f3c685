#!/usr/bin/env bash
# The tutor's Help menu under Wine: F1 writes the help document and its pictures into the Docs
# folder and asks the shell to open it (rewriting it when missing or older than the program);
# a failed open gives a message; the news window shows its text and opens a clicked address;
# the supplements dialog lists editions and items, opens the web copy or the local copy, and
# copies every item from the maker's site (a local HTTP server).
# The shell's handlers for .htm files and web addresses are replaced for the test by
# `qbdriver record`, which notes each address it is asked to open; they are put back at the end.
source "$(dirname "$0")/lib/harness.sh"
e2e_setup

CLASS=Quibbet32rmx
APP=$E2E_DIR/help
e2e_install "$APP" "$E2E_WIN/Quibbet.exe"
QB=$APP/QB
DOCS=$QB/Docs
mkdir -p "$QB"
printf '[Quibbet]\r\nFirst=Anna\r\nLast=Green\r\nPlace=Boston\r\nLevel=5\r\nTouch=0\r\nMaxTouches=0\r\n' >"$QB/QB.ini"
winpath() { echo "Z:$(tr / '\\' <<<"$1")"; }
SVC="$E2E_WIN/qbsvcdriver.exe"
svc() { e2e_timeout 40 wine "$SVC" "$@" 2>>"$E2E_LOG" | tr -d '\r'; return "${PIPESTATUS[0]}"; }

# ---------------------------------------------------------------- stand-in shell handlers
REC=$E2E_DIR/help-opened.txt
: >"$REC"
SAVED=$E2E_DIR/help-handlers
rm -rf "$SAVED"; mkdir -p "$SAVED"
HANDLER_KEYS=(.htm htmlfile http https)
for k in "${HANDLER_KEYS[@]}"; do
  e2e_timeout 30 wine reg export "HKCR\\$k" "$(winpath "$SAVED/$k.reg")" /y >/dev/null 2>&1 || true
done
restore_handlers() {
  local k
  for k in "${HANDLER_KEYS[@]}"; do
    e2e_timeout 30 wine reg delete "HKCR\\$k" /f >/dev/null 2>&1
    [ -s "$SAVED/$k.reg" ] && e2e_timeout 30 wine reg import "$(winpath "$SAVED/$k.reg")" >/dev/null 2>&1
  done
}
trap 'restore_handlers; e2e_cleanup' EXIT
RECORD="\"$(winpath "$E2E_WIN/qbdriver.exe")\" record \"$(winpath "$REC")\" \"%1\""
e2e_timeout 30 wine reg add 'HKCR\.htm' /ve /d htmlfile /f >/dev/null 2>&1
for k in htmlfile http https; do
  e2e_timeout 30 wine reg delete "HKCR\\$k\\shell\\open\\ddeexec" /f >/dev/null 2>&1
  e2e_timeout 30 wine reg add "HKCR\\$k\\shell\\open\\command" /ve /d "$RECORD" /f >/dev/null 2>&1
done

# Waits until the record holds a line matching a pattern (grep -E).
opened() {
  local i
  for i in $(seq 1 100); do
    tr -d '\r' <"$REC" | grep -Eq "$1" && return 0
    sleep 0.2
  done
  return 1
}
no_message_box() { ! svc msgbox Quibbet 1 >/dev/null; }
# Screenshot of the whole screen through ImageMagick's import, which also catches the dialogs.
help_shot() { e2e_timeout 30 import -display "$DISPLAY" -window root "$E2E_SHOTS/$1.png"; }

# ---------------------------------------------------------------- the maker's site
SITE=$E2E_DIR/help-site
rm -rf "$SITE"; mkdir -p "$SITE/qb/docs"
PORT=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()')
/usr/bin/python3 -m http.server "$PORT" --bind 127.0.0.1 --directory "$SITE" >/dev/null 2>&1 &
E2E_PIDS+=($!)
for _ in $(seq 1 50); do
  /usr/bin/python3 -c "import socket; socket.create_connection(('127.0.0.1',$PORT),1)" 2>/dev/null && break
  sleep 0.2
done
export QB_MAKER_SITE="http://127.0.0.1:$PORT"

e2e_start "$APP" Quibbet.exe start C
PID=$E2E_LAST_PID
e2e_check "tutor window appears" e2e_wait_window $CLASS 60000
sleep 2

# ---------------------------------------------------------------- F1: help written and opened
# (later calls send its command, 701, straight to the window)
# The files are all written before the shell is asked to open the page.
e2e_key F1
e2e_check "the shell was asked to open Help.htm in the Docs folder" opened 'QB\\Docs\\Help\.htm$'
e2e_check "Help.htm written into the Docs folder" test -s "$DOCS/Help.htm"
missing=
for p in V1 V2 V3 V4 V5 V6 QB L1 IG ID IR II; do
  head -c 4 "$DOCS/$p.gif" 2>/dev/null | grep -q GIF8 || missing+=" $p"
done
e2e_expect_eq "the twelve pictures written as GIF files" "$missing" ""
broken=
for ref in $(grep -oE '(src|href)="[^"#][^"]*"' "$DOCS/Help.htm" | sed -E 's/^[a-z]+="//; s/"$//' | grep -v '^https\?:'); do
  [ -f "$DOCS/$ref" ] || broken+=" $ref"
done
e2e_expect_eq "every file the help refers to is in the Docs folder" "$broken" ""
cmp -s "$DOCS/Help.htm" "$E2E_ROOT/resources/help/help.htm"
e2e_check "Help.htm is the embedded document" test $? -eq 0
e2e_check "no message box after F1" no_message_box
help_shot help_f1 >/dev/null

# Deleted files are written again; a page newer than the program is kept, an older one replaced.
rm -f "$DOCS/Help.htm" "$DOCS/V3.gif"
: >"$REC"
e2e_driver command $CLASS 701 >/dev/null
opened 'Help\.htm'
e2e_check "deleted Help.htm and picture written again" test -s "$DOCS/Help.htm" -a -s "$DOCS/V3.gif"
echo '<!-- qb-test-marker -->' >>"$DOCS/Help.htm"
touch -d '+1 hour' "$DOCS/Help.htm"
: >"$REC"
e2e_driver command $CLASS 701 >/dev/null
opened 'Help\.htm'
e2e_check "a page newer than the program is left alone" grep -q 'qb-test-marker' "$DOCS/Help.htm"
touch -d '2001-01-01' "$DOCS/Help.htm"
: >"$REC"
e2e_driver command $CLASS 701 >/dev/null
opened 'Help\.htm'
e2e_check "a page older than the program is written again" bash -c "! grep -q qb-test-marker '$DOCS/Help.htm'"

# No handler for .htm files: a clear message instead of silence or a crash.
e2e_timeout 30 wine reg add 'HKCR\.htm' /ve /d qbnosuchtype /f >/dev/null 2>&1
e2e_driver command $CLASS 701 >/dev/null
msg=$(svc msgbox Quibbet 20)
e2e_check "an unopenable help file gives a message" grep -q "couldn't open the help file" <<<"$msg"
help_shot help_nohandler >/dev/null
svc answer Quibbet 1 >/dev/null
svc gone Quibbet 10 >/dev/null
e2e_timeout 30 wine reg add 'HKCR\.htm' /ve /d htmlfile /f >/dev/null 2>&1
e2e_expect_eq "the tutor is still running" "$(e2e_driver count $CLASS)" "1"

# ---------------------------------------------------------------- Help menu web addresses
: >"$REC"
for c in 713 702 707; do e2e_driver command $CLASS $c >/dev/null; done
e2e_check "Help (from Web) opens the web help" opened "^$QB_MAKER_SITE/qb/docs/help\.htm$"
e2e_check "Mac help opens its page" opened "^$QB_MAKER_SITE/qb/mac\.htm$"
e2e_check "Virtubet opens its page" opened "^$QB_MAKER_SITE/vb$"

# ---------------------------------------------------------------- news
e2e_driver command $CLASS 704 >/dev/null
if svc wait "Quibbet News" 20 >/dev/null; then
  e2e_check "news dialog opens" true
  sleep 0.5
  news=$(svc text "Quibbet News" 555)
  e2e_check "news window shows the news text" grep -q "QUIBBET NEWS (newest first)" <<<"$news"
  e2e_check "news text holds web addresses" grep -q "https://www.quibbet.net/download and run" <<<"$news"
  read -r ww wh < <(e2e_driver rect '#32770' | awk '/^window/{print $4-$2, $5-$3}')
  read -r _ al at ar ab < <(e2e_driver rect '#32770' | grep '^workarea')
  e2e_expect_eq "news window is 70 % of the work area" "$ww $wh" "$(((ar - al) * 7 / 10)) $(((ab - at) * 7 / 10))"
  help_shot help_news >/dev/null
  # Pointer onto an address in brackets, then a click: the address (cut before ")") is opened.
  # The address may lie below the first screenful: charpos scrolls its line to the top first
  # (so the line under the pointer counts from the first visible line).
  if pos=$(e2e_driver charpos '#32770' 555 'https://www.quibbet.net/qb/mac.htm'); then
    read -r px py <<<"$pos"
    sleep 0.5
    : >"$REC"
    e2e_timeout 10 xdotool mousemove $((px + 12)) $((py + 4)) >/dev/null
    sleep 0.3
    e2e_timeout 10 xdotool mousemove $((px + 14)) $((py + 5)) click 1 >/dev/null
    e2e_check "clicking an address opens it" opened '^https://www\.quibbet\.net/qb/mac\.htm$'
  else
    e2e_check "address found on screen ($pos)" false
  fi
  e2e_timeout 10 xdotool mousemove 1 1 >/dev/null
  e2e_driver childpost '#32770' 555 0x100 0x1B >/dev/null  # Esc in the news text
  e2e_check "Esc closes the news window" svc gone "Quibbet News" 10
else
  e2e_check "news dialog opens" false
fi

# ---------------------------------------------------------------- supplements
SUP="Supplementary Materials"
e2e_driver command $CLASS 703 >/dev/null
if svc wait "$SUP" 20 >/dev/null; then
  e2e_check "supplements dialog opens" true
  sleep 0.5
  e2e_expect_eq "editions listed, the second edition chosen" "$(svc text "$SUP" 170)" \
    "$(printf 'Deduxa, second edition (2010)\nDeduxa, first edition (2002)\n(selected 0)')"
  items=$(svc text "$SUP" 171)
  e2e_expect_eq "second edition: 23 items" "$(grep -c . <<<"$items")" "24"
  e2e_expect_eq "items in number order, none selected" \
    "$(sed -n '1p;8p;21p;24p' <<<"$items" | tr '\n' '|')" \
    "Teacher manual (with answers to book problems)|Chap 1 slides - Introduction|Chap 15 slides - Metalogic|(selected -1)|"
  help_shot help_supplements >/dev/null
  svc select "$SUP" 170 1 >/dev/null
  sleep 0.5
  items=$(svc text "$SUP" 171)
  e2e_expect_eq "first edition: its own 19 items" \
    "$(grep -c . <<<"$items") $(sed -n '8p;19p' <<<"$items" | tr '\n' '|')" \
    "20 Chap 1 slides - Introduction|Chap 14 slides - Fallacies and argumentation|"
  svc select "$SUP" 170 0 >/dev/null
  sleep 0.5

  # Open with nothing highlighted: the message.
  e2e_driver command '#32770' 1 >/dev/null  # OK (Enter)
  msg=$(svc msgbox Quibbet 10)
  e2e_expect_eq "nothing highlighted: message" "$msg" "Highlight the exercise set you want to do."
  svc answer Quibbet 1 >/dev/null
  svc gone Quibbet 10 >/dev/null

  # Chap 1 slides: no local copy, so the web copy; with a local copy, the redirect page.
  : >"$REC"
  svc select "$SUP" 171 7 >/dev/null
  sleep 0.3
  e2e_driver command '#32770' 171 2 >/dev/null  # double click (LBN_DBLCLK)
  e2e_check "an item not on the computer opens from the web" opened "^$QB_MAKER_SITE/qb/docs/ch01\.pdf$"
  mkdir -p "$DOCS"; printf '%%PDF-1.4 local copy\n' >"$DOCS/ch01.pdf"
  : >"$REC"
  e2e_driver command '#32770' 1 >/dev/null
  e2e_check "a local item opens through Temp.htm" opened 'Docs\\Temp\.htm'
  e2e_check "Temp.htm sends the browser to the local file" \
    grep -q 'http-equiv="refresh" content="0;url=ch01.pdf"' "$DOCS/Temp.htm"

  # Copy all items: one missing on the site fails (an older copy stays as it was), then all.
  pad=$(printf '%0200d' 0)
  for f in manual2 pretest quizzes ch01 ch02 ch03 ch04 ch05 ch06 ch07 ch08 ch09 ch10 ch11 ch12 ch13 ch15 ch17 ch18; do
    printf '%%PDF-1.4 %s %s\n' "$f" "$pad" >"$SITE/qb/docs/$f.pdf"
  done
  for f in pretest.htm star.htm gear.htm; do printf '<html>%s %s</html>\n' "$f" "$pad" >"$SITE/qb/docs/$f"; done
  printf '%%PDF-1.4 older flashcards\n' >"$DOCS/flashcards.pdf"
  # The dialog's caption reports the copying (and stays so): the dialog is found by it.
  svc click "$SUP" 100 >/dev/null
  SUP="Some files did not copy."
  e2e_check "one item missing on the site: some files did not copy" \
    e2e_driver waitcaption '#32770' "$SUP" 60000
  e2e_check "the other items are on the computer" test -s "$DOCS/manual2.pdf" -a -s "$DOCS/ch18.pdf" -a -s "$DOCS/gear.htm"
  e2e_check "copied items are the site's files" cmp -s "$DOCS/ch07.pdf" "$SITE/qb/docs/ch07.pdf"
  e2e_check "a failed download keeps the older copy" grep -q 'older flashcards' "$DOCS/flashcards.pdf"
  e2e_check "no partial files left" bash -c "! ls '$DOCS' | grep -q '\.part$\|\.new~$'"
  printf '%%PDF-1.4 flashcards %s\n' "$pad" >"$SITE/qb/docs/flashcards.pdf"
  svc click "$SUP" 100 >/dev/null
  SUP="All files copied successfully!"
  e2e_check "all items on the site: all files copied" \
    e2e_driver waitcaption '#32770' "$SUP" 60000
  e2e_check "the newer copy replaced the older one" cmp -s "$DOCS/flashcards.pdf" "$SITE/qb/docs/flashcards.pdf"
  help_shot help_supplements_copied >/dev/null

  : >"$REC"
  svc click "$SUP" 110 >/dev/null
  e2e_check "web browser button opens the supplements page" opened "^$QB_MAKER_SITE/qb/index\.htm#S$"
  svc click "$SUP" 2 >/dev/null
  e2e_check "Close closes the supplements dialog" svc gone "$SUP" 10
else
  e2e_check "supplements dialog opens" false
fi

e2e_expect_eq "the tutor is still running at the end" "$(e2e_driver count $CLASS)" "1"
e2e_driver command $CLASS 109 >/dev/null
e2e_check "tutor ends" e2e_wait_exit "$PID" 30
e2e_finish
