#!/usr/bin/env python3
"""Starts the table client against the scripted game server (accepting the
login) and a stand-in game hall, plays the claims hand against it and prints
what passes between them.

    python3 tests/e2e/demo.py build/app/mjtable [--key KEY] [--pace S] [--turn-timeout S] [--hands N]
    python3 tests/e2e/demo.py build/app/mjtable --watch [--pace S]

The client starts minimised. Once it is logged in three scripted players
come to its table, and as the third arrives the client brings its window
up; the server seats the four, sends the next-hand notice, starts the hand,
deals, and plays the turns to the last discard: the other seats pung and
kong, and the local player is offered a chow (with two choices) and a kong.
At each of the local player's prompts the demo says what can be done;
the server waits for the client's discard, claim or pass up to the turn
timeout, then plays on for the player (a pass, or the drawn tile). The
table plays --hands hands (five by default): each but the last is won by
the next seat, the jade reward and the lottery prize play while the start
countdown runs, and on the client's ready frame the next hand is dealt:
when the countdown runs out, or after the prize and the board that the
player's 继续 shows at once; the last ends drawn. Runs until the client
leaves the table (退出, then 确定) or ends, which the demo says in one line
before it ends, or until Ctrl-C.

On a display the client shows its message boxes; offscreen (DISPLAY unset)
it runs with its event log on, which logs each box and answers its
default, and the demo prints the log.

With --props the client runs from a copy of its program folder in a
temporary folder, with the scripted props plug-in (build/tests/props/props.so)
in its plugin/ folder, and the table lets it run: the plug-in loads on the
first player record, draws the players' pictures (the client leaves them
to the plug-in), hears each hand, gives the local player a treasure box at
each hand's end (five boxes to pick from within five seconds, then the
prize count and the board) and is shut down when the client leaves. On a
screen narrower than 1024 or lower than 768 pixels (and offscreen) the
boxes stand on the reduced table the client draws there. Its calls are
printed as they come. The build's own program folder stays without a
plug-in.

Once logged in, the server also names the match list in command 80: a list
of three match types that the demo serves from 127.0.0.1. The client
fetches it once and keeps it as matchlist/m2.xml in its program folder
(build/app/); the next run finds the kept copy by its MD5 and asks for
nothing. The server's time, the schedule and the player's registration for
the quick match follow, and the match button appears at the table's edge.
The server answers the sign-ups (我要报名) of the other matches; a minute
later the quick match starts with the player in it, the ranking button
comes out and the server answers its ranking requests; after three minutes
the run ends with the player's final place and the champion, and the next
run is announced (tests/e2e/scripted_matches.py).

With --watch the client is started with the watch line instead: it watches
a running hand at the server's table. The server sends the snapshot (its
header, the four players and the four seats' tiles), from which the client
rebuilds the table around the watched player, then plays on: a draw, a
discard, a pung, a discard and a kong with its replacement from the tail.
Then a player leaves the table: the client says that the watch is over
("有用户退出，旁观结束！") and ends once the box is answered.
"""
import argparse
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import struct
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fake_hall import GAME_CONNECTED, POSTED, FakeHall  # noqa: E402
from game_server import AwaitReady, GameServer, LoginReply, TableScript, build_frame  # noqa: E402
from frame_layouts import (ACT_CHI, ACT_EXPOSED_KONG, ACT_PENG, CMD_SCORE_DETAIL, CMD_SETTLE,  # noqa: E402
                           hand_end_question, seat_bit)
from hand_scripts import (LocalClaim, WatchPlan, claims_plan, claims_script, hand_rewards, props_allowed, seating,
                          settlement,
                          watch_snapshot_script)
from harness import HALL_TITLE, hall_line  # noqa: E402
from frame_layouts import player_left, prop_bag  # noqa: E402
from match_list_file import match_list, md5_text  # noqa: E402
from page_server import PageServer  # noqa: E402
from scripted_matches import ScriptedMatches  # noqa: E402

