"""Feeds lines that Wine printed to the filter of the commands, and checks what reaches the terminal."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

FILTER = pathlib.Path(__file__).resolve().parents[3] / "scripts" / "wine_output.py"


def run(lines, *arguments):
    with tempfile.TemporaryDirectory() as folder:
        failed = pathlib.Path(folder) / "failed"
        output = subprocess.run([sys.executable, "-B", str(FILTER), "--failed", str(failed), *arguments],
                                input="".join(line + "\n" for line in lines).encode(), capture_output=True,
                                check=True).stdout.decode()
        return output.splitlines(), failed.exists()


class Reasons(unittest.TestCase):
    def test_wine_reasons_are_plain_and_fail_the_program(self):
        cases = [
            ('00c8:err:winediag:nodrv_CreateWindow L"Make sure that your X server is running and that $DISPLAY is set '
             'correctly."', "wine: Make sure that your X server is running and that $DISPLAY is set correctly.", True),
            ('0120:err:module:import_dll Library Corvane.dll (which is needed by L"Z:\\\\tmp\\\\footing.exe") not found',
             "wine: Library Corvane.dll (which is needed by Z:\\tmp\\footing.exe) not found", True),
            ("0120:err:module:loader_init Importing dlls for L\"Z:\\\\tmp\\\\footing.exe\" failed, status c0000135",
             "wine: Importing dlls for Z:\\tmp\\footing.exe failed, status c0000135", False),
        ]
        for line, said, fatal in cases:
            with self.subTest(line):
                self.assertEqual(run([line]), ([said], fatal))

    def test_other_lines_pass_unchanged(self):
        lines = ["[ RUN      ] Faulty.Traps", "0024:warn:heap:RtlValidateHeap invalid block", "printed, 打印"]
        self.assertEqual(run(lines), (lines, False))


class Boxes(unittest.TestCase):
    def test_a_dialog_is_reported_with_its_caption_and_static_texts(self):
        lines = [
            '00d0:trace:dialog:DIALOG_ParseTemplate32  CAPTION L"\\56fe\\5c42"',
            '00d0:trace:dialog:DIALOG_CreateControls32  BEGIN',
            '00d0:trace:dialog:DIALOG_GetControl32     L"Static" L"Name:\\tA" 1088, 8, 20, 16, 16, 50000003, 0, 0',
            '00d0:trace:dialog:DIALOG_GetControl32     L"Button" L"OK" 1, 248, 56, 50, 14, 50010000, 0, 0',
            '00d0:trace:dialog:DIALOG_CreateControls32  END',
        ]
        self.assertEqual(run(lines, "--boxes"), (['dev: a dialog "图层" shows: Name:\tA'], False))

    def test_without_boxes_the_trace_passes(self):
        line = '00d0:trace:dialog:DIALOG_CreateControls32  END'
        self.assertEqual(run([line]), ([line], False))


if __name__ == "__main__":
    unittest.main()
