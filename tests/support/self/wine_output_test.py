"""Feeds lines that Wine printed to the filter of the commands, and checks what reaches the terminal."""
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

FILTER = pathlib.Path(__file__).resolve().parents[3] / "scripts" / "wine_output.py"
LIBRARY = sys.argv.pop(1) if len(sys.argv) > 1 else None


def run(lines, *arguments):
    with tempfile.TemporaryDirectory() as folder:
        failed = pathlib.Path(folder) / "failed"
        # Without a display, so that a box's title can't be read off whatever window another test has shown.
        environment = {name: value for name, value in os.environ.items() if name != "DISPLAY"}
        output = subprocess.run([sys.executable, "-B", str(FILTER), "--failed", str(failed), *arguments],
                                input="".join(line + "\n" for line in lines).encode(), capture_output=True,
                                check=True, env=environment).stdout.decode()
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

    def test_lines_in_the_systems_code_page_are_printed_in_utf8(self):
        lines = ["无法启动程序: nosuch.exe", "计算 ±1.5", "printed, 打印"]
        output = subprocess.run([sys.executable, "-B", str(FILTER)], capture_output=True, check=True,
                                input=b"".join(line.encode("gbk") + b"\n" for line in lines[:2]) +
                                lines[2].encode() + b"\n").stdout
        self.assertEqual(output.decode("utf-8").splitlines(), lines)


