#!/usr/bin/env python3
"""Fails when a folder of src/ includes a header of a folder above it.

The folders stand in one order, lowest first; folders on one line are peers
and may include each other's headers. A folder includes only headers of its
own level or below. app, the composition root, includes everything, and the
others reach their peers through the Client& of app/client.h, which any
folder may include. A folder of src/ missing from the order fails too, so
that a new folder is given its place.

    check_include_order.py <absolute path of src>
"""
import pathlib
import re
import sys

ORDER = [
    ["platform"],
    ["session"],
    ["media"],
    ["connection"],
    ["table"],
    ["play"],
    ["seats", "dispatch", "settlement", "panels"],
    ["shop"],
    ["matches"],
    ["rewards"],
    ["props"],
    ["video"],
    ["app"],
]
ALWAYS_ALLOWED = {"app/client.h"}
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"/]+)/([^"]+)"')


def main(src):
    level = {folder: rank for rank, folders in enumerate(ORDER) for folder in folders}
    faults = []
    for folder in sorted(p for p in src.iterdir() if p.is_dir()):
        if folder.name not in level:
            faults.append(f"src/{folder.name}: a folder without a place in the include order")
            continue
        for source in sorted(folder.rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(source.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target, header = match.groups()
                if target not in level or f"{target}/{header}" in ALWAYS_ALLOWED:
                    continue
                if level[target] > level[folder.name]:
                    where = source.relative_to(src.parent)
                    faults.append(f"{where}:{number}: {folder.name} includes {target}/{header}, a folder above it")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
