"""Prints seeded pairs of segments of the kinds that rounding gets wrong, judged by exact rational arithmetic.

Usage: segment_pairs.py COUNT; for each kind, precision and scale, COUNT lines of
    kind precision meets apart reach crossing_x crossing_y x1 y1 x2 y2 x3 y3 x4 y4
`meets` is 1 when the two segments have a point in common. `apart` is their distance and `reach` the stated reach of
rounding at tolerance 0, 2.5 units in the last place of the largest coordinate; both are rounded, but whether `apart`
lies within `reach` is told exactly by `within`: 1 inside a thousandth of it, 0 beyond, -1 in between. The crossing of
the lines is "nan nan" for parallel lines.

A segment has two distinct ends, but in the kind "point_on", where one of them is a point; its crossing is that point.

Coordinates are integers below 2^24 (float) or 2^50 (double) times a power of two, so that every coordinate is held
exactly and the touches that the kinds make are exact at every scale.
"""
import math
import random
import sys
from fractions import Fraction

import numpy

PRECISIONS = {"float": (24, numpy.float32), "double": (53, numpy.float64)}
# Largest coordinates from about 1e-4 to 1e26.
SCALES = [1e-4, 3e-2, 1, 7e2, 1e6, 5e13, 1e14, 1e20, 1e26]
REACH_IN_ULPS = Fraction(5, 2)


def ulp(value, digits):
    exponent = math.frexp(float(value))[1] - 1
    return Fraction(2) ** (exponent - digits + 1)


def cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def sign(value):
    return (value > 0) - (value < 0)


def meet(p1, p2, p3, p4):
    d1, d2, d3, d4 = cross(p1, p2, p3), cross(p1, p2, p4), cross(p3, p4, p1), cross(p3, p4, p2)
    if sign(d1) * sign(d2) > 0 or sign(d3) * sign(d4) > 0:
        return False
    if d1 or d2 or d3 or d4:
        return True
    axis = 0 if len({p[0] for p in (p1, p2, p3, p4)}) > 1 else 1
    return max(min(p1[axis], p2[axis]), min(p3[axis], p4[axis])) <= min(max(p1[axis], p2[axis]),
                                                                         max(p3[axis], p4[axis]))


