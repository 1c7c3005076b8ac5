"""How the server's frames of a hand are built: each command's 272-byte
frame from its byte layout, in one place. Which frames a hand sends, and in
what order, is for hand_scripts.

Header (build_frame): command in bytes 2-3 and Value(0..3) in bytes 8-15 as
big-endian words (the client keeps their low byte), seat byte 6, prompt tag
byte 7, echo tag 260-261. Payload numbers are little-endian where a layout
says so (the player record).

Seats are seat bits (1, 2, 4, 8 for seat indexes 0..3); a tile is its code,
face (1-9) + 16 x suit bit (1 honours, 2 bamboo, 4 characters, 8 dots).
"""
from dataclasses import dataclass

from game_server import CMD_CHAT, build_frame

CMD_DEAL = 1
CMD_DISCARD = 2
CMD_SEAT_PLAYER = 3
CMD_HAND_START = 4
CMD_DRAW = 5
CMD_PROMPT = 6
CMD_ACTION = 7
CMD_ANIMATION = 13
CMD_WILD_TILE = 14
CMD_CONTINUE = 16
CMD_PLAYER_INFO = 20
CMD_PLAYER_READY = 23

# Claims (Value(0) of command 7, bits of a prompt's Value(0)).
ACT_PASS = 1
ACT_CHI = 4
ACT_PENG = 8
ACT_EXPOSED_KONG = 16
ACT_CONCEALED_KONG = 32
ACT_SINGLE_KONG = 64
ACT_HU = 128
KONGS = ACT_EXPOSED_KONG | ACT_CONCEALED_KONG | ACT_SINGLE_KONG
# The flag of a tile word in the client's claim frames.
TILE_FLAG_CLAIM = 0x2000

OWN_RECORD = 15  # byte 6 of command 20: the local player's own record
NO_SEAT = 0      # byte 6 of command 20: a player who arrived and has no seat yet
DEAL_TILES = 12  # tiles a deal frame carries: three steps of four for every seat
RULE_PI = 3      # byte 16 of command 14
CONT_NEXT_HAND = 2  # Value(3) of command 16
HIDDEN = 0       # the tile of another seat's draw: the server does not tell it


def seat_bit(index):
    return 1 << index


def _text(value, size):
    """A text field: GBK bytes cut to the field (never inside a character);
    the frame's zero bytes fill the rest."""
    if not isinstance(value, str):
        return bytes(value)[:size]
    data = b""
    for char in value:
        encoded = char.encode("gbk")
        if len(data) + len(encoded) > size:
            break
        data += encoded
    return data


def _u(value, size):
    return (value % (1 << (8 * size))).to_bytes(size, "little")


def _name_payload(name):
    return {16: _text(name, 16)}


# --- seating ---------------------------------------------------------------

def seat_player(seat, name, echo=(0, 0)):
    """Command 3: seat bit in byte 6, account name in bytes 16-31."""
    return build_frame(CMD_SEAT_PLAYER, seat=seat, payload=_name_payload(name), echo=echo)


def player_ready(name, ready=1, echo=(0, 0)):
    """Command 23: Value(3) 1 = ready, account name in bytes 16-31."""
    return build_frame(CMD_PLAYER_READY, values=(0, 0, 0, ready), payload=_name_payload(name), echo=echo)


