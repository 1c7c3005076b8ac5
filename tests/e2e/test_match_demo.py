"""The demo's matches as a player meets them, on a display under a window
manager, with runs of seconds instead of minutes: the player signs up for
the points match with a click on 我要报名 and the server's answer stamps
it; the quick match the player is registered for starts, its ranking button
opens the ranking the server sends in pages; the run ends with the final
place and the champion, and the match's next run comes back to the list."""
import unittest

import frame_layouts as layouts
import hand_scripts as h
from game_server import LoginReply
from harness import ClientTestCase, centre, find_control, hall_line
from match_list_file import match_list, md5_text
from page_server import PageServer
from scripted_matches import POINTS, QUICK, RIVALS, ScriptedMatches
from window_manager import WindowManagerCase

ECHO = (0x5A, 0xA5)
LIST = match_list()
LIST_PATH = b"/lists/m2.xml"
START_IN, LENGTH = 6, 12
SIGNED_STAMP = 526


class MatchDemoTest(WindowManagerCase, ClientTestCase):
    def setUp(self):
        super().setUp()
        self.display = self.start_display()
        self.pages = PageServer({LIST_PATH.decode(): LIST}).start()
        self.addCleanup(self.pages.stop)
        self.plan = h.HandPlan()
        self.start_server(LoginReply(echo=ECHO))
        self.start_hall()
        self.start_client([hall_line(port=self.server.port, user=self.plan.names[self.plan.local])],
                          env=self.display.env)
        self.wait(lambda: self.server.frames_with(18), 30, "the login")
        self.matches = ScriptedMatches(self.server, self.plan.names[self.plan.local], start_in=START_IN,
                                       length=LENGTH, report_every=2, log=lambda line: None)
        # The table seated (its window comes up as the third player arrives)
        # and the next-hand notice.
        for frame in h.seating(self.plan, ECHO) + [
                layouts.next_hand(layouts.seat_bit(self.plan.dealer), self.plan.user_id, ECHO)]:
            self.server.send(frame)
        self.matches.begin(self.pages.url(LIST_PATH), md5_text(LIST))
        self.window = self.wait(lambda: self.normal_window(), 20, "the table window")

    def normal_window(self):
        return next((w for w in self.display.windows(self.client.pid) if self.display.state(w) == "Normal"), None)

    def control(self, name):
        return find_control(self.client.inspect(), "MainForm", name)

    def shown(self, name):
        """False too before the first list made the match controls."""
        c = self.control(name)
        return bool(c and c["visible"])

    def click(self, name):
        c = self.control(name)
        self.assertTrue(c["visible"], name)
        self.display.click(self.window, *centre(c))

    def history(self):
        return [line.strip() for line in find_control(self.client.inspect(), "Talk", "Text1")["text"].split("\n")]

    def test_sign_up_run_ranking_and_end(self):
        self.wait(lambda: self.shown("ImgShowMatch"), 20, "the match button")
        self.click("ImgShowMatch")
        self.wait(lambda: self.shown("Pic_matchDetail") and self.control("Pic_matchDetail")["w"] == 620, 10,
                  "the match list")
        row = next(k for k in range(5) if self.control("LblMathName(%d)" % k)["text"].endswith("积分赛"))
        self.click("ImgMatch(%d)" % row)
        self.wait(lambda: self.control("LblShowName")["text"].endswith("积分赛") and self.shown("ImgSign"), 10,
                  "the points match's detail")
        self.click("ImgSign")
        sign_ups = self.wait(lambda: self.server.frames_with(layouts.CMD_MATCH_SIGNUP), 10, "the sign-up")
        self.assertEqual(int.from_bytes(sign_ups[0].frame[16:20], "little"), POINTS)
        self.wait(lambda: self.shown("ImgShowSign") and self.control("ImgShowSign")["picture"] == SIGNED_STAMP, 10,
                  "the signed-up stamp")
        self.assertFalse(self.shown("ImgSign"))
        self.assertTrue(any("报名成功，请准时参赛" in line for line in self.history()))

        # The quick match starts with the player in it: its ranking, in pages.
        self.wait(lambda: self.shown("ImgShowSort"), START_IN + 10, "the ranking button")
        self.click("ImgShowSort")
        self.wait(lambda: self.control("LblshowPage(1)")["text"] == "1/%d" % ((len(RIVALS) + 10) // 10), 10,
                  "the ranking's pages")
        ranked = self.server.frames_with(layouts.CMD_MATCH_RANKING)
        self.assertEqual([int.from_bytes(r.frame[16:20], "little") for r in ranked], [QUICK] * len(ranked))

        # Its end: the final place, the champion, and the next run listed.
        self.wait(lambda: any(line.startswith("冠军(") for line in self.history()), LENGTH + 10, "the champion")
        self.assertTrue(any(line.endswith("比赛结束了！") for line in self.history()))
        self.wait(lambda: any(frame[3] == layouts.CMD_MATCH_NEXT for _, _, frame in self.server.sent), 10,
                  "the next run")
        self.assertEqual(self.client.log_events("unknown"), [])


if __name__ == "__main__":
    unittest.main()
