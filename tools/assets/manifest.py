"""The picture set: every resource id with its size, kind and what it shows,
and the window-design pictures by window and control.

Kinds: "gif" still GIF, "anim" animated GIF, "jpg" JPEG data, "png" PNG
sprite sheet (alpha). Sizes are what the table layout and the handlers place.
"""
from dataclasses import dataclass
from typing import Callable

import animations
import controls as c
import figures
import panels
import tiles
from paint import GOLD, RED, WOOD, button, canvas, shade, text

JPEG_IDS = {501, 502, 577, 578, 581, 582, 777, 870, 871, 872, 873, 874, 875}


@dataclass
class Picture:
    id: int
    kind: str
    size: tuple
    what: str
    make: Callable

    @property
    def file(self):
        ext = {"gif": "gif", "anim": "gif", "jpg": "jpg", "png": "png"}[self.kind]
        return "%d.%s" % (self.id, ext)


@dataclass
class FormPicture:
    name: str
    size: tuple
    what: str
    make: Callable

    @property
    def file(self):
        return self.name + ".png"


def _still(pid, size, what, make):
    return Picture(pid, "jpg" if pid in JPEG_IDS else "gif", size, what, make)


def _toolbar():
    out = [_still(101 + e, (48, 30), "toolbar %s %s" % (c.TOOLBAR_WORDS[0], "highlighted" if e else "plain"),
                  lambda e=e: c.toolbar(0, e == 1, (48, 30))) for e in range(2)]
    for e in range(2, 20):
        pair, hi = divmod(e, 2)
        look = "highlighted" if hi else "plain"
        out.append(_still(101 + e, (55, 31), "toolbar %s %s" % (c.TOOLBAR_WORDS[pair], look),
                          lambda p=pair, h=hi: c.toolbar(p, h == 1, (55, 31))))
        out.append(_still(379 + e, (43, 24), "toolbar %s %s, small layout" % (c.TOOLBAR_WORDS[pair], look),
                          lambda p=pair, h=hi: c.toolbar(p, h == 1, (43, 24))))
    return out


def _tiles():
    views = ["bottom seat", "left seat", "opposite seat", "right seat", "own hand, large upright"]
    suits = ["honour", "bamboo", "characters", "dots"]
    out = []
    for e in range(180):
        view, rest = divmod(e, 36)
        suit, f = divmod(rest, 9)
        if suit == 0 and f >= 7:
            what = "%s back, %s" % ("standing" if f == 7 else "lying", views[view])
        elif suit == 0:
            what = "%s %s, %s" % (suits[0], tiles.HONOURS[f], views[view])
        else:
            what = "%s %d, %s" % (suits[suit], f + 1, views[view])
        out.append(_still(201 + e, tiles.tile_size(e), what, lambda e=e: tiles.tile_picture(e)))
    return out


def _claims():
    looks = ["grey (not offered)", "coloured (offered)", "highlighted"]
    out = []
    for b in range(6):
        for s in range(3):
            out.append(_still(141 + 3 * b + s, (50, 71) if s == 2 else (50, 69),
                              "claim button %s, %s" % (c.CLAIM_WORDS[b], looks[s]),
                              lambda b=b, s=s: c.claim_button(b, s)))
    return out


CLAIM_WORD_TEXT = ["吃", "碰", "杠", "暗杠", "红中杠", "宝杠", "补杠", "胡", "皮杠"]


def _claim_word(p, k):
    w, h = (79, 79) if p in (0, 2) else (90, 67)
    img = canvas(w, h)
    word = CLAIM_WORD_TEXT[k]
    colour = RED if k == 7 else (250, 200, 40)
    text(img, word, (2, 2, w - 2, h - 2), int(h * (0.8 if len(word) == 1 else 0.45)), colour, stroke=3,
         stroke_fill=(70, 20, 0), shadow=(0, 0, 0, 160))
    return img


def _claim_words():
    out = []
    for p in range(4):
        for k in range(9):
            size = (79, 79) if p in (0, 2) else (90, 67)
            out.append(_still(940 + 10 * p + k, size, "claim word %s, screen position %d" % (CLAIM_WORD_TEXT[k], p),
                              lambda p=p, k=k: _claim_word(p, k)))
    return out


def _dice():
    out = [_still(161 + n - 1, (50, 56), "die face %d" % n, lambda n=n: figures.die_face(n)) for n in range(1, 7)]
    for k in range(10):
        pic = figures.die_tumbling(k)
        out.append(_still(167 + k, pic.size, "tumbling die %d" % (k + 1), lambda k=k: figures.die_tumbling(k)))
    out += [_still(600 + n - 1, (24, 24), "small die face %d" % n, lambda n=n: figures.small_die(n))
            for n in range(1, 7)]
    return out