@dataclass
class PlayerRecord:
    """The player record of command 20 (bytes 16-233) and the table's rules
    that ride in the same frame."""
    account: str
    username: str = ""
    avatar: str = "m1"
    sex: int = 1
    location: str = ""
    score: int = 0
    member: int = 0
    ucoin: int = 0
    spare1: int = 0
    levelname: str = ""
    spare2: int = 0
    spare3: int = 0
    roominfo: int = 0
    logins: int = 0
    drops: int = 0
    wins: int = 0
    losses: int = 0
    title: str = ""
    ready: int = 0           # byte 208
    vip: int = 0             # byte 209
    voice_group: str = ""
    voice_set: str = ""
    uid: int = 0
    wealth_mult: int = 0     # bytes 234-237, signed 32-bit
    dice_doubling: int = 0   # byte 238
    coins_capped: int = 0    # byte 240
    props_off: int = 1       # byte 255: 0 lets the props plug-in run

    # (offset, size, field, kind): kind "text" or "num"
    LAYOUT = (
        (16, 32, "username", "text"), (48, 16, "avatar", "text"), (64, 1, "sex", "num"),
        (72, 8, "location", "text"), (80, 8, "score", "num"), (88, 8, "member", "num"),
        (96, 8, "ucoin", "num"), (104, 8, "spare1", "num"), (112, 16, "levelname", "text"),
        (128, 8, "spare2", "num"), (136, 8, "spare3", "num"), (144, 8, "roominfo", "num"),
        (152, 4, "logins", "num"), (156, 4, "drops", "num"), (160, 4, "wins", "num"),
        (164, 4, "losses", "num"), (168, 16, "account", "text"), (184, 24, "title", "text"),
        (208, 1, "ready", "num"), (209, 1, "vip", "num"), (210, 8, "voice_group", "text"),
        (218, 8, "voice_set", "text"), (226, 8, "uid", "num"), (234, 4, "wealth_mult", "num"),
        (238, 1, "dice_doubling", "num"), (240, 1, "coins_capped", "num"), (255, 1, "props_off", "num"),
    )

    def payload(self):
        out = {}
        for offset, size, name, kind in self.LAYOUT:
            value = getattr(self, name)
            out[offset] = _text(value, size) if kind == "text" else _u(value, size)
        return out


def player_info(seat, record, echo=(0, 0)):
    """Command 20: byte 6 names whom it describes (OWN_RECORD, a seat bit,
    or 0 for a player without a seat)."""
    return build_frame(CMD_PLAYER_INFO, seat=seat, payload=record.payload(), echo=echo)


# --- the hand --------------------------------------------------------------

def hand_start(dealer, dice, doubling=0, echo=(0, 0)):
    """Command 4: dealer's seat bit, dice in Value(0..3), byte 16 doubling."""
    return build_frame(CMD_HAND_START, seat=dealer, values=tuple(dice), payload={16: bytes([doubling])}, echo=echo)


def deal(tiles, count=DEAL_TILES, echo=(0, 0)):
    """Command 1: Value(1) tiles per seat, dealt in steps of four (twelve at
    most: the rest of the deal comes as single draws); the local player's
    tiles as (face, suit bit) byte pairs from byte 16."""
    if len(tiles) > DEAL_TILES:
        raise ValueError("a deal frame carries at most twelve tiles")
    pairs = bytearray()
    for code in tiles:
        pairs += bytes([code & 15, code >> 4])
    return build_frame(CMD_DEAL, values=(0, count, 0, 0), payload={16: bytes(pairs)}, echo=echo)


def wild_tiles(wild, pi, streak=0, rule=2, pi2=0, echo=(0, 0)):
    """Command 14: Value(1) consecutive-wild count, Value(2) wild tile,
    Value(3) pi tile, byte 16 rule (3 the pi rule), byte 22 second pi."""
    return build_frame(CMD_WILD_TILE, values=(0, streak, wild, pi), payload={16: bytes([rule]), 22: bytes([pi2])},
                       echo=echo)


def countdown_animation(start=2, echo=(0, 0)):
    """Command 13: Value(0) 2 starts the countdown animation."""
    return build_frame(CMD_ANIMATION, values=(start, 0, 0, 0), echo=echo)


def next_hand(dealer, user_id, echo=(0, 0)):
    """Command 16 of the next-hand kind: Value(3) 2, the dealer's seat bit in
    byte 6, the local player's user id in bytes 268-271 (signed 32-bit,
    little-endian)."""
    return build_frame(CMD_CONTINUE, seat=dealer, values=(0, 0, 0, CONT_NEXT_HAND),
                       payload={268: _u(user_id, 4)}, echo=echo)


def draw(seat, drawn, echo=(0, 0)):
    """Command 5: the drawer's seat bit; the drawn tile in Value(3)."""
    return build_frame(CMD_DRAW, seat=seat, values=(0, 0, 0, drawn), echo=echo)


