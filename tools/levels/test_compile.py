"""Tests for the level compiler: the names it reads from the game, a level with every kind of
field, goal and cell, the mistakes it refuses with their place, and the shipped levels."""
import contextlib
import io
import json
import pathlib
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import compile as level_compiler  # noqa: E402

LEVELS = pathlib.Path(__file__).resolve().parents[2] / "assets" / "levels"
PREFIX = "Palvenor.Game.Common."

EVERYTHING = """\
// Every field, goal and kind of cell.
id: 42
time: 90
colors: Red Green Blue
stars: 100 200 300
goal: collect 12 Red
goal: Collect all Ice
goal: collect 3 Marshmallow
goal: collect all MultilayerCollectableLayer3
goal: collect 4 scarabs
goal: collect 10 from lamp
goal: reach 5000 points
goal: destroy all chocolate
goal: destroy all poisoned ice
award: Wrapped
boosters: Lollipop Cross
multicolorBoxColors: Red Red Blue Green
unbreakable4x4Count: Red=10 Blue=4
collectableChance: 5
honeycombFilledShare: 50
bombGemChance: 2
maxScarabsCount: 3
dropGemsWithCrystals: yes
dropGemsColor: Purple
dropMultilayerCollectable: no
dropNewMultilayerCollectable: true
stopDropCherryCollectable: false
colorGeneratorCandyColor: Yellow

grid:
R  .  I  #  _  ~
W  M2 C  b  s  S
i  *  Bb s2 P  .

legend:
I  = Ice random
W  = RedCandyWrapped
M2 = Syrup2 Marshmallow2
C  = Cherry
b  = bomb random
s  = scarab
S  = scarab Yellow
i  = Ice
*  = ColorBomb
Bb = bomb Blue
s2 = Honey nothing
"""


def cell(kind, **fields):
    return {"$type": PREFIX + kind, **fields} if kind else fields


class EnumerationTest(unittest.TestCase):
    def test_names_come_from_the_games_headers(self):
        enums = level_compiler.ENUMS
        self.assertEqual(enums["CandyType"]["RandomCandy"], 6)
        self.assertEqual(enums["SpecialBlockType"]["MultiColorBox"], 81)
        self.assertEqual(len(enums["SpecialBlockType"]), 82)
        self.assertEqual(enums["BoosterType"]["Cross"], 4)
        # A cell's content is named once across colours, special candies, blocks, collectables
        # and elements; content_names() raises when two share a name.
        self.assertEqual(level_compiler.CONTENT["Ice"], "ElementType")
        self.assertEqual(level_compiler.CONTENT["ColorBomb"], "SpecialCandyType")


class CompileTest(unittest.TestCase):
    def test_every_field_goal_and_cell_compiles_to_what_the_game_reads(self):
        level = level_compiler.compile_text(EVERYTHING, "42.txt", 42)
        expected_fields = {
            "id": 42, "width": 6, "height": 3, "limitType": "Time", "limit": 90,
            "availableColors": ["Red", "Green", "Blue"], "multicolorBoxColors": ["Red", "Red", "Blue", "Green"],
            "score1": 100, "score2": 200, "score3": 300,
            "awardSpecialCandies": True, "awardedSpecialCandyType": "Wrapped",
            "collectableChance": 5, "honeycombFilledShare": 50, "bombGemChance": 2, "maxScarabsCount": 3,
            "availableBoosters": {"Lollipop": True, "Cross": True},
            "dropGemsWithCrystals": True, "dropGemsColor": "Purple", "dropMultilayerCollectable": False,
            "dropNewMultilayerCollectable": True, "stopDropCherryCollectable": False,
            "unbreakable4x4Count": [4, 0, 0, 0, 10, 0], "colorGeneratorCandyColor": "Yellow",
        }
        self.assertEqual({k: v for k, v in level.items() if k not in ("tiles", "goals")}, expected_fields)
        self.assertEqual(list(level)[:8], ["id", "width", "height", "tiles", "limitType", "limit", "goals",
                                           "availableColors"], "the Level's field order")
        self.assertEqual(level["goals"], [
            cell("CollectCandyGoal", candyType="Red", amount=12),
            cell("CollectElementGoal", elementType="Ice", amount=0),
            cell("CollectSpecialBlockGoal", specialBlockType="Marshmallow", amount=3),
            cell("CollectCollectableGoal", collectableType="MultilayerCollectableLayer3", amount=0),
            cell("CollectScarabsGoal", amount=4),
            cell("CollectCandyFromLampGoal", amount=10),
            cell("ReachScoreGoal", score=5000),
            cell("DestroyAllChocolateGoal"),
            cell("DestroyAllPoisonedIceGoal"),
        ])
        self.assertEqual(level["tiles"], [
            cell("CandyTile", type="RedCandy"),
            cell("CandyTile", type="RandomCandy"),
            cell("CandyTile", elementType="Ice", type="RandomCandy"),
            cell("HoleTile"),
            cell("EmptyTile"),
            None,
            cell("SpecialCandyTile", type="RedCandyWrapped"),
            cell("SpecialBlockTile", elementType="Syrup2", type="Marshmallow2"),
            cell("CollectableTile", type="Cherry"),
            cell("BombGemTile", type="RandomCandy"),
            cell("ScarabTile"),
            cell("ScarabTile", type="YellowCandy"),
            cell(None, elementType="Ice"),
            cell("SpecialCandyTile", type="ColorBomb"),
            cell("BombGemTile", type="BlueCandy"),
            cell(None, elementType="Honey"),
            cell("CandyTile", type="PurpleCandy"),
            cell("CandyTile", type="RandomCandy"),
        ])

    def test_the_text_written_is_the_json_of_the_level(self):
        level = level_compiler.compile_text(EVERYTHING, "42.txt", 42)
        self.assertEqual(json.loads(level_compiler.to_json(level)), level)

    def test_fields_left_out_are_left_out_and_the_id_is_the_file_number(self):
        level = level_compiler.compile_text("moves: 5\ncolors: Red Blue\ngrid:\n. .\n", "9.txt", 9)
        self.assertEqual(level, {"id": 9, "width": 2, "height": 1,
                                 "tiles": [cell("CandyTile", type="RandomCandy")] * 2,
                                 "limitType": "Moves", "limit": 5, "goals": [],
                                 "availableColors": ["Red", "Blue"], "score1": 0, "score2": 0, "score3": 0})


