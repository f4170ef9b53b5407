"""Runs one scripted road through the real launcher and checks what it left.

    run_road.py --launcher EXE --prepare EXE --check EXE --work FOLDER [--twice] ROAD

The work folder is made anew and keeps, for people to look at: plan.txt (the player before the
road and how it must end), script.txt, launcher.log, the road's pictures under shots/ and the
last frame as last.png. With --twice the road runs a second time in a fresh folder and both
runs must leave the same results.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys

import roads

SANITIZER_REPORT = re.compile(r"AddressSanitizer|LeakSanitizer|runtime error:")
STATE_LINE = re.compile(r"^I/launcher: frame (\d+), (.*)$", re.M)


class RoadFailed(Exception):
    pass


def run(command, env=None, log=None):
    result = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            text=True, errors="replace")
    if log:
        with open(log, "w") as out:
            out.write(result.stdout)
    return result.returncode, result.stdout


def where_it_stood(log_text, work):
    """The launcher's last account of the game, with the frame, and the last picture taken."""
    states = STATE_LINE.findall(log_text)
    lines = ["the launcher's log: %s" % os.path.join(work, "launcher.log")]
    if states:
        frame, text = states[-1]
        lines.append("at frame %s, %s" % (frame, text))
    shots = [m[1].split(":")[0] for m in states if m[1].endswith(".png") or ".png:" in m[1]]
    pictures = [p for p in shots if os.path.exists(p)]
    last = os.path.join(work, "last.png")
    if os.path.exists(last):
        pictures.append(last)
    lines.append("the last picture: %s" % (pictures[-1] if pictures else "none was taken"))
    return "\n".join(lines)


def run_once(args, road, work):
    shutil.rmtree(work, ignore_errors=True)
    shots = os.path.join(work, "shots")
    os.makedirs(shots)
    data = os.path.join(work, "data")
    plan = os.path.join(work, "plan.txt")
    with open(plan, "w") as out:
        out.write(road.plan_text())
    script = road.script(shots)
    script_file = os.path.join(work, "script.txt")
    with open(script_file, "w") as out:
        out.write(script.text())

    status, output = run([args.prepare, data, plan])
    if status != 0:
        raise RoadFailed("the save file could not be prepared:\n" + output)

    log = os.path.join(work, "launcher.log")
    status, log_text = run([args.launcher, "--headless", "--no-java", "--data-dir", data,
                            "--script", script_file, "--screenshot",
                            os.path.join(work, "last.png")], log=log)
    if status != 0 or SANITIZER_REPORT.search(log_text):
        raise RoadFailed("the launcher ended with status %d%s\n%s" % (
            status, " and a sanitizer report" if SANITIZER_REPORT.search(log_text) else "",
            where_it_stood(log_text, work)))

    states = STATE_LINE.findall(log_text)
    final = states[-1][1].split(": ", 1)[-1] if states else ""
    if not final.startswith(road.final_screen()):
        raise RoadFailed("the road did not end on %s\n%s" % (road.final_screen(),
                                                              where_it_stood(log_text, work)))

    for frame, text in states:
        picture, _, account = text.partition(": ")
        name = os.path.splitext(os.path.basename(picture))[0]
        expected = roads.expected_account(name) if picture.endswith(".png") else None
        if expected and not re.search(expected, account):
            raise RoadFailed("the picture %s of frame %s does not show what its name says "
                             "(/%s/): the game was at %s\n%s" % (
                                 picture, frame, expected, account,
                                 where_it_stood(log_text, work)))

    env = dict(os.environ, VORLENK_ROAD_DATA=data + "/", VORLENK_ROAD_PLAN=plan)
    status, output = run([args.check], env=env)
    if status != 0:
        raise RoadFailed("the data folder does not hold what the road leaves:\n%s\n%s" % (
            output, where_it_stood(log_text, work)))
    return log_text


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--launcher", required=True)
    parser.add_argument("--prepare", required=True)
    parser.add_argument("--check", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--twice", action="store_true")
    parser.add_argument("road", choices=sorted(roads.ROADS))
    args = parser.parse_args()
    road = roads.ROADS[args.road]
    try:
        first = run_once(args, road, args.work)
        if args.twice:
            second_work = args.work + "-again"
            second = run_once(args, road, second_work)
            if STATE_LINE.findall(first)[-1][1] != STATE_LINE.findall(second)[-1][1]:
                raise RoadFailed("the same road ended differently:\n%s\n%s" % (
                    STATE_LINE.findall(first)[-1][1], STATE_LINE.findall(second)[-1][1]))
            with open(os.path.join(args.work, "data", "settings.txt")) as a, \
                    open(os.path.join(second_work, "data", "settings.txt")) as b:
                if a.read() != b.read():
                    raise RoadFailed("the same road left different settings")
    except RoadFailed as failure:
        print("road %s failed: %s" % (road.name, failure))
        return 1
    print("road %s: %s" % (road.name, STATE_LINE.findall(first)[-1][1]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
