#!/usr/bin/env python3
"""Scripted game server for driving the table client.

Listens on 127.0.0.1, takes one client connection at a time (a new one
replaces the old), records every 272-byte frame received with its arrival
time, answers the login frame (command 18, or the reconnect command 28) with
a configurable reply, and sends frames on request or at scripted moments.

A HandScript plays a hand against the client: the frames of a script (see
hand_scripts.hand_script and claims_script) one after the other, waiting at
the local player's turns for the client's discard and at the claims offered
to the local player for its claim or pass.

Run alone for manual tries:  python3 game_server.py --port 20001
"""
import argparse
import random
import socket
import threading
import time
from dataclasses import dataclass

from fake_peer import FakePeer

FRAME_SIZE = 272
CMD_DISCARD = 2
CMD_ACTION = 7
CMD_LOGIN = 18
CMD_CHAT = 19
CMD_SERVER_CLOSE = 22
CMD_KEEPALIVE = 24
CMD_RECONNECT = 28
# Hall command-line numbers are 16-bit signed, so a usable port is at most 32767.
PORT_RANGE = (20000, 32767)


def build_frame(cmd, seat=0, values=(0, 0, 0, 0), payload=None, echo=(0, 0), b5=0, tag=0):
    """A frame as the server sends it: big-endian command and values,
    payload bytes placed at their offsets, echo tag in bytes 260-261."""
    frame = bytearray(FRAME_SIZE)
    frame[2:4] = (cmd & 0xFFFF).to_bytes(2, "big")
    frame[5], frame[6], frame[7] = b5, seat, tag
    for i, value in enumerate(values):
        frame[8 + 2 * i:10 + 2 * i] = (value & 0xFFFF).to_bytes(2, "big")
    for offset, data in (payload or {}).items():
        if offset + len(data) > FRAME_SIZE:
            raise ValueError(f"payload at {offset} runs past the frame")
        frame[offset:offset + len(data)] = data
    frame[260], frame[261] = echo
    return bytes(frame)


def command(frame):
    return frame[3]


def echo_tag(frame):
    return (frame[260], frame[261])


@dataclass
class LoginReply:
    """The server's answer to a login: result 1 accepts, 2 start failed,
    anything else a verification error."""
    result: int = 1
    countdown: int = 8
    timeouts: int = 0
    ad: bytes = b""
    echo: tuple = (0, 0)

    def frame(self):
        return build_frame(CMD_LOGIN, values=(self.timeouts, self.countdown, 0, self.result),
                           payload={16: self.ad[:100]}, echo=self.echo)


@dataclass
class Received:
    conn: int
    time: float
    frame: bytes

    @property
    def cmd(self):
        return command(self.frame)


@dataclass
class ConnEvent:
    conn: int
    time: float
    what: str  # "open", "closed by client", "closed by server"


