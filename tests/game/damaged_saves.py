"""The launcher started on a damaged save file, as a player's game would meet one.

    damaged_saves.py --launcher EXE --prepare EXE --reader EXE --work FOLDER DAMAGE

A player who has played before (4321 gold, 5000 dollars, 2 lives, 3 HP bottles, plane 1) has
the save file damaged in one of the ways the save store's tests use; then the game starts,
shows the main menu, and the player opens level 1 and buys the 3000-dollar bomb boost in its
pre-start pop-up, a later write of one value. Afterwards the save file must hold the values a
failed cell reads as (-1 for a cell that fails its check, 0 for a record that cannot be read,
no planes when their table cannot be read), and no value the game did not mean to change may
have changed. The run also reports how long the start took: the seconds to its first picture
and to the main menu's, which must come within START_BOUND even while another program holds the
save file locked. The work folder keeps the script, the log, the pictures and the data folder.
Exit code 77 (a skip) when this machine cannot make a file read-only (root without chattr).
"""

import argparse
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import time

SKIP = 77
PLAN = """level=1
plane=1
upgrade=5
gold=4321
dollars=5000
lives=2
bottles=3
unlocked=0
"""
SAVE = "vorLenk_test.db"
SCRIPT = """# the start screen; the main menu, its missions button, level 1
0 screenshot {shots}/start.png
330 screenshot {shots}/main_menu.png
340 tap 363 63
390 tap 240 684
# the pre-start pop-up: the bomb boost (3000 dollars), then start
430 tap 240 545
436 screenshot {shots}/prestart.png
440 tap 240 225
700 screenshot {shots}/after.png
"""
SANITIZER_REPORT = re.compile(r"AddressSanitizer|LeakSanitizer|runtime error:")
STATE_LINE = re.compile(r"^I/launcher: frame (\d+), [^:]*: (.*)$", re.M)
# Seconds from the launch to the start screen's picture and to the main menu's. A locked save
# file costs one busy time-out of the store (3 s), not one per statement.
START_BOUND = 10.0

# What the main menu shows, where the run ends, what the store reads afterwards and which
# columns of the player's row may have changed. A readable record pays for the boost.
PAID = {"gold": 4321, "dollars": 2000, "lives": 2, "bottles": 3, "planes": 6}
UNPAID = dict(PAID, dollars=5000)
FIRST_RUN = {"gold": 40, "dollars": 1000, "lives": 2, "bottles": 2, "planes": 6}
NOTHING = {"record": 1, "gold": 0, "dollars": 0, "planes": 0}
IN_BATTLE = "battle of level 1"


def flip_check_mark(con):
    cell = con.execute("select goldValue from userInfo").fetchone()[0]
    con.execute("update userInfo set goldValue = ?", (("1" if cell[0] == "0" else "0") + cell[1:],))


def swap_cells(con):
    con.execute("update userInfo set goldValue = dollarValue, dollarValue = goldValue")


