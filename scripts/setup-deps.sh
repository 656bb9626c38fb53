#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
# With --sound-check it also installs what scripts/check-sound.sh uses: a sound
# server for its private use with its record and play tools, an X server
# without a screen, a key and pointer driver for the window, and Python with
# numpy for the analysis.
# Runs as root or with sudo.
# Idempotent: when everything is present it only checks and returns.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  qt6-base-dev qt6-base-private-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-wayland
  libxcb-xkb-dev libxcb-xinput-dev libxkbcommon-dev libxkbcommon-x11-dev libwayland-dev
  libxcb-xtest0-dev xvfb x11-xkb-utils
  libsdl2-dev libsdl2-mixer-dev libasound2-dev
  libgtest-dev googletest
  fonts-noto-cjk
)
if [ "${1:-}" = "--sound-check" ]; then
  packages+=(pulseaudio pulseaudio-utils xvfb xdotool python3 python3-numpy)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
