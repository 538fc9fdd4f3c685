#!/usr/bin/env bash
# Update check under Wine against a web server on the loopback address: the latest-version
# message; a newer version offered, downloaded, verified against its published digest and
# started (a harmless stand-in for the setup program); a tampered download refused and deleted;
# the connection error; the two update dialogs.
source "$(dirname "$0")/services/lib.sh"
svc_start
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY no_proxy NO_PROXY

C="$WINEPREFIX/drive_c"
SITE="$SVC_OUT/site"
rm -rf "$SITE" "$C/upd"
mkdir -p "$SITE" "$C/upd"
printf '[Quibbet]\r\nSyncing=0\r\n' > "$C/upd/QB.ini"

PORT=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()')
/usr/bin/python3 -m http.server "$PORT" --bind 127.0.0.1 --directory "$SITE" >/dev/null 2>&1 &
SERVER_PID=$!
SVC_PIDS+=("$SERVER_PID")
for i in $(seq 1 50); do
  /usr/bin/python3 -c "import socket; socket.create_connection(('127.0.0.1',$PORT),1)" 2>/dev/null && break
  sleep 0.1
done
export QB_UPDATE_SITE="http://127.0.0.1:$PORT/qb"
mkdir -p "$SITE/qb"

# 1. The site has our release: the latest-version message.
printf '20130831' > "$SITE/qb/qbver.txt"
svc_host check 'C:\upd'
t=$(svc_drv msgbox Quibbet 20 || true)
[ "$t" = "You have the latest version of Quibbet (31 August 2013)." ] && svc_ok "latest version" || svc_fail "latest: $t"
svc_shot update-latest 0.2
svc_drv answer Quibbet 1 || true
svc_wait_pid "$SVC_LAST_PID" 20 || svc_fail "host did not end"

# 2. A newer release: offered, downloaded, verified and started with our path.
printf '20991231\r\n' > "$SITE/qb/qbver.txt"
cp "$SVC_WIN/qbfakesetup.exe" "$SITE/qb/qbsetup.exe"
(cd "$SITE/qb" && sha256sum qbsetup.exe > qbsetup.sha256)
rm -f "$C/upd/setup-ran.txt" "$C/upd/qbsetup.exe"
svc_host update 'C:\upd'
svc_drv wait "Check for new versions of Quibbet" 15 >/dev/null || svc_fail "no UPDATE2 dialog"
t=$(svc_drv text "Check for new versions of Quibbet" 200)
[ "$t" = '(from "C:\upd\" folder)' ] && svc_ok "UPDATE2 folder text" || svc_fail "UPDATE2 text: $t"
svc_shot update2-dialog 0.3
svc_drv click "Check for new versions of Quibbet" 201   # every third start
sleep 0.3
svc_drv click "Check for new versions of Quibbet" 222
t=$(svc_drv msgbox Quibbet 20 || true)
case "$t" in
  "http://127.0.0.1:$PORT/qb has a newer version of Quibbet. Do you want to update Quibbet right now?") svc_ok "newer version offered";;
  *) svc_fail "offer: $t";;
esac
svc_shot update-offer 0.2
svc_drv answer Quibbet 6 || true
for i in $(seq 1 100); do [ -f "$C/upd/setup-ran.txt" ] && break; sleep 0.2; done
if [ -f "$C/upd/setup-ran.txt" ]; then
  grep -q 'qbsvchost.exe"' "$C/upd/setup-ran.txt" && svc_ok "verified setup started with the program path" \
    || svc_fail "setup parameter: $(cat "$C/upd/setup-ran.txt")"
else
  svc_fail "setup program not started"
fi
svc_wait_pid "$SVC_LAST_PID" 20 && svc_ok "old version ended" || svc_fail "host still running after the update"
cmp -s "$C/upd/qbsetup.exe" "$SITE/qb/qbsetup.exe" || svc_fail "downloaded file differs"
grep -qi '^Autocheck=1' "$C/upd/QB.ini" && grep -qi '^Checkcount=3' "$C/upd/QB.ini" && svc_ok "choice stored" \
  || svc_fail "choice not stored: $(cat "$C/upd/QB.ini")"

