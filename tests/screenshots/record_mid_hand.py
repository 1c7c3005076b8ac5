#!/usr/bin/env python3
"""Writes tests/screenshots/mid_hand.bin: the frames the scripted game server
sends in the claims hand, the local player taking the chow it is offered,
up to the prompt that offers it the kong: the table of the mid-hand
picture. 272 bytes a frame.

    python3 tests/screenshots/record_mid_hand.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
import frame_layouts as layouts  # noqa: E402
import hand_scripts as h  # noqa: E402

ECHO = (0x12, 0x34)


def mid_hand():
    frames = h.server_frames(steps=h.claims_script(h.claims_plan(), ECHO), claims=True)
    offers = [i for i, f in enumerate(frames)
              if f[3] == layouts.CMD_PROMPT and int.from_bytes(f[8:10], "big") & layouts.KONGS]
    return frames[:offers[0] + 1]


if __name__ == "__main__":
    with open(os.path.join(HERE, "mid_hand.bin"), "wb") as f:
        f.write(b"".join(mid_hand()))
