#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's picture manager in a real X server with a window manager: it
# opens on a folder named by --folder, lists its pictures and their problems, and
# quits with Ctrl+Q; a --folder that does not exist is refused with a message.
#   realpicturemanager.sh EXECUTABLE CONTENT_DIR
# TESSELLINO_SHOT=FILE.png keeps a screenshot of the manager.
set -euo pipefail
source "$(dirname "$0")/xsession.sh"

program=$1
content=$2
work=$(mktemp -d)
trap 'kill "${app:-}" "${wm:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
ended() { ! kill -0 "$app" 2>/dev/null; }

start_window_manager

# The manager on a copy of the content with two broken names.
cp -r "$content" "$work/content"
cp "$work/content/immagini/ca[1]sa[2].jpg" "$work/content/immagini/ca[2]sa[1].jpg"
printf 'not a picture' >"$work/content/immagini/gi[1]ra[2]sole.jpg"
ls -la --time-style=full-iso "$work/content/immagini" >"$work/before.txt"
export XDG_DATA_HOME="$work/data"
# An English desktop whatever the caller's: LC_ALL and LANGUAGE would win over LANG.
env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=en_GB.UTF-8 \
  "$program" --pictures --folder "$work/content" >"$work/manager.log" 2>&1 & app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessellino pictures$' | head -n 1) ||
  fail "no window titled Tessellino pictures: $(cat "$work/manager.log")"
xdotool windowactivate --sync "$window" 2>/dev/null || true
# Until the examinations have filled the table in with the pictures' thumbnails.
shows_pictures() {
  import -window root "$work/manager.png"
  colours=$(convert "$work/manager.png" -format %k info:)
  [ "$colours" -gt 64 ]
}
wait_for 10 shows_pictures || fail "the manager's window shows only $colours colours"
[ -n "${TESSELLINO_SHOT:-}" ] && cp "$work/manager.png" "$TESSELLINO_SHOT"
xdotool key ctrl+q
wait_for 5 ended || fail "Ctrl+Q did not end the manager"
status=0
wait "$app" || status=$?
[ "$status" -eq 0 ] || fail "the manager ended with status $status: $(cat "$work/manager.log")"
ls -la --time-style=full-iso "$work/content/immagini" | diff "$work/before.txt" - || fail "the manager changed the folder"

# A folder that is not there: a message, then status 1.
"$program" --folder "$work/missing" >"$work/missing.log" 2>&1 & app=$!
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessellino 1\.0$' | head -n 1) ||
  fail "no message for a missing folder"
xdotool windowactivate --sync "$box" 2>/dev/null || true
xdotool key Return
wait_for 5 ended || fail "the message did not end the program"
status=0
wait "$app" || status=$?
app=
[ "$status" -eq 1 ] || fail "a missing folder ended with status $status"
grep -q "There is no folder $work/missing." "$work/missing.log" || fail "no reason given: $(cat "$work/missing.log")"
echo "picture manager: opened on --folder with $colours colours, quit with Ctrl+Q; a missing folder refused"