# 3. A tampered setup program (the digest no longer matches): refused and deleted, not started.
printf 'X' >> "$SITE/qb/qbsetup.exe"
rm -f "$C/upd/setup-ran.txt" "$C/upd/qbsetup.exe"
svc_host check 'C:\upd'
svc_drv msgbox Quibbet 20 >/dev/null || svc_fail "no offer"
svc_drv answer Quibbet 6 || true
sleep 1
t=$(svc_drv msgbox Quibbet 30 || true)
case "$t" in *"does not match the check value"*"will not run it"*) svc_ok "tampered download refused";; *) svc_fail "tampered: $t";; esac
svc_shot update-refused 0.2
svc_drv answer Quibbet 1 || true
svc_wait_pid "$SVC_LAST_PID" 20 || svc_fail "host did not end"
[ ! -f "$C/upd/qbsetup.exe" ] && svc_ok "refused file deleted" || svc_fail "refused file kept"
[ ! -f "$C/upd/setup-ran.txt" ] || svc_fail "tampered setup ran"

# 4. No digest published: refused as well.
rm -f "$SITE/qb/qbsetup.sha256"
cp "$SVC_WIN/qbfakesetup.exe" "$SITE/qb/qbsetup.exe"
svc_host check 'C:\upd'
svc_drv msgbox Quibbet 20 >/dev/null || svc_fail "no offer"
svc_drv answer Quibbet 6 || true
sleep 1
t=$(svc_drv msgbox Quibbet 30 || true)
case "$t" in *"does not match the check value"*) svc_ok "unverifiable download refused";; *) svc_fail "no digest: $t";; esac
svc_drv answer Quibbet 1 || true
svc_wait_pid "$SVC_LAST_PID" 20 || true
[ ! -f "$C/upd/setup-ran.txt" ] || svc_fail "unverified setup ran"

# 5. An error page instead of the program: the tutor's content test refuses it.
printf '<html><body>Not here</body></html>%0200d' 0 > "$SITE/qb/qbsetup.exe"
svc_host check 'C:\upd'
svc_drv msgbox Quibbet 20 >/dev/null || svc_fail "no offer"
svc_drv answer Quibbet 6 || true
sleep 1
t=$(svc_drv msgbox Quibbet 30 || true)
[ "$t" = "Error in updating Quibbet. Please check your Internet connection!" ] && svc_ok "error page refused" || svc_fail "error page: $t"
svc_drv answer Quibbet 1 || true
svc_wait_pid "$SVC_LAST_PID" 20 || true

# 6. Server gone: the connection message.
kill "$SERVER_PID" 2>/dev/null; wait "$SERVER_PID" 2>/dev/null || true
svc_host check 'C:\upd'
t=$(svc_drv msgbox Quibbet 40 || true)
[ "$t" = "Error, please check your Internet connection." ] && svc_ok "connection error" || svc_fail "connection: $t"
svc_drv answer Quibbet 1 || true
svc_wait_pid "$SVC_LAST_PID" 20 || true

# Tallybet's dialog.
printf '[Tallybet]\r\nMirror=2\r\n' > "$C/upd/Tallybet.ini"
svc_host update 'C:\upd' keeper
svc_drv wait "Check for new versions of Tallybet" 15 >/dev/null || svc_fail "no UPDATE dialog"
svc_shot update-dialog 0.3
svc_drv click "Check for new versions of Tallybet" 100
sleep 0.3
svc_drv click "Check for new versions of Tallybet" 2
svc_wait_pid "$SVC_LAST_PID" 20 || svc_fail "UPDATE did not close"
grep -q '^Mirror=0' "$C/upd/Tallybet.ini" && svc_ok "Mirror stored" || svc_fail "Mirror: $(cat "$C/upd/Tallybet.ini")"

svc_end
