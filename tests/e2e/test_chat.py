"""Chat frames relayed by the scripted server to the real client once the
table is seated: lines in the chat history and the system-message box,
emoticons over the senders' seats with the coin line for the local
player's own, quick phrases as bubbles with the sender's voice."""
import re
import unittest

import frame_layouts as layouts
import hand_scripts as h
from hand_table import ECHO, HandTestCase, screen_pos, voice_pattern
from harness import find_control

COIN_LINE = "您使用动态表情，消耗50金币!"
# Design places of the emoticon players by screen position.
EMOTICON_PLACES = {0: (510, 441), 1: (197, 341), 2: (452, 165), 3: (752, 262)}
EMOTICON_SIZE = 65
# Lines the chat history holds before the next line clears it.
HISTORY_CAP = 100


class ChatTest(HandTestCase):
    def setUp(self):
        super().setUp()
        self.plan = h.HandPlan()
        self.seats = {screen_pos(self.plan.local, seat): seat for seat in range(4)}

    def play(self, chats):
        """Seats the table, relays the chat frames and returns the control dump."""
        steps = h.seating(self.plan, ECHO) + chats
        self.start_hand(self.plan, steps, turn_timeout=5)
        return self.state_after(len(steps) - 1)

    def relayed(self, pos, kind=layouts.CHAT_TEXT, number=0, text=""):
        seat = self.seats[pos]
        return layouts.chat(layouts.seat_bit(seat), kind, number, text, self.plan.names[seat], ECHO)

    def texts(self, dump, window, name):
        return find_control(dump, window, name)["text"]

    def test_lines_and_emoticons_show_where_their_senders_sit(self):
        dump = self.play([
            self.relayed(2, text="west3说道: 大家好"),
            self.relayed(0, text="alice说道: 开始吧"),
            self.relayed(3, layouts.CHAT_EMOTICON, 4),
            self.relayed(0, layouts.CHAT_EMOTICON, 18),
        ])
        history = self.texts(dump, "Talk", "Text1").split("\n")
        self.assertEqual(history[-3:], [" west3说道: 大家好", " 你说道: 开始吧", " " + COIN_LINE], self.state())
        self.assertEqual([self.texts(dump, "MainForm", "Sysmsg(%d)" % k) for k in range(2)],
                         ["你说道: 开始吧", COIN_LINE])

        players = {k: self.control(dump, "ucAni_BBQS(%d)" % k) for k in range(4)}
        self.assertEqual([players[k]["visible"] for k in range(4)], [True, False, False, True])
        # The layout's scales, read from the local player's place.
        scale = (players[0]["x"] / EMOTICON_PLACES[0][0], players[0]["y"] / EMOTICON_PLACES[0][1])
        for k, (left, top) in EMOTICON_PLACES.items():
            self.assertAlmostEqual(players[k]["x"], left * scale[0], delta=1.5)
            self.assertAlmostEqual(players[k]["y"], top * scale[1], delta=1.5)
            self.assertAlmostEqual(players[k]["w"], EMOTICON_SIZE * scale[0], delta=1.5)
        self.assertEqual(self.unknown_lines(), [], self.state())

    def test_phrase_from_the_left_seat_shows_its_bubble_and_plays_its_voice(self):
        dump = self.play([self.relayed(1, layouts.CHAT_PHRASE1, 1, text="north4说道: 快点吧")])
        bubbles = [c for c in dump if c["window"] == "frmSpeakBox" and c["name"] == "labPhrase"]
        self.assertEqual(len(bubbles), 1, self.state())
        self.assertNotEqual(bubbles[0]["text"].strip(), "")
        window = find_control(dump, "frmSpeakBox", "frmSpeakBox")
        self.assertTrue(window["visible"])
        sounds = [line[0] for line in self.client.log_events("sound")]
        voice = voice_pattern(self.seats[1], "00101.wav")
        self.assertTrue(any(re.search(voice, s) for s in sounds), self.state())
        self.assertEqual(self.texts(dump, "Talk", "Text1").split("\n")[-1], " north4说道: 快点吧")

    def test_a_long_conversation_keeps_the_history_short_and_lines_whole(self):
        lines = [self.relayed(2, text="west3说道: 第%d句" % i) for i in range(HISTORY_CAP + 5)]
        dump = self.play(lines + [self.relayed(3, text="east2说道: 一\r\n二")])
        history = self.texts(dump, "Talk", "Text1").split("\n")
        # Cleared before the line that found it past the cap, as the chat box's keys clear it.
        self.assertEqual(len(history), 5, self.state())
        self.assertEqual(history[-2:], [" west3说道: 第%d句" % (HISTORY_CAP + 4), " east2说道: 一  二"])
        self.assertEqual(self.texts(dump, "MainForm", "Sysmsg(1)"), "east2说道: 一  二")


if __name__ == "__main__":
    unittest.main()
