"""A watched table comes up on the screen. The table window is created
minimised, and a watcher who joins a running hand gets no next-hand notice
to restore it: the completed snapshot brings it up over the hall. Seen under
a real window manager, as the player sees it."""
import time
import unittest

import hand_scripts as h
from fake_hall import GAME_CONNECTED, POSTED, SC_MINIMIZE, SC_RESTORE
from game_server import HandScript, LoginReply
from hand_table import ECHO, HandTestCase
from harness import hall_line, poll
from window_manager import WindowManagerCase

# The table window's title: the program's name.
TITLE = "mjtable"
# Steps of the watch script: the header, four players, four seat snapshots.
LAST_SNAPSHOT = 8


class WatchWindowTest(WindowManagerCase, HandTestCase):
    def setUp(self):
        super().setUp()
        self.display = self.start_display()
        plan = h.WatchPlan()
        self.start_server(LoginReply(echo=ECHO))
        self.start_hall()
        line = hall_line(user="watcher", port=self.server.port) + str(plan.uids[plan.watched])
        self.start_client([line], env=self.display.env)
        self.wait(lambda: self.hall.first(POSTED, GAME_CONNECTED), 30, "the hall to hear 771 (logged in)")
        self.script = HandScript(self.server, h.watch_snapshot_script(plan, ECHO))
        self.window = self.wait(lambda: self.display.window_named(self.client.pid, TITLE), 10,
                                "the table window")

    def window_state(self):
        return self.display.state(self.window)

    def test_the_completed_snapshot_brings_the_table_window_up(self):
        self.assertEqual(self.window_state(), "Iconic")
        self.state_after(LAST_SNAPSHOT - 1)
        self.assertEqual(self.window_state(), "Iconic", "three seats are no table yet")
        before = time.monotonic()
        self.state_after(LAST_SNAPSHOT)
        self.assertTrue(poll(lambda: self.window_state() == "Normal", 5),
                        "the watched table stays %s" % self.window_state())
        # The table comes up in front of the hall, which goes down.
        commands = self.hall.sys_commands(after=before)
        self.assertIn(SC_MINIMIZE, commands)
        self.assertNotIn(SC_RESTORE, commands)


if __name__ == "__main__":
    unittest.main()
