"""The claims hand: another seat pungs and kongs, the local player is
offered a chow with two options and a kong, and the scripted server takes
the client's answers and confirms a claim to every seat."""
import socket
import unittest
from collections import Counter

import frame_layouts as layouts
import hand_scripts as h
from game_server import CMD_LOGIN, FRAME_SIZE, GameServer, HandScript, describe, echo_tag
from hand_table import BUTTON_PICTURES, ECHO, HandTestCase, screen_pos, tile_picture
from harness import poll
from tile_notation import tiles


SEATS = (1, 2, 4, 8)  # seat bits by seat index


def word(frame, i):
    return int.from_bytes(frame[8 + 2 * i:10 + 2 * i], "big")


def kinds(frames):
    """Each frame as (command, seat byte, Value(0), Value(3))."""
    return [(f[3], f[6], word(f, 0), word(f, 3)) for f in frames]


class ClaimsScript(unittest.TestCase):
    def setUp(self):
        self.plan = h.claims_plan()
        self.steps = h.claims_script(self.plan, ECHO)
        self.offers = [s for s in self.steps if isinstance(s, h.LocalClaim)]

    def test_other_seats_pung_and_kong_with_the_replacement_after_the_kong(self):
        frames = h.server_frames(steps=self.steps)
        claims = [i for i, f in enumerate(frames) if f[3] == layouts.CMD_ACTION]
        p = self.plan
        self.assertEqual([(frames[i][6], word(frames[i], 0), frames[i - 1][3], word(frames[i - 1], 3))
                          for i in claims],
                         [(4, layouts.ACT_PENG, layouts.CMD_DISCARD, p.pung_tile),
                          (8, layouts.ACT_EXPOSED_KONG, layouts.CMD_DISCARD, p.other_kong_tile)])
        self.assertEqual([word(frames[claims[0]], i) for i in (1, 2, 3)], [p.pung_tile] * 3)
        # The pung's seat discards next; the kong's seat draws its replacement first.
        self.assertEqual(kinds(frames[claims[0] + 1:claims[0] + 3]), [(6, 4, 0, 0), (2, 4, 0, p.discards[0])])
        self.assertEqual(kinds(frames[claims[1] + 1:claims[1] + 4]), [(5, 8, 0, 0), (6, 8, 0, 0), (2, 8, 0, p.discards[1])])

    def test_the_local_player_is_offered_a_chow_and_a_kong_with_the_pass(self):
        prompts = [self.steps[self.steps.index(offer) - 1] for offer in self.offers]
        self.assertEqual([(f[6], word(f, 0), f[7]) for f in prompts],
                         [(1, layouts.ACT_CHI | layouts.ACT_PASS, self.offers[0].tag),
                          (1, layouts.ACT_EXPOSED_KONG | layouts.ACT_PENG | layouts.ACT_PASS, self.offers[1].tag)])
        # The previous seat's discard offers the chow, with two runs in hand:
        # faces 1-2 and 2-4.
        thrown = self.steps[self.steps.index(prompts[0]) - 1]
        self.assertEqual(kinds([thrown]), [(layouts.CMD_DISCARD, 8, 0, self.plan.chow_tile)])
        hand = self.plan.local_hand
        faces = {t & 15 for t in hand if t >> 4 == self.plan.chow_tile >> 4}
        self.assertEqual(faces, {1, 2, 4})
        self.assertEqual(hand.count(self.plan.kong_tile), 3)

    def test_prompt_tags_rise_through_the_hand_whatever_the_answers(self):
        for claims in (False, True):
            with self.subTest(claims=claims):
                frames = h.server_frames(steps=h.claims_script(self.plan, ECHO), claims=claims)
                tags = [f[7] for f in frames if f[3] == layouts.CMD_PROMPT]
                self.assertEqual(tags, sorted(set(tags)))
                self.assertTrue(all(echo_tag(f) == ECHO for f in frames))

    def test_an_answer_leads_to_its_branch(self):
        chow, kong = self.offers
        p = self.plan
        cases = [
            # offer, the client's answer, the frames that follow (command, seat, Value(0), Value(3))
            (chow, layouts.client_claim(1, chow.tag, layouts.ACT_CHI, (*tiles("2d 4d"), p.chow_tile)),
             [(7, 1, layouts.ACT_CHI, p.chow_tile), (6, 1, 0, 0)]),
            (chow, layouts.client_claim(1, chow.tag, layouts.ACT_PASS), [(5, 1, 0, p.draws[0]), (6, 1, 0, 0)]),
            (chow, None, [(5, 1, 0, p.draws[0]), (6, 1, 0, 0)]),
            # A claim the prompt did not offer is taken as a pass.
            (chow, layouts.client_claim(1, chow.tag, layouts.ACT_PENG, (p.chow_tile,) * 3), [(5, 1, 0, p.draws[0]), (6, 1, 0, 0)]),
            (kong, layouts.client_claim(1, kong.tag, layouts.ACT_EXPOSED_KONG, (p.kong_tile,) * 3),
             [(7, 1, layouts.ACT_EXPOSED_KONG, p.kong_tile), (5, 1, 0, p.replacement), (6, 1, 0, 0)]),
            (kong, layouts.client_claim(1, kong.tag, layouts.ACT_PENG, (p.kong_tile,) * 3),
             [(7, 1, layouts.ACT_PENG, p.kong_tile), (6, 1, 0, 0)]),
            (kong, None, [(5, 8, 0, 0), (6, 8, 0, 0), (2, 8, 0, p.discards[3])]),
        ]
        for offer, answer, expected in cases:
            with self.subTest(tag=offer.tag, answer=answer and describe(answer)):
                following = offer.branch(answer)
                self.assertEqual(kinds([s for s in following if isinstance(s, bytes)][:len(expected)]), expected)
                # Every branch ends on the local player's discard.
                self.assertIsInstance(following[-1], h.LocalTurn)

    def test_the_confirmation_carries_the_clients_tiles_in_frame_order(self):
        chow = self.offers[0]
        four, two, three = tiles("4d 2d") + (self.plan.chow_tile,)
        answer = layouts.client_claim(1, chow.tag, layouts.ACT_CHI, (four, two, three), echo=ECHO)
        self.assertEqual(answer[8:16], bytes([0, 4, 0x20, four, 0x20, two, 0x20, three]))
        self.assertEqual(chow.branch(answer)[0], layouts.claim(1, layouts.ACT_CHI, (four, two, three), ECHO))


