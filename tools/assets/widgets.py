"""Panels, buttons, bars and icons shared by every screen.

Buttons: a rounded plate with a vertical gradient, a bevel and a top highlight, the caption in
white bold with a dark outline. The pressed state is 15 % darker, 2 px lower, without the
highlight. Colour code: green confirms or starts, blue navigates, orange upgrades or unlocks,
grey goes back or closes.
"""

import math

import numpy as np

import kit
from kit import Canvas

GREEN = (70, 176, 72)
BLUE = (52, 124, 214)
ORANGE = (238, 142, 34)
GREY = (124, 130, 142)
RED = (210, 56, 48)
GOLD = (246, 196, 52)
PANEL_TOP = (52, 66, 92)
PANEL_BOTTOM = (26, 34, 52)
RIM = (176, 204, 232)
TEXT = (255, 255, 255)
INK = (18, 24, 38)


def panel(w, h, radius=16, c=None, opacity=0.93, inset=0):
    c = c or Canvas(w, h)
    x0, y0, x1, y1 = inset, inset, w - inset, h - inset
    outer = kit.rrect(w, h, x0, y0, x1, y1, radius)
    c.paint(kit.blur(kit.shift(outer, 0, 3), 2.5), (0, 0, 0), 0.4 * (inset > 0))
    c.paint(outer, RIM, 0.95)
    body = kit.rrect(w, h, x0 + 2, y0 + 2, x1 - 2, y1 - 2, radius - 2)
    c.paint(body, kit.vertical(w, h, PANEL_TOP, PANEL_BOTTOM, y0, y1), opacity / 0.95)
    # Inner shadow under the rim, and a faint sheen across the top.
    inner = np.clip(body - kit.blur(kit.shift(body, 0, 3), 3), 0, 1)
    c.paint(inner, (0, 0, 0), 0.35)
    sheen = kit.rrect(w, h, x0 + 4, y0 + 4, x1 - 4, y0 + min(26, (y1 - y0) * 0.2), radius - 4)
    c.add(sheen, (255, 255, 255), 0.05)
    return c


def inset_box(c, x0, y0, x1, y1, radius=6, fill=(14, 18, 28), alpha=0.85):
    w, h = c.w, c.h
    m = kit.rrect(w, h, x0, y0, x1, y1, radius)
    c.paint(m, fill, alpha)
    c.paint(np.clip(m - kit.shift(kit.rrect(w, h, x0, y0 + 2, x1, y1, radius), 0, 0), 0, 1), (0, 0, 0), 0.5)
    c.paint(np.clip(kit.dilate(m, 1) - m, 0, 1), RIM, 0.5)


def plate(c, x0, y0, x1, y1, colour, pressed=False, radius=None):
    w, h = c.w, c.h
    radius = radius if radius is not None else min(14, (y1 - y0) / 2.6)
    dy = 2 if pressed else 0
    base = kit.darker(colour, 0.15) if pressed else colour
    shadow = kit.rrect(w, h, x0, y0 + 2, x1, y1, radius)
    c.paint(kit.blur(shadow, 1.2), (0, 0, 0), 0.45)
    body = kit.rrect(w, h, x0 + 0.5, y0 + 0.5 + dy, x1 - 0.5, y1 - 2.5 + dy, radius)
    c.paint(body, kit.darker(base, 0.5))
    face = kit.rrect(w, h, x0 + 2, y0 + 2 + dy, x1 - 2, y1 - 4 + dy, radius - 1.5)
    c.paint(face, kit.vertical(w, h, kit.lighter(base, 0.25), kit.darker(base, 0.18), y0 + dy, y1 + dy))
    if not pressed:
        top = kit.rrect(w, h, x0 + 4, y0 + 3, x1 - 4, y0 + (y1 - y0) * 0.45, radius - 3)
        c.add(top * face, (255, 255, 255), 0.22)
    return dy


def button(w, h, caption, colour, pressed=False, size=None, icon=None, text_dx=0, radius=None):
    c = Canvas(w, h)
    dy = plate(c, 1, 1, w - 1, h - 1, colour, pressed, radius)
    size = size or int(h * 0.42)
    cx = w / 2 + text_dx
    if icon:
        icon(c, dy)
    if caption:
        kit.text(c, caption, cx, h / 2 - 1 + dy, size, fill=TEXT, stroke=2, stroke_fill=kit.darker(colour, 0.65), max_w=w - 20 - abs(text_dx) * 2)
    return c.image()


