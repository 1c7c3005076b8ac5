"""The game hall's orders, and the single running copy."""
import unittest

from fake_hall import (GAME_CONNECTED, GAME_IDLE, HALL_FORCE_LEAVE, HALL_QUERY, HALL_RECONNECT)
from game_server import CMD_LOGIN, LoginReply
from harness import ClientTestCase, hall_line

ECHO = (0x21, 0x7E)


class HallOrdersTest(ClientTestCase):
    def answered(self, order, answer, timeout=10):
        sent = self.hall.post(order)
        self.wait(lambda: answer in self.hall.posted(after=sent), timeout,
                  "answer %d to order %d" % (answer, order))

    def test_status_query_and_forced_leave_answered_idle(self):
        self.start_logged_in()
        self.answered(HALL_QUERY, GAME_IDLE)
        self.answered(HALL_FORCE_LEAVE, GAME_IDLE)
        self.assertTrue(self.client.running(), self.state())

    def test_reconnect_order_logs_in_again_on_a_new_connection(self):
        self.start_logged_in(LoginReply(echo=ECHO))
        first = self.server.frames_with(CMD_LOGIN)[0]
        self.server.close_client()

        ordered = self.hall.post(HALL_RECONNECT)
        again = self.wait(lambda: [r for r in self.server.frames_with(CMD_LOGIN) if r.conn != first.conn],
                          10, "a login frame on a new connection")[0]
        # The order connects at once; the client's own retry would come 4 s later.
        self.assertLess(again.time - ordered, 3.0)
        expected = bytearray(first.frame)
        expected[260:262] = bytes(ECHO)  # the echo tag of the last frame received
        self.assertEqual(again.frame, bytes(expected))
        self.wait(lambda: GAME_CONNECTED in self.hall.posted(after=ordered), 10, "771 after the new login")

    def test_second_copy_in_the_same_folder_is_refused(self):
        self.start_logged_in()
        second = self.start_client([hall_line(port=self.server.port)], name="second")

        self.assert_exits(second)
        self.assertEqual(second.log_events("box"), [["警告", "KelmorVarro皮麻将游戏已经运行！"]])
        self.assertEqual(len(self.server.connections()), 1, "the second copy connected")
        self.assertTrue(self.client.running(), self.state())
        self.answered(HALL_QUERY, GAME_IDLE)


if __name__ == "__main__":
    unittest.main()
