"""Runs `./dev` with arguments that it can't use, and checks that it refuses them plainly and touches nothing.

Stand-ins for the build tools record what they are asked, so that a command which goes further than its checks is
seen, and nothing is ever built or installed. The mutation driver, when given, is asked for a reader it lacks.
"""
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

DEV = pathlib.Path(__file__).resolve().parents[3] / "dev"
MUTATE = sys.argv.pop(1) if len(sys.argv) > 1 else None
TOOLS = ("cmake", "ninja", "ctest", "Xvfb", "openbox", "apt-get", "sudo")


class Dev(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(subprocess.run, ["rm", "-rf", str(self.folder)])
        tools = self.folder / "tools"
        tools.mkdir()
        self.asked = self.folder / "asked"
        for tool in TOOLS:
            (tools / tool).write_text(f'#!/bin/sh\necho "{tool} $*" >>"{self.asked}"\n')
            (tools / tool).chmod(0o755)
        self.environment = dict(os.environ, PATH=f"{tools}:{os.environ['PATH']}")
        self.file = self.folder / "a file"
        self.file.write_text("not a folder")

    def dev(self, *arguments):
        done = subprocess.run([str(DEV), *arguments], capture_output=True, text=True, env=self.environment,
                              cwd=self.folder, timeout=60)
        asked = self.asked.read_text().splitlines() if self.asked.exists() else []
        return done, asked

    def test_arguments_that_a_command_cant_use_are_refused_in_one_sentence_before_anything_is_done(self):
        cases = [
            ("install", ""), ("install",), ("install", str(self.file)), ("install", f"{self.file}/below"),
            ("install", "/"), ("install", "  "), ("install", "prefix "), ("install", "a\\b"),
            ("install", "prefix", "i386"), ("install", "prefix", "i686", "more"),
            ("test", "framework", "more"), ("test", ""), ("check", "more"), ("bench", ""), ("demo", "a", "b"),
            ("mutate", "dxf", "many"), ("mutate", "dxf", "10", "-1"), ("mutate", "dxf", "1", "2", "3"),
            ("wine",), ("wine", ""), ("build", ""), ("format", "more"), ("start", "more"), ("stop", "more"),
            ("nosuch",),
        ]
        for arguments in cases:
            with self.subTest(arguments):
                done, asked = self.dev(*arguments)
                self.assertNotEqual(done.returncode, 0)
                self.assertEqual(asked, [])
                self.assertEqual(done.stdout, "")
                self.assertRegex(done.stderr, r"^dev: [^\n]+\n$")

    def test_an_install_goes_into_the_folder_named(self):
        done, asked = self.dev("install", "new/prefix")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn(f"cmake --install {DEV.parent}/build/release --prefix {self.folder}/new/prefix", asked)

    def test_a_test_run_that_is_ended_ends_its_tests_before_their_desktops(self):
        # A copy of the commands, whose Wine, display and CTest are stand-ins, and whose CTest runs until it is ended.
        root = self.folder / "checkout"
        shutil.copytree(DEV.parent / "scripts", root / "scripts")
        shutil.copy(DEV, root / "dev")
        started = self.folder / "ctest.pid"
        stand_ins = {"Xvfb": "echo 99 >&3; while sleep 1; do :; done", "wine": "", "wineserver": "",
                     "ctest": f'echo $$ >"{started}"; exec sleep 600'}
        for home in ["build/wine"] + [f"build/wine/desktops/{number}" for number in (1, 2, 3)]:
            (root / home / "bin").mkdir(parents=True)
            shutil.copy(DEV.parent / "scripts/wine.reg", root / home / "applied.reg")
            for tool, script in stand_ins.items():
                (root / home / "bin" / tool).write_text(f"#!/bin/sh\n{script}\n")
                (root / home / "bin" / tool).chmod(0o755)
        for signal_number in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal_number):
                started.unlink(missing_ok=True)
                run = subprocess.Popen([str(root / "dev"), "test"], env=self.environment, cwd=self.folder,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                       preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
                self.addCleanup(run.kill)
                for _ in range(300):
                    if started.exists() and started.read_text().strip():
                        break
                    time.sleep(0.1)
                ctest = int(started.read_text())
                run.send_signal(signal_number)
                self.assertEqual(run.wait(timeout=60), 128 + signal_number)
                time.sleep(0.5)
                self.assertFalse(pathlib.Path(f"/proc/{ctest}").exists(), "CTest outlived ./dev test")

    def test_what_wine_says_in_the_systems_code_page_is_printed_in_utf8(self):
        if not os.environ.get("DISPLAY"):
            self.skipTest("no display")
        done = subprocess.run([str(DEV), "wine", "nosuch.exe"], capture_output=True, timeout=120)
        self.assertNotEqual(done.returncode, 0)
        said = done.stdout.decode("utf-8") + done.stderr.decode("utf-8")
        self.assertIn("无法启动程序", said)

    def test_the_mutation_driver_says_that_a_reader_is_unknown(self):
        if not MUTATE:
            self.skipTest("no mutation driver given")
        done = subprocess.run(["wine", MUTATE, "nosuch"], capture_output=True, text=True, timeout=120)
        self.assertEqual(done.returncode, 2)
        self.assertRegex(done.stderr, r"There is no reader named 'nosuch'; the readers are: \w+")


if __name__ == "__main__":
    unittest.main()
