#!/usr/bin/env python3
"""Writes the dispatcher fuzz target's seeds into fuzz/corpus_dispatch/.

Each seed is two split bytes (see dispatch_fuzz.cpp) and the frames of the
scripted hand up to the first frame of one command, so that every branch is
reached from a seated table; the last command's seed holds the whole hand.
One more seed holds the claims hand, the local player passing, as far as a
seed's length allows.

    python3 fuzz/make_dispatch_seeds.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
import hand_frames as h  # noqa: E402

CORPUS = os.path.join(HERE, "corpus_dispatch")
ECHO = (0x12, 0x34)
# Chunk sizes by the split bytes: whole frames in pairs (272, 272), one
# frame and a bit (16, 272), and bytes trickling in (1, 2).
SPLITS = {"frames": bytes([255, 255]), "straddle": bytes([15, 135]), "trickle": bytes([0, 0])}
# Frames a seed holds at most: scripts/fuzz.sh runs the target with -max_len=16384.
MOST_FRAMES = (16384 - 2) // 272


def hand():
    """The recorded hand, with a claim and the countdown animation after
    the last discard: every command the dispatcher's branches take."""
    frames = h.server_frames(echo=ECHO)
    frames.append(h.claim(h.seat_bit(2), 8, (h.tile(1, 5),) * 3, echo=ECHO))
    frames.append(h.countdown_animation(echo=ECHO))
    return frames


def seeds():
    frames = hand()
    seen = set()
    for i, frame in enumerate(frames):
        if frame[3] in seen:
            continue
        seen.add(frame[3])
        split = list(SPLITS)[len(seen) % len(SPLITS)]
        yield "cmd%02d_%s" % (frame[3], split), SPLITS[split], frames[:i + 1]
    yield "claims_hand_frames", SPLITS["frames"], h.server_frames(steps=h.claims_script(echo=ECHO))[:MOST_FRAMES]


def main():
    os.makedirs(CORPUS, exist_ok=True)
    for name, split, frames in seeds():
        with open(os.path.join(CORPUS, name), "wb") as f:
            f.write(split + b"".join(frames))


if __name__ == "__main__":
    main()
