"""A run of a match against the real client at a seated table: the
automatic sign-up inside the server's window sends one sign-up; the run's
start, the player's place and a ranking page bring out the ranking button
and its figures; the champion notice and the coin notices show their lines
and change the coin labels."""
import time
import unittest

import frame_layouts as layouts
import hand_scripts as h
from hand_table import ECHO, HandTestCase, screen_pos
from match_list_file import match_list, md5_text
from page_server import PageServer

LIST = match_list()
LIST_PATH = b"/lists/m2.xml"
START = 36000  # "10:00:00"
SIGNED, WAITING = 101, 102
SCHEDULE = [(SIGNED, START, 1800, 0), (WAITING, START + 600, 1800, 0)]
AUTO_WINDOW = 60


class MatchRunsTest(HandTestCase):
    def setUp(self):
        super().setUp()
        self.pages = PageServer({LIST_PATH.decode(): LIST}).start()
        self.addCleanup(self.pages.stop)
        self.plan = h.HandPlan()

    def seat_with_matches(self, registrations):
        """The table seated, then the list, the schedule and the player's
        registrations; returns the control dump once the match button shows."""
        steps = h.seating(self.plan, ECHO) + [
            layouts.match_list_location(md5_text(LIST), self.pages.url(LIST_PATH), echo=ECHO),
            layouts.match_schedule(SCHEDULE, echo=ECHO),
            layouts.match_registrations(registrations, echo=ECHO)]
        self.start_hand(self.plan, steps, turn_timeout=5)
        self.wait(lambda: self.shown(self.state_after(), "ImgShowMatch"), 20, "the match button")

    def send(self, *frames):
        self.script.steps.extend(frames)
        return self.state_after()

    def shown(self, dump, name):
        return self.control(dump, name)["visible"]

    def text(self, dump, name):
        return self.control(dump, name)["text"]

    def system_lines(self, dump):
        return [self.text(dump, "Sysmsg(%d)" % k) for k in range(2)]

    def sign_ups(self):
        return [r.frame[16:20] for r in self.server.frames_with(layouts.CMD_MATCH_SIGNUP)]

    def test_automatic_sign_up_sends_one_sign_up_inside_its_window(self):
        self.seat_with_matches([])
        # The signed run starts in 5 s, inside the window; the other in 605 s.
        self.send(layouts.match_auto_signup(AUTO_WINDOW, echo=ECHO),
                  layouts.match_server_time(START - 5, echo=ECHO))
        self.wait(lambda: self.sign_ups(), 10, "the automatic sign-up")
        # Further clock steps, past the run's start, send no second one.
        time.sleep(3)
        self.state_after()
        self.assertEqual(self.sign_ups(), [SIGNED.to_bytes(4, "little")])

    def test_run_start_place_and_ranking_show_the_ranking_figures(self):
        self.seat_with_matches([(SIGNED, START, 0)])
        dump = self.send(layouts.match_state(SIGNED, START, layouts.RUN_STARTED, "比赛已开始", echo=ECHO))
        self.assertIn("10:00:00比赛开始了！", self.system_lines(dump))
        self.assertTrue(self.shown(dump, "ImgShowSort"))
        dump = self.send(layouts.match_ranking(SIGNED, START, 1, [("领先者", 300), ("alice", 120)], echo=ECHO),
                         layouts.match_place(SIGNED, START, 2, 120, echo=ECHO))
        self.assertEqual([self.text(dump, "LblSortInfo(%d)" % k) for k in range(3)], ["2/0", "120", "180"])
        # The final result names the place; the run's end takes it off the list.
        dump = self.send(layouts.match_place(SIGNED, START, 1, 400, final=True, echo=ECHO),
                         layouts.match_state(SIGNED, START, layouts.RUN_ENDED, echo=ECHO))
        self.assertEqual(self.text(dump, "LblSortInfo(0)"), "1/0")
        self.assertIn("10:00:00比赛结束了！", self.system_lines(dump))
        self.assertEqual(self.unknown_lines(), [])

    def test_champion_and_coin_notices(self):
        self.seat_with_matches([(SIGNED, START, 0)])
        dump = self.send(layouts.match_champion(SIGNED, START, "冠军甲", "500翡翠", echo=ECHO))
        self.assertEqual(self.system_lines(dump), ["冠军奖励：500翡翠", "下一场比赛开始接受报名!"])
        other = 1
        dump = self.send(layouts.coins_change(500, "您获得了%d金币", echo=ECHO),
                         layouts.other_coins(-300, self.plan.names[other], echo=ECHO))
        self.assertIn("您获得了500金币", self.system_lines(dump))
        self.assertEqual(self.text(dump, "Cash(0)"), "%d金币" % (self.plan.coins + 500))
        pos = screen_pos(self.plan.local, other)
        self.assertEqual(self.text(dump, "Cash(%d)" % pos), "%d金币" % (self.plan.coins - 300))
        self.assertEqual(self.unknown_lines(), [])


if __name__ == "__main__":
    unittest.main()
