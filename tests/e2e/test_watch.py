"""A watched table: the client, started with the watch line, is seated
around the watched player from the server's four player frames, rebuilds
the running hand from the snapshot, then follows the play: a draw, a
discard, a pung of it, a discard, a kong of that and its replacement from
the tail.

The play's displays, their pauses and the snapshot's pi tile and discards
come from the watched-table displays: those checks are marked."""
import time
import unittest

import frame_layouts as layouts
import hand_scripts as h
from fake_hall import GAME_CONNECTED, POSTED
from game_server import HandScript, LoginReply
from hand_table import ECHO, OWN_HAND_VIEW, HandTestCase, back_picture, screen_pos, tile_picture
from harness import hall_line
from tile_notation import tile

NEEDS_DISPLAYS = "needs the watched displays"
WALL = 136
SIDE = 34
HEADER, SNAPSHOTS = 0, 5  # steps: the header, four players, four seat snapshots from step 5
DEALER_WINDS = "北西南东"


def image_index(control):
    return int(control["name"][len("MJ_Image("):-1])


def shown_images(dump):
    return {image_index(c): c for c in dump if c["name"].startswith("MJ_Image(") and c["visible"]}


def watch_head(plan):
    """Where the seating puts the head: from the dealer's screen position
    and the header's two values."""
    dealer = screen_pos(plan.watched, plan.dealer)
    d0, d1 = plan.values
    return ((dealer + 13 - d0) % 4 * 17 + d0 + d1) * 2 % WALL


