#!/usr/bin/env bash
# The release files under Wine: the setup installed silently for the user (programs, Start-menu
# shortcuts, file types, the entry in the list of installed programs), the tutor started from its
# shortcut's target, the update check taking a locally served setup and ending with the new copy
# running as "start 0", the uninstaller leaving nothing of its own but the student's scores, and
# the lab package installed and removed with msiexec.
source "$(dirname "$0")/lib/harness.sh"
e2e_setup
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY no_proxy NO_PROXY

DIST=$E2E_BUILD/dist
if [ ! -f "$DIST/qbsetup.exe" ] || [ ! -f "$DIST/Quibbet.msi" ]; then
  bash "$E2E_ROOT/packaging/build-dist.sh" >>"$E2E_LOG" 2>&1 || { e2e_log "make dist failed"; exit 1; }
fi
CLASS=Quibbet32rmx
C=$WINEPREFIX/drive_c
WUSER=$(whoami)
INST=$C/users/$WUSER/AppData/Local/Programs/Quibbet
MENU=$C/users/$WUSER/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Quibbet
UNINSTALL_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quibbet'
svcdrv() { e2e_timeout 90 wine "$E2E_WIN/qbsvcdriver.exe" "$@" 2>>"$E2E_LOG" | tr -d '\r'; }
regval() { e2e_timeout 30 wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }
regdefault() { e2e_timeout 30 wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/^ *(Default) *REG_[A-Z_]* *//p'; }
# Target path written in a shortcut file (its link information holds the local path).
lnk_target() { /usr/bin/python3 -c 'import re,sys; d=open(sys.argv[1],"rb").read(); m=re.findall(rb"[A-Za-z]:\\[\x20-\x7e]*?\.exe", d); print(m[0].decode() if m else "")' "$1"; }
unix_path() { e2e_timeout 30 winepath -u "$1" 2>/dev/null | tr -d '\r'; }

rm -rf "$INST" "$MENU"

# Silent install for this user.
e2e_check "setup /S ends" e2e_timeout 180 wine "$DIST/qbsetup.exe" /S
e2e_check "programs installed" test -f "$INST/Quibbet.exe" -a -f "$INST/Tallybet.exe" -a -f "$INST/Uninstall.exe"
e2e_check "Start-menu shortcuts" test -f "$MENU/Quibbet.lnk" -a -f "$MENU/Tallybet.lnk" -a -f "$MENU/Uninstall Quibbet.lnk"
e2e_expect_eq ".qb type" "$(regdefault 'HKCU\Software\Classes\.qb')" "QuibbetScoreFile"
e2e_expect_eq ".qbo type" "$(regdefault 'HKCU\Software\Classes\.qbo')" "QuibbetScoreData"
WIN_INST='C:\users\'"$WUSER"'\AppData\Local\Programs\Quibbet'
e2e_expect_eq "score files open in the tutor" "$(regdefault 'HKCU\Software\Classes\QuibbetScoreFile\shell\open\command')" \
  "\"$WIN_INST\\Quibbet.exe\" \"%1\""
e2e_expect_eq "listed among installed programs" "$(regval "$UNINSTALL_KEY" DisplayName)" "Quibbet and Tallybet"
e2e_expect_eq "listed version" "$(regval "$UNINSTALL_KEY" DisplayVersion)" "$("$E2E_ROOT/tools/version.sh" text)"

# The tutor started from the Start-menu shortcut's target, as a returning student.
TARGET=$(lnk_target "$MENU/Quibbet.lnk")
e2e_expect_eq "shortcut target" "$TARGET" "$WIN_INST\\Quibbet.exe"
TARGET_DIR=$(dirname "$(unix_path "$TARGET")")
e2e_student_ini "$TARGET_DIR"
printf 'Autocheck=3\r\n' >>"$TARGET_DIR/QB/QB.ini"
e2e_start "$TARGET_DIR" Quibbet.exe
e2e_check "installed tutor shows its window" e2e_wait_window $CLASS 60000
e2e_check "start dialog answered" e2e_answer_start
e2e_screenshot release-installed-tutor >/dev/null
e2e_driver close $CLASS >/dev/null
e2e_check "installed tutor ends" e2e_wait_exit "$E2E_LAST_PID" 30

# Update: an older copy (the test build stands in for it) checks at start, is offered the
# served release, downloads and verifies it and starts the setup, which replaces the copy and
# starts the tutor again with "start 0".
SITE=$E2E_DIR/release-site
rm -rf "$SITE"; mkdir -p "$SITE/qb"
cp "$DIST/qbsetup.exe" "$DIST/qbsetup.sha256" "$SITE/qb/"
printf '20991231' >"$SITE/qb/qbver.txt"
PORT=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()')
/usr/bin/python3 -m http.server "$PORT" --bind 127.0.0.1 --directory "$SITE" >/dev/null 2>&1 &
E2E_PIDS+=("$!")
for i in $(seq 1 50); do
  /usr/bin/python3 -c "import socket; socket.create_connection(('127.0.0.1',$PORT),1)" 2>/dev/null && break
  sleep 0.1
done
cp "$E2E_WIN/QuibbetTest.exe" "$INST/Quibbet.exe"
e2e_student_ini "$INST"
printf 'Autocheck=1\r\nCheckcount=1\r\nDelSetup=1\r\n' >>"$INST/QB/QB.ini"
export QB_UPDATE_SITE="http://127.0.0.1:$PORT/qb"
e2e_start "$INST" Quibbet.exe
OLD=$E2E_LAST_PID
e2e_check "old copy shows its window" e2e_wait_window $CLASS 60000
e2e_answer_start >/dev/null 2>&1 || true
OFFER=$(svcdrv msgbox Quibbet 60 || true)
e2e_expect_eq "newer version offered" "$OFFER" \
  "http://127.0.0.1:$PORT/qb has a newer version of Quibbet. Do you want to update Quibbet right now?"
svcdrv answer Quibbet 6 >/dev/null || true
e2e_check "old copy ends for the update" e2e_wait_exit "$OLD" 60
unset QB_UPDATE_SITE
updated=0
for i in $(seq 1 120); do
  if cmp -s "$INST/Quibbet.exe" "$E2E_WIN/Quibbet.exe" && [ "$(e2e_ini_value "$INST/QB/QB.ini" Parms)" = "start 0" ]; then
    updated=1; break
  fi
  sleep 0.5
done
e2e_check "setup replaced the copy with the release" test "$updated" = 1
e2e_check "updated tutor running" e2e_wait_window $CLASS 60000
e2e_expect_eq "restarted with start 0" "$(e2e_ini_value "$INST/QB/QB.ini" Parms)" "start 0"
e2e_screenshot release-updated-tutor >/dev/null
e2e_driver close $CLASS >/dev/null
e2e_driver gone $CLASS 30000 >/dev/null || true

# Uninstall: everything the setup put there goes; the student's scores stay.
printf 'a score line\r\n' >>"$INST/QB/Score.qb"
e2e_timeout 120 wine "$INST/Uninstall.exe" /S >>"$E2E_LOG" 2>&1
for i in $(seq 1 120); do [ -f "$INST/Uninstall.exe" ] || break; sleep 0.5; done
e2e_check "programs removed" test ! -e "$INST/Quibbet.exe" -a ! -e "$INST/Tallybet.exe" -a ! -e "$INST/Uninstall.exe"
e2e_check "shortcuts removed" test ! -e "$MENU"
e2e_check "scores kept" grep -q 'a score line' "$INST/QB/Score.qb"
e2e_expect_eq "only the data folder left" "$(ls "$INST")" "QB"
e2e_expect_eq "file type removed" "$(regdefault 'HKCU\Software\Classes\.qb')" ""
e2e_expect_eq "uninstall entry removed" "$(regval "$UNINSTALL_KEY" DisplayName)" ""
rm -rf "$INST"

# Lab package: per machine, silent in and out.
PF=$C/Program\ Files/Quibbet
e2e_check "msiexec /i /qn" e2e_timeout 180 wine msiexec /i "$DIST/Quibbet.msi" /qn
e2e_check "lab programs installed" test -f "$PF/Quibbet.exe" -a -f "$PF/Tallybet.exe"
e2e_expect_eq "lab file type" "$(regdefault 'HKLM\Software\Classes\QuibbetScoreData\shell\open\command')" \
  '"C:\Program Files\Quibbet\Tallybet.exe" "%1"'
e2e_check "msiexec /x /qn" e2e_timeout 180 wine msiexec /x "$DIST/Quibbet.msi" /qn
e2e_check "lab programs removed" test ! -e "$PF/Quibbet.exe" -a ! -e "$PF/Tallybet.exe"
e2e_expect_eq "lab file type removed" "$(regdefault 'HKLM\Software\Classes\.qbo')" ""

e2e_finish
