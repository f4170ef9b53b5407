"""Battle backgrounds (480 x 1024, repeating seamlessly from bottom to top), the splash and the
menu background.

Everything in a battle background is periodic in y with period 1024: noise is sampled on a
lattice that wraps, roads and rivers are sine paths whose period divides 1024, Voronoi fields
measure distance across the wrap, and scattered objects are stamped at y and y +- 1024. Every
theme keeps solid land along x 200 to 400, where ground units drive. Colours are muted and
mid-dark so that bullets, planes and items stand out.
"""

import math

import numpy as np

import kit
import planes
from kit import Canvas

W, H = 480, 1024


def _noise(cell, name, octaves=3):
    return kit.value_noise(W, H, cell, kit.seed_of(name), octaves=octaves, periodic=True)


def _path(y, x0, amp, waves, phase):
    return x0 + amp * np.sin(2 * math.pi * waves * y / H + phase)


def _band(x, centre, width, soft=1.0):
    return np.clip((width / 2 - np.abs(x - centre)) / soft + 0.5, 0, 1)


def _stamp(canvas, sprite, x, y):
    for dy in (-H, 0, H):
        canvas.paste(sprite, x - sprite.w / 2, y - sprite.h / 2 + dy)


def _muted(rgbarr, sat=0.7, value=1.0):
    grey = rgbarr.mean(axis=-1, keepdims=True)
    return np.clip((grey + (rgbarr - grey) * sat) * value, 0, 1)


def _over(rgbarr, colour, mask):
    """rgbarr with colour laid over it where mask (0 to 1) is set."""
    m = mask[..., None]
    return rgbarr * (1 - m) + colour * m


def _voronoi(r, n):
    x, y = kit.grid(W, H)
    px, py = r.uniform(0, W, n), r.uniform(0, H, n)
    best = np.full((H, W), 1e9, np.float32)
    second = np.full((H, W), 1e9, np.float32)
    idx = np.zeros((H, W), np.int32)
    for i in range(n):
        dy = np.abs(y - py[i])
        dy = np.minimum(dy, H - dy)
        d = (x - px[i]) ** 2 + dy**2
        closer = d < best
        second = np.where(closer, best, np.minimum(second, d))
        idx = np.where(closer, i, idx)
        best = np.where(closer, d, best)
    edge = np.sqrt(second) - np.sqrt(best)
    return idx, edge


def _tree(size, colour, snow=False, name="tree"):
    s = int(size * 2 + 6)
    c = Canvas(s, s)
    m = kit.circle(s, s, s / 2, s / 2, size)
    c.paint(kit.blur(kit.shift(m, 2, 3), 1.5), (0, 0, 0), 0.45)
    c.paint(m, kit.shaded(m, colour, bevel=size / 4, strength=0.5))
    if snow:
        c.paint(kit.circle(s, s, s / 2 - size * 0.3, s / 2 - size * 0.3, size * 0.45), (236, 240, 246), 0.85)
    return c


def farmland():
    r = kit.rng("farmland")
    idx, edge = _voronoi(r, 46)
    crops = np.array([(118, 140, 74), (150, 150, 84), (96, 124, 66), (170, 150, 96), (128, 112, 72), (110, 132, 88)], np.float32) / 255
    col = crops[r.randint(0, len(crops), 46)][idx]
    n = _noise(32, "farm-noise")
    x, y = kit.grid(W, H)
    rows = 0.5 + 0.5 * np.sin(x * 0.44 + y * (2 * math.pi * 54 / H) + idx * 37)  # 54 stripes per repeat
    col = col * (0.9 + 0.12 * rows[..., None]) * (0.88 + 0.24 * n[..., None])
    hedge = np.clip(2.5 - edge, 0, 1)
    col = _over(col, np.array([0.2, 0.28, 0.14]), hedge * 0.55)
    # A river on the left and a winding road, both repeating every 1024 px.
    rx = _path(y, 96, 40, 1, 0.6)
    river = _band(x, rx, 34 + 8 * np.sin(2 * math.pi * 2 * y / H), 2)
    bank = _band(x, rx, 46, 3)
    col = _over(col, np.array([0.36, 0.34, 0.24]), bank)
    col = _over(col, np.array([0.22, 0.36, 0.46]) + 0.06 * n[..., None], river)
    road = _band(x, _path(y, 300, 70, 2, 1.4), 16, 1)
    col = _over(col, np.array([0.56, 0.52, 0.44]), road)
    c = Canvas(W, H)
    c.paint(np.ones((H, W), np.float32), _muted(col, 0.75, 0.92))
    trees = [_tree(s, (70, 100, 56)) for s in (6, 8, 10)]
    for i in range(90):
        tx, ty = r.uniform(0, W), r.uniform(0, H)
        if abs(tx - (96 + 40 * math.sin(2 * math.pi * ty / H + 0.6))) < 30:
            continue
        _stamp(c, trees[i % 3], tx, ty)
    for i in range(7):
        hx, hy = r.uniform(140, 460), r.uniform(0, H)
        _stamp(c, _farmhouse(r), hx, hy)
    return c


