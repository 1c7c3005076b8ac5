#!/usr/bin/env python3
"""Writes the fuzz targets' seeds into fuzz/corpus_<target>/.

The dispatcher's seeds (corpus_dispatch) are three header bytes (see
dispatch_fuzz.cpp) and server frames: the login reply, then the scripted
hand up to the first frame of one command, so that every branch is reached
from a seated table (the last command's seed holds the whole hand); the
claims hand as far as a seed's length allows; a watched table (the
snapshot and the play after it); and turns that time out: the hand up to
the local player's first prompt, and the claims hand up to its first claim
offer, with the time running on, so that the automatic play answers them
(in the normal and in the fast mode).

The small targets get a few seeds each: score lists (corpus_score_list),
phrase files (corpus_chat_ini, beside the program's own chat.ini),
command lines (corpus_watch_line) and chat frames (corpus_chat_frame).

    python3 fuzz/make_seeds.py            # writes the seeds
    python3 fuzz/make_seeds.py --check    # fails when a seed folder differs
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
import frame_layouts as f  # noqa: E402
import hand_scripts as h  # noqa: E402
from game_server import LoginReply  # noqa: E402
from tile_notation import tile  # noqa: E402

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
    frames.append(f.claim(f.seat_bit(2), f.ACT_PENG, (tile("Rd"),) * 3, echo=ECHO))
    frames.append(f.countdown_animation(echo=ECHO))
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


def ini(lines):
    return "".join(line + "\r\n" for line in lines).encode("gbk")


def score_list_seeds():
    """info.vr as the settlement board saves it, and a damaged one."""
    lines = ["[juNum:1]"]
    for i, name in enumerate(("alice", "south2", "west3", "north4")):
        lines += ["name( %d )=%s" % (i, name), "PicIndex( %d )=%d" % (i, i + 3)]
    for i in range(8):
        count = (i % 3) + 1
        lines.append("count( %d )=%d" % (i, count))
        lines += ["count( %d )( %d )=   第%d行 自摸 +%d" % (i, v, v, 8 * v) for v in range(count)]
    lines += ["count( %d ) ForeColor=%d" % (i, 255 << (8 * (i % 3))) for i in range(4)]
    yield "board", ini(lines)
    yield "damaged", ini(["[juNum:1]", "name( 0 )=ann", "PicIndex( 0 )=2.5", "count( 0 )=x",
                          "count( 1 )=1e3", "count( 1 )( 0 )=", "count( 0 ) ForeColor=-1", "[juNum:1]",
                          "count( 2 )=2"])


def chat_ini_seeds():
    yield "short", ini(["[Phrase1]", "num=2", "1=大家好", "2=快点吧", "[Phrase2]", "num=1", "1=再见"])
    yield "odd_numbers", ini(["[Phrase2]", "num=2.5", "2=二", "[Phrase1]", "num=-3", "1=一", "num=1"])


def watch_line_seeds():
    def line(fields, watched=""):
        return ("$".join(fields) + "$" + watched).encode("utf-8")

    fields = ["alice", "KEY123", "127.0.0.1", "4000", "新手房", "0", "", "0", "", "", "0", "", "", "1", "0"]
    yield "play", line(fields)
    yield "watch", line(fields, str(WATCHED_ID))
    socks = list(fields)
    socks[5:10] = ["1", "proxy.example", "1080", "user", "pass"]
    socks[10:13] = ["1", "Hall", "一个很长很长的房间名字"]
    yield "watch_socks_fast", line(socks, "1.5e3")
    # The hall passes the line as arguments; the process joins them with spaces.
    yield "arguments", line(fields[:4]) + b"\0" + line(fields[4:], str(WATCHED_ID))


def chat_frame_seeds():
    """Byte 0 seats the client (chat_frame_fuzz.cpp), then the frame."""
    frames = {
        "line_seated": (1, f.chat(f.seat_bit(1), text="你好 alice，来了", sender="south2", echo=ECHO)),
        "line_unseated": (0, f.chat(f.seat_bit(2), text="系统提示：欢迎", sender="west3", echo=ECHO)),
        "phrase": (2, f.chat(f.seat_bit(3), kind=f.CHAT_PHRASE1, number=2, sender="north4", echo=ECHO)),
        "emoticon_own": (1, f.chat(f.seat_bit(0), kind=f.CHAT_EMOTICON, number=5, sender="alice", echo=ECHO)),
        "emoticon_by_name": (0, f.chat(0, kind=f.CHAT_EMOTICON, number=3, sender="south2", echo=ECHO)),
    }
    for name, (seat, frame) in frames.items():
        yield name, bytes([seat]) + frame
    plugin = bytearray(frames["line_seated"][1])
    plugin[236:240] = (272).to_bytes(4, "big")
    yield "props_plugin", bytes([1]) + bytes(plugin)


def all_seeds():
    """Every target's seeds, by target: {name: bytes}."""
    return {
        "dispatch": {name: bytes([mode]) + split + b"".join(frames)
                     for name, mode, split, frames in dispatch_seeds()},
        "score_list": dict(score_list_seeds()),
        "chat_ini": dict(chat_ini_seeds()),
        "watch_line": dict(watch_line_seeds()),
        "chat_frame": dict(chat_frame_seeds()),
    }


def folder_of(target):
    return os.path.join(HERE, "corpus_" + target)


def write(targets):
    for target, seeds in targets.items():
        os.makedirs(folder_of(target), exist_ok=True)
        for name, data in seeds.items():
            with open(os.path.join(folder_of(target), name), "wb") as out:
                out.write(data)


def differences(targets):
    """What the seed folders hold that the generator would not write now."""
    found = []
    for target, seeds in targets.items():
        folder = folder_of(target)
        kept = set(os.listdir(folder)) if os.path.isdir(folder) else set()
        for name in sorted(kept - set(seeds)):
            found.append("%s/%s: not written by the generator" % (target, name))
        for name, data in sorted(seeds.items()):
            path = os.path.join(folder, name)
            if name not in kept:
                found.append("%s/%s: missing" % (target, name))
            else:
                with open(path, "rb") as kept_file:
                    if kept_file.read() != data:
                        found.append("%s/%s: differs" % (target, name))
    return found


def main():
    targets = all_seeds()
    if sys.argv[1:] == ["--check"]:
        found = differences(targets)
        for line in found:
            print(line)
        return 1 if found else 0
    write(targets)
    return 0


if __name__ == "__main__":
    sys.exit(main())
