"""The table surface on a screen wider than the table and lower than it
(1280 x 720): the window takes the framed width, the surface covers the
frame's caption strip, and the reduced table's picture fills only part of the
surface. The rest shows the surface's background colour: nothing of the
caption strip, whose close and minimise pictures would show there yet take
no click."""
import unittest

from hand_scripts import HandPlan, hand_script
from hand_table import ECHO, ScreenTableCase
from harness import centre, find_control, poll

# The surface's background colour as the screen shows it: the button-face grey.
SURFACE_BACK = (212, 208, 200)
# The reduced table's picture, at the surface's top left.
REDUCED_TABLE = (800, 600)
# What of the table window is not a control shown on the surface: the window,
# the surface, and the frame behind the surface, its caption strip's controls.
NOT_ON_THE_SURFACE = {"MainForm", "Pic1", "Pic2", "ImgIcon", "lcaption", "LbMove", "ImgClose(0)", "ImgMin(0)"}


def pixels(control):
    """The pixels a control covers, in pixels of its window."""
    x, y = control["wx"], control["wy"]
    return {(px, py) for px in range(x, x + control["w"]) for py in range(y, y + control["h"])}


def bare_part(dump):
    """The surface's pixels that neither the reduced table's picture nor a
    control shown on the surface covers, in pixels of its window."""
    surface = find_control(dump, "MainForm", "Pic1")
    table = dict(surface, w=REDUCED_TABLE[0], h=REDUCED_TABLE[1])
    bare = pixels(surface) - pixels(table)
    for control in dump:
        if control["window"] == "MainForm" and control["visible"] and control["name"] not in NOT_ON_THE_SURFACE:
            bare -= pixels(control)
    return bare


class SurfaceOnALowWideScreenTest(ScreenTableCase):
    def test_the_surface_beyond_the_reduced_table_shows_its_colour_and_a_click_there_does_nothing(self):
        # Dealt, up to the local dealer's prompt, whose countdown outlasts the test.
        plan = HandPlan(dealer=0, turns=1, countdown=99)
        display, window, dump = self.table_on_screen(1280, 720, plan, hand_script(plan, ECHO)[:-1])
        self.wait(lambda: display.state(window) == "Normal", 15, "the table window shown")
        left, top, _, _ = display.frame(window)
        surface = self.control(dump, "Pic1")
        self.assertEqual((surface["w"], surface["h"]), (1024, 720))
        close, minimise = (self.control(dump, name) for name in ("ImgClose(0)", "ImgMin(0)"))
        bare = bare_part(dump)
        self.assertLessEqual(pixels(minimise) | {centre(close)}, bare, "the caption pictures lie beside the table")

        def shown():
            """The bare part's pixels of another colour, sorted."""
            screen = display.screen()
            return sorted((x, y, screen.pixel(left + x, top + y)) for x, y in bare
                          if screen.pixel(left + x, top + y) != SURFACE_BACK)
        poll(lambda: not shown(), 10)
        stray = shown()
        if stray:
            self.fail("%d of %d bare pixels show another colour than the surface's, the first %s"
                      % (len(stray), len(bare), stray[:5]))

        # A click where the close picture stands reaches the surface: the
        # window stays, and no exit prompt opens.
        display.click(window, *centre(close))
        self.state_after()
        exit_prompt = lambda: find_control(self.client.inspect(), "frmExit", "frmExit")
        self.assertFalse(poll(lambda: (exit_prompt() or {}).get("visible") or display.state(window) != "Normal", 2))
        self.assertTrue(self.client.running())
        self.assertEqual(self.client.log_events("exit"), [])
        self.assertEqual(self.unknown_lines(), [], self.state())


if __name__ == "__main__":
    unittest.main()
