"""One hand played by the scripted server against the real client, from the
seating to the last discard."""
import socket
import unittest

from game_server import FRAME_SIZE, CMD_LOGIN, GameServer, HandScript, LoginReply, build_frame, describe, echo_tag
import re

from hand_frames import (CMD_ACTION, CMD_DEAL, CMD_DISCARD, CMD_PLAYER_READY, CMD_WILD_TILE, DEAL_TILES, HandPlan,
                         LocalTurn, discard, hand_script, prompt, tile)
from harness import ClientTestCase, find_control, poll

ECHO = (0x5A, 0xA5)
# A command the client has no branch for: it writes its one "unknown" line,
# so once that line is in the log every frame sent before it was handled.
MARKER = 255


# The table's numbers, worked out as the game's rules state them.
SUIT_INDEX = {1: 0, 2: 1, 4: 2, 8: 3}  # suit bit -> suit index
TILE_PICTURES = 201  # resource of tile picture entry 0
OWN_HAND_VIEW = 4
STANDING_BACK = 7


def screen_pos(own, seat):
    return (own - seat) & 3


def tile_picture(view, code):
    return TILE_PICTURES + 36 * view + 9 * SUIT_INDEX[code >> 4] + (code & 15) - 1


def back_picture(view):
    return TILE_PICTURES + 36 * view + STANDING_BACK


def wall_head(dealer_pos, dice):
    first = dice[0] + dice[1]
    return ((dealer_pos + 13 - first) % 4 * 17 + first + dice[2] + dice[3]) * 2 % 136


class HandScriptTest(ClientTestCase):
    def setUp(self):
        super().setUp()
        self.plan = HandPlan(countdown=3)
        self.steps = hand_script(self.plan, ECHO)
        self.start_logged_in(LoginReply(echo=ECHO), user=self.plan.names[self.plan.local])
        self.script = HandScript(self.server, self.steps, turn_timeout=self.plan.countdown + 3)

    def markers_handled(self):
        return sum(1 for line in self.client.log_events("unknown") if line == ["command", str(MARKER)])

    def step_of(self, cmd, nth=0):
        """The index of the nth frame of a command in the script."""
        return [i for i, s in enumerate(self.steps) if isinstance(s, bytes) and s[3] == cmd][nth]

    def state_after(self, step):
        """Plays the script up to step `step` (counted from 0), waits until the
        client has handled every frame sent, and returns its control dump."""
        self.script.play(step + 1 - self.script.position)
        handled = self.markers_handled()
        self.server.send(build_frame(MARKER, echo=ECHO))
        self.wait(lambda: self.markers_handled() > handled, 30, "the client to handle step %d" % step)
        return self.client.inspect()

    def test_whole_hand_plays_through_and_every_answer_carries_the_tags(self):
        dump = self.state_after(len(self.steps) - 1)
        self.assertTrue(self.client.running(), self.state())
        self.assertEqual(self.client.log_events("exit"), [])
        # Every command of the hand has its branch: only the markers are unknown.
        self.assertEqual([line for line in self.client.log_events("unknown")
                          if line != ["command", str(MARKER)]], [], self.state())
        self.assertTrue(any(c["window"] == "MainForm" for c in dump))

        login = self.server.frames_with(CMD_LOGIN)[0]
        after_login = [r.frame for r in self.server.frames if r.time > login.time and r.conn == login.conn]
        for frame in after_login:
            self.assertEqual(echo_tag(frame), ECHO, describe(frame))
        # A discard or pass answers the prompt it was sent for.
        turns = [s for s in self.steps if isinstance(s, LocalTurn)]
        self.assertEqual([step for step, _ in self.script.answers], turns)
        for step, frame in self.script.answers:
            if frame is not None:
                self.assertIn(frame[3], (CMD_DISCARD, CMD_ACTION))
                self.assertEqual(frame[7], step.tag, describe(frame))
        # The server went on after each local turn with that seat's discard.
        sent = [frame for _, _, frame in self.server.sent]
        for step, frame in self.script.answers:
            tile = frame[15] if frame is not None and frame[3] == CMD_DISCARD else step.tile
            self.assertIn(step.answer(tile), sent)

    def test_the_table_follows_the_hand_step_by_step(self):
        plan = self.plan
        pos = [screen_pos(plan.local, seat) for seat in range(4)]

        def control(dump, name):
            found = find_control(dump, "MainForm", name)
            self.assertIsNotNone(found, name)
            return found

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
            # Voice set 10 to 40 by the seat draw; sex 0 speaks with tone 2;
            # the suit digit has characters and dots exchanged.
            sex = 1 - seat % 2
            voice = "v27[1-4]0%d%d%d%d\\.wav$" % (sex, 3 if sex else 2, {1: 1, 2: 2, 4: 8, 8: 4}[thrown >> 4], thrown & 15)
            self.assertRegex(sounds[1], voice)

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
        turn = LocalTurn(seat=2, tag=7, tile=tile(4, 9), echo=ECHO)
        script = HandScript(server, [prompt(2, tag=7, echo=ECHO), turn], turn_timeout=timeout).start()
        got = sock.recv(FRAME_SIZE, socket.MSG_WAITALL)
        if answer:
            sock.sendall(answer)
        self.assertTrue(poll(lambda: script.position == 2, timeout + 5))
        got += sock.recv(FRAME_SIZE, socket.MSG_WAITALL)
        return [got[i:i + FRAME_SIZE] for i in range(0, len(got), FRAME_SIZE)], script

    def test_the_clients_discard_goes_to_every_seat(self):
        answer = build_frame(CMD_DISCARD, seat=2, tag=7, values=(0, 0, 0, tile(1, 3)), echo=ECHO)
        frames, script = self.play_turn(answer)
        self.assertEqual(frames[1], discard(2, tile(1, 3), ECHO))
        self.assertEqual(script.answers[0][1], answer)

    def test_a_pass_or_no_answer_plays_the_drawn_tile(self):
        for answer in (build_frame(CMD_ACTION, seat=2, tag=7, echo=ECHO), None):
            with self.subTest(answer=answer and answer[3]):
                frames, _ = self.play_turn(answer, timeout=0.5)
                self.assertEqual(frames[1], discard(2, tile(4, 9), ECHO))


if __name__ == "__main__":
    unittest.main()
