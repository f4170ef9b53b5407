"""Every bullet picture, pointing up. Player shots are cool and bright (yellow, cyan, green),
enemy shots warm (red, orange, magenta); the three pictures both sides fire are neutral: a grey
rocket with an orange flame, a white-cored violet beam and a white-green plasma orb. Each has a
white core and a dark rim, so it reads over any ground."""

import math

import numpy as np

import kit
from kit import Canvas


def orb(w, h, core, mid, rim, glow=None, swirl=0):
    c = Canvas(w, h)
    cx, cy = w / 2, h / 2
    r = min(w, h) / 2 - 1.0
    if glow:
        c.add(kit.blur(kit.circle(w, h, cx, cy, r * 0.8), r * 0.35), glow, 0.8)
    m = kit.circle(w, h, cx, cy, r)
    c.paint(m, kit.ramp(kit.radial_t(w, h, cx - r * 0.2, cy - r * 0.2, r * 1.15), [(0, core), (0.3, core), (0.62, mid), (1, rim)]))
    if swirl:
        # Two curved streaks, so the spin of the orb can be seen.
        for k in range(swirl):
            a0 = k * 2 * math.pi / swirl
            pts = [(cx + math.cos(a0 + s * 1.4) * r * (0.3 + 0.45 * s), cy + math.sin(a0 + s * 1.4) * r * (0.3 + 0.45 * s)) for s in np.linspace(0, 1, 6)]
            c.paint(kit.line(w, h, pts, max(1.0, r * 0.22)) * m, (255, 255, 255), 0.75)
    c.paint(kit.ring(w, h, cx, cy, r - 0.3, 1.0), kit.darker(rim, 0.4), 0.7)
    return c.image()


def tracer(w, h, core, mid, glow):
    c = Canvas(w, h)
    cx = w / 2
    c.add(kit.blur(kit.rrect(w, h, cx - w * 0.3, 3, cx + w * 0.3, h - 3, w * 0.3), w * 0.18), glow, 0.9)
    body = kit.rrect(w, h, cx - w * 0.28, 2, cx + w * 0.28, h - 2, w * 0.28)
    c.paint(body, kit.linear(w, h, core, mid, 0, h * 0.25, 0, h))
    c.paint(kit.rrect(w, h, cx - w * 0.12, 4, cx + w * 0.12, h * 0.62, w * 0.12), (255, 255, 255), 0.95)
    c.paint(kit.dilate(body, 1) - body, kit.darker(mid, 0.5), 0.55)
    return c.image()


def beam(w, h, core, mid, glow, frame):
    c = Canvas(w, h)
    cx = w / 2
    k = 1 + 0.15 * math.sin(frame * math.pi / 2)  # the glow breathes by +-15 %
    c.add(kit.blur(kit.rrect(w, h, cx - w * 0.32 * k, 2, cx + w * 0.32 * k, h - 2, w * 0.3), w * 0.16 * k), glow, 0.95)
    body = kit.rrect(w, h, cx - w * 0.26, 1.5, cx + w * 0.26, h - 1.5, w * 0.26)
    c.paint(body, mid)
    c.paint(kit.rrect(w, h, cx - w * 0.11, 3, cx + w * 0.11, h - 3, w * 0.11), core)
    return c.image()


def fireball(frame):
    w = h = 32
    c = Canvas(w, h)
    n = kit.value_noise(w, h, 8, kit.seed_of("fireball%d" % frame), octaves=2)
    x, y = kit.grid(w, h)
    # A tear-drop flame: round head at the top, licking tail below.
    d = np.sqrt((x - 16) ** 2 + ((y - 13) * np.where(y > 13, 0.6, 1.0)) ** 2)
    field = np.clip(1.25 - d / 12.5 + (n - 0.5) * 0.7, 0, 1)
    heat = np.clip(field * 1.35, 0, 1)
    col = kit.ramp(heat, [(0, (170, 30, 10)), (0.35, (240, 90, 20)), (0.65, (255, 180, 40)), (0.9, (255, 245, 190)), (1, (255, 255, 255))])
    c.add(kit.blur(np.clip(field * 3, 0, 1), 2.5), (255, 120, 30), 0.6)
    c.paint(np.clip(field * 3, 0, 1), col)
    c.paint(kit.circle(w, h, 16, 12, 4.2), (255, 255, 235), 0.9)
    return c.image()


