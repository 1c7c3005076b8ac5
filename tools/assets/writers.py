"""File writers: small-palette GIFs (still and animated), JPEG and PNG.

Pillow writes no time stamps into any of these formats, so a second run
gives byte-identical files.
"""
from PIL import Image


def _palette_of(images, colors):
    """One adaptive palette (median cut, no dithering) for all the images."""
    w = max(im.width for im in images)
    h = sum(im.height for im in images)
    strip = Image.new("RGB", (w, h))
    y = 0
    for im in images:
        strip.paste(im.convert("RGB"), (0, y))
        y += im.height
    return strip.quantize(colors=colors, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)


def _index(img, pal, transparent):
    """img (RGBA) as palette indices; pixels under half alpha take `transparent`."""
    rgb = Image.new("RGB", img.size, (0, 0, 0))
    rgb.paste(img.convert("RGB"), (0, 0), img.getchannel("A"))
    q = rgb.quantize(palette=pal, dither=Image.Dither.NONE)
    if transparent is not None:
        holes = img.getchannel("A").point(lambda a: 255 if a < 128 else 0)
        q.paste(transparent, (0, 0), holes)
    return q


def _prepare(frames, colors):
    has_alpha = any(f.getchannel("A").getextrema()[0] < 128 for f in frames)
    opaque = []
    for f in frames:
        o = Image.new("RGB", f.size, (0, 0, 0))
        o.paste(f.convert("RGB"), (0, 0), f.getchannel("A"))
        opaque.append(o)
    pal = _palette_of(opaque, colors - 1 if has_alpha else colors)
    # Keep the colour table at the requested size (a power of two), the last
    # entry being the transparent one when there is transparency.
    entries = pal.getpalette()[: 3 * colors]
    entries += [0] * (3 * colors - len(entries))
    transparent = None
    if has_alpha:
        transparent = colors - 1
        entries[3 * transparent: 3 * colors] = [255, 0, 255]
    pal.putpalette(entries)
    return [_index(f, pal, transparent) for f in frames], transparent


def save_gif(img, path, colors=64):
    (q,), transparent = _prepare([img.convert("RGBA")], colors)
    kw = {"transparency": transparent} if transparent is not None else {}
    q.save(path, format="GIF", optimize=False, **kw)


def save_anim_gif(frames, path, delay_ms=100, colors=64, loop=0):
    """Full-canvas frames, each replacing the last (disposal 2), looping."""
    qs, transparent = _prepare([f.convert("RGBA") for f in frames], colors)
    kw = {"transparency": transparent} if transparent is not None else {}
    qs[0].save(path, format="GIF", save_all=True, append_images=qs[1:], duration=delay_ms,
               loop=loop, disposal=2, optimize=False, **kw)


def save_jpeg(img, path, quality=85, background=(60, 40, 24)):
    """JPEG has no transparency: see-through parts take the background colour."""
    rgb = Image.new("RGB", img.size, background)
    rgb.paste(img.convert("RGB"), (0, 0), img.convert("RGBA").getchannel("A"))
    rgb.save(path, format="JPEG", quality=quality, optimize=False, progressive=False)


def save_png(img, path, colors=None):
    """RGBA PNG; with `colors`, an opaque picture is stored as a palette PNG."""
    if colors:
        img.convert("RGB").quantize(colors=colors, method=Image.Quantize.MEDIANCUT,
                                    dither=Image.Dither.NONE).save(path, format="PNG", optimize=True)
    else:
        img.convert("RGBA").save(path, format="PNG", optimize=True)
