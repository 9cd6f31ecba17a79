#!/usr/bin/env python3
"""Turns the sources under assets/ into the game's resources folder, rebuilding only what changed.

    tools/assets/build.py --src assets --out build/resources

Art: every assets/art/<Atlas>/**/*.svg, plus the sprites the generators below draw, is packed into
resources/atlases/<Atlas>-<n>.png with a <Atlas>-<n>.json beside it and an index.json of them all.
Sounds: every row of assets/sound/recipes.py is synthesised into resources/sounds/<Name>.wav.
Font: Comfortaa Bold is copied into resources/fonts.
Icon: icon.py's application icon is rendered into resources/icons/lumiradel-<size>.png.
Levels: every assets/levels/<n>.txt is compiled by tools/levels/compile.py into resources/Levels/<n>.json.
"""
import argparse
import concurrent.futures
import hashlib
import json
import pathlib
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True  # keeps the source tree free of caches
HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent / "levels"))

import atlas  # noqa: E402
import big_blocks  # noqa: E402
import blocks  # noqa: E402
import board  # noqa: E402
import bonus_art  # noqa: E402
import collectables  # noqa: E402
import compile as level_compiler  # noqa: E402
import dusk  # noqa: E402
import garden  # noqa: E402
import garden_scenes  # noqa: E402
import gems_extra  # noqa: E402
import generators  # noqa: E402
import home  # noqa: E402
import icon  # noqa: E402
import kit  # noqa: E402
import linked_art  # noqa: E402
import meta_daily  # noqa: E402
import meta_tour_art  # noqa: E402
import play_ui  # noqa: E402
import rush_art  # noqa: E402
import season_art  # noqa: E402
import synth  # noqa: E402
import tutorial_art  # noqa: E402

GENERATORS = (kit, dusk, board, blocks, gems_extra, generators, play_ui, home, bonus_art, garden, garden_scenes, linked_art, big_blocks, collectables, season_art, rush_art, meta_daily, tutorial_art, meta_tour_art)  # each has sprites() -> {name: svg text}
CACHE_FILE = ".build-cache.json"
FONT_NAME = "Comfortaa-Bold.ttf"
FONT_FALLBACK = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
JOBS = 4


def digest(*parts):
    hasher = hashlib.sha256()
    for part in parts:
        hasher.update(part if isinstance(part, bytes) else str(part).encode())
        hasher.update(b"\0")
    return hasher.hexdigest()


class Cache:
    """Remembers the input digest of each output, so an unchanged input costs nothing."""

    def __init__(self, out):
        self.path = out / CACHE_FILE
        self.entries = json.loads(self.path.read_text()) if self.path.exists() else {}

    def fresh(self, key, value, *outputs):
        return self.entries.get(key) == value and all(p.exists() for p in outputs)

    def remember(self, key, value):
        self.entries[key] = value

    def save(self):
        write_if_changed(self.path, json.dumps(self.entries, indent=1, sort_keys=True) + "\n")


def write_if_changed(path, text):
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def collect_sprites(art_dir):
    """Every sprite's SVG text by atlas, from the files under art_dir and from the generators."""
    sources = {}
    for path in sorted(art_dir.glob("*/**/*.svg")):
        name = path.relative_to(art_dir).with_suffix("").as_posix()
        sources[name] = path.read_text()
    for generator in GENERATORS:
        for name, svg in generator.sprites().items():
            if name in sources:
                raise ValueError(f"sprite {name} is both a file and drawn by {generator.__name__}")
            sources[name] = svg
    by_atlas = {}
    for name, svg in sorted(sources.items()):
        by_atlas.setdefault(name.split("/")[0], []).append(atlas.parse_sprite(name, svg))
    return by_atlas


def manifest_text(page, width, height, sprites):
    """A page's JSON, one sprite a line so that a change reads well in a diff."""
    head = json.dumps({"texture": f"{page}.png", "width": width, "height": height})
    rows = ",\n".join(f"  {json.dumps(s.name)}: {json.dumps(s.manifest())}" for s in sprites)
    return f'{head[:-1]}, "sprites": {{\n{rows}\n}}}}\n'


def build_art(src, out, cache):
    folder = out / "atlases"
    folder.mkdir(parents=True, exist_ok=True)
    built, listed = [], []
    for atlas_name, sprites in collect_sprites(src / "art").items():
        for n, (members, width, height) in enumerate(atlas.paginate(sprites)):
            page = f"{atlas_name}-{n}"
            svg = atlas.page_svg(members, width, height)
            manifest = manifest_text(page, width, height, members)
            key, value = f"atlases/{page}", digest(svg)
            if not cache.fresh(key, value, folder / f"{page}.png"):
                atlas.rasterise(svg, folder / f"{page}.png")
                cache.remember(key, value)
                built.append(page)
            write_if_changed(folder / f"{page}.json", manifest)
            listed.append(page)
    for stale in folder.glob("*-*.*"):
        if stale.stem not in listed:
            stale.unlink()
    write_if_changed(folder / "index.json",
                     json.dumps({"pages": [f"{p}.json" for p in listed]}, indent=1) + "\n")
    return built


