#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real X server with a window manager, driven as a user would:
# it opens maximised with its title, GIOCA deals a game whose picture shows, a tile
# can be dragged onto a row, and ESCI ends the process with status 0.
#   realwindow.sh EXECUTABLE
set -euo pipefail
if [ -z "${TESSELLINO_IN_XVFB:-}" ]; then
  export TESSELLINO_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$@"
fi

program=$1
work=$(mktemp -d)
trap 'kill "${app:-}" "${wm:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

openbox >/dev/null 2>&1 & wm=$!
sleep 1
"$program" >"$work/program.log" 2>&1 & app=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessellino 1\.0' | head -n 1) ||
  fail "no window titled Tessellino 1.0"
for _ in $(seq 50); do
  state=$(xprop -id "$window" _NET_WM_STATE)
  case "$state" in *MAXIMIZED_VERT*MAXIMIZED_HORZ* | *MAXIMIZED_HORZ*MAXIMIZED_VERT*) break ;; esac
  sleep 0.1
done
case "$state" in *MAXIMIZED_VERT*) ;; *) fail "not maximised: $state" ;; esac
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$window")" # X Y WIDTH HEIGHT of the client area
# A point of the board at design coordinates (738 x 465), on the screen.
sx() { echo $((X + ($1) * WIDTH / 738)); }
sy() { echo $((Y + ($1) * HEIGHT / 465)); }

xdotool mousemove "$(sx 524)" "$(sy 437)" click 1 # GIOCA
sleep 1
import -window root "$work/dealt.png"
frame="$(( (321 - 4) * WIDTH / 738 ))x$(( (318 - 4) * HEIGHT / 465 ))+$(sx 410)+$(sy 13)"
colours=$(convert "$work/dealt.png" -crop "$frame" +repage -format %k info:)
[ "$colours" -gt 8 ] || fail "the picture frame shows $colours colours after the deal"
[ -n "${TESSELLINO_SHOT:-}" ] && cp "$work/dealt.png" "$TESSELLINO_SHOT"

# Drag the first tile onto the first row (held for TESSELLINO_HOLD seconds first).
xdotool mousemove "$(sx 90)" "$(sy 30)" mousedown 1
sleep "${TESSELLINO_HOLD:-0}"
for x in 120 160 200 240 300; do xdotool mousemove "$(sx $x)" "$(sy 30)"; sleep 0.05; done
xdotool mouseup 1
sleep 0.5
kill -0 "$app" 2>/dev/null || fail "the program ended during the drag"

xdotool mousemove "$(sx 688)" "$(sy 437)" click 1 # ESCI
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then
  import -window root "$work/stuck.png"
  [ -n "${TESSELLINO_SHOT:-}" ] && cp "$work/stuck.png" "${TESSELLINO_SHOT%.png}-stuck.png"
  fail "ESCI did not end the program"
fi
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/program.log")"
echo "real window: maximised, dealt a picture of $colours colours, exited with 0"
