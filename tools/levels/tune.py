#!/usr/bin/env python3
"""Sets a level's move limit and star scores from games the bots play on it.

    tools/levels/tune.py 11 12 20-24 --target 0.55 [--games 50] [--seed 1] [--write]
    tools/levels/tune.py 35 --keep-moves [--write]
    tools/levels/tune.py 1-120 --curve [--write]

Each game is played on its own from its own seed, so that the tool sees how many moves every game
took and what it scored. The greedy bot first plays the level with more moves than the campaign
allows: a game that the bot wins in m moves is won, in the same way, under every limit of m or
more, since neither the board nor the bot looks at the limit. The limit is then the smallest one
between 12 and 40 at which the target share of those games is won (or, where even 40 moves fall
short of it, the smallest that loses only two games in fifty more than 40 do). The level is played again at
that limit by both bots, the finale included, and the star scores are read off the won games: the
first star below the lowest score of any win, so that every win earns one; the second where about
three wins in four reach; the third where the best quarter of the greedy bot's wins does. Without
--write the tool only says what it found, with the share of its moves that the greedy bot used;
with it, the level's `moves:` and `stars:` lines are rewritten and the rest of the file is kept as
it stands. With --keep-moves the limit stays and only the star scores are set. The games run in
the release build's autoplay, which reads the trial versions of the level from a folder of its
own, so the game's resources are never touched. With --curve each level's target is the share
that the campaign's curve asks for at its place (see `curve_target`).
"""
import argparse
import concurrent.futures
import csv
import dataclasses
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
# The limit of the open trial: past the campaign's range, so that a game the bot needs all 40
# moves for is seen to be won.
OPEN_MOVES = MAX_MOVES + 4
# The share of the greedy bot's wins that reaches the second and the third star; the first star
# sits this far below the lowest win of either bot, so that wins on other seeds earn it too. The
# random bot, which wins seldom and late, plays RANDOM_GAMES times as many games, for a truer
# lowest win.
SECOND_STAR_SHARE, THIRD_STAR_SHARE = 0.75, 0.27
FIRST_STAR_MARGIN = 0.65
RANDOM_GAMES = 2
# Where no limit in range reaches the target, the share of the games that the limit may lose more
# than the longest limit does.
SHORT_OF_BEST = 0.04


# The curve: levels 1 to 10 are all but always won, and a tutorial's level three games in four at
# least; from level 11 the share falls from 84% by a third of a point a level, in waves of four
# levels, a hard one before an easy one. The first ten and the tutorials are tuned above their
# floors, so that they hold on seeds other than the tuning ones.
FIRST_LEVELS_TARGET, TUTORIAL_TARGET = 0.98, 0.92
WAVE = {0: -0.12, 1: +0.12, 2: +0.03, 3: -0.05}
TUTORIALS = ROOT / "src" / "game" / "tutorials" / "tutorials_template.cpp"


def tutorial_levels():
    """The levels the shipped tutorials run on, read from the game's list of them."""
    return {int(n) for n in re.findall(r"\{(\d+), &Add<\w+>\}", TUTORIALS.read_text())}


def curve_target(number, tutorials):
    if number <= 10:
        return FIRST_LEVELS_TARGET
    share = 0.84 - 0.0033 * (number - 11) + WAVE[number % 4]
    return max(share, TUTORIAL_TARGET) if number in tutorials else share


def level_path(number):
    return ROOT / "assets" / "levels" / f"{number}.txt"


def with_header(text, moves=None, stars=None):
    """The level text with its `moves:` or `stars:` line replaced."""
    if moves is not None:
        text = re.sub(r"(?m)^moves:.*$", f"moves: {moves}", text, count=1)
    if stars is not None:
        text = re.sub(r"(?m)^stars:.*$", "stars: " + " ".join(str(s) for s in stars), text, count=1)
    return text


@dataclasses.dataclass
class Game:
    won: bool
    moves: int
    score: int
    failed: bool  # stuck or with an error


class Trials:
    """Plays trial versions of one level with autoplay, one game a run."""

    def __init__(self, number, autoplay, games, seed, jobs, folder):
        self.number, self.autoplay, self.games, self.seed, self.jobs = number, autoplay, games, seed, jobs
        self.levels = pathlib.Path(folder) / "Levels"
        self.levels.mkdir(parents=True, exist_ok=True)

    def play(self, text, bot="greedy", games=None):
        """The games of the trial, in the order of their seeds."""
        level = level_compiler.compile_text(text, f"{self.number}.txt", self.number)
        (self.levels / f"{self.number}.json").write_text(level_compiler.to_json(level))
        with concurrent.futures.ThreadPoolExecutor(self.jobs) as pool:
            return list(pool.map(lambda seed: self.one(seed, bot),
                                 range(self.seed, self.seed + (games or self.games))))

    def one(self, seed, bot):
        command = [str(self.autoplay), "--levels", str(self.number), "--games", "1", "--bot", bot,
                   "--seed", str(seed), "--jobs", "1", "--resources", str(self.levels.parent)]
        run = subprocess.run(command, capture_output=True, text=True)
        rows = list(csv.DictReader(io.StringIO(run.stdout)))
        if not rows:
            raise SystemExit(f"level {self.number}: autoplay gave no result\n{run.stderr[-2000:]}")
        row = rows[0]
        failed = int(row["errors"]) or int(row["stuck"])
        if failed:
            print(f"level {self.number}, {bot}, seed {seed}: {row['errors']} errors, {row['stuck']} stuck\n"
                  f"{run.stderr[-1500:]}", file=sys.stderr)
        return Game(won=row["wins"] == "1", moves=int(row["moves"]),
                    score=int(float(row["median_score"])), failed=bool(failed))


