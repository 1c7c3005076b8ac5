"""One hand played by the scripted server against the real client, from the
seating to the last discard."""
import socket
import unittest

from game_server import FRAME_SIZE, CMD_LOGIN, GameServer, HandScript, build_frame, describe, echo_tag
from frame_layouts import (CMD_ACTION, CMD_DEAL, CMD_DISCARD, CMD_HAND_START, CMD_PLAYER_READY, CMD_PROMPT,
                           CMD_WILD_TILE, DEAL_TILES, NO_SEAT, discard, frame_values, prompt, seat_bit)
from hand_scripts import HandPlan, LocalTurn, hand_script, server_frames
from hand_table import (ECHO, OWN_HAND_VIEW, HandTestCase, back_picture, screen_pos, tile_picture, voice_pattern,
                        wall_head)
from harness import poll
from tile_notation import tile


class HandScriptTest(HandTestCase):
    def setUp(self):
        super().setUp()
        plan = HandPlan(countdown=3)
        self.start_hand(plan, hand_script(plan, ECHO), turn_timeout=plan.countdown + 3)

    def test_whole_hand_plays_through_and_every_answer_carries_the_tags(self):
        dump = self.state_after(len(self.steps) - 1)
        self.assertTrue(self.client.running(), self.state())
        self.assertEqual(self.client.log_events("exit"), [])
        # Every command of the hand has its branch: only the markers are unknown.
        self.assertEqual(self.unknown_lines(), [], self.state())
        self.assertTrue(any(c["window"] == "MainForm" for c in dump))

        login = self.server.frames_with(CMD_LOGIN)[0]
        after_login = [r.frame for r in self.server.frames if r.time > login.time and r.conn == login.conn]
        for frame in after_login:
            self.assertEqual(echo_tag(frame), ECHO, describe(frame))
        # A discard answers the prompt it was sent for.
        turns = [s for s in self.steps if isinstance(s, LocalTurn)]
        self.assertEqual([step for step, _ in self.script.answers], turns)
        for step, frame in self.script.answers:
            if frame is not None:
                self.assertEqual(frame[3], CMD_DISCARD)
                self.assertEqual(frame[7], step.tag, describe(frame))
        # The server went on after each local turn with that seat's discard.
        sent = [frame for _, _, frame in self.server.sent]
        for step, frame in self.script.answers:
            tile = frame[15] if frame is not None else step.tile
            self.assertIn(step.answer(tile), sent)

    def test_the_table_follows_the_hand_step_by_step(self):
        plan = self.plan
        pos = [screen_pos(plan.local, seat) for seat in range(4)]

        control = self.control

        with self.subTest("seating"):
            dump = self.state_after(self.step_of(CMD_PLAYER_READY, 2))
            for seat, name in enumerate(plan.names):
                nid, cash = control(dump, "Nid(%d)" % pos[seat]), control(dump, "Cash(%d)" % pos[seat])
                self.assertEqual((nid["text"], nid["color"]), ("[雀友] " + name, "#80ffff"))
                self.assertEqual((cash["text"], cash["color"]), ("%d金币" % plan.coins, "#ffff00"))
            self.assertEqual([control(dump, "OK(%d)" % p)["visible"] for p in range(4)], [False, True, True, True])

        head = wall_head(pos[plan.dealer], plan.dice)
        with self.subTest("deal from the head the dice place"):
            dump = self.state_after(self.step_of(CMD_DEAL))
            # Each step serves the local seat first, then the next, opposite
            # and previous seats, four tiles each.
            order = [0, 3, 2, 1]
            for step in range(DEAL_TILES // 4):
                for k, p in enumerate(order):
                    for j in range(4):
                        image = (head + 16 * step + 4 * k + j) % 136
                        want = (tile_picture(OWN_HAND_VIEW, plan.local_hand[4 * step + j]) if p == 0
                                else back_picture(p))
                        self.assertEqual(control(dump, "MJ_Image(%d)" % image)["picture"], want, image)

        with self.subTest("pi tile on the tail"):
            dump = self.state_after(self.step_of(CMD_WILD_TILE))
            # Four thirteenth tiles and the dealer's fourteenth came after the deal.
            pi_image = (head + 4 * DEAL_TILES + 5) % 136
            tail = (head + 134) % 136
            self.assertEqual(control(dump, "MJ_Image(%d)" % pi_image)["picture"], tile_picture(tail // 34, plan.pi))
            self.assertEqual(control(dump, "imgPiZi(0)")["picture"], tile_picture(OWN_HAND_VIEW, plan.pi))

        with self.subTest("another seat's discard"):
            step = self.step_of(CMD_DISCARD)
            seat = [1, 2, 4, 8].index(self.steps[step][6])
            thrown = self.steps[step][15]
            dump = self.state_after(step)
            shown = [c for c in dump if c["name"].startswith("MJ_Image(") and c["visible"]
                     and c["picture"] == tile_picture(pos[seat], thrown)]
            self.assertEqual(len(shown), 1, self.state())
            sounds = [line[0] for line in self.client.log_events("sound")][-2:]
            self.assertTrue(sounds[0].endswith("/dapai.wav"), sounds)
            # The suit digit has characters and dots exchanged.
            suffix = "%d%d.wav" % ({1: 1, 2: 2, 4: 8, 8: 4}[thrown >> 4], thrown & 15)
            self.assertRegex(sounds[1], voice_pattern(seat, suffix))

        with self.subTest("own turn prompt"):
            step = [i for i, s in enumerate(self.steps) if isinstance(s, LocalTurn)][0] - 1
            dump = self.state_after(step)
            buttons = [control(dump, "Operation(%d)" % i) for i in range(5)]
            self.assertEqual([(b["visible"], b["enabled"], b["picture"]) for b in buttons],
                             [(True, False, 141 + 3 * i) for i in range(5)])
            number, clock, wealth = control(dump, "Number"), control(dump, "Time_Img"), control(dump, "Imgwealth")
            # Read as the prompt arrives, or a second later on a loaded machine,
            # when the last seconds are already red.
            self.assertTrue(number["visible"])
            self.assertIn((number["text"], number["color"]),
                          [(str(plan.countdown), "#00ff00"), (str(plan.countdown - 1), "#ff0000")])
            self.assertEqual(clock["x"], wealth["x"])


class HandScriptSteps(unittest.TestCase):
    """The steps of the plain hand, without a client."""

    def test_hand_order_from_seating_to_the_last_discard(self):
        plan = HandPlan(local=2, dealer=0, turns=4)
        steps = hand_script(plan, echo=(3, 4))
        frames = [s for s in steps if not isinstance(s, LocalTurn)]
        self.assertEqual([f[3] if isinstance(f, bytes) else "local" for f in steps],
                         [20] * 3 + [3] * 4 + [20] * 4 + [23] * 3 + [16, 4, 1] + [5] * 5 + [14]
                         + [6, 2, 5, 6, 2, 5, 6, "local", 5, 6, 2])
        self.assertTrue(all(f[260:262] == b"\x03\x04" for f in frames))
        # The others arrive without a seat; once seated, the own record comes
        # first, then the others by seat bit; the others get ready.
        self.assertEqual([f[6] for f in frames[:3]], [NO_SEAT] * 3)
        self.assertEqual([f[6] for f in frames[7:11]], [15, 1, 2, 8])
        self.assertEqual([f[16:22].rstrip(b"\0") for f in frames[11:14]], [b"alice", b"south2", b"north4"])
        # The next hand names the dealer and carries the user id.
        self.assertEqual((frames[14][6], int.from_bytes(frames[14][268:272], "little")), (1, plan.user_id))

    def test_deal_gives_thirteen_tiles_a_seat_and_the_dealer_fourteen(self):
        for local, dealer in ((0, 0), (0, 1), (3, 1)):
            with self.subTest(local=local, dealer=dealer):
                plan = HandPlan(local=local, dealer=dealer)
                steps = hand_script(plan)
                start = next(i for i, f in enumerate(steps) if f[3] == CMD_HAND_START)
                deal, singles = steps[start + 1], steps[start + 2:start + 7]
                self.assertEqual(frame_values(deal)[1], 12)
                pairs = deal[16:40]
                self.assertEqual([pairs[2 * k] + 16 * pairs[2 * k + 1] for k in range(12)],
                                 list(plan.local_hand[:12]))
                # Single draws from the dealer round the table, the dealer's
                # fourteenth last; only the local seat's tiles are told.
                order = [(dealer + k) % 4 for k in range(4)] + [dealer]
                self.assertEqual([f[6] for f in singles], [seat_bit(i) for i in order])
                told = [frame_values(f)[3] for f in singles]
                expected = [plan.local_hand[12] if i == local else 0 for i in order[:4]]
                expected.append(plan.draws[0] if dealer == local else 0)
                self.assertEqual(told, expected)
                self.assertEqual(steps[start + 7][3], CMD_WILD_TILE)

    def test_turns_run_from_the_dealer_and_wait_for_the_local_discard(self):
        plan = HandPlan(local=0, dealer=1)
        steps = hand_script(plan)
        play = steps[steps.index(next(f for f in steps if f[3] == CMD_WILD_TILE)) + 1:]
        prompts = [f for f in play if isinstance(f, bytes) and f[3] == CMD_PROMPT]
        self.assertEqual([f[6] for f in prompts], [2, 4, 8, 1] * 2)
        self.assertEqual([f[7] for f in prompts], list(range(1, 9)))
        self.assertEqual([f[100] for f in prompts], [plan.countdown] * 8)
        # The dealer's first turn has no draw: he holds fourteen already.
        self.assertEqual(play[0][3], CMD_PROMPT)
        turns = [s for s in play if isinstance(s, LocalTurn)]
        self.assertEqual([(t.seat, t.tag, t.tile) for t in turns], [(1, 4, plan.draws[0]), (1, 8, plan.draws[1])])
        # The hand ends on the last discard, the local player's.
        self.assertIsInstance(play[-1], LocalTurn)

    def test_recorded_hand_plays_the_drawn_tile_for_the_local_player(self):
        plan = HandPlan()
        frames = server_frames(plan)
        self.assertTrue(all(isinstance(f, bytes) for f in frames))
        self.assertEqual(frames[-1][3], CMD_DISCARD)
        self.assertEqual((frames[-1][6], frame_values(frames[-1])[3]), (1, plan.draws[1]))


class LocalTurnTest(unittest.TestCase):
    """The server's side of a local turn, against a bare socket."""

    def play_turn(self, answer, timeout=5.0):
        """Plays a prompt and a local turn; the socket sends `answer` (a frame
        or None) once the prompt arrived. Returns the frames the socket got."""
        server = GameServer().start()
        self.addCleanup(server.stop)
        sock = socket.create_connection(("127.0.0.1", server.port))
        self.addCleanup(sock.close)
        self.assertTrue(server.wait_for(server.connections, 5))
        turn = LocalTurn(seat=2, tag=7, tile=tile("9c"), echo=ECHO)
        script = HandScript(server, [prompt(2, tag=7, echo=ECHO), turn], turn_timeout=timeout).start()
        got = sock.recv(FRAME_SIZE, socket.MSG_WAITALL)
        if answer:
            sock.sendall(answer)
        self.assertTrue(poll(lambda: script.position == 2, timeout + 5))
        got += sock.recv(FRAME_SIZE, socket.MSG_WAITALL)
        return [got[i:i + FRAME_SIZE] for i in range(0, len(got), FRAME_SIZE)], script

    def test_the_clients_discard_goes_to_every_seat_after_its_pass(self):
        passed = build_frame(CMD_ACTION, seat=2, tag=7, values=(1, 0, 0, 0), echo=ECHO)
        answer = build_frame(CMD_DISCARD, seat=2, tag=7, values=(0, 0, 0, tile("W")), echo=ECHO)
        frames, script = self.play_turn(passed + answer)
        self.assertEqual(frames[1], discard(2, tile("W"), ECHO))
        self.assertEqual(script.answers[0][1], answer)

    def test_a_pass_alone_or_no_answer_plays_the_drawn_tile(self):
        for answer in (build_frame(CMD_ACTION, seat=2, tag=7, echo=ECHO), None):
            with self.subTest(answer=answer and answer[3]):
                frames, _ = self.play_turn(answer, timeout=0.5)
                self.assertEqual(frames[1], discard(2, tile("9c"), ECHO))


if __name__ == "__main__":
    unittest.main()
