"""Runs the benchmarks under Xvfb, then measures the real program from outside: measure.py BUILD"""

import os
import statistics
import subprocess
import sys
import tempfile
import time
import wave
from pathlib import Path

from desktop import BookWindow, Desktop, wait_for

BUILD = Path(sys.argv[1]).resolve()
BENCHMARK_PATIENCE = 900  # seconds for one process of benchmarks, which takes about a minute


def cpu_percent(program, seconds):
    """Of one core, over all threads."""

    def used():
        return sum(int(task.read_text().split()[0]) for task in Path(f"/proc/{program.pid}/task").glob("*/schedstat"))

    before = used()
    time.sleep(seconds)
    return (used() - before) / 1e9 / seconds * 100


def start_to_first_frame():
    with Desktop() as desktop:
        screen = desktop.pixels()
        started = time.monotonic()
        desktop.start(BUILD / "picturebook", SDL_AUDIODRIVER="dummy")
        wait_for(lambda: screen[512, 640].any(), "the splash", pause=0.001)
        return (time.monotonic() - started) * 1000


def frames_a_second(desktop, seconds):
    """Counts the changes of a row that the rider nearest the top of the bicycle page crosses."""
    row, last, changes = desktop.pixels()[245], None, 0
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        now = row.tobytes()
        changes += now != last
        last = now
        time.sleep(0.002)
    return changes / seconds


def from_outside():
    print(f"start to first frame: {statistics.median(start_to_first_frame() for _ in range(5)):.0f} ms")
    with Desktop() as desktop:
        program = desktop.start(BUILD / "picturebook", SDL_AUDIODRIVER="dummy")
        window = BookWindow(desktop, 1280, 800)

        def click_through(*points):
            for point in points:
                window.click(*point)
                time.sleep(1)

        time.sleep(6)
        click_through((270, 510))
        print(f"a still screen: {cpu_percent(program, 5):.1f} % of a core")
        click_through((100, 740), (500, 280), (390, 352), (941, 98))
        print(
            f"a moving page: {cpu_percent(program, 5):.1f} % of a core, {frames_a_second(desktop, 5):.1f} frames a second"
        )
        desktop.xdotool("windowunmap", "--sync", window.id)
        time.sleep(1)
        print(f"in the background: {cpu_percent(program, 5):.1f} % of a core")


def make_costliest_sounds(folder):
    """Nearly the longest effect and tune that the mixer accepts (30 s and 2 minutes), in the MP3 that costs most to
    decode: noise, in stereo at 48 kHz and 640 kb/s."""
    for name, seconds in (("effect", 29.5), ("tune", 119.5)):
        with wave.open(str(folder / f"{name}.wav"), "wb") as noise:
            noise.setnchannels(2)
            noise.setsampwidth(2)
            noise.setframerate(48000)
            noise.writeframes(os.urandom(4 * int(48000 * seconds)))
        subprocess.run(["lame", "--quiet", "-m", "s", "--freeformat", "-b", "640", folder / f"{name}.wav",
                        folder / f"{name}.mp3"], check=True, timeout=BENCHMARK_PATIENCE)


sounds = tempfile.TemporaryDirectory()
make_costliest_sounds(Path(sounds.name))

# Three need a process of their own, so as not to be measured on top of the memory that others left behind.
for selection in ("-memory|FirstTime|WorstPicture", "FirstTime", "WorstPicture", "memory"):
    with Desktop() as own:
        command = [BUILD / "benchmarks", f"--benchmark_filter={selection}"]
        if own.start(*command, SDL_AUDIODRIVER="dummy", SDL_RENDER_VSYNC="0",
                     BOOK_COSTLIEST_SOUNDS=sounds.name).wait(BENCHMARK_PATIENCE) != 0:
            sys.exit("a benchmark failed")
from_outside()
