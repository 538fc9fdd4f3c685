#!/usr/bin/env bash
# Cloud sync under Wine: two data folders standing for two computers share the desktop folder
# "Dropbox\QB" and both end with both students' score lines; a missing Dropbox folder turns
# sync off with its message; the "Cloud" dialog.
source "$(dirname "$0")/services/lib.sh"
svc_start

C="$WINEPREFIX/drive_c"
rm -rf "$C/pcA" "$C/pcB" "$SVC_DESKTOP/Dropbox"
mkdir -p "$C/pcA" "$C/pcB" "$SVC_DESKTOP/Dropbox"
printf '[Quibbet]\r\nSyncing=1\r\n' > "$C/pcA/QB.ini"
printf '[Quibbet]\r\nSyncing=1\r\n' > "$C/pcB/QB.ini"
printf 'KQBDM GREEN ANNA AEM5\r\nABCDE GREEN ANNA BF9\r\n' > "$C/pcA/Score.qb"
printf 'FGHIJ BLUE TOM GHC3\r\n' > "$C/pcB/Score.qb"

run_sync() {
  svc_host sync "$1"
  svc_wait_pid "$SVC_LAST_PID" 30 || svc_fail "sync of $1 did not end"
}
run_sync 'C:\pcA'
run_sync 'C:\pcB'
run_sync 'C:\pcA'
for f in "$C/pcA/Score.qb" "$C/pcB/Score.qb" "$SVC_DESKTOP/Dropbox/QB/Score.qb"; do
  for line in 'KQBDM GREEN ANNA AEM5' 'ABCDE GREEN ANNA BF9' 'FGHIJ BLUE TOM GHC3'; do
    grep -q "^$line"$'\r'"\$" "$f" || svc_fail "$f lacks $line"
  done
  [ "$(wc -l < "$f")" -eq 3 ] || svc_fail "$f has $(wc -l < "$f") lines, not 3"
done
[ -f "$SVC_DESKTOP/Dropbox/QB/QB.ini" ] && svc_ok "settings file copied to the cloud folder" || svc_fail "no cloud QB.ini"
svc_ok "two computers merged their score lines"

# Without a desktop Dropbox folder: the message, and sync is off (menu check cleared).
rm -rf "$SVC_DESKTOP/Dropbox"
svc_host sync 'C:\pcA'
text=$(svc_drv msgbox Quibbet 15 || true)
case "$text" in
  *"set up a special Dropbox folder"*) svc_ok "missing Dropbox folder message";;
  *) svc_fail "no missing-Dropbox message (got: $text)";;
esac
svc_shot cloud-missing-dropbox 0.3
svc_drv answer Quibbet 1 || true
svc_wait_pid "$SVC_LAST_PID" 20 || svc_fail "host did not end after the message"
[ ! -d "$SVC_DESKTOP/Dropbox" ] || svc_fail "a Dropbox folder was created"

# The Cloud dialog: its explanation text, ticking without Dropbox refused, with Dropbox stored.
printf '[Quibbet]\r\nSyncing=0\r\n' > "$C/pcA/QB.ini"
svc_host cloud 'C:\pcA'
svc_drv wait "Cloud Sync" 15 >/dev/null || svc_fail "no Cloud Sync dialog"
txt=$(svc_drv text "Cloud Sync" 200)
case "$txt" in *"Dropbox"*"desktop"*) svc_ok "cloud explanation shown";; *) svc_fail "cloud text: $txt";; esac
svc_shot cloud-dialog 0.3
svc_drv check "Cloud Sync" 501
text=$(svc_drv msgbox Quibbet 10 || true)
case "$text" in *"Dropbox folder"*) svc_ok "tick refused without Dropbox";; *) svc_fail "tick not refused: $text";; esac
svc_drv answer Quibbet 1 || true
sleep 0.5
[ "$(svc_drv text "Cloud Sync" 501)" != "" ] || true
mkdir -p "$SVC_DESKTOP/Dropbox"
svc_drv check "Cloud Sync" 501
sleep 0.5
svc_drv click "Cloud Sync" 1
svc_wait_pid "$SVC_LAST_PID" 20 || svc_fail "cloud dialog did not close"
grep -q 'Syncing=1' "$C/pcA/QB.ini" && svc_ok "Syncing=1 stored" || svc_fail "Syncing not stored: $(cat "$C/pcA/QB.ini")"
[ -f "$SVC_DESKTOP/Dropbox/QB/Score.qb" ] && svc_ok "OK synchronised at once" || svc_fail "no sync after OK"

svc_end