def caption(w, h, s, size, top=(255, 246, 200), bottom=(246, 178, 40), stroke=3, ink=(60, 30, 10)):
    """A title on transparency: a gradient fill with a heavy outline and a drop shadow."""
    c = Canvas(w, h)
    kit.text(c, s, w / 2, h / 2, size, stroke=stroke, stroke_fill=ink, max_w=w - 8, gradient=(top, bottom))
    return c.image()


# ------------------------------------------------------------------ icons (draw into a canvas)


def coin(c, cx, cy, r):
    w, h = c.w, c.h
    c.paint(kit.circle(w, h, cx, cy + 1, r), (120, 80, 10))
    disc = kit.circle(w, h, cx, cy, r)
    c.paint(disc, kit.ramp(kit.radial_t(w, h, cx - r * 0.35, cy - r * 0.4, r * 1.7), [(0, (255, 250, 200)), (0.45, GOLD), (1, (180, 110, 20))]))
    c.paint(kit.ring(w, h, cx, cy, r * 0.74, max(1, r * 0.1)), (200, 130, 20), 0.8)
    kit.text(c, "G", cx, cy + r * 0.05, max(6, int(r * 1.15)), fill=(170, 100, 10), stroke=0, shadow=False)


def dollar(c, cx, cy, r):
    w, h = c.w, c.h
    note = kit.rrect(w, h, cx - r * 1.05, cy - r * 0.72, cx + r * 1.05, cy + r * 0.72, r * 0.2)
    c.paint(kit.shift(note, 0, 1), (20, 70, 30))
    c.paint(note, kit.vertical(w, h, (150, 230, 140), (60, 160, 70), cy - r, cy + r))
    frame = kit.rrect(w, h, cx - r * 0.85, cy - r * 0.52, cx + r * 0.85, cy + r * 0.52, r * 0.12)
    c.paint(np.clip(kit.dilate(frame, 1) - frame, 0, 1), (30, 110, 40), 0.8)
    kit.text(c, "$", cx, cy, max(6, int(r * 1.2)), fill=(20, 90, 30), stroke=0, shadow=False)


def check(c, cx, cy, s, colour=(110, 230, 90)):
    w, h = c.w, c.h
    pts = [(cx - s * 0.5, cy), (cx - s * 0.12, cy + s * 0.38), (cx + s * 0.55, cy - s * 0.45)]
    c.paint(kit.line(w, h, pts, s * 0.32), INK, 0.9)
    c.paint(kit.line(w, h, pts, s * 0.2), colour)


def cross(c, cx, cy, s, colour=TEXT):
    w, h = c.w, c.h
    for a, b in (((-1, -1), (1, 1)), ((-1, 1), (1, -1))):
        pts = [(cx + a[0] * s / 2, cy + a[1] * s / 2), (cx + b[0] * s / 2, cy + b[1] * s / 2)]
        c.paint(kit.line(w, h, pts, s * 0.34), INK, 0.8)
        c.paint(kit.line(w, h, pts, s * 0.22), colour)


def chevron(c, cx, cy, s, direction, colour=TEXT):
    w, h = c.w, c.h
    k = 1 if direction == "right" else -1
    pts = [(cx - k * s * 0.25, cy - s * 0.5), (cx + k * s * 0.25, cy), (cx - k * s * 0.25, cy + s * 0.5)]
    c.paint(kit.line(w, h, pts, s * 0.3), INK, 0.8)
    c.paint(kit.line(w, h, pts, s * 0.19), colour)


def gear(c, cx, cy, r, colour=(236, 240, 246)):
    w, h = c.w, c.h
    x, y = kit.grid(w, h)
    ang = np.arctan2(y - cy, x - cx)
    d = np.sqrt((x - cx) ** 2 + (y - cy) ** 2)
    teeth = np.clip(np.cos(ang * 8) * 3, -1, 1) * 0.5 + 0.5
    outer = r * (0.78 + 0.22 * teeth)
    m = np.clip(outer - d + 0.5, 0, 1) * np.clip(d - r * 0.34 + 0.5, 0, 1)
    c.paint(kit.dilate(m, 1), INK, 0.8)
    c.paint(m, kit.shaded(m, colour, bevel=1.5, strength=0.5))


