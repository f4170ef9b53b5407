"""Ground units seen from above, front at the bottom: hulls (98 x 176), turrets (barrel down, drawn
round the pivot the game turns them about), wrecks and the silo caps that slide open."""

import numpy as np

import kit
from kit import Canvas

W, H = 98, 176
OLIVE = (176, 178, 116)
SAND = (222, 200, 146)
GREY = (196, 196, 186)
CONCRETE = (186, 184, 172)
DARK = (52, 52, 48)

# Where each unit's turret pivot sits in its hull picture (image coordinates, y down), and the
# pivot inside the turret picture, from the placement factors and anchor points the game uses.
TURRET_PLACE = {1: (0.5, 0.4), 2: (0.5, 0.5), 3: (0.75, 0.7), 4: (0.75, 0.5), 5: (0.55, 0.5), 6: (0.5, 0.5), 7: (0.5, 0.5), 8: (0.5, 0.5)}
TURRET_ANCHOR_Y = {1: 0.75, 2: 0.714, 3: 0.78, 4: 0.68, 5: 0.7, 6: 0.7, 7: 0.5, 8: 0.5}
PIT = {3: (34, 112, 25), 4: (33, 60, 24)}


def _pivot_in_hull(unit):
    fx, fy = TURRET_PLACE[unit]
    return fx * W, (1 - fy) * H


def _camo(c, mask, name, blotch):
    n = kit.value_noise(W, H, 22, kit.seed_of(name), octaves=2)
    c.paint(mask * np.clip((n - 0.55) * 8, 0, 1), kit.shaded(mask, blotch, bevel=2), 0.85)


def _tracks(c, x0, x1, y0, y1, width=18):
    y = np.arange(H)[:, None].astype(np.float32)
    treads = ((y % 6) < 2.2).astype(np.float32)
    for tx0, tx1 in ((x0, x0 + width), (x1 - width, x1)):
        m = kit.rrect(W, H, tx0, y0, tx1, y1, 5)
        c.paint(kit.blur(kit.shift(m, 2, 3), 1.5), (0, 0, 0), 0.4)
        c.paint(m, kit.cylinder(W, H, (92, 90, 84), tx0, tx1, 0.3))
        c.paint(m * treads * kit.rrect(W, H, tx0 + 2, y0 + 3, tx1 - 2, y1 - 3, 2), (42, 42, 40), 0.85)
        c.paint(kit.rrect(W, H, (tx0 + tx1) / 2 - 1.5, y0 + 3, (tx0 + tx1) / 2 + 1.5, y1 - 3, 1), (120, 118, 110), 0.7)


def _tank_hull(c, name, colour, heavy=False, camo=None):
    x0, x1 = (6, 92) if heavy else (10, 88)
    _tracks(c, x0, x1, 12, 166, 20 if heavy else 18)
    inner0, inner1 = x0 + 14, x1 - 14
    # The hull: fenders over the tracks, a sloped glacis at the front (bottom).
    fender = kit.rrect(W, H, x0 + 2, 26, x1 - 2, 150, 5)
    c.paint(fender, kit.shaded(fender, kit.darker(colour, 0.22), bevel=2, strength=0.35))
    body = kit.poly(W, H, [(inner0, 20), (inner1, 20), (inner1 + 2, 138), (inner1 - 6, 160), (inner0 + 6, 160), (inner0 - 2, 138)])
    c.paint(kit.blur(kit.shift(body, 2, 3), 2), (0, 0, 0), 0.35)
    c.paint(body, kit.shaded(body, colour, bevel=3, strength=0.5))
    if camo:
        _camo(c, body, name, camo)
    c.paint(body * kit.poly(W, H, [(0, 138), (W, 138), (W, 160), (0, 160)]), kit.lighter(colour, 0.2), 0.6)
    # Engine deck at the back (top), with grilles; headlights at the front.
    deck = kit.rrect(W, H, inner0 + 4, 24, inner1 - 4, 50, 3)
    c.paint(deck, kit.darker(colour, 0.18))
    for gx in range(int(inner0 + 7), int(inner1 - 6), 5):
        c.paint(kit.rrect(W, H, gx, 27, gx + 2.5, 47, 1), kit.darker(colour, 0.45), 0.8)
    for hx in (inner0 + 4, inner1 - 4):
        c.paint(kit.circle(W, H, hx, 153, 2.4), (255, 236, 170))
    c.paint(kit.rrect(W, H, inner0 + 3, 112, inner0 + 13, 124, 2), kit.darker(colour, 0.3), 0.8)
    c.paint(kit.circle(W, H, inner1 - 9, 118, 4), (210, 40, 30))  # unit marking


