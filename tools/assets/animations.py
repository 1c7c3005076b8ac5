"""Animated GIFs (the emoticons and the consecutive-wild burst) and the PNG
sprite sheets of the reward displays."""
import math

from PIL import Image, ImageDraw, ImageFilter

from paint import (GOLD, GOLD_DARK, JADE, NAVY, RED, WHITE, canvas, font, mix, shade, star, text)

YELLOW = (250, 206, 50)
OUTLINE = (170, 110, 20)
FRAMES = 8

EMOTICONS = ["smile", "laugh", "cry", "angry", "wink", "love", "sleep", "surprise", "cool",
             "sweat", "thumb", "clap", "dizzy", "kiss", "shy", "bye", "rich", "bomb"]


def _eye(d, x, y, r, kind="open"):
    if kind == "open":
        d.ellipse((x - r, y - r * 1.3, x + r, y + r * 1.3), fill=NAVY)
        d.ellipse((x - r * 0.3, y - r, x + r * 0.4, y - r * 0.3), fill=WHITE)
    elif kind == "closed":
        d.arc((x - r * 1.4, y - r, x + r * 1.4, y + r * 1.2), 200, 340, fill=NAVY, width=max(2, int(r * 0.6)))
    elif kind == "happy":
        d.arc((x - r * 1.4, y - r * 0.4, x + r * 1.4, y + r * 1.8), 200, 340, fill=NAVY, width=max(2, int(r * 0.6)))
    elif kind == "x":
        d.line((x - r, y - r, x + r, y + r), fill=NAVY, width=max(2, int(r * 0.6)))
        d.line((x - r, y + r, x + r, y - r), fill=NAVY, width=max(2, int(r * 0.6)))


def _heart(d, x, y, r, fill):
    d.ellipse((x - r, y - r * 0.6, x, y + r * 0.3), fill=fill)
    d.ellipse((x, y - r * 0.6, x + r, y + r * 0.3), fill=fill)
    d.polygon([(x - r * 0.97, y - r * 0.05), (x + r * 0.97, y - r * 0.05), (x, y + r)], fill=fill)


