"""Reads what Wine and the programs that it runs print, and makes the parts that would otherwise be missed plain.

wine_output.py [--boxes] [--failed FILE] [PROGRAM_OR_FOLDER...] < output

- Wine's reasons for not loading a program or not making its windows are printed as such. The program may still
  exit with 0, so their presence is written to the --failed file, for the caller to fail.
- With --boxes, each message box and dialog is reported with its title and texts, and each report that a dialog's
  rich-edit control is given (the prompt window's notes): on a display that nobody watches, a program that waits for
  an answer would otherwise hold without a word. The title is the one that the window is given as it is made, which
  Wine traces on the thread that makes it, so that neither the moment it shows nor other windows can change it.
- A crash address is turned into a module, a function and a line. The test programs name the module that holds it;
  for Wine's own line, the modules that the program loaded are tried, and then the programs named, the DLLs beside
  them and ntdll.

Every other line is passed on as it came, in UTF-8: a line that is not is taken to be in the system's code page, 936,
in which Wine and the programs print. No line, however long or strange, stops the filter.
"""

import argparse
import os
import re
import subprocess
import sys

DEBUG_LINE = re.compile(
    rb"^(?P<thread>[0-9a-f]{4,}):(?P<class>trace|err|warn|fixme):(?P<channel>\w+):(?P<function>\w+) ?(?P<text>.*)$")
# Wine's own reasons: a window that no display driver could make, a DLL that could not be found or loaded.
REASONS = {(b"winediag", b"nodrv_CreateWindow"), (b"module", b"import_dll"), (b"module", b"load_wow64_ntdll")}
WINE_CRASH = re.compile(rb"^wine: Unhandled .* at address ([0-9A-Fa-f]+)")
TEST_CRASH = re.compile(rb" in (?P<module>[A-Za-z]:\\[^+]+)\+0x(?P<offset>[0-9A-Fa-f]+)$")
LOADED = re.compile(r'Loaded L"(?P<path>(?:[^"\\]|\\.)*)" at (?P<base>[0-9A-Fa-f]+)')
EXPORT_PLACE = re.compile(r"\[\s*(\d+)\] \+base\[\s*\d+\] ([0-9a-fA-F]+) Export RVA")
EXPORT_NAME = re.compile(r"^\t\[\s*(\d+)\] (\S+)$", re.M)
# Wine's debugstr_w: a quoted text, followed by "..." where Wine cut it short.
DEBUG_STRING = re.compile(r'L"((?:[^"\\]|\\.)*)"(\.\.\.)?')
ESCAPES = {"n": "\n", "r": "\r", "t": "\t", "\\": "\\", '"': '"'}
RICH_EDIT_CLASSES = {"richedit20w", "richedit50w", "richedit20a", "richedit"}


def decode(text):
    """The text of Wine's debugstr_w: \\XXXX for a code unit beyond ASCII, C escapes for the rest. A pair of
    surrogates becomes its character, and a lone one the replacement character."""
    units, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            if re.fullmatch(r"[0-9a-fA-F]{4}", text[i + 1:i + 5]):
                units.append(chr(int(text[i + 1:i + 5], 16)))
                i += 5
                continue
            units.append(ESCAPES.get(text[i + 1], text[i + 1]))
            i += 2
            continue
        units.append(text[i])
        i += 1
    return "".join(units).encode("utf-16-le", "surrogatepass").decode("utf-16-le", "replace")


def texts_of(text):
    """The texts that a debugging line quotes, each with a sign where Wine cut it short."""
    return [decode(quoted) + (" [cut short by Wine]" if cut else "")
            for quoted, cut in DEBUG_STRING.findall(text.decode("utf-8", "replace"))]


def in_utf8(line):
    """A line as it came where it is UTF-8; otherwise read in the code page that Wine gives the programs."""
    try:
        line.decode("utf-8")
        return line
    except UnicodeDecodeError:
        return line.decode("gb18030", "replace").encode("utf-8")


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


def nearest_symbol(path, address):
    """The function whose symbol precedes an address, with the distance, for a module without line information."""
    try:
        listing = subprocess.run(["x86_64-w64-mingw32-nm", "-C", "--defined-only", "-n", path], capture_output=True,
                                 text=True).stdout
    except OSError:
        return None
    best = None
    for line in listing.splitlines():
        fields = line.split(" ", 2)
        if len(fields) == 3 and fields[1] in "Tt" and re.fullmatch(r"[0-9a-fA-F]+", fields[0]):
            start = int(fields[0], 16)
            if start > address:
                break
            best = (fields[2], address - start)
    return f"{best[0]}+0x{best[1]:X}" if best else None


