#!/usr/bin/env python3
"""Writes the fuzz targets' seeds into fuzz/corpus_<target>/.

The dispatcher's seeds (corpus_dispatch) are three header bytes (see
dispatch_fuzz.cpp) and server frames: the login reply, then the scripted
hand up to the first frame of one command, so that every branch is reached
from a seated table (the last command's seed holds the whole hand); the
claims hand as far as a seed's length allows; a watched table (the
snapshot and the play after it); and turns that time out: the hand up to
the local player's first prompt, and the claims hand up to its first claim
offer, with the time running on, so that the automatic play answers them
(in the normal and in the fast mode).

The small targets get a few seeds each: score lists (corpus_score_list),
phrase files (corpus_chat_ini, beside the program's own chat.ini),
command lines (corpus_watch_line) and chat frames (corpus_chat_frame).

The targets of the match list, the match channel, the rewards, the props
plug-in and the video get seeds that play what their tests play: the
published match list kept and downloaded, then shown, one written with
comments and references, one of sixty match types (corpus_match_list); a
season of match runs with the list loaded, the player pointing at the panels
(corpus_match_channel, and fuzz/match_list.xml, the list that target loads);
a won hand with its rewards, the activity notices, the exchange window and
the membership and recharge links (corpus_rewards); hands with the props
plug-in answering, boxes, messages and scores (corpus_props); peers' and the
camera's frames with the video controls used (corpus_video).

    python3 fuzz/make_seeds.py            # writes the seeds
    python3 fuzz/make_seeds.py --check    # fails when a seed folder differs
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
import frame_layouts as f  # noqa: E402
import hand_scripts as h  # noqa: E402
from game_server import LoginReply, build_frame  # noqa: E402
from match_list_file import MatchList, MatchType, match_list  # noqa: E402
from tile_notation import tile  # noqa: E402

ECHO = (0x12, 0x34)
# Byte 0 of a dispatcher seed: the client and the time (dispatch_fuzz.cpp).
PLAY, WATCH, FAST, TIME_PASSES = 0, 1, 2, 4
# Chunk sizes by the split bytes: about two frames at a time (256, 512), a
# bit and one frame (16, 272), and bytes trickling in (1, 2).
SPLITS = {"frames": bytes([255, 255]), "straddle": bytes([15, 135]), "trickle": bytes([0, 0])}
# Frames a seed holds at most: scripts/fuzz.sh runs the target with -max_len=16384.
MOST_FRAMES = (16384 - 3) // 272
# The watched player's id on the target's watch line.
WATCHED_ID = 7002


def login():
    return LoginReply(echo=ECHO).frame()


def hand():
    """The recorded hand, with a claim and the countdown animation after
    the last discard: every command the dispatcher's branches take."""
    frames = [login()] + h.server_frames(echo=ECHO)
    frames.append(f.claim(f.seat_bit(2), f.ACT_PENG, (tile("Rd"),) * 3, echo=ECHO))
    frames.append(f.countdown_animation(echo=ECHO))
    return frames


def until_local_prompt(steps):
    """The frames of a script up to the local player's first prompt, which
    then waits for an answer that never comes."""
    frames = [login()]
    for step in steps:
        if isinstance(step, (h.LocalTurn, h.LocalClaim)):
            return frames
        frames.append(step)
    raise ValueError("the script never prompts the local player")


