"""Tiles as a player names them, for hand scripts and their tests: a face and
a suit letter for the suits (1b..9b bamboo, 1c..9c characters, 1d..9d dots),
the winds E S W N and the dragons Rd Gd Wd.

A tile code is the face + 16 x the suit bit (1 honours, 2 bamboo,
4 characters, 8 dots); the honours' faces are 1..4 the winds East to North
and 5..7 the red, green and white dragon.
"""
HONOURS = ("E", "S", "W", "N", "Rd", "Gd", "Wd")
SUIT_BITS = {"b": 2, "c": 4, "d": 8}


def tile(name):
    """The code of one tile: tile("Rd") == 0x15."""
    if name in HONOURS:
        return 0x11 + HONOURS.index(name)
    if len(name) == 2 and name[0] in "123456789" and name[1] in SUIT_BITS:
        return SUIT_BITS[name[1]] * 16 + int(name[0])
    raise ValueError(f"not a tile name: {name!r}")


def tiles(text):
    """The codes of a list of tiles: tiles("1b 2b 3b E Rd")."""
    return tuple(tile(name) for name in text.split())


def tile_name(code):
    """The name of a tile code, or the code in hex when it is no tile."""
    suit, face = code >> 4, code & 15
    if suit == 1 and 1 <= face <= 7:
        return HONOURS[face - 1]
    for letter, bit in SUIT_BITS.items():
        if suit == bit and 1 <= face <= 9:
            return f"{face}{letter}"
    return hex(code)


def tile_names(codes):
    return " ".join(tile_name(code) for code in codes)
