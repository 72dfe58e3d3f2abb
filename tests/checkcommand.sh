#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tessellino --check as a school's IT runs it, with no display: the sample content is
# ready (status 0), a folder with a faulty name has a problem (1) and names it, a
# folder whose picture folder is empty cannot be dealt from (1), a folder without
# pictures to read cannot be checked (2), nor a FIFO or a file named as the folder
# (2, named as what they are); names print on one line with their control characters
# escaped, and no path holds "//". A class list the game cannot use (a link, a folder
# in its place, a file that may not be read) or whose lines it passes over (not UTF-8,
# damaged) is a problem (1), said in the game's words with its control characters
# escaped. It starts no GUI: it runs with no display and with a platform plugin named
# that does not exist. In English and with the program's own words whatever the
# caller's language: LANGUAGE would choose the messages' language and the word set.
#   checkcommand.sh TESSELLINO
set -euo pipefail
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE
fail() { echo "FAIL: $*" >&2; exit 1; }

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
# The class list, beside pictures that are all ready: each case its status and its line.
mkdir -p "$work/class/immagini"
cp "$(dirname "$program")/immagini/a[1]pe[2].jpg" "$work/class/immagini/"
list="$work/class/classe.txt"
child=$'0f5b2a44-6c1e-4b1d-8f0a-2e9c4d7a1b01\t\xf0\x9f\xa6\x8a\tChiara'
expect_class() { # status, the line expected after the summary ("" for none)
  expect_status "$1" --folder "$work/class"
  [ "$(head -n 1 "$work/out")" = "1 picture ready, 0 with problems." ] || { cat "$work/out"; exit 1; }
  [ "$(tail -n +2 "$work/out")" = "$2" ] || { echo "expected: $2" >&2; cat -A "$work/out" >&2; exit 1; }
}
printf 'tessellino-class 1\n%s\n' "$child" >"$list"
expect_class 0 ""
printf 'secret\n' >"$work/elsewhere.txt"
rm "$list" && ln -s "$work/elsewhere.txt" "$list"
expect_class 1 "The class list cannot be used: $list cannot be read: it is a symbolic link, and the class list is never read or written through one (it could lead to another file); put the list itself in its place"
[ "$(cat "$work/elsewhere.txt")" = secret ] || fail "the link's file was changed"
rm "$list" && mkdir "$list"
expect_class 1 "The class list cannot be used: $list cannot be read: it is not a regular file"
rmdir "$list"
printf 'tessellino-class 1\n%s\nCarla\t\xe9\n' "$child" >"$list"
expect_class 1 "Class list, line 3: not UTF-8 text"
# A damaged line whose id would clear the screen and overwrite its line.
printf 'tessellino-class 1\n\e[2Jx\ry\t\xf0\x9f\xa6\x8a\tDora\n%s\n' "$child" >"$list"
expect_class 1 'Class list, line 2: the id "\x1b[2Jx\ry" is no UUID'
# A file that may not be read: its mode stops no one but root, so as root the check
# runs as nobody where nobody may run the program.
printf 'tessellino-class 1\n%s\n' "$child" >"$list"
chmod 000 "$list"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chmod 755 "$work"
  runuser -u nobody -- test -x "$program" 2>/dev/null && as_user=(runuser -u nobody --) || as_user=(skip)
fi
if [ "${as_user[*]}" = skip ]; then
  echo "skipped: a class list that may not be read (as root, and nobody may not run $program)"
else
  status=0
  "${as_user[@]}" "$program" --check --folder "$work/class" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || { cat "$work/out" "$work/err" >&2; fail "an unreadable class list ended with $status"; }
  grep -qxF "The class list cannot be used: $list cannot be read: Permission denied" "$work/out" ||
    { cat "$work/out" >&2; fail "an unreadable class list was not said"; }
fi
chmod 644 "$list"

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
echo "tessellino --check: 0, 1 and 2 as the folders and class lists are; --help and --version without a display"
