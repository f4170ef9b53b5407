"""Player planes (nose up, nine banking frames), enemy planes (nose down, seven banking frames),
the mine, the helicopters, the rotor and the shadows.

A plane is described once in its own unit space (half span 1, nose at y = -1, tail at y = +1) as
parts: wings, tailplanes, fuselage, booms, nacelles. A banking frame narrows the span, darkens and
shortens the lowered wing, lightens the raised one and shifts the fuselage toward the raised side.
"""

import math

import numpy as np

import kit
from kit import Canvas

CANOPY = (120, 215, 250)

# ------------------------------------------------------------------ plane designs
# Points are the right half (x >= 0); each part is mirrored to the left.


def _player_designs():
    d = {}
    d[1] = dict(  # straight-wing propeller fighter
        body=(236, 236, 228),
        accent=(64, 128, 232),
        fuselage=[(0, -0.93), (0.08, -0.88), (0.115, -0.65), (0.12, -0.2), (0.095, 0.5), (0.05, 0.92), (0, 0.95)],
        wings=[[(0.09, -0.34), (0.9, -0.22), (1.0, -0.15), (1.0, -0.03), (0.9, 0.02), (0.09, 0.1)]],
        tails=[[(0.05, 0.64), (0.36, 0.72), (0.38, 0.84), (0.05, 0.88)]],
        canopy=(0, -0.25, 0.06, 0.15),
        prop=(0, -0.97, 0.34),
        tips=0.82,
        stripe=(0.3, 0.42),
    )
    d[2] = dict(  # twin-boom fighter
        body=(232, 236, 232),
        accent=(36, 176, 168),
        fuselage=[(0, -0.78), (0.1, -0.68), (0.13, -0.35), (0.12, 0.12), (0.05, 0.26), (0, 0.28)],
        booms=[(0.36, -0.86, 0.085, 0.9)],
        wings=[[(0.1, -0.3), (0.92, -0.22), (1.0, -0.14), (1.0, -0.04), (0.92, 0.0), (0.1, 0.06)]],
        tails=[[(0.0, 0.72), (0.42, 0.7), (0.44, 0.86), (0.0, 0.86)]],
        canopy=(0, -0.38, 0.07, 0.16),
        props=[(0.36, -0.9, 0.26)],
        tips=0.84,
        stripe=(0.55, 0.65),
    )
    d[3] = dict(  # swept-wing jet
        body=(238, 236, 226),
        accent=(246, 140, 36),
        fuselage=[(0, -1.0), (0.05, -0.9), (0.1, -0.6), (0.125, -0.1), (0.12, 0.6), (0.09, 0.92), (0.06, 0.96), (0, 0.96)],
        wings=[[(0.11, -0.3), (0.35, -0.14), (0.98, 0.34), (0.98, 0.46), (0.86, 0.46), (0.12, 0.2)]],
        tails=[[(0.1, 0.62), (0.44, 0.86), (0.44, 0.94), (0.1, 0.9)]],
        canopy=(0, -0.52, 0.06, 0.16),
        jet=[(0, 0.96, 0.07)],
        tips=0.8,
        stripe=(0.55, 0.66),
    )
    d[4] = dict(  # forward-swept jet with canards
        body=(234, 232, 238),
        accent=(150, 92, 222),
        fuselage=[(0, -1.0), (0.06, -0.86), (0.12, -0.5), (0.14, 0.0), (0.14, 0.62), (0.11, 0.92), (0, 0.94)],
        wings=[[(0.13, 0.46), (0.9, -0.06), (1.0, -0.14), (1.0, 0.0), (0.55, 0.42), (0.14, 0.66)]],
        tails=[[(0.12, -0.58), (0.38, -0.46), (0.38, -0.38), (0.12, -0.4)], [(0.12, 0.74), (0.4, 0.86), (0.4, 0.94), (0.12, 0.92)]],
        canopy=(0, -0.62, 0.06, 0.15),
        jet=[(0.06, 0.93, 0.06)],
        tips=0.78,
        stripe=(0.3, 0.4),
    )
    d[5] = dict(  # delta
        body=(240, 234, 226),
        accent=(222, 58, 48),
        fuselage=[(0, -1.0), (0.06, -0.88), (0.12, -0.5), (0.13, 0.2), (0.12, 0.88), (0, 0.9)],
        wings=[[(0.1, -0.5), (0.96, 0.62), (0.98, 0.76), (0.11, 0.82)]],
        tails=[],
        canopy=(0, -0.58, 0.06, 0.16),
        jet=[(0, 0.9, 0.08)],
        tips=None,
        stripe=(0.35, 0.45),
    )
    d[6] = dict(  # heavy twin-engine
        body=(236, 232, 216),
        accent=(226, 180, 44),
        fuselage=[(0, -0.98), (0.1, -0.9), (0.15, -0.6), (0.15, 0.1), (0.1, 0.7), (0.06, 0.94), (0, 0.96)],
        nacelles=[(0.42, -0.5, 0.1, 0.42)],
        wings=[[(0.14, -0.26), (0.96, -0.16), (1.0, -0.08), (1.0, 0.02), (0.94, 0.06), (0.14, 0.14)]],
        tails=[[(0.06, 0.66), (0.46, 0.72), (0.48, 0.86), (0.06, 0.9)]],
        canopy=(0, -0.7, 0.08, 0.14),
        props=[(0.42, -0.62, 0.28)],
        tips=0.86,
        stripe=(0.22, 0.3),
    )
    return d