def _farmhouse(r):
    w, h = 30, 24
    c = Canvas(w, h)
    m = kit.rrect(w, h, 3, 3, 27, 21, 2)
    c.paint(kit.blur(kit.shift(m, 2, 2), 1), (0, 0, 0), 0.5)
    roof = (150, 74, 56) if r.rand() < 0.5 else (120, 110, 100)
    c.paint(m, roof)
    c.paint(kit.poly(w, h, [(3, 3), (27, 3), (27, 12), (3, 12)]) * m, kit.lighter(roof, 0.15))
    return c


def desert():
    x, y = kit.grid(W, H)
    n = _noise(64, "desert")
    n2 = _noise(16, "desert-fine", 2)
    warp = (n - 0.5) * 60
    dunes = 0.5 + 0.5 * np.sin((y + warp) * 2 * math.pi / 64 + x * 0.02)
    ridge = np.clip((dunes - 0.85) * 6, 0, 1)
    base = kit.ramp(n * 0.6 + dunes * 0.4, [(0, (150, 116, 76)), (0.5, (186, 150, 100)), (1, (208, 176, 124))])
    base = base * (0.94 + 0.1 * n2[..., None]) - ridge[..., None] * 0.08
    # A dry river with a cracked bed, off the centre strip.
    rx = _path(y, 88, 36, 1, 2.0)
    bed = _band(x, rx, 50 + 10 * np.sin(2 * math.pi * 3 * y / H), 6)
    cracks = np.clip(1 - np.abs(_noise(8, "cracks", 1) - 0.5) * 18, 0, 1)
    bedcol = np.array([0.5, 0.42, 0.32]) - cracks[..., None] * 0.12
    base = _over(base, bedcol, bed)
    track = _band(x, _path(y, 310, 30, 1, 0.3), 10, 1.5) * 0.5
    base = base * (1 - track[..., None] * 0.3)
    c = Canvas(W, H)
    c.paint(np.ones((H, W), np.float32), _muted(base, 0.7, 0.85))
    r = kit.rng("desert-rocks")
    rocks = []
    for s in (5, 7, 9):
        rc = Canvas(s * 2 + 6, s * 2 + 6)
        m = kit.ellipse(rc.w, rc.h, rc.w / 2, rc.h / 2, s, s * 0.75)
        rc.paint(kit.blur(kit.shift(m, 2, 2), 1.5), (0, 0, 0), 0.4)
        rc.paint(m, kit.shaded(m, (150, 120, 90), bevel=2, strength=0.5))
        rocks.append(rc)
    for i in range(60):
        _stamp(c, rocks[i % 3], r.uniform(0, W), r.uniform(0, H))
    cactus = _tree(5, (96, 120, 70))
    for i in range(24):
        _stamp(c, cactus, r.uniform(0, W), r.uniform(0, H))
    return c