def dispatch_seeds():
    frames = hand()
    seen = set()
    for i, frame in enumerate(frames):
        if frame[3] in seen:
            continue
        seen.add(frame[3])
        split = list(SPLITS)[len(seen) % len(SPLITS)]
        yield "cmd%02d_%s" % (frame[3], split), PLAY, SPLITS[split], frames[:i + 1]
    claims = [login()] + h.server_frames(steps=h.claims_script(echo=ECHO))
    yield "claims_hand_frames", PLAY, SPLITS["frames"], claims[:MOST_FRAMES]
    plan = h.WatchPlan()
    assert plan.uids[plan.watched] == WATCHED_ID
    watched = [login()] + h.watch_snapshot_script(plan, ECHO)
    yield "watched_table_frames", WATCH, SPLITS["frames"], watched
    yield "watched_table_trickle", WATCH, SPLITS["trickle"], watched
    turn = until_local_prompt(h.hand_script(echo=ECHO))
    offer = until_local_prompt(h.claims_script(echo=ECHO))
    for mode, name in ((0, ""), (FAST, "_fast")):
        yield "timed_out_turn" + name, TIME_PASSES | mode, SPLITS["straddle"], turn
        yield "timed_out_claim" + name, TIME_PASSES | mode, SPLITS["straddle"], offer


def ini(lines):
    return "".join(line + "\r\n" for line in lines).encode("gbk")


def score_list_seeds():
    """info.vr as the settlement board saves it, and a damaged one."""
    lines = ["[juNum:1]"]
    for i, name in enumerate(("alice", "south2", "west3", "north4")):
        lines += ["name( %d )=%s" % (i, name), "PicIndex( %d )=%d" % (i, i + 3)]
    for i in range(8):
        count = (i % 3) + 1
        lines.append("count( %d )=%d" % (i, count))
        lines += ["count( %d )( %d )=   第%d行 自摸 +%d" % (i, v, v, 8 * v) for v in range(count)]
    lines += ["count( %d ) ForeColor=%d" % (i, 255 << (8 * (i % 3))) for i in range(4)]
    yield "board", ini(lines)
    yield "damaged", ini(["[juNum:1]", "name( 0 )=ann", "PicIndex( 0 )=2.5", "count( 0 )=x",
                          "count( 1 )=1e3", "count( 1 )( 0 )=", "count( 0 ) ForeColor=-1", "[juNum:1]",
                          "count( 2 )=2"])


def chat_ini_seeds():
    yield "short", ini(["[Phrase1]", "num=2", "1=大家好", "2=快点吧", "[Phrase2]", "num=1", "1=再见"])
    yield "odd_numbers", ini(["[Phrase2]", "num=2.5", "2=二", "[Phrase1]", "num=-3", "1=一", "num=1"])


def watch_line_seeds():
    def line(fields, watched=""):
        return ("$".join(fields) + "$" + watched).encode("utf-8")

    fields = ["alice", "KEY123", "127.0.0.1", "4000", "新手房", "0", "", "0", "", "", "0", "", "", "1", "0"]
    yield "play", line(fields)
    yield "watch", line(fields, str(WATCHED_ID))
    socks = list(fields)
    socks[5:10] = ["1", "proxy.example", "1080", "user", "pass"]
    socks[10:13] = ["1", "Hall", "一个很长很长的房间名字"]
    yield "watch_socks_fast", line(socks, "1.5e3")
    # The hall passes the line as arguments; the process joins them with spaces.
    yield "arguments", line(fields[:4]) + b"\0" + line(fields[4:], str(WATCHED_ID))


def chat_frame_seeds():
    """Byte 0 seats the client (chat_frame_fuzz.cpp), then the frame."""
    frames = {
        "line_seated": (1, f.chat(f.seat_bit(1), text="你好 alice，来了", sender="south2", echo=ECHO)),
        "line_unseated": (0, f.chat(f.seat_bit(2), text="系统提示：欢迎", sender="west3", echo=ECHO)),
        "phrase": (2, f.chat(f.seat_bit(3), kind=f.CHAT_PHRASE1, number=2, sender="north4", echo=ECHO)),
        "emoticon_own": (1, f.chat(f.seat_bit(0), kind=f.CHAT_EMOTICON, number=5, sender="alice", echo=ECHO)),
        "emoticon_by_name": (0, f.chat(0, kind=f.CHAT_EMOTICON, number=3, sender="south2", echo=ECHO)),
    }
    for name, (seat, frame) in frames.items():
        yield name, bytes([seat]) + frame
    plugin = bytearray(frames["line_seated"][1])
    plugin[236:240] = (272).to_bytes(4, "big")
    yield "props_plugin", bytes([1]) + bytes(plugin)