def nearest_export(path, address):
    """The exported function that precedes an address, with the distance, for a DLL without symbols, such as the
    system's own."""
    try:
        headers = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", path], capture_output=True, text=True).stdout
    except OSError:
        return None
    base = re.search(r"^ImageBase\s+([0-9a-fA-F]+)", headers, re.M)
    if not base:
        return None
    # The address table gives each export's place by its index, and the name table names the index.
    table = headers.partition("Export Address Table -- Ordinal Base")[2]
    places = {int(index): int(place, 16) for index, place in EXPORT_PLACE.findall(table)}
    names = {}
    for index, name in EXPORT_NAME.findall(table.partition("[Ordinal/Name Pointer] Table")[2]):
        if int(index) in places:
            names.setdefault(places[int(index)], name)
    offset = address - int(base.group(1), 16)
    best = max(((place, name) for place, name in names.items() if place <= offset), default=None)
    return f"{best[1]}+0x{offset - best[0]:X}" if best else None


def unix_path(windows_path):
    """Where a module's Windows path lies: on Z:, the root, or on C:, the Wine prefix's own drive."""
    path = windows_path.decode("utf-8", "replace") if isinstance(windows_path, bytes) else windows_path
    if path[:2].upper() == "Z:":
        path = path[2:]
    elif path[:2].upper() == "C:":
        prefix = os.environ.get("WINEPREFIX") or os.path.expanduser("~/.wine")
        path = os.path.join(prefix, "drive_c") + path[2:]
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
        # Wine maps ntdll where it prefers to be before it traces any load, so that no line names its base.
        ntdll = unix_path("C:\\windows\\system32\\ntdll.dll")
        if os.path.isfile(ntdll):
            self.candidates.append(ntdll)
        self.loaded = []  # (unix path, actual base) of each module that the program loaded
        self.dialogs = {}  # thread -> the dialog whose template it is reading
        self.awaited_rich_edit = {}  # thread -> the dialog whose rich-edit control is being made
        self.rich_edits = {}  # window handle -> the dialog that holds that rich-edit control
        self.message_window = {}  # thread -> the rich-edit window whose message it is handling
        self.window_text = {}  # thread -> the text it last gave a window since it made a dialog's controls
        self.retitled = {}  # thread -> the text that it has just given a window, which may be a dialog's title
        self.made_window = {}  # thread -> the window that it made last
        self.dialog_windows = {}  # window handle -> the dialog that it is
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

    def dialog_shown(self, dialog):
        texts = " | ".join(dialog["texts"])
        self.say(f'dev: a dialog "{dialog["title"]}"' + (f" shows: {texts}" if texts else ""))

    def window(self, thread, function, text):
        """Follows the texts that a thread gives windows: a message box's caption, which it is given once its controls
        are made, just before it traces its text, and a shown dialog's new title, whose frame is painted again at
        once."""
        retitled = self.retitled.pop(thread, None)
        if function == b"set_window_text":
            texts = texts_of(text)
            self.window_text[thread] = self.retitled[thread] = texts[0] if texts else ""
        elif function == b"NtUserCreateWindowEx" and text.startswith(b"created window "):
            self.made_window[thread] = int(text.split()[-1], 16)
        elif function == b"nc_paint" and retitled is not None:
            dialog = self.dialog_windows.get(int(text.split()[0], 16))
            if dialog is not None:
                dialog["title"] = retitled

    def rich_edit(self, thread, function, text):
        """Follows the rich-edit controls of dialogs, and reports the texts that they are given."""
        found = re.search(rb"hwnd ([0-9A-Fa-f]+)", text)
        if function == b"RichEditWndProc_common" and found:
            window = int(found.group(1), 16)
            if text.startswith(b"WM_NCCREATE") and thread in self.awaited_rich_edit:
                self.rich_edits[window] = self.awaited_rich_edit.pop(thread)
            if text.startswith(b"enter"):
                self.message_window[thread] = window
        elif function == b"editor_handle_message" and (text.startswith(b"EM_REPLACESEL") or
                                                        text.startswith(b"WM_SETTEXT")):
            dialog = self.rich_edits.get(self.message_window.get(thread))
            report = " ".join(texts_of(text)).strip()
            if dialog is not None and report:
                self.say(f'dev: the dialog "{dialog["title"]}" reports: ' + report.replace("\n", "\n    "))

    def debug(self, match):
        """Handles one of the debugging lines that the caller turned on, and tells whether it was one."""
        thread, kind, channel, function, text = match.group("thread", "class", "channel", "function", "text")
        if kind == b"err" and channel in (b"winediag", b"module"):
            self.reason(text, (channel, function) in REASONS)
            return True
        if kind == b"trace" and channel == b"loaddll":
            found = LOADED.search(text.decode("utf-8", "replace"))
            if found:
                self.loaded.append((unix_path(decode(found.group("path"))), int(found.group("base"), 16)))
            return True
        if not self.boxes or kind != b"trace" or channel not in (b"msgbox", b"dialog", b"richedit", b"win"):
            return False
        if channel == b"win":
            self.window(thread, function, text)
        elif channel == b"richedit":
            self.rich_edit(thread, function, text)
        elif function == b"MSGBOX_OnInit":
            said = " ".join(texts_of(text)).replace("\n", "\n    ")
            # A box may have an empty caption; "?" stands only for one whose caption Wine did not trace.
            title = self.window_text.pop(thread, None)
            self.say(f'dev: a message box "{"?" if title is None else title}" says: ' + said)
        elif function == b"DIALOG_ParseTemplate32" and text.startswith(b" CAPTION"):
            captions = texts_of(text)
            self.dialogs[thread] = {"title": captions[0] if captions else "", "texts": []}
        elif function == b"DIALOG_GetControl32" and thread in self.dialogs:
            found = texts_of(text)
            if len(found) >= 2 and found[0].lower() == "static" and found[1]:
                self.dialogs[thread]["texts"].append(found[1])
            if found and found[0].lower() in RICH_EDIT_CLASSES:
                self.awaited_rich_edit[thread] = self.dialogs[thread]
        elif function == b"DIALOG_CreateControls32" and text.strip() == b"BEGIN" and thread in self.dialogs:
            # The dialog's own window is the last that its thread made before the controls.
            if thread in self.made_window:
                self.dialog_windows[self.made_window[thread]] = self.dialogs[thread]
        elif function == b"DIALOG_CreateControls32" and text.strip() == b"END":
            self.window_text.pop(thread, None)
            dialog = self.dialogs.pop(thread, None)
            # A message box's template has no caption; its text follows in MSGBOX_OnInit.
            if dialog and (dialog["title"] or dialog["texts"] or dialog in self.rich_edits.values()):
                self.dialog_shown(dialog)
        return True

    def crash(self, line):
        found = TEST_CRASH.search(line)
        if found:
            module = unix_path(found.group("module"))
            extent = image_range(module) if os.path.isfile(module) else None
            if extent:
                offset = int(found.group("offset"), 16)
                self.resolved = self.locate(module, extent[0], extent[0] + offset, offset)
            return
        found = WINE_CRASH.search(line)
        if not found:
            return
        if self.resolved:
            self.resolved = False
            return
        address = int(found.group(1), 16)
        for module, base in self.loaded:
            extent = image_range(module) if os.path.isfile(module) else None
            if extent and base <= address < base + extent[1]:
                self.locate(module, extent[0], extent[0] + address - base, address - base)
                return
        for candidate in self.candidates:
            extent = image_range(candidate)
            if extent and extent[0] <= address < extent[0] + extent[1]:
                self.locate(candidate, extent[0], address, address - extent[0])
                return

    def locate(self, module, preferred_base, address, offset=None):
        """Names the function and line at an address of a module as it prefers to be loaded, or at least the module."""
        where = function_and_line(module, address)
        if where:
            self.say(f"    which is {where} in {os.path.basename(module)}")
            return True
        if offset is not None:
            symbol = nearest_symbol(module, address) or nearest_export(module, address)
            self.say(f"    which is in {os.path.basename(module)}+0x{offset:X}" +
                     (f", in {symbol}" if symbol else ", which has no symbols for it"))
            return True
        return False

    def handle(self, line):
        bare = line.rstrip(b"\r\n")
        match = DEBUG_LINE.match(bare)
        if match and self.debug(match):
            return
        sys.stdout.buffer.write(in_utf8(line))
        sys.stdout.flush()
        self.crash(bare)

    def run(self):
        for line in sys.stdin.buffer:
            try:
                self.handle(line)
            except Exception as error:  # a line that we can't read must not hide the ones after it
                sys.stdout.buffer.write(in_utf8(line))
                self.say(f"dev: the output filter could not read that line ({type(error).__name__}: {error})")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--boxes", action="store_true")
    parser.add_argument("--failed")
    parser.add_argument("places", nargs="*")
    sys.stdout.reconfigure(errors="backslashreplace")
    Output(parser.parse_args()).run()


if __name__ == "__main__":
    main()
