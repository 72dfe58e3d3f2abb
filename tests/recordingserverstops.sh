#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manager's recorder when the sound server goes away: a PulseAudio daemon of the
# test's own is killed before the recording starts, while it records, at the moment
# of Stop and between Stop and the saving. Each time the recorder must end in order:
# what was recorded before is saved (status 0) or it is refused with a message
# (status 1), never a crash, an abort inside the sound libraries or a hang.
#   recordingserverstops.sh RECORDONCE
set -euo pipefail
recordonce=$1
work=$(mktemp -d)
cleanup() {
  kill "${feeder:-}" "${server:-}" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/soundserver.sh"

# A server whose microphone says a steady tone, then the recorder; the server killed
# (SIGKILL: no goodbye to its clients) `kill_after` seconds into a recording of
# `seconds`, saved `save_after` seconds after Stop.
attempt() {
  local moment=$1 kill_after=$2 seconds=$3 save_after=$4
  rm -rf "$work/runtime" "$work/pulse.sock" "$work/immagini" "$work/microphone"
  mkdir -p "$work/immagini"
  start_sound_server \
    "module-pipe-source source_name=tessellino_microphone file=$work/microphone format=s16le rate=22050 channels=1"
  pactl set-default-source tessellino_microphone
  sox -n -r 22050 -c 1 -b 16 -t raw - synth 30 sine 440 vol 0.5 >"$work/microphone" 2>/dev/null &
  feeder=$!
  if [ "$kill_after" = before ]; then
    kill -9 "$server"; wait "$server" 2>/dev/null || true
  fi
  local status=0
  timeout 30 "$recordonce" "$work/immagini/ca[1]sa[2].jpg" "$seconds" "$save_after" \
    >"$work/out" 2>"$work/err" &
  local recorder=$!
  if [ "$kill_after" != before ]; then
    sleep "$kill_after"
    kill -9 "$server"; wait "$server" 2>/dev/null || true
  fi
  wait "$recorder" || status=$?
  kill "$feeder" 2>/dev/null || true
  wait "$feeder" 2>/dev/null || true
  feeder=
  server=
  case $status in
    0) [ -s "$work/immagini/ca[1]sa[2].wav" ] || fail "$moment: said saved, yet no recording";;
    1) [ -s "$work/err" ] || fail "$moment: refused without a message";;
    124) fail "$moment: the recorder hung";;
    *) cat "$work/err" >&2; fail "$moment: the recorder ended with status $status";;
  esac
  ! grep -q "Assertion\|Invalid read from eventfd\|AddressSanitizer" "$work/err" ||
    { cat "$work/err" >&2; fail "$moment: the sound libraries stopped the program"; }
  echo "$moment (server killed: ${kill_after}): status $status, $(head -c 200 "$work/err" | tr '\n' ' ')"
}

for round in 1 2; do
  attempt start before 1.5 0
  attempt recording 1.0 3.0 0
  attempt stop 1.5 1.5 0
  attempt stop-late 1.6 1.5 0
  attempt save 1.7 1.5 1.0
done
echo "the recorder survived the sound server going away at every moment"
