#!/usr/bin/env python3
"""Installs the game into a fresh prefix and starts the installed program from an unrelated folder:
it must find its resources through its own location, keep the save in the user's data folder, run
some frames without an error, and quit cleanly when asked to.

    installed_game_test.py CMAKE BUILD_DIR
"""
import os
import pathlib
import signal
import subprocess
import sys
import tempfile
import time
import unittest

CMAKE, BUILD = sys.argv[1], pathlib.Path(sys.argv[2])
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
RUN_SECONDS = 4


class InstalledGame(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory(prefix="lumiradel-install-")
        self.root = pathlib.Path(self.folder.name)
        self.prefix = self.root / "prefix"
        subprocess.run([CMAKE, "--install", str(BUILD), "--prefix", str(self.prefix)], check=True,
                       stdout=subprocess.DEVNULL)

    def tearDown(self):
        self.folder.cleanup()

    def test_the_install_holds_the_program_its_resources_icon_and_desktop_entry(self):
        share = self.prefix / "share"
        self.assertTrue(os.access(self.prefix / "bin" / "lumiradel", os.X_OK))
        for name in ("atlases/index.json", "game_configuration.json", "Levels/120.json",
                     "fonts/Comfortaa-Bold.ttf", "sounds/Button.wav"):
            self.assertTrue((share / "lumiradel" / "resources" / name).is_file(), name)
        self.assertFalse((share / "lumiradel" / "resources" / ".build-cache.json").exists())
        for size in ICON_SIZES:
            icon = share / "icons" / "hicolor" / f"{size}x{size}" / "apps" / "lumiradel.png"
            self.assertEqual(icon.read_bytes()[:8], b"\x89PNG\r\n\x1a\n", icon)
        entry = (share / "applications" / "lumiradel.desktop").read_text()
        for line in ("Type=Application", "Exec=lumiradel", "Icon=lumiradel"):
            self.assertIn(line, entry.splitlines())

    def test_the_installed_game_runs_from_anywhere_and_saves_in_the_data_folder(self):
        elsewhere = self.root / "elsewhere"
        data = self.root / "data"
        elsewhere.mkdir()
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", XDG_DATA_HOME=str(data),
                   HOME=str(self.root / "home"))
        game = subprocess.Popen([str(self.prefix / "bin" / "lumiradel"), "--size", "540x960"], cwd=elsewhere,
                                env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        try:
            time.sleep(RUN_SECONDS)
            self.assertIsNone(game.poll(), "the installed game stopped on its own")
            game.send_signal(signal.SIGTERM)  # SDL turns it into the player closing the window
            out, err = game.communicate(timeout=60)
        finally:
            if game.poll() is None:
                game.kill()
                game.communicate()
        self.assertEqual(game.returncode, 0, err)
        self.assertNotIn("[error]", err)
        self.assertNotIn("missing", err)
        self.assertTrue((data / "lumiradel").is_dir(), err)
        self.assertEqual(list(elsewhere.iterdir()), [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
