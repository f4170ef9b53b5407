"""Every screen picture: the battle HUD, pop-ups, menus, the level list, the upgrade screen, the
settings and help pages, and the pages of the older screens. Captions are English."""

import math

import numpy as np

import kit
import widgets as wd
from kit import Canvas
from widgets import BLUE, GREEN, GREY, ORANGE, RED

PLANE_NAMES = ["SWIFT", "LANCER", "KESTREL", "TALON", "STORM", "NOVA"]
PLANE_ACCENTS = [(64, 128, 232), (36, 176, 168), (246, 140, 36), (150, 92, 222), (222, 58, 48), (226, 180, 44)]
TITLE = "VORLENK"
SUBTITLE = "AIR COMBAT"


def img(c):
    return c.image()


def page_title(c, s, x, y, size, **kw):
    """The gold heading every page and pop-up carries."""
    kit.text(c, s, x, y, size, stroke=3, stroke_fill=(60, 30, 0), gradient=((255, 250, 210), (250, 180, 40)), **kw)


# ------------------------------------------------------------------ battle HUD


def bg_top():
    w, h = 480, 80
    c = Canvas(w, h)
    m = kit.poly(w, h, [(0, 0), (480, 0), (480, 60), (440, 74), (40, 74), (0, 60)])
    c.paint(kit.blur(kit.shift(m, 0, 3), 2), (0, 0, 0), 0.45)
    c.paint(m, kit.vertical(w, h, (58, 74, 104), (24, 32, 50)), 0.9)
    c.paint(np.clip(kit.dilate(m, 1) - m, 0, 1) + m * (kit.grid(w, h)[1] > 71), wd.RIM, 0.6)
    c.add(kit.rrect(w, h, 4, 2, 476, 16, 6), (255, 255, 255), 0.05)
    # Lives: a small plane where the game prints the count beside it.
    wd.plane_icon(c, 380, 35, 22)
    return img(c)


def pic_pause():
    c, dy = wd.round_button(44, 44, BLUE)
    wd.pause_bars(c, 22, 22 + dy - 1, 24)
    return img(c)


def text_plate(w, h, s, size, fill=(255, 236, 160)):
    c = Canvas(w, h)
    kit.text(c, s, w / 2, h / 2, size, fill=fill, stroke=2, stroke_fill=wd.INK, max_w=w - 2)
    return img(c)


def score_container():
    c = Canvas(86, 26)
    wd.inset_box(c, 1, 1, 85, 25, 8)
    return img(c)


def bg_hp():
    c = Canvas(190, 20)
    wd.inset_box(c, 1, 1, 189, 19, 8)
    return img(c)


def hp_fill():
    w, h = 180, 12
    c = Canvas(w, h)
    m = kit.rrect(w, h, 0, 0, w, h, 5)
    x, _ = kit.grid(w, h)
    col = kit.linear(w, h, (90, 220, 80), (240, 230, 70), 0, 0, w, 0)
    c.paint(m, col * np.clip(1.05 - np.abs(kit.grid(w, h)[1] - 4) / 14, 0.6, 1)[..., None])
    c.add(kit.rrect(w, h, 3, 1.5, w - 3, 4.5, 2), (255, 255, 255), 0.35)
    return img(c)


def bomb_container():
    c = Canvas(72, 28)
    wd.inset_box(c, 1, 1, 71, 27, 9)
    wd.rocket_icon(c, 16, 14, 24)
    return img(c)


def btn_blood():
    c, dy = wd.round_button(72, 72, (196, 60, 70))
    wd.bottle(c, 36, 38 + dy, 40)
    return img(c)


def bg_bomb():
    c, dy = wd.round_button(72, 72, (70, 84, 110))
    return img(c)


def pic_bomb(complete):
    c = Canvas(56, 56)
    if complete:
        c.add(kit.blur(kit.circle(56, 56, 28, 28, 24), 3), (255, 200, 80), 0.9)
        c.paint(kit.circle(56, 56, 28, 28, 25), kit.ramp(kit.radial_t(56, 56, 22, 20, 36), [(0, (255, 250, 200)), (0.6, (255, 170, 40)), (1, (200, 80, 10))]), 0.9)
        wd.bomb_icon(c, 28, 26, 40, glow=True)
        kit.text(c, "READY", 28, 47, 10, fill=(255, 255, 255), stroke=2, stroke_fill=(120, 40, 0), shadow=False)
    else:
        c.paint(kit.circle(56, 56, 28, 28, 25), kit.ramp(kit.radial_t(56, 56, 22, 20, 36), [(0, (120, 150, 190)), (1, (40, 60, 96))]), 0.9)
        wd.bomb_icon(c, 28, 28, 40)
    return img(c)