def truncate(path, size):
    with open(path, "r+b") as f:
        f.truncate(size if size >= 0 else os.path.getsize(path) // 3)


def garbage(path):
    with open(path, "wb") as f:
        f.write(bytes((i * 7919 + 13) % 251 for i in range(8192)))


# Each damage: how it is done (to the database, to the file, or around it), what the main menu
# shows, where the run ends, what the store reads afterwards, and what may differ from the
# damaged file after the run: the columns of the player's row named, "bytes" when the file
# must stay byte for byte as it was, "anew" when the store made it again.
DAMAGES = {
    "flipped_check_mark": (("database", flip_check_mark), "gold -1, dollars 5000, 6 planes",
                           IN_BATTLE, dict(PAID, gold=-1), {"dollarValue"}),
    "swapped_cells": (("database", swap_cells), "gold -1, dollars -1, 6 planes", IN_BATTLE,
                      dict(PAID, gold=-1, dollars=-1), set()),
    "truncated": (("file", lambda path: truncate(path, -1)), "gold 0, dollars 0, 0 planes",
                  "main menu", NOTHING, "bytes"),
    "empty": (("file", lambda path: truncate(path, 0)), "gold 40, dollars 1000, 6 planes",
              IN_BATTLE, FIRST_RUN, "anew"),
    "garbage": (("file", garbage), "gold 0, dollars 0, 0 planes", "main menu", NOTHING, "bytes"),
    "missing_table": (("database", lambda con: con.execute("drop table userInfo")),
                      "gold 40, dollars 1000, 6 planes", IN_BATTLE, FIRST_RUN, "anew"),
    "missing_row": (("database", lambda con: con.execute("delete from userInfo")),
                    "gold 0, dollars 0, 6 planes", IN_BATTLE,
                    {"record": 1, "gold": 0, "dollars": 0, "planes": 6}, set()),
    "extra_rows": (("database",
                    lambda con: con.execute("insert into userInfo select * from userInfo")),
                   "gold 4321, dollars 5000, 6 planes", IN_BATTLE, PAID, {"dollarValue"}),
    "oversized_cell": (("database", lambda con: con.execute(
                           "update userInfo set goldValue = ?", ("a" * 100000,))),
                       "gold -1, dollars 5000, 6 planes", IN_BATTLE, dict(PAID, gold=-1),
                       {"dollarValue"}),
    "non_hex_cell": (("database",
                      lambda con: con.execute("update userInfo set goldValue = 'c0ffeeZZ'")),
                     "gold -1, dollars 5000, 6 planes", IN_BATTLE, dict(PAID, gold=-1),
                     {"dollarValue"}),
    # Readable, and every write refused: the boost is not paid.
    "read_only_file": (("read-only", SAVE), "gold 4321, dollars 5000, 6 planes", IN_BATTLE,
                       UNPAID, set()),
    "read_only_folder": (("read-only", ""), "gold 4321, dollars 5000, 6 planes", IN_BATTLE,
                         UNPAID, set()),
    # Another process holds the file locked for the whole run: nothing can be read, so nothing
    # is written over the values the game never saw.
    "locked": (("locked", None), "gold 0, dollars 0, 0 planes", "main menu",
               dict(UNPAID, record=0), set()),
}


# Damages that keep the store from reading or writing, which the log must tell; a cell that
# fails its check, a missing row or a missing table is met without a word.
REPORTED = {"truncated", "garbage", "read_only_file", "read_only_folder", "locked"}


class Failed(Exception):
    pass


def rows(path, table):
    """The rows of a table as stored, or None when the file cannot be read."""
    try:
        con = sqlite3.connect("file:%s?mode=ro" % path, uri=True)
        try:
            cursor = con.execute("select * from %s" % table)
            names = [d[0] for d in cursor.description]
            return [dict(zip(names, row)) for row in cursor.fetchall()]
        finally:
            con.close()
    except sqlite3.Error:
        return None


def read_store(reader, data):
    output = subprocess.run([reader, data], stdout=subprocess.PIPE, text=True,
                            check=True).stdout
    return {k: (int(v) if re.fullmatch(r"-?\d+", v) else v)
            for k, v in (line.split("=", 1) for line in output.splitlines())}


def hold_lock(path):
    """Another process that holds the save file locked against readers and writers, as a
    backup tool or a second copy of the game would, until its standard input closes."""
    holder = subprocess.Popen(
        [sys.executable, "-c", "import sqlite3, sys\n"
         "con = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
         "con.execute('begin exclusive')\nprint('locked', flush=True)\nsys.stdin.read()\n"
         "con.rollback()\n", path],
        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    if holder.stdout.readline().strip() != "locked":
        raise Failed("the other process could not lock the save file")
    return holder


def protect(path, on):
    """Makes a file or folder read-only for this user, root included (chattr); False when it
    cannot be done here."""
    folder = os.path.isdir(path)
    if on:
        os.chmod(path, 0o555 if folder else 0o444)
    if os.geteuid() == 0:  # root writes past the permissions, not past the immutable flag
        result = subprocess.run(["chattr", "+i" if on else "-i", path],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if on and result.returncode != 0:
            return False
    if not on:
        os.chmod(path, 0o755 if folder else 0o644)
    return True


def launch(command):
    """Runs the launcher; its output, its exit code and, by frame number, the seconds from the
    launch to each picture it accounted for."""
    begun = time.monotonic()
    pictures = {}
    lines = []
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                          errors="replace") as launcher:
        for line in launcher.stdout:
            lines.append(line)
            state = STATE_LINE.match(line)
            if state:
                pictures.setdefault(state.group(1), time.monotonic() - begun)
    return "".join(lines), launcher.returncode, pictures


def seconds(value):
    return "-" if value is None else "%.1f" % value


def run(args):
    damage, shown, ends, reads, may_change = DAMAGES[args.damage]
    work = args.work
    shutil.rmtree(work, ignore_errors=True)
    shots = os.path.join(work, "shots")
    os.makedirs(shots)
    data = os.path.join(work, "data")
    save = os.path.join(data, SAVE)
    with open(os.path.join(work, "plan.txt"), "w") as out:
        out.write(PLAN)
    subprocess.run([args.prepare, data, os.path.join(work, "plan.txt")], check=True)

    lock = None
    protected = None
    kind, how = damage
    if kind == "database":
        con = sqlite3.connect(save, isolation_level=None)
        how(con)
        con.close()
    elif kind == "file":
        how(save)
    elif kind == "read-only":
        protected = os.path.join(data, how) if how else data
        if not protect(protected, True):
            protect(protected, False)
            print("skipped: this machine cannot make %s read-only" % protected)
            return SKIP
    before_bytes = open(save, "rb").read()
    before = {table: rows(save, table) for table in ("userInfo", "airplaneInfo")}
    if kind == "locked":
        lock = hold_lock(save)

    script = os.path.join(work, "script.txt")
    with open(script, "w") as out:
        out.write(SCRIPT.format(shots=shots))
    log = os.path.join(work, "launcher.log")
    try:
        output, returncode, pictures = launch(
            [args.launcher, "--headless", "--no-java", "--data-dir", data, "--script", script])
    finally:
        if lock:
            lock.communicate("")  # its standard input closes: it lets go
        if protected:
            protect(protected, False)
    with open(log, "w") as out:
        out.write(output)
    states = STATE_LINE.findall(output)
    where = "\nthe log: %s\nits last account: frame %s, %s\nthe last picture: %s" % (
        log, *(states[-1] if states else ("-", "none")), os.path.join(shots, "after.png"))
    if returncode != 0 or SANITIZER_REPORT.search(output):
        raise Failed("the launcher ended with status %d%s" % (returncode, where))
    start, menu_shown = pictures.get("0"), pictures.get("330")
    print("damage %s: the first picture after %s s, the main menu's after %s s" % (
        args.damage, seconds(start), seconds(menu_shown)))
    if start is None or menu_shown is None or max(start, menu_shown) > START_BOUND:
        raise Failed("the start took longer than %.0f s%s" % (START_BOUND, where))

    if args.damage in REPORTED and "W/DBUtil" not in output:
        raise Failed("the damage was not reported in the log%s" % where)
    menu = next((text for _, text in states if text.startswith("main menu")), "no main menu")
    if not menu.startswith("main menu: %s, plane " % shown):
        raise Failed("the main menu showed '%s', not '%s'%s" % (menu, shown, where))
    if not states[-1][1].startswith(ends):
        raise Failed("the run did not end on %s%s" % (ends, where))

    store = read_store(args.reader, data)
    wrong = {k: (store.get(k), v) for k, v in reads.items() if store.get(k) != v}
    if wrong:
        raise Failed("the save file reads (read, expected) %s%s" % (wrong, where))
    if may_change == "bytes":
        if open(save, "rb").read() != before_bytes:
            raise Failed("the unreadable save file was changed%s" % where)
        return 0
    if may_change == "anew":
        return 0
    for table, old in before.items():
        new = rows(save, table)
        allowed = may_change if table == "userInfo" else set()
        strip = lambda rs: [{k: v for k, v in r.items() if k not in allowed} for r in rs or []]
        if strip(new) != strip(old):
            raise Failed("%s changed beyond %s:\nbefore %s\nafter  %s%s" % (
                table, sorted(allowed) or "nothing", old, new, where))
    return 0


def main():
    parser = argparse.ArgumentParser()
    for option in ("--launcher", "--prepare", "--reader", "--work"):
        parser.add_argument(option, required=True)
    parser.add_argument("damage", choices=sorted(DAMAGES))
    args = parser.parse_args()
    try:
        return run(args)
    except Failed as failure:
        print("damage %s: %s" % (args.damage, failure))
        return 1


if __name__ == "__main__":
    sys.exit(main())
