"""Packs frames into one texture and writes the property list that describes them.

No trimming and no rotation: every frame is stored at its full picture size, so the size the game
reads is the size that was drawn. (Trimmed frames would take a third less memory, but a trimmed
frame drawn scaled or turned by SDL's nearest-pixel blits samples its picture at other points
than the whole frame does, and the pictures on screen must not change.) The packer is a
bottom-left skyline packer, which fills a 2048-wide texture well with the mix of large pages and
small icons the sheets hold.

The texture is written as PNG with every row unfiltered and zlib at level 3: the game's decoder
spends its time inflating and undoing row filters, and this pair decodes fastest here (measured
against the Up filter and zlib levels 1 to 6 through the engine's decoder: half the time of
adaptive filtering at level 6); the files are a fifth larger, which costs nothing that matters.
"""

import plistlib
import struct
import zlib

import numpy as np
from PIL import Image

PADDING = 2
MAX_SIDE = 2048


def _skyline_pack(sizes, width):
    """Places rectangles (w, h) into a strip of the given width; returns positions and height."""
    skyline = [(0, width, 0)]  # segments (x, w, y)
    placed = [None] * len(sizes)
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    for i in order:
        w, h = sizes[i][0] + PADDING, sizes[i][1] + PADDING
        best = None
        for s in range(len(skyline)):
            x = skyline[s][0]
            if x + w > width:
                break
            # The rectangle rests on the highest segment it spans.
            y, span, j = 0, 0, s
            while span < w:
                y = max(y, skyline[j][2])
                span += skyline[j][1]
                j += 1
            if best is None or (y + h, x) < (best[0] + best[2], best[1]):
                best = (y, x, h, s)
        if best is None:
            raise ValueError("frame %d x %d does not fit a %d-wide sheet" % (sizes[i][0], sizes[i][1], width))
        y, x, h, s = best
        placed[i] = (x, y)
        # Raise the skyline under the new rectangle.
        new = []
        for sx, sw, sy in skyline:
            if sx + sw <= x or sx >= x + w:
                new.append((sx, sw, sy))
                continue
            if sx < x:
                new.append((sx, x - sx, sy))
            if sx + sw > x + w:
                new.append((x + w, sx + sw - (x + w), sy))
        new.append((x, w, y + h))
        new.sort()
        merged = []
        for seg in new:
            if merged and merged[-1][2] == seg[2] and merged[-1][0] + merged[-1][1] == seg[0]:
                merged[-1] = (merged[-1][0], merged[-1][1] + seg[1], seg[2])
            else:
                merged.append(seg)
        skyline = merged
    height = max(y + sizes[i][1] for i, (x, y) in enumerate(placed))
    return placed, height


def pack(sizes):
    """Chooses the narrowest power-of-two width that keeps the texture no taller than it is wide
    (and at most MAX_SIDE where that is possible)."""
    total = sum((w + PADDING) * (h + PADDING) for w, h in sizes)
    widest = max(w for w, _ in sizes) + PADDING
    width = 64
    while width < widest or width * width < total:
        width *= 2
    while True:
        placed, height = _skyline_pack(sizes, width)
        if height <= width or width >= MAX_SIDE:
            return placed, width, height
        width *= 2


ZLIB_LEVEL = 3


def _png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def write_png(path, img):
    """Writes the RGBA image as an 8-bit RGBA PNG, every row unfiltered (filter type 0)."""
    width, height = img.size
    pixels = np.asarray(img.convert("RGBA"), dtype=np.uint8).reshape(height, width * 4)
    rows = np.concatenate([np.zeros((height, 1), np.uint8), pixels], axis=1)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(_png_chunk(b"IHDR", header))
        f.write(_png_chunk(b"IDAT", zlib.compress(rows.tobytes(), ZLIB_LEVEL)))
        f.write(_png_chunk(b"IEND", b""))


def write_sheet(base_path, frames):
    """frames: list of (name, PIL RGBA image). Writes base_path.png and base_path.plist."""
    sizes = [img.size for _, img in frames]
    placed, width, height = pack(sizes)
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    entries = {}
    for (name, img), (x, y) in zip(frames, placed):
        sheet.paste(img, (x, y))
        w, h = img.size
        entries[name] = {
            "frame": "{{%d,%d},{%d,%d}}" % (x, y, w, h),
            "offset": "{0,0}",
            "rotated": False,
            "sourceColorRect": "{{0,0},{%d,%d}}" % (w, h),
            "sourceSize": "{%d,%d}" % (w, h),
        }
    texture_name = base_path.rsplit("/", 1)[-1] + ".png"
    plist = {
        "frames": entries,
        "metadata": {
            "format": 2,
            "realTextureFileName": texture_name,
            "size": "{%d,%d}" % (width, height),
            "textureFileName": texture_name,
        },
    }
    write_png(base_path + ".png", sheet)
    with open(base_path + ".plist", "wb") as f:
        plistlib.dump(plist, f, fmt=plistlib.FMT_XML, sort_keys=True)
    return width, height