ECHO = (0x12, 0x34)
MATCH_LIST_PATH = "/lists/m2.xml"
# Seconds the player has at each prompt (the client's countdown; once it
# ran out the client takes no clicks); the server waits a little longer
# before it plays on for the player.
COUNTDOWN = 30
TURN_TIMEOUT = COUNTDOWN + 3
SUITS = {1: "honours", 2: "bamboo", 4: "characters", 8: "dots"}
HONOURS = ("east", "south", "west", "north", "red dragon", "green dragon", "white dragon")
CLAIM_BUTTONS = ((ACT_CHI, "chow (吃): click it, then one of the pairs shown above the buttons"),
                 (ACT_PENG, "pung (碰)"), (ACT_EXPOSED_KONG, "kong (杠)"))


def say(line):
    print(time.strftime("%H:%M:%S"), line, flush=True)


def runtime_folder(scratch):
    """The user's runtime folder when it is private, else one in scratch."""
    folder = os.environ.get("XDG_RUNTIME_DIR")
    if folder and os.path.isdir(folder) and os.stat(folder).st_mode & 0o077 == 0:
        return folder
    folder = os.path.join(scratch, "run")
    os.mkdir(folder, 0o700)
    return folder


def main():
    parser = argparse.ArgumentParser(description="Table client demo")
    parser.add_argument("client", help="path of the built client (build/app/mjtable)")
    parser.add_argument("--key", default=os.environ.get("MJTABLE_DEMO_KEY", "DEMO-KEY-0001"),
                        help="login key put on the command line (or MJTABLE_DEMO_KEY)")
    parser.add_argument("--pace", type=float, default=0.4, help="seconds between the server's frames")
    parser.add_argument("--turn-timeout", type=float, default=None,
                        help="seconds the server waits for the local answer (default: %d)" % TURN_TIMEOUT)
    parser.add_argument("--hands", type=int, default=5, help="hands played at the table")
    parser.add_argument("--watch", action="store_true", help="watch a running hand instead of playing")
    parser.add_argument("--props", action="store_true", help="play with the scripted props plug-in")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="mjdemo-") as scratch:
        run(args, scratch)


def run(args, scratch):
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime_folder(scratch))
    log_path = None
    if os.environ.get("DISPLAY"):
        env.setdefault("QT_QPA_PLATFORM", "xcb")
    else:
        env["QT_QPA_PLATFORM"] = "offscreen"
        # Nobody could answer a message box offscreen: with the event log on,
        # the client logs each box and answers its default, and the demo
        # prints the log. On a display the boxes are shown.
        log_path = env["MJTABLE_LOG"] = os.path.join(scratch, "events.log")
        say("no DISPLAY: the client runs offscreen, no window will appear; its messages are printed")

    # The chow and kong choices count down from the login reply's seconds.
    client_path = os.path.abspath(args.client)
    props_log = None
    if args.props:
        client_path, props_log = props_program_folder(client_path, scratch, env)

    server = GameServer(LoginReply(countdown=COUNTDOWN, echo=ECHO), log=say)
    server.relay_chat = True
    server.start()
    hall = FakeHall(HALL_TITLE, env["XDG_RUNTIME_DIR"], log=say).start()
    timeout = args.turn_timeout if args.turn_timeout is not None else TURN_TIMEOUT
    if args.watch:
        plan = WatchPlan()
        player = "watcher"
        # The watch line: the fifteen fields, then the watched player's id.
        line = hall_line(user=player, key=args.key, port=server.port, room="新手房") + str(plan.uids[plan.watched])
        # The watch ends as a watch does: a player leaves the table.
        steps = watch_snapshot_script(plan, ECHO) + [player_left(plan.names[plan.dealer], echo=ECHO)]
    else:
        plan = claims_plan(countdown=COUNTDOWN)
        player = plan.names[plan.local]
        line = hall_line(user=player, key=args.key, port=server.port, room="新手房")
        steps = table_steps(plan, args.hands)
    match_list_server = MatchListServer(os.path.dirname(client_path), ScriptedMatches(server, player, log=say))
    if args.props:
        steps = with_prop_scores(props_allowed(steps))
    say("game server on 127.0.0.1:%d, hall %r; starting the client with %s" % (server.port, HALL_TITLE, line))
    client = subprocess.Popen([client_path, line], env=env)
    script = TableScript(server, steps, pace=args.pace, turn_timeout=timeout, log=say)
    script.on_wait = lambda step: say(what_you_can_do(step, timeout))
    seen = plugin_seen = 0
    try:
        while True:
            time.sleep(0.2)
            seen = show_events(log_path, seen)
            plugin_seen = show_events(props_log, plugin_seen, "props plug-in call: ")
            match_list_server.report()
            ending = how_the_client_went(client, server)
            if ending:
                break
            if not script.started and hall.first(POSTED, GAME_CONNECTED):
                try:
                    match_list_server.name_list(server)
                except ConnectionError:
                    continue  # the client left as it logged in: the next round says so
                say("logged in: the watched hand is sent" if args.watch else
                    "logged in: the first hand begins (each of your prompts waits %.0f s for you)" % timeout)
                script.start()
        show_events(log_path, seen)
        show_events(props_log, plugin_seen, "props plug-in call: ")
        say(ending)
    except KeyboardInterrupt:
        say("stopping")
    finally:
        # The links that close as everything stops are no news.
        hall.log = server.log = lambda line: None
        stop(client)
        hall.stop()
        server.stop()
        match_list_server.stop()