def padlock(c, cx, cy, s):
    w, h = c.w, c.h
    shackle = kit.ring(w, h, cx, cy - s * 0.22, s * 0.26, s * 0.11) * (kit.grid(w, h)[1] < cy - s * 0.05)
    c.paint(kit.dilate(shackle, 1), INK, 0.8)
    c.paint(shackle, kit.vertical(w, h, (235, 235, 240), (150, 150, 160), cy - s * 0.5, cy))
    body = kit.rrect(w, h, cx - s * 0.38, cy - s * 0.1, cx + s * 0.38, cy + s * 0.48, s * 0.08)
    c.paint(kit.dilate(body, 1), INK, 0.8)
    c.paint(body, kit.vertical(w, h, (255, 226, 120), (200, 140, 30), cy - s * 0.1, cy + s * 0.48))
    c.paint(kit.circle(w, h, cx, cy + s * 0.14, s * 0.08), (60, 40, 10))
    c.paint(kit.rrect(w, h, cx - s * 0.03, cy + s * 0.14, cx + s * 0.03, cy + s * 0.32, 1), (60, 40, 10))


def bottle(c, cx, cy, s):
    w, h = c.w, c.h
    neck = kit.rrect(w, h, cx - s * 0.12, cy - s * 0.5, cx + s * 0.12, cy - s * 0.2, s * 0.04)
    flask = kit.union(kit.circle(w, h, cx, cy + s * 0.12, s * 0.36), neck)
    c.paint(kit.dilate(flask, 1), INK, 0.85)
    c.paint(flask, kit.ramp(kit.radial_t(w, h, cx - s * 0.12, cy, s * 0.5), [(0, (255, 255, 255)), (1, (180, 200, 220))]))
    c.paint(kit.circle(w, h, cx, cy + s * 0.14, s * 0.3), kit.vertical(w, h, (255, 110, 100), (190, 20, 30), cy - s * 0.2, cy + s * 0.45))
    c.paint(kit.rrect(w, h, cx - s * 0.15, cy - s * 0.58, cx + s * 0.15, cy - s * 0.46, 1), (150, 100, 60))
    pl = kit.union(kit.rrect(w, h, cx - s * 0.05, cy - s * 0.02, cx + s * 0.05, cy + s * 0.3, 0.5), kit.rrect(w, h, cx - s * 0.16, cy + s * 0.09, cx + s * 0.16, cy + s * 0.19, 0.5))
    c.paint(pl, TEXT)
    c.paint(kit.ellipse(w, h, cx - s * 0.15, cy + s * 0.02, s * 0.06, s * 0.1), TEXT, 0.6)


def bomb_icon(c, cx, cy, s, glow=False):
    w, h = c.w, c.h
    if glow:
        c.add(kit.blur(kit.circle(w, h, cx, cy, s * 0.45), s * 0.18), (255, 200, 60), 1.0)
    for sign in (-1, 1):
        fin = kit.poly(w, h, [(cx + sign * s * 0.08, cy + s * 0.15), (cx + sign * s * 0.3, cy + s * 0.45), (cx + sign * s * 0.08, cy + s * 0.45)])
        c.paint(kit.dilate(fin, 1), INK, 0.8)
        c.paint(fin, RED if not glow else (255, 90, 60))
    body = kit.ellipse(w, h, cx, cy - s * 0.05, s * 0.19, s * 0.38)
    c.paint(kit.dilate(body, 1), INK, 0.85)
    col = (255, 246, 200) if glow else (190, 194, 200)
    c.paint(body, kit.cylinder(w, h, col, cx - s * 0.19, cx + s * 0.19, 0.6))
    c.paint(body * kit.poly(w, h, [(0, cy), (w, cy), (w, cy + s * 0.07), (0, cy + s * 0.07)]), GOLD if not glow else (255, 150, 40))


def rocket_icon(c, cx, cy, s):
    w, h = c.w, c.h
    flame = kit.poly(w, h, [(cx - s * 0.1, cy + s * 0.3), (cx + s * 0.1, cy + s * 0.3), (cx, cy + s * 0.55)])
    c.add(flame, (255, 160, 50), 1.0)
    for sign in (-1, 1):
        c.paint(kit.poly(w, h, [(cx + sign * s * 0.07, cy + s * 0.05), (cx + sign * s * 0.24, cy + s * 0.3), (cx + sign * s * 0.07, cy + s * 0.3)]), RED)
    body = kit.union(kit.rrect(w, h, cx - s * 0.09, cy - s * 0.25, cx + s * 0.09, cy + s * 0.32, s * 0.05), kit.ellipse(w, h, cx, cy - s * 0.27, s * 0.09, s * 0.2))
    c.paint(kit.dilate(body, 1), INK, 0.8)
    c.paint(body, kit.cylinder(w, h, (226, 228, 232), cx - s * 0.09, cx + s * 0.09))


