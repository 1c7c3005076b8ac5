"""A real X server with a window manager, for the end-to-end tests that see
what a player sees: whether the table window is shown or iconic, the
screen's pixels, and the pointer at a control's place, driven from outside
the client."""
import os
import re
import shutil
import struct
import subprocess
import tempfile
import time

from harness import poll

TOOLS = ("Xvfb", "openbox", "xprop", "xdotool", "xwininfo", "xmessage")
# Seconds a process of the display is given to leave on SIGTERM.
STOP_WAIT = 5
# The title of the other program's window (`Display.other_window`).
OTHER_TITLE = "mjother"


class Screen:
    """The screen's pixels as Xvfb keeps them in its file: an XWD header, the
    colour map, then the rows."""

    def __init__(self, data):
        fields = struct.unpack(">25I", data[:100])
        header_size, self.width, self.height = fields[0], fields[4], fields[5]
        self._little = fields[7] == 0
        self._bytes, self._stride = fields[11] // 8, fields[12]
        self._masks = fields[14:17]
        self._start = header_size + 12 * fields[19]
        self._data = data

    def pixel(self, x, y):
        """(red, green, blue) at (x, y)."""
        at = self._start + y * self._stride + x * self._bytes
        value = int.from_bytes(self._data[at:at + self._bytes], "little" if self._little else "big")
        return tuple((value & mask) >> ((mask & -mask).bit_length() - 1) for mask in self._masks)


class Display:
    """Xvfb, 1024 x 768 unless told, with openbox on it; `env` starts a client
    there."""

    def __init__(self, width=1024, height=768):
        self.size = (width, height)
        # Programs started on the display, stopped with it.
        self._programs = []
        # Now and then the manager ends at once, with status 1 and not a word,
        # while displays of other tests open and close beside this one: the
        # display is then made again, instead of waiting for a manager that
        # is gone.
        for _ in range(3):
            self._start()
            poll(lambda: self._managed() or self.manager.poll() is not None, 10)
            if self._managed():
                return
            ended = self.manager.poll() is not None
            self.stop()
            if not ended:
                break
        raise RuntimeError("the window manager did not start")

    def _start(self):
        read_end, write_end = os.pipe()
        self.pixels = tempfile.mkdtemp(prefix="mjxvfb-")
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % self.size, "-fbdir", self.pixels,
             "-nolisten", "tcp"],
            pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            self.name = ":" + pipe.readline().strip()
        self.env = {"DISPLAY": self.name, "QT_QPA_PLATFORM": "xcb"}
        self.manager = subprocess.Popen(["openbox", "--sm-disable"], env=self._env(),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def _managed(self):
        return "window id" in self._run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")

    def _env(self):
        return dict(os.environ, **self.env)

    def _run(self, *args):
        return subprocess.run(args, env=self._env(), capture_output=True, text=True).stdout

    def stop(self):
        # A manager that does not leave on SIGTERM is killed: a display left
        # running would hold the test until its time runs out.
        for process in self._programs + [self.manager, self.server]:
            process.terminate()
            try:
                process.wait(STOP_WAIT)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(self.pixels, ignore_errors=True)

    def screen(self):
        """The screen as it is now."""
        with open(os.path.join(self.pixels, "Xvfb_screen0"), "rb") as f:
            return Screen(f.read())

    def windows(self, pid):
        """The top-level windows of a process that the manager handles."""
        return self._handled(self._run("xdotool", "search", "--pid", str(pid)).split())

    def _handled(self, found):
        """The windows of those found that the manager handles."""
        return [w for w in found if "window state" in self._run("xprop", "-id", w, "WM_STATE")]

    def window_named(self, pid, title):
        """The window of the process whose title is `title`, or None."""
        for window in self.windows(pid):
            if self._run("xdotool", "getwindowname", window).strip() == title:
                return window
        return None

    def state(self, window):
        """"Normal", "Iconic" or "Withdrawn", as the manager keeps it."""
        for line in self._run("xprop", "-id", window, "WM_STATE").splitlines():
            if "window state:" in line:
                return line.split(":", 1)[1].strip()
        return None

    def frame(self, window):
        """The window's client area on the screen: left, top, width, height."""
        info = self._run("xwininfo", "-id", window)
        fields = ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
        return tuple(int(re.search(r"%s:\s+(-?\d+)" % field, info).group(1)) for field in fields)

    def point(self, window, x, y):
        """The pointer to (x, y) of the window's client area, or of the screen
        when window is None."""
        self._run("xdotool", "mousemove", *(("--window", window) if window else ()), str(x), str(y))

    def click(self, window, x, y):
        """A left click at (x, y) of the window's client area."""
        self.point(window, x, y)
        time.sleep(0.2)
        self._run("xdotool", "click", "1")

    def click_screen(self, x, y):
        """A left click at (x, y) of the screen."""
        self._run("xdotool", "mousemove", str(x), str(y))
        time.sleep(0.2)
        self._run("xdotool", "click", "1")

    def activate(self, window):
        """The window brought to the front and given the keyboard, restored
        if it was minimised, as the manager does when the player picks it."""
        self._run("xdotool", "windowactivate", "--sync", window)

    def press(self, window, key):
        """A key pressed in the window, brought to the front first."""
        self.activate(window)
        self._run("xdotool", "key", key)

    def other_window(self):
        """A small window of another program, to take the activation away
        from the client's windows, or None if it did not show. Found by its
        title: the program does not name its process on its window."""
        self._programs.append(subprocess.Popen(["xmessage", "-title", OTHER_TITLE, "other"], env=self._env(),
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        found = lambda: self._handled(self._run("xdotool", "search", "--name", "^%s$" % OTHER_TITLE).split())
        return (poll(found, 10) or [None])[0]


class WindowManagerCase:
    """Mixin for a ClientTestCase: `start_display` gives a display under a
    window manager, or skips the test when the tools are missing."""

    def start_display(self, width=1024, height=768):
        missing = [tool for tool in TOOLS if not shutil.which(tool)]
        if missing:
            self.skipTest("missing: %s" % ", ".join(missing))
        display = Display(width, height)
        self.addCleanup(display.stop)
        return display
