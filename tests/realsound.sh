#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sound from the real program through a real sound server: a PulseAudio daemon of the
# test's own with a null sink, the program played under Xvfb (a deal, then a tile
# pressed and dragged, which says its syllables), and the sink's monitor recorded
# with parec. Passes when the recording holds sound; prints its length and level.
#   realsound.sh EXECUTABLE
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
cleanup() {
  kill "${recorder:-}" "${server:-}" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

source "$here/soundserver.sh"
start_sound_server

parec -d tessellino_test.monitor --file-format=wav "$work/recorded.wav" &
recorder=$!
# The tile is held while its syllables are said.
TESSELLINO_HOLD=2 bash "$here/realwindow.sh" "$program"
kill "$recorder"
wait "$recorder" 2>/dev/null || true
recorder=

stats=$(sox "$work/recorded.wav" -n stat 2>&1)
length=$(awk '/^Length/ {print $3}' <<<"$stats")
peak=$(awk '/^Maximum amplitude/ {print $3}' <<<"$stats")
rms=$(awk '/^RMS +amplitude/ {print $3}' <<<"$stats")
loud=$(sox "$work/recorded.wav" -n silence 1 0.05 2% reverse silence 1 0.05 2% reverse stat 2>&1 |
  awk '/^Length/ {print $3}')
echo "recorded ${length}s, peak ${peak}, RMS ${rms}, sound from first to last: ${loud}s"
awk -v p="$peak" -v l="$loud" 'BEGIN { exit !(p > 0.05 && l > 0.2) }' ||
  fail "no sound arrived at the sound server"
