"""The end of a hand against the real client: another seat wins on a
discard, the server reveals the three other seats' concealed tiles, and the
client lays every hand open where it lies. The client cannot be clicked from
here: turning the revealed wall tiles over is checked by the widget tests."""
import unittest

import frame_layouts as layouts
import hand_scripts as h
from hand_table import ECHO, OWN_HAND_VIEW, TILE_PICTURES, HandTestCase, back_picture, screen_pos, tile_picture
from tile_notation import tiles

# Design sizes of the open hands by screen position.
REVEAL_SIZES = {1: (45, 35), 2: (36, 39), 3: (45, 35)}
# The opposite seat's standing backs are this wide on the large layout.
OPPOSITE_BACK_W = 36
SEATS = (1, 2, 4, 8)


def opened(codes, wild):
    """A seat's tiles as the open hand shows them: all but the last sorted,
    wild tiles first, then dots, characters, bamboo, honours, faces rising;
    the last revealed at the end."""
    head = sorted(codes[:-1], key=lambda c: (c != wild, -(c >> 4), c & 15))
    return head + [codes[-1]]


def slot_order(position, controls):
    """A side seat's hand images from its first slot on: down the left side,
    leftwards along the top, up the right side."""
    if position == 1:
        return sorted(controls, key=lambda c: c["y"])
    if position == 2:
        return sorted(controls, key=lambda c: -c["x"])
    return sorted(controls, key=lambda c: -c["y"])


def tile_images(dump):
    return {c["name"]: c for c in dump if c["name"].startswith("MJ_Image(")}


class RevealFrames(unittest.TestCase):
    def test_a_frame_carries_the_tiles_from_value_3_down_and_the_wall_tiles(self):
        frame = layouts.reveal_tiles(4, (0x11, 0x22, 0x33), (0x41, 0, 0x43, 0, 0))
        self.assertEqual((frame[3], frame[6]), (layouts.CMD_REVEAL_TILES, 4))
        self.assertEqual(frame[8:21], bytes([0, 0, 0, 0x33, 0, 0x22, 0, 0x11, 0x41, 0, 0x43, 0, 0]))

    def test_the_script_reveals_four_a_frame_and_names_the_wall_tiles_once(self):
        steps = h.reveal_script(1, 0x23, {2: list(range(0x11, 0x1E)), 3: [0x21, 0x22]}, (1, 2, 3, 4, 5))
        self.assertEqual((steps[0][3], steps[0][6], steps[0][9]), (layouts.CMD_ACTION, 2, layouts.ACT_HU))
        self.assertEqual([(f[6], f[16:21]) for f in steps[1:]],
                         [(4, bytes([1, 2, 3, 4, 5]))] + [(4, bytes(5))] * 3 + [(8, bytes(5))])
        self.assertEqual([f[15] for f in steps[1:]], [0x11, 0x15, 0x19, 0x1D, 0x21])


class RevealTest(HandTestCase):
    def setUp(self):
        super().setUp()
        # Seven turns: the last discard is seat 3's, and seat 1 wins on it.
        plan = h.HandPlan(countdown=3, turns=7)
        steps = h.hand_script(plan, ECHO)
        self.won_tile = steps[-1][15]
        self.winner = 1
        self.discarder = SEATS.index(steps[-1][6])
        self.hands = {
            1: tiles("Wd 5d 1c W 2d 7b 5c 5d E 9d 4b 3c Gd"),
            2: tiles("E 2b 8d 7c N 1b 6d 2c 9b Wd 3d 5b 8c"),
            3: tiles("4c S 7d 3b 5d Rd 6c 8b 1d 9c 6b 4d Gd"),
        }
        self.win_step = len(steps)
        steps += h.reveal_script(self.winner, self.won_tile, self.hands, tiles("E S W N Rd"), ECHO)
        self.start_hand(plan, steps, turn_timeout=1.0)
        self.pos = {seat: screen_pos(plan.local, seat) for seat in range(4)}

    def test_every_hand_is_laid_open_where_it_lies(self):
        before = self.state_after(self.win_step)
        # Each other seat's standing backs, the own hand's upright faces and
        # the winning discard, which lies face up in its discarder's view.
        backs = {p: [c for c in before if c["name"].startswith("MJ_Image(") and c["visible"]
                     and c["picture"] == back_picture(p)] for p in (1, 2, 3)}
        own = [c for c in before if c["name"].startswith("MJ_Image(") and c["visible"]
               and TILE_PICTURES + 36 * OWN_HAND_VIEW <= c["picture"] < TILE_PICTURES + 36 * (OWN_HAND_VIEW + 1)]
        discard = [c for c in before if c["name"].startswith("MJ_Image(")
                   and c["picture"] == tile_picture(self.pos[self.discarder], self.won_tile)]
        self.assertEqual([len(backs[p]) for p in (1, 2, 3)], [13] * 3, self.state())
        self.assertEqual(len(own), 13)
        self.assertEqual(len(discard), 1)
        scale = 1.0 if backs[2][0]["w"] == OPPOSITE_BACK_W else 800 / 1024

        after = tile_images(self.state_after())
        self.assertTrue(self.client.running(), self.state())
        self.assertEqual(self.unknown_lines(), [], self.state())
        for seat, codes in self.hands.items():
            p = self.pos[seat]
            with self.subTest(position=p):
                w, h_ = (round(v * scale) for v in REVEAL_SIZES[p])
                now = [after[c["name"]] for c in slot_order(p, backs[p])]
                self.assertEqual([c["picture"] for c in now],
                                 [tile_picture(p, code) for code in opened(codes, self.plan.wild)])
                self.assertEqual([(c["x"], c["y"], c["w"], c["h"], c["visible"]) for c in now],
                                 [(c["x"], c["y"], w, h_, True) for c in slot_order(p, backs[p])])
        with self.subTest("own hand"):
            for c in own:
                face = c["picture"] - 36 * OWN_HAND_VIEW
                now = after[c["name"]]
                self.assertEqual((now["picture"], now["x"], now["y"], now["w"], now["h"]),
                                 (face, c["x"], c["y"], c["w"], c["h"]))
        with self.subTest("winning discard"):
            p = self.pos[self.winner]
            w, h_ = (round(v * scale) for v in REVEAL_SIZES[p])
            last = after[slot_order(p, backs[p])[-1]["name"]]
            shown = after[discard[0]["name"]]
            self.assertEqual((shown["picture"], shown["w"], shown["h"]), (tile_picture(p, self.won_tile), w, h_))
            # Past the right seat's last tile, under it.
            self.assertAlmostEqual(shown["x"], last["x"] - 5 * scale, delta=1)
            self.assertAlmostEqual(shown["y"], last["y"] - h_ + 13 * scale, delta=1)


if __name__ == "__main__":
    unittest.main()