def emoticon_frame(kind, t, size=65):
    """Frame t (0..7) of an emoticon; drawn at 4x and scaled down."""
    S = 4
    W = size * S
    img = canvas(W, W)
    d = ImageDraw.Draw(img)
    phase = t / FRAMES * 2 * math.pi
    bob = math.sin(phase) * W * 0.03
    shake = math.sin(phase * 2) * W * 0.03 if kind in ("laugh", "angry") else 0
    cx, cy, r = W / 2 + shake, W * 0.52 + bob, W * 0.36
    face = YELLOW
    if kind == "angry":
        face = mix(YELLOW, (235, 70, 40), 0.4 + 0.3 * (1 + math.sin(phase)) / 2)
    if kind == "bomb":
        d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(40, 40, 50), outline=(10, 10, 10), width=S * 2)
        d.line((cx + r * 0.5, cy - r * 0.8, cx + r * 0.9, cy - r * 1.15), fill=(150, 110, 60), width=S * 3)
        spark = r * (0.18 + 0.12 * ((t % 2) == 0))
        star(d, cx + r * 0.95, cy - r * 1.2, spark, spark * 0.4, (255, 200, 40), points=6, rot=t * 15)
        d.ellipse((cx - r * 0.55, cy - r * 0.55, cx - r * 0.2, cy - r * 0.2), fill=(110, 110, 120))
        return img.resize((size, size), Image.LANCZOS)
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=face, outline=OUTLINE, width=S * 2)
    ex, ey, er = r * 0.38, cy - r * 0.22, r * 0.11
    eyes = {"laugh": "happy", "sleep": "closed", "kiss": "closed", "shy": "happy", "dizzy": "x",
            "love": "open", "cool": "open"}.get(kind, "open")
    if kind == "wink":
        _eye(d, cx - ex, ey, er, "open")
        _eye(d, cx + ex, ey, er, "closed" if t % 4 < 2 else "open")
    elif kind == "love":
        for sx in (-1, 1):
            _heart(d, cx + sx * ex, ey, er * (1.6 + 0.4 * math.sin(phase)), RED)
    elif kind == "dizzy":
        for sx in (-1, 1):
            a0 = t * 45
            d.arc((cx + sx * ex - er * 1.4, ey - er * 1.4, cx + sx * ex + er * 1.4, ey + er * 1.4), a0, a0 + 270,
                  fill=NAVY, width=S * 2)
    elif kind != "cool":
        for sx in (-1, 1):
            _eye(d, cx + sx * ex, ey, er, eyes)
    if kind == "cool":
        y = ey - (FRAMES - 1 - min(t, FRAMES - 1)) * r * 0.12
        d.rounded_rectangle((cx - r * 0.75, y - er * 1.2, cx - r * 0.08, y + er * 1.3), er, fill=(20, 20, 30))
        d.rounded_rectangle((cx + r * 0.08, y - er * 1.2, cx + r * 0.75, y + er * 1.3), er, fill=(20, 20, 30))
        d.line((cx - r * 0.1, y, cx + r * 0.1, y), fill=(20, 20, 30), width=S * 2)
    if kind == "angry":
        for sx in (-1, 1):
            d.line((cx + sx * ex * 0.4, ey - er * 2.2, cx + sx * ex * 1.5, ey - er * 3.2), fill=NAVY, width=S * 2)
    # Mouth.
    my = cy + r * 0.35
    if kind in ("smile", "wink", "cool", "love", "thumb", "clap", "bye", "rich", "shy"):
        d.arc((cx - r * 0.45, my - r * 0.35, cx + r * 0.45, my + r * 0.2), 15, 165, fill=(150, 40, 30), width=S * 2)
    elif kind == "laugh":
        open_h = r * (0.25 + 0.1 * math.sin(phase * 2))
        d.chord((cx - r * 0.5, my - r * 0.25, cx + r * 0.5, my + open_h), 0, 180, fill=(150, 40, 30))
    elif kind in ("cry", "angry", "sweat"):
        d.arc((cx - r * 0.35, my - r * 0.05, cx + r * 0.35, my + r * 0.4), 200, 340, fill=(150, 40, 30), width=S * 2)
    elif kind == "surprise":
        o = r * (0.14 + 0.06 * math.sin(phase))
        d.ellipse((cx - o, my - o * 1.3, cx + o, my + o * 1.3), fill=(150, 40, 30))
    elif kind == "kiss":
        d.ellipse((cx - r * 0.12, my - r * 0.12, cx + r * 0.12, my + r * 0.12), outline=(200, 40, 60), width=S * 2)
        hy = my - r * 0.3 - (t / FRAMES) * r * 0.9
        _heart(d, cx + r * 0.75, hy, r * 0.22, RED)
    elif kind == "sleep":
        d.ellipse((cx - r * 0.1, my - r * 0.05, cx + r * 0.1, my + r * 0.15), fill=(150, 40, 30))
    elif kind == "dizzy":
        d.line((cx - r * 0.3, my, cx + r * 0.3, my + r * 0.05), fill=(150, 40, 30), width=S * 2)
    # Extras.
    if kind == "cry":
        for i, sx in enumerate((-1, 1)):
            drop = ((t + i * 4) % FRAMES) / FRAMES
            x, y = cx + sx * ex, ey + er * 2 + drop * r * 0.9
            d.ellipse((x - er * 0.7, y - er, x + er * 0.7, y + er), fill=(90, 160, 240))
    elif kind == "sweat":
        y = cy - r * 0.6 + (t / FRAMES) * r * 0.5
        d.ellipse((cx + r * 0.55, y, cx + r * 0.8, y + r * 0.35), fill=(120, 190, 250))
    elif kind == "sleep":
        for i in range(3):
            k = (t + i * 3) % FRAMES
            d.text((cx + r * (0.5 + 0.1 * k), cy - r * (0.6 + 0.12 * k)), "Z", font=font(r * (0.3 + 0.05 * i)),
                   fill=NAVY, anchor="mm")
    elif kind == "shy":
        for sx in (-1, 1):
            d.ellipse((cx + sx * ex - er * 1.6, ey + er * 1.5, cx + sx * ex + er * 1.6, ey + er * 3),
                      fill=(250, 130, 130, 150 + int(80 * math.sin(phase) ** 2)))
    elif kind == "thumb":
        y = cy + r * 0.55 - abs(math.sin(phase)) * r * 0.2
        d.rounded_rectangle((cx + r * 0.55, y - r * 0.2, cx + r * 0.95, y + r * 0.25), r * 0.08, fill=YELLOW,
                            outline=OUTLINE, width=S)
        d.rounded_rectangle((cx + r * 0.6, y - r * 0.6, cx + r * 0.75, y - r * 0.15), r * 0.07, fill=YELLOW,
                            outline=OUTLINE, width=S)
    elif kind == "clap":
        gap = r * (0.05 + 0.25 * abs(math.sin(phase * 2)))
        for sx in (-1, 1):
            d.ellipse((cx + sx * gap - r * 0.18 + sx * r * 0.1, cy + r * 0.5, cx + sx * gap + r * 0.18 + sx * r * 0.1,
                       cy + r * 0.95), fill=YELLOW, outline=OUTLINE, width=S)
    elif kind == "bye":
        a = math.radians(-30 + 30 * math.sin(phase * 2))
        hx, hy = cx + r * 0.9 + math.sin(a) * r * 0.2, cy - r * 0.2
        d.ellipse((hx - r * 0.22, hy - r * 0.22, hx + r * 0.22, hy + r * 0.22), fill=YELLOW, outline=OUTLINE, width=S)
    elif kind == "rich":
        for i in range(3):
            y = ((t * 0.25 + i / 3) % 1) * W * 0.9
            x = W * (0.2 + 0.3 * i)
            d.ellipse((x - r * 0.18, y - r * 0.12, x + r * 0.18, y + r * 0.12), fill=GOLD, outline=GOLD_DARK, width=S)
    elif kind == "love":
        hy = cy - r * 1.0 - (t / FRAMES) * r * 0.3
        _heart(d, cx - r * 0.9, hy, r * 0.18, (240, 80, 120))
    return img.resize((size, size), Image.LANCZOS)


