"""A won hand's rewards: the server's notices of the jade reward, the lottery
prize and the jackpot play before the board, and the player is readied once;
notices with texts the server should never send leave the client running."""
import time
import unittest

from frame_layouts import (ACTIVITY_JACKPOT, ACTIVITY_LOTTERY, ACTIVITY_MESSAGE, CMD_ACTIVITY, CMD_CONTINUE, activity,
                           is_ready, seat_bit)
from hand_scripts import HandPlan, hand_rewards, hand_script, settlement
from hand_table import ECHO, HandTestCase
from harness import find_control

JACKPOT, MESSAGE, LOTTERY = ACTIVITY_JACKPOT, ACTIVITY_MESSAGE, ACTIVITY_LOTTERY
HOSTILE = [activity(kind, text, ECHO) for kind, text in (
    (JACKPOT, ""), (JACKPOT, "abc"), (JACKPOT, "9" * 40), (LOTTERY, ""), (LOTTERY, "1;2"),
    (LOTTERY, "x;y;z;" + "8" * 230), (MESSAGE, b"a" * 236 + b"\xb0"))]


class HandRewardsTest(HandTestCase):
    def setUp(self):
        super().setUp()
        plan = HandPlan(countdown=3, turns=1)
        notices = hand_rewards(jackpot="123456", echo=ECHO)
        self.start_hand(plan, hand_script(plan, ECHO) + settlement(plan, winner=1, echo=ECHO) + notices,
                        turn_timeout=plan.countdown + 3)

    def visible(self, dump, name, window="MainForm"):
        found = find_control(dump, window, name)
        self.assertIsNotNone(found, name)
        return found["visible"]

    def ready_frames(self):
        me = seat_bit(self.plan.local)
        return [r for r in self.server.frames_with(CMD_CONTINUE) if is_ready(r.frame, me)]

    def test_jade_reward_then_lottery_then_board_and_one_ready_frame(self):
        dump = self.state_after()
        noticed = time.monotonic()
        self.assertTrue(self.visible(dump, "APNG_JadeKuang"), self.state())
        self.assertFalse(self.visible(dump, "Score", "Score"))
        labels = "".join(find_control(dump, "MainForm", "Lb_prize(%d)" % i)["text"] for i in range(12))
        self.assertEqual(labels, "123456")

        self.wait(lambda: self.visible(self.client.inspect(), "APNG_prize"), 15, "the lottery draw")
        self.assertGreater(time.monotonic() - noticed, 4)
        self.assertFalse(self.visible(self.client.inspect(), "APNG_JadeKuang"))
        self.wait(lambda: self.visible(self.client.inspect(), "Score", "Score"), 15, "the board")
        self.assertGreater(time.monotonic() - noticed, 12)
        self.assertFalse(self.visible(self.client.inspect(), "APNG_prize"))

        self.wait(self.ready_frames, 20, "the ready frame")
        time.sleep(3)
        self.assertEqual(len(self.ready_frames()), 1)
        self.assertEqual(self.unknown_lines(), [], self.state())
        self.assertTrue(self.client.running(), self.state())

    def test_hostile_notice_texts_leave_the_client_running(self):
        self.state_after()
        self.script.steps += HOSTILE
        self.state_after()
        self.assertTrue(self.client.running(), self.state())
        rejected = [line for line in self.unknown_lines() if line == ["frame", str(CMD_ACTIVITY)]]
        self.assertEqual(len(rejected), 2, self.unknown_lines())
        self.assertEqual(self.unknown_lines(), rejected)


if __name__ == "__main__":
    unittest.main()
