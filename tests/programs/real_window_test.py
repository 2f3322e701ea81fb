"""Plays the real program with a real mouse in a letterboxed window, and checks its pixels and its mixed sound."""

import json
import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest
import wave
from pathlib import Path

import numpy as np
from PIL import Image

from desktop import PATIENCE, BookWindow, Desktop, StandInManager, requests, wait_for

BUILD = Path(os.environ["BOOK_BUILD"])
GET_PROPERTY = 20  # the opcode of the request
ASSETS = BUILD / "assets"


def decoded(clip):
    wav = subprocess.run(["lame", "--quiet", "--decode", "-t", ASSETS / clip, "-"], capture_output=True, check=True,
                         timeout=PATIENCE)
    return np.frombuffer(wav.stdout, "<i2").astype(float)


def likeness(mixed, wanted):
    """How much the mixed sound is like the wanted one, from each of its samples on: 1 where it holds it at any
    volume."""
    length = 1 << len(mixed).bit_length()
    match = np.fft.irfft(np.fft.rfft(mixed, length) * np.fft.rfft(wanted, length).conj())
    energy = np.cumsum(mixed**2)
    energy = energy[len(wanted):] - energy[:-len(wanted)]
    return match[:len(energy)] / np.sqrt((energy + 1e6) * np.sum(wanted**2))


def shows(window, file, x, y, part=None):
    """Whether the solid pixels of a picture, or of a part of it, lie with their top left corner at the point."""
    picture = Image.open(ASSETS / file).convert("RGBA").crop(part)
    size = [round(side * window.scale) for side in picture.size]
    wanted = np.asarray(picture.resize(size, Image.BILINEAR)).astype(int)
    left, top = window.on_screen(x, y)
    seen = window.desktop.pixels()[top:top + size[1], left:left + size[0]]
    if seen.shape != wanted[:, :, :3].shape:
        return False  # partly off the screen
    difference = np.abs(seen - wanted[:, :, :3]).max(axis=2)[wanted[:, :, 3] == 255]
    return np.median(difference) < 6 and np.mean(difference > 90) < 0.03


class Reading(unittest.TestCase):
    """A child at the book, in a window of 960 x 900."""

    def start_book(self, *arguments):
        self.desktop = self.enterContext(Desktop())
        self.program = self.desktop.start(BUILD / "picturebook", *arguments)
        self.window = BookWindow(self.desktop, 960, 900)
        self.heard_up_to = 0

    def shows(self, file, x, y, part=None):
        return shows(self.window, file, x, y, part)

    def see(self, file, x, y, part=None):
        wait_for(lambda: self.shows(file, x, y, part), file)

    def see_background(self, file, left, top, right, bottom):
        self.see(file, left, 800 - top, (left, top, right, bottom))

    def click_until(self, condition, *points):
        """A click during a transition is rightly ignored, and the end of one cannot be told from its last frames."""

        def tried():
            for point in points:
                self.window.click(*point)
            try:
                return wait_for(condition, "an answer", patience=5)
            except TimeoutError:
                return False

        wait_for(tried, f"an answer to clicks at {points}")

    def hear(self, clip):
        """Waits until the mixed sound, from the last clip that was heard on, holds the first second of this one."""
        wanted = decoded(clip)[:44100]

        def found():
            mixed = np.fromfile(self.desktop.sound_file, "<i2")[2 * self.heard_up_to::2].astype(float)
            if len(mixed) <= len(wanted) or (matched := likeness(mixed, wanted)).max() < 0.8:
                return False
            self.heard_up_to += int(np.argmax(matched >= 0.8))
            return True

        wait_for(found, clip, pause=0.2)

    def at_main_menu(self):
        return self.shows("btn/e_1.png", 995, 305)

    def go_home(self):
        """The first click brings the header bar back, where there is one."""
        self.click_until(self.at_main_menu, (628, 780), (80, 750))

    def open_story_1(self):
        self.click_until(lambda: self.shows("story/e_s_o1.png", 164, 623), (270, 510))
        self.window.click(250, 540)
        self.see_background("story/s1/bg.jpg", 80, 100, 420, 350)