class LocalClaimServer(unittest.TestCase):
    """The server's side of a claim offered to the local player, against a
    bare socket that answers as the client would."""

    def play_offer(self, answer, timeout=5.0):
        """Plays the chow offer of the claims hand; the socket sends `answer`
        once the prompt arrived. Returns the frames that follow the prompt,
        up to the local player's discard prompt."""
        server = GameServer().start()
        self.addCleanup(server.stop)
        sock = socket.create_connection(("127.0.0.1", server.port))
        self.addCleanup(sock.close)
        self.assertTrue(server.wait_for(server.connections, 5))
        steps = h.claims_script(h.claims_plan(), ECHO)
        offer = next(s for s in steps if isinstance(s, h.LocalClaim))
        at = steps.index(offer)
        script = HandScript(server, steps[at - 1:at + 1], turn_timeout=timeout).start()
        got = sock.recv(FRAME_SIZE, socket.MSG_WAITALL)
        self.assertEqual(got[7], offer.tag)
        if answer:
            sock.sendall(answer(offer.tag))
        self.assertTrue(poll(lambda: script.position == len(script.steps) - 1, timeout + 5))
        frames = []
        while not frames or frames[-1][3] != layouts.CMD_PROMPT:
            frames.append(sock.recv(FRAME_SIZE, socket.MSG_WAITALL))
        return frames, script

    def test_a_chow_is_confirmed_with_the_clients_tiles_and_the_player_discards(self):
        chow = tiles("2d 4d 3d")
        frames, script = self.play_offer(lambda tag: layouts.client_claim(1, tag, layouts.ACT_CHI, chow, ECHO))
        self.assertEqual(frames[0], layouts.claim(1, layouts.ACT_CHI, chow, ECHO))
        self.assertEqual(kinds(frames[1:]), [(6, 1, 0, 0)])
        self.assertEqual(script.answers[0][1][9], layouts.ACT_CHI)
        self.assertIsInstance(script.steps[-1], h.LocalTurn)

    def test_a_pass_or_no_answer_goes_on_with_the_draw(self):
        for answer in (lambda tag: layouts.client_claim(1, tag, layouts.ACT_PASS, echo=ECHO), None):
            with self.subTest(passed=answer is not None):
                frames, _ = self.play_offer(answer, timeout=0.5)
                self.assertEqual(kinds(frames), [(5, 1, 0, h.claims_plan().draws[0]), (6, 1, 0, 0)])


