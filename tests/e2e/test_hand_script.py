"""One hand played by the scripted server against the real client, from the
seating to the last discard."""
import socket
import unittest

from game_server import FRAME_SIZE, CMD_LOGIN, GameServer, HandScript, build_frame, describe, echo_tag
from hand_frames import (CMD_ACTION, CMD_DEAL, CMD_DISCARD, CMD_PLAYER_READY, CMD_WILD_TILE, DEAL_TILES, HandPlan,
                         LocalTurn, discard, hand_script, prompt)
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
            self.assertEqual((number["text"], number["color"], number["visible"]), (str(plan.countdown), "#00ff00", True))
            self.assertEqual(clock["x"], wealth["x"])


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
