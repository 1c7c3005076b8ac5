"""Buttons of the table: toolbar, claim buttons, dialog buttons, paging and
small icon buttons. Every button comes in the looks its handlers switch
between (plain, highlighted, pressed or disabled)."""
from PIL import ImageDraw

from paint import GOLD, IVORY, NAVY, WHITE, button, clip, rounded_mask, shade, text, vgradient

# Toolbar pairs in table order: send, chat, start, continue, settings, hide,
# record, history, rules, exit.
TOOLBAR_WORDS = ["发送", "聊天", "开始", "继续", "设置", "隐藏", "战绩", "历史", "规则", "退出"]
TOOLBAR_BASE = (150, 92, 36)


def toolbar(pair, highlighted, size):
    w, h = size
    word = TOOLBAR_WORDS[pair]
    base = shade(TOOLBAR_BASE, 1.25) if highlighted else TOOLBAR_BASE
    fg = (255, 240, 160) if highlighted else WHITE
    # The continue face of the start button looks pressed in.
    return button(w, h, word, base, fg, glow=highlighted, pressed=(pair == 3 and not highlighted))


# Claim buttons in the order of the table: chow, pung, kong, win, pass, and a
# sixth triple for the ready call.
CLAIM_WORDS = ["吃", "碰", "杠", "胡", "过", "听"]
CLAIM_COLOURS = [(40, 140, 200), (220, 120, 30), (150, 60, 190), (210, 40, 40), (90, 130, 70), (30, 150, 150)]


def claim_button(b, state):
    """state 0 grey (not offered), 1 coloured (offered), 2 highlighted."""
    w, h = (50, 71) if state == 2 else (50, 69)
    base = (128, 128, 128) if state == 0 else CLAIM_COLOURS[b]
    if state == 2:
        base = shade(base, 1.25)
    img = clip(vgradient(w, h, shade(base, 1.4), shade(base, 0.65)), rounded_mask(w, h, 10))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), 10, outline=GOLD if state == 2 else shade(base, 0.4),
                        width=3 if state == 2 else 2)
    d.ellipse((6, h / 2 - 19, w - 7, h / 2 + 18), fill=shade(base, 0.8), outline=shade(base, 1.5))
    fg = (210, 210, 210) if state == 0 else (255, 246, 200)
    text(img, CLAIM_WORDS[b], (4, h / 2 - 18, w - 4, h / 2 + 17), 30, fg, stroke=2,
         stroke_fill=shade(base, 0.35))
    return img


def dialog_button(label, highlighted=False, base=(170, 50, 40)):
    return button(65, 30, label, shade(base, 1.2) if highlighted else base,
                  (255, 240, 170) if highlighted else WHITE, glow=highlighted)


