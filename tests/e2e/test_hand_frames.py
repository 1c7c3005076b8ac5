"""The hand script's frames carry each field at its byte offsets."""
import unittest

import hand_frames as h
from game_server import FRAME_SIZE
from tile_notation import tile, tiles


def word(frame, i):
    return int.from_bytes(frame[8 + 2 * i:10 + 2 * i], "big")


def values(frame):
    return tuple(word(frame, i) for i in range(4))


class HeaderFields(unittest.TestCase):
    def test_each_command_at_its_offsets(self):
        bam5, dot5, dot4 = tiles("5b 5d 4d")
        cases = [
            # frame, command, seat byte, tag byte, values, {offset: bytes}
            (h.seat_player(4, "bob"), 3, 4, 0, (0, 0, 0, 0), {16: b"bob\0"}),
            (h.player_ready("bob"), 23, 0, 0, (0, 0, 0, 1), {16: b"bob\0"}),
            (h.hand_start(8, (1, 2, 3, 4), doubling=1), 4, 8, 0, (1, 2, 3, 4), {16: b"\x01"}),
            (h.deal([bam5, dot4]), 1, 0, 0, (0, 12, 0, 0), {16: b"\x05\x02\x04\x08\0"}),
            (h.wild_tiles(dot5, dot4, streak=2, rule=3, pi2=bam5), 14, 0, 0, (0, 2, dot5, dot4),
             {16: b"\x03", 22: bytes([bam5])}),
            (h.draw(2, bam5), 5, 2, 0, (0, 0, 0, bam5), {}),
            (h.prompt(1, tag=9, actions=0x81, false_win=1, countdown=12), 6, 1, 9, (0x81, 1, 0, 0),
             {100: b"\x0c"}),
            (h.claim(8, 8, (bam5, bam5, bam5)), 7, 8, 0, (8, bam5, bam5, bam5), {}),
            (h.discard(4, dot4), 2, 4, 0, (0, 0, 0, dot4), {}),
            (h.countdown_animation(), 13, 0, 0, (2, 0, 0, 0), {}),
            (h.next_hand(2, 0x01020304), 16, 2, 0, (0, 0, 0, 2), {268: b"\x04\x03\x02\x01"}),
            (h.next_hand(1, -2), 16, 1, 0, (0, 0, 0, 2), {268: b"\xfe\xff\xff\xff"}),
        ]
        for frame, cmd, seat, tag, vals, payload in cases:
            with self.subTest(cmd=cmd):
                self.assertEqual(len(frame), FRAME_SIZE)
                self.assertEqual(frame[2:4], bytes([0, cmd]))
                self.assertEqual((frame[6], frame[7]), (seat, tag))
                self.assertEqual(values(frame), vals)
                for offset, data in payload.items():
                    self.assertEqual(frame[offset:offset + len(data)], data, f"byte {offset}")

    def test_echo_tag_in_bytes_260_261(self):
        frame = h.discard(1, tile("E"), echo=(7, 9))
        self.assertEqual(frame[260:262], b"\x07\x09")

    def test_deal_refuses_more_than_twelve_tiles(self):
        with self.assertRaises(ValueError):
            h.deal(tiles("E") * 13)


class PlayerRecordLayout(unittest.TestCase):
    def test_fields_at_their_offsets_little_endian(self):
        record = h.PlayerRecord(
            account="a" * 20, username="a" + "张" * 20, avatar="w10", sex=0, location="北京", score=1,
            member=6, ucoin=10000, spare1=2, levelname="新手", spare2=3, spare3=4, roominfo=0x030000,
            logins=257, drops=5, wins=0xFFFFFFFF, losses=7, title="雀友", ready=1, vip=3,
            voice_group="27", voice_set="10", uid=(1 << 64) - 1, wealth_mult=-2, dice_doubling=1,
            coins_capped=1, props_off=0)
        frame = h.player_info(h.OWN_RECORD, record)
        self.assertEqual(frame[3], 20)
        self.assertEqual(frame[6], 15)
        expected = {
            16: b"a" + "张".encode("gbk") * 15 + b"\0",  # cut before a split character
            48: b"w10\0", 64: b"\0", 72: "北京".encode("gbk") + b"\0",
            80: (1).to_bytes(8, "little"), 88: (6).to_bytes(8, "little"),
            96: bytes([0x10, 0x27, 0, 0, 0, 0, 0, 0]), 104: (2).to_bytes(8, "little"),
            112: "新手".encode("gbk") + b"\0", 128: (3).to_bytes(8, "little"), 136: (4).to_bytes(8, "little"),
            144: bytes([0, 0, 3, 0, 0, 0, 0, 0]), 152: b"\x01\x01\0\0", 156: b"\x05\0\0\0",
            160: b"\xff\xff\xff\xff", 164: b"\x07\0\0\0", 168: b"a" * 16, 184: "雀友".encode("gbk") + b"\0",
            208: b"\x01\x03", 210: b"27\0", 218: b"10\0", 226: b"\xff" * 8,
            234: b"\xfe\xff\xff\xff", 238: b"\x01", 240: b"\x01", 255: b"\0",
        }
        for offset, data in expected.items():
            with self.subTest(offset=offset):
                self.assertEqual(frame[offset:offset + len(data)], data)


