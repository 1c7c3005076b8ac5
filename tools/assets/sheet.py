"""Contact sheets of the picture set: every still picture at its own size,
labelled by id, then the window-design pictures labelled by name."""
import glob
import os

from PIL import Image, ImageDraw

from paint import font

SHEET_W = 1600
MAX_H = 2400
LABEL_H = 14
PAD = 6
BG = (58, 62, 70)


def _shelves(items):
    """Pack (label, image) items left to right into sheets of SHEET_W."""
    sheets, placed = [], []
    x = y = row_h = 0
    for label, img in items:
        w, h = img.size[0] + PAD, img.size[1] + LABEL_H + PAD
        if x + w > SHEET_W:
            x, y, row_h = 0, y + row_h, 0
        if y + h > MAX_H and placed:
            sheets.append((placed, y + row_h))
            placed, x, y, row_h = [], 0, 0, 0
        placed.append((label, img, x, y))
        x += w
        row_h = max(row_h, h)
    if placed:
        sheets.append((placed, y + row_h))
    return sheets


def _render(placed, height):
    out = Image.new("RGB", (SHEET_W, height + PAD), BG)
    d = ImageDraw.Draw(out)
    for label, img, x, y in placed:
        d.text((x + PAD, y + PAD - 2), label, font=font(11), fill=(235, 235, 235))
        box = (x + PAD, y + PAD + LABEL_H - 2)
        d.rectangle((box[0] - 1, box[1] - 1, box[0] + img.width, box[1] + img.height), outline=(90, 95, 105))
        out.paste(img.convert("RGBA"), box, img.convert("RGBA"))
    return out


def write_sheets(stills, forms, docs):
    os.makedirs(docs, exist_ok=True)
    for old in glob.glob(os.path.join(docs, "picture_set*.png")):
        os.remove(old)
    pages = _shelves(stills) + _shelves(forms)
    for i, (placed, height) in enumerate(pages):
        name = "picture_set.png" if i == 0 else "picture_set_%d.png" % (i + 1)
        _render(placed, height).quantize(colors=255, method=Image.Quantize.MEDIANCUT,
                                         dither=Image.Dither.NONE).save(os.path.join(docs, name), optimize=True)


def load(pictures_dir, forms_dir):
    """The committed pictures, for drawing the sheets without redrawing them."""
    import manifest
    stills = [(str(p.id), Image.open(os.path.join(pictures_dir, p.file)).convert("RGBA"))
              for p in manifest.pictures() if p.kind in ("gif", "jpg")]
    forms = [(f.name, Image.open(os.path.join(forms_dir, f.file)).convert("RGBA")) for f in manifest.form_pictures()]
    return stills, forms