class MatchListServer:
    """Serves the demo's match list on 127.0.0.1, starts the server's matches
    and says when the client asks for the list and when its kept copy is in
    place."""

    def __init__(self, program_folder, matches):
        self.matches = matches
        self.list = match_list()
        self.kept = os.path.join(program_folder, "matchlist", os.path.basename(MATCH_LIST_PATH))
        self.pages = PageServer({MATCH_LIST_PATH: self.list}).start()
        self.asked = 0
        self.named = False
        self.seen_kept = False

    def name_list(self, server):
        self.matches.begin(self.pages.url(MATCH_LIST_PATH.encode()), md5_text(self.list))
        self.named = True
        # The prop bag: the cigarettes set the bet below the table, and the
        # 道具 button opens the bag.
        say("command 85 sends the prop bag: 50 cigarettes, 20 jade, 2 phone cards")
        server.send(prop_bag([(3, 50), (1, 20), (9, 2)]))

    def report(self):
        for path in self.pages.requested[self.asked:]:
            say("the client downloads the match list %s" % path)
        self.asked = len(self.pages.requested)
        if self.named and not self.seen_kept and self._kept_matches():
            self.seen_kept = True
            say("match list kept at %s (%d bytes, its MD5 matches)%s" %
                (self.kept, len(self.list), "" if self.asked else ": the copy of an earlier run, nothing downloaded"))

    def _kept_matches(self):
        try:
            with open(self.kept, "rb") as f:
                return f.read() == self.list
        except OSError:
            return False

    def stop(self):
        self.pages.stop()


