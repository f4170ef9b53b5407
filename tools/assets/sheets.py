"""Packs frames into one texture and writes the property list that describes them.

A frame whose visible pixels (alpha above zero) fill at most three quarters of it is stored
trimmed to their box: the property list gives the stored rectangle, its place in the untrimmed
picture (sourceColorRect), the untrimmed size (sourceSize) and the offset of the stored part's
centre from the picture's centre, y up (offset), and the game draws the frame exactly where and
as the untrimmed one. The planes' frames are mostly empty air around the plane, so their sheet
takes a third of the memory. Frames that would save less stay whole: a trimmed frame drawn
stretched or turned is drawn from an untrimmed copy made for it, which a small saving does not
pay for. Nothing is stored rotated. The packer is a bottom-left skyline packer, which fills a
sheet well with the mix of large pages and small icons the sheets hold; the sheet's width is
the one that packs into the fewest pixels (not a power of two: every renderer the game uses
takes any size).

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
WIDTH_STEP = 8
# A frame is stored trimmed when its visible box is at most this share of its pixels.
TRIM_WHEN_BOX_AT_MOST = 0.75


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
    """Chooses the sheet width (any, in steps of WIDTH_STEP, up to MAX_SIDE either way) whose
    packing takes the fewest pixels: every pixel of a sheet is held in memory while the game
    runs, transparent or not."""
    widest = max(w for w, _ in sizes) + PADDING
    best = None
    for width in range(max(WIDTH_STEP, widest), MAX_SIDE + 1, WIDTH_STEP):
        placed, height = _skyline_pack(sizes, width)
        if height <= MAX_SIDE and (best is None or width * height < best[1] * best[2]):
            best = (placed, width, height)
    if best is None:
        raise ValueError("the frames do not fit a %d x %d sheet" % (MAX_SIDE, MAX_SIDE))
    return best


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


def stored_box(img):
    """The part of the frame to store, (left, top, width, height): its visible box where that
    saves enough, else the whole frame. A frame with nothing visible keeps one pixel."""
    w, h = img.size
    box = img.getchannel("A").getbbox()
    if box is None:
        return 0, 0, 1, 1
    left, top, right, bottom = box
    if (right - left) * (bottom - top) > TRIM_WHEN_BOX_AT_MOST * w * h:
        return 0, 0, w, h
    return left, top, right - left, bottom - top


def _number(value):
    """A coordinate as the property list writes it: whole where it is whole."""
    return "%d" % value if value == int(value) else "%g" % value


def write_sheet(base_path, frames):
    """frames: list of (name, PIL RGBA image). Writes base_path.png and base_path.plist."""
    boxes = [stored_box(img) for _, img in frames]
    placed, width, height = pack([(bw, bh) for _, _, bw, bh in boxes])
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    entries = {}
    for (name, img), (left, top, w, h), (x, y) in zip(frames, boxes, placed):
        sheet.paste(img.crop((left, top, left + w, top + h)), (x, y))
        full_w, full_h = img.size
        # Where the stored part's centre lies from the picture's centre, y up.
        offset_x = left + w / 2 - full_w / 2
        offset_y = full_h / 2 - (top + h / 2)
        entries[name] = {
            "frame": "{{%d,%d},{%d,%d}}" % (x, y, w, h),
            "offset": "{%s,%s}" % (_number(offset_x), _number(offset_y)),
            "rotated": False,
            "sourceColorRect": "{{%d,%d},{%d,%d}}" % (left, top, w, h),
            "sourceSize": "{%d,%d}" % (full_w, full_h),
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
