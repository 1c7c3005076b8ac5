"""The tile notation of the hand scripts names every tile code once."""
import unittest

from tile_notation import tile, tile_name, tile_names, tiles

# The 34 tiles by their codes, written out as the client's tile coding
# states them.
CODES = [0x10 + f for f in range(1, 8)] + [bit + f for bit in (0x20, 0x40, 0x80) for f in range(1, 10)]


class TileNotationTest(unittest.TestCase):
    def test_every_tile_code_round_trips_through_its_name(self):
        names = {tile_name(code) for code in CODES}
        self.assertEqual(len(names), 34)
        for code in CODES:
            self.assertEqual(tile(tile_name(code)), code, hex(code))
        for code in (0, 0x10, 0x18, 0x20, 0x2A, 0x31, 0x91):
            self.assertEqual(tile_name(code), hex(code))

    def test_names_a_player_reads(self):
        self.assertEqual(tiles("1b 2b  3b E Rd"), (0x21, 0x22, 0x23, 0x11, 0x15))
        self.assertEqual(tiles("9c 5d N Wd"), (0x49, 0x85, 0x14, 0x17))
        self.assertEqual(tile_names((0x13, 0x16, 0x87)), "W Gd 7d")
        for wrong in ("0b", "1x", "10b", "R", "e", "1b,2b", ""):
            with self.assertRaises(ValueError, msg=wrong):
                tile(wrong)


if __name__ == "__main__":
    unittest.main()