# --- the match list and the match channel ------------------------------------

# The server's time in the seeds: a Tuesday, 20:00 UTC.
NOW = 1_700_000_000 - 1_700_000_000 % 86400 + 20 * 3600
QUICK, POINTS, GRAND = 101, 102, 103  # the published list's match types


def schedule():
    return f.match_schedule([(QUICK, NOW + 120, 1800, 5), (POINTS, NOW + 600, 3600, 10),
                             (GRAND, NOW + 86400, 7200, 20)], echo=ECHO)


def list_opening():
    """What the server sends after the list's location: its time, the
    schedule, the player's registrations."""
    return [f.match_server_time(NOW, echo=ECHO), schedule(), f.match_registrations([(QUICK, NOW + 120, 0)], echo=ECHO)]


def match_list_seeds():
    """Byte 0 (download, open the panel, north prices), the frame count, the
    frames, the list (match_list_fuzz.cpp)."""
    download, open_panel, north = 1, 2, 4
    frames = list_opening()

    def seed(flags, data, with_frames=True):
        chosen = frames if with_frames else []
        return bytes([flags, len(chosen)]) + b"".join(chosen) + data

    published = match_list()
    yield "kept_shown", seed(open_panel, published)
    yield "downloaded_shown", seed(download | open_panel, published)
    yield "north_prices", seed(north, published, with_frames=False)
    odd = MatchList(room_chips=(("1", 50), ("other", -5), ("2", 99999999999)))
    yield "odd_bet_caps", seed(0, odd.xml(), with_frames=False)
    broken = published.replace(b' pz="1;g:1000;1:2|2;g:500|3;3:5"', b' pz=""').replace(b'<g2 ', b'<gx ')
    yield "broken_rows", seed(download, broken)
    yield "references_and_comments", seed(open_panel, with_references_and_comments(published))
    yield "many_match_types", seed(download | open_panel, many_match_types().xml())


def gbk(text):
    return text.encode("gbk")


def with_references_and_comments(data):
    """The list with comments before, around and inside its sections and
    below a row (an empty one, one holding "--"), an instruction and an
    element below a row, and attribute texts written with references:
    named, decimal, hexadecimal (past U+FFFF too), malformed ones the rules
    leave as they stand, quotes of the other kind, and tabs and line ends;
    spaces around an attribute's "="."""
    data = data.replace(b"<matchlist>", b"<!-- " + gbk("比赛列表") + b" -->\n<matchlist>\n  <!-- a -- b -->")
    data = data.replace(b'<item n="3">', b'<item n="3"><!---->')
    data = data.replace(b' des="' + gbk("可兑换奖品的翡翠") + b'"',
                        b' des="&lt;' + gbk("限时") + b'&gt; &amp; &quot;A&quot; &apos;B&apos; &#65;&#x4E2D;&#X41;'
                        b'&#233;&#x1F600;&#128512;&#; &#x; &#12a; &nbsp; &amp &\'C\'&"')
    data = data.replace(b' un="' + gbk("张") + b'"', b" un='\t" + gbk("张") + b"\r\n&#9;x\ry\n'")
    data = data.replace(b' na="' + gbk("快速赛") + b'"', b' na="' + gbk("快速") + b'&amp;&#x8d5b;"')
    data = data.replace(b' rm="other"', b' rm = "other"')
    row = data.index(b"<m2 ")
    end = data.index(b"/>", row)
    data = (data[:end] + b"><!-- " + gbk("第二行") + b" --><?note x?><sub a=\"&amp;&#x41;\" b='&lt;'/></m2>"
            + data[end + 2:])
    return data.replace(b"</matchlist>\n", b"</matchlist>\n<!-- end -->\n")


