"""Server frames of one hand, each built from its byte layout in one place.

Header (build_frame): command in bytes 2-3 and Value(0..3) in bytes 8-15 as
big-endian words (the client keeps their low byte), seat byte 6, prompt tag
byte 7, echo tag 260-261. Payload numbers are little-endian where a layout
says so (the player record).

Seats are seat bits (1, 2, 4, 8 for seat indexes 0..3); a tile is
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


def client_claim(seat, tag, action, tiles=(0, 0, 0), echo=(0, 0)):
    """The client's answer to a prompt (command 7): its seat, the prompt tag
    in byte 7, the claim in Value(0) (1 a pass) and the tiles as tile words,
    (tile & 0xFFF) | 0x2000, or 0 where the claim names no tile."""
    words = tuple((t & 0xFFF) | TILE_FLAG_CLAIM if t else 0 for t in tiles)
    return build_frame(CMD_ACTION, seat=seat, tag=tag, values=(action, *words), echo=echo)


def claimed_tiles(frame):
    """The tiles of a client's claim frame: the low byte of each tile word."""
    return tuple(frame[11 + 2 * i] for i in range(3))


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


@dataclass
class LocalClaim:
    """A claim offered to the local player on another seat's discard, after
    its prompt: the server waits for the client's answer (command 7 with
    `tag` in byte 7). A claim the prompt offered is confirmed to every seat
    by the server's own command 7 with the client's tiles, and the hand goes
    on with that claim's steps (`claimed`, by action); a pass, a claim not
    offered or no answer in time goes on with `passed`. Both ways meet
    again at the steps after this one."""
    seat: int  # seat bit
    tag: int
    actions: int
    passed: list
    claimed: dict
    # The tiles a recorded hand claims with, by action (the claim taken in a
    # recording is the first of them).
    offers: dict
    echo: tuple = (0, 0)

    def branch(self, answer):
        """The steps after the client's answer frame (or None)."""
        action = answer[9] if answer is not None else ACT_PASS
        if action not in self.claimed or not action & self.actions:
            return list(self.passed)
        return [claim(self.seat, action, claimed_tiles(answer), self.echo)] + list(self.claimed[action])

    def answer(self, action):
        """The client's claim frame of a recorded hand."""
        return client_claim(self.seat, self.tag, action, self.offers[action], self.echo)


def player_records(plan):
    return [PlayerRecord(account=name, username=name, avatar=f"{'mw'[i % 2]}{i + 1}", sex=1 - i % 2,
                         ucoin=plan.coins, levelname="新手", title="雀友")
            for i, name in enumerate(plan.names)]


def seating(plan, echo=(0, 0)):
    """The three others arrive without a seat (the third prepares the table
    for the first hand), four seats are taken, the local player's own record
    and the three others' records follow (the fourth arrival runs the seat
    draw), the others are ready."""
    records = player_records(plan)
    others = [i for i in range(4) if i != plan.local]
    frames = [player_info(NO_SEAT, records[i], echo) for i in others]
    frames += [seat_player(seat_bit(i), name, echo) for i, name in enumerate(plan.names)]
    frames.append(player_info(OWN_RECORD, records[plan.local], echo))
    frames += [player_info(seat_bit(i), records[i], echo) for i in others]
    frames += [player_ready(plan.names[i], 1, echo) for i in others]
    return frames


def opening(plan, fourteenth, echo=(0, 0)):
    """Seating, the next-hand notice naming the dealer, the hand start, the
    deal (twelve tiles a seat in one frame, then single draws: the
    thirteenth of every seat from the dealer on, then the dealer's
    `fourteenth`), the wild and pi tiles."""
    steps = seating(plan, echo)
    steps.append(next_hand(seat_bit(plan.dealer), plan.user_id, echo))
    steps.append(hand_start(seat_bit(plan.dealer), plan.dice, echo=echo))
    steps.append(deal(plan.local_hand[:DEAL_TILES], echo=echo))
    for k in range(4):
        seat = (plan.dealer + k) % 4
        steps.append(draw(seat_bit(seat), plan.local_hand[DEAL_TILES] if seat == plan.local else HIDDEN, echo))
    steps.append(draw(seat_bit(plan.dealer), fourteenth, echo))
    steps.append(wild_tiles(plan.wild, plan.pi, echo=echo))
    return steps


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

    last_drawn = drawn(plan.dealer)
    steps = opening(plan, last_drawn, echo)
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


