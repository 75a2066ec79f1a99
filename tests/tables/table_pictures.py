"""Makes the bitmaps of the table tests. Usage: table_pictures.py FOLDER"""
import struct
import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[2] / "corvane" / "resources"))
from pixels import Image, write_bitmap

RED, GREEN, BLUE = (255, 0, 0), (0, 255, 0), (0, 0, 255)
folder = Path(sys.argv[1])

write_bitmap(folder / "red.bmp", Image(32, 20, RED))
write_bitmap(folder / "blue.bmp", Image(32, 20, BLUE))
# The titles of two columns, 60 and 80 pixels wide.
write_bitmap(folder / "title.bmp", Image(140, 30, BLUE).fill((0, 0, 59, 29), RED))

# 32 by 20 green pixels of eight bits, from a colour table of two entries.
header = struct.pack("<IiiHHIIiiII", 40, 32, 20, 1, 8, 0, 0, 0, 0, 2, 0) + bytes([0, 0, 0, 0, *GREEN, 0])
pixels = bytes([1]) * 32 * 20
start = 14 + len(header)
(folder / "palette.bmp").write_bytes(struct.pack("<2sIHHI", b"BM", start + len(pixels), 0, 0, start) + header + pixels)
