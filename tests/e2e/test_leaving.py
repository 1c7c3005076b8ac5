"""The hall's forced leave, and connecting again on its reconnect order."""
import os
import unittest

from fake_hall import GAME_CONNECTED, GAME_IDLE, HALL_FORCE_LEAVE, HALL_RECONNECT
from game_server import CMD_LOGIN, FRAME_SIZE
from harness import ClientTestCase

CMD_CONTINUE = 16


class LeavingTest(ClientTestCase):
    def test_forced_leave_sends_one_leave_frame_and_reconnect_logs_in_again(self):
        score_list = os.path.join(self.sandbox.app, "info.vr")
        with open(score_list, "w") as f:
            f.write("[1]\n")
        self.start_logged_in()
        first = self.server.frames_with(CMD_LOGIN)[0]

        ordered = self.hall.post(HALL_FORCE_LEAVE)
        self.wait(lambda: GAME_IDLE in self.hall.posted(after=ordered), 10, "the hall to hear 1024")
        closed = self.wait(lambda: self.server.closes("closed by client"), 10, "the client to close")[0]
        leaves = self.server.frames_with(CMD_CONTINUE)
        self.assertEqual(len(leaves), 1, self.state())
        expected = bytearray(FRAME_SIZE)
        expected[3] = CMD_CONTINUE  # not seated: seat bit 0, no echo tag
        self.assertEqual(leaves[0].frame, bytes(expected))
        self.assertLess(leaves[0].time, closed.time)
        self.assertFalse(os.path.exists(score_list), "info.vr is deleted")

        again = self.hall.post(HALL_RECONNECT)
        login = self.wait(lambda: [r for r in self.server.frames_with(CMD_LOGIN) if r.conn != first.conn],
                          10, "a login frame on a new connection")[0]
        self.assertEqual(login.frame[3], CMD_LOGIN)
        self.wait(lambda: GAME_CONNECTED in self.hall.posted(after=again), 10, "771 after the new login")
        self.assertTrue(self.client.running(), self.state())


if __name__ == "__main__":
    unittest.main()