def _turret_ring(c, unit):
    px, py = _pivot_in_hull(unit)
    c.paint(kit.circle(W, H, px, py, 19), (0, 0, 0), 0.3)
    c.paint(kit.ring(W, H, px, py, 17, 3), (64, 64, 60), 0.9)


def _truck(c, name, colour):
    for y in (34, 60, 86, 130):
        for x in (12, 86):
            c.paint(kit.rrect(W, H, x - 6, y - 10, x + 6, y + 10, 3), (46, 46, 44))
    bed = kit.rrect(W, H, 16, 16, 82, 118, 5)
    c.paint(bed, kit.shaded(bed, colour, bevel=3))
    _camo(c, bed, name, kit.darker(colour, 0.25))
    for y in range(24, 112, 12):
        c.paint(kit.rrect(W, H, 20, y, 78, y + 2, 1), kit.darker(colour, 0.3), 0.6)
    cab = kit.rrect(W, H, 18, 122, 80, 164, 9)
    c.paint(cab, kit.shaded(cab, kit.lighter(colour, 0.1), bevel=3, strength=0.5))
    glass = kit.rrect(W, H, 24, 148, 74, 158, 4)
    c.paint(glass, kit.vertical(W, H, (180, 230, 250), (40, 90, 130), 148, 158))
    c.paint(kit.circle(W, H, 49, 135, 4), (210, 40, 30))


