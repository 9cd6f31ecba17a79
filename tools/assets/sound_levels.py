"""Measures the sounds as they ship: the WAV files the pipeline wrote into resources/sounds.

    python3 sound_levels.py <resources>/sounds          # prints the table of every sound

`test_sound_levels` (the `sound_levels` test) checks every file against the same rules: none is
silent, none clips (its peak stays under -1 dBFS), each is as loud as its family's target (effects
by their loudest 50 ms, the music by its whole loop), and the music's loop runs from its last
frame into its first without a jump in level or in slope, and from its last moment into its first
at the level it keeps everywhere else, so that nobody hears it end and begin again.
"""
import array
import math
import pathlib
import sys
import wave

import synth

FULL_SCALE = 32768.0
PEAK_LIMIT_DB = -1.0  # a peak at or above this is a clip, or too close to one
SILENT_DB = -40.0  # a sound whose peak stays under this is heard by nobody
LOUDNESS_BAND_DB = 1.0  # how far a sound may stray from its family's target
SEAM_LIMIT = 1.5  # the seam's step against the largest step near it; more clicks
SEAM_AROUND = 441  # frames, 10 ms, on each side of the seam
JOIN_SECONDS = 0.25  # the moments on either side of the join whose loudness is compared
JOIN_DIP_DB = 12.0  # how far either moment may fall under the loop's loudness; more, it fades
JOIN_STEP_DB = 1.0  # how much more the level may change at the join than between any two moments
FLOOR_DB = -120.0  # digital silence, so that levels can be subtracted

FAMILIES = {"effect": synth.EFFECT_LOUDNESS, "music": synth.MUSIC_LOUDNESS}


def db(value):
    return 20 * math.log10(value) if value > 0 else -math.inf


def read(path):
    """The file's channels as floats in [-1, 1]."""
    with wave.open(str(path), "rb") as f:
        if f.getsampwidth() != 2:
            raise ValueError(f"{path}: {8 * f.getsampwidth()}-bit samples, 16-bit expected")
        channels = f.getnchannels()
        frames = array.array("h", f.readframes(f.getnframes()))
        rate = f.getframerate()
    if sys.byteorder == "big":
        frames.byteswap()
    return [[v / FULL_SCALE for v in frames[c::channels]] for c in range(channels)], rate


def seam(track, around=SEAM_AROUND):
    """The jump of level and of slope where the loop's end runs into its start, each as a share
    of the largest one within `around` frames on either side."""
    joined = track[-around:] + track[:around]
    steps = [b - a for a, b in zip(joined, joined[1:])]
    bends = [b - a for a, b in zip(steps, steps[1:])]
    at = around - 1  # steps[at] is the step from the last frame to the first
    step_near = max(abs(s) for i, s in enumerate(steps) if i != at) or 1e-9
    bend_near = max(abs(b) for i, b in enumerate(bends) if i not in (at - 1, at)) or 1e-9
    return abs(steps[at]) / step_near, max(abs(bends[at - 1]), abs(bends[at])) / bend_near


def join(track, rate):
    """How far the loop's last or first moment falls under the loop's loudness, and how much more
    the level changes from the last to the first than from any moment of the loop to the next."""
    size = int(JOIN_SECONDS * rate)

    def level(part):
        return max(FLOOR_DB, db(synth.rms(part)))

    moments = [level(track[i:i + size]) for i in range(0, len(track) - size + 1, size)]
    last, first = level(track[-size:]), moments[0]
    elsewhere = max(abs(b - a) for a, b in zip(moments, moments[1:]))
    return level(track) - min(first, last), abs(first - last) - elsewhere


def measure(path):
    channels, rate = read(path)
    family = "music" if len(channels) > 1 or path.stem == "Music" else "effect"
    peak = max(max(map(abs, c)) for c in channels)
    if family == "music":
        loudness = math.sqrt(sum(synth.rms(c) ** 2 for c in channels) / len(channels))
        level_jump = max(seam(c)[0] for c in channels)
        slope_jump = max(seam(c)[1] for c in channels)
        join_dip = max(join(c, rate)[0] for c in channels)
        join_step = max(join(c, rate)[1] for c in channels)
    else:
        loudness = max(synth.loudest_rms(c, int(0.05 * rate)) for c in channels)
        level_jump = slope_jump = join_dip = join_step = None
    return {"name": path.stem, "family": family, "seconds": len(channels[0]) / rate,
            "peak_db": db(peak), "loudness_db": db(loudness), "target_db": FAMILIES[family],
            "level_jump": level_jump, "slope_jump": slope_jump, "join_dip_db": join_dip,
            "join_step_db": join_step}


def faults(m):
    """What is wrong with one measured sound, in words; empty when nothing is."""
    found = []
    if m["peak_db"] < SILENT_DB:
        found.append(f"silent: peak {m['peak_db']:.1f} dBFS")
    if m["peak_db"] >= PEAK_LIMIT_DB:
        found.append(f"clips: peak {m['peak_db']:.2f} dBFS")
    if abs(m["loudness_db"] - m["target_db"]) > LOUDNESS_BAND_DB:
        found.append(f"loudness {m['loudness_db']:.1f} dBFS, {m['family']}s aim at {m['target_db']:.0f}")
    for what in ("level_jump", "slope_jump"):
        if m[what] is not None and m[what] > SEAM_LIMIT:
            found.append(f"the loop clicks: {what.replace('_', ' ')} {m[what]:.2f}")
    if m["join_dip_db"] is not None and m["join_dip_db"] > JOIN_DIP_DB:
        found.append(f"the loop fades at its join: {m['join_dip_db']:.1f} dB under its loudness")
    if m["join_step_db"] is not None and m["join_step_db"] > JOIN_STEP_DB:
        found.append(f"the loop restarts audibly: its level changes {m['join_step_db']:.1f} dB more "
                     "at the join than anywhere in it")
    return found


def table(folder):
    rows = [measure(p) for p in sorted(pathlib.Path(folder).glob("*.wav"))]
    lines = ["| sound | family | seconds | peak dBFS | loudness dBFS | target | seam level / slope | "
             "join dip / step dB | verdict |",
             "|---|---|---|---|---|---|---|---|---|"]
    for m in rows:
        seam_text = "" if m["level_jump"] is None else f"{m['level_jump']:.2f} / {m['slope_jump']:.2f}"
        join_text = "" if m["join_dip_db"] is None else f"{m['join_dip_db']:.1f} / {m['join_step_db']:.1f}"
        lines.append(f"| {m['name']} | {m['family']} | {m['seconds']:.2f} | {m['peak_db']:.2f} | "
                     f"{m['loudness_db']:.2f} | {m['target_db']:.0f} | {seam_text} | {join_text} | "
                     f"{'; '.join(faults(m)) or 'ok'} |")
    return "\n".join(lines)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: sound_levels.py <resources>/sounds")
    print(table(sys.argv[1]))
