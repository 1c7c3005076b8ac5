"""Server frames of one hand, each built from its byte layout in one place.

Header (build_frame): command in bytes 2-3 and Value(0..3) in bytes 8-15 as
big-endian words (the client keeps their low byte), seat byte 6, prompt tag
byte 7, echo tag 260-261. Payload numbers are little-endian where a layout
says so (the player record).

Seats are seat bits (1, 2, 4, 8 for seat indexes 0..3); a tile is
face (1-9) + 16 x suit bit (1 honours, 2 bamboo, 4 characters, 8 dots).
"""
from dataclasses import dataclass

from game_server import build_frame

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

OWN_RECORD = 15  # byte 6 of command 20: the local player's own record
DEAL_TILES = 12  # tiles a deal frame carries: three steps of four for every seat
RULE_PI = 3      # byte 16 of command 14
CONT_NEXT_HAND = 2  # Value(3) of command 16
HIDDEN = 0       # the tile of another seat's draw: the server does not tell it


def seat_bit(index):
    return 1 << index


def tile(suit_bit, face):
    return suit_bit * 16 + face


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


def discard(seat, discarded, echo=(0, 0)):
    """Command 2: the discarding seat; the tile in Value(3)."""
    return build_frame(CMD_DISCARD, seat=seat, values=(0, 0, 0, discarded), echo=echo)


# --- the script ------------------------------------------------------------

@dataclass
class HandPlan:
    """What the scripted hand deals and plays. Seat indexes 0..3; the
    players' account names by seat index; the local player sits at `local`,
    under the name the client logged in with (the client finds its own seat
    by that name)."""
    names: tuple = ("alice", "south2", "west3", "north4")
    local: int = 0
    dealer: int = 1
    dice: tuple = (1, 1, 1, 1)
    user_id: int = 10001
    # The local player's thirteen: twelve in the deal frame, one drawn.
    local_hand: tuple = tuple(tile(2, f) for f in range(1, 10)) + tuple(tile(4, f) for f in range(1, 5))
    wild: int = tile(8, 5)
    pi: int = tile(8, 4)
    # The local player's draws in play (the dealer's fourteenth first when
    # the local player deals), taken in turn.
    draws: tuple = (tile(4, 9), tile(8, 1), tile(8, 2), tile(8, 3))
    # The other seats' discards, taken in turn.
    discards: tuple = (tile(1, 5), tile(1, 6), tile(1, 7), tile(2, 1), tile(2, 2), tile(2, 3))
    # Discards in the hand: two rounds, the last one the local player's
    # when the dealer sits after the local seat.
    turns: int = 8
    coins: int = 10000
    countdown: int = 15


@dataclass
class LocalTurn:
    """The local player's turn after its prompt: the server waits for the
    client's discard (command 2 with `tag` in byte 7) or pass; without one
    in time it plays `tile`, the drawn tile, for the player. Either way it
    then sends the discard to every seat."""
    seat: int  # seat bit
    tag: int
    tile: int
    echo: tuple = (0, 0)

    def answer(self, tile):
        return discard(self.seat, tile, self.echo)


def player_records(plan):
    return [PlayerRecord(account=name, username=name, avatar=f"{'mw'[i % 2]}{i + 1}", sex=1 - i % 2,
                         ucoin=plan.coins, levelname="新手", title="雀友")
            for i, name in enumerate(plan.names)]


def seating(plan, echo=(0, 0)):
    """Four seats taken, the local player's own record, the three others'
    records (the fourth arrival runs the seat draw), the others ready."""
    frames = [seat_player(seat_bit(i), name, echo) for i, name in enumerate(plan.names)]
    records = player_records(plan)
    frames.append(player_info(OWN_RECORD, records[plan.local], echo))
    others = [i for i in range(4) if i != plan.local]
    frames += [player_info(seat_bit(i), records[i], echo) for i in others]
    frames += [player_ready(plan.names[i], 1, echo) for i in others]
    return frames


def hand_script(plan=None, echo=(0, 0)):
    """The server's side of one hand in order: seating, the next-hand notice
    naming the dealer, the hand start, the deal (twelve tiles a seat in
    one frame, then single draws: the thirteenth of every seat from the
    dealer on, then the dealer's fourteenth), the wild and pi tiles, then
    the turns from the dealer: a draw (not on the dealer's first turn), the
    prompt, the discard. Each item is a frame to send, or a LocalTurn where
    the server waits for the client."""
    plan = plan or HandPlan()
    draws = iter(plan.draws * (plan.turns + 1))
    discards = iter(plan.discards * plan.turns)

    def drawn(seat):
        return next(draws) if seat == plan.local else HIDDEN

    steps = seating(plan, echo)
    steps.append(next_hand(seat_bit(plan.dealer), plan.user_id, echo))
    steps.append(hand_start(seat_bit(plan.dealer), plan.dice, echo=echo))
    steps.append(deal(plan.local_hand[:DEAL_TILES], echo=echo))
    for k in range(4):
        seat = (plan.dealer + k) % 4
        steps.append(draw(seat_bit(seat), plan.local_hand[DEAL_TILES] if seat == plan.local else HIDDEN, echo))
    last_drawn = drawn(plan.dealer)
    steps.append(draw(seat_bit(plan.dealer), last_drawn, echo))
    steps.append(wild_tiles(plan.wild, plan.pi, echo=echo))
    for turn in range(plan.turns):
        seat = (plan.dealer + turn) % 4
        if turn:
            last_drawn = drawn(seat)
            steps.append(draw(seat_bit(seat), last_drawn, echo))
        tag = turn + 1
        steps.append(prompt(seat_bit(seat), tag=tag, countdown=plan.countdown, echo=echo))
        if seat == plan.local:
            steps.append(LocalTurn(seat_bit(seat), tag, last_drawn, echo))
        else:
            steps.append(discard(seat_bit(seat), next(discards), echo))
    return steps


def server_frames(plan=None, echo=(0, 0)):
    """Every frame of the hand script as the server sends it when the local
    player discards the drawn tile each turn: a recorded hand."""
    return [step.answer(step.tile) if isinstance(step, LocalTurn) else step
            for step in hand_script(plan, echo)]
