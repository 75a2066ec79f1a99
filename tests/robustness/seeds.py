"""Makes the seeds that the other fixtures lack: small files in which every kind of record occurs."""
import pathlib
import struct
import sys

from PIL import Image

# One record a line, as pairs of group code and value.
DENSE_DRAWING = """
0 SECTION 2 HEADER 9 $LTSCALE 40 1.5 0 ENDSEC 0 SECTION 2 TABLES
0 TABLE 2 LTYPE 70 3 0 LTYPE 2 CONTINUOUS 73 0 0 LTYPE 2 DOT 73 3 40 9 49 5 49 -4 49 0
0 LTYPE 2 ZDY_GAS 73 2 40 20 49 10 49 -10 0 ENDTAB
0 TABLE 2 LAYER 70 2 0 LAYER 2 0 62 7 6 CONTINUOUS 0 LAYER 2 L 62 3 6 DOT 0 ENDTAB
0 TABLE 2 STYLE 70 1 0 STYLE 2 STANDARD 40 0 41 0.8 50 15 3 txt 4 hztxt 0 ENDTAB 0 ENDSEC
0 SECTION 2 BLOCKS
0 BLOCK 2 A 10 1 20 1 0 ARC 8 L 10 0 20 0 40 5 50 10 51 300 0 TEXT 10 0 20 0 40 9 1 x 0 ENDBLK
0 BLOCK 2 B 10 0 20 0 0 INSERT 2 A 10 9 20 0 41 -1 42 2 50 45 0 INSERT 2 B 10 1 20 1 0 ENDBLK
0 ENDSEC 0 SECTION 2 ENTITIES
0 INSERT 2 B 10 30 20 30 41 2 42 2 50 10 0 DIMENSION 2 A 3 STANDARD 10 5 20 5 70 1
0 LINE 6 DOT 48 2 10 0 20 0 11 90 21 70 31 4 1001 DOZODE 1071 5 0 LINE 6 ZDY_GAS 10 0 20 50 11 25 21 50
0 CIRCLE 8 L 10 50 20 50 40 20 0 ARC 6 DOT 48 3 10 50 20 50 40 30 50 350 51 100
0 TEXT 10 5 20 80 11 40 21 80 40 12 41 1 50 20 72 1 73 2 1 %%c8%%130中%%p
0 LWPOLYLINE 6 DOT 90 3 70 1 10 0 20 0 42 0.5 10 40 20 5 40 2 41 6 42 -2 10 40 20 40 40 3 41 3
0 POLYLINE 66 1 70 8 0 VERTEX 10 1 20 2 30 3 42 1 0 VERTEX 10 30 20 9 30 7 0 SEQEND
0 SOLID 10 0 20 0 11 9 21 0 12 0 22 9 13 9 23 9
0 HATCH 2 P 70 0 91 1 92 2 72 1 73 1 93 3 10 60 20 5 42 0.4 10 95 20 5 42 0 10 95 20 40 42 0 97 0
  75 0 76 1 52 0 41 1 77 1 78 1 53 30 43 0 44 0 45 -4 46 7 79 3 49 6 49 -3 49 0 98 1 10 70 20 9
0 HATCH 2 Q 70 1 91 1 92 1 93 4 72 1 10 0 20 0 11 9 21 0 72 2 10 9 20 4 40 4 50 270 51 90 73 1
  72 3 10 4 20 8 11 5 21 0 40 0.5 50 0 51 180 73 0 72 4 94 1 73 0 74 0 95 4 96 2 40 0 40 0 40 1 40 1
  10 0 20 8 10 0 20 0 97 1 330 2F 75 0 76 1 98 0
0 WIPEOUT 10 5 20 60 11 9 21 0 12 0 22 9 13 1 23 1 71 2 91 3 14 -0.5 24 0.5 14 0.5 24 0.5 14 0 24 -0.5
0 ENDSEC 0 EOF
"""


def words(*values):
    return b"".join(struct.pack("<H", value & 0xFFFF) for value in values)


def shape_font():
    """Every command of a shape occurs in one of "A" to "F"."""
    shapes = {
        0: [10, 2, 0],
        ord("?"): [0x44, 0x20],
        ord("A"): [2, 8, 1, 2, 1, 9, 3, 4, -2, 1, 0, 0, 0x3A],
        ord("B"): [3, 2, 5, 0x42, 6, 4, 2, 7, ord("A")],
        ord("C"): [10, 3, 0x23, 10, 2, -0x40],
        ord("D"): [11, 56, 28, 0, 3, 0x12],
        ord("E"): [12, 4, 0, 60, 13, 0, 5, 127, 3, 0, -40, 0, 0],
        ord("F"): [14, 8, 1, 1, 7, ord("B"), 7, ord("E")],
    }
    data = {code: b"\0" + bytes(value & 0xFF for value in values) + b"\0" for code, values in shapes.items()}
    index = b"".join(words(code, len(shape)) for code, shape in data.items())
    return b"AutoCAD-86 shapes 1.0\r\n\x1a" + words(0, max(data), len(data)) + index + b"".join(data.values())