class RealWindow(Reading):

    def setUp(self):
        self.start_book()

    def test_a_child_reads_the_book_from_the_splash_to_the_quit_button(self):
        self.see_background("intro/intro_bg_2.jpg", 200, 60, 1280, 210)
        self.assertEqual(self.desktop.pixels()[:150, :960].max(), 0, "the band above the picture is black")
        self.hear("bgm/bplay.mp3")
        wait_for(self.at_main_menu, "the main menu")

        # A story, and its switch to the safe version
        self.open_story_1()
        self.hear("bgm/s1/t1.mp3")
        self.see_background("story/s1/bg.jpg", 0, 0, 500, 90)  # the bar has slid away
        # A cue that falls due during the flip still sounds, over the next page's tune: switch just after one.
        self.hear("bgm/s1/s01_04.mp3")
        self.window.click(628, 780)
        self.window.click(1100, 760)
        self.see("story/s_t.png", 300, 720)
        settings = self.desktop.folder / ".local/share/picturebook/settings.json"
        self.assertEqual(json.loads(settings.read_text()), {"integer": 1})
        self.hear("bgm/story/safe_mode.mp3")
        self.hear("bgm/s1/s01_08.mp3")
        self.see("story/s1/ss1_2.png", 650, 306, (0, 0, 150, 150))
        self.go_home()

        # A theme: its title, a drag of the preview, its play button
        self.window.click(84, 280)
        self.hear("bgm/en1/t1.mp3")
        self.window.click(390, 395)
        self.see("en1/1_3.jpg", 661, 659, (0, 0, 554, 400))
        self.window.hold(700, 100)
        self.window.move(700, 780)
        self.see("en1/1_3.jpg", 661, 430, (0, 829, 554, 1229))
        self.window.let_go()
        self.window.click(951, 600)
        self.see_background("en1/e1_3/e_bg.jpg", 800, 380, 1280, 620)
        self.hear("bgm/en1/t1_3.mp3")
        self.go_home()

        # First aid, with a page turn
        self.window.click(1100, 200)
        self.see("aid/e_7.png", 294, 589)
        self.click_until(lambda: self.shows("aid/aid4/p_1.png", 400, 660), (454, 471))
        self.window.click(1200, 80)
        self.hear("bgm/aid/t2.mp3")
        self.see("aid/aid2/p_1.png", 460, 650)
        self.go_home()

        # Help, also after a resize and after being minimised, when only the window asks for a new frame
        self.window.click(1200, 730)
        self.see_background("main/help.jpg", 180, 0, 1280, 800)
        self.window.resize(1200, 600)
        self.see_background("main/help.jpg", 180, 0, 1280, 800)
        self.desktop.xdotool("windowunmap", "--sync", self.window.id, "windowmap", "--sync", self.window.id)
        self.window.resize(1200, 600)
        self.see_background("main/help.jpg", 180, 0, 1280, 800)
        self.go_home()

        self.window.click(1230, 50)
        self.assertEqual(self.program.wait(timeout=120), 0)


class JoinedClip(Reading):
    """Two clips joined as `cat` joins files, in place of story 1's spoken title."""

    def setUp(self):
        assets = Path(self.enterContext(tempfile.TemporaryDirectory())) / "assets"
        shutil.copytree(ASSETS, assets, copy_function=os.link)
        joined = assets / "bgm/s1/t1.mp3"
        joined.unlink()
        joined.write_bytes((ASSETS / "bgm/s1/t1.mp3").read_bytes() + (ASSETS / "bgm/s2/t2.mp3").read_bytes())
        self.start_book("--assets", assets)

    def test_both_clips_are_heard(self):
        wait_for(self.at_main_menu, "the main menu")
        self.open_story_1()
        self.hear("bgm/s1/t1.mp3")
        self.hear("bgm/s2/t2.mp3")


class TunesAtOtherRates(unittest.TestCase):
    """A tune of 2 s in stereo at another rate than the device's 44.1 kHz, in place of the intro's, which starts after
    1 s: a sweep from 200 to 2000 Hz, so that it can be told where it is heard."""

    def heard_ms(self, rate):
        """How long the program's own sound output holds the tune, from where its first half second is heard to its
        last sample, in milliseconds at the output's 44.1 kHz."""
        scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))
        assets = scratch / "assets"
        shutil.copytree(ASSETS, assets, copy_function=os.link)
        (assets / "bgm/bplay.mp3").unlink()
        subprocess.run(["sox", "-n", "-r", str(rate), "-c", "2", "-b", "16", scratch / "tune.wav", "synth", "2", "sine",
                        "200-2000", "vol", "0.5"], check=True, timeout=PATIENCE)
        subprocess.run(["lame", "--quiet", scratch / "tune.wav", assets / "bgm/bplay.mp3"], check=True, timeout=PATIENCE)
        with wave.open(str(scratch / "tune.wav")) as source:
            samples = np.frombuffer(source.readframes(source.getnframes()), "<i2").astype(float)[::source.getnchannels()]
        length = round(len(samples) * 44100 / rate)
        wanted = np.interp(np.arange(length) / 44100, np.arange(len(samples)) / rate, samples)[:22050]

        with Desktop() as desktop:
            desktop.start(BUILD / "picturebook", "--assets", assets)

            def heard():
                if not desktop.sound_file.exists():
                    return None
                mixed = np.fromfile(desktop.sound_file, "<i2")[::2].astype(float)
                if len(mixed) <= len(wanted) or (matched := likeness(mixed, wanted)).max() < 0.8:
                    return None
                start = int(np.argmax(matched))
                if len(mixed) < start + length + 4410:
                    return None
                tune = mixed[start:start + length + 4410]
                return (np.nonzero(np.abs(tune) > np.abs(tune).max() / 10)[0][-1] + 1) / 44.1

            return wait_for(heard, "the whole tune", pause=0.2)

    def test_a_tune_at_22_05_or_48_khz_is_heard_to_its_last_sample(self):
        for rate in 22050, 48000:
            with self.subTest(rate=rate):
                self.assertAlmostEqual(self.heard_ms(rate), 2000, delta=1)


