"""Tests for the campaign's rules, over every level file present: what a level may hold and what
its opening board may not; and the spacing of the chests that winning levels pays."""
import json
import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import compile as level_compiler  # noqa: E402
import generate as level_generator  # noqa: E402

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
COLOURS = level_generator.ALL_COLORS
# Blocks that never leave the board, or not before the end: nothing falls past them, so the cells
# under them are refilled only by a gem generator.
LASTING = (set(level_generator.LASTING) | {"Unbreakable", "GemGenerator", "SyrupGenerator",
                                           "NMCollectableGenerator", "LampGenerator", "KeyPath",
                                           "KeyPathKey"}
           | {f"UnbreakableCollection{c}" for c in COLOURS})
# The kinds a goal may name: of a layered family the last layer, which the counters share.
NOT_A_GOAL_KIND = ({"Ice2", "Syrup2", "RainbowTile2", "WaterLilyActive", "ConnectedObsActive",
                    "Honeycomb4", "Honeycomb3", "Honeycomb2", "Honeycomb2Alt"}
                   | {f"Marshmallow{n}" for n in (2, 3, 4)}
                   | {f"MultilayerBlock{n}" for n in range(2, 9)}
                   | {f"LayeredObstacle{n}" for n in range(2, 7)}
                   | {f"LinkedObsLayer{n}" for n in range(2, 6)}
                   | {f"ColorBox{c}{layer}" for c in COLOURS for layer in ("", "2")}
                   | {f"{family}Layer{n}" for n in (2, 3)
                      for family in ("MultilayerCollectable", "MultilayerCollectableWithDrop",
                                     "NewMultilayerCollectable", "MovableRainbowTileGenerator")}
                   | {f"ColorfulDrop{c}" for c in COLOURS})

# What puts each of the board's 39 mechanics to work in a level: the kinds of cell, element or
# refill that it handles.
MECHANICS = {
    "ice": {"Ice", "Ice2"}, "poisoned ice": {"PoisonedIce"},
    "marshmallow": {"Marshmallow", "Marshmallow2", "Marshmallow3", "Marshmallow4"},
    "colour box": {f"ColorBox{c}{layer}" for c in COLOURS for layer in ("", "2")},
    "honeycomb": {"Honeycomb", "Honeycomb2", "Honeycomb3", "Honeycomb4", "Honeycomb2Alt"},
    "key path": {"KeyPath", "KeyPathKey"},
    "lamp": {"Lamp", "LampActive", "LampActive2"},
    "bonus bomb generator": {"BonusBombGenerator", "BonusBombGeneratorActivated",
                             "BonusBombGeneratorActivated2"},
    "double bonus generator": {"BonusDoubleGenerator", "BonusDoubleGeneratorActivated",
                               "BonusDoubleGeneratorActivated2"},
    "bonus generator": {"BonusGenerator", "BonusGeneratorActivated", "BonusGeneratorActivated2"},
    "connected obstacle": {"ConnectedObs", "ConnectedObsActive"},
    "multilayer collectable": {f"MultilayerCollectableLayer{n}" for n in (1, 2, 3)},
    "multilayer collectable with a drop": {f"MultilayerCollectableWithDropLayer{n}" for n in (1, 2, 3)},
    "syrup generator": {"SyrupGenerator"}, "big bomb box": {"BigBombBox"},
    "water lily": {"WaterLily", "WaterLilyActive"}, "items generator": {"ItemsGenerator"},
    "syrup": {"Syrup1", "Syrup2"}, "honey": {"Honey"}, "chocolate": {"Chocolate"},
    "ball": {"Ball"}, "cherry": {"Cherry"}, "watermelon": {"Watermelon"},
    "collection box": {f"UnbreakableCollection{c}" for c in COLOURS},
    "multilayer block": {"MultilayerBlock"} | {f"MultilayerBlock{n}" for n in range(2, 9)},
    "movable water lily": {"MovableWaterlilly", "MovableWaterlillyActive"},
    "rainbow-tile generator": {"RainbowTileGenerator", "RainbowTileGeneratorActive",
                               "RainbowTileGeneratorActive2", "RainbowTileGeneratorDisable"},
    "rainbow tile": {"RainbowTile1", "RainbowTile2"},
    # Pouches come out of their generator.
    "new multilayer collectable": {f"NewMultilayerCollectableLayer{n}" for n in (1, 2, 3)}
    | {"NMCollectableGenerator"},
    "pouch generator": {"NMCollectableGenerator"}, "lamp generator": {"LampGenerator"},
    "colour generator": {"ColorGenerator", "ColorGeneratorActive", "ColorGeneratorActive2",
                         "ColorGeneratorDisable"},
    "linked obstacle": {"LinkedObs"} | {f"LinkedObsLayer{n}" for n in range(2, 6)},
    "layered obstacle": {"LayeredObstacle"} | {f"LayeredObstacle{n}" for n in range(2, 7)},
    "bomb gem": {"bomb gem"}, "scarab": {"scarab"},
    "movable rainbow-tile generator": {f"MovableRainbowTileGeneratorLayer{n}" for n in (1, 2, 3)},
    "colourful drop": {"ColorfulDropNeutral"} | {f"ColorfulDrop{c}" for c in COLOURS},
    "multicolour box": {"MultiColorBox"},
}
# Besides the mechanics, what the campaign shows in two levels at least.
FEATURES = {
    "gem generator": {"GemGenerator"},
    "clockwise conveyor": {"TransporterClockwise"},
    "anticlockwise conveyor": {"TransporterAnticlockwise"},
}
GOAL_KINDS = ("CollectCandyGoal", "CollectElementGoal", "CollectSpecialBlockGoal",
              "CollectCollectableGoal", "DestroyAllChocolateGoal", "DestroyAllPoisonedIceGoal",
              "CollectCandyFromLampGoal", "CollectScarabsGoal", "ReachScoreGoal")


