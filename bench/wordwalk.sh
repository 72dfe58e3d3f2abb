#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A teacher's lesson of ten words typed into the real picture manager, as keys on a
# real X server (1024 x 600, openbox): for each word Ctrl+N, the word, Tab (its
# syllables), Alt+F (Find a Picture; Alt+T in Italian), Return (the first picture), Return (Save). Prints
# the keys pressed and the seconds taken; keeps a screenshot of each word dialog before
# it is saved in SHOTS_DIR when given.
#   wordwalk.sh EXECUTABLE CONTENT_DIR LANGUAGE(en|it) "word word …" [SHOTS_DIR]
set -euo pipefail
export TESSELLINO_SCREEN=1024x600x24
source "$(dirname "$0")/../tests/xsession.sh"

program=$1
content=$2
language=$3
read -r -a words <<<"$4"
shots=${5:-}
work=$(mktemp -d)
trap 'kill "${app:-}" "${wm:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
start_window_manager
cp -r "$content" "$work/content"
rm -f "$work/content/immagini/"*
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
# The window's language, and the Alt key of Find a Picture in it.
case $language in
  it) locale=it_IT.UTF-8 find=alt+t ;;
  *) locale=en_GB.UTF-8 find=alt+f ;;
esac
LANG=$locale LANGUAGE= "$program" --pictures --folder "$work/content" >"$work/manager.log" 2>&1 & app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^(Tessellino pictures|Immagini di Tessellino)$' | head -n 1) ||
  fail "no manager window: $(cat "$work/manager.log")"
xdotool windowactivate --sync "$window" 2>/dev/null || true
sleep 1
count() { find "$work/content/immagini" -name '*.jpg' | wc -l; }
keys=0
start=$(date +%s.%N)
n=0
for word in "${words[@]}"; do
  n=$((n + 1))
  xdotool key ctrl+n
  wait_for 5 bash -c "xdotool search --onlyvisible --name '^(Add a Picture|Aggiungi un.immagine|Aggiungi una figura)$' >/dev/null" ||
    fail "no word dialog for $word"
  xdotool type --delay 30 "$word"
  xdotool key Tab
  xdotool key "$find"
  wait_for 5 bash -c "xdotool search --onlyvisible --name '^(Find a Picture|Trova una figura)$' >/dev/null" ||
    fail "no Find a Picture for $word"
  xdotool key Return
  sleep 0.2
  [ -n "$shots" ] && import -window root "$shots/$n-$word.png"
  xdotool key Return
  wait_for 5 bash -c "[ \$(find '$work/content/immagini' -name '*.jpg' | wc -l) -ge $n ]" || fail "$word was not saved"
  keys=$((keys + ${#word} + 5))
done
end=$(date +%s.%N)
ls "$work/content/immagini"
awk -v n="${#words[@]}" -v k="$keys" -v a="$start" -v b="$end" 'BEGIN { printf "%d words, %d keys, %.1f s\n", n, k, b - a }'
