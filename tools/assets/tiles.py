"""Tile pictures: faces of the four suits, tile bodies for the five views, backs.

A face is drawn upright at four times its size and scaled down; the body
around it shows the tile's thickness toward the viewer at the bottom of the
screen, so the four table sides and the large own hand read as one table.
"""
import math

from PIL import Image, ImageDraw

from paint import (BACK, BACK_DARK, IVORY, IVORY_EDGE, IVORY_SHADE, NAVY, RED, canvas, mix, rounded_mask,
                   text, vgradient)

SS = 4  # supersampling of faces

HONOURS = "东南西北中發白"
NUMERALS = "一二三四五六七八九"
GREEN = (22, 120, 60)
BLUE = (30, 70, 160)
BAMBOO = (26, 128, 64)
BAMBOO_DARK = (12, 80, 36)

# Pip layouts in unit coordinates (x, y) of the face, with a colour key.
BAMBOO_PIPS = {
    2: [(0.5, 0.27, "g"), (0.5, 0.73, "g")],
    3: [(0.5, 0.27, "g"), (0.3, 0.73, "g"), (0.7, 0.73, "g")],
    4: [(0.3, 0.27, "g"), (0.7, 0.27, "g"), (0.3, 0.73, "g"), (0.7, 0.73, "g")],
    5: [(0.25, 0.27, "g"), (0.75, 0.27, "g"), (0.5, 0.5, "r"), (0.25, 0.73, "g"), (0.75, 0.73, "g")],
    6: [(x, y, "g") for y in (0.27, 0.73) for x in (0.2, 0.5, 0.8)],
    7: [(0.5, 0.17, "r")] + [(x, y, "g") for y in (0.5, 0.83) for x in (0.2, 0.5, 0.8)],
    8: [(x, y, "g") for y in (0.27, 0.73) for x in (0.14, 0.38, 0.62, 0.86)],
    9: [(x, y, "r" if x == 0.5 else "g") for y in (0.17, 0.5, 0.83) for x in (0.2, 0.5, 0.8)],
}
DOT_PIPS = {
    2: [(0.5, 0.27, "g"), (0.5, 0.73, "b")],
    3: [(0.25, 0.2, "b"), (0.5, 0.5, "r"), (0.75, 0.8, "g")],
    4: [(0.3, 0.27, "b"), (0.7, 0.27, "g"), (0.3, 0.73, "g"), (0.7, 0.73, "b")],
    5: [(0.27, 0.22, "b"), (0.73, 0.22, "g"), (0.5, 0.5, "r"), (0.27, 0.78, "g"), (0.73, 0.78, "b")],
    6: [(0.3, 0.18, "g"), (0.7, 0.18, "g")] + [(x, y, "r") for y in (0.55, 0.85) for x in (0.3, 0.7)],
    7: [(0.22, 0.13, "g"), (0.5, 0.23, "g"), (0.78, 0.33, "g")]
       + [(x, y, "r") for y in (0.62, 0.87) for x in (0.3, 0.7)],
    8: [(x, y, "b") for y in (0.14, 0.38, 0.62, 0.86) for x in (0.3, 0.7)],
    9: [(x, y, c) for y, c in ((0.18, "b"), (0.5, "r"), (0.82, "g")) for x in (0.2, 0.5, 0.8)],
}
PIP_COLOURS = {"g": GREEN, "r": RED, "b": BLUE}


def _bamboo_stick(d, cx, cy, w, h, colour):
    dark = mix(colour, (0, 0, 0), 0.4)
    d.rounded_rectangle((cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2), w / 2.5, fill=colour, outline=dark,
                        width=max(1, int(w / 6)))
    d.line((cx, cy - h / 2 + w / 3, cx, cy + h / 2 - w / 3), fill=mix(colour, (255, 255, 255), 0.35),
           width=max(1, int(w / 6)))
    d.line((cx - w / 2, cy, cx + w / 2, cy), fill=dark, width=max(1, int(w / 5)))