class Crashes(unittest.TestCase):
    def test_an_address_in_a_loaded_dll_names_the_dll_and_its_function(self):
        if not LIBRARY:
            self.skipTest("no DLL given")
        symbols = subprocess.run(["x86_64-w64-mingw32-nm", "-C", "--defined-only", LIBRARY], capture_output=True,
                                 text=True, check=True).stdout
        preferred = int(re.search(r"^ImageBase\s+([0-9a-fA-F]+)", subprocess.run(
            ["x86_64-w64-mingw32-objdump", "-p", LIBRARY], capture_output=True, text=True).stdout, re.M).group(1), 16)
        start = int(re.search(r"^([0-9a-f]+) T operator\+\(CMatrix const&, CMatrix const&\)$", symbols,
                              re.M).group(1), 16)
        base = 0x3E7700000  # not where the DLL prefers to be, as Wine often loads it
        windows_path = "Z:" + LIBRARY.replace("/", "\\\\")
        lines = [f'0024:trace:loaddll:build_module Loaded L"{windows_path}" at {base:016X}: native',
                 f"wine: Unhandled page fault on read access to 0000000000000020 at address {base + start - preferred + 5:016X}"
                 " (thread 0024), starting debugger..."]
        output, _ = run(lines)
        self.assertEqual(len(output), 2, output)
        self.assertRegex(output[1], r"operator\+\(CMatrix const&, CMatrix const&\).* in Corvane\.dll")


    def test_an_address_in_a_system_dll_without_symbols_names_the_nearest_export(self):
        with tempfile.TemporaryDirectory() as prefix:
            folder = pathlib.Path(prefix) / "drive_c" / "windows" / "system32"
            folder.mkdir(parents=True)
            source, dll = folder / "ntdll.c", folder / "ntdll.dll"
            source.write_text("__declspec(dllexport) int first(int a) { return a * 3 + 1; }\n"
                              "static int hidden(int a) { return a ^ 5; }\n"
                              "__declspec(dllexport) int second(int a) { return hidden(a) * 7; }\n")
            subprocess.run(["x86_64-w64-mingw32-gcc", "-O0", "-shared", "-o", dll, source], check=True)
            symbols = dict((name, int(address, 16)) for address, kind, name in (line.split() for line in subprocess.run(
                ["x86_64-w64-mingw32-nm", dll], capture_output=True, text=True, check=True).stdout.splitlines()
                if len(line.split()) == 3))
            preferred = int(re.search(r"^ImageBase\s+([0-9a-fA-F]+)", subprocess.run(
                ["x86_64-w64-mingw32-objdump", "-p", dll], capture_output=True, text=True).stdout, re.M).group(1), 16)
            subprocess.run(["x86_64-w64-mingw32-strip", dll], check=True)
            base = 0x6FFFF0000000
            loaded = '0024:trace:loaddll:build_module Loaded L"C:\\\\windows\\\\system32\\\\ntdll.dll" at ' \
                     f"{base:016X}: builtin"
            os.environ["WINEPREFIX"] = prefix
            try:
                # ntdll is loaded where it prefers to be before Wine traces loads.
                for name, distance, traced in (("first", 0, True), ("second", 9, True), ("hidden", 4, True),
                                               ("second", 9, False)):
                    with self.subTest(name=name, traced=traced):
                        at = base if traced else preferred
                        address = at + symbols[name] - preferred + distance
                        output, _ = run([loaded] * traced + [
                            "wine: Unhandled page fault on read access to 0000000000000010 at "
                            f"address {address:016X} (thread 0024), starting debugger..."])
                        exported = "first" if name == "hidden" else name
                        offset = address - at
                        nearest = distance + (symbols["hidden"] - symbols["first"] if name == "hidden" else 0)
                        self.assertEqual(output[1:],
                                         [f"    which is in ntdll.dll+0x{offset:X}, in {exported}+0x{nearest:X}"])
            finally:
                del os.environ["WINEPREFIX"]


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

    def test_texts_keep_every_character_and_say_where_wine_cut_them(self):
        cases = [
            ('L"face \\d83d\\de00 and \\20ac"', "face \U0001F600 and \u20ac"),
            ('L"lone \\dfff"', "lone \ufffd"),
            ('L"\\8ba1\\7b97"...', "\u8ba1\u7b97 [cut short by Wine]"),
            ('L""', ""),
        ]
        for quoted, said in cases:
            with self.subTest(quoted):
                lines = ["00d0:trace:win:set_window_text " + quoted, "00d0:trace:msgbox:MSGBOX_OnInit " + quoted]
                self.assertEqual(run([*lines, "after"], "--boxes"),
                                 ([f'dev: a message box "{said}" says: {said}', "after"], False))

    def test_a_box_is_reported_under_the_caption_that_its_own_thread_gave_it(self):
        # Two boxes made at once on two threads, after the prompt window, and the traces of their windows.
        lines = [
            '00d0:trace:dialog:DIALOG_ParseTemplate32  CAPTION L"\\8ba1\\7b97\\4fe1\\606f"',
            '00d0:trace:win:set_window_text L"\\8ba1\\7b97\\4fe1\\606f"',
            '00d0:trace:dialog:DIALOG_CreateControls32  BEGIN',
            '00d0:trace:dialog:DIALOG_GetControl32     L"RichEdit20W" L"" 1000, 0, 0, 179, 76, 50300000, 0, 0',
            '00d0:trace:dialog:DIALOG_CreateControls32  END',
            '00d0:trace:dialog:DIALOG_CreateControls32  BEGIN',
            '00e4:trace:dialog:DIALOG_CreateControls32  BEGIN',
            '00d0:trace:win:set_window_text L"OK"',
            '00e4:trace:win:set_window_text L"Cancel"',
            '00d0:trace:dialog:DIALOG_CreateControls32  END',
            '00e4:trace:dialog:DIALOG_CreateControls32  END',
            '00e4:trace:win:set_window_text L"second"',
            '00d0:trace:win:set_window_text L"piles"',
            '00d0:trace:msgbox:MSGBOX_OnInit L"\\6253\\4e0d\\5f00\\6587\\4ef6: pile.dat"',
            '00d0:trace:win:set_window_text L"\\6253\\4e0d\\5f00\\6587\\4ef6: pile.dat"',
            '00e4:trace:msgbox:MSGBOX_OnInit L"two"',
            # A box whose caption Wine did not trace is not given another window's.
            '00d0:trace:dialog:DIALOG_CreateControls32  END',
            '00d0:trace:msgbox:MSGBOX_OnInit L"three"',
        ]
        self.assertEqual(run(lines, "--boxes"), (['dev: a dialog "计算信息"',
                                                  'dev: a message box "piles" says: 打不开文件: pile.dat',
                                                  'dev: a message box "second" says: two',
                                                  'dev: a message box "?" says: three'], False))

    def test_the_notes_of_a_dialogs_rich_edit_control_are_reported(self):
        lines = [
            '00d0:trace:dialog:DIALOG_ParseTemplate32  CAPTION L"\\8ba1\\7b97\\4fe1\\606f"',
            '00d0:trace:dialog:DIALOG_CreateControls32  BEGIN',
            '00d0:trace:dialog:DIALOG_GetControl32     L"RichEdit20W" L"" 1000, 0, 0, 179, 76, 50300000, 0, 0',
            '00d0:trace:richedit:RichEditWndProc_common WM_NCCREATE: hwnd 0000000000010058 style 0x503110c4',
            '00d0:trace:dialog:DIALOG_CreateControls32  END',
            '00d0:trace:richedit:RichEditWndProc_common enter hwnd 0000000000010058 msg 00c2 (EM_REPLACESEL) 0 1, unicode 1',
            '00d0:trace:richedit:editor_handle_message EM_REPLACESEL - L"first\\r\\n"',
            '00d0:trace:richedit:RichEditWndProc_common enter hwnd 0000000000020010 msg 00c2 (EM_REPLACESEL) 0 1, unicode 1',
            '00d0:trace:richedit:editor_handle_message EM_REPLACESEL - L"a book, not a note"',
        ]
        self.assertEqual(run(lines, "--boxes"), (['dev: a dialog "计算信息"',
                                                  'dev: the dialog "计算信息" reports: first'], False))

    def test_notes_follow_the_title_that_a_shown_dialog_is_given(self):
        made = [
            '00d0:trace:dialog:DIALOG_ParseTemplate32  CAPTION L"\\8ba1\\7b97\\4fe1\\606f"',
            '00d0:trace:win:NtUserCreateWindowEx created window 0x2004e',
            '00d0:trace:win:NtUserCreateWindowEx created window 0x10050',
            '00d0:trace:dialog:DIALOG_CreateControls32  BEGIN',
            '00d0:trace:dialog:DIALOG_GetControl32     L"RichEdit20W" L"" 1000, 0, 0, 179, 76, 50300000, 0, 0',
            '00d0:trace:richedit:RichEditWndProc_common WM_NCCREATE: hwnd 0000000000010058 style 0x503110c4',
            '00d0:trace:win:NtUserCreateWindowEx created window 0x10058',
            '00d0:trace:dialog:DIALOG_CreateControls32  END',
        ]
        note = ['00d0:trace:richedit:RichEditWndProc_common enter hwnd 0000000000010058 msg 00c2 (EM_REPLACESEL) 0 1',
                '00d0:trace:richedit:editor_handle_message EM_REPLACESEL - L"note"']
        cases = [
            (['00d0:trace:win:set_window_text L"new"', '00d0:trace:win:nc_paint 0x10050 0'], "new"),
            # The text of a control, or of a window that is not painted at once, is no title of the dialog's.
            (['00d0:trace:win:set_window_text L"cell"', '00d0:trace:win:nc_paint 0x10058 0'], "计算信息"),
            (['00d0:trace:win:set_window_text L"later"', '00d0:trace:win:set_window_long 0x10050 0 0 W',
              '00d0:trace:win:nc_paint 0x10050 0'], "计算信息"),
            (['00e4:trace:win:set_window_text L"other thread"', '00d0:trace:win:nc_paint 0x10050 0'], "计算信息"),
        ]
        for retitle, title in cases:
            with self.subTest(retitle[0]):
                self.assertEqual(run([*made, *retitle, *note], "--boxes"),
                                 (['dev: a dialog "计算信息"', f'dev: the dialog "{title}" reports: note'], False))

    def test_without_boxes_the_trace_passes(self):
        line = '00d0:trace:dialog:DIALOG_CreateControls32  END'
        self.assertEqual(run([line]), ([line], False))


if __name__ == "__main__":
    unittest.main()