def _enemy_designs():
    khaki, olive, sand, grey = (200, 188, 132), (168, 172, 108), (220, 200, 150), (200, 202, 196)
    red, dark = (208, 44, 34), (60, 58, 52)
    d = {}
    d[1] = dict(  # small fighter
        body=khaki,
        accent=red,
        fuselage=[(0, -0.95), (0.09, -0.86), (0.12, -0.5), (0.11, 0.4), (0.05, 0.9), (0, 0.92)],
        wings=[[(0.1, -0.3), (0.96, -0.12), (1.0, -0.02), (0.92, 0.06), (0.1, 0.12)]],
        tails=[[(0.05, 0.62), (0.36, 0.72), (0.36, 0.84), (0.05, 0.86)]],
        canopy=(0, -0.16, 0.07, 0.16),
        prop=(0, -0.97, 0.36),
        roundel=(0.62, -0.09, 0.1),
    )
    d[2] = dict(  # twin-tail fighter
        body=grey,
        accent=red,
        fuselage=[(0, -1.0), (0.08, -0.84), (0.14, -0.45), (0.16, 0.3), (0.16, 0.85), (0, 0.88)],
        wings=[[(0.14, -0.2), (0.9, 0.26), (0.92, 0.42), (0.14, 0.46)]],
        tails=[[(0.12, 0.6), (0.46, 0.82), (0.46, 0.94), (0.12, 0.92)]],
        fins=[(0.2, 0.5, 0.2, 0.86)],
        canopy=(0, -0.55, 0.07, 0.17),
        jet=[(0.08, 0.88, 0.07)],
        roundel=(0.56, 0.24, 0.1),
    )
    d[3] = dict(  # swept jet
        body=olive,
        accent=dark,
        fuselage=[(0, -1.0), (0.1, -0.88), (0.13, -0.4), (0.12, 0.6), (0.08, 0.92), (0, 0.94)],
        wings=[[(0.11, -0.35), (0.98, 0.3), (0.98, 0.44), (0.12, 0.18)]],
        tails=[[(0.08, 0.6), (0.42, 0.86), (0.42, 0.96), (0.08, 0.88)]],
        canopy=(0, -0.58, 0.06, 0.16),
        jet=[(0, 0.94, 0.08)],
        roundel=(0.6, 0.15, 0.1),
        red_nose=True,
    )
    d[4] = dict(  # delta
        body=sand,
        accent=red,
        fuselage=[(0, -1.0), (0.08, -0.85), (0.13, -0.4), (0.13, 0.86), (0, 0.88)],
        wings=[[(0.1, -0.55), (0.98, 0.72), (0.98, 0.84), (0.1, 0.84)]],
        tails=[],
        canopy=(0, -0.55, 0.06, 0.16),
        jet=[(0, 0.88, 0.09)],
        roundel=(0.56, 0.52, 0.1),
    )
    d[5] = dict(  # slow wide transport (mine layer)
        body=(206, 206, 190),
        accent=red,
        fuselage=[(0, -0.9), (0.12, -0.84), (0.18, -0.6), (0.18, 0.5), (0.1, 0.9), (0, 0.92)],
        nacelles=[(0.38, -0.3, 0.07, 0.3), (0.7, -0.24, 0.06, 0.26)],
        wings=[[(0.16, -0.2), (1.0, -0.12), (1.0, 0.02), (0.16, 0.12)]],
        tails=[[(0.08, 0.7), (0.44, 0.74), (0.44, 0.86), (0.08, 0.9)]],
        canopy=(0, -0.76, 0.1, 0.07),
        props=[(0.38, -0.36, 0.18), (0.7, -0.3, 0.16)],
        hatch=True,
        roundel=(0.86, -0.05, 0.08),
    )
    d[6] = dict(  # heavy gunship
        body=(190, 186, 150),
        accent=dark,
        fuselage=[(0, -0.96), (0.12, -0.9), (0.17, -0.6), (0.17, 0.4), (0.1, 0.9), (0, 0.92)],
        nacelles=[(0.44, -0.45, 0.1, 0.4)],
        wings=[[(0.15, -0.22), (1.0, -0.12), (1.0, 0.0), (0.15, 0.16)]],
        tails=[[(0.06, 0.66), (0.5, 0.7), (0.52, 0.86), (0.06, 0.9)]],
        fins=[(0.5, 0.6, 0.5, 0.9)],
        canopy=(0, -0.66, 0.1, 0.12),
        props=[(0.44, -0.56, 0.26)],
        guns=[(0.06, -0.98), (0.3, -0.3)],
        roundel=(0.78, -0.06, 0.09),
    )
    return d