class ClaimsHandTest(HandTestCase):
    """The claims hand against the real client. The client cannot be clicked
    from here: its own claim prompts go unanswered and the server plays the
    pass branch, the claim frames of the buttons are checked by the widget
    tests."""

    def setUp(self):
        super().setUp()
        plan = h.claims_plan(countdown=3)
        self.start_hand(plan, h.claims_script(plan, ECHO), turn_timeout=1.0)

    def test_the_hand_plays_through_with_every_claim(self):
        dump = self.state_after()
        # The pass branches joined the script: it played to the last discard.
        self.assertEqual(self.script.position, len(self.script.steps))
        self.assertTrue(self.client.running(), self.state())
        self.assertEqual(self.client.log_events("exit"), [])
        self.assertEqual(self.unknown_lines(), [], self.state())
        login = self.server.frames_with(CMD_LOGIN)[0]
        for r in self.server.frames:
            if r.time > login.time:
                self.assertEqual(echo_tag(r.frame), ECHO, describe(r.frame))
        # Whatever the client answered carries the prompt's tag, and no
        # prompt got two claims or passes.
        self.assertEqual(len(self.script.answers), 5)
        for step, frame in self.script.answers:
            if frame is not None:
                self.assertEqual(frame[7], step.tag, describe(frame))
        tags = Counter(r.frame[7] for r in self.server.frames_with(layouts.CMD_ACTION))
        self.assertTrue(all(count == 1 for count in tags.values()), tags)
        # The marker after it was the only frame sent past the last discard.
        self.assertEqual(self.server.sent[-2][2], self.script.steps[-1])

        # Every discard left on the table shows its face in its discarder's
        # view: in a row, a special area or, the last one, the centre, where
        # it blinks (so visible or not).
        claimed = {self.plan.pung_tile, self.plan.other_kong_tile}
        thrown = Counter((screen_pos(self.plan.local, SEATS.index(f[6])), f[15])
                         for f in self.script.steps if isinstance(f, bytes) and f[3] == layouts.CMD_DISCARD
                         and f[15] not in claimed)
        for (view, code), count in thrown.items():
            shown = [c for c in dump if c["name"].startswith("MJ_Image(") and c["picture"] == tile_picture(view, code)]
            self.assertEqual(len(shown), count, (view, hex(code)))

    def test_the_claim_prompts_offer_their_buttons(self):
        for nth, offered in enumerate(({0, 4}, {1, 2, 4})):
            at = [i for i, s in enumerate(self.script.steps) if isinstance(s, h.LocalClaim)][nth]
            with self.subTest(tag=self.script.steps[at].tag):
                dump = self.state_after(at - 1)
                buttons = [self.control(dump, "Operation(%d)" % i) for i in range(5)]
                self.assertEqual([(b["visible"], b["enabled"], b["picture"]) for b in buttons],
                                 [(True, i in offered, BUTTON_PICTURES + 3 * i + (i in offered)) for i in range(5)])
                self.assertEqual(self.control(dump, "Number")["text"], str(self.plan.countdown))
                self.script.play(1)


if __name__ == "__main__":
    unittest.main()