def coast():
    x, y = kit.grid(W, H)
    n = _noise(64, "coast")
    shore = 150 + 34 * np.sin(2 * math.pi * y / H + 0.4) + 16 * np.sin(2 * math.pi * 3 * y / H) + (n - 0.5) * 40
    land = np.clip((x - shore) / 2, 0, 1)
    depth = np.clip((shore - x) / 150, 0, 1)
    sea = kit.ramp(depth, [(0, (96, 150, 160)), (0.15, (50, 110, 140)), (1, (24, 60, 96))])
    waves = 0.5 + 0.5 * np.sin(x * 0.105 + y * (2 * math.pi * 51 / H) + n * 8)
    sea = sea + (waves[..., None] - 0.5) * 0.04
    foam = np.clip(1 - np.abs(x - shore + 6) / 5, 0, 1) * (0.6 + 0.4 * waves)
    grass = kit.ramp(_noise(32, "coast-grass"), [(0, (84, 110, 66)), (1, (126, 140, 84))])
    cliff = np.clip(1 - np.abs(x - shore - 12) / 10, 0, 1)
    col = _over(sea, grass, land)
    col = _over(col, np.array([0.5, 0.46, 0.4]), cliff * 0.5)
    col = col + foam[..., None] * 0.35 * (1 - land[..., None])
    road = _band(x, _path(y, 350, 40, 1, 2.2), 14, 1)
    col = _over(col, np.array([0.5, 0.48, 0.44]), road)
    c = Canvas(W, H)
    c.paint(np.ones((H, W), np.float32), _muted(col, 0.75, 0.9))
    r = kit.rng("coast-trees")
    trees = [_tree(s, (64, 96, 56)) for s in (7, 9, 11)]
    for i in range(70):
        tx, ty = r.uniform(200, W), r.uniform(0, H)
        _stamp(c, trees[i % 3], tx, ty)
    return c


def snowfield():
    x, y = kit.grid(W, H)
    n = _noise(64, "snow")
    n2 = _noise(16, "snow-fine", 2)
    col = kit.ramp(n * 0.7 + n2 * 0.3, [(0, (150, 164, 180)), (0.5, (186, 198, 212)), (1, (212, 220, 230))])
    drift = 0.5 + 0.5 * np.sin((y + (n - 0.5) * 120) * 2 * math.pi / 128 + x * 0.01)
    col = col * (0.95 + 0.08 * drift[..., None])
    # A frozen lake on the left and a ploughed road.
    lake = np.clip((_noise(128, "lake", 2) - 0.62) * 12, 0, 1) * np.clip((170 - x) / 30, 0, 1)
    col = _over(col, np.array([0.5, 0.62, 0.72]), lake)
    road = _band(x, _path(y, 260, 50, 1, 1.0), 14, 1.5)
    col = _over(col, np.array([0.5, 0.5, 0.52]), road * 0.5)
    c = Canvas(W, H)
    c.paint(np.ones((H, W), np.float32), _muted(col, 0.8, 0.78))
    r = kit.rng("pines")
    pines = [_tree(s, (50, 84, 64), snow=True) for s in (8, 10, 13)]
    for k in range(18):
        cx, cy = r.uniform(0, W), r.uniform(0, H)
        for i in range(r.randint(5, 11)):
            _stamp(c, pines[r.randint(0, 3)], cx + r.normal(0, 22), cy + r.normal(0, 22))
    return c


def town():
    x, y = kit.grid(W, H)
    n = _noise(32, "town")
    col = np.stack([0.42 + 0.05 * n, 0.42 + 0.05 * n, 0.4 + 0.05 * n], axis=-1)
    block = 128
    street_h = (np.abs((y % block) - 4) < 7).astype(np.float32)
    street_v = np.maximum((np.abs((x % 160) - 80) < 8), (np.abs(x - 300) < 11)).astype(np.float32)
    streets = np.clip(street_h + street_v, 0, 1)
    col = _over(col, np.array([0.32, 0.32, 0.33]), streets)
    dashes = (np.abs(x - 300) < 1.2) * ((y % 32) < 16)
    col = col + dashes[..., None] * 0.3
    c = Canvas(W, H)
    c.paint(np.ones((H, W), np.float32), _muted(col, 0.7, 0.95))
    r = kit.rng("town-buildings")
    for by in range(0, H, block):
        for bx0, bx1 in ((0, 72), (88, 152), (168, 289), (311, 400), (408, 480)):
            xx = bx0 + 6
            while xx < bx1 - 14:
                bw = min(bx1 - 6 - xx, r.randint(22, 48))
                bh = r.randint(30, 56)
                yy = by + 14 + r.randint(0, block - 28 - bh)
                if bw >= 14:
                    _stamp(c, _building(r, bw, bh), xx + bw / 2, yy + bh / 2)
                xx += bw + 6
    return c