def prompt(seat, tag, actions=0, false_win=0, countdown=15, echo=(0, 0)):
    """Command 6: seat to act, prompt tag in byte 7, allowed actions in
    Value(0), false-win bit in Value(1), countdown seconds in byte 100."""
    return build_frame(CMD_PROMPT, seat=seat, tag=tag, values=(actions, false_win, 0, 0),
                       payload={100: bytes([countdown])}, echo=echo)


def claim(seat, action, tiles, echo=(0, 0)):
    """Command 7: the claiming seat, its claim in Value(0), three tiles in
    Value(1..3)."""
    return build_frame(CMD_ACTION, seat=seat, values=(action, *tiles), echo=echo)


def client_claim(seat, tag, action, tiles=(0, 0, 0), echo=(0, 0)):
    """The client's answer to a prompt (command 7): its seat, the prompt tag
    in byte 7, the claim in Value(0) (1 a pass) and the tiles as tile words,
    (tile & 0xFFF) | 0x2000, or 0 where the claim names no tile."""
    words = tuple((t & 0xFFF) | TILE_FLAG_CLAIM if t else 0 for t in tiles)
    return build_frame(CMD_ACTION, seat=seat, tag=tag, values=(action, *words), echo=echo)


def frame_values(frame):
    """Value(0..3) of a frame, as the big-endian words they are sent in."""
    return tuple(int.from_bytes(frame[8 + 2 * i:10 + 2 * i], "big") for i in range(4))


def claimed_tiles(frame):
    """The tiles of a client's claim frame: the low byte of each tile word."""
    return tuple(frame[11 + 2 * i] for i in range(3))


def discard(seat, discarded, echo=(0, 0)):
    """Command 2: the discarding seat; the tile in Value(3)."""
    return build_frame(CMD_DISCARD, seat=seat, values=(0, 0, 0, discarded), echo=echo)


# --- the end-of-hand reveal --------------------------------------------------

CMD_REVEAL_TILES = 15
TAIL_TILES = 5  # wall tiles a reveal frame names (bytes 16-20)


def reveal_tiles(seat, tiles, tail=(0,) * TAIL_TILES, echo=(0, 0)):
    """Command 15: the revealed seat's bit; up to four of its concealed
    tiles, the first revealed in Value(3), then Value(2) and on (0 where
    none); bytes 16-20 five wall tiles, 0 for none (the client keeps them
    from the hand's first frame: the tail, the next tail position, then the
    head and the positions after it)."""
    if len(tiles) > 4 or len(tail) != TAIL_TILES:
        raise ValueError("a reveal frame carries four tiles and five wall tiles")
    values = tuple(tiles[3 - i] if 3 - i < len(tiles) else 0 for i in range(4))
    return build_frame(CMD_REVEAL_TILES, seat=seat, values=values, payload={16: bytes(tail)}, echo=echo)


CMD_SCORE_DETAIL = 17


def score_detail(seat, score=0, fields=None, bars=5, currency=1, text="", show_text=True, echo=(0, 0)):
    """Command 17: one seat's result of a won hand. `fields` maps field
    numbers 2..40 to their bytes; the hand score goes to fields 13..21
    (magnitude little-endian, 2 in field 21 for a negative score); the
    result text (GBK) to bytes 235 on."""
    record = bytearray(39)
    for k, value in (fields or {}).items():
        record[k - 2] = value
    record[11:19] = abs(score).to_bytes(8, "little")
    record[19] = 2 if score < 0 else 1
    return build_frame(CMD_SCORE_DETAIL, seat=seat, values=(0, bars, 0 if show_text else 1, currency),
                       payload={16: bytes(record), 235: text.encode("gbk")[:20]}, echo=echo)


# --- the end of a hand and the table's break-up ------------------------------