def rocket(frame, exploded=False):
    w, h = 12, 32
    c = Canvas(w, h)
    cx = w / 2
    if not exploded:
        flick = [1.0, 0.75, 0.9, 0.65][(frame - 1) % 4]
        flame = kit.poly(w, h, [(cx - 2.6, 22), (cx + 2.6, 22), (cx, 22 + 9.5 * flick)])
        c.add(kit.blur(flame, 1.3), (255, 140, 40), 0.9)
        c.paint(flame, kit.vertical(w, h, (255, 245, 200), (255, 110, 20), 22, 31))
    for sign in (-1, 1):
        fin = kit.poly(w, h, [(cx + sign * 1.5, 15), (cx + sign * 5.6, 21), (cx + sign * 5.6, 23.5), (cx + sign * 1.5, 22)])
        c.paint(fin, (200, 60, 40))
    body = kit.rrect(w, h, cx - 2.4, 5, cx + 2.4, 23, 1.5)
    c.paint(body, kit.cylinder(w, h, (196, 198, 200), cx - 2.4, cx + 2.4, 0.6))
    nose = kit.poly(w, h, [(cx - 2.4, 6.5), (cx + 2.4, 6.5), (cx, 1)])
    c.paint(nose, kit.cylinder(w, h, (220, 70, 50), cx - 2.4, cx + 2.4))
    c.paint(kit.rrect(w, h, cx - 2.4, 13, cx + 2.4, 14.5, 0), (60, 60, 64))
    if exploded:
        c.multiply(0.55)
        burst = kit.blur(kit.circle(w, h, cx, 13, 5), 1.5)
        c.add(burst, (255, 170, 60), 1.0)
        c.add(kit.circle(w, h, cx, 13, 2.5), (255, 255, 220), 1.0)
    c.outline(1, alpha=0.6)
    return c.image()


def thunder(frame):
    w = h = 24
    c = Canvas(w, h)
    c.add(kit.blur(kit.circle(w, h, 12, 12, 8), 3), (90, 170, 255), 0.9)
    c.paint(kit.circle(w, h, 12, 12, 6.5), kit.ramp(kit.radial_t(w, h, 11, 11, 7), [(0, (255, 255, 255)), (0.5, (170, 220, 255)), (1, (60, 120, 230))]))
    r = kit.rng("thunder%d" % frame)
    for _ in range(4):
        a = r.uniform(0, 2 * math.pi)
        pts = [(12 + math.cos(a) * 5, 12 + math.sin(a) * 5)]
        for s in range(3):
            a += r.uniform(-0.7, 0.7)
            rr = 7 + s * 1.7
            pts.append((12 + math.cos(a) * rr, 12 + math.sin(a) * rr))
        c.add(kit.line(w, h, pts, 1.0), (220, 240, 255), 1.0)
    return c.image()


def crescent(core, mid, rim):
    w, h = 28, 16
    c = Canvas(w, h)
    outer = kit.ellipse(w, h, 14, 11.5, 13, 10.5)
    inner = kit.ellipse(w, h, 14, 15.5, 11.5, 9.5)
    m = kit.cut(outer, inner)
    c.add(kit.blur(m, 1.6), mid, 0.8)
    c.paint(m, kit.ramp(kit.radial_t(w, h, 14, 13, 13), [(0, core), (0.55, core), (0.8, mid), (1, rim)]))
    c.paint(kit.cut(kit.ellipse(w, h, 14, 10.5, 10, 7.5), kit.ellipse(w, h, 14, 13.5, 10, 7.5)), (255, 255, 255), 0.8)
    return c.image()


WHITE = (255, 255, 255)

FRAMES = {
    "Bullet_01_01.png": (tracer, 10, 26, (255, 250, 210), (255, 210, 40), (255, 220, 60)),
    "Bullet_02_01.png": (tracer, 14, 30, (235, 255, 255), (60, 210, 255), (80, 220, 255)),
    "Bullet_03_01.png": (orb, 14, 14, WHITE, (255, 90, 40), (170, 20, 10), (255, 80, 30)),
    "Bullet_04_01.png": (orb, 16, 16, WHITE, (255, 60, 170), (150, 10, 90), (255, 60, 160), 2),
    "Bullet_06_EX.png": (rocket, 1, True),
    "Bullet_10_01.png": (orb, 16, 16, WHITE, (150, 255, 170), (30, 150, 70), (140, 255, 170), 0),
    "Bullet_11_01.png": (orb, 16, 16, WHITE, (90, 230, 255), (20, 110, 200), (90, 220, 255), 2),
    "Bullet_12_01.png": (orb, 16, 16, WHITE, (120, 255, 230), (20, 140, 130), (120, 255, 220), 2),
    "Bullet_13_01.png": (crescent, (250, 255, 230), (200, 255, 90), (70, 150, 20)),
    "Bullet_14_01.png": (crescent, (240, 255, 255), (110, 240, 255), (20, 110, 160)),
}
for _f in range(1, 5):
    FRAMES["Bullet_05_%02d.png" % _f] = (fireball, _f)
    FRAMES["Bullet_06_%02d.png" % _f] = (rocket, _f)
    FRAMES["Bullet_07_%02d.png" % _f] = (beam, 12, 36, (250, 255, 250), (110, 255, 150), (60, 255, 120), _f)
    FRAMES["Bullet_08_%02d.png" % _f] = (beam, 10, 48, (255, 255, 255), (200, 130, 255), (170, 80, 255), _f)
    FRAMES["Bullet_09_%02d.png" % _f] = (thunder, _f)