def buyhp_bg():
    w, h = 420, 200
    c = Canvas(w, h)
    wd.bottle(c, 60, 100, 90)
    kit.text(c, "OUT OF HP BOTTLES", 240, 66, 34, fill=(255, 255, 255), stroke=3, stroke_fill=wd.INK, max_w=300)
    kit.text(c, "5 BOTTLES FOR 3000 $", 240, 128, 28, stroke=3, stroke_fill=(70, 40, 0), max_w=300, gradient=((255, 250, 200), (250, 190, 40)))
    return img(c)


def close_button(pressed):
    c, dy = wd.round_button(40, 40, RED if not pressed else kit.darker(RED, 0.1), pressed)
    wd.cross(c, 20, 20 + dy - 1, 14)
    return img(c)


def more_icon(hi):
    c, dy = wd.round_button(64, 64, (236, 160, 40) if hi else ORANGE, pressed=False)
    if hi:
        c.add(kit.blur(kit.ring(64, 64, 32, 32, 28, 3), 2), (255, 240, 150), 0.8)
    # Three dots for "more": shown at 0.8 without filtering, small letters fall apart.
    for x in (18, 32, 46):
        c.paint(kit.circle(64, 64, x, 32, 7), (90, 40, 0))
        c.paint(kit.circle(64, 64, x, 32, 5), (255, 255, 255))
    return img(c)


# ------------------------------------------------------------------ pop-ups and results


def pop_bg():
    return img(wd.panel(210, 158, 18))


ASSESS = ["GOOD", "GREAT", "SHOT DOWN", "DESTROYED", "POWER UP", "REPAIR", "1UP", "FIRE BALL", "IRON CURTAIN", "SHIELD", "MISSILES", "SUPER GUN", "WINGMEN", "SIDE GUNS"]


def assess(n):
    s = ASSESS[n - 1]
    if n <= 4:
        return wd.caption(160, 40, s, 26, top=(255, 252, 210), bottom=(255, 176, 30), ink=(90, 30, 0))
    return wd.caption(160, 40, s, 24, top=(230, 255, 255), bottom=(70, 200, 255), ink=(10, 40, 80))


def score_star(lit):
    c = Canvas(48, 48)
    wd.star(c, 24, 25, 21, lit)
    return img(c)


def select_tick():
    c = Canvas(46, 46)
    wd.check(c, 23, 23, 30)
    return img(c)


def track(w, h, fill=None):
    c = Canvas(w, h)
    if fill is None:
        wd.inset_box(c, 1, 2, w - 1, h - 2, (h - 4) / 2)
    else:
        m = kit.rrect(w, h, 3, 5, w - 3, h - 5, (h - 10) / 2)
        c.paint(m, kit.linear(w, h, kit.darker(fill, 0.15), kit.lighter(fill, 0.25), 0, 0, w, 0))
        c.add(kit.rrect(w, h, 6, 6, w - 6, h / 2 - 1, 2), (255, 255, 255), 0.3)
    return img(c)


def thumb():
    c, dy = wd.round_button(32, 32, (220, 226, 236))
    c.paint(kit.circle(32, 32, 16, 15, 5), (120, 140, 170))
    return img(c)


def property_bar(fill):
    w, h = 250, 24
    c = Canvas(w, h)
    if fill:
        m = kit.rrect(w, h, 2, 4, w - 2, h - 4, 7)
        c.paint(m, kit.linear(w, h, (70, 200, 80), (250, 220, 60), 0, 0, w, 0))
        c.add(kit.rrect(w, h, 5, 5, w - 5, 11, 3), (255, 255, 255), 0.3)
    else:
        wd.inset_box(c, 1, 2, w - 1, h - 2, 9)
    return img(c)


def att_progress():
    w, h = 200, 14
    c = Canvas(w, h)
    # Stretched by a plain scale, so no end caps: a flat bar with a gloss line.
    c.paint(np.ones((h, w), np.float32), kit.vertical(w, h, (150, 240, 110), (40, 150, 50)))
    c.add(kit.rrect(w, h, 0, 2, w, 5, 0), (255, 255, 255), 0.3)
    c.paint(kit.rrect(w, h, 0, h - 1, w, h, 0), (20, 70, 20), 0.8)
    return img(c)


# ------------------------------------------------------------------ menus


