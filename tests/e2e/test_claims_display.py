"""The table after the other seats' claims in the claims hand: the meld
images in their places, the claim word in the seat's bubble, the voice.

These checks need the claim display of the hand play; they are off until
it is merged: set CLAIM_DISPLAY_BUILT to True then."""
import unittest

import frame_layouts as layouts
import hand_scripts as h
from hand_table import ECHO, HandTestCase, screen_pos, tile_picture, voice_pattern, wall_head

CLAIM_DISPLAY_BUILT = True
# Claim word k of screen position p is GIF 940 + 10 x p + k.
WORD_PICTURES = 940
WORD_PUNG, WORD_EXPOSED_KONG = 1, 2


def shown_with(dump, picture):
    return [c for c in dump if c["name"].startswith("MJ_Image(") and c["visible"] and c["picture"] == picture]


def image_index(control):
    return int(control["name"][len("MJ_Image("):-1])


@unittest.skipUnless(CLAIM_DISPLAY_BUILT, "the claim display is not built on this branch yet")
class ClaimDisplayTest(HandTestCase):
    def setUp(self):
        super().setUp()
        plan = h.claims_plan(countdown=3)
        self.start_hand(plan, h.claims_script(plan, ECHO), turn_timeout=1.0)
        self.pos = [screen_pos(plan.local, seat) for seat in range(4)]

    def announced(self, dump, seat, word, voice):
        pos = self.pos[seat]
        self.assertTrue(self.control(dump, "Speak(%d)" % (pos - 1))["visible"])
        words = self.control(dump, "Words")
        self.assertEqual((words["visible"], words["picture"]), (True, WORD_PICTURES + 10 * pos + word))
        sounds = [line[0] for line in self.client.log_events("sound")][-2:]
        self.assertRegex(sounds[-1], voice_pattern(seat, voice))

    def shown_tiles(self, picture, count):
        """The tile images shown with that picture once there are `count`."""
        shown = shown_with(self.client.inspect(), picture)
        return shown if len(shown) == count else None

    def test_another_seat_pungs_a_discard_into_its_meld_row(self):
        opposite = (self.plan.local + 2) % 4
        dump = self.state_after(self.played_step_of(layouts.CMD_ACTION, seat=layouts.seat_bit(opposite)))
        self.announced(dump, opposite, WORD_PUNG, "02.wav")
        meld = sorted(shown_with(dump, tile_picture(self.pos[opposite], self.plan.pung_tile)), key=lambda c: c["x"])
        self.assertEqual(len(meld), 3, self.state())
        # One row of three, each a tile width from the next.
        self.assertEqual({(c["y"], c["w"], c["h"]) for c in meld}, {(meld[0]["y"], meld[0]["w"], meld[0]["h"])})
        self.assertEqual([b["x"] - a["x"] for a, b in zip(meld, meld[1:])], [meld[0]["w"]] * 2)

    def test_another_seat_kongs_and_draws_its_replacement_from_the_tail(self):
        previous = (self.plan.local + 3) % 4
        kong = self.played_step_of(layouts.CMD_ACTION, seat=layouts.seat_bit(previous))
        dump = self.state_after(kong)
        self.announced(dump, previous, WORD_EXPOSED_KONG, "03.wav")
        # The konged discard, the meld's fourth tile, is still the last
        # discard: it blinks for up to three steps of 0.4 s when the draw
        # before it laid a discard. The meld shows whole once they are over.
        picture = tile_picture(self.pos[previous], self.plan.other_kong_tile)
        meld = self.wait(lambda: self.shown_tiles(picture, 4), 5, "the kong's four tiles shown")
        # The fourth tile stands over the middle one, higher.
        self.assertTrue(any(a["x"] == b["x"] and a["y"] < b["y"] for a in meld for b in meld), meld)

        before = {c["name"]: (c["x"], c["y"]) for c in dump if c["name"].startswith("MJ_Image(")}
        self.assertEqual(self.script.steps[kong + 1][3], layouts.CMD_DRAW)
        after = self.state_after(kong + 1)
        moved = [image_index(c) for c in after if c["name"] in before and (c["x"], c["y"]) != before[c["name"]]]
        head = wall_head(self.pos[self.plan.dealer], self.plan.dice)
        # Every draw before the kong came from the head: the deal's steps and the single draws.
        taken = 4 * layouts.DEAL_TILES + sum(1 for s in self.script.steps[:kong] if isinstance(s, bytes)
                                       and s[3] == layouts.CMD_DRAW)
        self.assertNotIn((head + taken) % 136, moved)
        self.assertTrue({(head - k) % 136 for k in range(1, 5)} & set(moved), moved)


if __name__ == "__main__":
    unittest.main()
