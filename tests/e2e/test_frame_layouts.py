"""The server's frames carry each field at its byte offsets."""
import unittest

import frame_layouts as layouts
from game_server import FRAME_SIZE
from tile_notation import tile, tiles


class HeaderFields(unittest.TestCase):
    def test_each_command_at_its_offsets(self):
        bam5, dot5, dot4 = tiles("5b 5d 4d")
        cases = [
            # frame, command, seat byte, tag byte, values, {offset: bytes}
            (layouts.seat_player(4, "bob"), 3, 4, 0, (0, 0, 0, 0), {16: b"bob\0"}),
            (layouts.player_ready("bob"), 23, 0, 0, (0, 0, 0, 1), {16: b"bob\0"}),
            (layouts.hand_start(8, (1, 2, 3, 4), doubling=1), 4, 8, 0, (1, 2, 3, 4), {16: b"\x01"}),
            (layouts.deal([bam5, dot4]), 1, 0, 0, (0, 12, 0, 0), {16: b"\x05\x02\x04\x08\0"}),
            (layouts.wild_tiles(dot5, dot4, streak=2, rule=3, pi2=bam5), 14, 0, 0, (0, 2, dot5, dot4),
             {16: b"\x03", 22: bytes([bam5])}),
            (layouts.draw(2, bam5), 5, 2, 0, (0, 0, 0, bam5), {}),
            (layouts.prompt(1, tag=9, actions=0x81, false_win=1, countdown=12), 6, 1, 9, (0x81, 1, 0, 0),
             {100: b"\x0c"}),
            (layouts.claim(8, 8, (bam5, bam5, bam5)), 7, 8, 0, (8, bam5, bam5, bam5), {}),
            (layouts.discard(4, dot4), 2, 4, 0, (0, 0, 0, dot4), {}),
            (layouts.countdown_animation(), 13, 0, 0, (2, 0, 0, 0), {}),
            (layouts.next_hand(2, 0x01020304), 16, 2, 0, (0, 0, 0, 2), {268: b"\x04\x03\x02\x01"}),
            (layouts.next_hand(1, -2), 16, 1, 0, (0, 0, 0, 2), {268: b"\xfe\xff\xff\xff"}),
            (layouts.match_list_location("ab12", b"http://h/m2.xml", side=2, room_base=300), 80, 0, 0, (0, 0, 0, 0),
             {16: b"ab12\0", 48: b"http://h/m2.xml\0\0\x02\0\x2c\x01\0\0"}),
            (layouts.match_signup_reply(0x0102, 0x11223344, True, "好", entrants=7, jade_base=3), 72, 0, 0,
             (0, 0, 0, 0), {16: b"\x02\x01\0\0\x44\x33\x22\x11\x01\x07\0\x03\0\0\0" + "好".encode("gbk") + b"\0"}),
            (layouts.match_cancel_reply(9, False, "no"), 73, 0, 0, (0, 0, 0, 0),
             {16: b"\x09\0\0\0\0\0\0\0\x02no\0"}),
            (layouts.match_registrations([(9, 0x100, 2), (10, 5, 0)]), 74, 0, 0, (0, 0, 0, 0),
             {16: b"\x02\x09\0\0\0\0\x01\0\0\x02\x0a\0\0\0\x05\0\0\0\0\0"}),
            (layouts.match_schedule([(9, layouts.NO_RUN, 5400, 300)]), 82, 0, 0, (0, 0, 0, 0),
             {16: b"\x01\x09\0\0\0\xff\xff\xff\xff\x18\x15\0\0\x2c\x01\0"}),
            (layouts.match_next_run(9, 60, 1800), 83, 0, 0, (0, 0, 0, 0),
             {16: b"\x09\0\0\0\x3c\0\0\0\x08\x07\0\0\0"}),
        ]
        for frame, cmd, seat, tag, vals, payload in cases:
            with self.subTest(cmd=cmd):
                self.assertEqual(len(frame), FRAME_SIZE)
                self.assertEqual(frame[2:4], bytes([0, cmd]))
                self.assertEqual((frame[6], frame[7]), (seat, tag))
                self.assertEqual(layouts.frame_values(frame), vals)
                for offset, data in payload.items():
                    self.assertEqual(frame[offset:offset + len(data)], data, f"byte {offset}")

    def test_echo_tag_in_bytes_260_261(self):
        frame = layouts.discard(1, tile("E"), echo=(7, 9))
        self.assertEqual(frame[260:262], b"\x07\x09")

    def test_deal_refuses_more_than_twelve_tiles(self):
        with self.assertRaises(ValueError):
            layouts.deal(tiles("E") * 13)


class PlayerRecordLayout(unittest.TestCase):
    def test_fields_at_their_offsets_little_endian(self):
        record = layouts.PlayerRecord(
            account="a" * 20, username="a" + "张" * 20, avatar="w10", sex=0, location="北京", score=1,
            member=6, ucoin=10000, spare1=2, levelname="新手", spare2=3, spare3=4, roominfo=0x030000,
            logins=257, drops=5, wins=0xFFFFFFFF, losses=7, title="雀友", ready=1, vip=3,
            voice_group="27", voice_set="10", uid=(1 << 64) - 1, wealth_mult=-2, dice_doubling=1,
            coins_capped=1, props_off=0)
        frame = layouts.player_info(layouts.OWN_RECORD, record)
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


if __name__ == "__main__":
    unittest.main()
