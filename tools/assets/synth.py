"""Synthesises the game's sounds from recipes: bells, plucks, glass, wood and breath, in D major.

A recipe (see assets/sound/recipes.py) is a list of events for an effect, or a dict describing a
loop of music. Only the standard library is used, so sounds are computed sample by sample only
where they must be (resonators, filters) and mixed a slice at a time everywhere else.
"""
import array
import ast
import functools
import itertools
import math
import operator
import random
import sys
import wave

RATE = 44100
# Both leave room under full scale for the busiest cascade of effects over the music, which the
# mixer adds up sample by sample (test_build checks that it does not clip).
EFFECT_LOUDNESS = -24.0  # dBFS RMS of an effect's loudest 50 ms, so effects sound equally loud
MUSIC_LOUDNESS = -32.0  # dBFS RMS of the whole loop, so effects sit clearly above it
CEILING = 10 ** (-1.2 / 20)  # peaks stay below -1 dBFS, leaving room for rounding
FADE = 0.02  # seconds of fade-out at the end of an effect, so it never ends on a click
SILENCE = 10 ** (-66 / 20)  # a tail quieter than this (relative to the peak) is cut
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(note):
    """'F#5' -> 78."""
    name, octave = note[:-1], int(note[-1])
    return SEMITONES[name[0]] + name.count("#") - name.count("b") + 12 * (octave + 1)


def hz(number):
    return 440.0 * 2 ** ((number - 69) / 12)


def decibels(gain_db):
    return 10 ** (gain_db / 20)


# --- Voices: each returns a list of floats whose peak is about 1 ----------------------------------

def sine(freq, count, amplitude=1.0, tau=None):
    """A sine from phase zero (so it starts without a click), dying with time constant tau."""
    step = 2 * math.pi * freq / RATE
    wave_ = map(math.sin, map(operator.mul, range(count), itertools.repeat(step)))
    if tau is None:
        return list(map(operator.mul, wave_, itertools.repeat(amplitude)))
    fall = map(math.exp, map(operator.mul, range(count), itertools.repeat(-1 / (tau * RATE))))
    return list(map(operator.mul, wave_, map(operator.mul, fall, itertools.repeat(amplitude))))


def add_at(out, sound, start=0):
    out[start:start + len(sound)] = map(operator.add, out[start:start + len(sound)], sound)


def modes(freq, length, table, attack=0.002):
    """Decaying sines; table rows are (frequency ratio, amplitude, share of the ring time)."""
    n = int(length * RATE)
    out = [0.0] * n
    for ratio, amplitude, share in table:
        if freq * ratio < RATE * 0.45:
            tau = max(length * share / 6.9, 1e-3)  # 6.9 time constants make -60 dB
            add_at(out, sine(freq * ratio, min(n, int(tau * 6.9 * RATE)), amplitude, tau))
    ramp = int(attack * RATE)
    for i in range(min(ramp, n)):
        out[i] *= i / ramp
    return out


BELL = ((1, 1, 1), (2, .45, .6), (2.76, .35, .45), (5.4, .18, .25), (8.93, .08, .15))
GLASS = ((1, 1, 1), (2.32, .45, .55), (4.25, .25, .3), (6.63, .12, .2))
WOOD = ((1, 1, 1), (2.57, .45, .5), (4.2, .25, .3))
MARIMBA = ((1, 1, 1), (3.9, .22, .3), (9.2, .05, .1))


def noise(count, seed, smooth=0.0):
    """White noise, optionally through a one-pole low-pass (smooth near 1 is darker)."""
    draw, out, last = random.Random(seed), [0.0] * count, 0.0
    for i in range(count):
        last = smooth * last + (1 - smooth) * draw.uniform(-1, 1)
        out[i] = last
    return out


def wood(freq, length):
    """A struck wooden bar: low modes that die fast, and a short dull click of the mallet."""
    out = modes(freq, length, WOOD, attack=0)
    click = noise(int(0.006 * RATE), round(freq), smooth=0.6)
    rise = int(0.0008 * RATE)  # even a mallet's click takes a moment to arrive
    for i, value in enumerate(click):
        out[i] += 0.5 * value * (1 - i / len(click))
    for i in range(rise):
        out[i] *= i / rise
    return out


def excitation(count, seed, brightness):
    """The burst that starts a string: noise darkened by three low-passes, so the pluck has a soft
    edge rather than a hiss, and centred, so the string rests where it started."""
    line = noise(count, seed)
    for _ in range(3):
        last = line[-1]  # the line is a loop: filter it as one
        for i in range(count):
            last = line[i] = (1 - brightness) * last + brightness * line[i]
    offset = sum(line) / count
    peak = max(abs(v - offset) for v in line) or 1
    return [(v - offset) / peak for v in line]


