"""Every asset the game names: sheets with their frames, single images, fonts and sounds, with the
pixel size each picture must have (1 pixel = 1 design point). The generator draws exactly this
set, and the asset check in tests/assets verifies the generated tree against it.

Sizes are the sizes the game's layout and hit boxes are built around; frames of one animation
share one size, and every damaged boss part matches its intact picture.
"""


def series(fmt, numbers, size):
    return [(fmt % n, size) for n in numbers]


def _army():
    hull = (98, 176)
    frames = []
    turrets = {1: (36, 40), 2: (44, 56), 3: (32, 44), 4: (32, 44), 5: (40, 68), 6: (40, 68), 7: (56, 56), 8: (56, 56)}
    for unit in range(1, 9):
        indexes = [1, 3, 4]
        if unit in (1, 2):
            indexes = [1, 2, 3, 4, 5]
        if unit in (3, 4):
            indexes = [1, 3, 4] + list(range(10, 17))
        for i in indexes:
            frames.append(("NPC_Tank%02d_%02d.png" % (unit, i), turrets[unit] if i == 3 else hull))
    return frames


def _bullets():
    f = []
    f += [("Bullet_01_01.png", (10, 26)), ("Bullet_02_01.png", (14, 30))]
    f += [("Bullet_03_01.png", (14, 14)), ("Bullet_04_01.png", (16, 16))]
    f += series("Bullet_05_%02d.png", range(1, 5), (32, 32))
    f += series("Bullet_06_%02d.png", range(1, 5), (12, 32))
    f += [("Bullet_06_EX.png", (12, 32))]
    f += series("Bullet_07_%02d.png", range(1, 5), (12, 36))
    f += series("Bullet_08_%02d.png", range(1, 5), (10, 48))
    f += series("Bullet_09_%02d.png", range(1, 5), (24, 24))
    f += [("Bullet_10_01.png", (16, 16)), ("Bullet_11_01.png", (16, 16)), ("Bullet_12_01.png", (16, 16))]
    f += [("Bullet_13_01.png", (28, 16)), ("Bullet_14_01.png", (28, 16))]
    return f


def _effects():
    f = []
    f += series("Explode01_%02d.png", range(1, 11), (96, 96))
    f += series("Explode02_%02d.png", range(1, 11), (128, 128))
    f += series("Explode03_%02d.png", range(1, 11), (128, 128))
    f += series("Flash01_%02d.png", range(1, 5), (32, 40))
    f += [("Bomb_01_01.png", (48, 96)), ("Halo01_01.png", (128, 128)), ("ShieldTaken_01.png", (128, 128))]
    return f


def _enemies():
    f = []
    for p in range(1, 7):
        f += series("NPC_Plane%02d_%%04d.png" % p, range(1, 8), (84, 72))
    f += series("NPC_Plane09_%04d.png", range(1, 7), (48, 48))
    f += [("NPC_Plane07.png", (38, 96)), ("NPC_Plane08.png", (38, 96)), ("Propeller.png", (110, 110))]
    f += [("Shadow.png", (84, 72)), ("Shadow_Mine.png", (44, 44)), ("Shadow_H.png", (38, 96))]
    return f


ITEM_KINDS = [
    "FireDefault",
    "FireBall",
    "IronCurtain",
    "ShieldTaken",
    "TrackRocket",
    "SuperGun",
    "WingMan",
    "SideBullet",
    "HP",
    "Life",
]


def _items():
    f = []
    for k in ITEM_KINDS:
        f += series("Item_%s_%%02d.png" % k, range(3, 7), (48, 48))
    return f