def _dot(d, cx, cy, r, colour):
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=colour)
    d.ellipse((cx - r * 0.72, cy - r * 0.72, cx + r * 0.72, cy + r * 0.72), fill=IVORY)
    d.ellipse((cx - r * 0.5, cy - r * 0.5, cx + r * 0.5, cy + r * 0.5), fill=colour)
    d.ellipse((cx - r * 0.18, cy - r * 0.18, cx + r * 0.18, cy + r * 0.18), fill=IVORY)


def _one_bamboo(d, w, h):
    # A single tall stalk with two leaves: the traditional "one" stands out.
    _bamboo_stick(d, w * 0.5, h * 0.5, w * 0.22, h * 0.78, BAMBOO)
    d.polygon([(w * 0.5, h * 0.3), (w * 0.86, h * 0.16), (w * 0.62, h * 0.36)], fill=RED)
    d.polygon([(w * 0.5, h * 0.62), (w * 0.14, h * 0.5), (w * 0.38, h * 0.7)], fill=BAMBOO_DARK)


def _one_dot(d, w, h):
    r = min(w, h) * 0.42
    cx, cy = w / 2, h / 2
    for f, c in ((1.0, GREEN), (0.78, IVORY), (0.68, BLUE), (0.5, IVORY), (0.4, RED), (0.16, IVORY)):
        d.ellipse((cx - r * f, cy - r * f, cx + r * f, cy + r * f), fill=c)
    for i in range(8):
        a = math.radians(i * 45)
        x, y = cx + r * 0.88 * math.cos(a), cy + r * 0.88 * math.sin(a)
        d.ellipse((x - r * 0.06, y - r * 0.06, x + r * 0.06, y + r * 0.06), fill=IVORY)


