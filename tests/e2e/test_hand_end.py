"""The end of a scripted hand: a drawn hand asks for the next one and counts
down to the ready frame; a won hand waits for its board."""
import time
import unittest

from frame_layouts import CMD_CONTINUE, CMD_SCORE_DETAIL, CMD_SETTLE, hand_end_question, is_ready, seat_bit
from hand_scripts import HandPlan, hand_script, next_hand_opening, settlement
from hand_table import ECHO, HandTestCase


def short_plan():
    """Two turns of the seats after the dealer: the local player only
    watches the hand."""
    return HandPlan(turns=2, countdown=3)


class DrawnHandTest(HandTestCase):
    def setUp(self):
        super().setUp()
        plan = short_plan()
        steps = hand_script(plan, ECHO) + settlement(plan, echo=ECHO) + [hand_end_question(echo=ECHO)]
        self.start_hand(plan, steps, turn_timeout=5)

    def test_drawn_hand_counts_down_to_the_ready_frame_and_the_next_hand_starts(self):
        settled = self.step_of(CMD_SETTLE, 3)
        dump = self.state_after(settled)
        ended = time.monotonic()
        self.assertEqual(self.control(dump, "Sysmsg(0)")["text"], "请点击【继续】按钮继续游戏！")
        self.assertEqual(self.control(dump, "Sysmsg(1)")["text"], "游戏将在15秒内开始")
        number = self.control(dump, "Number")
        self.assertTrue(number["visible"])
        self.assertIn(number["text"], ("15", "14"))
        self.assertTrue(self.control(dump, "Time_Img")["visible"])

        # The question does not stop the countdown, which sends the ready
        # frame once it ran out.
        self.state_after()
        me = seat_bit(self.plan.local)
        ready = self.wait(lambda: [r for r in self.server.frames_with(CMD_CONTINUE) if is_ready(r.frame, me)],
                          30, "the ready frame")
        self.assertEqual(len(ready), 1, self.state())
        self.assertGreater(ready[0].time - ended, 13)
        self.assertEqual(ready[0].frame[260:262], bytes(ECHO))

        # The next hand is agreed and dealt.
        self.script.steps += next_hand_opening(self.plan, echo=ECHO)
        dump = self.state_after()
        self.assertFalse(self.control(dump, "Number")["visible"])
        self.assertEqual(self.unknown_lines(), [], self.state())
        self.assertTrue(self.client.running(), self.state())


class WonHandTest(HandTestCase):
    def setUp(self):
        super().setUp()
        plan = short_plan()
        self.start_hand(plan, hand_script(plan, ECHO) + settlement(plan, winner=2, echo=ECHO), turn_timeout=5)

    def test_won_hand_settles_without_the_drawn_hand_lines(self):
        dump = self.state_after(self.step_of(CMD_SETTLE, 3))
        self.assertNotEqual(self.control(dump, "Sysmsg(0)")["text"], "请点击【继续】按钮继续游戏！")
        self.assertFalse(self.control(dump, "Number")["visible"])
        dump = self.state_after(self.step_of(CMD_SCORE_DETAIL, 3))
        self.assertEqual(self.unknown_lines(), [], self.state())
        self.assertTrue(self.client.running(), self.state())
        # No ready frame goes out before the board starts the countdown.
        me = seat_bit(self.plan.local)
        self.assertEqual([r for r in self.server.frames_with(CMD_CONTINUE) if is_ready(r.frame, me)], [])


if __name__ == "__main__":
    unittest.main()
