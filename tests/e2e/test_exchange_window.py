"""The jade exchange window under a window manager: the table's windows
opened after it (the hand result 战绩, the results of all hands 历史 and the
sound settings 设置) stand in front of it, and come back in front when the
player clicks them after the exchange window; the exchange window stays in
front of the table. Its membership button on a desktop without a browser
launcher opens nothing and shows the login key nowhere."""
import os
import subprocess
import unittest

from fake_hall import GAME_CONNECTED, POSTED
from game_server import LoginReply
from harness import ClientTestCase, centre, find_control, hall_line
from window_manager import WindowManagerCase

KEY = "K3y-0123456789"
TABLE_SIZE = (1024, 768)
EXCHANGE_SIZE = (524, 492)
# Toolbar buttons and the windows they open and close, by their titles.
OPENED_AFTER = [
    ("战绩", "AnNiu(5)", "战绩板"),
    ("历史", "AnNiu(6)", "英雄榜"),
    ("设置", "AnNiu(3)", "音效设置"),
]


class ExchangeWindowTest(WindowManagerCase, ClientTestCase):
    def run_x(self, *args):
        return subprocess.run(args, env=self.display_env, capture_output=True, text=True).stdout

    def stacking(self):
        """The managed windows, bottom first."""
        line = self.run_x("xprop", "-root", "_NET_CLIENT_LIST_STACKING")
        return [int(w, 16) for w in line.split("#", 1)[1].split(",")] if "#" in line else []

    def window_sized(self, size, state="Normal"):
        """The client's window of that size in that state, or None."""
        for window in self.display.windows(self.client.pid):
            if self.display.state(window) == state and \
                    "Geometry: %dx%d" % size in self.run_x("xdotool", "getwindowgeometry", window):
                return int(window)
        return None

    def width(self, window):
        geometry = self.run_x("xdotool", "getwindowgeometry", str(window))
        return int(geometry.split("Geometry: ", 1)[1].split("x", 1)[0])

    def window_titled(self, title):
        """The client's shown window of that title, or None."""
        window = self.display.window_named(self.client.pid, title)
        return int(window) if window and self.display.state(window) == "Normal" else None

    def in_front(self, upper, lower):
        order = self.stacking()
        return upper in order and lower in order and order.index(upper) > order.index(lower)

    def click(self, window, x, y):
        self.display.click(str(window), x, y)

    def click_control(self, name):
        control = find_control(self.controls, "MainForm", name)
        self.assertIsNotNone(control, name)
        self.click(self.table, *centre(control))

    def start_table(self, env=None):
        """A logged-in client whose table window the player restored."""
        self.display = self.start_display()
        self.display_env = dict(self.display._env())
        self.start_server(LoginReply())
        self.start_hall()
        self.start_client([hall_line(port=self.server.port, key=KEY)], env=dict(self.display.env, **(env or {})))
        self.wait(lambda: self.hall.first(POSTED, GAME_CONNECTED), 30, "the hall to hear 771 (logged in)")
        minimised = self.wait(lambda: self.window_sized(TABLE_SIZE, "Iconic"), 20, "the table window")
        self.display.activate(str(minimised))
        self.table = self.wait(lambda: self.window_sized(TABLE_SIZE), 10, "the table window restored")
        self.controls = self.client.inspect()

    def test_the_tables_windows_opened_after_it_stand_in_front(self):
        self.start_table()
        self.click_control("ImgJadeExch")
        exchange = self.wait(lambda: self.window_sized(EXCHANGE_SIZE), 10, "the exchange window")
        self.wait(lambda: self.in_front(exchange, self.table), 10, "the exchange window in front of the table")
        for word, button, title in OPENED_AFTER:
            with self.subTest(word):
                self.click_control(button)
                opened = self.wait(lambda: self.window_titled(title), 10, "the %s window" % word)
                self.wait(lambda: self.in_front(opened, exchange), 10, "%s opened in front" % word)
                # The player turns to the exchange window (its top edge lies
                # clear of the others), then back to the later window, whose
                # top right corner lies clear of the exchange window.
                self.click(exchange, EXCHANGE_SIZE[0] // 2, 3)
                self.wait(lambda: self.in_front(exchange, opened), 10, "the exchange window clicked to the front")
                self.click(opened, self.width(opened) - 10, 5)
                self.wait(lambda: self.in_front(opened, exchange), 10, "%s clicked back to the front" % word)
                self.click_control(button)
                self.wait(lambda: not self.window_titled(title), 10, "the %s window closed" % word)
        self.assertTrue(self.in_front(exchange, self.table), "the exchange window stays in front of the table")

    def test_without_a_launcher_the_membership_link_opens_nothing_and_shows_no_key(self):
        with open(os.path.join(self.sandbox.app, "site.ini"), "w") as f:
            f.write("[site]\naddress=https://shop.example.org\nsalt=pepper\n")
        no_programs = os.path.join(self.sandbox.root, "bin")
        os.makedirs(no_programs)
        self.start_table(env={"PATH": no_programs, "BROWSER": ""})
        self.click_control("ImgJadeExch")
        exchange = self.wait(lambda: self.window_sized(EXCHANGE_SIZE), 10, "the exchange window")
        button = find_control(self.client.inspect(), "exchangeFrm", "img_buyvip")
        self.click(exchange, *centre(button))
        opened = self.wait(lambda: self.client.log_events("open"), 10, "the open line")
        self.assertEqual(len(opened), 1)
        link, why = opened[0]
        self.assertTrue(link.startswith("https://shop.example.org/chongzhi/member.php?l=alice&z=*&m="), link)
        self.assertEqual(why, "no launcher")
        self.assertTrue(self.client.running())
        self.assertNotIn(KEY, self.client.output(lines=10000))


if __name__ == "__main__":
    unittest.main()