def many_match_types():
    """A list longer than the others: sixty match types, each with its own
    fee and prizes."""
    types = [MatchType(200 + k, "第%d场" % k, 1 + k % 3, ("1", "2", "other")[k % 3], "g:%d;3:%d" % (100 * k, k % 4),
                       64 + k, 4 + k % 5, "每天第%d场比赛" % k, "积分制", "1;g:%d;1:%d|2-3;3:%d" % (1000 * k, k % 7, k))
             for k in range(1, 61)]
    return MatchList(match_types=tuple(types))


def match_list_fixture():
    return match_list()


def channel_record(frame, seconds=0, pointer=None):
    """A record of match_channel_fuzz.cpp: the pointer (none, or a control
    and a kind), the seconds after the frame, the frame."""
    byte = 0 if pointer is None else 0x80 | (pointer[0] & 0x1F) << 2 | pointer[1] & 3
    return bytes([byte, seconds]) + frame


def match_channel_seeds():
    """Byte 0 (the north side), then the records."""
    start = NOW + 120
    ranking = [("east1", 3000), ("alice", 2500), ("west3", 2000), ("north4", 1500)]
    season = [
        channel_record(f.match_server_time(NOW, echo=ECHO)),
        channel_record(schedule()),
        channel_record(f.match_registrations([(QUICK, start, 0)], echo=ECHO), pointer=(0, 0)),
        channel_record(f.match_auto_signup(300, echo=ECHO), 5, pointer=(1, 0)),
        channel_record(f.match_signup_reply(POINTS, NOW + 600, True, "报名成功", entrants=5, jade_base=10, echo=ECHO),
                       pointer=(4, 0)),
        channel_record(f.match_cancel_reply(POINTS, True, "已取消报名", echo=ECHO), pointer=(6, 0)),
        channel_record(f.match_state(QUICK, start, f.RUN_STARTED, "比赛开始了", echo=ECHO), 120),
        channel_record(f.match_place(QUICK, start, 2, 2500, echo=ECHO)),
        channel_record(f.match_ranking(QUICK, start, 1, ranking, echo=ECHO), pointer=(2, 0)),
        channel_record(f.match_ranking(QUICK, start, 11, ranking, echo=ECHO), 30, pointer=(3, 0)),
        channel_record(f.match_place(QUICK, start, 2, 5000, final=True, echo=ECHO)),
        channel_record(f.match_champion(QUICK, start, "east1", "1000金币", echo=ECHO)),
        channel_record(f.match_state(QUICK, start, f.RUN_ENDED, "比赛结束", echo=ECHO), 10),
        channel_record(f.match_next_run(QUICK, NOW + 7200, 1800, echo=ECHO), pointer=(0, 2)),
        channel_record(f.match_state(POINTS, NOW + 600, f.RUN_CANCELLED, "人数不足", echo=ECHO), 60),
    ]
    yield "season", bytes([0]) + b"".join(season)
    purse = [
        channel_record(f.coins_change(500, "您获得了%d金币", echo=ECHO)),
        channel_record(f.other_coins(-200, "south2", echo=ECHO)),
        channel_record(f.prop_bag([(f.ITEM_CIGARETTE, 50), (1, 12), (9, 1)], echo=ECHO)),
        channel_record(f.prop_change(f.ITEM_CIGARETTE, 49, echo=ECHO)),
        channel_record(f.prop_change(1, 0, echo=ECHO)),
        channel_record(f.activity(f.ACTIVITY_JACKPOT, "1286400", echo=ECHO)),
        channel_record(f.prize_rank_list([f.prize_rank_record(1, "east1", NOW, "一等奖", 10, 500, ((1, 2),))])),
    ]
    yield "purse_north", bytes([1]) + b"".join(purse)


# --- the rewards -------------------------------------------------------------------