PLAYER_DESIGNS = _player_designs()
ENEMY_DESIGNS = _enemy_designs()


def _transform(design_scale, cx, cy, bank, nose_down):
    sx, sy = design_scale
    span = math.cos(bank * math.radians(45))
    lower_right = bank > 0
    fuse_shift = -6.0 * bank  # toward the raised side

    def t(x, y, part="wing"):
        k = span
        if part == "wing" and abs(x) > 0.15:
            lowered = (x > 0) == lower_right and bank != 0
            if lowered:
                k *= 1 - 0.08 * abs(bank)
        if part == "body":
            k = 1.0
        px = cx + x * sx * k + fuse_shift * (1.0 if part == "body" else 0.35)
        py = cy + (-y if nose_down else y) * sy
        return px, py

    return t


def draw_plane(design, w, h, scale, bank, nose_down=False, outline=True):
    """Draws one banking frame. scale = (x, y) pixels per design unit."""
    c = Canvas(w, h)
    t = _transform(scale, w / 2, h / 2, bank, nose_down)
    body = design["body"]
    accent = design["accent"]
    lower_right = bank > 0
    line_w = max(1.0, scale[0] / 40)

    def side_shade(x_sign):
        if bank == 0:
            return body
        lowered = (x_sign > 0) == lower_right
        return kit.darker(body, 0.25 * abs(bank)) if lowered else kit.lighter(body, 0.18 * abs(bank))

    def half_poly(pts, sign, part="wing"):
        return [t(sign * x, y, part) for x, y in pts]

    def sym_mask(pts, part="body"):
        full = list(pts) + [(-x, y) for x, y in reversed(pts)]
        return kit.poly(w, h, [t(x, y, part) for x, y in full])

    # Wings and tailplanes, each side on its own so each can take its bank shade.
    wing_union = np.zeros((h, w), np.float32)
    for group in (design.get("tails", []), design["wings"]):
        for pts in group:
            for sign in (-1, 1):
                m = kit.poly(w, h, half_poly(pts, sign))
                wing_union = np.maximum(wing_union, m)
                c.paint(m, kit.shaded(m, side_shade(sign), bevel=scale[0] / 22, strength=0.4))
                # An engraved panel line running just inside the edge.
                depth = kit.blur(m, scale[0] / 16)
                seam = np.clip(1 - np.abs(depth - 0.93) / 0.025, 0, 1) * m
                c.paint(seam, kit.darker(side_shade(sign), 0.35), 0.35)
                # Coloured wing tips beyond the design's "tips" span.
                tip = design.get("tips")
                if tip and group is design["wings"] and max(abs(p[0]) for p in pts) > tip:
                    beyond = kit.poly(w, h, [t(sign * 5.0, -2), t(sign * 5.0, 2), t(sign * tip, 2), t(sign * tip, -2)])
                    c.paint(m * beyond, kit.shaded(m, accent, bevel=scale[0] / 22, strength=0.35))
    # Wing stripes.
    stripe = design.get("stripe")
    if stripe:
        for sign in (-1, 1):
            band = kit.poly(w, h, [t(sign * stripe[0], -2), t(sign * stripe[0], 2), t(sign * stripe[1], 2), t(sign * stripe[1], -2)])
            wm = np.zeros((h, w), np.float32)
            for pts in design["wings"]:
                wm = np.maximum(wm, kit.poly(w, h, half_poly(pts, sign)))
            c.paint(wm * band, kit.darker(accent, 0.05), 0.9)
    roundel = design.get("roundel")
    if roundel:
        rx, ry, rr = roundel
        for sign in (-1, 1):
            px, py = t(sign * rx, ry)
            r = rr * scale[0] * math.cos(bank * math.radians(45))
            c.paint(kit.circle(w, h, px, py, r), (245, 240, 230))
            c.paint(kit.circle(w, h, px, py, r * 0.68), accent)
    # Nacelles (engines on the wings) and booms.
    for nx, ny, nr, nl in design.get("nacelles", []):
        for sign in (-1, 1):
            x0, y0 = t(sign * nx, ny - nl / 2)
            x1, y1 = t(sign * nx, ny + nl / 2)
            rxp = nr * scale[0] * math.cos(bank * math.radians(45))
            m = kit.ellipse(w, h, x0, (y0 + y1) / 2, rxp, abs(y1 - y0) / 2)
            c.paint(m, kit.cylinder(w, h, side_shade(sign), x0 - rxp, x0 + rxp))
            c.paint(kit.ellipse(w, h, x0, min(y0, y1) + (rxp * 0.7 if not nose_down else abs(y1 - y0) - rxp * 0.7), rxp * 0.55, rxp * 0.55), accent, 0.9)
    for bx, by0, br, by1 in design.get("booms", []):
        for sign in (-1, 1):
            x0, y0 = t(sign * bx, by0)
            _, y1 = t(sign * bx, by1)
            rxp = br * scale[0] * math.cos(bank * math.radians(45))
            top, bot = min(y0, y1), max(y0, y1)
            m = kit.rrect(w, h, x0 - rxp, top, x0 + rxp, bot, rxp)
            c.paint(m, kit.cylinder(w, h, side_shade(sign), x0 - rxp, x0 + rxp))
            # Nose cone and intake of the boom's engine in the accent colour.
            cone_y = top + rxp * 1.2 if not nose_down else bot - rxp * 1.2
            c.paint(kit.ellipse(w, h, x0, cone_y, rxp * 0.8, rxp * 1.1), accent)
    # Fins seen from above: thin dark-edged strips.
    for fx0, fy0, fx1, fy1 in design.get("fins", []):
        for sign in (-1, 1):
            p0, p1 = t(sign * fx0, fy0, "body"), t(sign * fx1, fy1, "body")
            c.paint(kit.line(w, h, [p0, p1], line_w * 3.2), kit.darker(body, 0.3))
            c.paint(kit.line(w, h, [p0, p1], line_w * 1.4), kit.lighter(body, 0.2))
    # Fuselage, with a soft contact shadow where it meets the wings.
    fm = sym_mask(design["fuselage"])
    c.paint(kit.blur(kit.shift(fm, 1, 2), scale[0] / 25) * wing_union, (0, 0, 0), 0.3)
    xs = [t(x, 0, "body")[0] for x, _ in design["fuselage"]]
    half = max(xs) - w / 2 + 6.0 * bank
    fx0, fx1 = w / 2 - 6.0 * bank - abs(half), w / 2 - 6.0 * bank + abs(half)
    c.paint(fm, kit.cylinder(w, h, body, fx0, fx1, 0.45))
    if bank != 0:
        # The fuselage's side shows as a dark strip on the raised side.
        strip_x = fx0 if bank > 0 else fx1
        strip = fm * np.clip(1 - np.abs(kit.grid(w, h)[0] - strip_x) / (abs(bank) * scale[0] * 0.07 + 0.8), 0, 1)
        c.paint(strip, kit.darker(body, 0.45), 0.8)
    if design.get("red_nose"):
        nose = kit.poly(w, h, [t(-1, -1.1, "body"), t(1, -1.1, "body"), t(1, -0.78, "body"), t(-1, -0.78, "body")])
        c.paint(fm * nose, design["accent"] if design["accent"] != (60, 58, 52) else (208, 44, 34))
    # Accent band behind the cockpit.
    band_y = design["canopy"][1] + design["canopy"][3] + 0.14
    band = kit.poly(w, h, [t(-1, band_y, "body"), t(1, band_y, "body"), t(1, band_y + 0.09, "body"), t(-1, band_y + 0.09, "body")])
    c.paint(fm * band, accent, 0.95)
    if design.get("hatch"):
        hx0, hy0 = t(-0.1, 0.35, "body")
        hx1, hy1 = t(0.1, 0.72, "body")
        c.paint(kit.rrect(w, h, min(hx0, hx1), min(hy0, hy1), max(hx0, hx1), max(hy0, hy1), 2), (70, 66, 58), 0.9)
        c.paint(kit.rrect(w, h, min(hx0, hx1) + 1, min(hy0, hy1) + 1, max(hx0, hx1) - 1, max(hy0, hy1) - 1, 2), (120, 112, 96), 0.9)
    for gx, gy in design.get("guns", []):
        for sign in (-1, 1) if gx else (1,):
            p0 = t(sign * gx, gy, "body")
            p1 = t(sign * gx, gy - 0.16, "body")
            c.paint(kit.line(w, h, [p0, p1], line_w * 2.2), (50, 50, 54))
    # Canopy: glass with a bright glint toward the light.
    cx_, cy_, crx, cry = design["canopy"]
    px, py = t(cx_, cy_, "body")
    crxp, cryp = crx * scale[0], cry * scale[1]
    can = kit.ellipse(w, h, px, py, crxp, cryp)
    c.paint(can, kit.ramp(kit.radial_t(w, h, px - crxp * 0.4, py - cryp * 0.4, max(crxp, cryp) * 2.2), [(0, (230, 250, 255)), (0.45, CANOPY), (1, (30, 80, 130))]))
    c.paint(kit.ellipse(w, h, px - crxp * 0.35, py - cryp * 0.35, crxp * 0.3, cryp * 0.35), (255, 255, 255), 0.8)
    # Engine glow at the tail (jets) and spinning propeller discs.
    for jx, jy, jr in design.get("jet", []):
        for sign in (-1, 1) if jx else (1,):
            gx, gy = t(sign * jx, jy, "body")
            r = jr * scale[0]
            glow = kit.blur(kit.circle(w, h, gx, gy, r * 1.1), r * 0.6)
            c.add(glow, (255, 170, 60), 0.8)
            c.add(kit.circle(w, h, gx, gy, r * 0.55), (255, 240, 200), 0.9)
    props = list(design.get("props", []))
    if design.get("prop"):
        props.append(design["prop"])
    for qx, qy, qr in props:
        for sign in (-1, 1) if qx else (1,):
            gx, gy = t(sign * qx, qy, "body")
            rx = qr * scale[0] * math.cos(bank * math.radians(45))
            c.paint(kit.ellipse(w, h, gx, gy, rx, max(1.5, scale[1] * 0.035)), (40, 40, 44), 0.35)
            c.paint(kit.ellipse(w, h, gx, gy, rx * 0.18, rx * 0.18), (70, 70, 76))
    if outline:
        c.outline(width=max(1, round(scale[0] / 55)), alpha=0.75)
    return c


