#!/usr/bin/env python3
"""Compiles levels from their text form to the JSON that the game reads.

    tools/levels/compile.py assets/levels/3.txt [more.txt ...] --out resources/Levels

A level is a header of fields, a grid of cells and a legend of the grid's symbols; the format is
described in tools/levels/README.md. Enumeration names are read from the game's own headers, so a
name the game does not know is refused here, with the file and the line.
"""
import argparse
import json
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[1]
ENUM_HEADERS = (ROOT / "src/game/model/board_enumerations.hpp", ROOT / "src/game/model/enumerations.hpp")
CLASS_PREFIX = "Palvenor.Game.Common."
# The kinds a legend's content may name, in the order they are looked up.
CONTENT_ENUMS = ("CandyColor", "SpecialCandyType", "SpecialBlockType", "CollectableType")
MULTICOLOR_BOX_PARTS = 4
BUILT_IN_LEGEND = {
    ".": "random", "#": "hole", "_": "empty", "~": "null",
    "R": "Red", "G": "Green", "B": "Blue", "Y": "Yellow", "O": "Orange", "P": "Purple",
}
INT_FIELDS = ("collectableChance", "honeycombFilledShare", "bombGemChance", "maxScarabsCount")
BOOL_FIELDS = ("dropGemsWithCrystals", "dropMultilayerCollectable", "dropNewMultilayerCollectable",
               "stopDropCherryCollectable")
COLOR_FIELDS = ("dropGemsColor", "colorGeneratorCandyColor")
# The order of the Level's fields, which the JSON keeps so that files read alike.
FIELD_ORDER = ("id", "width", "height", "tiles", "limitType", "limit", "goals", "availableColors",
               "multicolorBoxColors", "score1", "score2", "score3", "awardSpecialCandies",
               "awardedSpecialCandyType", "collectableChance", "honeycombFilledShare", "bombGemChance",
               "maxScarabsCount", "availableBoosters", "dropGemsWithCrystals", "dropGemsColor",
               "dropMultilayerCollectable", "dropNewMultilayerCollectable", "stopDropCherryCollectable",
               "unbreakable4x4Count", "colorGeneratorCandyColor")
BOOLEANS = {"yes": True, "true": True, "no": False, "false": False}


class LevelError(Exception):
    """A mistake in a level's text; the message starts with the file and the line."""


def read_enumerations(paths=ENUM_HEADERS):
    """{enumeration: {value name: number}} of every `enum class X : int {...}` in the headers."""
    enums = {}
    for path in paths:
        text = re.sub(r"//[^\n]*", "", pathlib.Path(path).read_text())
        for name, body in re.findall(r"enum\s+class\s+(\w+)\s*:\s*\w+\s*\{(.*?)\}", text, re.S):
            enums[name] = {value: int(number) for value, number in re.findall(r"(\w+)\s*=\s*(-?\d+)", body)}
    return enums


ENUMS = read_enumerations()


def content_names(enums=ENUMS):
    """{name: enumeration} over the kinds a cell may hold; a name in two of them is a fault."""
    names = {}
    for enum in CONTENT_ENUMS + ("ElementType",):
        for name in enums[enum]:
            if name in names:
                raise ValueError(f"{name} is both a {names[name]} and a {enum}")
            names[name] = enum
    return names


CONTENT = content_names()


def fingerprint():
    """What every compiled level depends on besides its own text."""
    return b"".join(path.read_bytes() for path in (pathlib.Path(__file__), *ENUM_HEADERS))


def cell(kind, element=None, **fields):
    entry = {"$type": CLASS_PREFIX + kind} if kind else {}
    if element:
        entry["elementType"] = element
    entry.update(fields)
    return entry


class Source:
    """One level's text, read line by line, its mistakes reported with their place."""

    def __init__(self, text, name):
        self.name = name
        self.lines = [(n, line.strip()) for n, line in enumerate(text.splitlines(), 1)]
        self.lines = [(n, line) for n, line in self.lines if line and not line.startswith("//")]

    def fail(self, line, message):
        raise LevelError(f"{self.name}:{line}: {message}")

    def value(self, line, enum, name):
        if name not in ENUMS[enum]:
            self.fail(line, f"{name!r} is not a {enum}")
        return name

    def number(self, line, text, what):
        if not re.fullmatch(r"\d+", text):
            self.fail(line, f"{what} must be a whole number, not {text!r}")
        return int(text)

    def color_or_random(self, line, words, what):
        if len(words) != 1:
            self.fail(line, f"{what} takes one colour or 'random'")
        return "RandomCandy" if words[0] == "random" else self.value(line, "CandyColor", words[0]) + "Candy"


