"""A web page inside the table window and the keyboard, under a window
manager with real keys: a text or password field of the page the player
typed in keeps the keys when the table window is activated again after
another program's window; a click elsewhere on the page leaves the table's
keys to the table, whose first letter moves to the chat line."""
import time
import unittest

from game_server import LoginReply
from hand_scripts import HandPlan, seating
from hand_table import ECHO, ScreenTableCase
from page_server import PageServer

# A text field along the page's top and a password field under it, each
# reporting its value on each input by asking for a picture; below them lies
# the page's bare body.
FIELD_HEIGHT = 30
FIELD = (b"<input type=%s style='position:fixed; left:0; top:%dpx; width:100%%; height:%dpx'"
         b" oninput=\"new Image().src = '/%s?' + this.value\">")
PAGE = (b"<html><body style='margin:0'>" + FIELD % (b"text", 0, FIELD_HEIGHT, b"typed")
        + FIELD % (b"password", FIELD_HEIGHT, FIELD_HEIGHT, b"hidden") + b"</body></html>")

# Seconds the table window is left: the toolkit takes a window that loses the
# keyboard and gets it back within a tenth of a second as a window never
# deactivated.
AWAY = 1


class PageKeysTest(ScreenTableCase):
    def seated_table_with_page(self):
        """The four players seated, the standing web panel showing the page:
        the display, the table window and the panel."""
        self.pages = PageServer({"/field.html": PAGE}).start()
        self.addCleanup(self.pages.stop)
        plan = HandPlan()
        display, window, _ = self.table_on_screen(1024, 768, plan, seating(plan, ECHO),
                                                  reply=LoginReply(echo=ECHO, ad=self.pages.url(b"/field.html")))
        self.wait(lambda: self.control(self.client.inspect(), "WebBrowser1")["visible"], 30, "the page")
        return display, window, self.control(self.client.inspect(), "WebBrowser1")

    def chat_text(self):
        return self.control(self.client.inspect(), "Chat")["text"]

    def type(self, display, window, keys):
        for key in keys:
            display.press(window, key)

    def away_and_back(self, display, window, other):
        """The other program's window activated, then the table window."""
        display.activate(other)
        time.sleep(AWAY)
        display.activate(window)

    def click_page(self, display, window, panel, y):
        """A click across the middle of the page, y pixels below its top."""
        display.click(window, panel["wx"] + panel["w"] // 2, panel["wy"] + y)

    def test_only_a_field_of_the_page_keeps_the_keys_when_the_table_is_activated_again(self):
        display, window, panel = self.seated_table_with_page()
        other = display.other_window()
        self.assertIsNotNone(other, "another program's window")
        # Clicked outside the field: the table takes its keys back, its first
        # letter moving to the chat line.
        self.click_page(display, window, panel, panel["h"] - 6)
        chat = self.chat_text()
        self.away_and_back(display, window, other)
        self.type(display, window, "qw")
        self.wait(lambda: self.chat_text() == chat + "w", 10, "the letter after the first in the chat line")
        # Typed in a field: the field keeps the keys.
        for field, top in (("typed", 0), ("hidden", FIELD_HEIGHT)):
            with self.subTest(field):
                self.click_page(display, window, panel, top + FIELD_HEIGHT // 2)
                self.type(display, window, "hi")
                self.wait(lambda: "/%s?hi" % field in self.pages.requested, 10, "the page to read hi")
                self.away_and_back(display, window, other)
                self.type(display, window, "yo")
                self.wait(lambda: "/%s?hiyo" % field in self.pages.requested, 10,
                          "the page to read hiyo: %s" % self.pages.requested)
                self.assertEqual(self.chat_text(), chat + "w")

if __name__ == "__main__":
    unittest.main()
