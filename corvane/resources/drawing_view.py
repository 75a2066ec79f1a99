"""Draws the drawing view's two toolbars and its cross-hair. Usage: drawing_view.py FOLDER"""
import sys

from menu_images import SIZE, full_view, magnifier, pan, previous_view, window_zoom
from pixels import BLACK, BLUE, BROWN, GREEN, GREY, PALE_BLUE, RED, WHITE, YELLOW, Image, strip, write_bitmap, write_cursor


def smaller():
    return magnifier().lines([(5, 8), (11, 8)], BLUE)


def larger():
    return smaller().lines([(8, 5), (8, 11)], BLUE)


def redraw():
    return Image(SIZE).lines([(6, 12), (15, 3)], YELLOW, 3).triangle([(3, 17), (5, 12), (8, 15)], BROWN)


def undo():
    image = Image(SIZE).lines([(6, 7), (12, 7), (15, 10), (15, 12), (12, 15), (8, 15)], BLUE, 2)
    return image.triangle([(2, 7), (7, 3), (7, 12)], BLUE)


def redo():
    image = undo()
    image.rows = [row[::-1] for row in image.rows]
    return image


def pick():
    return Image(SIZE).triangle([(5, 2), (5, 14), (14, 11)]).lines([(9, 11), (12, 17)], BLACK, 2)


def select_window():
    return Image(SIZE).box((2, 3, 17, 16), BLUE, WHITE).lines([(5, 12), (13, 6)], RED, 2)


def select_polygon():
    corners = [(2, 7), (10, 2), (18, 6), (15, 17), (4, 16), (2, 7)]
    return Image(SIZE).lines(corners, BLUE).lines([(6, 12), (12, 7)], RED, 2)


def layers():
    image = Image(SIZE)
    for step, colour in enumerate((YELLOW, PALE_BLUE, WHITE)):
        image.box((7 - 3 * step, 2 + 4 * step, 18 - 3 * step, 9 + 4 * step), BLACK, colour)
    return image


def change_layer():
    return layers().lines([(15, 11), (15, 17)], RED, 2).triangle([(15, 6), (11, 11), (19, 11)], RED)


def absolute():
    image = Image(SIZE).lines([(3, 2), (3, 16), (17, 16)]).lines([(4, 7), (12, 7), (12, 15)], GREY)
    return image.circle((12, 7), 2, RED, RED)


def relative():
    image = Image(SIZE).lines([(4, 15), (15, 15), (15, 4)], GREY).lines([(4, 15), (15, 4)], BLUE)
    return image.circle((4, 15), 2, BLACK, BLACK).circle((15, 4), 2, RED, RED)


def step():
    return Image(SIZE).lines([(2, 16), (6, 16), (6, 11), (11, 11), (11, 6), (16, 6), (16, 2)], GREEN, 2)


def snap_kinds():
    image = Image(SIZE).lines([(3, 16), (16, 3)])
    for x, y in (3, 16), (9, 10), (16, 3):
        image.box((x - 2, y - 2, x + 2, y + 2), BLUE, WHITE)
    return image


def snap():
    image = Image(SIZE).lines([(4, 5), (4, 12), (7, 15), (10, 15), (13, 12), (13, 5)], RED, 3)
    return image.box((4, 2, 6, 5), GREY, WHITE).box((13, 2, 15, 5), GREY, WHITE)


def crosshair():
    return Image(32).lines([(0, 15), (30, 15)]).lines([(15, 0), (15, 30)])


# In the order of the buttons in drawing_view.rc.
SHOW_BAR = [larger, smaller, full_view, pan, window_zoom, redraw, previous_view, redo, undo,
            pick, select_window, select_polygon, layers, change_layer]
LOCATE_BAR = [absolute, relative, step, snap_kinds, snap]

if __name__ == "__main__":
    folder = sys.argv[1]
    write_bitmap(f"{folder}/show_toolbar.bmp", strip([draw() for draw in SHOW_BAR]))
    write_bitmap(f"{folder}/locate_toolbar.bmp", strip([draw() for draw in LOCATE_BAR]))
    write_cursor(f"{folder}/crosshair.cur", crosshair(), (15, 15))
