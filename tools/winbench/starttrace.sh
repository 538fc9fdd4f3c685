#!/usr/bin/env bash
# Where the tutor's start-up time goes: runs the tutor's normal start and its first run
# (TRACE_RUNS each, alternating with the bare window as `make bench` does) with QB_STARTTRACE
# set, so that the tutor stamps its start-up steps, and prints for each step the median of its
# own time and of the time since the process was created (ms). Needs `make win`; uses the
# benchmark's prefix (build/benchprefix), so do not run it beside `make bench`.
set -uo pipefail
export E2E_WINEPREFIX=${BENCH_WINEPREFIX:-$(cd "$(dirname "$0")/../.." && pwd)/build/benchprefix}
source "$(dirname "$0")/../../tests/e2e/lib/harness.sh"
E2E_NAME=starttrace
RUNS=${TRACE_RUNS:-7}
for f in QbBareWindow.exe Quibbet.exe qbstartbench.exe qbpaintmark.dll; do
  [ -f "$E2E_WIN/$f" ] || { echo "starttrace: build/win/$f missing (make win)"; exit 1; }
done
e2e_setup

B=$E2E_BUILD/starttrace
rm -rf "$B"
e2e_install "$B/tools" "$E2E_WIN/qbstartbench.exe" "$E2E_WIN/qbpaintmark.dll"
e2e_install "$B/bare" "$E2E_WIN/QbBareWindow.exe"
e2e_install "$B/tutor" "$E2E_WIN/Quibbet.exe"
win() { echo "Z:$(tr / '\\' <<<"$1")"; }
BARE="bare;none;QbBareWindow;$(win "$B/bare");$(win "$B/bare")\\QbBareWindow.exe"
T=$(win "$B/tutor")
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) before"
# A first start outside the figures warms the prefix and the file cache.
(cd "$B/tools" && e2e_timeout 120 wine qbstartbench.exe start 1 "$BARE" "tutor;student;Quibbet32rmx;$T;$T\\Quibbet.exe") \
  >/dev/null 2>>"$E2E_LOG"
for c in tutor:student firstrun:fresh; do
  name=${c%%:*} prep=${c#*:}
  rm -f "$B/$name.trace"
  (cd "$B/tools" && QB_STARTTRACE=$(win "$B/$name.trace") e2e_timeout $((RUNS * 60 + 120)) wine qbstartbench.exe \
    start "$RUNS" "$BARE" "$name;$prep;Quibbet32rmx;$T;$T\\Quibbet.exe") 2>>"$E2E_LOG" | tr -d '\r' | grep start_median
  echo "== $name: median ms per step (own time, since process creation), $RUNS runs"
  tr -d '\r' <"$B/$name.trace" | awk '
    $3 == "WinMain" { run++ }
    { step = $0; sub(/^ *[^ ]+ +[^ ]+ /, "", step)
      if (!(step in seen)) { seen[step] = ++n; order[n] = step }
      own[step, run] = $2; at[step, run] = $1; count[step]++ }
    function median(arr, step,   v, k, i, j, t) {
      k = 0; for (i = 1; i <= run; i++) if ((step, i) in arr) v[++k] = arr[step, i]
      for (i = 2; i <= k; i++) { t = v[i]; for (j = i - 1; j >= 1 && v[j] + 0 > t + 0; j--) v[j + 1] = v[j]; v[j + 1] = t }
      return k % 2 ? v[(k + 1) / 2] : (v[k / 2] + v[k / 2 + 1]) / 2 }
    END { for (i = 1; i <= n; i++) printf "%8.1f %8.1f  %s (%d)\n", median(own, order[i]), median(at, order[i]), order[i], count[order[i]] }'
done
echo "machine: load average $(cut -d' ' -f1-3 /proc/loadavg) after"
