#!/usr/bin/env python3
"""Measures the campaign with both bots and writes its table and difficulty curve.

    tools/levels/measure.py 1-120 [--games 50] [--seed 1000] [--jobs 4]
                                  [--table docs/levels-table.md] [--plot docs/levels-curve.svg]

Runs the release build's autoplay over the levels with the greedy and then the random bot, and
writes a Markdown table (limit, goals, finale, win shares of both bots, the share of its moves the
greedy bot used, stuck and errored games, the stars of both bots' wins) and an SVG plot: the
greedy bot's win share by level with the random bot's and the moves used beside it, the levels
with a finale marked, and beneath it the stars of the greedy bot's wins. Without --table or --plot
it prints the table. It then says how the campaign stands against the curve's rules: levels 1 to
10 and the tutorials' levels, the mean of the last thirty levels, the weakest level, the lead of
the greedy bot over the random one from level 21 on, the moves used, the finales, the limits, the
stars of won games, and stuck and errored games. --seed is the seed of each level's first game;
measure on other seeds than the ones the levels were tuned on.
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
               "--seed", str(args.seed), "--jobs", str(args.jobs)]
    run = subprocess.run(command, capture_output=True, text=True)
    rows = {int(row["level"]): {k: int(v) for k, v in row.items()}
            for row in csv.DictReader(io.StringIO(run.stdout))}
    if not rows:
        raise SystemExit(f"autoplay gave no result\n{run.stderr[-2000:]}")
    return rows


def describe(number):
    """(limit, goals, idea, finale) as the level's text states them; the finale is the special
    piece that the moves left become, or "" for none."""
    text = (ROOT / "assets" / "levels" / f"{number}.txt").read_text()
    limit = re.search(r"(?m)^(moves|time):\s*(\d+)", text)
    goals = re.findall(r"(?m)^goal:\s*(.+)$", text)
    idea = re.match(r"//\s*(.+)", text)
    award = re.search(r"(?m)^award:\s*(\w+)", text)
    return (f"{limit.group(2)} {'s' if limit.group(1) == 'time' else 'moves'}" if limit else "?",
            "; ".join(goals), idea.group(1) if idea else "", award.group(1) if award else "")


def move_limit(number):
    """The level's limit of moves, or None for a level without one."""
    limit = describe(number)[0]
    return int(limit.split()[0]) if limit.endswith("moves") else None


def moves_used(row, limit):
    """The share of its moves that a bot used over a level's games; a game lost for want of moves
    used them all."""
    return row["moves"] / (row["games"] * limit)


def star_counts(row):
    return [row[f"stars{s}"] for s in range(4)]


def table(greedy, random):
    lines = ["| level | limit | goals | finale | greedy wins | random wins | moves used (greedy) | "
             "stuck | errors | stars 0/1/2/3 (greedy) | stars 0/1/2/3 (random) |",
             "|---:|---|---|---|---:|---:|---:|---:|---:|---|---|"]
    for number in sorted(greedy):
        g, r = greedy[number], random.get(number)
        if not r:
            continue
        limit, goals, _, award = describe(number)
        moves = move_limit(number)
        used = f"{moves_used(g, moves):.0%}" if moves else "-"
        lines.append(f"| {number} | {limit} | {goals} | {award or '-'} | {g['wins'] / g['games']:.0%} | "
                     f"{r['wins'] / r['games']:.0%} | {used} | {g['stuck'] + r['stuck']} | "
                     f"{g['errors'] + r['errors']} | {'/'.join(map(str, star_counts(g)))} | "
                     f"{'/'.join(map(str, star_counts(r)))} |")
    return "\n".join(lines) + "\n"


