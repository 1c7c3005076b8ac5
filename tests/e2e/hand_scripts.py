"""The hands the scripted server plays: which tiles each seat holds, who
draws, discards and claims, and where the server waits for the client. Each
script is a list of frames (built by frame_layouts) and LocalTurn and
LocalClaim steps; tiles are named as a player names them (tile_notation).
"""
from dataclasses import dataclass

from frame_layouts import (ACTIVITY_JACKPOT, CMD_PLAYER_INFO, ACTIVITY_LOTTERY, ACT_CHI, ACT_EXPOSED_KONG, ACT_HU, ACT_PASS, ACT_PENG, DEAL_TILES, HIDDEN, NO_SEAT,
                           OWN_RECORD, TAIL_TILES, PlayerRecord, claim, claimed_tiles, client_claim, deal, discard,
                           draw, hand_start, next_hand, player_info, player_ready, prompt, reveal_tiles, score_detail,
                           activity, seat_bit, seat_player, settle, snapshot_header, snapshot_seat, wild_tiles)
from tile_notation import tile, tiles


# --- one hand ----------------------------------------------------------------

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
    local_hand: tuple = tiles("1b 2b 3b 4b 5b 6b 7b 8b 9b 1c 2c 3c 4c")
    wild: int = tile("5d")
    pi: int = tile("4d")
    # The local player's draws in play (the dealer's fourteenth first when
    # the local player deals), taken in turn.
    draws: tuple = tiles("9c 1d 2d 3d")
    # The other seats' discards, taken in turn.
    discards: tuple = tiles("Rd Gd Wd 1b 2b 3b")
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


def props_allowed(steps):
    """The script with every command 20 letting the props plug-in run (its
    byte 255 cleared)."""
    out = []
    for step in steps:
        if isinstance(step, bytes) and step[3] == CMD_PLAYER_INFO:
            step = step[:255] + b"\0" + step[256:]
        out.append(step)
    return out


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


# --- the claims hand ---------------------------------------------------------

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
    local_hand: tuple = tiles("1d 2d 4d 7b 7b 7b 1c 2c 3c 5c 6c E S")
    wild: int = tile("5d")
    pi: int = tile("9d")
    # The local player's draws, taken in turn.
    draws: tuple = tiles("9b Gd Wd")
    # The other seats' plain discards, taken in turn.
    discards: tuple = tiles("Rd 5d Rd 5d 8d 6d")
    pung_tile: int = tile("3b")
    chow_tile: int = tile("3d")
    kong_tile: int = tile("7b")
    other_kong_tile: int = tile("9c")
    # The local player's kong replacement, and the tiles the server plays
    # for the local player after a chow or a pung when no discard comes.
    replacement: int = tile("8c")
    chow_spare: int = tile("E")
    pung_spare: int = tile("S")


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


# --- the end of a hand ---------------------------------------------------------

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
RED_DRAGON = tile("Rd")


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
    wild: int = tile("5d")
    pi: int = tile("9d")
    open_tiles: tuple = (tiles("Rd"), tiles("1d 2d 3d"), tiles("9b 9b 9b 9b"), tiles("E E E"))
    concealed: tuple = (
        tiles("Gd 1b 2b 3b 4b 5b 6b 1c 2c 3c 4c 5c 6c"),
        tiles("6d 7d 8d 1b 1b 1b 8c 8c S S"),
        tiles("7c 7c 7c 1d 1d 2d 3d 4d W W"),
        tiles("Gd Gd 6d 7d 8d 6b 7b 8b N N"),
    )
    discards: tuple = (3, 3, 2, 2)
    tail_taken: int = 2
    # The play after the snapshot: seat 0 draws and discards, seat 3 pungs
    # it and discards, seat 2 kongs that and draws its replacement.
    first_discard: int = tile("Gd")
    second_discard: int = tile("7c")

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


def hand_rewards(jackpot="1286400", prize="5000", jade="12", echo=(0, 0)):
    """The server's notices at the end of a won hand: the jackpot, then the
    lottery prize and the jade reward."""
    return [activity(ACTIVITY_JACKPOT, jackpot, echo), activity(ACTIVITY_LOTTERY, "0;%s;0;%s" % (prize, jade), echo)]