def _avatars():
    out = [_still(191 + i, (85, 90), "portrait, man %d" % (i + 1), lambda i=i: figures.avatar(i, False))
           for i in range(10)]
    out += [_still(401 + i, (85, 90), "portrait, woman %d" % (i + 1), lambda i=i: figures.avatar(i, True))
            for i in range(10)]
    return out


def _dialog():
    return [
        _still(130, (65, 30), "dialog confirm 确定", lambda: c.dialog_button("确定")),
        _still(131, (65, 30), "dialog confirm highlighted", lambda: c.dialog_button("确定", True)),
        _still(132, (65, 30), "dialog cancel 取消", lambda: c.dialog_button("取消", base=(90, 90, 100))),
        _still(133, (65, 30), "dialog cancel highlighted", lambda: c.dialog_button("取消", True, (90, 90, 100))),
        # 134 shows while a setting is on: it offers switching off; 135 the reverse.
        _still(134, (65, 30), "toggle: switch off (shown while on)",
               lambda: c.dialog_button("关闭", base=(40, 130, 70))),
        _still(135, (65, 30), "toggle: switch on (shown while off)",
               lambda: c.dialog_button("开启", base=(110, 110, 110))),
        _still(136, (65, 30), "voice choice Mandarin 普通话", lambda: c.dialog_button("普通话", base=(40, 90, 160))),
        _still(137, (65, 30), "voice choice local dialect 方言", lambda: c.dialog_button("方言", base=(150, 90, 30))),
    ]


