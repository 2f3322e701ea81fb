"""A desktop without a screen or a sound card, on which the real program can be started, clicked, seen and heard."""

import contextlib
import os
import select
import struct
import subprocess
import tempfile
import threading
import time
from collections import Counter
from pathlib import Path

import numpy as np
from Xlib import X, Xatom
from Xlib.display import Display
from Xlib.ext import record

PATIENCE = 60  # seconds for what the program shows or does, which comes within a few when all is well
COMMAND_PATIENCE = 30  # seconds for one of the small X tools
ENDING = 5  # seconds that a process has to end, after SIGTERM and again after SIGKILL


def wait_for(condition, what, patience=PATIENCE, pause=0.02):
    deadline = time.monotonic() + patience
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited in vain for {what}")
        time.sleep(pause)
    return result


def end(processes):
    """Terminates each process, kills one that does not end in time, and names those that had to be killed. One that
    outlives even its kill is named too, and the others are still ended."""
    stubborn = []
    for process in processes:
        process.terminate()
        try:
            process.wait(ENDING)
        except subprocess.TimeoutExpired:
            stubborn.append(Path(process.args[0]).name)
            process.kill()
            try:
                process.wait(ENDING)
            except subprocess.TimeoutExpired:
                pass
    return stubborn


class Desktop:
    """With a window manager, windows have frames and the manager places them."""

    def __init__(self, screen=(1280, 1024), window_manager=False):
        self.screen = screen
        self.window_manager = window_manager

    def __enter__(self):
        self._scratch = tempfile.TemporaryDirectory()
        self.folder = Path(self._scratch.name)
        self.sound_file = self.folder / "sound.raw"
        self._processes = []
        try:
            self.environment = {
                "PATH": os.environ["PATH"],
                "HOME": str(self.folder),
                "DISPLAY": self._start_server(),
                "SDL_AUDIODRIVER": "disk",
                "SDL_DISKAUDIOFILE": str(self.sound_file),
            }
            if self.window_manager:
                self.start_window_manager()
        except BaseException as error:
            self.__exit__(type(error), error, error.__traceback__)
            raise
        return self

    def __exit__(self, _kind, error, _trace):
        try:
            stubborn = end(reversed(self._processes))
        finally:
            self._scratch.cleanup()
        if stubborn:
            complaint = f"{', '.join(stubborn)} would not end on SIGTERM within {ENDING} s"
            if error is None:
                raise RuntimeError(complaint)
            error.add_note(complaint)

    def _start_server(self):
        server = subprocess.Popen([
            "Xvfb", "-displayfd", "1", "-screen", "0",
            "%dx%dx24" % self.screen, "-fbdir", self.folder, "-noreset", "-nocursor"
        ], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self._processes.append(server)
        with server.stdout:
            told = select.select([server.stdout], [], [], PATIENCE)[0] and server.stdout.readline().strip()
        if not told:
            raise TimeoutError("waited in vain for Xvfb to name its display")
        return ":" + told

    def start_window_manager(self):
        """Returns once openbox has announced itself on the root window, as a desktop's manager has before the
        programs of its session start."""
        manager = self.start("openbox")
        wait_for(lambda: "window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"), "openbox to start")
        return manager

    def start(self, *command, **more_environment):
        self._processes.append(subprocess.Popen(command, cwd=self.folder, env=self.environment | more_environment))
        return self._processes[-1]

    def run(self, *command):
        return subprocess.run([*map(str, command)], env=self.environment, capture_output=True, text=True,
                              timeout=COMMAND_PATIENCE).stdout

    def xdotool(self, *words):
        return self.run("xdotool", *words)

    def pixels(self):
        """The live screen, as rows of red, green and blue."""
        dump = np.memmap(self.folder / "Xvfb_screen0", np.uint8, "r")
        header = struct.unpack_from(">25I", dump)
        start = header[0] + 12 * header[19]  # after the header and the colour table
        width, height = self.screen
        return dump[start:start + 4 * width * height].reshape(height, width, 4)[:, :, 2::-1]