CMD_SETTLE = 9
CMD_PLAYER_LEFT = 21
CMD_RECONNECT_STATE = 29
CONT_ASK = 0           # Value(3) of command 16: the hand is over, go on?
CONT_PLAYERS_LEFT = 1  # players left: the table breaks up
CONT_COINS_LOW = 3     # any kind but 0 to 2: players lack coins
CONT_READY = 1         # Value(3) of the client's ready frame (command 16)
ALL_SEATS = 15


def settle(seat, amount=0, fan=0, kind=1, echo=(0, 0)):
    """Command 9: the settled seat's bit; Value(1) 1 keeps the amount's sign,
    Value(3) the fan as a signed byte; bytes 16-23 the amount (64-bit
    little-endian two's complement), byte 30 the kind."""
    return build_frame(CMD_SETTLE, seat=seat, values=(0, 1, 0, fan & 255),
                       payload={16: _u(amount, 8), 30: bytes([kind])}, echo=echo)


def hand_end_question(shuffle_due=0, shuffle_now=0, wealth=0, echo=(0, 0)):
    """Command 16 asking whether to go on: Value(1) 1 a seat shuffle is due,
    Value(2) 1 show it now, bytes 16-19 the wealth multiplier."""
    return build_frame(CMD_CONTINUE, values=(0, shuffle_due, shuffle_now, CONT_ASK),
                       payload={16: _u(wealth, 4)}, echo=echo)


def players_left(staying, echo=(0, 0)):
    """Command 16: players left; byte 6 the seat bits still at the table."""
    return build_frame(CMD_CONTINUE, seat=staying, values=(0, 0, 0, CONT_PLAYERS_LEFT), echo=echo)


def coins_low(enough, advice=0, echo=(0, 0)):
    """Command 16: players lack coins; byte 6 the seat bits with enough,
    Value(1) the seat bits advised to change rooms."""
    return build_frame(CMD_CONTINUE, seat=enough, values=(0, advice, 0, CONT_COINS_LOW), echo=echo)


def player_left(name, short_countdown=False, echo=(0, 0)):
    """Command 21: the leaver's account name in bytes 16-31; byte 11 1 makes
    the next start countdown 10 s."""
    return build_frame(CMD_PLAYER_LEFT, values=(0, 1 if short_countdown else 0, 0, 0), payload=_name_payload(name),
                       echo=echo)


def reconnect_state(accepted, echo=(0, 0)):
    """Command 29: byte 15 1 accepts the reconnection, anything else refuses."""
    return build_frame(CMD_RECONNECT_STATE, values=(0, 0, 0, 1 if accepted else 0), echo=echo)


CMD_ACTIVITY = 95
ACTIVITY_JACKPOT, ACTIVITY_MESSAGE, ACTIVITY_LOTTERY = 1, 5, 7


def activity(kind, text, echo=(0, 0)):
    """Command 95: the kind in bytes 16-17, the text (GBK, or bytes as they
    are) from byte 19 for a hand's rewards, from byte 18 for the others."""
    data = text.encode("gbk") if isinstance(text, str) else text
    offset = 19 if kind == ACTIVITY_LOTTERY else 18
    return build_frame(CMD_ACTIVITY, payload={16: kind.to_bytes(2, "little"), offset: data[:256 - offset]},
                       echo=echo)


CMD_MATCH_LIST = 80
MATCH_LIST_URL_AT = 48


def _ascii(text):
    return text.encode("ascii") if isinstance(text, str) else bytes(text)


def match_list_location(md5, url, side=1, room_base=0, version=0, membership=0, echo=(0, 0)):
    """Command 80: the list's MD5 text in bytes 16-47, its URL from byte 48
    ended by a zero byte z, then version z+1, network side z+2, membership
    z+3 and the room base (unsigned, little-endian) in z+4..z+7. Texts are
    bytes or ASCII."""
    md5, url = _ascii(md5), _ascii(url)[:256 - MATCH_LIST_URL_AT]
    z = MATCH_LIST_URL_AT + len(url)
    return build_frame(CMD_MATCH_LIST, payload={16: md5[:32], MATCH_LIST_URL_AT: url,
                                                z + 1: bytes([version, side, membership]) + _u(room_base, 4)},
                       echo=echo)


