"""Figures: dice, the wind compass, portraits, membership badges, item and
prize pictures, stamps."""
import math
import random

from PIL import Image, ImageDraw, ImageFilter

from paint import (GOLD, GOLD_DARK, JADE, NAVY, RED, RED_DARK, WHITE, canvas, font, mix, radial, shade, star,
                   text, vgradient)

PIP_POS = {1: [(0.5, 0.5)], 2: [(0.28, 0.28), (0.72, 0.72)], 3: [(0.25, 0.25), (0.5, 0.5), (0.75, 0.75)],
           4: [(0.28, 0.28), (0.72, 0.28), (0.28, 0.72), (0.72, 0.72)],
           5: [(0.26, 0.26), (0.74, 0.26), (0.5, 0.5), (0.26, 0.74), (0.74, 0.74)],
           6: [(0.28, y) for y in (0.22, 0.5, 0.78)] + [(0.72, y) for y in (0.22, 0.5, 0.78)]}


def _die_square(n, s):
    """A die face seen straight on, s x s, at 4x for smooth pips."""
    S = s * 4
    img = canvas(S, S)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, S - 1, S - 1), S // 6, fill=(252, 250, 244), outline=(170, 165, 150), width=4)
    r = S * (0.13 if n == 1 else 0.085)
    colour = RED if n in (1, 4) else (30, 30, 40)
    for x, y in PIP_POS[n]:
        d.ellipse((x * S - r, y * S - r, x * S + r, y * S + r), fill=colour)
    return img.resize((s, s), Image.LANCZOS)


def die_face(n):
    """Die on the table, 50 x 56: the face on top of a visible lower side."""
    img = canvas(50, 56)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((1, 6, 48, 54), 8, fill=(205, 200, 188))
    img.alpha_composite(_die_square(n, 48), (1, 0))
    return img


