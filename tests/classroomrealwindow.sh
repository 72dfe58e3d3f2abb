#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The classroom in a real X server with a window manager: a program folder with a
# class list opens on the children's signs; a click on a sign shows the board, whose
# GIOCA deals a game recorded for that child; ESCI ends the program.
#   classroomrealwindow.sh EXECUTABLE CONTENT-FOLDER
# TESSELLINO_SHOT=PREFIX keeps PREFIX-signs.png and PREFIX-board.png.
set -euo pipefail
source "$(dirname "$0")/xsession.sh"

program=$1
content=$2
work=$(mktemp -d)
trap 'kill "${app:-}" "${wm:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cp -r "$content" "$work/folder"
printf 'tessellino-class 1\n0f5b2a44-6c1e-4b1d-8f0a-2e9c4d7a1b01\t\xf0\x9f\xa6\x8a\tChiara\n' >"$work/folder/classe.txt"
export XDG_DATA_HOME="$work/data"
start_window_manager
"$program" --mute --folder "$work/folder" >"$work/program.log" 2>&1 & app=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessellino 1\.0' | head -n 1) ||
  fail "no window titled Tessellino 1.0"
sleep 1
info=$(xwininfo -id "$window")
X=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
Y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
WIDTH=$(awk '/Width:/ {print $2}' <<<"$info")
HEIGHT=$(awk '/Height:/ {print $2}' <<<"$info")
sx() { echo $((X + ($1) * WIDTH / 738)); }
sy() { echo $((Y + ($1) * HEIGHT / 465)); }
# The colour at a point of the screen.
colour() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}'; }

# The signs page covers the board: where GIOCA would be is the page's green.
[ -n "${TESSELLINO_SHOT:-}" ] && import -window root "$TESSELLINO_SHOT-signs.png"
test "$(colour "$(sx 524)" "$(sy 437)")" = "#C0DCC0" || fail "the signs page does not cover the board"
# The only child's sign is in the middle of the window.
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
sleep 0.5
test "$(colour "$(sx 524)" "$(sy 437)")" != "#C0DCC0" || fail "no board after a click on the sign"
xdotool mousemove "$(sx 524)" "$(sy 437)" click 1 # GIOCA
sleep 1
[ -n "${TESSELLINO_SHOT:-}" ] && import -window root "$TESSELLINO_SHOT-board.png"
xdotool mousemove "$(sx 688)" "$(sy 437)" click 1 # ESCI
wait "$app" || fail "the program ended with status $?"
app=
database="$work/data/tessellino/results.sqlite"
test -f "$database" || fail "no results database at $database"
rows=$(python3 -c "import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); print(list(c.execute('SELECT child_name, finished FROM tessellino_games')))" "$database")
test "$rows" = "[('Chiara', 0)]" || fail "the results hold $rows"
echo "classroom real window: signs, board, a game for Chiara recorded unfinished"

# SIGTERM (a shutdown, the session's end) in the middle of a game ends the program as
# ESCI does: the game is recorded as left, with its end, and not waiting as unfinished.
"$program" --mute --folder "$work/folder" >"$work/program.log" 2>&1 & app=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Tessellino 1\.0' >/dev/null || fail "no window for SIGTERM"
sleep 1
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1 # Chiara's sign
sleep 0.5
xdotool mousemove "$(sx 524)" "$(sy 437)" click 1 # GIOCA
sleep 1
kill -TERM "$app"
status=0
wait "$app" || status=$?
app=
test "$status" = 0 || fail "SIGTERM ended the program with status $status"
left=$(python3 -c "import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); print(list(c.execute('SELECT COUNT(*), SUM(ended > started) FROM tessellino_games')), list(c.execute('SELECT COUNT(*) FROM tessellino_playing')))" "$database")
test "$left" = "[(2, 2)] [(0,)]" || fail "after SIGTERM the results hold (games, with an end) (playing): $left"
echo "SIGTERM: the game in progress recorded as left, the database closed"

# The classroom lock: the whole screen, no frame; the window manager's close (Alt+F4 in
# openbox) is refused, a two-second hold on ESCI quits. Without the lock, Alt+F4 closes.
running() { kill -0 "$app" 2>/dev/null; }
printf '[classroom]\nkiosk=true\n' >"$work/folder/tessellino.conf"
"$program" --mute --folder "$work/folder" >"$work/program.log" 2>&1 & app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessellino 1\.0' | head -n 1) ||
  fail "no window in kiosk mode"
wait_for 10 bash -c "xwininfo -id $window | grep -q 'Width: 1280'" || fail "the lock's window does not fill the screen"
xwininfo -id "$window" | grep -q 'Absolute upper-left Y:  0' || fail "the lock's window is framed or moved"
xdotool mousemove 640 400 click 1 # Chiara's sign
sleep 0.5
xdotool key alt+F4
sleep 1.5
running || fail "Alt+F4 closed the game under the lock"
esci_x=$((1280 * 688 / 738))
esci_y=$((800 * 437 / 465))
xdotool mousemove "$esci_x" "$esci_y" click 1
sleep 1
running || fail "a click on ESCI closed the game under the lock"
xdotool mousedown 1
sleep 2.6
xdotool mouseup 1
wait_for 10 bash -c "! kill -0 $app 2>/dev/null" || fail "a two-second hold on ESCI did not quit"
wait "$app" || fail "the program under the lock ended with status $?"
printf '[classroom]\nkiosk=false\n' >"$work/folder/tessellino.conf"
"$program" --mute --folder "$work/folder" >"$work/program.log" 2>&1 & app=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Tessellino 1\.0' >/dev/null || fail "no window without the lock"
sleep 1
xdotool key alt+F4
wait_for 10 bash -c "! kill -0 $app 2>/dev/null" || fail "Alt+F4 did not close the game without the lock"
app=
echo "classroom lock: Alt+F4 and a click refused, a two-second hold quits; Alt+F4 closes without it"
