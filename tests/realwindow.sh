#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real X server with a window manager, driven as a user would:
# it opens maximised with its title, GIOCA deals a game whose picture shows, a tile
# can be dragged onto a row with its image beside the pointer, and ESCI ends the
# process with status 0.
#   realwindow.sh EXECUTABLE [OPTION...]   (the options go to the program)
# TESSELLINO_HOLD=SECONDS holds the pressed tile that long before dragging it;
# TESSELLINO_SHOT=FILE.png keeps a screenshot of the dealt board.
set -euo pipefail
source "$(dirname "$0")/xsession.sh"

program=$1
shift
work=$(mktemp -d)
trap 'kill "${app:-}" "${wm:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
start_window_manager
"$program" "$@" >"$work/program.log" 2>&1 & app=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessellino 1\.0' | head -n 1) ||
  fail "no window titled Tessellino 1.0"
maximised() {
  case "$(xprop -id "$window" _NET_WM_STATE)" in
  *MAXIMIZED_VERT*MAXIMIZED_HORZ* | *MAXIMIZED_HORZ*MAXIMIZED_VERT*) return 0 ;;
  *) return 1 ;;
  esac
}
wait_for 5 maximised || fail "not maximised: $(xprop -id "$window" _NET_WM_STATE)"
screen_width=$(xwininfo -root | awk '/Width:/ {print $2}')
client_width() { xwininfo -id "$window" | awk '/Width:/ {print $2}'; }
wait_for 5 test "$(client_width)" -eq "$screen_width" || fail "the window never filled the screen"

# The client area on the screen (xdotool's geometry counts the frame twice).
info=$(xwininfo -id "$window")
X=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
Y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
WIDTH=$(awk '/Width:/ {print $2}' <<<"$info")
HEIGHT=$(awk '/Height:/ {print $2}' <<<"$info")
# A point of the board at design coordinates (738 x 465), on the screen.
sx() { echo $((X + ($1) * WIDTH / 738)); }
sy() { echo $((Y + ($1) * HEIGHT / 465)); }

xdotool mousemove "$(sx 524)" "$(sy 437)" click 1 # GIOCA
frame="$(((321 - 4) * WIDTH / 738))x$(((318 - 4) * HEIGHT / 465))+$(sx 410)+$(sy 13)"
frame_colours() {
  import -window root "$work/dealt.png"
  colours=$(convert "$work/dealt.png" -crop "$frame" +repage -format %k info:)
  [ "$colours" -gt 8 ]
}
wait_for 10 frame_colours || fail "the picture frame shows $colours colours after the deal"
[ -n "${TESSELLINO_SHOT:-}" ] && cp "$work/dealt.png" "$TESSELLINO_SHOT"

# Drag the first tile onto the first row, looking at it halfway: the tile's image is
# beside the pointer, where the tile was taken (the inside of the tile as dealt, moved
# by the pointer's way).
xdotool mousemove "$(sx 90)" "$(sy 30)" mousedown 1
sleep "${TESSELLINO_HOLD:-0}"
for x in 120 160 200; do xdotool mousemove "$(sx $x)" "$(sy 30)"; done
inside_w=$(($(sx 177) - $(sx 6) - 8))
inside_h=$(($(sy 49) - $(sy 11) - 8))
dx=$(($(sx 200) - $(sx 90)))
convert "$work/dealt.png" -crop "${inside_w}x${inside_h}+$(($(sx 6) + 4))+$(($(sy 11) + 4))" +repage "$work/tile.png"
image_follows() {
  import -window root "$work/halfway.png"
  convert "$work/halfway.png" -crop "${inside_w}x${inside_h}+$(($(sx 6) + 4 + dx))+$(($(sy 11) + 4))" +repage \
    "$work/image.png"
  [ "$(compare -metric AE "$work/tile.png" "$work/image.png" null: 2>&1)" = 0 ]
}
wait_for 5 image_follows || fail "halfway, no image of the tile beside the pointer"
[ -n "${TESSELLINO_SHOT:-}" ] && cp "$work/halfway.png" "${TESSELLINO_SHOT%.png}-halfway.png"
for x in 240 300; do xdotool mousemove "$(sx $x)" "$(sy 30)"; done
xdotool mouseup 1
kill -0 "$app" 2>/dev/null || fail "the program ended during the drag"

xdotool mousemove "$(sx 688)" "$(sy 437)" click 1 # ESCI
ended() { ! kill -0 "$app" 2>/dev/null; }
if ! wait_for 5 ended; then
  import -window root "$work/stuck.png"
  [ -n "${TESSELLINO_SHOT:-}" ] && cp "$work/stuck.png" "${TESSELLINO_SHOT%.png}-stuck.png"
  fail "ESCI did not end the program"
fi
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/program.log")"
echo "real window: maximised, dealt a picture of $colours colours, exited with 0"
