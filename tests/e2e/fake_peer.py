"""What the stand-in game server and game hall share: a listening socket
served by one thread of its own, links accepted and read as fixed-size
records, orders from other threads run on that thread (at once or at a due
time), waiting for a condition, logging and stopping."""
import selectors
import socket
import threading
import time
from dataclasses import dataclass, field


@dataclass
class Link:
    """One accepted link: its number (from 1 on), socket and the bytes of a
    record not yet whole."""
    id: int
    sock: socket.socket
    pending: bytearray = field(default_factory=bytearray)


class FakePeer:
    """Subclasses say how they listen (_open_listener), what a record is
    (RECORD_SIZE, _received), and may follow links as they come and go
    (_accepted, _dropped, _shutdown)."""

    RECORD_SIZE = 1
    THREAD_NAME = "fake-peer"

    def __init__(self, log=None):
        self.log = log or (lambda line: None)
        self._cond = threading.Condition(threading.RLock())
        self._links = []  # open links, the newest last
        self._listener = None
        self._actions = []  # (due time, callable) run on the peer's thread
        self._next_id = 1
        self._stop = False
        self._thread = None

    # --- life cycle -------------------------------------------------------
    def start(self):
        self._wake_r, self._wake_w = socket.socketpair()
        self._wake_r.setblocking(False)
        self._sel = selectors.DefaultSelector()
        self._sel.register(self._wake_r, selectors.EVENT_READ, "wake")
        self._listen()
        self._thread = threading.Thread(target=self._run, name=self.THREAD_NAME, daemon=True)
        self._thread.start()
        return self

    def stop(self):
        if not self._thread:
            return
        with self._cond:
            self._stop = True
        self._wake()
        self._thread.join(5)
        self._thread = None
        if self._listener:
            self._listener.close()
            self._listener = None
        self._wake_r.close()
        self._wake_w.close()
        self._sel.close()

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()

    def wait_for(self, predicate, timeout):
        """Waits until predicate() is truthy; returns its value, or the last
        falsy value on timeout."""
        deadline = time.monotonic() + timeout
        with self._cond:
            while True:
                value = predicate()
                left = deadline - time.monotonic()
                if value or left <= 0:
                    return value
                self._cond.wait(min(left, 0.1))

    # --- the peer's thread ---------------------------------------------------
    def _call(self, action):
        """Runs action on the peer's thread (at once when it is not running)
        and returns its result."""
        if threading.current_thread() is self._thread or not self._thread:
            return action()
        done = threading.Event()
        result = []
        self._post(lambda: (result.append(action()), done.set()))
        if not done.wait(5):
            raise TimeoutError("the %s thread did not answer" % self.THREAD_NAME)
        return result[0]

    def _post(self, action, due=0.0):
        with self._cond:
            self._actions.append((due, action))
        self._wake()

    def _wake(self):
        try:
            self._wake_w.send(b"x")
        except OSError:
            pass

    def _run(self):
        while True:
            with self._cond:
                if self._stop:
                    break
                now = time.monotonic()
                due = [a for a in self._actions if a[0] <= now]
                self._actions = [a for a in self._actions if a[0] > now]
                next_due = min((a[0] for a in self._actions), default=now + 0.5)
            for _, action in due:
                action()
            ready = self._sel.select(max(0.0, min(0.5, next_due - time.monotonic())))
            # Reads first: a client that closes and links again at once is seen in that order.
            for key, _ in sorted(ready, key=lambda k: k[0].data == "accept"):
                if key.data == "accept":
                    self._accept()
                elif key.data == "wake":
                    try:
                        self._wake_r.recv(4096)
                    except BlockingIOError:
                        pass
                elif key.data in self._links:
                    self._read(key.data)
        self._shutdown()

    def _listen(self):
        if self._listener:
            return
        sock = self._open_listener()
        sock.listen(4)
        sock.setblocking(False)
        self._listener = sock
        self._sel.register(sock, selectors.EVENT_READ, "accept")

    def _close_listener(self):
        if self._listener:
            self._sel.unregister(self._listener)
            self._listener.close()
            self._listener = None

    def _accept(self):
        try:
            sock, _ = self._listener.accept()
        except BlockingIOError:
            return
        sock.setblocking(True)
        link = Link(self._next_id, sock)
        self._next_id += 1
        self._accepted(link)
        with self._cond:
            self._links.append(link)
            self._cond.notify_all()
        self._sel.register(sock, selectors.EVENT_READ, link)

    def _read(self, link):
        try:
            data = link.sock.recv(65536)
        except OSError:
            data = b""
        if not data:
            self._drop(link, "closed by client")
            return
        link.pending += data
        while len(link.pending) >= self.RECORD_SIZE:
            record = bytes(link.pending[:self.RECORD_SIZE])
            del link.pending[:self.RECORD_SIZE]
            self._received(link, record)

    def _send_to(self, link, data):
        """Sends data on a link; False (and the link dropped) when it is gone."""
        try:
            link.sock.sendall(data)
        except OSError:
            self._drop(link, "closed by client")
            return False
        return True

    def _drop(self, link, what):
        with self._cond:
            if link not in self._links:
                return
            self._links.remove(link)
            self._cond.notify_all()
        self._sel.unregister(link.sock)
        link.sock.close()
        self._dropped(link, what)

    # --- what subclasses say ------------------------------------------------
    def _open_listener(self):
        raise NotImplementedError

    def _received(self, link, record):
        raise NotImplementedError

    def _accepted(self, link):
        """A link is about to join the open ones."""

    def _dropped(self, link, what):
        """A link was closed: `what` says by whom."""

    def _shutdown(self):
        """The thread is ending: every link closes."""
        for link in list(self._links):
            self._drop(link, "closed by server")
