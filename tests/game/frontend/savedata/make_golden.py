#!/usr/bin/env python3
"""Writes the golden save files of the known record that cGameDataTest.cpp builds (KnownRecord).

The files are made from the line layouts alone, independently of the game's writer, so that a test
comparing the writer's output with them checks the layout and not merely itself.
Run from this folder: python3 make_golden.py
"""


def u32(v):
    return v & 0xFFFFFFFF


def slot_lines():
    lines = ["6", "4 2", "123", "9876", "77", str(u32(3599999))]
    for i in range(90):
        lines.append(f"{i} {1000 + i} {-i}")
    for i in range(90):
        lines.append(str(3000 + i))
    lines.append(str(u32(2147483647)))  # money spent, written unsigned: the most a purchase leaves
    lines.append("42")
    lines.append("3")
    for i in range(7):
        lines.append(str(10 + i))
    assert len(lines) == 196
    return lines


def global_lines():
    lines = ["35 80 5", "3599998", "21", "0", "1001"]
    lines += [str(i % 3) for i in range(70)]
    lines += [str(1000 - i) for i in range(30)]
    lines += ["5001", "7"]
    lines += [str(i % 2) for i in range(10)]
    assert len(lines) == 117
    return lines


for name, lines in (("save00.dat", slot_lines()), ("globalsave.dat", global_lines())):
    with open(name, "w", newline="\n") as f:
        f.write("".join(line + "\n" for line in lines))
