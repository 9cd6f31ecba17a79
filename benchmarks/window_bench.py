#!/usr/bin/env python3
"""Runs the window benchmark: the game's level screen at rest in a 540x960 window, then a bare
window drawing as many sprites in as many batches, both on the same display and GL driver, and
prints each figure with its ratio to the bare window's. `make bench` runs it under Xvfb with
Mesa's software GL.

    window_bench.py <folder of lumiradel_window_bench> [--runs N]
"""
import json
import os
import statistics
import subprocess
import sys
import time


def run(program, *args):
    """Wall time from the process's start to its first frame, and its closing JSON line."""
    start = time.monotonic()
    with subprocess.Popen([program, *args], stdout=subprocess.PIPE, text=True) as proc:
        first = None
        result = None
        for line in proc.stdout:
            if line.strip() == "first frame" and first is None:
                first = time.monotonic() - start
            elif line.startswith("{"):
                result = json.loads(line)
        if proc.wait() != 0 or result is None:
            sys.exit(f"{program} {' '.join(args)} failed")
    result["first_frame_s"] = first
    return result


def main():
    folder = sys.argv[1]
    runs = int(sys.argv[sys.argv.index("--runs") + 1]) if "--runs" in sys.argv else 3
    program = os.path.join(folder, "lumiradel_window_bench")
    env_note = f"SDL_RENDER_DRIVER={os.environ.get('SDL_RENDER_DRIVER', '')} " \
               f"LIBGL_ALWAYS_SOFTWARE={os.environ.get('LIBGL_ALWAYS_SOFTWARE', '')}"
    games, bares = [], []
    for _ in range(runs):  # interleaved, so that a busy moment of the machine hits both
        game = run(program, "game")
        games.append(game)
        bares.append(run(program, "bare", "--sprites", str(game["sprites"]), "--batches", str(game["batches"])))
    med = lambda rows, key: statistics.median(r[key] for r in rows)  # noqa: E731
    print(f"window 540x960, {env_note}, median of {runs} runs")
    print(f"sprites {games[0]['sprites']}, batches (draw calls) {games[0]['batches']}")
    phases = ", ".join(f"{k[:-3]} {med(games, k):.0f} ms" for k in ("window_ms", "host_ms", "scene_ms", "first_ms"))
    print(f"game start, from main: {phases}")
    print("| figure | game | bare window | ratio | target ratio |")
    print("|---|---|---|---|---|")
    for label, key, unit, target in (("whole frame", "frame_ms", "ms", 6 / 2.6),
                                     ("frame, 99th percentile", "frame_p99_ms", "ms", None),
                                     ("start to first frame", "first_frame_s", "s", 0.55 / 0.27),
                                     ("peak memory", "peak_mib", "MiB", 220 / 105)):
        g, b = med(games, key), med(bares, key)
        aim = f"<= {target:.2f}" if target else ""
        print(f"| {label} | {g:.3f} {unit} | {b:.3f} {unit} | {g / b:.2f} | {aim} |")


if __name__ == "__main__":
    main()
