"""The props plug-in in the program folder: the scripted plug-in loads on the
table's first player record, is fed the marked chat frames and each hand,
and is shut down on leaving; a table that forbids props after the load shuts
it down first; the plug-in's queued frame reaches the server; a box for the
local player comes before the hand's board; under a window manager the
plug-in draws the seat pictures the client hides, and a click on one acts as
a click on the client's own; F1 pressed in any text box of the table reaches
the plug-in and minimises the table."""
import json
import os
import shutil
import struct
import unittest
from unittest import mock

from fake_hall import GAME_IDLE, HALL_FORCE_LEAVE
from frame_layouts import (CMD_CONTINUE, CMD_PLAYER_INFO, CMD_SCORE_DETAIL, CMD_SETTLE, OWN_RECORD, PlayerRecord,
                           chat, hand_end_question, is_ready, player_info, seat_bit)
from game_server import HandScript, LoginReply, build_frame
from hand_scripts import HandPlan, hand_script, next_hand_opening, props_allowed, seating, settlement
from hand_table import ECHO, MARKER, HandTestCase, ScreenTableCase
from harness import centre, find_control, poll
from table_panels import TablePanelsCase

PLUGIN_ENV = "MJPROPS_PLUGIN"
CMD_PROP_USE = 45
CMD_PROP_SCORE = 46
FIELD15 = 7
PROPS_ON = 0  # byte 255 of command 20
PROPS_OFF = 1


def plugin_binary():
    path = os.environ.get(PLUGIN_ENV)
    if not path or not os.path.isfile(path):
        raise unittest.SkipTest("%s does not name the built scripted plug-in" % PLUGIN_ENV)
    return path


def marked_chat(mark, text):
    """A chat frame of the plug-in's own: bytes 236-239 hold the mark."""
    frame = bytearray(chat(seat_bit(1), text=text, sender="north1", echo=ECHO))
    frame[236:240] = struct.pack(">I", mark)
    return bytes(frame)


