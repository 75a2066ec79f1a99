"""Draws the sketches of four pile sections. Usage: sections.py FOLDER"""
import sys
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[2] / "corvane" / "resources"))
from pixels import BLACK, PALE_BLUE, WHITE, Image, write_bitmap


def paper():
    return Image(64, 48, WHITE)


TEE = [(14, 8), (50, 8), (50, 18), (38, 18), (38, 40), (26, 40), (26, 18), (14, 18), (14, 8)]
SECTIONS = {
    "square": paper().box((16, 8, 48, 40), BLACK, PALE_BLUE),
    "round": paper().circle((32, 24), 16, BLACK, PALE_BLUE),
    "ring": paper().circle((32, 24), 16, BLACK, PALE_BLUE).circle((32, 24), 9, BLACK, WHITE),
    "tee": paper().fill((14, 8, 50, 18), PALE_BLUE).fill((26, 18, 38, 40), PALE_BLUE).lines(TEE),
}

for name, image in SECTIONS.items():
    write_bitmap(f"{sys.argv[1]}/{name}.bmp", image)
