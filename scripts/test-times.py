#!/usr/bin/env python3
"""Where the test command's minutes go: the costliest compiles, links and tests of each build folder.

Reads what the last builds and test runs left behind: ninja's log (each step's start and end) and
CTest's cost data (each test's last time). Run it after scripts/run-tests.sh, or after any build and
ctest run in the folders named (default: build-test and build-asan).

    scripts/test-times.py [--top N] [FOLDER...]

CTest starts the tests it knows to be long first, so that `ctest -j` does not end on one long test
while the other cores idle; it knows only what an earlier run in the same folder recorded. The
recorded times of the longer tests are kept in tests/test-costs.txt (one line per test: its name,
its seconds in the optimised build and in the sanitised one):

    scripts/test-times.py --record build-test build-asan

scripts/run-tests.sh gives a build folder without times of its own the recorded ones.
"""
import argparse
import glob
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
COSTS = os.path.join(ROOT, "tests", "test-costs.txt")
# Shorter tests hardly change when the run ends, wherever they fall; they stay out of the file.
RECORD_FROM_SECONDS = 2.0


def ninja_steps(folder):
    """The last build's steps: (seconds, output) for each, from .ninja_log (v5)."""
    path = os.path.join(folder, ".ninja_log")
    if not os.path.exists(path):
        return []
    latest = {}
    with open(path) as log:
        for line in log:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 4:
                continue
            start, end, output = int(fields[0]), int(fields[1]), fields[3]
            latest[output] = (end - start) / 1000.0
    return [(seconds, output) for output, seconds in latest.items()]


# A shared run's name (<program>_quick_<n>), and the last line a case leaves in its file.
SHARED_RUN = re.compile(r"^test_\w+_quick_\d+$")
CASE_END = re.compile(r"^\[ *(?:OK|FAILED|SKIPPED) *\] (\S+) \((\d+) ms\)$")


def test_costs(folder, shared_runs=False):
    """Each test's last time in seconds, from CTest's cost data. A quick case run in a shared process
    (tests/CMakeLists.txt) counts with its own time there, which the file its run left tells; the
    shared runs themselves, whose time is their cases', only when asked for (CTest orders them too)."""
    path = cost_data_path(folder)
    if not os.path.exists(path):
        return []
    shared = shared_case_times(folder)
    costs = []
    with open(path) as data:
        for line in data:
            if line.startswith("---"):
                break
            fields = line.split()
            if len(fields) >= 3:
                name = " ".join(fields[:-2])
                if SHARED_RUN.search(name) and not shared_runs:
                    continue
                costs.append((shared.get(name, float(fields[-1])), name))
    return costs


def shared_case_times(folder):
    """The quick cases' own times in seconds, from the files their shared runs left."""
    times = {}
    for path in glob.glob(os.path.join(folder, "tests", "case-results", "*", "*.txt")):
        with open(path, errors="replace") as f:
            lines = f.read().splitlines()
        found = CASE_END.match(lines[-1]) if lines else None
        if found:
            times[found.group(1)] = int(found.group(2)) / 1000.0
    return times


def target_of(output):
    """The target a compile belongs to: the folder before ".dir" in the object's path."""
    for part in output.split("/"):
        if part.endswith(".dir"):
            return part[: -len(".dir")]
    return output


def show(title, rows, top):
    print(title)
    for seconds, name in sorted(rows, reverse=True)[:top]:
        print(f"  {seconds:9.1f} s  {name}")
    total = sum(seconds for seconds, _ in rows)
    print(f"  {total:9.1f} s  in all ({len(rows)} items)\n")


def cost_data_path(folder):
    return os.path.join(folder, "Testing", "Temporary", "CTestCostData.txt")


def record(plain, sanitised):
    """Writes the longer tests' last times of both builds into tests/test-costs.txt."""
    times = {}
    for column, folder in enumerate((plain, sanitised)):
        for seconds, name in test_costs(folder, shared_runs=True):
            times.setdefault(name, [0.0, 0.0])[column] = seconds
    kept = sorted((max(t), name, t) for name, t in times.items() if max(t) >= RECORD_FROM_SECONDS)
    with open(COSTS, "w") as out:
        out.write("# Recorded test times in seconds, optimised and sanitised build (scripts/test-times.py --record).\n")
        for _, name, (plain_s, sanitised_s) in reversed(kept):
            out.write(f"{name} {plain_s:.1f} {sanitised_s:.1f}\n")
    print(f"{COSTS}: {len(kept)} tests of {RECORD_FROM_SECONDS:g} s or more")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--top", type=int, default=10)
    parser.add_argument("--record", action="store_true", help="write tests/test-costs.txt from FOLDERs' last runs")
    parser.add_argument("folders", nargs="*", default=["build-test", "build-asan"])
    args = parser.parse_args()
    if args.record:
        if len(args.folders) != 2:
            parser.error("--record takes two folders: the optimised build's and the sanitised one's")
        return record(*args.folders)
    found = False
    for folder in args.folders:
        steps = ninja_steps(folder)
        tests = test_costs(folder)
        if not steps and not tests:
            print(f"{folder}: no build log nor test times\n")
            continue
        found = True
        compiles = {}
        links = []
        for seconds, output in steps:
            if output.endswith(".o"):
                target = target_of(output)
                compiles[target] = compiles.get(target, 0.0) + seconds
            else:
                links.append((seconds, output))
        show(f"{folder}: compile time per target (CPU seconds)", [(s, t) for t, s in compiles.items()], args.top)
        show(f"{folder}: link and other steps", links, args.top)
        show(f"{folder}: tests (last run)", tests, args.top)
    return 0 if found else 1


if __name__ == "__main__":
    sys.exit(main())
