#!/usr/bin/env python3
"""Writes the dispatcher fuzz target's seeds into fuzz/corpus_dispatch/.

Each seed is three header bytes (see dispatch_fuzz.cpp) and server frames:
the login reply, then the scripted hand up to the first frame of one
command, so that every branch is reached from a seated table (the last command's seed holds the whole hand); the
claims hand as far as a seed's length allows; a watched table (the
snapshot and the play after it); and turns that time out: the hand up to
the local player's first prompt, and the claims hand up to its first claim
offer, with the time running on, so that the automatic play answers them
(in the normal and in the fast mode).

    python3 fuzz/make_dispatch_seeds.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
import hand_frames as h  # noqa: E402
from game_server import LoginReply  # noqa: E402

CORPUS = os.path.join(HERE, "corpus_dispatch")
ECHO = (0x12, 0x34)
# Byte 0 of a dispatcher seed: the client and the time (dispatch_fuzz.cpp).
PLAY, WATCH, FAST, TIME_PASSES = 0, 1, 2, 4
# Chunk sizes by the split bytes: about two frames at a time (256, 512), a
# bit and one frame (16, 272), and bytes trickling in (1, 2).
SPLITS = {"frames": bytes([255, 255]), "straddle": bytes([15, 135]), "trickle": bytes([0, 0])}
# Frames a seed holds at most: scripts/fuzz.sh runs the target with -max_len=16384.
MOST_FRAMES = (16384 - 3) // 272
# The watched player's id on the target's watch line.
WATCHED_ID = 7002


def login():
    return LoginReply(echo=ECHO).frame()


def hand():
    """The recorded hand, with a claim and the countdown animation after
    the last discard: every command the dispatcher's branches take."""
    frames = [login()] + h.server_frames(echo=ECHO)
    frames.append(h.claim(h.seat_bit(2), 8, (h.tile(1, 5),) * 3, echo=ECHO))
    frames.append(h.countdown_animation(echo=ECHO))
    return frames


def until_local_prompt(steps):
    """The frames of a script up to the local player's first prompt, which
    then waits for an answer that never comes."""
    frames = [login()]
    for step in steps:
        if isinstance(step, (h.LocalTurn, h.LocalClaim)):
            return frames
        frames.append(step)
    raise ValueError("the script never prompts the local player")


def dispatch_seeds():
    frames = hand()
    seen = set()
    for i, frame in enumerate(frames):
        if frame[3] in seen:
            continue
        seen.add(frame[3])
        split = list(SPLITS)[len(seen) % len(SPLITS)]
        yield "cmd%02d_%s" % (frame[3], split), PLAY, SPLITS[split], frames[:i + 1]
    claims = [login()] + h.server_frames(steps=h.claims_script(echo=ECHO))
    yield "claims_hand_frames", PLAY, SPLITS["frames"], claims[:MOST_FRAMES]
    plan = h.WatchPlan()
    assert plan.uids[plan.watched] == WATCHED_ID
    watched = [login()] + h.watch_snapshot_script(plan, ECHO)
    yield "watched_table_frames", WATCH, SPLITS["frames"], watched
    yield "watched_table_trickle", WATCH, SPLITS["trickle"], watched
    turn = until_local_prompt(h.hand_script(echo=ECHO))
    offer = until_local_prompt(h.claims_script(echo=ECHO))
    for mode, name in ((0, ""), (FAST, "_fast")):
        yield "timed_out_turn" + name, TIME_PASSES | mode, SPLITS["straddle"], turn
        yield "timed_out_claim" + name, TIME_PASSES | mode, SPLITS["straddle"], offer


def main():
    os.makedirs(CORPUS, exist_ok=True)
    for name, mode, split, frames in dispatch_seeds():
        with open(os.path.join(CORPUS, name), "wb") as f:
            f.write(bytes([mode]) + split + b"".join(frames))


if __name__ == "__main__":
    main()
