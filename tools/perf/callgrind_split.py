#!/usr/bin/env python3
"""Sums the self cost of a callgrind output file by the library and source
file it was spent in, and prints instructions per frame: all of them, those
spent drawing (in Qt's GUI and widget libraries: pictures, geometry, paint
requests; and in the client's own picture decoding), and the rest.

    python3 tools/perf/callgrind_split.py callgrind.out FRAMES
"""
import collections
import re
import sys

DRAWING_LIBRARY = re.compile(r"libQt6(Gui|Widgets|OpenGL)\.so")
DRAWING_SOURCE = re.compile(r"src/media/(gif_|ani_gif|pictures)")


def self_cost_by_place(path):
    """Self cost by (library, source file)."""
    names = {}
    costs = collections.Counter()
    obj = source = ""
    skip_next = False
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            if skip_next:
                # The line after calls= is the call's inclusive cost.
                skip_next = False
                continue
            if line.startswith("ob="):
                obj = _name(names, "ob", line[3:])
            elif line.startswith(("fl=", "fi=", "fe=")):
                source = _name(names, "fl", line[3:])
            elif line.startswith("calls="):
                skip_next = True
            elif line[:1].isdigit() or line[:1] in "+-*":
                fields = line.split()
                if len(fields) >= 2:
                    costs[obj, source] += int(fields[1])
            elif line.startswith(("cob=", "cfi=", "cfl=")):
                _name(names, line[:3], line[4:])
    return costs


def _name(names, kind, text):
    """Resolves callgrind's name compression: "(id) name" defines, "(id)" refers.
    Libraries share one table of ids, source files another."""
    kind = "ob" if kind in ("ob", "cob") else "fl"
    match = re.match(r"\((\d+)\)\s*(.*)", text)
    if not match:
        return text
    key = (kind, match.group(1))
    if match.group(2):
        names[key] = match.group(2)
    return names.get(key, text)


def main():
    path, frames = sys.argv[1], int(sys.argv[2])
    costs = self_cost_by_place(path)
    total = sum(costs.values())
    drawing = sum(cost for (obj, source), cost in costs.items()
                  if DRAWING_LIBRARY.search(obj) or DRAWING_SOURCE.search(source))
    print("frames                            %d" % frames)
    print("instructions per frame            %d" % (total // frames))
    print("  drawing                         %d" % (drawing // frames))
    print("  outside drawing                 %d" % ((total - drawing) // frames))


if __name__ == "__main__":
    main()