def build_sounds(src, out, cache):
    folder = out / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    recipes = synth.load_recipes(src / "sound" / "recipes.py")
    engine = (HERE / "synth.py").read_bytes()
    stale = {}
    for name, recipe in recipes.items():
        value = digest(engine, repr(recipe))
        if not cache.fresh(f"sounds/{name}", value, folder / f"{name}.wav"):
            stale[name] = value
    if stale:
        # Sounds are independent: the longest (music) starts first and the rest run beside it.
        order = sorted(stale, key=lambda name: not isinstance(recipes[name], dict))
        with concurrent.futures.ProcessPoolExecutor(min(JOBS, len(stale))) as pool:
            jobs = {name: pool.submit(synth.make, recipes[name], str(folder / f"{name}.wav")) for name in order}
            for name, job in jobs.items():
                job.result()
                cache.remember(f"sounds/{name}", stale[name])
    for old in folder.glob("*.wav"):
        if old.stem not in recipes:
            old.unlink()
    return sorted(stale)


def build_levels(src, out, cache):
    folder = out / "Levels"
    folder.mkdir(parents=True, exist_ok=True)
    compiler = level_compiler.fingerprint()
    built, listed = [], set()
    for path in sorted((src / "levels").glob("*.txt")):
        number = level_compiler.level_number(path)
        target = folder / f"{number}.json"
        listed.add(target.name)
        key, value = f"Levels/{number}", digest(compiler, path.read_bytes())
        if not cache.fresh(key, value, target):
            write_if_changed(target, level_compiler.compile_file(path))
            cache.remember(key, value)
            built.append(number)
    for stale in folder.glob("*.json"):
        if stale.name not in listed:
            stale.unlink()
    return sorted(built)


def find_font():
    try:
        found = subprocess.run(["fc-match", "-f", "%{file}", "Comfortaa:bold"],
                               capture_output=True, text=True, check=True).stdout
        if pathlib.Path(found).name == FONT_NAME:
            return pathlib.Path(found)
    except (OSError, subprocess.CalledProcessError):
        pass
    path = pathlib.Path(FONT_FALLBACK)
    if not path.exists():
        raise FileNotFoundError(f"{FONT_NAME} not found: install the Debian package fonts-comfortaa")
    return path


def build_font(out, cache):
    folder = out / "fonts"
    folder.mkdir(parents=True, exist_ok=True)
    source = find_font()
    target = folder / FONT_NAME
    value = digest(source.read_bytes())
    if cache.fresh(f"fonts/{FONT_NAME}", value, target):
        return []
    shutil.copyfile(source, target)
    cache.remember(f"fonts/{FONT_NAME}", value)
    return [FONT_NAME]


def build_icons(out, cache):
    folder = out / "icons"
    value = digest(icon.icon_svg(), icon.SIZES)
    targets = [folder / f"lumiradel-{size}.png" for size in icon.SIZES]
    if cache.fresh("icons", value, *targets):
        return []
    icon.render(folder)
    cache.remember("icons", value)
    return [target.name for target in targets]


# Game data the game reads as it stands in the sources; link_settings.json is optional (the game
# has built-in addresses) and is where a publisher puts the store page and help host.
DATA_FILES = ("game_configuration.json", "link_settings.json")


def build_data(src, out, cache):
    copied = []
    for name in DATA_FILES:
        source, target = src / name, out / name
        if not source.exists():
            continue
        value = digest(source.read_bytes())
        if cache.fresh(name, value, target):
            continue
        shutil.copyfile(source, target)
        cache.remember(name, value)
        copied.append(name)
    return copied


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--src", type=pathlib.Path, required=True, help="the assets folder")
    parser.add_argument("--out", type=pathlib.Path, required=True, help="the resources folder to fill")
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    cache = Cache(args.out)
    try:
        for kind, step in (("atlas", build_art), ("sound", build_sounds), ("level", build_levels)):
            for item in step(args.src, args.out, cache):
                print(f"built {kind} {item}")
        for item in build_font(args.out, cache):
            print(f"copied font {item}")
        for item in build_icons(args.out, cache):
            print(f"built icon {item}")
        for item in build_data(args.src, args.out, cache):
            print(f"copied {item}")
    except level_compiler.LevelError as error:
        print(error, file=sys.stderr)
        return 1
    finally:
        cache.save()
    return 0


if __name__ == "__main__":
    sys.exit(main())