# The scripted plug-in's answers in the demo: treasure boxes on, a box and a
# prize for the local player at each hand's end (its line on the board adds
# the 100 coins; the prize picture flies beside the player's name, clear of
# the tiles), and the players' pictures, which the client leaves to the
# plug-in, at the client's own places. Places are the full table's pixels:
# box_places scales the boxes' to the table the client draws, and the
# plug-in scales the pictures' itself by the screen class it is given.
DEMO_PROPS = {
    "GetBaoInfo": True,
    "boxes": {
        "box_pos": [[322 + 80 * (k % 5), 330 + 70 * (k // 5)] for k in range(15)],
        "box_centre": [512, 300], "prize_target": [[128, 706], [900, 300], [490, 90], [90, 300]],
        "box_label_pos": [512, 250], "box_timer": [80, 12], "box_size": [64, 56], "prize_size": [40, 40],
    },
    "scores": {"names": ["道具奖励100金币", "", "", ""], "scores": [100, 0, 0, 0],
               "texts": [["道具奖励", "", "", ""], ["宝箱|100金币", "", "", ""]]},
    "portraits": {"places": [[10, 668, 85, 90], [7, 15, 70, 62], [350, 15, 70, 62], [693, 15, 70, 62]]},
}
# On a screen narrower or lower than the full table the client draws the
# reduced table, every place of which is the full table's times 800 / 1024.
FULL_TABLE = (1024, 768)
REDUCED_TABLE = 800 / 1024
# Qt's offscreen platform has a screen of its own, of this size.
OFFSCREEN_SCREEN = (800, 600)
BOX_PLACES = ("box_pos", "box_centre", "prize_target", "box_label_pos", "box_size", "prize_size")


def screen_size(env):
    """The size of the screen the client finds in `env`, as (width,
    height): Qt's offscreen screen, or the X display's; None when the
    display cannot be read."""
    if env.get("QT_QPA_PLATFORM") == "offscreen":
        return OFFSCREEN_SCREEN
    try:
        info = subprocess.run(["xdpyinfo"], env=dict(os.environ, DISPLAY=env.get("DISPLAY", "")),
                              capture_output=True, text=True).stdout
    except OSError:
        return None
    found = re.search(r"dimensions:\s+(\d+)x(\d+) pixels", info)
    return (int(found.group(1)), int(found.group(2))) if found else None


def box_places(boxes, screen):
    """The boxes' answers with their places in pixels of the table the client
    draws on `screen` (the full table's places are scaled and rounded as the
    client scales its own controls); the pictures and the timer stay."""
    if screen[0] >= FULL_TABLE[0] and screen[1] >= FULL_TABLE[1]:
        return dict(boxes)

    def scaled(value):
        return [scaled(v) for v in value] if isinstance(value, list) else math.floor(value * REDUCED_TABLE + 0.5)

    return {name: scaled(value) if name in BOX_PLACES else value for name, value in boxes.items()}


PICTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures")


def avatar_pictures():
    """The client's own avatar pictures by avatar code: m1..m10 and w1..w10."""
    return {"%s%d" % (kind, k): os.path.normpath(os.path.join(PICTURES, "%d.gif" % (first + k)))
            for kind, first in (("m", 190), ("w", 400)) for k in range(1, 11)}


CMD_PROP_SCORE = 46
SETTLING = (CMD_SETTLE, CMD_SCORE_DETAIL)


def with_prop_scores(steps):
    """The script with command 46 before each hand's settlement frames: the
    plug-in's scores for the hand are announced before its end."""
    out = []
    for k, step in enumerate(steps):
        if is_settling(step) and not is_settling(steps[k - 1] if k else None):
            out.append(build_frame(CMD_PROP_SCORE, echo=ECHO))
        out.append(step)
    return out


def is_settling(step):
    return isinstance(step, bytes) and step[3] in SETTLING


def write_png(path, width, height, colour):
    """An RGB picture whose pixel (x, y) has colour(x, y)."""
    rows = b"".join(b"\0" + b"".join(bytes(colour(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def chest(x, y):
    """A closed chest of 64 x 56: brown lid and body, a gold band and lock."""
    if 18 <= y < 24 or (27 <= x < 37 and 16 <= y < 34):
        return (230, 180, 40)
    return (165, 85, 30) if y < 20 else (120, 60, 20)


def coin(x, y):
    """A gold coin of 40 x 40 on the felt's green."""
    d = (x - 19.5) ** 2 + (y - 19.5) ** 2
    return (250, 210, 60) if d < 12 ** 2 else (200, 150, 30) if d < 19 ** 2 else (20, 90, 50)


def props_program_folder(client, scratch, env):
    """A copy of the client's program folder in scratch with the scripted
    plug-in in its plugin/ folder, the sounds of the build beside it; the
    plug-in's script and log are set in env. Returns the copied client and
    the plug-in's log."""
    build = os.path.dirname(os.path.dirname(client))
    plugin = os.path.join(build, "tests", "props", "props.so")
    if not os.path.isfile(plugin):
        sys.exit("no scripted plug-in at %s: build the target props" % plugin)
    root = os.path.join(scratch, "props")
    app = os.path.join(root, "app")
    shutil.copytree(os.path.dirname(client), app,
                    ignore=shutil.ignore_patterns("*lock*", "matchlist", "info.vr", "vidiosetting.ini", "plugin"))
    os.symlink(os.path.join(build, "common"), os.path.join(root, "common"))
    os.mkdir(os.path.join(app, "plugin"))
    shutil.copy2(plugin, os.path.join(app, "plugin", "props.so"))
    script = os.path.join(scratch, "props.json")
    pictures = {"box_picture": (chest, 64, 56), "prize_picture": (coin, 40, 40)}
    props = json.loads(json.dumps(DEMO_PROPS))
    props["portraits"]["pictures"] = avatar_pictures()
    screen = screen_size(env)
    if screen is None:
        say("the screen's size is unknown: the treasure boxes stand at the full table's places")
    else:
        props["boxes"] = box_places(props["boxes"], screen)
    for name, (colour, width, height) in pictures.items():
        props["boxes"][name] = os.path.join(scratch, name + ".png")
        write_png(props["boxes"][name], width, height, colour)
    with open(script, "w", encoding="utf-8") as f:
        json.dump(props, f, ensure_ascii=False)
    props_log = os.path.join(scratch, "props.log")
    env.update(MJPROPS_SCRIPT=script, MJPROPS_LOG=props_log)
    say("program folder %s with the scripted props plug-in" % app)
    return os.path.join(app, os.path.basename(client)), props_log


def table_steps(plan, hands):
    """The claims hand `hands` times at one table; between two hands the next
    seat wins, the jade reward and the lottery prize play before the board,
    and the server waits for the ready frame."""
    hand = claims_script(plan, ECHO)
    again = hand[len(seating(plan, ECHO)):]
    winner = (plan.local + 1) % 4
    between = settlement(plan, winner=winner, echo=ECHO) + hand_rewards(echo=ECHO) + [AwaitReady(seat_bit(plan.local))]
    steps = list(hand)
    for _ in range(hands - 1):
        steps += between + again
    return steps + settlement(plan, echo=ECHO)


def tile_name(code):
    face, suit = code & 15, code >> 4
    return HONOURS[face - 1] if suit == 1 else "%d %s" % (face, SUITS[suit])


def what_you_can_do(step, timeout):
    """The player's choices at a prompt, in plain words."""
    if isinstance(step, AwaitReady):
        return ("HAND OVER: press continue (继续) to see the prize and the board and start the next hand, "
                "or it starts when the countdown runs out. "
                "The server waits up to %.0f s." % step.timeout)
    if isinstance(step, LocalClaim):
        offered = [text for action, text in CLAIM_BUTTONS if step.actions & action]
        return ("YOUR CLAIM (prompt %d): you may %s; or pass (过, or a right click on the table). "
                "In %.0f s the server takes a pass." % (step.tag, "; or ".join(offered), timeout))
    return ("YOUR TURN (prompt %d): click a tile of your hand (it rises under the pointer) to discard it. "
            "In %.0f s the server discards the %s for you." % (step.tag, timeout, tile_name(step.tile)))


# A client that ends closes its link first: the seconds the demo gives it to
# end after its link closed, before it counts as gone back to the hall.
ENDING_SECONDS = 2


def how_the_client_went(client, server):
    """The demo's last line once the client has ended or left the table (on
    退出, 确定 it closes its link and waits, minimised, for the hall's next
    order), else None."""
    if client.poll() is None:
        if not server.closes("closed by client"):
            return None
        try:
            client.wait(ENDING_SECONDS)
        except subprocess.TimeoutExpired:
            return "the client left the table and went back to the hall: the demo ends"
    return "the client ended with status %d: the demo ends" % client.returncode


def stop(client):
    if client.poll() is not None:
        return
    client.terminate()
    try:
        client.wait(5)
    except (subprocess.TimeoutExpired, KeyboardInterrupt):
        client.kill()
        client.wait()


def show_events(path, seen, prefix="client event: "):
    """Prints the lines of a log (the client's events, the plug-in's calls)
    after the first `seen`."""
    if not path:
        return seen
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.readlines()
    except FileNotFoundError:
        return seen
    for line in lines[seen:]:
        say(prefix + line.rstrip("\n").replace("\t", "  "))
    return len(lines)


if __name__ == "__main__":
    main()
