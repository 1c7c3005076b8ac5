"""The table window's keys under a window manager, pressed for real: after a
click inside a panel, each Esc closes one thing (the panel, then the one
under it, or with none left open the exit prompt, which the next Esc
closes) and a letter typed then moves to the chat line, which takes the
letters after it. A table just shown takes its keys without a click."""
import unittest

from harness import centre
from table_panels import TablePanelsCase

# The buttons that open the panels, and the panel each opens.
OPENS = {"Img_buy_bt": "Pic_buy", "ImgShowMatch": "Pic_matchDetail", "Img_yan": "Pic_chipinfo",
         "bt_prizesort": "Pic_prizesort"}


def inside(control):
    """A point inside a control, near its lower left corner, clear of the
    buttons a panel holds."""
    return control["wx"] + 6, control["wy"] + control["h"] - 6


class TableFocusTest(TablePanelsCase):
    def exit_prompt_shown(self):
        return self.shown("frmExit", window="frmExit")

    def chat_text(self):
        return self.control(self.client.inspect(), "Chat")["text"]

    def open_panels(self, display, window, buttons):
        for button in buttons:
            if button == "ImgShowMatch":
                self.open_match_list(display, window)
            else:
                self.click(display, window, button)
                self.wait(lambda: self.shown(OPENS[button]), 10, OPENS[button])

    def test_each_esc_after_a_click_inside_a_panel_closes_one_thing(self):
        # What is opened, in order, and the control clicked inside the last.
        cases = [
            ("buy panel", ["Img_buy_bt"], "Img_buy_buy_bt", centre),
            ("buy panel over the match list", ["ImgShowMatch", "Img_buy_bt"], "Img_buy_buy_bt", centre),
            ("match list", ["ImgShowMatch"], "Pic_matchDetail", inside),
            ("rules", ["Img_yan"], "Pic_chipinfo", inside),
            ("prize ranking", ["bt_prizesort"], "Pic_prizesort", inside),
        ]
        display = self.start_display()
        window = self.deal_with_match_list(display)
        for what, buttons, clicked, at in cases:
            with self.subTest(what):
                self.open_panels(display, window, buttons)
                display.click(window, *at(self.control(self.client.inspect(), clicked)))
                panels = [OPENS[button] for button in buttons]
                for closing in reversed(panels):
                    display.press(window, "Escape")
                    self.wait(lambda: not self.shown(closing), 10, "%s closed by Esc" % closing)
                    still = [panel for panel in panels[:panels.index(closing)] if not self.shown(panel)]
                    self.assertEqual(still, [], "the panels under %s stay open" % closing)
                    self.assertFalse(self.exit_prompt_shown())
                display.press(window, "Escape")
                self.wait(self.exit_prompt_shown, 10, "the exit prompt")
                display.press(window, "Escape")
                self.wait(lambda: not self.exit_prompt_shown(), 10, "the exit prompt closed")
                typed = self.chat_text()
                display.press(window, "q")
                display.press(window, "w")
                self.wait(lambda: self.chat_text() == typed + "w", 10, "the letter after the first in the chat line")

    def test_a_table_just_shown_takes_esc_without_a_click(self):
        display = self.start_display()
        window = self.deal(display)
        display.press(window, "Escape")
        self.wait(self.exit_prompt_shown, 10, "the exit prompt")


if __name__ == "__main__":
    unittest.main()
