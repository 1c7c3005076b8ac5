"""The server's prize ranking (command 94) against the real client: a good
list fills the ranking rows, newest first, in their colours; a list whose
last record runs past the frame's end leaves the client running with the
records before it."""
import time
import unittest

import frame_layouts as layouts
from game_server import CMD_KEEPALIVE
from harness import ClientTestCase, find_control

COLUMNS = 6
# Row colours of places 1 to 3, then every other row.
ROW_COLOURS = ["#ffe500", "#03ff00", "#00feff", "#ffffff"]


class PrizeRankTest(ClientTestCase):
    def rows(self):
        """The ranking's shown rows: their six texts and their colour."""
        controls = self.client.inspect()
        rows = []
        for r in range(9):
            cells = [find_control(controls, "MainForm", "lb_prizerank(%d)" % (r * COLUMNS + k)) for k in range(COLUMNS)]
            if not cells[0] or not cells[0]["visible"]:
                break
            rows.append(([c["text"] for c in cells], cells[0]["color"]))
        return rows

    def wait_rows(self, count):
        self.wait(lambda: len(self.rows()) >= count, 10, "%d ranking rows" % count)
        return self.rows()

    def still_playing(self):
        answered = len(self.server.frames_with(CMD_KEEPALIVE))
        self.wait(lambda: len(self.server.frames_with(CMD_KEEPALIVE)) > answered, 8, "a keep-alive")
        self.assertTrue(self.client.running())

    def test_a_good_list_fills_the_rows_newest_first(self):
        self.start_logged_in()
        records = [
            layouts.prize_rank_record(7, "王五", 0, "头奖", cigarettes=12, coins=50000, category=1),
            layouts.prize_rank_record(9, "bob", 86400 + 3600, "二等奖" * 5, coins=4294967295, category=2),
            layouts.prize_rank_record(8, "carol", 60, "三等奖", cigarettes=65535, items=[(9, 1)], category=255),
        ]
        self.server.send(layouts.prize_rank_list(records))
        rows = self.wait_rows(3)
        self.assertEqual(rows, [
            (["01-02 09:00", "bob", "二等奖二等奖二等奖二等...", "4294967295", "", "0"], ROW_COLOURS[0]),
            (["01-01 08:01", "carol", "三等奖", "0", "", "65535"], ROW_COLOURS[1]),
            (["01-01 08:00", "王五", "头奖", "50000", "", "12"], ROW_COLOURS[2]),
        ])
        self.still_playing()

    def test_a_last_record_past_the_frame_end_leaves_the_client_running(self):
        self.start_logged_in()
        # Four records of 56 bytes end at byte 242; the fifth runs past 271.
        records = [layouts.prize_rank_record(i, "p%d" % i, award="a") for i in range(1, 6)]
        self.server.send(layouts.prize_rank_list(records))
        # One record claiming 200 item pairs, and a list claiming 255 records.
        self.server.send(layouts.prize_rank_list([layouts.prize_rank_record(20, "wide", items=[(1, 1)] * 200)]))
        self.server.send(layouts.prize_rank_list([layouts.prize_rank_record(6, "p6")], count=255))
        self.server.send(layouts.prize_rank_list([layouts.prize_rank_record(30, "other")], kind=3))
        time.sleep(1)
        self.still_playing()
        rows = self.wait_rows(5)
        self.assertEqual([cells[1] for cells, _ in rows], ["p6", "p4", "p3", "p2", "p1"])


if __name__ == "__main__":
    unittest.main()
