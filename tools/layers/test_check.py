"""The layer check finds an include that points up, however it is written, and passes the rest."""

import pathlib
import tempfile
import unittest

import check


class LayerCheckTest(unittest.TestCase):
    def test_finds_only_the_includes_that_point_up(self):
        files = {
            "engine/core/world.hpp": '#include <vector>\n#include "engine/core/handle.hpp"\n',
            "game/board/game_board.cpp": ('#include "engine/core/world.hpp"\n'
                                          '#include "game/model/level.hpp"\n'
                                          '#include "game/menus/home_screen.hpp"\n'),
            "game/core/popup.hpp": '#include "../play/hud.hpp"\n',
            "game/model/level.hpp": '#include "platform/sdl/window.hpp"\n',
            "app/boot.cpp": '#include "platform/sdl/window.hpp"\n#include "game/menus/home.hpp"\n',
        }
        with tempfile.TemporaryDirectory() as folder:
            src = pathlib.Path(folder).resolve()
            for name, text in files.items():
                (src / name).parent.mkdir(parents=True, exist_ok=True)
                (src / name).write_text(text)
            found = sorted(check.violations(src))
        self.assertEqual(found, [
            "game/board/game_board.cpp:3: game/board includes game/menus/home_screen.hpp from game/menus",
            "game/core/popup.hpp:1: game/core includes game/play/hud.hpp from game/play",
            "game/model/level.hpp:1: game/model includes platform/sdl/window.hpp from platform",
        ])


if __name__ == "__main__":
    unittest.main()