def star_bg_bar(w, currency):
    c = Canvas(w, 40)
    m = kit.rrect(w, 40, 2, 4, w - 2, 36, 16)
    c.paint(kit.blur(kit.shift(m, 0, 2), 1.5), (0, 0, 0), 0.5)
    c.paint(m, kit.vertical(w, 40, (40, 52, 76), (16, 22, 36)), 0.92)
    c.paint(np.clip(kit.dilate(m, 1) - m, 0, 1), wd.RIM, 0.7)
    if currency == "gold":
        wd.coin(c, 20, 20, 14)
    else:
        wd.dollar(c, 20, 20, 13)
    return img(c)


def currency_icon(w, currency):
    c = Canvas(w, w)
    if currency == "gold":
        wd.coin(c, w / 2, w / 2, w / 2 - 1.5)
    else:
        wd.dollar(c, w / 2, w / 2, w / 2 - 1.5)
    return img(c)


def arrow_button(w, h, direction, pressed, colour=BLUE):
    c = Canvas(w, h)
    dy = wd.plate(c, 1, 1, w - 1, h - 1, colour, pressed, radius=min(w, h) * 0.35)
    wd.chevron(c, w / 2, h / 2 + dy - 1, min(w, h) * 0.55, direction)
    return img(c)


def attribute_icon(kind):
    c = Canvas(24, 24)
    {"speed": wd.wing_icon, "armor": wd.shield_icon, "attack": wd.bullet_icon, "bonus": lambda c, x, y, s: wd.star(c, x, y, s * 0.5)}[kind](c, 12, 12, 20)
    return img(c)


def plane_name(n):
    return wd.caption(110, 32, PLANE_NAMES[n - 1], 22, top=(255, 255, 255), bottom=kit.lighter(PLANE_ACCENTS[n - 1], 0.3), ink=wd.INK)


def info_bar():
    w, h = 480, 110
    c = Canvas(w, h)
    m = kit.poly(w, h, [(0, 10), (60, 0), (420, 0), (480, 10), (480, 110), (0, 110)])
    c.paint(m, kit.vertical(w, h, (50, 64, 92), (18, 24, 38)), 0.88)
    c.paint(np.clip(kit.dilate(m, 1) - m, 0, 1) * (kit.grid(w, h)[1] < 14), wd.RIM, 0.8)
    c.add(kit.poly(w, h, [(60, 2), (420, 2), (470, 12), (10, 12)]), (255, 255, 255), 0.06)
    return img(c)


def gear_button(pressed):
    c, dy = wd.round_button(64, 64, GREY, pressed)
    wd.gear(c, 32, 32 + dy - 1, 20)
    return img(c)


def plus_button(currency, pressed):
    w, h = 130, 52

    # The screen writes the price centred 7 points right of the middle (up to four digits), so
    # the plus and the currency keep to the left quarter.
    def icon(c, dy):
        kit.text(c, "+", 15, h / 2 - 3 + dy, 26, stroke=2, stroke_fill=(90, 40, 0), shadow=False)
        if currency == "gold":
            wd.coin(c, 35, h / 2 - 1 + dy, 10)
        else:
            wd.dollar(c, 35, h / 2 - 1 + dy, 10)

    return wd.button(w, h, None, ORANGE, pressed, icon=icon)


def upg_page_bg():
    w, h = 440, 560
    c = wd.panel(w, h, 20)
    page_title(c, "UPGRADE", w / 2, 40, 34, max_w=300)
    c.paint(kit.rrect(w, h, 30, 66, w - 30, 68, 1), wd.RIM, 0.5)
    for i, s in enumerate(["SPEED", "ARMOR", "ATTACK", "BONUS"]):
        y = 206 + i * 80
        kit.text(c, s, 40, y, 20, anchor="lm", fill=(220, 235, 255), stroke=2, stroke_fill=wd.INK)
        # Behind the name and the level bar that the screen puts 28 points below it.
        c.paint(kit.rrect(w, h, 30, y - 16, w - 30, y + 50, 10), (255, 255, 255), 0.04)
    return img(c)


def buy_pop_bg():
    w, h = 360, 260
    c = wd.panel(w, h, 20)
    page_title(c, "UNLOCK PLANE?", w / 2, 46, 30, max_w=320)
    return img(c)


def back_round(pressed):
    c, dy = wd.round_button(48, 48, GREY, pressed)
    wd.chevron(c, 24, 24 + dy - 1, 20, "left")
    return img(c)