def squared_from_segment(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = dx * dx + dy * dy
    t = ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length if length else Fraction(0)
    t = min(max(t, Fraction(0)), Fraction(1))
    fx, fy = a[0] + t * dx - p[0], a[1] + t * dy - p[1]
    return fx * fx + fy * fy


def squared_apart(p1, p2, p3, p4):
    if meet(p1, p2, p3, p4):
        return Fraction(0)
    return min(squared_from_segment(p3, p1, p2), squared_from_segment(p4, p1, p2), squared_from_segment(p1, p3, p4),
               squared_from_segment(p2, p3, p4))


def crossing(p1, p2, p3, p4):
    # A segment that is a point meets the other there, if at all.
    for a, b in ((p1, p2), (p3, p4)):
        if a == b:
            return float(a[0]), float(a[1])
    denominator = cross((0, 0), (p2[0] - p1[0], p2[1] - p1[1]), (p4[0] - p3[0], p4[1] - p3[1]))
    if denominator == 0:
        return math.nan, math.nan
    t = cross(p3, p4, p1) / denominator
    return float(p1[0] + t * (p2[0] - p1[0])), float(p1[1] + t * (p2[1] - p1[1]))


class Maker:
    def __init__(self, digits, scale):
        self.digits = digits
        self.big = 2 ** (20 if digits == 24 else 48)
        # The power of two that brings the integers to the scale.
        self.unit = Fraction(2) ** round(math.log2(scale / self.big))

    def integer(self, limit=None):
        limit = limit or self.big
        return random.randint(-limit, limit)

    def point(self, limit=None):
        return self.integer(limit), self.integer(limit)

    def direction(self, limit):
        while True:
            d = self.point(limit)
            if d != (0, 0):
                return d

    def along(self, start, direction, steps):
        return start[0] + steps * direction[0], start[1] + steps * direction[1]

    def line(self):
        """A start, a direction and a number of steps that keep every point between them below the limit."""
        limit = self.big // 4
        start = self.point(limit)
        direction = self.direction(random.choice([3, 1000, limit // 64]))
        steps = max(2, min(64, limit // max(abs(direction[0]), abs(direction[1]), 1)))
        return start, direction, steps

    def end_on_interior(self):
        start, direction, steps = self.line()
        return [start, self.along(start, direction, steps),
                self.along(start, direction, random.randint(1, steps - 1)), self.point(self.big // 2)]

    def shared_end(self):
        start, direction, steps = self.line()
        end = self.along(start, direction, steps)
        other = self.point(self.big // 2)
        if random.random() < 0.5:
            # End to end along one line.
            other = self.along(end, direction, random.randint(1, steps))
        return [start, end, end, other] if random.random() < 0.5 else [start, end, other, start]

    def collinear(self):
        start, direction, steps = self.line()
        first, second = sorted(random.sample(range(-steps, 2 * steps), 2))
        return [start, self.along(start, direction, steps), self.along(start, direction, first),
                self.along(start, direction, second)]

    def parallel(self, ulps):
        """Overlapping along one line, the second moved off it by some units in the last place of the largest."""
        p1, p2, p3, p4 = self.collinear()
        largest = max(abs(c) for p in (p1, p2, p3, p4) for c in p) * self.unit
        shift = ulps * ulp(largest, self.digits) / self.unit
        flat = abs(p2[0] - p1[0]) >= abs(p2[1] - p1[1])
        moved = [(x, y + shift) if flat else (x + shift, y) for x, y in (p3, p4)]
        return [p1, p2, *moved]

    def touching_boxes(self):
        """Boxes that share no more than a side: a level or upright segment and one that starts on it, or a diagonal
        and a segment beyond the side through its end, which starts at that end or beside it."""
        limit = self.big // 4
        a = self.point(limit)
        length = 2 * random.randint(1, limit // 2)
        if random.random() < 0.5:
            b = (a[0] + length, a[1]) if random.random() < 0.5 else (a[0], a[1] + length)
            touch = random.choice([a, b, ((a[0] + b[0]) // 2, (a[1] + b[1]) // 2)])
            return [a, b, touch, self.point(limit)]
        b = (a[0] + length, a[1] + random.choice([-1, 1]) * random.randint(1, limit))
        start = (b[0], random.choice([b[1], a[1], (a[1] + b[1]) // 2]))
        return [a, b, start, (b[0] + random.randint(0, limit), self.integer(limit))]

    def point_on(self):
        """A segment that has shrunk to a point on the other, at an end or between, given first or second."""
        start, direction, steps = self.line()
        point = self.along(start, direction, random.randint(0, steps))
        pair = [start, self.along(start, direction, steps), point, point]
        return pair if random.random() < 0.5 else pair[2:] + pair[:2]

    def small_integers(self):
        return [self.point(64) for _ in range(4)]


KINDS = {
    "end_on_interior": Maker.end_on_interior,
    "shared_end": Maker.shared_end,
    "collinear": Maker.collinear,
    "parallel_0": lambda m: m.parallel(0),
    "parallel_1": lambda m: m.parallel(1),
    "parallel_2": lambda m: m.parallel(2),
    "parallel_8": lambda m: m.parallel(8),
    "touching_boxes": Maker.touching_boxes,
    "small_integers": Maker.small_integers,
    "point_on": Maker.point_on,
}


def main():
    random.seed(35)
    count = int(sys.argv[1])
    for precision, (digits, kind) in PRECISIONS.items():
        for scale in SCALES:
            maker = Maker(digits, scale)
            for name, make in KINDS.items():
                made = 0
                while made < count:
                    points = [(Fraction(x) * maker.unit, Fraction(y) * maker.unit) for x, y in make(maker)]
                    if (points[0] == points[1] or points[2] == points[3]) and name != "point_on":
                        continue
                    numbers = [c for p in points for c in p]
                    if any(Fraction(float(kind(c))) != c for c in numbers):
                        continue
                    largest = max(abs(c) for c in numbers)
                    reach = REACH_IN_ULPS * ulp(largest, digits)
                    apart = squared_apart(*points)
                    within = 1 if apart <= (reach * Fraction(999, 1000)) ** 2 else (
                        0 if apart >= (reach * Fraction(1001, 1000)) ** 2 else -1)
                    print(name, precision, int(meet(*points)), within, repr(math.sqrt(apart)), repr(float(reach)),
                          *(repr(c) for c in crossing(*points)), *(repr(float(c)) for c in numbers))
                    made += 1


main()