def emoticon(n):
    return [emoticon_frame(EMOTICONS[n - 1], t) for t in range(FRAMES)]


def burst(frames=12, size=150):
    """The consecutive-wild burst: rays spread, a gold word grows and glows."""
    out = []
    for t in range(frames):
        S = 2
        W = size * S
        img = canvas(W, W)
        d = ImageDraw.Draw(img)
        c = W / 2
        grow = min(1.0, (t + 1) / 6)
        for i in range(16):
            a = math.radians(i * 22.5 + t * 6)
            r0, r1 = W * 0.12 * grow, W * (0.2 + 0.28 * grow)
            col = GOLD if i % 2 else (255, 120, 40)
            d.line((c + r0 * math.cos(a), c + r0 * math.sin(a), c + r1 * math.cos(a), c + r1 * math.sin(a)),
                   fill=col, width=S * 3)
        for i in range(8):
            a = math.radians(i * 45 + 20 + t * 10)
            rr = W * (0.15 + 0.3 * ((t % 6) / 6))
            star(d, c + rr * math.cos(a), c + rr * math.sin(a), W * 0.03, W * 0.012, (255, 250, 200))
        r = W * 0.2 * grow
        d.ellipse((c - r, c - r, c + r, c + r), fill=RED, outline=GOLD, width=S * 3)
        if grow > 0.3:
            d.text((c, c), "连", font=font(r * 1.3), fill=(255, 236, 140), anchor="mm", stroke_width=S,
                   stroke_fill=(120, 20, 10))
        out.append(img.resize((size, size), Image.LANCZOS))
    return out


def _digit(ch, w, h, fill, edge):
    S = 4
    img = canvas(w * S, h * S)
    d = ImageDraw.Draw(img)
    d.text((w * S / 2, h * S / 2), ch, font=font(h * S * 0.92), fill=fill, anchor="mm",
           stroke_width=S * 2, stroke_fill=edge)
    return img.resize((w, h), Image.LANCZOS)


