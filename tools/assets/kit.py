"""The small vector kit every picture is drawn with.

Shapes are coverage masks (float arrays in 0..1, one value per pixel) rasterised at SS times the
final resolution and box-filtered down, so every edge is antialiased. A Canvas holds premultiplied
RGBA in floats; paint() composites a colour, or a per-pixel colour array, through a mask.
Light comes from the top left everywhere.
"""

import math
import zlib

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

SS = 4
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_CONDENSED = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"
FONT_REGULAR = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
LIGHT = (-0.6, -0.8)  # direction towards the light, in image coordinates (y down)


def seed_of(name):
    """A stable seed for a picture: the same name always draws the same picture."""
    return zlib.crc32(name.encode("utf-8"))


def rng(name):
    return np.random.RandomState(seed_of(name))


def rgb(c):
    return np.array(c[:3], dtype=np.float32) / 255.0


# ---------------------------------------------------------------- masks


def _raster(w, h, draw_fn, bbox):
    """Rasterises draw_fn at SS times the resolution inside bbox (x0, y0, x1, y1) only, and
    returns the box-filtered coverage for the whole w x h picture."""
    x0 = max(0, int(math.floor(bbox[0])) - 1)
    y0 = max(0, int(math.floor(bbox[1])) - 1)
    x1 = min(w, int(math.ceil(bbox[2])) + 2)
    y1 = min(h, int(math.ceil(bbox[3])) + 2)
    out = np.zeros((h, w), dtype=np.float32)
    if x1 <= x0 or y1 <= y0:
        return out
    img = Image.new("L", ((x1 - x0) * SS, (y1 - y0) * SS), 0)

    def tr(x, y):
        return (x - x0) * SS, (y - y0) * SS

    draw_fn(ImageDraw.Draw(img), tr)
    out[y0:y1, x0:x1] = np.asarray(img.reduce(SS), dtype=np.float32) / 255.0
    return out


def _bounds(pts, pad=0.0):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad


def poly(w, h, pts):
    return _raster(w, h, lambda d, tr: d.polygon([tr(x, y) for x, y in pts], fill=255), _bounds(pts))


def ellipse(w, h, cx, cy, rx, ry):
    def draw(d, tr):
        ax, ay = tr(cx - rx, cy - ry)
        bx, by = tr(cx + rx, cy + ry)
        d.ellipse([ax, ay, bx, by], fill=255)

    return _raster(w, h, draw, (cx - rx, cy - ry, cx + rx, cy + ry))


def circle(w, h, cx, cy, r):
    return ellipse(w, h, cx, cy, r, r)


def rrect(w, h, x0, y0, x1, y1, r):
    r = max(0.0, min(r, (x1 - x0) / 2, (y1 - y0) / 2))

    def draw(d, tr):
        ax, ay = tr(x0, y0)
        bx, by = tr(x1, y1)
        if bx - 1 > ax and by - 1 > ay:
            d.rounded_rectangle([ax, ay, bx - 1, by - 1], radius=r * SS, fill=255)

    return _raster(w, h, draw, (x0, y0, x1, y1))


def line(w, h, pts, width):
    def draw(d, tr):
        d.line([tr(x, y) for x, y in pts], fill=255, width=max(1, int(round(width * SS))), joint="curve")
        rr = width * SS / 2
        for x, y in (pts[0], pts[-1]):
            px, py = tr(x, y)
            d.ellipse([px - rr, py - rr, px + rr, py + rr], fill=255)

    return _raster(w, h, draw, _bounds(pts, width))


def ring(w, h, cx, cy, r, width):
    return np.clip(circle(w, h, cx, cy, r + width / 2) - circle(w, h, cx, cy, r - width / 2), 0, 1)


def union(*ms):
    out = ms[0]
    for m in ms[1:]:
        out = np.maximum(out, m)
    return out


def cut(a, b):
    return a * (1.0 - b)


def mirror_x(pts, cx):
    return [(2 * cx - x, y) for x, y in pts]


def mirror_pts(pts, cx):
    """The polygon plus its mirror image, walking round the outline."""
    return list(pts) + list(reversed(mirror_x(pts, cx)))


def _box(a, r, axis, wrap=False):
    """Box filter of half width r along one axis, edges clamped (or wrapped round)."""
    if r < 1:
        return a
    pad = [(0, 0)] * a.ndim
    pad[axis] = (r + 1, r)
    p = np.pad(a, pad, mode="wrap" if wrap else "edge")
    c = np.cumsum(p, axis=axis, dtype=np.float32)
    n = a.shape[axis]
    hi = [slice(None)] * a.ndim
    lo = [slice(None)] * a.ndim
    hi[axis] = slice(2 * r + 1, 2 * r + 1 + n)
    lo[axis] = slice(0, n)
    return (c[tuple(hi)] - c[tuple(lo)]) / (2 * r + 1)


