"""Tests for the asset pipeline: packing, id renaming, a small art build end to end, and sound."""
import array
import json
import math
import pathlib
import random
import shutil
import struct
import sys
import tempfile
import unittest
import zlib

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import atlas  # noqa: E402
import board  # noqa: E402
import build  # noqa: E402
import kit  # noqa: E402
import meta_daily  # noqa: E402
import synth  # noqa: E402


def separated(a, b, padding):
    (ax, ay, aw, ah), (bx, by, bw, bh) = a, b
    return (ax + aw + padding <= bx or bx + bw + padding <= ax
            or ay + ah + padding <= by or by + bh + padding <= ay)


class PackTest(unittest.TestCase):
    def check(self, sizes, limit, padding=atlas.PADDING):
        spots = atlas.pack(sizes, limit, padding)
        rects = {}
        for (w, h), (page, x, y) in zip(sizes, spots):
            self.assertGreaterEqual(min(x, y), padding)
            self.assertLessEqual(max(x + w, y + h), limit - padding)
            rects.setdefault(page, []).append((x, y, w, h))
        for members in rects.values():
            for i, a in enumerate(members):
                for b in members[i + 1:]:
                    self.assertTrue(separated(a, b, padding), f"{a} and {b} are too close")
        return len(rects)

    def test_sprites_keep_their_padding_on_one_page(self):
        draw = random.Random(3)
        cases = {
            "mixed": [(draw.randint(4, 300), draw.randint(4, 300)) for _ in range(120)],
            "equal squares": [(64, 64)] * 50,
            "one tall, many flat": [(40, 900)] + [(500, 20)] * 30,
        }
        for label, sizes in cases.items():
            with self.subTest(label):
                self.assertEqual(self.check(sizes, 2048), 1)

    def test_overflow_opens_a_new_page(self):
        self.assertEqual(self.check([(1000, 1000)] * 5, 2048), 2)
        self.assertEqual(self.check([(2040, 2040), (4, 4)], 2048), 2)

    def test_a_sprite_larger_than_a_page_is_refused(self):
        with self.assertRaises(ValueError):
            atlas.pack([(2041, 10)], 2048)


class PrefixTest(unittest.TestCase):
    def test_ids_and_every_kind_of_reference_are_renamed(self):
        svg = ('<linearGradient id="g"/><path id=\'p\' data-id="keep" fill="url(#g)" '
               'style="stroke:url( \'#g\' )" color="#fff"/><use href="#p"/><use xlink:href="#p"/>')
        self.assertEqual(atlas.prefix_ids(svg, "s1-"),
                         '<linearGradient id="s1-g"/><path id=\'s1-p\' data-id="keep" fill="url(#s1-g)" '
                         'style="stroke:url( \'#s1-g\' )" color="#fff"/><use href="#s1-p"/><use xlink:href="#s1-p"/>')

    def test_metadata_is_read_and_bad_metadata_named(self):
        sprite = atlas.parse_sprite("Ui/A", '<svg xmlns="http://www.w3.org/2000/svg" width="50" height="20px" '
                                    'data-scale="2" data-border="10 5 10 5" data-pivot="0.5 0" opacity=".5"/>')
        self.assertEqual((sprite.w, sprite.h, sprite.border, sprite.pivot), (100, 40, [10, 5, 10, 5], [0.5, 0.0]))
        self.assertEqual((sprite.view_box, sprite.root_attributes), ("0 0 50 20", {"opacity": ".5"}))
        for bad in ('width="10"', 'width="10" height="10" data-border="6 0 6 0"', 'width="1em" height="1"'):
            with self.subTest(bad), self.assertRaisesRegex(ValueError, "Ui/B"):
                atlas.parse_sprite("Ui/B", f'<svg xmlns="http://www.w3.org/2000/svg" {bad}/>')


