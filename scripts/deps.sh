#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, play and test,
# but only those that are missing, so it is quick to run again. The X core
# fonts (xfonts-base) are what the message boxes of a failed save or of
# unusable layout data are drawn with. openbox is the window manager that the
# real-window minimise tests run under.
set -euo pipefail
packages=(build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libvorbis-dev libx11-dev
  fonts-comic-neue fonts-dejavu-core wamerican xfonts-base
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool imagemagick x11-utils openbox)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi
