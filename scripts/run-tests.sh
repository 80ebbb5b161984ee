#!/bin/sh
# Builds and runs every test twice: an optimised build, then one with AddressSanitizer and
# UndefinedBehaviorSanitizer (a Debug build optimised at -O1: its tests play the game for minutes).
# scripts/test-times.py prints where the time went; docs/performance.md has the figures.
set -e
cd "$(dirname "$0")/.."
jobs=$(nproc)

# CTest starts the tests it knows to be long first, so that the run does not end on one long test
# while the other processors idle; a fresh folder knows none, so it is given the recorded times
# (tests/test-costs.txt, made by scripts/test-times.py --record). Column 2: optimised, 3: sanitised.
seed_costs() {
  data="$1/Testing/Temporary/CTestCostData.txt"
  [ -f "$data" ] && return 0
  mkdir -p "$1/Testing/Temporary"
  awk -v column="$2" '!/^#/ && NF == 3 { print $1, 1, $column } END { print "---" }' tests/test-costs.txt >"$data"
}

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNURIHA_WERROR=ON -DNURIHA_SHARED_LIBS=ON -DNURIHA_LINE_TABLES=ON >/dev/null
cmake --build build-test
seed_costs build-test 2
ctest --test-dir build-test --output-on-failure -j "$jobs"
# The sanitised build links its libraries into each program: a sanitised process spends a fifth of a
# second loading and relocating two dozen shared objects, and its tests start some 1700 of them. (The
# optimised build keeps them shared, where each library's link proves it declares what it uses.)
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNURIHA_OPTIMIZE=1 -DNURIHA_SANITIZE=ON -DNURIHA_BENCH=OFF -DNURIHA_WERROR=ON -DNURIHA_SHARED_LIBS=OFF -DNURIHA_LINE_TABLES=ON >/dev/null
cmake --build build-asan
seed_costs build-asan 3
# No leak is suppressed here: the two music tests that open the damaged stream on which the system's
# libvorbisfile loses memory set tests/kantrel/lsan.supp for themselves (tests/kantrel/*.cmake).
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
