#!/bin/sh
# Runs a libFuzzer program as docs/testing.md tells a person to run it, for a few runs instead of
# minutes: on a copy of its seed corpus (libFuzzer adds what it finds to the folder it is given), with
# what the code under test prints silenced (-close_fd_mask=3), the LeakSanitizer suppressions of
# tests/kantrel/lsan.supp passed on, and its dictionary when it has one. Every input of the corpus is
# run first, then RUNS mutated ones; the run fails on a crash, a sanitizer report, a leak the
# suppressions do not cover or a dictionary libFuzzer cannot parse.
#
#   RunLibFuzzer.sh PROGRAM CORPUS WORKDIR RUNS [DICT]
#
# Run from the source folder: the suppression file and DICT are the guide's paths relative to it.
# A crashing input is left in WORKDIR/artifacts/ (replay it with PROGRAM FILE).
set -eu
program=$1
corpus=$2
work=$3
runs=$4
dict=${5:-}

rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
if [ -d "$corpus" ]; then
  cp -R "$corpus"/. "$work/corpus/"
else
  cp "$corpus" "$work/corpus/"
fi
inputs=$(find "$work/corpus" -type f | wc -l)
if [ "$inputs" -eq 0 ]; then
  echo "no seed inputs in $corpus" >&2
  exit 1
fi

set -- -runs=$((inputs + runs)) -seed=1 -close_fd_mask=3 -artifact_prefix="$work/artifacts/"
if [ -n "$dict" ]; then
  set -- "$@" -dict="$dict"
fi
echo "LSAN_OPTIONS=suppressions=tests/kantrel/lsan.supp $program $* $work/corpus"
LSAN_OPTIONS=suppressions=tests/kantrel/lsan.supp "$program" "$@" "$work/corpus"