def parse_cell(source, line, description):
    """A legend entry's cell: an optional element, then what lies on it."""
    words = description.split()
    element = None
    if words and CONTENT.get(words[0]) == "ElementType":
        element = source.value(line, "ElementType", words.pop(0))
        if element == "None":
            source.fail(line, "leave the element out for a cell without one")
    if not words:
        if not element:
            source.fail(line, "a legend entry needs a cell after '='")
        return cell(None, element)
    keyword, rest = words[0], words[1:]
    simple = {"random": ("CandyTile", {"type": "RandomCandy"}), "hole": ("HoleTile", {}),
              "empty": ("EmptyTile", {}), "nothing": (None, {})}
    if keyword in simple and not rest:
        kind, fields = simple[keyword]
        return cell(kind, element, **fields)
    if keyword == "null" and not rest:
        if element:
            source.fail(line, "a null cell has no element")
        return None
    if keyword == "bomb":
        return cell("BombGemTile", element, type=source.color_or_random(line, rest, "a bomb gem"))
    if keyword == "scarab":
        fields = {"type": source.color_or_random(line, rest, "a scarab")} if rest else {}
        return cell("ScarabTile", element, **fields)
    enum = CONTENT.get(keyword)
    if rest or enum not in CONTENT_ENUMS:
        source.fail(line, f"{description!r} is no cell: see the legend in tools/levels/README.md")
    kind = {"CandyColor": "CandyTile", "SpecialCandyType": "SpecialCandyTile",
            "SpecialBlockType": "SpecialBlockTile", "CollectableType": "CollectableTile"}[enum]
    return cell(kind, element, type=keyword + "Candy" if enum == "CandyColor" else keyword)


def parse_goal(source, line, text):
    """A goal, written as the game shows it: "collect 12 Red", "reach 5000 points", ..."""
    words = text.split()
    lowered = [word.lower() for word in words]
    if lowered[:1] == ["reach"] and len(words) in (2, 3) and lowered[2:] in ([], ["points"]):
        return cell("ReachScoreGoal", score=source.number(line, words[1], "a score"))
    if lowered in (["destroy", "all", "chocolate"], ["destroy", "all", "poisoned", "ice"]):
        return cell("DestroyAllChocolateGoal" if lowered[2] == "chocolate" else "DestroyAllPoisonedIceGoal")
    if lowered[:1] != ["collect"] or len(words) < 3:
        source.fail(line, f"{text!r} is no goal: see the goals in tools/levels/README.md")
    what = " ".join(lowered[2:])
    if what in ("scarabs", "from lamp"):
        amount = source.number(line, words[1], "the amount")
        return cell("CollectScarabsGoal" if what == "scarabs" else "CollectCandyFromLampGoal", amount=amount)
    amount = 0 if lowered[1] == "all" else source.number(line, words[1], "the amount")
    name = " ".join(words[2:])
    kinds = {"CandyColor": ("CollectCandyGoal", "candyType"), "ElementType": ("CollectElementGoal", "elementType"),
             "SpecialBlockType": ("CollectSpecialBlockGoal", "specialBlockType"),
             "CollectableType": ("CollectCollectableGoal", "collectableType")}
    if CONTENT.get(name) not in kinds or name == "None":
        source.fail(line, f"{name!r} is no colour, element, block or collectable to collect")
    kind, field = kinds[CONTENT[name]]
    return cell(kind, **{field: name, "amount": amount})


def parse_header(source, lines):
    level = {"goals": []}
    seen = set()
    for line, text in lines:
        key, colon, value = text.partition(":")
        key, value = key.strip(), value.strip()
        if not colon or not value:
            source.fail(line, f"expected 'field: value', found {text!r}")
        if key != "goal" and key in seen:
            source.fail(line, f"{key} is given twice")
        seen.add(key)
        words = value.split()
        set_field(source, line, level, key, value, words)
    if "limit" not in level:
        source.fail(lines[-1][0] if lines else 1, "the level needs 'moves: N' or 'time: N'")
    if "availableColors" not in level:
        source.fail(lines[-1][0] if lines else 1, "the level needs 'colors: ...'")
    return level


def set_field(source, line, level, key, value, words):
    if key == "id":
        level["id"] = source.number(line, value, "the id")
    elif key in ("moves", "time"):
        if "limit" in level:
            source.fail(line, "give 'moves' or 'time', not both")
        level["limitType"], level["limit"] = ("Moves" if key == "moves" else "Time"), source.number(line, value, key)
    elif key == "colors":
        level["availableColors"] = [source.value(line, "CandyColor", word) for word in words]
    elif key == "stars":
        if len(words) != 3:
            source.fail(line, "stars takes the three score thresholds")
        for n, word in enumerate(words, 1):
            level[f"score{n}"] = source.number(line, word, "a threshold")
    elif key == "goal":
        level["goals"].append(parse_goal(source, line, value))
    elif key == "award":
        level["awardSpecialCandies"] = True
        level["awardedSpecialCandyType"] = source.value(line, "AwardedSpecialCandyType", value)
    elif key == "boosters":
        level["availableBoosters"] = {source.value(line, "BoosterType", word): True for word in words}
    elif key == "multicolorBoxColors":
        if len(words) < MULTICOLOR_BOX_PARTS:
            source.fail(line, f"the box has {MULTICOLOR_BOX_PARTS} parts, one colour each")
        level[key] = [source.value(line, "CandyColor", word) for word in words]
    elif key == "unbreakable4x4Count":
        level[key] = collection_counts(source, line, words)
    elif key in INT_FIELDS:
        level[key] = source.number(line, value, key)
    elif key in BOOL_FIELDS:
        if value.lower() not in BOOLEANS:
            source.fail(line, f"{key} is yes or no, not {value!r}")
        level[key] = BOOLEANS[value.lower()]
    elif key in COLOR_FIELDS:
        level[key] = source.value(line, "CandyColor", value)
    else:
        source.fail(line, f"{key!r} is no level field: see tools/levels/README.md")


