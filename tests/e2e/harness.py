"""Start-up helpers for the end-to-end tests: a private program folder per
test, the client started in it with the hall's command line, its event log
and its inspect dump, and a test case base that wires the client to the
scripted game server and the stand-in hall."""
import json
import os
import random
import shutil
import signal
import socket
import subprocess
import tempfile
import time
import unittest

from fake_hall import FakeHall, POSTED, GAME_CONNECTED
from game_server import PORT_RANGE, GameServer, LoginReply, describe

BIN_ENV = "MJTABLE_BIN"
HALL_TITLE = "Revizuz"
# Files the client itself writes into its program folder: never carried over
# from the build tree, so every run starts clean.
RUNTIME_FILES = {"vidiosetting.ini", "info.vr", "matchlist"}


def client_binary():
    path = os.environ.get(BIN_ENV)
    if not path:
        raise unittest.SkipTest("%s is not set to the built client" % BIN_ENV)
    if not os.path.isfile(path):
        raise FileNotFoundError("%s names no file: %s" % (BIN_ENV, path))
    return path


def hall_line(user="alice", key="K3y-0123456789", host="127.0.0.1", port=0, room="新手房",
              proxy_type=0, proxy_host="", proxy_port=0, proxy_user="", proxy_password="",
              alt_mode=0, hall_title="", caption="", prop_switch=1, prop_param=0, fields=15):
    """The hall's command line: fifteen fields, each ended by '$'."""
    values = [user, key, host, port, room, proxy_type, proxy_host, proxy_port, proxy_user,
              proxy_password, alt_mode, hall_title, caption, prop_switch, prop_param]
    return "".join("%s$" % v for v in values[:fields])


