"""The scripted roads through the launcher: what a player holds before each road, and what the
player's finger does, frame by frame, from the start screen to a button of the result pop-up.

A script cannot see the game, so each road is worked out from the game's rules and its fixed
1/60 s frames; the game is the same every time (nothing seeds lrand48 from the clock), so the
times below were measured once and carry a margin:
  - the start screen fades into the main menu by frame 300; the buttons of the menus and
    pop-ups stand where their layouts put them (design points, origin at the bottom left);
  - the pre-start pop-up holds the battle until its start button; the plane enters in 1 s;
  - touch steering flies the plane to 75 points above the finger, so the finger sweeps a low
    line and the guns, which fire straight up, rake the waves and then the boss, which patrols
    between 0.3 and 0.7 of the width in the upper half. No button of any screen lies on that
    line, so the sweeps can go on after the battle;
  - in a mission the invincibility boost keeps the first plane under its iron curtain to the
    level's end, and the wingmen boost keeps two more guns beside it; the endless level has no
    invincibility, and its enemies hit hard (13 + 4 (L - 1) a shot), so its plane drinks an HP
    bottle every 2 s;
  - every 2 s the finger lifts for a few frames to tap the super bomb (it fires only when
    charged), and the buttons that the road waits for: the HP bottle, the revive pop-up's
    buttons, the result pop-up's. A tap where no button is only moves the plane for a frame,
    and each button is tapped at a point where the screen it leads to has no button;
  - the boss comes at 120 s of level time; after it dies the plane lands (or flies off), 2 s
    later the result pop-up shows. How long each boss holds out was measured (RESULT_SECONDS);
    the result pop-up's picture is taken a little after that and its button tapped just after
    the picture, so a boss that holds out longer than measured fails the road with the picture's
    account instead of leaving a picture of something else.

Each picture is checked against the launcher's account of the game at its frame (SHOWS), so the
pictures CI keeps show what their names say.
"""

import re

FPS = 60

# ----- where the buttons are -----
MENU_MISSIONS = (363, 63)
MENU_ENDLESS = (118, 63)
MENU_UPGRADE = (241, 151)
MENU_LEFT_ARROW = (36, 391)
MENU_RIGHT_ARROW = (442, 391)
UPGRADE_CONFIRM = (120, 80)
# The level list opens with level 1 at the top of its view and level 9 at the bottom; a level
# below that is brought up by dragging the list six buttons' heights.
LEVEL_TOP = 684
LEVEL_PITCH = 72
# The pre-start pop-up: its boosts top to bottom and the start button; the endless level's box
# is shorter and has no invincibility.
PRESTART_MISSION = {"bomb": (240, 545), "invincible": (240, 468), "blood": (240, 391),
                    "wingmen": (240, 314), "start": (240, 225)}
PRESTART_ENDLESS = {"bomb": (240, 507), "blood": (240, 430), "wingmen": (240, 353),
                    "start": (240, 275)}
# The battle's HUD (the bomb button at its right edge, beside the main menu's missions button)
# and the pause pop-up.
HUD_PAUSE = (25, 775)
HUD_BOTTLE = (443, 150)
HUD_BOMB = (472, 60)
PAUSE_CONTINUE = (240, 370)
# The revive pop-up. Tapped one after the other, its buttons revive while the gold lasts and
# then decline.
REVIVE_YES = (240, 341)
REVIVE_CLOSE = (348, 468)
# The result pop-up: close at the box's corner; one button at the bottom after a win (next
# level, or confirm after the last mission), restart and upgrade side by side after a loss.
# The next-level and restart buttons are tapped beside the next battle's start button, which
# stands just below them.
LEAVE_BUTTONS = {"close": (410, 564), "next": (130, 265), "confirm": (240, 247),
                 "restart": (100, 247)}

MAIN_MENU = 330       # the frame by which the main menu is shown
BOSS_SECONDS = 120    # the level time of the boss
LEAVE_MARGIN = 60     # seconds the road goes on after its result was due
RESULT_SHOT = 3       # seconds after the measured result that its picture is taken
ENDLESS_SECOND_BOSS = 300  # battle seconds: the endless level's second boss is on

# Battle seconds from the start button to the result pop-up in each mission road, as measured.
RESULT_SECONDS = {1: 158, 2: 184, 3: 184, 4: 197, 5: 215, 6: 209, 7: 166, 8: 224, 9: 209,
                  10: 218, 11: 227, 12: 231, 13: 202, 14: 218, 15: 234}

# What the launcher's account of the game must show at each picture, by the picture's name (a
# regex on the name, a regex on the account).
SHOWS = [
    (r"start_screen$", r"^start screen"),
    (r"main_menu_next_plane$", r"^main menu: .*, plane 2 shown"),
    (r"main_menu$", r"^main menu"),
    (r"upgrade_screen$", r"^upgrade screen"),
    (r"level_list(_scrolled)?$", r"^level selection"),
    (r"prestart$", r"pop-up pre-start"),
    (r"battle_wave$", r"state 2 \(fight\).*pop-up none"),
    (r"pause$", r"pop-up pause"),
    (r"boss_01$", r"state 3 \(boss fight\).*closing wave"),
    (r"boss_16_second$", r"state 3 \(boss fight\).*bosses beaten 1, boss hp"),
    (r"boss_\d\d$", r"state 3 \(boss fight\).*bosses beaten 0, boss hp"),
    (r"revive$", r"pop-up revive"),
    (r"result$", r"pop-up result"),
]


