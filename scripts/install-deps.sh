#!/usr/bin/env bash
# Installs every Debian package that building, playing and testing need.
# Safe to run again: packages already present are left alone.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  libogre-1.12-dev ogre-1.12-tools libois-dev libopenal-dev libvorbis-dev libtinyxml-dev
  libx11-dev libasound2-dev zlib1g-dev libfreetype-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev libboost-graph-dev
  xvfb xauth libgl1-mesa-dri xdotool x11-utils
  stress-ng
  clang lld
  python3
  fonts-dejavu-core
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
