"""Large pictures: the table surfaces, window backgrounds and panels, the
membership panels, video window backgrounds, match list parts."""
import math

from PIL import Image, ImageDraw, ImageFilter

import figures
from paint import (FELT_DARK, FELT_LIGHT, GOLD, GOLD_DARK, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, button,
                   canvas, clip, felt, mix, panel, rounded_mask, shade, star, text, vgradient)


def _plate(img, box, radius=10, alpha=110):
    layer = canvas(*img.size)
    ImageDraw.Draw(layer).rounded_rectangle(box, radius, fill=(0, 0, 0, alpha), outline=GOLD_DARK + (200,))
    img.alpha_composite(layer)


def table(inner=FELT_LIGHT, outer=FELT_DARK, seed=1, title=None):
    """The 1024 x 768 table surface: felt, seat plates at the top, the wall
    area in the middle, the wooden console at the bottom."""
    w, h = 1024, 768
    img = felt(w, h, seed, inner, outer)
    d = ImageDraw.Draw(img)
    # Wall and discard area.
    d.rounded_rectangle((150, 150, 874, 560), 24, outline=mix(inner, GOLD, 0.45), width=2)
    d.rounded_rectangle((158, 158, 866, 552), 20, outline=mix(inner, (0, 0, 0), 0.3), width=1)
    emblem = canvas(w, h)
    ed = ImageDraw.Draw(emblem)
    ed.ellipse((412, 262, 612, 462), outline=(255, 255, 255, 26), width=6)
    ed.ellipse((432, 282, 592, 442), outline=(255, 255, 255, 18), width=2)
    for i in range(8):
        a = math.radians(i * 45)
        ed.line((512 + 80 * math.cos(a), 362 + 80 * math.sin(a), 512 + 100 * math.cos(a), 362 + 100 * math.sin(a)),
                fill=(255, 255, 255, 26), width=4)
    img.alpha_composite(emblem)
    if title:
        text(img, title, (412, 330, 612, 394), 40, mix(inner, WHITE, 0.35))
    # Seat plates of the three other players.
    for x0 in (2, 344, 687):
        _plate(img, (x0, 4, x0 + 334, 104))
    _plate(img, (2, 186, 120, 330), alpha=70)
    # The console along the bottom.
    console = vgradient(w, h - 650, WOOD_LIGHT, WOOD_DARK)
    img.alpha_composite(console, (0, 650))
    d = ImageDraw.Draw(img)
    d.line((0, 650, w, 650), fill=GOLD_DARK, width=3)
    d.line((0, 654, w, 654), fill=shade(WOOD_DARK, 0.6), width=1)
    for box in ((4, 660, 170, 764), (174, 660, 306, 764), (306, 690, 602, 766), (636, 692, 932, 766),
                (932, 676, 1020, 764)):
        d.rounded_rectangle(box, 8, fill=shade(WOOD_DARK, 0.8), outline=GOLD_DARK)
    return img


def small_table(big):
    return big.resize((800, 600), Image.LANCZOS)


def video_background(size, display_top):
    """Background of a pop-out video window: a frame with a caption strip
    that ends above the display (`display_top`, a share of the height)."""
    w, h = size
    img = vgradient(w, h, (70, 80, 100), (30, 34, 46))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, w - 1, h - 1), outline=(150, 160, 190), width=2)
    strip = int(display_top * h) - 1
    d.rectangle((2, 2, w - 3, strip), fill=(40, 60, 110))
    text(img, "视频", (6, 2, w // 2, strip), min(strip - 2, 16), (220, 230, 255), anchor="lm")
    inset = max(4, round(7 * w / 175))
    d.rectangle((inset - 1, strip + 1, w - inset, h - inset), fill=(10, 10, 16), outline=(120, 130, 160))
    return img


def membership_panel(level):
    """Membership panel 308 x 292: the level's badge, name and privileges;
    room at the bottom for the buy button and at the top right for close."""
    w, h = 308, 292
    col = figures.LEVEL_COLOURS[level]
    img = panel(w, h, None, base=shade(col, 0.55), inner=(24, 20, 30))
    d = ImageDraw.Draw(img)
    big = figures.badge(level, 1).resize((82, 70), Image.LANCZOS)
    img.alpha_composite(big, (20, 18))
    text(img, figures.LEVEL_NAMES[level], (110, 22, 268, 58), 26, col, stroke=1, stroke_fill=(0, 0, 0))
    text(img, "会员等级 V%d" % level, (110, 58, 268, 82), 15, WHITE)
    perks = ["每日登录赠送金币 %d" % (500 * level), "昵称显示%s" % ("彩色" if level > 2 else "会员色"),
             "专属会员标志", "道具商城 %d 折" % (10 - level), "优先进入满员房间"]
    for i, line in enumerate(perks):
        y = 104 + i * 26
        star(d, 30, y + 10, 7, 3, GOLD)
        text(img, line, (44, y, 290, y + 22), 15, (235, 230, 210), anchor="lm")
    return img


def match_button(hover):
    """Match button background 94 x 36; the control draws its caption on it."""
    img = button(94, 36, None, (170, 60, 30) if not hover else (210, 90, 40), glow=hover, radius=10)
    d = ImageDraw.Draw(img)
    star(d, 14, 18, 9, 4, GOLD)
    return img


def ranking_button(hover):
    return button(93, 29, "排行榜", (60, 90, 160) if not hover else (90, 130, 210), glow=hover, radius=8)


def title_tab():
    img = button(85, 32, None, (150, 50, 30), radius=8)
    return img


def list_row(hover):
    w, h = 324, 52
    base = (70, 40, 20) if not hover else (110, 70, 30)
    img = clip(vgradient(w, h, shade(base, 1.3), shade(base, 0.7)), rounded_mask(w, h, 8))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), 8, outline=GOLD if hover else GOLD_DARK, width=2)
    d.line((190, 8, 190, h - 8), fill=shade(base, 0.6), width=1)
    return img


