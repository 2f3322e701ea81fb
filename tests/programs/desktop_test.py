"""The desktop of the real-window tests leaves nothing behind, whatever its processes do."""

import subprocess
import unittest

from desktop import Desktop


class Unkillable:
    """Stands for a process that does not end even on SIGKILL, as one stuck in the kernel does."""
    args = ["stuck"]

    def terminate(self):
        pass

    def kill(self):
        pass

    def wait(self, timeout):
        raise subprocess.TimeoutExpired(self.args, timeout)


class Ending(unittest.TestCase):

    def test_a_process_that_outlives_its_kill_is_named_and_the_server_and_the_folder_still_go(self):
        desktop = Desktop()
        with self.assertRaisesRegex(RuntimeError, "stuck would not end"):
            with desktop:
                server = desktop._processes[0]
                desktop._processes.append(Unkillable())
        self.assertIsNotNone(server.poll(), "Xvfb still runs")
        self.assertFalse(desktop.folder.exists())


if __name__ == "__main__":
    unittest.main()
