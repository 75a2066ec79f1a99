"""Prints seeded random pairs of figures, and how GEOS says that they meet.

Usage: random_figures.py COUNT FIRST SECOND...; each pair of kinds gives COUNT lines of
    first second  n numbers...  meets  m x y...
where the n numbers are the arguments of both figures, and the m coordinates those of the common points of two curves.
Arcs are flattened, so a pair is dropped when moving it a little changes the answer.
"""
import math
import random
import sys

import numpy
from shapely.geometry import LineString, Point, Polygon

TURN = 2 * math.pi
FAR = 1e4
NUDGES = [(0.02, 0), (-0.02, 0), (0, 0.02), (0, -0.02)]
uniform = random.uniform


def place():
    return [uniform(-4, 4), uniform(-4, 4)]


def span():
    start = uniform(0, TURN - 0.01)
    return [start, start + uniform(0.2, TURN - 0.2)]


def around(x, y, radius, angles):
    return numpy.column_stack([x + radius * numpy.cos(angles), y + radius * numpy.sin(angles)])


def flattened(x, y, radius, start=0, end=TURN):
    return around(x, y, radius, numpy.linspace(start, end, 400))


def wrapped(numbers):
    """Gives the end of an arc through angle 0 as less than its start, half of the time."""
    return numbers[:-1] + [numbers[-1] % TURN] if random.random() < 0.5 else numbers


def straight(behind, ahead):
    a, b = numpy.array(place()), numpy.array(place())
    return [*a, *b], LineString, numpy.array([a - (b - a) * behind, b + (b - a) * ahead])


def point():
    at = place()
    return at, lambda points: Point(points[0]), numpy.array([at])


def round_figure(make):
    numbers = place() + [uniform(0.5, 5)]
    return numbers, make, flattened(*numbers)


def arc(encode):
    numbers = place() + [uniform(0.5, 5)] + span()
    return encode(numbers), LineString, flattened(*numbers)


def convex():
    angles = sorted(uniform(0, TURN) for _ in range(random.randint(3, 6)))
    corners = around(*place(), uniform(1, 6), angles)
    return [len(corners), *corners[:, 0], *corners[:, 1]], Polygon, corners


def sector():
    centre, radius, angles = place(), uniform(2, 5), span()
    width = uniform(0.2, 3)
    outer, inner = (flattened(*centre, radius + side * width / 2, *angles) for side in (1, -1))
    return wrapped(centre + [radius, width] + angles), Polygon, numpy.vstack([outer, inner[::-1]])


def bulged(start, end, bulge):
    """The side that leaves `start` at the angle `bulge` to the left of its chord."""
    if bulge == 0:
        return numpy.array([start, end])
    a, b = complex(*start), complex(*end)
    turns = numpy.exp(-2j * bulge * numpy.linspace(0, 1, 400))
    points = a + (b - a) * (turns - 1) / (turns[-1] - 1)
    return numpy.column_stack([points.real, points.imag])


def random_bulge(most):
    return random.choice([0, 1, -1]) * uniform(0.05, most)


def element():
    start, end, bulge = place(), place(), random_bulge(2.5)
    return start + end + [bulge], LineString, bulged(start, end, bulge)


def region():
    while True:
        x, y = place()
        angles = sorted((uniform(0, TURN) for _ in range(random.randint(3, 6))), reverse=random.random() < 0.5)
        corners = around(x, y, numpy.array([uniform(1, 4) for _ in angles]), angles)
        bulges = [random_bulge(1.8) for _ in angles]
        sides = zip(corners, numpy.roll(corners, -1, axis=0), bulges)
        outline = numpy.vstack([bulged(*side)[:-1] for side in sides])
        if Polygon(outline).is_valid:
            return [len(corners), *numpy.column_stack([corners, bulges]).flat], Polygon, outline


KINDS = {
    "point": point, "convex": convex, "sector": sector, "element": element, "region": region,
    "segment": lambda: straight(0, 0), "ray": lambda: straight(0, FAR), "line": lambda: straight(FAR, FAR),
    "circle": lambda: round_figure(LineString), "disc": lambda: round_figure(Polygon),
    "arc": lambda: arc(wrapped), "rising_arc": lambda: arc(list),
}


def meeting(first, second):
    if first.geom_type != "LineString" or second.geom_type != "LineString":
        return first.intersects(second), []
    common = first.intersection(second)
    points = [] if common.is_empty else list(getattr(common, "geoms", [common]))
    return bool(points), points


def alike(a, b):
    return a[0] == b[0] and len(a[1]) == len(b[1]) and all(min(p.distance(q) for q in b[1]) < 0.15 for p in a[1])


def print_cases(count, first_kind, second_kind):
    while count:
        first_numbers, make_first, first_points = KINDS[first_kind]()
        second_numbers, make_second, second_points = KINDS[second_kind]()
        first = make_first(first_points)
        answer = meeting(first, make_second(second_points))
        if all(alike(answer, meeting(first, make_second(second_points + nudge))) for nudge in NUDGES):
            numbers = first_numbers + second_numbers
            coordinates = [value for found in answer[1] for value in (found.x, found.y)]
            print(first_kind, second_kind, len(numbers), *numbers, int(answer[0]), len(coordinates), *coordinates)
            count -= 1


if __name__ == "__main__":
    random.seed(1)
    for kinds in zip(sys.argv[2::2], sys.argv[3::2]):
        print_cases(int(sys.argv[1]), *kinds)
