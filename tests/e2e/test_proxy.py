"""Logging in through a SOCKS5 proxy with user name and password."""
import unittest

from fake_hall import GAME_CONNECTED, POSTED
from game_server import CMD_KEEPALIVE, CMD_LOGIN, LoginReply
from harness import ClientTestCase, hall_line

USER, PASSWORD = "alice", "s3cret"


class ProxyTest(ClientTestCase):
    def start_proxied(self, password):
        proxy_port = self.start_microsocks(USER, PASSWORD)
        self.start_server(LoginReply())
        self.start_hall()
        self.start_client([hall_line(port=self.server.port, proxy_type=5, proxy_host="127.0.0.1",
                                     proxy_port=proxy_port, proxy_user=USER, proxy_password=password)])

    def test_login_and_keep_alive_through_the_proxy(self):
        self.start_proxied(PASSWORD)
        login = self.wait(lambda: self.server.frames_with(CMD_LOGIN), 30, "the login frame through the proxy")[0]
        self.assertEqual(login.frame[16:21], b"alice")
        # Once when the proxy opened, once when the server accepted the login.
        self.wait(lambda: self.hall.posted().count(GAME_CONNECTED) >= 2, 10, "771 twice")
        self.wait(lambda: self.server.frames_with(CMD_KEEPALIVE), 15, "a keep-alive frame back")
        self.assertEqual(self.client.log_events("box"), [])
        self.assertTrue(self.client.running(), self.state())

    def test_wrong_password_is_refused(self):
        self.start_proxied("guess")
        self.wait(lambda: self.client.log_events("box"), 30, "the refusal box")
        self.assertEqual(self.client.log_events("box"), [["", "代理服务器用户验证失败！"]])
        self.assertEqual(self.server.connections(), [], "the proxy opened nothing")
        self.assertIsNone(self.hall.first(POSTED, GAME_CONNECTED))
        self.assertTrue(self.client.running(), self.state())


if __name__ == "__main__":
    unittest.main()