class GameServer(FakePeer):
    """One client link at a time: a new one replaces the old."""

    RECORD_SIZE = FRAME_SIZE
    THREAD_NAME = "game-server"

    def __init__(self, reply=None, port=None, log=None):
        """reply: the LoginReply for every login frame, or None to stay silent.
        log: optional callable taking one line of text per event."""
        super().__init__(log)
        self.reply = reply
        # As the real server does, a chat frame goes back to the table, its
        # sender included (off for tests that script every frame).
        self.relay_chat = False
        # Answers to the client's requests (the matches' sign-ups, rankings
        # and time): command -> callable taking the frame received and giving
        # the frames sent back. It runs on the server's thread.
        self.answers = {}
        self.port = port
        self.frames = []
        self.events = []
        self.sent = []  # (conn, time, frame)

    def _open_listener(self):
        if self.port:
            sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
            sock.bind(("127.0.0.1", self.port))
            return sock
        for _ in range(200):
            port = random.randint(*PORT_RANGE)
            sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
            try:
                sock.bind(("127.0.0.1", port))
            except OSError:
                sock.close()
                continue
            self.port = port
            return sock
        raise RuntimeError("no free port in %d-%d" % PORT_RANGE)

    @property
    def _conn(self):
        return self._links[-1] if self._links else None

    # --- requests from other threads ---------------------------------------
    def send(self, frame):
        """Sends one frame to the current client; returns the time it left."""
        if len(frame) != FRAME_SIZE:
            raise ValueError("a frame is %d bytes" % FRAME_SIZE)
        sent = self._call(lambda: self._write(bytes(frame)))
        if sent is None:
            raise ConnectionError("no client connected")
        return sent

    def send_frame(self, cmd, seat=0, values=(0, 0, 0, 0), payload=None, echo=(0, 0)):
        return self.send(build_frame(cmd, seat, values, payload, echo))

    def close_client(self):
        """Closes the current connection from the server's side."""
        self._call(lambda: self._conn and self._drop(self._conn, "closed by server"))

    def schedule(self, delay, action):
        """Runs action (a frame to send, or a callable taking the server)
        delay seconds from now on the server thread."""
        def run():
            if isinstance(action, (bytes, bytearray)):
                self._write(bytes(action))
            else:
                action(self)
        self._post(run, time.monotonic() + delay)

    # --- queries -----------------------------------------------------------
    def frames_with(self, cmd, conn=None):
        with self._cond:
            return [r for r in self.frames if r.cmd == cmd and (conn is None or r.conn == conn)]

    def connections(self):
        with self._cond:
            return [e for e in self.events if e.what == "open"]

    def closes(self, what=None):
        with self._cond:
            return [e for e in self.events if e.what != "open" and (what is None or e.what == what)]

    # --- server thread -----------------------------------------------------
    def _accepted(self, conn):
        if self._conn:
            self._drop(self._conn, "closed by server")
        self._record_event(conn.id, "open")

    def _received(self, conn, frame):
        with self._cond:
            self.frames.append(Received(conn.id, time.monotonic(), frame))
            self._cond.notify_all()
        self.log("client -> server  conn %d  %s" % (conn.id, describe(frame)))
        if command(frame) in (CMD_LOGIN, CMD_RECONNECT) and self.reply:
            self._write(self.reply.frame())
        if command(frame) == CMD_CHAT and self.relay_chat:
            self._write(frame)
        for answer in self.answers.get(command(frame), lambda _: [])(frame):
            self._write(answer)

    def _write(self, frame):
        conn = self._conn
        if not conn or not self._send_to(conn, frame):
            return None
        now = time.monotonic()
        with self._cond:
            self.sent.append((conn.id, now, frame))
            self._cond.notify_all()
        self.log("server -> client  conn %d  %s" % (conn.id, describe(frame, from_client=False)))
        return now

    def _dropped(self, conn, what):
        if conn.pending:
            self.log("conn %d left %d bytes of a partial frame" % (conn.id, len(conn.pending)))
        self._record_event(conn.id, what)

    def _record_event(self, conn_id, what):
        with self._cond:
            self.events.append(ConnEvent(conn_id, time.monotonic(), what))
            self._cond.notify_all()
        self.log("conn %d %s" % (conn_id, what))


class HandScript:
    """Plays the steps of a hand script on a server: a frame is sent `pace`
    seconds after the one before (longer where the client is busy: the hand
    start rolls the dice, the deal's end turns the hand over).

    At a local turn (a step with `seat`, `tag`, `tile` and `answer(tile)`)
    the server waits up to `turn_timeout` seconds for the client's discard
    (command 2) sent since the prompt, then sends the discard to every seat:
    the client's tile, or the step's own tile when none came. A pass on the
    own turn (command 7) leaves the discard due: the client sends one with
    its discard, and the right click sends it alone.

    At a claim offered to the local player (a step with `branch(answer)`)
    it waits as long for the client's command 7 and goes on with the steps
    that answer leads to: a claim confirmed to every seat, or the pass."""

    # Paces added after a command that the client shows slowly.
    SLOW = {4: 2.5, 14: 1.0}

    def __init__(self, server, steps, pace=0.0, turn_timeout=20.0, log=None):
        self.server = server
        self.steps = list(steps)
        self.pace = pace
        self.turn_timeout = turn_timeout
        self.log = log or server.log
        self.position = 0
        # Per local turn or claim offered: (step, the client's answering
        # frame or None).
        self.answers = []
        # Called with each step where the server waits, before it waits.
        self.on_wait = lambda step: None
        self._sent_at = 0.0
        self._thread = None

    def play(self, count=None):
        """Plays the next `count` steps (all that are left when None); a
        claim's steps join the script right after the claim offered."""
        end = None if count is None else self.position + count
        while self.position < len(self.steps) and (end is None or self.position < end):
            step = self.steps[self.position]
            if isinstance(step, (bytes, bytearray)):
                self._send(step)
            elif hasattr(step, "branch"):
                following = step.branch(self._await_answer(step, (CMD_ACTION,)))
                self.steps[self.position + 1:self.position + 1] = following
            else:
                self._local_turn(step)
            self.position += 1
        if self.position == len(self.steps):
            self.log("hand script: all %d steps played" % len(self.steps))
        return self

    @property
    def started(self):
        return self._thread is not None or self.position > 0

    def start(self):
        """Plays every step on a thread of its own, up to the last or until
        the client's link is gone."""
        self._thread = threading.Thread(target=self._play_while_linked, name="hand-script", daemon=True)
        self._thread.start()
        return self

    def _play_while_linked(self):
        try:
            self.play()
        except ConnectionError:
            # The script ends with the link: whoever started it sees the link
            # closed on the server and says so there.
            pass

    def _send(self, frame):
        self._sent_at = self.server.send(frame)
        time.sleep(self.pace * (1 + self.SLOW.get(command(frame), 0)))

    def _await_answer(self, step, commands):
        """The first frame of `commands` the client sent since the prompt,
        or None after `turn_timeout` seconds."""
        prompted = self._sent_at
        self.on_wait(step)
        self.log("hand script: prompt %d to the local player: waiting up to %.0f s for an answer"
                 % (step.tag, self.turn_timeout))

        def answer():
            frames = [r for cmd in commands for r in self.server.frames_with(cmd)]
            return min((r for r in frames if r.time >= prompted), key=lambda r: r.time, default=None)
        received = self.server.wait_for(answer, self.turn_timeout)
        frame = received.frame if received else None
        self.answers.append((step, frame))
        if frame is None:
            self.log("hand script: no answer to prompt %d in %.0f s" % (step.tag, self.turn_timeout))
        return frame

    def _local_turn(self, step):
        frame = self._await_answer(step, (CMD_DISCARD,))
        tile = frame[15] if frame is not None else step.tile
        self._send(step.answer(tile))


