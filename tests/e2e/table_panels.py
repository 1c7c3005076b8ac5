"""A dealt table under a window manager, for the tests that work the table's
panels as a player does: the hand dealt after the match channel's frames,
the table window the manager shows, clicks on controls by name, and the
panels opened by their buttons."""
from frame_layouts import CMD_WILD_TILE, match_list_location, match_registrations, match_schedule
from hand_scripts import HandPlan, hand_script, settlement
from hand_table import ECHO, HandTestCase
from harness import centre
from match_list_file import match_list, md5_text
from page_server import PageServer
from window_manager import WindowManagerCase

NORTH = 2  # the network side of command 80 whose cigarette costs 300 coins
LIST = match_list()
LIST_PATH = "/lists/m2.xml"
# Runs of the list's first two match types, at 10:00 and 11:00.
SCHEDULE = [(101, 36000, 1800, 0), (102, 39600, 3600, 2)]


def covers(control, point):
    x, y = point
    return control["wx"] <= x < control["wx"] + control["w"] and control["wy"] <= y < control["wy"] + control["h"]


class TablePanelsCase(WindowManagerCase, HandTestCase):
    def table_window(self, display):
        """The client's one window the manager shows: the table, restored as
        the third player arrives."""
        def shown():
            normal = [w for w in display.windows(self.client.pid) if display.state(w) == "Normal"]
            return normal[0] if len(normal) == 1 else None
        return self.wait(shown, 15, "the table window shown")

    def click(self, display, window, name):
        display.click(window, *centre(self.control(self.client.inspect(), name)))

    def shown(self, name, window="MainForm"):
        found = [c for c in self.client.inspect() if c["window"] == window and c["name"] == name]
        return bool(found) and found[0]["visible"]

    def deal(self, display, match_steps=()):
        """The hand dealt after the match channel's frames; the table window."""
        plan = HandPlan(turns=1)
        steps = list(match_steps) + hand_script(plan, ECHO)
        self.start_hand(plan, steps + settlement(plan, echo=ECHO), turn_timeout=5, env=display.env)
        self.state_after(self.step_of(CMD_WILD_TILE))
        return self.table_window(display)

    def match_list_steps(self):
        """The match list named, served and fetched (it prices the cigarette
        the buy panel sells), its schedule and registrations sent."""
        pages = PageServer({LIST_PATH: LIST}).start()
        self.addCleanup(pages.stop)
        return [match_list_location(md5_text(LIST), pages.url(LIST_PATH.encode()), side=NORTH, echo=ECHO),
                match_schedule(SCHEDULE, echo=ECHO), match_registrations([], echo=ECHO)]

    def deal_with_match_list(self, display):
        """The hand dealt after the match list's steps; the table window, the
        match button shown on it."""
        window = self.deal(display, self.match_list_steps())
        self.wait(lambda: self.shown("ImgShowMatch"), 20, "the match button")
        return window

    def open_buy_panel(self, display, window):
        """买 clicked: the buy panel's 购买 picture, where the click will go."""
        self.click(display, window, "Img_buy_bt")
        self.wait(lambda: self.shown("Pic_buy"), 10, "the buy panel")
        return centre(self.control(self.client.inspect(), "Img_buy_buy_bt"))

    def open_match_list(self, display, window):
        """The match button clicked: the match list, once grown to its width."""
        self.click(display, window, "ImgShowMatch")
        opened = lambda: self.control(self.client.inspect(), "Pic_matchDetail")
        self.wait(lambda: opened()["visible"] and opened()["w"] == 620, 10, "the match list")
        return opened()
