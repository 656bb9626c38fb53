#!/usr/bin/env bash
# Listens to the game as a player hears it (`make sound-check`; not part of
# `make test`). It installs what it needs, builds the game in build/, starts a
# private PulseAudio server whose only sink is a null sink, and a private X
# server (Xvfb); then scripts/check_sound.py plays a new game in the real
# window with xdotool while parec records the sink, and judges the recording:
# every step of a walk at one and at three steps a second heard, every effect
# recorded at its file's full length, each starting within 100 ms of its input
# against paplay of the same file in the same run. Prints a table and PASS or
# FAIL (exit status 0 or 1). KEEP=1 keeps the work folder (recordings, logs).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

bash scripts/setup-deps.sh --sound-check
if [ ! -f build/build.ninja ]; then cmake -S . -B build -G Ninja; fi
cmake --build build -j "${JOBS:-4}" --target cryptwright

work=$(mktemp -d /tmp/cw-sound-check.XXXXXX)
pulse_pid="" xvfb_pid=""
cleanup() {
  [ -n "$pulse_pid" ] && kill "$pulse_pid" 2>/dev/null && wait "$pulse_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  if [ "${KEEP:-0}" = 1 ]; then echo "kept: $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT

# The sound server: none of the system's or the user's configuration, no
# autospawn, a null sink at the rate of the game's files for the game and the
# paplay references, and a second one for the witness tone (check_sound.py).
mkdir -p "$work/pulse/run" "$work/pulse/home" "$work/pulse/config"
printf 'autospawn = no\n' >"$work/pulse/client.conf"
export HOME="$work/pulse/home" XDG_CONFIG_HOME="$work/pulse/config"
export PULSE_RUNTIME_PATH="$work/pulse/run" PULSE_STATE_PATH="$work/pulse/state"
export PULSE_CLIENTCONFIG="$work/pulse/client.conf" PULSE_SERVER="unix:$work/pulse/run/native"
export CW_SINK=cwcheck
unset PULSE_SINK PULSE_SOURCE SDL_AUDIODRIVER
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr --log-level=error \
  -L "module-null-sink sink_name=$CW_SINK rate=44100 channels=2" \
  -L "module-null-sink sink_name=${CW_SINK}_witness rate=44100 channels=2" \
  -L "module-native-protocol-unix socket=$work/pulse/run/native auth-anonymous=1" \
  2>"$work/pulse.log" &
pulse_pid=$!
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null || { echo "the private sound server did not start:"; cat "$work/pulse.log"; exit 1; }

# The X server, on a display number it picks free.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM

/usr/bin/python3 "$repo/scripts/check_sound.py" "$repo/build/cryptwright" "$repo/build" "$work"
