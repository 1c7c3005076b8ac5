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
import selectors
import socket
import struct
import threading
import time
from dataclasses import dataclass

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


class FakeHall:
    def __init__(self, title, runtime_dir, log=None):
        self.title = title
        self.folder = os.path.join(runtime_dir, "mjhall")
        self.path = os.path.join(self.folder, title)
        self.log = log or (lambda line: None)
        self.records = []
        self.answer_sys = True
        self._cond = threading.Condition(threading.RLock())
        self._conns = {}  # socket -> bytearray of a partial record
        self._listener = None
        self._pending = []  # actions for the hall thread
        self._stop = False
        self._thread = None

    # --- life cycle -------------------------------------------------------
    def start(self):
        os.makedirs(self.folder, mode=0o700, exist_ok=True)
        os.chmod(self.folder, 0o700)
        self._wake_r, self._wake_w = socket.socketpair()
        self._sel = selectors.DefaultSelector()
        self._sel.register(self._wake_r, selectors.EVENT_READ, "wake")
        self._listen()
        self._thread = threading.Thread(target=self._run, name="fake-hall", daemon=True)
        self._thread.start()
        return self

    def stop(self):
        if not self._thread:
            return
        self.gone()
        with self._cond:
            self._stop = True
        self._wake_w.send(b"x")
        self._thread.join(5)
        self._thread = None
        self._wake_r.close()
        self._wake_w.close()
        self._sel.close()

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()

    def gone(self):
        """The hall window disappears: no socket to find, open links dropped."""
        self._call(self._close_all)

    def back(self):
        """The hall window exists again."""
        self._call(self._listen)

    # --- orders and queries --------------------------------------------------
    def post(self, value, timeout=5.0):
        """Posts an order to the client (kind 1). Waits for a client link up
        to timeout; returns the time it was sent."""
        if not self.wait_for(lambda: self._conns, timeout):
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

    def wait_for(self, predicate, timeout):
        """Waits until predicate() is truthy; returns its last value."""
        deadline = time.monotonic() + timeout
        with self._cond:
            while True:
                value = predicate()
                left = deadline - time.monotonic()
                if value or left <= 0:
                    return value
                self._cond.wait(min(left, 0.1))

    # --- hall thread --------------------------------------------------------
    def _call(self, action):
        if threading.current_thread() is self._thread or not self._thread:
            return action()
        done = threading.Event()
        result = []
        with self._cond:
            self._pending.append(lambda: (result.append(action()), done.set()))
        self._wake_w.send(b"x")
        if not done.wait(5):
            raise TimeoutError("the hall thread did not answer")
        return result[0]

    def _listen(self):
        if self._listener:
            return
        if os.path.exists(self.path):
            os.unlink(self.path)
        sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        sock.bind(self.path)
        sock.listen(4)
        sock.setblocking(False)
        self._listener = sock
        self._sel.register(sock, selectors.EVENT_READ, "accept")

    def _close_all(self):
        if self._listener:
            self._sel.unregister(self._listener)
            self._listener.close()
            self._listener = None
            if os.path.exists(self.path):
                os.unlink(self.path)
        for sock in list(self._conns):
            self._drop(sock)

    def _run(self):
        while True:
            with self._cond:
                if self._stop:
                    break
                pending, self._pending = self._pending, []
            for action in pending:
                action()
            for key, _ in self._sel.select(0.5):
                if key.data == "wake":
                    self._wake_r.recv(4096)
                elif key.data == "accept":
                    self._accept()
                elif key.fileobj in self._conns:
                    self._read(key.fileobj)

    def _accept(self):
        try:
            sock, _ = self._listener.accept()
        except BlockingIOError:
            return
        with self._cond:
            self._conns[sock] = bytearray()
            self._cond.notify_all()
        self._sel.register(sock, selectors.EVENT_READ, "conn")
        self.log("hall: client linked")

    def _read(self, sock):
        try:
            data = sock.recv(4096)
        except OSError:
            data = b""
        if not data:
            self._drop(sock)
            self.log("hall: client link closed")
            return
        pending = self._conns[sock]
        pending += data
        while len(pending) >= RECORD.size:
            kind, value = RECORD.unpack(pending[:RECORD.size])
            del pending[:RECORD.size]
            self._received(sock, kind, value)

    def _received(self, sock, kind, value):
        with self._cond:
            self.records.append(Record(kind, value, time.monotonic()))
            self._cond.notify_all()
        self.log("client -> hall  %s" % describe(kind, value))
        if kind == SYS_COMMAND and self.answer_sys:
            self._send(sock, SYS_ANSWER, 0)

    def _send_all(self, kind, value):
        for sock in list(self._conns):
            self._send(sock, kind, value)
        self.log("hall -> client  %s" % describe(kind, value))
        return time.monotonic()

    def _send(self, sock, kind, value):
        try:
            sock.sendall(RECORD.pack(kind, value))
        except OSError:
            self._drop(sock)

    def _drop(self, sock):
        with self._cond:
            if self._conns.pop(sock, None) is None:
                return
            self._cond.notify_all()
        self._sel.unregister(sock)
        sock.close()


def describe(kind, value):
    if kind == SYS_COMMAND:
        return {SC_RESTORE: "restore", SC_MINIMIZE: "minimise"}.get(value, "system command %#x" % value)
    if kind == SYS_ANSWER:
        return "system command answered"
    return "message %d" % value
