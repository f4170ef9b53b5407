"""The bosses' parts and the airport.

Every part is a plated hull: a shaded base colour, engraved panel lines with rivets, hazard
stripes, glowing vents and turret rings. Parts the player must shoot get a brighter rim. A damaged
"_02" picture is its "_01" darkened, holed, cracked and missing plates, on the same canvas.
All boss parts face down. Positions below are in each picture's own image coordinates (y down).
"""

import math

import numpy as np

import kit
from kit import Canvas

STEEL = (206, 206, 200)
KHAKI = (204, 194, 146)
SAND = (222, 206, 160)
DARK = (58, 58, 56)
RED = (210, 46, 34)


def _panels(c, mask, base, name, step=26):
    h, w = mask.shape
    step = int(step * 1.35)
    r = kit.rng(name + "panels")
    lines = np.zeros((h, w), np.float32)
    x, y = kit.grid(w, h)
    off_x, off_y = r.uniform(0, step), r.uniform(0, step)
    lines = np.maximum(lines, np.clip(1.2 - np.abs(((y + off_y) % step) - step / 2) * 0 - np.abs((y + off_y) % step - 0.5) * 1.2, 0, 1))
    # Vertical seams staggered per row, as on riveted plating.
    row = np.floor((y + off_y) / step)
    sx = (x + off_x + row * step * 0.9) % (step * 2.4)
    lines = np.maximum(lines, np.clip(1.2 - np.abs(sx - 0.5) * 1.2, 0, 1))
    inner = kit.blur(mask, 1.5) > 0.98
    c.paint(lines * inner, kit.darker(base, 0.4), 0.32)
    c.paint(kit.shift(lines, 1, 1) * inner, kit.lighter(base, 0.5), 0.25)
    # Rivets along the seams.
    rivets = ((np.abs((y + off_y) % step - 4) < 1.1) & (np.abs((x + off_x) % 9 - 4.5) < 1.1)).astype(np.float32)
    c.paint(kit.blur(rivets, 0.5) * inner, kit.darker(base, 0.3), 0.6)
    # Wear: slight value noise over the plates.
    n = kit.value_noise(w, h, 18, kit.seed_of(name + "wear"), octaves=2)
    c.multiply(1 - 0.1 * (n[..., None] - 0.5) * 2 * mask[..., None])


