#!/usr/bin/env python3
"""Measures the campaign with both bots and writes its table and difficulty curve.

    tools/levels/measure.py 1-120 [--games 50] [--jobs 4] [--table docs/levels-table.md]
                                  [--plot docs/levels-curve.svg]

Runs the release build's autoplay over the levels with the greedy and then the random bot, and
writes a Markdown table (limit, goals, win shares of both bots, stuck and errored games, stars)
and an SVG plot of the greedy bot's win share by level, with the random bot's beneath it.
Without --table or --plot it prints the table. It then says how the campaign stands against the
curve's rules: levels 1 to 10 and the tutorials' levels, the mean of the last thirty levels, the
weakest level, the lead of the greedy bot over the random one from level 21 on, the limits, the
stars of won games, and stuck and errored games.
"""
import argparse
import csv
import io
import pathlib
import re
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[1]
TUTORIALS = ROOT / "src" / "game" / "tutorials" / "tutorials_template.cpp"


def run_bot(bot, levels, args):
    command = [str(args.autoplay), "--levels", levels, "--games", str(args.games), "--bot", bot,
               "--jobs", str(args.jobs)]
    run = subprocess.run(command, capture_output=True, text=True)
    rows = {int(row["level"]): {k: int(v) for k, v in row.items()}
            for row in csv.DictReader(io.StringIO(run.stdout))}
    if not rows:
        raise SystemExit(f"autoplay gave no result\n{run.stderr[-2000:]}")
    return rows


def describe(number):
    """(limit, goals) as the level's text states them."""
    text = (ROOT / "assets" / "levels" / f"{number}.txt").read_text()
    limit = re.search(r"(?m)^(moves|time):\s*(\d+)", text)
    goals = re.findall(r"(?m)^goal:\s*(.+)$", text)
    idea = re.match(r"//\s*(.+)", text)
    return (f"{limit.group(2)} {'s' if limit.group(1) == 'time' else 'moves'}" if limit else "?",
            "; ".join(goals), idea.group(1) if idea else "")


def table(greedy, random):
    lines = ["| level | limit | goals | greedy wins | random wins | stuck | errors | stars 0/1/2/3 (greedy) |",
             "|---:|---|---|---:|---:|---:|---:|---|"]
    for number in sorted(greedy):
        g, r = greedy[number], random.get(number)
        limit, goals, _ = describe(number)
        stuck = g["stuck"] + (r["stuck"] if r else 0)
        errors = g["errors"] + (r["errors"] if r else 0)
        lines.append(f"| {number} | {limit} | {goals} | {g['wins'] / g['games']:.0%} | "
                     f"{r['wins'] / r['games']:.0%} | {stuck} | {errors} | "
                     f"{g['stars0']}/{g['stars1']}/{g['stars2']}/{g['stars3']} |" if r else "")
    return "\n".join(lines) + "\n"


