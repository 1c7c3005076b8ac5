#!/usr/bin/env python3
"""Splits the cost of a callgrind output file into drawing and the rest, and
prints instructions per frame.

Drawing is every call that the client's game code (the subsystems outside
src/platform and the picture code of src/media) makes into the widget layer,
the picture code or Qt's GUI and widget libraries, counted with all it calls
in turn: scaling and placing pictures, decoding them, geometry and paint
requests, and the memory they take. What the game code does itself, and its
calls into anything else (Qt Core, the C++ and C libraries), is the rest.

    python3 tools/perf/callgrind_split.py callgrind.out FRAMES [HANDS]

With HANDS, the frames are that many replays of one hand, and the figures
per hand follow.
"""
import re
import sys

DRAWING_LIBRARY = re.compile(r"libQt6(Gui|Widgets|OpenGL)\.so")
DRAWING_SOURCE = re.compile(r"src/platform/(controls|window_design|painted_surface)\.|src/media/(gif_|ani_gif|pictures)")
# A function's file is where its first instruction came from, an inlined
# header as often as not: the widget layer is known by its class names too.
DRAWING_NAME = re.compile(r"^(Control|Image|Label|ListBox|TextBox|PictureBox|Form|PaintedSurface|PictureSource|ucAniGIF"
                          r"|PictureButton|ItemPicture|ScrollingText|SpritePlayer)::|^Media::LoadResPicture")
GAME_SOURCE = re.compile(r"/src/(?!platform/)")


class Names:
    """Callgrind's name compression: "(id) name" defines an id, "(id)" refers
    to it. Objects, files and functions each have their own table."""

    def __init__(self):
        self.tables = {"ob": {}, "fl": {}, "fn": {}}

    def resolve(self, kind, text):
        match = re.match(r"\((\d+)\)\s*(.*)", text)
        if not match:
            return text
        table = self.tables[kind]
        if match.group(2):
            table[match.group(1)] = match.group(2)
        return table.get(match.group(1), text)


KIND = {"ob": "ob", "cob": "ob", "fl": "fl", "fi": "fl", "fe": "fl", "cfi": "fl", "cfl": "fl", "fn": "fn", "cfn": "fn"}


def read_calls(path):
    """Total self cost, and every call as (caller, callee, inclusive cost),
    each function given as (object, file, name)."""
    names = Names()
    total = 0
    calls = []
    obj = fn_file = ""
    caller = callee = None
    callee_obj = callee_file = ""
    in_call = False
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            key, _, value = line.partition("=")
            if key in KIND and value:
                name = names.resolve(KIND[key], value)
                if key == "ob":
                    obj = name
                elif key == "fl":
                    fn_file = name
                elif key == "fn":
                    caller = (obj, fn_file, name)
                    callee_obj, callee_file = obj, fn_file
                elif key == "cob":
                    callee_obj = name
                elif key in ("cfi", "cfl"):
                    callee_file = name
                elif key == "cfn":
                    callee = (callee_obj, callee_file, name)
                continue
            if key == "calls":
                in_call = True
                continue
            if not (line[:1].isdigit() or line[:1] in "+-*"):
                continue
            fields = line.split()
            if len(fields) < 2:
                continue
            if in_call:
                in_call = False
                calls.append((caller, callee, int(fields[1])))
                callee_obj, callee_file = caller[0], caller[1]
            else:
                total += int(fields[1])
    return total, calls


def is_drawing(function):
    obj, source, name = function
    return bool(DRAWING_LIBRARY.search(obj) or DRAWING_SOURCE.search(source) or DRAWING_NAME.search(name))


def is_game(function):
    return bool(GAME_SOURCE.search(function[1])) and not is_drawing(function)


def split(path):
    """Total cost, and the inclusive cost of the game code's calls into
    drawing. Game code that drawing calls back (a picture source, an event
    handler) is drawing's own work and is not counted again."""
    total, calls = read_calls(path)
    callees = {}
    for caller, callee, _ in calls:
        callees.setdefault(caller, set()).add(callee)
    called_back = set()
    todo = [callee for caller, callee, _ in calls if is_drawing(caller)]
    while todo:
        function = todo.pop()
        if function in called_back:
            continue
        called_back.add(function)
        todo.extend(callees.get(function, ()))
    drawing = sum(cost for caller, callee, cost in calls
                  if is_game(caller) and caller not in called_back and is_drawing(callee))
    return total, drawing


def main():
    path, frames = sys.argv[1], int(sys.argv[2])
    total, drawing = split(path)
    print("frames                            %d" % frames)
    print("instructions per frame            %d" % (total // frames))
    print("  drawing                         %d" % (drawing // frames))
    print("  outside drawing                 %d" % ((total - drawing) // frames))
    if len(sys.argv) > 3:
        hands = int(sys.argv[3])
        print("instructions per hand             %d" % (total // hands))
        print("  drawing                         %d" % (drawing // hands))


if __name__ == "__main__":
    main()
