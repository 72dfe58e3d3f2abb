#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test through ctest.
#   scripts/test.sh             the ordinary build, in build/
#   scripts/test.sh --sanitize  AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# The presets of CMakePresets.json: dev (build/) or sanitize (build-sanitize/), each
# with its tests' settings. TESSELLINO_WERROR=ON in the environment makes warnings
# errors (CI sets it).
preset=dev
if [ "${1:-}" = "--sanitize" ]; then
  preset=sanitize
fi
cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$(nproc)"
ctest --preset "$preset"
