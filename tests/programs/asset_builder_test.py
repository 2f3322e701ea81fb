"""The asset builder as a maintainer meets it: a picture cut off by the edge of its canvas fails the build."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILDER = Path(__file__).resolve().parents[2] / "tools/asset_builder/build.py"

# A name, its drawing and declaration, and where the builder should say it is cut off.
PICTURES = [
    ("inside.png", 'disc(20, 20, 12, "#000")', "", ""),
    ("past_the_left.png", 'disc(0, 20, 12, "#000")', "", "left edge"),
    ("faint_at_the_edge.png", 'at(0, 0, box(0, 0, 40, 40, "#000"), opacity=0.4)', "", ""),
    ("a_card.png", 'box(0, 0, 40, 40, "#000", 8)', ", fills=True", ""),
    ("a_tab.png", 'box(4, -10, 32, 30, "#000", 8)', ', runs_off="top"', ""),
    ("off_the_wrong_side.png", 'disc(20, 40, 12, "#000")', ', runs_off="top"', "bottom edge"),
    ("off_a_corner.png", 'disc(40, 40, 12, "#000")', ', runs_off="right"', "bottom edge"),
    ("off_both_sides.png", 'box(-5, 10, 50, 20, "#000")', "", "left and right edges"),
    ("a_photograph.jpg", 'disc(0, 20, 12, "#000")', "", ""),
]


class AssetBuilder(unittest.TestCase):

    def build(self, pictures):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        source = "from edges import picture\nfrom svg import at, box, disc\n" + "".join(
            f'picture("{name}", 40, 40, {drawing}{declaration})\n' for name, drawing, declaration, _ in pictures)
        (folder / "sources").mkdir()
        (folder / "sources/pictures.py").write_text(source)
        result = subprocess.run([sys.executable, "-B", BUILDER, folder / "assets", folder / "sources"], text=True,
                                capture_output=True, timeout=120)
        return result, folder

    def test_a_picture_that_touches_an_undeclared_edge_is_named_and_fails_the_build(self):
        result, _ = self.build(PICTURES)
        self.assertNotEqual(result.returncode, 0)
        refused = [line for line in result.stderr.splitlines() if line.startswith("assets: ")]
        expected = [(name, sides) for name, _, _, sides in PICTURES if sides]
        self.assertEqual(len(refused), len(expected), result.stderr)
        for (name, sides), line in zip(expected, refused):
            self.assertIn(f"{name} is cut off at the {sides} of its canvas", line)

    def test_declared_pictures_build_and_the_sides_they_run_off_on_are_listed_beside_the_assets(self):
        result, folder = self.build([picture for picture in PICTURES if not picture[3]])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual((folder / "assets-running-off.txt").read_text(), "a_tab.png top\n")
        self.assertTrue((folder / "assets/inside.png").exists())


if __name__ == "__main__":
    unittest.main()