@dataclass
class ClaimsPlan(HandPlan):
    """The claims hand: the local player's next seat deals. The next seat's
    first discard is punged by the opposite seat; the previous seat's
    `chow_tile` offers the local player a chow with two options; the
    previous seat kongs the next seat's `other_kong_tile` and draws its
    replacement from the tail; the opposite seat's `kong_tile` offers the
    local player an exposed kong (or a pung). Red dragons and wild tiles
    discarded fill the special areas."""
    dealer: int = 1
    local_hand: tuple = (tile(8, 1), tile(8, 2), tile(8, 4), tile(2, 7), tile(2, 7), tile(2, 7), tile(4, 1),
                         tile(4, 2), tile(4, 3), tile(4, 5), tile(4, 6), tile(1, 1), tile(1, 2))
    wild: int = tile(8, 5)
    pi: int = tile(8, 9)
    # The local player's draws, taken in turn.
    draws: tuple = (tile(2, 9), tile(1, 6), tile(1, 7))
    # The other seats' plain discards, taken in turn.
    discards: tuple = (tile(1, 5), tile(8, 5), tile(1, 5), tile(8, 5), tile(8, 8), tile(8, 6))
    pung_tile: int = tile(2, 3)
    chow_tile: int = tile(8, 3)
    kong_tile: int = tile(2, 7)
    other_kong_tile: int = tile(4, 9)
    # The local player's kong replacement, and the tiles the server plays
    # for the local player after a chow or a pung when no discard comes.
    replacement: int = tile(4, 8)
    chow_spare: int = tile(1, 1)
    pung_spare: int = tile(1, 2)


def claims_plan(**changes):
    return ClaimsPlan(**changes)


def claims_script(plan=None, echo=(0, 0)):
    """The server's side of the claims hand in order (see ClaimsPlan): frames
    to send, LocalTurn and LocalClaim steps where the server waits."""
    plan = plan or claims_plan()
    local = plan.local
    nxt, opposite, previous = ((local + k) % 4 for k in (1, 2, 3))
    if plan.dealer != nxt:
        raise ValueError("the claims hand is dealt by the local player's next seat")
    draws, discards, tags = iter(plan.draws), iter(plan.discards), iter(range(1, 256))
    me = seat_bit(local)

    def prompted(seat, actions=0):
        return prompt(seat_bit(seat), tag=next(tags), actions=actions, countdown=plan.countdown, echo=echo)

    def turn(seat, thrown, drawn=True):
        steps = [draw(seat_bit(seat), HIDDEN, echo)] if drawn else []
        return steps + [prompted(seat), discard(seat_bit(seat), thrown, echo)]

    def own_turn(drawn=None, spare=None):
        """A local turn after a draw (`drawn`) or a claim (`spare` played when
        no discard comes)."""
        steps = [draw(me, drawn, echo)] if drawn is not None else []
        ask = prompted(local)
        return steps + [ask, LocalTurn(me, ask[7], drawn if drawn is not None else spare, echo)]

    def offer(actions, passed, claimed, offers):
        """The prompt offering `actions` and what follows: `passed` and each
        entry of `claimed` build their steps after the prompt took its tag."""
        ask = prompted(local, actions | ACT_PASS)
        branches = {action: build() for action, build in claimed.items()}
        return [ask, LocalClaim(me, ask[7], actions, passed(), branches, offers, echo)]

    steps = opening(plan, HIDDEN, echo)
    steps += turn(nxt, plan.pung_tile, drawn=False)
    steps += [claim(seat_bit(opposite), ACT_PENG, (plan.pung_tile,) * 3, echo), prompted(opposite),
              discard(seat_bit(opposite), next(discards), echo)]
    steps += turn(previous, plan.chow_tile)
    low, mid = plan.local_hand[:2]
    steps += offer(ACT_CHI, lambda: own_turn(drawn=next(draws)),
                   {ACT_CHI: lambda: own_turn(spare=plan.chow_spare)}, {ACT_CHI: (low, mid, plan.chow_tile)})
    steps += turn(nxt, plan.other_kong_tile)
    steps += [claim(seat_bit(previous), ACT_EXPOSED_KONG, (plan.other_kong_tile,) * 3, echo),
              draw(seat_bit(previous), HIDDEN, echo), prompted(previous),
              discard(seat_bit(previous), next(discards), echo)]
    steps += own_turn(drawn=next(draws))
    steps += turn(nxt, next(discards))
    steps += turn(opposite, plan.kong_tile)
    steps += offer(ACT_EXPOSED_KONG | ACT_PENG, lambda: turn(previous, next(discards)) + own_turn(drawn=next(draws)),
                   {ACT_EXPOSED_KONG: lambda: own_turn(drawn=plan.replacement),
                    ACT_PENG: lambda: own_turn(spare=plan.pung_spare)},
                   {ACT_EXPOSED_KONG: (plan.kong_tile,) * 3, ACT_PENG: (plan.kong_tile,) * 3})
    steps += turn(nxt, next(discards)) + turn(opposite, next(discards))
    return steps


