#!/usr/bin/env python3
"""Checks that every include in src/ points down the layers.

Each folder of src/ may include only itself and the folders listed before it here, so that the
engine never learns of the game, the game never reaches the platform, and a feature never calls
the screens built on top of it. Prints each include that points up and exits 1 if there is any.
"""

import argparse
import os
import pathlib
import re
import sys

LAYERS = [
    "engine",
    "platform",
    "game/model",
    "game/core",
    "game/skin",
    "game/player",
    "game/meta",
    "game/board",
    "game/mechanics",
    "game/play",
    "game/tutorials",
    "game/menus",
    "app",
]

# The folders that must not reach each other even though one is listed before the other.
APART = {("game", "platform")}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def layer_of(path):
    """The index in LAYERS of the folder holding a path relative to src/, or None."""
    text = path.as_posix()
    for index in range(len(LAYERS) - 1, -1, -1):
        if text == LAYERS[index] or text.startswith(LAYERS[index] + "/"):
            return index
    return None


def resolve(src, source, name):
    """The included file relative to src/: from the source's own folder first, then from src/."""
    beside = pathlib.Path(os.path.normpath(source.parent / name))
    if name.startswith(".") or beside.exists():
        return beside.relative_to(src) if beside.is_relative_to(src) else None
    return pathlib.PurePosixPath(name)


def violations(src):
    for source in sorted(src.rglob("*.[ch]pp")):
        own = source.relative_to(src)
        own_layer = layer_of(own)
        if own_layer is None:
            yield f"{own}: not in any layer"
            continue
        text = source.read_text(encoding="utf-8")
        for match in INCLUDE.finditer(text):
            target = resolve(src, source, match.group(1))
            target_layer = None if target is None else layer_of(target)
            if target_layer is None:
                continue
            line = text.count("\n", 0, match.start()) + 1
            apart = (own.parts[0], target.parts[0]) in APART
            if target_layer > own_layer or apart:
                yield (f"{own}:{line}: {LAYERS[own_layer]} includes {target}"
                       f" from {LAYERS[target_layer]}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("src", type=pathlib.Path, help="the src/ folder")
    src = parser.parse_args().src.resolve()
    found = list(violations(src))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