def _stripes(c, mask_band, period=8):
    h, w = mask_band.shape
    x, y = kit.grid(w, h)
    s = (((x + y) // period) % 2 == 0).astype(np.float32)
    c.paint(mask_band, (238, 196, 40))
    c.paint(mask_band * s, (40, 38, 34), 0.9)


def _vent(c, x0, y0, x1, y1, glow=(255, 70, 40)):
    w, h = c.w, c.h
    c.paint(kit.rrect(w, h, x0, y0, x1, y1, 2), (34, 30, 30))
    n = max(2, int((x1 - x0) / 6))
    for i in range(n):
        gx = x0 + (i + 0.5) * (x1 - x0) / n
        c.add(kit.rrect(w, h, gx - 1.2, y0 + 2, gx + 1.2, y1 - 2, 1), glow, 0.9)
    c.add(kit.blur(kit.rrect(w, h, x0, y0, x1, y1, 2), 3), glow, 0.35)


def _ring(c, cx, cy, r, base):
    w, h = c.w, c.h
    c.paint(kit.circle(w, h, cx, cy, r + 2), kit.darker(base, 0.5))
    disc = kit.circle(w, h, cx, cy, r)
    c.paint(disc, kit.shaded(disc, kit.darker(base, 0.12), bevel=2, strength=0.5))
    c.paint(kit.ring(w, h, cx, cy, r * 0.7, 1.5), kit.darker(base, 0.4), 0.8)


def _gun(c, cx, cy, r, length, base, barrels=1, bw=5):
    w, h = c.w, c.h
    for i in range(barrels):
        gx = cx + (i - (barrels - 1) / 2) * bw * 1.6
        c.paint(kit.rrect(w, h, gx - bw / 2, cy, gx + bw / 2, cy + length, bw / 2), kit.cylinder(w, h, kit.darker(base, 0.15), gx - bw / 2, gx + bw / 2))
        c.paint(kit.rrect(w, h, gx - bw / 2 - 1, cy + length - 5, gx + bw / 2 + 1, cy + length, 1.5), DARK)
    disc = kit.circle(w, h, cx, cy, r)
    c.paint(disc, kit.shaded(disc, base, bevel=2.5, strength=0.55))
    c.paint(kit.circle(w, h, cx - r * 0.25, cy - r * 0.3, r * 0.35), kit.lighter(base, 0.3), 0.6)


def _light(c, x, y, r=2.5, colour=(255, 80, 50)):
    c.add(kit.blur(kit.circle(c.w, c.h, x, y, r * 1.5), r), colour, 0.8)
    c.paint(kit.circle(c.w, c.h, x, y, r * 0.6), kit.lighter(colour, 0.6))


def plate(w, h, mask, base, name, target=False, step=24, deck=0):
    """A plated hull. deck > 0 raises an inner deck that far inside a darker armoured rim."""
    c = Canvas(w, h)
    c.paint(mask, kit.shaded(mask, base, bevel=4, strength=0.5))
    if deck:
        inner = np.clip((kit.blur(mask, deck / 2) - 0.97) / 0.03, 0, 1)
        inner = np.clip(kit.blur(inner, 1.0), 0, 1)
        c.paint(mask * (1 - inner), kit.shaded(mask, kit.darker(base, 0.32), bevel=3, strength=0.4), 0.9)
        c.paint(np.clip(kit.dilate(inner, 1) - inner, 0, 1), kit.darker(base, 0.5), 0.6)
    _panels(c, mask, base, name, step)
    if target:
        # Parts the player must hit get a bright rim, so they read as the place to shoot.
        rim = np.clip(mask - (kit.blur(mask, 3) > 0.97), 0, 1)
        c.paint(rim, (255, 236, 170), 0.7)
    return c


def finish(c):
    c.outline(1.5, alpha=0.75)
    return c


def damaged(c, name):
    d = Canvas(c.w, c.h)
    d.px = c.px.copy()
    w, h = c.w, c.h
    a = c.alpha()
    d.multiply(0.65)
    r = kit.rng(name + "damage")
    area = w * h
    for _ in range(max(2, int(area / 5200))):
        x, y = r.uniform(0.12, 0.88) * w, r.uniform(0.12, 0.88) * h
        if a[int(y), int(x)] < 0.9:
            continue
        rr = r.uniform(3, 7) * max(1.0, min(w, h) / 120)
        d.paint(kit.blur(kit.circle(w, h, x, y, rr * 2.2), rr * 0.8) * a, (20, 16, 14), 0.75)
        d.add(kit.ring(w, h, x, y, rr, 2.0) * a, (255, 130, 30), 0.8)
        d.paint(kit.circle(w, h, x, y, rr * 0.85) * a, (12, 10, 10))
    for _ in range(max(3, int(area / 5000))):
        x, y = r.uniform(0.1, 0.9) * w, r.uniform(0.1, 0.9) * h
        pts = [(x, y)]
        ang = r.uniform(0, 2 * math.pi)
        for _ in range(4):
            ang += r.uniform(-0.8, 0.8)
            x, y = x + math.cos(ang) * r.uniform(6, 14), y + math.sin(ang) * r.uniform(6, 14)
            pts.append((x, y))
        d.paint(kit.line(w, h, pts, 1.4) * a, (18, 16, 14), 0.9)
    # A missing plate shows the ribs underneath.
    for _ in range(max(1, int(area / 9000))):
        x, y = r.uniform(0.15, 0.7) * w, r.uniform(0.15, 0.7) * h
        pw, ph = r.uniform(0.12, 0.25) * w, r.uniform(0.1, 0.2) * h
        hole = kit.rrect(w, h, x, y, x + pw, y + ph, 2) * a
        d.paint(hole, (44, 40, 38), 0.95)
        for k in range(1, 4):
            d.paint(kit.rrect(w, h, x + pw * k / 4 - 1, y, x + pw * k / 4 + 1, y + ph, 0) * hole, (90, 84, 78))
    d.px[..., 3] = c.px[..., 3]
    d.px[..., :3] = np.minimum(d.px[..., :3], d.px[..., 3:])
    return d


# ------------------------------------------------------------------ boss 2: propeller fortress


def boss2_base():
    w, h = 70, 253
    m = kit.union(
        kit.poly(w, h, [(35, 252), (52, 226), (56, 150), (54, 40), (46, 6), (24, 6), (16, 40), (14, 150), (18, 226)]),
        kit.rrect(w, h, 2, 8, 68, 26, 5),
    )
    c = plate(w, h, m, STEEL, "boss2", target=True, step=20)
    _stripes(c, m * kit.poly(w, h, [(0, 28), (70, 28), (70, 36), (0, 36)]))
    c.paint(kit.ellipse(w, h, 35, 218, 8, 14), kit.ramp(kit.radial_t(w, h, 32, 212, 16), [(0, (220, 245, 255)), (0.5, (120, 210, 250)), (1, (30, 70, 110))]))
    _vent(c, 24, 60, 46, 72)
    _vent(c, 24, 110, 46, 122)
    _ring(c, 35, 88, 9, STEEL)
    c.paint(kit.rrect(w, h, 31, 170, 39, 205, 3), RED)
    _light(c, 8, 17)
    _light(c, 62, 17)
    return finish(c)


def boss2_propeller():
    w = h = 90
    c = Canvas(w, h)
    c.paint(kit.circle(w, h, 45, 45, 44), (40, 40, 44), 0.18)
    for i in range(3):
        a = math.radians(90 + i * 120)
        tip = (45 + math.cos(a) * 43, 45 + math.sin(a) * 43)
        side = a + math.pi / 2
        blade = kit.poly(w, h, [(45 + math.cos(side) * 6, 45 + math.sin(side) * 6), (tip[0] + math.cos(side) * 3, tip[1] + math.sin(side) * 3), (tip[0] - math.cos(side) * 3, tip[1] - math.sin(side) * 3), (45 - math.cos(side) * 6, 45 - math.sin(side) * 6)])
        c.paint(blade, kit.shaded(blade, (120, 120, 120), bevel=2))
        c.paint(kit.line(w, h, [(45 + math.cos(a) * 36, 45 + math.sin(a) * 36), tip], 5.5) * blade, (236, 196, 40))
    hub = kit.circle(w, h, 45, 45, 10)
    c.paint(hub, kit.shaded(hub, RED, bevel=2, strength=0.6))
    return finish(c).image()


def boss2_wing(side, broken=False, flying=False):
    w, h = 96, 60
    s = -1 if side == "L" else 1
    # Mounted wings attach at the picture's inner edge (right edge of the left wing).
    def X(v):
        return v if s > 0 else w - v
    if flying:
        pts = [(X(4), 18), (X(90), 8), (X(94), 20), (X(90), 40), (X(4), 46)]
    elif broken:
        pts = [(X(0), 14), (X(34), 16), (X(28), 26), (X(40), 34), (X(24), 44), (X(0), 46)]
    else:
        pts = [(X(0), 14), (X(92), 22), (X(95), 32), (X(90), 40), (X(0), 46)]
    m = kit.poly(w, h, pts)
    c = plate(w, h, m, KHAKI, "boss2wing" + side + str(broken) + str(flying), target=flying, step=16)
    if not broken:
        px = X(48 if not flying else 50)
        nac = kit.rrect(w, h, px - 9, 8, px + 9, 54, 8)
        c.paint(nac, kit.cylinder(w, h, STEEL, px - 9, px + 9))
        c.paint(kit.circle(w, h, px, 50, 5), (40, 40, 40))
        c.add(kit.blur(kit.circle(w, h, px, 50, 4), 2), (255, 120, 40), 0.7)
        _stripes(c, m * kit.poly(w, h, [(X(78), 0), (X(86), 0), (X(86), 60), (X(78), 60)]), 5)
        if flying:
            _ring(c, X(20), 31, 7, KHAKI)
            _light(c, X(88), 24, 2)
    else:
        c.add(kit.blur(kit.circle(w, h, X(30), 30, 6), 3) * m, (255, 120, 30), 0.8)
        c.multiply(0.6)
    return finish(c)


# ------------------------------------------------------------------ boss 3: heavy battleship


def boss3_base():
    w, h = 525, 429
    m = kit.poly(w, h, [(262, 428), (360, 395), (520, 250), (524, 150), (470, 20), (330, 2), (195, 2), (55, 20), (1, 150), (5, 250), (165, 395)])
    c = plate(w, h, m, STEEL, "boss3", step=30, deck=28)
    _stripes(c, m * kit.poly(w, h, [(0, 30), (525, 30), (525, 44), (0, 44)]), 10)
    for x in (40, 485):
        _vent(c, x - 22, 180, x + 22, 200)
    for x in (70, 455):
        _vent(c, x - 14, 250, x + 14, 262)
    # Sockets under the parts.
    for cx, cy, rw, rh in ((262.5, 160, 96, 80), (115.5, 146, 80, 90), (409.5, 146, 80, 90), (262.5, 374.5, 90, 54)):
        c.paint(kit.rrect(w, h, cx - rw, cy - rh, cx + rw, cy + rh, 18), (60, 58, 56), 0.7)
    for x in range(80, 450, 46):
        _light(c, x, 12, 2.5, (255, 200, 80))
    c.paint(kit.poly(w, h, [(210, 300), (315, 300), (300, 330), (225, 330)]), RED, 0.9)
    return finish(c)


def _turret_block(w, h, base, name, guns=1, barrel=5, target=False, shape="round"):
    if shape == "round":
        m = kit.rrect(w, h, 4, 4, w - 4, h - 4, min(w, h) * 0.3)
    else:
        m = kit.poly(w, h, [(w * 0.2, 3), (w * 0.8, 3), (w - 3, h * 0.35), (w - 3, h * 0.8), (w * 0.75, h - 3), (w * 0.25, h - 3), (3, h * 0.8), (3, h * 0.35)])
    c = plate(w, h, m, base, name, target=target, step=22)
    cx, cy = w / 2, h * 0.42
    r = min(w, h) * 0.26
    _gun(c, cx, cy, r, h * 0.55, kit.lighter(base, 0.1), barrels=guns, bw=barrel)
    _vent(c, w * 0.2, h * 0.12, w * 0.42, h * 0.2)
    _vent(c, w * 0.58, h * 0.12, w * 0.8, h * 0.2)
    return finish(c)


def boss3_body01():
    w, h = 180, 150
    m = kit.poly(w, h, [(20, 4), (160, 4), (178, 50), (150, 146), (30, 146), (2, 50)])
    c = plate(w, h, m, SAND, "b3b1", step=22)
    c.paint(kit.ellipse(w, h, 90, 70, 34, 30), kit.ramp(kit.radial_t(w, h, 80, 60, 44), [(0, (220, 245, 255)), (0.5, (110, 200, 245)), (1, (20, 60, 100))]))
    c.paint(kit.ring(w, h, 90, 70, 34, 3), DARK)
    _vent(c, 30, 118, 70, 130)
    _vent(c, 110, 118, 150, 130)
    _stripes(c, m * kit.poly(w, h, [(0, 8), (180, 8), (180, 18), (0, 18)]), 6)
    return finish(c)


def boss3_body04():
    w, h = 170, 100
    m = kit.poly(w, h, [(10, 4), (160, 4), (168, 40), (130, 96), (40, 96), (2, 40)])
    c = plate(w, h, m, KHAKI, "b3b4", target=True, step=20)
    for gx in (55, 85, 115):
        _gun(c, gx, 40, 12, 52, STEEL, barrels=1, bw=5)
    _light(c, 20, 20)
    _light(c, 150, 20)
    return finish(c)


# ------------------------------------------------------------------ boss 4: twin-hull cruiser


def boss4_body01():
    w, h = 240, 170
    m = kit.poly(w, h, [(40, 4), (200, 4), (236, 60), (210, 166), (30, 166), (4, 60)])
    c = plate(w, h, m, STEEL, "b4b1", target=True, step=24)
    _ring(c, 120, 80, 30, STEEL)
    c.paint(kit.circle(w, h, 120, 80, 14), kit.ramp(kit.radial_t(w, h, 115, 75, 18), [(0, (255, 240, 200)), (0.5, (255, 120, 40)), (1, (140, 20, 10))]))
    _vent(c, 30, 40, 80, 52)
    _vent(c, 160, 40, 210, 52)
    _stripes(c, m * kit.poly(w, h, [(0, 140), (240, 140), (240, 152), (0, 152)]), 8)
    return finish(c)


def boss4_body02():
    w, h = 170, 110
    m = kit.poly(w, h, [(14, 4), (156, 4), (166, 50), (120, 106), (50, 106), (4, 50)])
    c = plate(w, h, m, KHAKI, "b4b2", target=True, step=20)
    for gx in (60, 110):
        _gun(c, gx, 44, 13, 56, STEEL, barrels=2, bw=4)
    _light(c, 85, 20)
    return finish(c)


def boss4_body03():
    w, h = 64, 80
    m = kit.rrect(w, h, 4, 4, 60, 76, 18)
    c = plate(w, h, m, SAND, "b4b3", step=16)
    _gun(c, 32, 34, 15, 42, STEEL, barrels=2, bw=4)
    return finish(c)


# ------------------------------------------------------------------ boss 5: fortress with turret


def boss5_base():
    w, h = 400, 283
    m = kit.poly(w, h, [(200, 282), (290, 262), (398, 170), (390, 60), (320, 4), (80, 4), (10, 60), (2, 170), (110, 262)])
    c = plate(w, h, m, STEEL, "boss5", step=28, deck=24)
    _stripes(c, m * kit.poly(w, h, [(0, 16), (400, 16), (400, 28), (0, 28)]), 9)
    for cx, cy, rw, rh in ((96, 106.7, 70, 70), (306, 106.7, 70, 70), (200, 256, 72, 24)):
        c.paint(kit.rrect(w, h, cx - rw, cy - rh, cx + rw, cy + rh, 16), (64, 60, 58), 0.7)
    for x in (30, 370):
        _vent(c, x - 16, 190, x + 16, 202)
    for x in range(60, 350, 40):
        _light(c, x, 8, 2, (255, 200, 80))
    return finish(c)


def boss5_body01():
    w = h = 170
    m = kit.circle(w, h, 85, 85, 82)
    c = plate(w, h, m, SAND, "b5b1", step=22)
    c.paint(kit.ring(w, h, 85, 85, 56, 6), DARK, 0.8)
    for i in range(8):
        a = i * math.pi / 4
        _light(c, 85 + math.cos(a) * 70, 85 + math.sin(a) * 70, 2.5, (255, 90, 50))
    c.paint(kit.circle(w, h, 85, 85, 46), kit.darker(SAND, 0.35), 0.9)
    return finish(c)


def boss5_side(mirror):
    w = h = 150
    m = kit.poly(w, h, [(20, 6), (130, 6), (146, 60), (120, 144), (30, 144), (4, 60)])
    c = plate(w, h, m, KHAKI, "b5side%d" % mirror, target=True, step=20)
    _gun(c, 75, 60, 22, 80, STEEL, barrels=3, bw=5)
    _vent(c, 20 if not mirror else 96, 20, 54 if not mirror else 130, 30)
    return finish(c)


def boss5_body04():
    w, h = 150, 54
    m = kit.poly(w, h, [(6, 4), (144, 4), (136, 50), (14, 50)])
    c = plate(w, h, m, SAND, "b5b4", target=True, step=16)
    for gx in (35, 60, 90, 115):
        c.paint(kit.rrect(w, h, gx - 3, 20, gx + 3, 53, 2), kit.cylinder(w, h, STEEL, gx - 3, gx + 3))
        c.paint(kit.circle(w, h, gx, 20, 7), kit.shaded(kit.circle(w, h, gx, 20, 7), STEEL))
    _stripes(c, m * kit.poly(w, h, [(0, 6), (150, 6), (150, 12), (0, 12)]), 5)
    return finish(c)


def boss5_gun():
    w, h = 48, 96
    c = Canvas(w, h)
    py = 0.3 * h  # the turret turns about a point 70 % of its height from the bottom
    c.paint(kit.rrect(w, h, 18, py, 30, h - 1, 5), kit.cylinder(w, h, (190, 190, 186), 18, 30))
    c.paint(kit.rrect(w, h, 16, h - 10, 32, h - 1, 3), DARK)
    c.add(kit.blur(kit.rrect(w, h, 21, h - 8, 27, h - 2, 2), 2), (200, 130, 255), 0.8)
    disc = kit.circle(w, h, 24, py, 20)
    c.paint(disc, kit.shaded(disc, STEEL, bevel=3, strength=0.55))
    c.paint(kit.circle(w, h, 24, py, 9), kit.ramp(kit.radial_t(w, h, 22, py - 2, 11), [(0, (250, 240, 255)), (0.5, (190, 120, 255)), (1, (80, 30, 140))]))
    return finish(c).image()


# ------------------------------------------------------------------ boss 6: reactor carrier


def boss6_body01():
    w, h = 260, 200
    m = kit.poly(w, h, [(40, 4), (220, 4), (258, 60), (250, 150), (190, 198), (70, 198), (10, 150), (2, 60)])
    c = plate(w, h, m, STEEL, "b6b1", target=True, step=24)
    # The weak spot: a glowing reactor core across the band the player must hit.
    band = kit.rrect(w, h, 6, 66, 254, 122, 10) * m
    c.paint(band, (40, 30, 36))
    x, y = kit.grid(w, h)
    pulse = 0.6 + 0.4 * np.sin(x / 9.0) ** 2
    core = band * np.clip(1 - np.abs(y - 94) / 26, 0, 1)
    c.add(core * pulse, (255, 110, 60), 1.0)
    c.add(kit.blur(core, 4), (255, 200, 120), 0.6)
    for x0 in range(20, 240, 28):
        c.paint(kit.rrect(w, h, x0, 66, x0 + 4, 122, 1) * m, (90, 80, 80), 0.8)
    _stripes(c, m * kit.poly(w, h, [(0, 54), (260, 54), (260, 62), (0, 62)]), 6)
    _stripes(c, m * kit.poly(w, h, [(0, 126), (260, 126), (260, 134), (0, 134)]), 6)
    _vent(c, 90, 20, 170, 34)
    return finish(c)


def boss6_side(mirror):
    w, h = 150, 130
    pts = [(10, 10), (140, 4), (146, 70), (110, 126), (20, 120), (4, 60)]
    if mirror:
        pts = kit.mirror_x(pts, w / 2)
    m = kit.poly(w, h, pts)
    c = plate(w, h, m, KHAKI, "b6side%d" % mirror, target=True, step=20)
    _ring(c, 75, 60, 26, KHAKI)
    _vent(c, 40, 100, 110, 110)
    _light(c, 20 if not mirror else 130, 20)
    return finish(c)


def boss6_body04():
    w, h = 100, 90
    m = kit.rrect(w, h, 4, 4, 96, 86, 20)
    c = plate(w, h, m, SAND, "b6b4", step=18)
    _vent(c, 20, 60, 80, 72, (255, 150, 40))
    _ring(c, 50, 34, 16, SAND)
    return finish(c)


def boss6_gun():
    w, h = 36, 80
    c = Canvas(w, h)
    py = (1 - 0.755) * h
    for gx in (13, 23):
        c.paint(kit.rrect(w, h, gx - 3, py, gx + 3, h - 1, 2), kit.cylinder(w, h, (196, 196, 190), gx - 3, gx + 3))
        c.paint(kit.rrect(w, h, gx - 4, h - 7, gx + 4, h - 1, 1.5), DARK)
    disc = kit.circle(w, h, 18, py, 15)
    c.paint(disc, kit.shaded(disc, STEEL, bevel=2.5, strength=0.55))
    c.paint(kit.circle(w, h, 18, py, 5), RED)
    return finish(c)


# ------------------------------------------------------------------ boss 7: drone carrier

DRONE_SOCKETS = [(66, 123.2), (154, 123.2), (286, 123.2), (374, 123.2), (220, 117.9)]


def boss7_base():
    w, h = 440, 352
    m = kit.poly(w, h, [(220, 351), (300, 330), (438, 200), (430, 70), (360, 4), (80, 4), (10, 70), (2, 200), (140, 330)])
    c = plate(w, h, m, STEEL, "boss7", step=28, deck=26)
    _stripes(c, m * kit.poly(w, h, [(0, 180), (440, 180), (440, 192), (0, 192)]), 9)
    for sx, sy in DRONE_SOCKETS:
        c.paint(kit.circle(w, h, sx, sy, 30), (50, 48, 46))
        c.paint(kit.ring(w, h, sx, sy, 24, 4), (236, 196, 40))
        c.add(kit.blur(kit.circle(w, h, sx, sy, 12), 6), (255, 120, 50), 0.5)
        c.paint(kit.circle(w, h, sx, sy, 14), (30, 28, 28))
    for x in (60, 380):
        _vent(c, x - 26, 250, x + 26, 264)
    c.paint(kit.rrect(w, h, 175, 300, 265, 352, 10), (56, 54, 52), 0.9)  # the gun's socket
    for x in range(70, 380, 38):
        _light(c, x, 14, 2.5, (255, 200, 80))
    c.paint(kit.poly(w, h, [(190, 220), (250, 220), (238, 250), (202, 250)]), RED)
    return finish(c)


def boss7_gun02():
    w, h = 90, 70
    m = kit.rrect(w, h, 4, 4, 86, 66, 16)
    c = plate(w, h, m, SAND, "b7g2", target=True, step=18)
    _gun(c, 45, 28, 18, 40, STEEL, barrels=3, bw=6)
    _light(c, 14, 14)
    _light(c, 76, 14)
    return finish(c).image()


def boss7_drone():
    w, h = 27, 50
    c = Canvas(w, h)
    py = 12  # pivot (13.5, 38) from the bottom
    for gx in (8.5, 18.5):
        c.paint(kit.rrect(w, h, gx - 2.2, py, gx + 2.2, h - 0.5, 1.5), kit.cylinder(w, h, (190, 190, 186), gx - 2.2, gx + 2.2))
        c.paint(kit.rrect(w, h, gx - 3, h - 5, gx + 3, h - 0.5, 1), DARK)
    body = kit.circle(w, h, 13.5, py, 11)
    c.paint(body, kit.shaded(body, (226, 220, 190), bevel=2, strength=0.55))
    c.paint(kit.circle(w, h, 13.5, py, 4), RED)
    return finish(c)


def empty4():
    return Canvas(4, 4).image()


def airport():
    w, h = 300, 420
    c = Canvas(w, h)
    rx = w / 2 - 15
    ground = kit.rrect(w, h, 4, 4, w - 4, h - 4, 24)
    n = kit.value_noise(w, h, 30, kit.seed_of("airport"), octaves=3)
    grass = np.stack([0.42 + 0.08 * n, 0.5 + 0.08 * n, 0.32 + 0.05 * n], axis=-1)
    c.paint(kit.blur(ground, 6), grass, 0.85)
    apron = kit.rrect(w, h, rx + 46, 150, w - 16, 330, 6)
    c.paint(apron, (150, 150, 146))
    c.paint(kit.rrect(w, h, rx + 30, 230, rx + 50, 260, 2), (130, 130, 126))  # taxiway
    runway = kit.rrect(w, h, rx - 30, 10, rx + 30, h - 10, 4)
    c.paint(runway, kit.vertical(w, h, (96, 98, 100), (80, 82, 86)))
    c.paint(kit.rrect(w, h, rx - 27, 12, rx - 25, h - 12, 0), (230, 230, 220), 0.9)
    c.paint(kit.rrect(w, h, rx + 25, 12, rx + 27, h - 12, 0), (230, 230, 220), 0.9)
    for y in range(60, h - 60, 26):
        c.paint(kit.rrect(w, h, rx - 1.5, y, rx + 1.5, y + 13, 0), (240, 240, 230))
    for y0 in (16, h - 36):
        for i in range(6):
            x = rx - 22 + i * 8.2
            c.paint(kit.rrect(w, h, x, y0, x + 4.5, y0 + 20, 0), (240, 240, 230))
    kit.text(c, "36", rx, h - 50, 16, fill=(240, 240, 230), stroke=0, shadow=False)
    kit.text(c, "18", rx, 50, 16, fill=(240, 240, 230), stroke=0, shadow=False)
    td = h * 0.25  # the spot the plane lands on
    for dx in (-14, 14):
        c.paint(kit.rrect(w, h, rx + dx - 4, td - 14, rx + dx + 4, td + 14, 0), (250, 250, 240))
    c.add(kit.blur(kit.ring(w, h, rx, td, 10, 2), 1), (255, 220, 80), 0.7)
    for hy in (170, 230, 290):
        hm = kit.rrect(w, h, w - 78, hy - 22, w - 22, hy + 22, 6)
        c.paint(hm, kit.shaded(hm, (196, 186, 160), bevel=3))
        for k in range(1, 6):
            c.paint(kit.rrect(w, h, w - 78 + k * 9.3, hy - 22, w - 77 + k * 9.3, hy + 22, 0) * hm, (150, 140, 120), 0.7)
    c.paint(kit.rrect(w, h, 30, 330, 70, 380, 4), kit.shaded(kit.rrect(w, h, 30, 330, 70, 380, 4), (200, 200, 196)))
    _light(c, 50, 338, 3, (255, 70, 40))
    for y in range(20, h - 10, 40):
        _light(c, rx - 34, y, 1.6, (255, 230, 120))
        _light(c, rx + 34, y, 1.6, (255, 230, 120))
    return c.image()


FRAMES = {"Airport.png": (airport,), "Boss04_Base.png": (empty4,), "Boss06_Base.png": (empty4,)}
FRAMES["Boss02_Base.png"] = (lambda: boss2_base().image(),)
FRAMES["Boss02_Propeller.png"] = (boss2_propeller,)
FRAMES["Boss02_WL02_01.png"] = (lambda: boss2_wing("L").image(),)
FRAMES["Boss02_WR02_01.png"] = (lambda: boss2_wing("R").image(),)
FRAMES["Boss02_WL02_02.png"] = (lambda: boss2_wing("L", broken=True).image(),)
FRAMES["Boss02_WR02_02.png"] = (lambda: boss2_wing("R", broken=True).image(),)
FRAMES["Boss02_WL01_01.png"] = (lambda: boss2_wing("L", flying=True).image(),)
FRAMES["Boss02_WR01_01.png"] = (lambda: boss2_wing("R", flying=True).image(),)
FRAMES["Boss03_Base.png"] = (lambda: boss3_base().image(),)
FRAMES["Boss05_Base.png"] = (lambda: boss5_base().image(),)
FRAMES["Boss05_Gun01_01.png"] = (boss5_gun,)
FRAMES["Boss07_Base.png"] = (lambda: boss7_base().image(),)
FRAMES["Boss07_Gun02_01.png"] = (boss7_gun02,)

_PARTS = {
    "Boss03_Body01": boss3_body01,
    "Boss03_Body02": lambda: _turret_block(150, 170, KHAKI, "b3b2", guns=2, barrel=7, target=True),
    "Boss03_Body03": lambda: _turret_block(150, 170, KHAKI, "b3b3", guns=2, barrel=7, target=True),
    "Boss03_Body04": boss3_body04,
    "Boss04_Body01": boss4_body01,
    "Boss04_Body02": boss4_body02,
    "Boss04_Body03": boss4_body03,
    "Boss05_Body01": boss5_body01,
    "Boss05_Body02": lambda: boss5_side(False),
    "Boss05_Body03": lambda: boss5_side(True),
    "Boss05_Body04": boss5_body04,
    "Boss06_Body01": boss6_body01,
    "Boss06_Body02": lambda: boss6_side(False),
    "Boss06_Body03": lambda: boss6_side(True),
    "Boss06_Body04": boss6_body04,
    "Boss06_Gun01": boss6_gun,
    "Boss07_Gun01": boss7_drone,
}


def part_frame(part, variant):
    c = _PARTS[part]()
    return (c if variant == 1 else damaged(c, part)).image()


for _part in _PARTS:
    for _v in (1, 2):
        FRAMES["%s_%02d.png" % (_part, _v)] = (part_frame, _part, _v)
