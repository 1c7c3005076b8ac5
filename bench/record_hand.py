#!/usr/bin/env python3
"""Writes bench/recorded_hand.bin: every frame the scripted game server sends
in one hand, from the seating to the last discard (the local player
discarding the drawn tile), 272 bytes each.

    python3 bench/record_hand.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from hand_frames import server_frames  # noqa: E402

ECHO = (0x12, 0x34)

if __name__ == "__main__":
    with open(os.path.join(HERE, "recorded_hand.bin"), "wb") as f:
        f.write(b"".join(server_frames(echo=ECHO)))