# The pointer's groups of rewards_fuzz.cpp and what it does (PointAt).
(JADE_EXCHANGE, EXCHANGE_WINDOW, START_BUTTON, BET_STRIP, ICON_AREA, RULES_PANEL, BUY_PANEL, BADGES, MEMBER_PANEL,
 PRIZE_RANKING, JADE_TASKS) = range(11)
CLICK, MOVE, DRAG = 0, 1, 2
# The controls of a group that a seed points at by name, as the target sorts
# those of one panel or window when it is shown.
EXCHANGE_CONTROLS = sorted(["Label_close", "exchange", "exchangeFrm", "help", "img_buyvip", "page", "pageDown",
                            "pageUp", "scroll"] + ["%s(%d)" % (n, k) for n in ("exchangelist", "imglist")
                                                   for k in range(1, 9)]
                           + ["%s(%d)" % (n, k) for n in ("title1", "title2") for k in range(9)])
BUY_CONTROLS = sorted(["Img_buy_add_bt", "Img_buy_buy_bt", "Img_buy_close_bt", "Img_buy_reduce_bt", "Lb_buy_all",
                       "Lb_buy_my", "Pic_buy", "Txt_buy_num", "img_chzhi(1)", "img_chzhi(2)"])
# The membership panel's are its three images in the group's order.
MEMBER_CONTROLS = ["img_vipshow", "img_buyvip", "img_vipclose"]
# The strip's first two controls by name; the jackpot's digits follow them.
STRIP_ADD, STRIP_BUY = 0, 1
ACTIVITY_SCROLL, ACTIVITY_WEALTH = 6, 8


def rewards_record(frame=b"", seconds=0, pointer=None):
    """A record of rewards_fuzz.cpp: whether a frame follows and what the
    pointer does, the seconds after the frame, the pointer's group and
    control (a group and a control's name or place in it), the frame."""
    group, control, kind = pointer or (0, 0, 0)
    if isinstance(control, str):
        control = {EXCHANGE_WINDOW: EXCHANGE_CONTROLS, BUY_PANEL: BUY_CONTROLS,
                   MEMBER_PANEL: MEMBER_CONTROLS}[group].index(control)
    flags = (0x80 if frame else 0) | (0x40 | kind if pointer else 0)
    return bytes([flags, seconds, group, control]) + frame


def pointing(*pointers, seconds=0):
    return [rewards_record(seconds=seconds, pointer=p) for p in pointers]


def notice(kind, text, rgb=(0, 0, 0)):
    """Command 95 of any kind: the wealth text, as the lottery's, from byte
    19; a banner's colour in bytes 9-11."""
    data = text.encode("gbk") if isinstance(text, str) else text
    frame = bytearray(f.activity(kind, b"\0" + data if kind == ACTIVITY_WEALTH else data, echo=ECHO))
    frame[9:12] = bytes(rgb)
    return bytes(frame)


def with_members(frames):
    """The other seats' records with the seat a member (byte 209), of level
    2 to 4 by its seat bit, so that their badges show."""
    out = []
    for frame in frames:
        if frame[3] == f.CMD_PLAYER_INFO and frame[6] not in (f.OWN_RECORD, f.NO_SEAT):
            frame = frame[:209] + bytes([frame[6].bit_length()]) + frame[210:]
        out.append(frame)
    return out


