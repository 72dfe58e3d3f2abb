#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a sound server, or with a voice that is not there, the program stays silent
# and says why on standard error in one line, however often it is asked to speak.
#   silentwithoutsound.sh SPEAKONCE
set -euo pipefail
speakonce=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
check() {
  local what=$1
  shift
  local status=0
  errors=$("$@" 2>&1 >/dev/null) || status=$?
  [ "$status" -eq 1 ] || fail "$what: status $status, not 1 (silent)"
  local lines
  lines=$(grep -c "^Tessellino is silent: " <<<"$errors" || true)
  [ "$lines" -eq 1 ] || fail "$what: $lines lines say why, not one: $errors"
  echo "$what: $(grep "^Tessellino is silent: " <<<"$errors")"
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
check "no sound server" env PULSE_SERVER="unix:$work/none" "$speakonce" --times 3 casa