def plane_icon(c, cx, cy, s, colour=(236, 240, 246)):
    w, h = c.w, c.h
    pts = [(cx, cy - s * 0.5), (cx + s * 0.07, cy - s * 0.3), (cx + s * 0.5, cy), (cx + s * 0.5, cy + s * 0.1), (cx + s * 0.07, cy + s * 0.05), (cx + s * 0.05, cy + s * 0.32), (cx + s * 0.2, cy + s * 0.45), (cx + s * 0.2, cy + s * 0.52), (cx, cy + s * 0.47)]
    m = kit.poly(w, h, kit.mirror_pts(pts, cx))
    c.paint(kit.dilate(m, 1), INK, 0.85)
    c.paint(m, kit.shaded(m, colour, bevel=1.2, strength=0.5))


def star(c, cx, cy, r, lit=True):
    w, h = c.w, c.h
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    m = kit.poly(w, h, pts)
    if lit:
        c.add(kit.blur(m, r * 0.2), (255, 220, 80), 0.8)
        c.paint(kit.dilate(m, 1), (120, 60, 0), 0.9)
        c.paint(m, kit.ramp(kit.radial_t(w, h, cx - r * 0.2, cy - r * 0.3, r * 1.2), [(0, (255, 255, 220)), (0.5, GOLD), (1, (220, 120, 10))]))
    else:
        c.paint(kit.dilate(m, 1), (30, 34, 44), 0.9)
        c.paint(m, kit.ramp(kit.radial_t(w, h, cx - r * 0.2, cy - r * 0.3, r * 1.2), [(0, (140, 146, 160)), (1, (70, 76, 90))]))


def wing_icon(c, cx, cy, s):
    w, h = c.w, c.h
    for k in range(3):
        pts = [(cx - s * 0.45, cy + s * (0.3 - k * 0.22)), (cx + s * 0.1, cy + s * (0.05 - k * 0.22)), (cx + s * 0.48, cy - s * (0.4 - 0.0))]
        c.paint(kit.line(w, h, pts, s * 0.2), INK, 0.8)
        c.paint(kit.line(w, h, pts, s * 0.11), (140, 220, 255))


def shield_icon(c, cx, cy, s):
    w, h = c.w, c.h
    m = kit.poly(w, h, [(cx - s * 0.42, cy - s * 0.38), (cx, cy - s * 0.5), (cx + s * 0.42, cy - s * 0.38), (cx + s * 0.36, cy + s * 0.12), (cx, cy + s * 0.5), (cx - s * 0.36, cy + s * 0.12)])
    c.paint(kit.dilate(m, 1), INK, 0.85)
    c.paint(m, kit.vertical(w, h, (170, 230, 255), (40, 120, 200), cy - s / 2, cy + s / 2))


def bullet_icon(c, cx, cy, s):
    w, h = c.w, c.h
    m = kit.union(kit.rrect(w, h, cx - s * 0.17, cy - s * 0.1, cx + s * 0.17, cy + s * 0.45, 1), kit.ellipse(w, h, cx, cy - s * 0.1, s * 0.17, s * 0.38))
    c.paint(kit.dilate(m, 1), INK, 0.85)
    c.paint(m, kit.cylinder(w, h, (255, 200, 80), cx - s * 0.17, cx + s * 0.17))
    c.paint(kit.rrect(w, h, cx - s * 0.17, cy + s * 0.25, cx + s * 0.17, cy + s * 0.45, 1), (200, 120, 40))


def pause_bars(c, cx, cy, s):
    w, h = c.w, c.h
    for dx in (-0.18, 0.18):
        m = kit.rrect(w, h, cx + dx * s - s * 0.1, cy - s * 0.3, cx + dx * s + s * 0.1, cy + s * 0.3, s * 0.04)
        c.paint(kit.dilate(m, 1), INK, 0.8)
        c.paint(m, TEXT)


def round_button(w, h, colour, pressed=False):
    c = Canvas(w, h)
    dy = 2 if pressed else 0
    r = min(w, h) / 2 - 2
    base = kit.darker(colour, 0.15) if pressed else colour
    c.paint(kit.blur(kit.circle(w, h, w / 2, h / 2 + 2, r), 1.5), (0, 0, 0), 0.5)
    c.paint(kit.circle(w, h, w / 2, h / 2 + dy, r), kit.darker(base, 0.5))
    face = kit.circle(w, h, w / 2, h / 2 + dy - 1, r - 2)
    c.paint(face, kit.vertical(w, h, kit.lighter(base, 0.3), kit.darker(base, 0.2), 0, h))
    if not pressed:
        c.add(kit.ellipse(w, h, w / 2, h / 2 - r * 0.45, r * 0.65, r * 0.35), (255, 255, 255), 0.2)
    return c, dy