def rewards_seeds():
    """Records of rewards_fuzz.cpp: a won hand with its rewards, played out
    or hurried by the start button; the activity notices of every kind; the
    exchange window paged and its links opened; the membership badges, the
    strip's buy panel and its recharge pages."""
    plan = h.HandPlan(turns=2, countdown=3)
    hand = with_members(h.server_frames(plan, echo=ECHO))
    won = h.settlement(plan, winner=plan.local, echo=ECHO) + h.hand_rewards(echo=ECHO)
    played = [rewards_record(frame) for frame in hand + won]
    yield "won_hand_played_out", b"".join(played + [rewards_record(seconds=6)] * 3
                                          + [rewards_record(f.hand_end_question(echo=ECHO), 2)])
    hurried = played + pointing((START_BUTTON, 0, CLICK)) + [rewards_record(seconds=2)] * 4
    yield "won_hand_hurried", b"".join(hurried)
    seated = [rewards_record(frame) for frame in with_members(h.seating(plan, echo=ECHO))]
    notices = [notice(f.ACTIVITY_JACKPOT, "1286400"), notice(f.ACTIVITY_MESSAGE, "欢迎来到XX游戏XX！"),
               notice(ACTIVITY_SCROLL, "XX17XX恭喜east1获得大奖", rgb=(255, 128, 0)),
               notice(ACTIVITY_SCROLL, "XX只有一个标记"), notice(f.ACTIVITY_LOTTERY, "0;50000;0;120"),
               notice(f.ACTIVITY_LOTTERY, "0;999;0;" + "9" * 17), notice(ACTIVITY_WEALTH, "财富倍数 x3"),
               notice(2, "未知的通知")]
    yield "activity_notices", b"".join(seated + [rewards_record(n, 1) for n in notices]
                                       + pointing((RULES_PANEL, 0, MOVE), (BET_STRIP, STRIP_ADD, MOVE), seconds=9))
    exchange = pointing((JADE_EXCHANGE, 0, MOVE), (JADE_EXCHANGE, 0, CLICK))
    exchange += pointing(*[(EXCHANGE_WINDOW, name, CLICK) for name in ("pageUp", "pageUp", "pageUp", "pageDown")])
    exchange += pointing(*[(EXCHANGE_WINDOW, name, kind) for name, kind in (
        ("exchange", MOVE), ("exchange", CLICK), ("img_buyvip", CLICK), ("exchangeFrm", DRAG), ("Label_close", CLICK))])
    exchange += pointing((JADE_EXCHANGE, 0, CLICK), (JADE_EXCHANGE, 0, CLICK))
    yield "exchange_window", b"".join(seated + exchange)
    member = pointing((BADGES, 1, CLICK), (MEMBER_PANEL, "img_vipshow", MOVE), (MEMBER_PANEL, "img_buyvip", CLICK),
                      (MEMBER_PANEL, "img_vipclose", CLICK), (BET_STRIP, STRIP_BUY, CLICK))
    member += pointing(*[(BUY_PANEL, name, CLICK) for name in ("img_chzhi(1)", "img_chzhi(2)", "Img_buy_close_bt")])
    yield "members_and_recharge", b"".join(seated + member)


# --- the props plug-in -----------------------------------------------------------

