#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# pictures/ links no Qt Widgets: the check built from it alone names no widget library
# and checks the sample content with no display and no platform plugin.
#   widgetfree.sh WIDGETFREECHECK CONTENT
set -euo pipefail
program="$1"
content="$2"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
if ldd "$program" | grep -E "libQt6(Widgets|XcbQpa|OpenGL)"; then
  echo "$program links a widget or platform library" >&2
  exit 1
fi
status=0
"$program" "$content" >"${TMPDIR:-/tmp}/widgetfree.$$" 2>&1 || status=$?
out="$(cat "${TMPDIR:-/tmp}/widgetfree.$$")"
rm -f "${TMPDIR:-/tmp}/widgetfree.$$"
[ "$status" -eq 0 ] || { echo "ended with $status: $out" >&2; exit 1; }
grep -q "0 with problems" <<<"$out" || { echo "$out" >&2; exit 1; }
