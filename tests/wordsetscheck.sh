#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tessellino --check on every shipped word set, as a school's IT would run it: each set
# in the source tree and as the build copies it beside the executable is all ready
# (status 0), as many pictures as the table has words, and nothing else is said.
#   wordsetscheck.sh TESSELLINO SOURCE_DIR
set -euo pipefail
program="$1"
source="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# LANGUAGE, which LC_ALL does not override, would choose the messages' language.
unset LANGUAGE
fail() { echo "FAIL: $*" >&2; exit 1; }

for language in it en fr de es; do
  words=$(awk -F'\t' -v l="$language" '$1 == l' "$source/wordsets/words.tsv" | wc -l)
  [ "$words" -ge 40 ] || fail "the table has $words words in $language"
  if [ "$language" = it ]; then
    folders=("$source/content" "$(dirname "$program")")
  else
    folders=("$source/wordsets/$language" "$(dirname "$program")/wordsets/$language")
  fi
  for folder in "${folders[@]}"; do
    status=0
    "$program" --check --folder "$folder" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 0 ] || { cat "$work/out" "$work/err" >&2; fail "--check on $folder ended with $status"; }
    [ "$(cat "$work/out")" = "$words pictures ready, 0 with problems." ] ||
      { cat "$work/out" >&2; fail "--check on $folder said more or other than all $words ready"; }
    [ ! -s "$work/err" ] || { cat "$work/err" >&2; fail "--check on $folder said something on stderr"; }
  done
done
echo "word sets: all ready"