def challenge_tip():
    w, h = 340, 110
    c = Canvas(w, h)
    kit.text(c, "ENDLESS MODE", w / 2, 22, 28, stroke=3, stroke_fill=(60, 30, 0), max_w=320, gradient=((255, 250, 210), (250, 170, 40)))
    kit.text(c, "Max all four stats (20) first", w / 2, 62, 18, fill=(230, 240, 255), stroke=2, stroke_fill=wd.INK, max_w=330, path=kit.FONT_CONDENSED)
    kit.text(c, "\u2014 or take the challenge now!", w / 2, 88, 18, fill=(230, 240, 255), stroke=2, stroke_fill=wd.INK, max_w=330, path=kit.FONT_CONDENSED)
    return img(c)


def prestart(title, price, icon):
    w, h = 380, 72
    c = Canvas(w, h)
    wd.plate(c, 1, 1, w - 1, h - 1, (64, 92, 140), radius=16)
    c.paint(kit.circle(w, h, 38, 35, 26), (20, 28, 44), 0.7)
    icon(c, 38, 35)
    kit.text(c, title, 80, 25, 22, anchor="lm", stroke=2, stroke_fill=wd.INK, max_w=280)
    wd.dollar(c, 94, 50, 9)
    kit.text(c, price, 110, 50, 18, anchor="lm", fill=(255, 230, 120), stroke=2, stroke_fill=wd.INK)
    return img(c)


def wingmen_icon(c, x, y):
    wd.plane_icon(c, x, y - 4, 22)
    wd.plane_icon(c, x - 14, y + 10, 14)
    wd.plane_icon(c, x + 14, y + 10, 14)


def invincible_icon(c, x, y):
    c.add(kit.blur(kit.circle(c.w, c.h, x, y, 18), 4), (255, 200, 60), 0.9)
    wd.plane_icon(c, x, y, 28, colour=(255, 226, 140))


def check_badge():
    c = Canvas(40, 40)
    c.paint(kit.circle(40, 40, 20, 21, 18), (0, 0, 0), 0.4)
    c.paint(kit.circle(40, 40, 20, 20, 17), kit.vertical(40, 40, (110, 220, 90), (40, 140, 40)))
    c.paint(kit.ring(40, 40, 20, 20, 17, 2), (255, 255, 255), 0.9)
    wd.check(c, 20, 21, 22, (255, 255, 255))
    return img(c)


def next_plate(hi):
    w, h = 240, 56
    c = Canvas(w, h)
    col = (80, 150, 230) if hi else BLUE
    dy = wd.plate(c, 1, 1, w - 1, h - 1, col, pressed=hi)
    wd.chevron(c, w - 24, h / 2 - 1 + dy, 22, "right")
    return img(c)


def rings():
    w = h = 64
    c = Canvas(w, h)
    x, y = kit.grid(w, h)
    ang = (np.arctan2(y - 32, x - 32) + math.pi) / (2 * math.pi)
    ring = kit.ring(w, h, 32, 32, 24, 6)
    c.add(ring * ang, (120, 210, 255), 1.0)
    c.add(kit.blur(kit.circle(w, h, 8, 32, 4), 2), (255, 255, 255), 0.8)
    return img(c)


# ------------------------------------------------------------------ pages


def check_box(c, x, y, s=46):
    """An empty check box centred at (x, y): the switch draws only its tick over it."""
    wd.inset_box(c, x - s / 2 + 3, y - s / 2 + 3, x + s / 2 - 3, y + s / 2 - 3, 7, fill=(10, 14, 24), alpha=0.9)


def labelled_boxes(c, rows, label_dx, anchor, size=20, **kw):
    """Check boxes at ((x, y), label) rows, each label set label_dx beside its box."""
    for (bx, by), label in rows:
        check_box(c, bx, by)
        kit.text(c, label, bx + label_dx, by, size, anchor=anchor, fill=(225, 236, 255), stroke=2, stroke_fill=wd.INK, **kw)


def settings_page():
    w, h = 440, 600
    c = wd.panel(w, h, 22)
    # The switch boxes sit where the game puts its switches; the title fits above the first.
    page_title(c, "SETTINGS", w / 2, 22, 27)
    labelled_boxes(c, (((141, 66), "MUTE MUSIC"), ((142, 165), "MUTE SOUND")), 34, "lm")
    page_title(c, "CONTROL", w / 2, 300, 26)
    c.paint(kit.rrect(w, h, 40, 318, w - 40, 320, 1), wd.RIM, 0.4)
    labelled_boxes(c, (((180, 355), "TOUCH"), ((365, 355), "TILT")), -30, "rm")
    return img(c)


