"""The demo as a new user meets it, run on the real client with a short pace:
when the client leaves the table or ends, the demo says so in one line and
ends, with no traceback; a watch ends with a player leaving, after the
client's message. On a display the client shows its message boxes;
offscreen the demo prints them from the event log."""
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import threading
import unittest

from demo import DEMO_PROPS, box_places, screen_size
from hand_table import TITLE
from harness import ClientTestCase, centre, find_control, poll
from window_manager import WindowManagerCase

DEMO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "demo.py")
WATCH_OVER = "有用户退出，旁观结束！"
LEFT = "the client left the table and went back to the hall: the demo ends"


class Demo:
    """demo.py on a client of its own program folder; its output, the
    client's included, gathered line by line."""

    def __init__(self, case, args, env):
        # Offscreen unless `env` names a display.
        env = dict({k: v for k, v in os.environ.items() if k != "DISPLAY"}, XDG_RUNTIME_DIR=case.sandbox.runtime,
                   **env)
        self.proc = subprocess.Popen([sys.executable, DEMO, case.sandbox.binary, "--pace", "0.05"] + args,
                                     env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, text=True, errors="replace")
        case.addCleanup(self.stop)
        self.lines = []
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        for line in self.proc.stdout:
            self.lines.append(line.rstrip("\n"))

    def said(self, pattern):
        return any(re.search(pattern, line) for line in self.lines)

    def client_pid(self):
        """The client the demo started."""
        for entry in os.listdir("/proc"):
            try:
                with open("/proc/%s/stat" % entry) as f:
                    fields = f.read().rsplit(")", 1)[1].split()
            except (OSError, IndexError):
                continue
            if int(fields[1]) == self.proc.pid:
                return int(entry)
        return None

    def ended(self, timeout):
        """The demo's status once it ended by itself, with all its output."""
        try:
            status = self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            return None
        self._reader.join(5)
        return status

    def stop(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGINT)
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self._reader.join(5)
        self.proc.stdout.close()


class DemoTestCase(ClientTestCase):
    def start_demo(self, *args, env=None):
        self.demo = Demo(self, list(args), env or {})
        return self.demo

    def output(self):
        return "\n".join(self.demo.lines[-40:])

    def wait_said(self, pattern, timeout):
        self.wait(lambda: self.demo.said(pattern), timeout, "the demo to say %r\n%s" % (pattern, self.output()))

    def assert_ends_saying(self, last, timeout=15):
        """The demo ends by itself, without a traceback, its last line `last`."""
        status = self.demo.ended(timeout)
        self.assertEqual(status, 0, self.output())
        self.assertFalse(self.demo.said("Traceback"), self.output())
        self.assertRegex(self.demo.lines[-1], last)


class OffscreenDemoTest(DemoTestCase):
    def test_a_watch_ends_with_a_player_leaving_after_the_logged_message(self):
        self.start_demo("--watch")
        self.assert_ends_saying(r"the client ended with status 0: the demo ends$", timeout=60)
        self.assertTrue(self.demo.said(r"client event: box  \s*%s$" % WATCH_OVER), self.output())

    def test_a_client_killed_while_the_hand_plays_ends_the_demo_in_one_line(self):
        self.start_demo()
        self.wait_said(r"logged in:", 30)
        pid = self.demo.client_pid()
        self.assertIsNotNone(pid)
        os.kill(pid, signal.SIGKILL)
        self.assert_ends_saying(r"the client ended with status -9: the demo ends$")


class DemoOnDisplayTest(WindowManagerCase, DemoTestCase):
    def setUp(self):
        super().setUp()
        self.display = self.start_display()
        self.inspect_path = os.path.join(self.sandbox.root, "inspect.json")

    def start_on_display(self, *args):
        self.start_demo(*args, env=dict(self.display.env, MJTABLE_INSPECT=self.inspect_path))
        self.wait_said(r"logged in:", 30)
        pid = self.demo.client_pid()
        self.assertIsNotNone(pid)
        window = self.wait(lambda: self.display.window_named(pid, TITLE), 10, "the table window")
        self.wait(lambda: self.display.state(window) == "Normal", 20, "the table window shown")
        return pid, window

    def dump(self, pid):
        if os.path.exists(self.inspect_path):
            os.unlink(self.inspect_path)
        os.kill(pid, signal.SIGUSR1)
        self.wait(lambda: os.path.exists(self.inspect_path), 10, "the control dump")
        with open(self.inspect_path, encoding="utf-8") as f:
            return json.load(f)

    def test_exit_and_confirm_leave_the_table_and_end_the_demo(self):
        pid, window = self.start_on_display("--turn-timeout", "60")
        # The player leaves while the server waits at one of the player's prompts.
        self.wait_said(r"YOUR (TURN|CLAIM)", 30)
        self.display.click(window, *centre(find_control(self.dump(pid), "MainForm", "AnNiu(8)")))
        prompt = self.wait(lambda: find_control(self.dump(pid), "frmExit", "frmExit"), 10, "the exit prompt")
        x, y = centre(find_control(self.dump(pid), "frmExit", "pbCloseMe"))
        self.display.click_screen(prompt["x"] + x, prompt["y"] + y)
        self.assert_ends_saying(re.escape(LEFT) + "$")
        self.assertTrue(poll(lambda: not os.path.exists("/proc/%d" % pid), 10), "the demo ends the idle client")

    def test_a_watch_shows_its_message_box_and_ends_once_it_is_answered(self):
        pid, table = self.start_on_display("--watch")
        box = self.wait(lambda: next((w for w in self.display.windows(pid) if w != table), None), 30,
                        "the message box\n%s" % self.output())
        self.assertIsNone(self.demo.ended(1), "the box waits for the player")
        self.display.press(box, "Return")
        self.assert_ends_saying(r"the client ended with status 0: the demo ends$")


class BoxPlacesTest(WindowManagerCase, unittest.TestCase):
    """The demo's treasure boxes stand on the table the client draws: the
    full table on a screen of at least 1024 x 768, else the reduced one,
    whose places are the full table's times 800 / 1024, rounded."""

    # The reduced table's places of some of the demo's boxes; a half pixel
    # (312.5) goes up, as the client rounds its own.
    REDUCED = {"box_pos": {0: [252, 258], 1: [314, 258], 5: [252, 313]}, "box_centre": [400, 234],
               "prize_target": [[100, 552], [703, 234], [383, 70], [70, 234]], "box_label_pos": [400, 195],
               "box_size": [50, 44], "prize_size": [31, 31]}

    def test_the_places_follow_the_screen_and_the_timer_stays(self):
        boxes = DEMO_PROPS["boxes"]
        for screen in ((1024, 768), (1280, 1024)):
            with self.subTest(screen=screen):
                self.assertEqual(box_places(boxes, screen), boxes)
        for screen in ((1280, 720), (1000, 800), (800, 600)):
            with self.subTest(screen=screen):
                placed = box_places(boxes, screen)
                for name, places in self.REDUCED.items():
                    if name == "box_pos":
                        self.assertEqual({k: placed[name][k] for k in places}, places)
                    else:
                        self.assertEqual(placed[name], places, name)
                self.assertEqual(placed["box_timer"], boxes["box_timer"])

    def test_the_screen_is_read_from_the_display(self):
        if not shutil.which("xdpyinfo"):
            self.skipTest("missing: xdpyinfo")
        display = self.start_display(1280, 720)
        self.assertEqual(screen_size(display.env), (1280, 720))


if __name__ == "__main__":
    unittest.main()