class StandInManager:
    """Holds the root window's redirect, as a window manager does from its start, so that a window is shown only if
    it maps it. By itself it maps nothing; one that frames nothing takes and maps each window, carries out its
    requests to move and resize, and says that it sets _NET_FRAME_EXTENTS, but never does. It hears each request to
    show a window, until it dies."""

    def __init__(self, desktop, frames_nothing=False):
        self._display = Display(desktop.environment["DISPLAY"])
        root = self._display.screen().root
        root.create_window(0, 0, 1, 1, 0, X.CopyFromParent).set_selection_owner(
            self._display.intern_atom("WM_S0"), X.CurrentTime)
        root.change_attributes(event_mask=X.SubstructureRedirectMask)
        self._frames_nothing = frames_nothing
        if frames_nothing:
            root.change_property(self._display.intern_atom("_NET_SUPPORTED"), Xatom.ATOM, 32,
                                 [self._display.intern_atom("_NET_FRAME_EXTENTS")])
        self._display.sync()
        self.maps = []  # the monotonic time of each request to map a window
        self.raises = 0  # requests to put a window above the others

    def listen(self, seconds):
        deadline = time.monotonic() + seconds
        while (left := deadline - time.monotonic()) > 0:
            if self._display.pending_events() == 0 and not select.select([self._display], [], [], left)[0]:
                break
            while self._display.pending_events() > 0:
                event = self._display.next_event()
                if event.type == X.MapRequest:
                    self.maps.append(time.monotonic())
                    self.window = event.window
                    if self._frames_nothing:
                        self._take(event.window, 1)  # NormalState
                        event.window.map()
                elif event.type == X.ConfigureRequest:
                    self.raises += bool(event.value_mask & X.CWStackMode)
                    if self._frames_nothing:
                        event.window.configure(x=event.x, y=event.y, width=event.width, height=event.height)
            self._display.flush()

    @contextlib.contextmanager
    def listening(self):
        """Hears and carries out the requests while the test goes on, and leaves the manager alone meanwhile."""
        quiet = threading.Event()

        def listen_until_quiet():
            while not quiet.is_set():
                self.listen(0.1)

        listener = threading.Thread(target=listen_until_quiet)
        listener.start()
        try:
            yield
        finally:
            quiet.set()
            listener.join()

    def wait_for_a_map_request(self):
        wait_for(lambda: self.listen(0.1) or self.maps, "a request to map a window", pause=0)
        return self.window

    def take_minimised(self, window):
        """Says that it has taken the window and keeps it as an icon, unmapped."""
        self._take(window, 3)  # IconicState
        self._display.sync()

    def _take(self, window, state):
        name = self._display.intern_atom("WM_STATE")
        window.change_property(name, name, 32, [state, X.NONE])  # and no icon window

    def die(self):
        self._display.close()


def requests(desktop, window, seconds):
    """How many of each kind of core request, by its opcode, the client that owns the window makes within the time."""
    control = Display(desktop.environment["DISPLAY"])
    recorder = Display(desktop.environment["DISPLAY"])
    context = control.record_create_context(0, [window], [{
        "core_requests": (1, 127), "core_replies": (0, 0), "ext_requests": (0, 0, 0, 0), "ext_replies": (0, 0, 0, 0),
        "delivered_events": (0, 0), "device_events": (0, 0), "errors": (0, 0), "client_started": False,
        "client_died": False
    }])
    control.sync()
    made = Counter()
    started = threading.Event()
    failures = []

    def heard(reply):
        if reply.category == record.StartOfData:
            started.set()
        data = reply.data if reply.category == record.FromClient else b""
        while len(data) >= 4:  # each request names its length in units of four bytes, in the client's byte order
            made[data[0]] += 1
            length = struct.unpack_from("=H", data, 2)[0] or struct.unpack_from("=I", data, 4)[0]  # or a big one's
            data = data[4 * max(length, 1):]

    def record_all():
        try:
            recorder.record_enable_context(context, heard)
        except Exception as error:  # told to the test below
            failures.append(error)
            started.set()

    listening = threading.Thread(target=record_all)
    listening.start()
    try:
        if not started.wait(PATIENCE) or failures:
            raise RuntimeError(f"could not record the requests: {failures}")
        time.sleep(seconds)
    finally:
        control.record_disable_context(context)
        control.sync()
        listening.join(PATIENCE)
        control.record_free_context(context)
        control.close()
        recorder.close()
    return made


class BookWindow:
    """The program's window, moved to the screen's corner unless it is left where it opened. Points are in design
    coordinates."""

    def __init__(self, desktop, width=None, height=None):
        self.desktop = desktop
        self.id = wait_for(lambda: desktop.xdotool("search", "--onlyvisible", "--name", "Pavlet3_lite").strip(),
                           "a window")
        if width is None:
            self._letterbox(*self.geometry())
        else:
            self.resize(width, height)

    def resize(self, width, height):
        self.desktop.xdotool("windowmove", self.id, 0, 0, "windowsize", self.id, width, height)
        self._letterbox(0, 0, width, height)

    def geometry(self):
        """Where the inside of the window lies on the screen: left, top, width and height."""
        facts = dict(
            line.strip().split(": ", 1) for line in self.desktop.run("xwininfo", "-id", self.id).splitlines()
            if ": " in line)
        names = "Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"
        return [int(facts[name]) for name in names]

    def frame(self):
        """How far the window manager's frame reaches out on the left, right, top and bottom."""
        extents = self.desktop.run("xprop", "-id", self.id, "_NET_FRAME_EXTENTS")
        return [int(side) for side in extents.split("=")[-1].split(",")] if "=" in extents else [0, 0, 0, 0]

    def _letterbox(self, x, y, width, height):
        self.scale = min(width / 1280, height / 800)
        self.left, self.top = x + (width - 1280 * self.scale) / 2, y + (height - 800 * self.scale) / 2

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