CMD_MATCH_SIGNUP, CMD_MATCH_CANCEL, CMD_MATCH_MINE = 72, 73, 74
CMD_MATCH_SCHEDULE, CMD_MATCH_NEXT = 82, 83
NO_RUN = 0xFFFFFFFF  # a run start with its last byte 0x80 or more: no run
MATCH_TEXT_END = 256  # a match text runs to byte 255 at most


def _match_text(text, at):
    return _text(text, MATCH_TEXT_END - at)


def match_signup_reply(match_id, start, signed_up, message, entrants=0, jade_base=0, echo=(0, 0)):
    """Command 72: match id in bytes 16-19, the run's start (seconds) in
    20-23, result 1 (signed up) or other in 24, entrants in 25-26, jade base
    in 27-30, the server's text (GBK) from byte 31."""
    return build_frame(CMD_MATCH_SIGNUP, payload={16: _u(match_id, 4) + _u(start, 4) + bytes([1 if signed_up else 2])
                                                  + _u(entrants, 2) + _u(jade_base, 4),
                                                  31: _match_text(message, 31)}, echo=echo)


def match_cancel_reply(match_id, cancelled, message, start=0, echo=(0, 0)):
    """Command 73: match id in bytes 16-19, start in 20-23 (unused), result
    1 (cancelled) or other in 24, the server's text from byte 25."""
    return build_frame(CMD_MATCH_CANCEL, payload={16: _u(match_id, 4) + _u(start, 4) + bytes([1 if cancelled else 2]),
                                                  25: _match_text(message, 25)}, echo=echo)


def match_registrations(entries, echo=(0, 0)):
    """Command 74: the count in byte 16, then per entry (match id, start,
    state) 9 bytes from byte 17: id (4), start (4), state (1; 2 = under way)."""
    data = bytes([len(entries)]) + b"".join(_u(i, 4) + _u(start, 4) + bytes([state]) for i, start, state in entries)
    return build_frame(CMD_MATCH_MINE, payload={16: data}, echo=echo)


def match_schedule(matches, echo=(0, 0)):
    """Command 82: the count in byte 16, then per match (id, start, length in
    seconds, jade base) 14 bytes from byte 17; a start of NO_RUN: no run."""
    data = bytes([len(matches)]) + b"".join(_u(i, 4) + _u(start, 4) + _u(length, 4) + _u(jade, 2)
                                            for i, start, length, jade in matches)
    return build_frame(CMD_MATCH_SCHEDULE, payload={16: data}, echo=echo)


CMD_SERVER_TIME = 81


def match_server_time(seconds, echo=(0, 0)):
    """Command 81: the server's time, seconds in bytes 16-19."""
    return build_frame(CMD_SERVER_TIME, payload={16: _u(seconds, 4)}, echo=echo)


def match_next_run(match_id, start, length, echo=(0, 0)):
    """Command 83: match id in bytes 16-19, the next run's start in 20-23
    (NO_RUN: none), its length in seconds in 24-27."""
    return build_frame(CMD_MATCH_NEXT, payload={16: _u(match_id, 4) + _u(start, 4) + _u(length, 4)}, echo=echo)


CMD_MATCH_STATE, CMD_MATCH_PLACE, CMD_MATCH_FINAL, CMD_MATCH_RANKING = 75, 77, 78, 79
CMD_MATCH_ENTRANTS, CMD_MATCH_CHAMPION, CMD_MATCH_AUTO_SIGNUP, CMD_COINS_CHANGE, CMD_OTHER_COINS = 87, 89, 90, 91, 92
RUN_STARTED, RUN_ENDED, RUN_CANCELLED = 1, 2, 3


def match_state(match_id, start, state, notice="", echo=(0, 0)):
    """Command 75: match id in 16-19, the run's start in 20-23, its new state
    in 24, the server's notice from byte 25."""
    return build_frame(CMD_MATCH_STATE, payload={16: _u(match_id, 4) + _u(start, 4) + bytes([state]),
                                                 25: _match_text(notice, 25)}, echo=echo)