class Script(unittest.TestCase):
    def test_hand_order_from_seating_to_the_last_discard(self):
        plan = h.HandPlan(local=2, dealer=0, turns=4)
        steps = h.hand_script(plan, echo=(3, 4))
        frames = [s for s in steps if not isinstance(s, h.LocalTurn)]
        self.assertEqual([f[3] if isinstance(f, bytes) else "local" for f in steps],
                         [20] * 3 + [3] * 4 + [20] * 4 + [23] * 3 + [16, 4, 1] + [5] * 5 + [14]
                         + [6, 2, 5, 6, 2, 5, 6, "local", 5, 6, 2])
        self.assertTrue(all(f[260:262] == b"\x03\x04" for f in frames))
        # The others arrive without a seat; once seated, the own record comes
        # first, then the others by seat bit; the others get ready.
        self.assertEqual([f[6] for f in frames[:3]], [h.NO_SEAT] * 3)
        self.assertEqual([f[6] for f in frames[7:11]], [15, 1, 2, 8])
        self.assertEqual([f[16:22].rstrip(b"\0") for f in frames[11:14]], [b"alice", b"south2", b"north4"])
        # The next hand names the dealer and carries the user id.
        self.assertEqual((frames[14][6], int.from_bytes(frames[14][268:272], "little")), (1, plan.user_id))

    def test_deal_gives_thirteen_tiles_a_seat_and_the_dealer_fourteen(self):
        for local, dealer in ((0, 0), (0, 1), (3, 1)):
            with self.subTest(local=local, dealer=dealer):
                plan = h.HandPlan(local=local, dealer=dealer)
                steps = h.hand_script(plan)
                start = next(i for i, f in enumerate(steps) if f[3] == h.CMD_HAND_START)
                deal, singles = steps[start + 1], steps[start + 2:start + 7]
                self.assertEqual(values(deal)[1], 12)
                pairs = deal[16:40]
                self.assertEqual([pairs[2 * k] + 16 * pairs[2 * k + 1] for k in range(12)],
                                 list(plan.local_hand[:12]))
                # Single draws from the dealer round the table, the dealer's
                # fourteenth last; only the local seat's tiles are told.
                order = [(dealer + k) % 4 for k in range(4)] + [dealer]
                self.assertEqual([f[6] for f in singles], [h.seat_bit(i) for i in order])
                told = [values(f)[3] for f in singles]
                expected = [plan.local_hand[12] if i == local else 0 for i in order[:4]]
                expected.append(plan.draws[0] if dealer == local else 0)
                self.assertEqual(told, expected)
                self.assertEqual(steps[start + 7][3], h.CMD_WILD_TILE)

    def test_turns_run_from_the_dealer_and_wait_for_the_local_discard(self):
        plan = h.HandPlan(local=0, dealer=1)
        steps = h.hand_script(plan)
        play = steps[steps.index(next(f for f in steps if f[3] == h.CMD_WILD_TILE)) + 1:]
        prompts = [f for f in play if isinstance(f, bytes) and f[3] == h.CMD_PROMPT]
        self.assertEqual([f[6] for f in prompts], [2, 4, 8, 1] * 2)
        self.assertEqual([f[7] for f in prompts], list(range(1, 9)))
        self.assertEqual([f[100] for f in prompts], [plan.countdown] * 8)
        # The dealer's first turn has no draw: he holds fourteen already.
        self.assertEqual(play[0][3], h.CMD_PROMPT)
        turns = [s for s in play if isinstance(s, h.LocalTurn)]
        self.assertEqual([(t.seat, t.tag, t.tile) for t in turns], [(1, 4, plan.draws[0]), (1, 8, plan.draws[1])])
        # The hand ends on the last discard, the local player's.
        self.assertIsInstance(play[-1], h.LocalTurn)

    def test_recorded_hand_plays_the_drawn_tile_for_the_local_player(self):
        plan = h.HandPlan()
        frames = h.server_frames(plan)
        self.assertTrue(all(isinstance(f, bytes) for f in frames))
        self.assertEqual(frames[-1][3], h.CMD_DISCARD)
        self.assertEqual((frames[-1][6], values(frames[-1])[3]), (1, plan.draws[1]))


if __name__ == "__main__":
    unittest.main()
