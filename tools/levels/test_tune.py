"""Tests for the tuner's choices: the limit read off the games' moves and the star scores read off
their scores."""
import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from tune import Game, moves_used, smallest_limit, star_scores, stars_of  # noqa: E402


def won_in(*moves):
    return [Game(won=True, moves=m, score=0, failed=False) for m in moves]


LOST = Game(won=False, moves=44, score=0, failed=False)


class LimitTest(unittest.TestCase):
    def test_the_limit_is_the_smallest_that_wins_the_target_share(self):
        cases = {
            # label: (games, target, limit)
            "the target's share of wins": (won_in(10, 14, 18, 22) + [LOST], 0.6, 18),
            "never below the campaign's least": (won_in(3, 4, 5, 6), 1.0, 12),
            "a win in 41 moves is lost": (won_in(20, 40, 41, 43), 0.5, 40),
            # The board loses two games in four whatever the limit: the limit then loses none more.
            "a board that loses games of itself": (won_in(13, 25) + [LOST, LOST], 0.9, 25),
        }
        for label, (games, target, limit) in cases.items():
            with self.subTest(label):
                self.assertEqual(smallest_limit(games, target), limit)

    def test_a_game_that_goes_past_the_limit_uses_every_move(self):
        blown_up = Game(won=False, moves=5, score=0, failed=False)  # a bomb gem went off
        self.assertAlmostEqual(moves_used(won_in(10, 30) + [LOST, blown_up], 20),
                               (10 + 20 + 20 + 5) / 80)


class StarsTest(unittest.TestCase):
    def test_every_win_earns_a_star_and_the_best_quarter_three(self):
        greedy = [Game(won=True, moves=10, score=1000 * s, failed=False) for s in range(10, 30)]
        greedy.append(Game(won=False, moves=20, score=500, failed=False))
        random = [Game(won=True, moves=20, score=5000, failed=False)]
        stars = star_scores(greedy, random)
        self.assertLess(stars[0], 5000)
        self.assertEqual(stars_of(random, stars)[0], 0)
        counts = stars_of(greedy, stars)
        self.assertEqual(counts[0], 0)
        self.assertEqual(counts[3], round(0.27 * 20))
        self.assertGreater(counts[2], counts[1])


if __name__ == "__main__":
    unittest.main()
