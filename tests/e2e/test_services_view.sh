#!/usr/bin/env bash
# Score view under Wine: the student's best levels, explaining an exercise, the copy guard,
# the e-mail score block on the clipboard and the desktop fallback file; VIEW2; the capture.
source "$(dirname "$0")/services/lib.sh"
svc_start

C="$WINEPREFIX/drive_c"
rm -rf "$C/pcV"; mkdir -p "$C/pcV"
rm -f "$SVC_DESKTOP/Paste scores into e-mail.txt" "$SVC_DESKTOP/Score.qb"
printf '[Quibbet]\r\nSyncing=0\r\n' > "$C/pcV/QB.ini"
printf 'KQBDM GREEN ANNA AEM7\r\nABCDE GREEN ANNA AEM9\r\nFGHIJ GREEN ANNA BF5\r\nQRSTU BLUE TOM GHC3\r\nVWXYZ GREEN ANNA BF0\r\n' > "$C/pcV/Score.qb"

V="View Scores (on Score.qb file)"
svc_host view 'C:\pcV' Anna Green
svc_drv wait "$V" 15 >/dev/null || svc_fail "no VIEW dialog"
best=$(svc_drv text "$V" 300)
[ "$best" = $'AEM9\nBF5\n(selected -1)' ] && svc_ok "best levels listed" || svc_fail "best: [$best]"
text=$(svc_drv text "$V" 200)
[ "$text" = $'Green Anna: AEM7 AEM9 BF5\n\nBlue Tom: GHC3' ] && svc_ok "all scores text" || svc_fail "text: [$text]"
name=$(svc_drv text "$V" 400)
[ "$name" = $'Anna Green\\u2019s\nhighest level on each exercise' ] && svc_ok "name line" || svc_fail "name: [$name]"
svc_shot view-dialog 0.3
svc_drv select "$V" 300 0
sleep 0.5
cap=$(svc_drv waitprefix "Syllogism" 5 || true)
[ "$cap" = "Syllogism translations (easier)  -  done at level 9" ] && svc_ok "list entry explained" || svc_fail "caption: [$cap]"
# The explanation also shows in the dialog, below the list, where the student looks.
# The caption changes first; the line under the list follows it, so wait for it (bounded).
for _ in $(seq 1 25); do
  shown=$(svc_drv text "$cap" 208)
  [ -n "$shown" ] && break
  sleep 0.2
done
[ "$shown" = "AEM9:  Syllogism translations (easier)  -  done at level 9" ] && svc_ok "list entry explained in the dialog" || svc_fail "explanation in the dialog: [$shown]"
svc_drv selecttext "Syllogism translations (easier)  -  done at level 9" 200 22 25   # "BF5"
cap=$(svc_drv waitprefix "Truth" 5 || true)
[ "$cap" = "Truth tables  -  done at level 5" ] && svc_ok "selected text explained" || svc_fail "caption after selection: [$cap]"
svc_shot view-explained 0.2
# Copy guard: Ctrl+C in the text offers the e-mail paste; No copies normally.
svc_drv post "$cap" 200 769
t=$(svc_drv msgbox Quibbet 10 || true)
case "$t" in "Do you want to paste scores to an e-mail for your teacher?"*) svc_ok "copy guard";; *) svc_fail "guard: [$t]";; esac
svc_shot view-copyguard 0.2
svc_drv answer Quibbet 7 || true
sleep 0.3
# Paste to e-mail: the block goes to the clipboard; "No" writes the desktop file.
svc_drv click "$cap" 205
t=$(svc_drv msgbox Quibbet 15 || true)
case "$t" in "If your teacher has agreed to receive scores by e-mail:"*"Did this paste correctly into the e-mail?") svc_ok "e-mail instructions";; *) svc_fail "instructions: [$t]";; esac
svc_shot view-email 0.2
clip=$(svc_drv clipboard || true)
case "$clip" in
  *"Quibbet scores from Anna Green ("*$'==--==--==\n4B5142444D GREEN ANNA AEM7\n4142434445 GREEN ANNA AEM9\n'*"5152535455 BLUE TOM GHC3"*"Students: Don't delete"*) svc_ok "score block on the clipboard";;
  *) svc_fail "clipboard: [$clip]";;
