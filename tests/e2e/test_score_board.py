"""A won hand's four result frames: the settlement board, the score list
file, the "continue" prompt, and the ready frame the start countdown sends
15 seconds later."""
import os
import time

from game_server import FRAME_SIZE
from frame_layouts import CMD_CONTINUE, score_detail, seat_bit
from hand_scripts import HandPlan, hand_script
from hand_table import ECHO, HandTestCase, screen_pos
from harness import find_control

READY = 1  # Value(3) of the client's command 16


class ScoreBoardTest(HandTestCase):
    def setUp(self):
        super().setUp()
        plan = HandPlan(countdown=3, turns=1)
        winner, loser = 1, plan.local
        results = [score_detail(seat_bit(seat), score={winner: 64, loser: -64}.get(seat, 0),
                                fields={2: 1} if seat == winner else {8: 1} if seat == loser else {},
                                text="恭喜" if seat == 3 else "", echo=ECHO) for seat in range(4)]
        self.winner_pos = screen_pos(plan.local, winner)
        self.start_hand(plan, hand_script(plan, ECHO) + results, turn_timeout=plan.countdown + 3)

    def board(self, dump, name):
        found = find_control(dump, "Score", name)
        self.assertIsNotNone(found, name)
        return found["text"].split("\n")

    def ready_frames(self):
        return [r for r in self.server.frames_with(CMD_CONTINUE) if r.frame[15] == READY]

    def test_board_file_prompt_and_next_ready(self):
        dump = self.state_after()
        settled = time.monotonic()
        self.assertTrue(self.client.running(), self.state())
        self.assertEqual(self.board(dump, "State(4)"), ["最终分：-64金币"])
        self.assertEqual(self.board(dump, "State(%d)" % (4 + self.winner_pos)), ["最终分：64金币"])
        self.assertIn("恭喜", self.board(dump, "State(%d)" % self.winner_pos))
        self.assertIn("   点炮：   1 番", self.board(dump, "State(0)"))
        num = find_control(dump, "Hero", "Num")
        self.assertEqual(num["text"], "           1")
        self.assertEqual(self.control(dump, "Sysmsg(0)")["text"], "请点击【继续】按钮继续游戏！")
        self.assertIn(self.control(dump, "Number")["text"], ("15", "14"))

        with open(os.path.join(self.sandbox.app, "info.vr"), "rb") as saved:
            text = saved.read()
        self.assertTrue(text.startswith(b"[juNum:1]\r\nname( 0 )=alice\r\n"), text[:40])
        self.assertIn("count( 4 )( 0 )=最终分：-64金币\r\n".encode("gbk"), text)

        self.assertEqual(self.ready_frames(), [])
        self.wait(lambda: self.ready_frames(), 30, "the ready frame after the countdown")
        self.assertGreater(time.monotonic() - settled, 13)
        self.assertEqual(len(self.ready_frames()[0].frame), FRAME_SIZE)
