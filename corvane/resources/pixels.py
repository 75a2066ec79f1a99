"""A small raster to draw icons on, and the BMP and cursor files made from it."""
import struct
from pathlib import Path

BLACK, WHITE, GREY = (0, 0, 0), (255, 255, 255), (110, 110, 110)
RED, GREEN, BLUE = (200, 30, 30), (20, 140, 50), (30, 80, 190)
YELLOW, BROWN, PALE_BLUE = (250, 210, 70), (170, 115, 50), (205, 228, 250)
# What toolbars, menus and cursors leave undrawn.
CLEAR = (192, 192, 192)


class Image:
    """Pixels from the top left corner. A box is (left, top, right, bottom), all four included. Every drawing
    operation returns the image, so that calls can be chained."""

    def __init__(self, width, height=None, background=CLEAR):
        self.width, self.height = width, height or width
        self.rows = [[background] * self.width for _ in range(self.height)]

    def dot(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = colour
        return self

    def fill_where(self, inside, colour):
        for y in range(self.height):
            for x in range(self.width):
                if inside(x, y):
                    self.dot(x, y, colour)
        return self

    def fill(self, box, colour):
        left, top, right, bottom = box
        return self.fill_where(lambda x, y: left <= x <= right and top <= y <= bottom, colour)

    def lines(self, points, colour=BLACK, width=1):
        for (x1, y1), (x2, y2) in zip(points, points[1:]):
            steps = max(abs(x2 - x1), abs(y2 - y1), 1)
            for step in range(steps + 1):
                x, y = round(x1 + (x2 - x1) * step / steps), round(y1 + (y2 - y1) * step / steps)
                self.fill((x, y, x + width - 1, y + width - 1), colour)
        return self

    def box(self, box, outline=BLACK, inside=None):
        left, top, right, bottom = box
        if inside:
            self.fill(box, inside)
        return self.lines([(left, top), (right, top), (right, bottom), (left, bottom), (left, top)], outline)

    def circle(self, centre, radius, outline=BLACK, inside=None):
        def distance(x, y):
            return abs(complex(x - centre[0], y - centre[1]))

        if inside:
            self.fill_where(lambda x, y: distance(x, y) < radius, inside)
        return self.fill_where(lambda x, y: abs(distance(x, y) - radius) <= 0.5, outline)

    def triangle(self, corners, colour=BLACK):
        def inside(x, y):
            sides = [(x2 - x1) * (y - y1) - (y2 - y1) * (x - x1)
                     for (x1, y1), (x2, y2) in zip(corners, corners[1:] + corners[:1])]
            return min(sides) >= 0 or max(sides) <= 0

        return self.fill_where(inside, colour)


def strip(images):
    """The images side by side, as a toolbar wants them."""
    result = Image(sum(image.width for image in images), images[0].height)
    result.rows = [sum(rows, []) for rows in zip(*(image.rows for image in images))]
    return result


def _bottom_up(rows):
    return b"".join(row + bytes(-len(row) % 4) for row in reversed(rows))


def _colour_rows(rows):
    return _bottom_up([b"".join(bytes(reversed(pixel)) for pixel in row) for row in rows])


def _bit_rows(image, is_set):
    def packed(row):
        bits = "".join("1" if is_set(pixel) else "0" for pixel in row) + "0" * (-image.width % 8)
        return int(bits, 2).to_bytes(len(bits) // 8, "big")

    return _bottom_up([packed(row) for row in image.rows])


def _header(width, height, depth, data):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, depth, 0, len(data), 0, 0, 0, 0)


def write_bitmap(path, image):
    """A BMP file of 24 bits a pixel."""
    data = _colour_rows(image.rows)
    header = _header(image.width, image.height, 24, data)
    start = 14 + len(header)
    Path(path).write_bytes(struct.pack("<2sIHHI", b"BM", start + len(data), 0, 0, start) + header + data)


def write_cursor(path, image, hot_spot):
    """A black and white cursor file. CLEAR is transparent, and any other colour but WHITE is black."""
    data = _bit_rows(image, lambda pixel: pixel == WHITE) + _bit_rows(image, lambda pixel: pixel == CLEAR)
    body = _header(image.width, 2 * image.height, 1, data) + bytes([*BLACK, 0, *WHITE, 0]) + data
    directory = struct.pack("<HHHBBBBHHII", 0, 2, 1, image.width, image.height, 2, 0, *hot_spot, len(body), 22)
    Path(path).write_bytes(directory + body)