def poll(predicate, timeout, interval=0.05):
    """Calls predicate until it is truthy or timeout passes; returns its last value."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(interval)


def _port_free(port):
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        try:
            probe.bind(("127.0.0.1", port))
        except OSError:
            return False
    return True


def _listening(port):
    try:
        socket.create_connection(("127.0.0.1", port), timeout=0.2).close()
        return True
    except OSError:
        return False


def _stop(proc):
    if proc.poll() is None:
        proc.kill()
    proc.wait()


def _place(source, target):
    try:
        os.link(source, target)
    except OSError:
        shutil.copy2(source, target)


class Sandbox:
    """A program folder of its own (<root>/app with the client, <root>/common
    beside it) and a private runtime folder for the hall socket."""

    def __init__(self, binary):
        self.root = tempfile.mkdtemp(prefix="mje2e-", dir=os.environ.get("MJTABLE_E2E_TMP"))
        self.app = os.path.join(self.root, "app")
        os.makedirs(os.path.join(self.root, "common"))
        self.binary = os.path.join(self.app, os.path.basename(binary))
        self._mirror(os.path.dirname(os.path.abspath(binary)), self.app, skip=os.path.basename(binary))
        _place(binary, self.binary)
        # Kept short: a local socket path has a length limit.
        self.runtime = tempfile.mkdtemp(prefix="mjrun-")
        os.chmod(self.runtime, 0o700)
        self.clients = []

    @staticmethod
    def _mirror(source, target, skip):
        """Copies the build's program folder (settings files, plug-ins) but
        neither the executable, which is linked, nor run-time state."""
        os.makedirs(target)
        for entry in os.scandir(source):
            if entry.name in RUNTIME_FILES or entry.name == skip or entry.name.startswith(".") \
                    or "lock" in entry.name:
                continue
            if entry.is_dir(follow_symlinks=False):
                shutil.copytree(entry.path, os.path.join(target, entry.name))
            elif entry.is_file(follow_symlinks=False):
                shutil.copy2(entry.path, os.path.join(target, entry.name))

    def start(self, args, name="client", env=None):
        client = Client(self, args, name, env or {})
        self.clients.append(client)
        return client

    def cleanup(self):
        for client in self.clients:
            client.kill()
        shutil.rmtree(self.root, ignore_errors=True)
        shutil.rmtree(self.runtime, ignore_errors=True)


class Client:
    """One running copy of the client."""

    def __init__(self, sandbox, args, name, extra_env):
        self.name = name
        self.log_path = os.path.join(sandbox.root, name + ".log")
        self.inspect_path = os.path.join(sandbox.root, name + "-inspect.json")
        self.output_path = os.path.join(sandbox.root, name + ".out")
        env = dict(os.environ)
        env.update({
            "QT_QPA_PLATFORM": "offscreen",
            "MJTABLE_LOG": self.log_path,
            "MJTABLE_INSPECT": self.inspect_path,
            "XDG_RUNTIME_DIR": sandbox.runtime,
            "ASAN_OPTIONS": ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"])),
        })
        env.update(extra_env)
        with open(self.output_path, "wb") as out:
            # Started from outside the program folder: the client must find it
            # from its own path, not from the working folder.
            self.proc = subprocess.Popen([sandbox.binary] + list(args), env=env, cwd=sandbox.root,
                                         stdin=subprocess.DEVNULL, stdout=out, stderr=out)
        self.started = time.monotonic()

    @property
    def pid(self):
        return self.proc.pid

    def running(self):
        return self.proc.poll() is None

    def wait_exit(self, timeout):
        """The exit status, or None when still running after timeout."""
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def kill(self):
        if self.running():
            self.proc.kill()
        self.proc.wait()

    def log(self):
        """Event log lines, each a list of its tab-separated fields."""
        try:
            with open(self.log_path, encoding="utf-8") as f:
                return [line.rstrip("\n").split("\t") for line in f if line.strip()]
        except FileNotFoundError:
            return []

    def log_events(self, kind):
        return [line[1:] for line in self.log() if line[0] == kind]

    def output(self, lines=40):
        with open(self.output_path, encoding="utf-8", errors="replace") as f:
            return "".join(f.readlines()[-lines:])

    def inspect(self, timeout=10):
        """Asks the client for the list of its controls (SIGUSR1) and reads it."""
        if os.path.exists(self.inspect_path):
            os.unlink(self.inspect_path)
        if not self.running():
            raise AssertionError("client %s is not running" % self.name)
        os.kill(self.proc.pid, signal.SIGUSR1)
        poll(lambda: os.path.exists(self.inspect_path) or not self.running(), timeout)
        if not os.path.exists(self.inspect_path):
            status = "still runs" if self.running() else "ended with %s" % self.proc.returncode
            raise AssertionError("client %s wrote no inspect file; it %s" % (self.name, status))
        with open(self.inspect_path, encoding="utf-8") as f:
            return json.load(f)


def find_control(controls, window, name):
    return next((c for c in controls if c.get("window") == window and c.get("name") == name), None)


def centre(control):
    """The middle of a control, in pixels of its window."""
    return control["wx"] + control["w"] // 2, control["wy"] + control["h"] // 2


class ClientTestCase(unittest.TestCase):
    """A test with a private program folder; start_* helpers add the server,
    the hall and the client, each stopped at the end of the test."""

    def setUp(self):
        self.sandboxes = []
        self.sandbox = self.new_sandbox()
        self.server = None
        self.hall = None
        self.client = None

    def new_sandbox(self):
        """Another program folder, for a case that needs a fresh one."""
        sandbox = Sandbox(client_binary())
        self.addCleanup(sandbox.cleanup)
        self.sandboxes.append(sandbox)
        return sandbox

    def start_server(self, reply=None):
        self.server = GameServer(reply).start()
        self.addCleanup(self.server.stop)
        return self.server

    def start_hall(self, title=HALL_TITLE):
        self.hall = FakeHall(title, self.sandbox.runtime).start()
        self.addCleanup(self.hall.stop)
        return self.hall

    def start_client(self, args, name="client", env=None, sandbox=None):
        client = (sandbox or self.sandbox).start(args, name, env)
        self.addCleanup(client.kill)
        if self.client is None:
            self.client = client
        return client

    def start_microsocks(self, user, password):
        """A SOCKS5 proxy on 127.0.0.1 asking for this user name and password;
        returns its port. Skips the test when microsocks is not installed."""
        program = shutil.which("microsocks")
        if not program:
            self.skipTest("microsocks is not installed")
        for _ in range(20):
            port = random.randint(*PORT_RANGE)
            if not _port_free(port):
                continue
            proc = subprocess.Popen([program, "-i", "127.0.0.1", "-p", str(port), "-u", user, "-P", password],
                                    stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if poll(lambda: proc.poll() is not None or _listening(port), 5) and proc.poll() is None:
                self.addCleanup(_stop, proc)
                return port
            _stop(proc)
        raise RuntimeError("microsocks found no free port")

    def start_logged_in(self, reply=None, env=None, **line):
        """Server accepting the login, hall, and a client that got in."""
        self.start_server(reply or LoginReply())
        self.start_hall()
        self.start_client([hall_line(port=self.server.port, **line)], env=env)
        self.wait(lambda: self.hall.first(POSTED, GAME_CONNECTED), 30, "the hall to hear 771 (logged in)")

    def assert_exits(self, client, timeout=30):
        """The client ends by itself, logging its one "exit" line."""
        status = client.wait_exit(timeout)
        self.assertIsNotNone(status, "client %s still runs\n%s" % (client.name, self.state()))
        exits = client.log_events("exit")
        self.assertEqual(len(exits), 1, self.state())
        self.assertEqual(int(exits[0][0]) % 256, status, "exit status differs from the logged code")

    def wait(self, predicate, timeout, what):
        """Polls predicate; fails with the whole picture when it stays false."""
        value = poll(predicate, timeout)
        if not value:
            self.fail("timed out after %.0f s waiting for %s\n%s" % (timeout, what, self.state()))
        return value

    def state(self):
        """What the server, the hall and the clients saw, for failure messages."""
        lines = []
        if self.server:
            lines += ["server: %s" % e for e in self.server.events]
            lines += ["server got conn %d at %.2f: %s" % (r.conn, r.time, describe(r.frame))
                      for r in self.server.frames[-20:]]
        if self.hall:
            lines += ["hall got %s" % r for r in self.hall.records[-30:]]
        for client in (c for sandbox in self.sandboxes for c in sandbox.clients):
            status = "running" if client.running() else "exited %s" % client.proc.returncode
            lines.append("client %s %s; log:" % (client.name, status))
            lines += ["  " + "\t".join(line) for line in client.log()[-30:]]
            output = client.output()
            if output:
                lines += ["  output:", output]
        return "\n".join(lines)

