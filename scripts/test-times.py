#!/usr/bin/env python3
"""Where the test command's minutes go: the costliest compiles, links and tests of each build folder.

Reads what the last builds and test runs left behind: ninja's log (each step's start and end) and
CTest's cost data (each test's last time). Run it after scripts/run-tests.sh, or after any build and
ctest run in the folders named (default: build-test and build-asan).

    scripts/test-times.py [--top N] [FOLDER...]
"""
import argparse
import os
import sys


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


def test_costs(folder):
    """Each test's last time in seconds, from CTest's cost data."""
    path = os.path.join(folder, "Testing", "Temporary", "CTestCostData.txt")
    if not os.path.exists(path):
        return []
    costs = []
    with open(path) as data:
        for line in data:
            if line.startswith("---"):
                break
            fields = line.split()
            if len(fields) >= 3:
                costs.append((float(fields[-1]), " ".join(fields[:-2])))
    return costs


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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--top", type=int, default=10)
    parser.add_argument("folders", nargs="*", default=["build-test", "build-asan"])
    args = parser.parse_args()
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