def pluck(freq, length, brightness=0.5):
    """A plucked string (Karplus-Strong), tuned exactly with an all-pass for the part-sample delay."""
    period = RATE / freq - 0.5  # the averaging filter itself delays half a sample
    size, frac = int(period), period - int(period)
    coefficient = (1 - frac) / (1 + frac)
    line = excitation(size, round(freq * 1000), brightness)
    loss = math.exp(math.log(1e-3) / (length * freq))  # per period, so the note dies by `length`
    out, index, last, ap_in, ap_out = [0.0] * int(length * RATE), 0, 0.0, 0.0, 0.0
    for i in range(len(out)):
        current = line[index]
        average = loss * 0.5 * (current + last)
        last = current
        ap_out = coefficient * average + ap_in - coefficient * ap_out
        ap_in = average
        line[index] = ap_out
        out[i] = current
        index = index + 1 if index + 1 < size else 0
    for i in range(min(64, len(out))):  # the burst starts on a random value: soften its edge
        out[i] *= i / 64
    peak = max(map(abs, out)) or 1
    return [v / peak for v in out]


def whoosh(band, length, seed=7):
    """Breath: noise through two band-passes that sweep from band[0] to band[1] Hz, swelling and
    fading; two in a row make the band narrow enough to sound like air, not hiss."""
    count = int(length * RATE)
    filters = [[0.0, 0.0], [0.0, 0.0]]  # (low, band) of each state-variable filter
    out = noise(count, seed)
    for i in range(count):
        t = i / count
        f = 2 * math.sin(math.pi * band[0] * (band[1] / band[0]) ** t / RATE)
        x = out[i]
        for state in filters:
            high = x - state[0] - 0.9 * state[1]
            state[1] += f * high
            state[0] += f * state[1]
            x = state[1]
        swell = math.sin(math.pi * min(1, t / 0.4) / 2) ** 2 * (1 - max(0, t - 0.4) / 0.6) ** 2
        out[i] = x * swell
    peak = max(map(abs, out)) or 1
    return [v / peak for v in out]


@functools.lru_cache(maxsize=None)
def swell(count, attack, release):
    """Rises over attack seconds and falls over the last release seconds, both eased."""
    rise, fall = int(attack * RATE), int(release * RATE)
    return [min(1.0, i / rise, (count - i) / fall) ** 2 for i in range(count)]


@functools.lru_cache(maxsize=None)
def pad_note(note, length):
    """One voice of the pad: two slightly detuned sines, slowly beating, swelling in and out."""
    n = int(length * RATE)
    out = sine(hz(note) * 0.997, n, 0.5)
    add_at(out, sine(hz(note) * 1.003, n, 0.5))
    return list(map(operator.mul, out, swell(n, 0.9, 1.0)))


def pad(chord, length):
    """A soft choir holding a chord; its voices are shared between chords."""
    out = [0.0] * int(length * RATE)
    for note in chord:
        add_at(out, pad_note(note, length))
    return scaled(out, 1 / len(chord))


@functools.lru_cache(maxsize=None)
def voice(kind, pitch, length):
    """One note of an instrument; cached because music plays the same notes again and again."""
    if kind == "whoosh":
        return whoosh(pitch, length)
    if kind == "pad":
        return pad(pitch, length)
    freq = hz(midi(pitch) if isinstance(pitch, str) else pitch)
    if kind == "pluck":
        return pluck(freq, length)
    if kind == "bass":
        return pluck(freq, length, brightness=0.25)
    if kind == "wood":
        return wood(freq, length)
    table = {"bell": BELL, "glass": GLASS, "marimba": MARIMBA}[kind]
    return modes(freq, length, table, attack=0.0005 if kind == "glass" else 0.002)


# --- Mixing and finishing ----------------------------------------------------------------------------

def mix_into(bus, sound, start, gain):
    end = start + len(sound)
    if end > len(bus):
        bus.extend([0.0] * (end - len(bus)))
    bus[start:end] = map(operator.add, bus[start:end], map(operator.mul, sound, itertools.repeat(gain)))


def scaled(sound, gain):
    return list(map(operator.mul, sound, itertools.repeat(gain)))


def rms(sound):
    return math.sqrt(sum(map(operator.mul, sound, sound)) / max(1, len(sound)))


def loudest_rms(sound, window=int(0.05 * RATE)):
    hop = window // 2
    return max(rms(sound[i:i + window]) for i in range(0, max(1, len(sound) - hop), hop))