HELP = [
    ("HOW TO FLY", ["Drag anywhere: your plane follows, flying", "a little ahead of your finger. Or tilt the", "device, if tilt is chosen in the settings."]),
    ("WEAPONS", ["Your guns fire by themselves. Pick up P to", "power them up. Press the bomb button when", "its gauge is full to clear the sky."]),
    ("PICK-UPS", ["F fire ball   I iron curtain   S shield", "M missiles   G super gun   W wingmen", "\u21d4 side guns   + repair   1UP extra life", "They work at once, or are kept to use with", "a double tap, as set in the options."]),
    ("HP BOTTLES", ["The bottle button gives +20 HP.", "Out of bottles? Five cost 3000 $."]),
    ("BOSSES", ["After two minutes the boss arrives.", "Aim for its glowing, armoured parts."]),
    ("ENDLESS MODE", ["Open it by raising all four stats of", "your plane to the top."]),
]


def help_page(w, h):
    c = wd.panel(w, h, 22)
    page_title(c, "HELP", w / 2, 36, 34)
    y = 76
    size = 15 if h >= 700 else 13
    for head, lines in HELP:
        kit.text(c, head, 30, y, size + 4, anchor="lm", fill=(255, 214, 110), stroke=2, stroke_fill=wd.INK)
        y = kit.text_block(c, lines, 34, y + 14, size, gap=1.35)
        y += 16 if h >= 700 else 8
    return img(c)


def high_score_page():
    # The older main menu writes its scores at x = 335 of this page (seven digits, 105 points
    # wide, from their left end) in rows from y = 455 (the total) and 330 down to 8 (levels 1 to
    # 8), counted from the page's bottom.
    w, h = 470, 660
    c = wd.panel(w, h, 22)
    page_title(c, "HIGH SCORES", w / 2, 44, 34)
    rows = [("TOTAL", h - 455)] + [("LEVEL %d" % (i + 1), h - (330 - 46 * i)) for i in range(8)]
    for label, y in rows:
        c.paint(kit.rrect(w, h, 24, y - 17, w - 16, y + 17, 8), (255, 255, 255), 0.05)
        kit.text(c, label, 322, y, 22, anchor="rm", fill=(225, 236, 255) if label != "TOTAL" else (255, 220, 110), stroke=2, stroke_fill=wd.INK)
    return img(c)


def old_options_page():
    w, h = 440, 640
    c = wd.panel(w, h, 22)
    page_title(c, "OPTIONS", w / 2, 40, 32)
    labelled_boxes(c, (((136, 88), "MUTE MUSIC"), ((136, 186), "MUTE SOUND")), 34, "lm")
    kit.text(c, "DIFFICULTY", w / 2, 326, 22, fill=(255, 220, 110), stroke=2, stroke_fill=wd.INK)
    boxes = (((176, 495), "TOUCH"), ((176, 544), "TILT"), ((372, 495), "AUTO USE"), ((372, 544), "DOUBLE TAP"))
    labelled_boxes(c, boxes, -30, "rm", size=17, max_w=125)
    return img(c)


def config_page():
    # The older mission set-up stands this page with its top edge at y = 720 (design points from
    # the bottom) and lays its figures and rows over it: the two totals at 587.2 and 548.8, the
    # four attribute bars at 392, 312, 232 and 152.
    w, h, top = 440, 610, 720
    c = wd.panel(w, h, 22)
    page_title(c, "FIGHTER SET-UP", w / 2, 40, 30)
    for s, y in (("TOTAL", 587.2), ("FREE", 548.8)):
        iy = top - y
        c.paint(kit.rrect(w, h, 30, iy - 17, w - 30, iy + 17, 8), (255, 255, 255), 0.04)
        kit.text(c, s, 40, iy, 22, anchor="lm", fill=(255, 220, 110), stroke=2, stroke_fill=wd.INK)
    for s, y in zip(["SPEED", "ARMOR", "ATTACK", "BONUS"], (392, 312, 232, 152)):
        iy = top - y
        c.paint(kit.rrect(w, h, 30, iy - 52, w - 30, iy + 26, 8), (255, 255, 255), 0.04)
        kit.text(c, s, 40, iy - 34, 20, anchor="lm", fill=(225, 236, 255), stroke=2, stroke_fill=wd.INK)
    return img(c)


