"""Tests for the campaign's rules, over every level file present: what a level may hold and what
its opening board may not; and the spacing of the chests that winning levels pays."""
import json
import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import compile as level_compiler  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
LEVELS = ROOT / "assets" / "levels"
CONFIGURATION = ROOT / "assets" / "game_configuration.json"
PREFIX = "Palvenor.Game.Common."

MIN_MOVES, MAX_MOVES = 12, 40
MAX_SIDE = 9
# Blocks that must not ride a conveyor: the 2x2 kinds and the groups that act together.
KEPT_OFF_CONVEYORS = {
    "SyrupGenerator", "BigBombBox", "NMCollectableGenerator", "LampGenerator", "MultiColorBox",
    "UnbreakableCollectionRed", "UnbreakableCollectionGreen", "UnbreakableCollectionYellow",
    "UnbreakableCollectionBlue", "UnbreakableCollectionOrange", "UnbreakableCollectionPurple",
    "LinkedObs", "LinkedObsLayer2", "LinkedObsLayer3", "LinkedObsLayer4", "LinkedObsLayer5",
    "ConnectedObs", "ConnectedObsActive", "KeyPath", "KeyPathKey",
}
CONVEYORS = {"TransporterClockwise", "TransporterAnticlockwise"}


def load_levels():
    return {int(path.stem): json.loads(level_compiler.compile_file(path))
            for path in sorted(LEVELS.glob("*.txt"))}


def fixed_colour(tile):
    """The colour a cell's opening piece is given by the file, or None when it is left to chance."""
    if tile is None:
        return None
    kind = tile.get("$type", "")[len(PREFIX):]
    if kind in ("CandyTile", "BombGemTile") and tile["type"] != "RandomCandy":
        return tile["type"][:-len("Candy")]
    if kind == "SpecialCandyTile" and tile["type"] != "ColorBomb":
        return level_compiler.ENUMS["SpecialCandyType"][tile["type"]] % 6
    return None


def opening_matches(level):
    """(x, y) of the first cell of each line of three fixed colours on the opening board."""
    width, height = level["width"], level["height"]
    colours = [fixed_colour(tile) for tile in level["tiles"]]
    colours = [level_compiler.ENUMS["CandyColor"].get(c, c) if isinstance(c, str) else c for c in colours]
    found = []
    for y in range(height):
        for x in range(width):
            colour = colours[x + y * width]
            if colour is None:
                continue
            for dx, dy in ((1, 0), (0, 1)):
                if x + 2 * dx < width and y + 2 * dy < height and all(
                        colours[(x + k * dx) + (y + k * dy) * width] == colour for k in (1, 2)):
                    found.append((x, y))
    return found


class OpeningMatchTest(unittest.TestCase):
    def test_lines_of_three_fixed_colours_are_found_and_chance_breaks_them(self):
        cases = {
            "a row of three": ("R R R .\n. . . .\n", [(0, 0)]),
            "a column of three": ("G .\nG .\nG .\n", [(0, 0)]),
            "striped pieces match their colour": ("R S R\nlegend:\nS = RedCandyVerticalStriped\n", [(0, 0)]),
            "a random cell breaks the line": ("R . R R\n", []),
            "two of a colour only": ("B B Y B\nY Y B Y\n", []),
        }
        for label, (grid, expected) in cases.items():
            with self.subTest(label):
                level = level_compiler.compile_text(
                    "moves: 20\ncolors: Red Green Blue Yellow\ngrid:\n" + grid, "12.txt", 12)
                self.assertEqual(opening_matches(level), expected)


class CampaignRulesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.levels = load_levels()

    def test_every_level_keeps_the_campaign_rules(self):
        for number, level in self.levels.items():
            with self.subTest(level=number):
                self.assertEqual(level["id"], number)
                self.assertIn(len(level["goals"]), (1, 2, 3))
                self.assertLessEqual(level["width"], MAX_SIDE)
                self.assertLessEqual(level["height"], MAX_SIDE)
                if level["limitType"] == "Moves":
                    self.assertGreaterEqual(level["limit"], MIN_MOVES)
                    self.assertLessEqual(level["limit"], MAX_MOVES)
                stars = (level["score1"], level["score2"], level["score3"])
                self.assertTrue(0 < stars[0] < stars[1] < stars[2], stars)
                self.assertEqual(opening_matches(level), [])

    def test_no_level_puts_a_big_or_linked_block_on_a_conveyor(self):
        for number, level in self.levels.items():
            for index, tile in enumerate(level["tiles"]):
                if tile and tile.get("elementType") in CONVEYORS:
                    with self.subTest(level=number, cell=index):
                        self.assertNotIn(tile.get("type"), KEPT_OFF_CONVEYORS)

    def test_at_most_one_level_has_a_time_limit(self):
        timed = [n for n, level in self.levels.items() if level["limitType"] == "Time"]
        self.assertLessEqual(len(timed), 1, timed)


class ConfigurationTest(unittest.TestCase):
    # The rest of the configuration's rules are checked where the game reads it.
    @classmethod
    def setUpClass(cls):
        cls.config = json.loads(CONFIGURATION.read_text())

    def test_a_chest_about_every_ten_levels(self):
        levels = sorted(reward["level"] for reward in self.config["levelRewards"])
        self.assertLessEqual(levels[0], 12)
        self.assertTrue(all(8 <= b - a <= 12 for a, b in zip(levels, levels[1:])), levels)
