#!/usr/bin/env bash
# About boxes (links, hints in the caption), file types under the current user's classes, and
# the Mac launcher Quibstart started twice.
source "$(dirname "$0")/services/lib.sh"
svc_start

C="$WINEPREFIX/drive_c"
rm -rf "$C/pcB"; mkdir -p "$C/pcB"

A="Quibbet - 31 August 2013 version"
svc_host about 'C:\pcB'
svc_drv wait "$A" 15 >/dev/null && svc_ok "ABOUT2 caption" || svc_fail "no ABOUT2"
[ "$(svc_drv text "$A" 601)" = "https://www.quibbet.net/download" ] && svc_ok "download link" || svc_fail "601: $(svc_drv text "$A" 601)"
[ "$(svc_drv text "$A" 603)" = 'C:\pcB' ] && svc_ok "data folder link" || svc_fail "603: $(svc_drv text "$A" 603)"
svc_drv text "$A" 604 >/dev/null 2>&1 && svc_fail "ABOUT2 has 604" || svc_ok "ABOUT2 without 604/605"
svc_shot about2 0.3
svc_drv mouse "$A" 601
h=$(svc_drv wait "Go to Quibbet download page" 5 || true)
[ -n "$h" ] && svc_ok "hint of 601 while the mouse is over it" || svc_fail "no hint for 601"
svc_shot about2-hint 0.2
svc_drv focus "Go to Quibbet download page" 602
svc_drv wait "Open folder with the program" 5 >/dev/null && svc_ok "hint of 602 on focus" || svc_fail "no hint for 602"
svc_drv focus "Open folder with the program" 1
svc_drv wait "$A" 5 >/dev/null && svc_ok "caption back when OK has the focus" || svc_fail "caption not restored"
svc_drv click "$A" 1
svc_wait_pid "$SVC_LAST_PID" 20 || svc_fail "about did not close"

K="Quibbet Score Processor - 31 August 2013 version"
svc_host about 'C:\pcB' keeper
svc_drv wait "$K" 15 >/dev/null && svc_ok "ABOUT caption" || svc_fail "no ABOUT"
[ "$(svc_drv text "$K" 605)" = "https://dl.dropboxusercontent.com/s/quibbet/index.htm" ] && svc_ok "605 link" || svc_fail "605: $(svc_drv text "$K" 605)"
svc_shot about 0.3
svc_drv focus "$K" 604
svc_drv wait "Go to alternative Quibbet download page" 5 >/dev/null && svc_ok "hint of 604" || svc_fail "no hint for 604"
svc_drv click "Go to alternative Quibbet download page" 1
svc_wait_pid "$SVC_LAST_PID" 20 || svc_fail "ABOUT did not close"

# File types, registered for the current user.
svc_host register 'C:\pcB'
svc_wait_pid "$SVC_LAST_PID" 20 || svc_fail "register did not end"
svc_host register 'C:\pcB' keeper
svc_wait_pid "$SVC_LAST_PID" 20 || svc_fail "register (keeper) did not end"
q() { timeout 60 wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | awk -F'REG_SZ' 'NF>1{sub(/^[ \t]+/,"",$2); print $2}'; }
[ "$(q 'HKCU\Software\Classes\.qb')" = "QuibbetScoreFile" ] && svc_ok ".qb registered" || svc_fail ".qb: $(q 'HKCU\Software\Classes\.qb')"
[ "$(q 'HKCU\Software\Classes\.qbo')" = "QuibbetScoreData" ] && svc_ok ".qbo registered" || svc_fail ".qbo"
cmd=$(q 'HKCU\Software\Classes\QuibbetScoreData\shell\open\command')
case "$cmd" in '"'*'qbsvchost.exe" "%1"') svc_ok "open command";; *) svc_fail "open command: $cmd";; esac
icon=$(q 'HKCU\Software\Classes\QuibbetScoreFile\DefaultIcon')
case "$icon" in *'qbsvchost.exe,1') svc_ok "tutor icon";; *) svc_fail "icon: $icon";; esac

# Quibstart: started from the bundle root it starts the tutor; started again it restores it.
B="$C/Bundle"
P="$B/Contents/Resources/drive_c/Program Files/Quibbet"
rm -rf "$B"; mkdir -p "$P"
cp "$SVC_WIN/qbsvchost.exe" "$P/Quibbet.exe"
cp "$SVC_WIN/Quibstart.exe" "$B/Quibstart.exe"
(cd "$B" && timeout 60 wine Quibstart.exe >/dev/null 2>&1)
for i in $(seq 1 50); do [ "$(svc_drv classinfo Quibbet32rmx)" = "1 iconic" ] && break; sleep 0.2; done
[ "$(svc_drv classinfo Quibbet32rmx)" = "1 iconic" ] && svc_ok "tutor started (and minimised)" || svc_fail "first start: $(svc_drv classinfo Quibbet32rmx)"
(cd "$B" && timeout 60 wine Quibstart.exe >/dev/null 2>&1)
sleep 1
[ "$(svc_drv classinfo Quibbet32rmx)" = "1 normal" ] && svc_ok "second start restored the running tutor" || svc_fail "second start: $(svc_drv classinfo Quibbet32rmx)"
svc_shot quibstart-restored 0.2
# From another folder it does nothing (and starts no second tutor).
(cd "$C" && timeout 60 wine "$B/Quibstart.exe" >/dev/null 2>&1)
sleep 0.5
[ "$(svc_drv classinfo Quibbet32rmx)" = "1 normal" ] && svc_ok "outside the bundle: nothing" || svc_fail "outside: $(svc_drv classinfo Quibbet32rmx)"

svc_end