def plugin_number(n):
    """A number as the input plug-in reads it."""
    if 0 <= n < 0xF0 * 4 and n % 4 == 0:
        return bytes([n // 4])
    return b"\xf3" + (n & 0xFFFFFFFF).to_bytes(4, "big")


def plugin_text(text):
    data = text.encode("gbk") if isinstance(text, str) else text
    return bytes([len(data)]) + data


def plugin_answers(initdll=b"", boxes=b"", counts=b"", messages=b"", scores=b"", userinfo=b"", video=b""):
    """The plug-in's streams, in its members' order (input_plugin.cpp)."""
    streams = (initdll, boxes, counts, messages, scores, userinfo, video, b"", b"")
    return b"".join(len(s).to_bytes(2, "little") + s for s in streams)


SMALL_PICTURE = 1


def plugin_boxes(on=True, timer=(50, 4)):
    box_pos = [(330 + 75 * (k % 5), 330) for k in range(15)]
    targets = [(500, 600), (900, 300), (500, 80), (100, 300)]
    numbers = [n for pos in box_pos for n in pos] + [512, 300] + [n for t in targets for n in t] + [512, 250]
    data = bytes([1 if on else 0]) + b"".join(plugin_number(n) for n in numbers)
    data += b"".join(plugin_number(n) for n in timer) + bytes([SMALL_PICTURE])
    data += plugin_number(60) + plugin_number(48) + bytes([SMALL_PICTURE]) + plugin_number(40) + plugin_number(40)
    return data


def plugin_scores(scores, names=("", "", "", ""), shown=("道具奖励", "", "", ""), lines=("宝箱", "", "", ""),
                  pending=0):
    # Each score: its kind byte (0, a plain number), then the number.
    answer = bytes([1]) + b"".join(plugin_text(n) + b"\0" + plugin_number(s) for n, s in zip(names, scores))
    answer += b"".join(plugin_text(t) for t in shown + lines)
    return bytes([0]) * pending + answer


def plugin_message(kind, text="", frame=b"", geometry=(), style=()):
    data = bytes([kind + 1]) + plugin_text(text)
    data += bytes([1]) + frame if frame else bytes([0])
    data += bytes([len(geometry)]) + b"".join(plugin_number(n) for n in geometry)
    data += bytes([len(style)]) + b"".join(plugin_number(n) for n in style)
    return data


def props_seeds():
    """Byte 0 (time passes, box clicks, the pointer over the own picture),
    the two chunk sizes, the plug-in's answers, the server's frames
    (props_fuzz.cpp)."""
    time_passes, click_box, point_at_seat = 1, 2, 0x40
    plan = h.HandPlan(turns=2, countdown=3)
    hand = [login()] + h.props_allowed(h.server_frames(plan, echo=ECHO))
    won = [build_frame(46, echo=ECHO)] + h.settlement(plan, winner=plan.local, echo=ECHO)
    question = [f.hand_end_question(echo=ECHO)]
    frames = SPLITS["frames"]
    boxes = plugin_answers(initdll=b"\x01", boxes=plugin_boxes(), scores=plugin_scores((100, 0, 0, 0)))
    yield "boxes_won_hand", bytes([time_passes | click_box]) + frames + boxes + b"".join(hand + won + question)
    drawn = plugin_answers(boxes=plugin_boxes(on=False), scores=plugin_scores((0, 20, 0, 0), pending=3))
    yield "drawn_hand_pending_scores", (bytes([time_passes | point_at_seat]) + frames + drawn
                                        + b"".join(hand + h.settlement(plan, echo=ECHO) + question))
    server_frame = bytearray(build_frame(45, echo=ECHO))
    messages = b"".join([
        plugin_message(0, "道具系统已开启"),
        plugin_message(1, "飞来一朵花", geometry=(120, 24, 400, 300), style=(100, 40, 12, 0x0000FF, 2)),
        plugin_message(2, frame=bytes(server_frame)),
        plugin_message(3, "2"), plugin_message(4, "112"), plugin_message(5, "0"), plugin_message(6, "?"),
    ])
    queued = plugin_answers(counts=plugin_number(7), messages=messages)
    yield "queued_messages", bytes([0]) + SPLITS["straddle"] + queued + b"".join(hand[:24])
    refused = plugin_answers(userinfo=b"\x01\x01\x00", video=b"\x01")
    yield "user_refused", bytes([point_at_seat]) + frames + refused + b"".join(hand[:20])
    throws = plugin_answers(boxes=plugin_boxes(), scores=b"\xee")
    yield "scores_throw", bytes([time_passes]) + frames + throws + b"".join(hand + won)


# --- the video ---------------------------------------------------------------------

def video_frame(kind, *operands):
    return bytes([kind]) + bytes(operands)


def video_seeds():
    """Operations of video_fuzz.cpp."""
    peer, camera, linked, login_state, link_state, peer_name, pointer, timers, leave, record = range(10)
    own, seats = 5, (1, 2, 3, 4)  # record seat choices: the own record, seat bits 1, 2, 4, 8
    picture = video_frame(1, 3, 0x20, 0x80, 0xE0)
    play = [bytes([record, own, 0]), bytes([login_state, 2])]
    play += [bytes([record, seat, name]) for seat, name in zip(seats, (0, 1, 2, 3))]
    play += [bytes([linked, 1, 15])]
    play += [bytes([peer, slot]) + picture for slot in (1, 2, 3)]
    play += [bytes([timers]), bytes([camera]) + picture, bytes([camera]) + picture]
    play += [bytes([pointer, choice, kind]) for choice, kind in ((0, 0), (3, 0), (5, 1), (7, 0), (9, 2), (2, 3))]
    play += [bytes([timers]), bytes([peer, 2]) + picture, bytes([link_state, 2, 9]), bytes([peer, 2]) + picture]
    play += [bytes([peer_name, 1, 4]), bytes([peer, 1]) + picture, bytes([leave])]
    yield "peers_and_toolbars", b"".join(play)
    # Every control shown, hovered then clicked, a frame from each side between.
    every = play[:10]
    for choice in range(24):
        every += [bytes([pointer, choice, 1]), bytes([pointer, choice, 0]), bytes([camera]) + picture,
                  bytes([peer, 1 + choice % 3]) + picture, bytes([timers])]
    yield "every_control", b"".join(every)
    odd = [bytes([peer, 0]) + picture, bytes([peer, 4]) + picture, bytes([peer, 1]) + video_frame(0)]
    odd += [bytes([peer, 2]) + video_frame(2, place, 0xFF) for place in (0, 10, 18, 22, 28, 30, 34)]
    odd += [bytes([camera]) + video_frame(3, 16, 0) + b"BM" + bytes(14), bytes([linked, 2, 14])]
    yield "odd_frames", b"".join(odd)


def all_seeds():
    """Every target's seeds, by target: {name: bytes}."""
    return {
        "dispatch": {name: bytes([mode]) + split + b"".join(frames)
                     for name, mode, split, frames in dispatch_seeds()},
        "score_list": dict(score_list_seeds()),
        "chat_ini": dict(chat_ini_seeds()),
        "watch_line": dict(watch_line_seeds()),
        "chat_frame": dict(chat_frame_seeds()),
        "match_list": dict(match_list_seeds()),
        "match_channel": dict(match_channel_seeds()),
        "rewards": dict(rewards_seeds()),
        "props": dict(props_seeds()),
        "video": dict(video_seeds()),
    }


# Files the targets read besides their inputs, in fuzz/.
def fixtures():
    return {"match_list.xml": match_list_fixture()}


def folder_of(target):
    return os.path.join(HERE, "corpus_" + target)


def write(targets):
    for name, data in fixtures().items():
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(data)
    for target, seeds in targets.items():
        os.makedirs(folder_of(target), exist_ok=True)
        for name, data in seeds.items():
            with open(os.path.join(folder_of(target), name), "wb") as out:
                out.write(data)


def differences(targets):
    """What the seed folders hold that the generator would not write now."""
    found = []
    for name, data in fixtures().items():
        path = os.path.join(HERE, name)
        if not os.path.isfile(path):
            found.append("%s: missing" % name)
        else:
            with open(path, "rb") as kept_file:
                if kept_file.read() != data:
                    found.append("%s: differs" % name)
    for target, seeds in targets.items():
        folder = folder_of(target)
        kept = set(os.listdir(folder)) if os.path.isdir(folder) else set()
        for name in sorted(kept - set(seeds)):
            found.append("%s/%s: not written by the generator" % (target, name))
        for name, data in sorted(seeds.items()):
            path = os.path.join(folder, name)
            if name not in kept:
                found.append("%s/%s: missing" % (target, name))
            else:
                with open(path, "rb") as kept_file:
                    if kept_file.read() != data:
                        found.append("%s/%s: differs" % (target, name))
    return found


def main():
    targets = all_seeds()
    if sys.argv[1:] == ["--check"]:
        found = differences(targets)
        for line in found:
            print(line)
        return 1 if found else 0
    write(targets)
    return 0


if __name__ == "__main__":
    sys.exit(main())