def form_background(w, h, title=None, base=WOOD, inner=(30, 22, 14)):
    return panel(w, h, title, base=base, inner=inner)


def result_card():
    """The 324 x 166 result card of a finished run, laid over the match list's
    rows: opaque to its corners, which take the list panel's inner colour, so
    that no row under it reads through."""
    inner = (30, 22, 14)
    card = form_background(324, 166, None, base=(110, 70, 30), inner=inner)
    return Image.alpha_composite(Image.new("RGBA", card.size, inner + (255,)), card)


def ranking_panel():
    """The ranking panel with the captions of the player's own figures, which
    the panel's labels fill in at x 486."""
    img = form_background(620, 400, None)
    for y, label in ((80, "我的名次："), (130, "我的积分："), (185, "距第一名：")):
        text(img, label, (390, y, 484, y + 20), size=15, fill=GOLD, anchor="lm")
    return img


def speech_bubble(w, h, tail):
    """Bubble picture; the top-left pixel is the background colour the window
    shape removes (magenta), the tail points at the speaker."""
    key = (255, 0, 255)
    img = Image.new("RGBA", (w, h), key + (255,))
    d = ImageDraw.Draw(img)
    body = (4, 4, w - 5, h - 22) if tail == "down" else (4, 4, w - 5, h - 5)
    d.rounded_rectangle(body, 18, fill=(255, 252, 236), outline=(120, 100, 60), width=2)
    if tail == "down":
        pts = [(w * 0.25, h - 24), (w * 0.2, h - 3), (w * 0.4, h - 24)]
        d.polygon(pts, fill=(255, 252, 236))
        d.line((pts[0], pts[1], pts[2]), fill=(120, 100, 60), width=2)
    return img


def wood_strip(w, h, label=None, fg=GOLD):
    img = clip(vgradient(w, h, WOOD_LIGHT, WOOD_DARK), rounded_mask(w, h, min(6, h // 3)))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), min(6, h // 3), outline=GOLD_DARK)
    if label:
        text(img, label, (4, 1, w - 4, h - 1), int(h * 0.6), fg)
    return img


def window_skin():
    """The 46 x 220 frame picture: caption strip on top (20 px), sides, bottom (8 px)."""
    w, h = 46, 220
    img = vgradient(w, h, WOOD, WOOD_DARK)
    d = ImageDraw.Draw(img)
    cap = vgradient(w, 20, (120, 70, 30), (70, 40, 18))
    img.paste(cap, (0, 0))
    d.line((0, 19, w, 19), fill=GOLD_DARK)
    d.rectangle((0, 0, w - 1, h - 1), outline=GOLD_DARK)
    d.line((8, 20, 8, h - 8), fill=shade(WOOD_DARK, 0.6))
    d.line((38, 20, 38, h - 8), fill=shade(WOOD_DARK, 0.6))
    d.line((8, h - 8, 38, h - 8), fill=shade(WOOD_DARK, 0.6))
    return img


def countdown_digit(n):
    """Start countdown frames 111 x 133: a big number in a ring."""
    w, h = 111, 133
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.ellipse((4, 14, w - 5, 14 + w - 9), fill=(150, 30, 20, 220), outline=GOLD, width=5)
    text(img, str(n), (10, 20, w - 10, 14 + w - 15), 70, (255, 236, 150), stroke=3, stroke_fill=(90, 10, 0))
    return img


def glow_backdrop(w, h):
    img = canvas(w, h)
    ImageDraw.Draw(img).ellipse((8, 8, w - 9, h - 9), fill=(255, 210, 90, 120))
    return img.filter(ImageFilter.GaussianBlur(12))
