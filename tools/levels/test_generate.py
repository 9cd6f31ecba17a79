"""The level generator's boards keep the rules of a playable level, and a seed gives one board."""
import random
import sys
import unittest

sys.dont_write_bytecode = True
import generate  # noqa: E402

BOARDS = 300
LINKED = ("ConnectedObs", "LinkedObs", "KeyPath")


def boards():
    for number in range(1, BOARDS + 1):
        board, _, _, goals = generate.draw_board(random.Random(f"9:{number}"), number)
        yield number, board, goals


def is_block(kind):
    return generate.levels.CONTENT.get(kind) == "SpecialBlockType"


class GeneratedBoards(unittest.TestCase):
    def test_a_seed_gives_one_board_and_the_compiler_takes_it(self):
        text = generate.level_text(9, 4)
        self.assertEqual(text, generate.level_text(9, 4))
        self.assertNotEqual(text, generate.level_text(10, 4))
        generate.levels.compile_text(text, "4.txt", 4)

    def test_every_board_keeps_the_level_rules(self):
        seen = set()
        for number, board, goals in boards():
            for x, y in board.cells():
                kind = board.content[y][x]
                where = f"board {number}, cell {x},{y}: {kind}"
                if kind is None:
                    continue
                seen.add(kind)
                if board.lasting[y][x]:
                    self.assertTrue(board.only_lasting_below(x, y), where)
                if is_block(kind):
                    self.assertGreaterEqual(y, generate.FIRST_BLOCK_ROW, where)
                if board.fixed[y][x] or kind.startswith(LINKED):
                    self.assertFalse(board.on_conveyor(x, y), where)
                if kind in generate.BY_BOTTOM:
                    self.assertFalse(any(board.lasting[b][x] for b in range(board.height)), where)
            for goal in goals:
                name = goal.split()[-1]
                if is_block(name) or generate.levels.CONTENT.get(name) == "CollectableType":
                    self.assertIn(name, board.present, f"board {number}: {goal}")
            self.assertTrue(generate.no_opening_lines(board), f"board {number}")
        for kind in ("KeyPathKey", "LinkedObs", "BigBombBox", "LampGenerator", "Cherry", "ColorBomb",
                     "bomb random", "scarab"):
            self.assertIn(kind, seen, "every family turns up")


if __name__ == "__main__":
    unittest.main()