def face(suit, face_no, w, h):
    """The face of a tile, upright, transparent around the drawing.

    suit: 0 honours, 1 bamboo, 2 characters, 3 dots; face 1..9 (honours 1..7).
    """
    W, H = w * SS, h * SS
    img = canvas(W, H)
    d = ImageDraw.Draw(img)
    if suit == 0:
        ch = HONOURS[face_no - 1]
        colour = {5: RED, 6: GREEN}.get(face_no, NAVY)
        if face_no == 7:
            colour = BLUE
            d.rectangle((W * 0.14, H * 0.12, W * 0.86, H * 0.88), outline=colour, width=max(2, W // 22))
        text(img, ch, (0, 0, W, H), int(min(W * 0.95, H * 0.8)), colour,
             stroke=max(1, W // 40), stroke_fill=colour)
    elif suit == 2:
        text(img, NUMERALS[face_no - 1], (0, H * 0.02, W, H * 0.46), int(min(W * 0.8, H * 0.42)), NAVY,
             stroke=max(1, W // 50), stroke_fill=NAVY)
        text(img, "萬", (0, H * 0.46, W, H * 0.98), int(min(W * 0.86, H * 0.5)), RED,
             stroke=max(1, W // 50), stroke_fill=RED)
    elif face_no == 1:
        (_one_bamboo if suit == 1 else _one_dot)(d, W, H)
    else:
        pips = (BAMBOO_PIPS if suit == 1 else DOT_PIPS)[face_no]
        cols = len({round(x, 2) for x, _, _ in pips})
        rows = len({round(y, 2) for _, y, _ in pips})
        cell_w, cell_h = W / max(cols, 2), H / max(rows, 2)
        for x, y, c in pips:
            if suit == 1:
                _bamboo_stick(d, x * W, y * H, min(cell_w * 0.5, W * 0.2), cell_h * 0.78,
                              BAMBOO if c == "g" else RED)
            else:
                _dot(d, x * W, y * H, min(cell_w, cell_h) * 0.42, PIP_COLOURS[c])
    return img.resize((w, h), Image.LANCZOS)


def _body(w, h, thickness, top_edge=0):
    """Ivory tile body; `thickness` px of edge and green back show at the bottom
    (a tile lying flat), `top_edge` px of back at the top (a standing tile)."""
    r = max(2, min(w, h) // 8)
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), r, fill=BACK)
    if top_edge:
        d.rounded_rectangle((0, top_edge - r, w - 1, h - 1), r, fill=IVORY_EDGE)
        d.rounded_rectangle((0, top_edge, w - 1, h - 1 - thickness), r, fill=IVORY)
    else:
        back = max(2, thickness * 3 // 5)
        d.rounded_rectangle((0, 0, w - 1, h - 1 - back), r, fill=IVORY_EDGE)
        d.rounded_rectangle((0, 0, w - 1, h - 1 - thickness), r, fill=IVORY)
    shine = vgradient(w - 4, max(1, (h - thickness - top_edge) // 3), (255, 255, 250), IVORY)
    shine.putalpha(90)
    img.alpha_composite(shine, (2, top_edge + 2))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), r, outline=IVORY_SHADE, width=1)
    d.line((w - 1, r, w - 1, h - r), fill=mix(IVORY_SHADE, (0, 0, 0), 0.3))
    return img


# Per view: face size, thickness at the bottom, rotation of the face.
LYING = {0: ((50, 58), 10, 0), 1: ((59, 46), 8, -90), 2: ((34, 37), 6, 180), 3: ((59, 46), 8, 90)}


def tile_face(view, suit, face_no):
    if view == 4:
        w, h = 50, 77
        img = _body(w, h, 0, top_edge=7)
        img.alpha_composite(face(suit, face_no, w - 8, h - 16), (4, 11))
        return img
    (w, h), t, rot = LYING[view]
    img = _body(w, h, t)
    fw, fh = w - 6, h - t - 6
    if rot in (90, -90):
        f = face(suit, face_no, fh, fw).rotate(rot, expand=True)
    else:
        f = face(suit, face_no, fw, fh).rotate(rot, expand=True)
    img.alpha_composite(f, (3, 3))
    return img


def _back_block(w, h, ivory_side, ivory_px):
    """A face-down or from-behind tile: green back with an ivory strip on one side."""
    r = max(2, min(w, h) // 8)
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), r, fill=IVORY_EDGE)
    box = {"bottom": (0, 0, w - 1, h - 1 - ivory_px), "top": (0, ivory_px, w - 1, h - 1),
           "left": (ivory_px, 0, w - 1, h - 1), "right": (0, 0, w - 1 - ivory_px, h - 1)}[ivory_side]
    g = vgradient(box[2] - box[0] + 1, box[3] - box[1] + 1, mix(BACK, (255, 255, 255), 0.18), BACK_DARK)
    m = rounded_mask(g.width, g.height, r)
    img.paste(g, (box[0], box[1]), m)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w - 1, h - 1), r, outline=mix(BACK_DARK, (0, 0, 0), 0.3), width=1)
    return img


STANDING_BACK = {0: ((50, 77), "top"), 1: ((33, 66), "left"), 2: ((34, 49), "top"),
                 3: ((34, 66), "right"), 4: ((50, 77), "top")}
LYING_BACK = {0: ((38, 55), "bottom"), 1: ((50, 44), "bottom"), 2: ((33, 36), "bottom"),
              3: ((50, 44), "bottom"), 4: ((38, 55), "bottom")}


def standing_back(view):
    (w, h), side = STANDING_BACK[view]
    return _back_block(w, h, side, max(4, min(w, h) // 7))


def lying_back(view):
    (w, h), side = LYING_BACK[view]
    return _back_block(w, h, side, max(4, h // 7))


def tile_picture(entry):
    """Picture of tile-table entry 0..179 (36 x view + 9 x suit + face - 1)."""
    view, rest = divmod(entry, 36)
    suit, f = divmod(rest, 9)
    face_no = f + 1
    if suit == 0 and face_no == 8:
        return standing_back(view)
    if suit == 0 and face_no == 9:
        return lying_back(view)
    return tile_face(view, suit, face_no)


def tile_size(entry):
    view, rest = divmod(entry, 36)
    suit, f = divmod(rest, 9)
    if suit == 0 and f == 7:
        return STANDING_BACK[view][0]
    if suit == 0 and f == 8:
        return LYING_BACK[view][0]
    return (50, 77) if view == 4 else LYING[view][0]