esac
svc_drv answer Quibbet 7 || true
t=$(svc_drv msgbox Quibbet 15 || true)
[ "$t" = 'I put the score data into a file called "Paste scores into e-mail.txt" on your desktop. Try opening this file, highlighting all the text, copying it, and then pasting it into your e-mail.' ] \
  && svc_ok "desktop fallback message" || svc_fail "fallback: [$t]"
svc_drv answer Quibbet 1 || true
svc_wait_pid "$SVC_LAST_PID" 20 || svc_fail "view did not end"
grep -q '4142434445 GREEN ANNA AEM9' "$SVC_DESKTOP/Paste scores into e-mail.txt" && svc_ok "desktop file written" || svc_fail "no desktop file"

# Copy to desktop.
svc_host view 'C:\pcV' Anna Green
svc_drv wait "$V" 15 >/dev/null || svc_fail "no VIEW dialog (2)"
svc_drv click "$V" 206
t=$(svc_drv msgbox Quibbet 15 || true)
case "$t" in "I copied the Score.qb file to your desktop."*) svc_ok "copied to desktop";; *) svc_fail "desktop copy: [$t]";; esac
svc_drv answer Quibbet 1 || true
svc_wait_pid "$SVC_LAST_PID" 20 || true
cmp -s "$SVC_DESKTOP/Score.qb" "$C/pcV/Score.qb" || svc_fail "desktop Score.qb differs"

# No score file: the text says so.
rm -rf "$C/pcE"; mkdir -p "$C/pcE"
svc_host view 'C:\pcE' Anna Green
svc_drv wait "$V" 15 >/dev/null || svc_fail "no VIEW dialog (3)"
t=$(svc_drv text "$V" 200)
[ "$t" = $'\n\n     I couldn\\u2019t find any scores.' ] && svc_ok "no scores text" || svc_fail "empty: [$t]"
svc_drv click "$V" 2
svc_wait_pid "$SVC_LAST_PID" 20 || true

# VIEW2: the tutor started with a score file.
svc_host view2 'C:\pcV'
svc_drv wait "Scores on Score.qb file" 15 >/dev/null || svc_fail "no VIEW2"
t=$(svc_drv text "Scores on Score.qb file" 200)
case "$t" in "Green Anna: AEM7 AEM9 BF5"*) svc_ok "VIEW2 text";; *) svc_fail "VIEW2: [$t]";; esac
svc_shot view2-dialog 0.3
svc_drv click "Scores on Score.qb file" 2
svc_wait_pid "$SVC_LAST_PID" 20 || true

# Capture screen.
S="Text Form of Screen (on Temp.txt file)"
svc_host screen 'C:\pcV'
svc_drv wait "$S" 15 >/dev/null || svc_fail "no SCREEN dialog"
sleep 0.6
svc_shot screen-dialog 0.2
t=$(tr -d '\r' < "$C/pcV/Temp.txt" | sed -n '1p;4p')
[ "$t" = $'Quibbet - Set G (GHC)\nP > Q, P .`. Q          -(A * B) v C' ] && svc_ok "Temp.txt written" || svc_fail "Temp.txt: [$t]"
[ "$(tr -d '\r' < "$C/pcV/Temp.txt" | wc -l)" -eq 25 ] || svc_fail "Temp.txt line count"
svc_drv click "$S" 201
sleep 0.5
clip=$(svc_drv clipboard || true)
case "$clip" in "Quibbet - Set G (GHC)"*"Press the space bar"*) svc_ok "capture text copied";; *) svc_fail "capture clipboard: [$clip]";; esac
[ -z "$(svc_drv text "$S" 202)" ] && svc_ok "hint blanked" || svc_fail "hint still shown"
svc_drv click "$S" 2
svc_wait_pid "$SVC_LAST_PID" 20 || svc_fail "capture did not close"

svc_end