class MistakeTest(unittest.TestCase):
    # Each case breaks one line of a good level; the message names the file and that line.
    GOOD = "moves: 5\ncolors: Red Blue\ngoal: collect 3 Red\ngrid:\n. R\nR .\nlegend:\nI = Ice random\n"

    def test_each_mistake_is_refused_at_its_line(self):
        cases = {
            "an unknown field": ("moves: 5", "mvoes: 5", "3.txt:1: 'mvoes' is no level field"),
            "a limit that is no number": ("moves: 5", "moves: five", "3.txt:1: moves must be a whole number"),
            "no limit": ("moves: 5", "", "the level needs 'moves: N' or 'time: N'"),
            "a field given twice": ("goal: collect 3 Red", "moves: 6", "3.txt:3: moves is given twice"),
            "an unknown colour": ("colors: Red Blue", "colors: Red Pink", "3.txt:2: 'Pink' is not a CandyColor"),
            "an unknown goal": ("goal: collect 3 Red", "goal: win", "3.txt:3: 'win' is no goal"),
            "a goal of nothing": ("goal: collect 3 Red", "goal: collect 3 Pink",
                                  "3.txt:3: 'Pink' is no colour, element, block or collectable"),
            "a ragged grid": ("R .", "R . .", "3.txt:6: the row has 3 cells, the first row 2"),
            "a symbol without a legend": ("R .", "R Q", "3.txt:6: 'Q' is not in the legend"),
            "a legend entry that is no cell": ("I = Ice random", "I = Ice Pink", "3.txt:8: 'Ice Pink' is no cell"),
            "a null cell with an element": ("I = Ice random", "I = Ice null", "3.txt:8: a null cell has no element"),
            "a legend line without '='": ("I = Ice random", "I Ice", "3.txt:8: expected 'symbol = cell'"),
        }
        for label, (line, broken, message) in cases.items():
            with self.subTest(label):
                text = self.GOOD.replace(line, broken, 1)
                with self.assertRaises(level_compiler.LevelError) as raised:
                    level_compiler.compile_text(text, "3.txt", 3)
                self.assertIn(message, str(raised.exception))

    def test_a_level_file_is_named_by_its_number(self):
        self.assertEqual(level_compiler.level_number("assets/levels/12.txt"), 12)
        for bad in ("level1.txt", "0.txt", "07.txt"):
            with self.subTest(bad), self.assertRaises(level_compiler.LevelError):
                level_compiler.level_number(bad)


class ShippedLevelsTest(unittest.TestCase):
    def test_every_shipped_level_compiles(self):
        paths = sorted(LEVELS.glob("*.txt"))
        self.assertGreaterEqual(len(paths), 3)
        for path in paths:
            with self.subTest(path.name):
                level = json.loads(level_compiler.compile_file(path))
                self.assertEqual(level["id"], int(path.stem))
                self.assertEqual(len(level["tiles"]), level["width"] * level["height"])

    def test_the_command_writes_one_file_a_level_and_fails_on_a_mistake(self):
        with tempfile.TemporaryDirectory() as folder:
            out = pathlib.Path(folder)
            self.assertEqual(level_compiler.main([str(LEVELS / "1.txt"), "--out", str(out / "Levels")]), 0)
            self.assertEqual(sorted(p.name for p in (out / "Levels").iterdir()), ["1.json"])
            (out / "2.txt").write_text("moves: 5\n")
            with contextlib.redirect_stderr(io.StringIO()) as errors:
                self.assertEqual(level_compiler.main([str(out / "2.txt"), "--out", str(out / "Levels")]), 1)
            self.assertEqual(errors.getvalue(), "2.txt:1: the level needs a 'grid:' with rows\n")


if __name__ == "__main__":
    unittest.main()
