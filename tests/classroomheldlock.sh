#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game with a results server whose games table is locked in psql (as a VACUUM FULL
# or a BEGIN left open would): a game played and ESCI pressed, the program ends within
# five seconds, and its games are on this computer, waiting to be sent. The server's
# tables are made with the program's own setup command, as IT does.
#   classroomheldlock.sh EXECUTABLE CONTENT-FOLDER
set -euo pipefail
source "$(dirname "$0")/xsession.sh"

program=$1
content=$2
work=$(mktemp -d)
chmod 755 "$work"
bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | head -n 1)
as_server() { if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }
cleanup() {
  kill "${app:-}" "${wm:-}" "${holder:-}" 2>/dev/null || true
  as_server "$bin/pg_ctl" -D "$work/pg/data" -m immediate -w stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/pg/socket"
[ "$(id -u)" = 0 ] && chown -R postgres "$work/pg"
as_server "$bin/initdb" -D "$work/pg/data" -A trust -U tess --no-sync -E UTF8 --locale=C >/dev/null
as_server "$bin/pg_ctl" -D "$work/pg/data" -o "-k $work/pg/socket -c listen_addresses='' -p 5432 -c fsync=off" \
  -l "$work/pg/log" -w start >/dev/null
psql=(psql -h "$work/pg/socket" -p 5432 -U tess -qtA)
"${psql[@]}" -d postgres -c "CREATE DATABASE tessellino" -c "CREATE ROLE pc LOGIN" >/dev/null
socket=$(python3 -c 'import sys, urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' "$work/pg/socket")
"$program" --setup-server "postgresql://tess@$socket/tessellino" --computers pc >"$work/setup.log" ||
  fail "the setup refused: $(cat "$work/setup.log")"

cp -r "$content" "$work/folder"
printf 'tessellino-class 1\n0f5b2a44-6c1e-4b1d-8f0a-2e9c4d7a1b01\t\xf0\x9f\xa6\x8a\tChiara\n' >"$work/folder/classe.txt"
# The lock waited for a minute, not the program's two seconds (the address's own
# options set it): ESCI must end a sending that waits, not one that has already stopped.
printf '[results]\nserver=postgresql://pc@%s/tessellino?options=-c%%20lock_timeout%%3D60000\n' "$socket" \
  >"$work/folder/tessellino.conf"
export XDG_DATA_HOME="$work/data"
# Three games played before, waiting to be sent: the game's first sending sends them.
"$(dirname "$program")/../tests/playresults" "$XDG_DATA_HOME/tessellino/results.sqlite" 3 >/dev/null ||
  fail "no games played before"

# The table locked, and kept so until the end.
mkfifo "$work/hold"
("${psql[@]}" -d tessellino <"$work/hold" >"$work/held.out" 2>&1) &
holder=$!
exec 3>"$work/hold"
echo 'BEGIN; LOCK TABLE tessellino_games IN ACCESS EXCLUSIVE MODE; \echo held' >&3
wait_for 20 grep -q held "$work/held.out" || fail "psql did not lock the table"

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
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1 # Chiara's sign
sleep 0.5
xdotool mousemove "$(sx 524)" "$(sy 437)" click 1 # GIOCA
sleep 1
# The game's first sending waits on the lock.
waiting() {
  "${psql[@]}" -d tessellino -c "SELECT COUNT(*) FROM pg_stat_activity WHERE usename = 'pc' AND wait_event_type = 'Lock'" |
    grep -qx '[1-9]'
}
wait_for 20 waiting || fail "no sending of the game waits on the lock"
start=$(date +%s%N)
xdotool mousemove "$(sx 688)" "$(sy 437)" click 1 # ESCI
wait_for 5 bash -c "! kill -0 $app 2>/dev/null" || fail "the game still runs 5 s after ESCI with the table locked"
wait "$app" || fail "the program ended with status $?"
app=
echo "ESCI to the end: $((($(date +%s%N) - start) / 1000000)) ms"
rows=$(python3 -c "import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); print(list(c.execute('SELECT (SELECT COUNT(*) FROM tessellino_games WHERE child_name = \'Chiara\'), COUNT(*) FROM tessellino_unsent')))" "$work/data/tessellino/results.sqlite")
test "$rows" = "[(1, 4)]" || fail "this computer holds (Chiara's games, games waiting) $rows"
test "$(grep -c 'Results not sent' "$work/program.log" || true)" -le 1 || fail "a problem logged more than once: $(cat "$work/program.log")"
echo "classroom held lock: the game ended at once, its games waiting to be sent"
