"""Prints pairs of segments and of rectangles that lie along one line or just beside it, and whether they meet.

Usage: near_parallel.py; each line is
    kind precision meets numbers...
with the kind "segments" (x1 y1 x2 y2 of each) or "rectangles" (x y of the four corners of each), in float or double
precision. Segments made to lie on one line and rounded to the precision overlap by definition, and so do rectangles
whose sides they are: 1. Moved apart, they meet as GEOS says, which is not at all: 0; a pair that GEOS finds meeting
after rounding is left out.
"""
import math

import numpy
from shapely.geometry import LineString, Polygon

SLOPES = 72
SIZES = [1, 100, 8000, 1e5]
ORIGINS = [(0, 0), (0.3, -0.2)]  # Times the size.
GAPS = [8, 64]  # Times the precision's epsilon and the size.
WIDTH = 0.25  # Of a rectangle, times the size.
SMALLEST_RECTANGLE_GAP = 0.01  # The polygon test finds a corner within its own fixed tolerance of a side.
PRECISIONS = {"float": numpy.float32, "double": numpy.float64}


def rounded(points, kind):
    return [float(kind(value)) for point in points for value in point]


def corners(numbers):
    return list(zip(numbers[0::2], numbers[1::2]))


def pairs(kind):
    epsilon = float(numpy.finfo(kind).eps)
    for step in range(SLOPES):
        angle = 2 * math.pi * step / SLOPES
        along = numpy.array([math.cos(angle), math.sin(angle)])
        left = numpy.array([-along[1], along[0]])
        for size in SIZES:
            width = WIDTH * size * left
            for origin in ORIGINS:
                start = numpy.array(origin) * size
                first = [start, start + size * along]
                below = rounded([first[0], first[1], first[1] - width, first[0] - width], kind)
                for gap in [0] + [epsilon * size * times for times in GAPS] + [0.06 * size / 8000]:
                    second = [start + (0.5 * size) * along + gap * left, start + (1.5 * size) * along + gap * left]
                    numbers = rounded(first + second, kind)
                    a, b = LineString(corners(numbers[:4])), LineString(corners(numbers[4:]))
                    if gap == 0 or not a.intersects(b):
                        yield "segments", int(gap == 0), numbers
                    above = rounded([second[0], second[1], second[1] + width, second[0] + width], kind)
                    if gap == 0 or (gap >= SMALLEST_RECTANGLE_GAP and not Polygon(corners(below)).intersects(
                            Polygon(corners(above)))):
                        yield "rectangles", int(gap == 0), below + above


def main():
    for name, kind in PRECISIONS.items():
        for figure, meets, numbers in pairs(kind):
            print(figure, name, meets, " ".join(repr(number) for number in numbers))


main()
