#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up side by side under a real X server with a window manager: the time from
# starting a program until its window is on the screen, in pairs run A B A B …, with
# the median of each and the median of the pairs' ratios A/B:
#   the game on the sample content      against a bare maximised window (barewindow)
#   the game on 10,000 pictures         against the game on the sample content
#   the game with its voice             against the game with --mute
#   the manager on 1,000 pictures       against a bare table window (baretable) on them
#   the manager on the sample content   against the bare table window on it
#   bench/startup.sh BUILD_DIR [PAIRS]   (PAIRS 21 by default)
set -euo pipefail
source "$(dirname "$0")/../tests/xsession.sh"
build=$(cd "$1" && pwd)
pairs=${2:-21}
game="$build/app/tessellino"
sample="$build/app"
start_window_manager
work=$(mktemp -d)
trap 'kill "$wm" 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data"

# Folders of many pictures: one sample picture under many names, with the languages.
many() {
  local folder="$work/$1" count=$1
  mkdir -p "$folder/immagini"
  cp "$sample"/lingue.txt "$sample"/*.lng "$folder/"
  local picture
  picture=$(ls "$sample/immagini/"*.jpg | head -n 1)
  for i in $(seq "$count"); do ln "$picture" "$folder/immagini/pa[1]ro[2]la$i[3].jpg"; done
  echo "$folder"
}
tenthousand=$(many 10000)
thousand=$(many 1000)

# Milliseconds from the start of the command until a window named $1 is visible.
time_to_window() {
  local title=$1
  shift
  local start end pid
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  # Asked every few milliseconds: xdotool's own --sync waits in steps of half a second.
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || fail "no window from $*"
    sleep 0.002
  done
  end=$(date +%s%N)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}
median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

# compare LABEL TITLE_A "COMMAND A" TITLE_B "COMMAND B"
compare() {
  local label=$1 title_a=$2 command_a=$3 title_b=$4 command_b=$5
  local a b ratios="" as="" bs=""
  for _ in $(seq "$pairs"); do
    a=$(eval "time_to_window '$title_a' $command_a")
    b=$(eval "time_to_window '$title_b' $command_b")
    as+="$a"$'\n'
    bs+="$b"$'\n'
    ratios+=$(awk -v a="$a" -v b="$b" 'BEGIN {printf "%.4f", a / b}')$'\n'
  done
  printf '%-48s A %4d ms  B %4d ms  A/B %.2f\n' "$label" "$(median <<<"$as")" "$(median <<<"$bs")" \
    "$(median <<<"$ratios")"
}

game_title='^Tessellino 1\.0'
manager_title='^Tessellino pictures$'
echo "median of $pairs pairs each, run A B A B"
compare "game, sample content / bare window" "$game_title" "$game --mute --folder $sample" \
  "$game_title" "$build/bench/barewindow"
compare "game, 10,000 pictures / sample content" "$game_title" "$game --mute --folder $tenthousand" \
  "$game_title" "$game --mute --folder $sample"
compare "game with its voice / --mute" "$game_title" "$game --folder $sample" \
  "$game_title" "$game --mute --folder $sample"
compare "manager, 1,000 pictures / bare table window" "$manager_title" "$game --pictures --folder $thousand" \
  "$manager_title" "$build/bench/baretable $thousand"
compare "manager, sample content / bare table window" "$manager_title" "$game --pictures --folder $sample" \
  "$manager_title" "$build/bench/baretable $sample"