def read_png(path):
    """Decodes an 8-bit RGBA PNG into rows of (r, g, b, a)."""
    data = pathlib.Path(path).read_bytes()
    chunks, at = {}, 8
    while at < len(data):
        size, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks[kind] = chunks.get(kind, b"") + data[at + 8:at + 8 + size]
        at += 12 + size
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    assert (depth, colour) == (8, 6), "expected RGBA"
    raw, stride, rows, previous = zlib.decompress(chunks[b"IDAT"]), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left, up = line[i - 4] if i >= 4 else 0, previous[i]
            corner = previous[i - 4] if i >= 4 else 0
            guess = left + up - corner
            # Ties go to left, then up, then the corner, as PNG has it.
            paeth = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))[2]
            line[i] = (line[i] + (0, left, up, (left + up) // 2, paeth)[kind]) & 255
        rows.append([tuple(line[x * 4:x * 4 + 4]) for x in range(width)])
        previous = line
    return rows


def flat(colour, size, extra=""):
    """A square filled through a gradient called "g", which every such sprite shares as a name."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" {extra}>'
            f'<defs><linearGradient id="g"><stop stop-color="{colour}"/></linearGradient></defs>'
            f'<rect width="{size}" height="{size}" fill="url(#g)"/></svg>')


@unittest.skipUnless(shutil.which("rsvg-convert"), "needs rsvg-convert")
class ArtBuildTest(unittest.TestCase):
    def setUp(self):
        self.root = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        self.art = self.root / "assets" / "art" / "Test"
        (self.art / "Deep").mkdir(parents=True)
        (self.art / "Red.svg").write_text(flat("#ff0000", 20, 'data-border="4 3 2 1" data-pivot="0.25 0"'))
        (self.art / "Deep" / "Blue.svg").write_text(flat("#0000ff", 10, 'data-scale="3"'))
        self.out = self.root / "resources"
        self.out.mkdir()
        generators, build.GENERATORS = build.GENERATORS, ()
        self.addCleanup(setattr, build, "GENERATORS", generators)

    def run_build(self):
        cache = build.Cache(self.out)
        built = build.build_art(self.root / "assets", self.out, cache)
        cache.save()
        return built

    def test_pages_hold_each_sprite_in_its_own_colours_and_rebuild_only_on_change(self):
        self.assertEqual(self.run_build(), ["Test-0"])
        folder = self.out / "atlases"
        self.assertEqual(json.loads((folder / "index.json").read_text()), {"pages": ["Test-0.json"]})
        page = json.loads((folder / "Test-0.json").read_text())
        self.assertEqual(page["texture"], "Test-0.png")
        red, blue = page["sprites"]["Test/Red"], page["sprites"]["Test/Deep/Blue"]
        self.assertEqual((red["w"], red["border"], red["pivot"]), (20, [4, 3, 2, 1], [0.25, 0.0]))
        self.assertEqual((blue["w"], blue["h"], blue["border"], blue["pivot"]), (30, 30, [0, 0, 0, 0], [0.5, 0.5]))
        pixels = read_png(folder / "Test-0.png")
        self.assertEqual((len(pixels[0]), len(pixels)), (page["width"], page["height"]))
        for sprite, colour in ((red, (255, 0, 0, 255)), (blue, (0, 0, 255, 255))):
            self.assertEqual(pixels[sprite["y"] + sprite["h"] // 2][sprite["x"] + sprite["w"] // 2], colour)
            self.assertEqual(pixels[sprite["y"] - 1][sprite["x"] - 1][3], 0, "padding stays clear")

        self.assertEqual(self.run_build(), [])
        (self.art / "Red.svg").write_text(flat("#00ff00", 20))
        self.assertEqual(self.run_build(), ["Test-0"])
        (self.art / "Red.svg").unlink()
        (self.art / "Deep" / "Blue.svg").unlink()
        (self.art.parent / "Other").mkdir()
        (self.art.parent / "Other" / "Dot.svg").write_text(flat("#000", 4))
        self.assertEqual(self.run_build(), ["Other-0"])
        self.assertEqual(sorted(p.name for p in folder.iterdir()), ["Other-0.json", "Other-0.png", "index.json"])


class BoardArtTest(unittest.TestCase):
    COLOURS = ("Blue", "Green", "Orange", "Purple", "Red", "Yellow")  # the game's colour names
    SPRITES = {name: atlas.parse_sprite(name, svg) for name, svg in board.sprites().items()}

    def test_every_piece_and_cell_is_one_cell_around_its_centre(self):
        # The board spaces its cells by the size of a piece, so every piece must be one cell.
        pieces = [f"Game/{c}{kind}" for c in self.COLOURS
                  for kind in ("", "HorizontalStriped", "VerticalStriped", "Wrapped")] + ["Game/ColorBomb"]
        cells = [n for n in self.SPRITES if n.startswith(("Board/Cell", "Board/Belt"))] + ["Board/Selected", "Board/Hint"]
        for name in pieces + cells:
            with self.subTest(name):
                sprite = self.SPRITES[name]
                self.assertEqual((sprite.w, sprite.h, sprite.pivot), (board.CELL, board.CELL, [0.5, 0.5]))
        for colour in self.COLOURS:
            self.assertIn(f"Fx/Shard{colour}", self.SPRITES)

    def test_frame_layers_centre_on_their_cell(self):
        # Each layer is a rounded square grown past the cell and shifted; its pivot must still be
        # the cell's centre, or the outline would slide off the board.
        for name, _, grow, dx, dy in board.FRAME:
            with self.subTest(name):
                sprite = self.SPRITES[f"Board/{name}"]
                left, top = (float(v) for v in sprite.view_box.split()[:2])
                centre = (left + sprite.pivot[0] * sprite.w, top + (1 - sprite.pivot[1]) * sprite.h)
                self.assertAlmostEqual(centre[0], 0, delta=.01)
                self.assertAlmostEqual(centre[1], 0, delta=.01)
                self.assertGreaterEqual(min(sprite.w, sprite.h), board.CELL + 2 * grow)

    @unittest.skipUnless(shutil.which("rsvg-convert"), "needs rsvg-convert")
    def test_belt_pieces_meet_without_a_seam(self):
        folder = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, folder)
        pixels = {}
        for name in board.BELTS:
            atlas.rasterise(board.sprites()[f"Board/{name}"], folder / f"{name}.png")
            pixels[name] = read_png(folder / f"{name}.png")
        edge = {"L": lambda p: [row[0] for row in p], "R": lambda p: [row[-1] for row in p],
                "U": lambda p: p[0], "D": lambda p: p[-1]}

        def lit(pixel):  # premultiplied, so a faint edge pixel's colour weighs as little as it shows
            return [v * pixel[3] / 255 for v in pixel[:3]] + [pixel[3]]

        # Where two pieces meet, the last pixels of one match the first of the other. A tight inner
        # curve may differ in a pixel or two of its antialiasing; a seam differs all along.
        for a, a_sides in board.BELTS.items():
            for b, b_sides in board.BELTS.items():
                for out, into in (("R", "L"), ("D", "U")):
                    if out in a_sides and into in b_sides:
                        with self.subTest(f"{a} then {b}"):
                            steps = [max(abs(p - q) for p, q in zip(lit(x), lit(y)))
                                     for x, y in zip(edge[out](pixels[a]), edge[into](pixels[b]))]
                            self.assertLess(sum(steps) / len(steps), 5)
@unittest.skipUnless(shutil.which("rsvg-convert"), "needs rsvg-convert")
class PrizeArtTest(unittest.TestCase):
    @staticmethod
    def solid(svg, folder, name):
        """The opaque pixels of a sprite as it is drawn."""
        atlas.rasterise(svg, folder / f"{name}.png")
        return [p for row in read_png(folder / f"{name}.png") for p in row if p[3] > 200]

    def test_coin_prizes_are_heaps_of_the_huds_gold_coin_that_grow_with_the_prize(self):
        folder = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, folder)

        def colour(pixels):
            return [sum(p[i] for p in pixels) / len(pixels) for i in range(3)]

        coin = colour(self.solid(kit.sprites()["Ui/Coin"], folder, "coin"))
        covered = []
        for tier in range(1, 7):
            pixels = self.solid(meta_daily.sprites()[f"Daily/Coins{tier}"], folder, f"tier{tier}")
            covered.append(len(pixels))
            with self.subTest(tier):
                for have, want in zip(colour(pixels), coin):
                    self.assertAlmostEqual(have, want, delta=25)
        self.assertTrue(all(a < b for a, b in zip(covered, covered[1:])), covered)


class LevelBuildTest(unittest.TestCase):
    def test_levels_compile_into_the_levels_folder_and_rebuild_only_on_change(self):
        root = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, root)
        levels, out = root / "assets" / "levels", root / "resources"
        levels.mkdir(parents=True)
        out.mkdir()
        for number in (1, 2):
            (levels / f"{number}.txt").write_text(f"moves: {number}\ncolors: Red\ngrid:\n. .\n")

        def run_build():
            cache = build.Cache(out)
            built = build.build_levels(root / "assets", out, cache)
            cache.save()
            return built

        self.assertEqual(run_build(), [1, 2])
        self.assertEqual(json.loads((out / "Levels" / "2.json").read_text())["limit"], 2)
        self.assertEqual(run_build(), [])
        (levels / "2.txt").write_text("moves: 7\ncolors: Red\ngrid:\n. .\n")
        (levels / "1.txt").unlink()
        self.assertEqual(run_build(), [2])
        self.assertEqual(sorted(p.name for p in (out / "Levels").iterdir()), ["2.json"])


class SoundTest(unittest.TestCase):
    RECIPES = synth.load_recipes(pathlib.Path(__file__).resolve().parents[2] / "assets" / "sound" / "recipes.py")

    def test_every_effect_is_as_loud_as_the_others_and_starts_and_ends_silent(self):
        for name, recipe in self.RECIPES.items():
            if isinstance(recipe, dict):
                continue
            with self.subTest(name):
                (sound,), gain = synth.render(recipe)
                samples = synth.to_frames([sound], gain)
                self.assertLess(max(map(abs, samples)) / 32768, synth.CEILING)
                self.assertAlmostEqual(20 * math.log10(synth.loudest_rms(sound)), synth.EFFECT_LOUDNESS, delta=0.5)
                self.assertEqual((samples[0], samples[-1]), (0, 0))

    # The busiest moment of a level: a colour bomb fired into stripes and wrapped pieces, the
    # cascades after it and the goals and stars they complete, as (start in seconds, sound). The
    # game plays copies of one sound started together at one copy's loudness between them, so a
    # name appears once a moment however many pieces it stands for, and each step of the cascade
    # pops with the next take of the match's sound.
    CASCADE = [(0.0, "woosh"), (0.25, "ColorBomb"), (0.25, "LineVerticalHorizontal"), (0.25, "CandyWrap"),
               (0.25, "Trellowin"), (0.25, "BoosterCreated"), (0.3, "GoalDzinj"), (0.3, "ReachedGoal"),
               (0.3, "StarProgressBar"), (0.45, "CandyFalling"), (0.45, "ComplimentText"), (0.6, "Trellowin.2"),
               (0.6, "LineVerticalHorizontal"), (0.6, "CandyWrap"), (0.6, "StarProgressBar"), (0.75, "CandyFalling"),
               (0.75, "GoalDzinj"), (0.75, "Collectable"), (0.9, "Trellowin.3"), (0.9, "BoosterCreated"),
               (0.9, "ReachedGoal")]

    def test_the_busiest_cascade_does_not_clip_whatever_the_music_does(self):
        bus = []
        for start, name in self.CASCADE:
            (sound,), gain = synth.render(self.RECIPES[name])
            synth.mix_into(bus, sound, round(start * synth.RATE), gain)
        channels, gain = synth.render(self.RECIPES["Music"])
        music_peak = gain * max(max(map(abs, c)) for c in channels)
        self.assertLess(max(map(abs, bus)) + music_peak, synth.CEILING)

    def test_music_loops_without_a_click(self):
        short = {"bpm": 240, "chords": "D Bm G A D Em A A", "melody": [3]}
        channels, gain = synth.render(short)
        frames = synth.to_frames(channels, gain)
        self.assertEqual(len(frames), 2 * 8 * synth.RATE)
        self.assertLess(synth.seam_jump(frames, 2), 1.5)
        self.assertLess(max(map(abs, frames)) / 32768, synth.CEILING)
        # The check itself: a loop cut at the loudest frame of a tenth of a second halfway through
        # clicks where it joins.
        half = len(frames) // 4
        at = max(range(half, half + synth.RATE // 10), key=lambda i: abs(frames[2 * i]))
        cut = array.array("h", frames[:2 * at])
        self.assertGreater(synth.seam_jump(cut, 2), 1.5)


if __name__ == "__main__":
    unittest.main()