def plot(greedy, random):
    """An SVG of the campaign by level. Above: the greedy bot's win share as a line with dots, the
    random bot's as a pale line, the share of its moves the greedy bot used as a dashed line, and a
    mark under each level with a finale. Below: the greedy bot's wins by stars, stacked."""
    numbers = sorted(greedy)
    width, left, right = 960, 48, 16
    top, curve_height, gap, stars_height, bottom = 16, 268, 44, 90, 24
    height = top + curve_height + gap + stars_height + bottom
    span = max(1, numbers[-1] - numbers[0])
    step = (width - left - right) / span

    def x(n):
        return left + (n - numbers[0]) * step

    def y(share):
        return top + (1 - share) * curve_height

    def y_stars(share):
        return top + curve_height + gap + (1 - share) * stars_height

    def share(rows, n):
        return rows[n]["wins"] / rows[n]["games"]

    def line(points, colour, dash=""):
        text = " ".join(f"{px:.1f},{py:.1f}" for px, py in points)
        dashes = f' stroke-dasharray="{dash}"' if dash else ""
        return f'<polyline fill="none" stroke="{colour}" stroke-width="2"{dashes} points="{text}"/>'

    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
             f'font-family="sans-serif" font-size="11">',
             f'<rect width="{width}" height="{height}" fill="#1d1533"/>']
    for level in (0, 0.2, 0.4, 0.6, 0.8, 1.0):
        parts.append(f'<line x1="{left}" x2="{width - right}" y1="{y(level):.1f}" y2="{y(level):.1f}" '
                     f'stroke="#3b2f5c" stroke-width="1"/>')
        parts.append(f'<text x="{left - 6}" y="{y(level) + 4:.1f}" fill="#cbbfe8" text-anchor="end">{level:.0%}</text>')
    for n in numbers:
        if n % 10 == 0 or n == numbers[0]:
            parts.append(f'<text x="{x(n):.1f}" y="{top + curve_height + 26}" fill="#cbbfe8" '
                         f'text-anchor="middle">{n}</text>')
    finale_colours = {"Striped": "#6fd3ff", "Wrapped": "#ff8fc7"}
    for n in numbers:
        award = describe(n)[3]
        if award:
            parts.append(f'<rect x="{x(n) - 2:.1f}" y="{top + curve_height + 4}" width="4" height="8" '
                         f'fill="{finale_colours.get(award, "#cbbfe8")}"/>')
    used = [(x(n), y(moves_used(greedy[n], move_limit(n)))) for n in numbers if move_limit(n)]
    parts.append(line(used, "#7be0a0", "5,3"))
    parts.append(line([(x(n), y(share(random, n))) for n in numbers if n in random], "#8a7fb0"))
    parts.append(line([(x(n), y(share(greedy, n))) for n in numbers], "#ffc94a"))
    parts += [f'<circle cx="{x(n):.1f}" cy="{y(share(greedy, n)):.1f}" r="2.5" fill="#ffc94a"/>'
              for n in numbers]
    star_colours = ("#5a4a86", "#9b7bd8", "#e0a83a", "#fff0a0")
    bar = max(1.0, step - 1)
    for n in numbers:
        counts = star_counts(greedy[n])
        wins = sum(counts)
        below = 0
        for stars, count in enumerate(counts):
            if not count:
                continue
            low, high = y_stars(below / wins), y_stars((below + count) / wins)
            parts.append(f'<rect x="{x(n) - bar / 2:.1f}" y="{high:.1f}" width="{bar:.1f}" '
                         f'height="{low - high:.1f}" fill="{star_colours[stars]}"/>')
            below += count
    parts.append(f'<text x="{left - 6}" y="{y_stars(1) + 4:.1f}" fill="#cbbfe8" text-anchor="end">100%</text>')
    parts.append(f'<text x="{left - 6}" y="{y_stars(0) + 4:.1f}" fill="#cbbfe8" text-anchor="end">0</text>')
    legend = [("greedy wins", "#ffc94a"), ("random wins", "#8a7fb0"), ("moves used (greedy)", "#7be0a0"),
              ("finale: striped", finale_colours["Striped"]), ("wrapped", finale_colours["Wrapped"]),
              ("greedy wins by stars: 1", star_colours[1]), ("2", star_colours[2]), ("3", star_colours[3])]
    cursor = left
    for label, colour in legend:
        parts.append(f'<text x="{cursor}" y="{height - 6}" fill="{colour}">{label}</text>')
        cursor += 7 * len(label) + 14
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
    limits = {n: move_limit(n) for n in share}
    moves = [limit for limit in limits.values() if limit]
    lines.append(f"move limits {min(moves)}-{max(moves)}; timed levels: "
                 f"{[n for n, limit in limits.items() if not limit]}")
    used = {n: moves_used(greedy[n], limit) for n, limit in limits.items() if limit}

    def mean_used(numbers):
        numbers = [n for n in numbers if n in used]
        return f"{sum(used[n] for n in numbers) / len(numbers):.0%}" if numbers else "none measured"

    least = min(used, key=used.get)
    lines.append(f"moves used by greedy: levels 1-10 {mean_used(range(1, 11))} (rule: 50% or more), "
                 f"levels 11 on {mean_used(n for n in used if n > 10)} (rule: 60% or more), "
                 f"least {used[least]:.0%} (level {least}; rule: a third or more)")
    first = [n for n in range(1, 11) if n in random]
    lost = [n for n in first if random[n]["wins"] < random[n]["games"]]
    lines.append(f"random bot, levels 1-10: loses games in {len(lost)} of {len(first)} levels "
                 f"(rule: some)")
    finales = [n for n, limit in limits.items() if limit and describe(n)[3]]
    lines.append(f"finale: {len(finales)} of {len(moves)} levels with a move limit turn their moves left "
                 f"into special pieces (rule: 80% or more)")
    for bot, rows in (("greedy", greedy), ("random", random)):
        counts = [sum(row[f"stars{s}"] for row in rows.values()) for s in range(4)]
        wins = max(1, sum(counts))
        lines.append(f"{bot} wins by stars 0/1/2/3: " + "/".join(f"{c / wins:.0%}" for c in counts)
                     + (" (rule: none without a star, two the usual win, three 15-50%)" if bot == "greedy"
                        else " (rule: none without a star)"))
    stuck = sum(row["stuck"] for rows in (greedy, random) for row in rows.values())
    errors = sum(row["errors"] for rows in (greedy, random) for row in rows.values())
    lines.append(f"stuck games {stuck}, games with an error {errors} (rule: none)")
    return lines


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("levels", help="levels as autoplay takes them, such as 1-120")
    parser.add_argument("--games", type=int, default=50)
    parser.add_argument("--seed", type=int, default=1000, help="seed of each level's first game")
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
