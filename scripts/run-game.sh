#!/bin/sh
# Builds the game, makes the demo data beside it and runs it.
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DNURIHA_TESTS=OFF >/dev/null
cmake --build build
if [ -x build/bin/mkdata ]; then
  build/bin/mkdata build/bin
fi
exec build/bin/nuriha
