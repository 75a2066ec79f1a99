"""Draws the images of the right-button menus, 20 pixels square. Usage: menu_images.py FOLDER"""
import sys

from pixels import BLACK, BLUE, BROWN, GREEN, GREY, PALE_BLUE, RED, WHITE, YELLOW, Image, strip, write_bitmap

SIZE = 20


def cancel():
    return Image(SIZE).lines([(4, 4), (14, 14)], RED, 2).lines([(14, 4), (4, 14)], RED, 2)


def magnifier():
    return Image(SIZE).lines([(12, 12), (17, 17)], BROWN, 2).circle((8, 8), 6, BLACK, PALE_BLUE)


def full_view():
    image = Image(SIZE).box((1, 2, 18, 17), GREY, WHITE)
    for x, dx in (3, 4), (16, -4):
        for y, dy in (4, 4), (15, -4):
            image.triangle([(x, y), (x + dx, y), (x, y + dy)], BLUE)
    return image


def window_zoom():
    return magnifier().box((5, 6, 11, 10), RED)


def pan():
    image = Image(SIZE).lines([(9, 2), (9, 16)], BLUE).lines([(2, 9), (16, 9)], BLUE)
    for tip, base in (1, 4), (17, 14):
        image.triangle([(9, tip), (6, base), (12, base)], BLUE).triangle([(tip, 9), (base, 6), (base, 12)], BLUE)
    return image


def zoom():
    return magnifier().lines([(6, 6), (10, 6)], BLUE).lines([(8, 4), (8, 8)], BLUE).lines([(6, 11), (10, 11)], BLUE)


def previous_view():
    return magnifier().lines([(6, 8), (12, 8)], BLUE).triangle([(4, 8), (7, 5), (7, 11)], BLUE)


def save():
    return Image(SIZE).box((2, 2, 17, 17), BLACK, BLUE).fill((5, 3, 14, 9), WHITE).fill((6, 12, 13, 16), PALE_BLUE)


def lock():
    return Image(SIZE).circle((9, 7), 4).box((3, 8, 15, 17), BLACK, YELLOW).lines([(9, 11), (9, 14)])


def printer():
    image = Image(SIZE).box((5, 2, 14, 8), BLACK, WHITE).box((2, 7, 17, 14), BLACK, GREY)
    return image.box((5, 12, 14, 17), BLACK, WHITE).dot(15, 9, YELLOW)


def rows(middle=WHITE):
    image = Image(SIZE)
    for top, colour in (2, WHITE), (6, middle), (10, WHITE):
        image.box((1, top, 14, top + 4), GREY, colour)
    return image


def add_row():
    return rows().fill((10, 13, 18, 15), GREEN).fill((13, 10, 15, 18), GREEN)


def delete_row():
    return rows(YELLOW).lines([(11, 11), (17, 17)], RED, 2).lines([(17, 11), (11, 17)], RED, 2)


def insert_row():
    return rows(PALE_BLUE).triangle([(12, 8), (18, 3), (18, 13)], GREEN)


def sheet(image, left, top):
    image.box((left, top, left + 9, top + 11), BLACK, WHITE)
    for y in range(top + 3, top + 10, 2):
        image.lines([(left + 2, y), (left + 7, y)], BLUE)
    return image


def copy():
    return sheet(sheet(Image(SIZE), 2, 1), 8, 6)


def clipboard():
    return Image(SIZE).box((1, 3, 13, 16), BLACK, BROWN).box((4, 1, 10, 4), BLACK, YELLOW)


def paste():
    return sheet(clipboard(), 8, 7)


def paste_cells():
    image = clipboard()
    for left in 7, 12:
        for top in 8, 11, 14:
            image.box((left, top, left + 5, top + 3), GREEN, WHITE)
    return image


# In the order of the buttons in menus.rc.
IMAGES = [cancel, full_view, window_zoom, pan, zoom, previous_view, previous_view, save, lock, printer,
          add_row, delete_row, insert_row, copy, paste, paste_cells]

if __name__ == "__main__":
    write_bitmap(f"{sys.argv[1]}/menu_images.bmp", strip([draw() for draw in IMAGES]))
