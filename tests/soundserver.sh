# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that play or record through a real sound server: gives them
# start_sound_server, which starts a PulseAudio daemon of their own in $work (its
# runtime folder its own, so that it meets no other daemon; as root it runs all the
# same, with a warning) with a null sink "tessellino_test" and the modules given,
# leaves its process in $server and points the clients at it. Needs $work and fail.
start_sound_server() {
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  local modules=(--load="module-null-sink sink_name=tessellino_test")
  for module in "$@"; do modules+=(--load="$module"); done
  pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no "${modules[@]}" \
    --load="module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" \
    >"$work/pulse.log" 2>&1 &
  server=$!
  export PULSE_SERVER="unix:$work/pulse.sock"
  for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl info >/dev/null 2>&1 || fail "the sound server did not start: $(cat "$work/pulse.log")"
}
