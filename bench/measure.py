"""Runs the benchmarks under Xvfb, then measures the real program from outside: measure.py BUILD"""

import audioop
import json
import math
import multiprocessing
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import wave
import zlib
from pathlib import Path

from PIL import Image

from desktop import BookWindow, Desktop, wait_for

BUILD = Path(sys.argv[1]).resolve()
BENCHMARK_PATIENCE = 900  # seconds for one process of benchmarks, which takes about a minute
MOST_PIXELS = 2048 * 2048  # the limits of the README
LONGEST_SIDE = 16384
LONGEST_EFFECT, LONGEST_TUNE = 29.5, 119.5  # seconds, a little below the limits for the encoder's padding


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


def make_costliest_font(folder):
    """The default set with a font whose every syllable that the book's sources name is an outline of its own with the
    most points that a glyph may have, 2,048: a star of as many tips."""
    from fontTools.pens.ttGlyphPen import TTGlyphPen
    from fontTools.ttLib import TTFont
    shutil.copytree(BUILD / "assets", folder, copy_function=os.link, dirs_exist_ok=True)
    letters = {letter for source in Path("src").rglob("*.cpp") for letter in re.findall("[가-힣]", source.read_text())}
    font = TTFont(BUILD / "assets/fonts/nanum.ttf")
    glyphs = font.getBestCmap()
    for number, letter in enumerate(sorted(letters)):
        pen = TTGlyphPen(None)
        for point in range(2048):
            radius = 400 if point % 2 else 300 + number % 50
            angle = 2 * math.pi * point / 2048
            (pen.moveTo if point == 0 else pen.lineTo)((500 + round(radius * math.cos(angle)),
                                                         400 + round(radius * math.sin(angle))))
        pen.closePath()
        font["glyf"][glyphs[ord(letter)]] = pen.glyph()
    (folder / "fonts/nanum.ttf").unlink()
    font.save(folder / "fonts/nanum.ttf")


def rehearsed(screen, commands):
    """The events of a rehearsal."""
    result = subprocess.run([BUILD / "rehearse", screen], input=commands, text=True, capture_output=True, check=True,
                            timeout=BENCHMARK_PATIENCE)
    return [json.loads(line) for line in result.stdout.splitlines()]


def scale_up(path):
    with Image.open(path) as picture:
        width, height = picture.size
        scale = min(math.sqrt(MOST_PIXELS / (width * height)), LONGEST_SIDE / max(width, height))
        larger = picture.resize((int(width * scale), int(height * scale)), Image.NEAREST)
    larger.save(path)


def lengthen(path, seconds):
    """The sound again and again for as long as given, in stereo at 48 kHz."""
    decoded = path.with_suffix(".wav")
    subprocess.run(["lame", "--quiet", "--decode", path, decoded], check=True, timeout=BENCHMARK_PATIENCE)
    with wave.open(str(decoded), "rb") as sound:
        channels, rate, samples = sound.getnchannels(), sound.getframerate(), sound.readframes(sound.getnframes())
    if channels == 1:
        samples = audioop.tostereo(samples, 2, 1, 1)
    wanted = 4 * int(seconds * rate)
    with wave.open(str(decoded), "wb") as sound:
        sound.setnchannels(2)
        sound.setsampwidth(2)
        sound.setframerate(rate)
        sound.writeframes((samples * math.ceil(wanted / len(samples)))[:wanted])
    subprocess.run(["lame", "--quiet", "-m", "s", "--resample", "48", decoded, path], check=True,
                   timeout=BENCHMARK_PATIENCE)
    decoded.unlink()


def make_set_at_the_limits(folder):
    """The default set with every picture scaled up to the most pixels allowed, and every sound as long as allowed:
    a tune, which a tour of the book finds, for 2 minutes, any other sound for 30 s."""
    screens = subprocess.run([BUILD / "rehearse", "--list"], text=True, capture_output=True, check=True).stdout.split()
    events = rehearsed("Intro", "".join(f"open {screen}\nwait 50\n" for screen in screens))
    tunes = {event["file"] for event in events if event["event"] == "music"}
    tunes -= {event["file"] for event in events if event["event"] in ("effect", "preload")}
    shutil.copytree(BUILD / "assets", folder, dirs_exist_ok=True)
    pictures = [path for path in folder.rglob("*") if path.suffix in (".png", ".jpg")]
    sounds = [(path, LONGEST_TUNE if str(path.relative_to(folder)) in tunes else LONGEST_EFFECT)
              for path in folder.rglob("*.mp3")]
    with multiprocessing.Pool() as pool:
        pool.map(scale_up, pictures)
        pool.starmap(lengthen, sounds)


def make_long_clips(folder, costliest):
    """The default set, but the clips that Book3_4 preloads are each the costliest effect."""
    shutil.copytree(BUILD / "assets", folder, dirs_exist_ok=True)
    for event in rehearsed("Book3_4", ""):
        if event["event"] == "preload":
            shutil.copy(costliest / "effect.mp3", folder / event["file"])


def make_long_sounds(folder, at_the_limits):
    """The default pictures, with every sound of the set at the limits."""
    shutil.copytree(BUILD / "assets", folder, dirs_exist_ok=True)
    for sound in at_the_limits.rglob("*.mp3"):
        shutil.copy(sound, folder / sound.relative_to(at_the_limits))