def smallest_limit(games, target):
    """The smallest limit in range under which the target share of the open trial's games is won.
    When even the longest limit falls short, the games lost are lost to the board, not to the limit
    (a bomb gem that went off, chocolate that took over): then the smallest limit that loses at
    most SHORT_OF_BEST more of them than the longest does, so that the limit still matters."""
    def won(limit):
        return sum(g.won and g.moves <= limit for g in games)

    wanted = target * len(games)
    if won(MAX_MOVES) < wanted:
        wanted = won(MAX_MOVES) - SHORT_OF_BEST * len(games)
    return next(limit for limit in range(MIN_MOVES, MAX_MOVES + 1) if won(limit) >= wanted)


def moves_used(games, limit):
    """The share of its moves that a bot uses under the limit, over all games: a game that the open
    trial won or lost past the limit would have used them all."""
    return sum(min(g.moves, limit) for g in games) / (limit * len(games))


def score_reached_by(scores, share):
    """The highest score that at least the given share of the scores reaches."""
    ranked = sorted(scores, reverse=True)
    return ranked[max(0, min(len(ranked) - 1, round(share * len(ranked)) - 1))]


def round_down(score):
    step = 500 if score >= 10000 else 100
    return max(step, int(score // step) * step)


def star_scores(greedy, random):
    """(first, second, third) for the won games of both bots."""
    best = [g.score for g in greedy if g.won]
    every = best + [g.score for g in random if g.won]
    first = round_down(FIRST_STAR_MARGIN * min(every))
    second = max(first + 100, round_down(score_reached_by(best, SECOND_STAR_SHARE)))
    third = max(second + 100, round_down(score_reached_by(best, THIRD_STAR_SHARE)))
    return first, second, third


def stars_of(games, stars):
    counts = [0, 0, 0, 0]
    for g in games:
        if g.won:
            counts[sum(g.score >= s for s in stars)] += 1
    return counts


def tune(number, args, folder):
    path = level_path(number)
    text = path.read_text()
    trials = Trials(number, args.autoplay, args.games, args.seed, args.jobs, folder)
    if args.keep_moves:
        moves = int(re.search(r"(?m)^moves:\s*(\d+)", text).group(1))
        used = None
    else:
        open_games = trials.play(with_header(text, moves=OPEN_MOVES))
        target = curve_target(number, tutorial_levels()) if args.curve else args.target
        moves = smallest_limit(open_games, target)
        used = moves_used(open_games, moves)
    text = with_header(text, moves=moves)
    greedy = trials.play(text)
    random = trials.play(text, "random", RANDOM_GAMES * args.games)
    stars = None
    if any(g.won for g in greedy):
        stars = star_scores(greedy, random)
        text = with_header(text, stars=stars)
    share = sum(g.won for g in greedy) / len(greedy)
    random_share = sum(g.won for g in random) / len(random)
    failed = sum(g.failed for g in greedy + random)
    used_text = f", moves used {used:.0%}" if used is not None else ""
    print(f"level {number}: moves {moves}{used_text}, stars {stars}, greedy wins {share:.0%}, "
          f"random {random_share:.0%}, stars0-3 greedy {stars_of(greedy, stars or (1, 2, 3))} "
          f"random {stars_of(random, stars or (1, 2, 3))}" + (f", {failed} failed" if failed else ""),
          flush=True)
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
    parser.add_argument("--curve", action="store_true", help="aim each level at the campaign's curve")
    parser.add_argument("--keep-moves", action="store_true", help="keep the limit, set the stars only")
    parser.add_argument("--games", type=int, default=50)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=2, help="games played at once")
    parser.add_argument("--autoplay", type=pathlib.Path, default=ROOT / "build" / "release" / "autoplay")
    parser.add_argument("--write", action="store_true", help="rewrite the level files")
    args = parser.parse_args(argv)
    if args.target is None and not (args.keep_moves or args.curve):
        parser.error("--target is needed unless --curve or --keep-moves is given")
    with tempfile.TemporaryDirectory() as folder:
        for number in parse_levels(args.levels):
            tune(number, args, folder)
    return 0


if __name__ == "__main__":
    sys.exit(main())