def server_frames(plan=None, echo=(0, 0), steps=None, claims=False):
    """Every frame of a hand script as the server sends it when the local
    player discards the drawn tile each turn and, with `claims`, takes the
    first claim offered, else passes: a recorded hand. Without `steps`, the
    plain hand of `plan`."""
    frames = []
    pending = list(steps if steps is not None else hand_script(plan, echo))
    while pending:
        step = pending.pop(0)
        if isinstance(step, LocalTurn):
            frames.append(step.answer(step.tile))
        elif isinstance(step, LocalClaim):
            pending[:0] = step.branch(step.answer(next(iter(step.offers))) if claims else None)
        else:
            frames.append(step)
    return frames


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


def reveal_script(winner, won_tile, hands, tail, echo=(0, 0)):
    """The end of a hand `winner` (seat index) won on another seat's
    `won_tile`: its win (command 7), then the concealed tiles of every seat
    in `hands` (seat index -> codes in the order revealed), four a frame,
    the first frame naming the wall tiles `tail`."""
    steps = [claim(seat_bit(winner), ACT_HU, (won_tile,) * 3, echo)]
    for seat, codes in hands.items():
        for k in range(0, len(codes), 4):
            steps.append(reveal_tiles(seat_bit(seat), codes[k:k + 4], tail, echo))
            tail = (0,) * TAIL_TILES
    return steps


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


def settlement(plan, winner=None, amount=16, echo=(0, 0)):
    """The hand's end: four command 9 frames, one a seat from seat index 0.
    With a `winner` (seat index) it gains `amount` from the three others and
    four command 17 frames follow; without one every amount is 0, a drawn
    hand."""
    frames = []
    for seat in range(4):
        won = 0 if winner is None else (3 * amount if seat == winner else -amount)
        frames.append(settle(seat_bit(seat), won, fan=8 if seat == winner else 0, echo=echo))
    if winner is not None:
        frames += [score_detail(seat_bit(seat), score=3 * amount if seat == winner else -amount, echo=echo)
                   for seat in range(4)]
    return frames


def next_hand_opening(plan, fourteenth=HIDDEN, echo=(0, 0)):
    """The opening of a hand at a table already seated: the next-hand notice,
    the hand start, the deal, the draws that complete it and the wild and pi
    tiles."""
    return opening(plan, fourteenth, echo)[len(seating(plan, echo)):]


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


def hand_rewards(jackpot="1286400", prize="5000", jade="12", echo=(0, 0)):
    """The server's notices at the end of a won hand: the jackpot, then the
    lottery prize and the jade reward."""
    return [activity(ACTIVITY_JACKPOT, jackpot, echo), activity(ACTIVITY_LOTTERY, "0;%s;0;%s" % (prize, jade), echo)]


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
RED_DRAGON = tile(1, 5)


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


