#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole session of the real program listened to at a real sound server: a PulseAudio
# daemon of the test's own with a null sink, the program under Xvfb with openbox, and
# soundsession.py playing GAMES games (tile presses, wrong drops and right drops, the
# praise) while it records the sink's monitor. Every sound asked for must be heard;
# prints how many, and the delays from cause to sound.
#   realsession.sh EXECUTABLE CONTENT_DIR [GAMES]
# TESSELLINO_SOUND_DELAY_LIMIT (seconds, 0.5 by default) is the delay the test
# accepts on a busy machine; the goal, 0.3 s, is printed with the figures.
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
program=$1
content=$2
games=${3:-3}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
cleanup() {
  kill "${server:-}" "${wm:-}" 2>/dev/null || true
  wait 2>/dev/null || true
  [ -n "${TESSELLINO_KEEP:-}" ] && cp -r "$work" "$TESSELLINO_KEEP"
  rm -rf "$work"
}
trap cleanup EXIT

source "$here/soundserver.sh"
start_sound_server
pactl set-default-sink tessellino_test
start_window_manager

# Three pictures, two of the same syllables: a tile of those fits two words, one of
# them with a teacher's recording (a tone of 0.6 s, whose onset and length are sharp).
folder="$work/folder"
mkdir -p "$folder/immagini"
picture="$content/immagini/ca[1]sa[2].jpg"
cp "$picture" "$folder/immagini/ro[1]ma[2].jpg"
cp "$picture" "$folder/immagini/ma[1]ro[2].jpg"
cp "$picture" "$folder/immagini/lu[1]na[2].jpg"
sox -n -r 22050 -c 1 -b 16 "$folder/immagini/ma[1]ro[2].wav" synth 0.6 sine 440 vol 0.5
export TESSELLINO_RECORDING_SECONDS=0.6

"${PYTHON:-python3}" "$here/soundsession.py" "$program" "$folder" "$work" "$games"