def expected_account(name):
    """The regex the account at the picture `name` must match, or None for the probes."""
    for pattern, account in SHOWS:
        if re.search(pattern, name):
            return account
    return None


class Script:
    """The lines of one input script, with a comment for each section."""

    def __init__(self, shot_folder):
        self.lines = []
        self.shot_folder = shot_folder
        self.last = 0

    def section(self, text):
        self.lines.append("# " + text)

    def event(self, frame, text):
        self.lines.append("%d %s" % (frame, text))
        self.last = max(self.last, frame)

    def tap(self, frame, point, why=""):
        self.event(frame, "tap %g %g%s" % (point[0], point[1], "  # " + why if why else ""))

    def screenshot(self, frame, name):
        self.event(frame, "screenshot %s/%s.png" % (self.shot_folder, name))

    def text(self):
        return "\n".join(self.lines) + "\n"


def triangle(t, period, low, high):
    """low to high and back over `period` frames."""
    p = (t % period) / period
    return low + (high - low) * (2 * p if p < 0.5 else 2 - 2 * p)


class Road:
    """One road: the plan for the prepare tool and the check, and the script."""

    def __init__(self, name, level, boosts, leave, result_at, plane=6, upgrade=20,
                 gold=100000, dollars=100000, lives=2, bottles=2, won=True, revives=0,
                 bosses_at_least=0, leave_from=None, bottles_until=0, revive_until=None,
                 pause_at=None, upgrade_screen=False, other_planes=False, shots=()):
        self.name = name
        self.level = level
        self.boosts = boosts
        self.leave = leave
        # Battle seconds: the result pop-up came at `result_at` in the runs that set these
        # numbers; its picture is taken RESULT_SHOT later and its button tapped from
        # `leave_from` (harmless before) to the end, LEAVE_MARGIN after `result_at`. After a
        # lost battle the revive pop-up's buttons are tapped until `revive_until` (they would
        # buy boosts in a restarted battle's pre-start pop-up), the HP-bottle button every 2 s
        # until `bottles_until`.
        self.result_at = result_at
        self.leave_from = result_at + RESULT_SHOT + 1 if leave_from is None else leave_from
        self.bottles_until = bottles_until
        self.revive_until = None if won else (revive_until or result_at + LEAVE_MARGIN)
        self.pause_at = pause_at
        self.upgrade_screen = upgrade_screen
        # The main menu's showcase stepped to the next plane (locked for a new player) and back.
        self.other_planes = other_planes
        self.shots = set(shots)
        self.plan = {"name": name, "level": level, "plane": plane, "upgrade": upgrade,
                     "gold": gold, "dollars": dollars, "lives": lives, "bottles": bottles,
                     "unlocked": max(0, min(level, 15) - 1), "boosts": ",".join(boosts),
                     "outcome": "won" if won else "lost", "leave": leave, "revives": revives,
                     "bosses_at_least": bosses_at_least}

    def plan_text(self):
        return "".join("%s=%s\n" % item for item in self.plan.items())

    def final_screen(self):
        """What the launcher's last account of the game must begin with."""
        if self.leave in ("close", "confirm"):
            return "main menu"
        level = self.level + 1 if self.leave == "next" else self.level
        return "battle of level %d, state 2 (fight), level clock 0.0 s" % level

    def script(self, shot_folder):
        s = Script(shot_folder)
        shot = lambda frame, name: name in self.shots and s.screenshot(frame, name)
        s.section("the start screen fades into the main menu")
        shot(60, "start_screen")
        shot(MAIN_MENU, "main_menu")
        frame = MAIN_MENU + 10
        if self.other_planes:
            s.section("the showcase's next plane and back")
            s.tap(frame, MENU_RIGHT_ARROW, "main menu: the next plane")
            shot(frame + 60, "main_menu_next_plane")
            s.tap(frame + 70, MENU_LEFT_ARROW, "main menu: back to the first plane")
            frame += 130
        if self.upgrade_screen:
            s.section("the upgrade screen and back")
            s.tap(frame, MENU_UPGRADE, "main menu: upgrade")
            shot(frame + 30, "upgrade_screen")
            s.tap(frame + 40, UPGRADE_CONFIRM, "upgrade screen: confirm")
            frame += 80
        if self.level == 16:
            s.tap(frame, MENU_ENDLESS, "main menu: endless (the plane is fully upgraded)")
            prestart = PRESTART_ENDLESS
        else:
            s.tap(frame, MENU_MISSIONS, "main menu: missions")
            shot(frame + 40, "level_list")
            frame = self.choose_level(s, frame + 50, shot)
            prestart = PRESTART_MISSION
        frame += 40
        s.section("the pre-start pop-up: boosts, then start")
        for boost in self.boosts:
            s.tap(frame, prestart[boost], "pre-start: " + boost)
            frame += 6
        shot(frame, "prestart")
        s.tap(frame + 4, prestart["start"], "pre-start: start")
        self.fight(s, frame + 5, shot)
        s.section("the run ends a frame after this line")
        s.event(s.last + 1, "move 470 400")
        return s

    def choose_level(self, s, frame, shot):
        index = self.level - 1
        if index >= 9:
            s.section("drag the level list up by six buttons, hold, lift")
            s.event(frame, "down 240 150")
            for step in range(1, 25):
                s.event(frame + step, "move 240 %d" % (150 + step * 6 * LEVEL_PITCH // 24))
            s.event(frame + 45, "up 240 %d" % (150 + 6 * LEVEL_PITCH))
            shot(frame + 95, "level_list_scrolled")
            frame += 100
            index -= 6
        s.tap(frame, (240, LEVEL_TOP - index * LEVEL_PITCH), "level list: level %d" % self.level)
        return frame

    def path(self, t):
        """Where the finger is t frames into the battle: x from 120 to 360 and back in 4 s."""
        return triangle(t, 240, 120, 360), 110

    def fight(self, s, start, shot):
        s.section("the battle: the finger sweeps; every 2 s it lifts for the taps")
        at = lambda seconds: start + int(seconds * FPS)
        end = at(self.result_at + LEAVE_MARGIN)
        pause = at(self.pause_at) if self.pause_at is not None else None
        for beat in range(start + FPS, end, 2 * FPS):
            if pause is not None and beat <= pause < beat + 2 * FPS:
                s.tap(beat + 2, HUD_PAUSE, "pause")
                shot(beat + 20, "pause")
                s.tap(beat + 30, PAUSE_CONTINUE, "continue")
                continue
            s.tap(beat + 1, HUD_BOMB)
            if beat < at(self.bottles_until):
                s.tap(beat + 2, HUD_BOTTLE)
            if self.revive_until is not None and beat < at(self.revive_until):
                s.tap(beat + 3, REVIVE_YES)
                s.tap(beat + 4, REVIVE_CLOSE)
            if beat >= at(self.leave_from):
                s.tap(beat + 5, LEAVE_BUTTONS[self.leave])
            for frame in range(beat + 6, beat + 2 * FPS - 1, 4):
                x, y = self.path(frame - start)
                s.event(frame, "%s %d %d" % ("down" if frame == beat + 6 else "move", x, y))
            s.event(beat + 2 * FPS - 1, "up %d %d" % (x, y))
        for frame in range(start, end, 10 * FPS):
            s.screenshot(frame, "probe")  # the log's account every 10 s; the last picture
        shot(at(30), "battle_wave")
        shot(at(BOSS_SECONDS + 12), "boss_%02d" % self.level)
        shot(at(ENDLESS_SECOND_BOSS), "boss_16_second")
        shot(at(26), "revive")
        shot(at(self.result_at + RESULT_SHOT), "result")


def mission(level, leave="close", **kwargs):
    return Road("level%02d" % level, level, ["invincible", "wingmen"], leave,
                RESULT_SECONDS[level], shots=("boss_%02d" % level, "result"), **kwargs)


ROADS = {road.name: road for road in [
    # Level 1 with a look at every screen on the way, every boost that helps a mission, the
    # pause pop-up and the next level.
    Road("level01", 1, ["invincible", "blood", "wingmen"], "next", RESULT_SECONDS[1],
         pause_at=45, upgrade_screen=True,
         shots=("start_screen", "main_menu", "upgrade_screen", "level_list", "prestart",
                "battle_wave", "pause", "boss_01", "result")),
] + [mission(level) for level in range(2, 15)] + [
    # The last mission, with the level list dragged to its end.
    Road("level15", 15, ["invincible", "wingmen"], "close", RESULT_SECONDS[15],
         shots=("level_list_scrolled", "boss_15", "result")),
    # The endless level to its second boss: the plane drinks a bottle every 2 s until the
    # second boss has come (at about 290 s), then its lives run out (at about 405 s).
    Road("endless", 16, ["wingmen", "blood"], "close", 405, lives=2, gold=0, bottles=400,
         won=False, bosses_at_least=2, bottles_until=310,
         shots=("prestart", "boss_16", "boss_16_second", "result")),
    # A lost battle: the first plane of a new player with one life and gold for one revive, and
    # the showcase's next plane, still locked; the revive, then the loss, then the result
    # pop-up's restart.
    Road("lost_battle", 1, [], "restart", 50, plane=1, upgrade=5, gold=100, dollars=0,
         lives=1, bottles=0, won=False, revives=1, revive_until=50, other_planes=True,
         shots=("main_menu", "main_menu_next_plane", "revive", "result")),
]}
