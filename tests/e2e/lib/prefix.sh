# Makes a Wine prefix, shared by the test runner, the test harness and the services tests.
#
#   e2e_make_prefix PREFIX LOG   create PREFIX with wineboot; output goes to LOG
#
# A first wineboot copies some 600 MB of system files into the prefix; on a busy or freshly
# installed machine it now and then hangs on one of the prefix's own services or ends with an
# error although the prefix is whole. Each try gets a time limit; after a non-zero end the
# prefix counts when its registry files were written (the server is stopped first so it saves
# them). A try that leaves no usable prefix is repeated from an empty folder. When all tries
# fail, the log's tail and the machine's free disk space are printed, so the reason shows in a
# CI log.

e2e_prefix_whole() {
  local p=$1
  [ -s "$p/system.reg" ] && [ -s "$p/user.reg" ] && [ -d "$p/drive_c/windows/system32" ]
}

e2e_make_prefix() {
  local prefix=$1 log=$2 try rc
  for try in 1 2 3; do
    WINEPREFIX=$prefix timeout 20 wineserver -k >/dev/null 2>&1 || true
    rm -rf "$prefix"
    mkdir -p "$prefix"
    echo "-- wineboot, try $try" >>"$log"
    WINEPREFIX=$prefix timeout --kill-after=10 300 wineboot -i </dev/null >>"$log" 2>&1
    rc=$?
    if [ "$rc" -eq 0 ]; then
      WINEPREFIX=$prefix timeout 60 wineserver -w || true
    else
      # The server writes the registry when it stops.
      WINEPREFIX=$prefix timeout 20 wineserver -k >/dev/null 2>&1 || true
      sleep 1
    fi
    if e2e_prefix_whole "$prefix"; then
      [ "$rc" -eq 0 ] || echo "wineboot ended with $rc on try $try, but the prefix is whole" >&2
      return 0
    fi
    echo "wineboot try $try failed (exit $rc)" >&2
  done
  echo "wineboot failed three times; the end of $log:" >&2
  tail -25 "$log" >&2
  df -h "$prefix" /tmp >&2 || true
  wine --version >&2 || true
  return 1
}