def mission_card(n):
    w = h = 280
    c = wd.panel(w, h, 18)
    # A small map: terrain blotches, a dotted route and the target.
    r = kit.rng("mission%d" % n)
    mx0, my0, mx1, my1 = 20, 60, 260, 262
    mp = kit.rrect(w, h, mx0, my0, mx1, my1, 10)
    noise = kit.value_noise(w, h, 40, kit.seed_of("missionmap%d" % n), octaves=3)
    base = kit.ramp(noise, [(0, (40, 80, 120)), (0.45, (60, 110, 150)), (0.5, (120, 150, 90)), (1, (170, 160, 110))])
    c.paint(mp, base, 0.9)
    c.paint(mp * np.clip(np.abs(noise - 0.47) < 0.01, 0, 1), (230, 230, 200), 0.5)
    pts = [(r.uniform(40, 90), 245)]
    for _ in range(4):
        pts.append((r.uniform(40, 240), pts[-1][1] - r.uniform(30, 45)))
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        for t in np.linspace(0, 1, 7)[:-1]:
            c.paint(kit.circle(w, h, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 2.2), (255, 255, 255), 0.9)
    tx, ty = pts[-1]
    c.paint(kit.ring(w, h, tx, ty, 12, 3), (230, 50, 40))
    c.paint(kit.ring(w, h, tx, ty, 5, 2.5), (230, 50, 40))
    wd.plane_icon(c, pts[0][0], pts[0][1], 22)
    c.paint(np.clip(kit.dilate(mp, 1) - mp, 0, 1), wd.RIM, 0.6)
    page_title(c, "MISSION %d" % n, w / 2, 32, 30)
    return img(c)


def plane_plate(n):
    # Low enough that the older plane choice's column of six (1.1 plates apart, the first at 640)
    # ends above its back button.
    w, h = 400, 88
    c = Canvas(w, h)
    wd.plate(c, 1, 1, w - 1, h - 1, (56, 80, 124), radius=18)
    c.paint(kit.circle(w, h, 75, h / 2, 36), (14, 20, 34), 0.6)
    c.paint(kit.ring(w, h, 75, h / 2, 36, 2), PLANE_ACCENTS[n - 1], 0.9)
    kit.text(c, PLANE_NAMES[n - 1], 150, h / 2 - 10, 30, anchor="lm", stroke=3, stroke_fill=wd.INK, gradient=((255, 255, 255), kit.lighter(PLANE_ACCENTS[n - 1], 0.35)))
    kit.text(c, "FIGHTER %d" % n, 152, h / 2 + 19, 15, anchor="lm", fill=(190, 206, 230), stroke=2, stroke_fill=wd.INK)
    return img(c)


def title(w, h):
    c = Canvas(w, h)
    c.add(kit.blur(kit.rrect(w, h, 30, 20, w - 30, h - 36, 20), 12), (255, 170, 50), 0.35)
    kit.text(c, TITLE, w / 2, h * 0.4, int(h * 0.5), stroke=4, stroke_fill=(40, 20, 0), max_w=w - 20, gradient=((255, 252, 220), (240, 150, 30)))
    kit.text(c, SUBTITLE, w / 2, h * 0.83, int(h * 0.18), fill=(220, 240, 255), stroke=3, stroke_fill=wd.INK, max_w=w - 40)
    return img(c)


def lock():
    c = Canvas(34, 44)
    wd.padlock(c, 17, 24, 36)
    return img(c)


def level_plate():
    c = Canvas(360, 72)
    wd.plate(c, 2, 2, 358, 70, (58, 96, 160), radius=18)
    return img(c)


def level_text(n):
    return wd.caption(220, 40, "LEVEL %d" % n, 28, top=(255, 255, 255), bottom=(200, 226, 255), ink=wd.INK)


def old_level_button(n):
    return wd.button(300, 40, "LEVEL %d" % n, BLUE, size=20)


def word(w, h, s, size, colour=(255, 255, 255)):
    c = Canvas(w, h)
    kit.text(c, s, w / 2, h / 2, size, fill=colour, stroke=3, stroke_fill=wd.INK, max_w=w - 6)
    return img(c)


def btn(w, h, s, colour, pressed=False, size=None):
    return wd.button(w, h, s, colour, pressed, size)