def _level():
    f = [("Airport.png", (300, 420))]
    f += [("Boss02_Base.png", (70, 253)), ("Boss02_Propeller.png", (90, 90))]
    for n in ("Boss02_WL02_01", "Boss02_WR02_01", "Boss02_WL02_02", "Boss02_WR02_02", "Boss02_WL01_01", "Boss02_WR01_01"):
        f.append((n + ".png", (96, 60)))

    def parts(boss, sizes):
        out = []
        for part, size in sizes:
            out += [("%s_%s_01.png" % (boss, part), size), ("%s_%s_02.png" % (boss, part), size)]
        return out

    f += [("Boss03_Base.png", (525, 429))]
    f += parts("Boss03", [("Body01", (180, 150)), ("Body02", (150, 170)), ("Body03", (150, 170)), ("Body04", (170, 100))])
    f += [("Boss04_Base.png", (4, 4))]
    f += parts("Boss04", [("Body01", (240, 170)), ("Body02", (170, 110)), ("Body03", (64, 80))])
    f += [("Boss05_Base.png", (400, 283))]
    f += parts("Boss05", [("Body01", (170, 170)), ("Body02", (150, 150)), ("Body03", (150, 150)), ("Body04", (150, 54))])
    f += [("Boss05_Gun01_01.png", (48, 96))]
    f += [("Boss06_Base.png", (4, 4))]
    f += parts("Boss06", [("Body01", (260, 200)), ("Body02", (150, 130)), ("Body03", (150, 130)), ("Body04", (100, 90))])
    f += parts("Boss06", [("Gun01", (36, 80))])
    f += [("Boss07_Base.png", (440, 352)), ("Boss07_Gun02_01.png", (90, 70))]
    f += parts("Boss07", [("Gun01", (27, 50))])
    return f


def _player():
    f = []
    for p in range(1, 7):
        f += series("PC_Plane%02d_%%04d.png" % p, range(1, 10), (311, 221))
    return f


def _ui():
    f = [("PopBg.png", (210, 158)), ("CN_BackMain.png", (170, 52)), ("CN_Continue.png", (170, 52))]
    f += [("HP.png", (180, 12))]
    f += series("CN_Assess%02d.png", range(1, 15), (160, 40))
    f += [("win.png", (300, 56)), ("lose.png", (300, 56)), ("alive.png", (180, 44)), ("ScoreStar.png", (48, 48))]
    f += [("CN_Yes.png", (110, 44)), ("CN_No.png", (110, 44)), ("Select.png", (46, 46))]
    f += [("Volume_BG.png", (300, 20)), ("Volume_bar.png", (300, 20)), ("Volume_Thumb.png", (32, 32))]
    f += [("Property_BG.png", (250, 24)), ("Property_Top.png", (250, 24))]
    f += [("MainBG.png", (480, 800)), ("CN_Title.png", (400, 120))]
    for n in ("CN_NewGame", "CN_HighScores", "CN_Options", "CN_Helps", "CN_Exit"):
        f.append((n + ".png", (220, 64)))
    f += [("LeftArrow.png", (48, 64)), ("RightArrow.png", (48, 64))]
    for n in ("CN_TouchBack", "CN_GameMute", "CN_MoreGame"):
        f.append((n + ".png", (160, 52)))
    f.append(("CN_HighScore.png", (470, 660)))
    for n in ("CN_Help", "CN_Option"):
        f.append((n + ".png", (440, 640)))
    f += [("Difficulty_bar.png", (300, 20)), ("CN_Back.png", (140, 52))]
    f += series("CN_Level%02d.png", range(1, 16), (300, 40))
    f += series("CN_Mission%02d.png", range(1, 17), (280, 280))
    for n in ("CN_StartGame", "CN_AdjustFighter", "CN_Save"):
        f.append((n + ".png", (160, 52)))
    f += [("CN_ConfigBG.png", (440, 610)), ("Reduce.png", (40, 40)), ("Add.png", (40, 40))]
    f += series("CN_Plane%02d.png", range(1, 7), (400, 88))
    return f


def _level_select():
    f = [("levelBtn_bg.png", (360, 72))]
    f += series("levelText_%02d.png", range(1, 16), (220, 40))
    f += [("Lock.png", (34, 44)), ("back_Normal.png", (140, 52)), ("back_Pressed.png", (140, 52))]
    return f


