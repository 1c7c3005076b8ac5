"""A local prompt left unanswered is played by the client: outside fast mode
a pass and the last concealed tile, in fast mode a pass and the hand
evaluator's choice; after as many timeouts in a row as the login reply
allows, the seat goes to automatic play as F1 would put it."""
import unittest

import frame_layouts as layouts
import hand_scripts as h
from fake_hall import SC_MINIMIZE
from game_server import CMD_KEEPALIVE, HandScript, LoginReply, build_frame, describe
from hand_table import ECHO, HandTestCase
from harness import HALL_TITLE
from tile_notation import tile, tiles

# Three runs of bamboo, characters 1 and 2, a dots 5 and a lone East; the
# draw completes the characters, so the East is the tile worth least. No
# special tile is in the hand.
PLAN = dict(local_hand=tiles("1b 2b 3b 4b 5b 6b 7b 8b 9b 1c 2c 5d E"), draws=tiles("3c N"), wild=tile("9d"),
            pi=tile("8d"))


def pass_frame(turn):
    return build_frame(layouts.CMD_ACTION, seat=turn.seat, tag=turn.tag, values=(layouts.ACT_PASS, 0, 0, 0), echo=ECHO)


def discard_frame(turn, code):
    return build_frame(layouts.CMD_DISCARD, seat=turn.seat, tag=turn.tag, values=(0, 0, 0, 0x4000 | code), echo=ECHO)


class AutoPlayTest(HandTestCase):
    def play_hand(self, plan, timeouts=0, fast=False, slow_turns=()):
        """Plays the hand of `plan` with no local answer; the local turns
        numbered in `slow_turns` are prompted with 20 seconds."""
        self.plan = plan
        self.steps = h.hand_script(plan, ECHO)
        self.turns = [s for s in self.steps if isinstance(s, h.LocalTurn)]
        for n in slow_turns:
            at = self.steps.index(self.turns[n]) - 1
            self.steps[at] = layouts.prompt(self.turns[n].seat, self.turns[n].tag, countdown=20, echo=ECHO)
        line = dict(alt_mode=1, hall_title=HALL_TITLE) if fast else {}
        self.start_logged_in(LoginReply(echo=ECHO, timeouts=timeouts), user=plan.names[plan.local], **line)
        self.script = HandScript(self.server, self.steps, turn_timeout=25)
        self.state_after()

    def prompt_time(self, turn):
        prompt = self.steps[self.steps.index(turn) - 1]
        return next(t for _, t, frame in self.server.sent if frame == prompt)

    def answers(self, turn):
        """What the client sent between the turn's prompt and the server's
        discard that ended the turn, keep-alives left out."""
        start = self.prompt_time(turn)
        end = next(t for _, t, frame in self.server.sent if t > start and frame[3] == layouts.CMD_DISCARD)
        return [r for r in self.server.frames if start <= r.time <= end and r.cmd != CMD_KEEPALIVE]

    def assert_answers(self, turn, tile):
        frames = [r.frame for r in self.answers(turn)]
        self.assertEqual(frames, [pass_frame(turn), discard_frame(turn, tile)],
                         [describe(f) for f in frames])

    def test_outside_fast_mode_the_last_concealed_tile_goes(self):
        self.play_hand(h.HandPlan(countdown=1, turns=4, **PLAN))
        self.assertEqual(len(self.turns), 1)
        self.assert_answers(self.turns[0], tile("3c"))
        self.assertTrue(self.client.running(), self.state())

    def test_in_fast_mode_the_evaluators_choice_goes(self):
        self.play_hand(h.HandPlan(countdown=1, turns=4, **PLAN), fast=True)
        self.assert_answers(self.turns[0], tile("E"))
        self.assertEqual(self.unknown_lines(), [], self.state())

    def test_timeouts_in_a_row_hand_the_seat_to_the_automatic_play(self):
        # Three local turns: two time out, the third is played at once
        # although its prompt gives twenty seconds.
        self.play_hand(h.HandPlan(countdown=1, turns=12), timeouts=2, slow_turns=(2,))
        first, second, third = self.turns
        for turn in self.turns:
            self.assert_answers(turn, turn.tile)
        # F1 minimises the hall once, at the second timeout. The frames of
        # the hand are sent ahead of the client, but the server waits for
        # each local answer before it prompts again.
        answered_first = self.answers(first)[-1].time
        self.assertEqual(self.hall.sys_commands(after=answered_first), [SC_MINIMIZE])
        self.assertEqual(self.hall.sys_commands(after=self.prompt_time(second)), [SC_MINIMIZE])
        # Trustee mode gives every prompt one second.
        self.assertLess(self.answers(third)[0].time - self.prompt_time(third), 10, self.state())


if __name__ == "__main__":
    unittest.main()