FRAMES = {
    "PopBg.png": (pop_bg,),
    "CN_BackMain.png": (btn, 170, 52, "MAIN MENU", BLUE),
    "CN_Continue.png": (btn, 170, 52, "CONTINUE", GREEN),
    "HP.png": (hp_fill,),
    "win.png": (wd.caption, 300, 56, "MISSION COMPLETE", 40),
    "lose.png": (wd.caption, 300, 56, "MISSION FAILED", 40, (255, 220, 210), (220, 60, 40), 3, (50, 0, 0)),
    "alive.png": (wd.caption, 180, 44, "CONTINUE?", 30),
    "ScoreStar.png": (score_star, True),
    "CN_Yes.png": (btn, 110, 44, "YES", GREEN),
    "CN_No.png": (btn, 110, 44, "NO", GREY),
    "Select.png": (select_tick,),
    "Volume_BG.png": (track, 300, 20),
    "Volume_bar.png": (track, 300, 20, (70, 180, 255)),
    "Volume_Thumb.png": (thumb,),
    "Property_BG.png": (property_bar, False),
    "Property_Top.png": (property_bar, True),
    "CN_Title.png": (title, 400, 120),
    "CN_NewGame.png": (btn, 220, 64, "NEW GAME", GREEN),
    "CN_HighScores.png": (btn, 220, 64, "HIGH SCORES", BLUE),
    "CN_Options.png": (btn, 220, 64, "OPTIONS", BLUE),
    "CN_Helps.png": (btn, 220, 64, "HELP", BLUE),
    "CN_Exit.png": (btn, 220, 64, "EXIT", GREY),
    "LeftArrow.png": (arrow_button, 48, 64, "left", False),
    "RightArrow.png": (arrow_button, 48, 64, "right", False),
    "CN_TouchBack.png": (btn, 160, 52, "BACK", GREY),
    "CN_GameMute.png": (btn, 160, 52, "RATE", ORANGE),
    "CN_MoreGame.png": (btn, 160, 52, "MORE GAMES", ORANGE),
    "CN_HighScore.png": (high_score_page,),
    "CN_Help.png": (help_page, 440, 640),
    "CN_Option.png": (old_options_page,),
    "Difficulty_bar.png": (track, 300, 20, (250, 150, 40)),
    "CN_Back.png": (btn, 140, 52, "BACK", GREY),
    "CN_StartGame.png": (btn, 160, 52, "START", GREEN),
    "CN_AdjustFighter.png": (btn, 160, 52, "FIGHTER", BLUE),
    "CN_Save.png": (btn, 160, 52, "SAVE", GREEN),
    "CN_ConfigBG.png": (config_page,),
    "Reduce.png": (btn, 40, 40, "\u2212", GREY, False, 26),
    "Add.png": (btn, 40, 40, "+", GREEN, False, 26),
    # level selection
    "levelBtn_bg.png": (level_plate,),
    "Lock.png": (lock,),
    "back_Normal.png": (btn, 140, 52, "BACK", GREY),
    "back_Pressed.png": (btn, 140, 52, "BACK", GREY, True),
    # main menu
    "gold_bgBar.png": (star_bg_bar, 180, "gold"),
    "usd_bgBar.png": (star_bg_bar, 160, "usd"),
    "leftArrow_Normal.png": (arrow_button, 56, 84, "left", False),
    "leftArrow_Pressed.png": (arrow_button, 56, 84, "left", True),
    "rightArrow_Normal.png": (arrow_button, 56, 84, "right", False),
    "rightArrow_Pressed.png": (arrow_button, 56, 84, "right", True),
    "mainView_attProgress.png": (att_progress,),
    "buyType_gold.png": (currency_icon, 32, "gold"),
    "buyType_usd.png": (currency_icon, 32, "usd"),
    "upgrade_Normal.png": (btn, 180, 60, "UPGRADE", ORANGE),
    "upgrade_Pressed.png": (btn, 180, 60, "UPGRADE", ORANGE, True),
    "purchase_Normal.png": (btn, 180, 60, "UNLOCK", ORANGE),
    "purchase_Pressed.png": (btn, 180, 60, "UNLOCK", ORANGE, True),
    "exit.png": (word, 240, 40, "QUIT GAME?", 28),
    "infoBar.png": (info_bar,),
    "set_Normal.png": (gear_button, False),
    "set_Pressed.png": (gear_button, True),
    "endlessMode_Normal.png": (btn, 200, 72, "ENDLESS", RED),
    "endlessMode_Pressed.png": (btn, 200, 72, "ENDLESS", RED, True),
    "taskMode_Normal.png": (btn, 200, 72, "MISSIONS", GREEN),
    "taskMode_Pressed.png": (btn, 200, 72, "MISSIONS", GREEN, True),
    "upgPage_confirmBtn.png": (btn, 160, 56, "OK", GREEN),
    "help_Normal.png": (btn, 160, 56, "HELP", BLUE),
    "confirmBtn.png": (btn, 160, 56, "OK", GREEN),
    "upgPage_BG.png": (upg_page_bg,),
    "upgPage_usdPlusBtnNormal.png": (plus_button, "usd", False),
    "upgPage_usdPlusBtnPressed.png": (plus_button, "usd", True),
    "upgPage_goldPlusBtnNormal.png": (plus_button, "gold", False),
    "upgPage_goldPlusBtnPressed.png": (plus_button, "gold", True),
    "buyPOP_bg.png": (buy_pop_bg,),
    "buyPOP_backBtn_Normal.png": (back_round, False),
    "buyPOP_backBtn_Pressed.png": (back_round, True),
    "buyPOP_confirmBtn_Normal.png": (btn, 160, 56, "BUY", ORANGE),
    "buyPOP_confirmBtn_Pressed.png": (btn, 160, 56, "BUY", ORANGE, True),
}
for _n in range(1, 15):
    FRAMES["CN_Assess%02d.png" % _n] = (assess, _n)