def player_frame(plane, frame):
    b = (frame - 5) / 4.0  # frames 1..9, middle 5 is level flight
    # Drawn on a canvas just large enough, then centred in the 311 x 221 frame.
    plane_canvas = draw_plane(PLAYER_DESIGNS[plane], 177, 187, (75, 80), b)
    c = Canvas(311, 221)
    c.paste(plane_canvas, (311 - 177) // 2, (221 - 187) // 2)
    return c.image()


def enemy_frame(plane, frame):
    b = (frame - 4) / 3.0  # frames 1..7, middle 4 is level flight
    return draw_plane(ENEMY_DESIGNS[plane], 84, 72, (39, 33), b, nose_down=True).image()


def shadow_of(canvas, radius=2.0, alpha=0.4):
    a = np.clip(kit.blur(canvas.alpha(), radius) * 1.15, 0, 1)
    s = Canvas(canvas.w, canvas.h)
    s.paint(a, (0, 0, 0), alpha)
    return s.image()


def plane_shadow():
    c = draw_plane(ENEMY_DESIGNS[1], 84, 72, (36, 30), 0, nose_down=True, outline=False)
    return shadow_of(c)


# ------------------------------------------------------------------ mine


def mine_frame(frame):
    w = h = 48
    c = Canvas(w, h)
    cx = cy = 24
    rot = frame * math.pi / 12
    spikes = 8
    for i in range(spikes):
        a = rot + i * 2 * math.pi / spikes
        p0 = (cx + math.cos(a) * 11, cy + math.sin(a) * 11)
        p1 = (cx + math.cos(a) * 21, cy + math.sin(a) * 21)
        c.paint(kit.line(w, h, [p0, p1], 3.2), (120, 70, 50))
        c.paint(kit.circle(w, h, p1[0], p1[1], 2.6), (226, 150, 110))
    body = kit.circle(w, h, cx, cy, 13.5)
    c.paint(body, kit.shaded(body, (206, 92, 60), bevel=3, strength=0.6))
    c.paint(kit.ring(w, h, cx, cy, 9, 1.4), (120, 48, 30), 0.8)
    # A blinking light that walks round the belt one step per frame.
    a = (frame - 1) * 2 * math.pi / 6
    lx, ly = cx + math.cos(a) * 9, cy + math.sin(a) * 9
    on = frame % 2 == 1
    c.add(kit.blur(kit.circle(w, h, lx, ly, 4), 2.5), (255, 230, 120), 0.9 if on else 0.35)
    c.paint(kit.circle(w, h, lx, ly, 2.2), (255, 250, 210) if on else (150, 120, 70))
    c.paint(kit.circle(w, h, cx - 4, cy - 5, 3), (255, 220, 200), 0.5)
    c.outline(1, alpha=0.7)
    return c.image()


def mine_shadow():
    c = Canvas(44, 44)
    c.paint(kit.blur(kit.circle(44, 44, 22, 22, 17), 2.5), (0, 0, 0), 0.4)
    return c.image()


# ------------------------------------------------------------------ helicopters


def helicopter_canvas(kind, outline=True):
    w, h = 38, 96
    c = Canvas(w, h)
    body = (196, 190, 128) if kind == 7 else (214, 200, 156)
    accent = (204, 50, 36)
    # Tail boom up, tail rotor at its top.
    boom = kit.poly(w, h, [(17, 48), (21, 48), (20.2, 8), (17.8, 8)])
    c.paint(boom, kit.cylinder(w, h, body, 17, 21))
    c.paint(kit.rrect(w, h, 8, 7, 30, 11, 2), kit.shaded(kit.rrect(w, h, 8, 7, 30, 11, 2), body))
    c.paint(kit.ellipse(w, h, 19, 9, 3, 7.5), (60, 60, 64), 0.5)
    # Stub wings, with rocket pods on the gunship.
    wing = kit.rrect(w, h, 2, 56, 36, 62, 2.5)
    c.paint(wing, kit.shaded(wing, kit.darker(body, 0.12)))
    if kind == 8:
        for x in (4.5, 33.5):
            pod = kit.rrect(w, h, x - 3, 52, x + 3, 70, 3)
            c.paint(pod, kit.cylinder(w, h, (120, 124, 110), x - 3, x + 3))
            c.paint(kit.circle(w, h, x, 69, 1.6), (40, 30, 26))
    else:
        for x in (4.5, 33.5):
            c.paint(kit.line(w, h, [(x, 58), (x, 68)], 2), (60, 60, 64))
    # Teardrop cabin near the bottom, nose down.
    cab = kit.union(kit.ellipse(w, h, 19, 63, 11.5, 20), kit.poly(w, h, [(12, 50), (26, 50), (21, 40), (17, 40)]))
    c.paint(cab, kit.cylinder(w, h, body, 7.5, 30.5, 0.45))
    c.paint(cab * kit.poly(w, h, [(0, 66), (38, 66), (38, 70), (0, 70)]), accent)
    glass = kit.ellipse(w, h, 19, 75, 7.5, 7.5)
    c.paint(glass * cab, kit.ramp(kit.radial_t(w, h, 16, 72, 12), [(0, (220, 245, 255)), (0.5, CANOPY), (1, (30, 70, 110))]))
    c.paint(kit.ellipse(w, h, 16.5, 72.5, 2.2, 2.6), (255, 255, 255), 0.8)
    if outline:
        c.outline(1, alpha=0.75)
    return c


def helicopter(kind):
    return helicopter_canvas(kind).image()


def helicopter_shadow():
    return shadow_of(helicopter_canvas(7, outline=False))


def propeller():
    w = h = 110
    c = Canvas(w, h)
    c.paint(kit.circle(w, h, 55, 55, 53), (30, 30, 34), 0.15)
    c.paint(kit.ring(w, h, 55, 55, 52, 1.5), (230, 230, 230), 0.18)
    for i in range(4):
        a = math.radians(22 + i * 90)
        p1 = (55 + math.cos(a) * 52, 55 + math.sin(a) * 52)
        c.paint(kit.line(w, h, [(55, 55), p1], 3.6), (54, 56, 58))
        tip = (55 + math.cos(a) * 45, 55 + math.sin(a) * 45)
        c.paint(kit.line(w, h, [tip, p1], 3.6), (230, 200, 60))
    c.paint(kit.circle(w, h, 55, 55, 6), kit.shaded(kit.circle(w, h, 55, 55, 6), (150, 150, 156)))
    return c.image()


FRAMES = {}
for _p in range(1, 7):
    for _f in range(1, 10):
        FRAMES["PC_Plane%02d_%04d.png" % (_p, _f)] = (player_frame, _p, _f)
    for _f in range(1, 8):
        FRAMES["NPC_Plane%02d_%04d.png" % (_p, _f)] = (enemy_frame, _p, _f)
for _f in range(1, 7):
    FRAMES["NPC_Plane09_%04d.png" % _f] = (mine_frame, _f)
FRAMES["NPC_Plane07.png"] = (helicopter, 7)
FRAMES["NPC_Plane08.png"] = (helicopter, 8)
FRAMES["Propeller.png"] = (propeller,)
FRAMES["Shadow.png"] = (plane_shadow,)
FRAMES["Shadow_Mine.png"] = (mine_shadow,)
FRAMES["Shadow_H.png"] = (helicopter_shadow,)
