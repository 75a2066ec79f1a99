"""Prints seeded random polygons against pole plans, and whether GEOS finds each polygon inside its plan.

Usage: plan_cases.py COUNT; for each plan, COUNT lines of
    n  x y of the plan's n corners  m  x y of the polygon's m corners  inside
Corners lie on a grid of halves, many of them on the plan's sides, so that polygons touch the sides, run along them
and cut across the corners. A polygon is inside when no part of it lies outside the plan (GEOS "covers").
"""
import math
import random
import sys

from shapely.geometry import Point, Polygon

PLANS = [
    [(0, 0), (10, 0), (10, 4), (4, 4), (4, 10), (0, 10)],  # An L.
    [(0, 6), (2, 6), (2, 2), (4, 2), (4, 6), (6, 6), (6, 0), (0, 0)],  # A U, clockwise.
    [(0, 0), (6, 0), (6, 2), (4, 2), (4, 4), (6, 4), (6, 6), (0, 6), (0, 4), (2, 4), (2, 2), (0, 2)],  # An H on its side.
    [(0, 0), (8, 0), (8, 8), (0, 8)],  # A square.
]
STEP = 0.5


def grid(plan):
    xs, ys = [x for x, _ in plan], [y for _, y in plan]
    columns = range(int((min(xs) - 1) / STEP), int((max(xs) + 1) / STEP) + 1)
    rows = range(int((min(ys) - 1) / STEP), int((max(ys) + 1) / STEP) + 1)
    return [(i * STEP, j * STEP) for i in columns for j in rows]


def polygon(boundary, inner, outer):
    corners = set()
    for _ in range(random.randint(3, 6)):
        pick = random.random()
        corners.add(random.choice(boundary if pick < 0.55 else inner if pick < 0.95 else outer))
    corners = list(corners)
    if len(corners) < 3:
        return None
    # Ordered around their centre, which mostly gives a simple polygon.
    cx, cy = sum(x for x, _ in corners) / len(corners), sum(y for _, y in corners) / len(corners)
    corners.sort(key=lambda p: math.atan2(p[1] - cy, p[0] - cx))
    if random.random() < 0.5:
        corners.reverse()
    shape = Polygon(corners)
    return corners if shape.is_valid and shape.area > 0 else None


def main():
    random.seed(7)
    count = int(sys.argv[1])
    for plan in PLANS:
        region = Polygon(plan)
        points = grid(plan)
        boundary = [p for p in points if region.boundary.distance(Point(p)) == 0]
        inner = [p for p in points if region.contains(Point(p))]
        outer = [p for p in points if not region.intersects(Point(p))]
        made = 0
        while made < count:
            corners = polygon(boundary, inner, outer)
            if corners is None:
                continue
            made += 1
            numbers = [len(plan), *[c for p in plan for c in p], len(corners), *[c for p in corners for c in p]]
            print(" ".join(str(n) for n in numbers), int(region.covers(Polygon(corners))))


main()
