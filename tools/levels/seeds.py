#!/usr/bin/env python3
"""Finds, for each level, a seed from which the greedy bot wins it, and writes the table that the
campaign test plays every level from.

    tools/levels/seeds.py 1-120 [--jobs 3] [--tries 20] [--out assets/levels/winning_seeds.csv]

A level keeps the seed the table already gives it while that seed still wins; otherwise seeds 0,
1, 2, ... are tried with the release build's autoplay (`make release` first) until one wins. A
level that no seed in --tries wins is reported and the exit status is 1: its board or its limit
has to change. Seeds of levels outside the range given stay as they are.
"""
import argparse
import concurrent.futures
import csv
import io
import pathlib
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[1]
TABLE = ROOT / "assets" / "levels" / "winning_seeds.csv"
HEADER = "# The seed from which the greedy bot wins each level; written by tools/levels/seeds.py.\n"


def parse_levels(text):
    levels = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        levels += range(int(first), int(last or first) + 1)
    return levels


def read_table(path):
    if not path.exists():
        return {}
    rows = [line for line in path.read_text().splitlines() if line and not line.startswith("#")]
    return {int(row["level"]): int(row["seed"]) for row in csv.DictReader(rows)}


def write_table(path, seeds):
    lines = [HEADER, "level,seed\n"] + [f"{level},{seed}\n" for level, seed in sorted(seeds.items())]
    path.write_text("".join(lines))


def wins(autoplay, level, seed):
    run = subprocess.run([str(autoplay), "--levels", str(level), "--games", "1", "--seed", str(seed),
                          "--bot", "greedy", "--jobs", "1"], capture_output=True, text=True)
    rows = list(csv.DictReader(io.StringIO(run.stdout)))
    return bool(rows) and int(rows[0]["wins"]) == 1 and int(rows[0]["errors"]) == 0


def find_seed(autoplay, level, known, tries):
    candidates = ([known] if known is not None else []) + [s for s in range(tries) if s != known]
    for seed in candidates:
        if wins(autoplay, level, seed):
            return seed
    return None


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("levels", help="levels such as 1-120 or 3,7-9")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--tries", type=int, default=20)
    parser.add_argument("--autoplay", type=pathlib.Path, default=ROOT / "build" / "release" / "autoplay")
    parser.add_argument("--out", type=pathlib.Path, default=TABLE)
    args = parser.parse_args(argv)
    seeds = read_table(args.out)
    levels = parse_levels(args.levels)
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        found = dict(zip(levels, pool.map(
            lambda level: find_seed(args.autoplay, level, seeds.get(level), args.tries), levels)))
    lost = sorted(level for level, seed in found.items() if seed is None)
    seeds.update({level: seed for level, seed in found.items() if seed is not None})
    for level in lost:
        seeds.pop(level, None)
    write_table(args.out, seeds)
    if lost:
        print(f"no seed under {args.tries} wins levels {lost}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