class WatchTest(HandTestCase):
    def setUp(self):
        super().setUp()
        self.plan = h.WatchPlan()
        self.start_server(LoginReply(echo=ECHO))
        self.start_hall()
        line = hall_line(user="watcher", port=self.server.port) + str(self.plan.uids[self.plan.watched])
        self.start_client([line])
        self.wait(lambda: self.hall.first(POSTED, GAME_CONNECTED), 30, "the hall to hear 771 (logged in)")
        self.script = HandScript(self.server, h.watch_snapshot_script(self.plan, ECHO))
        self.pos = [screen_pos(self.plan.watched, seat) for seat in range(4)]
        self.head = watch_head(self.plan)
        self.laid = sum(len(t) for t in self.plan.open_tiles) + sum(len(t) for t in self.plan.concealed)

    def snapshot(self):
        return self.state_after(SNAPSHOTS + 3)

    def shown_at(self, dump, view, code):
        return [c for c in shown_images(dump).values() if c["picture"] == tile_picture(view, code)]

    def handled_in(self, step):
        """Seconds from sending the frames up to `step` until the client has
        handled them all (a blocking pause holds every later frame back)."""
        start = time.monotonic()
        self.state_after(step)
        return time.monotonic() - start

    def test_players_sit_around_the_watched_player(self):
        dump = self.snapshot()
        for seat, name in enumerate(self.plan.names):
            self.assertEqual(self.control(dump, "Nid(%d)" % self.pos[seat])["text"], "[雀友] " + name)
        self.assertEqual(self.control(dump, "Zhuang")["text"], DEALER_WINDS[self.plan.dealer])
        self.assertEqual(self.unknown_lines(), [])

    def test_snapshot_lays_every_seat_and_the_rest_of_the_wall(self):
        dump = self.snapshot()
        shown = shown_images(dump)
        plan = self.plan
        for seat in range(4):
            view = self.pos[seat]
            standing = [c for c in shown.values() if c["picture"] == back_picture(view)]
            self.assertEqual(len(standing), len(plan.concealed[seat]), seat)
            melds = [t for t in plan.open_tiles[seat] if t not in (tile("Rd"), plan.wild)]
            for code in set(melds):
                self.assertEqual(len(self.shown_at(dump, view, code)), melds.count(code), (seat, hex(code)))
        red = [c for c in shown.values() if c["picture"] == tile_picture(self.pos[0], tile("Rd"))]
        self.assertEqual(len(red), 1)
        # The kong's fourth tile lies over the middle one.
        kong = self.shown_at(dump, self.pos[2], tile("9b"))
        self.assertTrue(any(a["x"] == b["x"] and a["y"] < b["y"] for a in kong for b in kong), kong)
        # The seats took their images from the head on.
        for k in range(self.laid):
            self.assertIn((self.head + k) % WALL, shown, k)
        # The rest of the wall lies face down from the new head to the tail,
        # with the tile under the tail.
        new_head = (self.head + plan.head_count) % WALL
        tail = (self.head - 2 + plan.tail_mark + 1) % WALL
        rest = list(range(new_head, WALL)) + list(range(0, tail + 2))
        self.assertEqual(len(rest), WALL - plan.head_count - plan.tail_taken)
        for q in rest:
            self.assertIn(q, shown, q)
            self.assertEqual(shown[q]["picture"], back_picture(q // SIDE, lying=True), q)
        wild = self.control(dump, "VR_Image")
        self.assertEqual((wild["visible"], wild["picture"]), (True, tile_picture(OWN_HAND_VIEW, plan.wild)))

    def test_a_player_leaving_ends_the_watch_after_its_message(self):
        self.snapshot()
        left = time.monotonic()
        self.server.send(layouts.player_left(self.plan.names[0], echo=ECHO))
        self.assert_exits(self.client)
        self.assertEqual(self.client.log_events("box")[-1][-1], "有用户退出，旁观结束！")
        # The end asks nothing of the hall's window (the table's coming up
        # minimised it before).
        self.assertEqual(self.hall.sys_commands(after=left), [])

    def test_snapshot_lays_the_pi_tile_and_the_discards_face_down(self):
        dump = self.snapshot()
        shown = shown_images(dump)
        tail = (self.head - 2 + self.plan.tail_mark + 1) % WALL
        pi = (self.head + self.laid) % WALL
        self.assertEqual(shown[pi]["picture"], tile_picture(tail // SIDE, self.plan.pi))
        # Laid by screen position, each with its own lying back.
        image = pi + 1
        seat_at = {position: seat for seat, position in enumerate(self.pos)}
        for position in range(4):
            for _ in range(self.plan.discards[seat_at[position]]):
                self.assertEqual(shown[image % WALL]["picture"], back_picture(position, lying=True), image)
                image += 1

    def test_play_goes_on_with_the_watched_pauses(self):
        new_head = (self.head + self.plan.head_count) % WALL
        before = shown_images(self.snapshot())[new_head]
        after = shown_images(self.state_after(SNAPSHOTS + 4))[new_head]
        self.assertNotEqual((before["x"], before["y"]), (after["x"], after["y"]))
        discard = SNAPSHOTS + 5
        self.assertGreaterEqual(self.handled_in(discard), 1.0)
        self.assertEqual(len(self.shown_at(self.client.inspect(), self.pos[0], self.plan.first_discard)), 1)
        pung = discard + 1
        self.assertGreaterEqual(self.handled_in(pung), 2.0)
        dump = self.client.inspect()
        self.assertEqual(len(self.shown_at(dump, self.pos[3], self.plan.first_discard)), 3)
        sounds = [line[0] for line in self.client.log_events("sound")]
        # Her voice, in the tone of a woman (2): one the client has.
        self.assertRegex(sounds[-1], r"v27400202\.wav$")
        self.assertGreaterEqual(self.handled_in(pung + 1), 1.0)
        kong = pung + 2
        self.assertGreaterEqual(self.handled_in(kong), 2.0)
        self.assertEqual(len(self.shown_at(self.client.inspect(), self.pos[2], self.plan.second_discard)), 4)
        tail = (self.head - 2 + self.plan.tail_mark + 1) % WALL
        before = shown_images(self.client.inspect())[tail]
        after = shown_images(self.state_after(kong + 1))[tail]
        self.assertNotEqual((before["x"], before["y"]), (after["x"], after["y"]))


if __name__ == "__main__":
    unittest.main()
