#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the board shows, seen on a real screen of the size given: before the first game
# no row looks solved and the rows look as the open rows after GIOCA do; GIOCA and ESCI
# carry their pictograms; a dragged tile centred on a row leaves the row's highlight
# seen around it; a tile taken by a tap stays in its own colours while the row under
# the pointer lights up.
#   realboard.sh WIDTHxHEIGHT EXECUTABLE CONTENT_DIR
# TESSELLINO_SHOTS=FOLDER keeps the screenshots (start, dealt, dragging, held).
set -euo pipefail
export TESSELLINO_SCREEN=$1
source "$(dirname "$0")/xsession.sh"
program=$2
content=$3
work=$(mktemp -d)
trap 'kill "${app:-}" "${wm:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
start_window_manager
"$program" --folder "$content" >"$work/program.log" 2>&1 & app=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessellino 1\.0' | head -n 1) ||
  fail "no window titled Tessellino 1.0"
screen_width=$(xwininfo -root | awk '/Width:/ {print $2}')
client_width() { xwininfo -id "$window" | awk '/Width:/ {print $2}'; }
wait_for 5 test "$(client_width)" -eq "$screen_width" || fail "the window never filled the screen"
info=$(xwininfo -id "$window")
X=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
Y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
WIDTH=$(awk '/Width:/ {print $2}' <<<"$info")
HEIGHT=$(awk '/Height:/ {print $2}' <<<"$info")
# A point of the board at design coordinates (738 x 465), on the screen.
sx() { echo $((X + ($1) * WIDTH / 738)); }
sy() { echo $((Y + ($1) * HEIGHT / 465)); }
# The area of design rectangle LEFT TOP WIDTH HEIGHT on the screen, less INSET pixels
# each side, as an ImageMagick geometry.
area() {
  local left=$(($(sx $1) + $5)) top=$(($(sy $2) + $5))
  echo "$(($(sx $(($1 + $3))) - left - $5))x$(($(sy $(($2 + $4))) - top - $5))+$left+$top"
}
shot() {
  import -window root "$work/$1.png"
  [ -n "${TESSELLINO_SHOTS:-}" ] && cp "$work/$1.png" "$TESSELLINO_SHOTS/$TESSELLINO_SCREEN-$1.png"
  return 0
}
# How many pixels of COLOUR the area holds.
count() {
  convert "$work/$1.png" -crop "$2" +repage -fill black +opaque "$3" -fill white -opaque "$3" \
    -format '%[fx:round(mean*w*h)]' info:
}
keep_row() { convert "$work/$1.png" -crop "$(area 232 $((11 + 40 * ($2 - 1))) 169 38 4)" +repage "$work/$1-row$2.png"; }

# Before the first game: no solved colour anywhere on the board.
wait_for 5 bash -c "import -window root '$work/start.png' && [ \"\$(convert '$work/start.png' -format %k info:)\" -gt 4 ]"
sleep 0.5
shot start
board=$(area 0 0 738 465 0)
solved=$(count start "$board" '#ffe8a3')
[ "$solved" -eq 0 ] || fail "$solved pixels of the solved colour before the first game"
green=$(count start "$(area 408 418 233 39 0)" '#1fa33d')
brown=$(count start "$(area 648 418 81 39 0)" '#9a5b26')
[ "$green" -gt 20 ] || fail "GIOCA shows $green pixels of its green triangle"
[ "$brown" -gt 10 ] || fail "ESCI shows $brown pixels of its door"
for k in 1 2 3 4 5 6 7 8 9 10; do keep_row start $k; done

xdotool mousemove "$(sx 524)" "$(sy 437)" click 1 # GIOCA
frame=$(area 410 13 317 314 0)
dealt() {
  shot dealt
  [ "$(convert "$work/dealt.png" -crop "$frame" +repage -format %k info:)" -gt 8 ]
}
wait_for 10 dealt || fail "no picture after the deal"
# The open rows after GIOCA look as the rows did before it.
for k in 1 2 3 4 5 6 7 8 9 10; do
  keep_row dealt $k
  differ=$(compare -metric AE "$work/start-row$k.png" "$work/dealt-row$k.png" null: 2>&1 || true)
  if [ "$differ" != 0 ]; then
    [ -n "${TESSELLINO_SHOTS:-}" ] && cp "$work/start-row$k.png" "$work/dealt-row$k.png" "$TESSELLINO_SHOTS/"
    fail "row $k looks different before the first game and open after GIOCA ($differ pixels)"
  fi
done
lit=$(count dealt "$board" '#1a47b8')
[ "$lit" -eq 0 ] || fail "$lit pixels of the highlight before anything is held"

# A drag whose tile is centred on row 3: the highlight is seen around the tile's image.
xdotool mousemove "$(sx 91)" "$(sy 30)" mousedown 1
for step in 1 2 3 4; do xdotool mousemove "$(sx $((91 + 225 * step / 4)))" "$(sy $((30 + 80 * step / 4)))"; done
row3=$(area 226 $((11 + 80 - 6)) 181 50 0)
highlight() {
  shot dragging
  lit=$(count dragging "$row3" '#1a47b8')
  [ "$lit" -gt $(((WIDTH * 169 / 738) * 2)) ]
}
wait_for 5 highlight || fail "centred on row 3, the tile hides the highlight ($lit pixels)"
echo "$TESSELLINO_SCREEN: dragging, $lit pixels of the highlight around row 3"
xdotool mousemove "$(sx 91)" "$(sy 230)" mousemove "$(sx 91)" "$(sy 300)" mouseup 1
sleep 0.5

# A tile taken by a tap: in its own colours where it was, and the row under the pointer lit.
tile2=$(area 6 51 171 38 3)
convert "$work/dealt.png" -crop "$tile2" +repage "$work/tile2-dealt.png"
xdotool mousemove "$(sx 91)" "$(sy 70)" click 1
xdotool mousemove "$(sx 300)" "$(sy 190)" mousemove "$(sx 316)" "$(sy 190)"
row5=$(area 226 $((11 + 160 - 6)) 181 50 0)
held() {
  shot held
  lit=$(count held "$row5" '#1a47b8')
  [ "$lit" -gt 100 ]
}
wait_for 5 held || fail "with a tile held, the row under the pointer is not lit ($lit pixels)"
convert "$work/held.png" -crop "$tile2" +repage "$work/tile2-held.png"
[ "$(compare -metric AE "$work/tile2-dealt.png" "$work/tile2-held.png" null: 2>&1)" = 0 ] ||
  fail "the tile held by a tap does not look as it did on the board"
echo "$TESSELLINO_SCREEN: held by a tap, the tile in its own colours and $lit pixels of the highlight on row 5"

xdotool mousemove "$(sx 688)" "$(sy 437)" click 1 # ESCI puts the tile down and ends the program
ended() { ! kill -0 "$app" 2>/dev/null; }
wait_for 5 ended || fail "ESCI did not end the program"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/program.log")"
echo "$TESSELLINO_SCREEN: no solved look before the game, rows alike before and after GIOCA, pictograms seen"