@dataclass
class WatchPlan:
    """A running hand a client watches: the watched player sits at seat
    index `watched` under the id `uids[watched]` (the watch line names it);
    by seat index, the players, their open tiles (red dragons and wild tiles
    among them go to the special area), their concealed tiles and their
    discards. The seats' tiles, the pi tile and the discards were taken at
    the head (`head_count`, so none is lost), two kong replacements at the
    tail."""
    names: tuple = ("east1", "south2", "west3", "north4")
    uids: tuple = (7001, 7002, 7003, 7004)
    watched: int = 1
    dealer: int = 0
    values: tuple = (2, 5)
    wild: int = tile(8, 5)
    pi: int = tile(8, 9)
    open_tiles: tuple = ((RED_DRAGON,), (tile(8, 1), tile(8, 2), tile(8, 3)), (tile(2, 9),) * 4, (tile(1, 1),) * 3)
    concealed: tuple = (
        (tile(1, 6), tile(2, 1), tile(2, 2), tile(2, 3), tile(2, 4), tile(2, 5), tile(2, 6), tile(4, 1), tile(4, 2),
         tile(4, 3), tile(4, 4), tile(4, 5), tile(4, 6)),
        (tile(8, 6), tile(8, 7), tile(8, 8), tile(2, 1), tile(2, 1), tile(2, 1), tile(4, 8), tile(4, 8), tile(1, 2),
         tile(1, 2)),
        (tile(4, 7), tile(4, 7), tile(4, 7), tile(8, 1), tile(8, 1), tile(8, 2), tile(8, 3), tile(8, 4), tile(1, 3),
         tile(1, 3)),
        (tile(1, 6), tile(1, 6), tile(8, 6), tile(8, 7), tile(8, 8), tile(2, 6), tile(2, 7), tile(2, 8), tile(1, 4),
         tile(1, 4)),
    )
    discards: tuple = (3, 3, 2, 2)
    tail_taken: int = 2
    # The play after the snapshot: seat 0 draws and discards, seat 3 pungs
    # it and discards, seat 2 kongs that and draws its replacement.
    first_discard: int = tile(1, 6)
    second_discard: int = tile(4, 7)

    @property
    def head_count(self):
        laid = sum(len(t) for t in self.open_tiles) + sum(len(t) for t in self.concealed)
        return laid + 1 + sum(self.discards)

    @property
    def tail_mark(self):
        return 135 - self.tail_taken


def watch_records(plan):
    return [PlayerRecord(account=name, username=name, avatar=f"{'mw'[i % 2]}{i + 1}", sex=1 - i % 2,
                         ucoin=5000, levelname="新手", title="雀友", uid=plan.uids[i], voice_group="27",
                         voice_set="%d0" % (i + 1))
            for i, name in enumerate(plan.names)]


def watch_snapshot_script(plan=None, echo=(0, 0)):
    """The server's side of a running hand for a watching client: the
    snapshot header, the four players' records (seat bits in byte 6), the
    four seat snapshots, then the play goes on: a draw, a discard, a pung
    of it, a discard, an exposed kong of that and the kong's replacement
    from the tail."""
    plan = plan or WatchPlan()
    steps = [snapshot_header(seat_bit(plan.dealer), plan.values, plan.wild, plan.pi, echo)]
    steps += [player_info(seat_bit(i), record, echo) for i, record in enumerate(watch_records(plan))]
    steps += [snapshot_seat(seat_bit(i), plan.open_tiles[i], plan.concealed[i], plan.discards[i], plan.head_count,
                            plan.tail_mark, echo) for i in range(4)]
    pung = (plan.first_discard,) * 3
    kong = (plan.second_discard,) * 3
    steps += [draw(seat_bit(0), HIDDEN, echo), discard(seat_bit(0), plan.first_discard, echo),
              claim(seat_bit(3), ACT_PENG, pung, echo), discard(seat_bit(3), plan.second_discard, echo),
              claim(seat_bit(2), ACT_EXPOSED_KONG, kong, echo), draw(seat_bit(2), HIDDEN, echo)]
    return steps
