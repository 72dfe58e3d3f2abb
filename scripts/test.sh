#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test through ctest.
#   scripts/test.sh             the ordinary build, in build/
#   scripts/test.sh --sanitize  AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize/
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# TESSELLINO_WERROR=ON in the environment makes warnings errors (CI sets it).
werror=-DTESSELLINO_WERROR="${TESSELLINO_WERROR:-OFF}"
dir=build
options=(-DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSELLINO_BENCHMARKS=ON "$werror")
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-sanitize
  options=(-DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=Debug -DTESSELLINO_SANITIZE=ON -DTESSELLINO_BENCHMARKS=OFF "$werror")
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cmake -S . -B "$dir" "${options[@]}"
cmake --build "$dir" --parallel "$(nproc)"
ctest --test-dir "$dir" --output-on-failure --timeout 300 --no-tests=error