def _buttons():
    B = button
    s = _still
    return [
        s(421, (100, 30), "exchange window: buy membership", lambda: B(100, 30, "购买会员", (170, 40, 120))),
        s(422, (100, 30), "exchange window: buy membership pressed",
          lambda: B(100, 30, "购买会员", (170, 40, 120), pressed=True)),
        s(423, (223, 32), "membership panel: buy", lambda: B(223, 32, "立即开通会员", (200, 60, 30))),
        s(424, (223, 32), "membership panel: buy, hover and pressed",
          lambda: B(223, 32, "立即开通会员", (240, 100, 40), glow=True)),
        s(450, (54, 31), "props bag button", lambda: B(54, 31, "道具", (120, 70, 160))),
        s(451, (54, 31), "props bag button highlighted", lambda: B(54, 31, "道具", (160, 100, 210), glow=True)),
        s(501, (93, 29), "jade task button", lambda: B(93, 29, "翡翠任务", (30, 130, 90))),
        s(502, (93, 29), "jade task button highlighted", lambda: B(93, 29, "翡翠任务", (50, 170, 120), glow=True)),
        s(510, (94, 36), "match button background", lambda: panels.match_button(False)),
        s(511, (94, 36), "match button background, hover", lambda: panels.match_button(True)),
        s(512, (93, 29), "ranking button", lambda: panels.ranking_button(False)),
        s(513, (93, 29), "ranking button, hover", lambda: panels.ranking_button(True)),
        s(514, (25, 25), "close", lambda: c.close_button((25, 25))),
        s(515, (25, 25), "close, hover", lambda: c.close_button((25, 25), True)),
        s(520, (85, 32), "match list title tab", panels.title_tab),
        s(522, (324, 52), "match list row", lambda: panels.list_row(False)),
        s(523, (324, 52), "match list row, hover", lambda: panels.list_row(True)),
        s(526, (129, 102), "stamp 已报名 (signed up)", lambda: figures.stamp("已报名", (210, 30, 30))),
        s(527, (113, 33), "sign-up button", lambda: B(113, 33, "我要报名", (200, 70, 30))),
        s(528, (113, 33), "sign-up button, hover", lambda: B(113, 33, "我要报名", (240, 110, 40), glow=True)),
        s(529, (13, 13), "ranking page up", lambda: c.arrow(13, 13, "up", (80, 80, 120))),
        s(530, (13, 13), "ranking page up, hover", lambda: c.arrow(13, 13, "up", (120, 120, 180), glow=True)),
        s(532, (13, 13), "ranking page down", lambda: c.arrow(13, 13, "down", (80, 80, 120))),
        s(533, (13, 13), "ranking page down, hover", lambda: c.arrow(13, 13, "down", (120, 120, 180), glow=True)),
        s(535, (46, 24), "list previous page", lambda: c.labelled_arrow(46, 24, "上页", "left", (90, 60, 30))),
        s(536, (46, 24), "list previous page, hover",
          lambda: c.labelled_arrow(46, 24, "上页", "left", (140, 95, 45), glow=True)),
        s(537, (46, 24), "list previous page, disabled",
          lambda: c.labelled_arrow(46, 24, "上页", "left", (90, 60, 30), disabled=True)),
        s(538, (46, 24), "list next page", lambda: c.labelled_arrow(46, 24, "下页", "right", (90, 60, 30))),
        s(539, (46, 24), "list next page, hover",
          lambda: c.labelled_arrow(46, 24, "下页", "right", (140, 95, 45), glow=True)),
        s(540, (46, 24), "list next page, disabled",
          lambda: c.labelled_arrow(46, 24, "下页", "right", (90, 60, 30), disabled=True)),
        s(542, (129, 102), "stamp 进行中 (in progress)", lambda: figures.stamp("进行中", (30, 110, 200))),
        s(543, (129, 102), "stamp 已结束 (ended)", lambda: figures.stamp("已结束", (110, 110, 110))),
        s(544, (113, 33), "sign-up button, waiting", lambda: B(113, 33, "请稍候", (120, 120, 120), disabled=True)),
        s(550, (20, 20), "props bag close", lambda: c.close_button((20, 20))),
        s(551, (20, 20), "props bag close, hover", lambda: c.close_button((20, 20), True)),
        s(552, (47, 23), "ranking refresh", lambda: B(47, 23, "刷新", (40, 120, 160))),
        s(553, (47, 23), "ranking refresh, hover", lambda: B(47, 23, "刷新", (70, 160, 210), glow=True)),
        s(554, (47, 23), "ranking refresh, waiting", lambda: B(47, 23, "刷新", (40, 120, 160), disabled=True)),
        s(560, (93, 29), "jade exchange button", lambda: B(93, 29, "翡翠兑换", (30, 130, 90))),
        s(561, (93, 29), "jade exchange button, hover", lambda: B(93, 29, "翡翠兑换", (50, 170, 120), glow=True)),
        s(562, (27, 36), "match toggle, collapsed", lambda: c.arrow(27, 36, "right", (150, 60, 30))),
        s(563, (27, 36), "match toggle, collapsed, hover", lambda: c.arrow(27, 36, "right", (200, 90, 40), glow=True)),
        s(564, (27, 36), "match toggle, expanded", lambda: c.arrow(27, 36, "left", (150, 60, 30))),
        s(565, (27, 36), "match toggle, expanded, hover", lambda: c.arrow(27, 36, "left", (200, 90, 40), glow=True)),
        s(579, (28, 30), "cigarette bet rules button", lambda: _cigarette_button(False)),
        s(580, (28, 30), "cigarette bet rules button, hover", lambda: _cigarette_button(True)),
        s(581, (97, 33), "prize ranking button", lambda: B(97, 33, "奖池排行", (160, 40, 40))),
        s(582, (97, 33), "prize ranking button, hover", lambda: B(97, 33, "奖池排行", (210, 70, 50), glow=True)),
        s(640, (40, 20), "props bag previous page", lambda: c.arrow(40, 20, "left", (90, 60, 30))),
        s(641, (40, 20), "props bag previous page, hover", lambda: c.arrow(40, 20, "left", (140, 95, 45), glow=True)),
        s(642, (40, 20), "props bag next page", lambda: c.arrow(40, 20, "right", (90, 60, 30))),
        s(643, (40, 20), "props bag next page, hover", lambda: c.arrow(40, 20, "right", (140, 95, 45), glow=True)),
        s(644, (24, 26), "buy cigarettes", lambda: B(24, 26, "买", (200, 60, 30))),
        s(645, (24, 26), "buy cigarettes, hover", lambda: B(24, 26, "买", (240, 100, 40), glow=True)),
        s(648, (19, 19), "add", lambda: c.plus_minus("+")),
        s(649, (19, 19), "add, hover", lambda: c.plus_minus("+", True)),
        s(650, (19, 19), "reduce", lambda: c.plus_minus("-")),
        s(651, (19, 19), "reduce, hover", lambda: c.plus_minus("-", True)),
        s(652, (47, 25), "bet", lambda: B(47, 25, "下注", (200, 120, 20))),
        s(653, (47, 25), "bet, hover", lambda: B(47, 25, "下注", (240, 160, 40), glow=True)),
        s(654, (47, 25), "bet, pressed (disabled)", lambda: B(47, 25, "下注", (200, 120, 20), disabled=True)),
        s(656, (71, 30), "buy (buy panel)", lambda: B(71, 30, "购买", (200, 60, 30))),
        s(657, (71, 30), "buy (buy panel), hover", lambda: B(71, 30, "购买", (240, 100, 40), glow=True)),
        s(660, (29, 27), "emoticon button", lambda: c.word_button(29, 27, c.icon_smiley)),
        s(662, (29, 27), "emoticon button, hover", lambda: c.word_button(29, 27, c.icon_smiley, True)),
        s(664, (29, 27), "quick-phrase button", lambda: c.word_button(29, 27, c.icon_bubble)),
        s(666, (29, 27), "quick-phrase button, hover", lambda: c.word_button(29, 27, c.icon_bubble, True)),
        s(767, (65, 17), "emoticon picker tab", lambda: c.tab((65, 17), "动态表情")),
        s(768, (65, 17), "emoticon picker tab, current", lambda: c.tab((65, 17), "动态表情", hover=True)),
        s(769, (33, 17), "emoticon previous page", lambda: c.arrow(33, 17, "left", (40, 110, 150))),
        s(771, (33, 17), "emoticon previous page, hover", lambda: c.arrow(33, 17, "left", (70, 150, 200), glow=True)),
        s(772, (33, 17), "emoticon previous page, disabled",
          lambda: c.arrow(33, 17, "left", (40, 110, 150), disabled=True)),
        s(773, (33, 17), "emoticon next page", lambda: c.arrow(33, 17, "right", (40, 110, 150))),
        s(775, (33, 17), "emoticon next page, hover", lambda: c.arrow(33, 17, "right", (70, 150, 200), glow=True)),
        s(776, (33, 17), "emoticon next page, disabled",
          lambda: c.arrow(33, 17, "right", (40, 110, 150), disabled=True)),
        s(830, (100, 30), "exchange page button", lambda: B(100, 30, "兑换奖品", (30, 130, 90))),
        s(831, (100, 30), "exchange page button, pressed", lambda: B(100, 30, "兑换奖品", (30, 130, 90), pressed=True)),
        s(832, (89, 17), "quick-phrase tab: game phrases", lambda: c.tab((89, 17), "牌局用语")),
        s(833, (89, 17), "quick-phrase tab: game phrases, hover", lambda: c.tab((89, 17), "牌局用语", hover=True)),
        s(834, (81, 17), "quick-phrase tab: greetings", lambda: c.tab((81, 17), "问候用语")),
        s(835, (81, 17), "quick-phrase tab: greetings, hover", lambda: c.tab((81, 17), "问候用语", hover=True)),
    ]


