#!/usr/bin/env python3
"""Tests of check_layering.py on small trees made for each case."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_layering  # noqa: E402


class LayeringTest(unittest.TestCase):
    def tree(self, files, exceptions=None):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        for name, text in files.items():
            path = Path(folder.name) / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return check_layering.violations(folder.name, exceptions)

    def test_a_clean_tree_passes(self):
        self.assertEqual(self.tree({
            "engine/render/texture.h": "// drawn through SDL_RenderGeometry\nclass Texture {};\n",
            "engine/render/texture.cpp": '#include <SDL.h>\n#include "engine/render/texture.h"\n'
                                          "SDL_Surface* s;\n",
            "src/battle/bullet.h": '#include "engine/render/texture.h"\n'
                                   'const char* t = "SDL_Texture";\n',
            "app/main.cpp": '#include "battle/bullet.h"\n#include <SDL.h>\n',
        }), [])

    def test_the_engine_may_not_include_the_game_or_the_launcher(self):
        found = self.tree({
            "src/state/global_data.h": "",
            "app/run_game.h": "",
            "engine/scene/node.cpp": '#include "state/global_data.h"\n#include "app/run_game.h"\n',
        })
        self.assertEqual(len(found), 2, found)
        self.assertIn("engine/scene/node.cpp includes src/state/global_data.h", found[0])
        self.assertIn("engine/scene/node.cpp includes app/run_game.h", found[1])

    def test_the_game_may_not_include_the_launcher(self):
        found = self.tree({"app/jvm_host.h": "", "src/store/connect.cpp": '#include "app/jvm_host.h"\n'})
        self.assertEqual(len(found), 1, found)

    def test_an_sdl_name_reached_through_engine_headers_is_refused(self):
        found = self.tree({
            "engine/render/texture.h": "struct SDL_Surface;\nclass Texture {};\n",
            "engine/sprites/sprite.h": '#include "engine/render/texture.h"\n',
            "src/battle/bullet.h": '#include "engine/sprites/sprite.h"\n',
        })
        self.assertEqual(len(found), 1, found)
        self.assertIn("engine/render/texture.h names SDL_Surface", found[0])
        self.assertIn("engine/sprites/sprite.h <- src/battle/bullet.h", found[0])

    def test_an_sdl_header_in_a_game_file_is_refused(self):
        found = self.tree({"src/battle/bullet.cpp": "#include <SDL_image.h>\n"})
        self.assertEqual(len(found), 1, found)
        self.assertIn("includes <SDL_image.h>", found[0])

    def test_engine_files_the_game_does_not_reach_may_use_sdl(self):
        self.assertEqual(self.tree({
            "engine/render/screen.h": "struct SDL_Window;\n",
            "engine/render/sdl_drawing.h": '#include "engine/render/screen.h"\n',
            "src/battle/bullet.h": "",
        }), [])

    def test_the_game_folders_include_downwards_and_within_their_layer(self):
        self.assertEqual(self.tree({
            "src/sound/music.h": "",
            "src/store/db_util.h": "",
            "src/state/global_data.h": '#include "store/db_util.h"\n',
            "src/bosses/base_boss.h": '#include "battle/enemy_common.h"\n',
            "src/battle/enemy_common.h": '#include "sound/music.h"\n'
                                         '#include "state/global_data.h"\n',
            "src/battle/game_layer.cpp": '#include "bosses/base_boss.h"\n',
            "src/frontend/main_view.cpp": '#include "battle/game_layer.h"\n',
            "src/battle/game_layer.h": "",
            "src/legacy/select_layer.cpp": '#include "frontend/main_view.h"\n',
            "src/frontend/main_view.h": "",
        }), [])

    def test_an_upward_include_is_refused_unless_it_is_named(self):
        files = {
            "src/frontend/reborn_layer.h": "",
            "src/legacy/level_layer.h": "",
            "src/state/global_data.h": "",
            "src/battle/game_layer_player.cpp": '#include "frontend/reborn_layer.h"\n',
            "src/frontend/main_view.cpp": '#include "legacy/level_layer.h"\n',
            "src/store/db_util.cpp": '#include "state/global_data.h"\n',
        }
        found = self.tree(files, {})
        self.assertEqual(len(found), 3, found)
        self.assertIn("src/battle/game_layer_player.cpp includes src/frontend/reborn_layer.h",
                      found[0])
        self.assertIn("src/frontend/main_view.cpp includes src/legacy/level_layer.h", found[1])
        self.assertIn("src/store/db_util.cpp includes src/state/global_data.h", found[2])

        named = {("src/battle/game_layer_player.cpp", "src/frontend/reborn_layer.h"): "the pop-up"}
        self.assertEqual(len(self.tree(files, named)), 2)

    def test_a_named_exception_that_no_longer_happens_is_reported(self):
        found = self.tree({"src/battle/game_layer_player.cpp": ""},
                          {("src/battle/game_layer_player.cpp", "src/frontend/reborn_layer.h"): ""})
        self.assertEqual(len(found), 1, found)
        self.assertIn("no longer includes src/frontend/reborn_layer.h", found[0])

    def test_a_game_folder_outside_the_order_is_refused(self):
        found = self.tree({"src/extras/notes.cpp": ""})
        self.assertEqual(len(found), 1, found)
        self.assertIn("src/extras/ has no place in GAME_LAYERS", found[0])


if __name__ == "__main__":
    unittest.main()
