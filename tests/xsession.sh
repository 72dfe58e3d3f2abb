# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that drive the real program on a real X server: runs the
# calling script again inside xvfb-run (1280 x 800, or TESSELLINO_SCREEN such as
# 1024x600, or with its depth, 1024x600x24), and gives it fail, wait_for and
# start_window_manager (openbox, its process in $wm).
if [ -z "${TESSELLINO_IN_XVFB:-}" ]; then
  export TESSELLINO_IN_XVFB=1
  # A server number of its own to start from: two sessions started at once by xvfb-run
  # -a alone may both take :99.
  screen=${TESSELLINO_SCREEN:-1280x800}
  [[ $screen == *x*x* ]] || screen+=x24
  exec xvfb-run -a -n $((100 + $$ % 800)) -s "-screen 0 $screen" bash "$0" "$@"
fi

fail() { echo "FAIL: $*" >&2; exit 1; }

# Runs a condition every 0.1 s until it holds, for at most $1 seconds.
wait_for() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}

start_window_manager() {
  openbox >/dev/null 2>&1 &
  wm=$!
  # Up to half a minute: on a loaded machine (a load of 10 on two cores) openbox took
  # more than 10 s.
  wait_for 30 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start"
}
