"""Explosions, the muzzle flash, the super bomb and its halo, the shield and the iron curtain.

An explosion is a small particle system rendered frame by frame with one seed per series, so the
puffs keep their places from frame to frame: the fireball grows on an ease-out curve, cools from
white through yellow, orange and red into grey smoke, and fades to nothing on the last frame.
"""

import math

import numpy as np

import kit
from kit import Canvas

FIRE = [(0.0, (58, 54, 52)), (0.22, (96, 88, 80)), (0.4, (170, 50, 22)), (0.58, (240, 110, 24)), (0.78, (255, 196, 60)), (0.92, (255, 244, 190)), (1.0, (255, 255, 255))]


def explosion(kind, frame, frames=10):
    size = 96 if kind == 1 else 128
    w = h = size
    c = Canvas(w, h)
    r = kit.rng("explosion%d" % kind)
    t = (frame - 1) / (frames - 1)
    grow = 1 - (1 - t) ** 2.6
    fade = (1 - t * 0.93) ** 1.3  # the last frame is a faint wisp of smoke
    cx = cy = size / 2
    R = size * (0.34 if kind == 1 else 0.33)
    puffs = 12 if kind == 1 else 16
    field = np.zeros((h, w), np.float32)
    heat = np.zeros((h, w), np.float32)
    x, y = kit.grid(w, h)
    for i in range(puffs):
        a = r.uniform(0, 2 * math.pi)
        d = r.uniform(0.0, 0.75)
        s = r.uniform(0.45, 0.8)
        hot = r.uniform(0.75, 1.1)
        px, py = cx + math.cos(a) * d * R * (0.3 + grow), cy + math.sin(a) * d * R * (0.3 + grow)
        if kind == 2:
            py -= grow * R * 0.25 * (1 - d)  # ground blasts billow upward
        pr = s * R * (0.35 + 0.75 * grow)
        blob = np.clip(1 - np.sqrt((x - px) ** 2 + (y - py) ** 2) / pr, 0, 1) ** 0.65
        field = np.maximum(field, blob)
        heat = np.maximum(heat, blob * hot)
    n = kit.value_noise(w, h, max(6, size // 10), kit.seed_of("explosion-noise%d" % kind), octaves=2)
    field = np.clip(field * 1.5 + (n - 0.5) * 0.6, 0, 1)
    cool = np.clip(1.15 - t * 1.35, 0, 1)
    temperature = np.clip(heat * (0.1 + 0.95 * cool) * field + cool * 0.2 * field, 0, 1)
    colour = kit.ramp(temperature, FIRE)
    if kind == 2:
        # A dust ring spreading along the ground, and debris thrown out.
        ring_r = R * (0.5 + 1.05 * grow)
        dust = kit.ring(w, h, cx, cy + 4, ring_r, R * 0.32 * (1.2 - grow * 0.5))
        dust = kit.blur(dust, 3) * (n * 0.8 + 0.4)
        c.paint(np.clip(dust, 0, 1), (150, 128, 96), 0.75 * fade)
    if kind == 3:
        ring_r = R * (0.3 + 1.5 * grow)
        shock = kit.blur(kit.ring(w, h, cx, cy, ring_r, 3 + 4 * grow), 1.5)
        c.add(shock, (255, 236, 200), 0.85 * (1 - t) ** 1.5)
    glow = kit.blur(field * np.clip(cool * 1.3, 0, 1), size / 14)
    c.add(glow, (255, 140, 40), 0.55 * fade)
    c.paint(np.clip(field * 1.6, 0, 1), colour, min(1.0, fade * 1.25))
    if kind in (1, 3):
        # Sparks: bright streaks flying out and dimming.
        sr = kit.rng("sparks%d" % kind)
        for i in range(14 if kind == 1 else 20):
            a = sr.uniform(0, 2 * math.pi)
            v = sr.uniform(0.7, 1.25)
            d0, d1 = R * (0.3 + 1.2 * grow * v), R * (0.3 + 1.45 * grow * v)
            p0 = (cx + math.cos(a) * d0, cy + math.sin(a) * d0)
            p1 = (cx + math.cos(a) * d1, cy + math.sin(a) * d1)
            c.add(kit.line(w, h, [p0, p1], 1.3), (255, 220, 120), max(0.0, 1 - t * 1.5))
    if kind == 2:
        dr = kit.rng("debris")
        for i in range(10):
            a = dr.uniform(math.pi, 2 * math.pi) if i % 2 else dr.uniform(0, 2 * math.pi)
            d = R * (0.4 + 1.4 * grow * dr.uniform(0.6, 1.1))
            px, py = cx + math.cos(a) * d, cy + math.sin(a) * d
            c.paint(kit.circle(w, h, px, py, dr.uniform(1.2, 2.4)), (50, 42, 36), max(0.0, 1 - t * 1.2))
    if frame == 1:
        c.add(kit.blur(kit.circle(w, h, cx, cy, R * 0.5), R * 0.3), (255, 255, 230), 0.9)
    return c.image()


def flash(frame):
    w, h = 32, 40
    c = Canvas(w, h)
    k = [1.0, 0.8, 0.58, 0.36][frame - 1]
    cx, cy = 16, 32
    for a, ln, wd in ((-90, 30, 8), (-62, 18, 5), (-118, 18, 5), (-35, 11, 4), (-145, 11, 4)):
        rad = math.radians(a)
        tip = (cx + math.cos(rad) * ln * k, cy + math.sin(rad) * ln * k)
        side = math.radians(a + 90)
        pts = [(cx + math.cos(side) * wd * k, cy + math.sin(side) * wd * k), tip, (cx - math.cos(side) * wd * k, cy - math.sin(side) * wd * k)]
        m = kit.poly(w, h, pts)
        c.add(kit.blur(m, 1.5), (255, 180, 60), 0.8)
        c.paint(m, kit.ramp(kit.radial_t(w, h, cx, cy, ln * k), [(0, (255, 255, 240)), (0.5, (255, 230, 120)), (1, (255, 150, 40))]))
    c.add(kit.blur(kit.circle(w, h, cx, cy, 8 * k), 2.5), (255, 250, 220), 1.0)
    return c.image()


def bomb():
    w, h = 48, 96
    c = Canvas(w, h)
    cx = 24
    for sign in (-1, 1):
        fin = kit.poly(w, h, [(cx + sign * 6, 62), (cx + sign * 21, 82), (cx + sign * 21, 93), (cx + sign * 6, 86)])
        c.paint(fin, kit.shaded(fin, (200, 60, 44), bevel=2))
    c.paint(kit.rrect(w, h, cx - 2, 66, cx + 2, 94, 1.5), (160, 50, 36))
    body = kit.union(kit.ellipse(w, h, cx, 38, 13, 30), kit.rrect(w, h, cx - 9, 50, cx + 9, 86, 6))
    c.paint(body, kit.cylinder(w, h, (214, 214, 200), cx - 13, cx + 13, 0.55))
    y = np.arange(h)[:, None]
    x = np.arange(w)[None, :]
    stripes = ((((x + y) // 5) % 2) == 0).astype(np.float32)
    band = kit.poly(w, h, [(0, 44), (48, 44), (48, 52), (0, 52)]) * body
    c.paint(band, (240, 200, 40))
    c.paint(band * stripes, (40, 36, 30), 0.9)
    c.paint(kit.ellipse(w, h, cx, 14, 6, 6) * body, (210, 50, 36))
    c.paint(kit.ellipse(w, h, cx - 5, 26, 2.5, 8), (255, 255, 255), 0.45)
    c.outline(1, alpha=0.75)
    return c.image()


def halo():
    w = h = 128
    c = Canvas(w, h)
    t = kit.radial_t(w, h, 64, 64, 62)
    ringf = np.clip(1 - np.abs(t - 0.78) / 0.2, 0, 1) ** 1.6
    inner = np.clip(1 - t, 0, 1) ** 2 * 0.25
    c.add(np.clip(ringf + inner, 0, 1), (255, 244, 200), 1.0)
    c.add(kit.ring(w, h, 64, 64, 50, 2.5), (255, 255, 255), 0.9)
    return c.image()


def _hex_mask(w, h, cell, rot):
    x, y = kit.grid(w, h)
    x, y = x - w / 2, y - h / 2
    ca, sa = math.cos(rot), math.sin(rot)
    x, y = x * ca - y * sa, x * sa + y * ca
    # Distance to the nearest hexagon edge on a hexagonal lattice.
    q = (x * math.sqrt(3) / 3 - y / 3) / cell
    r = (2 * y / 3) / cell
    s = -q - r
    rq, rr, rs = np.round(q), np.round(r), np.round(s)
    dq, dr, ds = np.abs(rq - q), np.abs(rr - r), np.abs(rs - s)
    fix_q = (dq > dr) & (dq > ds)
    fix_r = ~fix_q & (dr > ds)
    rq = np.where(fix_q, -rr - rs, rq)
    rr = np.where(fix_r, -rq - rs, rr)
    fq, fr = q - rq, r - rr
    fs = -fq - fr
    d = np.maximum(np.maximum(np.abs(fq), np.abs(fr)), np.abs(fs))
    return np.clip((d - 0.4) / 0.1, 0, 1)


def shield():
    w = h = 128
    c = Canvas(w, h)
    t = kit.radial_t(w, h, 64, 64, 63)
    bubble = kit.circle(w, h, 64, 64, 62)
    edge = np.clip((t - 0.55) / 0.45, 0, 1) ** 2
    hexes = _hex_mask(w, h, 9, 0.2)
    c.add(bubble * (edge * 0.75 + hexes * (0.2 + 0.6 * edge)), (90, 220, 255), 0.9)
    c.add(kit.ring(w, h, 64, 64, 61, 2.5), (200, 250, 255), 0.9)
    # Bright arcs, so the spin shows.
    for a0 in (0.3, 2.4, 4.4):
        pts = [(64 + math.cos(a0 + s) * 57, 64 + math.sin(a0 + s) * 57) for s in np.linspace(0, 0.9, 8)]
        c.add(kit.blur(kit.line(w, h, pts, 3), 1), (230, 255, 255), 0.9)
    return c.image()


def shield_static():
    w = h = 100
    c = Canvas(w, h)
    t = kit.radial_t(w, h, 50, 50, 48)
    bubble = kit.circle(w, h, 50, 50, 47)
    c.add(bubble * (0.12 + 0.5 * np.clip((t - 0.6) / 0.4, 0, 1) ** 2), (120, 230, 255), 0.9)
    c.add(kit.ellipse(w, h, 36, 32, 14, 8), (255, 255, 255), 0.35)
    return c.image()


def iron_curtain(frame):
    w = h = 96
    c = Canvas(w, h)
    t = kit.radial_t(w, h, 48, 48, 46)
    x, y = kit.grid(w, h)
    ang = np.arctan2(y - 48, x - 48)
    rot = frame * 2 * math.pi / 3 / 4
    swirl = 0.5 + 0.5 * np.sin(ang * 6 + rot * 6 + t * 9)
    n = kit.value_noise(w, h, 12, kit.seed_of("iron%d" % frame), octaves=2)
    aura = np.clip(1 - np.abs(t - 0.72) / 0.3, 0, 1) * (0.45 + 0.55 * swirl) * (0.6 + 0.6 * n)
    inner = np.clip(1 - t, 0, 1) * 0.22
    c.add(np.clip(aura + inner, 0, 1) * (t < 1), (255, 196, 60), 1.0)
    c.add(kit.ring(w, h, 48, 48, 42, 1.6), (255, 240, 170), 0.8)
    return c.image()


FRAMES = {
    "Bomb_01_01.png": (bomb,),
    "Halo01_01.png": (halo,),
    "ShieldTaken_01.png": (shield,),
}
for _k in (1, 2, 3):
    for _f in range(1, 11):
        FRAMES["Explode%02d_%02d.png" % (_k, _f)] = (explosion, _k, _f)
for _f in range(1, 5):
    FRAMES["Flash01_%02d.png" % _f] = (flash, _f)
for _f in range(1, 4):
    FRAMES["ironcurtain_%02d.png" % _f] = (iron_curtain, _f)

IMAGES = {"effect/ShieldTaken_static.png": (shield_static,)}