NAMES = {1: "deal", 2: "discard", 3: "seat", 4: "hand start", 5: "draw", 6: "prompt", 7: "claim/pass",
         14: "wild tiles", 16: "continue/leave", 18: "login", 19: "chat", 20: "player info", 22: "server close",
         23: "ready", 24: "keep-alive", 28: "reconnect"}


def describe(frame, from_client=True):
    cmd = command(frame)
    values = [int.from_bytes(frame[8 + 2 * i:10 + 2 * i], "big") for i in range(4)]
    text = "cmd %d (%s) seat %d tag %d values %s echo %02x %02x" % (
        cmd, NAMES.get(cmd, "?"), frame[6], frame[7], values, frame[260], frame[261])
    if from_client and cmd in (CMD_LOGIN, CMD_RECONNECT):
        text += " user %r key %r" % (_cstr(frame[16:32]), _cstr(frame[32:260]))
    return text


def _cstr(data):
    return data.split(b"\0", 1)[0].decode("latin-1")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, help="port to listen on (default: a free one)")
    parser.add_argument("--result", type=int, default=1, help="login result (1 accepts)")
    parser.add_argument("--countdown", type=int, default=8, help="turn countdown seconds")
    parser.add_argument("--echo", type=int, nargs=2, default=(0x12, 0x34), help="echo tag bytes")
    parser.add_argument("--ad", default="", help="advertisement address in the login reply")
    args = parser.parse_args()
    reply = LoginReply(args.result, args.countdown, 0, args.ad.encode("latin-1"), tuple(args.echo))
    server = GameServer(reply, args.port, log=lambda line: print(line, flush=True)).start()
    print("game server on 127.0.0.1:%d (Ctrl-C ends)" % server.port, flush=True)
    try:
        while True:
            time.sleep(1)
    except KeyboardInterrupt:
        pass
    finally:
        server.stop()


if __name__ == "__main__":
    main()


# --- tables that play on past a hand ----------------------------------------

@dataclass
class AwaitReady:
    """A step where the server waits for the client's ready frame (command
    16 from `seat` with Value(3) 1) sent since the frame before, up to
    `timeout` seconds: the start countdown ran out or the start button was
    pressed. The table goes on either way."""
    seat: int
    timeout: float = 60.0
    tag: int = 0


class TableScript(HandScript):
    """A HandScript whose steps may also wait for the ready frame between
    two hands (AwaitReady)."""

    def _local_turn(self, step):
        if not isinstance(step, AwaitReady):
            return super()._local_turn(step)
        since = self._sent_at
        self.on_wait(step)
        self.log("hand script: waiting up to %.0f s for the ready frame" % step.timeout)

        def ready():
            return [r for r in self.server.frames_with(16)
                    if r.time >= since and r.frame[6] == step.seat and r.frame[15] == 1]
        if not self.server.wait_for(ready, step.timeout):
            self.log("hand script: no ready frame in %.0f s; the next hand starts anyway" % step.timeout)
