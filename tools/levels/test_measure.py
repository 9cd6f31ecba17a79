"""Tests for the campaign's measured figures: the moves used, the finales and the stars that
measure.py reads from the bots' games and sets against the curve's rules."""
import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import measure  # noqa: E402

TIMED_LEVEL = 94


def row(games, wins, moves, stars):
    return {"games": games, "wins": wins, "stuck": 0, "errors": 0, "moves": moves, "median_score": 0,
            **{f"stars{s}": count for s, count in enumerate(stars)}}


class MeasuredFiguresTest(unittest.TestCase):
    def test_moves_used_and_stars_are_read_per_level_and_summed_over_the_campaign(self):
        first, second = measure.move_limit(1), measure.move_limit(2)
        greedy = {1: row(10, 10, 6 * first, [0, 2, 5, 3]),        # six tenths of its moves a game
                  2: row(10, 8, 3 * second, [1, 1, 4, 2]),        # three tenths
                  TIMED_LEVEL: row(10, 10, 120, [0, 0, 10, 0])}  # no limit: no share of it
        random = {1: row(10, 4, 10 * first, [0, 4, 0, 0]),
                  2: row(10, 0, 10 * second, [0, 0, 0, 0]),
                  TIMED_LEVEL: row(10, 10, 300, [0, 9, 1, 0])}
        self.assertAlmostEqual(measure.moves_used(greedy[1], first), 0.6)
        self.assertIsNone(measure.move_limit(TIMED_LEVEL))
        lines = "\n".join(measure.summary(greedy, random))
        self.assertIn("levels 1-10 45%", lines)
        self.assertIn("least 30% (level 2", lines)
        self.assertIn("loses games in 2 of 2 levels", lines)
        self.assertIn("finale: 2 of 2 levels", lines)
        self.assertIn("greedy wins by stars 0/1/2/3: 4%/11%/68%/18%", lines)
        table = measure.table(greedy, random)
        self.assertIn("| 2 | ", table)
        self.assertIn("| 30% |", table)
        self.assertIn(f"| {TIMED_LEVEL} | 30 s |", table)
        self.assertRegex(table, rf"\| {TIMED_LEVEL} \|[^\n]*\| - \| 100% \| 100% \| - \|")


if __name__ == "__main__":
    unittest.main()
