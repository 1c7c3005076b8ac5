"""Drawing helpers shared by every picture of the set.

Everything here is deterministic: no randomness except generators seeded by
the caller, and file writers that add no time stamps.
"""
import functools
import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

FONT_PATH = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"

# One palette for the whole set so the pictures look like one family.
FELT = (30, 107, 58)
FELT_DARK = (16, 70, 38)
FELT_LIGHT = (44, 132, 74)
IVORY = (247, 241, 222)
IVORY_EDGE = (222, 212, 180)
IVORY_SHADE = (184, 171, 130)
BACK = (44, 138, 78)
BACK_DARK = (26, 92, 50)
GOLD = (236, 196, 92)
GOLD_DARK = (160, 118, 32)
WOOD = (92, 58, 30)
WOOD_LIGHT = (132, 88, 48)
WOOD_DARK = (56, 34, 16)
RED = (200, 44, 40)
RED_DARK = (128, 20, 20)
NAVY = (28, 42, 86)
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREY = (150, 150, 150)
JADE = (64, 190, 130)


@functools.lru_cache(maxsize=None)
def font(size):
    return ImageFont.truetype(FONT_PATH, max(6, int(size)), index=0)


def canvas(w, h, fill=(0, 0, 0, 0)):
    return Image.new("RGBA", (w, h), fill)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def shade(c, f):
    """Lighter for f > 1, darker for f < 1."""
    if f >= 1:
        return mix(c, (255, 255, 255), min(1.0, f - 1))
    return mix((0, 0, 0), c, max(0.0, f))


def vgradient(w, h, top, bottom):
    img = Image.new("RGB", (1, max(1, h)))
    for y in range(h):
        img.putpixel((0, y), mix(top, bottom, y / max(1, h - 1)))
    return img.resize((w, h)).convert("RGBA")


def radial(w, h, inner, outer, cx=0.5, cy=0.5, power=1.0):
    """Radial gradient, computed on a small grid and scaled up (smooth and fast)."""
    sw, sh = max(2, w // 8), max(2, h // 8)
    img = Image.new("RGB", (sw, sh))
    rx, ry = sw * max(cx, 1 - cx), sh * max(cy, 1 - cy)
    for y in range(sh):
        for x in range(sw):
            d = math.hypot((x + 0.5 - cx * sw) / rx, (y + 0.5 - cy * sh) / ry) / math.sqrt(2)
            img.putpixel((x, y), mix(inner, outer, min(1.0, d ** power)))
    return img.resize((w, h), Image.BILINEAR).convert("RGBA")


def rounded_mask(w, h, r):
    m = Image.new("L", (w, h), 0)
    ImageDraw.Draw(m).rounded_rectangle((0, 0, w - 1, h - 1), r, fill=255)
    return m


def clip(img, mask):
    out = canvas(*img.size)
    out.paste(img, (0, 0), ImageChops.multiply(img.getchannel("A"), mask))
    return out


def paste(dst, src, x, y):
    dst.alpha_composite(src, (int(x), int(y)))


def text_size(text, size):
    box = font(size).getbbox(text)
    return box[2] - box[0], box[3] - box[1]


def fit_size(text, w, h, start):
    size = start
    while size > 6:
        tw, th = text_size(text, size)
        if tw <= w and th <= h:
            break
        size -= 1
    return size


def text(img, s, box, size=None, fill=BLACK, stroke=0, stroke_fill=None, shadow=None, anchor="mm"):
    """Centred text in box (x0, y0, x1, y1); size shrinks until it fits."""
    x0, y0, x1, y1 = box
    if size is None:
        size = int((y1 - y0) * 0.8)
    size = fit_size(s, x1 - x0 - 2 * stroke, y1 - y0 - 2 * stroke, size)
    d = ImageDraw.Draw(img)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    if anchor == "lm":
        cx = x0
    if shadow:
        d.text((cx + 1, cy + 1), s, font=font(size), fill=shadow, anchor=anchor,
               stroke_width=stroke, stroke_fill=shadow)
    d.text((cx, cy), s, font=font(size), fill=fill, anchor=anchor,
           stroke_width=stroke, stroke_fill=stroke_fill or fill)
    return size


def button(w, h, label, base, fg=WHITE, radius=None, glow=False, pressed=False, size=None,
           border=None, disabled=False):
    """A glossy rounded button: gradient body, light top half, border."""
    radius = radius if radius is not None else max(3, h // 4)
    if disabled:
        base, fg = (120, 120, 120), (200, 200, 200)
    top, bottom = shade(base, 1.35), shade(base, 0.7)
    if pressed:
        top, bottom = bottom, top
    body = vgradient(w, h, top, bottom)
    gloss = canvas(w, h)
    ImageDraw.Draw(gloss).rounded_rectangle((2, 1, w - 3, h // 2), radius, fill=(255, 255, 255, 50))
    body.alpha_composite(gloss)
    img = clip(body, rounded_mask(w, h, radius))
    d = ImageDraw.Draw(img)
    edge = border or (GOLD if glow else shade(base, 0.45))
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius, outline=edge, width=2 if glow else 1)
    if label:
        off = 1 if pressed else 0
        text(img, label, (2 + off, 1 + off, w - 2 + off, h - 1 + off), size or int(h * 0.6), fg,
             stroke=1 if h >= 20 else 0, stroke_fill=shade(base, 0.4))
    return img


def star(d, cx, cy, r_out, r_in, fill, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d.polygon(pts, fill=fill)


def felt(w, h, seed, inner=FELT_LIGHT, outer=FELT_DARK):
    """Green felt: a radial glow with a faint woven grain."""
    img = radial(w, h, inner, outer, power=1.3)
    rng = random.Random(seed)
    grain = Image.new("L", (w // 2 + 1, h // 2 + 1))
    grain.putdata([rng.randrange(118, 138) for _ in range((w // 2 + 1) * (h // 2 + 1))])
    grain = grain.resize((w, h)).filter(ImageFilter.GaussianBlur(0.6))
    rgb = img.convert("RGB")
    rgb = ImageChops.add(ImageChops.multiply(rgb, Image.merge("RGB", [grain] * 3)), rgb, scale=1.5)
    return rgb.convert("RGBA")


def panel(w, h, title=None, base=WOOD, inner=(36, 24, 14), radius=10, title_fill=GOLD):
    """A window or panel background: framed wood with a darker inset."""
    img = clip(vgradient(w, h, shade(base, 1.1), shade(base, 0.7)), rounded_mask(w, h, radius))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), radius, outline=GOLD_DARK, width=2)
    inset_top = 26 if title else 8
    if w > 24 and h > inset_top + 12:
        d.rounded_rectangle((6, inset_top, w - 7, h - 7), max(2, radius - 4), fill=inner + (235,),
                            outline=shade(base, 0.5))
    if title:
        text(img, title, (10, 2, w - 10, inset_top - 2), 15, title_fill, stroke=1, stroke_fill=WOOD_DARK)
    return img
