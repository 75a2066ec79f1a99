"""box_titles_test.py BOXES: runs the program that shows boxes through `./dev wine` without a display, and checks that
each box is printed under the title that the program read off the box's own window."""
import os
import pathlib
import re
import subprocess
import sys
import unittest

DEV = pathlib.Path(__file__).resolve().parents[3] / "dev"
BOXES = sys.argv.pop(1)


class BoxTitles(unittest.TestCase):
    def test_every_box_is_printed_under_the_title_that_its_window_shows(self):
        environment = {name: value for name, value in os.environ.items() if name != "DISPLAY"}
        done = subprocess.run([str(DEV), "wine", BOXES], capture_output=True, env=environment, timeout=300)
        self.assertEqual(done.returncode, 0, done.stderr.decode(errors="replace"))
        shown = re.findall(r'^shown: "(.*)" says: (.*?)\r?$', done.stdout.decode(), re.M)
        printed = re.findall(r'^dev: a message box "(.*)" says: (.*)$', done.stderr.decode(), re.M)
        self.assertEqual(len(shown), 20, done.stdout.decode())
        self.assertIn(("boxes", "打不开文件: pile.dat"), shown)
        self.assertEqual(sorted(printed), sorted(shown))
        notes = done.stderr.decode().splitlines()
        self.assertIn('dev: the dialog "计算信息" reports: a note', notes)
        titled = re.findall(r'^titled: "(.*?)"\r?$', done.stdout.decode(), re.M)
        self.assertEqual(titled, ["桩基计算"])
        self.assertIn(f'dev: the dialog "{titled[0]}" reports: a later note', notes)


if __name__ == "__main__":
    unittest.main()