def match_place(match_id, start, place, score, final=False, echo=(0, 0)):
    """Command 77 (during the run) or 78 (its final result): match id, start,
    place and score, four bytes each from byte 16."""
    return build_frame(CMD_MATCH_FINAL if final else CMD_MATCH_PLACE,
                       payload={16: _u(match_id, 4) + _u(start, 4) + _u(place, 4) + _u(score, 4)}, echo=echo)


def match_ranking(match_id, start, first, entries, echo=(0, 0)):
    """Command 79: match id, start, the first place (2 bytes) and the count
    (2 bytes), then per (nickname, points) 36 bytes from byte 28: the
    nickname in 32, the points in 4."""
    data = _u(match_id, 4) + _u(start, 4) + _u(first, 2) + _u(len(entries), 2)
    data += b"".join(_text(nick, 32).ljust(32, b"\0") + _u(points, 4) for nick, points in entries)
    return build_frame(CMD_MATCH_RANKING, payload={16: data}, echo=echo)


def match_entrants(match_id, start, entrants, jade_base=0, echo=(0, 0)):
    """Command 87: match id in 16-19, the run's start in 20-23, its entrants
    in 24-25, the jade base of its prizes in 26-29 (0: the match's own)."""
    return build_frame(CMD_MATCH_ENTRANTS, payload={16: _u(match_id, 4) + _u(start, 4) + _u(entrants, 2)
                                                    + _u(jade_base, 4)}, echo=echo)


def match_champion(match_id, start, champion, reward, echo=(0, 0)):
    """Command 89: match id, the finished run's start, the champion's name in
    bytes 24-55, the reward text from byte 56."""
    return build_frame(CMD_MATCH_CHAMPION, payload={16: _u(match_id, 4) + _u(start, 4), 24: _text(champion, 32),
                                                    56: _match_text(reward, 56)}, echo=echo)


def match_auto_signup(window, echo=(0, 0)):
    """Command 90: the automatic sign-up's window, seconds before a run's
    start, in bytes 16-19."""
    return build_frame(CMD_MATCH_AUTO_SIGNUP, payload={16: _u(window, 4)}, echo=echo)


def coins_change(amount, message, echo=(0, 0)):
    """Command 91: the sign in byte 16 (0 up), the amount in 17-24, the
    message (every "%d" the amount) from byte 25."""
    return build_frame(CMD_COINS_CHANGE, payload={16: bytes([0 if amount >= 0 else 1]) + _u(abs(amount), 8),
                                                  25: _match_text(message, 25)}, echo=echo)


def other_coins(amount, account, echo=(0, 0)):
    """Command 92: sign and amount as command 91, the account name of a
    player at the table in bytes 25-41."""
    return build_frame(CMD_OTHER_COINS, payload={16: bytes([0 if amount >= 0 else 1]) + _u(abs(amount), 8),
                                                 25: _text(account, 17)}, echo=echo)


CMD_PROP_BAG, CMD_PROP_CHANGE, CMD_SMOKE = 85, 86, 93
ITEM_CIGARETTE = 3
SMOKE_SET_BET = 3


def prop_bag(items, echo=(0, 0)):
    """Command 85: the number of kinds in byte 16, then per (code, count) 6
    bytes from byte 17: the code in 2, the count in 4."""
    data = bytes([len(items)]) + b"".join(_u(code, 2) + _u(count, 4) for code, count in items)
    return build_frame(CMD_PROP_BAG, payload={16: data}, echo=echo)


def prop_change(code, count, echo=(0, 0)):
    """Command 86: the item's code in bytes 16-17, its new count in 18-21."""
    return build_frame(CMD_PROP_CHANGE, payload={16: _u(code, 2) + _u(count, 4)}, echo=echo)


def smoke_request(operation, count):
    """The client's command 93: the operation in byte 16, the item (always
    the cigarettes) in 17-20, the count in 21-24; no echo tag."""
    return build_frame(CMD_SMOKE, payload={16: bytes([operation]) + _u(ITEM_CIGARETTE, 4) + _u(count, 4)})


