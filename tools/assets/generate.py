#!/usr/bin/python3
"""Draws and synthesises every asset of the game into one folder.

    generate.py --out DIR [--contact-sheet FILE] [--jobs N] [--only SUBSTRING]

The output is deterministic: the same sources give byte-identical files. The tree is written
beside DIR and moved into place at the end, so an interrupted run never leaves a half tree.
--contact-sheet also writes one picture of every frame and image with its name, to look at.
"""

import argparse
import multiprocessing
import os
import shutil
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import names  # noqa: E402
import sheets  # noqa: E402


class AssetError(Exception):
    """A picture the list names but nothing draws, or one drawn at the wrong size."""


_REGISTRY = None


def _registry():
    global _REGISTRY
    if _REGISTRY is None:
        _REGISTRY = _collect()
    return _REGISTRY


def _collect():
    import backgrounds
    import bosses
    import bullets
    import effects
    import fonts
    import ground
    import items
    import planes
    import ui

    frames, images = {}, {}
    for module in (planes, ground, bosses, bullets, effects, items, ui, backgrounds, fonts):
        for key, value in getattr(module, "FRAMES", {}).items():
            if key in frames:
                raise AssetError("frame %s is drawn twice" % key)
            frames[key] = value
        for key, value in getattr(module, "IMAGES", {}).items():
            if key in images:
                raise AssetError("image %s is drawn twice" % key)
            images[key] = value
    return frames, images


def _draw(entry):
    fn, *args = entry
    return fn(*args)


def _checked(name, img, size):
    if img.size != tuple(size):
        raise AssetError("%s was drawn %dx%d, it must be %dx%d" % (name, img.size[0], img.size[1], size[0], size[1]))
    return img


def draw_frame(name):
    frames, _ = _registry()
    if name not in frames:
        raise AssetError("no drawing for frame %s" % name)
    return name, _draw(frames[name]).convert("RGBA")


def write_sheet(task):
    out, sheet, drawn = task
    os.makedirs(os.path.join(out, os.path.dirname(sheet)), exist_ok=True)
    sheets.write_sheet(os.path.join(out, sheet), drawn)
    return sheet


def build_image(task):
    out, path = task
    _, images = _registry()
    if path not in images:
        raise AssetError("no drawing for image %s" % path)
    img = _checked(path, _draw(images[path]), names.IMAGES[path])
    full = os.path.join(out, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    if path.endswith(".jpg"):
        img.convert("RGB").save(full, quality=88, subsampling=0, optimize=False)
    else:
        img.save(full, compress_level=6)
    return path, img


def build_fonts(out):
    import fonts

    fonts.write_all(out)
    return "fonts", None


def build_sounds(task):
    import sounds

    out, path = task
    sounds.write(out, path)
    return path, None


def _build(task):
    kind, arg = task
    if kind == "frame":
        return draw_frame(arg)
    if kind == "image":
        return build_image(arg)
    if kind == "sound":
        return build_sounds(arg)
    return build_fonts(arg)


def _run(task):
    """Runs one part in a worker. Failures come back as values: an exception escaping into the
    pool would make the parent tear the pool down mid-task, which can leave it hanging."""
    try:
        return _build(task), None
    except AssetError as e:
        return None, str(e)
    except Exception:
        return None, "%s failed:\n%s" % (task[0], traceback.format_exc())


def _write_sheet(task):
    try:
        return write_sheet(task), None
    except Exception:
        return None, "sheet %s failed:\n%s" % (task[1], traceback.format_exc())


LEDGER = ".generated"  # the top-level entries the generator owns in the output folder


def _move_into(work, out, replace_all):
    """Moves the finished tree into out. The output folder may hold files that are not ours
    (the build system's own), so only the entries we wrote before or now are replaced."""
    os.makedirs(out, exist_ok=True)
    ledger = os.path.join(out, LEDGER)
    old = set()
    if os.path.exists(ledger):
        with open(ledger) as f:
            old = {line.strip() for line in f if line.strip()}
    new = set(os.listdir(work))
    for entry in sorted((old | new) if replace_all else new):
        target = os.path.join(out, entry)
        if os.path.isdir(target) and not os.path.islink(target):
            if replace_all or entry not in new:
                shutil.rmtree(target)
            else:
                shutil.copytree(os.path.join(work, entry), target, dirs_exist_ok=True)
                continue
        elif os.path.exists(target):
            os.remove(target)
        if entry in new:
            os.rename(os.path.join(work, entry), target)
    shutil.rmtree(work)
    with open(ledger, "w") as f:
        f.write("".join(e + "\n" for e in sorted(new | (set() if replace_all else old))))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", required=True)
    parser.add_argument("--contact-sheet")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    parser.add_argument("--only", help="build only the parts whose name contains this (for drawing work)")
    parser.add_argument("--stamp", help="file to touch when everything was written")
    args = parser.parse_args()

    out = os.path.abspath(args.out)
    work = out + ".partial"
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)

    frame_size = {name: size for frames in names.SHEETS.values() for name, size in frames}
    def wanted(part):
        return not args.only or args.only in part

    # The slowest parts (the music) go first, so the pool stays busy to the end.
    sheet_list = [s for s in names.SHEETS if wanted(s)]
    tasks = [("sound", (work, p)) for p in names.MUSIC + names.EFFECTS if wanted(p)]
    tasks += [("frame", n) for s in sheet_list for n, _ in names.SHEETS[s]]
    tasks += [("image", (work, p)) for p in names.IMAGES if wanted(p)]
    if wanted(names.BITMAP_FONT):
        tasks += [("fonts", work)]
    _registry()  # import every drawing module once, before the workers fork

    started = time.time()
    drawn, pictures, errors = {}, [], []
    pool = multiprocessing.get_context("fork").Pool(max(1, args.jobs))
    for result, error in pool.imap_unordered(_run, tasks, chunksize=1):
        if error:
            errors.append(error)
            continue
        key, value = result
        if key in frame_size:
            try:
                drawn[key] = _checked(key, value, frame_size[key])
            except AssetError as e:
                errors.append(str(e))
        elif value is not None:
            pictures.append((key, value))
    if not errors:
        sheet_tasks = [(work, s, [(n, drawn[n]) for n, _ in names.SHEETS[s]]) for s in sheet_list]
        errors += [error for _, error in pool.imap_unordered(_write_sheet, sheet_tasks) if error]
    pool.close()
    pool.join()
    if errors:
        shutil.rmtree(work, ignore_errors=True)
        raise AssetError("\n".join(errors))

    if args.contact_sheet:
        import contact

        everything = [(n, drawn[n]) for s in sheet_list for n, _ in names.SHEETS[s]]
        contact.write(args.contact_sheet, everything + sorted(pictures, key=lambda p: p[0]))

    _move_into(work, out, replace_all=not args.only)
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("assets generated\n")
    print("assets: %d parts in %.1f s -> %s" % (len(tasks), time.time() - started, out))


if __name__ == "__main__":
    try:
        main()
    except AssetError as e:
        sys.exit("assets: %s" % e)
