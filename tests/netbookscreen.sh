#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The picture manager on a netbook's screen (1024 x 600) with a window manager, in
# English and in Italian: the window, the word dialog (a word found, the longest word,
# a page pasted), Find a Picture, the recorder, the settings, the Class and Progress
# windows and the guide each lie inside the screen.
#   netbookscreen.sh MANAGERSCREENS CONTENT_DIR
set -euo pipefail
export TESSELLINO_SCREEN=1024x600x24
source "$(dirname "$0")/xsession.sh"

tool=$1
content=$2
work=$(mktemp -d)
trap 'kill "${wm:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
start_window_manager
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
for language in en it; do
  rm -rf "$work/content"
  cp -r "$content" "$work/content"
  timeout 90 "$tool" "$work/content" "$language" >"$work/$language.log" 2>&1 ||
    fail "$language: $(cat "$work/$language.log")"
done
echo "netbook screen: the manager and its dialogs inside 1024x600 in English and Italian"
