#!/usr/bin/env bash
# Flash drives under Wine: two simulated removable drives (drive letters mapped to folders and
# marked removable) arrive in the copy dialog with their labels; copying scores merges with the
# score file already on the drive; "all drives" copies the program too; removal updates the list.
source "$(dirname "$0")/services/lib.sh"
svc_start

C="$WINEPREFIX/drive_c"
STICK1="$SVC_OUT/stick1"; STICK2="$SVC_OUT/stick2"
rm -rf "$C/pcF" "$STICK1" "$STICK2"
mkdir -p "$C/pcF" "$STICK1/QB" "$STICK2"
printf '[Quibbet]\r\nSyncing=0\r\n' > "$C/pcF/QB.ini"
printf 'KQBDM GREEN ANNA AEM5\r\nABCDE GREEN ANNA BF9\r\n' > "$C/pcF/Score.qb"
printf 'FGHIJ BLUE TOM GHC3\r\n' > "$STICK1/QB/Score.qb"
printf 'QBSTICK\n' > "$STICK1/.windows-label"
printf 'NO NAME\n' > "$STICK2/.windows-label"
ln -sfn "$STICK1" "$WINEPREFIX/dosdevices/p:"
ln -sfn "$STICK2" "$WINEPREFIX/dosdevices/q:"
timeout 60 wine reg add 'HKLM\Software\Wine\Drives' /v p: /d floppy /f >/dev/null 2>&1 || true
timeout 60 wine reg add 'HKLM\Software\Wine\Drives' /v q: /d floppy /f >/dev/null 2>&1 || true
cleanup_drives() { rm -f "$WINEPREFIX/dosdevices/p:" "$WINEPREFIX/dosdevices/q:"; }

D="Copy scores or program to flash drive"
svc_host copy 'C:\pcF'
svc_drv wait "$D" 15 >/dev/null || svc_fail "no copy dialog"
list=$(svc_drv text "$D" 210)
case "$list" in *"Please insert a flash drive!"*) svc_ok "hint lines";; *) svc_fail "hints: $list";; esac
# Nothing selected: the error box.
svc_drv click "$D" 222
t=$(svc_drv msgbox Quibbet 10 || true)
[ "$t" = "Please insert or highlight a flash drive to copy to." ] && svc_ok "no target refused" || svc_fail "no target: $t"
svc_drv answer Quibbet 1 || true
sleep 0.3
svc_drv drive "$D" P
svc_drv drive "$D" Q
svc_drv drive "$D" P     # inserted again: replaces its entry
list=$(svc_drv text "$D" 210)
expect=$'Q: - Removable Drive\nP: - QBSTICK\n(selected 1)'
[ "$list" = "$expect" ] && svc_ok "drives listed with labels, re-insert replaces" || svc_fail "list: [$list]"
svc_shot copy-dialog 0.3
svc_drv click "$D" 222
t=$(svc_drv msgbox Quibbet 20 || true)
[ "$t" = "All copied!" ] && svc_ok "All copied!" || svc_fail "copy: $t"
svc_drv answer Quibbet 1 || true
sleep 0.3
for line in 'KQBDM GREEN ANNA AEM5' 'ABCDE GREEN ANNA BF9' 'FGHIJ BLUE TOM GHC3'; do
  grep -q "^$line" "$STICK1/QB/Score.qb" || svc_fail "drive lacks $line"
done
[ ! -e "$STICK1/Quibbet.exe" ] || svc_fail "program copied in scores-only mode"
svc_ok "scores merged onto the drive"
# Scores and program to all drives.
svc_drv click "$D" 203
svc_drv check "$D" 301
sleep 0.3
t=$(svc_drv text "$D" 200)
[ "$t" = "To these removable drives" ] && svc_ok "all-drives caption" || svc_fail "static 200: $t"
svc_drv click "$D" 222
svc_drv msgbox Quibbet 20 >/dev/null || svc_fail "no All copied! (all drives)"
svc_drv answer Quibbet 1 || true
sleep 0.3
[ -f "$STICK1/Quibbet.exe" ] && [ -f "$STICK2/Quibbet.exe" ] && svc_ok "program copied to both drives" || svc_fail "program not on both drives"
[ -f "$STICK2/QB/Score.qb" ] && [ "$(wc -l < "$STICK2/QB/Score.qb")" -eq 3 ] && svc_ok "scores on the second drive" || svc_fail "second drive scores"
# Removal: the entry goes, the only one left is selected.
svc_drv drive "$D" Q remove
list=$(svc_drv text "$D" 210)
[ "$list" = $'P: - QBSTICK\n(selected 0)' ] && svc_ok "removal" || svc_fail "after removal: [$list]"
svc_drv click "$D" 2
svc_wait_pid "$SVC_LAST_PID" 20 || svc_fail "copy dialog did not close"
cleanup_drives
svc_end
