"""The table's panels stand above its tiles, as a player sees them under a
window manager: after the deal, the buy panel opens over the wall and the
hand, takes a click on its 购买 picture, and the order it places leaves with
the hand's settlement. Opened over the match list, it stands in front of the
list and takes the click the same way."""
import unittest

from frame_layouts import CMD_SMOKE, match_list_location, smoke_request
from hand_table import ECHO
from table_panels import NORTH, TablePanelsCase, covers

SMOKE_BUY = 2  # byte 16 of the client's command 93: a purchase
ORDERED = "您提交购买1根香烟的订单，游戏结束时交易生效！"


class PanelsOverTilesTest(TablePanelsCase):
    def system_lines(self):
        dump = self.client.inspect()
        return [self.control(dump, "Sysmsg(%d)" % i)["text"] for i in range(2)]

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
        window = self.deal_with_match_list(display)
        opened = self.open_match_list(display, window)
        buy = self.open_buy_panel(display, window)
        self.assertTrue(covers(opened, buy), "the match list lies under 购买")
        self.buy_and_settle(display, window)

if __name__ == "__main__":
    unittest.main()
