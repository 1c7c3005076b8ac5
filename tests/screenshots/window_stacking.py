#!/usr/bin/env python3
"""Starts an X server and a window manager, then runs the window stacking
program against them. Skips (77) when either is missing.

    window_stacking.py <mjwindowstacking> <screenshot.png>
"""
import os
import shutil
import subprocess
import sys
import time

SKIP = 77


def start_x_server():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                              pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    return server, ":" + display


def wait_for_window_manager(env):
    for _ in range(100):
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True, text=True)
        if "window id" in out.stdout:
            return True
        time.sleep(0.05)
    return False


def main():
    program, screenshot = sys.argv[1], sys.argv[2]
    for tool in ("Xvfb", "openbox", "xprop"):
        if not shutil.which(tool):
            print(f"{tool} is missing: skipped")
            return SKIP
    server, display = start_x_server()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    manager = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        if not wait_for_window_manager(env):
            print("the window manager did not start")
            return 1
        return subprocess.run([program, screenshot], env=env, timeout=60).returncode
    finally:
        for process in (manager, server):
            process.terminate()
            process.wait()


if __name__ == "__main__":
    sys.exit(main())
