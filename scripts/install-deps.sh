#!/usr/bin/env bash
# Installs every system package the builds and the four test tiers need (Debian).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  g++-mingw-w64-i686 binutils-mingw-w64-i686
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libutfcpp-dev libssl-dev libcmark-gfm-dev libcmark-gfm-extensions-dev
  clang libclang-rt-14-dev
  clang-16 lld-16 wasi-libc libc++-16-dev-wasm32 libc++abi-16-dev-wasm32 libclang-rt-16-dev-wasm32
  chromium
  nodejs
  wine wine32:i386 xvfb xauth
  imagemagick python3
)

need_i386=1
dpkg --print-foreign-architectures | grep -qx i386 && need_i386=0

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ "${#missing[@]}" -eq 0 ] && [ "$need_i386" -eq 0 ]; then
  exit 0
fi

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
[ "$need_i386" -eq 1 ] && $SUDO dpkg --add-architecture i386
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