def soft_limit(sound):
    """Leaves everything below the knee alone and bends the rest smoothly under the ceiling."""
    knee = 0.7 * CEILING
    room = CEILING - knee
    return [v if abs(v) <= knee else math.copysign(knee + room * math.tanh((abs(v) - knee) / room), v)
            for v in sound]


def finish_effect(sound):
    """Even loudness, peaks under the ceiling, no silent tail and a fade that ends at zero."""
    peak = max(map(abs, sound)) or 1
    last = max(i for i, v in enumerate(sound) if abs(v) >= peak * SILENCE)
    sound = sound[:last + 1]
    for _ in range(2):  # the limiter takes a little loudness away: measure again once
        sound = soft_limit(scaled(sound, decibels(EFFECT_LOUDNESS) / loudest_rms(sound)))
    fade = min(int(FADE * RATE), len(sound))
    for i in range(fade):
        sound[len(sound) - fade + i] *= 0.5 + 0.5 * math.cos(math.pi * (i + 1) / fade)
    return [sound], 1.0


def render_effect(events):
    bus = []
    for kind, start, pitch, length, gain in events:
        mix_into(bus, voice(kind, tuple(pitch) if isinstance(pitch, list) else pitch, length), round(start * RATE), gain)
    return finish_effect(bus)


# --- Music -------------------------------------------------------------------------------------------

MELODY_NOTES = [midi(n) for n in "A4 B4 D5 E5 F#5 A5 B5 D6 E6".split()]  # D major pentatonic
RHYTHMS = ((0, 1.5, 2), (0, 1, 2), (0, 2, 3), (0, .5, 1, 2), (0,))  # the beats a bar's notes start on
ARPEGGIO = (0, 1, 2, 3, 2, 1, 2, 1)  # eighth notes, as indices into the chord's tones
PHRASE_BARS = 8
BELL_RING = 2.2  # seconds: a bell rings on whatever the note's length
ECHO_BEATS = 0.75  # a dotted eighth: the echo answers between the notes
WIDEN = 0.011  # seconds the pad is late on the right, so it fills the stereo field
TAIL = round(1.5 * RATE)  # room for the accompaniment's notes that ring past their bar


def chord_classes(name):
    """'F#m' -> the pitch classes of F# minor."""
    root = SEMITONES[name[0]] + name[1:].count("#") - name[1:].count("b")
    return [root % 12, (root + (3 if name.endswith("m") else 4)) % 12, (root + 7) % 12]


def nearest(classes, low, high, target):
    return min((n for n in range(low, high + 1) if n % 12 in classes), key=lambda n: abs(n - target))


def phrase(chords, seed):
    """A melody over the chords: a chord tone on each bar's first beat, small steps between."""
    draw, notes, at = random.Random(seed), [], 4
    for bar, chord in enumerate(chords):
        classes = chord_classes(chord)
        rhythm = (0,) if bar == len(chords) - 1 else draw.choice(RHYTHMS)
        for k, beat in enumerate(rhythm):
            if k == 0:
                fits = [i for i, n in enumerate(MELODY_NOTES) if n % 12 in classes]
                at = min(fits, key=lambda i: (abs(i - at), draw.random()))
            else:
                at = max(0, min(len(MELODY_NOTES) - 1, at + draw.choice((-2, -1, -1, 1, 1, 2))))
            notes.append((bar, beat, MELODY_NOTES[at]))
    return notes


def late(bus, seconds):
    """The bus delayed around the loop, so what falls off the end comes back at the start."""
    shift = round(seconds * RATE)
    return bus[-shift:] + bus[:-shift]


@functools.lru_cache(maxsize=None)
def accompaniment(chord, beat):
    """One bar of pad, bass and a harp arpeggio over a chord, mixed to (left, right) and cached,
    since chords come back; each side runs on past the bar for the notes that ring on."""
    classes = chord_classes(chord)
    bar = round(4 * beat * RATE)
    sides = ([0.0] * (bar + TAIL), [0.0] * (bar + TAIL))

    def play(kind, pitch, seconds, at_beat, left, right, late=0.0):
        sound, start = voice(kind, pitch, seconds), round((at_beat * beat) * RATE)
        mix_into(sides[0], sound, start, left)
        mix_into(sides[1], sound, start + round(late * RATE), right)

    chord_notes = tuple(sorted(nearest([c], 57, 68, 62) for c in classes))
    play("pad", chord_notes, 4 * beat + 1.2, 0, 0.4, 0.4, late=WIDEN)
    root = nearest(classes[:1], 38, 49, 43)
    play("bass", root, 1.9, 0, 0.8, 0.8)
    play("bass", root + 7 if root + 7 <= 50 else root - 5, 1.9, 2, 0.6, 0.6)
    tones = sorted(n for n in range(62, 82) if n % 12 in classes)
    for k, index in enumerate(ARPEGGIO):
        gain = 0.34 if k % 4 == 0 else 0.24
        play("pluck", tones[index], 1.0, k / 2, *((0.8 * gain, 0.35 * gain) if k % 2 == 0 else (0.35 * gain, 0.8 * gain)))
    return sides


