#!/usr/bin/env python3
"""Starts the game's program as a player does and reads what it says on standard error: on a
machine without a sound card, one line that it plays in silence and nothing of the sound library's
own; asked for a language it has no texts in, one line that it plays in English and which languages
it has.

    program_test.py LUMIRADEL
"""
import os
import pathlib
import signal
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = sys.argv[1]
RUN_SECONDS = 3


class Program(unittest.TestCase):
    def run_game(self, *arguments):
        """Runs the game for a few seconds on a machine whose sound library finds no card."""
        with tempfile.TemporaryDirectory(prefix="lumiradel-program-") as folder:
            root = pathlib.Path(folder)
            # A sound library configuration without a single device: no card, wherever this runs.
            (root / "no-cards.conf").write_text("")
            env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="alsa",
                       ALSA_CONFIG_PATH=str(root / "no-cards.conf"), XDG_DATA_HOME=str(root / "data"),
                       HOME=str(root / "home"))
            game = subprocess.Popen([PROGRAM, "--size", "540x960", *arguments], env=env,
                                    stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
            try:
                time.sleep(RUN_SECONDS)
                self.assertIsNone(game.poll(), "the game stopped on its own")
                game.send_signal(signal.SIGTERM)
                _, err = game.communicate(timeout=60)
            finally:
                if game.poll() is None:
                    game.kill()
                    game.communicate()
            self.assertEqual(game.returncode, 0, err)
            return err.splitlines()

    def test_without_a_sound_card_one_line_says_the_game_plays_in_silence(self):
        lines = self.run_game()
        silence = [line for line in lines if "playing in silence" in line]
        self.assertEqual(len(silence), 1, "\n".join(lines))
        self.assertEqual([line for line in lines if "ALSA lib" in line], [], "\n".join(lines))

    def test_a_language_without_texts_is_told_once_and_played_in_english(self):
        lines = self.run_game("--language", "xx")
        told = [line for line in lines if "playing in English" in line]
        self.assertEqual(told, ['lumiradel: no texts in "xx"; playing in English (the game has en, fr, de, ru, es)'],
                         "\n".join(lines))
        self.assertEqual([line for line in self.run_game("--language", "fr-FR") if "English" in line], [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
