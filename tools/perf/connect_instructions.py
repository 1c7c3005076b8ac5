#!/usr/bin/env python3
"""Instructions from the start of the process to the TCP connect, counted by
callgrind, for the client beside the empty Qt program, in one run.

    python3 tools/perf/connect_instructions.py build/app/mjtable build/bench/reference/empty_window
    python3 tools/perf/connect_instructions.py --before old/app/mjtable build/app/mjtable build/bench/reference/empty_window

Callgrind writes its counts as each program enters QAbstractSocket's
connectToHost, the call that starts the connect in both; the program is then
ended. Everything before counts: loading the libraries, the application
object and the client's start-up. The client runs on the offscreen platform
from a copy of its program folder, with a command line naming a port nothing
listens on (the connect is counted as it starts, whatever its end).
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

HALL_LINE = "alice$K3y$127.0.0.1$9$room$0$$0$$$0$$$1$0$"
RUNTIME_FILES = {"vidiosetting.ini", "info.vr", "matchlist"}


def program_copy(program, root):
    """The client from a copy of its program folder (it writes files
    there); any other program as it is."""
    if os.path.basename(program) != "mjtable":
        return os.path.abspath(program)
    folder = os.path.join(root, "app")
    shutil.copytree(os.path.dirname(os.path.abspath(program)), folder,
                    ignore=lambda _, names: [n for n in names if n in RUNTIME_FILES or "lock" in n])
    os.makedirs(os.path.join(root, "common"))
    return os.path.join(folder, "mjtable")


def instructions_to_connect(program, args):
    root = tempfile.mkdtemp(prefix="mjconnect-")
    try:
        out = os.path.join(root, "callgrind.out")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=root)
        proc = subprocess.Popen(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out,
                                 "--dump-before=QAbstractSocket::connectToHost*", program_copy(program, root)] + args,
                                env=env, cwd=root, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        dump = out + ".1"
        deadline = time.monotonic() + 300
        while not os.path.exists(dump) and proc.poll() is None and time.monotonic() < deadline:
            time.sleep(0.2)
        time.sleep(1)  # the dump is written whole before the program goes on
        proc.kill()
        proc.wait()
        if not os.path.exists(dump):
            sys.exit("%s reached no connect" % program)
        with open(dump) as f:
            for line in f:
                if line.startswith(("summary:", "totals:")):
                    return int(line.split()[1])
        sys.exit("%s: no totals in the callgrind output" % program)
    finally:
        shutil.rmtree(root, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--before", help="an earlier build of the client, measured in the same run")
    parser.add_argument("client")
    parser.add_argument("reference")
    options = parser.parse_args()
    reference = instructions_to_connect(options.reference, ["127.0.0.1", "9"])
    rows = [("client", instructions_to_connect(options.client, [HALL_LINE]))]
    if options.before:
        rows.insert(0, ("client before", instructions_to_connect(options.before, [HALL_LINE])))
    print("instructions to the connect")
    for name, count in rows:
        print("  %-15s %13s  (%.2f x the empty program)" % (name, "{:,}".format(count), count / reference))
    print("  %-15s %13s" % ("empty program", "{:,}".format(reference)))


if __name__ == "__main__":
    main()