for _n in range(1, 16):
    FRAMES["CN_Level%02d.png" % _n] = (old_level_button, _n)
    FRAMES["levelText_%02d.png" % _n] = (level_text, _n)
for _n in range(1, 17):
    FRAMES["CN_Mission%02d.png" % _n] = (mission_card, _n)
for _n in range(1, 7):
    FRAMES["CN_Plane%02d.png" % _n] = (plane_plate, _n)
    FRAMES["plane_%d.png" % _n] = (plane_name, _n)
for _k in ("speed", "armor", "attack", "bonus"):
    FRAMES["mainView_%s.png" % _k] = (attribute_icon, _k)

IMAGES = {
    "UI/top/bg_top.png": (bg_top,),
    "UI/top/pic_pause.png": (pic_pause,),
    "UI/top/pic_text_score.png": (text_plate, 56, 18, "SCORE", 14),
    "UI/top/pic_score_container.png": (score_container,),
    "UI/top/pic_text_hp.png": (text_plate, 32, 18, "HP", 15),
    "UI/top/bg_hp.png": (bg_hp,),
    "UI/top/pic_bomb_container.png": (bomb_container,),
    "UI/btn_blood.png": (btn_blood,),
    "UI/bg_bomb.png": (bg_bomb,),
    "UI/pic_bomb.png": (pic_bomb, False),
    "UI/pic_bomb_complete.png": (pic_bomb, True),
    "UI/buyhp_bg.png": (buyhp_bg,),
    "UI/btn_confirm_normal.png": (btn, 140, 48, "OK", GREEN),
    "UI/btn_confirm_pressed.png": (btn, 140, 48, "OK", GREEN, True),
    "UI/close_normal.png": (close_button, False),
    "UI/close_pressed.png": (close_button, True),
    "UI/moreicon.png": (more_icon, False),
    "UI/moreiconhi.png": (more_icon, True),
    "UI/CN_Option.png": (settings_page,),
    "UI/CN_Help.png": (help_page, 440, 720),
    "mainView/challengetip.png": (challenge_tip,),
    "mainView/btn_challenge.png": (btn, 220, 60, "CHALLENGE", RED),
    "UI/prestart/btn_bomb_normal.png": (prestart, "FAST BOMB CHARGE", "3000 $", lambda c, x, y: wd.bomb_icon(c, x, y, 40)),
    "UI/prestart/btn_blood_normal.png": (prestart, "+5 HP BOTTLES", "3000 $", lambda c, x, y: wd.bottle(c, x, y, 38)),
    "UI/prestart/btn_wingman_normal.png": (prestart, "WINGMEN", "3000 $", wingmen_icon),
    "UI/prestart/btn_invincible_normal.png": (prestart, "INVINCIBLE", "4000 $", invincible_icon),
    "UI/prestart/btn_set.png": (check_badge,),
    "UI/prestart/btn_star_play.png": (btn, 200, 56, "START", GREEN),
    "UI/pic_gold.png": (currency_icon, 24, "gold"),
    "UI/pic_dollar.png": (currency_icon, 24, "usd"),
    "UI/lastlevelwin.png": (wd.caption, 300, 56, "ALL MISSIONS COMPLETE!", 36),
    "UI/ScoreStarFail.png": (score_star, False),
    "UI/statistics/pic_defen.png": (word, 120, 30, "SCORE", 22, (255, 226, 130)),
    "UI/statistics/pic_highest_score.png": (word, 120, 30, "BEST", 22, (255, 226, 130)),
    "UI/statistics/pic_jiangli.png": (word, 120, 30, "REWARD", 22, (255, 226, 130)),
    "UI/statistics/btn_restart_normal.png": (btn, 150, 50, "RESTART", BLUE),
    "UI/statistics/btn_restart_pressed.png": (btn, 150, 50, "RESTART", BLUE, True),
    "UI/statistics/btn_upgrade_normal.png": (btn, 150, 50, "UPGRADE", ORANGE),
    "UI/statistics/btn_upgrade_pressed.png": (btn, 150, 50, "UPGRADE", ORANGE, True),
    "UI/btn_bg.png": (next_plate, False),
    "UI/btn_bg_hi.png": (next_plate, True),
    "waterfall_rings.png": (rings,),
}
