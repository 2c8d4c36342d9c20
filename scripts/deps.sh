#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test,
# asking apt only for the ones that are missing. xfonts-base gives the X
# server the core fonts SDL's message box draws with, so that an error
# before the game window exists reaches the player in a box; openbox is
# the window manager the display tests run the game under; clang with
# libFuzzer's runtime, and llvm for readable crash reports, build and run
# the fuzz targets.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libx11-dev libopenal-dev libvorbis-dev libogg-dev libpng-dev libjpeg-dev
  libfreetype-dev zlib1g-dev libgl-dev libgl1-mesa-dri libcairo2-dev
  fonts-crosextra-carlito googletest libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick libopenal1 xdg-utils xfonts-base openbox
  clang libclang-rt-dev llvm
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
