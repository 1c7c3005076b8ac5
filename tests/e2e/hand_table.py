"""What the end-to-end hand tests share: the table's numbers as the game's
rules state them, a test case that plays a hand script against the real
client and reads its controls between the steps, and one that plays it on a
real X screen of a chosen size."""
from game_server import HandScript, LoginReply, build_frame
from harness import ClientTestCase, find_control
from window_manager import WindowManagerCase

ECHO = (0x5A, 0xA5)
# The table window's title: the program's name.
TITLE = "mjtable"
# A command the client has no branch for: it writes its one "unknown" line,
# so once that line is in the log every frame sent before it was handled.
MARKER = 255

SUIT_INDEX = {1: 0, 2: 1, 4: 2, 8: 3}  # suit bit -> suit index
TILE_PICTURES = 201  # resource of tile picture entry 0
OWN_HAND_VIEW = 4
STANDING_BACK = 7
LYING_BACK = 8
# The action buttons' idle pictures are 141 + 3 x button, the offered ones
# one more (buttons: 0 chow, 1 pung, 2 kong, 3 win, 4 pass).
BUTTON_PICTURES = 141


def screen_pos(own, seat):
    return (own - seat) & 3


def tile_picture(view, code):
    return TILE_PICTURES + 36 * view + 9 * SUIT_INDEX[code >> 4] + (code & 15) - 1


def back_picture(view, lying=False):
    return TILE_PICTURES + 36 * view + (LYING_BACK if lying else STANDING_BACK)


def wall_head(dealer_pos, dice):
    first = dice[0] + dice[1]
    return ((dealer_pos + 13 - first) % 4 * 17 + first + dice[2] + dice[3]) * 2 % 136


def voice_pattern(seat, suffix):
    """A seat's voice file: voice set 10 to 40 by the seat draw; the scripted
    players of even seats are men (sex 1, tone 3), the others women (0, 2)."""
    sex = 1 - seat % 2
    return "v27[1-4]0%d%d%s$" % (sex, 3 if sex else 2, suffix.replace(".", "\\."))


class HandTestCase(ClientTestCase):
    """A client logged in under the plan's local name; `self.script` plays
    `self.steps` (set them before calling this setUp's start_hand)."""

    def start_hand(self, plan, steps, turn_timeout, env=None):
        self.plan, self.steps = plan, steps
        self.start_logged_in(LoginReply(echo=ECHO), env=env, user=plan.names[plan.local])
        self.script = HandScript(self.server, steps, turn_timeout=turn_timeout)

    def markers_handled(self):
        return sum(1 for line in self.client.log_events("unknown") if line == ["command", str(MARKER)])

    def step_of(self, cmd, nth=0, seat=None):
        """The index of the nth frame of a command (from a seat bit) in the
        script as it stands."""
        return [i for i, s in enumerate(self.script.steps)
                if isinstance(s, bytes) and s[3] == cmd and (seat is None or s[6] == seat)][nth]

    def played_step_of(self, cmd, nth=0, seat=None):
        """step_of, once every claim offered before that frame has been
        answered: the answer's steps join the script and move the frame on."""
        while True:
            step = self.step_of(cmd, nth, seat)
            offers = [i for i in range(self.script.position, step) if hasattr(self.script.steps[i], "branch")]
            if not offers:
                return step
            self.state_after(offers[0])

    def state_after(self, step=None):
        """Plays the script up to step `step` (counted from 0; None: to its
        end, the steps of the claims taken included), waits until the client
        has handled every frame sent, and returns its control dump."""
        self.script.play(None if step is None else step + 1 - self.script.position)
        handled = self.markers_handled()
        self.server.send(build_frame(MARKER, echo=ECHO))
        self.wait(lambda: self.markers_handled() > handled, 30,
                  "the client to handle step %d" % (self.script.position - 1))
        return self.client.inspect()

    def control(self, dump, name):
        found = find_control(dump, "MainForm", name)
        self.assertIsNotNone(found, name)
        return found

    def unknown_lines(self):
        """The client's "unknown" lines other than the markers'."""
        return [line for line in self.client.log_events("unknown") if line != ["command", str(MARKER)]]


class ScreenTableCase(WindowManagerCase, HandTestCase):
    """A hand table on a real X screen of a chosen size."""

    def table_on_screen(self, width, height, plan, steps, reply=None, **line):
        """The client logged in as the plan's local player on a screen of that
        size (the login answered with `reply`) and the steps played: the
        display, the table window and the client's controls."""
        display = self.start_display(width, height)
        self.start_logged_in(reply or LoginReply(echo=ECHO), env=display.env, user=plan.names[plan.local], **line)
        self.script = HandScript(self.server, steps, turn_timeout=5)
        dump = self.state_after()
        window = self.wait(lambda: display.window_named(self.client.pid, TITLE), 10, "the table window")
        return display, window, dump
