"""The scripted server and the stand-in hall themselves: a fault here would
make every end-to-end result meaningless."""
import os
import shutil
import signal
import socket
import stat
import struct
import tempfile
import threading
import time
import unittest

from fake_hall import FakeHall
import window_manager
from game_server import FRAME_SIZE, GameServer, LoginReply, build_frame


def receive(sock, size):
    data = b""
    while len(data) < size:
        chunk = sock.recv(size - len(data))
        if not chunk:
            break
        data += chunk
    return data


class GameServerTest(unittest.TestCase):
    def test_split_frames_reassembled_and_login_answered(self):
        reply = LoginReply(result=1, countdown=8, timeouts=3, ad=b"http://ad/", echo=(1, 2))
        login, keep_alive = build_frame(18, payload={16: b"alice"}), build_frame(24)
        with GameServer(reply) as server, socket.create_connection(("127.0.0.1", server.port)) as sock:
            sock.settimeout(5)
            data = login + keep_alive
            for piece in (data[:100], data[100:300], data[300:]):
                sock.sendall(piece)
                time.sleep(0.05)
            answer = receive(sock, FRAME_SIZE)
            got = server.wait_for(lambda: len(server.frames) == 2 and server.frames, 5)
        self.assertEqual([r.frame for r in got], [login, keep_alive])
        self.assertEqual((answer[3], answer[9], answer[11], answer[15]), (18, 3, 8, 1))
        self.assertEqual(answer[16:27], b"http://ad/\0")
        self.assertEqual(answer[260:262], b"\x01\x02")
        self.assertEqual(len(answer), FRAME_SIZE)


class FakeHallTest(unittest.TestCase):
    def test_split_records_kept_and_system_command_answered(self):
        with tempfile.TemporaryDirectory() as runtime, FakeHall("Revizuz", runtime) as hall:
            self.assertEqual(stat.S_IMODE(os.stat(hall.folder).st_mode), 0o700)
            with socket.socket(socket.AF_UNIX) as sock:
                sock.settimeout(5)
                sock.connect(hall.path)
                data = struct.pack("<IIII", 1, 771, 2, 0xF120)
                sock.sendall(data[:5])
                time.sleep(0.05)
                sock.sendall(data[5:])
                self.assertEqual(receive(sock, 8), struct.pack("<II", 3, 0))
                hall.post(1125)
                self.assertEqual(receive(sock, 8), struct.pack("<II", 1, 1125))
            self.assertEqual([(r.kind, r.value) for r in hall.records], [(1, 771), (2, 0xF120)])
            hall.gone()
            self.assertFalse(os.path.exists(hall.path))


if __name__ == "__main__":
    unittest.main()


class DisplayTest(unittest.TestCase):
    def test_a_manager_that_stays_on_sigterm_is_killed_in_bounded_time(self):
        missing = [tool for tool in window_manager.TOOLS if not shutil.which(tool)]
        if missing:
            self.skipTest("missing: %s" % ", ".join(missing))
        display = window_manager.Display()
        # A stopped process keeps SIGTERM pending and does not leave.
        os.kill(display.manager.pid, signal.SIGSTOP)
        stopping = threading.Thread(target=display.stop, daemon=True)
        stopping.start()
        stopping.join(window_manager.STOP_WAIT + 10)
        self.assertFalse(stopping.is_alive(), "stop() still waits for the manager")
        self.assertEqual(display.manager.returncode, -signal.SIGKILL)
        self.assertIsNotNone(display.server.returncode)