class PluginTestCase(HandTestCase):
    """The scripted plug-in placed in the program folder, logging its calls."""

    def setUp(self):
        super().setUp()
        plugin = plugin_binary()
        folder = os.path.join(self.sandbox.app, "plugin")
        os.makedirs(folder, exist_ok=True)
        shutil.copy2(plugin, os.path.join(folder, "props.so"))
        self.plugin_log = os.path.join(self.sandbox.root, "plugin.log")
        patch = mock.patch.dict(os.environ, {"MJPROPS_LOG": self.plugin_log})
        patch.start()
        self.addCleanup(patch.stop)

    def use_script(self, script):
        """The plug-in's answers for its next load."""
        path = os.path.join(self.sandbox.root, "plugin.json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(script, f, ensure_ascii=False)
        patch = mock.patch.dict(os.environ, {"MJPROPS_SCRIPT": path})
        patch.start()
        self.addCleanup(patch.stop)

    def calls(self, member=None):
        try:
            with open(self.plugin_log, encoding="utf-8") as f:
                lines = [line.rstrip("\n").split("\t") for line in f if line.strip()]
        except FileNotFoundError:
            return []
        return [line[1:] for line in lines if line[0] == member] if member else lines

    def start_table(self, steps, plan=None):
        self.plan, self.steps = plan or HandPlan(turns=2, countdown=3), props_allowed(steps)
        self.start_logged_in(LoginReply(echo=ECHO), user=self.plan.names[self.plan.local], prop_param=FIELD15)
        self.script = HandScript(self.server, self.steps, turn_timeout=5)

    def markers_handled(self):
        """With the plug-in loaded a marker, a command nobody handles, goes to
        the plug-in instead of the unknown line."""
        offered = [call for call in self.calls("Rec_MSG") if bytes.fromhex(call[0])[3] == MARKER]
        return super().markers_handled() + len(offered)

    def rec_msg(self):
        """The frames offered to the plug-in, markers left out."""
        return [call[0] for call in self.calls("Rec_MSG") if bytes.fromhex(call[0])[3] != MARKER]

    def texts(self, dump):
        return "\n".join(c.get("text", "") for c in dump)


class PluginAtTheTableTest(PluginTestCase):
    def test_the_plugin_loads_hears_its_chat_and_each_hand_and_is_shut_down_on_leaving(self):
        plan = HandPlan(turns=2, countdown=3)
        steps = hand_script(plan, ECHO) + settlement(plan, echo=ECHO) + [hand_end_question(echo=ECHO)]
        self.start_table(steps, plan)
        self.state_after(self.step_of(CMD_PLAYER_INFO))
        calls = self.calls()
        self.assertEqual(calls[0], ["entry", "1"], self.state())
        # The login name, the key, a window handle, the screen class, field 15.
        self.assertEqual(calls[1], ["Initdll", plan.names[plan.local], "K3y-0123456789", "DLL", "1", "newvrp",
                                    calls[1][6], str(FIELD15)])
        self.assertIn(calls[1][6], ("1", "2"))
        self.assertEqual(calls[2], ["GetBaoInfo"])

        # The plug-in's own chat reaches it and is not shown.
        frame = marked_chat(272, "plugin-only")
        self.server.send(frame)
        dump = self.state_after()
        self.assertEqual(self.rec_msg(), [frame.hex()])
        self.assertNotIn("plugin-only", self.texts(dump))

        # The hand: reset once at its deal, the end handed to the plug-in,
        # the board shown by the client and the plug-in told.
        self.state_after(self.step_of(CMD_SETTLE, 3))
        self.assertEqual(self.calls("InitShowNext"), [["1"], ["0"]], self.calls())
        self.assertEqual(len(self.calls("InitShowEnd")), 1)
        self.state_after()
        me = seat_bit(plan.local)
        self.wait(lambda: [r for r in self.server.frames_with(CMD_CONTINUE) if is_ready(r.frame, me)],
                  30, "the ready frame")
        self.script.steps += props_allowed(next_hand_opening(plan, echo=ECHO))
        self.state_after()
        self.assertEqual(self.calls("InitShowNext"), [["1"], ["0"], ["1"]], self.calls())

        ordered = self.hall.post(HALL_FORCE_LEAVE)
        self.wait(lambda: GAME_IDLE in self.hall.posted(after=ordered), 10, "the hall to hear 1024")
        self.wait(lambda: self.calls("InitExit"), 10, "the shutdown")
        self.assertEqual(self.calls("InitExit"), [["0"]])
        self.assertEqual(len(self.calls("Initdll")), 1)
        self.assertEqual(self.unknown_lines(), [], self.state())


class PropsForbiddenAfterTheLoadTest(PluginTestCase):
    def test_a_record_forbidding_props_shuts_the_loaded_plugin_down_for_good(self):
        plan = HandPlan()
        self.start_table([], plan)
        record = PlayerRecord(account=plan.names[plan.local], username=plan.names[plan.local], props_off=PROPS_ON)
        for props_off, _ in ((PROPS_ON, "loads"), (PROPS_OFF, "shuts down"), (PROPS_ON, "stays off")):
            record.props_off = props_off
            self.server.send(player_info(OWN_RECORD, record, ECHO))
            self.state_after()
        members = [call[0] for call in self.calls() if call[0] not in ("Rec_MSG", "CheckSendBuff")]
        self.assertEqual(members, ["entry", "Initdll", "GetBaoInfo", "InitExit"], self.calls())
        self.assertEqual(self.calls("InitExit"), [["0"]])
        self.assertTrue(self.client.running(), self.state())


class PluginFeedTest(PluginTestCase):
    def test_a_queued_frame_reaches_the_server_with_the_echo_tag(self):
        frame = bytearray(272)
        frame[3] = CMD_PROP_USE
        frame[8:10] = b"\x04\x08"
        frame[100] = 0xAB
        self.use_script({"queue": [{"type": 2, "bytes": frame.hex()}]})
        plan = HandPlan()
        self.start_table([], plan)
        record = PlayerRecord(account=plan.names[plan.local], username=plan.names[plan.local], props_off=PROPS_ON)
        self.server.send(player_info(OWN_RECORD, record, ECHO))
        sent = self.wait(lambda: self.server.frames_with(CMD_PROP_USE), 10, "the plug-in's frame")
        frame[260:262] = bytes(ECHO)
        self.assertEqual([r.frame for r in sent], [bytes(frame)])
        self.assertEqual(self.unknown_lines(), [], self.state())


# Boxes in a row across the table; the local player's prize flies down.
BOXES = {
    "box_pos": [[330 + 75 * (k % 5), 330] for k in range(15)], "box_centre": [512, 300],
    "prize_target": [[500, 600], [900, 300], [500, 80], [100, 300]], "box_label_pos": [512, 250],
    "box_timer": [50, 4], "box_size": [60, 50], "prize_size": [40, 40],
}


class TreasureBoxTest(PluginTestCase):
    def test_a_box_for_the_local_player_comes_before_the_board_and_the_start_countdown(self):
        self.use_script({"GetBaoInfo": True, "boxes": BOXES,
                         "scores": {"names": ["", "", "", ""], "scores": [100, 0, 0, 0],
                                    "texts": [["道具奖励", "", "", ""], ["宝箱", "", "", ""]]}})
        plan = HandPlan(turns=2, countdown=3)
        # The plug-in's scores are announced before the hand's end.
        won = [build_frame(CMD_PROP_SCORE, echo=ECHO)] + settlement(plan, winner=plan.local, echo=ECHO)
        self.start_table(hand_script(plan, ECHO) + won + [hand_end_question(echo=ECHO)], plan)
        self.state_after(self.step_of(CMD_SCORE_DETAIL, 3))
        boxes = self.wait(lambda: [self.control(d, "ImgProp(%d)" % k) for d in [self.client.inspect()]
                                   for k in range(5) if self.control(d, "ImgProp(%d)" % k)["visible"]],
                          10, "the boxes: %s" % [c for c in self.calls() if c[0] not in ("Rec_MSG", "CheckSendBuff")])
        self.assertEqual(len(boxes), 5, self.state())
        self.assertEqual(self.calls("InitShowNext"), [["1"]])
        self.assertFalse(self.control(self.client.inspect(), "Number")["visible"])
        self.assertEqual(self.control(self.client.inspect(), "LbProp")["text"].splitlines()[0], "请选择一个宝箱打开")

        self.wait(lambda: ["0"] in self.calls("InitShowNext"), 20, "the board")
        members = [call[0] for call in self.calls() if call[0] in ("ShowGif", "InitShowNext")]
        self.assertEqual(members, ["InitShowNext", "ShowGif", "ShowGif", "InitShowNext"], self.calls())
        self.wait(lambda: self.control(self.client.inspect(), "Number")["visible"], 10, "the start countdown")
        self.assertEqual(self.unknown_lines(), [], self.state())


# The client's seat pictures on the full-size table by screen position: left,
# top, width, height.
SEAT_PICTURES = [[10, 668, 85, 90], [7, 15, 70, 62], [350, 15, 70, 62], [693, 15, 70, 62]]
# The plain colour the scripted plug-in draws a picture in when it has none
# for the avatar.
PORTRAIT = (90, 110, 140)
# How far around a seat the screen is searched for the plug-in's picture.
MARGIN = 30


def painted(screen, colour, left, top, width, height):
    """The box around the pixels of a colour in a part of the screen, as
    (left, top, width, height, pixels found); None without any."""
    left, top = max(left, 0), max(top, 0)
    found = [(x, y) for y in range(top, min(top + height, screen.height))
             for x in range(left, min(left + width, screen.width)) if screen.pixel(x, y) == colour]
    if not found:
        return None
    xs, ys = [x for x, _ in found], [y for _, y in found]
    return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1, len(found)


class SeatPictureTest(ScreenTableCase, PluginTestCase):
    """Under a window manager the plug-in draws the seat pictures the client
    hides, exactly where the client's own stand: on a screen larger than the
    table, where the table window frames the table, at both table sizes."""

    def seat_table(self, width, height):
        """The four players seated on a screen of that size: the display, the
        table window and the client's controls."""
        self.use_script({"portraits": {"places": SEAT_PICTURES}})
        plan = HandPlan()
        return self.table_on_screen(width, height, plan, props_allowed(seating(plan, ECHO)), prop_param=FIELD15)

    def assert_pictures_on_the_seats(self, display, window, dump, screen_class):
        self.assertEqual(self.calls("Initdll")[0][5], screen_class)
        seats = [self.control(dump, "Tou(%d)" % position) for position in range(4)]
        drawn = {int(call[0]): [int(n) for n in call[1:]] for call in self.calls("portrait")}
        self.assertEqual(drawn, {p: [seat[k] for k in "xywh"] for p, seat in enumerate(seats)}, self.calls())
        left, top, _, _ = display.frame(window)
        for position, seat in enumerate(seats):
            self.assertFalse(seat["visible"])
            # The whole seat and nothing around it, once the server has drawn it.
            x, y, w, h = left + seat["wx"], top + seat["wy"], seat["w"], seat["h"]
            around = (x - MARGIN, y - MARGIN, w + 2 * MARGIN, h + 2 * MARGIN)
            expected = (x, y, w, h, w * h)
            poll(lambda: painted(display.screen(), PORTRAIT, *around) == expected, 10)
            self.assertEqual(painted(display.screen(), PORTRAIT, *around), expected, "position %d" % position)

    def card_shown(self):
        card = find_control(self.client.inspect(), "Information", "Information")
        return bool(card and card["visible"])

    def test_on_a_larger_screen_the_pictures_cover_the_seats_and_act_as_theirs(self):
        display, window, dump = self.seat_table(1280, 1024)
        self.assert_pictures_on_the_seats(display, window, dump, "1")

        # A click on the plug-in's picture of position 1 names that player in
        # the chat box, as a click on the client's own picture does.
        seat = self.control(dump, "Tou(1)")
        display.click(window, *centre(seat))
        name = self.control(dump, "Nid(1)")["text"].split("] ")[-1]
        self.wait(lambda: self.control(self.client.inspect(), "Chat")["text"] == "你对%s说: " % name, 10,
                  "the chat box to name %s: %s" % (name, self.calls("GetSendBuff")))

        # The pointer on the picture of position 2 opens the player's card; it
        # stays while the pointer moves on the picture and closes as it moves
        # on over the bare table.
        seat = self.control(dump, "Tou(2)")
        display.point(window, seat["wx"] + 10, seat["wy"] + 10)
        self.wait(self.card_shown, 10, "the card")
        ticks = len(self.calls("CheckSendBuff"))
        display.point(window, seat["wx"] + 30, seat["wy"] + 30)
        self.wait(lambda: len(self.calls("CheckSendBuff")) > ticks + 5, 10, "the main tick")
        self.assertTrue(self.card_shown(), "closed by a move on the picture")
        table = self.control(dump, "Pic1")
        display.point(window, table["wx"] + 300, table["wy"] + 450)
        self.wait(lambda: not self.card_shown(), 10, "the card to close")
        self.assertEqual(self.unknown_lines(), [], self.state())

    def test_on_a_low_screen_the_reduced_table_has_the_pictures_on_its_seats(self):
        display, window, dump = self.seat_table(1280, 720)
        self.assert_pictures_on_the_seats(display, window, dump, "2")


class PluginKeysTest(ScreenTableCase, TablePanelsCase, PluginTestCase):
    """The plug-in switches the table window's key preview on: F1 pressed for
    real with the caret in the bet box or in the buy panel's count box goes
    to the plug-in and minimises the table, as from the table surface."""

    def test_f1_in_a_text_box_reaches_the_plugin_and_minimises_the_table(self):
        plan = HandPlan()
        steps = self.match_list_steps() + props_allowed(seating(plan, ECHO))
        display, window, _ = self.table_on_screen(1024, 768, plan, steps, prop_param=FIELD15)
        self.wait(lambda: self.calls("GetBaoInfo"), 10, "the plug-in loaded")
        for box, opened_by in (("Txt_chip", None), ("Txt_buy_num", "Img_buy_bt")):
            with self.subTest(box):
                display.activate(window)
                self.wait(lambda: display.state(window) == "Normal", 10, "the table restored")
                if opened_by:
                    self.click(display, window, opened_by)
                    self.wait(lambda: self.shown("Pic_buy"), 10, "the buy panel")
                self.click(display, window, box)
                told = len(self.calls("SetKeyDown"))
                display.press(window, "F1")
                self.wait(lambda: display.state(window) == "Iconic", 10, "the table minimised")
                self.wait(lambda: self.calls("SetKeyDown")[told:], 10, "the plug-in told")
                self.assertEqual(self.calls("SetKeyDown")[told:], [["112"]])
                # A window restored the moment it went down can be taken by
                # the toolkit as never having gone: the client takes in the
                # minimising first, as it has by the time a player restores it.
                self.state_after()
        self.assertEqual(self.unknown_lines(), [], self.state())


if __name__ == "__main__":
    unittest.main()
