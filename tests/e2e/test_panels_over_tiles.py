"""The table's panels stand above its tiles, as a player sees them under a
window manager: after the deal, the buy panel opens over the wall and the
hand, takes a click on its 购买 picture, and the order it places leaves with
the hand's settlement. Opened over the match list, it stands in front of the
list and takes the click the same way."""
import unittest

from frame_layouts import (CMD_SMOKE, CMD_WILD_TILE, match_list_location, match_registrations, match_schedule,
                           smoke_request)
from hand_scripts import HandPlan, hand_script, settlement
from hand_table import ECHO, HandTestCase
from match_list_file import match_list, md5_text
from page_server import PageServer
from window_manager import WindowManagerCase

NORTH = 2  # the network side of command 80 whose cigarette costs 300 coins
SMOKE_BUY = 2  # byte 16 of the client's command 93: a purchase
ORDERED = "您提交购买1根香烟的订单，游戏结束时交易生效！"
LIST = match_list()
LIST_PATH = "/lists/m2.xml"
# Runs of the list's first two match types, at 10:00 and 11:00.
SCHEDULE = [(101, 36000, 1800, 0), (102, 39600, 3600, 2)]


def centre(control):
    """The middle of a control, in pixels of its window."""
    return control["wx"] + control["w"] // 2, control["wy"] + control["h"] // 2


def covers(control, point):
    x, y = point
    return control["wx"] <= x < control["wx"] + control["w"] and control["wy"] <= y < control["wy"] + control["h"]


class PanelsOverTilesTest(WindowManagerCase, HandTestCase):
    def table_window(self, display):
        """The client's one window the manager shows: the table, restored as
        the third player arrives."""
        def shown():
            normal = [w for w in display.windows(self.client.pid) if display.state(w) == "Normal"]
            return normal[0] if len(normal) == 1 else None
        return self.wait(shown, 15, "the table window shown")

    def click(self, display, window, name):
        display.click(window, *centre(self.control(self.client.inspect(), name)))

    def system_lines(self):
        dump = self.client.inspect()
        return [self.control(dump, "Sysmsg(%d)" % i)["text"] for i in range(2)]

    def deal(self, display, match_steps):
        """The hand dealt after the match channel's frames; the table window."""
        plan = HandPlan(turns=1)
        steps = match_steps + hand_script(plan, ECHO)
        self.start_hand(plan, steps + settlement(plan, echo=ECHO), turn_timeout=5, env=display.env)
        self.state_after(self.step_of(CMD_WILD_TILE))
        return self.table_window(display)

    def open_buy_panel(self, display, window):
        """买 clicked: the buy panel's 购买 picture, where the click will go."""
        self.click(display, window, "Img_buy_bt")
        self.wait(lambda: self.control(self.client.inspect(), "Pic_buy")["visible"], 10, "the buy panel")
        return centre(self.control(self.client.inspect(), "Img_buy_buy_bt"))

    def buy_and_settle(self, display, window):
        """购买 clicked: the order's line, and the purchase with the settlement."""
        self.click(display, window, "Img_buy_buy_bt")
        self.wait(lambda: ORDERED in self.system_lines(), 10, "the order's line")
        self.state_after()
        purchases = lambda: [r.frame for r in self.server.frames_with(CMD_SMOKE) if r.frame[16] == SMOKE_BUY]
        self.wait(purchases, 10, "the purchase")
        self.assertEqual(purchases(), [smoke_request(SMOKE_BUY, 1)])

    def test_a_click_on_buy_after_the_deal_places_the_order(self):
        display = self.start_display()
        window = self.deal(display, [match_list_location("", "", side=NORTH, echo=ECHO)])
        buy = self.open_buy_panel(display, window)
        dump = self.client.inspect()
        tiles = [c for c in dump if c["window"] == "MainForm" and c["name"].startswith("MJ_Image(") and c["visible"]]
        self.assertTrue(any(covers(tile, buy) for tile in tiles), "a tile lies under 购买")
        self.buy_and_settle(display, window)

    def test_a_click_on_buy_over_the_match_list_places_the_order(self):
        display = self.start_display()
        pages = PageServer({LIST_PATH: LIST}).start()
        self.addCleanup(pages.stop)
        window = self.deal(display, [match_list_location(md5_text(LIST), pages.url(LIST_PATH.encode()), side=NORTH,
                                                         echo=ECHO),
                                     match_schedule(SCHEDULE, echo=ECHO), match_registrations([], echo=ECHO)])
        self.wait(lambda: self.control(self.client.inspect(), "ImgShowMatch")["visible"], 20, "the match button")
        self.click(display, window, "ImgShowMatch")
        opened = lambda: self.control(self.client.inspect(), "Pic_matchDetail")
        self.wait(lambda: opened()["visible"] and opened()["w"] == 620, 10, "the match list")
        buy = self.open_buy_panel(display, window)
        self.assertTrue(covers(opened(), buy), "the match list lies under 购买")
        self.buy_and_settle(display, window)

if __name__ == "__main__":
    unittest.main()