def _cigarette_button(hover):
    img = button(28, 30, None, (160, 40, 40) if not hover else (210, 70, 50), glow=hover, radius=5)
    img.alpha_composite(figures.item_icon(3).resize((22, 22)), (3, 4))
    return img


RECHARGE = ["在线充值", "充值卡"]


def _recharge():
    out = []
    for i in (1, 2):
        base = (40, 110, 170) if i == 1 else (170, 110, 30)
        for j, look in enumerate(("normal", "hover", "pressed")):
            out.append(_still(777 + 3 * i + j, (78, 49), "recharge %s, %s" % (RECHARGE[i - 1], look),
                              lambda base=base, j=j, i=i: button(78, 49, RECHARGE[i - 1], shade(base, 1.25) if j == 1
                                                                 else base, glow=j == 1, pressed=j == 2, size=18)))
    return out


VIDEO_ICONS = [(c.icon_block, "block"), (c.icon_zoom, "enlarge"), (c.icon_camera, "photo"), (c.icon_power, "video on/off")]


def _video_buttons():
    out = []
    for k, (icon, name) in enumerate(VIDEO_ICONS):
        out.append(_still(850 + k, (16, 14), "video button %s" % name, lambda icon=icon: c.icon_button((16, 14), icon)))
        out.append(_still(854 + k, (16, 14), "video button %s, hover" % name,
                          lambda icon=icon: c.icon_button((16, 14), icon, True)))
    out.append(_still(858, (16, 14), "video button add friend", lambda: c.icon_button((16, 14), c.icon_friend)))
    out.append(_still(859, (16, 14), "video button add friend, hover",
                      lambda: c.icon_button((16, 14), c.icon_friend, True)))
    # Entries 10 to 12 of the video button table: hover looks of buttons 10-12
    # (photo, add friend, block).
    for k, (icon, name) in enumerate([(c.icon_camera, "photo"), (c.icon_friend, "add friend"), (c.icon_block, "block")]):
        out.append(_still(860 + k, (16, 14), "video button %s, hover (table entry %d)" % (name, 10 + k),
                          lambda icon=icon: c.icon_button((16, 14), icon, True)))
    out.append(_still(863, (17, 16), "video button photo album", lambda: c.icon_button((17, 16), c.icon_album)))
    out.append(_still(864, (17, 16), "video button photo album, hover",
                      lambda: c.icon_button((17, 16), c.icon_album, True)))
    return out


VIDEO_SIZES = [(175, 138), (276, 215), (434, 341), (137, 108), (216, 168), (339, 266)]


