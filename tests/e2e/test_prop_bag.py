"""The server's prop bag against the real client: the whole bag (command
85) sets the cigarette bet and asks for the jackpot, byte for byte; the same
bag again only asks for the jackpot; the cigarettes falling to none (86)
send nothing and show 0; a userinfo.ini with a huge row count leaves the
client playing."""
import os
import time
import unittest

import frame_layouts as layouts
from game_server import CMD_KEEPALIVE
from harness import ClientTestCase, find_control

CIGARETTES = layouts.ITEM_CIGARETTE
BAG = [(7, 2), (CIGARETTES, 50)]


class PropBagTest(ClientTestCase):
    def shop_frames(self):
        """The client's bet, purchase and jackpot frames, in the order sent."""
        return [r.frame for r in self.server.frames if r.cmd in (layouts.CMD_SMOKE, layouts.CMD_ACTIVITY)]

    def wait_shop_frames(self, count):
        self.wait(lambda: len(self.shop_frames()) >= count, 10, "%d bet or jackpot frames" % count)
        # Anything more would leave within a few main ticks.
        time.sleep(1)
        return self.shop_frames()

    def owned(self):
        return find_control(self.client.inspect(), "MainForm", "Lb_mysmoke")["text"]

    def test_bag_sets_the_bet_and_asks_for_the_jackpot(self):
        self.start_logged_in()
        self.server.send(layouts.prop_bag(BAG))
        # No saved default: the bet is 1.
        first = [layouts.smoke_request(layouts.SMOKE_SET_BET, 1), layouts.jackpot_query()]
        self.assertEqual(self.wait_shop_frames(2), first)
        self.assertEqual(self.owned(), "50")

        self.server.send(layouts.prop_bag(BAG))
        self.assertEqual(self.wait_shop_frames(3), first + [layouts.jackpot_query()])

        self.server.send(layouts.prop_change(CIGARETTES, 0))
        self.wait(lambda: self.owned() == "0", 10, "no cigarettes shown")
        time.sleep(1)
        self.assertEqual(len(self.shop_frames()), 3)
        self.assertTrue(self.client.running())

    def test_a_huge_row_count_in_userinfo_ini_leaves_the_client_playing(self):
        with open(os.path.join(self.sandbox.app, "userinfo.ini"), "wb") as f:
            f.write(b"[user]\r\nnum=2000000000\r\nusername1=bob\r\nchip1=9\r\n")
        self.start_logged_in()
        self.server.send(layouts.prop_bag(BAG))
        self.assertEqual(self.wait_shop_frames(2)[0], layouts.smoke_request(layouts.SMOKE_SET_BET, 1))
        answered = len(self.server.frames_with(CMD_KEEPALIVE))
        self.wait(lambda: len(self.server.frames_with(CMD_KEEPALIVE)) > answered, 8, "a keep-alive after the bag")
        self.assertTrue(self.client.running())


if __name__ == "__main__":
    unittest.main()