def blur(a, radius, wrap_y=False):
    """Approximate Gaussian blur (three box passes) of a float array, edges clamped; with
    wrap_y the top and bottom rows are neighbours, for pictures that repeat vertically."""
    if radius <= 0.3:
        return a
    # Three boxes of half width r give a Gaussian of sigma about sqrt(3 * ((2r+1)^2 - 1) / 12).
    r = max(1, int(round((math.sqrt(4 * radius * radius + 1) - 1) / 2)))
    out = np.asarray(a, dtype=np.float32)
    for _ in range(3):
        out = _box(_box(out, r, 0, wrap_y), r, 1)
    return out


def dilate(a, px):
    out = a
    for _ in range(int(px)):
        img = Image.fromarray(np.clip(out * 255, 0, 255).astype(np.uint8), mode="L")
        out = np.asarray(img.filter(ImageFilter.MaxFilter(3)), dtype=np.float32) / 255.0
    return out


def shift(a, dx, dy):
    out = np.zeros_like(a)
    h, w = a.shape[:2]
    xs0, xd0 = (0, dx) if dx >= 0 else (-dx, 0)
    ys0, yd0 = (0, dy) if dy >= 0 else (-dy, 0)
    cw, ch = w - abs(dx), h - abs(dy)
    if cw > 0 and ch > 0:
        out[yd0 : yd0 + ch, xd0 : xd0 + cw] = a[ys0 : ys0 + ch, xs0 : xs0 + cw]
    return out


# ---------------------------------------------------------------- fields


def grid(w, h):
    y, x = np.mgrid[0:h, 0:w].astype(np.float32)
    return x + 0.5, y + 0.5


def linear(w, h, c0, c1, x0, y0, x1, y1):
    x, y = grid(w, h)
    dx, dy = x1 - x0, y1 - y0
    t = np.clip(((x - x0) * dx + (y - y0) * dy) / max(1e-6, dx * dx + dy * dy), 0, 1)[..., None]
    return rgb(c0) * (1 - t) + rgb(c1) * t


def vertical(w, h, c0, c1, y0=0, y1=None):
    return linear(w, h, c0, c1, 0, y0, 0, h if y1 is None else y1)


def radial_t(w, h, cx, cy, r):
    x, y = grid(w, h)
    return np.clip(np.sqrt((x - cx) ** 2 + (y - cy) ** 2) / max(r, 1e-6), 0, 1)


def ramp(t, stops):
    """Colour ramp: stops is a list of (position, colour); t an array in 0..1."""
    t = np.asarray(t, dtype=np.float32)
    out = np.zeros(t.shape + (3,), dtype=np.float32)
    ps = [p for p, _ in stops]
    for ch in range(3):
        out[..., ch] = np.interp(t, ps, [c[ch] / 255.0 for _, c in stops])
    return out