def plot(greedy, random):
    """An SVG of the win shares by level: greedy as a line with dots, random as a pale line."""
    numbers = sorted(greedy)
    width, height, left, bottom, top = 960, 320, 48, 36, 16
    span = max(1, numbers[-1] - numbers[0])

    def x(n):
        return left + (n - numbers[0]) * (width - left - 16) / span

    def y(share):
        return top + (1 - share) * (height - top - bottom)

    def line(rows, colour, dots):
        points = " ".join(f"{x(n):.1f},{y(rows[n]['wins'] / rows[n]['games']):.1f}" for n in numbers if n in rows)
        out = [f'<polyline fill="none" stroke="{colour}" stroke-width="2" points="{points}"/>']
        if dots:
            out += [f'<circle cx="{x(n):.1f}" cy="{y(rows[n]["wins"] / rows[n]["games"]):.1f}" r="2.5" fill="{colour}"/>'
                    for n in numbers if n in rows]
        return out

    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
             f'font-family="sans-serif" font-size="11">',
             f'<rect width="{width}" height="{height}" fill="#1d1533"/>']
    for share in (0, 0.2, 0.4, 0.6, 0.8, 1.0):
        parts.append(f'<line x1="{left}" x2="{width - 16}" y1="{y(share):.1f}" y2="{y(share):.1f}" '
                     f'stroke="#3b2f5c" stroke-width="1"/>')
        parts.append(f'<text x="{left - 6}" y="{y(share) + 4:.1f}" fill="#cbbfe8" text-anchor="end">{share:.0%}</text>')
    for n in numbers:
        if n % 10 == 0 or n == numbers[0]:
            parts.append(f'<text x="{x(n):.1f}" y="{height - 20}" fill="#cbbfe8" text-anchor="middle">{n}</text>')
    parts += line(random, "#8a7fb0", False)
    parts += line(greedy, "#ffc94a", True)
    parts.append(f'<text x="{left}" y="{height - 3}" fill="#ffc94a">greedy</text>')
    parts.append(f'<text x="{left + 50}" y="{height - 3}" fill="#8a7fb0">random</text>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def tutorial_levels():
    """The levels the shipped tutorials run on, read from the game's list of them."""
    return sorted({int(n) for n in re.findall(r"\{(\d+), &Add<\w+>\}", TUTORIALS.read_text())})


def summary(greedy, random):
    """Lines that set the measured campaign against the curve's rules."""
    share = {n: row["wins"] / row["games"] for n, row in greedy.items()}
    lines = []

    def worst(numbers):
        numbers = [n for n in numbers if n in share]
        low = min(numbers, key=lambda n: share[n]) if numbers else None
        return f"lowest {share[low]:.0%} (level {low})" if low else "none measured"

    lines.append(f"levels 1-10: {worst(range(1, 11))} (rule: 90% or more)")
    tutorials = tutorial_levels()
    under = [n for n in tutorials if n in share and share[n] < 0.75]
    lines.append(f"tutorial levels: {worst(tutorials)}; below 75%: {under or 'none'}")
    last = [n for n in share if n > max(share) - 30]
    lines.append(f"last thirty levels: mean {sum(share[n] for n in last) / len(last):.0%} (rule: 40-60%)")
    lines.append(f"every level: {worst(share)}; below 20%: "
                 f"{[n for n in share if share[n] < 0.2] or 'none'}")
    late = [n for n in share if n > 20 and n in random]
    if late:
        g = sum(share[n] for n in late) / len(late)
        r = sum(random[n]["wins"] / random[n]["games"] for n in late) / len(late)
        lines.append(f"levels 21 on: greedy {g:.0%}, random {r:.0%}, difference {100 * (g - r):.0f} points "
                     f"(rule: 20 or more)")
    limits = [describe(n)[0] for n in share]
    moves = [int(limit.split()[0]) for limit in limits if limit.endswith("moves")]
    lines.append(f"move limits {min(moves)}-{max(moves)}; timed levels: "
                 f"{[n for n, limit in zip(share, limits) if limit.endswith(' s')]}")
    wins = sum(row["wins"] for row in greedy.values())
    starless = sum(row["stars0"] for row in greedy.values())
    three = sum(row["stars3"] for row in greedy.values())
    lines.append(f"greedy wins: {starless / max(1, wins):.1%} without a star, {three / max(1, wins):.0%} "
                 f"with three (rule: nearly none, about 25%)")
    stuck = sum(row["stuck"] for rows in (greedy, random) for row in rows.values())
    errors = sum(row["errors"] for rows in (greedy, random) for row in rows.values())
    lines.append(f"stuck games {stuck}, games with an error {errors} (rule: none)")
    return lines


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("levels", help="levels as autoplay takes them, such as 1-120")
    parser.add_argument("--games", type=int, default=50)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--autoplay", type=pathlib.Path, default=ROOT / "build" / "release" / "autoplay")
    parser.add_argument("--table", type=pathlib.Path)
    parser.add_argument("--plot", type=pathlib.Path)
    args = parser.parse_args(argv)
    greedy = run_bot("greedy", args.levels, args)
    random = run_bot("random", args.levels, args)
    text = table(greedy, random)
    if args.table:
        args.table.write_text(text)
    if args.plot:
        args.plot.write_text(plot(greedy, random))
    if not args.table and not args.plot:
        print(text, end="")
    for line in summary(greedy, random):
        print(line, file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
