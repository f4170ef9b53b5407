"""Pick-up items (48 x 48, frames 03 to 06: a pulsing glow and a shine sweeping across) and the
clouds (soft, feathered, semi-transparent puffs that survive any quarter turn)."""

import math

import numpy as np

import kit
from kit import Canvas

ITEM_LOOK = {
    "FireDefault": ("P", (236, 70, 40)),
    "FireBall": ("F", (250, 140, 30)),
    "IronCurtain": ("I", (230, 180, 40)),
    "ShieldTaken": ("S", (40, 190, 240)),
    "TrackRocket": ("M", (120, 130, 150)),
    "SuperGun": ("G", (60, 200, 80)),
    "WingMan": ("W", (60, 110, 230)),
    "SideBullet": ("\u21d4", (160, 80, 220)),
    "HP": ("+", (230, 40, 50)),
    "Life": ("1UP", (40, 170, 100)),
}


def item(kind, frame):
    w = h = 48
    c = Canvas(w, h)
    letter, col = ITEM_LOOK[kind]
    phase = (frame - 3) / 4.0
    pulse = 0.5 + 0.5 * math.cos(phase * 2 * math.pi)
    c.add(kit.blur(kit.circle(w, h, 24, 24, 18), 4), kit.lighter(col, 0.4), 0.45 + 0.4 * pulse)
    rim = kit.circle(w, h, 24, 24, 20)
    c.paint(rim, kit.ramp(kit.radial_t(w, h, 17, 16, 34), [(0, (255, 255, 255)), (0.5, (200, 206, 214)), (1, (90, 96, 110))]))
    disc = kit.circle(w, h, 24, 24, 16.5)
    if kind == "HP":
        c.paint(disc, kit.ramp(kit.radial_t(w, h, 19, 18, 22), [(0, (255, 255, 255)), (1, (214, 220, 228))]))
        cross = kit.union(kit.rrect(w, h, 20, 12, 28, 36, 2), kit.rrect(w, h, 12, 20, 36, 28, 2))
        c.paint(kit.dilate(cross, 1), (110, 10, 16))
        c.paint(cross, kit.shaded(cross, col, bevel=1.5, strength=0.5))
    else:
        c.paint(disc, kit.ramp(kit.radial_t(w, h, 19, 18, 24), [(0, kit.lighter(col, 0.55)), (0.55, col), (1, kit.darker(col, 0.45))]))
        size = 15 if len(letter) > 1 else 24
        kit.text(c, letter, 24, 25, size, fill=(255, 255, 255), stroke=2, stroke_fill=kit.darker(col, 0.6), max_w=30, shadow=False)
    # A shine band sweeping across the face, one step per frame.
    x, y = kit.grid(w, h)
    pos = -14 + phase * 52
    band = np.clip(1 - np.abs((x + y) * 0.7071 - 34 - pos * 0.7071 * 1.4) / 4.0, 0, 1)
    c.add(band * rim, (255, 255, 255), 0.45)
    c.paint(kit.ellipse(w, h, 18, 14, 7, 3.5), (255, 255, 255), 0.4)
    c.outline(1, alpha=0.7)
    return c.image()


def cloud(n):
    """A puff built from a few large blobs and a ring of small lumps, with value-noise edges;
    white, lit from the top left, a soft grey underside, at most about 60 % cover."""
    w, h = 256, 160
    r = kit.rng("cloud%d" % n)
    x, y = kit.grid(w, h)
    field = np.zeros((h, w), np.float32)
    cores = []
    for i in range(3 + n % 3):
        bx, by = r.uniform(76, 180), r.uniform(64, 96)
        rx = r.uniform(38, 58)
        ry = rx * r.uniform(0.6, 0.85)
        cores.append((bx, by, rx, ry))
        field += np.exp(-(((x - bx) / rx) ** 2 + ((y - by) / ry) ** 2) * 1.4)
    for i in range(9 + n % 4):
        bx, by, rx, ry = cores[r.randint(0, len(cores))]
        a = r.uniform(0, 2 * np.pi)
        lx, ly = bx + np.cos(a) * rx * 0.85, by + np.sin(a) * ry * 0.8
        lr = r.uniform(12, 22)
        field += 0.8 * np.exp(-(((x - lx) / lr) ** 2 + ((y - ly) / lr) ** 2) * 1.3)
    noise = kit.value_noise(w, h, 20, kit.seed_of("cloudnoise%d" % n), octaves=3)
    field = field * (0.8 + 0.45 * noise)
    # Keep clear of the picture's border, whatever quarter turn the game gives it.
    edge = np.clip(np.minimum(np.minimum(x, w - x), np.minimum(y, h - y)) / 18, 0, 1)
    cover = np.clip((field - 0.3) / 1.1, 0, 1) ** 0.9 * edge
    a = kit.blur(cover, 1.5) * 0.62
    lit = kit.blur(kit.shift(cover, -4, -5), 4) - kit.blur(kit.shift(cover, 4, 5), 4)
    base = np.clip(0.9 + lit * 0.35 + (noise - 0.5) * 0.06, 0.72, 1.0)
    col = np.stack([base * 0.97, base * 0.985, base], axis=-1)
    c = Canvas(w, h)
    c.paint(np.clip(a, 0, 1), col)
    return c.image()


FRAMES = {}
for _k in ITEM_LOOK:
    for _f in range(3, 7):
        FRAMES["Item_%s_%02d.png" % (_k, _f)] = (item, _k, _f)
for _n in range(1, 9):
    FRAMES["Cloud_%02d.png" % _n] = (cloud, _n)