def arrow(w, h, direction, base, fg=WHITE, glow=False, disabled=False):
    """A button holding a triangle pointing left, right, up or down."""
    img = button(w, h, None, base, glow=glow, disabled=disabled, radius=max(2, min(w, h) // 4))
    d = ImageDraw.Draw(img)
    cx, cy, r = w / 2, h / 2, min(w, h) * 0.3
    pts = {"left": [(cx - r, cy), (cx + r * 0.7, cy - r), (cx + r * 0.7, cy + r)],
           "right": [(cx + r, cy), (cx - r * 0.7, cy - r), (cx - r * 0.7, cy + r)],
           "up": [(cx, cy - r), (cx - r, cy + r * 0.7), (cx + r, cy + r * 0.7)],
           "down": [(cx, cy + r), (cx - r, cy - r * 0.7), (cx + r, cy - r * 0.7)]}[direction]
    d.polygon(pts, fill=(200, 200, 200) if disabled else fg)
    return img


def labelled_arrow(w, h, label, direction, base, glow=False, disabled=False):
    img = button(w, h, None, base, glow=glow, disabled=disabled)
    fg = (200, 200, 200) if disabled else WHITE
    d = ImageDraw.Draw(img)
    r = h * 0.22
    x = 5 + r if direction == "left" else w - 5 - r
    cy = h / 2
    pts = [(x - r, cy), (x + r * 0.8, cy - r), (x + r * 0.8, cy + r)] if direction == "left" else \
        [(x + r, cy), (x - r * 0.8, cy - r), (x - r * 0.8, cy + r)]
    d.polygon(pts, fill=fg)
    box = (2 * r + 6, 1, w - 3, h - 1) if direction == "left" else (3, 1, w - 2 * r - 6, h - 1)
    text(img, label, box, int(h * 0.55), fg)
    return img


def close_button(size, hover=False):
    w, h = size
    base = (200, 60, 50) if hover else (150, 40, 34)
    img = button(w, h, None, base, glow=hover, radius=max(2, w // 4))
    d = ImageDraw.Draw(img)
    m = w * 0.3
    d.line((m, m, w - 1 - m, h - 1 - m), fill=WHITE, width=max(2, w // 8))
    d.line((m, h - 1 - m, w - 1 - m, m), fill=WHITE, width=max(2, w // 8))
    return img


def plus_minus(sign, hover=False):
    img = button(19, 19, None, (60, 140, 60) if sign == "+" else (170, 90, 30), glow=hover, radius=4)
    d = ImageDraw.Draw(img)
    d.line((5, 9, 13, 9), fill=WHITE, width=3)
    if sign == "+":
        d.line((9, 5, 9, 13), fill=WHITE, width=3)
    return img


def icon_button(size, draw_icon, hover=False, base=(60, 70, 90)):
    """Small square button of the video strips with a line icon."""
    w, h = size
    img = button(w, h, None, shade(base, 1.35) if hover else base, glow=hover, radius=3)
    draw_icon(ImageDraw.Draw(img), w, h, (255, 230, 120) if hover else WHITE)
    return img


def icon_block(d, w, h, c):
    r = min(w, h) * 0.34
    d.ellipse((w / 2 - r, h / 2 - r, w / 2 + r, h / 2 + r), outline=c, width=2)
    d.line((w / 2 - r * 0.7, h / 2 + r * 0.7, w / 2 + r * 0.7, h / 2 - r * 0.7), fill=c, width=2)


def icon_zoom(d, w, h, c):
    r = min(w, h) * 0.26
    cx, cy = w * 0.42, h * 0.42
    d.ellipse((cx - r, cy - r, cx + r, cy + r), outline=c, width=2)
    d.line((cx + r * 0.7, cy + r * 0.7, w - 3, h - 3), fill=c, width=2)


def icon_shrink(d, w, h, c):
    icon_zoom(d, w, h, c)
    r = min(w, h) * 0.14
    d.line((w * 0.42 - r, h * 0.42, w * 0.42 + r, h * 0.42), fill=c, width=1)


def icon_camera(d, w, h, c):
    d.rectangle((3, h * 0.32, w - 4, h - 3), outline=c, width=1)
    d.rectangle((w * 0.35, h * 0.18, w * 0.6, h * 0.32), fill=c)
    r = min(w, h) * 0.18
    d.ellipse((w / 2 - r, h * 0.62 - r, w / 2 + r, h * 0.62 + r), outline=c, width=1)


def icon_power(d, w, h, c):
    r = min(w, h) * 0.32
    d.arc((w / 2 - r, h / 2 - r + 1, w / 2 + r, h / 2 + r + 1), 300, 240, fill=c, width=2)
    d.line((w / 2, 2, w / 2, h / 2), fill=c, width=2)


def icon_friend(d, w, h, c):
    d.ellipse((w * 0.22, 2, w * 0.52, h * 0.45), outline=c, width=1)
    d.arc((w * 0.08, h * 0.5, w * 0.66, h * 1.25), 180, 360, fill=c, width=2)
    d.line((w * 0.7, h * 0.4, w - 2, h * 0.4), fill=c, width=2)
    d.line((w * 0.83, h * 0.22, w * 0.83, h * 0.58), fill=c, width=2)


def icon_album(d, w, h, c):
    d.rectangle((2, 3, w - 3, h - 3), outline=c, width=1)
    d.polygon([(4, h - 5), (w * 0.4, h * 0.45), (w * 0.6, h * 0.65), (w * 0.75, h * 0.5), (w - 5, h - 5)], fill=c)
    d.ellipse((w * 0.62, 5, w * 0.78, h * 0.35), fill=c)


def word_button(w, h, draw_icon, hover=False):
    """The two chat buttons beside the room caption."""
    base = (70, 110, 160)
    img = button(w, h, None, shade(base, 1.3) if hover else base, glow=hover, radius=6)
    draw_icon(ImageDraw.Draw(img), w, h, (255, 235, 130) if hover else WHITE)
    return img


def icon_smiley(d, w, h, c):
    r = min(w, h) * 0.36
    cx, cy = w / 2, h / 2
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(250, 210, 60), outline=c)
    d.ellipse((cx - r * 0.45, cy - r * 0.35, cx - r * 0.2, cy - r * 0.05), fill=NAVY)
    d.ellipse((cx + r * 0.2, cy - r * 0.35, cx + r * 0.45, cy - r * 0.05), fill=NAVY)
    d.arc((cx - r * 0.55, cy - r * 0.4, cx + r * 0.55, cy + r * 0.6), 20, 160, fill=NAVY, width=2)


def icon_bubble(d, w, h, c):
    d.rounded_rectangle((4, 4, w - 5, h * 0.68), 5, fill=IVORY, outline=c)
    d.polygon([(w * 0.3, h * 0.66), (w * 0.25, h - 4), (w * 0.5, h * 0.66)], fill=IVORY)
    for i in range(3):
        x = w * (0.32 + 0.18 * i)
        d.ellipse((x - 1.5, h * 0.38 - 1.5, x + 1.5, h * 0.38 + 1.5), fill=NAVY)


def tab(size, label, active=True, hover=False):
    w, h = size
    base = (40, 110, 150) if active else (90, 90, 90)
    if hover:
        base = shade(base, 1.3)
    return button(w, h, label, base, (255, 240, 170) if hover else WHITE, radius=4, glow=hover,
                  size=h - 4)
