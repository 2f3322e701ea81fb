"""The two programs as their callers meet them: options, messages, exit codes and output."""

import json
import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from PIL import Image

BUILD = Path(os.environ["BOOK_BUILD"])


class CommandLines(unittest.TestCase):

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def start(self, program, *arguments, feed=""):
        """With no display and no sound device, from another folder."""
        return subprocess.run([BUILD / program, *arguments], input=feed, text=True, capture_output=True,
                              cwd=self.folder, env={"HOME": str(self.folder)}, timeout=120)

    def rehearse(self, *arguments, feed):
        result = self.start("rehearse", *arguments, feed=feed)
        self.assertEqual(result.returncode, 0, result.stderr)
        return [json.loads(line) for line in result.stdout.splitlines()]

    def test_what_cannot_run_says_why_and_fails(self):
        (self.folder / "bad/fonts").mkdir(parents=True)
        (self.folder / "bad/fonts/nanum.ttf").write_text("not a font")
        for command, feed, status, cause in [
            ("picturebook", "", 1, "no display"),
            ("picturebook --assets nowhere", "", 1, "no asset folder at nowhere"),
            ("picturebook --assets .", "", 1, "no usable font"),
            ("picturebook --assets bad", "", 1, "no usable font"),
            ("picturebook --loud", "", 2, "unknown option --loud"),
            ("picturebook --assets", "", 2, "--assets needs a value"),
            ("picturebook Abook1", "", 2, "Abook1"),
            ("rehearse", "", 2, "screen"),
            ("rehearse Abook11", "", 2, "unknown screen Abook11"),
            ("rehearse -x Main1", "", 2, "unknown option -x"),
            ("rehearse Main1", "jump 1\n", 2, "unknown command jump"),
            ("rehearse Main1", "wait soon\n", 2, "wait soon"),
            ("rehearse Main1", "frame -1\n", 2, "frame -1"),
            ("rehearse Main1", "tap 1 2 3\n", 2, "tap 1 2 3"),
            ("rehearse Main1", "open Abook11\n", 2, "unknown screen Abook11"),
            ("rehearse Main1", "shot nowhere/a.png\n", 1, "cannot write nowhere/a.png"),
        ]:
            with self.subTest(command=command, feed=feed):
                result = self.start(*command.split(), feed=feed)
                self.assertEqual(result.returncode, status)
                self.assertIn(cause, result.stderr)

    def test_help_and_the_list_of_screens(self):
        self.assertIn("--assets DIR", self.start("picturebook", "--help").stdout)
        self.assertEqual(len(set(self.start("rehearse", "--list").stdout.splitlines())), 86)

    def test_rehearse_prints_one_exact_line_an_event(self):
        result = self.start("rehearse", "Book2_1", feed="wait 1.5\n\ndump\n")
        self.assertEqual(result.stderr, "debug: main: startApplication\n")
        *events, dump = result.stdout.splitlines()
        self.assertEqual(events, [
            '{"t":0,"event":"screen","name":"Book2_1","transition":"none","duration":0}',
            '{"t":1.0167,"event":"music","file":"bgm/bplay.mp3","loop":false}',
            '{"t":1.0167,"event":"music-volume","value":0.3}',
        ])
        self.assertTrue(
            dump.startswith('{"t":1.5,"event":"dump","draws":[{"file":"lite/lite_bg.jpg","opacity":255,'
                            '"quad":[[0,0],[1280,0],[1280,800],[0,800]]},'), dump)

    def test_open_brings_a_screen_on_as_a_button_with_a_cut_would(self):
        events = self.rehearse("Intro", feed="open Abook1\nwait 0.02\nopen Help_page\n")
        self.assertEqual([(event["t"], event["event"], event.get("name")) for event in events], [
            (0, "screen", "Intro"),
            (0, "stop-music", None),
            (0, "stop-effects", None),
            (0.0167, "screen", "Abook1"),
            (0.0167, "stop-music", None),
            (0.0167, "stop-effects", None),
        ])

    def test_a_dump_tells_texts_fills_and_clips(self):
        draws = self.rehearse("Esub1", feed="dump\n")[-1]["draws"]
        self.assertEqual(draws[0]["clip"], [661, 30, 555, 630])
        self.assertIn(
            {
                "text": "블라인드 줄을 조심해요",
                "size": 34,
                "colour": [10, 10, 0],
                "opacity": 255,
                "quad": [[150, 360], [630, 360], [630, 430], [150, 430]]
            }, draws)
        self.assertEqual(self.rehearse("Smain", feed="dump\n")[-1]["draws"][0]["fill"], [255, 255, 255])

    def test_a_second_down_cancels_the_first_and_quitting_ends_the_input(self):
        events = self.rehearse("Main1", feed="up\nmove 1 1\ndown 1200 730\ndown 1230.5 50\nup\nwait 1\nnonsense\n")
        self.assertEqual([event["event"] for event in events], ["screen", "quit"])

    def test_the_story_number_goes_through_the_settings_file(self):
        self.rehearse("--settings", "kept.json", "Sbook7", feed="tap 1100 750\n")
        self.assertEqual(
            self.rehearse("--settings", "kept.json", "AccidentMode", feed="wait 4.1\n")[-1]["name"], "Abook7")

    def test_a_shot_shows_another_asset_set_and_goes_on_without_its_missing_files(self):
        shutil.copytree(BUILD / "assets/fonts", self.folder / "other/fonts")
        (self.folder / "other/story").mkdir()
        Image.new("RGB", (100, 100), "blue").save(self.folder / "other/story/e_s_bg.jpg")
        self.rehearse("--assets", "other", "Smain", feed="shot my shot.png\n")
        with Image.open(self.folder / "my shot.png") as shot:
            self.assertEqual(shot.size, (1280, 800))
            self.assertEqual(shot.getpixel((640, 400)), (255, 255, 255))
            self.assertLess(shot.getpixel((50, 750))[0], 5)

    def test_an_installed_program_finds_its_assets(self):
        subprocess.run(["cmake", "--install", BUILD, "--prefix", self.folder], check=True, capture_output=True,
                       timeout=120)
        self.assertIn("no display", self.start(self.folder / "bin/picturebook").stderr)  # it got past assets and font


if __name__ == "__main__":
    unittest.main()