def jackpot_query():
    """The client's command 95 with nothing in it: the jackpot amount asked for."""
    return build_frame(CMD_ACTIVITY)


def is_ready(frame, seat):
    """The client's ready frame: command 16 of its seat with Value(3) 1."""
    return frame[3] == CMD_CONTINUE and frame[6] == seat and frame[15] == CONT_READY


# --- chat ------------------------------------------------------------------

CHAT_TEXT, CHAT_PHRASE1, CHAT_PHRASE2, CHAT_EMOTICON = 0, 1, 2, 3


def chat(seat, kind=CHAT_TEXT, number=0, text="", sender="", echo=(0, 0)):
    """Command 19 as the server relays it: the sender's seat bit in byte 6,
    the kind in Value(0), the phrase or emoticon number in Value(3), the
    text (GBK) from byte 16, the sender's account name from byte 217."""
    return build_frame(CMD_CHAT, seat=seat, values=(kind, 0, 0, number),
                       payload={16: _text(text, 200), 217: _text(sender, 16)}, echo=echo)


# --- a watched table -----------------------------------------------------------

CMD_SNAPSHOT_SEAT = 40
CMD_SNAPSHOT_HEADER = 41
PAIR_OPEN = 0x20       # kind byte of an open tile (a meld or the special area)
PAIR_CONCEALED = 0x10  # kind byte of a concealed tile
SNAPSHOT_PAIRS = 24


def snapshot_header(dealer, values, wild, pi, echo=(0, 0)):
    """Command 41: the dealer's seat bit, Value(0) and Value(1) the two
    values the wall's head comes from, Value(2) the wild tile, Value(3) the
    pi tile."""
    return build_frame(CMD_SNAPSHOT_HEADER, seat=dealer, values=(values[0], values[1], wild, pi), echo=echo)


def snapshot_seat(seat, open_tiles, concealed, discards, head_count, tail_mark, echo=(0, 0)):
    """Command 40: the seat's bit, byte 7 its number of discards, Value(1)
    the tiles taken at the head, Value(3) 135 less the tiles taken at the
    tail; from byte 16 up to 24 (kind, tile) pairs, the open tiles first."""
    pairs = [(PAIR_OPEN, t) for t in open_tiles] + [(PAIR_CONCEALED, t) for t in concealed]
    if len(pairs) > SNAPSHOT_PAIRS:
        raise ValueError("a seat snapshot carries 24 tiles at most")
    return build_frame(CMD_SNAPSHOT_SEAT, seat=seat, tag=discards, values=(0, head_count, 0, tail_mark),
                       payload={16: bytes(b for pair in pairs for b in pair)}, echo=echo)


# --- the prize ranking -------------------------------------------------------

CMD_PRIZE_RANK = 94
PRIZE_RANK_LIST = 4


def prize_rank_record(rank_id, name="", time=0, award="", cigarettes=0, coins=0, items=(), category=0):
    """One record of a ranking list: id (4), name (16), time (4), award (24),
    cigarettes (2), coins (4), the pair count (1), per item its id (2) and
    count (4), the category (1); 56 bytes and 6 per item."""
    return (_u(rank_id, 4) + _text(name, 16).ljust(16, b"\0") + _u(time, 4) + _text(award, 24).ljust(24, b"\0")
            + _u(cigarettes, 2) + _u(coins, 4) + bytes([len(items)])
            + b"".join(_u(code, 2) + _u(count, 4) for code, count in items) + bytes([category]))


def prize_rank_list(records, count=None, refresh=False, kind=PRIZE_RANK_LIST):
    """Command 94 from the server: the kind in byte 16, 255 in byte 17 for a
    changed list, the record count in byte 18 (the records' own number
    unless given), the records from byte 19; what runs past the frame is
    cut off there."""
    data = b"".join(records)[:256 - 19]
    header = bytes([kind, 255 if refresh else 0, len(records) if count is None else count])
    return build_frame(CMD_PRIZE_RANK, payload={16: header + data})
