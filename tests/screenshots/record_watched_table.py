#!/usr/bin/env python3
"""Writes tests/screenshots/watched_table.bin: the frames the scripted game
server sends a client watching a running hand, up to the fourth seat
snapshot: the table of the watched-table picture. 272 bytes a frame.

    python3 tests/screenshots/record_watched_table.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import hand_scripts as h  # noqa: E402

ECHO = (0x12, 0x34)
SNAPSHOT_FRAMES = 9  # the header, four players, four seats


if __name__ == "__main__":
    frames = h.watch_snapshot_script(h.WatchPlan(), ECHO)[:SNAPSHOT_FRAMES]
    with open(os.path.join(HERE, "watched_table.bin"), "wb") as f:
        f.write(b"".join(frames))
