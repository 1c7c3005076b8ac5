"""Stand-in for the game hall window.

The client finds the hall as a local socket named by the hall's title in
<runtime dir>/mjhall (a folder of mode 0700) and exchanges 8-byte records
with it: kind (u32 LE), value (u32 LE).
  kind 1  posted window message, both ways (the hall's orders, the client's
          notices and answers)
  kind 2  system command from the client: 0xF120 restore, 0xF020 minimise;
          the hall answers kind 3 value 0 once done
"""
import os
import socket
import struct
import time
from dataclasses import dataclass

from fake_peer import FakePeer

POSTED, SYS_COMMAND, SYS_ANSWER = 1, 2, 3
SC_RESTORE, SC_MINIMIZE = 0xF120, 0xF020
# The hall's orders.
HALL_QUERY, HALL_CLOSE_REQUEST, HALL_FORCE_LEAVE, HALL_RECONNECT = 1125, 771, 1024, 22
# The client's notices and answers.
GAME_IN_HAND, GAME_LOGIN_PENDING, GAME_IDLE = 1125, 1126, 1024
GAME_CONNECTED, GAME_NOT_LOGGED_IN, GAME_HAND_START = 771, 22, 1127

RECORD = struct.Struct("<II")


@dataclass
class Record:
    kind: int
    value: int
    time: float


class FakeHall(FakePeer):
    RECORD_SIZE = RECORD.size
    THREAD_NAME = "fake-hall"

    def __init__(self, title, runtime_dir, log=None):
        super().__init__(log)
        self.title = title
        self.folder = os.path.join(runtime_dir, "mjhall")
        self.path = os.path.join(self.folder, title)
        self.records = []
        self.answer_sys = True

    def start(self):
        os.makedirs(self.folder, mode=0o700, exist_ok=True)
        os.chmod(self.folder, 0o700)
        return super().start()

    def gone(self):
        """The hall window disappears: no socket to find, open links dropped."""
        self._call(self._shutdown)

    def back(self):
        """The hall window exists again."""
        self._call(self._listen)

    # --- orders and queries --------------------------------------------------
    def post(self, value, timeout=5.0):
        """Posts an order to the client (kind 1). Waits for a client link up
        to timeout; returns the time it was sent."""
        if not self.wait_for(lambda: self._links, timeout):
            raise ConnectionError("no client is linked to the hall")
        return self._call(lambda: self._send_all(POSTED, value))

    def posted(self, after=0.0):
        """Values of the client's posted messages (kind 1) since a time."""
        with self._cond:
            return [r.value for r in self.records if r.kind == POSTED and r.time > after]

    def sys_commands(self, after=0.0):
        with self._cond:
            return [r.value for r in self.records if r.kind == SYS_COMMAND and r.time > after]

    def first(self, kind, value, after=0.0):
        """The first record of that kind and value since a time, or None."""
        with self._cond:
            return next((r for r in self.records
                         if r.kind == kind and r.value == value and r.time > after), None)

    # --- hall thread --------------------------------------------------------
    def _open_listener(self):
        if os.path.exists(self.path):
            os.unlink(self.path)
        sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        sock.bind(self.path)
        return sock

    def _shutdown(self):
        self._close_listener()
        if os.path.exists(self.path):
            os.unlink(self.path)
        super()._shutdown()

    def _accepted(self, link):
        self.log("hall: client linked")

    def _dropped(self, link, what):
        self.log("hall: client link %s" % what)

    def _received(self, link, record):
        kind, value = RECORD.unpack(record)
        with self._cond:
            self.records.append(Record(kind, value, time.monotonic()))
            self._cond.notify_all()
        self.log("client -> hall  %s" % describe(kind, value))
        if kind == SYS_COMMAND and self.answer_sys:
            self._send_to(link, RECORD.pack(SYS_ANSWER, 0))

    def _send_all(self, kind, value):
        for link in list(self._links):
            self._send_to(link, RECORD.pack(kind, value))
        self.log("hall -> client  %s" % describe(kind, value))
        return time.monotonic()


def describe(kind, value):
    if kind == SYS_COMMAND:
        return {SC_RESTORE: "restore", SC_MINIMIZE: "minimise"}.get(value, "system command %#x" % value)
    if kind == SYS_ANSWER:
        return "system command answered"
    return "message %d" % value
