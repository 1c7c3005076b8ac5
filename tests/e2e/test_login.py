"""Start-up from the hall's command line, the login and the keep-alive."""
import unittest

from fake_hall import POSTED, SYS_COMMAND, SC_RESTORE, GAME_CONNECTED, GAME_NOT_LOGGED_IN
from game_server import CMD_KEEPALIVE, CMD_LOGIN, FRAME_SIZE, LoginReply, build_frame
from harness import HALL_TITLE, ClientTestCase, hall_line

USER, KEY = "alice", "K3y-0123456789"
ECHO = (0x5A, 0xC3)


def login_frame(user, key, echo=(0, 0)):
    frame = bytearray(FRAME_SIZE)
    frame[3], frame[14] = 18, 1
    frame[16:16 + len(user)] = user.encode("latin-1")
    frame[32:32 + len(key)] = key.encode("latin-1")
    frame[260:262] = bytes(echo)
    return bytes(frame)


class LoginTest(ClientTestCase):
    def test_accepted_login_then_keep_alive_every_five_seconds(self):
        self.start_server(LoginReply(echo=ECHO))
        self.start_hall()
        self.start_client([hall_line(user=USER, key=KEY, port=self.server.port)])

        login = self.wait(lambda: self.server.frames_with(CMD_LOGIN), 30, "the login frame")[0]
        self.assertEqual(login.frame, login_frame(USER, KEY))
        self.wait(lambda: self.hall.first(POSTED, GAME_CONNECTED), 10, "the hall to hear 771")
        posted = self.hall.posted()
        self.assertEqual(posted[0], GAME_NOT_LOGGED_IN, "22 goes to the hall before the login")

        keep_alives = self.wait(lambda: self.server.frames_with(CMD_KEEPALIVE)[1:] and
                                self.server.frames_with(CMD_KEEPALIVE), 20, "two keep-alive frames")
        reply_sent = self.server.sent[0][1]
        first, second = keep_alives[:2]
        for frame in (first, second):
            self.assertEqual(frame.frame, build_frame(CMD_KEEPALIVE, echo=ECHO))
        self.assertTrue(4.0 <= first.time - reply_sent <= 6.5, first.time - reply_sent)
        self.assertTrue(4.0 <= second.time - first.time <= 6.5, second.time - first.time)

    def test_refused_login_tells_hall_restores_it_and_exits(self):
        self.start_server(LoginReply(result=3))
        self.start_hall()
        client = self.start_client([hall_line(port=self.server.port)])

        self.assert_exits(client)
        # The reason is told before the hall gets its window back.
        self.assertEqual(client.log()[-3:],
                         [["error", "login refused: result 3"], ["hall-sys", "restore"], ["exit", "0"]])
        self.assertIn("mjtable: error: login refused: result 3\n", client.output())
        records = [(r.kind, r.value) for r in self.hall.records]
        # Every login step posts 22 too; the refusal adds one more, then the restore.
        self.assertEqual(records[-2:], [(POSTED, GAME_NOT_LOGGED_IN), (SYS_COMMAND, SC_RESTORE)], records)
        self.assertGreaterEqual(records.count((POSTED, GAME_NOT_LOGGED_IN)), 2, records)
        self.assertNotIn((POSTED, GAME_CONNECTED), records)

    def test_line_of_fourteen_fields_restores_the_hall_it_names_and_exits(self):
        self.start_server()
        self.start_hall()
        client = self.start_client([hall_line(port=self.server.port, hall_title=HALL_TITLE, fields=14)])

        self.assert_exits(client)
        self.assertEqual([(r.kind, r.value) for r in self.hall.records], [(SYS_COMMAND, SC_RESTORE)])
        self.assertEqual(self.server.connections(), [], "a malformed line connects to nothing")

    def test_watch_line_logs_in_as_a_seated_line_does(self):
        self.start_server(LoginReply())
        self.start_hall()
        self.start_client([hall_line(user=USER, key=KEY, port=self.server.port) + "123456"])

        login = self.wait(lambda: self.server.frames_with(CMD_LOGIN), 30, "the login frame")[0]
        self.assertEqual(login.frame, login_frame(USER, KEY))
        self.wait(lambda: self.hall.first(POSTED, GAME_CONNECTED), 10, "the hall to hear 771")

    def test_watch_line_without_a_numeric_id_restores_the_hall_and_exits(self):
        self.start_server()
        self.start_hall()
        client = self.start_client([hall_line(port=self.server.port, hall_title=HALL_TITLE) + "12a"])

        self.assert_exits(client)
        self.assertEqual([(r.kind, r.value) for r in self.hall.records], [(SYS_COMMAND, SC_RESTORE)])
        self.assertEqual(self.server.connections(), [], "a malformed line connects to nothing")

    def test_port_out_of_range_exits_before_the_hall_is_known(self):
        self.start_hall()
        client = self.start_client([hall_line(port=40000, hall_title=HALL_TITLE)])

        self.assert_exits(client)
        self.assertEqual(self.hall.records, [])

    def test_empty_line_shows_warning_and_exits(self):
        for args in ([], ["   "]):
            with self.subTest(args=args):
                client = self.start_client(args, sandbox=self.new_sandbox())
                self.assert_exits(client)
                self.assertEqual(client.log_events("box"), [["警告", "本游戏需从游戏大厅中启动！"]])


if __name__ == "__main__":
    unittest.main()
