"""One hand played by the scripted server against the real client, from the
seating to the last discard."""
import unittest

from game_server import CMD_LOGIN, HandScript, LoginReply, build_frame, describe, echo_tag
from hand_frames import CMD_ACTION, CMD_DISCARD, HandPlan, LocalTurn, hand_script
from harness import ClientTestCase

ECHO = (0x5A, 0xA5)
# A command the client has no branch for: it writes its one "unknown" line,
# so once that line is in the log every frame sent before it was handled.
MARKER = 255


class HandScriptTest(ClientTestCase):
    def setUp(self):
        super().setUp()
        self.plan = HandPlan(countdown=3)
        self.steps = hand_script(self.plan, ECHO)
        self.start_logged_in(LoginReply(echo=ECHO), user=self.plan.names[self.plan.local])
        self.script = HandScript(self.server, self.steps, turn_timeout=self.plan.countdown + 3)

    def markers_handled(self):
        return sum(1 for line in self.client.log_events("unknown") if line == ["command", str(MARKER)])

    def state_after(self, step):
        """Plays the script up to step `step` (counted from 0), waits until the
        client has handled every frame sent, and returns its control dump."""
        self.script.play(step + 1 - self.script.position)
        handled = self.markers_handled()
        self.server.send(build_frame(MARKER, echo=ECHO))
        self.wait(lambda: self.markers_handled() > handled, 30, "the client to handle step %d" % step)
        return self.client.inspect()

    def test_whole_hand_plays_through_and_every_answer_carries_the_tags(self):
        dump = self.state_after(len(self.steps) - 1)
        self.assertTrue(self.client.running(), self.state())
        self.assertEqual(self.client.log_events("exit"), [])
        # Every command of the hand has its branch: only the markers are unknown.
        self.assertEqual([line for line in self.client.log_events("unknown")
                          if line != ["command", str(MARKER)]], [], self.state())
        self.assertTrue(any(c["window"] == "MainForm" for c in dump))

        login = self.server.frames_with(CMD_LOGIN)[0]
        after_login = [r.frame for r in self.server.frames if r.time > login.time and r.conn == login.conn]
        for frame in after_login:
            self.assertEqual(echo_tag(frame), ECHO, describe(frame))
        # A discard or pass answers the prompt it was sent for.
        turns = [s for s in self.steps if isinstance(s, LocalTurn)]
        self.assertEqual([step for step, _ in self.script.answers], turns)
        for step, frame in self.script.answers:
            if frame is not None:
                self.assertIn(frame[3], (CMD_DISCARD, CMD_ACTION))
                self.assertEqual(frame[7], step.tag, describe(frame))
        # The server went on after each local turn with that seat's discard.
        sent = [frame for _, _, frame in self.server.sent]
        for step, frame in self.script.answers:
            tile = frame[15] if frame is not None and frame[3] == CMD_DISCARD else step.tile
            self.assertIn(step.answer(tile), sent)

    def test_wall_images_after_the_deal(self):
        deal_end = next(i for i, s in enumerate(self.steps) if isinstance(s, bytes) and s[3] == 14) - 1
        dump = self.state_after(deal_end)
        wall = [c for c in dump if c["window"] == "MainForm" and c["name"].startswith("MJ_Image(")]
        self.assertEqual(len(wall), 136)
        self.assertTrue(self.client.running(), self.state())


if __name__ == "__main__":
    unittest.main()