def _building(r, w, h):
    w, h = int(w), int(h)
    c = Canvas(w + 6, h + 6)
    m = kit.rrect(c.w, c.h, 1, 1, w, h, 1.5)
    c.paint(kit.blur(kit.shift(m, 3, 4), 1.5), (0, 0, 0), 0.5)
    roof = [(120, 118, 112), (140, 120, 100), (110, 116, 120), (150, 146, 136)][r.randint(0, 4)]
    c.paint(m, kit.shaded(m, roof, bevel=2, strength=0.4))
    for _ in range(r.randint(0, 3)):
        ux, uy = r.uniform(4, w - 6), r.uniform(4, h - 6)
        c.paint(kit.rrect(c.w, c.h, ux, uy, ux + 4, uy + 4, 0.5), kit.darker(roof, 0.35), 0.9)
    return c


def volcanic():
    x, y = kit.grid(W, H)
    n = _noise(64, "volcano")
    n2 = _noise(16, "volcano-fine", 2)
    rock = kit.ramp(n * 0.7 + n2 * 0.3, [(0, (34, 30, 32)), (0.6, (62, 54, 52)), (1, (86, 76, 70))])
    veins = np.clip(1 - np.abs(_noise(64, "veins", 2) - 0.5) * 34, 0, 1)
    veins2 = np.clip(1 - np.abs(_noise(128, "veins2", 2) - 0.5) * 30, 0, 1)
    glow = np.clip(veins * 0.7 + veins2 * 0.6, 0, 1)
    lava = kit.ramp(glow, [(0, (0, 0, 0)), (0.5, (150, 40, 10)), (0.85, (240, 110, 20)), (1, (255, 210, 90))])
    col = rock + lava * glow[..., None] * 0.6
    halo = kit.blur(glow, 4, wrap_y=True)
    col = col + np.array([0.35, 0.08, 0.0]) * halo[..., None] * 0.45
    c = Canvas(W, H)
    c.paint(np.ones((H, W), np.float32), np.clip(col, 0, 1))
    r = kit.rng("craters")
    for i in range(9):
        cr = Canvas(60, 60)
        rr = r.uniform(12, 22)
        cr.paint(kit.circle(60, 60, 30, 30, rr + 4), (90, 80, 74), 0.8)
        cr.paint(kit.circle(60, 60, 30, 30, rr), (22, 18, 18))
        cr.add(kit.blur(kit.circle(60, 60, 30, 30, rr * 0.5), 4), (255, 90, 20), 0.7)
        _stamp(c, cr, r.uniform(0, W), r.uniform(0, H))
    return c


THEMES = [farmland, desert, coast, snowfield, town]


def battle(theme):
    c = (THEMES[theme] if theme is not None else volcanic)()
    return c.image().convert("RGB")


# ------------------------------------------------------------------ splash and menu


def _sky(w, h, top, bottom, name, clouds=True):
    c = Canvas(w, h)
    c.paint(np.ones((h, w), np.float32), kit.vertical(w, h, top, bottom))
    if clouds:
        n = kit.value_noise(w, h, 96, kit.seed_of(name), octaves=4)
        x, y = kit.grid(w, h)
        band = np.clip((n - 0.5) * 3.0, 0, 1) * np.clip(1 - np.abs(y / h - 0.62) / 0.4, 0, 1)
        c.paint(kit.blur(band, 2), (255, 255, 255), 0.65)
    return c


