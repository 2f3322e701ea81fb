"""Includes point one way, and the build holds them to it: a file that holds one include, put beside a source where the
build compiles it and compiled as the build compiles that source, builds only where the README's direction allows it,
whether the include names a layer's path or a path relative to the source."""

import json
import os
import shlex
import subprocess
import tempfile
import unittest
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

BUILD = Path(os.environ["BOOK_BUILD_TREE"])  # a tree that holds compile_commands.json
SOURCE = Path(__file__).resolve().parents[2]

# A source of each layer, an include added to it, and whether that builds.
CASES = [
    ("src/platform/files/asset_folder.cpp", "platform/audio/mixer.h", False),
    ("src/platform/files/asset_folder.cpp", "platform/pictures/bitmap.h", False),
    ("src/platform/files/settings_store.cpp", "platform/shell.h", False),
    ("src/platform/files/asset_folder.cpp", "platform/workers.h", True),
    ("src/platform/pictures/font.cpp", "platform/window/window.h", False),
    ("src/platform/pictures/font.cpp", "platform/audio/mp3.h", False),
    ("src/platform/pictures/font.cpp", "platform/files/asset_folder.h", True),
    ("src/platform/audio/mixer.cpp", "platform/pictures/bitmap.h", False),
    ("src/platform/audio/mixer.cpp", "platform/window/window_system.h", False),
    ("src/platform/audio/mixer.cpp", "platform/files/settings_store.h", True),
    ("src/platform/window/window.cpp", "platform/audio/mixer.h", False),
    ("src/platform/window/window.cpp", "platform/pictures/picture_store.h", True),
    ("src/platform/workers.cpp", "platform/files/asset_folder.h", False),
    ("src/platform/budget.cpp", "platform/shell.h", False),
    ("src/platform/budget.cpp", "platform/sdl.h", True),
    ("src/platform/shell.cpp", "platform/audio/mixer.h", True),
    ("src/engine/stage.cpp", "platform/sdl.h", False),
    ("src/blocks/button.cpp", "story/story.h", False),
    ("src/blocks/button.cpp", "engine/menu.h", True),
    # Relative to the source: only its own layer's files are beside it.
    ("src/platform/files/asset_folder.cpp", "../audio/mp3.h", False),
    ("src/platform/files/asset_folder.cpp", "../pictures/bitmap.h", False),
    ("src/platform/budget.cpp", "audio/mixer.h", False),
    ("src/platform/pictures/font.cpp", "../../engine/stage.h", False),
    ("src/engine/stage.cpp", "../platform/sdl.h", False),
    ("src/blocks/button.cpp", "../story/story.h", False),
    ("src/platform/audio/mixer.cpp", "mp3.h", True),
]


def compiled_with(include, entry):
    """The build's own command for the source, checking the syntax only, of a file beside it that holds the include."""
    source = Path(entry["file"])
    with tempfile.NamedTemporaryFile("w", suffix=".cpp", prefix=".layers_", dir=source.parent) as probe:
        probe.write(f'#include "{include}"\n')
        probe.flush()
        words = shlex.split(entry["command"])
        output = words.index("-o")
        del words[output:output + 2]
        words[words.index(entry["file"])] = probe.name
        return subprocess.run([*words, "-fsyntax-only"], cwd=entry["directory"], text=True, capture_output=True,
                              timeout=300)


class Layers(unittest.TestCase):

    def test_an_include_against_the_direction_fails_to_build_and_one_along_it_builds(self):
        # The layers' own commands: a test program may compile a source of theirs as well, with the tree on its path.
        commands = {Path(entry["file"]).resolve(): entry
                    for entry in json.loads((BUILD / "compile_commands.json").read_text())
                    if "_layer.dir/" in entry["command"]}
        entries = [commands[(SOURCE / source).resolve()] for source, _, _ in CASES]
        with ThreadPoolExecutor(os.cpu_count()) as pool:
            results = list(pool.map(compiled_with, [include for _, include, _ in CASES], entries))
        for (source, include, builds), result in zip(CASES, results):
            with self.subTest(source=source, include=include):
                if builds:
                    self.assertEqual(result.returncode, 0, result.stderr)
                else:
                    self.assertNotEqual(result.returncode, 0)
                    self.assertIn(f"{include}: No such file or directory", result.stderr)


if __name__ == "__main__":
    unittest.main()
