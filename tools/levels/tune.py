#!/usr/bin/env python3
"""Sets a level's move limit and star scores from games the greedy bot plays on it.

    tools/levels/tune.py 11 12 20-24 --target 0.55 [--games 50] [--write]
    tools/levels/tune.py 35 --keep-moves [--write]

For each level the limit is searched between 12 and 40 moves for the smallest one at which the
bot wins at least the target share of its games. The star scores are then read off the scores of
the won games: the first star at the score that about 95 in 100 wins reach, the third at the one
that the best quarter reaches, the second between them. Without --write the tool only says what
it found; with it, the level's `moves:` and `stars:` lines are rewritten and the rest of the file
is kept as it stands. With --keep-moves the limit stays and only the star scores are set. The games run in the release build's autoplay, which reads the trial
versions of the level from a folder of its own, so the game's resources are never touched.
"""
import argparse
import csv
import io
import pathlib
import re
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[1]
sys.path.insert(0, str(HERE))
import compile as level_compiler  # noqa: E402

MIN_MOVES, MAX_MOVES = 12, 40
FIRST_STAR_SHARE, THIRD_STAR_SHARE = 0.95, 0.25
# Score thresholds tried, as fractions of the median score of the won games, to sample the spread
# of those scores three at a time (autoplay tells how many wins reached each of three thresholds).
PROBES = ((0.30, 0.45, 0.60), (0.70, 0.80, 0.90), (1.00, 1.10, 1.20), (1.30, 1.45, 1.65))


def level_path(number):
    return ROOT / "assets" / "levels" / f"{number}.txt"


def with_header(text, moves=None, stars=None):
    """The level text with its `moves:` or `stars:` line replaced."""
    if moves is not None:
        text = re.sub(r"(?m)^moves:.*$", f"moves: {moves}", text, count=1)
    if stars is not None:
        text = re.sub(r"(?m)^stars:.*$", "stars: " + " ".join(str(s) for s in stars), text, count=1)
    return text


class Trials:
    """Plays trial versions of one level with autoplay."""

    def __init__(self, number, autoplay, games, seed, jobs, folder):
        self.number, self.autoplay, self.games, self.seed, self.jobs = number, autoplay, games, seed, jobs
        self.levels = pathlib.Path(folder) / "Levels"
        self.levels.mkdir(parents=True, exist_ok=True)

    def play(self, text, bot="greedy"):
        level = level_compiler.compile_text(text, f"{self.number}.txt", self.number)
        (self.levels / f"{self.number}.json").write_text(level_compiler.to_json(level))
        command = [str(self.autoplay), "--levels", str(self.number), "--games", str(self.games),
                   "--bot", bot, "--seed", str(self.seed), "--jobs", str(self.jobs),
                   "--resources", str(self.levels.parent)]
        run = subprocess.run(command, capture_output=True, text=True)
        rows = list(csv.DictReader(io.StringIO(run.stdout)))
        if not rows:
            raise SystemExit(f"level {self.number}: autoplay gave no result\n{run.stderr[-2000:]}")
        row = {key: int(value) for key, value in rows[0].items()}
        if row["errors"] or row["stuck"]:
            print(f"level {self.number}: {row['errors']} errors, {row['stuck']} stuck\n"
                  f"{run.stderr[-2000:]}", file=sys.stderr)
        return row


def search_moves(trials, text, target):
    """The smallest limit in range whose win share reaches the target, with its games' row."""
    low, high = MIN_MOVES, MAX_MOVES
    best = None
    while low <= high:
        middle = (low + high) // 2
        row = trials.play(with_header(text, moves=middle))
        if row["wins"] >= target * row["games"]:
            best, high = (middle, row), middle - 1
        else:
            low = middle + 1
    if best is None:
        return MAX_MOVES, trials.play(with_header(text, moves=MAX_MOVES))
    return best


def reached(row, index):
    """How many won games reached threshold index (0, 1, 2) of the trial."""
    return sum(row[f"stars{s}"] for s in range(index + 1, 4))


def score_spread(trials, text, median):
    """[(score, share of wins reaching it)], sampled around the median win score."""
    points = []
    for probe in PROBES:
        scores = [max(1, round(median * fraction)) for fraction in probe]
        row = trials.play(with_header(text, stars=scores))
        if not row["wins"]:
            return []
        points += [(score, reached(row, i) / row["wins"]) for i, score in enumerate(scores)]
    return sorted(points)


def score_at(points, share):
    """The score that the given share of wins reaches, read between the sampled points."""
    above = [(s, r) for s, r in points if r >= share]
    below = [(s, r) for s, r in points if r < share]
    if not above:
        return points[0][0]
    if not below:
        return points[-1][0]
    (s0, r0), (s1, r1) = above[-1], below[0]
    if r0 == r1:
        return s0
    return round(s0 + (s1 - s0) * (r0 - share) / (r0 - r1))


def round_score(score):
    step = 500 if score >= 10000 else 100
    return max(step, int(round(score / step)) * step)


def tune(number, args, folder):
    path = level_path(number)
    text = path.read_text()
    trials = Trials(number, args.autoplay, args.games, args.seed, args.jobs, folder)
    if args.keep_moves:
        moves = int(re.search(r"(?m)^moves:\s*(\d+)", text).group(1))
        row = trials.play(text)
    else:
        moves, row = search_moves(trials, text, args.target)
    text = with_header(text, moves=moves)
    stars = None
    if row["wins"]:
        points = score_spread(trials, text, row["median_score"])
        if points:
            first = round_score(score_at(points, FIRST_STAR_SHARE))
            third = round_score(score_at(points, THIRD_STAR_SHARE))
            third = max(third, first + 200)
            second = round_score((first + third) / 2)
            second = min(max(second, first + 100), third - 100)
            stars = (first, second, third)
            text = with_header(text, stars=stars)
            row = trials.play(text)
    share = row["wins"] / row["games"]
    print(f"level {number}: moves {moves}, stars {stars}, greedy wins {share:.0%}, "
          f"stars0-3 {row['stars0']} {row['stars1']} {row['stars2']} {row['stars3']}")
    if args.write:
        path.write_text(text)


def parse_levels(words):
    numbers = []
    for word in words:
        first, _, last = word.partition("-")
        numbers += range(int(first), int(last or first) + 1)
    return numbers


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("levels", nargs="+", help="level numbers or ranges such as 20-24")
    parser.add_argument("--target", type=float, help="share of games to win, 0 to 1")
    parser.add_argument("--keep-moves", action="store_true", help="keep the limit, set the stars only")
    parser.add_argument("--games", type=int, default=50)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--autoplay", type=pathlib.Path, default=ROOT / "build" / "release" / "autoplay")
    parser.add_argument("--write", action="store_true", help="rewrite the level files")
    args = parser.parse_args(argv)
    if args.target is None and not args.keep_moves:
        parser.error("--target is needed unless --keep-moves is given")
    with tempfile.TemporaryDirectory() as folder:
        for number in parse_levels(args.levels):
            tune(number, args, folder)
    return 0


if __name__ == "__main__":
    sys.exit(main())