def _hills(c, y0, colour, name, amp=30):
    w, h = c.w, c.h
    x, y = kit.grid(w, h)
    n = kit.value_noise(w, h, 80, kit.seed_of(name), octaves=3)[0]
    top = y0 - amp * n[None, :]
    m = np.clip(y - top, 0, 1)
    c.paint(m, kit.vertical(w, h, colour, kit.darker(colour, 0.35), y0 - amp, h))


def start_bg():
    w, h = 480, 800
    c = _sky(w, h, (40, 70, 130), (250, 170, 110), "start-sky")
    c.add(kit.blur(kit.circle(w, h, 350, 520, 60), 40), (255, 220, 150), 0.6)
    _hills(c, 640, (110, 90, 110), "start-hills-far", 40)
    _hills(c, 700, (60, 56, 72), "start-hills", 30)
    hero = planes.draw_plane(planes.PLAYER_DESIGNS[3], 360, 300, (170, 150), 0.3)
    c.paste(hero, 60, 300)
    for i, (px, py) in enumerate(((70, 470), (390, 430))):
        wing = planes.draw_plane(planes.PLAYER_DESIGNS[3], 120, 100, (55, 48), 0.2)
        c.paste(wing, px - 60, py - 50)
    title = Canvas(w, 200)
    title.add(kit.blur(kit.rrect(w, 200, 40, 40, w - 40, 150, 30), 18), (255, 160, 50), 0.35)
    kit.text(title, "VORLENK", w / 2, 90, 92, stroke=5, stroke_fill=(40, 20, 0), max_w=440, gradient=((255, 252, 220), (240, 150, 30)))
    kit.text(title, "AIR COMBAT", w / 2, 160, 34, fill=(225, 240, 255), stroke=3, stroke_fill=(16, 24, 40))
    c.paste(title, 0, 60)
    kit.text(c, "LOADING\u2026", w / 2, 750, 26, fill=(255, 255, 255), stroke=3, stroke_fill=(16, 24, 40))
    return c.image().convert("RGB")


def main_bg():
    """The menu background. Bright, because the older screens show it at 20 % brightness."""
    w, h = 480, 800
    c = _sky(w, h, (70, 130, 200), (200, 226, 246), "menu-sky")
    _hills(c, 600, (150, 170, 190), "menu-far", 50)
    _hills(c, 660, (112, 150, 110), "menu-mid", 36)
    # An airfield in the foreground.
    ground = Canvas(w, h)
    ground.paint(kit.poly(w, h, [(0, 700), (480, 690), (480, 800), (0, 800)]), kit.vertical(w, h, (110, 140, 96), (70, 96, 64), 690, 800))
    ground.paint(kit.poly(w, h, [(0, 740), (480, 728), (480, 752), (0, 766)]), (150, 150, 146))
    for x in range(10, 480, 46):
        ground.paint(kit.rrect(w, h, x, 745 - x * 0.026, x + 24, 748 - x * 0.026, 0.5), (240, 240, 230))
    c.paste(ground, 0, 0)
    for hx in (40, 150):
        hang = Canvas(110, 70)
        m = kit.union(kit.ellipse(110, 70, 55, 52, 52, 40) * (kit.grid(110, 70)[1] < 60), kit.rrect(110, 70, 4, 40, 106, 66, 2))
        hang.paint(m, kit.vertical(110, 70, (196, 200, 204), (130, 136, 144)))
        hang.paint(kit.rrect(110, 70, 30, 36, 80, 66, 2), (60, 64, 72))
        c.paste(hang, hx, 640)
    return c.image().convert("RGB")


def main_bg_frame():
    return main_bg().convert("RGBA")


IMAGES = {"StartBG.jpg": (start_bg,), "MainBG.jpg": (main_bg,), "gameLayerBg.jpg": (battle, None)}
for _t in range(5):
    IMAGES["gameLayerBg%d.jpg" % _t] = (battle, _t)
FRAMES = {"MainBG.png": (main_bg_frame,)}