# The window's display starts this far down each size (230, 240 and 480 of
# 2070, 3225 and 5115 twips): the caption strip ends above it.
VIDEO_DISPLAY_TOPS = [230 / 2070, 240 / 3225, 480 / 5115]


def _video_frames():
    names = ["small", "normal", "large"]
    return [_still(870 + i, VIDEO_SIZES[i], "video window background, %s%s" % (names[i % 3], ", small screen" if i > 2 else ""),
                   lambda i=i: panels.video_background(VIDEO_SIZES[i], VIDEO_DISPLAY_TOPS[i % 3])) for i in range(6)]


ITEM_ICONS = [(567, 3), (568, 1), (569, 2), (576, 4), (577, 5), (578, 6), (570, 7), (571, 8)] + \
             [(867 + code, code) for code in range(9, 21)]

PRIZES = ["手机话费-10元", "手机话费-10元", "苏泊尔电压力锅", "美的微波炉", "iPad4-16G", "42寸创维电视", "华为手机",
          "骏网一卡通10元", "手机话费-20元", "手机话费-30元", "手机话费-50元", "骏网一卡通15元", "小胡鸭30元",
          "小胡鸭138元礼盒", "小胡鸭238元礼盒", "哈尔斯不锈钢保温杯", "九阳1.5L电水壶", "TCL电话机",
          "朗科朗盛系列闪存盘", "朗科高速优盘"]


def _items_and_prizes():
    out = [_still(pid, (56, 56), "item icon, item code %d" % code, lambda code=code: figures.item_icon(code))
           for pid, code in ITEM_ICONS]
    out.append(_still(786, (56, 56), "item icon, unknown item", figures.unknown_item))
    out += [_still(888 + r, (100, 100), "prize picture: %s" % PRIZES[r], lambda r=r: figures.prize_picture(r, PRIZES[r]))
            for r in range(20)]
    return out


def _membership():
    out = [_still(590 + level, (308, 292), "membership panel, %s" % figures.LEVEL_NAMES[level],
                  lambda level=level: panels.membership_panel(level)) for level in range(1, 7)]
    for level in range(1, 7):
        for phase in range(4):
            out.append(_still(906 + 4 * level + phase, (41, 35),
                              "membership badge, %s, phase %d" % (figures.LEVEL_NAMES[level], phase),
                              lambda level=level, phase=phase: figures.badge(level, phase)))
    return out


def _compass():
    return [_still(126 + i, (77, 77), "wind compass, %s at the bottom" % figures.WINDS[i],
                   lambda i=i: figures.compass(i)) for i in range(4)]


def _animated():
    out = [Picture(420, "anim", (150, 150), "consecutive-wild burst (12 frames)", animations.burst)]
    out += [Picture(667 + n, "anim", (65, 65), "emoticon %d: %s (8 frames)" % (n, animations.EMOTICONS[n - 1]),
                    lambda n=n: animations.emoticon(n)) for n in range(1, 19)]
    return out


def _sheets():
    return [
        Picture(801, "png", (38, 530), "lottery digits 0-9, one column of 38 x 53 cells",
                lambda: animations.digit_sheet(38, 53, (255, 220, 80), (120, 40, 0))),
        Picture(802, "png", (603, 345), "lottery banner, three 603 x 115 cells", animations.prize_banner_sheet),
        Picture(803, "png", (1400, 1400), "jade-finish animation, 4 x 4 cells of 350 x 350",
                animations.jade_finish_sheet),
        Picture(804, "png", (22, 290), "jade reward digits 0-9, one column of 22 x 29 cells",
                lambda: animations.digit_sheet(22, 29, (170, 255, 200), (10, 70, 40))),
        Picture(805, "png", (418, 83), "jade reward frame", animations.jade_frame),
    ]


def _table_bg():
    return [_still(777, (1024, 768), "match-room table surface", lambda: panels.table((70, 90, 150), (24, 30, 70), 7, "比赛"))]


def pictures():
    out = (_toolbar() + _compass() + _dialog() + _claims() + _dice() + _avatars() + _tiles() + _buttons()
           + _recharge() + _video_buttons() + _video_frames() + _items_and_prizes() + _membership()
           + _claim_words() + _animated() + _sheets() + _table_bg())
    ids = [p.id for p in out]
    assert len(ids) == len(set(ids)), "duplicate picture id"
    assert all(101 <= i <= 978 for i in ids)
    return sorted(out, key=lambda p: p.id)


def _fp(name, size, what, make):
    return FormPicture(name, size, what, make)