def digit_sheet(w, h, fill, edge):
    """One column of ten cells, digit k in cell k from the top."""
    sheet = canvas(w, h * 10)
    for k in range(10):
        sheet.alpha_composite(_digit(str(k), w, h, fill, edge), (0, k * h))
    return sheet


def prize_banner_sheet():
    """Three 603 x 115 cells: the lottery banner glowing; its right part is the
    field where the digits stand (from x = 140)."""
    w, h = 603, 115
    sheet = canvas(w, h * 3)
    for k in range(3):
        cell = canvas(w, h)
        glow = canvas(w, h)
        ImageDraw.Draw(glow).rounded_rectangle((6, 6, w - 7, h - 7), 30,
                                               fill=(255, 200, 60, 80 + 50 * k))
        cell.alpha_composite(glow.filter(ImageFilter.GaussianBlur(6)))
        d = ImageDraw.Draw(cell)
        d.rounded_rectangle((12, 12, w - 13, h - 13), 26, fill=(150, 20, 20), outline=GOLD, width=4)
        d.rounded_rectangle((132, 26, w - 24, h - 26), 12, fill=(60, 8, 8), outline=GOLD_DARK, width=2)
        text(cell, "奖池", (20, 20, 128, h - 20), 40, (255, 230, 120), stroke=2, stroke_fill=(100, 30, 0))
        for i in range(6):
            x = 30 + i * 110 + k * 30
            star(d, x % (w - 20) + 10, 14 if i % 2 else h - 14, 7, 3, (255, 250, 210))
        sheet.alpha_composite(cell, (0, k * h))
    return sheet


def jade_finish_sheet():
    """Sixteen 350 x 350 cells (4 x 4): a jade disc turning in a halo."""
    cell_size = 350
    sheet = canvas(cell_size * 4, cell_size * 4)
    for k in range(16):
        W = cell_size
        img = canvas(W, W)
        glow = canvas(W, W)
        gd = ImageDraw.Draw(glow)
        c = W / 2
        pulse = 0.5 + 0.5 * math.sin(k / 16 * 2 * math.pi)
        gd.ellipse((c - 150, c - 150, c + 150, c + 150), fill=(120, 255, 180, int(60 + 60 * pulse)))
        img.alpha_composite(glow.filter(ImageFilter.GaussianBlur(18)))
        d = ImageDraw.Draw(img)
        for i in range(12):
            a = math.radians(i * 30 + k * 7.5)
            d.line((c + 95 * math.cos(a), c + 95 * math.sin(a), c + 160 * math.cos(a), c + 160 * math.sin(a)),
                   fill=(220, 255, 220, 180), width=6)
        squash = abs(math.cos(k / 16 * math.pi))
        rx = 90 * max(0.15, squash)
        d.ellipse((c - rx, c - 90, c + rx, c + 90), fill=JADE, outline=shade(JADE, 0.5), width=5)
        d.ellipse((c - rx * 0.35, c - 32, c + rx * 0.35, c + 32), fill=(0, 0, 0, 0))
        d.ellipse((c - rx * 0.35, c - 32, c + rx * 0.35, c + 32), outline=shade(JADE, 0.6), width=4)
        if squash > 0.5:
            d.text((c, c - 135), "任务完成", font=font(40), fill=(255, 240, 150), anchor="mm",
                   stroke_width=3, stroke_fill=(20, 90, 50))
        sheet.alpha_composite(img, ((k % 4) * cell_size, (k // 4) * cell_size))
    return sheet


def jade_frame():
    """The 418 x 83 frame around the reward amount; digits stand from x = 134."""
    w, h = 418, 83
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((2, 2, w - 3, h - 3), 20, fill=(16, 70, 44, 235), outline=GOLD, width=4)
    d.rounded_rectangle((126, 18, w - 18, h - 18), 10, fill=(6, 36, 20, 255), outline=JADE, width=2)
    text(img, "获得翡翠", (12, 10, 122, h - 10), 26, (255, 236, 150), stroke=1, stroke_fill=(60, 30, 0))
    return img
