"""The bitmap font the labels print their numbers in (font/stencil.fnt, text format, one page),
the digit atlas of the older screens (font/Number_32.png: glyphs 15 x 19 for "/0123456789") and
the TTF the engine serves for the font name "Arial" (a copy of DejaVu Sans)."""

import os
import shutil

from PIL import Image

import kit
import names
from kit import Canvas

DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
DEJAVU_COPYRIGHT = "/usr/share/doc/fonts-dejavu-core/copyright"
FILL_TOP = (255, 255, 255)
FILL_BOTTOM = (255, 234, 150)
INK = (24, 20, 30)

CELL_W, CELL_H = 14, 22
ADVANCE = 12  # one advance for every digit, so "%07d" does not jitter
BASE = 18


def glyph(ch, w, h, size, cx=None, baseline=None):
    """One glyph: a white to pale yellow fill with a dark outline, on transparency."""
    c = Canvas(w, h)
    cx = w / 2 if cx is None else cx
    baseline = h - 4 if baseline is None else baseline
    kit.text(c, ch, cx, baseline, size, stroke=2, stroke_fill=INK, path=kit.FONT_CONDENSED, anchor="ms", shadow=False, gradient=(FILL_TOP, FILL_BOTTOM))
    return c.image()


def write_bitmap_font(out):
    chars = names.BITMAP_FONT_CHARS
    columns = 8
    rows = (len(chars) + columns - 1) // columns
    page = Image.new("RGBA", (128, 64), (0, 0, 0, 0))
    assert columns * (CELL_W + 2) <= page.width and rows * (CELL_H + 2) <= page.height
    lines = [
        'info face="Stencil" size=20 bold=1 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2 outline=2',
        "common lineHeight=22 base=%d scaleW=%d scaleH=%d pages=1 packed=0" % (BASE, page.width, page.height),
        'page id=0 file="%s"' % os.path.basename(names.BITMAP_FONT_PAGE),
        "chars count=%d" % len(chars),
    ]
    for i, ch in enumerate(chars):
        x, y = (i % columns) * (CELL_W + 2), (i // columns) * (CELL_H + 2)
        advance = 6 if ch == " " else ADVANCE
        if ch != " ":
            page.paste(glyph(ch, CELL_W, CELL_H, 20, baseline=BASE), (x, y))
        lines.append(
            "char id=%-4d x=%-4d y=%-4d width=%-3d height=%-3d xoffset=%-3d yoffset=0    xadvance=%-3d page=0  chnl=15"
            % (ord(ch), x, y, CELL_W, CELL_H, -(CELL_W - ADVANCE) // 2, advance)
        )
    page.save(os.path.join(out, names.BITMAP_FONT_PAGE), compress_level=6)
    with open(os.path.join(out, names.BITMAP_FONT), "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def number_atlas():
    w, h = names.IMAGES["font/Number_32.png"]
    atlas = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    for i, ch in enumerate("/0123456789"):
        atlas.paste(glyph(ch, 15, 19, 19, baseline=16), (i * 15, 0))
    return atlas


def write_all(out):
    os.makedirs(os.path.join(out, "font"), exist_ok=True)
    write_bitmap_font(out)
    shutil.copyfile(DEJAVU, os.path.join(out, names.TTF_FONT))
    if os.path.exists(DEJAVU_COPYRIGHT):
        shutil.copyfile(DEJAVU_COPYRIGHT, os.path.join(out, "font/Arial.ttf.copyright"))


IMAGES = {"font/Number_32.png": (number_atlas,)}