def form_pictures():
    f = panels
    main_table = {}

    def table():
        if "t" not in main_table:
            main_table["t"] = f.table()
        return main_table["t"]

    def varro(lit):
        img = f.form_background(124, 107, "连宝" if lit else "宝牌", base=(150, 40, 30) if lit else WOOD)
        return img

    def video_frame():
        img = f.form_background(126, 105, None, base=(60, 70, 100), inner=(10, 10, 16))
        return img

    def icon(size, draw, base=(60, 70, 90)):
        return c.icon_button(size, draw, base=base)

    out = [
        _fp("MainForm_Pic1", (1024, 768), "table surface, 1024 x 768 layout", table),
        _fp("MainForm_Pic2", (800, 600), "table surface, small-screen layout", lambda: f.small_table(table())),
        _fp("MainForm_Varro", (124, 107), "wild-tile panel as designed (plain)", lambda: varro(False)),
        _fp("MainForm_varroImg", (124, 107), "wild-tile panel, plain", lambda: varro(False)),
        _fp("MainForm_lianvarroImg", (124, 107), "wild-tile panel, consecutive wild", lambda: varro(True)),
        _fp("MainForm_img_vip", (41, 35), "membership badge as designed", lambda: figures.badge(1, 0)),
        _fp("MainForm_ImgKuang", (126, 105), "video frame of a seat", video_frame),
        _fp("MainForm_PicLocal_0", (87, 17), "own video tool bar", lambda: f.wood_strip(87, 17)),
        _fp("MainForm_PicLocal", (145, 17), "video tool bar of a seat (elements 1-3)", lambda: f.wood_strip(145, 17)),
        _fp("MainForm_ImgShow", (16, 14), "open-video button", lambda: icon((16, 14), c.icon_camera, (40, 120, 60))),
        _fp("MainForm_ImCmd", (16, 14), "video tool button as designed: the photo album", lambda: icon((16, 14), c.icon_album)),
        _fp("MainForm_OK", (41, 41), "ready mark", _ready_mark),
        _fp("MainForm_Bank", (54, 31), "props bag button as designed", lambda: button(54, 31, "道具", (120, 70, 160))),
        _fp("MainForm_Time_Img", (81, 38), "turn countdown clock", _clock),
        _fp("MainForm_Bird", (82, 80), "corner picture", _corner),
        _fp("MainForm_MJ_Image", (41, 57), "wall tile as designed", lambda: tiles.lying_back(0).resize((41, 57))),
        _fp("MainForm_Img_bg", (150, 150), "backdrop of the burst animation", lambda: f.glow_backdrop(150, 150)),
        _fp("MainForm_Picture_ani1", (111, 133), "start countdown 3", lambda: f.countdown_digit(3)),
        _fp("MainForm_Picture_ani2", (111, 133), "start countdown 2", lambda: f.countdown_digit(2)),
        _fp("MainForm_Picture_ani3", (111, 133), "start countdown 1", lambda: f.countdown_digit(1)),
        _fp("MainForm_Skin", (46, 220), "window frame pieces", f.window_skin),
        _fp("MainForm_ImgClose_1", (16, 16), "caption close, normal", lambda: c.close_button((16, 16))),
        _fp("MainForm_ImgClose_2", (16, 16), "caption close, hover", lambda: c.close_button((16, 16), True)),
        _fp("MainForm_ImgClose_3", (16, 16), "caption close, pressed", lambda: _pressed(c.close_button((16, 16)))),
        _fp("MainForm_ImgMin_1", (16, 16), "caption minimise, normal", lambda: _minimise(False)),
        _fp("MainForm_ImgMin_2", (16, 16), "caption minimise, hover", lambda: _minimise(True)),
        _fp("MainForm_ImgMin_3", (16, 16), "caption minimise, pressed", lambda: _pressed(_minimise(False))),
        _fp("MainForm_ImgIcon", (16, 16), "window icon", lambda: tiles.tile_face(4, 0, 5).resize((16, 16))),
        _fp("MainForm_imgLocation", (394, 39), "strip behind the room caption", lambda: f.wood_strip(394, 39)),
        _fp("MainForm_imgBeishu", (48, 26), "dice-doubling badge", lambda: button(48, 26, "倍数", (170, 60, 30))),
        _fp("MainForm_Imgwealth", (48, 26), "wealth-multiplier badge", lambda: button(48, 26, "财富", (30, 120, 90))),
        _fp("MainForm_Host", (36, 36), "dealer mark", _dealer),
        _fp("MainForm_ImgShuffle", (300, 32), "seat-shuffle strip", lambda: f.wood_strip(300, 32)),
        _fp("MainForm_Speak", (81, 81), "claim word bubble frame", _claim_bubble),
        _fp("MainForm_Cursor", (32, 32), "custom mouse cursor (hand)", _cursor),
        _fp("MainForm_Pic_prize", (528, 33), "betting strip", lambda: f.wood_strip(528, 33)),
        _fp("MainForm_pic_matchinfo", (528, 33), "match info strip", lambda: f.wood_strip(528, 33)),
        _fp("MainForm_Pic_buy", (276, 232), "cigarette buy panel", lambda: f.form_background(276, 232, "购买香烟")),
        _fp("MainForm_Img_buy_close_bt", (16, 16), "buy panel close", lambda: c.close_button((16, 16))),
        _fp("MainForm_Pic_chipinfo", (440, 370), "betting rules panel", lambda: f.form_background(440, 370, "下注规则")),
        _fp("MainForm_Pic_prizesort", (720, 297), "prize ranking panel", _prize_ranking_panel),
        _fp("MainForm_Pic_Jadetask", (200, 70), "jade task panel",
            lambda: f.form_background(200, 70, None, base=(30, 110, 70), inner=(10, 40, 24))),
        _fp("MainForm_Pic_matchDetail", (620, 400), "match list panel", lambda: f.form_background(620, 400, None)),
        _fp("MainForm_Pic_sortDetail", (620, 400), "ranking panel", panels.ranking_panel),
        _fp("MainForm_LMatchShow", (324, 166), "finished-match result card", panels.result_card),
        _fp("frmSpeakBox_imgSpeakBox_0", (174, 92), "speech bubble, bottom seat", lambda: f.speech_bubble(174, 92, "down")),
        _fp("frmSpeakBox_imgSpeakBox_1", (198, 92), "speech bubble, left seat", lambda: f.speech_bubble(198, 92, "down")),
        _fp("frmSpeakBox_imgSpeakBox_2", (208, 104), "speech bubble, opposite seat",
            lambda: f.speech_bubble(208, 104, "down")),
        _fp("frmSpeakBox_imgSpeakBox_3", (208, 104), "speech bubble, right seat", lambda: f.speech_bubble(208, 104, "down")),
        _fp("frmZhahu_Form", (348, 63), "false-win notice", lambda: f.form_background(348, 63, None, base=(150, 40, 30))),
        _fp("frmZhahu_Image1", (16, 16), "false-win notice close", lambda: c.close_button((16, 16))),
        _fp("huifu_Form", (319, 180), "quick-phrase window", lambda: f.form_background(319, 180, None)),
        _fp("huifu_Picture1", (89, 17), "quick-phrase tab 1 as designed", lambda: c.tab((89, 17), "牌局用语")),
        _fp("huifu_Picture2", (81, 17), "quick-phrase tab 2 as designed", lambda: c.tab((81, 17), "问候用语")),
        _fp("Talk_Form", (319, 181), "chat history window", lambda: f.form_background(319, 181, None)),
        _fp("frmBiaoqing_Form", (318, 178), "emoticon picker", lambda: f.form_background(318, 178, None)),
        _fp("Information_Form", (220, 330), "player info card", lambda: f.form_background(220, 330, "玩家信息")),
        _fp("rule_Form", (335, 533), "rules window", lambda: f.form_background(335, 533, None)),
        _fp("Score_Form", (640, 480), "hand result board", lambda: f.form_background(640, 480, "战绩板")),
        _fp("Score_Image1_0", (18, 18), "result board close", lambda: c.close_button((18, 18))),
        _fp("Score_Image1_1", (18, 18), "result board close, hover", lambda: c.close_button((18, 18), True)),
        _fp("Hero_Form", (655, 454), "results of all hands", lambda: f.form_background(655, 454, "英雄榜")),
        _fp("Hero_Image1_0", (18, 18), "results close", lambda: c.close_button((18, 18))),
        _fp("Hero_Image1_1", (18, 18), "results close, hover", lambda: c.close_button((18, 18), True)),
        _fp("VosSet_Form", (224, 364), "sound settings window", lambda: f.form_background(224, 364, "音效设置")),
        _fp("frmExit_Form", (300, 150), "exit dialog", lambda: f.form_background(300, 150, "退出游戏")),
        _fp("frmOtherExit_Form", (300, 150), "notice window", lambda: f.form_background(300, 150, "提示")),
        _fp("frmOtherExit_imgOK", (70, 30), "notice OK", lambda: button(70, 30, "确定", (170, 50, 40))),
        _fp("frmOtherExit_imgCancel", (70, 30), "notice cancel", lambda: button(70, 30, "取消", (90, 90, 100))),
        _fp("frmReconnect_Form", (260, 110), "reconnect window", lambda: f.form_background(260, 110, "重新连接")),
        _fp("exchangeFrm_Form", (524, 492), "prize exchange window", _exchange_form),
        _fp("exchangeFrm_imglist", (100, 100), "prize frame", _prize_frame),
        _fp("exchangeFrm_scroll", (150, 45), "paging strip", lambda: f.wood_strip(150, 45)),
        _fp("exchangeFrm_pageDown", (45, 45), "previous page", lambda: c.arrow(45, 45, "left", (150, 60, 30))),
        _fp("exchangeFrm_pageUp", (45, 45), "next page", lambda: c.arrow(45, 45, "right", (150, 60, 30))),
        _fp("FrmGoods_Form", (300, 220), "props bag window", lambda: f.form_background(300, 220, "道具仓库")),
    ]
    for i, row in enumerate(["背景音乐", "游戏音乐", "音效语音", "语音选择", "视频聊天"]):
        out.append(_fp("VosSet_Image1_%d" % i, (100, 36), "sound settings row: %s" % row,
                       lambda row=row: f.wood_strip(100, 36, row)))
    for form in ("frm_Local", "frm_Remote1", "frm_Remote2", "frm_Remote3"):
        for k, (draw, name) in enumerate([(None, "close"), (c.icon_zoom, "enlarge"), (c.icon_shrink, "shrink")]):
            out.append(_fp("%s_ImgCmd_%d" % (form, k), (16, 16), "video window %s" % name,
                           (lambda: c.close_button((16, 16))) if draw is None else (lambda draw=draw: icon((16, 16), draw))))
    return out


