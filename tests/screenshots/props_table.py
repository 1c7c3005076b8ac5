#!/usr/bin/env python3
"""Writes the picture of a table played with the scripted props plug-in, as
`./run.sh --props` shows it. The plug-in draws the players' pictures in X
windows of its own on the table, which only a real X server shows: the
client runs on Xvfb at 1280 x 1024 under openbox, so the table window has
its frame around the table, with the demo's plug-in script. The claims hand
is played to its end, where the local player's five treasure boxes wait to
be picked; the table window is then cut out of the screen.

    props_table.py <build/app/mjtable> <picture.png>

The scripted plug-in is taken from the same build (build/tests/props/props.so).
Skips (77) when Xvfb, openbox or the X tools are missing.
"""
import os
import shutil
import sys
import tempfile
import time
import types

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
from demo import props_program_folder, with_prop_scores, write_png  # noqa: E402
from fake_hall import GAME_CONNECTED, POSTED, FakeHall  # noqa: E402
from game_server import GameServer, HandScript, LoginReply  # noqa: E402
from hand_scripts import claims_plan, claims_script, props_allowed, settlement  # noqa: E402
from harness import HALL_TITLE, Client, find_control, hall_line, poll  # noqa: E402
from window_manager import TOOLS, Display  # noqa: E402

SKIP = 77
ECHO = (0x12, 0x34)
SCREEN = (1280, 1024)
TITLE = "mjtable"


def boxes_shown(client):
    dump = client.inspect()
    return all(find_control(dump, "MainForm", "ImgProp(%d)" % k)["visible"] for k in range(5))


def shoot(client_binary, picture, display, scratch):
    runtime = tempfile.mkdtemp(prefix="mjrun-", dir=scratch)
    os.chmod(runtime, 0o700)
    env = dict(display.env, XDG_RUNTIME_DIR=runtime)
    binary, _ = props_program_folder(client_binary, scratch, env)
    server = GameServer(LoginReply(echo=ECHO)).start()
    hall = FakeHall(HALL_TITLE, runtime).start()
    plan = claims_plan()
    client = Client(types.SimpleNamespace(root=scratch, runtime=runtime, binary=binary),
                    [hall_line(port=server.port, user=plan.names[plan.local])], "client", env)
    try:
        # The pointer off the table: nothing on it is hovered.
        display.point(None, SCREEN[0] - 1, SCREEN[1] - 1)
        if not poll(lambda: hall.first(POSTED, GAME_CONNECTED), 30):
            print("the client did not log in:\n" + client.output())
            return 1
        steps = with_prop_scores(props_allowed(claims_script(plan, ECHO) + settlement(plan, echo=ECHO)))
        HandScript(server, steps, pace=0.2, turn_timeout=1).play()
        if not poll(lambda: client.running() and boxes_shown(client), 30):
            print("no treasure boxes:\n" + client.output())
            return 1
        # Painted a moment after they are shown.
        time.sleep(0.5)
        window = display.window_named(client.pid, TITLE)
        left, top, width, height = display.frame(window)
        screen = display.screen()
        write_png(picture, width, height, lambda x, y: screen.pixel(left + x, top + y))
        print("wrote %s" % picture)
        return 0
    finally:
        client.kill()
        hall.stop()
        server.stop()


def main():
    client_binary, picture = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    missing = [tool for tool in TOOLS if not shutil.which(tool)]
    if missing:
        print("missing: %s: skipped" % ", ".join(missing))
        return SKIP
    display = Display(*SCREEN)
    scratch = tempfile.mkdtemp(prefix="mjprops-")
    try:
        return shoot(client_binary, picture, display, scratch)
    finally:
        display.stop()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