def _main_view():
    f = [("gold_bgBar.png", (180, 40)), ("usd_bgBar.png", (160, 40))]
    for n in ("leftArrow_Normal", "leftArrow_Pressed", "rightArrow_Normal", "rightArrow_Pressed"):
        f.append((n + ".png", (56, 84)))
    for n in ("speed", "armor", "attack", "bonus"):
        f.append(("mainView_%s.png" % n, (24, 24)))
    f += [("mainView_attProgress.png", (200, 14))]
    f += series("plane_%d.png", range(1, 7), (110, 32))
    f += [("buyType_gold.png", (32, 32)), ("buyType_usd.png", (32, 32))]
    for n in ("upgrade_Normal", "upgrade_Pressed", "purchase_Normal", "purchase_Pressed"):
        f.append((n + ".png", (180, 60)))
    f += [("exit.png", (240, 40)), ("infoBar.png", (480, 110))]
    f += [("set_Normal.png", (64, 64)), ("set_Pressed.png", (64, 64))]
    for n in ("endlessMode_Normal", "endlessMode_Pressed", "taskMode_Normal", "taskMode_Pressed"):
        f.append((n + ".png", (200, 72)))
    for n in ("upgPage_confirmBtn", "help_Normal", "confirmBtn"):
        f.append((n + ".png", (160, 56)))
    f += [("upgPage_BG.png", (440, 560))]
    for n in ("usdPlusBtnNormal", "usdPlusBtnPressed", "goldPlusBtnNormal", "goldPlusBtnPressed"):
        f.append(("upgPage_%s.png" % n, (130, 52)))
    f += [("buyPOP_bg.png", (360, 260))]
    f += [("buyPOP_backBtn_Normal.png", (48, 48)), ("buyPOP_backBtn_Pressed.png", (48, 48))]
    f += [("buyPOP_confirmBtn_Normal.png", (160, 56)), ("buyPOP_confirmBtn_Pressed.png", (160, 56))]
    return f


# Sheet path (without extension) -> [(frame name, (w, h))]. Each sheet is <path>.plist + <path>.png.
SHEETS = {
    "army/Army": _army(),
    "bullet/Bullet": _bullets(),
    "cloud/Cloud": series("Cloud_%02d.png", range(1, 9), (256, 160)),
    "effect/Effect": _effects(),
    "enemy/NPC_Plane": _enemies(),
    "item/Item": _items(),
    "level/Level_0": _level(),
    "player/Player": _player(),
    "UI/UI": _ui(),
    "level/LevelSelect": _level_select(),
    "mainView/MainView": _main_view(),
    "effect/ironcurtain_anim": series("ironcurtain_%02d.png", range(1, 4), (96, 96)),
}

IMAGES = {
    "StartBG.jpg": (480, 800),
    "MainBG.jpg": (480, 800),
    "gameLayerBg.jpg": (480, 1024),
    **{"gameLayerBg%d.jpg" % i: (480, 1024) for i in range(5)},
    "UI/top/bg_top.png": (480, 80),
    "UI/top/pic_pause.png": (44, 44),
    "UI/top/pic_text_score.png": (56, 18),
    "UI/top/pic_score_container.png": (86, 26),
    "UI/top/pic_text_hp.png": (32, 18),
    "UI/top/bg_hp.png": (190, 20),
    "UI/top/pic_bomb_container.png": (72, 28),
    "UI/btn_blood.png": (72, 72),
    "UI/bg_bomb.png": (72, 72),
    "UI/pic_bomb.png": (56, 56),
    "UI/pic_bomb_complete.png": (56, 56),
    "UI/buyhp_bg.png": (420, 200),
    "UI/btn_confirm_normal.png": (140, 48),
    "UI/btn_confirm_pressed.png": (140, 48),
    "UI/close_normal.png": (40, 40),
    "UI/close_pressed.png": (40, 40),
    "effect/ShieldTaken_static.png": (100, 100),
    "UI/moreicon.png": (64, 64),
    "UI/moreiconhi.png": (64, 64),
    "UI/CN_Option.png": (440, 600),
    "UI/CN_Help.png": (440, 720),
    "mainView/challengetip.png": (340, 110),
    "mainView/btn_challenge.png": (220, 60),
    "UI/prestart/btn_bomb_normal.png": (380, 72),
    "UI/prestart/btn_blood_normal.png": (380, 72),
    "UI/prestart/btn_wingman_normal.png": (380, 72),
    "UI/prestart/btn_invincible_normal.png": (380, 72),
    "UI/prestart/btn_set.png": (40, 40),
    "UI/prestart/btn_star_play.png": (200, 56),
    "UI/pic_gold.png": (24, 24),
    "UI/pic_dollar.png": (24, 24),
    "UI/lastlevelwin.png": (300, 56),
    "UI/ScoreStarFail.png": (48, 48),
    "UI/statistics/pic_defen.png": (120, 30),
    "UI/statistics/pic_highest_score.png": (120, 30),
    "UI/statistics/pic_jiangli.png": (120, 30),
    "UI/statistics/btn_restart_normal.png": (150, 50),
    "UI/statistics/btn_restart_pressed.png": (150, 50),
    "UI/statistics/btn_upgrade_normal.png": (150, 50),
    "UI/statistics/btn_upgrade_pressed.png": (150, 50),
    "UI/btn_bg.png": (240, 56),
    "UI/btn_bg_hi.png": (240, 56),
    "waterfall_rings.png": (64, 64),
    "font/Number_32.png": (165, 19),
}