def value_noise(w, h, cell, seed, octaves=3, periodic=False):
    """Smooth noise in 0..1. With periodic=True it repeats seamlessly from bottom to top: the
    lattice spacing of every octave must then divide h."""
    r = np.random.RandomState(seed)
    total = np.zeros((h, w), dtype=np.float32)
    amp, norm = 1.0, 0.0
    for o in range(octaves):
        c = max(2, cell // (2**o))
        gw, gh = max(2, int(math.ceil(w / c))), max(2, int(math.ceil(h / c)))
        g = r.rand(gh, gw).astype(np.float32)
        if periodic:
            if h % c:
                raise ValueError("a noise cell of %d does not divide the height %d" % (c, h))
            # Tile the lattice three times, resample, keep the middle period: exactly periodic.
            big = np.tile(g, (3, 3))
            img = Image.fromarray(big, mode="F").resize((gw * 3 * c, gh * 3 * c), Image.BICUBIC)
            a = np.asarray(img, dtype=np.float32)[gh * c : gh * c + h, gw * c : gw * c + w]
        else:
            img = Image.fromarray(g, mode="F").resize((gw * c, gh * c), Image.BICUBIC)
            a = np.asarray(img, dtype=np.float32)[:h, :w]
        total += a * amp
        norm += amp
        amp *= 0.5
    return np.clip(total / norm, 0, 1)


# ---------------------------------------------------------------- canvas


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = np.zeros((h, w, 4), dtype=np.float32)

    def paint(self, mask, colour, alpha=1.0):
        """Composite colour (tuple 0..255 or (h,w,3) array in 0..1) over the canvas through mask."""
        a = np.clip(mask * alpha, 0, 1)[..., None]
        c = rgb(colour) if isinstance(colour, tuple) else colour
        self.px[..., :3] = c * a + self.px[..., :3] * (1 - a)
        self.px[..., 3:] = a + self.px[..., 3:] * (1 - a)

    def add(self, mask, colour, alpha=1.0):
        """Additive light (glows): brightens colour, raises alpha."""
        a = np.clip(mask * alpha, 0, 1)[..., None]
        c = rgb(colour) if isinstance(colour, tuple) else colour
        self.px[..., :3] = np.clip(self.px[..., :3] + c * a, 0, 1)
        self.px[..., 3:] = np.clip(self.px[..., 3:] + a * 0.9, 0, 1)

    def under(self, mask, colour, alpha=1.0):
        """Composite beneath what is already there."""
        a = np.clip(mask * alpha, 0, 1)[..., None]
        c = rgb(colour) if isinstance(colour, tuple) else colour
        da = self.px[..., 3:]
        self.px[..., :3] = self.px[..., :3] + c * a * (1 - da)
        self.px[..., 3:] = da + a * (1 - da)

    def alpha(self):
        return self.px[..., 3].copy()

    def outline(self, width=1.2, colour=(22, 24, 32), alpha=0.75):
        a = self.alpha()
        grown = np.clip(blur(dilate(a, max(1, round(width))), 0.5) * 1.4, 0, 1)
        self.under(grown, colour, alpha)

    def drop_shadow(self, dx=2, dy=3, radius=2.0, alpha=0.45):
        a = blur(shift(self.alpha(), dx, dy), radius)
        self.under(a, (0, 0, 0), alpha)

    def glow(self, radius, colour, strength=1.0):
        a = blur(self.alpha(), radius)
        self.under(np.clip(a * strength, 0, 1), colour, 1.0)

    def multiply(self, factor, mask=None):
        f = factor if mask is None else 1 - (1 - factor) * mask[..., None]
        self.px[..., :3] *= f

    def paste(self, other, x, y, alpha=1.0):
        """Draws another canvas over this one with its top-left corner at (x, y)."""
        x, y = int(round(x)), int(round(y))
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.w, x + other.w), min(self.h, y + other.h)
        if x1 <= x0 or y1 <= y0:
            return
        src = other.px[y0 - y : y1 - y, x0 - x : x1 - x]
        dst = self.px[y0:y1, x0:x1]
        sa = src[..., 3:] * alpha
        dst[..., :3] = src[..., :3] * alpha + dst[..., :3] * (1 - sa)
        dst[..., 3:] = sa + dst[..., 3:] * (1 - sa)

    def image(self):
        a = np.clip(self.px[..., 3:], 0, 1)
        c = np.where(a > 1e-4, self.px[..., :3] / np.maximum(a, 1e-4), 0)
        out = np.concatenate([np.clip(c, 0, 1), a], axis=2)
        return Image.fromarray((out * 255 + 0.5).astype(np.uint8), mode="RGBA")

    @staticmethod
    def from_image(img):
        img = img.convert("RGBA")
        c = Canvas(img.width, img.height)
        a = np.asarray(img, dtype=np.float32) / 255.0
        c.px[..., :3] = a[..., :3] * a[..., 3:]
        c.px[..., 3:] = a[..., 3:]
        return c


def shaded(mask, base, bevel=2.5, strength=0.45):
    """A colour field for mask that suggests volume: lit along the edges that face the light,
    darker on the far edges, plus a soft overall top-left to bottom-right falloff."""
    h, w = mask.shape
    b = blur(mask, bevel)
    gy, gx = np.gradient(b)
    facing = -(gx * LIGHT[0] + gy * LIGHT[1]) * bevel * 2.2
    facing = np.clip(facing, -1, 1)
    x, y = grid(w, h)
    ys, xs = np.nonzero(mask > 0.5)
    if len(xs):
        cx0, cx1, cy0, cy1 = xs.min(), xs.max() + 1, ys.min(), ys.max() + 1
        t = ((x - cx0) / max(1, cx1 - cx0) * 0.4 + (y - cy0) / max(1, cy1 - cy0) * 0.6) - 0.5
    else:
        t = np.zeros_like(x)
    c = rgb(base)[None, None, :] * (1.0 - 0.36 * t[..., None])
    c = c + strength * np.maximum(facing, 0)[..., None] * (1 - c) - strength * np.maximum(-facing, 0)[
        ..., None
    ] * c * 0.9
    return np.clip(c, 0, 1)


