#!/bin/sh
# Installs the Debian packages the build, the tests, the tools and the game need.
set -e
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev lld \
  libsdl2-dev libpng-dev zlib1g-dev libfreetype-dev libfontconfig-dev \
  libvorbis-dev libogg-dev libgtest-dev libgmock-dev libbenchmark-dev \
  fonts-ipafont-gothic >/dev/null