def collection_counts(source, line, words):
    """'Red=10 Blue=4' as the list of six counts in colour order."""
    colors = sorted(ENUMS["CandyColor"], key=ENUMS["CandyColor"].get)
    counts = [0] * len(colors)
    for word in words:
        color, equals, count = word.partition("=")
        if not equals:
            source.fail(line, f"expected colour=count, found {word!r}")
        counts[colors.index(source.value(line, "CandyColor", color))] = source.number(line, count, "a count")
    return counts


def split_sections(source):
    header, grid, legend, section = [], [], [], None
    for line, text in source.lines:
        if text in ("grid:", "legend:"):
            if text == "grid:" and section or text == "legend:" and section != "grid":
                source.fail(line, f"'{text}' out of place: the header, then grid:, then legend:")
            section = text[:-1]
            continue
        {None: header, "grid": grid, "legend": legend}[section].append((line, text))
    if not grid:
        source.fail(source.lines[-1][0] if source.lines else 1, "the level needs a 'grid:' with rows")
    return header, grid, legend


def parse_legend(source, lines):
    """{symbol: cell}: the built-in symbols, then the level's own, which may replace them."""
    legend = {symbol: parse_cell(source, 0, text) for symbol, text in BUILT_IN_LEGEND.items()}
    for line, text in lines:
        symbol, equals, description = text.partition("=")
        symbol = symbol.strip()
        if not equals or not symbol or len(symbol.split()) != 1:
            source.fail(line, f"expected 'symbol = cell', found {text!r}")
        legend[symbol] = parse_cell(source, line, description.strip())
    return legend


def compile_text(text, name="level", number=None):
    """The level's JSON object; every mistake is a LevelError naming the file and the line."""
    source = Source(text, name)
    header, grid, legend_lines = split_sections(source)
    level = parse_header(source, header)
    legend = parse_legend(source, legend_lines)
    rows = [(line, row.split()) for line, row in grid]
    width = len(rows[0][1])
    tiles = []
    for line, symbols in rows:
        if len(symbols) != width:
            source.fail(line, f"the row has {len(symbols)} cells, the first row {width}")
        for symbol in symbols:
            if symbol not in legend:
                source.fail(line, f"{symbol!r} is not in the legend")
            tiles.append(legend[symbol])
    level.setdefault("id", number if number is not None else 0)
    level.update(width=width, height=len(rows), tiles=tiles)
    for field in ("score1", "score2", "score3"):
        level.setdefault(field, 0)
    return {field: level[field] for field in FIELD_ORDER if field in level}


def to_json(level):
    """The level as text: one field a line, and one cell or goal a line, so a diff reads well."""
    def lines_of(value):
        if isinstance(value, list) and value and isinstance(value[0], (dict, type(None))):
            return "[\n" + ",\n".join("  " + json.dumps(entry) for entry in value) + "\n ]"
        return json.dumps(value)
    return "{\n" + ",\n".join(f" {json.dumps(key)}: {lines_of(value)}" for key, value in level.items()) + "\n}\n"


def level_number(path):
    """A level's number is its file name: assets/levels/12.txt is level 12, "Levels/12"."""
    path = pathlib.Path(path)
    if not re.fullmatch(r"[1-9]\d*", path.stem):
        raise LevelError(f"{path.name}: a level file is named by its number, such as 12.txt")
    return int(path.stem)


def compile_file(path):
    path = pathlib.Path(path)
    return to_json(compile_text(path.read_text(), path.name, level_number(path)))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("levels", nargs="+", type=pathlib.Path, help="level texts, named <number>.txt")
    parser.add_argument("--out", type=pathlib.Path, required=True, help="the folder for <number>.json")
    args = parser.parse_args(argv)
    args.out.mkdir(parents=True, exist_ok=True)
    try:
        for path in args.levels:
            (args.out / f"{level_number(path)}.json").write_text(compile_file(path))
    except LevelError as error:
        print(error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
