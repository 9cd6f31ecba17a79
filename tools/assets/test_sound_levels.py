"""The shipped sounds measured: LUMIRADEL_SOUNDS names the folder of built WAV files."""
import array
import math
import os
import pathlib
import tempfile
import unittest
import wave

import sound_levels
import synth


def write(path, channels):
    frames = array.array("h", [0] * (len(channels) * len(channels[0])))
    for c, data in enumerate(channels):
        frames[c::len(channels)] = array.array("h", (max(-32768, min(32767, round(v * 32767))) for v in data))
    with wave.open(str(path), "wb") as f:
        f.setnchannels(len(channels))
        f.setsampwidth(2)
        f.setframerate(synth.RATE)
        f.writeframes(frames.tobytes())


class ShippedSoundsTest(unittest.TestCase):
    def test_every_shipped_sound_is_heard_unclipped_at_its_familys_loudness_and_the_music_loops_cleanly(self):
        folder = pathlib.Path(os.environ.get("LUMIRADEL_SOUNDS", ""))
        files = sorted(folder.glob("*.wav")) if folder.name else []
        self.assertTrue(files, f"no sounds in {folder}")
        recipes = synth.load_recipes(pathlib.Path(__file__).resolve().parents[2] / "assets" / "sound" / "recipes.py")
        self.assertLessEqual(set(recipes), {p.stem for p in files})
        families = {}
        for path in files:
            m = sound_levels.measure(path)
            families.setdefault(m["family"], []).append(m["name"])
            with self.subTest(path.stem):
                self.assertEqual(sound_levels.faults(m), [])
        self.assertEqual(families["music"], ["Music"])


class ChecksTest(unittest.TestCase):
    """Each rule catches the fault it is for, on a small made-up file."""

    def measured(self, channels):
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / ("Music.wav" if len(channels) > 1 else "Blip.wav")
            write(path, channels)
            return sound_levels.faults(sound_levels.measure(path))

    @staticmethod
    def tone(amplitude, seconds=0.3, freq=440.0):
        n = int(seconds * synth.RATE)
        return [amplitude * math.sin(2 * math.pi * freq * i / synth.RATE) for i in range(n)]

    def test_a_sound_at_the_target_passes_and_each_fault_is_named(self):
        at_target = synth.decibels(synth.EFFECT_LOUDNESS) * math.sqrt(2)  # a sine's RMS is its peak / sqrt 2
        cases = [
            ("at target", self.tone(at_target), None),
            ("silent", self.tone(0.001), "silent"),
            ("clipped", [max(-0.7, min(0.7, v)) / 0.7 for v in self.tone(1.0)], "clips"),
            ("too quiet", self.tone(at_target / 3), "loudness"),
            ("too loud", self.tone(at_target * 3), "loudness"),
        ]
        for name, sound, fault in cases:
            with self.subTest(name):
                found = self.measured([sound])
                if fault is None:
                    self.assertEqual(found, [])
                else:
                    self.assertTrue(any(f.startswith(fault) for f in found), found)

    def test_the_music_loop_must_join_in_level_and_in_slope(self):
        gain = synth.decibels(synth.MUSIC_LOUDNESS) * math.sqrt(2)
        whole = self.tone(gain, seconds=1.0, freq=100.0)  # 100 whole periods: the seam is smooth
        self.assertEqual(self.measured([whole, whole]), [])
        cut = whole[:len(whole) - 37]  # ends partway up a wave: a step at the seam
        self.assertTrue(any("level jump" in f for f in self.measured([cut, cut])))
        # Half a period more: the level meets at zero, but the wave turns back there, a kink.
        kinked = self.tone(gain, seconds=1.0, freq=100.5)
        found = self.measured([kinked, kinked])
        self.assertTrue(any("slope jump" in f for f in found), found)

    def test_the_music_loop_must_not_be_heard_to_end_and_begin_again(self):
        gain = synth.decibels(synth.MUSIC_LOUDNESS) * math.sqrt(2)
        whole = self.tone(gain, seconds=2.0, freq=100.0)
        n = len(whole)
        cases = [
            # Its last second dies away, and the loop starts again at full level.
            ("fades out", [v * min(1.0, 2 - 2 * i / n) ** 4 for i, v in enumerate(whole)], "the loop fades"),
            # It swells all the way through and drops back at the join: no step inside is as large.
            ("swells", [v * (0.3 + 0.7 * i / n) for i, v in enumerate(whole)], "the loop restarts"),
        ]
        for name, track, fault in cases:
            with self.subTest(name):
                found = self.measured([track, track])
                self.assertTrue(any(f.startswith(fault) for f in found), found)


if __name__ == "__main__":
    unittest.main()
