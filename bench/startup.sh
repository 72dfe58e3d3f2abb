#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-program start-up under a real X server: the time from starting the program
# until its window is on the screen, for the game and for the picture manager on the
# same folder, the median of RUNS starts each.
#   bench/startup.sh EXECUTABLE FOLDER [RUNS]
set -euo pipefail
source "$(dirname "$0")/../tests/xsession.sh"
program=$1
folder=$2
runs=${3:-11}
start_window_manager
trap 'kill "$wm" 2>/dev/null || true' EXIT
export XDG_DATA_HOME=$(mktemp -d)

# Milliseconds from the start of "$@" until a window named $title is visible.
time_to_window() {
  local title=$1
  shift
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  local pid=$!
  xdotool search --sync --onlyvisible --name "$title" >/dev/null
  end=$(date +%s%N)
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo $(((end - start) / 1000000))
}
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

game=$(for _ in $(seq "$runs"); do time_to_window '^Tessellino 1\.0' "$program" --mute --folder "$folder"; done | median)
manager=$(for _ in $(seq "$runs"); do time_to_window '^Tessellino pictures$' "$program" --pictures --folder "$folder"; done | median)
echo "start-up to a visible window, median of $runs: game $game ms, picture manager $manager ms," \
  "ratio $(awk -v m="$manager" -v g="$game" 'BEGIN {printf "%.2f", m / g}')"