def _ready_mark():
    img = canvas(41, 41)
    from PIL import ImageDraw
    d = ImageDraw.Draw(img)
    d.ellipse((1, 1, 39, 39), fill=(40, 150, 70), outline=GOLD, width=3)
    text(img, "准备", (4, 4, 37, 37), 14, (255, 250, 220), stroke=1, stroke_fill=(10, 60, 20))
    return img


def _clock():
    img = button(81, 38, None, (60, 40, 20), radius=8)
    from PIL import ImageDraw
    d = ImageDraw.Draw(img)
    d.ellipse((6, 5, 34, 33), fill=(250, 246, 230), outline=GOLD, width=2)
    d.line((20, 19, 20, 9), fill=RED, width=2)
    d.line((20, 19, 28, 19), fill=(40, 40, 40), width=2)
    return img


def _corner():
    img = canvas(82, 80)
    img.alpha_composite(tiles.tile_face(4, 0, 6).resize((40, 62)), (6, 10))
    img.alpha_composite(tiles.tile_face(4, 0, 5).resize((40, 62)).rotate(12, expand=False), (34, 6))
    return img


def _dealer():
    img = canvas(36, 36)
    from PIL import ImageDraw
    ImageDraw.Draw(img).ellipse((1, 1, 34, 34), fill=RED, outline=GOLD, width=2)
    text(img, "庄", (4, 4, 32, 32), 22, (255, 240, 180))
    return img


