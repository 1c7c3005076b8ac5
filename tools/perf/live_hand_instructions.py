#!/usr/bin/env python3
"""Instructions of one live hand, counted by callgrind inside the client's
frame receiving (the socket's data arrival and the receive step, with all
they call: the dispatcher, the drawing and the blocking waits of the dice),
beside an earlier build in the same run.

    python3 tools/perf/live_hand_instructions.py build/app/mjtable
    python3 tools/perf/live_hand_instructions.py --before old/app/mjtable build/app/mjtable

Each client runs from a copy of its program folder on the offscreen
platform, logs in to the scripted game server and plays the scripted hand
from the seating to the last discard, its window shown as the third player
arrives; the server plays the local player's turns when the client does
not. Start-up and the idle ticks are not counted: they depend on how long
the run takes under callgrind.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))
from connect_instructions import program_copy  # noqa: E402
from fake_hall import GAME_CONNECTED, POSTED, FakeHall  # noqa: E402
from game_server import GameServer, HandScript, LoginReply, build_frame  # noqa: E402
from hand_scripts import HandPlan, hand_script  # noqa: E402
from harness import HALL_TITLE, hall_line, poll  # noqa: E402

ECHO = (0x12, 0x34)
# A command no one handles: its "unknown" line says every frame before it
# was handled.
MARKER = 255
RECEIVING = ("Connection::StoreReceivedBytes(*", "Connection::ReceiveFrame()")


def totals(path):
    with open(path) as f:
        for line in f:
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1])
    sys.exit("no totals in %s" % path)


def hand_instructions(program):
    root = tempfile.mkdtemp(prefix="mjhand-")
    runtime = tempfile.mkdtemp(prefix="mjrun-")
    os.chmod(runtime, 0o700)
    server = GameServer(LoginReply(echo=ECHO)).start()
    hall = FakeHall(HALL_TITLE, runtime).start()
    log = os.path.join(root, "events.log")
    out = os.path.join(root, "callgrind.out")
    plan = HandPlan(countdown=30)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", MJTABLE_LOG=log, XDG_RUNTIME_DIR=runtime)
    proc = subprocess.Popen(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out]
                            + ["--toggle-collect=" + name for name in RECEIVING]
                            + [program_copy(program, root), hall_line(port=server.port, user=plan.names[plan.local])],
                            env=env, cwd=root, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if not poll(lambda: hall.first(POSTED, GAME_CONNECTED), 300):
            sys.exit("%s did not log in" % program)
        HandScript(server, hand_script(plan, ECHO), turn_timeout=60).play()
        server.send(build_frame(MARKER, echo=ECHO))
        handled = "unknown\tcommand\t%d" % MARKER
        if not poll(lambda: os.path.exists(log) and handled in open(log, encoding="utf-8").read(), 300):
            sys.exit("%s did not handle the hand" % program)
        subprocess.run(["callgrind_control", "--dump", str(proc.pid)], capture_output=True, timeout=120)
        dump = out + ".1"
        if not poll(lambda: os.path.exists(dump), 60):
            sys.exit("%s: callgrind wrote no counts" % program)
        time.sleep(1)  # the dump is written whole before the program goes on
        return totals(dump)
    finally:
        proc.kill()
        proc.wait()
        hall.stop()
        server.stop()
        shutil.rmtree(root, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--before", help="an earlier build of the client, measured in the same run")
    parser.add_argument("client")
    options = parser.parse_args()
    rows = [("client", hand_instructions(options.client))]
    if options.before:
        rows.insert(0, ("client before", hand_instructions(options.before)))
    print("instructions of one live hand, inside the frame receiving")
    for name, count in rows:
        print("  %-15s %13s" % (name, "{:,}".format(count)))


if __name__ == "__main__":
    main()
