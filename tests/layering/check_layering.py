#!/usr/bin/env python3
"""Checks the layering of the source tree over its include graph.

- engine/ knows nothing of the game: no file under engine/ includes one under src/ or app/;
- the game does not reach into the launcher: no file under src/ includes one under app/;
- SDL stays inside the engine: no file under src/, nor any header it reaches through its
  includes, includes an SDL header or names an SDL type or function (comments and texts do not
  count);
- the game's folders depend one way: a folder of src/ includes only its own folder and the
  folders below it in GAME_LAYERS (a folder of the same layer counts as its own), apart from the
  few includes named in UPWARD_EXCEPTIONS. Nothing includes the top layer, the older screens.

Usage: check_layering.py REPO_ROOT. Prints each breach and exits 1 when there is one.
"""

import re
import sys
from pathlib import Path

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
# Quoted includes resolve against the including file's folder, then these roots.
INCLUDE_ROOTS = ("", "src")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
SDL_HEADER = re.compile(r"^SDL[\w]*\.h$|^SDL2/")
SDL_NAME = re.compile(r"\bSDL_\w+")
# Include lines, comments, string and character literals, in one pass so that each hides the
# others.
NOT_CODE = re.compile(r'^[ \t]*#[ \t]*include[^\n]*|//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|'
                      r"'(?:\\.|[^'\\\n])*'", re.DOTALL | re.MULTILINE)


# The game's folders from the bottom up; the folders of one layer may include each other.
GAME_LAYERS = (
    {"sound"},
    {"store"},
    {"upload"},
    {"state"},
    {"battle", "bosses"},
    {"frontend"},
    {"legacy"},
)
# The includes that go up a layer, each with why. The save store writes the device texts that
# Connect fetches into its rows; the battle shows its three pop-ups and goes back to the main
# menu.
UPWARD_EXCEPTIONS = {
    ("src/store/db_init.cpp", "src/upload/connect.h"): "the install record's device texts",
    ("src/store/db_every_day.cpp", "src/upload/connect.h"): "the day row's SIM flag",
    ("src/battle/game_layer_setup.cpp", "src/frontend/prestart_layer.h"): "the pre-start pop-up",
    ("src/battle/game_layer_player.cpp", "src/frontend/reborn_layer.h"): "the revive pop-up",
    ("src/battle/game_layer_player.cpp", "src/frontend/game_statistics_layer.h"):
        "the result pop-up",
    ("src/battle/game_layer_input.cpp", "src/frontend/main_ui_scene.h"): "back to the menu",
}


def code_of(text):
    """The text with include lines, comments and literals blanked out."""
    return NOT_CODE.sub(" ", text)


class Tree:
    def __init__(self, root):
        self.root = Path(root).resolve()
        self._texts = {}

    def text(self, path):
        if path not in self._texts:
            self._texts[path] = path.read_text(encoding="utf-8", errors="replace")
        return self._texts[path]

    def sources(self, folder):
        base = self.root / folder
        if not base.is_dir():
            return []
        return sorted(p for p in base.rglob("*") if p.suffix in SOURCE_SUFFIXES and p.is_file())

    def includes(self, path):
        """(kind, name, resolved path or None) for each include of the file."""
        found = []
        for kind, name in INCLUDE.findall(self.text(path)):
            resolved = None
            if kind == '"':
                for base in [path.parent] + [self.root / r for r in INCLUDE_ROOTS]:
                    candidate = (base / name).resolve()
                    if candidate.is_file():
                        resolved = candidate
                        break
            found.append((kind, name, resolved))
        return found

    def area(self, path):
        """The top folder of the tree a file lies in ("engine", "src", "app", ...)."""
        try:
            return path.relative_to(self.root).parts[0]
        except ValueError:
            return None

    def relative(self, path):
        return path.relative_to(self.root).as_posix()


def include_breaches(tree, folder, forbidden):
    breaches = []
    for source in tree.sources(folder):
        for _, name, resolved in tree.includes(source):
            if resolved is not None and tree.area(resolved) in forbidden:
                breaches.append(
                    f"{tree.relative(source)} includes {tree.relative(resolved)}: "
                    f"{folder}/ may not include files of {tree.area(resolved)}/")
    return breaches


def game_folder(tree, path):
    """The folder of src/ a game file lies in, or None for a file outside src/."""
    parts = path.relative_to(tree.root).parts
    return parts[1] if len(parts) > 2 and parts[0] == "src" else None


def layer_of(folder):
    for rank, folders in enumerate(GAME_LAYERS):
        if folder in folders:
            return rank
    return None


def game_layer_breaches(tree, exceptions=None):
    """Includes between the game's folders that go up the order, and exceptions that are gone."""
    exceptions = UPWARD_EXCEPTIONS if exceptions is None else exceptions
    breaches = []
    seen = set()
    for source in tree.sources("src"):
        here = game_folder(tree, source)
        if here is None:
            continue
        if layer_of(here) is None:
            breaches.append(f"{tree.relative(source)}: src/{here}/ has no place in GAME_LAYERS")
            continue
        for _, name, resolved in tree.includes(source):
            there = game_folder(tree, resolved) if resolved is not None else None
            if there is None or layer_of(there) is None or layer_of(there) <= layer_of(here):
                continue
            pair = (tree.relative(source), tree.relative(resolved))
            if pair in exceptions:
                seen.add(pair)
                continue
            breaches.append(f"{pair[0]} includes {pair[1]}: src/{here}/ lies below src/{there}/")
    for source, target in sorted(set(exceptions) - seen):
        if (tree.root / source).is_file():
            breaches.append(
                f"{source} no longer includes {target}: remove it from UPWARD_EXCEPTIONS")
    return breaches


def sdl_breaches(tree):
    """Every file a game file reaches that shows SDL, with the road to it."""
    breaches = []
    road = {}
    pending = []
    for source in tree.sources("src"):
        road[source] = None
        pending.append(source)
    while pending:
        path = pending.pop()
        for kind, name, resolved in tree.includes(path):
            if kind == "<" and SDL_HEADER.search(name):
                breaches.append((path, f"includes <{name}>"))
            if resolved is not None and resolved not in road:
                road[resolved] = path
                pending.append(resolved)
        names = sorted(set(SDL_NAME.findall(code_of(tree.text(path)))))
        if names:
            breaches.append((path, "names " + ", ".join(names)))

    messages = []
    for path, what in breaches:
        chain = []
        step = path
        while step is not None:
            chain.append(tree.relative(step))
            step = road[step]
        reached = " <- ".join(chain)
        messages.append(f"{tree.relative(path)} {what}; the game reaches it: {reached}")
    return sorted(messages)


def violations(root, exceptions=None):
    tree = Tree(root)
    return (include_breaches(tree, "engine", {"src", "app"}) +
            include_breaches(tree, "src", {"app"}) + sdl_breaches(tree) +
            game_layer_breaches(tree, exceptions))


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    found = violations(argv[1])
    for message in found:
        print(message)
    if found:
        print(f"{len(found)} layering breach(es)")
        return 1
    print("layering: engine, game and launcher keep to their sides; "
          "the game's folders depend one way")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