def _silo_hull(c, unit):
    slab = kit.rrect(W, H, 5, 10, 93, 166, 6)
    c.paint(slab, kit.shaded(slab, CONCRETE, bevel=3, strength=0.4))
    n = kit.value_noise(W, H, 10, kit.seed_of("silo%d" % unit), octaves=2)
    c.multiply(1 - 0.14 * (n[..., None] - 0.5) * 2 * slab[..., None])
    # Hazard stripes along the ends.
    y = np.arange(H)[:, None]
    x = np.arange(W)[None, :]
    stripes = (((x + y) // 6) % 2 == 0).astype(np.float32)
    for y0, y1 in ((12, 20), (156, 164)):
        band = kit.rrect(W, H, 8, y0, 90, y1, 1)
        c.paint(band, (236, 196, 40))
        c.paint(band * stripes, (40, 38, 34), 0.9)
    px, py, r = PIT[unit]
    c.paint(kit.circle(W, H, px, py, r + 3), (120, 118, 110))
    pit = kit.circle(W, H, px, py, r)
    c.paint(pit, kit.ramp(kit.radial_t(W, H, px + 4, py + 5, r * 1.3), [(0, (70, 72, 70)), (1, (22, 22, 24))]))
    # The missile waiting in the pit, nose up toward the viewer.
    c.paint(kit.circle(W, H, px, py, r * 0.45), kit.shaded(kit.circle(W, H, px, py, r * 0.45), (230, 226, 214), bevel=2, strength=0.6))
    c.paint(kit.circle(W, H, px, py, r * 0.18), (210, 50, 36))
    _turret_ring(c, unit)
    for rx, ry in ((12, 30), (86, 30), (12, 146), (86, 146)):
        c.paint(kit.circle(W, H, rx, ry, 1.6), (110, 108, 100))


def _heavy_hull(c, name):
    _tank_hull(c, name, GREY, heavy=True)
    for y in (64, 130):
        c.paint(kit.rrect(W, H, 22, y, 76, y + 4, 2), kit.darker(GREY, 0.22), 0.8)


def _spg_hull(c, name):
    _tank_hull(c, name, (196, 186, 132), camo=(150, 140, 90))


def _aa_hull(c):
    # Sandbagged ring with ammunition crates.
    cx, cy = W / 2, H / 2
    for i in range(18):
        a = i * 2 * np.pi / 18
        bx, by = cx + np.cos(a) * 40, cy + np.sin(a) * 40
        bag = kit.ellipse(W, H, bx, by, 8, 6)
        c.paint(bag, kit.shaded(bag, (204, 186, 136), bevel=2, strength=0.5))
    floor = kit.circle(W, H, cx, cy, 33)
    c.paint(floor, (120, 116, 96))
    for y0 in (12, 146):
        crate = kit.rrect(W, H, 30, y0, 68, y0 + 18, 2)
        c.paint(crate, kit.shaded(crate, (160, 140, 90), bevel=2))
        c.paint(kit.rrect(W, H, 48, y0, 50, y0 + 18, 0), (90, 76, 50))
    c.paint(kit.ring(W, H, cx, cy, 20, 3), (70, 68, 60))


def _radar_hull(c):
    slab = kit.rrect(W, H, 8, 16, 90, 160, 14)
    c.paint(slab, kit.shaded(slab, CONCRETE, bevel=4, strength=0.5))
    inner = kit.rrect(W, H, 18, 30, 80, 146, 10)
    c.paint(inner, kit.shaded(inner, kit.darker(CONCRETE, 0.08), bevel=3, strength=0.4))
    for y in (36, 140):
        c.paint(kit.rrect(W, H, 26, y - 3, 72, y + 3, 2), (40, 40, 40))  # firing slits
    c.paint(kit.line(W, H, [(20, 100), (8, 160)], 2), (90, 90, 86))
    c.paint(kit.circle(W, H, 49, 88, 22), (100, 100, 96))
    c.paint(kit.ring(W, H, 49, 88, 20, 3), (70, 70, 66))
    c.add(kit.blur(kit.circle(W, H, 78, 152, 3), 2), (255, 60, 40), 0.8)


def hull(unit, alt=False):
    c = Canvas(W, H)
    name = "NPC_Tank%02d" % unit
    if unit == 1:
        if alt:
            _tank_hull(c, name, SAND, camo=(168, 128, 80))
        else:
            _tank_hull(c, name, OLIVE, camo=(128, 136, 84))
        _turret_ring(c, unit)
    elif unit == 2:
        _truck(c, name, SAND if alt else OLIVE)
    elif unit in (3, 4):
        _silo_hull(c, unit)
    elif unit == 5:
        _heavy_hull(c, name)
        _turret_ring(c, unit)
    elif unit == 6:
        _spg_hull(c, name)
        _turret_ring(c, unit)
    elif unit == 7:
        _aa_hull(c)
    else:
        _radar_hull(c)
    c.outline(1, alpha=0.7)
    return c


def hull_image(unit, alt=False):
    return hull(unit, alt).image()


TURRET_SIZE = {1: (36, 40), 2: (44, 56), 3: (32, 44), 4: (32, 44), 5: (40, 68), 6: (40, 68), 7: (56, 56), 8: (56, 56)}
TURRET_COLOUR = {1: (232, 228, 176), 2: (230, 222, 190), 3: (236, 232, 220), 4: (236, 232, 220), 5: (236, 236, 226), 6: (234, 226, 180), 7: (232, 226, 190), 8: (236, 236, 230)}


def turret(unit, broken=False):
    w, h = TURRET_SIZE[unit]
    c = Canvas(w, h)
    px, py = w / 2, (1 - TURRET_ANCHOR_Y[unit]) * h
    col = TURRET_COLOUR[unit]
    if unit == 2:
        rack = kit.rrect(w, h, 6, 2, w - 6, h - 4, 4)
        c.paint(rack, kit.shaded(rack, col, bevel=2, strength=0.5))
        for i in range(3):
            for j in range(2):
                tx, ty = 13 + i * 9, 22 + j * 16
                c.paint(kit.circle(w, h, tx, ty + 8, 3.4), (50, 50, 50))
                c.paint(kit.circle(w, h, tx, ty + 8, 1.8), (220, 80, 40))
        c.paint(kit.circle(w, h, px, py, 5), kit.darker(col, 0.3))
    elif unit == 7:
        for gx in (w / 2 - 9, w / 2 + 9):
            c.paint(kit.rrect(w, h, gx - 2.5, py, gx + 2.5, h - 1, 1.5), (74, 74, 72))
            c.paint(kit.rrect(w, h, gx - 3.5, h - 8, gx + 3.5, h - 1, 1), (54, 54, 52))
        seat = kit.circle(w, h, px, py, 15)
        c.paint(seat, kit.shaded(seat, col, bevel=3, strength=0.55))
        c.paint(kit.rrect(w, h, px - 8, py - 6, px + 8, py + 6, 3), kit.darker(col, 0.25))
    elif unit == 8:
        dish = kit.ellipse(w, h, px, py, 25, 13)
        c.paint(dish, kit.ramp(kit.radial_t(w, h, px - 8, py - 4, 30), [(0, (255, 255, 250)), (1, (150, 154, 150))]))
        c.paint(kit.ring(w, h, px, py, 7, 1.5), (120, 120, 116), 0.8)
        c.paint(kit.line(w, h, [(px, py), (px, py + 14)], 2), (90, 90, 90))
        c.paint(kit.circle(w, h, px, py + 14, 3), (210, 40, 30))
    else:
        barrel_w = {1: 5, 3: 4.5, 4: 4.5, 5: 7, 6: 6}[unit]
        length = h - 1 if not broken else py + (h - py) * 0.45
        c.paint(kit.rrect(w, h, px - barrel_w / 2, py, px + barrel_w / 2, length, barrel_w / 2), kit.cylinder(w, h, kit.darker(col, 0.1), px - barrel_w / 2, px + barrel_w / 2))
        if not broken:
            c.paint(kit.rrect(w, h, px - barrel_w / 2 - 1.2, h - 6, px + barrel_w / 2 + 1.2, h - 1, 1.5), kit.darker(col, 0.35))
        # A turret body round the pivot, reaching back (up) to the picture's edge and forward
        # over the barrel's root, so it reads as a turret rather than a knob.
        half = {1: 14, 3: 11, 4: 12, 5: 18, 6: 17}[unit]
        front = py + {1: 14, 3: 11, 4: 11, 5: 18, 6: 20}[unit]
        body = kit.rrect(w, h, px - half, 1, px + half, front, half * (0.75 if unit != 6 else 0.3))
        c.paint(body, kit.shaded(body, col, bevel=2.5, strength=0.55))
        c.paint(kit.rrect(w, h, px - half * 0.55, 3, px + half * 0.55, py - 1, 2), kit.darker(col, 0.12), 0.8)
        c.paint(kit.circle(w, h, px - half * 0.35, py, half * 0.28), kit.darker(col, 0.25))
        c.paint(kit.rrect(w, h, px - barrel_w, front - 4, px + barrel_w, front + 2, 2), kit.darker(col, 0.3))
    c.outline(1, alpha=0.75)
    if broken:
        c.multiply(0.45)
    return c


def turret_image(unit):
    return turret(unit).image()


def wreck(unit, alt=False):
    c = hull(unit, alt)
    c.multiply(0.42)
    r = kit.rng("wreck%d%d" % (unit, alt))
    scorch = np.zeros((H, W), np.float32)
    for _ in range(7):
        scorch = np.maximum(scorch, kit.circle(W, H, r.uniform(15, 83), r.uniform(25, 150), r.uniform(8, 20)))
    c.paint(kit.blur(scorch, 4) * c.alpha(), (16, 14, 12), 0.7)
    # Embers, and the broken turret lying where it stood.
    for _ in range(6):
        c.add(kit.blur(kit.circle(W, H, r.uniform(20, 78), r.uniform(30, 150), 1.6), 1.5), (255, 120, 30), 0.7)
    if unit in (1, 2, 5, 6, 3, 4):
        t = turret(unit, broken=True)
        px, py = _pivot_in_hull(unit)
        ty = (1 - TURRET_ANCHOR_Y[unit]) * t.h
        c.paste(t, px - t.w / 2 + 3, py - ty + 4)
    return c.image()


def cap_frame(unit, step):
    """Steps 0..5 slide the two doors apart (up and down); step 6 is fully open."""
    c = Canvas(W, H)
    px, py, r = PIT[unit]
    gap = step / 6.0 * (r + 4)
    y = np.arange(H)[:, None]
    x = np.arange(W)[None, :]
    stripes = ((((x + y) // 5) % 2) == 0).astype(np.float32)
    for sign in (-1, 1):
        y_in = py + sign * gap
        y_out = y_in + sign * (r + 6)
        y0, y1 = min(y_in, y_out), max(y_in, y_out)
        door = kit.rrect(W, H, px - r - 6, y0, px + r + 6, y1, 3)
        c.paint(door, kit.shaded(door, (214, 208, 190), bevel=2.5, strength=0.5))
        for gy in range(int(y0) + 6, int(y1) - 3, 7):
            c.paint(kit.rrect(W, H, px - r, gy, px + r, gy + 1.5, 0.5), (150, 146, 132), 0.7)
        ey0, ey1 = (y_in, y_in + 5) if sign > 0 else (y_in - 5, y_in)
        edge = kit.rrect(W, H, px - r - 5, ey0, px + r + 5, ey1, 1)
        c.paint(edge * door, (236, 196, 40))
        c.paint(edge * door * stripes, (40, 38, 34), 0.9)
    c.outline(1, alpha=0.6)
    return c.image()


FRAMES = {}
for _u in range(1, 9):
    _n = "NPC_Tank%02d_%%02d.png" % _u
    FRAMES[_n % 1] = (hull_image, _u, False)
    FRAMES[_n % 3] = (turret_image, _u)
    FRAMES[_n % 4] = (wreck, _u, False)
    if _u in (1, 2):
        FRAMES[_n % 2] = (hull_image, _u, True)
        FRAMES[_n % 5] = (wreck, _u, True)
    if _u in (3, 4):
        for _s in range(7):
            FRAMES[_n % (10 + _s)] = (cap_frame, _u, _s)
