#!/usr/bin/env python3
"""Measures the client beside an empty Qt program, in one run.

    python3 tools/perf/compare_client.py build/app/mjtable build/bench/reference/empty_window
    python3 tools/perf/compare_client.py --before old/app/mjtable build/app/mjtable build/bench/reference/empty_window

Prints, for each program and its ratio to the reference (in brackets):
- start-up: wall time from the start of the process to the TCP connect
  reaching the server, and the process's CPU time at that moment;
- idle: CPU time over IDLE_SECONDS once logged in (the client) or connected
  (the reference), with the 50 ms tick running;
- memory: resident set size at the end of the idle period;
- the same idle period once more with a page shown at login (the client
  starts its browser engine), beside the same reference.
Medians over several runs; the programs alternate so that a busy machine
weighs on all alike. With --before, an earlier build of the client runs in
the same turns and is reported beside the client.
"""
import argparse
import glob
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "e2e"))
from fake_hall import FakeHall  # noqa: E402
from game_server import CMD_LOGIN, GameServer, LoginReply  # noqa: E402
from harness import HALL_TITLE, hall_line  # noqa: E402
from page_server import PageServer  # noqa: E402

IDLE_SECONDS = 10
PAGE = b"<html><body>page</body></html>"


def cpu_ms(pid):
    """CPU time of every thread of the process so far, in ms."""
    total = 0
    for path in glob.glob("/proc/%d/task/*/schedstat" % pid):
        try:
            with open(path) as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass
    return total / 1e6


def rss_kb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


class Run:
    """One program started against a fresh game server (and hall for the client)."""

    def __init__(self, program, is_client, scratch, login, page=b""):
        self.server = GameServer(LoginReply(ad=page) if login else None).start()
        self.hall = None
        env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
        if is_client:
            runtime = tempfile.mkdtemp(dir=scratch)
            os.chmod(runtime, 0o700)
            env["XDG_RUNTIME_DIR"] = runtime
            self.hall = FakeHall(HALL_TITLE, runtime).start()
            args = [program, hall_line(port=self.server.port)]
        else:
            args = [program, "127.0.0.1", str(self.server.port)]
        self.start = time.monotonic()
        self.proc = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def wait_connected(self):
        ok = self.server.wait_for(lambda: [e for e in self.server.events if e.what == "open"], 20)
        if not ok:
            raise RuntimeError("no connection")
        return ok[0].time - self.start, cpu_ms(self.proc.pid)

    def stop(self):
        self.proc.kill()
        self.proc.wait()
        self.server.stop()
        if self.hall:
            self.hall.stop()


def start_up(program, is_client, scratch):
    run = Run(program, is_client, scratch, login=False)
    try:
        wall, cpu = run.wait_connected()
        return wall * 1000, cpu
    finally:
        run.stop()


def idle(program, is_client, scratch, page=b""):
    run = Run(program, is_client, scratch, login=True, page=page)
    try:
        run.wait_connected()
        if is_client and not run.server.wait_for(lambda: run.server.frames_with(CMD_LOGIN), 10):
            raise RuntimeError("the client sent no login")
        time.sleep(2)
        before = cpu_ms(run.proc.pid)
        time.sleep(IDLE_SECONDS)
        return cpu_ms(run.proc.pid) - before, rss_kb(run.proc.pid) / 1024
    finally:
        run.stop()


def measure(step, programs, runs, scratch):
    rows = {name: [] for name in programs}
    for _ in range(runs):
        for name, (program, is_client) in programs.items():
            rows[name].append(step(program, is_client, scratch))
    return {name: [statistics.median(col) for col in zip(*values)] for name, values in rows.items()}


def report(title, unit, values, index):
    reference = values["reference"][index]
    line = "%-28s" % title
    for name in ("before", "client"):
        if name in values:
            value = values[name][index]
            line += " %s %9.1f %-3s (%.2f)" % (name, value, unit, value / reference if reference else float("nan"))
    print(line + " reference %9.1f %s" % (reference, unit))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--before", help="an earlier build of the client, measured in the same turns")
    parser.add_argument("client")
    parser.add_argument("reference")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--idle-runs", type=int, default=3)
    args = parser.parse_args()
    programs = {"client": (os.path.abspath(args.client), True),
                "reference": (os.path.abspath(args.reference), False)}
    if args.before:
        programs = {"before": (os.path.abspath(args.before), True), **programs}
    with tempfile.TemporaryDirectory(prefix="mjperf-") as scratch:
        started = measure(start_up, programs, args.runs, scratch)
        idled = measure(idle, programs, args.idle_runs, scratch)
        address = PageServer({"/page.html": PAGE}).start().url(b"/page.html")
        paged = measure(lambda *a: idle(*a, page=address), programs, args.idle_runs, scratch)
    report("start-up to connect (wall)", "ms", started, 0)
    report("start-up to connect (CPU)", "ms", started, 1)
    report("idle %d s (CPU)" % IDLE_SECONDS, "ms", idled, 0)
    report("resident memory, idle", "MB", idled, 1)
    report("idle %d s with a page (CPU)" % IDLE_SECONDS, "ms", paged, 0)
    report("resident memory, a page", "MB", paged, 1)


if __name__ == "__main__":
    main()
