"""Packs slides, slide libraries, metafiles and raster pictures into the folder given as the argument."""
import functools
import operator
import pathlib
import struct
import sys

from PIL import Image


def words(*values):
    return b"".join(struct.pack("<H", value & 0xFFFF) for value in values)


def slide(records, old=False):
    size = words(640, 480)
    if old:
        header = bytes([86, 1]) + size + struct.pack("<dHB", 1.25, 2, 0)
    else:
        header = bytes([86, 2]) + size + struct.pack("<IHH", 12_500_000, 2, 0x1234)
    return b"AutoCAD Slide\r\n\x1a\0" + header + records + words(0xFC00)


def fill(*corners):
    start, end = words(0xFD00, len(corners), -1), words(0xFD00, 0, -1)
    return start + b"".join(words(0xFD00, x, y) for x, y in corners) + end


def library(slides):
    header = b"AutoCAD Slide Library 1.0\r\n\x1a".ljust(32, b"\0")
    directory, offset = b"", 32 + 36 * (len(slides) + 1)
    for name, data in slides.items():
        directory += struct.pack("<32sI", name.encode("gbk"), offset)
        offset += len(data)
    return header + directory + bytes(36) + b"".join(slides.values())


EVERY_RECORD = b"".join([
    words(100, 50, 0, 0),                    # a vector from (100, 50) to (0, 0)
    words(0x8000),                           # reserved
    words(0xFBFF) + bytes([0xFE, 0xFB, 0]),  # from (99, 48) to (95, 50), as offsets from (100, 50)
    words(0xFEF7) + bytes([0xF8]),           # on by (-9, -8), to (90, 40)
    words(0xFF01),                           # red
    fill((10, 30), (20, 30), (20, 40), (10, 40)),
    words(0xFF00),                           # colour 0 stands for 7
])


def metafile():
    """200 by 100 units: a background rectangle, a white line across the middle, and a red square in the top left."""
    def record(function, *parameters):
        return struct.pack("<IH", 3 + len(parameters), function) + words(*parameters)

    records = b"".join([
        record(0x020B, 0, 0), record(0x020C, 100, 200),                  # window origin and extent, y first
        record(0x02FC, 0, 0x00FF, 0, 0), record(0x012D, 0),              # a red brush
        record(0x041B, 100, 200, 0, 0),                                  # the rectangle
        record(0x0324, 4, 0, 0, 40, 0, 40, 40, 0, 40),                   # the square
        record(0x02FA, 0, 0, 0, 0xFFFF, 0x00FF), record(0x012D, 1),      # a white pen
        record(0x0325, 2, 0, 50, 200, 50),                               # the line
        record(0),
    ])
    return struct.pack("<3HIHIH", 1, 9, 0x300, 9 + len(records) // 2, 2, 12, 0) + records


def placeable(right, bottom, units_per_inch):
    header = [0xCDD7, 0x9AC6, 0, 0, 0, right, bottom, units_per_inch, 0, 0]
    return words(*header, functools.reduce(operator.xor, header))


def quarters():
    """40 by 20 pixels: red and green above blue and black."""
    picture = Image.new("RGB", (40, 20))
    for colour, box in [("red", (0, 0, 20, 10)), ("lime", (20, 0, 40, 10)), ("blue", (0, 10, 20, 20))]:
        picture.paste(colour, box)
    return picture


folder = pathlib.Path(sys.argv[1])
files = {
    "current.sld": slide(EVERY_RECORD),
    "old.sld": slide(EVERY_RECORD, old=True),
    "parts.slb": library({"DOOR": slide(EVERY_RECORD), "桩": slide(words(1, 2, 3, 4))}),
    "empty.slb": library({}),
    "escaping.slb": library({"..\\OUT": slide(b""), "IN": slide(b"")}),
    "plain.wmf": metafile(),
    "placeable.wmf": placeable(2000, 1000, 1000) + metafile(),
}
for name, data in files.items():
    (folder / name).write_bytes(data)
for extension in "png bmp gif jpg tif".split():
    quarters().save(folder / f"quarters.{extension}")
