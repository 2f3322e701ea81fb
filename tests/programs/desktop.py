"""A desktop without a screen or a sound card, on which the real program can be started, clicked, seen and heard."""

import os
import struct
import subprocess
import tempfile
import time
from pathlib import Path

import numpy as np

SCREEN = (1280, 1024)


def wait_for(condition, what, patience=120, pause=0.02):
    deadline = time.monotonic() + patience
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited in vain for {what}")
        time.sleep(pause)
    return result


class Desktop:

    def __enter__(self):
        self._scratch = tempfile.TemporaryDirectory()
        self.folder = Path(self._scratch.name)
        self.sound_file = self.folder / "sound.raw"
        server = subprocess.Popen([
            "Xvfb", "-displayfd", "1", "-screen", "0",
            "%dx%dx24" % SCREEN, "-fbdir", self.folder, "-noreset", "-nocursor"
        ], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self._processes = [server]
        with server.stdout:
            display = ":" + server.stdout.readline().strip()
        self.environment = {
            "PATH": os.environ["PATH"],
            "HOME": str(self.folder),
            "DISPLAY": display,
            "SDL_AUDIODRIVER": "disk",
            "SDL_DISKAUDIOFILE": str(self.sound_file),
        }
        return self

    def __exit__(self, *_):
        for process in reversed(self._processes):
            process.terminate()
            process.wait()
        self._scratch.cleanup()

    def start(self, *command, **more_environment):
        self._processes.append(subprocess.Popen(command, cwd=self.folder, env=self.environment | more_environment))
        return self._processes[-1]

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env=self.environment, capture_output=True,
                              text=True).stdout

    def pixels(self):
        """The live screen, as rows of red, green and blue."""
        dump = np.memmap(self.folder / "Xvfb_screen0", np.uint8, "r")
        header = struct.unpack_from(">25I", dump)
        start = header[0] + 12 * header[19]  # after the header and the colour table
        return dump[start:start + 4 * SCREEN[0] * SCREEN[1]].reshape(SCREEN[1], SCREEN[0], 4)[:, :, 2::-1]


class BookWindow:
    """The program's window, moved to the screen's corner. Points are in design coordinates."""

    def __init__(self, desktop, width, height):
        self.desktop = desktop
        self.id = wait_for(lambda: desktop.xdotool("search", "--onlyvisible", "--name", "Pavlet3_lite").strip(),
                           "a window")
        self.resize(width, height)

    def resize(self, width, height):
        self.desktop.xdotool("windowmove", self.id, 0, 0, "windowsize", self.id, width, height)
        self.scale = min(width / 1280, height / 800)
        self.left, self.top = (width - 1280 * self.scale) / 2, (height - 800 * self.scale) / 2

    def on_screen(self, x, y):
        return round(self.left + x * self.scale), round(self.top + (800 - y) * self.scale)

    def click(self, x, y):
        self.desktop.xdotool("mousemove", *self.on_screen(x, y), "click", 1)

    def hold(self, x, y):
        self.desktop.xdotool("mousemove", *self.on_screen(x, y), "mousedown", 1)

    def move(self, x, y):
        self.desktop.xdotool("mousemove", *self.on_screen(x, y))

    def let_go(self):
        self.desktop.xdotool("mouseup", 1)