class SmallScreen(unittest.TestCase):

    def opens_as_large_as_fits(self, desktop):
        screen = desktop.screen
        window = BookWindow(desktop)
        left, right, top, bottom = window.frame()
        room = screen[0] - left - right, screen[1] - top - bottom
        scale = min(room[0] / 1280, room[1] / 800, 1)
        expected = round(1280 * scale), round(800 * scale)
        wait_for(lambda: window.geometry()[2:] == list(expected), f"a window of {expected}", patience=10)

        def inside():
            x, y, width, height = window.geometry()
            return left <= x and x + width + right <= screen[0] and top <= y and y + height + bottom <= screen[1]

        # The book asks for the size and the place apart, and a window manager may carry them out one at a time.
        try:
            wait_for(inside, "the window to be moved within the screen", patience=10)
        except TimeoutError as error:
            error.add_note(f"at {window.geometry()}")
            raise
        window = BookWindow(desktop)
        wait_for(lambda: shows(window, "btn/e_1.png", 995, 305), "the main menu")
        self.assertTrue(shows(window, "main/e_m_o3_1.png", 1200 - 53, 730 + 53), "the help button")
        self.assertTrue(shows(window, "main/e_m_bg.jpg", 0, 20, (0, 780, 1000, 800)), "the bottom edge")
        return window

    def test_the_window_opens_as_large_as_fits_with_its_frame_and_shows_the_whole_book(self):
        for screen in (1920, 1080), (1366, 768), (1024, 600):
            with self.subTest(screen=screen), Desktop(screen, window_manager=True) as desktop:
                desktop.start(BUILD / "picturebook")
                self.opens_as_large_as_fits(desktop)

    def test_a_window_manager_that_maps_the_window_late_still_gets_it_shown_as_large_as_fits(self):
        with Desktop((1366, 768)) as desktop:
            manager = desktop.start_window_manager()
            manager.send_signal(signal.SIGSTOP)  # as busy as one that is still starting
            desktop.start(BUILD / "picturebook")
            wait_for(lambda: desktop.xdotool("search", "--name", "Pavlet3_lite").strip(), "the window, unmapped")
            manager.send_signal(signal.SIGCONT)
            self.opens_as_large_as_fits(desktop)

    def test_a_window_manager_that_dies_before_mapping_the_window_leaves_the_book_to_show_it(self):
        with Desktop((1366, 768)) as desktop:
            manager = StandInManager(desktop)
            desktop.start(BUILD / "picturebook")
            manager.wait_for_a_map_request()
            manager.listen(4)
            manager.die()
            window = self.opens_as_large_as_fits(desktop)
            self.assertEqual(desktop.xdotool("getwindowfocus").strip(), window.id, "no manager gives it the focus")
        # Asked again less and less often: at 0.5, 1.5 and 3.5 s, and raised only the first time.
        self.assertLessEqual(len(manager.maps), 5)
        self.assertEqual(manager.raises, 1)

    def test_a_window_manager_that_never_sets_the_frame_it_names_gets_the_window_fitted_and_asked_no_more(self):
        with Desktop((1366, 768)) as desktop:
            manager = StandInManager(desktop, frames_nothing=True)
            desktop.start(BUILD / "picturebook")
            window = manager.wait_for_a_map_request()
            with manager.listening():
                self.opens_as_large_as_fits(desktop)
                made = requests(desktop, window.id, 2)
        self.assertLess(made[GET_PROPERTY], 5, "the book reads the window's properties every frame")

    def test_a_window_that_the_manager_has_taken_minimised_is_not_asked_for_again(self):
        with Desktop((1366, 768)) as desktop:
            manager = StandInManager(desktop)
            desktop.start(BUILD / "picturebook")
            window = manager.wait_for_a_map_request()
            manager.take_minimised(window)
            manager.listen(5)
            made = requests(desktop, window.id, 2)
            self.assertEqual(len(manager.maps), 1, "a map request for a minimised window restores it")
        self.assertLess(made[GET_PROPERTY], 5, "the book reads the window's properties every frame")


if __name__ == "__main__":
    unittest.main()