def info_header(width, height, depth, compression=0, size=0, colours=0):
    return struct.pack("<I2i2H6I", 40, width, height, 1, depth, compression, size, 0, 0, colours, 0)


def bitmap_file(headers, bits):
    start = 14 + len(headers)
    return b"BM" + struct.pack("<3I", start + len(bits), 0, start) + headers + bits


TWO_COLOURS = bytes([0, 0, 255, 0, 255, 0, 0, 0])
RUNS = bytes([4, 1, 0, 0, 0, 3, 0, 1, 0, 0, 0, 2, 0, 1, 1, 1, 0, 1])
BITMAPS = {
    "runs.bmp": bitmap_file(info_header(4, 3, 8, 1, len(RUNS), 2) + TWO_COLOURS, RUNS),
    "masks.bmp": bitmap_file(info_header(2, -2, 16, 3) + struct.pack("<3I", 0xF800, 0x7E0, 0x1F), words(1, 2, 3, 4)),
    "core.bmp": bitmap_file(struct.pack("<I4H", 12, 3, 2, 1, 1) + bytes([0, 0, 0, 255, 255, 255]), words(64, 0, 160, 0)),
}


def metafile(*records):
    """A record is its function and its parameters, which are words or bytes."""
    body = b""
    for function, *parameters in [(0x020C, 100, 100), *records, (0,)]:
        data = b"".join(part if isinstance(part, bytes) else words(part) for part in parameters)
        body += struct.pack("<IH", 3 + len(data) // 2, function) + data
    return struct.pack("<3HIHIH", 1, 9, 0x300, 9 + len(body) // 2, 3, 64, 0) + body


SELECT, COPY = 0x012D, words(0x0020, 0x00CC)
DIB = info_header(2, 2, 1, colours=2) + TWO_COLOURS + words(64, 0, 128, 0)
METAFILES = {
    "shapes.wmf": metafile(
        (0x001E,), (0x02FA, 1, 3, 0, 255, 0), (SELECT, 0), (0x02FC, 2, 255, 0, 4), (SELECT, 1),  # save, pen, brush
        (0x0416, 90, 90, 5, 5), (0x0214, 5, 5), (0x0213, 50, 80),                                # clip, move, line
        (0x0418, 40, 40, 10, 10), (0x061C, 8, 8, 90, 40, 60, 10),                                # ellipse, round box
        (0x081A, 50, 90, 10, 50, 50, 90, 10, 50),                                                # pie
        (0x0538, 1, 3, 0, 0, 30, 5, 5, 30),                                                      # polygons
        (0x06FF, 0, 6, 0, 0, 34, 1, 2, 0, 0, 9, 9, 2, 0, 9, 0, 9, 2), (0x0228, 2, 1),            # region, filled
        (0x0127, -1), (0x01F0, 0)),                                                              # restore, delete
    "texts.wmf": metafile(
        (0x02FB, -20, 0, 100, 100, 400, 0, 0x8600, 0, 0, "宋体".encode("gbk").ljust(32, b"\0")), (SELECT, 0),
        (0x0521, 2, b"ab", 10, 10),                                                              # plain text
        (0x0A32, 50, 10, 2, 4, 0, 0, 90, 90, b"cd", 9, 9)),                                      # clipped and spaced
    "bitmaps.wmf": metafile(
        (0x00F7, 0x300, 1, 255, 0), (0x0234, 0),                                                 # palette
        (0x0142, 5, 0, DIB), (SELECT, 1), (0x061D, 0x21, 0xF0, 20, 20, 70, 70),                  # pattern brush
        (0x0F43, COPY, 0, 2, 2, 0, 0, 30, 30, 5, 5, DIB),                                        # stretched
        (0x0940, COPY, 0, 0, 2, 2, 50, 50, DIB),                                                 # copied
        (0x0D33, 0, 2, 0, 0, 0, 2, 2, 60, 5, DIB)),                                              # set on the device
}

if __name__ == "__main__":
    folder = pathlib.Path(sys.argv[1])
    groups = DENSE_DRAWING.split()
    drawing = "".join(f"{code:>3}\r\n{value}\r\n" for code, value in zip(groups[::2], groups[1::2])).encode("gbk")
    for name, content in {"dense.dxf": drawing, "commands.shx": shape_font(), **BITMAPS, **METAFILES}.items():
        (folder / name).write_bytes(content)
    tiny = Image.frombytes("RGB", (3, 2), bytes(range(0, 252, 14)))
    tiny.save(folder / "tiny.tif", compression="tiff_lzw")
    for picture in tiny, tiny.convert("1"), tiny.quantize(4):
        picture.save(folder / f"tiny_{picture.mode}.bmp")