# Backgrounds that scroll and so must repeat seamlessly from bottom to top.
TILING_IMAGES = ["gameLayerBg.jpg"] + ["gameLayerBg%d.jpg" % i for i in range(5)]

BITMAP_FONT = "font/stencil.fnt"
BITMAP_FONT_PAGE = "font/stencil.png"
BITMAP_FONT_CHARS = "0123456789-+/:x "  # the labels print integers only; "-1" marks a bad cell
TTF_FONT = "font/Arial.ttf"  # the face the engine serves for the font name "Arial"

MUSIC = ["sounds/MainUI.ogg", "sounds/Level01.ogg"]
EFFECTS = [
    "sounds/Click_01.ogg",
    "sounds/Warning.ogg",
    "sounds/Item01.ogg",
    "sounds/Explode01.ogg",
    "sounds/Explode02.ogg",
    "sounds/N_Explode03.ogg",
]

# Pictures that are swapped on one sprite or stand in for each other, so they must match in size.
SAME_SIZE = [
    ["ScoreStar.png", "UI/ScoreStarFail.png"],
    ["UI/pic_bomb.png", "UI/pic_bomb_complete.png"],
    ["Property_BG.png", "Property_Top.png"],
]

# Series the game reads "from 01 until the first missing name": (format, first, count).
SERIES = [
    *[("PC_Plane%02d_%%04d.png" % p, 1, 9) for p in range(1, 7)],
    *[("NPC_Plane%02d_%%04d.png" % p, 1, 7) for p in range(1, 7)],
    ("NPC_Plane09_%04d.png", 1, 6),
    ("Explode01_%02d.png", 1, 10),
    ("Explode02_%02d.png", 1, 10),
    ("Explode03_%02d.png", 1, 10),
    ("Flash01_%02d.png", 1, 4),
    ("ironcurtain_%02d.png", 1, 3),
    ("Cloud_%02d.png", 1, 8),
    *[("Bullet_%02d_%%02d.png" % b, 1, 4) for b in (5, 6, 7, 8, 9)],
    *[("Item_%s_%%02d.png" % k, 3, 4) for k in ITEM_KINDS],
    ("NPC_Tank03_%02d.png", 10, 7),
    ("NPC_Tank04_%02d.png", 10, 7),
]


def listing():
    """The list as plain lines, for checks written in other languages:
    sheet PATH COUNT / frame SHEET NAME W H / image PATH W H / music PATH / effect PATH /
    bitmap-font PATH CHARS / ttf PATH."""
    lines = []
    for sheet, frames in SHEETS.items():
        lines.append("sheet %s %d" % (sheet, len(frames)))
        lines += ["frame %s %s %d %d" % (sheet, name, w, h) for name, (w, h) in frames]
    lines += ["image %s %d %d" % (path, w, h) for path, (w, h) in IMAGES.items()]
    lines += ["music " + p for p in MUSIC] + ["effect " + p for p in EFFECTS]
    lines.append("bitmap-font %s %s" % (BITMAP_FONT, BITMAP_FONT_CHARS.replace(" ", "")))
    lines.append("ttf " + TTF_FONT)
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    import sys

    with open(sys.argv[1], "w", encoding="ascii", newline="\n") as out:
        out.write(listing())
