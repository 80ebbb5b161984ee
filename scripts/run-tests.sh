#!/bin/sh
# Builds and runs every test twice: an optimised build, then one with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -e
cd "$(dirname "$0")/.."
jobs=$(nproc)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNURIHA_WERROR=ON -DNURIHA_SHARED_LIBS=ON -DNURIHA_LINE_TABLES=ON >/dev/null
cmake --build build-test
ctest --test-dir build-test --output-on-failure -j "$jobs"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNURIHA_SANITIZE=ON -DNURIHA_BENCH=OFF -DNURIHA_WERROR=ON -DNURIHA_SHARED_LIBS=ON -DNURIHA_LINE_TABLES=ON >/dev/null
cmake --build build-asan
# The system's libvorbisfile leaks in a failed open of a damaged stream (tests/kantrel/lsan.supp).
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions="$PWD/tests/kantrel/lsan.supp" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
