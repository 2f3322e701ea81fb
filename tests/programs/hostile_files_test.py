"""Asset folders as other people make them. Each hostile file is shown or played as it is, or it gets exactly one
line of ours and the page goes on; nothing else reaches standard error, neither a library's own words nor a report
of the sanitizers, and no file costs much more memory than the default one in its place."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Optional

REHEARSE = Path(os.environ["BOOK_REHEARSE"])  # the sanitized build's, so that their reports are heard
ASSETS = REHEARSE.parent / "assets"
START = "debug: main: startApplication"
PATIENCE = 120  # seconds; only a freeze comes near it
MEMORY_MARGIN = 150 << 20  # bytes above what the same screen takes with the default set


@dataclass
class Case:
    name: str
    file: str  # where the hostile file stands in the asset folder
    make: Callable[[Path], None]  # writes it there
    screen: str
    feed: str = "wait 2\n"
    line: Optional[str] = None  # what our one line says; None when the file is shown or played as it is
    status: int = 0


def holding(data):
    return lambda path: path.write_bytes(data)


CASES = [
    Case("a missing sound", "bgm/s1/t1.mp3", lambda path: None, "Abook1", line="cannot load sound bgm/s1/t1.mp3"),
    Case("a font that is no font", "fonts/nanum.ttf", holding(b"not a font"), "Main1", line="no usable font",
         status=1),
]


def rehearse(folder, case):
    """The exit status, standard error and peak memory in bytes of one rehearsal, or None for a freeze."""
    with tempfile.TemporaryFile() as errors:
        process = subprocess.Popen([REHEARSE, "--assets", folder, case.screen], stdin=subprocess.PIPE,
                                   stdout=subprocess.DEVNULL, stderr=errors, cwd=folder.parent,
                                   env={"HOME": str(folder.parent)})
        process.stdin.write(case.feed.encode())
        process.stdin.close()
        deadline = time.monotonic() + PATIENCE
        while (ended := os.wait4(process.pid, os.WNOHANG))[0] == 0:
            if time.monotonic() > deadline:
                process.kill()
                process.wait()
                return None
            time.sleep(0.05)
        _, status, usage = ended
        process.returncode = os.waitstatus_to_exitcode(status)
        errors.seek(0)
        return process.returncode, errors.read().decode(errors="replace"), usage.ru_maxrss * 1024


class HostileFiles(unittest.TestCase):

    def setUp(self):
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.baselines = {}

    def folder_with(self, case):
        folder = self.scratch / case.name.replace(" ", "_")
        shutil.copytree(ASSETS, folder, copy_function=os.link)  # linked: only the hostile file is new
        (folder / case.file).unlink()
        case.make(folder / case.file)
        return folder

    def baseline(self, case):
        """The peak memory of the same rehearsal with the default set."""
        key = case.screen, case.feed
        if key not in self.baselines:
            status, errors, peak = rehearse(ASSETS, case)
            self.assertEqual(status, 0, errors)
            self.baselines[key] = peak
        return self.baselines[key]

    def test_each_file_is_used_or_refused_in_one_line_of_ours(self):
        for case in CASES:
            with self.subTest(case.name):
                result = rehearse(self.folder_with(case), case)
                self.assertIsNotNone(result, f"{case.screen} froze")
                status, errors, peak = result
                self.assertEqual(status, case.status, errors)
                lines = errors.splitlines()
                ours = lines[1:] if status == 0 and lines[:1] == [START] else lines  # the program starts after the font
                self.assertEqual(len(ours), 0 if case.line is None else 1, errors)
                if case.line is not None:
                    self.assertIn(case.line, ours[0])
                if status == 0:
                    self.assertLess(peak, self.baseline(case) + MEMORY_MARGIN, "memory")


if __name__ == "__main__":
    unittest.main()
