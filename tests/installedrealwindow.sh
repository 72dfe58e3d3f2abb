#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary DESTDIR and runs the real-window test on the
# installed program, through its launcher in bin: the installed layout must find its
# pictures and languages.
#   installedrealwindow.sh BUILD_DIR
set -euo pipefail
destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT
DESTDIR="$destdir" cmake --install "$1" --prefix /usr >/dev/null
launcher="$destdir/usr/bin/tessellino"
[ -x "$launcher" ] || { echo "FAIL: no launcher at $launcher" >&2; exit 1; }
ls "$destdir/usr/lib/tessellino/immagini/"*.jpg >/dev/null
bash "$(dirname "$0")/realwindow.sh" "$launcher"