def cylinder(w, h, base, x0, x1, strength=0.5):
    """Across-the-width shading for a round body lying along y (fuselages, barrels)."""
    x, _ = grid(w, h)
    t = np.clip((x - x0) / max(1e-6, x1 - x0), 0, 1)
    light = 1 - np.abs(t - 0.35) * 1.6
    c = rgb(base)[None, None, :] * (0.62 + 0.5 * light[..., None])
    specular = np.clip(1 - np.abs(t - 0.3) * 9, 0, 1)[..., None] * strength
    return np.clip(c + specular * (1 - c), 0, 1)


def darker(c, f):
    return tuple(int(round(v * (1 - f))) for v in c[:3])


def lighter(c, f):
    return tuple(int(round(v + (255 - v) * f)) for v in c[:3])


def mix(a, b, t):
    return tuple(int(round(a[i] * (1 - t) + b[i] * t)) for i in range(3))


# ---------------------------------------------------------------- text

_font_cache = {}


def font(size, path=FONT_BOLD):
    key = (path, size)
    if key not in _font_cache:
        _font_cache[key] = ImageFont.truetype(path, size)
    return _font_cache[key]


def fit_font(text, max_w, max_h, size, path=FONT_BOLD, stroke=0):
    while size > 6:
        f = font(size, path)
        x0, y0, x1, y1 = f.getbbox(text, stroke_width=stroke)
        if x1 - x0 <= max_w and y1 - y0 <= max_h:
            return f
        size -= 1
    return font(6, path)


def text(
    canvas,
    s,
    cx,
    cy,
    size,
    fill=(255, 255, 255),
    stroke=2,
    stroke_fill=(20, 24, 36),
    max_w=None,
    path=FONT_BOLD,
    anchor="mm",
    shadow=True,
    gradient=None,
):
    """Draws a caption at (cx, cy) (anchor as in Pillow), shrunk to fit max_w, with a dark
    outline, a soft drop shadow and a flat or top-to-bottom gradient fill."""
    f = fit_font(s, max_w, canvas.h, size, path, stroke) if max_w else font(size, path)
    bx0, by0, bx1, by1 = f.getbbox(s, anchor=anchor, stroke_width=stroke)
    pad = 6
    ox, oy = int(math.floor(cx + bx0)) - pad, int(math.floor(cy + by0)) - pad
    w, h = int(math.ceil(bx1 - bx0)) + 2 * pad, int(math.ceil(by1 - by0)) + 2 * pad
    sub = Canvas(w, h)
    fill_img = Image.new("L", (w, h), 0)
    full_img = Image.new("L", (w, h), 0)
    ImageDraw.Draw(fill_img).text((cx - ox, cy - oy), s, font=f, fill=255, anchor=anchor)
    ImageDraw.Draw(full_img).text(
        (cx - ox, cy - oy), s, font=f, fill=255, anchor=anchor, stroke_width=stroke, stroke_fill=255
    )
    fm = np.asarray(fill_img, dtype=np.float32) / 255.0
    om = np.asarray(full_img, dtype=np.float32) / 255.0
    if shadow:
        sub.paint(blur(shift(om, 1, 2), 1.0), (0, 0, 0), 0.5)
    if stroke:
        sub.paint(om, stroke_fill)
    if gradient is not None:
        ys = np.nonzero(fm.max(axis=1) > 0)[0]
        y0, y1 = (ys.min(), ys.max() + 1) if len(ys) else (0, h)
        sub.paint(fm, vertical(w, h, gradient[0], gradient[1], y0, y1))
    else:
        sub.paint(fm, fill)
    canvas.paste(sub, ox, oy)
    return f


def text_block(canvas, lines, x, y, size, fill=(235, 240, 250), gap=1.25, path=FONT_REGULAR, stroke=0):
    """Left-aligned lines of running text from (x, y); returns the y below the last line."""
    f = font(size, path)
    img = Image.new("L", (canvas.w, canvas.h), 0)
    d = ImageDraw.Draw(img)
    for s in lines:
        d.text((x, y), s, font=f, fill=255, stroke_width=stroke, stroke_fill=255)
        y += size * gap
    canvas.paint(np.asarray(img, dtype=np.float32) / 255.0, fill)
    return y