def load_levels():
    return {int(path.stem): json.loads(level_compiler.compile_file(path))
            for path in sorted(LEVELS.glob("*.txt"))}


def kinds_in(level):
    """Every kind of cell, element and refill the level holds, by the game's names; "bomb gem" and
    "scarab" for those cells or refills."""
    kinds = set()
    for tile in level["tiles"]:
        if not tile:
            continue
        kind = tile.get("$type", "")[len(PREFIX):]
        if "elementType" in tile:
            kinds.add(tile["elementType"])
        if kind in ("SpecialBlockTile", "CollectableTile"):
            kinds.add(tile["type"])
        elif kind == "BombGemTile":
            kinds.add("bomb gem")
        elif kind == "ScarabTile":
            kinds.add("scarab")
    if level.get("bombGemChance", 0) > 0:
        kinds.add("bomb gem")
    if level.get("maxScarabsCount", 0) > 0:
        kinds.add("scarab")
    return kinds


def goal_kind(goal):
    """The kind a goal counts, or None for one that counts no kind of piece."""
    for field in ("specialBlockType", "collectableType", "elementType"):
        if field in goal:
            return goal[field]
    return None


def cells_under_lasting_blocks(level):
    """(x, y) of the cells that stand under a block that lasts, which no piece can fall into."""
    width, height, tiles = level["width"], level["height"], level["tiles"]
    found = []
    for x in range(width):
        covered = False
        for y in range(height):
            tile = tiles[x + y * width] or {}
            if tile.get("type") in LASTING:
                covered = True
            elif covered and not tile.get("$type", "").endswith("HoleTile"):
                found.append((x, y))
    return found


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
                    # A won level's moves left become special pieces that fire: its finale.
                    self.assertTrue(level.get("awardSpecialCandies"), "no award: line")
                stars = (level["score1"], level["score2"], level["score3"])
                self.assertTrue(0 < stars[0] < stars[1] < stars[2], stars)
                self.assertEqual(opening_matches(level), [])

    def test_a_goal_counts_one_kind_of_piece(self):
        for number, level in self.levels.items():
            for goal in level["goals"]:
                with self.subTest(level=number, goal=goal):
                    self.assertNotIn(goal_kind(goal), NOT_A_GOAL_KIND)

    def test_cells_under_a_lasting_block_are_refilled_by_a_gem_generator(self):
        for number, level in self.levels.items():
            if "GemGenerator" not in kinds_in(level):
                with self.subTest(level=number):
                    self.assertEqual(cells_under_lasting_blocks(level), [])

    def test_no_level_puts_a_big_or_linked_block_on_a_conveyor(self):
        for number, level in self.levels.items():
            for index, tile in enumerate(level["tiles"]):
                if tile and tile.get("elementType") in CONVEYORS:
                    with self.subTest(level=number, cell=index):
                        self.assertNotIn(tile.get("type"), KEPT_OFF_CONVEYORS)


class CoverageTest(unittest.TestCase):
    """Every mechanic, the gem generator, both conveyors and every kind of goal come back in a
    second level at least, and one level has the time limit."""

    @classmethod
    def setUpClass(cls):
        cls.levels = load_levels()

    def levels_with(self, test):
        return [number for number, level in self.levels.items() if test(level)]

    def test_every_mechanic_and_feature_is_in_two_levels(self):
        for name, kinds in {**MECHANICS, **FEATURES}.items():
            with self.subTest(name):
                self.assertGreaterEqual(len(self.levels_with(lambda level: kinds & kinds_in(level))), 2)

    def test_every_kind_of_goal_is_in_two_levels(self):
        kinds = {kind: (lambda level, kind=kind: any(goal["$type"] == PREFIX + kind for goal in level["goals"]))
                 for kind in GOAL_KINDS}
        kinds["ColorBoxAllColors"] = lambda level: any(
            goal_kind(goal) == "ColorBoxAllColors" for goal in level["goals"])
        for name, test in kinds.items():
            with self.subTest(name):
                self.assertGreaterEqual(len(self.levels_with(test)), 2)

    def test_one_level_has_the_time_limit(self):
        self.assertEqual(len(self.levels_with(lambda level: level["limitType"] == "Time")), 1)

    def test_the_goal_and_lasting_block_rules_catch_their_faults(self):
        level = level_compiler.compile_text(
            "moves: 20\ncolors: Red Green Blue\ngoal: collect 4 Marshmallow2\ngrid:\n. L .\n. . .\n"
            "legend:\nL = Lamp\n", "12.txt", 12)
        self.assertEqual(cells_under_lasting_blocks(level), [(1, 1)])
        self.assertIn(goal_kind(level["goals"][0]), NOT_A_GOAL_KIND)


class ConfigurationTest(unittest.TestCase):
    # The rest of the configuration's rules are checked where the game reads it.
    @classmethod
    def setUpClass(cls):
        cls.config = json.loads(CONFIGURATION.read_text())

    def test_a_season_of_about_thirty_steps_lasts_about_a_month(self):
        # A regular player wins about two new levels a day, at about two stars each.
        stars_a_day = 2 * 2
        steps = [step["Stars"] for step in self.config["SeasonPassConfiguration"]]
        self.assertTrue(25 <= len(steps) <= 35, len(steps))
        self.assertTrue(24 <= sum(steps) / stars_a_day <= 36, sum(steps))

    def test_a_chest_about_every_ten_levels(self):
        levels = sorted(reward["level"] for reward in self.config["levelRewards"])
        self.assertLessEqual(levels[0], 12)
        self.assertTrue(all(8 <= b - a <= 12 for a, b in zip(levels, levels[1:])), levels)
