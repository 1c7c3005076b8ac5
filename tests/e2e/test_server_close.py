"""The server closing the game with a text (command 22)."""
import unittest

from game_server import CMD_SERVER_CLOSE
from harness import ClientTestCase, find_control

# 100 double-byte characters: the whole text region, bytes 16-215.
TEXT = ("服务器即将维护，请稍后再登录。" * 7)[:100]


class ServerCloseTest(ClientTestCase):
    def test_notice_shown_after_the_client_closes_the_socket(self):
        self.start_logged_in()
        data = TEXT.encode("gbk")
        self.assertEqual(len(data), 200)
        # Bytes after the region are not text.
        sent = self.server.send_frame(CMD_SERVER_CLOSE, payload={16: data, 216: b"TAIL"})

        closed = self.wait(lambda: self.server.closes("closed by client"), 15, "the client to close")[0]
        self.assertGreaterEqual(closed.time - sent, 1.95, "the client blocks 2 s before closing")

        def notice():
            label = find_control(self.client.inspect(), "frmOtherExit", "Label1")
            return label if label and label["text"] else None
        label = self.wait(notice, 10, "frmOtherExit's Label1 with the text")
        self.assertEqual(label["text"], TEXT)
        self.assertTrue(label["visible"])
        self.assertTrue(self.client.running(), "the client stays, idle")


if __name__ == "__main__":
    unittest.main()
