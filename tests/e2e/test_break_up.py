"""The routes by which a table breaks up or a player goes: players left,
coins too low, the local player's own departure, a player leaving
(command 21), the server closing (command 22) and the answer to a
reconnection (command 29)."""
import time
import unittest

from fake_hall import SC_RESTORE
from game_server import CMD_RECONNECT, CMD_SERVER_CLOSE, build_frame
from frame_layouts import (ALL_SEATS, CMD_CONTINUE, coins_low, is_ready, player_left, players_left, reconnect_state,
                           seat_bit)
from hand_scripts import HandPlan, seating
from hand_table import ECHO, HandTestCase


class BreakUpTest(HandTestCase):
    """A seated table: alice (local, seat bit 1), south2 (2), west3 (4),
    north4 (8)."""

    def setUp(self):
        super().setUp()
        plan = HandPlan()
        self.start_hand(plan, seating(plan, ECHO), turn_timeout=5)
        self.state_after()

    def send(self, frame):
        self.script.steps.append(frame)
        return self.state_after()

    def send_closing(self, frame):
        """A frame after which the client closes its socket: no marker gets
        through, so the notice tells that it was handled."""
        self.script.steps.append(frame)
        self.script.play()
        self.wait(self.notice, 15, "the notice")
        return self.client.inspect()

    def notice(self):
        label = self.control_of(self.client.inspect(), "frmOtherExit", "Label1")
        return label["text"] if label and label["visible"] else None

    @staticmethod
    def control_of(dump, window, name):
        return next((c for c in dump if c["window"] == window and c["name"] == name), None)

    def assert_left_without_leave_frame(self):
        self.wait(lambda: self.server.closes("closed by client"), 10, "the client to close")
        leaves = [r for r in self.server.frames_with(CMD_CONTINUE) if not is_ready(r.frame, seat_bit(0))]
        self.assertEqual(leaves, [], self.state())
        self.assertTrue(self.client.running(), self.state())

    def assert_ends_quietly(self, sent_at):
        self.assert_exits(self.client)
        self.assertEqual(self.client.log_events("box"), [])
        restores = [r for r in self.hall.records if r.value == SC_RESTORE and r.time >= sent_at]
        self.assertEqual(restores, [], "the hall window is left as it is")

    def test_players_left_show_the_notice_and_leave_the_table(self):
        dump = self.send_closing(players_left(seat_bit(0) | seat_bit(3), ECHO))
        self.assertEqual(self.control(dump, "Sysmsg(1)")["text"], "south2,west3,请退出重新开始游戏.")
        self.assertEqual(self.control(dump, "Nid(2)")["text"], "")
        self.assertEqual(self.notice(), "玩家south2,west3,退出了游戏！游戏结束！")
        self.assert_left_without_leave_frame()

    def test_coins_too_low_for_the_local_player(self):
        dump = self.send_closing(coins_low(ALL_SEATS - seat_bit(0), advice=seat_bit(0), echo=ECHO))
        self.assertEqual(self.notice(), "您的金币不够，请更换房间或充值后继续游戏！")
        self.assertEqual(self.control(dump, "Sysmsg(0)")["text"], "alice金币不够，退出游戏！")
        self.assertEqual(self.control(dump, "Nid(1)")["text"], "")
        self.assert_left_without_leave_frame()

    def test_the_local_player_reported_gone_ends_the_client(self):
        sent_at = time.monotonic()
        self.script.steps.append(players_left(ALL_SEATS - seat_bit(0), ECHO))
        self.script.play()
        self.assert_ends_quietly(sent_at)

    def test_command_21_of_the_local_name_ends_the_client(self):
        sent_at = time.monotonic()
        self.script.steps.append(player_left("alice", echo=ECHO))
        self.script.play()
        self.assert_ends_quietly(sent_at)

    def test_command_21_empties_the_place_and_restarts_the_countdown(self):
        dump = self.send(player_left("west3", short_countdown=True, echo=ECHO))
        line = self.control(dump, "Sysmsg(0)")["text"]
        self.assertTrue(line.startswith("west3退出了游戏 "), line)
        self.assertEqual(self.control(dump, "Nid(2)")["text"], "")
        self.assertEqual(self.control(dump, "Nid(1)")["text"], "[雀友] north4")
        self.assertTrue(self.control(dump, "Number")["visible"])
        self.assertIn(self.control(dump, "Number")["text"], ("10", "9"))
        self.assertTrue(self.client.running(), self.state())

    def test_server_close_sends_no_leave_frame(self):
        self.send_closing(build_frame(CMD_SERVER_CLOSE, payload={16: "维护".encode("gbk")}, echo=ECHO))
        self.assertEqual(self.notice(), "维护")
        self.assert_left_without_leave_frame()

    def reconnect(self, accepted):
        """The link drops; the client's reconnection gets `accepted` or not."""
        self.server.reply = None
        self.server.close_client()
        self.wait(lambda: self.server.frames_with(CMD_RECONNECT), 30, "the reconnect frame")
        self.server.send(reconnect_state(accepted, ECHO))

    def test_accepted_reconnection_goes_on(self):
        self.reconnect(True)

        def waiting_line():
            line = self.control(self.client.inspect(), "Sysmsg(0)")
            return line["text"] == "正在重连服务器，请等待...！"
        self.wait(waiting_line, 10, "the waiting line")
        self.assertTrue(self.client.running(), self.state())

    def test_refused_reconnection_ends_after_its_box(self):
        self.reconnect(False)
        self.assert_exits(self.client)
        self.assertEqual(self.client.log_events("box"), [["", "重连服务器失败，退出后请重新入座！"]])
        self.assertTrue(any(r.value == SC_RESTORE for r in self.hall.records), "the hall window is restored")


if __name__ == "__main__":
    unittest.main()
