#!/bin/sh
# Builds and runs every test twice: an optimised build, then one with AddressSanitizer and
# UndefinedBehaviorSanitizer (a Debug build optimised at -O1: its tests play the game for minutes).
# scripts/test-times.py prints where the time went; docs/performance.md has the figures.
set -e
cd "$(dirname "$0")/.."
jobs=$(nproc)
# glibc's allocator asks for transparent huge pages where the system grants them on request: the
# compilers and the optimised tests then fault their memory in 2 MB at a time, not 4 kB (page faults
# were a quarter of the command's processor time on a virtual machine). Elsewhere it changes nothing.
export GLIBC_TUNABLES=glibc.malloc.hugetlb=1

# CTest starts the tests it knows to be long first, so that the run does not end on one long test
# while the other processors idle; a fresh folder knows none, so it is given the recorded times
# (tests/test-costs.txt, made by scripts/test-times.py --record). Column 2: optimised, 3: sanitised.
seed_costs() {
  data="$1/Testing/Temporary/CTestCostData.txt"
  [ -f "$data" ] && return 0
  mkdir -p "$1/Testing/Temporary"
  awk -v column="$2" '!/^#/ && NF == 3 { print $1, 1, $column } END { print "---" }' tests/test-costs.txt >"$data"
}

# One compile per processor (ninja's default runs two more, which only wait on each other), and each
# test program compiled as one batch (tests/CMakeLists.txt).
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNURIHA_WERROR=ON -DNURIHA_SHARED_LIBS=ON -DNURIHA_LINE_TABLES=ON -DNURIHA_TEST_BATCH_LINES=0 >/dev/null
cmake --build build-test -j "$jobs"
# The sanitised build links its libraries into each program: a sanitised process spends a fifth of a
# second loading and relocating two dozen shared objects, and its tests start some 1700 of them. (The
# optimised build keeps them shared, where each library's link proves it declares what it uses.)
# It is compiled by clang, whose AddressSanitizer and UndefinedBehaviorSanitizer are one runtime linked
# into each program: the build takes about 0.7 of GCC's processor time (a test program's cases and
# assertions, most of the build, compile in 0.6) and its tests about 0.95. The optimised build stays
# with the compiler the game is built with.
# A folder that another compiler configured (GCC before) is configured afresh: CMake would otherwise
# drop its cache along with every option given here, and build without the sanitizers.
if [ -f build-asan/CMakeCache.txt ] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++$' build-asan/CMakeCache.txt; then
  rm -rf build-asan/CMakeCache.txt build-asan/CMakeFiles
fi
cmake -S . -B build-asan -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DNURIHA_OPTIMIZE=1 -DNURIHA_SANITIZE=ON -DNURIHA_BENCH=OFF -DNURIHA_WERROR=ON -DNURIHA_SHARED_LIBS=OFF -DNURIHA_LINE_TABLES=ON -DNURIHA_TEST_BATCH_LINES=0 >/dev/null
# The sanitised build is compiled while the optimised tests run, at a lower priority: it takes the
# processors the tests leave idle (their long last tests, the programs that wait on a clock), and its
# output is kept in build-asan/build.log, shown when it fails.
nice -n 10 cmake --build build-asan -j "$jobs" >build-asan/build.log 2>&1 &
sanitised_build=$!
seed_costs build-test 2
tests_status=0
ctest --test-dir build-test --output-on-failure -j "$jobs" || tests_status=$?
if ! wait "$sanitised_build"; then
  grep -v '^\[[0-9]*/[0-9]*\] ' build-asan/build.log
  echo "the sanitised build failed (build-asan/build.log)"
  exit 1
fi
[ "$tests_status" -eq 0 ] || exit "$tests_status"
seed_costs build-asan 3
# No leak is suppressed here: the two music tests that open the damaged stream on which the system's
# libvorbisfile loses memory set tests/kantrel/lsan.supp for themselves (tests/kantrel/*.cmake).
# Three sanitised tests to four processors (two to two): a sanitised process starts by faulting some
# five thousand pages in, and on the virtual machines CI runs on page faults grow dearer the more
# processors take them at once. On four processors this costs about a tenth more time and saves about
# a tenth of the processor time of these tests (docs/performance.md).
sanitised_jobs=$(( (3 * jobs + 3) / 4 ))
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$sanitised_jobs"
