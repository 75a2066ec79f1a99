"""Draws the drawing viewer's toolbar and the cursors of its tools. Usage: viewer_images.py FOLDER"""
import sys

import menu_images
from pixels import BLACK, CLEAR, WHITE, Image, strip, write_bitmap, write_cursor

SIZE = 32


def haloed(image):
    """Surrounds the black pixels with white ones, so that the cursor shows on any background."""
    ink = {(x, y) for y, row in enumerate(image.rows) for x, pixel in enumerate(row) if pixel == BLACK}
    near = {(x + dx, y + dy) for x, y in ink for dx in (-1, 0, 1) for dy in (-1, 0, 1)}
    return image.fill_where(lambda x, y: (x, y) in near - ink, WHITE)


def pan():
    image = Image(SIZE).lines([(15, 6), (15, 24)]).lines([(6, 15), (24, 15)])
    for tip, base in (4, 8), (26, 22):
        image.triangle([(15, tip), (11, base), (19, base)]).triangle([(tip, 15), (base, 11), (base, 19)])
    return image


def window_zoom():
    return Image(SIZE).lines([(15, 7), (15, 23)]).lines([(7, 15), (23, 15)]).box((20, 20, 29, 27))


def zoom():
    image = Image(SIZE).lines([(21, 21), (28, 28)], BLACK, 2).circle((15, 15), 8)
    return image.lines([(12, 13), (18, 13)]).lines([(15, 10), (15, 16)]).lines([(12, 19), (18, 19)])


def rotate():
    return Image(SIZE).circle((15, 15), 9).fill((20, 15, 26, 21), CLEAR).triangle([(19, 12), (28, 12), (24, 17)])


if __name__ == "__main__":
    folder = sys.argv[1]
    # The toolbar's buttons are the first six of the menu.
    write_bitmap(f"{folder}/view_toolbar.bmp", strip([draw() for draw in menu_images.IMAGES[:6]]))
    for draw in pan, window_zoom, zoom, rotate:
        write_cursor(f"{folder}/{draw.__name__}.cur", haloed(draw()), (15, 15))