def compose(recipe, length):
    """The loop as left and right accompaniment and a melody, each running on past the end."""
    beat = 60 / recipe["bpm"]
    chords = recipe["chords"].split()
    # Bars follow each other, so each bar's sound is laid down whole and only what rings past
    # the bar is added onto the next one. The buses open with a tail's room of silence, so the
    # first bar is added on like any other: it begins on the loop's first frame, and the last
    # bar plays on to the loop's end instead of dying away before it.
    left, right = [0.0] * TAIL, [0.0] * TAIL
    for chord in chords:
        for bus, side in zip((left, right), accompaniment(chord, beat)):
            start = len(bus) - TAIL
            add_at(bus, side[:TAIL], start)
            bus[start + TAIL:] = side[TAIL:]
    melody = [0.0] * len(left)
    for p, seed in enumerate(recipe["melody"]):
        for bar, at_beat, note in phrase(chords[p * PHRASE_BARS:(p + 1) * PHRASE_BARS], seed):
            start = round(((p * PHRASE_BARS + bar) * 4 + at_beat) * beat * RATE)
            mix_into(melody, voice("bell", note, BELL_RING), start, 0.5)
    return left, right, melody


def render_music(recipe):
    """A stereo loop whose end runs on into its start: notes ringing past the end are folded back."""
    length = round(len(recipe["chords"].split()) * 4 * 60 / recipe["bpm"] * RATE)
    buses = []
    for bus in compose(recipe, length):
        tail, bus = bus[length:], bus[:length]
        add_at(bus, tail)
        buses.append(bus)
    left, right, melody = buses
    echo = ECHO_BEATS * 60 / recipe["bpm"]
    # The melody's echo answers from the right first, then from the left.
    channels = [list(map(lambda a, m, e: a + m + .18 * e, left, melody, late(melody, 2 * echo))),
                list(map(lambda a, m, e, f: a + m + .3 * e + .1 * f, right, melody, late(melody, echo), late(melody, 3 * echo)))]
    loudness = math.sqrt((rms(channels[0]) ** 2 + rms(channels[1]) ** 2) / 2)
    peak = max(max(map(abs, c)) for c in channels)
    return channels, min(decibels(MUSIC_LOUDNESS) / loudness, CEILING / peak)


def seam_jump(samples, channels, around=441):
    """How much bigger the step from the loop's last frame to its first is than any step near it."""
    worst = 0.0
    for c in range(channels):
        track = samples[c::channels]
        steps = [abs(b - a) for part in (track[-around:], track[:around]) for a, b in zip(part, part[1:])]
        local = max(steps) or 1
        worst = max(worst, abs(track[0] - track[-1]) / local)
    return worst


# --- Recipes and files -------------------------------------------------------------------------------

def load_recipes(path):
    """The RECIPES table of a recipes file, read as plain data: nothing in the file is run."""
    tree = ast.parse(path.read_text(), str(path))
    for node in tree.body:
        if isinstance(node, ast.Assign) and [getattr(t, "id", None) for t in node.targets] == ["RECIPES"]:
            return ast.literal_eval(node.value)
    raise ValueError(f"{path} has no RECIPES table")


def render(recipe):
    """The recipe's channels and the gain that brings them to their loudness."""
    return render_music(recipe) if isinstance(recipe, dict) else render_effect(recipe)


def to_frames(channels, gain):
    frames = array.array("h", bytes(2 * len(channels) * len(channels[0])))
    for c, data in enumerate(channels):
        frames[c::len(channels)] = array.array("h", map(int, map(operator.mul, data, itertools.repeat(32767.0 * gain))))
    return frames


def make(recipe, path):
    """Synthesises one recipe into a 44.1 kHz 16-bit WAV file."""
    channels, gain = render(recipe)
    frames = to_frames(channels, gain)
    if isinstance(recipe, dict) and seam_jump(frames, len(channels)) > 1.5:
        raise ValueError(f"{path}: the loop clicks where its end meets its start")
    if sys.byteorder == "big":
        frames.byteswap()
    with wave.open(path, "wb") as out:
        out.setnchannels(len(channels))
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames.tobytes())
