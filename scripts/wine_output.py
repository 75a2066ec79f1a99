"""Reads what Wine and the programs that it runs print, and makes the parts that would otherwise be missed plain.

wine_output.py [--boxes] [--failed FILE] [PROGRAM_OR_FOLDER...] < output

- Wine's reasons for not loading a program or not making its windows are printed as such. The program may still
  exit with 0, so their presence is written to the --failed file, for the caller to fail.
- With --boxes, each message box and dialog is reported with its title and texts: on a display that nobody watches,
  a program that waits for an answer would otherwise hold without a word.
- A crash address is turned into a function and line. The test programs name the module that holds it; for Wine's
  own line, the programs named, and then the DLLs beside them, are tried in turn.

Every other line is passed on as it came.
"""

import argparse
import os
import re
import subprocess
import sys
import time

DEBUG_LINE = re.compile(rb"^[0-9a-f]{4,}:(?P<class>trace|err|warn|fixme):(?P<channel>\w+):(?P<function>\w+) ?(?P<text>.*)$")
# Wine's own reasons: a window that no display driver could make, a DLL that could not be found or loaded.
REASONS = {(b"winediag", b"nodrv_CreateWindow"), (b"module", b"import_dll"), (b"module", b"load_wow64_ntdll")}
WINE_CRASH = re.compile(rb"^wine: Unhandled .* at address ([0-9A-Fa-f]+)")
TEST_CRASH = re.compile(rb" in (?P<module>[A-Za-z]:\\[^+]+)\+0x(?P<offset>[0-9A-Fa-f]+)$")
DEBUG_STRING = re.compile(r'L"((?:[^"\\]|\\.)*)"')
ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "\\": "\\", '"': '"'}


def decode(text):
    """The text of Wine's debugstr_w: \\XXXX for a character beyond ASCII, C escapes for the rest."""
    result, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            if re.fullmatch(r"[0-9a-fA-F]{4}", text[i + 1:i + 5]):
                result.append(chr(int(text[i + 1:i + 5], 16)))
                i += 5
                continue
            result.append(ESCAPES.get(text[i + 1], text[i + 1]))
            i += 2
            continue
        result.append(text[i])
        i += 1
    return "".join(result)


def strings_of(text):
    return [decode(match) for match in DEBUG_STRING.findall(text.decode("utf-8", "replace"))]


def image_range(path):
    """The preferred base and size of a PE image, or None."""
    try:
        headers = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", path], capture_output=True, text=True).stdout
    except OSError:
        return None
    base = re.search(r"^ImageBase\s+([0-9a-fA-F]+)", headers, re.M)
    size = re.search(r"^SizeOfImage\s+([0-9a-fA-F]+)", headers, re.M)
    return (int(base.group(1), 16), int(size.group(1), 16)) if base and size else None


def function_and_line(path, address):
    output = subprocess.run(["x86_64-w64-mingw32-addr2line", "-Cfipe", path, hex(address)],
                            capture_output=True, text=True).stdout.strip()
    return output if output and not output.startswith("??") else None


def unix_path(windows_path):
    path = windows_path.decode("utf-8", "replace")
    if path[:2].upper() == "Z:":
        path = path[2:]
    return path.replace("\\", "/")


class Output:
    def __init__(self, arguments):
        self.boxes = arguments.boxes
        self.failed = arguments.failed
        self.candidates = []
        for place in arguments.places:
            folder = place if os.path.isdir(place) else os.path.dirname(place)
            if os.path.isfile(place):
                self.candidates.append(place)
            self.candidates += sorted(os.path.join(folder, name) for name in os.listdir(folder or ".")
                                      if name.lower().endswith(".dll"))
        self.dialog = None
        self.resolved = False

    def say(self, text):
        """Adds a line of ours to the output, where it belongs among the lines passed on."""
        sys.stdout.write(text + "\n")
        sys.stdout.flush()

    def reason(self, text, fatal):
        self.say("wine: " + DEBUG_STRING.sub(lambda found: decode(found.group(1)), text.decode("utf-8", "replace")))
        if fatal and self.failed:
            with open(self.failed, "a") as file:
                file.write("failed\n")

    def active_window_title(self):
        """The title of the window that the display has just activated: the caption of a message box is set only
        after Wine's trace of it."""
        for _ in range(20):
            title = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True,
                                   text=True).stdout.strip()
            if title:
                return title
            time.sleep(0.1)
        return "?"

    def debug(self, match):
        """Handles one of the debugging lines that the caller turned on, and tells whether it was one."""
        kind, channel, function, text = match.group("class", "channel", "function", "text")
        if kind == b"err" and channel in (b"winediag", b"module"):
            self.reason(text, (channel, function) in REASONS)
            return True
        if not self.boxes or kind != b"trace" or channel not in (b"msgbox", b"dialog"):
            return False
        if function == b"MSGBOX_OnInit":
            time.sleep(0.3)
            self.say(f'dev: a message box "{self.active_window_title()}" says: ' + " ".join(strings_of(text)).replace("\n", "\n    "))
        elif function == b"DIALOG_ParseTemplate32" and text.startswith(b" CAPTION"):
            captions = strings_of(text)
            self.dialog = {"title": captions[0] if captions else "", "texts": []}
        elif function == b"DIALOG_GetControl32" and self.dialog is not None:
            found = strings_of(text)
            if len(found) >= 2 and found[0].lower() == "static" and found[1]:
                self.dialog["texts"].append(found[1])
        elif function == b"DIALOG_CreateControls32" and text.strip() == b"END" and self.dialog is not None:
            # A message box's template has no caption; its text follows in MSGBOX_OnInit.
            if self.dialog["title"] or self.dialog["texts"]:
                texts = " | ".join(self.dialog["texts"])
                self.say(f'dev: a dialog "{self.dialog["title"]}"' + (f" shows: {texts}" if texts else ""))
            self.dialog = None
        return True

    def crash(self, line):
        found = TEST_CRASH.search(line)
        if found:
            module = unix_path(found.group("module"))
            extent = image_range(module) if os.path.isfile(module) else None
            if extent:
                self.resolved = self.locate(module, extent[0] + int(found.group("offset"), 16))
            return
        found = WINE_CRASH.search(line)
        if not found:
            return
        if self.resolved:
            self.resolved = False
            return
        address = int(found.group(1), 16)
        for candidate in self.candidates:
            extent = image_range(candidate)
            if extent and extent[0] <= address < extent[0] + extent[1]:
                self.locate(candidate, address)
                return

    def locate(self, module, address):
        where = function_and_line(module, address)
        if where:
            self.say(f"    which is {where} in {os.path.basename(module)}")
        return bool(where)

    def run(self):
        for line in sys.stdin.buffer:
            bare = line.rstrip(b"\r\n")
            match = DEBUG_LINE.match(bare)
            if match and self.debug(match):
                continue
            sys.stdout.buffer.write(line)
            sys.stdout.flush()
            self.crash(bare)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--boxes", action="store_true")
    parser.add_argument("--failed")
    parser.add_argument("places", nargs="*")
    Output(parser.parse_args()).run()


if __name__ == "__main__":
    main()