def _claim_bubble():
    img = canvas(81, 81)
    from PIL import ImageDraw
    ImageDraw.Draw(img).ellipse((2, 2, 78, 78), fill=(255, 250, 230, 230), outline=GOLD, width=3)
    return img


def _cursor():
    img = canvas(32, 32)
    from PIL import ImageDraw
    d = ImageDraw.Draw(img)
    pts = [(8, 2), (12, 2), (12, 12), (22, 14), (24, 18), (22, 28), (10, 28), (4, 18), (8, 16)]
    d.polygon(pts, fill=(255, 255, 255), outline=(0, 0, 0))
    return img


def _pressed(img):
    from PIL import ImageEnhance
    return ImageEnhance.Brightness(img).enhance(0.75)


def _minimise(hover):
    from PIL import ImageDraw
    img = button(16, 16, None, (90, 90, 110) if not hover else (130, 130, 160), glow=hover, radius=4)
    ImageDraw.Draw(img).line((4, 11, 11, 11), fill=(255, 255, 255), width=2)
    return img


def _prize_ranking_panel():
    img = panels.form_background(720, 297, "奖池排行")
    heads = ["时间", "昵称", "奖项", "金币", "道具", "香烟"]
    x = 60
    widths = [120, 130, 105, 140, 120, 90]
    for i, h in enumerate(heads):
        text(img, h, (x - 40, 32, x + 40, 54), 15, (255, 220, 140))
        x += widths[i]
    return img


def _exchange_form():
    img = panels.form_background(524, 492, "翡翠兑换", base=(30, 100, 70), inner=(10, 36, 24))
    from PIL import ImageDraw
    d = ImageDraw.Draw(img)
    d.line((462, 14, 482, 30), fill=(255, 255, 255), width=3)
    d.line((462, 30, 482, 14), fill=(255, 255, 255), width=3)
    return img


def _prize_frame():
    img = canvas(100, 100)
    from PIL import ImageDraw
    ImageDraw.Draw(img).rounded_rectangle((0, 0, 99, 99), 10, fill=(255, 250, 235), outline=GOLD, width=4)
    return img
