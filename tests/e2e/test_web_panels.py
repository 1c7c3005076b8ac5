"""The standing web panel: the page the login reply names, served on
127.0.0.1, shows beside the corner picture; a failed page hides it; an
address that is not a web page is never opened; a page's script dialogs and
its file choice show nothing; a client that shows no page never maps the
browser engine."""
import unittest

from game_server import CMD_KEEPALIVE, LoginReply
from hand_table import TITLE
from harness import ClientTestCase, centre, find_control, poll
from page_server import PageServer
from window_manager import WindowManagerCase


PAGES = {
    "/ad.html": b"<html><body>ad</body></html>",
    # Reports the script's answers by asking for a picture once they are in.
    "/dialogs.html": b"<html><head><script>window.onload = function () {"
                     b"alert('a'); var sure = confirm('c'); var text = prompt('p', 'x');"
                     b"new Image().src = '/answers?' + sure + '&' + text; };</script></head><body>dialogs</body></html>",
    # A file field over the whole panel; it reports the click that reaches it.
    "/file.html": b"<html><body style='margin: 0'><input type=file onclick=\"new Image().src = '/clicked'\" "
                  b"style='display: block; width: 100vw; height: 100vh'></body></html>",
}


def engine_mapped(pid):
    """The browser engine's libraries mapped into the process."""
    with open("/proc/%d/maps" % pid) as f:
        return sorted({line.split()[-1] for line in f if "WebEngine" in line or "libmjweb" in line})


class PagesCase(ClientTestCase):
    def setUp(self):
        super().setUp()
        self.pages = PageServer(PAGES).start()
        self.addCleanup(self.pages.stop)

    def panel(self):
        controls = self.client.inspect()
        return find_control(controls, "MainForm", "WebBrowser1"), find_control(controls, "MainForm", "Bird")

    def wait_next_keep_alive(self):
        """The client still runs its main tick: a keep-alive after this one."""
        kept = len(self.server.frames_with(CMD_KEEPALIVE))
        self.wait(lambda: len(self.server.frames_with(CMD_KEEPALIVE)) > kept, 10, "the next keep-alive")


class WebPanelTest(PagesCase):
    def test_loaded_page_shows_beside_the_corner_picture(self):
        self.start_logged_in(LoginReply(ad=self.pages.url(b"/ad.html")))
        self.wait(lambda: "/ad.html" in self.pages.requested, 30, "the page to be asked for")
        panel, bird = self.panel()
        self.assertTrue(panel["visible"], panel)
        self.assertEqual((panel["x"], panel["y"]), (bird["x"] + 2, bird["y"] + 2))
        self.assertEqual(self.client.log_events("unknown"), [])
        self.assertTrue(engine_mapped(self.client.pid), "the page shows without the engine?")

    def test_client_without_a_page_maps_no_browser_engine(self):
        self.start_logged_in()
        self.wait(lambda: self.server.frames_with(CMD_KEEPALIVE), 20, "a keep-alive")
        self.assertEqual(engine_mapped(self.client.pid), [])

    def test_script_dialogs_open_nothing_and_are_answered_at_once(self):
        self.start_logged_in(LoginReply(ad=self.pages.url(b"/dialogs.html")))
        self.wait(lambda: "/answers?false&null" in self.pages.requested, 30, "the script's answers")
        self.wait(lambda: self.panel()[0]["visible"], 10, "the page to show")
        self.wait_next_keep_alive()

    def test_failed_page_hides_the_panel(self):
        self.start_logged_in(LoginReply(ad=self.pages.url(b"/missing.html")))
        self.wait(lambda: not self.panel()[0]["visible"], 30, "the failed page to hide its panel")
        self.assertIn("/missing.html", self.pages.requested)

    def test_address_that_is_not_a_web_page_is_not_opened(self):
        self.start_logged_in(LoginReply(ad=b"file:///etc/passwd"))
        self.wait(lambda: self.client.log_events("unknown"), 10, "the refused address to be logged")
        self.assertEqual(self.client.log_events("unknown"), [["page", "1"]])
        self.assertFalse(self.panel()[0]["visible"])


class PageFileChoiceTest(WindowManagerCase, PagesCase):
    def test_a_click_on_a_file_field_opens_no_window(self):
        display = self.start_display()
        self.start_logged_in(LoginReply(ad=self.pages.url(b"/file.html")), env=display.env)
        window = self.wait(lambda: display.window_named(self.client.pid, TITLE), 20, "the table window")
        display.activate(window)
        self.wait(lambda: display.state(window) == "Normal", 10, "the table window restored")
        self.wait(lambda: self.panel()[0]["visible"], 30, "the page to show")
        before = display.windows(self.client.pid)
        # Only a real click may open a file choice: a script cannot.
        display.click(window, *centre(self.panel()[0]))
        self.wait(lambda: "/clicked" in self.pages.requested, 10, "the click on the file field")
        opened = poll(lambda: [w for w in display.windows(self.client.pid) if w not in before], 3)
        self.assertEqual(opened, [], "a window opened over the table")
        self.wait_next_keep_alive()


if __name__ == "__main__":
    unittest.main()
