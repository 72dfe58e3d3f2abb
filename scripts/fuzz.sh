#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang (in build-fuzz/) and runs each on a copy of
# its committed seeds for a while (default 60 seconds). A crash, a leak, an input
# that takes over 2 seconds or an allocation over 1 GiB stops the run with an error;
# the input that did it is left in build-fuzz/findings/.
#   scripts/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
seconds="${1:-60}"

# The preset fuzz of CMakePresets.json; TESSELLINO_WERROR=ON in the environment makes
# warnings errors.
cmake --preset fuzz
cmake --build --preset fuzz --parallel "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
mkdir -p build-fuzz/findings
for target in jpeg language_file language_list picture_name settings_file desktop_entry name_problems \
  settings_writer check_escaping; do
  work="build-fuzz/corpus/$target"
  rm -rf "$work" && mkdir -p "$work"
  echo "== fuzz_$target for ${seconds}s"
  # New inputs go to the first folder; the committed seeds are only read.
  log="build-fuzz/findings/$target.log"
  status=0
  "build-fuzz/fuzz/fuzz_$target" "$work" "fuzz/corpus/$target" \
    -max_total_time="$seconds" -timeout=2 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
    -artifact_prefix="build-fuzz/findings/$target-" -print_final_stats=1 >"$log" 2>&1 || status=$?
  grep -E "^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)" "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log" >&2
    echo "fuzz_$target failed with status $status; the input is in build-fuzz/findings/" >&2
    exit 1
  fi
done
echo "fuzzing: 9 targets passed"