def die_tumbling(k):
    """Ten tumbling pictures between 45 x 55 and 58 x 56: a die turned at an angle."""
    sizes = [(45, 55), (48, 55), (52, 56), (55, 56), (58, 56), (56, 56), (53, 55), (50, 56), (47, 55), (57, 56)]
    w, h = sizes[k]
    face_no = [3, 5, 2, 6, 4, 1, 5, 3, 6, 2][k]
    angle = [15, 35, -20, 50, -40, 25, -10, 60, -55, 40][k]
    sq = _die_square(face_no, 40).rotate(angle, resample=Image.BICUBIC, expand=True)
    sq = sq.resize((min(w, sq.width), min(h - 4, sq.height)), Image.LANCZOS)
    img = canvas(w, h)
    blur = canvas(w, h)
    ImageDraw.Draw(blur).ellipse((4, h - 12, w - 4, h - 2), fill=(0, 0, 0, 90))
    img.alpha_composite(blur.filter(ImageFilter.GaussianBlur(2)))
    img.alpha_composite(sq, ((w - sq.width) // 2, (h - 4 - sq.height) // 2))
    return img


def small_die(n):
    return _die_square(n, 24)


WINDS = "北西南东"


def compass(seat):
    """Compass 77 x 77 with the wind of `seat` at the bottom and the needle on it."""
    S = 77 * 4
    img = canvas(S, S)
    d = ImageDraw.Draw(img)
    c = S / 2
    d.ellipse((4, 4, S - 5, S - 5), fill=(120, 80, 30), outline=GOLD_DARK, width=8)
    d.ellipse((26, 26, S - 27, S - 27), fill=(248, 236, 200), outline=GOLD, width=6)
    for i in range(16):
        a = math.radians(i * 22.5)
        r0, r1 = S * (0.36 if i % 4 else 0.32), S * 0.4
        d.line((c + r0 * math.cos(a), c + r0 * math.sin(a), c + r1 * math.cos(a), c + r1 * math.sin(a)),
               fill=GOLD_DARK, width=4)
    # Screen position p (0 bottom, 1 left, 2 top, 3 right) shows seat (seat - p) mod 4.
    places = {0: (c, S * 0.79), 1: (S * 0.21, c), 2: (c, S * 0.21), 3: (S * 0.79, c)}
    for p, (x, y) in places.items():
        wind = WINDS[(seat - p) % 4]
        colour = RED if p == 0 else NAVY
        d.text((x, y), wind, font=font(S * 0.17), fill=colour, anchor="mm")
    d.polygon([(c, S * 0.66), (c - S * 0.06, c), (c + S * 0.06, c)], fill=RED)
    d.polygon([(c, S * 0.34), (c - S * 0.06, c), (c + S * 0.06, c)], fill=(70, 70, 80))
    d.ellipse((c - 12, c - 12, c + 12, c + 12), fill=GOLD, outline=GOLD_DARK, width=3)
    return img.resize((77, 77), Image.LANCZOS)


SKIN = [(250, 214, 180), (240, 200, 160), (226, 180, 140), (248, 222, 196), (210, 160, 120)]
HAIR = [(30, 24, 20), (70, 40, 20), (110, 70, 30), (40, 40, 50), (150, 100, 50), (20, 20, 20)]
SHIRT = [(200, 60, 50), (50, 100, 180), (60, 150, 80), (150, 80, 170), (220, 150, 40),
         (40, 140, 150), (120, 120, 130), (180, 70, 120), (80, 60, 160), (200, 100, 60)]


def avatar(index, female):
    """Portrait 85 x 90: a friendly cartoon head and shoulders on a soft backdrop."""
    rng = random.Random(1000 + index * 7 + (500 if female else 0))
    S = 4
    W, H = 85 * S, 90 * S
    bg = radial(W, H, mix(SHIRT[(index + 3) % 10], (255, 255, 255), 0.7), mix(SHIRT[(index + 3) % 10], (0, 0, 0), 0.1))
    img = bg
    d = ImageDraw.Draw(img)
    skin, hair, shirt = SKIN[index % 5], HAIR[rng.randrange(len(HAIR))], SHIRT[index % 10]
    cx, cy, r = W / 2, H * 0.42, W * 0.27
    # Shoulders.
    d.ellipse((W * 0.12, H * 0.72, W * 0.88, H * 1.3), fill=shirt, outline=shade(shirt, 0.6), width=S)
    d.rectangle((cx - W * 0.07, H * 0.62, cx + W * 0.07, H * 0.76), fill=skin)
    if female:
        # Long hair behind the head.
        d.rounded_rectangle((cx - r * 1.25, cy - r * 1.05, cx + r * 1.25, cy + r * (1.1 + 0.3 * (index % 3))),
                            r * 0.6, fill=hair)
    d.ellipse((cx - r, cy - r * 1.1, cx + r, cy + r * 1.05), fill=skin, outline=shade(skin, 0.75), width=S)
    # Hair on top: style chosen by the index.
    style = index % 4
    if style == 0:
        d.chord((cx - r * 1.05, cy - r * 1.25, cx + r * 1.05, cy + r * 0.5), 180, 360, fill=hair)
    elif style == 1:
        d.chord((cx - r * 1.05, cy - r * 1.3, cx + r * 1.05, cy + r * 0.3), 170, 370, fill=hair)
        d.ellipse((cx + r * 0.2, cy - r * 1.35, cx + r * 0.9, cy - r * 0.6), fill=hair)
    elif style == 2:
        d.pieslice((cx - r * 1.1, cy - r * 1.3, cx + r * 1.1, cy + r * 0.8), 190, 350, fill=hair)
    else:
        d.chord((cx - r * 1.02, cy - r * 1.2, cx + r * 1.02, cy + r * 0.2), 180, 360, fill=hair)
        d.rectangle((cx - r * 1.0, cy - r * 0.5, cx - r * 0.8, cy + r * 0.2), fill=hair)
        d.rectangle((cx + r * 0.8, cy - r * 0.5, cx + r * 1.0, cy + r * 0.2), fill=hair)
    if female and index % 2 == 0:
        d.ellipse((cx + r * 0.55, cy - r * 1.1, cx + r * 0.95, cy - r * 0.7), fill=(230, 70, 110))
    # Face.
    ey = cy + r * 0.05
    for sx in (-1, 1):
        ex = cx + sx * r * 0.38
        d.ellipse((ex - r * 0.11, ey - r * 0.13, ex + r * 0.11, ey + r * 0.13), fill=(30, 30, 40))
        d.ellipse((ex - r * 0.03, ey - r * 0.09, ex + r * 0.04, ey - r * 0.02), fill=WHITE)
        if female:
            d.ellipse((ex - r * 0.2 + sx * r * 0.05, ey + r * 0.22, ex + r * 0.12 + sx * r * 0.05, ey + r * 0.38),
                      fill=(250, 160, 160))
    mouth = [(20, 160), (10, 170), (30, 150)][index % 3]
    d.arc((cx - r * 0.35, cy + r * 0.1, cx + r * 0.35, cy + r * 0.6), mouth[0], mouth[1], fill=RED_DARK, width=S * 2)
    if not female and index % 3 == 1:
        d.rectangle((cx - r * 0.55, ey - r * 0.2, cx + r * 0.55, ey - r * 0.17), fill=(30, 30, 40))
        for sx in (-1, 1):
            ex = cx + sx * r * 0.38
            d.ellipse((ex - r * 0.2, ey - r * 0.2, ex + r * 0.2, ey + r * 0.2), outline=(30, 30, 40), width=S)
    d.rectangle((0, 0, W - 1, H - 1), outline=shade(shirt, 0.5), width=S * 2)
    return img.resize((85, 90), Image.LANCZOS)


LEVEL_COLOURS = {1: (176, 120, 70), 2: (70, 150, 200), 3: (200, 206, 214), 4: (240, 196, 60),
                 5: (226, 230, 240), 6: (120, 220, 255)}
LEVEL_NAMES = {1: "初级会员", 2: "高级会员", 3: "白银会员", 4: "黄金会员", 5: "铂金会员", 6: "钻石会员"}


def badge(level, phase):
    """Membership badge 41 x 35; the four phases move a glint across it."""
    S = 4
    W, H = 41 * S, 35 * S
    img = canvas(W, H)
    d = ImageDraw.Draw(img)
    col = LEVEL_COLOURS[level]
    pts = [(W * 0.5, H * 0.96), (W * 0.1, H * 0.5), (W * 0.1, H * 0.12), (W * 0.9, H * 0.12), (W * 0.9, H * 0.5)]
    d.polygon(pts, fill=shade(col, 0.55))
    inner = [(W * 0.5, H * 0.86), (W * 0.17, H * 0.48), (W * 0.17, H * 0.2), (W * 0.83, H * 0.2), (W * 0.83, H * 0.48)]
    d.polygon(inner, fill=col)
    d.text((W * 0.5, H * 0.45), "V%d" % level, font=font(H * 0.42), fill=WHITE, anchor="mm",
           stroke_width=S, stroke_fill=shade(col, 0.4))
    gx = W * (0.2 + 0.2 * phase)
    star(d, gx, H * 0.2, W * 0.11, W * 0.035, (255, 255, 230), points=4, rot=0)
    return img.resize((41, 35), Image.LANCZOS)


def item_icon(code):
    """Item icon 56 x 56 by item code (1 jade, 3 cigarettes, others props)."""
    S = 4
    W = 56 * S
    img = canvas(W, W)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((2, 2, W - 3, W - 3), W // 6, fill=(60, 40, 24), outline=GOLD_DARK, width=S * 2)
    kind = {1: "jade", 3: "cigarette"}.get(code)
    c = W / 2
    if kind == "jade":
        d.ellipse((c - W * 0.3, c - W * 0.3, c + W * 0.3, c + W * 0.3), fill=JADE, outline=shade(JADE, 0.5), width=S * 2)
        d.ellipse((c - W * 0.1, c - W * 0.1, c + W * 0.1, c + W * 0.1), fill=(60, 40, 24))
    elif kind == "cigarette":
        d.rectangle((c - W * 0.22, c - W * 0.3, c + W * 0.22, c + W * 0.32), fill=(200, 30, 30), outline=GOLD, width=S)
        for i in range(3):
            x = c - W * 0.14 + i * W * 0.14
            d.rectangle((x - W * 0.04, c - W * 0.42, x + W * 0.04, c - W * 0.3), fill=WHITE)
            d.rectangle((x - W * 0.04, c - W * 0.42, x + W * 0.04, c - W * 0.38), fill=(220, 150, 60))
        d.text((c, c + W * 0.02), "烟", font=font(W * 0.3), fill=GOLD, anchor="mm")
    else:
        rng = random.Random(code * 31)
        col = (rng.randrange(80, 240), rng.randrange(80, 240), rng.randrange(80, 240))
        shape = code % 4
        if shape == 0:
            d.rectangle((c - W * 0.28, c - W * 0.15, c + W * 0.28, c + W * 0.3), fill=col)
            d.rectangle((c - W * 0.05, c - W * 0.15, c + W * 0.05, c + W * 0.3), fill=GOLD)
            d.ellipse((c - W * 0.2, c - W * 0.33, c, c - W * 0.13), outline=GOLD, width=S * 2)
            d.ellipse((c, c - W * 0.33, c + W * 0.2, c - W * 0.13), outline=GOLD, width=S * 2)
        elif shape == 1:
            star(d, c, c, W * 0.32, W * 0.14, col)
        elif shape == 2:
            d.ellipse((c - W * 0.28, c - W * 0.28, c + W * 0.28, c + W * 0.28), fill=col, outline=WHITE, width=S * 2)
            d.text((c, c), "%d" % code, font=font(W * 0.3), fill=WHITE, anchor="mm")
        else:
            d.polygon([(c, c - W * 0.32), (c + W * 0.3, c), (c, c + W * 0.32), (c - W * 0.3, c)], fill=col,
                      outline=WHITE)
        if code == 0:
            d.text((c, c), "?", font=font(W * 0.5), fill=WHITE, anchor="mm")
    return img.resize((56, 56), Image.LANCZOS)


def unknown_item():
    S = 4
    W = 56 * S
    img = canvas(W, W)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((2, 2, W - 3, W - 3), W // 6, fill=(60, 40, 24), outline=GOLD_DARK, width=S * 2)
    d.text((W / 2, W / 2), "?", font=font(W * 0.6), fill=GOLD, anchor="mm")
    return img.resize((56, 56), Image.LANCZOS)


def prize_picture(row, name):
    """Catalogue picture 100 x 100: a framed gift with the prize's first words."""
    rng = random.Random(4242 + row)
    col = (rng.randrange(60, 220), rng.randrange(60, 200), rng.randrange(60, 220))
    img = vgradient(100, 100, mix(col, (255, 255, 255), 0.75), mix(col, (255, 255, 255), 0.35))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((22, 14, 78, 62), 6, fill=col, outline=shade(col, 0.5), width=2)
    d.rectangle((46, 14, 54, 62), fill=GOLD)
    d.rectangle((22, 34, 78, 40), fill=GOLD)
    d.ellipse((34, 4, 50, 18), outline=GOLD_DARK, width=3)
    d.ellipse((50, 4, 66, 18), outline=GOLD_DARK, width=3)
    short = name.split("-")[0][:6]
    text(img, short, (4, 66, 96, 94), 16, NAVY)
    d.rectangle((0, 0, 99, 99), outline=shade(col, 0.5))
    return img


def stamp(word, colour):
    """Round ink stamp 129 x 102 with its word, tilted."""
    S = 3
    W, H = 129 * S, 102 * S
    img = canvas(W, H)
    d = ImageDraw.Draw(img)
    d.ellipse((W * 0.12, H * 0.04, W * 0.88, H * 0.96), outline=colour + (230,), width=S * 5)
    d.ellipse((W * 0.18, H * 0.12, W * 0.82, H * 0.88), outline=colour + (230,), width=S * 2)
    star(d, W * 0.5, H * 0.24, W * 0.05, W * 0.02, colour + (230,))
    d.text((W * 0.5, H * 0.56), word, font=font(H * 0.27), fill=colour + (235,), anchor="mm")
    img = img.rotate(-14, resample=Image.BICUBIC)
    return img.resize((129, 102), Image.LANCZOS)
