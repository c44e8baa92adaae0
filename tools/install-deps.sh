#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the game and its
# tests need and this machine lacks. Installs nothing when all is there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  zlib1g-dev libssl-dev
  qt6-base-dev libgl-dev
  qt6-multimedia-dev libqt6multimedia6
  libqt6sql6-sqlite
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core libicu-dev
  desktop-file-utils appstream
  pulseaudio pulseaudio-utils
  libxtst-dev libxdamage-dev
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

run_as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
echo "Installing: ${missing[*]}"
run_as_root apt-get update -qq
run_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
