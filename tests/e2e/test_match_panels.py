"""The match buttons on the table: once the server named a list that the
client could fetch and verify (command 80), sent the schedule (82) and the
player's registrations (74), the control dump shows the match button and its
toggle; with a list of the wrong MD5 they stay hidden. A sign-up reply (72)
shows its line in the system-message box and the chat history."""
import unittest

import frame_layouts as layouts
from harness import ClientTestCase, find_control
from match_list_file import match_list, md5_text
from page_server import PageServer

LIST = match_list()
LIST_PATH = b"/lists/m2.xml"
# Starts are seconds of the players' own calendar; the client shows the time
# of day: 36000 is "10:00:00".
START = 36000
SCHEDULE = [(101, START, 1800, 0), (102, START + 3600, 3600, 2), (103, layouts.NO_RUN, 3600, 0)]
BUTTONS = ("ImgShowMatch", "ImgOpenMatchBtn")


class MatchPanelsTest(ClientTestCase):
    def setUp(self):
        super().setUp()
        self.pages = PageServer({"/lists/m2.xml": LIST}).start()
        self.addCleanup(self.pages.stop)
        self.start_logged_in()

    def name_list(self, md5):
        """Commands 80, 82 and 74: the list, the schedule, one registration."""
        self.server.send(layouts.match_list_location(md5, self.pages.url(LIST_PATH)))
        self.server.send(layouts.match_schedule(SCHEDULE))
        self.server.send(layouts.match_registrations([(101, START, 0)]))

    def buttons_visible(self):
        dump = self.client.inspect()
        shown = {c["name"]: c["visible"] for c in dump if c["name"] in BUTTONS}
        return [shown.get(name, False) for name in BUTTONS]

    def texts(self, window, name):
        return find_control(self.client.inspect(), window, name)["text"]

    def system_lines(self):
        return [self.texts("MainForm", "Sysmsg(%d)" % k) for k in range(2)]

    def test_buttons_show_once_list_schedule_and_registrations_arrived(self):
        self.name_list(md5_text(LIST))
        self.wait(lambda: self.buttons_visible() == [True, True], 20, "the match button and its toggle")
        self.assertEqual(self.pages.requested, ["/lists/m2.xml"])
        self.assertTrue(self.client.running())

    def test_a_list_of_the_wrong_md5_shows_no_buttons(self):
        self.name_list(md5_text(LIST + b" "))
        # The registrations come after the failed list and are dropped.
        self.wait(lambda: ["command", "74"] in self.client.log_events("unknown"), 20, "command 74 to be dropped")
        self.assertIn(["list-md5", "200"], self.client.log_events("unknown"))
        self.assertEqual(self.buttons_visible(), [False, False])
        self.assertTrue(self.client.running())

    def test_a_sign_up_reply_shows_its_line(self):
        self.name_list(md5_text(LIST))
        self.wait(lambda: self.buttons_visible() == [True, True], 20, "the match button")
        self.server.send(layouts.match_signup_reply(101, START, True, "报名成功，请准时参赛", entrants=3))
        line = "报名(10:00:00)：报名成功，请准时参赛"
        self.wait(lambda: line in self.system_lines(), 20, "the sign-up line")
        self.assertIn(line, [entry.strip() for entry in self.texts("Talk", "Text1").split("\n")])


if __name__ == "__main__":
    unittest.main()
