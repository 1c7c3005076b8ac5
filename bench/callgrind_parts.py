#!/usr/bin/env python3
"""Runs a bench program under callgrind, counting only inside the functions
named by --toggle (callgrind's --toggle-collect patterns), and prints the
instructions of every part the program dumped, one line each, so that a
path and its reference read side by side from one run. The program names
each part when it dumps it (CALLGRIND_DUMP_STATS_AT) with the number of
items it holds first, as "200 keep-alives through the client"; the figure
printed is per item.

    python3 bench/callgrind_parts.py --toggle PATTERN [--toggle PATTERN ...] PROGRAM [ARGS ...]
"""
import argparse
import glob
import os
import re
import subprocess
import sys
import tempfile


def parts(out):
    """(label, instructions) of every dumped part, in the order dumped."""
    found = []
    for path in sorted(glob.glob(out + ".*"), key=lambda p: int(p.rsplit(".", 1)[1])):
        label, total = None, None
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                if line.startswith("desc: Trigger: Client Request: "):
                    label = line.split(":", 3)[3].strip()
                elif line.startswith("totals:"):
                    total = int(line.split()[1])
        if label is not None and total is not None:
            found.append((label, total))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--toggle", action="append", required=True)
    parser.add_argument("program", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        command = ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out]
        command += ["--toggle-collect=" + pattern for pattern in args.toggle]
        run = subprocess.run(command + args.program, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"),
                             capture_output=True, text=True)
        if run.returncode != 0:
            sys.stderr.write(run.stdout + run.stderr)
            return 1
        for label, total in parts(out):
            items = re.match(r"\d+", label)
            each = total // int(items.group()) if items and int(items.group()) else total
            print("%-48s %10d instructions each" % (label, each))
    return 0


if __name__ == "__main__":
    sys.exit(main())
