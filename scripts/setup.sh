#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run, and only those
# that are missing, so a second run costs nothing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libjpeg62-turbo-dev libgtest-dev libxcb1-dev libfontconfig-dev
  fonts-liberation fonts-liberation2 fonts-dejavu-core fonts-inter
  xvfb xauth
  dpkg-dev file desktop-file-utils appstream
  openbox xdotool
  at-spi2-core dbus-daemon python3-pyatspi
)
if [ "${VELORAN_FUZZ:-0}" = 1 ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
