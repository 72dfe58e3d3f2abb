#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tessellino --check as a school's IT runs it, with no display: the sample content is
# ready (status 0), a folder with a faulty name has a problem (1) and names it, a
# folder whose picture folder is empty cannot be dealt from (1), a folder without
# pictures to read cannot be checked (2), nor a FIFO or a file named as the folder
# (2, named as what they are); names print on one line with their control characters
# escaped, and no path holds "//". It starts no GUI: it runs with no display and
# with a platform plugin named that does not exist.
#   checkcommand.sh TESSELLINO
set -euo pipefail
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export LANG=C.UTF-8 LC_ALL=C.UTF-8

expect_status() {
  local wanted="$1"; shift
  local status=0
  "$program" --check "$@" >"$work/out" 2>"$work/err" || status=$?
  if [ "$status" -ne "$wanted" ]; then
    echo "tessellino --check $* ended with $status, not $wanted" >&2
    cat "$work/out" "$work/err" >&2
    exit 1
  fi
}

expect_status 0
grep -qx "[0-9]* pictures ready, 0 with problems." "$work/out" || { cat "$work/out"; exit 1; }
# No GUI at all: no platform plugin is looked for (Qt tells each plugin folder it
# searches), and one named that does not exist would stop any QGuiApplication.
QT_DEBUG_PLUGINS=1 QT_QPA_PLATFORM=no-such-platform expect_status 0
grep -qx "[0-9]* pictures ready, 0 with problems." "$work/out" || { cat "$work/out"; exit 1; }
! grep -q "plugins/platforms" "$work/err" || { cat "$work/err"; exit 1; }

mkdir -p "$work/folder/immagini"
cp "$(dirname "$program")/immagini/a[1]pe[2].jpg" "$work/folder/immagini/so[01]le[02].jpg"
cp "$(dirname "$program")/immagini/a[1]pe[2].jpg" "$work/folder/immagini/ca[1]sa[2].jpg"
expect_status 1 --folder "$work/folder"
grep -q "^so\[01\]le\[02\].jpg: The syllable number \[01\] has a 0 in it" "$work/out" || { cat "$work/out"; exit 1; }
[ "$(wc -l <"$work/out")" -eq 2 ] || { cat "$work/out"; exit 1; }
tail -n 1 "$work/out" | grep -qx "1 picture ready, 1 with problems." || { cat "$work/out"; exit 1; }

mkdir -p "$work/empty"
expect_status 2 --folder "$work/empty"
grep -q "Cannot read the picture folder" "$work/err" || { cat "$work/err"; exit 1; }
! grep -q "//" "$work/err" || { cat "$work/err"; exit 1; }

mkdir -p "$work/nopictures/immagini"
expect_status 1 --folder "$work/nopictures/"
grep -qx "No pictures: the game cannot deal. Add pictures to $work/nopictures/immagini/." "$work/out" ||
  { cat "$work/out"; exit 1; }

mkfifo "$work/fifo"
expect_status 2 --folder "$work/fifo"
grep -q "is a FIFO (a named pipe), not a folder" "$work/err" || { cat "$work/err"; exit 1; }
touch "$work/file"
expect_status 2 --folder "$work/file"
grep -q "is a file, not a folder" "$work/err" || { cat "$work/err"; exit 1; }

# A name that would clear the screen and one that would overwrite its own line.
cp "$(dirname "$program")/immagini/a[1]pe[2].jpg" "$work/folder/immagini/"$'\e[2J'"so[01]le[02].jpg"
cp "$(dirname "$program")/immagini/a[1]pe[2].jpg" "$work/folder/immagini/y"$'\r'"FAKE: all ready[1].jpg"
expect_status 1 --folder "$work/folder"
! grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$work/out" || { cat -A "$work/out"; exit 1; }
grep -qF '\x1b[2Jso[01]le[02].jpg: ' "$work/out" || { cat "$work/out"; exit 1; }
grep -qF 'y\rFAKE: all ready[1].jpg: The name holds a line break' "$work/out" || { cat "$work/out"; exit 1; }
grep -qF '\x1b[2Jso[01]le[02].jpg: The name holds a line break or another control character (U+001B)' "$work/out" ||
  { cat "$work/out"; exit 1; }
# A tab, DEL and the next-line control, one of them with ".JPG": each named as the
# control character it is, none taken for ready.
mkdir -p "$work/controls/immagini"
for name in $'ca\tsa[1].jpg' $'ca[1]\x7fsa[2].JPG' $'ca[1]\u0085sa[2].jpg'; do
  cp "$(dirname "$program")/immagini/a[1]pe[2].jpg" "$work/controls/immagini/$name"
done
expect_status 1 --folder "$work/controls"
! grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$work/out" || { cat -A "$work/out"; exit 1; }
for shown in 'ca\tsa[1].jpg: The name holds a line break or another control character (U+0009)' \
  'ca[1]\x7fsa[2].JPG: The name holds a line break or another control character (U+007F)' \
  'ca[1]\x85sa[2].jpg: The name holds a line break or another control character (U+0085)'; do
  grep -qF "$shown" "$work/out" || { cat "$work/out"; exit 1; }
done
grep -qF 'The name ends in ".JPG"' "$work/out" || { cat "$work/out"; exit 1; }
tail -n 1 "$work/out" | grep -qx "0 pictures ready, 3 with problems." || { cat "$work/out"; exit 1; }
! grep -q "//" "$work/out" || { cat "$work/out"; exit 1; }
# --help and --version need no display either: a school's IT reads them over ssh.
for option in --help --version; do
  status=0
  "$program" "$option" >"$work/out" 2>"$work/err" || status=$?
  if [ "$status" -ne 0 ] || ! grep -q "tessellino" "$work/out"; then
    echo "tessellino $option without a display ended with $status:" >&2
    cat "$work/out" "$work/err" >&2
    exit 1
  fi
done
echo "tessellino --check: 0, 1 and 2 as the folders are; --help and --version without a display"