def padded(data, length):
    """A valid file of that length: a JPEG with comments after its start, a PNG with a private chunk before its end."""
    if data.startswith(b"\x89PNG"):
        filler = length - len(data) - 12
        chunk = b"prVt" + bytes(filler)
        return data[:-12] + len(chunk[4:]).to_bytes(4, "big") + chunk + zlib.crc32(chunk).to_bytes(4, "big") + data[-12:]
    comments, left = [], length - len(data)
    while left > 0:
        size = max(2, min(left - 2, 65535))  # which the length counts too
        comments.append(b"\xff\xfe" + size.to_bytes(2, "big") + bytes(size - 2))
        left -= size + 2
    return data[:2] + b"".join(comments) + data[2:]


def make_padded_pictures(folder, screen, length):
    """The default set, but every picture that a screen draws in its first minute is padded to a length."""
    shutil.copytree(BUILD / "assets", folder, dirs_exist_ok=True)
    dumps = subprocess.run([BUILD / "rehearse", screen], input="dump\nwait 1\n" * 60, text=True, capture_output=True,
                           check=True, timeout=BENCHMARK_PATIENCE).stdout
    for file in set(re.findall(r"[\w/]+\.(?:png|jpg)", dumps)):
        path = folder / file
        path.write_bytes(padded(path.read_bytes(), length))


def rehearsal_figures(assets, screen, commands):
    """The peak memory in MB of a rehearsal, read once its last command is done, and the most threads that it ran at
    once."""
    program = subprocess.Popen([BUILD / "rehearse", "--assets", assets, screen], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    program.stdin.write(commands + "dump\n")
    program.stdin.flush()
    dumped = threading.Event()

    def read_events():
        for line in program.stdout:
            if '"event":"dump"' in line:
                dumped.set()

    reader = threading.Thread(target=read_events)
    reader.start()
    status, threads = Path(f"/proc/{program.pid}/status"), 0
    while not dumped.is_set():
        threads = max(threads, int(re.search(r"Threads:\s*(\d+)", status.read_text())[1]))
        time.sleep(0.0005)
    peak = int(re.search(r"VmHWM:\s*(\d+)", status.read_text())[1]) / 1e3
    program.stdin.close()
    reader.join()
    program.wait(BENCHMARK_PATIENCE)
    return peak, threads


def median_of_three(measure):
    return tuple(statistics.median(figures) for figures in zip(*(measure() for _ in range(3))))


def from_rehearsals(at_the_limits, padded_pictures):
    """Screens built before one frame, at the limits, and a page whose pictures are padded."""
    screens = subprocess.run([BUILD / "rehearse", "--list"], text=True, capture_output=True, check=True).stdout.split()
    heavy = ["Book2_3", "Book3_4", "Abook1", "Sbook2", "AidBook1", "AidBook3"]
    for label, chosen in (("six heavy", heavy), ("all", screens)):
        commands = "".join(f"open {screen}\n" for screen in chosen) + "frame 0\nwait 1\n"
        peak, threads = median_of_three(lambda: rehearsal_figures(at_the_limits, "Intro", commands))
        print(f"{label} screens built before one frame, at the limits: peak {peak:.0f} MB, {threads:.0f} threads at once")
    default = median_of_three(lambda: rehearsal_figures(BUILD / "assets", "Book2_3", "wait 1\n"))[0]
    padded_peak = median_of_three(lambda: rehearsal_figures(padded_pictures, "Book2_3", "wait 1\n"))[0]
    print(f"Book2_3: peak {default:.0f} MB, {padded_peak:.0f} MB with its pictures padded to 15.5 MB")


sounds = tempfile.TemporaryDirectory()
make_costliest_sounds(Path(sounds.name))
at_the_limits = tempfile.TemporaryDirectory()
make_set_at_the_limits(Path(at_the_limits.name))
long_clips = tempfile.TemporaryDirectory()
make_long_clips(Path(long_clips.name), Path(sounds.name))
long_sounds = tempfile.TemporaryDirectory()
make_long_sounds(Path(long_sounds.name), Path(at_the_limits.name))
padded_pictures = tempfile.TemporaryDirectory()
make_padded_pictures(Path(padded_pictures.name), "Book2_3", 15_500_000)
costliest_font = tempfile.TemporaryDirectory()
make_costliest_font(Path(costliest_font.name))

# Most need a process of their own, so as not to be measured on top of the memory that others left behind.
for selection in ("-memory|FirstTime|WorstPicture|AtTheLimits", "FirstTime", "WorstPicture", "AtTheLimits",
                  "memory.*theDefault", "memory.*atTheLimits", "memory.*longSounds"):
    with Desktop() as own:
        command = [BUILD / "benchmarks", f"--benchmark_filter={selection}"]
        if own.start(*command, SDL_AUDIODRIVER="dummy", SDL_RENDER_VSYNC="0",
                     BOOK_COSTLIEST_SOUNDS=sounds.name, BOOK_LIMITS_SET=at_the_limits.name,
                     BOOK_LONG_CLIPS=long_clips.name, BOOK_LONG_SOUNDS=long_sounds.name,
                     BOOK_COSTLIEST_FONT=costliest_font.name).wait(BENCHMARK_PATIENCE) != 0:
            sys.exit("a benchmark failed")
from_rehearsals(at_the_limits.name, padded_pictures.name)
from_outside()
